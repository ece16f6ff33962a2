#include "storage/StreamDirectory.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <utf8.h>

#include "model/ReportAssertFailure.h"
#include "storage/CompoundFile.h"
#include "storage/RedBlackNode.h"
#include "storage/RedBlackTree.h"
#include "storage/Sector.h"
#include "storage/Stream.h"

namespace Ledgerkite {

class StreamDirectoryImplementation {
public:
    StreamDirectoryImplementation(uint32_t nShortStreamCutoff, CompoundFile* pCompoundFile)
        : m_nShortStreamCutoff(nShortStreamCutoff), m_pCompoundFile(pCompoundFile)
    {
    }
    ~StreamDirectoryImplementation()
    {
        // The directory owns its streams, so pointers handed out by the lookups and by
        // CreateStream die with it.
        for (Stream* pStream : m_pStreamVector)
            delete pStream;
    }
    StreamDirectoryImplementation(const StreamDirectoryImplementation&) = delete;
    StreamDirectoryImplementation& operator=(const StreamDirectoryImplementation&) = delete;

    void AddStream(Stream* pStream)
    {
        // The ids stored as links in the entries are used as indices into this vector, so a stream
        // at any other position would make those links lead to the wrong entry.
        LK_ASSERT_TEXT(m_pStreamVector.size() == size_t(pStream->GetStreamId()),
                       "m_pStreamVector.size() == pStream->GetStreamId()");
        m_pStreamVector.push_back(pStream);
    }

