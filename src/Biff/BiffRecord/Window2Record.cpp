/*
 * Fills in one fixed set of view settings, or loads a record and checks its type.
 */
#include "Biff/BiffRecord/Window2Record.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// fDspGridRt, fDspRwColRt, fDspZerosRt, fDefaultHdr, fDspGuts, fSelected, fPaged.
const uint16_t WINDOW2_FLAGS = 0x06B6;
const uint16_t DEFAULT_HEADING_COLOUR = 64;

}  // namespace

Window2Record::Window2Record() : BiffRecord(TYPE_WINDOW2, sizeof(DataStruct))
{
    const MutableByteView data = GetMutableDataView();
    // DataStruct is never instantiated: it only supplies the record size and the field offsets,
    // here 0 for grbit and 6 for icvHdr.
    data.SetUint16(offsetof(DataStruct, grbit), WINDOW2_FLAGS);
    data.SetUint16(offsetof(DataStruct, icvHdr), DEFAULT_HEADING_COLOUR);
}

Window2Record::Window2Record(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_WINDOW2);
}

}  // namespace Ledgerkite
