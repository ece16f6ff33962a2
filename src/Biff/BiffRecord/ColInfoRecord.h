#pragma once

#include <cstddef>
#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// COLINFO: the width of a run of columns.
class ColInfoRecord : public BiffRecord {
public:
    // Columns nFirstColumn to nLastColumn, both included, with the width coldx
    // in 1/256 of a character and the default cell XF 15; hidden (fHidden)
    // when asked.
    ColInfoRecord(uint16_t nFirstColumn, uint16_t nLastColumn, uint16_t nWidth, bool bHidden = false);
    ColInfoRecord(const BiffRecordHeader& header, Stream* pStream);

    // Callers walk the columns from first to last in 32 bits, so a last column
    // of 65535 ends the walk.
    uint16_t GetFirstColumn() const;
    uint16_t GetLastColumn() const;
    // coldx, the width in 1/256 of a character.
    uint16_t GetWidth() const;
    // fHidden: the columns are hidden, whatever coldx says.
    bool IsHidden() const;

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint16_t colFirst;
        uint16_t colLast;
        uint16_t coldx;
        uint16_t ixfe;
        uint16_t flags;
        uint16_t unused;
    };
#pragma pack(pop)

    // Spreadsheet::WriteExcel and others cut the unused last field to one byte
    // or leave it out; the fields up to flags are all a reader needs.
    static constexpr size_t MIN_SIZE = offsetof(DataStruct, unused);
};

}  // namespace Ledgerkite
