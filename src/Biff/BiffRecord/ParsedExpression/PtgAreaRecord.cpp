/*
 * Converts between an area and its 9 stored bytes. No worksheet is stored, so GetToken needs no
 * globals and ignores the argument.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAreaRecord.h"

#include "Formula/AreaToken.h"

namespace Ledgerkite {

namespace {

const size_t FIRST_ROW_OFFSET = 1;
const size_t LAST_ROW_OFFSET = 3;
const size_t FIRST_COLUMN_OFFSET = 5;
const size_t LAST_COLUMN_OFFSET = 7;

}  // namespace

PtgAreaRecord::PtgAreaRecord(const Area& area) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    // The corners are interleaved: the first takes offsets 1 and 5, the last 3 and 7. GetToken
    // must use the same pairs.
    WriteCoordinate(FIRST_ROW_OFFSET, FIRST_COLUMN_OFFSET, area.first);
    WriteCoordinate(LAST_ROW_OFFSET, LAST_COLUMN_OFFSET, area.last);
}

PtgAreaRecord::PtgAreaRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgAreaRecord::GetToken(WorkbookGlobals*) const
{
    return std::make_unique<AreaToken>(Area(ReadCoordinate(FIRST_ROW_OFFSET, FIRST_COLUMN_OFFSET),
                                            ReadCoordinate(LAST_ROW_OFFSET, LAST_COLUMN_OFFSET)));
}

}  // namespace Ledgerkite
