/*
 * Maps the binary operators between their text, their ptg code and their token. GetPtgOfOperator
 * finds the code for a text, the constructors derive the record type from the code, and GetToken
 * uses that type to find the text again. All of this depends on the order of OPERATOR_TEXT.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgOperatorRecord.h"

#include "Formula/OperatorToken.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// The operators in ptg order, from 0x03 on.
const char* const OPERATOR_TEXT[] = {"+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>"};
const int32_t NUM_OPERATOR = sizeof(OPERATOR_TEXT) / sizeof(OPERATOR_TEXT[0]);
const int32_t TYPE_OFFSET = 2;  // record type = ptg - 2

int32_t GetTypeOfPtg(uint8_t nPtg)
{
    // Bit 7 is masked off first; 0x03 (+) then gives type 1 and 0x0E (<>) gives type 12.
    return (nPtg & 0x7F) - TYPE_OFFSET;
}

}  // namespace

PtgOperatorRecord::PtgOperatorRecord(uint8_t nPtg) : ParsedExpressionRecord(GetTypeOfPtg(nPtg), SIZE)
{
    if (!IsOperatorPtg(nPtg))
        LK_ASSERT(false);
    GetMutableView().SetUint8(0, nPtg);
}

// With no data the code counts as 0, so pData[0] is not read; the type is then -2, which GetToken
// rejects.
PtgOperatorRecord::PtgOperatorRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(GetTypeOfPtg(nDataSize > 0 ? pData[0] : 0), pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgOperatorRecord::GetToken(WorkbookGlobals*) const
{
    // Types start at 1 and the table at 0: ptg 0x05 is type 3 and index 2, the text *.
    const int32_t nIndex = GetType() - 1;
    if (nIndex < 0 || nIndex >= NUM_OPERATOR) {
        LK_ASSERT(false);
        return nullptr;
    }
    return std::make_unique<OperatorToken>(OPERATOR_TEXT[nIndex]);
}

uint8_t PtgOperatorRecord::GetPtgOfOperator(const std::string& sOperator)
{
    for (int32_t i = 0; i < NUM_OPERATOR; ++i) {
        if (sOperator == OPERATOR_TEXT[i])
            return static_cast<uint8_t>(FIRST_PTG + i);
    }
    // No operator has the code 0, as the codes start at FIRST_PTG.
    return 0;
}

}  // namespace Ledgerkite
