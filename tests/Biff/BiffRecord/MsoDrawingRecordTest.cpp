#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/RecordStream.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/WorkbookGlobals.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

std::unique_ptr<OfficeArtSpContainerRecord> MakePictureShape(uint32_t nIndex, uint32_t nBlipId, uint16_t colL)
{
    auto pShape = std::make_unique<OfficeArtSpContainerRecord>();
    pShape->AddOfficeArtRecord(
        std::make_unique<OfficeArtFSPRecord>(75, 1025 + nIndex, false, false, true, true).release());
    auto pFopt = std::make_unique<OfficeArtFOPTRecord>();
    pFopt->AddProperty(0x007F, false, false, 0x01FB0080, nullptr);
    pFopt->AddProperty(0x0104, true, false, nBlipId, nullptr);
    const uint8_t name[20] = {'P', 0, 'i', 0, 'c', 0, 't', 0, 'u', 0, 'r', 0, 'e', 0, ' ', 0, '1', 0};
    pFopt->AddProperty(0x0380, true, true, sizeof(name), name);
    pShape->AddOfficeArtRecord(pFopt.release());
    pShape->AddOfficeArtRecord(
        std::make_unique<OfficeArtClientAnchorSheetRecord>(colL, 0, 1, 0, colL + 3, 128, 5, 256).release());
    pShape->AddOfficeArtRecord(std::make_unique<OfficeArtClientDataRecord>().release());
    return pShape;
}

// A worksheet's drawing of two pictures, built as the worksheet writer
// builds it; *pFirstPart is the length of the drawing up to the end of the
// first picture's shape.
std::unique_ptr<OfficeArtDgContainerRecord> MakeDrawing(OfficeArtSpContainerRecord** ppSecondShape,
                                                        uint32_t* pFirstPart)
{
    auto pDrawing = std::make_unique<OfficeArtDgContainerRecord>();
    pDrawing->AddOfficeArtRecord(std::make_unique<OfficeArtFDGRecord>().release());
    auto pGroup = std::make_unique<OfficeArtSpgrContainerRecord>();
    auto pGroupShape = std::make_unique<OfficeArtSpContainerRecord>();
    pGroupShape->AddOfficeArtRecord(std::make_unique<OfficeArtFSPGRRecord>().release());
    pGroupShape->AddOfficeArtRecord(
        std::make_unique<OfficeArtFSPRecord>(0, 1024, true, true, false, false).release());
    pGroup->AddOfficeArtRecord(pGroupShape.release());
    pGroup->AddOfficeArtRecord(MakePictureShape(0, 1, 2).release());
    *pFirstPart = static_cast<uint32_t>(pGroup->GetWriteSize() + pDrawing->GetWriteSize());
    *ppSecondShape = MakePictureShape(1, 2, 9).release();
    pGroup->AddOfficeArtRecord(*ppSecondShape);
    pDrawing->AddOfficeArtRecord(pGroup.release());
    return pDrawing;
}

void ExpectAnchor(const SheetAnchor* pAnchor, uint16_t colL)
{
    ASSERT_NE(pAnchor, nullptr);
    const SheetAnchor expected = {colL, 0, 1, 0, static_cast<uint16_t>(colL + 3), 128, 5, 256};
    EXPECT_EQ(std::vector<uint16_t>(&pAnchor->colL, &pAnchor->colL + 8),
              std::vector<uint16_t>(&expected.colL, &expected.colL + 8));
}

uint32_t BlipIdOf(const MsoDrawingRecord& record)
{
    const uint8_t* pEntry = record.FindProperty(0x0104);
    EXPECT_NE(pEntry, nullptr);
    if (pEntry == nullptr)
        return 0;
    const ByteView entry(pEntry, 6);
    EXPECT_EQ(entry.GetUint16(0), 0x4104);
    return entry.GetUint32(2);
}

}  // namespace

TEST(MsoDrawingRecord, SplitDrawingReadsBackPieceByPiece)
{
    OfficeArtSpContainerRecord* pSecondShape = nullptr;
    uint32_t nFirstPart = 0;
    const std::unique_ptr<OfficeArtDgContainerRecord> pDrawing = MakeDrawing(&pSecondShape, &nFirstPart);

    MsoDrawingRecord first(pDrawing.get(), nFirstPart);
    MsoDrawingRecord second(pSecondShape);
    EXPECT_EQ(first.GetDataSize(), nFirstPart);
    EXPECT_EQ(uint64_t{first.GetDataSize()} + second.GetDataSize(), pDrawing->GetWriteSize());
    EXPECT_EQ(first.GetAnchor(), nullptr);  // records built for writing keep bytes only

    // Joined, the two records hold the whole drawing.
    std::vector<uint8_t> whole(pDrawing->GetWriteSize());
    pDrawing->Write(whole.data());
    std::vector<uint8_t> joined(first.GetData(), first.GetData() + first.GetDataSize());
    joined.insert(joined.end(), second.GetData(), second.GetData() + second.GetDataSize());
    EXPECT_EQ(joined, whole);

    const std::unique_ptr<MsoDrawingRecord> pFirst = TestSupport::WriteAndReadBack<MsoDrawingRecord>(first);
    ExpectAnchor(pFirst->GetAnchor(), 2);
    EXPECT_EQ(BlipIdOf(*pFirst), 1u);
    const std::unique_ptr<MsoDrawingRecord> pSecond = TestSupport::WriteAndReadBack<MsoDrawingRecord>(second);
    ExpectAnchor(pSecond->GetAnchor(), 9);
    EXPECT_EQ(BlipIdOf(*pSecond), 2u);
}

