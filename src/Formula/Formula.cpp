#include "Formula/Formula.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"
#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionWalk.h"
#include "Biff/BiffRecord/ParsedExpression/PtgParenRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgUminusRecord.h"
#include "Formula/Area3dToken.h"
#include "Formula/AreaToken.h"
#include "Formula/BoolToken.h"
#include "Formula/Coordinate3dToken.h"
#include "Formula/CoordinateToken.h"
#include "Formula/FormulaText.h"
#include "Formula/FunctionTable.h"
#include "Formula/IntToken.h"
#include "Formula/NumToken.h"
#include "Formula/OperatorToken.h"
#include "Formula/SpaceToken.h"
#include "Formula/StringToken.h"
#include "model/QuotedText.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// One value on the printer's stack: its text, and whether an operator made it,
// in which case it needs parentheses where it is the right operand of another.
struct PrintedValue {
    std::string sText;
    bool bOperatorExpression;
};

// Pops the arguments of a call and joins them with "," in the order they were pushed.
std::string JoinArguments(std::vector<PrintedValue>& stack, size_t nNumArgument)
{
    // The caller must have checked that the stack holds at least nNumArgument values, or this
    // subtraction would wrap. With no arguments the stack stays as it is and the text is empty.
    const size_t nFirst = stack.size() - nNumArgument;
    std::string sArguments;
    for (size_t i = nFirst; i < stack.size(); ++i) {
        if (i != nFirst)
            sArguments += ',';
        sArguments += stack[i].sText;
    }
    stack.resize(nFirst);
    return sArguments;
}

// How tightly other programs bind an operator when they turn the stored
// expression back into text and parse that again (Excel's display, and
// LibreOffice on import): ^ before * and /, before + and -, before &, before
// the comparisons. A value that is no operator expression binds tightest.
constexpr int BINDING_OF_VALUE = 6;

int OtherProgramsBinding(const std::string& sOperator)
{
    if (sOperator == "^")
        return 5;
    if (sOperator == "*" || sOperator == "/")
        return 4;
    if (sOperator == "+" || sOperator == "-")
        return 3;
    if (sOperator == "&")
        return 2;
    return 1;
}

// One value of the encoder's stack: where its records begin and how tightly
// its outermost operator binds.
struct EncodedValue {
    size_t nFirstRecord;
    int nBinding;
};

}  // namespace

Formula::Formula(const std::string& sText, WorksheetImplementation* pContext)
{
    // Text that is refused here or by the limits leaves the token list empty, which ToString
    // prints as "=".
    if (sText.empty() || sText[0] != '=')
        return;
    const std::string_view sExpression = std::string_view(sText).substr(1);
    if (FormulaText::IsWithinLimits(sExpression))
        Parse(sExpression, pContext);
}

Formula::Formula(const uint8_t* pData, uint16_t nSize, WorkbookGlobals* pGlobals)
{
    ParsedExpressionWalk walk(ByteView(pData, nSize));
    while (const std::unique_ptr<ParsedExpressionRecord> pRecord = walk.Next()) {
        // The minus of anything but a number, like a ptg this reader does not
        // know (at which the walk stops short), has no place in the token list.
        // The tokens before either are only part of the expression and would
        // mean something else (-A1 would read as A1), so the formula keeps none.
        if (pRecord->GetType() == PtgUminusRecord::TYPE && !NegateLastNumber()) {
            m_tokenVector.clear();
            return;
        }
        std::unique_ptr<Token> pToken = pRecord->GetToken(pGlobals);
        if (pToken)
            m_tokenVector.push_back(std::move(pToken));
    }
    if (walk.IsStoppedShort())
        m_tokenVector.clear();
}

Formula::~Formula() = default;

