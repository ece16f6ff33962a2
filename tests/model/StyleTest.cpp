/*
 * Checks Color and Style as value holders: colour components and their packed form, a style's
 * defaults, clamped sizes, underline kinds, and the two optional colours. Font and background
 * colour go through the same tests by way of member pointers in ColorSlot, which the instantiation
 * at the end supplies. Unset colours are null, and a set colour is the style's own copy.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/Color.h"
#include "model/Style.h"

using namespace Ledgerkite;

TEST(Color, ComponentsAndEquality)
{
    Color color(1, 2, 3);
    EXPECT_EQ(color.GetRed(), 1);
    EXPECT_EQ(color.GetGreen(), 2);
    EXPECT_EQ(color.GetBlue(), 3);
    color.SetRed(10);
    color.SetGreen(20);
    color.SetBlue(30);
    EXPECT_TRUE(color.Equals(&color));
    const Color same(10, 20, 30);
    EXPECT_TRUE(color.Equals(&same));
    // Each of these differs in a single component, so a comparison that skipped one of them would
    // fail.
    for (const Color& other : {Color(11, 20, 30), Color(10, 21, 30), Color(10, 20, 31)})
        EXPECT_FALSE(color.Equals(&other));
    EXPECT_FALSE(color.Equals(nullptr));
}

TEST(Color, RgbaPutsRedInTheLowByteAndAlphaOnTop)
{
    EXPECT_EQ(Color(255, 0, 0).GetRgba(), 0xFF0000FFu);
    // The distinct components show the byte order: 0xFF << 24 | 3 << 16 | 2 << 8 | 1 is
    // 0xFF030201.
    EXPECT_EQ(Color(1, 2, 3).GetRgba(), 0xFF030201u);
    EXPECT_EQ(Color(0, 0, 0).GetRgba(), 0xFF000000u);
    EXPECT_EQ(Color(255, 255, 255).GetRgba(), 0xFFFFFFFFu);
}

TEST(Style, NewStyleHasTheDefaults)
{
    Style style(nullptr);
    EXPECT_STREQ(style.GetFont(), "Arial");
    EXPECT_EQ(style.GetSize(), 14);
    EXPECT_EQ(style.GetColor(), nullptr);
    EXPECT_EQ(style.GetBackgroundColor(), nullptr);
    EXPECT_FALSE(style.GetBold());
    EXPECT_FALSE(style.GetItalic());
    EXPECT_EQ(style.GetUnderline(), Style::UNDERLINE_NONE);
}

TEST(Style, FontFlagsAndAnyFontName)
{
    Style style(nullptr);
    // An empty name is stored as it is, not replaced by the default font.
    style.SetFont("");
    EXPECT_STREQ(style.GetFont(), "");
    style.SetFont("Times New Roman \xC3\xA9");
    EXPECT_STREQ(style.GetFont(), "Times New Roman \xC3\xA9");
    style.SetBold(true);
    style.SetItalic(true);
    EXPECT_TRUE(style.GetBold());
    EXPECT_TRUE(style.GetItalic());
    // Bold and italic are independent: clearing one must leave the other set.
    style.SetBold(false);
    EXPECT_FALSE(style.GetBold());
    EXPECT_TRUE(style.GetItalic());
}

TEST(Style, SizeIsClampedTo10Through96)
{
    const struct {
        uint8_t nGiven;
        // The cases sit on both sides of each limit: 9 rises to 10 and 97 falls to 96, while 10,
        // 11, 95 and 96 stay.
        uint8_t nStored;
    } cases[] = {{0, 10}, {9, 10}, {10, 10}, {11, 11}, {95, 95}, {96, 96}, {97, 96}, {255, 96}};
    Style style(nullptr);
    for (const auto& c : cases) {
        style.SetSize(c.nGiven);
        EXPECT_EQ(style.GetSize(), c.nStored) << int(c.nGiven);
    }
}

TEST(Style, UnknownUnderlineKindsResetToNone)
{
    const struct {
        int32_t nGiven;
        int32_t nStored;
    } cases[] = {
        {-1, Style::UNDERLINE_NONE},
        {0, Style::UNDERLINE_NONE},
        {1, Style::UNDERLINE_SINGLE},
        {2, Style::UNDERLINE_DOUBLE},
        {3, Style::UNDERLINE_SINGLE_ACCOUNTING},
        {4, Style::UNDERLINE_DOUBLE_ACCOUNTING},
        {5, Style::UNDERLINE_NONE},
        {INT32_MIN, Style::UNDERLINE_NONE},
        {INT32_MAX, Style::UNDERLINE_NONE},
    };
    Style style(nullptr);
    for (const auto& c : cases) {
        // Starting from a known kind other than none shows that an unknown value resets the style,
        // not merely that it is ignored.
        style.SetUnderline(Style::UNDERLINE_DOUBLE);
        style.SetUnderline(c.nGiven);
        EXPECT_EQ(style.GetUnderline(), c.nStored) << c.nGiven;
    }
}

// The font colour and the background colour behave alike; both are checked
// through the same accessor table.
struct ColorSlot {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* szName;
    const Color* (Style::*pGet)() const;
    // Takes a reference, and the tests pass temporaries, so the style has to copy the colour.
    void (Style::*pSet)(const Color&);
    void (Style::*pClear)();
};

class StyleColor : public testing::TestWithParam<ColorSlot> { };

TEST_P(StyleColor, IsCopiedIntoOneObjectThatLaterSetsOverwrite)
{
    const ColorSlot& slot = GetParam();
    Style style(nullptr);
    Color color(1, 2, 3);
    (style.*slot.pSet)(color);
    const Color* pStored = (style.*slot.pGet)();
    ASSERT_NE(pStored, nullptr);
    EXPECT_NE(pStored, &color);
    // Changing the source after the call shows that the style does not refer to it.
    color.SetRed(99);
    EXPECT_EQ(pStored->GetRed(), 1);

    (style.*slot.pSet)(Color(4, 5, 6));
    // A second set writes into the existing object, so a pointer fetched earlier stays valid and
    // shows the new colour.
    EXPECT_EQ((style.*slot.pGet)(), pStored);
    EXPECT_EQ(pStored->GetRgba(), Color(4, 5, 6).GetRgba());

    (style.*slot.pClear)();
    // Clearing makes the getter return null, and pStored is not read from here on. The second
    // clear shows that clearing an unset colour is allowed.
    EXPECT_EQ((style.*slot.pGet)(), nullptr);
    (style.*slot.pClear)();
    EXPECT_EQ((style.*slot.pGet)(), nullptr);
}

TEST_P(StyleColor, LeavesTheOtherColourAlone)
{
    const ColorSlot& slot = GetParam();
    Style style(nullptr);
    (style.*slot.pSet)(Color(7, 8, 9));
    // The getter tells which slot is under test, so that the opposite one can be checked for null.
    const bool bFont = slot.pGet == &Style::GetColor;
    EXPECT_EQ(bFont ? style.GetBackgroundColor() : style.GetColor(), nullptr);
}

// The last argument names the runs, giving Slots/StyleColor.LeavesTheOtherColourAlone/Font instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Slots, StyleColor,
    testing::Values(ColorSlot{"Font", &Style::GetColor, &Style::SetColor, &Style::ClearColor},
                    ColorSlot{"Background", &Style::GetBackgroundColor, &Style::SetBackgroundColor,
                              &Style::ClearBackgroundColor}),
    [](const testing::TestParamInfo<ColorSlot>& info) { return std::string(info.param.szName); });
