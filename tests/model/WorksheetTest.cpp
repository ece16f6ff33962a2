#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ImageFixtures.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Picture.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;

namespace {

// (column, row) and text of every cell, in key order.
typedef std::vector<std::pair<std::pair<int, int>, std::string>> CellTextList;

class WorksheetInWorkbook : public testing::Test {
protected:
    Worksheet* Sheet() { return workbook.GetWorksheetByIndex(0); }

    // Walks the cell table directly instead of calling GetCell, which would create the cells it
    // asks for and so change the result.
    CellTextList CellTexts()
    {
        CellTextList texts;
        for (const CellTable::Item& item : Sheet()->GetImplementation()->GetCellTable())
            texts.push_back({{item.coordinate.nX, item.coordinate.nY}, item.pCell->GetString()});
        return texts;
    }

    // The two true flags make the address relative, so column 1, row 2 is written as "B3" without
    // dollar signs. The column must be at most 255, because GetCell returns null above that and
    // the result is used unchecked.
    void PutText(uint16_t nColumn, uint16_t nRow)
    {
        Sheet()->GetCell(nColumn, nRow)->SetString(Coordinate(nColumn, nRow, true, true).ToString().c_str());
    }

    Workbook workbook;
};

}  // namespace

TEST_F(WorksheetInWorkbook, GetCellCreatesOnceAndRefusesColumnsAbove255)
{
    Cell* pCell = Sheet()->GetCell(3, 4);
    ASSERT_NE(pCell, nullptr);
    EXPECT_EQ(Sheet()->GetCell(3, 4), pCell);
    EXPECT_EQ(Sheet()->GetCell(256, 0), nullptr);
    EXPECT_EQ(Sheet()->GetCell(65535, 0), nullptr);
    EXPECT_NE(Sheet()->GetCell(0, 65535), nullptr);
    EXPECT_NE(Sheet()->GetCell(255, 65535), nullptr);
    EXPECT_EQ(Sheet()->GetImplementation()->GetCellTable().GetNumCell(), 3u);
}

TEST_F(WorksheetInWorkbook, CellsAreWalkedInRowThenColumnOrder)
{
    const std::pair<int, int> positions[] = {{5, 2}, {0, 9}, {1, 2}, {255, 0}, {0, 0}, {3, 2}};
    for (const auto& position : positions)
        PutText(static_cast<uint16_t>(position.first), static_cast<uint16_t>(position.second));
    EXPECT_EQ(CellTexts(), (CellTextList{{{0, 0}, "A1"},
                                         {{255, 0}, "IV1"},
                                         {{1, 2}, "B3"},
                                         {{3, 2}, "D3"},
                                         {{5, 2}, "F3"},
                                         {{0, 9}, "A10"}}));
}

TEST_F(WorksheetInWorkbook, GetCellByAddressIgnoresDollarsAndRefusesBadText)
{
    EXPECT_EQ(Sheet()->GetCellByAddress("$B$3"), Sheet()->GetCell(1, 2));
    EXPECT_EQ(Sheet()->GetCellByAddress("b3"), Sheet()->GetCell(1, 2));
    EXPECT_EQ(Sheet()->GetCellByAddress("IV65536"), Sheet()->GetCell(255, 65535));
    for (const char* szText : {"B0", "IW1", "", "A1:B2", "Sheet1!A1"})
        EXPECT_EQ(Sheet()->GetCellByAddress(szText), nullptr) << szText;
}

TEST_F(WorksheetInWorkbook, NamesAreUniqueByteForByte)
{
    Worksheet* pSecond = workbook.CreateWorksheet();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_STREQ(pSecond->GetName(), "Sheet2");
    EXPECT_TRUE(Sheet()->SetName("Sheet1"));
    EXPECT_FALSE(Sheet()->SetName("Sheet2"));
    EXPECT_STREQ(Sheet()->GetName(), "Sheet1");
    EXPECT_TRUE(Sheet()->SetName("sheet2"));
    EXPECT_TRUE(Sheet()->SetName(""));
    EXPECT_FALSE(pSecond->SetName(""));
    // The old name is free again once its worksheet is renamed.
    EXPECT_TRUE(pSecond->SetName("Sheet1"));
    EXPECT_TRUE(Sheet()->SetName("Sheet2"));
    EXPECT_STREQ(Sheet()->GetName(), "Sheet2");
}

