/*
 * Keeps the four bytes of a jump and inherits the GetToken that gives NULL.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAttrGotoRecord.h"

namespace Ledgerkite {

PtgAttrGotoRecord::PtgAttrGotoRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

}  // namespace Ledgerkite
