// Workbooks assembled from the record classes by hand, read by python3-xlrd:
// an independent reader that must agree with our layouts.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Backup.h"
#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/BookBool.h"
#include "Biff/BiffRecord/BookExtRecord.h"
#include "Biff/BiffRecord/BuiltInFnGroupCount.h"
#include "Biff/BiffRecord/CalcPrecision.h"
#include "Biff/BiffRecord/CodePage.h"
#include "Biff/BiffRecord/DSF.h"
#include "Biff/BiffRecord/Date1904.h"
#include "Biff/BiffRecord/Excel9File.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/Format.h"
#include "Biff/BiffRecord/HideObj.h"
#include "Biff/BiffRecord/InterfaceEnd.h"
#include "Biff/BiffRecord/InterfaceHdr.h"
#include "Biff/BiffRecord/Mms.h"
#include "Biff/BiffRecord/PaletteRecord.h"
#include "Biff/BiffRecord/Password.h"
#include "Biff/BiffRecord/Prot4Rev.h"
#include "Biff/BiffRecord/Prot4RevPass.h"
#include "Biff/BiffRecord/Protect.h"
#include "Biff/BiffRecord/RRTabId.h"
#include "Biff/BiffRecord/RefreshAll.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/BiffRecord/WinProtect.h"
#include "Biff/BiffRecord/Window1.h"
#include "Biff/BiffRecord/WriteAccess.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "Biff/BiffRecordList.h"
#include "Biff/DefaultPalette.h"
#include "TestSupport.h"
#include "model/Color.h"
#include "model/Style.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

// Assembled by hand until the workbook-globals writer exists, which replaces this and DumpWithXlrd.
void AddFixedContentRecords(BiffRecordList* pList, uint16_t nNumWorksheet)
{
    pList->AddRecord(new InterfaceHdr());
    pList->AddRecord(new Mms());
    pList->AddRecord(new InterfaceEnd());
    pList->AddRecord(new WriteAccess());
    pList->AddRecord(new CodePage());
    pList->AddRecord(new DSF());
    pList->AddRecord(new Excel9File());
    pList->AddRecord(new RRTabId(nNumWorksheet));
    pList->AddRecord(new BuiltInFnGroupCount());
    pList->AddRecord(new WinProtect());
    pList->AddRecord(new Protect());
    pList->AddRecord(new Password());
    pList->AddRecord(new Prot4Rev());
    pList->AddRecord(new Prot4RevPass());
    pList->AddRecord(new Window1());
    pList->AddRecord(new Backup());
    pList->AddRecord(new HideObj());
    pList->AddRecord(new Date1904());
    pList->AddRecord(new CalcPrecision());
    pList->AddRecord(new RefreshAll());
    pList->AddRecord(new BookBool());
}

// Saves a workbook whose globals hold the fixed records, the given style
// records, one BOUNDSHEET per name and the 3-D reference tables, each
// worksheet an empty substream; returns what the xlrd tool prints for it.
std::string DumpWithXlrd(const std::vector<std::string>& names, const std::vector<BiffRecord*>& styleRecords,
                         const std::string& sTool = "xlrd_dump.py")
{
    const uint16_t nNumWorksheet = static_cast<uint16_t>(names.size());
    BiffRecordList globals;
    globals.AddRecord(new BofRecord(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS));
    AddFixedContentRecords(&globals, nNumWorksheet);
    for (BiffRecord* pStyleRecord : styleRecords)
        globals.AddRecord(pStyleRecord);
    std::vector<SheetRecord*> sheetRecords;
    for (const std::string& sName : names) {
        sheetRecords.push_back(new SheetRecord(sName));
        globals.AddRecord(sheetRecords.back());
    }
    globals.AddRecord(new BookExtRecord());
    globals.AddRecord(new SupBookRecord(nNumWorksheet));
    const std::vector<WorksheetRange> ranges{{0, 0}, {1, 2}};
    globals.AddRecord(new ExternSheetRecord(&ranges));
    globals.AddRecord(new BiffRecord(BiffRecord::TYPE_EOF, 0));

    BiffRecordList worksheet;
    worksheet.AddRecord(new BofRecord(BofRecord::BOF_TYPE_WORKSHEET));
    worksheet.AddRecord(new BiffRecord(BiffRecord::TYPE_EOF, 0));
    for (uint32_t i = 0; i < sheetRecords.size(); ++i)
        sheetRecords[i]->SetStreamPosition(globals.GetSize() + i * worksheet.GetSize());

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    globals.Write(pStream);
    for (size_t i = 0; i < names.size(); ++i)
        worksheet.Write(pStream);
    const std::string sPath = TestSupport::TemporaryPath("records.xls");
    EXPECT_TRUE(compoundFile.Save(sPath.c_str()));
    return TestSupport::RunPythonTool(sTool, {sPath});
}