TEST_F(WorksheetInWorkbook, ColumnWidthsAndRowHeights)
{
    EXPECT_EQ(Sheet()->GetColumnWidth(3), Worksheet::DEFAULT_COLUMN_WIDTH);
    EXPECT_EQ(Sheet()->GetColumnWidth(300), 64);
    Sheet()->SetColumnWidth(3, 64);
    Sheet()->SetColumnWidth(255, 0);
    Sheet()->SetColumnWidth(256, 10);
    EXPECT_EQ(Sheet()->GetImplementation()->GetColumnWidthMap(),
              (std::map<uint16_t, uint16_t>{{3, 64}, {255, 0}}));
    EXPECT_EQ(Sheet()->GetColumnWidth(255), 0);
    EXPECT_EQ(Sheet()->GetColumnWidth(256), 64);

    EXPECT_EQ(Sheet()->GetRowHeight(7), Worksheet::DEFAULT_ROW_HEIGHT);
    Sheet()->SetRowHeight(65535, 99);
    Sheet()->SetRowHeight(7, 20);
    EXPECT_EQ(Sheet()->GetRowHeight(65535), 99);
    EXPECT_EQ(Sheet()->GetImplementation()->GetRowHeightMap(),
              (std::map<uint16_t, uint16_t>{{7, 20}, {65535, 99}}));
}

TEST_F(WorksheetInWorkbook, InsertAndDeleteColumnMoveCellObjects)
{
    PutText(0, 0);
    PutText(1, 0);
    PutText(255, 0);
    PutText(254, 3);
    Cell* pB1 = Sheet()->GetCell(1, 0);
    Sheet()->InsertColumn(1);
    EXPECT_EQ(CellTexts(), (CellTextList{{{0, 0}, "A1"}, {{2, 0}, "B1"}, {{255, 3}, "IU4"}}));
    EXPECT_EQ(Sheet()->GetCell(2, 0), pB1);

    Sheet()->DeleteColumn(0);
    EXPECT_EQ(CellTexts(), (CellTextList{{{1, 0}, "B1"}, {{254, 3}, "IU4"}}));
    EXPECT_EQ(Sheet()->GetCell(1, 0), pB1);

    Sheet()->InsertColumn(256);
    Sheet()->DeleteColumn(256);
    Sheet()->DeleteColumn(100);
    EXPECT_EQ(CellTexts(), (CellTextList{{{1, 0}, "B1"}, {{253, 3}, "IU4"}}));
}

TEST_F(WorksheetInWorkbook, InsertColumnAtTheLastColumnOnlyDropsIt)
{
    PutText(254, 0);
    PutText(255, 0);
    Sheet()->InsertColumn(255);
    EXPECT_EQ(CellTexts(), (CellTextList{{{254, 0}, "IU1"}}));
}

TEST_F(WorksheetInWorkbook, InsertAndDeleteRowMoveCellObjects)
{
    PutText(0, 0);
    PutText(3, 1);
    PutText(0, 65535);
    PutText(1, 65534);
    Cell* pA1 = Sheet()->GetCell(0, 0);
    Sheet()->InsertRow(0);
    EXPECT_EQ(CellTexts(), (CellTextList{{{0, 1}, "A1"}, {{3, 2}, "D2"}, {{1, 65535}, "B65535"}}));
    EXPECT_EQ(Sheet()->GetCell(0, 1), pA1);

    Sheet()->DeleteRow(2);
    EXPECT_EQ(CellTexts(), (CellTextList{{{0, 1}, "A1"}, {{1, 65534}, "B65535"}}));
    Sheet()->DeleteRow(0);
    EXPECT_EQ(CellTexts(), (CellTextList{{{0, 0}, "A1"}, {{1, 65533}, "B65535"}}));
    Sheet()->InsertRow(65535);
    Sheet()->DeleteRow(65535);
    EXPECT_EQ(CellTexts(), (CellTextList{{{0, 0}, "A1"}, {{1, 65533}, "B65535"}}));
}

TEST_F(WorksheetInWorkbook, LineSizesMoveWithTheirLines)
{
    Sheet()->SetColumnWidth(2, 30);
    Sheet()->SetColumnWidth(255, 40);
    Sheet()->InsertColumn(0);
    EXPECT_EQ(Sheet()->GetImplementation()->GetColumnWidthMap(), (std::map<uint16_t, uint16_t>{{3, 30}}));
    Sheet()->SetColumnWidth(5, 50);
    Sheet()->DeleteColumn(3);
    EXPECT_EQ(Sheet()->GetImplementation()->GetColumnWidthMap(), (std::map<uint16_t, uint16_t>{{4, 50}}));

    for (uint32_t nRow = 0; nRow <= 65535; nRow += 5461)
        Sheet()->SetRowHeight(static_cast<uint16_t>(nRow), static_cast<uint16_t>(nRow / 5461));
    Sheet()->SetRowHeight(65535, 77);
    Sheet()->InsertRow(5461);
    const std::map<uint16_t, uint16_t>& heights = Sheet()->GetImplementation()->GetRowHeightMap();
    EXPECT_EQ(heights.size(), 13u);
    EXPECT_EQ(heights.at(0), 0);
    EXPECT_EQ(heights.at(5462), 1);
    EXPECT_EQ(heights.at(60072), 11);
    EXPECT_EQ(heights.count(65535), 0u);
    Sheet()->DeleteRow(0);
    EXPECT_EQ(heights.count(0), 0u);
    EXPECT_EQ(heights.at(5461), 1);
    // Widths do not move with rows, nor heights with columns.
    EXPECT_EQ(Sheet()->GetColumnWidth(4), 50);
    Sheet()->InsertColumn(0);
    EXPECT_EQ(heights.at(5461), 1);
}

