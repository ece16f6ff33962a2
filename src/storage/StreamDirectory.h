#pragma once

#include <cstdint>
#include <string>

#include "storage/SectorChain.h"

namespace Ledgerkite {

class CompoundFile;
class RedBlackNode;
class Stream;
class StreamDirectoryImplementation;

// The directory chain of a compound file with one Stream per 128-byte entry:
// entry k is always stream k. Keeps the entries' tree links in the form the
// file format demands whenever a stream is created.
class StreamDirectory final : public SectorChain {
public:
    StreamDirectory(uint32_t nSectorSize, uint32_t nShortStreamCutoff, CompoundFile* pCompoundFile);
    ~StreamDirectory() override;

    // A sector read from a file and one the allocator hands out are treated
    // alike: its entries become streams.
    void AppendSector(Sector* pSector) override;
    void AppendNewSector(Sector* pSector) override;

    uint32_t GetNumStream() const;
    Stream* GetStream(int nStreamDirectoryId) const;
    // The stream of that name (bytes compared exactly), or NULL. A stream among
    // the root's own children wins over one nested deeper; free entries never match.
    Stream* GetStreamByName(const char* szName) const;
    // NULL for Stream::TYPE_EMPTY; otherwise the new stream in the first free entry.
    Stream* CreateStream(const char* szName, int eType);

    // Rebuilds every entry's sibling, child and colour fields as one
    // red-black tree of all streams under the root entry.
    void UpdateRedBlackTree();
    static int CompareStream(const Stream* pNodeStream, const Stream* pNewStream);

private:
    void UpdateNode(const RedBlackNode* pNode, Stream* pRootStream);
    // The first stream among the root's children (walked without recursion,
    // each entry at most once) whose name is sName.
    Stream* FindChildOfRoot(const std::u16string& sName) const;

    StreamDirectoryImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
