#include "Biff/BiffRecord/ParsedExpression/PtgRef3dRecord.h"

#include "Formula/Coordinate3dToken.h"
#include "model/ReportAssertFailure.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

namespace {

// The code takes byte 0, then ixti, row and column word take two bytes each: 1 + 2 + 2 + 2 = 7.
const size_t IXTI_OFFSET = 1;
const size_t ROW_OFFSET = 3;
const size_t COLUMN_OFFSET = 5;

}  // namespace

PtgRef3dRecord::PtgRef3dRecord(const Coordinate3d& coordinate3d, WorkbookGlobals* pGlobals)
    : ParsedExpressionRecord(TYPE, SIZE)
{
    LK_ASSERT_TEXT(pGlobals != nullptr, "pGlobals != NULL");
    const uint16_t nFirst = coordinate3d.nFirstWorksheet;
    const uint16_t nLast = coordinate3d.nLastWorksheet;
    const uint16_t nIxti = pGlobals != nullptr ? pGlobals->GetWorksheetRangeIndex(nFirst, nLast) : 0;
    const bool bOneWorksheet = nFirst == nLast;
    GetMutableView().SetUint8(0, bOneWorksheet ? PTG_ONE_WORKSHEET : PTG_WORKSHEETS);
    GetMutableView().SetUint16(IXTI_OFFSET, nIxti);
    WriteCoordinate(ROW_OFFSET, COLUMN_OFFSET, coordinate3d.coordinate);
}

PtgRef3dRecord::PtgRef3dRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
    // Every class of the ptg (0x3A, 0x5A, 0x7A) has 0x1A in its low five bits.
    LK_ASSERT_TEXT((GetView().GetUint8(0) & 0x1F) == 0x1A,
                   "uint8_t((pDataStruct->nBitMask >> 0) & 0x1F) == 0x1A");
}

uint16_t PtgRef3dRecord::GetIxti() const
{
    return GetView().GetUint16(IXTI_OFFSET);
}

std::unique_ptr<Token> PtgRef3dRecord::GetToken(WorkbookGlobals* pGlobals) const
{
    if (!LK_CHECK_TEXT(pGlobals != nullptr, "pGlobals != NULL"))
        return nullptr;
    const WorksheetRange& range = pGlobals->GetWorksheetRange(GetIxti());
    return std::make_unique<Coordinate3dToken>(
        Coordinate3d(range.nFirstWorksheet, range.nLastWorksheet, ReadCoordinate(ROW_OFFSET, COLUMN_OFFSET)));
}

}  // namespace Ledgerkite