namespace {

// Places a picture without any image file, and even beyond column 255. The append is checked with
// EXPECT_TRUE because ASSERT macros can only be used in functions returning void.
Picture* AddPicture(Worksheet* pSheet, uint16_t nX, uint16_t nY)
{
    const uint8_t byte = 0;
    Picture* pPicture = new Picture(&byte, 1, Picture::FORMAT_PNG, pSheet);
    pPicture->SetX(nX);
    pPicture->SetY(nY);
    EXPECT_TRUE(pSheet->GetImplementation()->AppendPicture(pPicture));
    return pPicture;
}

}  // namespace

TEST_F(WorksheetInWorkbook, PicturesMoveWithColumnsAndFallOffTheEdge)
{
    Picture* pAt5 = AddPicture(Sheet(), 5, 0);
    AddPicture(Sheet(), 255, 0);
    AddPicture(Sheet(), 65535, 0);
    Picture* pAt300 = AddPicture(Sheet(), 300, 0);
    Picture* pAt2 = AddPicture(Sheet(), 2, 0);
    Sheet()->InsertColumn(5);
    ASSERT_EQ(Sheet()->GetNumPicture(), 3);
    EXPECT_EQ(Sheet()->GetPictureByIndex(0), pAt5);
    EXPECT_EQ(Sheet()->GetPictureByIndex(1), pAt300);
    EXPECT_EQ(Sheet()->GetPictureByIndex(2), pAt2);
    EXPECT_EQ(pAt5->GetX(), 6);
    EXPECT_EQ(pAt300->GetX(), 301);
    EXPECT_EQ(pAt2->GetX(), 2);

    Sheet()->DeleteColumn(6);
    ASSERT_EQ(Sheet()->GetNumPicture(), 2);
    EXPECT_EQ(pAt300->GetX(), 300);
    EXPECT_EQ(pAt2->GetX(), 2);
}

TEST_F(WorksheetInWorkbook, PicturesMoveWithRowsAndFallOffTheEdge)
{
    Picture* pTop = AddPicture(Sheet(), 0, 0);
    AddPicture(Sheet(), 0, 65535);
    Picture* pNearEnd = AddPicture(Sheet(), 0, 65534);
    Sheet()->InsertRow(0);
    ASSERT_EQ(Sheet()->GetNumPicture(), 2);
    EXPECT_EQ(pTop->GetY(), 1);
    EXPECT_EQ(pNearEnd->GetY(), 65535);
    Sheet()->DeleteRow(1);
    ASSERT_EQ(Sheet()->GetNumPicture(), 1);
    EXPECT_EQ(pNearEnd->GetY(), 65534);
}

TEST_F(WorksheetInWorkbook, PurgePictureShiftsLaterOnes)
{
    AddPicture(Sheet(), 0, 0);
    Picture* pSecond = AddPicture(Sheet(), 1, 0);
    Sheet()->PurgePicture(2);
    EXPECT_EQ(Sheet()->GetNumPicture(), 2);
    Sheet()->PurgePicture(0);
    EXPECT_EQ(Sheet()->GetNumPicture(), 1);
    EXPECT_EQ(Sheet()->GetPictureByIndex(0), pSecond);
    EXPECT_EQ(Sheet()->GetPictureByIndex(1), nullptr);
}