// Folds a unary minus into the number before it: the tokens for 5 and minus become the one number
// -5. An IntToken is replaced by a NumToken, as it is made from an unsigned 16-bit value. Returns
// false and changes nothing when the last token is no number.
bool Formula::NegateLastNumber()
{
    if (m_tokenVector.empty())
        return false;
    const Token* pLast = m_tokenVector.back().get();
    double fValue = 0;
    if (const IntToken* pInt = dynamic_cast<const IntToken*>(pLast))
        fValue = pInt->GetValue();
    else if (const NumToken* pNum = dynamic_cast<const NumToken*>(pLast))
        fValue = pNum->GetValue();
    else
        return false;
    m_tokenVector.back() = std::make_unique<NumToken>(-fValue);
    return true;
}

const Token* Formula::GetTokenByIndex(size_t nIndex) const
{
    return nIndex < m_tokenVector.size() ? m_tokenVector[nIndex].get() : nullptr;
}

// Prints by replaying the postfix list: operands push their text, while operators and calls
// replace their operands by one combined text. The tokens 1 2 3 - - first give "2-3" and then
// "1-(2-3)". A list that runs short of operands prints as "=".
std::string Formula::ToString(WorksheetImplementation* pContext) const
{
    std::vector<PrintedValue> stack;
    // Blanks of space tokens, waiting for the value they stand before (types 0
    // and 1) or for the end of the next value or call (the other types).
    std::string sBefore;
    std::string sAfter;
    for (const std::unique_ptr<Token>& pToken : m_tokenVector) {
        switch (pToken->GetKind()) {
        case Token::KIND_OPERATOR: {
            if (stack.size() < 2 || pToken->GetNumArgument() != 2)
                return "=";
            PrintedValue right = std::move(stack.back());
            stack.pop_back();
            // Operators are read back from left to right, so without parentheses 1-(2-3) would
            // return as 1-2-3. A left operand needs none.
            if (right.bOperatorExpression)
                right.sText = "(" + right.sText + ")";
            PrintedValue& left = stack.back();
            left.sText += sBefore + pToken->ToString(pContext) + right.sText;
            left.bOperatorExpression = true;
            break;
        }
        case Token::KIND_OPERAND: {
            if (const SpaceToken* pSpace = dynamic_cast<const SpaceToken*>(pToken.get())) {
                (pSpace->IsBeforeBaseExpression() ? sBefore : sAfter) += pSpace->ToString(pContext);
                // Goes on with the next token and so skips the clearing below the switch, which
                // would lose the blanks just collected.
                continue;
            }
            stack.push_back({sBefore + pToken->ToString(pContext) + sAfter, false});
            break;
        }
        default: {
            const size_t nNumArgument = pToken->GetNumArgument();
            if (stack.size() < nNumArgument)
                return "=";
            const std::string sArguments = JoinArguments(stack, nNumArgument);
            // Marked as no operator expression, since the call's own parentheses already enclose
            // whatever is inside.
            stack.push_back({sBefore + pToken->ToString(pContext) + "(" + sArguments + sAfter + ")", false});
            break;
        }
        }
        sBefore.clear();
        sAfter.clear();
    }
    return stack.empty() ? "=" : "=" + stack.front().sText;
}

