#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"
#include "Biff/SheetAnchor.h"

namespace Ledgerkite {

// Where a shape sits on a worksheet: its flags, then the SheetAnchor of its
// top-left and bottom-right corners.
class OfficeArtClientAnchorSheetRecord : public OfficeArtRecord {
public:
    // The flags, then the anchor.
    static constexpr uint32_t DATA_SIZE = sizeof(uint16_t) + sizeof(SheetAnchor);

    OfficeArtClientAnchorSheetRecord(uint16_t colL, uint16_t dxL, uint16_t rwT, uint16_t dyT, uint16_t colR,
                                     uint16_t dxR, uint16_t rwB, uint16_t dyB);
    explicit OfficeArtClientAnchorSheetRecord(const SheetAnchor& anchor);
    // Reads an anchor whose data holds at least DATA_SIZE bytes.
    OfficeArtClientAnchorSheetRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                     uint32_t nDataSize);

    SheetAnchor GetAnchor() const;
    uint16_t GetColL() const { return GetAnchor().colL; }
    uint16_t GetDxL() const { return GetAnchor().dxL; }
    uint16_t GetRwT() const { return GetAnchor().rwT; }
    uint16_t GetDyT() const { return GetAnchor().dyT; }
    uint16_t GetColR() const { return GetAnchor().colR; }
    uint16_t GetDxR() const { return GetAnchor().dxR; }
    uint16_t GetRwB() const { return GetAnchor().rwB; }
    uint16_t GetDyB() const { return GetAnchor().dyB; }

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint16_t flags;
        SheetAnchor anchor;
    };
#pragma pack(pop)
    static_assert(sizeof(DataStruct) == DATA_SIZE);
};

}  // namespace Ledgerkite
