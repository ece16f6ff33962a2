/*
 * Writes the 16 data bytes of a BOF record, in which the substream kind is the one value that
 * varies, and reads that kind back.
 */
#include "Biff/BiffRecord/BofRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_VERS = 0;
const uint32_t OFFSET_DT = 2;
const uint32_t OFFSET_RUP_BUILD = 4;
const uint32_t OFFSET_RUP_YEAR = 6;
const uint32_t OFFSET_BFH = 8;
const uint32_t OFFSET_SFO = 12;

}  // namespace

BofRecord::BofRecord(uint16_t nBofType) : BiffRecord(TYPE_BOF, DATA_SIZE)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_VERS, 0x0600);
    data.SetUint16(OFFSET_DT, nBofType);
    data.SetUint16(OFFSET_RUP_BUILD, 0x3266);
    data.SetUint16(OFFSET_RUP_YEAR, 0x07CD);
    data.SetUint32(OFFSET_BFH, 0x000180C9);
    data.SetUint32(OFFSET_SFO, 0x00000606);
}

BofRecord::BofRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BOF);
    // The data must reach the end of dt, 2 + 2 = 4 bytes, because GetBofType reads nothing beyond
    // it; a BOF shorter than the 16 bytes written above still loads.
    LK_ASSERT(m_header.nSize >= OFFSET_DT + 2);
}

uint16_t BofRecord::GetBofType() const
{
    return GetDataView().GetUint16(OFFSET_DT);
}

}  // namespace Ledgerkite
