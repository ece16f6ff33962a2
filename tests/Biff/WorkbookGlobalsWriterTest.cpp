// The workbook-globals substream as BiffWorkbookGlobals::Write builds it.

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "RecordStream.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Color.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

std::vector<Worksheet*> WorksheetsOf(const Workbook& workbook)
{
    return workbook.GetImplementation()->GetWorksheetVector();
}

// The globals of the workbook after its worksheets were written, as a save
// makes them.
void WriteGlobals(Workbook& workbook, BiffRecordList* pList)
{
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    // Worksheets are written before the globals because writing them fills the tables that the
    // globals records are then built from. Clearing comes first, so that nothing of an earlier
    // save stays in those tables.
    pGlobals->ClearSaveTables();
    for (Worksheet* pWorksheet : WorksheetsOf(workbook)) {
        BiffRecordList worksheet;
        BiffWorksheet::Write(static_cast<BiffWorksheet*>(pWorksheet), pGlobals, &worksheet);
        // The worksheet's records are dropped at the end of each pass. Only their size is kept,
        // which the SHEET records need for the position of the worksheets behind it.
        static_cast<BiffWorksheet*>(pWorksheet)->SetStreamSize(worksheet.GetSize());
    }
    // ASSERT_TRUE needs a function that returns void, so the records come back through pList. A
    // failure leaves only this helper, not the calling test.
    ASSERT_TRUE(BiffWorkbookGlobals::Write(pGlobals, WorksheetsOf(workbook), pList));
}

std::vector<uint16_t> TypesOf(const BiffRecordList& list)
{
    std::vector<uint16_t> types;
    for (uint32_t i = 0; i < list.GetNumRecord(); ++i)
        types.push_back(list.GetRecordByIndex(i)->GetType());
    return types;
}

// Keeps the list's order, so [k] is the k-th record of the type, counted from 0. The pointers come
// straight from the list and are for use while it lives. With no such record the vector is empty,
// so a test that takes [0] relies on the record being there.
std::vector<const BiffRecord*> RecordsOfType(const BiffRecordList& list, uint16_t nType)
{
    std::vector<const BiffRecord*> records;
    for (uint32_t i = 0; i < list.GetNumRecord(); ++i) {
        if (list.GetRecordByIndex(i)->GetType() == nType)
            records.push_back(list.GetRecordByIndex(i));
    }
    return records;
}

// The size of the records before the first one of that type.
uint32_t OffsetOf(const BiffRecordList& list, uint16_t nType)
{
    // Without a record of that type the loop runs to the end, and the result is the size of the
    // whole list.
    uint32_t nOffset = 0;
    for (uint32_t i = 0; i < list.GetNumRecord() && list.GetRecordByIndex(i)->GetType() != nType; ++i)
        nOffset += list.GetRecordByIndex(i)->GetTotalSize();
    return nOffset;
}

uint32_t Uint32At(const BiffRecord* pRecord, uint32_t nOffset)
{
    return pRecord->GetDataView().GetUint32(nOffset);
}

}  // namespace

