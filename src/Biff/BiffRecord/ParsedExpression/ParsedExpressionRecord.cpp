/*
 * Picks the record class for the ptg at the start of some formula bytes and supplies the storage
 * and coordinate coding that the ptg classes share. CreateFromData tries the operators, then the
 * classed ptgs, then the rest by their whole code; attribute ptgs are told apart by their second
 * byte. Whatever matches nothing becomes a plain record of TYPE_UNKNOWN with no bytes, at which
 * ParsedExpressionWalk stops. A derived record copies its bytes on construction, so it does not
 * depend on the input buffer afterwards.
 */
#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

#include <algorithm>

#include "Biff/BiffRecord/ParsedExpression/PtgArea3dRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAreaRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAttrChooseRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAttrGotoRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAttrIfRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAttrSemiRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAttrSpaceRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgAttrSumRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgBoolRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgFuncRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgIntRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgNumRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgOperatorRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgParenRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgRef3dRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgRefRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgStrRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgUminusRecord.h"
#include "Formula/FunctionTable.h"
#include "Formula/Token.h"
#include "model/Coordinate.h"
#include "model/RefColumnWord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// The reference, value and array classes of a ptg share its layout: bits 5-6
// of the code pick the class, bits 0-4 the ptg.
constexpr uint8_t GetBasePtg(uint8_t nCode)
{
    // 0x25, 0x45 and 0x65 all give 0x05, so one case label serves the three classes.
    return nCode & 0x1F;
}

bool IsClassedPtg(uint8_t nCode)
{
    // Below 0x20 the class bits are zero and the code stands for itself; from 0x80 on bit 7 is
    // set, which GetBasePtg would drop, so such codes must not get that far.
    return nCode >= 0x20 && nCode < 0x80;
}

// All attribute ptgs share the code 0x19, and the byte behind it selects the class. The match is
// on the whole byte, so a combination of attribute bits without a case of its own is unknown.
std::unique_ptr<ParsedExpressionRecord> CreateAttributeRecord(const uint8_t* pData, uint16_t nDataSize)
{
    // With the code alone there is no attribute byte to read.
    if (nDataSize < 2)
        return std::make_unique<ParsedExpressionRecord>();
    switch (pData[1]) {
    case PtgAttrSemiRecord::ATTRIBUTE:
        return std::make_unique<PtgAttrSemiRecord>(pData, nDataSize);
    case PtgAttrIfRecord::ATTRIBUTE:
        return std::make_unique<PtgAttrIfRecord>(pData, nDataSize);
    case PtgAttrChooseRecord::ATTRIBUTE:
        return std::make_unique<PtgAttrChooseRecord>(pData, nDataSize);
    case PtgAttrGotoRecord::ATTRIBUTE:
        return std::make_unique<PtgAttrGotoRecord>(pData, nDataSize);
    case PtgAttrSumRecord::ATTRIBUTE:
        return std::make_unique<PtgAttrSumRecord>(pData, nDataSize);
    case PtgAttrSpaceRecord::ATTRIBUTE:
    // 0x40 | 0x01 = 0x41 needs its own label because the switch compares the whole byte; the
    // record made is the same as for 0x40.
    case PtgAttrSpaceRecord::ATTRIBUTE | PtgAttrSemiRecord::ATTRIBUTE:  // the blanks of a volatile formula
        return std::make_unique<PtgAttrSpaceRecord>(pData, nDataSize);
    default:
        return std::make_unique<ParsedExpressionRecord>();
    }
}

// A call of an index outside the function table, or of one that names no
// function ("???", which no text can call), has no token to become; such a ptg
// ends the reading like any other unknown one.
bool NamesNoBuiltInFunction(const uint8_t* pData, uint16_t nDataSize, size_t nIndexOffset,
                            uint16_t nIndexMask)
{
    const ByteView data(pData, nDataSize);
    // A ptg too short to hold its index is not judged here: it goes on to its record's
    // constructor, where being cut off fails a check instead of passing for an unknown ptg.
    if (!data.Holds(nIndexOffset, 2))
        return false;
    const unsigned nIndex = data.GetUint16(nIndexOffset) & nIndexMask;
    // The range test must come first, since it keeps an index outside the table from reaching
    // GetFunctionName. The name is then looked up in reverse to catch entries that no text can
    // call.
    return nIndex >= NUM_BUILT_IN_FUNCTION || FindFunctionIndex(GetFunctionName(nIndex)) < 0;
}

