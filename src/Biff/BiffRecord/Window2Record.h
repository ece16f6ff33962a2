#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// WINDOW2: how the worksheet is shown. Every worksheet is written with the
// same settings but for its selection; nothing reads them back.
class Window2Record : public BiffRecord {
public:
    // Gridlines, headings, zero values and outline symbols shown, the default
    // heading colour; when selected, the sheet is also the one shown. Only
    // one sheet of a workbook may be: sheets selected together are grouped,
    // and what is typed into one of them goes into all.
    explicit Window2Record(bool bSelected = true);
    Window2Record(const BiffRecordHeader& header, Stream* pStream);

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint16_t grbit;
        uint16_t rwTop;
        uint16_t colLeft;
        uint16_t icvHdr;
        uint16_t reserved;
        uint16_t wScaleSLV;
        uint16_t wScaleNormal;
        uint32_t unused;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
