#pragma once

#include <cstdint>
#include <string>

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

// LABEL and RSTRING: a text cell holding its text itself, an XLUnicodeString
// behind the cell header; RSTRING's formatting runs follow the text and are
// not read. Nothing is written in this form: the writer puts text cells out
// as LABELSST.
class LabelRecord : public CellRecord {
public:
    LabelRecord(const BiffRecordHeader& header, Stream* pStream);

    // Whether the data holds the cell header, which a damaged record cut
    // inside it does not: false after a failed check. The reader constructor
    // leaves this to the reading of the record's own substream, so that such
    // a record in a substream passed over fails nothing.
    bool CheckCellHeader() const;
    // The text, its characters continued in the CONTINUE records; false after
    // a failed check when the data does not hold it.
    bool ReadText(std::string* psText) const;

private:
    static constexpr uint32_t OFFSET_LABEL_TEXT = sizeof(CellHeader);
};

}  // namespace Ledgerkite
