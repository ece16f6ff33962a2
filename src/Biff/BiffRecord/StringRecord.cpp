/*
 * Checks the type of a loaded STRING record and decodes its text on request, with a new
 * SstStringReader for each call.
 */
#include "Biff/BiffRecord/StringRecord.h"

#include "Biff/BiffRecord/SstStringReader.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

StringRecord::StringRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_STRING);
}

bool StringRecord::ReadText(std::string* psText) const
{
    // The offsets tell the reader where a continued piece opens with its grbit byte.
    SstStringReader reader(GetDataView(), GetContinueOffsetVector());
    return reader.ReadXLUnicodeString(OFFSET_STRING_TEXT, *psText);
}

}  // namespace Ledgerkite
