// Picture OBJ records with the MSODRAWING in front of them read into the
// worksheet's pictures, their BLIPs found in the drawing group's store.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/PictureReader.h"
#include "Biff/ReadingSheet.h"
#include "Biff/SheetGeometryReader.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/WorkbookGlobals.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

const uint8_t PNG[] = {0x89, 'P', 'N', 'G'};

// A store of one PNG picture.
std::vector<uint8_t> DrawingGroup()
{
    WorkbookGlobals pictures;
    pictures.AddPicture(Picture::FORMAT_PNG, PNG, sizeof(PNG));
    return RecordBytes(MsoDrawingGroupRecord(&pictures));
}

// A shape over columns 1-2, rows 1-2, with these properties.
std::vector<uint8_t> Drawing(const std::function<void(OfficeArtFOPTRecord*)>& addProperties)
{
    OfficeArtSpContainerRecord shape;
    auto pFopt = new OfficeArtFOPTRecord();
    addProperties(pFopt);
    shape.AddOfficeArtRecord(pFopt);
    shape.AddOfficeArtRecord(new OfficeArtClientAnchorSheetRecord(1, 0, 1, 0, 3, 0, 3, 0));
    return RecordBytes(MsoDrawingRecord(&shape));
}

std::vector<uint8_t> Pib(uint32_t nBlipId)
{
    return Drawing([=](OfficeArtFOPTRecord* p) {
        p->AddProperty(OfficeArtFOPTRecord::PROPERTY_PIB, true, false, nBlipId, nullptr);
    });
}

// An OBJ of that object type, which the writer constructor takes only for pictures and charts.
std::vector<uint8_t> Obj(uint16_t nObjectType)
{
    std::vector<uint8_t> bytes = RecordBytes(ObjRecord(1, BiffStructure::OBJ_TYPE_PICTURE));
    // Behind the record header: ftCmo's ft and cb, then ot.
    bytes[4 + 4] = static_cast<uint8_t>(nObjectType);
    return bytes;
}

// "format X,Y WxH" per picture read from the OBJ that ends the records.
std::vector<std::string> PicturesOf(const std::vector<uint8_t>& records)
{
    ReadingSheet sheet(DrawingGroup());
    SheetGeometryReader geometry(sheet.GetSheet());
    PictureReader reader(sheet.GetSheet(), sheet.GetGlobals(), &geometry);
    const std::unique_ptr<BiffRecordList> pList = ReadWorksheetRecords(records);
    // Behind the BOF, in front of the EOF.
    const uint32_t nObj = pList->GetNumRecord() - 2;
    reader.ReadObj(*static_cast<const ObjRecord*>(pList->GetRecordByIndex(nObj)),
                   nObj == 1 ? nullptr : pList->GetRecordByIndex(nObj - 1));
    std::vector<std::string> lines;
    for (uint16_t i = 0; i < sheet.GetSheet()->GetNumPicture(); ++i) {
        const Picture* p = sheet.GetSheet()->GetPictureByIndex(i);
        lines.push_back(std::to_string(p->GetFormat()) + " " + std::to_string(p->GetX()) + "," +
                        std::to_string(p->GetY()) + " " + std::to_string(p->GetWidth()) + "x" +
                        std::to_string(p->GetHeight()) + " " +
                        std::string(p->GetData(), p->GetData() + p->GetDataSize()).substr(1));
    }
    return lines;
}

}  // namespace

TEST(PictureReader, PictureObjectsWithTheirShape)
{
    const std::string sPicture = std::to_string(Picture::FORMAT_PNG) + " 1,1 128x40 PNG";
    // A complex property's op counts its data: read as a BLIP id, it would name the picture.
    const uint8_t complexData[] = {1};
    const struct Case {
        const char* szName;
        std::vector<uint8_t> records;
        std::vector<std::string> pictures;
    } cases[] = {
        {"picture", Concat({Pib(1), Obj(BiffStructure::OBJ_TYPE_PICTURE)}), {sPicture}},
        {"chart frame", Concat({Pib(1), Obj(BiffStructure::OBJ_TYPE_CHART)}), {}},
        {"other object", Concat({Pib(1), Obj(BiffStructure::OBJ_TYPE_PICTURE + 1)}), {}},
        {"no drawing in front", Obj(BiffStructure::OBJ_TYPE_PICTURE), {}},
        {"pib 0", Concat({Pib(0), Obj(BiffStructure::OBJ_TYPE_PICTURE)}), {}},
        {"pib past the store", Concat({Pib(2), Obj(BiffStructure::OBJ_TYPE_PICTURE)}), {}},
        {"no pib",
         Concat({Drawing([](OfficeArtFOPTRecord* p) { p->AddProperty(0x0105, false, false, 1, nullptr); }),
                 Obj(BiffStructure::OBJ_TYPE_PICTURE)}),
         {}},
        {"complex pib",
         Concat({Drawing([&](OfficeArtFOPTRecord* p) {
                     p->AddProperty(OfficeArtFOPTRecord::PROPERTY_PIB, false, true, 1, complexData);
                 }),
                 Obj(BiffStructure::OBJ_TYPE_PICTURE)}),
         {}},
        {"first pib taken",
         Concat({Drawing([](OfficeArtFOPTRecord* p) {
                     p->AddProperty(OfficeArtFOPTRecord::PROPERTY_PIB, true, false, 1, nullptr);
                     p->AddProperty(OfficeArtFOPTRecord::PROPERTY_PIB, true, false, 2, nullptr);
                 }),
                 Obj(BiffStructure::OBJ_TYPE_PICTURE)}),
         {sPicture}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(PicturesOf(c.records), c.pictures);
    }
}
