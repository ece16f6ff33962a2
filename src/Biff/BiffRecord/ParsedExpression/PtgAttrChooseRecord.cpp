/*
 * Keeps the bytes of a CHOOSE jump table, whose length depends on its case count, so that a reader
 * can step over it by GetSize.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAttrChooseRecord.h"

#include <algorithm>

#include "model/ByteView.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// The ptg code, the attribute and the 16-bit case count come before the offsets.
const uint32_t HEADER_SIZE = 4;
const size_t CASE_COUNT_OFFSET = 2;
const uint32_t OFFSET_SIZE = 2;

uint16_t GetStoredSize(const uint8_t* pData, uint16_t nDataSize)
{
    const ByteView data(pData, nDataSize);
    uint32_t nSize = HEADER_SIZE;
    // Three cases take 4 + 2 * (3 + 1) = 12 bytes. The sum is 32 bits wide because 65535 cases
    // would give 131076.
    if (data.Holds(CASE_COUNT_OFFSET, 2))
        nSize += OFFSET_SIZE * (static_cast<uint32_t>(data.GetUint16(CASE_COUNT_OFFSET)) + 1);
    LK_ASSERT(nSize <= nDataSize);
    // Taking the smaller size first makes the narrowing to 16 bits lossless.
    return static_cast<uint16_t>(std::min<uint32_t>(nSize, nDataSize));
}

}  // namespace

PtgAttrChooseRecord::PtgAttrChooseRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, GetStoredSize(pData, nDataSize))
{
}

}  // namespace Ledgerkite