uint8_t* Formula::ToParsedExpression(uint16_t* pSize, WorkbookGlobals* pGlobals) const
{
    *pSize = 0;
    std::vector<std::unique_ptr<ParsedExpressionRecord>> recordVector;
    uint32_t nTotalSize = 0;
    // The tokens apply their operators from left to right, and so does a
    // reader that evaluates the stored order. Readers that rebuild the text
    // and parse it with precedence (LibreOffice computes 1+2*3 stored as
    // 1 2 + 3 * to 7) keep this meaning only through parentheses: an operand
    // that binds more loosely than its operator is stored parenthesised.
    std::vector<EncodedValue> stack;
    size_t nNextValueStart = 0;
    auto insertParenthesis = [&](size_t nPosition) {
        recordVector.insert(recordVector.begin() + static_cast<std::ptrdiff_t>(nPosition),
                            std::make_unique<PtgParenRecord>());
        nTotalSize += PtgParenRecord::SIZE;
    };
    for (const std::unique_ptr<Token>& pToken : m_tokenVector) {
        std::unique_ptr<ParsedExpressionRecord> pRecord = pToken->CreateParsedExpressionRecord(pGlobals);
        if (!LK_CHECK_TEXT(pRecord != nullptr, "pTemp"))
            continue;
        nTotalSize += pRecord->GetSize();
        if (!LK_CHECK(nTotalSize <= MAX_PARSED_EXPRESSION_SIZE))
            return new uint8_t[1];  // the check carried on: an empty expression, never a cut one
        const bool bSpace = dynamic_cast<const SpaceToken*>(pToken.get()) != nullptr;
        if (bSpace) {
            // Blanks belong to the value or operator after them.
        } else if (pToken->GetKind() == Token::KIND_OPERAND) {
            stack.push_back({nNextValueStart, BINDING_OF_VALUE});
        } else if (pToken->GetKind() == Token::KIND_OPERATOR && stack.size() >= 2) {
            const OperatorToken* pOperator = dynamic_cast<const OperatorToken*>(pToken.get());
            const int nBinding = pOperator != nullptr ? OtherProgramsBinding(pOperator->GetOperator()) : 1;
            const EncodedValue right = stack.back();
            stack.pop_back();
            const EncodedValue left = stack.back();
            if (right.nBinding <= nBinding)
                insertParenthesis(recordVector.size());
            if (left.nBinding < nBinding)
                insertParenthesis(right.nFirstRecord);
            stack.back().nBinding = nBinding;
        } else {
            const size_t nNumArgument = std::min<size_t>(pToken->GetNumArgument(), stack.size());
            const size_t nFirst =
                nNumArgument == 0 ? nNextValueStart : stack[stack.size() - nNumArgument].nFirstRecord;
            stack.resize(stack.size() - nNumArgument);
            stack.push_back({nFirst, BINDING_OF_VALUE});
        }
        recordVector.push_back(std::move(pRecord));
        if (!bSpace)
            nNextValueStart = recordVector.size();
    }
    if (!LK_CHECK(nTotalSize <= MAX_PARSED_EXPRESSION_SIZE))
        return new uint8_t[1];
    uint8_t* pData = new uint8_t[nTotalSize == 0 ? 1 : nTotalSize];
    uint32_t nOffset = 0;
    for (const std::unique_ptr<ParsedExpressionRecord>& pRecord : recordVector) {
        std::memcpy(pData + nOffset, pRecord->GetData(), pRecord->GetSize());
        nOffset += pRecord->GetSize();
    }
    *pSize = static_cast<uint16_t>(nTotalSize);
    return pData;
}

// Appends the tokens of a text and returns how many values they leave: 1 for a single value, the
// number of arguments for a list such as "1,2", and 0 for an empty text. ParseFunction uses the
// result as the argument count of a call.
uint8_t Formula::Parse(std::string_view sText, WorksheetImplementation* pContext)
{
    // Nothing can follow the last value, so blanks at the end carry nothing;
    // a text of blanks alone keeps them.
    const std::string_view sTrimmed = FormulaText::TrimTrailingBlanks(sText);
    if (!sTrimmed.empty())
        sText = sTrimmed;
    if (sText.empty())
        return 0;
    // Leading blanks become tokens ahead of the value they stand before. The remaining text starts
    // with no blank, so this step is not repeated for it.
    const std::string_view sRest = FormulaText::TrimLeadingBlanks(sText);
    if (sRest.size() != sText.size()) {
        AddBlanks(sText.substr(0, sText.size() - sRest.size()), SpaceToken::TYPE_SPACE_BEFORE_BASE_EXPRESSION,
                  SpaceToken::TYPE_NEWLINE_BEFORE_BASE_EXPRESSION);
        return Parse(sRest, pContext);
    }
    // The order matters: ParseInt comes before ParseNum so that 12 becomes an IntToken, and
    // operators come last because that step splits the text and parses the pieces.
    if (ParseBool(sText, pContext) || ParseInt(sText) || ParseNum(sText) || ParseCall(sText, pContext) ||
        ParseReference(sText, pContext) || ParseString(sText))
        return 1;
    return ParseOperators(sText, pContext);
}

