#include "Biff/BiffRecord/Window2Record.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// fDspGridRt, fDspRwColRt, fDspZerosRt, fDefaultHdr, fDspGuts.
const uint16_t WINDOW2_FLAGS = 0x00B6;
// fSelected and fPaged: the sheet is selected and is the one shown.
const uint16_t WINDOW2_FLAGS_SELECTED = 0x0600;
const uint16_t DEFAULT_HEADING_COLOUR = 64;

}  // namespace

Window2Record::Window2Record(bool bSelected) : BiffRecord(TYPE_WINDOW2, sizeof(DataStruct))
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(DataStruct, grbit),
                   bSelected ? WINDOW2_FLAGS | WINDOW2_FLAGS_SELECTED : WINDOW2_FLAGS);
    data.SetUint16(offsetof(DataStruct, icvHdr), DEFAULT_HEADING_COLOUR);
}

Window2Record::Window2Record(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_WINDOW2);
}

}  // namespace Ledgerkite
