/*
 * Stores a double after the ptg code and turns it back into a NumToken.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgNumRecord.h"

#include "Formula/NumToken.h"

namespace Ledgerkite {

PtgNumRecord::PtgNumRecord(double fValue) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    // The eight bytes of the value follow the code directly, which makes up the SIZE of 9.
    GetMutableView().SetDouble(1, fValue);
}

PtgNumRecord::PtgNumRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgNumRecord::GetToken(WorkbookGlobals*) const
{
    return std::make_unique<NumToken>(GetView().GetDouble(1));
}

}  // namespace Ledgerkite