bool Formula::ParseBool(std::string_view sText, WorksheetImplementation* pContext)
{
    if (sText == "FALSE" || sText == "TRUE") {
        m_tokenVector.push_back(std::make_unique<BoolToken>(sText == "TRUE", false));
        return true;
    }
    uint8_t nNumArgument = 0;
    // TRUE() and FALSE() get tokens of the function kind, so that they are printed and stored as
    // calls and not as constants.
    for (const bool bValue : {false, true}) {
        if (ParseFunction(sText, bValue ? "TRUE" : "FALSE", &nNumArgument, pContext)) {
            m_tokenVector.push_back(std::make_unique<BoolToken>(bValue, true));
            return true;
        }
    }
    return false;
}

bool Formula::ParseInt(std::string_view sText)
{
    if (sText.empty())
        return false;
    uint32_t nValue = 0;
    for (char c : sText) {
        if (c < '0' || c > '9')
            return false;
        nValue = nValue * 10 + static_cast<uint32_t>(c - '0');
        // Tested after each digit, so nValue never exceeds 655359 and cannot overflow however long
        // the text is. A value such as 65536 is left to ParseNum.
        if (nValue > 0xFFFF)
            return false;
    }
    m_tokenVector.push_back(std::make_unique<IntToken>(static_cast<uint16_t>(nValue)));
    return true;
}

bool Formula::ParseNum(std::string_view sText)
{
    double fValue = 0;
    if (sText != "-") {
        if (!FormulaText::IsNumberConstant(sText))
            return false;
        // from_chars does not depend on the locale. It may stop early, so the end position must
        // also match; a value out of range is refused through the error code.
        const auto result = std::from_chars(sText.data(), sText.data() + sText.size(), fValue);
        if (result.ec != std::errc() || result.ptr != sText.data() + sText.size())
            return false;
    }
    m_tokenVector.push_back(std::make_unique<NumToken>(fValue));
    return true;
}

bool Formula::ParseCall(std::string_view sText, WorksheetImplementation* pContext)
{
    const size_t nOpen = sText.find('(');
    if (nOpen == std::string_view::npos)
        return false;
    const std::string_view sName = sText.substr(0, nOpen);
    int32_t nType = Token::TYPE_PARENTHESIS;
    // No name before the parenthesis means a plain parenthesised expression, which is kept as a
    // call of its own type.
    if (!sName.empty()) {
        nType = FindFunctionIndex(sName);
        if (nType < 0)
            return false;
    }
    // The name is resolved before this call because ParseFunction already appends the argument
    // tokens. The call's token must follow them.
    uint8_t nNumArgument = 0;
    if (!ParseFunction(sText, sName, &nNumArgument, pContext))
        return false;
    m_tokenVector.push_back(Token::CreateCall(nType, nNumArgument));
    return true;
}

bool Formula::ParseFunction(std::string_view sText, std::string_view sName, uint8_t* pNumArgument,
                            WorksheetImplementation* pContext)
{
    const size_t nOpen = sName.size();
    if (sText.size() < nOpen + 2 || sText.substr(0, nOpen) != sName || sText[nOpen] != '(' ||
        sText.back() != ')')
        return false;
    // The parenthesis after the name must be the one the last character closes.
    size_t nDepth = 0;
    for (size_t i = nOpen; i < sText.size(); ++i) {
        const char c = sText[i];
        if (c == '"' || c == '\'') {
            const size_t nEnd = QuotedText::FindEnd(sText, i);
            if (nEnd == std::string_view::npos)
                return false;
            i = nEnd - 1;
        } else if (c == '(') {
            ++nDepth;
        } else if (c == ')') {
            --nDepth;
            if (nDepth == 0 && i + 1 != sText.size())
                return false;
        }
    }
    if (nDepth != 0)
        return false;
    const std::string_view sInside = sText.substr(nOpen + 1, sText.size() - nOpen - 2);
    const std::string_view sArguments = FormulaText::TrimTrailingBlanks(sInside);
    *pNumArgument = Parse(sArguments, pContext);
    AddBlanks(sInside.substr(sArguments.size()), SpaceToken::TYPE_SPACE_BEFORE_CLOSE_PARENTHESIS,
              SpaceToken::TYPE_NEWLINE_BEFORE_CLOSE_PARENTHESIS);
    return true;
}

