/*
 * Holds the bytes of one drawing record and turns raw bytes into a tree of such records.
 * CreateFromData reads a header, refuses data that is cut short or nested too deep, and has the
 * matching class built; containers and picture store entries call it again for what they embed,
 * one level deeper. Each record owns a private copy of its data, so the source buffer may go once
 * parsing is done. The header's recLen and the count of bytes really held are kept apart, because
 * a container split over several records claims more than is at hand.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

#include <algorithm>
#include <cstring>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipLayout.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGGBlockRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFRITContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSplitMenuColorContainerRecord.h"

namespace Ledgerkite {

namespace {

uint8_t* CopyOf(const void* pData, uint32_t nSize)
{
    // Containers pass a null pointer with size 0, which must not reach memcpy; deleting the null
    // result later is harmless.
    if (nSize == 0)
        return nullptr;
    uint8_t* pCopy = new uint8_t[nSize];
    std::memcpy(pCopy, pData, nSize);
    return pCopy;
}

bool IsBlipType(uint16_t recType)
{
    return OfficeArtBlipLayout::FindReadForm(recType) != nullptr;
}

// Atoms whose accessors read a fixed layout are only made when their data
// holds it, so that no accessor of a parsed record can read past its bytes.
uint32_t GetFixedDataSize(const OfficeArtRecordHeader& header)
{
    // A metafile's header is checked where its picture is read, so a BLIP cut
    // inside it is refused by name rather than passed over.
    if (IsBlipType(header.recType)) {
        const BlipForm* pForm = OfficeArtBlipLayout::FindReadForm(header.recType);
        // The instance is passed on because the room taken by the identifiers depends on it as
        // well as on the form.
        return pForm->bMetafile ? OfficeArtBlipLayout::GetUidsSize(header.GetInstance())
                                : OfficeArtBlipLayout::GetHeaderSize(*pForm, header.GetInstance());
    }
    if (header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET)
        return OfficeArtClientAnchorSheetRecord::DATA_SIZE;
    // No minimum: recLen is unsigned and never below 0. Records such as the property table and the
    // picture store entry check their bounds as they read.
    return 0;
}

OfficeArtRecord* MakeRecord(const OfficeArtRecordHeader* pHeader, const uint8_t* pData, uint32_t nDataSize,
                            uint32_t nDepth)
{
    // Tested ahead of the switch because the BLIP types come from the layout table and have no
    // case of their own.
    if (IsBlipType(pHeader->recType))
        return new OfficeArtBlipRecord(pHeader, pData, nDataSize);
    switch (pHeader->recType) {
    case OfficeArtRecord::TYPE_OFFICE_ART_DGG_CONTAINER:
        return new OfficeArtDggContainerRecord(pHeader, pData, nDataSize, nDepth);
    case OfficeArtRecord::TYPE_OFFICE_ART_B_STORE_CONTAINER:
        return new OfficeArtBStoreContainerRecord(pHeader, pData, nDataSize, nDepth);
    case OfficeArtRecord::TYPE_OFFICE_ART_DG_CONTAINER:
        return new OfficeArtDgContainerRecord(pHeader, pData, nDataSize, nDepth);
    case OfficeArtRecord::TYPE_OFFICE_ART_SPGR_CONTAINER:
        return new OfficeArtSpgrContainerRecord(pHeader, pData, nDataSize, nDepth);
    case OfficeArtRecord::TYPE_OFFICE_ART_SP_CONTAINER:
        return new OfficeArtSpContainerRecord(pHeader, pData, nDataSize, nDepth);
    case OfficeArtRecord::TYPE_OFFICE_ART_FDGG_BLOCK:
        return new OfficeArtFDGGBlockRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_FBSE:
        return new OfficeArtFBSERecord(pHeader, pData, nDataSize, nDepth);
    case OfficeArtRecord::TYPE_OFFICE_ART_FDG:
        return new OfficeArtFDGRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_FSPGR:
        return new OfficeArtFSPGRRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_FSP:
        return new OfficeArtFSPRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_FOPT:
        return new OfficeArtFOPTRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET:
        return new OfficeArtClientAnchorSheetRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_DATA:
        return new OfficeArtClientDataRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_FRIT_CONTAINER:
        return new OfficeArtFRITContainerRecord(pHeader, pData, nDataSize);
    case OfficeArtRecord::TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER:
        return new OfficeArtSplitMenuColorContainerRecord(pHeader, pData, nDataSize);
    default:
        // An unknown type still becomes a plain record with its bytes, so a container can step
        // over it and write it back.
        return new OfficeArtRecord(pHeader, pData, nDataSize);
    }
}

}  // namespace

// The trailing parentheses zero the data, so fields a writer does not set go out as 0. Version and
// instance start at 0 until the subclass sets them.
OfficeArtRecord::OfficeArtRecord(uint16_t recType, uint32_t recLen)
    : m_header{0, recType, recLen},
      m_pData(recLen == 0 ? nullptr : new uint8_t[recLen]()),
      m_nDataSize(recLen)
{
}

// nDataSize may reach past this record into its siblings: with recLen 8 and 20 bytes at hand, 8
// are kept. With fewer bytes than recLen, only those are kept and the header stays as read.
OfficeArtRecord::OfficeArtRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize)
    : m_header(*pHeader), m_pData(nullptr), m_nDataSize(std::min(nDataSize, pHeader->recLen))
{
    m_pData = CopyOf(pData, m_nDataSize);
}

OfficeArtRecord::~OfficeArtRecord()
{
    delete[] m_pData;
}

bool OfficeArtRecord::IsContainer() const
{
    return false;
}

// Counts the bytes held, not recLen, so it agrees with what Write puts out; the sum is 64-bit so
// that it cannot wrap.
uint64_t OfficeArtRecord::GetWriteSize() const
{
    return static_cast<uint64_t>(m_nDataSize) + OfficeArtRecordHeader::SIZE;
}

uint8_t* OfficeArtRecord::Write(uint8_t* p) const
{
    const size_t nWriteSize = static_cast<size_t>(OfficeArtRecordHeader::SIZE) + m_nDataSize;
    MutableByteView view(p, nWriteSize);
    m_header.Write(view);
    view.SetBytes(OfficeArtRecordHeader::SIZE, m_pData, m_nDataSize);
    // The end of this record is where a container writes its next child.
    return p + nWriteSize;
}

// Resizes the data, keeping its front and zeroing any growth: from 10 to 16 bytes, 10 stay and 6
// are 0. Pointers into the old data are invalid afterwards.
void OfficeArtRecord::SetDataSize(uint32_t nSize)
{
    // Allocated before the old block is freed, so a failed allocation leaves the record as it was.
    uint8_t* pData = nSize == 0 ? nullptr : new uint8_t[nSize]();
    // m_nDataSize is in the minimum because recLen can exceed the bytes really held.
    const uint32_t nKept = std::min({nSize, m_header.recLen, m_nDataSize});
    if (nKept != 0)
        std::memcpy(pData, m_pData, nKept);
    delete[] m_pData;
    m_pData = pData;
    m_header.recLen = nSize;
    m_nDataSize = nSize;
}

OfficeArtRecord* OfficeArtRecord::CreateFromData(const uint8_t* p, uint32_t nSize)
{
    return CreateFromData(p, nSize, 0);
}

OfficeArtRecord* OfficeArtRecord::CreateFromData(const uint8_t* p, uint32_t nSize, uint32_t nDepth)
{
    // The depth limit bounds the recursion on deeply nested input; a null result makes the calling
    // container stop there.
    if (nSize < OfficeArtRecordHeader::SIZE || nDepth > MAX_DEPTH)
        return nullptr;
    const ByteView bytes(p, nSize);
    const OfficeArtRecordHeader header = OfficeArtRecordHeader::Read(bytes);
    const uint32_t nDataSize = nSize - OfficeArtRecordHeader::SIZE;

    // The first MSODRAWING of a worksheet holds only the start of its
    // DgContainer and SpgrContainer; every other record must be whole.
    const bool bMayRunPast =
        header.recType == TYPE_OFFICE_ART_DG_CONTAINER || header.recType == TYPE_OFFICE_ART_SPGR_CONTAINER;
    // With 24 bytes in all, the 8-byte header leaves 16, so a recLen of 20 is refused except for
    // these two containers.
    if (header.recLen > nDataSize && !bMayRunPast)
        return nullptr;
    // Comparing recLen is enough here: for the types with a minimum, the check above has shown
    // that recLen bytes are present.
    if (header.recLen < GetFixedDataSize(header))
        return nullptr;
    // All remaining bytes are passed on, and each constructor trims them to recLen.
    return MakeRecord(&header, bytes.GetSubView(OfficeArtRecordHeader::SIZE, nDataSize).GetData(), nDataSize,
                      nDepth);
}

}  // namespace Ledgerkite
