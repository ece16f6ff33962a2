/*
 * Turns a picture into a BLIP record and a parsed BLIP back into a picture. For writing,
 * MakePictureEntry prepares an entry, and the size calculation and the writer constructor both
 * work from it, so they agree on the bytes. For reading, the record type selects the layout and
 * recInstance the number of identifiers; ReadPicture then copies the stored bytes or inflates
 * them. Metafiles take their own path through ReadMetafile, which checks the sizes in the data
 * before they are used.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"

#include "Biff/BiffRecord/OfficeArtRecord/MetafileCompression.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtMetafileHeader.h"
#include "Biff/Md4Context.h"
#include "model/Picture.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const BlipForm& GetWrittenForm(const PictureEntry* pPicture)
{
    const BlipForm* pForm = OfficeArtBlipLayout::FindWrittenForm(static_cast<uint32_t>(pPicture->nFormat));
    LK_ASSERT(pForm != nullptr);
    // A handler that carries on gets the PNG form.
    return pForm != nullptr ? *pForm : *OfficeArtBlipLayout::FindWrittenForm(Picture::FORMAT_PNG);
}

// The bytes stored behind the BLIP's header.
ByteView GetStoredBytes(const PictureEntry* pPicture)
{
    // A metafile is stored from deflatedData, not pData, so the entry must have been deflated
    // before its size is asked for.
    if (GetWrittenForm(pPicture).bMetafile)
        return ByteView(pPicture->deflatedData.data(), pPicture->deflatedData.size());
    return ByteView(pPicture->pData, pPicture->nDataSize);
}

uint32_t GetWriterDataSize(const PictureEntry* pPicture)
{
    const BlipForm& form = GetWrittenForm(pPicture);
    // Summed in 64 bits so that the assert sees an oversized result: 17 header bytes and
    // 0xFFFFFFF8 stored bytes would wrap to 9 in 32 bits.
    const uint64_t nDataSize = uint64_t(OfficeArtBlipLayout::GetHeaderSize(form, form.recInstance)) +
                               GetStoredBytes(pPicture).GetSize();
    LK_ASSERT(nDataSize <= UINT32_MAX);
    return static_cast<uint32_t>(nDataSize);
}

}  // namespace

// The data size is worked out in the initializer, before the body runs, so the body only fills in
// data that already has its final length.
OfficeArtBlipRecord::OfficeArtBlipRecord(const PictureEntry* pPicture)
    : OfficeArtRecord(GetWrittenForm(pPicture).recType, GetWriterDataSize(pPicture))
{
    const BlipForm& form = GetWrittenForm(pPicture);
    // The form's own recInstance is even, which announces one identifier and matches the single
    // digest written below.
    m_header.SetVersionAndInstance(0, form.recInstance);
    const MutableByteView data = GetMutableDataView();
    // rgbUid1, the first field: the digest of the picture's own bytes.
    ComputeMd4(pPicture->pData, pPicture->nDataSize, data.GetSubView(0, UID_SIZE).GetData());
    const ByteView stored = GetStoredBytes(pPicture);
    const uint32_t nHeaderSize = OfficeArtBlipLayout::GetHeaderSize(form, form.recInstance);
    if (form.bMetafile) {
        // The entry's deflated bytes are made with it; a zlib stream is never empty.
        LK_ASSERT(!pPicture->deflatedData.empty());
        OfficeArtMetafileHeader header;
        // cbSize is the length before deflating and cbSave the length stored: 10000 bytes deflated
        // to 3000 give 10000 and 3000. ReadPicture needs cbSize as its bound for inflating.
        header.cbSize = pPicture->nDataSize;
        header.frame = pPicture->metafileFrame;
        header.cbSave = static_cast<uint32_t>(stored.GetSize());
        header.compression = OfficeArtMetafileHeader::COMPRESSION_DEFLATE;
        header.filter = OfficeArtMetafileHeader::FILTER_NONE;
        header.Write(data.GetSubView(UID_SIZE, OfficeArtMetafileHeader::SIZE));
    } else {
        data.SetUint8(UID_SIZE, OfficeArtBlipLayout::TAG);
    }
    // GetWriterDataSize used the same header size, so the stored bytes end exactly where the data
    // does.
    data.SetBytes(nHeaderSize, stored.GetData(), stored.GetSize());
}

OfficeArtBlipRecord::OfficeArtBlipRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                         uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    // GetForm relies on this list: a type added here needs a row in BLIP_FORMS as well.
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_BLIP_EMF || m_header.recType == TYPE_OFFICE_ART_BLIP_WMF ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_PICT ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_JPEG || m_header.recType == TYPE_OFFICE_ART_BLIP_PNG ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_DIB || m_header.recType == TYPE_OFFICE_ART_BLIP_TIFF ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_JPEG_CMYK);
}

PictureEntry OfficeArtBlipRecord::MakePictureEntry(const Picture& picture)
{
    PictureEntry entry;
    entry.nFormat = static_cast<int32_t>(picture.GetFormat());
    // Only the pointer is taken, so the picture's bytes must stay alive until the record has been
    // built from the entry.
    entry.pData = picture.GetData();
    entry.nDataSize = picture.GetDataSize();
    if (Picture::IsMetafileFormat(picture.GetFormat())) {
        entry.metafileFrame = picture.GetMetafileFrame();
        entry.deflatedData = MetafileCompression::Deflate(ByteView(entry.pData, entry.nDataSize));
    }
    return entry;
}

uint64_t OfficeArtBlipRecord::GetWriteSizeOf(const PictureEntry& entry)
{
    const BlipForm& form = GetWrittenForm(&entry);
    // For a 100-byte PNG this is the record header's SIZE + 17 + 100. The sum stays in 64 bits and
    // isn't checked against the 32-bit limit here; the constructor does that.
    return uint64_t(OfficeArtRecordHeader::SIZE) +
           OfficeArtBlipLayout::GetHeaderSize(form, form.recInstance) + GetStoredBytes(&entry).GetSize();
}

uint32_t OfficeArtBlipRecord::GetImageOffset(uint16_t recType, uint16_t recInstance)
{
    const BlipForm* pForm = OfficeArtBlipLayout::FindReadForm(recType);
    LK_ASSERT(pForm != nullptr);
    // For an unknown type, if the assert returns, only the identifiers are counted.
    return pForm != nullptr ? OfficeArtBlipLayout::GetHeaderSize(*pForm, recInstance)
                            : OfficeArtBlipLayout::GetUidsSize(recInstance);
}

const uint8_t* OfficeArtBlipRecord::GetImageData() const
{
    const uint32_t nSize = GetImageDataSize();
    // With no image bytes the offset may lie past the data, so no subview is made.
    return nSize == 0 ? nullptr
                      : GetDataView().GetSubView(GetImageOffset(GetType(), GetInstance()), nSize).GetData();
}

uint32_t OfficeArtBlipRecord::GetImageDataSize() const
{
    const uint32_t nOffset = GetImageOffset(GetType(), GetInstance());
    // Data shorter than its header gives 0 instead of wrapping: 10 bytes against an offset of 17
    // hold no image.
    return m_nDataSize > nOffset ? m_nDataSize - nOffset : 0;
}

const BlipForm& OfficeArtBlipRecord::GetForm() const
{
    // The reader constructor admits BLIP types only, and each has a form.
    return *OfficeArtBlipLayout::FindReadForm(GetType());
}

bool OfficeArtBlipRecord::ReadMetafile(OfficeArtMetafileHeader* pHeader, ByteView* pStored) const
{
    const ByteView data = GetDataView();
    const uint32_t nUidsSize = OfficeArtBlipLayout::GetUidsSize(GetInstance());
    // The header must fit before it is read, and only then is its cbSave available for the next
    // check.
    const bool bHoldsMetafileHeader = data.Holds(nUidsSize, OfficeArtMetafileHeader::SIZE);
    if (!LK_CHECK(bHoldsMetafileHeader))
        return false;
    *pHeader = OfficeArtMetafileHeader::Read(data.GetSubView(nUidsSize, OfficeArtMetafileHeader::SIZE));
    const uint32_t nStoredOffset = nUidsSize + OfficeArtMetafileHeader::SIZE;
    // cbSave comes from the record itself, so it is compared with the data present before a view
    // is made from it. If this or the next check fails, *pHeader is already filled but *pStored is
    // untouched.
    const bool bHoldsStoredBytes = data.Holds(nStoredOffset, pHeader->cbSave);
    if (!LK_CHECK(bHoldsStoredBytes))
        return false;
    const bool bStoredAsKnown = pHeader->compression == OfficeArtMetafileHeader::COMPRESSION_DEFLATE ||
                                pHeader->compression == OfficeArtMetafileHeader::COMPRESSION_NONE;
    if (!LK_CHECK(bStoredAsKnown))
        return false;
    *pStored = data.GetSubView(nStoredOffset, pHeader->cbSave);
    return true;
}

bool OfficeArtBlipRecord::GetPictureSize(uint32_t* pSize) const
{
    if (!GetForm().bMetafile) {
        *pSize = GetImageDataSize();
        return true;
    }
    // Nothing is inflated here, so a caller can judge the size before ReadPicture allocates memory
    // for it.
    OfficeArtMetafileHeader header;
    ByteView stored;
    if (!ReadMetafile(&header, &stored))
        return false;
    *pSize = header.compression == OfficeArtMetafileHeader::COMPRESSION_DEFLATE
                 ? header.cbSize
                 : static_cast<uint32_t>(stored.GetSize());
    return true;
}

bool OfficeArtBlipRecord::ReadPicture(std::vector<uint8_t>* pBytes, MetafileFrame* pFrame) const
{
    *pFrame = MetafileFrame();
    if (!GetForm().bMetafile) {
        const uint8_t* pImage = GetImageData();
        // Without image bytes pImage is null and the size 0, an empty range that leaves the vector
        // empty.
        pBytes->assign(pImage, pImage + GetImageDataSize());
        return true;
    }
    OfficeArtMetafileHeader header;
    ByteView stored;
    if (!ReadMetafile(&header, &stored))
        return false;
    *pFrame = header.frame;
    // Uncompressed bytes are copied at their stored length, cbSave; cbSize plays no part.
    if (header.compression == OfficeArtMetafileHeader::COMPRESSION_NONE) {
        pBytes->assign(stored.GetData(), stored.GetData() + stored.GetSize());
        return true;
    }
    // cbSize is an upper bound, not an exact length, so a stream that gives fewer bytes is
    // accepted. The contents of pBytes count only when the result is true.
    const bool bInflatesWithinCbSize = MetafileCompression::Inflate(stored, header.cbSize, pBytes);
    return LK_CHECK(bInflatesWithinCbSize);
}

}  // namespace Ledgerkite
