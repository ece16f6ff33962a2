/*
 * Stores a cell reference as a row and a column word after the ptg code and turns it back into a
 * CoordinateToken, leaving the packing to the inherited WriteCoordinate and ReadCoordinate.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgRefRecord.h"

#include "Formula/CoordinateToken.h"

namespace Ledgerkite {

namespace {

// The row takes bytes 1 and 2, the column word bytes 3 and 4.
const size_t ROW_OFFSET = 1;
const size_t COLUMN_OFFSET = 3;

}  // namespace

PtgRefRecord::PtgRefRecord(const Coordinate& coordinate) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    WriteCoordinate(ROW_OFFSET, COLUMN_OFFSET, coordinate);
}

PtgRefRecord::PtgRefRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgRefRecord::GetToken(WorkbookGlobals*) const
{
    return std::make_unique<CoordinateToken>(ReadCoordinate(ROW_OFFSET, COLUMN_OFFSET));
}

}  // namespace Ledgerkite