TEST(WorkbookGlobalsWriter, NewWorkbookInRecordOrder)
{
    Workbook workbook;
    BiffRecordList list;
    WriteGlobals(workbook, &list);
    // The types are compared as one list, so a record that is missing, extra or out of place fails
    // the test. The one style of a new workbook accounts for the second FONT and the sixteenth XF,
    // behind 15 style XFs.
    std::vector<uint16_t> expected{0x0809, 0x00E1, 0x00C1, 0x00E2, 0x005C, 0x0042, 0x0161, 0x01C0, 0x013D,
                                   0x009C, 0x0019, 0x0012, 0x0013, 0x01AF, 0x01BC, 0x003D, 0x0040, 0x008D,
                                   0x0022, 0x000E, 0x01B7, 0x00DA, 0x0031, 0x0031, 0x041E};
    expected.insert(expected.end(), 16, 0x00E0);
    expected.insert(expected.end(), {0x087C, 0x087D, 0x0085, 0x0863, 0x000A});
    EXPECT_EQ(TypesOf(list), expected);

    const std::vector<const BiffRecord*> fonts = RecordsOfType(list, BiffRecord::TYPE_FONT);
    EXPECT_EQ(
        TestSupport::DataOf(*fonts[0]),
        Hex("DC 00 00 00 FF 7F 90 01 00 00 00 02 00 B5 07 01 43 00 61 00 6C 00 69 00 62 00 72 00 69 00"));
    EXPECT_EQ(TestSupport::DataOf(*fonts[1]),
              Hex("D2 00 00 00 FF 7F 90 01 00 00 00 02 00 B5 05 01 41 00 72 00 69 00 61 00 6C 00"));
    const std::vector<const BiffRecord*> xfs = RecordsOfType(list, BiffRecord::TYPE_XF);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(TestSupport::DataOf(*xfs[i]),
                  Hex("00 00 2B 00 F5 FF 20 00 00 F4 00 00 00 00 00 00 00 02 C0 20"));
    EXPECT_EQ(TestSupport::DataOf(*xfs[15]),
              Hex("01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 02 00 00"));
    EXPECT_EQ(TestSupport::DataOf(*RecordsOfType(list, BiffRecord::TYPE_FORMAT)[0]),
              Hex("A4 00 07 00 00 47 65 6E 65 72 61 6C"));
    // XFEXT 15 with neither colour.
    const BiffRecord* pXfExt = RecordsOfType(list, BiffRecord::TYPE_XF_EXT)[0];
    EXPECT_EQ(pXfExt->GetDataView().GetUint16(14), 15);
    EXPECT_EQ(pXfExt->GetDataView().GetUint16(24), 0);
}

TEST(WorkbookGlobalsWriter, FontsAndCellFormatsOfStyles)
{
    // One style exists from the start, so four more make five, with indexes 0 to 4. That gives 15
    // + 5 = 20 XF records and 1 + 5 = 6 FONT records: style k has FONT record k + 1 and XF record
    // 15 + k.
    Workbook workbook;
    for (int i = 0; i < 4; ++i)
        workbook.CreateStyle();
    Style* pStyle = workbook.GetStyleByIndex(3);
    pStyle->SetColor(Color(255, 0, 0));
    pStyle->SetBackgroundColor(Color(0, 250, 0));
    pStyle->SetBold(true);
    pStyle->SetItalic(true);
    pStyle->SetUnderline(Style::UNDERLINE_DOUBLE_ACCOUNTING);
    pStyle->SetSize(20);
    // The name goes in as UTF-8, five bytes for four characters. The record holds the count 04 and
    // then UTF-16, where the pair C3 A4 has become the single unit E4 00.
    pStyle->SetFont("M\xC3\xA4rz");
    BiffRecordList list;
    WriteGlobals(workbook, &list);

    const std::vector<const BiffRecord*> fonts = RecordsOfType(list, BiffRecord::TYPE_FONT);
    ASSERT_EQ(fonts.size(), 6u);
    // FONT names a palette entry, not the colour itself: red appears as index 10 (0A 00), the
    // index PaletteIndexOfColours expects for it.
    EXPECT_EQ(TestSupport::DataOf(*fonts[4]),
              Hex("2C 01 02 00 0A 00 BC 02 00 00 22 02 00 B5 04 01 4D 00 E4 00 72 00 7A 00"));
    const std::vector<const BiffRecord*> xfs = RecordsOfType(list, BiffRecord::TYPE_XF);
    ASSERT_EQ(xfs.size(), 20u);
    // FONT index 4 does not exist: style 2 names FONT 3, style 3 FONT 5 (record 4).
    const std::vector<uint16_t> fontIndexes{1, 2, 3, 5, 6};
    for (uint16_t k = 0; k < 5; ++k)
        EXPECT_EQ(xfs[15 + k]->GetDataView().GetUint16(0), fontIndexes[k]) << k;
    EXPECT_EQ(TestSupport::DataOf(*xfs[18]),
              Hex("05 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 06 0B 1E"));

    // The exact colours travel in XFEXT 18: text red, fill (0, 250, 0).
    const BiffRecord* pXfExt = RecordsOfType(list, BiffRecord::TYPE_XF_EXT)[3];
    EXPECT_EQ(pXfExt->GetDataView().GetUint16(14), 18);
    // The two colour values stand 20 bytes apart, at 28 and 48. Red is in the lowest byte, then
    // green, then blue, with FF on top: a green of 250 is FA in the second byte, so the fill reads
    // 0xFF00FA00.
    EXPECT_EQ(Uint32At(pXfExt, 28), 0xFF0000FFu);
    EXPECT_EQ(Uint32At(pXfExt, 48), 0xFF00FA00u);

    // The checksum covers the 20 XF records.
    EXPECT_EQ(RecordsOfType(list, BiffRecord::TYPE_XF_CRC)[0]->GetDataView().GetUint16(14), 20);
}

