#include "Biff/BiffRecord/Window1.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_X_WN = 0;
const uint32_t OFFSET_Y_WN = 2;
const uint32_t OFFSET_DX_WN = 4;
const uint32_t OFFSET_DY_WN = 6;
const uint32_t OFFSET_FLAGS = 8;
const uint32_t OFFSET_CTAB_SEL = 14;
const uint32_t OFFSET_W_TAB_RATIO = 16;

// Horizontal and vertical scroll bars and the sheet tabs shown.
const uint16_t FLAGS_SCROLL_BARS_AND_TABS = 0x0038;

}  // namespace

Window1::Window1() : BiffRecord(TYPE_WINDOW1, DATA_SIZE)
{
    // Window edges and size in twips; itabCur and itabFirst stay 0.
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_X_WN, 480);
    data.SetUint16(OFFSET_Y_WN, 105);
    data.SetUint16(OFFSET_DX_WN, 11475);
    data.SetUint16(OFFSET_DY_WN, 7740);
    data.SetUint16(OFFSET_FLAGS, FLAGS_SCROLL_BARS_AND_TABS);
    data.SetUint16(OFFSET_CTAB_SEL, 1);
    data.SetUint16(OFFSET_W_TAB_RATIO, 600);
}

Window1::Window1(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_WINDOW1);
}

}  // namespace Ledgerkite