    uint32_t m_nShortStreamCutoff;
    std::vector<Stream*> m_pStreamVector;
    CompoundFile* m_pCompoundFile;
};

namespace {

char16_t ToUpperAscii(uint16_t nUnit)
{
    // Only a to z are folded, so 0x61 becomes 0x41 while a unit such as 0xE9 stays as it is.
    return char16_t(nUnit >= u'a' && nUnit <= u'z' ? nUnit - (u'a' - u'A') : nUnit);
}

}  // namespace

StreamDirectory::StreamDirectory(uint32_t nSectorSize, uint32_t nShortStreamCutoff,
                                 CompoundFile* pCompoundFile)
    : SectorChain(nSectorSize),
      m_pImplementation(new StreamDirectoryImplementation(nShortStreamCutoff, pCompoundFile))
{
}

StreamDirectory::~StreamDirectory()
{
    delete m_pImplementation;
}

void StreamDirectory::AppendSector(Sector* pSector)
{
    SectorChain::AppendSector(pSector);
    // A sector with 512 data bytes gives four streams, at offsets 0, 128, 256 and 384. Ids
    // continue from the current count, so the third such sector holds streams 8 to 11.
    for (uint32_t nOffset = 0; nOffset < pSector->GetDataSize(); nOffset += Stream::ENTRY_SIZE) {
        const int32_t nStreamId = int32_t(m_pImplementation->m_pStreamVector.size());
        Stream* pStream = new Stream(nStreamId, m_pImplementation->m_nShortStreamCutoff, pSector, nOffset,
                                     m_pImplementation->m_pCompoundFile);
        m_pImplementation->AddStream(pStream);
    }
}

void StreamDirectory::AppendNewSector(Sector* pSector)
{
    AppendSector(pSector);
}

uint32_t StreamDirectory::GetNumStream() const
{
    return uint32_t(m_pImplementation->m_pStreamVector.size());
}

Stream* StreamDirectory::GetStream(int nStreamDirectoryId) const
{
    const bool bNotNegative = LK_CHECK(nStreamDirectoryId >= 0);
    if (!LK_CHECK((unsigned int)nStreamDirectoryId < GetNumStream()) || !bNotNegative)
        return nullptr;
    return m_pImplementation->m_pStreamVector[nStreamDirectoryId];
}

Stream* StreamDirectory::FindChildOfRoot(const std::u16string& sName) const
{
    // The vector must not be empty here, because entry 0 is read at once; GetStreamByName checks
    // that first.
    const std::vector<Stream*>& pStreamVector = m_pImplementation->m_pStreamVector;
    std::vector<bool> visited(pStreamVector.size(), false);
    std::vector<int32_t> pending{pStreamVector[0]->GetChildId()};
    while (!pending.empty()) {
        const int32_t nId = pending.back();
        pending.pop_back();
        // Links come from the file: skip any that lead outside the directory,
        // back to the root or to an entry already seen.
        if (nId <= 0 || uint32_t(nId) >= pStreamVector.size() || visited[nId])
            continue;
        // Marking the entry before its links are followed ends cycles: if 3 links to 5 and 5 back
        // to 3, the second arrival at 3 is skipped.
        visited[nId] = true;
        Stream* pStream = pStreamVector[nId];
        if (pStream->GetType() != Stream::TYPE_EMPTY && pStream->HasName(sName))
            return pStream;
        // The right link is pushed first so that the left one is popped first. Child links are not
        // followed, which keeps streams nested in a storage out of this search.
        pending.push_back(pStream->GetRightSiblingId());
        pending.push_back(pStream->GetLeftSiblingId());
    }
    return nullptr;
}

Stream* StreamDirectory::GetStreamByName(const char* szName) const
{
    const std::vector<Stream*>& pStreamVector = m_pImplementation->m_pStreamVector;
    if (pStreamVector.empty())
        return nullptr;
    std::u16string sName;
    // The name is converted once, so each HasName call compares plain UTF-16 units. Malformed
    // UTF-8 makes utf8to16 throw.
    utf8::utf8to16(szName, szName + std::strlen(szName), std::back_inserter(sName));
    if (Stream* pStream = FindChildOfRoot(sName))
        return pStream;
    // This fallback reaches nested streams and also the root entry itself; among equal names the
    // lowest id wins.
    for (Stream* pStream : pStreamVector) {
        if (pStream->GetType() != Stream::TYPE_EMPTY && pStream->HasName(sName))
            return pStream;
    }
    return nullptr;
}

Stream* StreamDirectory::CreateStream(const char* szName, int eType)
{
    if (eType == Stream::TYPE_EMPTY)
        return nullptr;
    Stream* pFreeStream = nullptr;
    while (pFreeStream == nullptr) {
        for (Stream* pStream : m_pImplementation->m_pStreamVector) {
            if (pStream->GetType() == Stream::TYPE_EMPTY) {
                pFreeStream = pStream;
                break;
            }
        }
        // The scan over the vector has ended by now, so a new sector may grow the vector without
        // upsetting an iterator in use. If no sector can be added, no entry has been changed.
        if (pFreeStream == nullptr && !m_pImplementation->m_pCompoundFile->AppendDirectorySector())
            return nullptr;
    }
    // Type and name must both be set before the rebuild, which skips empty entries and orders the
    // others by name.
    pFreeStream->SetType(eType, 0);
    pFreeStream->SetName(szName);
    UpdateRedBlackTree();
    return pFreeStream;
}

// The result is negative when the new stream belongs before the node. A shorter name comes first
// whatever its letters, so "Zz" precedes "abc"; names of equal length are compared with ASCII case
// ignored, so "Book" and "BOOK" give 0.
int StreamDirectory::CompareStream(const Stream* pNodeStream, const Stream* pNewStream)
{
    if (pNewStream->GetNameLength() < pNodeStream->GetNameLength())
        return -1;
    if (pNewStream->GetNameLength() > pNodeStream->GetNameLength())
        return 1;
    // The length field counts bytes, two per unit. The cap keeps a damaged length inside the
    // array: 200 would otherwise mean 100 units where there are 32.
    const uint32_t nNumUnit = std::min<uint32_t>(pNewStream->GetNameLength() / 2, Stream::NUM_NAME_UNIT);
    for (uint32_t i = 0; i < nNumUnit; ++i) {
        const char16_t nNodeUnit = ToUpperAscii(pNodeStream->GetNameData()[i]);
        const char16_t nNewUnit = ToUpperAscii(pNewStream->GetNameData()[i]);
        if (nNewUnit < nNodeUnit)
            return -1;
        if (nNewUnit > nNodeUnit)
            return 1;
    }
    return 0;
}

void StreamDirectory::UpdateRedBlackTree()
{
    RedBlackTree redBlackTree([](const void* pNodeObject, const void* pNewObject) {
        return CompareStream(static_cast<const Stream*>(pNodeObject), static_cast<const Stream*>(pNewObject));
    });
    const std::vector<Stream*>& pStreamVector = m_pImplementation->m_pStreamVector;
    // Starting at 1 leaves the root out of the tree. Without other streams the tree is empty and
    // the root's links stay untouched.
    for (size_t i = 1; i < pStreamVector.size(); ++i) {
        Stream* pStream = pStreamVector[i];
        if (pStream->GetType() != Stream::TYPE_EMPTY)
            LK_ASSERT(redBlackTree.AddObject(pStream));
    }
    if (redBlackTree.GetRoot() != nullptr)
        UpdateNode(redBlackTree.GetRoot(), pStreamVector[0]);
}

void StreamDirectory::UpdateNode(const RedBlackNode* pNode, Stream* pRootStream)
{
    Stream* pStream = static_cast<Stream*>(pNode->GetObject());
    if (pNode->GetParent() == nullptr) {
        pRootStream->SetLeftSiblingId(-1);
        pRootStream->SetRightSiblingId(-1);
        pRootStream->SetChildId(pStream->GetStreamId());
    }
    pStream->SetChildId(-1);
    pStream->SetColor(uint8_t(pNode->GetColor()));
    const RedBlackNode* pLeft = pNode->GetLeft();
    pStream->SetLeftSiblingId(pLeft != nullptr ? static_cast<Stream*>(pLeft->GetObject())->GetStreamId()
                                               : -1);
    if (pLeft != nullptr)
        UpdateNode(pLeft, pRootStream);
    const RedBlackNode* pRight = pNode->GetRight();
    pStream->SetRightSiblingId(pRight != nullptr ? static_cast<Stream*>(pRight->GetObject())->GetStreamId()
                                                 : -1);
    if (pRight != nullptr)
        UpdateNode(pRight, pRootStream);
}

}  // namespace Ledgerkite
