#pragma once

namespace Ledgerkite {

// The stream of the compound file that holds a workbook's substreams, where
// saving puts them and loading looks for them.
inline constexpr char WORKBOOK_STREAM_NAME[] = "Workbook";

}  // namespace Ledgerkite
