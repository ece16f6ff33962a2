#pragma once

#include <cstdint>
#include <vector>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// A record whose data is its children laid back to back.
class OfficeArtContainerRecord : public OfficeArtRecord {
public:
    // Writer: no children yet; recLen grows as children are added.
    explicit OfficeArtContainerRecord(uint16_t recType);
    // Reader: parses the children from the container's data. The children
    // hold the bytes; the container keeps none of its own. nDepth is the
    // container's nesting depth in the tree being parsed.
    OfficeArtContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                             uint32_t nDepth = 0);
    ~OfficeArtContainerRecord() override;

    bool IsContainer() const override;
    uint64_t GetWriteSize() const override;
    uint8_t* Write(uint8_t* p) const override;
    // Appends a complete child. The container owns it from the call on: a
    // child it refuses is deleted.
    virtual void AddOfficeArtRecord(OfficeArtRecord* pOfficeArtRecord);

    // The number of children, at most 0xFFFF: those GetOfficeArtRecord can index.
    uint16_t GetNumOfficeArtRecord() const;
    OfficeArtRecord* GetOfficeArtRecord(uint16_t nIndex) const;
    // The first record of that type below this container, depth first, each
    // child tested before its own children are searched; NULL when none.
    OfficeArtRecord* FindOfficeArtRecord(uint16_t recType) const;

private:
    std::vector<OfficeArtRecord*> m_pOfficeArtRecordVector;
};

}  // namespace Ledgerkite
