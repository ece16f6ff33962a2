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
    // The fixed fields in front of the name and the embedded BLIP.
    static constexpr uint32_t FIXED_SIZE = 36;

    // Writer: a PNG or JPEG picture, its BLIP built from the same entry.
    explicit OfficeArtFBSERecord(const PictureEntry* pPicture);
    OfficeArtFBSERecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                        uint32_t nDepth = 0);
    ~OfficeArtFBSERecord() override;

    // NULL when the entry embeds no BLIP.
    OfficeArtBlipRecord* GetBlipRecord() const { return m_pBlipRecord; }

private:
    OfficeArtBlipRecord* m_pBlipRecord;
};

}  // namespace Ledgerkite
