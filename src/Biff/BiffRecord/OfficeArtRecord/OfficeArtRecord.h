#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecordHeader.h"
#include "model/ByteView.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

// One OfficeArt record: its header and its data. Records of a kind without a
// class of their own are plain OfficeArtRecords holding their bytes.
class OfficeArtRecord {
public:
    static constexpr uint16_t TYPE_OFFICE_ART_DGG_CONTAINER = 0xF000;
    static constexpr uint16_t TYPE_OFFICE_ART_B_STORE_CONTAINER = 0xF001;
    static constexpr uint16_t TYPE_OFFICE_ART_DG_CONTAINER = 0xF002;
    static constexpr uint16_t TYPE_OFFICE_ART_SPGR_CONTAINER = 0xF003;
    static constexpr uint16_t TYPE_OFFICE_ART_SP_CONTAINER = 0xF004;
    static constexpr uint16_t TYPE_OFFICE_ART_FDGG_BLOCK = 0xF006;
    static constexpr uint16_t TYPE_OFFICE_ART_FBSE = 0xF007;
    static constexpr uint16_t TYPE_OFFICE_ART_FDG = 0xF008;
    static constexpr uint16_t TYPE_OFFICE_ART_FSPGR = 0xF009;
    static constexpr uint16_t TYPE_OFFICE_ART_FSP = 0xF00A;
    static constexpr uint16_t TYPE_OFFICE_ART_FOPT = 0xF00B;
    static constexpr uint16_t TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET = 0xF010;
    static constexpr uint16_t TYPE_OFFICE_ART_CLIENT_DATA = 0xF011;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_EMF = 0xF01A;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_WMF = 0xF01B;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_PICT = 0xF01C;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_JPEG = 0xF01D;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_PNG = 0xF01E;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_DIB = 0xF01F;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_TIFF = 0xF029;
    static constexpr uint16_t TYPE_OFFICE_ART_BLIP_JPEG_CMYK = 0xF02A;
    static constexpr uint16_t TYPE_OFFICE_ART_FRIT_CONTAINER = 0xF118;
    static constexpr uint16_t TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER = 0xF11E;

    // Records nested deeper than this are not made when parsing, so hostile
    // input cannot drive the recursion of the parse and of the searches.
    static constexpr uint32_t MAX_DEPTH = 32;

    // Writer: recLen zero bytes of data.
    OfficeArtRecord(uint16_t recType, uint32_t recLen);
    // Reader: copies the header and the record's own data, at most recLen of
    // the nDataSize bytes given.
    OfficeArtRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);
    OfficeArtRecord(const OfficeArtRecord&) = delete;
    OfficeArtRecord& operator=(const OfficeArtRecord&) = delete;
    virtual ~OfficeArtRecord();

    virtual bool IsContainer() const;
    // Bytes that Write puts out: the header and the data held.
    virtual uint64_t GetWriteSize() const;
    // Writes the record to p, which holds at least GetWriteSize bytes, and
    // returns the position behind it.
    virtual uint8_t* Write(uint8_t* p) const;

    uint16_t GetType() const { return m_header.recType; }
    uint16_t GetInstance() const { return m_header.GetInstance(); }
    const OfficeArtRecordHeader& GetHeader() const { return m_header; }
    // The bytes the record takes in its parent's data; 64 bits wide, so no
    // recLen read from a file can wrap it.
    uint64_t GetSize() const { return static_cast<uint64_t>(m_header.recLen) + OfficeArtRecordHeader::SIZE; }
    ByteView GetDataView() const { return ByteView(m_pData, m_nDataSize); }

    // Resizes the data to nSize bytes, keeping what fits, and makes it recLen.
    void SetDataSize(uint32_t nSize);

    // Makes the record that starts at p and lies within nSize bytes, or NULL
    // when the bytes hold none. The caller owns the result.
    static OfficeArtRecord* CreateFromData(const uint8_t* p, uint32_t nSize);

protected:
    static OfficeArtRecord* CreateFromData(const uint8_t* p, uint32_t nSize, uint32_t nDepth);
    MutableByteView GetMutableDataView() { return MutableByteView(m_pData, m_nDataSize); }

    OfficeArtRecordHeader m_header;
    uint8_t* m_pData;
    uint32_t m_nDataSize;
};

}  // namespace Ledgerkite
