/*
 * Turns the stored ptg into a SumToken; no constructor here writes one.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAttrSumRecord.h"

#include "Formula/SumToken.h"

namespace Ledgerkite {

PtgAttrSumRecord::PtgAttrSumRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgAttrSumRecord::GetToken(WorkbookGlobals*) const
{
    // The count is fixed by the form of the ptg, so nothing is read from the bytes.
    return std::make_unique<SumToken>(1);
}

}  // namespace Ledgerkite
