/*
 * Differs from a bare Token only in its fixed name and type; its record comes from the base class.
 */
#include "Formula/SumToken.h"

namespace Ledgerkite {

SumToken::SumToken(uint8_t nNumArgument) : Token(FUNCTION_INDEX, KIND_FUNCTION, nNumArgument)
{
}

std::string SumToken::ToString(WorksheetImplementation*) const
{
    return "SUM";
}

}  // namespace Ledgerkite
