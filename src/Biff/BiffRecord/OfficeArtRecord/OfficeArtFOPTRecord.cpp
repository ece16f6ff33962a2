#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"

#include <cstddef>
#include <vector>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint16_t FOPT_VERSION = 3;
const uint16_t OPID_MASK = 0x3FFF;
}  // namespace

OfficeArtFOPTRecord::OfficeArtFOPTRecord() : OfficeArtRecord(TYPE_OFFICE_ART_FOPT, 0)
{
    m_header.SetVersionAndInstance(FOPT_VERSION, 0);
}

OfficeArtFOPTRecord::OfficeArtFOPTRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                         uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FOPT);
}

void OfficeArtFOPTRecord::AddProperty(uint16_t opid, bool fBid, bool fComplex, uint32_t op,
                                      const void* pComplexData)
{
    // The flags are taken as numbers so that the checks read as the bit fields they fill.
    const unsigned nBid = fBid, nComplex = fComplex;
    LK_ASSERT(opid <= 0x3FFF);
    LK_ASSERT_TEXT(nBid <= 0x1, "fBid <= 0x1");
    LK_ASSERT_TEXT(nComplex <= 0x1, "fComplex <= 0x1");
    LK_ASSERT_TEXT(fComplex == 0x0 || pComplexData != nullptr, "fComplex == 0x0 || pComplexData != NULL");

    const uint32_t nEntryOffset = GetInstance() * ENTRY_SIZE;
    const ByteView oldComplexData = GetDataView().GetSubView(nEntryOffset, m_header.recLen - nEntryOffset);
    const std::vector<uint8_t> complexData(oldComplexData.GetData(),
                                           oldComplexData.GetData() + oldComplexData.GetSize());
    const uint32_t nComplexSize = fComplex ? op : 0;
    SetDataSize(m_header.recLen + ENTRY_SIZE + nComplexSize);

    MutableByteView data = GetMutableDataView();
    uint32_t nOffset = nEntryOffset;
    data.SetUint16(nOffset, static_cast<uint16_t>(opid | nBid << 14 | nComplex << 15));
    data.SetUint32(nOffset + 2, op);
    nOffset += ENTRY_SIZE;
    data.SetBytes(nOffset, complexData.data(), complexData.size());
    nOffset += static_cast<uint32_t>(complexData.size());
    data.SetBytes(nOffset, pComplexData, nComplexSize);
    nOffset += nComplexSize;
    LK_ASSERT_TEXT(nOffset == m_header.recLen, "p == m_pData + m_header.recLen");

    m_header.SetVersionAndInstance(FOPT_VERSION, GetInstance() + 1);
}

const uint8_t* OfficeArtFOPTRecord::FindProperty(uint16_t opid) const
{
    const ByteView data = GetDataView();
    for (uint32_t nIndex = 0; nIndex < GetInstance(); ++nIndex) {
        const uint32_t nOffset = nIndex * ENTRY_SIZE;
        if (!data.Holds(nOffset, ENTRY_SIZE))
            break;
        if ((data.GetUint16(nOffset) & OPID_MASK) == opid)
            return data.GetData() + nOffset;
    }
    return nullptr;
}

}  // namespace Ledgerkite
