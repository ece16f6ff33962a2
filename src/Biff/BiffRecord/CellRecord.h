#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// Base of the records that hold the value of one cell (BLANK, NUMBER, BOOLERR,
// LABELSST, RK, FORMULA): their data begins with the same cell header. It adds
// no fields and no virtual operations to BiffRecord.
class CellRecord : public BiffRecord {
public:
    uint16_t GetRow() const;
    uint16_t GetColumn() const;
    uint16_t GetXfIndex() const;

protected:
#pragma pack(push, 1)
    struct CellHeader {
        uint16_t rw;
        uint16_t col;
        uint16_t ixfe;
    };
#pragma pack(pop)

    // For writing: nSize zero bytes with the cell header filled in. The column
    // comes first here although the row comes first in the data.
    CellRecord(uint16_t nType, uint32_t nSize, uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex);
    CellRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
