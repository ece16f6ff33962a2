/*
 * Stores a truth value as one byte after the ptg code and turns it back into a BoolToken.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgBoolRecord.h"

#include "Formula/BoolToken.h"

namespace Ledgerkite {

PtgBoolRecord::PtgBoolRecord(bool bValue) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint8(1, bValue ? 1 : 0);
}

PtgBoolRecord::PtgBoolRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgBoolRecord::GetToken(WorkbookGlobals*) const
{
    // Every nonzero byte reads as TRUE, though only 0 and 1 are written.
    return std::make_unique<BoolToken>(GetView().GetUint8(1) != 0, false);
}

}  // namespace Ledgerkite
