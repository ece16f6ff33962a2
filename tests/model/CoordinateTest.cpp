/*
 * Checks the conversion between zero-based cell positions and A1 text in both directions, for
 * single coordinates and for areas of two corners. Printing and parsing share the limits of 256
 * columns and 65536 rows, and a "$" marks the column or row after it as not relative. The parse
 * functions return a new object that the caller owns, or null for text they refuse, so each result
 * goes straight into a unique_ptr.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/Area.h"
#include "model/Coordinate.h"

using namespace Ledgerkite;

TEST(Coordinate, PrintsA1Text)
{
    struct Case {
        uint16_t nX;
        uint16_t nY;
        bool bRelative;
        const char* szText;
    };
    const Case cases[] = {
        {0, 0, true, "A1"},    {0, 0, false, "$A$1"}, {25, 0, true, "Z1"},  {26, 0, true, "AA1"},
        {27, 9, true, "AB10"}, {51, 0, true, "AZ1"},  {52, 0, true, "BA1"}, {255, 65535, true, "IV65536"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Coordinate(c.nX, c.nY, c.bRelative, c.bRelative).ToString(), c.szText);
    // The two flags are independent: here only the row is fixed, so only the 7 gets a "$".
    EXPECT_EQ(Coordinate(2, 6, true, false).ToString(), "C$7");
    EXPECT_EQ(Coordinate(2, 6, false, true).ToString(), "$C7");
}

TEST(Coordinate, DefaultIsRelativeA1)
{
    Coordinate coordinate;
    EXPECT_EQ(coordinate.nX, 0);
    EXPECT_EQ(coordinate.nY, 0);
    EXPECT_TRUE(coordinate.bXRelative);
    EXPECT_TRUE(coordinate.bYRelative);
}

TEST(Coordinate, ColumnAbove255FailsItsCheck)
{
    try {
        // 256 is the first column past the limit. The message is searched for the condition's
        // text, so a runtime_error from another cause does not pass.
        Coordinate(256, 0, true, true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'nX <= Worksheet::MAX_COLUMN'"), std::string::npos);
    }
}

TEST(Coordinate, OrderIsRowThenColumnIgnoringRelativeFlags)
{
    EXPECT_TRUE(Coordinate(5, 0, true, true) < Coordinate(0, 1, true, true));
    EXPECT_TRUE(Coordinate(0, 1, true, true) < Coordinate(1, 1, true, true));
    // Neither coordinate is less than the other, so an ordered container using this order treats
    // them as the same key.
    EXPECT_FALSE(Coordinate(1, 1, false, false) < Coordinate(1, 1, true, true));
    EXPECT_FALSE(Coordinate(1, 1, true, true) < Coordinate(1, 1, false, false));
}

TEST(Coordinate, ParsesA1Text)
{
    struct Case {
        const char* szText;
        uint16_t nX;
        uint16_t nY;
        bool bXRelative;
        bool bYRelative;
    };
    // Letters may be in either case, and leading zeros in the row are ignored however many there
    // are. Rows count from 1 in the text, so "$B$3" gives nY 2.
    const Case cases[] = {
        {"a1", 0, 0, true, true},
        {"$B$3", 1, 2, false, false},
        {"C$7", 2, 6, true, false},
        {"$C7", 2, 6, false, true},
        {"A01", 0, 0, true, true},
        {"IV65536", 255, 65535, true, true},
        {"iv000065536", 255, 65535, true, true},
        {"Z26", 25, 25, true, true},
        {"AA1", 26, 0, true, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Coordinate> pCoordinate(ParseCoordinate(c.szText));
        ASSERT_NE(pCoordinate, nullptr) << c.szText;
        EXPECT_EQ(pCoordinate->nX, c.nX) << c.szText;
        EXPECT_EQ(pCoordinate->nY, c.nY) << c.szText;
        EXPECT_EQ(pCoordinate->bXRelative, c.bXRelative) << c.szText;
        EXPECT_EQ(pCoordinate->bYRelative, c.bYRelative) << c.szText;
    }
}

TEST(Coordinate, RefusesTextThatIsNoCellReference)
{
    // Long runs must fail the range tests rather than wrap back into range:
    // 4294967297 is 2^32 + 1 and ZZZZZZZZ is far above 2^32.
    const char* const texts[] = {
        "IW1", "AAAA1", "A0",   "A00",         "A65537",     "A",   "7", "",    "A1 ",
        " A1", "$$A1",  "A$$1", "A4294967297", "ZZZZZZZZA1", "A1$", "$", "A-1", "A1B",
    };
    for (const char* szText : texts)
        EXPECT_EQ(std::unique_ptr<Coordinate>(ParseCoordinate(szText)), nullptr) << '"' << szText << '"';
}

TEST(Coordinate, RoundTripsEveryColumn)
{
    for (uint16_t nX = 0; nX <= 255; ++nX) {
        // The remainders by 2 and 3 take the flags through all four combinations: columns 0 to 3
        // already cover them.
        const Coordinate coordinate(nX, nX, nX % 2 == 0, nX % 3 == 0);
        std::unique_ptr<Coordinate> pParsed(ParseCoordinate(coordinate.ToString()));
        ASSERT_NE(pParsed, nullptr) << coordinate.ToString();
        EXPECT_EQ(pParsed->nX, nX);
        EXPECT_EQ(pParsed->nY, nX);
        EXPECT_EQ(pParsed->bXRelative, coordinate.bXRelative);
        EXPECT_EQ(pParsed->bYRelative, coordinate.bYRelative);
    }
}

TEST(Area, PrintsBothCornersInWrittenOrder)
{
    EXPECT_EQ(Area(Coordinate(0, 0, true, true), Coordinate(1, 1, false, false)).ToString(), "A1:$B$2");
    // The corners are not sorted, so an area written backwards prints backwards.
    EXPECT_EQ(Area(Coordinate(1, 1, true, true), Coordinate(0, 0, true, true)).ToString(), "B2:A1");
    EXPECT_EQ(Area().ToString(), "A1:A1");
}

TEST(Area, ParsesTwoCoordinatesKeepingTheirOrder)
{
    std::unique_ptr<Area> pArea(ParseArea("A1:B2"));
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->first.nX, 0);
    EXPECT_EQ(pArea->first.nY, 0);
    EXPECT_EQ(pArea->last.nX, 1);
    EXPECT_EQ(pArea->last.nY, 1);

    // Each corner keeps its own flags and letter case is ignored; first stays the corner written
    // first, even though it lies below and to the right.
    std::unique_ptr<Area> pReversed(ParseArea("$B$2:a1"));
    ASSERT_NE(pReversed, nullptr);
    EXPECT_EQ(pReversed->first.nX, 1);
    EXPECT_FALSE(pReversed->first.bXRelative);
    EXPECT_EQ(pReversed->last.nX, 0);

    // Needs exactly two valid corners around one colon. "A1:IW1" fails because its second column
    // is 256, although the first corner is valid.
    for (const char* szText : {"A1", ":A1", "A1:", "A1:B2:C3", ":", "", "A1:IW1", "A1::B2"})
        EXPECT_EQ(std::unique_ptr<Area>(ParseArea(szText)), nullptr) << szText;
}
