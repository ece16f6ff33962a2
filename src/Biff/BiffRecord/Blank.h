#pragma once

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

// BLANK: a cell with a style but no value.
class Blank : public CellRecord {
public:
    Blank(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex);
    Blank(const BiffRecordHeader& header, Stream* pStream);

private:
    typedef CellHeader DataStruct;
};

}  // namespace Ledgerkite
