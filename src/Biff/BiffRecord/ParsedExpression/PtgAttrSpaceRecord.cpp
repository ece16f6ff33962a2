/*
 * Stores a run of blanks in a formula as a 4-byte attribute ptg and turns it back into a
 * SpaceToken. Type and count pass through unchanged in both directions.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgAttrSpaceRecord.h"

#include "Formula/SpaceToken.h"

namespace Ledgerkite {

namespace {

const size_t ATTRIBUTE_OFFSET = 1;
const size_t SPACE_TYPE_OFFSET = 2;
const size_t COUNT_OFFSET = 3;

}  // namespace

PtgAttrSpaceRecord::PtgAttrSpaceRecord(uint8_t nSpaceType, uint8_t nCount)
    : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint8(ATTRIBUTE_OFFSET, ATTRIBUTE);
    GetMutableView().SetUint8(SPACE_TYPE_OFFSET, nSpaceType);
    GetMutableView().SetUint8(COUNT_OFFSET, nCount);
}

// The attribute byte is copied as it stands, so a 0x41 is kept.
PtgAttrSpaceRecord::PtgAttrSpaceRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgAttrSpaceRecord::GetToken(WorkbookGlobals*) const
{
    // The attribute byte plays no part here: 0x40 and 0x41 give the same token.
    return std::make_unique<SpaceToken>(GetView().GetUint8(SPACE_TYPE_OFFSET),
                                        GetView().GetUint8(COUNT_OFFSET));
}

}  // namespace Ledgerkite
