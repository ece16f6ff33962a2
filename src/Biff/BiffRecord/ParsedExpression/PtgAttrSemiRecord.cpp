/*
 * Builds the fixed-size record from stored bytes only; it adds no token conversion.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAttrSemiRecord.h"

namespace Ledgerkite {

PtgAttrSemiRecord::PtgAttrSemiRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

}  // namespace Ledgerkite
