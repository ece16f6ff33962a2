#pragma once

#include <cstddef>
#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"
#include "Biff/SheetAnchor.h"

namespace Ledgerkite {

// Where a shape sits on a worksheet: its flags, then the SheetAnchor of its
// top-left and bottom-right corners.
class OfficeArtClientAnchorSheetRecord : public OfficeArtRecord {
public:
#pragma pack(push, 1)
    struct DataStruct {
        uint16_t flags;
        SheetAnchor anchor;
    };
#pragma pack(pop)

    static constexpr uint32_t DATA_SIZE = sizeof(DataStruct);

    OfficeArtClientAnchorSheetRecord(uint16_t colL, uint16_t dxL, uint16_t rwT, uint16_t dyT, uint16_t colR,
                                     uint16_t dxR, uint16_t rwB, uint16_t dyB);
    explicit OfficeArtClientAnchorSheetRecord(const SheetAnchor& anchor);
    // Reads an anchor whose data holds at least DATA_SIZE bytes.
    OfficeArtClientAnchorSheetRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                     uint32_t nDataSize);

    SheetAnchor GetAnchor() const;
    uint16_t GetColL() const
    {
        return GetField(offsetof(SheetAnchor, colL));
    }
    uint16_t GetDxL() const
    {
        return GetField(offsetof(SheetAnchor, dxL));
    }
    uint16_t GetRwT() const
    {
        return GetField(offsetof(SheetAnchor, rwT));
    }
    uint16_t GetDyT() const
    {
        return GetField(offsetof(SheetAnchor, dyT));
    }
    uint16_t GetColR() const
    {
        return GetField(offsetof(SheetAnchor, colR));
    }
    uint16_t GetDxR() const
    {
        return GetField(offsetof(SheetAnchor, dxR));
    }
    uint16_t GetRwB() const
    {
        return GetField(offsetof(SheetAnchor, rwB));
    }
    uint16_t GetDyB() const
    {
        return GetField(offsetof(SheetAnchor, dyB));
    }

private:
    // The anchor field at nFieldOffset within the SheetAnchor.
    uint16_t GetField(size_t nFieldOffset) const
    {
        return GetDataView().GetUint16(offsetof(DataStruct, anchor) + nFieldOffset);
    }
};

}  // namespace Ledgerkite