TEST_F(WorksheetInWorkbook, CreatePictureMeasuresPngAndJpegFiles)
{
    const std::string sPngPath = TestSupport::TemporaryPath("picture.png");
    const std::vector<uint8_t> png = ImageFixtures::MakePng(40, 30);
    TestSupport::WriteFile(sPngPath, png);
    Picture* pPng = Sheet()->CreatePicture(sPngPath.c_str());
    ASSERT_NE(pPng, nullptr);
    EXPECT_EQ(pPng->GetFormat(), Picture::FORMAT_PNG);
    EXPECT_EQ(pPng->GetWidth(), 40);
    EXPECT_EQ(pPng->GetHeight(), 30);
    EXPECT_EQ(pPng->GetX(), 0);
    EXPECT_EQ(std::vector<uint8_t>(pPng->GetData(), pPng->GetData() + pPng->GetDataSize()), png);

    const std::string sJpegPath = TestSupport::TemporaryPath("picture.jpg");
    TestSupport::WriteFile(sJpegPath, ImageFixtures::MakeJpeg(17, 9, 1));
    Picture* pJpeg = Sheet()->CreatePicture(sJpegPath.c_str());
    ASSERT_NE(pJpeg, nullptr);
    EXPECT_EQ(pJpeg->GetFormat(), Picture::FORMAT_JPEG);
    EXPECT_EQ(pJpeg->GetWidth(), 17);
    EXPECT_EQ(pJpeg->GetHeight(), 9);
    EXPECT_EQ(Sheet()->GetNumPicture(), 2);
    EXPECT_EQ(Sheet()->GetPictureByIndex(1), pJpeg);
}

TEST_F(WorksheetInWorkbook, CreatePictureRefusesWhatIsNoImageFile)
{
    const std::string sEmpty = TestSupport::TemporaryPath("empty.png");
    TestSupport::WriteFile(sEmpty, {});
    const std::string sText = TestSupport::TemporaryPath("text.png");
    TestSupport::WriteFile(sText, {'h', 'e', 'l', 'l', 'o', '\n'});
    std::vector<uint8_t> cut = ImageFixtures::MakePng(8, 8);
    cut.resize(cut.size() - 20);
    const std::string sCut = TestSupport::TemporaryPath("cut.png");
    TestSupport::WriteFile(sCut, cut);
    const std::string sDirectory = sEmpty.substr(0, sEmpty.rfind('/'));
    const std::string sMissing = TestSupport::TemporaryPath("missing.png");
    for (const std::string& sPath : {sEmpty, sText, sCut, sDirectory, sMissing})
        EXPECT_EQ(Sheet()->CreatePicture(sPath.c_str()), nullptr) << sPath;
    EXPECT_EQ(Sheet()->GetNumPicture(), 0);
}

TEST_F(WorksheetInWorkbook, CreatePictureRefusesAFileOf4GiBOrMore)
{
    // A PNG followed by zeros up to 4 GiB + its own size: a byte count kept
    // to 32 bits would be the PNG's size and accept it. The file is sparse,
    // so only its size is ever real.
    const std::vector<uint8_t> png = ImageFixtures::MakePng(4, 4);
    const std::string sPath = TestSupport::TemporaryPath("huge.png");
    TestSupport::WriteFile(sPath, png);
    if (truncate(sPath.c_str(), (off_t(1) << 32) + off_t(png.size())) != 0)
        GTEST_SKIP() << "no sparse file of 4 GiB here";
    EXPECT_EQ(Sheet()->CreatePicture(sPath.c_str()), nullptr);
    EXPECT_EQ(Sheet()->GetNumPicture(), 0);
    std::remove(sPath.c_str());
}

TEST_F(WorksheetInWorkbook, PictureCountStopsAt65535)
{
    for (uint32_t i = 0; i < 65535; ++i)
        AddPicture(Sheet(), 0, 0);
    ASSERT_EQ(Sheet()->GetNumPicture(), 65535);

    const uint8_t byte = 0;
    Picture extra(&byte, 1, Picture::FORMAT_PNG, Sheet());
    EXPECT_FALSE(Sheet()->GetImplementation()->AppendPicture(&extra));
    const std::string sPngPath = TestSupport::TemporaryPath("full.png");
    TestSupport::WriteFile(sPngPath, ImageFixtures::MakePng(4, 4));
    EXPECT_EQ(Sheet()->CreatePicture(sPngPath.c_str()), nullptr);
    EXPECT_EQ(Sheet()->GetNumPicture(), 65535);

    Sheet()->PurgePicture(0);
    Picture* pPicture = Sheet()->CreatePicture(sPngPath.c_str());
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(Sheet()->GetPictureByIndex(65534), pPicture);
}

TEST_F(WorksheetInWorkbook, FormulasKeepNamingTheirOldPositionsWhenCellsMove)
{
    Cell* pCell = Sheet()->GetCell(1, 1);
    pCell->SetFormula("=C3+$C$3");
    Sheet()->InsertRow(0);
    Sheet()->InsertColumn(0);
    EXPECT_EQ(Sheet()->GetCell(2, 2), pCell);
    EXPECT_STREQ(pCell->GetFormula(), "=C3+$C$3");
    Sheet()->DeleteRow(0);
    EXPECT_STREQ(Sheet()->GetCell(2, 1)->GetFormula(), "=C3+$C$3");
}
