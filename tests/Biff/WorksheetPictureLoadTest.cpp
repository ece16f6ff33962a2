/*
 * Builds small XLS files in memory out of a drawing group, column and row sizes and picture
 * shapes, loads them through Workbook::Load and checks the pictures that come out. The helpers
 * return raw record bytes, so a case can put them in whatever order it needs. That order matters:
 * a shape is measured with the sizes read before it, and its OBJ record follows its drawing
 * directly. One table of cases checks how anchors turn into pixels, the other which shapes yield a
 * picture and with what image bytes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// The eight signature bytes of a PNG, then three bytes of filler. The loaded picture is compared
// byte for byte, so the content need not decode as an image.
const std::vector<uint8_t> PNG_BYTES = Hex("89 50 4E 47 0D 0A 1A 0A 01 02 03");
const std::vector<uint8_t> JPEG_BYTES = Hex("FF D8 FF E0 04 05");

// The drawing group of a PNG (BLIP id 1) and a JPEG (BLIP id 2).
std::vector<uint8_t> DrawingGroup()
{
    // BLIP ids count from 1 in the order of the AddPicture calls, so swapping these two calls
    // would swap the images that the cases expect for ids 1 and 2.
    WorkbookGlobals pictures;
    pictures.AddPicture(Picture::FORMAT_PNG, PNG_BYTES.data(), static_cast<uint32_t>(PNG_BYTES.size()));
    pictures.AddPicture(Picture::FORMAT_JPEG, JPEG_BYTES.data(), static_cast<uint32_t>(JPEG_BYTES.size()));
    return RecordBytes(MsoDrawingGroupRecord(&pictures));
}

// How property 0x0104 carries the BLIP id: left out, as the plain value, or as complex data. In
// the complex form the value field holds the data's size, 4, and not an id.
enum PibKind { PIB_NONE, PIB_SIMPLE, PIB_COMPLEX };

// MSODRAWING holding one shape with that anchor and BLIP id, then its OBJ.
std::vector<uint8_t> PictureShape(const SheetAnchor& anchor, uint32_t nBlipId, PibKind ePib = PIB_SIMPLE,
                                  int eObjType = BiffStructure::OBJ_TYPE_PICTURE)
{
    OfficeArtSpContainerRecord shape;
    shape.AddOfficeArtRecord(new OfficeArtFSPRecord(75, 1025, false, false, true, true));
    auto pFopt = new OfficeArtFOPTRecord();
    pFopt->AddProperty(0x007F, false, false, 0x01FB0080, nullptr);
    // Read as a little-endian number these bytes are 1, an id that exists in the store. A loader
    // that took complex data for an id would therefore make a picture and fail the case.
    const uint8_t complexData[4] = {1, 0, 0, 0};
    if (ePib == PIB_SIMPLE)
        pFopt->AddProperty(0x0104, true, false, nBlipId, nullptr);
    else if (ePib == PIB_COMPLEX)
        pFopt->AddProperty(0x0104, true, true, sizeof(complexData), complexData);
    shape.AddOfficeArtRecord(pFopt);
    shape.AddOfficeArtRecord(new OfficeArtClientAnchorSheetRecord(
        anchor.colL, anchor.dxL, anchor.rwT, anchor.dyT, anchor.colR, anchor.dxR, anchor.rwB, anchor.dyB));
    shape.AddOfficeArtRecord(new OfficeArtClientDataRecord());
    MsoDrawingRecord drawing(&shape);
    ObjRecord obj(1, eObjType);
    // The OBJ must come directly behind the drawing, since it gives the object type for the shape
    // just read.
    return Concat({RecordBytes(drawing), RecordBytes(obj)});
}

// Hidden: fHidden in COLINFO, fDyZero in ROW.
std::vector<uint8_t> ColInfo(uint16_t nFirst, uint16_t nLast, uint16_t nWidth, bool bHidden = false)
{
    // Widths are in 1/256 of a character, and a pixel is 256/7 of these units here: 3657 * 7 / 256
    // gives 100 pixels. A hidden column keeps its width and differs only in the flag.
    return RecordBytes(0x007D, Concat({Uint16Bytes(nFirst), Uint16Bytes(nLast), Uint16Bytes(nWidth),
                                       Hex(bHidden ? "0F 00 01 00 00 00" : "0F 00 00 00 00 00")}));
}

std::vector<uint8_t> Row(uint16_t nRow, uint16_t miyRw, bool bHidden = false)
{
    // miyRw is in twips, 15 to a pixel, so 450 is 30 pixels. A hidden row has bit 0x20 set in its
    // flags (0x0160 against 0x0140) and still stores its height.
    return RecordBytes(0x0208,
                       Concat({Uint16Bytes(nRow), Hex("00 00 01 00"), Uint16Bytes(miyRw),
                               Hex(bHidden ? "00 00 00 00 60 01 0F 00" : "00 00 00 00 40 01 0F 00")}));
}

// A workbook of one worksheet "Pictures" with these globals and worksheet records.
std::string PictureFile(const std::vector<uint8_t>& globals, const std::vector<uint8_t>& records)
{
    return XlsBuilder()
        .Globals({"Pictures"}, globals)
        .Bytes(WorksheetSubstream(records))
        .WriteFile("picture.xls");
}

// The picture expected: nX and nY are the column and row of its top left cell, the other values
// are pixels.
struct Placed {
    uint16_t nX, nSubX, nY, nSubY, nWidth, nHeight;
};

}  // namespace

TEST(WorksheetPictureLoad, AnchorsBecomePixelsWithTheSizesKnownSoFar)
{
    // Anchor offsets are 1/1024 of the column's width and 1/256 of the row's height, with default
    // cells of 64 x 20 pixels. In the first case 512 gives 32 and 768 gives 48, so the width is
    // 16. Offsets are rounded to the nearest pixel: 900 in a default column is 56.25 and becomes
    // 56, 200 in a default row is 15.625 and becomes 16. Sizes stop at 0 below and 65535 above.
    struct Case {
        const char* szName;
        std::vector<uint8_t> records;
        Placed placed;
    } cases[] = {
        {"inside one cell", PictureShape({1, 512, 0, 0, 1, 768, 0, 128}, 1), {1, 32, 0, 0, 16, 10}},
        {"across columns",
         Concat({ColInfo(1, 1, 3657), PictureShape({0, 0, 0, 0, 2, 0, 0, 0}, 1)}),
         {0, 0, 0, 0, 164, 0}},
        {"widths after it do not count",
         Concat({PictureShape({0, 0, 0, 0, 2, 0, 0, 0}, 1), ColInfo(1, 1, 3657)}),
         {0, 0, 0, 0, 128, 0}},
        {"across rows",
         Concat({Row(2, 450), PictureShape({0, 0, 1, 128, 0, 0, 3, 0}, 1)}),
         {0, 0, 1, 10, 0, 40}},
        {"a row changed twice",
         Concat({Row(2, 450), Row(2, 600), PictureShape({0, 0, 1, 0, 0, 0, 3, 0}, 1), Row(2, 150),
                 PictureShape({0, 0, 1, 0, 0, 0, 3, 0}, 1)}),
         {0, 0, 1, 0, 0, 30}},
        {"over a hidden column and row, which keep their sizes in the file",
         Concat(
             {ColInfo(1, 1, 3657, true), Row(1, 450, true), PictureShape({0, 0, 0, 0, 2, 512, 2, 128}, 1)}),
         {0, 0, 0, 0, 96, 30}},
        {"starting in a hidden column and row: no offset into them",
         Concat({ColInfo(1, 1, 3657, true), Row(1, 450, true),
                 PictureShape({1, 512, 1, 128, 2, 512, 2, 128}, 1)}),
         {1, 0, 1, 0, 32, 10}},
        {"reversed columns", PictureShape({5, 0, 0, 0, 2, 0, 0, 0}, 1), {5, 0, 0, 0, 0, 0}},
        {"end before start in one cell",
         PictureShape({1, 900, 0, 200, 1, 100, 0, 10}, 1),
         {1, 56, 0, 16, 0, 0}},
        {"wider than a picture can be",
         Concat({ColInfo(0, 255, 0xFFFF), PictureShape({0, 0, 0, 0, 255, 1023, 0, 0}, 1)}),
         {0, 0, 0, 0, 65535, 0}},
        {"taller than a picture can be",
         PictureShape({0, 0, 0, 0, 0, 0, 65535, 255}, 1),
         {0, 0, 0, 0, 0, 65535}},
        {"offsets past the line",
         Concat({ColInfo(3, 3, 0xFFFF), PictureShape({3, 0xFFFF, 9, 0xFFFF, 3, 0xFFFF, 9, 0xFFFF}, 1)}),
         {3, 65535, 9, 5120, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        Workbook workbook;
        ASSERT_TRUE(workbook.Load(PictureFile(DrawingGroup(), c.records).c_str()));
        const Worksheet* pSheet = workbook.GetWorksheetByIndex(0);
        // Must hold before the index below is formed, as a count of 0 minus 1 would wrap to 65535.
        ASSERT_GE(pSheet->GetNumPicture(), 1);
        // The last picture is the one checked. In the case with two shapes it is the one behind
        // Row(2, 150), measured as 20 + 10 = 30 pixels, where the first would have been 20 + 40.
        const Picture* pPicture =
            pSheet->GetPictureByIndex(static_cast<uint16_t>(pSheet->GetNumPicture() - 1));
        const Placed& p = c.placed;
        // Compared as one vector, so that a failure prints all six values together.
        EXPECT_EQ(std::vector<uint16_t>({pPicture->GetX(), pPicture->GetSubX(), pPicture->GetY(),
                                         pPicture->GetSubY(), pPicture->GetWidth(), pPicture->GetHeight()}),
                  std::vector<uint16_t>({p.nX, p.nSubX, p.nY, p.nSubY, p.nWidth, p.nHeight}));
    }
}

TEST(WorksheetPictureLoad, ShapesWithoutAStoredImageMakeNoPicture)
{
    // Two default columns and three default rows: 2 * 64 = 128 by 3 * 20 = 60 pixels, the size
    // checked at the end of the loop.
    const SheetAnchor anchor = {0, 0, 0, 0, 2, 0, 3, 0};
    // nFormat counts only where a picture is expected. The store holds two images, so id 3 is the
    // first one past it. In the last case the second OBJ has no drawing of its own and must not
    // add a picture to the one already made.
    struct Case {
        const char* szName;
        std::vector<uint8_t> globals;
        std::vector<uint8_t> records;
        int nNumPicture;
        uint32_t nFormat;
    } cases[] = {
        {"PNG", DrawingGroup(), PictureShape(anchor, 1), 1, Picture::FORMAT_PNG},
        {"JPEG", DrawingGroup(), PictureShape(anchor, 2), 1, Picture::FORMAT_JPEG},
        {"no pib", DrawingGroup(), PictureShape(anchor, 1, PIB_NONE), 0, 0},
        {"pib 0", DrawingGroup(), PictureShape(anchor, 0), 0, 0},
        {"pib past the store", DrawingGroup(), PictureShape(anchor, 3), 0, 0},
        {"pib far past the store", DrawingGroup(), PictureShape(anchor, 0xFFFFFFFF), 0, 0},
        {"complex pib", DrawingGroup(), PictureShape(anchor, 1, PIB_COMPLEX), 0, 0},
        {"chart", DrawingGroup(), PictureShape(anchor, 1, PIB_SIMPLE, BiffStructure::OBJ_TYPE_CHART), 0, 0},
        {"no drawing group", {}, PictureShape(anchor, 1), 0, 0},
        {"OBJ not behind its drawing", DrawingGroup(),
         Concat({PictureShape(anchor, 1), RecordBytes(ObjRecord(2, BiffStructure::OBJ_TYPE_PICTURE))}), 1,
         Picture::FORMAT_PNG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        Workbook workbook;
        ASSERT_TRUE(workbook.Load(PictureFile(c.globals, c.records).c_str()));
        const Worksheet* pSheet = workbook.GetWorksheetByIndex(0);
        ASSERT_EQ(pSheet->GetNumPicture(), c.nNumPicture);
        // Without a picture there is nothing left to compare, and index 0 would not be valid.
        if (c.nNumPicture == 0)
            continue;
        const Picture* pPicture = pSheet->GetPictureByIndex(0);
        EXPECT_EQ(pPicture->GetFormat(), c.nFormat);
        const std::vector<uint8_t>& expected = c.nFormat == Picture::FORMAT_PNG ? PNG_BYTES : JPEG_BYTES;
        // The data must be the image as it was given to AddPicture, without any header bytes of
        // the store around it.
        EXPECT_EQ(std::vector<uint8_t>(pPicture->GetData(), pPicture->GetData() + pPicture->GetDataSize()),
                  expected);
        EXPECT_EQ(pPicture->GetWidth(), 128);
        EXPECT_EQ(pPicture->GetHeight(), 60);
    }
}
