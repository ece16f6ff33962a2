#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/RecordStream.h"
#include "Biff/WorkbookGlobalsWriter.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/WorkbookGlobals.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// Null stands for a missing drawing group as well as a missing store, because dynamic_cast gives
// null for a null pointer and for a record of another class.
const OfficeArtBStoreContainerRecord* FindPictureStore(const MsoDrawingGroupRecord& record)
{
    const OfficeArtDggContainerRecord* pDrawingGroup = record.GetOfficeArtDggContainerRecord();
    if (pDrawingGroup == nullptr)
        return nullptr;
    return dynamic_cast<const OfficeArtBStoreContainerRecord*>(
        pDrawingGroup->FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_B_STORE_CONTAINER));
}

// nBlipId counts from 1, so id 1 is entry 0 of the store. The record must have a picture store.
std::vector<uint8_t> ImageOf(const MsoDrawingGroupRecord& record, uint16_t nBlipId)
{
    auto pEntry =
        dynamic_cast<const OfficeArtFBSERecord*>(FindPictureStore(record)->GetOfficeArtRecord(nBlipId - 1));
    // ASSERT cannot be used in a function that returns a value, so the failure is noted here and
    // the test below returns an empty image.
    EXPECT_NE(pEntry, nullptr);
    if (pEntry == nullptr || pEntry->GetBlipRecord() == nullptr)
        return {};
    const OfficeArtBlipRecord* pBlip = pEntry->GetBlipRecord();
    return std::vector<uint8_t>(pBlip->GetImageData(), pBlip->GetImageData() + pBlip->GetImageDataSize());
}

}  // namespace

TEST(MsoDrawingGroupRecord, WritesTheDrawingGroupOfOnePicture)
{
    const std::vector<uint8_t> picture = Hex("01 02 03");
    WorkbookGlobals globals;
    globals.AddPicture(Picture::FORMAT_PNG, picture.data(), 3);
    MsoDrawingGroupRecord record(&globals);
    // The 167 bytes around the image are 8 for the container header, 32 for the first atom, 8 for
    // the store header, 44 for the entry's header and fixed fields, 25 for the blip up to its
    // image, 26 for the property table and 24 for the last atom.
    EXPECT_EQ(record.GetDataSize(), 167u + 3);
    EXPECT_TRUE(record.GetContinueOffsetVector().empty());

    const std::string sUid = "36 89 13 de fe 31 dd 44 d7 6d fe aa ce 14 bb 85";
    // Each length leaves out its own header: 17 + 3 bytes give the blip 0x14, its header and the
    // entry's 36 fixed bytes raise that to 0x40, and the entry's header makes the store 0x48.
    EXPECT_EQ(
        TestSupport::WrittenBytes(record),
        Hex("EB 00 AA 00"
            "0F 00 00 F0 A2 00 00 00"
            "00 00 06 F0 18 00 00 00 01 08 00 00 02 00 00 00 02 00 00 00 01 00 00 00 01 00 00 00 02 00 00 00"
            "1F 00 01 F0 48 00 00 00"
            "62 00 07 F0 40 00 00 00 06 06" +
            sUid +
            "FF 00 1C 00 00 00 01 00 00 00 00 00 00 00 00 00 06 00"
            "00 6E 1E F0 14 00 00 00" +
            sUid +
            "FF 01 02 03"
            "33 00 0B F0 12 00 00 00 BF 00 08 00 08 00 81 01 41 00 00 08 C0 01 40 00 00 08"
            "40 00 1E F1 10 00 00 00 0D 00 00 08 0C 00 00 08 17 00 00 08 F7 00 00 10"));
}

TEST(MsoDrawingGroupRecord, StoresPngAndJpegPicturesInTableOrder)
{
    const std::vector<uint8_t> png = Hex("89 50 4E 47 0D 0A");
    const std::vector<uint8_t> jpeg = Hex("FF D8 FF");
    WorkbookGlobals globals;
    globals.AddPicture(Picture::FORMAT_PNG, png.data(), static_cast<uint32_t>(png.size()));
    globals.AddPicture(Picture::FORMAT_JPEG, jpeg.data(), static_cast<uint32_t>(jpeg.size()));
    MsoDrawingGroupRecord written(&globals);
    // A second picture adds only its entry and blip, 69 bytes plus the image; the other 98 bytes
    // are shared.
    EXPECT_EQ(written.GetDataSize(), 98u + 69 + 6 + 69 + 3);

    const OfficeArtBStoreContainerRecord* pStore = FindPictureStore(written);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->GetHeader().nBitMask, 0x002F);
    const OfficeArtRecord* pJpegEntry = pStore->GetOfficeArtRecord(1);
    EXPECT_EQ(pJpegEntry->GetHeader().nBitMask, 0x0052);
    EXPECT_EQ(pJpegEntry->GetDataView().GetUint16(0), 0x0505);  // btWin32, btMacOS
    EXPECT_EQ(pJpegEntry->GetDataView().GetUint8(34), 2);
    // The entry's fixed fields end at byte 36, where the embedded blip's header starts with its
    // header word, followed by its type.
    EXPECT_EQ(pJpegEntry->GetDataView().GetUint16(36), 0x46A0);
    EXPECT_EQ(pJpegEntry->GetDataView().GetUint16(38), OfficeArtRecord::TYPE_OFFICE_ART_BLIP_JPEG);

    const std::unique_ptr<MsoDrawingGroupRecord> pRead =
        TestSupport::WriteAndReadBack<MsoDrawingGroupRecord>(written);
    EXPECT_EQ(FindPictureStore(*pRead)->GetNumOfficeArtRecord(), 2);
    EXPECT_EQ(ImageOf(*pRead, 1), png);
    EXPECT_EQ(ImageOf(*pRead, 2), jpeg);
}