TEST(WorkbookGlobalsWriter, TablesAndPositions)
{
    Workbook workbook;
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    Worksheet* pSecond = workbook.CreateWorksheet();
    // The string brings in the string table (0x00FC and 0x00FF), and the reference to another
    // worksheet brings in 0x01AE and 0x0017. NewWorkbookInRecordOrder has neither and expects none
    // of the four.
    pFirst->GetCell(0, 0)->SetString("a");
    pSecond->GetCell(0, 0)->SetFormula("=Sheet1!A1");
    BiffRecordList list;
    WriteGlobals(workbook, &list);

    const std::vector<uint16_t> types = TypesOf(list);
    const std::vector<uint16_t> tail(types.end() - 8, types.end());
    EXPECT_EQ(tail, (std::vector<uint16_t>{0x0085, 0x0085, 0x01AE, 0x0017, 0x00FC, 0x00FF, 0x0863, 0x000A}));
    // EXTSST's one bucket: the string right behind SST's header and counts.
    const BiffRecord* pExtSst = RecordsOfType(list, BiffRecord::TYPE_EXT_SST)[0];
    // The 12 bytes are SST's 4-byte header and its two 4-byte counts. The position counts from the
    // start of the globals, which is what OffsetOf adds up.
    EXPECT_EQ(Uint32At(pExtSst, 2), OffsetOf(list, BiffRecord::TYPE_SST) + 12);

    const std::vector<const BiffRecord*> sheets = RecordsOfType(list, BiffRecord::TYPE_SHEET);
    const uint32_t nFirstSize = static_cast<BiffWorksheet*>(pFirst)->GetStreamSize();
    // Worksheets follow the globals in the stream, so the first begins where the globals end and
    // the second begins one worksheet size later.
    EXPECT_EQ(Uint32At(sheets[0], 0), list.GetSize());
    EXPECT_EQ(Uint32At(sheets[1], 0), list.GetSize() + nFirstSize);
}

TEST(WorkbookGlobalsWriter, PaletteIndexOfColours)
{
    struct PaletteCase {
        Color colour;
        uint8_t nIndex;
    };
    // A colour outside the palette gets a near entry: (254, 0, 0) shares index 10 with pure red.
    // BIFF8's default palette holds some colours twice, such as (0, 0, 128) at 18 and 32, and the
    // lower index is expected.
    const PaletteCase cases[] = {
        {Color(255, 0, 0), 10},     {Color(254, 0, 0), 10},     {Color(0, 0, 0), 8},
        {Color(255, 255, 255), 9},  {Color(128, 128, 128), 23}, {Color(0, 0, 128), 18},
        {Color(255, 0, 255), 14},   {Color(51, 51, 51), 63},    {Color(153, 51, 102), 25},
        {Color(200, 200, 200), 22},
    };
    EXPECT_EQ(BiffWorkbookGlobals::GetPaletteIndex(nullptr), 254);
    for (const PaletteCase& c : cases)
        EXPECT_EQ(BiffWorkbookGlobals::GetPaletteIndex(&c.colour), c.nIndex)
            << int(c.colour.GetRed()) << " " << int(c.colour.GetGreen()) << " " << int(c.colour.GetBlue());
}

