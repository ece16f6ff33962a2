/*
 * Builds the record from stored bytes only, with the fixed size of 4.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAttrIfRecord.h"

namespace Ledgerkite {

PtgAttrIfRecord::PtgAttrIfRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

}  // namespace Ledgerkite