bool Formula::ParseReference(std::string_view sText, WorksheetImplementation* pContext)
{
    // Each helper's result is owned by a unique_ptr and freed once the token has taken its copy.
    // Only the 3-D forms need the context.
    const std::string sReference(sText);
    if (const std::unique_ptr<Coordinate> pCoordinate{ParseCoordinate(sReference)}) {
        m_tokenVector.push_back(std::make_unique<CoordinateToken>(*pCoordinate));
        return true;
    }
    if (const std::unique_ptr<Area> pArea{ParseArea(sReference)}) {
        m_tokenVector.push_back(std::make_unique<AreaToken>(*pArea));
        return true;
    }
    if (const std::unique_ptr<Coordinate3d> pCoordinate3d{ParseCoordinate3d(pContext, sReference)}) {
        m_tokenVector.push_back(std::make_unique<Coordinate3dToken>(*pCoordinate3d));
        return true;
    }
    if (const std::unique_ptr<Area3d> pArea3d{ParseArea3d(pContext, sReference)}) {
        m_tokenVector.push_back(std::make_unique<Area3dToken>(*pArea3d));
        return true;
    }
    return false;
}

bool Formula::ParseString(std::string_view sText)
{
    std::string sValue;
    if (sText.empty() || sText[0] != '"' || !QuotedText::Unquote(sText, &sValue))
        return false;
    m_tokenVector.push_back(std::make_unique<StringToken>(std::move(sValue)));
    return true;
}