// Sizes that would pass a 32-bit field are refused before anything is built
// from them; the picture table only borrows bytes, so huge entries cost nothing.
TEST(WorkbookGlobalsWriter, RefusesSizesPastTheirFields)
{
    static const uint8_t BYTES[16] = {};
    struct HostileCase {
        const char* szName;
        uint32_t nPictureSize;
        uint32_t nWorksheetSize;
        const char* szCheck;
    };
    // Each picture size is used for two pictures. 0x80000000 twice is exactly 2^32, which a 32-bit
    // sum would wrap to 0, so the total has to be added up in a wider type. In the last case
    // 0xFFFFFF00 leaves 256 bytes below 2^32, while the 16 XF records of the globals alone take 16
    // * 24 = 384, so the second worksheet's position no longer fits.
    const HostileCase cases[] = {
        {"drawing group past 4 GiB", 0xFFFFFF00u, 0, "nTotalSize <= std::numeric_limits<uint32_t>::max()"},
        {"two pictures together past 4 GiB", 0x80000000u, 0,
         "nTotalSize <= std::numeric_limits<uint32_t>::max()"},
        {"second worksheet's position past 4 GiB", 0, 0xFFFFFF00u,
         "nPosition <= std::numeric_limits<uint32_t>::max()"},
    };
    for (const HostileCase& c : cases) {
        Workbook workbook;
        workbook.CreateWorksheet();
        WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
        if (c.nPictureSize != 0) {
            pGlobals->AddPicture(Picture::FORMAT_PNG, BYTES, c.nPictureSize);
            pGlobals->AddPicture(Picture::FORMAT_PNG, BYTES, c.nPictureSize);
        }
        for (Worksheet* pWorksheet : WorksheetsOf(workbook))
            static_cast<BiffWorksheet*>(pWorksheet)->SetStreamSize(c.nWorksheetSize);
        EXPECT_TRUE(TestSupport::FailsCheck(
            [&] {
                BiffRecordList list;
                BiffWorkbookGlobals::Write(pGlobals, WorksheetsOf(workbook), &list);
            },
            c.szCheck))
            << c.szName;
        // This second call runs on past the failed check: Write must then return false after that
        // one failure and add no drawing group. The object lives until the end of the loop body,
        // so the next case's FailsCheck runs without it.
        TestSupport::CarryOnAfterFailedChecks carryOn;
        BiffRecordList list;
        EXPECT_FALSE(BiffWorkbookGlobals::Write(pGlobals, WorksheetsOf(workbook), &list)) << c.szName;
        EXPECT_EQ(carryOn.GetFailedChecks(), 1) << c.szName;
        EXPECT_TRUE(RecordsOfType(list, BiffRecord::TYPE_MSO_DRAWING_GROUP).empty()) << c.szName;
    }
}

// At the style cap the 15 + n XF records still fit XFCRC's 16-bit count, and
// the last XFEXT names XF 65534.
TEST(WorkbookGlobalsWriter, StyleCapFitsTheXfCount)
{
    Workbook workbook;
    // CreateStyle returns null at the cap, which ends the loop. 15 + 65520 = 65535 is the largest
    // value a 16-bit count can hold.
    while (workbook.CreateStyle() != nullptr) {
    }
    ASSERT_EQ(workbook.GetNumStyle(), 65520);
    BiffRecordList list;
    WriteGlobals(workbook, &list);
    std::vector<XF*> xfs;
    for (uint32_t i = 0; i < list.GetNumRecord(); ++i) {
        if (list.GetRecordByIndex(i)->GetType() == BiffRecord::TYPE_XF)
            xfs.push_back(static_cast<XF*>(list.GetRecordByIndex(i)));
    }
    ASSERT_EQ(xfs.size(), 65535u);
    const auto* pXfCrc = static_cast<const XFCRC*>(RecordsOfType(list, BiffRecord::TYPE_XF_CRC)[0]);
    EXPECT_TRUE(pXfCrc->IsValid(xfs));
    EXPECT_EQ(RecordsOfType(list, BiffRecord::TYPE_XF_EXT).back()->GetDataView().GetUint16(14), 65534);
    // FONT records 0-65520 are indexes 0-3 and 5-65521.
    EXPECT_EQ(xfs.back()->GetDataView().GetUint16(0), 65521);
}
