/*
 * Stores an unsigned 16-bit constant after the ptg code and turns it back into an IntToken.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgIntRecord.h"

#include "Formula/IntToken.h"

namespace Ledgerkite {

PtgIntRecord::PtgIntRecord(uint16_t nValue) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint16(1, nValue);
}

PtgIntRecord::PtgIntRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgIntRecord::GetToken(WorkbookGlobals*) const
{
    // The value is read as unsigned: the bytes FF FF give 65535, not -1.
    return std::make_unique<IntToken>(GetView().GetUint16(1));
}

}  // namespace Ledgerkite
