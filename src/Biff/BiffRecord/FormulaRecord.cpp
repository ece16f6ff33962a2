/*
 * Writes formula cells from parsed-expression bytes, and gives access to the expression and cached
 * result of those read. The expression lies behind the fixed DataStruct and its length is in cce,
 * so its readers go through GetParsedExpressionSize. The cached result is either a double or a
 * ResultStruct: ask HasNumberResult before choosing a getter.
 */
#include "Biff/BiffRecord/FormulaRecord.h"

#include <cstddef>

#include "Formula/Formula.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint16_t FORMULA_ALWAYS_CALC = 0x0001;

}  // namespace

FormulaRecord::FormulaRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, const uint8_t* pRgce,
                             uint16_t nCce)
    : CellRecord(TYPE_FORMULA, sizeof(DataStruct) + nCce, nColumn, nRow, nXfIndex)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(DataStruct, grbit), FORMULA_ALWAYS_CALC);
    data.SetUint16(offsetof(DataStruct, cce), nCce);
    data.SetBytes(sizeof(DataStruct), pRgce, nCce);
}

FormulaRecord::FormulaRecord(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_FORMULA);
    LK_ASSERT(m_header.nSize >= sizeof(DataStruct));
    // Comes after the check of the fixed fields because cce is one of them.
    LK_ASSERT(m_header.nSize >= sizeof(DataStruct) + GetParsedExpressionSize());
}

Formula* FormulaRecord::CreateFormula(WorkbookGlobals* pGlobals) const
{
    // The reader constructor has checked that rgce lies inside the data; the
    // view keeps a handler that carried on past that check inside it too.
    const ByteView rgce = GetParsedExpression();
    // The cast loses nothing, as the view's size comes from the 16-bit cce.
    return new Formula(rgce.GetData(), static_cast<uint16_t>(rgce.GetSize()), pGlobals);
}

ByteView FormulaRecord::GetParsedExpression() const
{
    return GetDataView().GetSubView(sizeof(DataStruct), GetParsedExpressionSize());
}

bool FormulaRecord::HasNumberResult() const
{
    // A double with FF FF in its top two bytes is a NaN, so no finite number or infinity can be
    // mistaken for the mark.
    return GetCachedResult().GetUint16(offsetof(ResultStruct, mark)) != RESULT_MARK_NOT_A_NUMBER;
}

double FormulaRecord::GetNumberResult() const
{
    // The same 8 bytes are read as a double, which means something only when HasNumberResult is
    // true.
    return GetCachedResult().GetDouble(0);
}

uint8_t FormulaRecord::GetResultKind() const
{
    return GetCachedResult().GetUint8(offsetof(ResultStruct, kind));
}

uint8_t FormulaRecord::GetResultValue() const
{
    return GetCachedResult().GetUint8(offsetof(ResultStruct, value));
}

ByteView FormulaRecord::GetCachedResult() const
{
    static_assert(sizeof(ResultStruct) == sizeof(DataStruct::val), "a cached result takes 8 bytes");
    return GetDataView().GetSubView(offsetof(DataStruct, val), sizeof(ResultStruct));
}

uint16_t FormulaRecord::GetParsedExpressionSize() const
{
    // Data too short for the fixed fields has no cce to read; it counts as an empty expression.
    if (m_header.nSize < sizeof(DataStruct))
        return 0;
    return GetDataView().GetUint16(offsetof(DataStruct, cce));
}

}  // namespace Ledgerkite