TEST(MsoDrawingGroupRecord, SplitsIntoDrawingGroupRecordsBeyondOnePhysicalRecord)
{
    // With the 167 bytes around the image, 8057 fills one record of 8224 exactly, 8058 needs a
    // second for a single byte, and 3 * 8224 takes four.
    for (uint32_t nPictureSize : {8057u, 8058u, 3u * 8224}) {
        SCOPED_TRACE(nPictureSize);
        std::vector<uint8_t> picture(nPictureSize);
        for (uint32_t i = 0; i < nPictureSize; ++i)
            picture[i] = static_cast<uint8_t>(i * 13);
        WorkbookGlobals globals;
        globals.AddPicture(Picture::FORMAT_PNG, picture.data(), nPictureSize);
        MsoDrawingGroupRecord written(&globals);

        const uint32_t nDataSize = 167 + nPictureSize;
        std::vector<uint32_t> offsets;
        // The comparison is strict because data that ends exactly at 8224 needs no further record.
        for (uint32_t nOffset = 8224; nOffset < nDataSize; nOffset += 8224)
            offsets.push_back(nOffset);
        EXPECT_EQ(written.GetContinueOffsetVector(), offsets);

        const std::vector<uint8_t> bytes = TestSupport::WrittenBytes(written);
        ASSERT_EQ(bytes.size(), written.GetTotalSize());
        // The second physical record is a drawing group record again, later ones CONTINUE.
        std::vector<uint16_t> types, expectedTypes = {0x00EB};
        const ByteView view(bytes.data(), bytes.size());
        // Steps from one physical record to the next: 4 header bytes plus the length stored at
        // offset 2.
        for (size_t nOffset = 0; nOffset < bytes.size(); nOffset += 4 + view.GetUint16(nOffset + 2))
            types.push_back(view.GetUint16(nOffset));
        for (size_t i = 0; i < offsets.size(); ++i)
            expectedTypes.push_back(i == 0 ? 0x00EB : 0x003C);
        EXPECT_EQ(types, expectedTypes);
        TestSupport::RecordStream stream(bytes);
        EXPECT_EQ(ImageOf(*stream.ReadRecord<MsoDrawingGroupRecord>(), 1), picture);
    }
}

// The size Save checks before building anything is the size of what is built:
// each form's header counted, across the record's continuation boundaries,
// and a metafile counted by its deflated bytes.
TEST(MsoDrawingGroupRecord, SizeComputedBeforeBuildingIsTheSizeBuilt)
{
    std::vector<uint8_t> bytes(20000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 300);
    const uint32_t FORMATS[] = {Picture::FORMAT_PNG, Picture::FORMAT_JPEG, Picture::FORMAT_EMF,
                                Picture::FORMAT_WMF, Picture::FORMAT_PICT, Picture::FORMAT_DIB,
                                Picture::FORMAT_TIFF};
    const uint32_t SIZES[] = {0, 1, 3, 8000, 8224, 20000};
    for (uint32_t nSize : SIZES) {
        std::vector<std::unique_ptr<Picture>> pictures;
        for (uint32_t nFormat : FORMATS)
            pictures.push_back(std::make_unique<Picture>(bytes.data(), nSize, nFormat, nullptr));
        for (size_t nCount = 1; nCount <= pictures.size(); ++nCount) {
            SCOPED_TRACE(std::to_string(nSize) + " bytes, " + std::to_string(nCount) + " pictures");
            WorkbookGlobals globals;
            for (size_t i = 0; i < nCount; ++i)
                globals.AddPicture(OfficeArtBlipRecord::MakePictureEntry(*pictures[i]));
            MsoDrawingGroupRecord record(&globals);
            EXPECT_EQ(WorkbookGlobalsWriter::GetDrawingGroupTotalSize(&globals),
                      TestSupport::WrittenBytes(record).size());
        }
    }
}

TEST(MsoDrawingGroupRecord, ReaderRefusesDataThatIsNoDrawingGroup)
{
    const char* const CASES[] = {
        "01 02 03",                                         // too short for a record
        "0F 00 04 F0 00 00 00 00",                          // a whole record of another type
        "0F 00 00 F0 40 00 00 00 00 00 06 F0 18 00 00 00",  // a drawing group cut short
    };
    for (const char* szData : CASES) {
        SCOPED_TRACE(szData);
        const auto read = [szData] {
            return TestSupport::ReadFromBytes<MsoDrawingGroupRecord>(BiffRecord::TYPE_MSO_DRAWING_GROUP,
                                                                     Hex(szData));
        };
        EXPECT_EQ(TestSupport::FailedCheck(read),
                  "pOfficeArtRecord->GetType() == OfficeArtRecord::TYPE_OFFICE_ART_DGG_CONTAINER");

        // A handler that carries on gets a record without a drawing group.
        TestSupport::CarryOnAfterFailedChecks carryOn;
        // The same read that threw above returns a record while carryOn is alive, so carryOn must
        // be declared after the FailedCheck call.
        EXPECT_EQ(read()->GetOfficeArtDggContainerRecord(), nullptr);
        EXPECT_EQ(carryOn.GetFailedChecks(), 1);
    }
}
