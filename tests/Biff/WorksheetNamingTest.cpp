/*
 * Writes .xls files whose BOUNDSHEET records point at the substreams behind the globals, or at
 * nothing, and checks which name each loaded worksheet takes. LoadNames does the work for a case:
 * it builds the substreams, works out where each will start, writes the globals with those
 * positions, loads the file and lists the names. Each worksheet carries its substream's index as a
 * number in A1, which ties a name in the result to the substream that got it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

const uint16_t BOF_WORKSHEET = 0x0010;
const uint16_t BOF_CHART = 0x0020;
const uint16_t BOF_MACRO = 0x0040;
// BOUNDSHEET numbers its sheet types differently from BOF: a chart is 2 here and 0x0020 there, so
// the two sets must not be mixed.
const uint8_t DT_WORKSHEET = 0;
const uint8_t DT_MACRO = 1;
const uint8_t DT_CHART = 2;
// A BOUNDSHEET whose lbPlyPos is no substream's.
const int WRONG_POSITION = -1;

// Unless it is WRONG_POSITION, nSubstream must be a valid index into the case's substreamTypes,
// because LoadNames uses it as an index without a range check.
struct BoundSheetSpec {
    std::string sName;
    uint8_t nSheetType;
    // The substream whose BOF position its lbPlyPos gives, or WRONG_POSITION.
    int nSubstream;
};

// The name is written with one byte per character behind a one-byte length, so it can have up to
// 255 of them. The record's size depends on the name and not on nPosition: "Data" gives 4 + 2 + 2
// + 4 = 12 bytes of data.
std::vector<uint8_t> BoundSheetBytes(const BoundSheetSpec& sheet, uint32_t nPosition)
{
    return RecordBytes(0x0085, Concat({Uint32Bytes(nPosition),
                                       {0, sheet.nSheetType},
                                       {uint8_t(sheet.sName.size()), 0},
                                       std::vector<uint8_t>(sheet.sName.begin(), sheet.sName.end())}));
}

// Substream i of a worksheet holds the number i in A1, so the test sees which name it took.
std::vector<uint8_t> Substream(uint16_t nBofType, size_t nIndex)
{
    if (nBofType == BOF_WORKSHEET)
        return WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(double(nIndex)))));
    // Other sheets hold 99 in the same cell, so one wrongly read as a worksheet would show up in
    // the result as 99.
    return XlsBuilder().Bof(nBofType).Record(0x0203, CellData(0, 0, 15, DoubleBytes(99))).Eof().GetBytes();
}

// The names of the loaded worksheets, each followed by the number of its substream.
std::vector<std::string> LoadNames(const std::vector<BoundSheetSpec>& boundSheets,
                                   const std::vector<uint16_t>& substreamTypes)
{
    std::vector<std::vector<uint8_t>> substreams;
    for (size_t i = 0; i < substreamTypes.size(); ++i)
        substreams.push_back(Substream(substreamTypes[i], i));
    // The globals' size does not hang on the positions, so they follow from a first layout.
    size_t nGlobalsSize = XlsBuilder().Bof(5).Eof().GetBytes().size();
    for (const BoundSheetSpec& sheet : boundSheets)
        nGlobalsSize += BoundSheetBytes(sheet, 0).size();
    std::vector<uint32_t> positions;
    // The first substream starts where the globals end, and each later one where the one before it
    // ends. With globals of 100 bytes and a first substream of 40, the positions are 100 and 140.
    size_t nPosition = nGlobalsSize;
    for (const std::vector<uint8_t>& substream : substreams) {
        positions.push_back(uint32_t(nPosition));
        nPosition += substream.size();
    }
    XlsBuilder builder;
    builder.Bof(5);
    // 0xFFFFFF lies far behind the end of these small files, so it equals no substream's position.
    for (const BoundSheetSpec& sheet : boundSheets)
        builder.Bytes(BoundSheetBytes(
            sheet, sheet.nSubstream == WRONG_POSITION ? 0xFFFFFFu : positions[sheet.nSubstream]));
    builder.Eof();
    for (const std::vector<uint8_t>& substream : substreams)
        builder.Bytes(substream);

    Workbook workbook;
    // EXPECT_TRUE, since the ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(workbook.Load(builder.WriteFile("naming.xls").c_str()));
    std::vector<std::string> names;
    for (uint16_t i = 0; i < workbook.GetNumWorksheet(); ++i) {
        Worksheet* pWorksheet = workbook.GetWorksheetByIndex(i);
        const Cell* pCell = pWorksheet->GetCell(0, 0);
        names.push_back(
            std::string(pWorksheet->GetName()) + " " +
            (pCell->GetType() == Cell::TYPE_FLOAT ? std::to_string(int(pCell->GetFloat())) : "-"));
    }
    return names;
}

// expected follows the order of the substreams in the file, not that of the BOUNDSHEET records,
// and has no entry for chart and macro sheets.
struct NamingCase {
    const char* szName;
    std::vector<BoundSheetSpec> boundSheets;
    std::vector<uint16_t> substreamTypes;
    std::vector<std::string> expected;
};

// Positions are matched first. With "Late" at substream 1 and "Lost" at none, substream 1 takes
// "Late", and substream 0 takes the record left over, "Lost", though "Late" comes first. A
// worksheet without a usable name gets the first free SheetN: where the file uses "Sheet2", the
// next two become "Sheet1" and "Sheet3".
const NamingCase NAMING_CASES[] = {
    {"each worksheet by its position, whatever the record order",
     {{"Second", DT_WORKSHEET, 1}, {"First", DT_WORKSHEET, 0}},
     {BOF_WORKSHEET, BOF_WORKSHEET},
     {"First 0", "Second 1"}},
    {"a chart sheet and a macro sheet left out",
     {{"Chart", DT_CHART, 0}, {"Data", DT_WORKSHEET, 1}, {"Macro", DT_MACRO, 2}, {"More", DT_WORKSHEET, 3}},
     {BOF_CHART, BOF_WORKSHEET, BOF_MACRO, BOF_WORKSHEET},
     {"Data 1", "More 3"}},
    {"no position matches: the worksheets' records in order, other sheets' passed over",
     {{"Chart", DT_CHART, WRONG_POSITION},
      {"Data", DT_WORKSHEET, WRONG_POSITION},
      {"More", DT_WORKSHEET, WRONG_POSITION}},
     {BOF_CHART, BOF_WORKSHEET, BOF_WORKSHEET},
     {"Data 1", "More 2"}},
    {"a record matched by position is no other worksheet's in order",
     {{"Late", DT_WORKSHEET, 1}, {"Lost", DT_WORKSHEET, WRONG_POSITION}},
     {BOF_WORKSHEET, BOF_WORKSHEET},
     {"Lost 0", "Late 1"}},
    {"a record's position names the worksheet even when its dt does not",
     {{"Odd", DT_CHART, 0}},
     {BOF_WORKSHEET},
     {"Odd 0"}},
    {"a repeated name: the later worksheet is named as a new one",
     {{"Same", DT_WORKSHEET, 0}, {"Same", DT_WORKSHEET, 1}},
     {BOF_WORKSHEET, BOF_WORKSHEET},
     {"Same 0", "Sheet1 1"}},
    {"an empty name, and the new name passes over the file's own",
     {{"", DT_WORKSHEET, 0}, {"Sheet1", DT_WORKSHEET, 1}},
     {BOF_WORKSHEET, BOF_WORKSHEET},
     {"Sheet2 0", "Sheet1 1"}},
    {"more worksheets than records",
     {{"Sheet2", DT_WORKSHEET, 0}},
     {BOF_WORKSHEET, BOF_WORKSHEET, BOF_WORKSHEET},
     {"Sheet2 0", "Sheet1 1", "Sheet3 2"}},
    {"only a chart sheet: a new worksheet", {{"Chart", DT_CHART, 0}}, {BOF_CHART}, {"Sheet1 -"}},
};

}  // namespace

TEST(WorksheetNaming, NamesFollowTheBoundsheetOfEachPosition)
{
    for (const NamingCase& namingCase : NAMING_CASES)
        EXPECT_EQ(LoadNames(namingCase.boundSheets, namingCase.substreamTypes), namingCase.expected)
            << namingCase.szName;
}
