/*
 * Reads text cells that carry their own string, accepting both LABEL and RSTRING. Call
 * CheckCellHeader before using the cell's position.
 */
#include "Biff/BiffRecord/LabelRecord.h"

#include "Biff/BiffRecord/SstStringReader.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

LabelRecord::LabelRecord(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_LABEL || m_header.nType == BiffRecord::TYPE_RSTRING);
}

bool LabelRecord::CheckCellHeader() const
{
    const ByteView data = GetDataView();
    return LK_CHECK(data.Holds(0, OFFSET_LABEL_TEXT));
}

bool LabelRecord::ReadText(std::string* psText) const
{
    // The reader needs the continuation offsets because the text may run across the joints between
    // merged records.
    SstStringReader reader(GetDataView(), GetContinueOffsetVector());
    return reader.ReadXLUnicodeString(OFFSET_LABEL_TEXT, *psText);
}

}  // namespace Ledgerkite
