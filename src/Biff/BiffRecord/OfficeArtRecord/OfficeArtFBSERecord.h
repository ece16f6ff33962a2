#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

struct PictureEntry;

// One entry of the picture store: the picture's kind, identifier and size,
// with its BLIP embedded behind them.
class OfficeArtFBSERecord : public OfficeArtRecord {
public:
    // The fields in front of the name and the embedded BLIP, by data offset.
    static constexpr uint32_t OFFSET_BT_WIN32 = 0;
    static constexpr uint32_t OFFSET_BT_MAC_OS = 1;
    static constexpr uint32_t OFFSET_RGB_UID = 2;
    static constexpr uint32_t OFFSET_TAG = 18;
    static constexpr uint32_t OFFSET_SIZE = 20;
    static constexpr uint32_t OFFSET_C_REF = 24;
    static constexpr uint32_t OFFSET_FO_DELAY = 28;
    static constexpr uint32_t OFFSET_CB_NAME = 33;
    static constexpr uint32_t OFFSET_UNUSED2 = 34;
    static constexpr uint32_t FIXED_SIZE = 36;

    // Writer: a picture of any format, its BLIP built from the same entry.
    explicit OfficeArtFBSERecord(const PictureEntry* pPicture);
    // The bytes the writer constructor puts out for the entry, header and BLIP included.
    static uint64_t GetWriteSizeOf(const PictureEntry& entry);
    OfficeArtFBSERecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                        uint32_t nDepth = 0);
    ~OfficeArtFBSERecord() override;

    // NULL when the entry embeds no BLIP.
    OfficeArtBlipRecord* GetBlipRecord() const { return m_pBlipRecord; }

private:
    OfficeArtBlipRecord* m_pBlipRecord;
};

}  // namespace Ledgerkite
