/*
 * Builds a shape's property table one entry at a time and looks entries up by opid. The header's
 * instance is the entry count, so it also tells where the entries end and the complex data begins.
 * Adding a property therefore has to keep the instance, recLen and the bytes in step, while
 * lookups walk the entries alone.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"

#include <cstddef>
#include <vector>

#include "model/ByteCursor.h"
#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint16_t FOPT_VERSION = 3;
// The first word of an entry: opid, then the flags fBid and fComplex.
const uint16_t OPID_MASK = 0x3FFF;
const uint16_t FLAG_BID = 0x4000;
const uint16_t FLAG_COMPLEX = 0x8000;
const uint32_t OFFSET_OP = 2;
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

    // Entries come first, so their count gives the start of the complex data. With one complex
    // entry of op 4, recLen is 10, the new entry goes to offset 6 and the old complex data is the
    // last 4 bytes.
    const uint32_t nEntryOffset = GetInstance() * ENTRY_SIZE;
    const ByteView oldComplexData = GetDataView().GetSubView(nEntryOffset, m_header.recLen - nEntryOffset);
    // Copied out because SetDataSize frees the block it lies in, and the new entry is written over
    // its old place.
    const std::vector<uint8_t> complexData(oldComplexData.GetData(),
                                           oldComplexData.GetData() + oldComplexData.GetSize());
    const uint32_t nComplexSize = fComplex ? op : 0;
    SetDataSize(m_header.recLen + ENTRY_SIZE + nComplexSize);

    MutableByteCursor cursor(GetMutableDataView(), nEntryOffset);
    cursor.WriteUint16(static_cast<uint16_t>(opid | (fBid ? FLAG_BID : 0) | (fComplex ? FLAG_COMPLEX : 0)));
    cursor.WriteUint32(op);
    cursor.WriteBytes(complexData.data(), complexData.size());
    cursor.WriteBytes(pComplexData, nComplexSize);
    LK_ASSERT_TEXT(cursor.GetPosition() == m_header.recLen, "p == m_pData + m_header.recLen");

    // Raised last: the offset above needs the count without the new entry.
    m_header.SetVersionAndInstance(FOPT_VERSION, GetInstance() + 1);
}

bool OfficeArtFOPTRecord::FindSimpleValue(uint16_t opid, uint32_t* pValue) const
{
    // On false, *pValue is left untouched, so a caller can preset a default.
    const ByteView entry = FindEntry(opid);
    if (entry.GetSize() == 0 || (entry.GetUint16(0) & FLAG_COMPLEX) != 0)
        return false;
    *pValue = entry.GetUint32(OFFSET_OP);
    return true;
}

ByteView OfficeArtFOPTRecord::FindEntry(uint16_t opid) const
{
    ByteCursor cursor(GetDataView());
    // Bounded by the bytes held as well as by the count, since a parsed header may claim more
    // entries than its data has room for.
    for (uint32_t nIndex = 0; nIndex < GetInstance() && cursor.Holds(ENTRY_SIZE); ++nIndex) {
        const ByteView entry = cursor.ReadView(ENTRY_SIZE);
        if ((entry.GetUint16(0) & OPID_MASK) == opid)
            return entry;
    }
    return ByteView();
}

}  // namespace Ledgerkite
