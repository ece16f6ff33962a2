// Globals substreams written by the real writer, read by python3-xlrd: an
// independent reader that must agree with our layouts. Records the writer
// never makes (a PALETTE) are added to show that xlrd and we read them alike.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/PaletteRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/DefaultPalette.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Color.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

// Saves the workbook through the real substream writers, with the extra
// records (which the list takes) written into the globals right before its
// EOF, and returns what the xlrd tool prints for the file.
std::string DumpWithXlrd(Workbook& workbook, const BiffRecordList& extra = BiffRecordList(),
                         const std::string& sTool = "xlrd_dump.py")
{
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    pGlobals->ClearSaveTables();
    const std::vector<Worksheet*> worksheets = workbook.GetImplementation()->GetWorksheetVector();
    std::vector<std::unique_ptr<BiffRecordList>> worksheetLists;
    for (Worksheet* pWorksheet : worksheets) {
        worksheetLists.push_back(std::make_unique<BiffRecordList>());
        BiffWorksheet::Write(static_cast<BiffWorksheet*>(pWorksheet), pGlobals, worksheetLists.back().get());
        static_cast<BiffWorksheet*>(pWorksheet)->SetStreamSize(worksheetLists.back()->GetSize());
    }
    BiffRecordList globals;
    EXPECT_TRUE(BiffWorkbookGlobals::Write(pGlobals, worksheets, &globals));
    // The extra records move every worksheet substream back by their size.
    uint32_t nPosition = globals.GetSize() + extra.GetSize();
    uint32_t nSheet = 0;
    for (uint32_t i = 0; i < globals.GetNumRecord(); ++i) {
        if (globals.GetRecordByIndex(i)->GetType() != BiffRecord::TYPE_SHEET)
            continue;
        static_cast<SheetRecord*>(globals.GetRecordByIndex(i))->SetStreamPosition(nPosition);
        nPosition += worksheetLists[nSheet++]->GetSize();
    }

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    for (uint32_t i = 0; i + 1 < globals.GetNumRecord(); ++i)
        globals.GetRecordByIndex(i)->Write(pStream);
    extra.Write(pStream);
    globals.GetRecordByIndex(globals.GetNumRecord() - 1)->Write(pStream);
    for (const std::unique_ptr<BiffRecordList>& pList : worksheetLists)
        pList->Write(pStream);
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
        // All of these indexes must resolve, with or without a palette record.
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
    Workbook workbook;
    workbook.CreateWorksheet()->SetName("M\xC3\xA4rz");
    workbook.CreateWorksheet()->SetName("\xE6\x97\xA5\xE6\x9C\xAC");
    workbook.GetWorksheetByIndex(0)->GetCell(0, 0)->SetFormula("=Sheet1!A1+'\xE6\x97\xA5\xE6\x9C\xAC'!B2");
    const std::string sDump = DumpWithXlrd(workbook);
    EXPECT_EQ(sDump.substr(0, sDump.find("font ")), "codepage 1200\n"
                                                    "user_name Quill Marsh\n"
                                                    "sheet Sheet1\n"
                                                    "sheet M\xC3\xA4rz\n"
                                                    "sheet \xE6\x97\xA5\xE6\x9C\xAC\n"
                                                    "supbook 1\n"
                                                    "xti 0 0 0\n"
                                                    "xti 0 2 2\n");
}

TEST(XlrdReadsRecords, ColourIndexesWithAndWithoutAPalette)
{
    Workbook workbook;
    EXPECT_EQ(DumpWithXlrd(workbook, BiffRecordList(), "xlrd_colour_dump.py"), ColourLines(nullptr));

    // Palette colour i stands for index 8 + i, stored red, green, blue, unused.
    BiffRecordList extra;
    BiffRecord* pPalette = extra.AddNewRecord<BiffRecord>(BiffRecord::TYPE_PALETTE, 2 + 4 * 56);
    const MutableByteView data = pPalette->GetMutableDataView();
    data.SetUint16(0, 56);
    for (uint32_t i = 0; i < 56; ++i)
        data.SetUint32(2 + 4 * i, 0x00010203u * i + 0x00503010u);
    const std::string sExpected = ColourLines(pPalette);
    EXPECT_EQ(DumpWithXlrd(workbook, extra, "xlrd_colour_dump.py"), sExpected);
}
