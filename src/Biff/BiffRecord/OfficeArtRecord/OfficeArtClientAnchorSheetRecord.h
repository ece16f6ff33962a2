#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// Where a shape sits on a worksheet: the cells of its top-left and
// bottom-right corners with the offsets into them (dx in 1/1024 of the
// column's width, dy in 1/256 of the row's height).
class OfficeArtClientAnchorSheetRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t DATA_SIZE = 18;

    OfficeArtClientAnchorSheetRecord(uint16_t colL, uint16_t dxL, uint16_t rwT, uint16_t dyT, uint16_t colR,
                                     uint16_t dxR, uint16_t rwB, uint16_t dyB);
    // Reads an anchor whose data holds at least DATA_SIZE bytes.
    OfficeArtClientAnchorSheetRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                     uint32_t nDataSize);

    uint16_t GetColL() const { return GetDataView().GetUint16(2); }
    uint16_t GetDxL() const { return GetDataView().GetUint16(4); }
    uint16_t GetRwT() const { return GetDataView().GetUint16(6); }
    uint16_t GetDyT() const { return GetDataView().GetUint16(8); }
    uint16_t GetColR() const { return GetDataView().GetUint16(10); }
    uint16_t GetDxR() const { return GetDataView().GetUint16(12); }
    uint16_t GetRwB() const { return GetDataView().GetUint16(14); }
    uint16_t GetDyB() const { return GetDataView().GetUint16(16); }
};

}  // namespace Ledgerkite
