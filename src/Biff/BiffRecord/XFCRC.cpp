/*
 * Stores the count of the XF records and a CRC over their data, and later tests a list of XFs
 * against both. Writing and checking share ComputeXfCrc, so the two sides agree. The register runs
 * on from one XF to the next, so the same records in another order generally give another value.
 */
#include "Biff/BiffRecord/XFCRC.h"

#include "Biff/BiffRecord/XF.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_RT = 0;
const uint32_t OFFSET_CXFS = 14;
const uint32_t OFFSET_CRC = 16;

const uint32_t CRC_POLYNOMIAL = 0xAF;

}  // namespace

XFCRC::XFCRC(const std::vector<XF*>& xfVector) : BiffRecord(TYPE_XF_CRC, DATA_SIZE)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_RT, TYPE_XF_CRC);
    data.SetUint16(OFFSET_CXFS, static_cast<uint16_t>(xfVector.size()));
    data.SetUint32(OFFSET_CRC, ComputeXfCrc(xfVector));
}

XFCRC::XFCRC(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_XF_CRC);
    LK_ASSERT(m_header.nSize >= DATA_SIZE);
}

bool XFCRC::IsValid(const std::vector<XF*>& xfVector) const
{
    const ByteView data = GetDataView();
    if (data.GetUint16(OFFSET_CXFS) != xfVector.size())
        return false;
    return data.GetUint32(OFFSET_CRC) == ComputeXfCrc(xfVector);
}

uint32_t XFCRC::ComputeXfCrc(const std::vector<XF*>& xfVector)
{
    uint32_t nCrc = 0;
    for (const XF* pXF : xfVector) {
        const uint8_t* pData = pXF->GetData();
        for (uint32_t i = 0; i < pXF->GetDataSize(); ++i) {
            // Each byte enters at the top of the register: a lone 0x01 reaches 0x80000000 after
            // seven shifts, and the eighth drops that bit and leaves 0xAF.
            nCrc ^= static_cast<uint32_t>(pData[i]) << 24;
            for (int nBit = 0; nBit < 8; ++nBit)
                nCrc = (nCrc & 0x80000000u) ? (nCrc << 1) ^ CRC_POLYNOMIAL : nCrc << 1;
        }
    }
    return nCrc;
}

}  // namespace Ledgerkite
