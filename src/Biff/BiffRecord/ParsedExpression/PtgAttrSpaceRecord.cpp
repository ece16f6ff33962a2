#include "Biff/BiffRecord/ParsedExpression/PtgAttrSpaceRecord.h"

#include "Formula/SpaceToken.h"

namespace Ledgerkite {

PtgAttrSpaceRecord::PtgAttrSpaceRecord(uint8_t nSpaceType, uint8_t nCount) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint8(1, ATTRIBUTE);
    GetMutableView().SetUint8(2, nSpaceType);
    GetMutableView().SetUint8(3, nCount);
}

PtgAttrSpaceRecord::PtgAttrSpaceRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgAttrSpaceRecord::GetToken(WorkbookGlobals*) const
{
    return std::make_unique<SpaceToken>(GetView().GetUint8(2), GetView().GetUint8(3));
}

}  // namespace Ledgerkite