// "INDEX RED GREEN BLUE" lines, as xlrd_colour_dump.py prints them, for the
// colour indexes 0-63 as our palette lookup sees them.
std::string ColourLines(const BiffRecord* pPaletteRecord)
{
    std::string sLines;
    for (uint16_t nIndex = 0; nIndex < DefaultPalette::NUM_COLOUR; ++nIndex) {
        Color colour(0, 0, 0);
        EXPECT_TRUE(PaletteRecord::LookUpColour(pPaletteRecord, nIndex, &colour)) << nIndex;
        char szLine[32];
        std::snprintf(szLine, sizeof(szLine), "%d %d %d %d\n", nIndex, colour.GetRed(), colour.GetGreen(),
                      colour.GetBlue());
        sLines += szLine;
    }
    return sLines;
}

}  // namespace

TEST(XlrdReadsRecords, GlobalsRecordsAndWorksheetNames)
{
    const std::string sDump = DumpWithXlrd({"Sheet1", "M\xC3\xA4rz", "\xE6\x97\xA5\xE6\x9C\xAC"}, {});
    EXPECT_EQ(sDump, "codepage 1200\n"
                     "user_name Quill Marsh\n"
                     "sheet Sheet1\n"
                     "sheet M\xC3\xA4rz\n"
                     "sheet \xE6\x97\xA5\xE6\x9C\xAC\n"
                     "supbook 1\n"
                     "xti 0 0 0\n"
                     "xti 0 1 2\n");
}

TEST(XlrdReadsRecords, FontsAndCellFormats)
{
    std::vector<BiffRecord*> styleRecords;
    for (int i = 0; i < 4; ++i)
        styleRecords.push_back(
            new Font("Arial", 200, 0x7FFF, false, false, Style::UNDERLINE_NONE, false, 0xB5));
    styleRecords.push_back(new Font("Calibri", 210, 10, true, true, Style::UNDERLINE_DOUBLE, false, 0xB5));
    styleRecords.push_back(
        new Font("M\xC3\xA4rz", 300, 63, false, false, Style::UNDERLINE_SINGLE_ACCOUNTING, false, 0));
    styleRecords.push_back(new Format(164, "General"));
    std::vector<XF*> xfVector;
    for (int i = 0; i < 15; ++i)
        xfVector.push_back(new XF(0, 0, true, 0xFFF, false, false, false, false, false, false, 0, 0, 0, 0, 0,
                                  0, 0, 0, false, 0, 64, 65));
    xfVector.push_back(new XF(1, 64, true));
    xfVector.push_back(new XF(4, 10, true));
    xfVector.push_back(new XF(5, 63, false));
    styleRecords.insert(styleRecords.end(), xfVector.begin(), xfVector.end());
    styleRecords.push_back(new XFCRC(xfVector));
    const Color fill(1, 2, 3);
    styleRecords.push_back(new XFExt(16, &fill, nullptr));

    const std::string sDump = DumpWithXlrd({"Sheet1"}, styleRecords);
    std::string sExpected = "codepage 1200\n"
                            "user_name Quill Marsh\n"
                            "sheet Sheet1\n"
                            "supbook 1\n"
                            "xti 0 0 0\n"
                            "xti 0 1 2\n";
    for (int i = 0; i < 4; ++i)
        sExpected += "font Arial 200 400 0 0 32767\n";
    sExpected += "font Dummy Font 0 400 0 0 0\n";  // xlrd's own placeholder for the unused index 4
    sExpected += "font Calibri 210 700 1 2 10\n";
    sExpected += "font M\xC3\xA4rz 300 400 0 33 63\n";
    for (int i = 0; i < 15; ++i)
        sExpected += "xf 0 0 64\n";
    // Cell XFs: font positions 1, 4 and 5 stored as 1, 5 and 6; solid fills of 10 and 63.
    sExpected += "xf 1 0 0\nxf 5 1 10\nxf 6 1 63\n";
    EXPECT_EQ(sDump, sExpected);
}

TEST(XlrdReadsRecords, ColourIndexesWithAndWithoutAPalette)
{
    EXPECT_EQ(DumpWithXlrd({"Sheet1"}, {}, "xlrd_colour_dump.py"), ColourLines(nullptr));

    // Palette colour i stands for index 8 + i, stored red, green, blue, unused.
    BiffRecord* pPalette = new BiffRecord(BiffRecord::TYPE_PALETTE, 2 + 4 * 56);
    const MutableByteView data = pPalette->GetMutableDataView();
    data.SetUint16(0, 56);
    for (uint32_t i = 0; i < 56; ++i)
        data.SetUint32(2 + 4 * i, 0x00010203u * i + 0x00503010u);
    const std::string sExpected = ColourLines(pPalette);
    EXPECT_EQ(DumpWithXlrd({"Sheet1"}, {pPalette}, "xlrd_colour_dump.py"), sExpected);
}
