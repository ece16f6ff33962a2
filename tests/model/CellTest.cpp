/*
 * Exercises the value, type and style of single cells through the public Cell methods. The fixture
 * gives each test its own workbook and hands out untouched cells from the first worksheet. A cell
 * has one current type, and the getters of the other types answer with an empty string, 0.0 or
 * false. Equality follows the same rule: it looks at the type and the value shown, so neither
 * leftovers of earlier values nor the style count.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/Cell.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

class CellInWorksheet : public testing::Test {
protected:
    // Moves one column to the right on each call, so no two calls in a test share a cell. Row 0
    // has columns 0 to 255; the longest test here uses 26 of them.
    Cell* NewCell() { return workbook.GetWorksheetByIndex(0)->GetCell(nNextColumn++, 0); }

    Workbook workbook;
    uint16_t nNextColumn = 0;
};

}  // namespace

TEST_F(CellInWorksheet, NewCellIsEmptyWithTheDefaultStyle)
{
    Cell* pCell = NewCell();
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_EMPTY);
    EXPECT_STREQ(pCell->GetString(), "");
    EXPECT_EQ(pCell->GetFloat(), 0.0);
    EXPECT_FALSE(pCell->GetBoolean());
    EXPECT_EQ(pCell->GetStyle(), workbook.GetDefaultStyle());
}

TEST_F(CellInWorksheet, GettersShowOnlyTheCurrentType)
{
    Cell* pCell = NewCell();
    pCell->SetString("x");
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_STRING);
    EXPECT_STREQ(pCell->GetString(), "x");
    pCell->SetFloat(2.5);
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_FLOAT);
    // Asking a number cell for its text gives an empty string, not "2.5".
    EXPECT_STREQ(pCell->GetString(), "");
    EXPECT_EQ(pCell->GetFloat(), 2.5);
    pCell->SetBoolean(true);
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_BOOLEAN);
    EXPECT_TRUE(pCell->GetBoolean());
    // True is not turned into the number 1.
    EXPECT_EQ(pCell->GetFloat(), 0.0);
    pCell->SetString("y");
    EXPECT_FALSE(pCell->GetBoolean());
    EXPECT_STREQ(pCell->GetString(), "y");
}

TEST_F(CellInWorksheet, StringIsCopied)
{
    Cell* pCell = NewCell();
    char text[] = "abc";
    pCell->SetString(text);
    // Changes the caller's buffer after the call; the cell must keep its own copy.
    text[0] = 'z';
    EXPECT_STREQ(pCell->GetString(), "abc");
    pCell->SetString("");
    // Empty text is still text: the cell does not go back to TYPE_EMPTY.
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_STRING);
    EXPECT_STREQ(pCell->GetString(), "");
}

TEST_F(CellInWorksheet, ClearResetsTypeNumberAndStyle)
{
    Cell* pCell = NewCell();
    Style* pStyle = workbook.CreateStyle();
    ASSERT_TRUE(pCell->SetStyle(pStyle));
    pCell->SetFloat(3.0);
    pCell->Clear();
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_EMPTY);
    EXPECT_EQ(pCell->GetStyle(), workbook.GetDefaultStyle());
    EXPECT_EQ(pCell->GetFloat(), 0.0);
    // Makes the cell a number again from the value it now shows, so the 3.0 from before Clear must
    // not come back.
    pCell->SetFloat(pCell->GetFloat());
    EXPECT_EQ(pCell->GetFloat(), 0.0);
}

TEST_F(CellInWorksheet, SetStyleAcceptsOnlyStylesOfItsWorkbook)
{
    Cell* pCell = NewCell();
    Workbook other;
    Style* pForeign = other.CreateStyle();
    EXPECT_FALSE(pCell->SetStyle(pForeign));
    // Default styles belong to one workbook as well, so that of another workbook is refused.
    EXPECT_FALSE(pCell->SetStyle(other.GetDefaultStyle()));
    EXPECT_FALSE(pCell->SetStyle(nullptr));
    EXPECT_EQ(pCell->GetStyle(), workbook.GetDefaultStyle());

    Style* pOwn = workbook.CreateStyle();
    EXPECT_TRUE(pCell->SetStyle(pOwn));
    EXPECT_EQ(pCell->GetStyle(), pOwn);
    // Repeated with a style of its own in place: a refused call must keep that style and not fall
    // back to the default.
    EXPECT_FALSE(pCell->SetStyle(pForeign));
    EXPECT_EQ(pCell->GetStyle(), pOwn);
    EXPECT_TRUE(pCell->SetStyle(workbook.GetDefaultStyle()));
}

TEST_F(CellInWorksheet, EqualsComparesTypeAndTheValueItShows)
{
    // Each case fills two new cells separately. The fill functions are plain pointers, so the
    // lambdas may capture nothing. A cell left unfilled shows 0.0 like one set to 0.0, but their
    // types differ; NaN is unequal even to itself.
    struct Case {
        const char* szName;
        void (*pFillA)(Cell*);
        void (*pFillB)(Cell*);
        bool bEqual;
    };
    // clang-format off
    const Case cases[] = {
        {"two new cells", [](Cell*) {}, [](Cell*) {}, true},
        {"equal numbers", [](Cell* p) { p->SetFloat(1.0); }, [](Cell* p) { p->SetFloat(1.0); }, true},
        {"different numbers", [](Cell* p) { p->SetFloat(1.0); }, [](Cell* p) { p->SetFloat(2.0); }, false},
        {"NaN", [](Cell* p) { p->SetFloat(std::nan("")); }, [](Cell* p) { p->SetFloat(std::nan("")); }, false},
        {"equal text", [](Cell* p) { p->SetString("a"); }, [](Cell* p) { p->SetString("a"); }, true},
        {"different text", [](Cell* p) { p->SetString("a"); }, [](Cell* p) { p->SetString("A"); }, false},
        {"equal booleans", [](Cell* p) { p->SetBoolean(true); }, [](Cell* p) { p->SetBoolean(true); }, true},
        {"different booleans", [](Cell* p) { p->SetBoolean(true); }, [](Cell* p) { p->SetBoolean(false); }, false},
        {"different types", [](Cell* p) { p->SetFloat(0.0); }, [](Cell*) {}, false},
        {"text left over under a number", [](Cell* p) { p->SetString("x"); p->SetFloat(1.0); },
         [](Cell* p) { p->SetFloat(1.0); }, true},
        {"number left over under text", [](Cell* p) { p->SetFloat(5.0); p->SetString("x"); },
         [](Cell* p) { p->SetString("x"); }, true},
        {"boolean left over under a number", [](Cell* p) { p->SetBoolean(true); p->SetFloat(1.0); },
         [](Cell* p) { p->SetFloat(1.0); }, true},
        {"text left over after Clear", [](Cell* p) { p->SetString("x"); p->Clear(); }, [](Cell*) {}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        Cell* pA = NewCell();
        Cell* pB = NewCell();
        c.pFillA(pA);
        c.pFillB(pB);
        EXPECT_EQ(pA->Equals(*pB), c.bEqual) << c.szName;
        // Asked in both directions, since leftovers in only one of the two cells could make the
        // answer depend on the side.
        EXPECT_EQ(pB->Equals(*pA), c.bEqual) << c.szName;
    }
}

TEST_F(CellInWorksheet, StyleTakesNoPartInEquality)
{
    Cell* pA = NewCell();
    Cell* pB = NewCell();
    // The other cell keeps the default style, so the two differ in style alone.
    ASSERT_TRUE(pA->SetStyle(workbook.CreateStyle()));
    EXPECT_TRUE(pA->Equals(*pB));
}