TEST(MsoDrawingRecord, GroupShapeAloneHasNoAnchor)
{
    auto pGroupShape = std::make_unique<OfficeArtSpContainerRecord>();
    pGroupShape->AddOfficeArtRecord(std::make_unique<OfficeArtFSPGRRecord>().release());
    pGroupShape->AddOfficeArtRecord(
        std::make_unique<OfficeArtFSPRecord>(0, 1024, true, true, false, false).release());
    MsoDrawingRecord written(pGroupShape.get());
    const std::unique_ptr<MsoDrawingRecord> pRead = TestSupport::WriteAndReadBack<MsoDrawingRecord>(written);
    EXPECT_EQ(pRead->GetAnchor(), nullptr);
    EXPECT_EQ(pRead->FindProperty(0x0104), nullptr);
}

TEST(MsoDrawingRecord, DataWithoutADrawingOrShapeGivesNoAnchorAndNoProperty)
{
    const char* const CASES[] = {
        "",                                                             // no data
        "0F 00 04 F0 00",                                               // less than a header
        "0F 00 04 F0 40 00 00 00 00 00 11 F0 00 00 00 00",              // a shape that runs past the data
        "13 00 0B F0 06 00 00 00 04 41 01 00 00 00",                    // a property table on its own
        "0F 00 04 F0 0C 00 00 00 00 00 10 F0 04 00 00 00 02 00 01 00",  // an anchor cut short
    };
    for (const char* szData : CASES) {
        SCOPED_TRACE(szData);
        const std::unique_ptr<MsoDrawingRecord> pRead =
            TestSupport::ReadFromBytes<MsoDrawingRecord>(BiffRecord::TYPE_MSO_DRAWING, Hex(szData));
        EXPECT_EQ(pRead->GetAnchor(), nullptr);
        EXPECT_EQ(pRead->FindProperty(0x0104), nullptr);
    }
}

TEST(MsoDrawingRecord, XlrdWalksTheDrawingAndObjectRecords)
{
    const std::vector<uint8_t> picture = Hex("89 50 4E 47");
    WorkbookGlobals pictures;
    pictures.AddPicture(Picture::FORMAT_PNG, picture.data(), 4);
    pictures.AddPicture(Picture::FORMAT_PNG, picture.data(), 4);

    // Assembled by hand until the workbook-globals writer exists, which will then build it.
    BiffRecordList globals;
    globals.AddRecord(new BofRecord(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS));
    globals.AddRecord(new MsoDrawingGroupRecord(&pictures));
    auto pSheet = new SheetRecord("Sheet1");
    globals.AddRecord(pSheet);
    globals.AddRecord(new BiffRecord(BiffRecord::TYPE_EOF, 0));

    OfficeArtSpContainerRecord* pSecondShape = nullptr;
    uint32_t nFirstPart = 0;
    const std::unique_ptr<OfficeArtDgContainerRecord> pDrawing = MakeDrawing(&pSecondShape, &nFirstPart);
    BiffRecordList worksheet;
    worksheet.AddRecord(new BofRecord(BofRecord::BOF_TYPE_WORKSHEET));
    worksheet.AddRecord(new MsoDrawingRecord(pDrawing.get(), nFirstPart));
    worksheet.AddRecord(new ObjRecord(0, BiffStructure::OBJ_TYPE_PICTURE));
    worksheet.AddRecord(new MsoDrawingRecord(pSecondShape));
    worksheet.AddRecord(new ObjRecord(1, BiffStructure::OBJ_TYPE_PICTURE));
    worksheet.AddRecord(new BiffRecord(BiffRecord::TYPE_EOF, 0));
    pSheet->SetStreamPosition(globals.GetSize());

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    globals.Write(pStream);
    worksheet.Write(pStream);
    const std::string sPath = TestSupport::TemporaryPath("drawing.xls");
    ASSERT_TRUE(compoundFile.Save(sPath.c_str()));

    EXPECT_EQ(TestSupport::RunPythonTool("xlrd_drawing_dump.py", {sPath}), "anchor 2 0 1 0 5 128 5 256\n"
                                                                           "obj 8 0\n"
                                                                           "anchor 9 0 1 0 12 128 5 256\n"
                                                                           "obj 8 1\n");
}