// Splits a text at the operators and commas outside quotes and parentheses, and returns the number
// of values left. Operators apply in the order they are read: 1-2-3 gives the tokens 1 2 - 3 -. A
// comma leaves no operator pending, so for "1,2+3" the tokens are 1 2 3 + and the result is 2.
uint8_t Formula::ParseOperators(std::string_view sText, WorksheetImplementation* pContext)
{
    std::string sOperand;
    std::string_view sPendingOperator;
    std::string sPendingBlanks;
    uint32_t nCount = 0;
    // An operator waits until the operand after it is parsed; with fewer than
    // two values parsed it has nothing to apply to and is dropped.
    const auto applyOperator = [&](std::string_view sOperator, const std::string& sBlanks) {
        if (!sOperator.empty() && nCount >= 2) {
            AddOperator(sOperator, sBlanks);
            // The operator turns two values into one.
            --nCount;
        }
    };
    size_t nDepth = 0;
    for (size_t i = 0; i < sText.size(); ++i) {
        const char c = sText[i];
        if (c == '"' || c == '\'') {
            size_t nEnd = QuotedText::FindEnd(sText, i);
            // A quote that is never closed takes the rest of the text into the operand.
            if (nEnd == std::string_view::npos)
                nEnd = sText.size();
            sOperand.append(sText.substr(i, nEnd - i));
            i = nEnd - 1;
            continue;
        }
        if (c == '(') {
            ++nDepth;
        } else if (c == ')') {
            // A closing parenthesis without an opening one ends the reading with no values.
            if (nDepth == 0)
                return 0;
            --nDepth;
        }
        const size_t nOperatorLength = FormulaText::GetOperatorLength(sText, i);
        if (nDepth > 0 || (c != ',' && nOperatorLength == 0)) {
            sOperand += c;
            continue;
        }
        // A sign with nothing before it, and the sign of an exponent, belong
        // to the number they stand in.
        const std::string_view sOperandSoFar = FormulaText::TrimLeadingBlanks(sOperand);
        if ((c == '-' && sOperandSoFar.empty()) ||
            ((c == '-' || c == '+') && FormulaText::EndsInExponentMark(sOperandSoFar))) {
            sOperand += c;
            continue;
        }
        // Saved before being overwritten: the earlier operator can be added only after its right
        // operand, which is parsed below.
        const std::string_view sPreviousOperator = sPendingOperator;
        const std::string sPreviousBlanks = sPendingBlanks;
        const std::string_view sLeft = FormulaText::TrimTrailingBlanks(sOperand);
        if (!sLeft.empty()) {
            // Blanks before an operator belong to it, while those after it lead the next operand.
            // "1 + 2" gives 1, blank, 2, blank, +, which ToString prints with the same spacing.
            sPendingBlanks = sOperand.substr(sLeft.size());
            sPendingOperator = c == ',' ? std::string_view() : sText.substr(i, nOperatorLength);
            // sLeft is a view into sOperand, so it must be parsed before sOperand is cleared.
            nCount += Parse(sLeft, pContext);
            sOperand.clear();
            applyOperator(sPreviousOperator, sPreviousBlanks);
        }
        // Steps over the second character of a two-character operator, which would otherwise be
        // read again.
        if (nOperatorLength == 2)
            ++i;
    }
    // Nothing was split off, so calling Parse with the same text would recurse without end.
    if (sOperand.size() == sText.size())
        return 0;
    nCount += Parse(sOperand, pContext);
    applyOperator(sPendingOperator, sPendingBlanks);
    return static_cast<uint8_t>(nCount);
}

void Formula::AddOperator(std::string_view sOperator, std::string_view sBlanks)
{
    AddBlanks(sBlanks, SpaceToken::TYPE_SPACE_BEFORE_BASE_EXPRESSION,
              SpaceToken::TYPE_NEWLINE_BEFORE_BASE_EXPRESSION);
    m_tokenVector.push_back(std::make_unique<OperatorToken>(std::string(sOperator)));
}

// Turns blanks into tokens, one for each run of the same character: two spaces and a newline give
// a space token of count 2 and a newline token of count 1. Runs longer than MAX_COUNT are spread
// over several tokens.
void Formula::AddBlanks(std::string_view sBlanks, int32_t eSpaceType, int32_t eNewlineType)
{
    size_t nStart = 0;
    while (nStart < sBlanks.size()) {
        const char cBlank = sBlanks[nStart];
        const int32_t eType = cBlank == '\n' ? eNewlineType : eSpaceType;
        // Blanks of the same type straight after others (from the text around a
        // parenthesis or call) print as one run, so they join that run's token:
        // otherwise the next print and parse would make one token of them.
        size_t nCount = 0;
        const SpaceToken* pLast =
            m_tokenVector.empty() ? nullptr : dynamic_cast<const SpaceToken*>(m_tokenVector.back().get());
        // A full token is not reopened, so there is room for at least one more blank and the outer
        // loop advances. If 2 spaces are last in the list and 3 more come, that token is replaced
        // by one of 5.
        if (pLast != nullptr && pLast->GetSpaceType() == eType && pLast->GetCount() < SpaceToken::MAX_COUNT) {
            nCount = pLast->GetCount();
            m_tokenVector.pop_back();
        }
        size_t nEnd = nStart;
        while (nEnd < sBlanks.size() && sBlanks[nEnd] == cBlank && nCount < SpaceToken::MAX_COUNT) {
            ++nEnd;
            ++nCount;
        }
        m_tokenVector.push_back(std::make_unique<SpaceToken>(eType, static_cast<uint8_t>(nCount)));
        nStart = nEnd;
    }
}

}  // namespace Ledgerkite
