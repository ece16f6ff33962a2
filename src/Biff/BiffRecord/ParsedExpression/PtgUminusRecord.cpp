/*
 * Builds the record from stored bytes only; its single byte is the code.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgUminusRecord.h"

namespace Ledgerkite {

PtgUminusRecord::PtgUminusRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

}  // namespace Ledgerkite
