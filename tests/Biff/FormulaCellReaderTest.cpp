// FORMULA records, and the STRING behind one, read into their cells: the
// formula where the tokens hold it, otherwise the cached result.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/StringRecord.h"
#include "Biff/FormulaCellReader.h"
#include "Biff/LoadedCells.h"
#include "Biff/ReadingSheet.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// SUPBOOKs: 0 another workbook, 1 this one; XTI 0 through the other, 1 through this one.
std::vector<uint8_t> Globals()
{
    // The order of the records matters: the entries of the last one refer to the two SUPBOOKs by
    // their position, 0 and 1.
    return Concat({TwoCellStyles(), RecordBytes(0x01AE, Hex("01 00 03 00 00 41 42 43 00 00 00")),
                   RecordBytes(0x01AE, Hex("02 00 01 04")),
                   RecordBytes(0x0017, Hex("02 00 00 00 00 00 00 00 01 00 01 00 01 00"))});
}

// A FORMULA in B1 of XF 16 with that cached result and rgce.
std::vector<uint8_t> FormulaBytes(const char* szResult, const char* szRgce)
{
    const std::vector<uint8_t> rgce = Hex(szRgce);
    // Behind the cell's address and XF come the eight result bytes, six zero bytes, the length of
    // the tokens in 16 bits and the tokens themselves. The length is taken from rgce, so an empty
    // szRgce makes a valid formula of length 0, the "no tokens" case.
    return RecordBytes(0x0006, CellData(0, 1, 16,
                                        Concat({Hex(szResult), Hex("00 00 00 00 00 00"),
                                                Uint16Bytes(uint16_t(rgce.size())), rgce})));
}

// The double 3.0, low byte first. It equals the value of 1+2, so only the cell's kind tells
// whether the formula or the cached result was taken.
const char* const NUMBER_3 = "00 00 00 00 00 00 08 40";
// Tokens in postfix order: the integer 1, the integer 2, then the addition, which reads back as
// =1+2.
const char* const ONE_PLUS_TWO = "1E 01 00 1E 02 00 03";
// PtgExp of a shared formula, a ptg this reader does not know.
const char* const SHARED = "01 00 00 00 00";

// The records, FORMULA and STRING, read one after another.
std::vector<std::string> CellsOf(const std::vector<std::vector<uint8_t>>& records)
{
    // One reader takes all the records, because it has to remember from a FORMULA that a text
    // result is still due when the STRING arrives.
    ReadingSheet sheet(Globals());
    LoadedCells cells(sheet.GetSheet(), sheet.GetGlobals());
    FormulaCellReader reader(&cells, sheet.GetSheet(), sheet.GetGlobals());
    for (const std::vector<uint8_t>& recordBytes : records) {
        const FactoryRecord record(recordBytes);
        // Whatever is not a FORMULA is read as a STRING, so callers may pass these two types only.
        if (record.pRecord->GetType() == BiffRecord::TYPE_FORMULA)
            reader.ReadFormula(record.As<FormulaRecord>());
        else
            reader.ReadStringResult(record.As<StringRecord>());
    }
    return sheet.DescribeCells();
}

}  // namespace

TEST(FormulaCellReader, FormulaOrCachedResult)
{
    const std::vector<uint8_t> textString = RecordBytes(0x0207, CompressedString("cached"));
    // A result whose last two bytes are FF FF is no number: its first byte gives the kind (0 text
    // in a STRING that follows, 1 boolean, 2 error, 3 empty text) and its third byte the value.
    // Tokens that cannot be taken over as a whole make the cell fall back to this result: the area
    // behind the number 1 leaves no partial formula, just the cached 3. Errors, unknown kinds and
    // a text whose STRING never comes leave an empty cell that keeps its style.
    const struct Case {
        const char* szName;
        std::vector<std::vector<uint8_t>> records;
        std::vector<std::string> cells;
    } cases[] = {
        // clang-format off
        {"decodable",           {FormulaBytes(NUMBER_3, ONE_PLUS_TWO)},                   {"B1 formula =1+2 style 1"}},
        {"no tokens",           {FormulaBytes(NUMBER_3, "")},                             {"B1 number 3 style 1"}},
        {"unknown ptg, number", {FormulaBytes(NUMBER_3, SHARED)},                         {"B1 number 3 style 1"}},
        {"minus of a reference",{FormulaBytes(NUMBER_3, "24 00 00 01 C0 13")},            {"B1 number 3 style 1"}},
        {"boolean true",        {FormulaBytes("01 00 01 00 00 00 FF FF", SHARED)},        {"B1 true style 1"}},
        {"boolean false",       {FormulaBytes("01 00 00 00 00 00 FF FF", SHARED)},        {"B1 false style 1"}},
        {"error",               {FormulaBytes("02 00 07 00 00 00 FF FF", SHARED)},        {"B1 empty style 1"}},
        {"empty text",          {FormulaBytes("03 00 00 00 00 00 FF FF", SHARED)},        {"B1 text  style 1"}},
        {"kind no writer uses", {FormulaBytes("09 00 00 00 00 00 FF FF", SHARED)},        {"B1 empty style 1"}},
        {"text and its STRING", {FormulaBytes("00 00 00 00 00 00 FF FF", SHARED), textString},
                                {"B1 text cached style 1"}},
        {"text, STRING lost",   {FormulaBytes("00 00 00 00 00 00 FF FF", SHARED)},        {"B1 empty style 1"}},
        {"STRING of no formula",{FormulaBytes(NUMBER_3, SHARED), textString},             {"B1 number 3 style 1"}},
        {"3-D reference into another workbook",
                                {FormulaBytes(NUMBER_3, "3A 00 00 04 00 02 C0")},         {"B1 number 3 style 1"}},
        {"3-D area into another workbook behind a number",
                                {FormulaBytes(NUMBER_3, "1E 01 00 3B 00 00 00 00 01 00 00 C0 01 C0 03")},
                                {"B1 number 3 style 1"}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(CellsOf(c.records), c.cells);
    }
}

// The same two records as in the "text and its STRING" case, but with EndStringResult between
// them, which must drop the wait for a text.
TEST(FormulaCellReader, AStringResultGoesToTheLastFormulaOnly)
{
    ReadingSheet sheet(Globals());
    LoadedCells cells(sheet.GetSheet(), sheet.GetGlobals());
    FormulaCellReader reader(&cells, sheet.GetSheet(), sheet.GetGlobals());
    const FactoryRecord formula(FormulaBytes("00 00 00 00 00 00 FF FF", SHARED));
    const FactoryRecord text(RecordBytes(0x0207, CompressedString("cached")));
    reader.ReadFormula(formula.As<FormulaRecord>());
    reader.EndStringResult();
    reader.ReadStringResult(text.As<StringRecord>());
    // The late STRING is ignored, so the cell stays empty but keeps the style from its FORMULA.
    EXPECT_EQ(sheet.DescribeCells(), std::vector<std::string>{"B1 empty style 1"});
}