std::unique_ptr<ParsedExpressionRecord> CreateClassedRecord(const uint8_t* pData, uint16_t nDataSize)
{
    switch (GetBasePtg(pData[0])) {
    case GetBasePtg(PtgFuncRecord::PTG):
        // The whole word is the index here, hence the full mask; PtgFuncVarRecord keeps only the
        // bits of its own mask.
        if (NamesNoBuiltInFunction(pData, nDataSize, PtgFuncRecord::FUNCTION_INDEX_OFFSET, 0xFFFF))
            break;
        return std::make_unique<PtgFuncRecord>(pData, nDataSize);
    case GetBasePtg(PtgFuncVarRecord::PTG):
        if (NamesNoBuiltInFunction(pData, nDataSize, PtgFuncVarRecord::FUNCTION_INDEX_OFFSET,
                                   PtgFuncVarRecord::FUNCTION_INDEX_MASK))
            break;
        return std::make_unique<PtgFuncVarRecord>(pData, nDataSize);
    case GetBasePtg(PtgRefRecord::PTG):
        return std::make_unique<PtgRefRecord>(pData, nDataSize);
    case GetBasePtg(PtgAreaRecord::PTG):
        return std::make_unique<PtgAreaRecord>(pData, nDataSize);
    case GetBasePtg(PtgRef3dRecord::PTG_ONE_WORKSHEET):
        return std::make_unique<PtgRef3dRecord>(pData, nDataSize);
    case GetBasePtg(PtgArea3dRecord::PTG):
        return std::make_unique<PtgArea3dRecord>(pData, nDataSize);
    default:
        break;
    }
    // Reached by base codes without a case and by calls that name no usable function.
    return std::make_unique<ParsedExpressionRecord>();
}

}  // namespace

std::unique_ptr<ParsedExpressionRecord> ParsedExpressionRecord::CreateFromData(const uint8_t* pData,
                                                                               uint16_t nDataSize)
{
    // This must precede the read of pData[0], as an empty range has no first byte.
    if (nDataSize == 0)
        return std::make_unique<ParsedExpressionRecord>();
    const uint8_t nCode = pData[0];
    if (PtgOperatorRecord::IsOperatorPtg(nCode))
        return std::make_unique<PtgOperatorRecord>(pData, nDataSize);
    // Classed codes leave before the switch below, which compares whole codes. 0x39, for instance,
    // has the same low five bits as the attribute ptg 0x19 but is not taken for one.
    if (IsClassedPtg(nCode))
        return CreateClassedRecord(pData, nDataSize);
    switch (nCode) {
    case PtgUminusRecord::PTG:
        return std::make_unique<PtgUminusRecord>(pData, nDataSize);
    case PtgParenRecord::PTG:
        return std::make_unique<PtgParenRecord>(pData, nDataSize);
    case PtgStrRecord::PTG:
        return std::make_unique<PtgStrRecord>(pData, nDataSize);
    case PtgAttrSpaceRecord::PTG:
        return CreateAttributeRecord(pData, nDataSize);
    case PtgBoolRecord::PTG:
        return std::make_unique<PtgBoolRecord>(pData, nDataSize);
    case PtgIntRecord::PTG:
        return std::make_unique<PtgIntRecord>(pData, nDataSize);
    case PtgNumRecord::PTG:
        return std::make_unique<PtgNumRecord>(pData, nDataSize);
    default:
        return std::make_unique<ParsedExpressionRecord>();
    }
}

ParsedExpressionRecord::ParsedExpressionRecord() : m_nType(TYPE_UNKNOWN)
{
}

ParsedExpressionRecord::ParsedExpressionRecord(int32_t nType, uint16_t nSize)
    : m_nType(nType), m_data(nSize, 0)
{
}

ParsedExpressionRecord::ParsedExpressionRecord(int32_t nType, const uint8_t* pData, uint16_t nDataSize,
                                               uint16_t nSize)
    : m_nType(nType), m_data(nSize, 0)
{
    // The record has nSize bytes whatever the input holds, so the fixed offsets of the derived
    // classes stay inside it. If the check carries on, the copy is limited to what is there: with
    // nSize 9 and nDataSize 5, five bytes are copied and four stay zero.
    LK_ASSERT(nSize <= nDataSize);
    std::copy_n(pData, std::min(nSize, nDataSize), m_data.begin());
}

ParsedExpressionRecord::~ParsedExpressionRecord() = default;

std::unique_ptr<Token> ParsedExpressionRecord::GetToken(WorkbookGlobals*) const
{
    // Ptgs that add nothing to the text, such as the jump of IF, keep this default. NULL therefore
    // does not mean that the ptg is unknown; GetType tells that.
    return nullptr;
}

Coordinate ParsedExpressionRecord::ReadCoordinate(size_t nRowOffset, size_t nColumnOffset) const
{
    // The column word also carries both relative flags, the row's included, because the row number
    // may use all 16 bits of its own word.
    const uint16_t nColumnWord = GetView().GetUint16(nColumnOffset);
    return Coordinate(GetRefColumn(nColumnWord), GetView().GetUint16(nRowOffset),
                      GetRefColumnRelative(nColumnWord), GetRefRowRelative(nColumnWord));
}

void ParsedExpressionRecord::WriteCoordinate(size_t nRowOffset, size_t nColumnOffset,
                                             const Coordinate& coordinate)
{
    // Bit 14 marks a relative column and bit 15 a relative row: column 3 with both relative gives
    // 0x0003 | 0x4000 | 0x8000 = 0xC003. The column number must stay below 0x4000 or it would run
    // into the flags.
    const uint16_t nColumnWord = static_cast<uint16_t>(coordinate.nX | (coordinate.bXRelative ? 0x4000 : 0) |
                                                       (coordinate.bYRelative ? 0x8000 : 0));
    GetMutableView().SetUint16(nRowOffset, coordinate.nY);
    GetMutableView().SetUint16(nColumnOffset, nColumnWord);
}

}  // namespace Ledgerkite
