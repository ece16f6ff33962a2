/*
 * Converts between an area on a range of worksheets and its 11-byte ptg. The ptg does not store
 * the worksheets themselves but an index into the range table of WorkbookGlobals, so both writing
 * and making the token need that object, and a ptg makes sense only with the table it was written
 * for.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgArea3dRecord.h"

#include "Formula/Area3dToken.h"
#include "model/ReportAssertFailure.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

namespace {

const size_t IXTI_OFFSET = 1;
// Both rows come before both columns, so each corner is put together from two words 4 bytes apart.
const size_t FIRST_ROW_OFFSET = 3;
const size_t LAST_ROW_OFFSET = 5;
const size_t FIRST_COLUMN_OFFSET = 7;
const size_t LAST_COLUMN_OFFSET = 9;

}  // namespace

PtgArea3dRecord::PtgArea3dRecord(const Area3d& area3d, WorkbookGlobals* pGlobals)
    : ParsedExpressionRecord(TYPE, SIZE)
{
    LK_ASSERT_TEXT(pGlobals != nullptr, "pGlobals != NULL");
    // If the check above carries on without globals, index 0 is written.
    const uint16_t nIxti =
        pGlobals != nullptr ? pGlobals->GetWorksheetRangeIndex(area3d.nFirstWorksheet, area3d.nLastWorksheet)
                            : 0;
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint16(IXTI_OFFSET, nIxti);
    WriteCoordinate(FIRST_ROW_OFFSET, FIRST_COLUMN_OFFSET, area3d.area.first);
    WriteCoordinate(LAST_ROW_OFFSET, LAST_COLUMN_OFFSET, area3d.area.last);
}

// The ptg code is kept as read, so a 0x5B stays 0x5B.
PtgArea3dRecord::PtgArea3dRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

uint16_t PtgArea3dRecord::GetIxti() const
{
    return GetView().GetUint16(IXTI_OFFSET);
}

std::unique_ptr<Token> PtgArea3dRecord::GetToken(WorkbookGlobals* pGlobals) const
{
    if (!LK_CHECK_TEXT(pGlobals != nullptr, "pGlobals != NULL"))
        return nullptr;
    // This turns the index back into the first and last worksheet.
    const WorksheetRange& range = pGlobals->GetWorksheetRange(GetIxti());
    const Area area(ReadCoordinate(FIRST_ROW_OFFSET, FIRST_COLUMN_OFFSET),
                    ReadCoordinate(LAST_ROW_OFFSET, LAST_COLUMN_OFFSET));
    return std::make_unique<Area3dToken>(Area3d(range.nFirstWorksheet, range.nLastWorksheet, area));
}

}  // namespace Ledgerkite
