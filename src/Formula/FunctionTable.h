#pragma once

#include <cstdint>
#include <string_view>

namespace Ledgerkite {

// The built-in function table of BIFF8 (Ftab): function indexes 0 to 379.
constexpr unsigned NUM_BUILT_IN_FUNCTION = 380;

// The name of the built-in function with that index, "???" for an index that
// names no function, "" for 390 (the parenthesis token's type). Static storage.
const char* GetFunctionName(unsigned nIndex);

// The lowest function index whose name is exactly sName (case matters), or -1.
// "???" is no name.
int32_t FindFunctionIndex(std::string_view sName);

// The argument count of a fixed-argument call (ptg 0x41) of that function, or -1
// when the function takes a variable count or the index is outside the table.
int32_t GetFunctionFixedArgumentCount(unsigned nIndex);

}  // namespace Ledgerkite
