// COLINFO and ROW read into column widths and row heights, and the picture
// geometry kept current with later ones.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/ReadingSheet.h"
#include "Biff/SheetAnchor.h"
#include "Biff/SheetAnchorGeometry.h"
#include "Biff/SheetGeometryReader.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using namespace TestSupport;

// Each case gives one raw record to a fresh sheet and reader, then asks one line for its pixels.
// COLINFO names its first and last column, both included, so 2 to 3 is checked at either end, and
// a range of 254 to 0x3FFF still has to set column 255.
TEST(SheetGeometryReader, ColumnWidthsAndRowHeights)
{
    // The hidden cases keep the stored size and differ only in a flag bit, so the 0 comes from the
    // flag. A ROW height is in twips: 0x012C is 300, or 15 points, which is 20 pixels at 96 dpi.
    const struct Case {
        const char* szName;
        const char* szRecord;
        uint16_t nColumnOrRow;
        uint16_t nPixels;
    } cases[] = {
        // clang-format off
        {"COLINFO",                "7D 00 0C 00  02 00 03 00 49 0E 0F 00 00 00 00 00", 3, 100},
        {"COLINFO hidden",         "7D 00 0C 00  02 00 03 00 49 0E 0F 00 01 00 00 00", 2, 0},
        {"COLINFO past the last",  "7D 00 0C 00  FE 00 FF 3F 49 0E 0F 00 00 00 00 00", 255, 100},
        {"ROW",                    "08 02 10 00  04 00 00 00 FF 00 2C 01 00 00 00 00 40 01 0F 00", 4, 20},
        {"ROW hidden",             "08 02 10 00  04 00 00 00 FF 00 2C 01 00 00 00 00 60 01 0F 00", 4, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        ReadingSheet sheet;
        SheetGeometryReader reader(sheet.GetSheet());
        const FactoryRecord record(Hex(c.szRecord));
        if (record.pRecord->GetType() == BiffRecord::TYPE_COLINFO) {
            reader.ReadColInfo(record.As<ColInfoRecord>());
            EXPECT_EQ(sheet.GetSheet()->GetColumnWidth(c.nColumnOrRow), c.nPixels);
        } else {
            reader.ReadRow(record.As<RowRecord>());
            EXPECT_EQ(sheet.GetSheet()->GetRowHeight(c.nColumnOrRow), c.nPixels);
        }
    }
}

TEST(SheetGeometryReader, GeometryFollowsWidthsReadAfterIt)
{
    ReadingSheet sheet;
    SheetGeometryReader reader(sheet.GetSheet());
    // Runs from the start of column 1 to the start of column 2, so its width in pixels is exactly
    // that of column 1.
    const SheetAnchor anchor = {1, 0, 0, 0, 2, 0, 1, 0};
    const uint16_t nBefore = reader.GetAnchorGeometry().FromAnchor(anchor).nWidth;
    // The geometry has already been asked for once, so this width must reach it afterwards.
    reader.ReadColInfo(
        FactoryRecord(Hex("7D 00 0C 00 01 00 01 00 49 0E 0F 00 00 00 00 00")).As<ColInfoRecord>());
    EXPECT_EQ(reader.GetAnchorGeometry().FromAnchor(anchor).nWidth, 100);
    // Without this, a default width of 100 would let the check above pass with the COLINFO
    // ignored.
    EXPECT_NE(nBefore, 100);
}
