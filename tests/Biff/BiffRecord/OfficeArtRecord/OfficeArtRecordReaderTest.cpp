/*
 * Checks how OfficeArt bytes become records: what the factory makes of whole and cut data, how
 * containers are searched, where BLIP images begin, and what property tables and entry counts
 * give. Most tests parse hand-written bytes or a serialised drawing through the factory and look
 * at the tree. One test calls the constructors directly instead, to see that each class refuses a
 * header of the wrong type. Parsed trees belong to the caller, and containers own their children.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGGBlockRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFRITContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSplitMenuColorContainerRecord.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// Returns null when the factory makes no record. Tests pass temporary vectors that are gone once
// the call returns, so the records must not depend on these bytes afterwards.
std::unique_ptr<OfficeArtRecord> Parse(const std::vector<uint8_t>& bytes)
{
    return std::unique_ptr<OfficeArtRecord>(
        OfficeArtRecord::CreateFromData(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

// GetWriteSize counts the record's header as well as its data, so the buffer fits what Write puts
// out.
std::vector<uint8_t> Serialise(const OfficeArtRecord& record)
{
    std::vector<uint8_t> bytes(record.GetWriteSize());
    record.Write(bytes.data());
    return bytes;
}

// The static cast is valid only for a container, so that is checked first. The reference is good
// as long as the record's owner lives.
const OfficeArtContainerRecord& AsContainer(const OfficeArtRecord& record)
{
    EXPECT_TRUE(record.IsContainer());
    return static_cast<const OfficeArtContainerRecord&>(record);
}

// A worksheet drawing as the worksheet writer builds it: the drawing, the
// group shape, and one picture shape with properties and an anchor.
std::unique_ptr<OfficeArtDgContainerRecord> MakeDrawing()
{
    // The split test relies on the sizes built here: an 8-byte drawing header, a 16-byte FDG
    // record, an 8-byte group header, then a group shape of 24 bytes holding nothing but an FSP.
    // Each release hands the record to the container it is added to. Adding a record ahead of the
    // picture shape would shift the offsets that test uses.
    auto pDrawing = std::make_unique<OfficeArtDgContainerRecord>();
    pDrawing->AddOfficeArtRecord(std::make_unique<OfficeArtFDGRecord>().release());
    auto pGroup = std::make_unique<OfficeArtSpgrContainerRecord>();
    auto pGroupShape = std::make_unique<OfficeArtSpContainerRecord>();
    pGroupShape->AddOfficeArtRecord(
        std::make_unique<OfficeArtFSPRecord>(0, 1024, true, true, false, false).release());
    pGroup->AddOfficeArtRecord(pGroupShape.release());
    auto pPicture = std::make_unique<OfficeArtSpContainerRecord>();
    pPicture->AddOfficeArtRecord(
        std::make_unique<OfficeArtFSPRecord>(75, 1025, false, false, true, true).release());
    auto pFopt = std::make_unique<OfficeArtFOPTRecord>();
    pFopt->AddProperty(0x0104, true, false, 1, nullptr);
    pPicture->AddOfficeArtRecord(pFopt.release());
    pPicture->AddOfficeArtRecord(
        std::make_unique<OfficeArtClientAnchorSheetRecord>(1, 512, 2, 0, 3, 768, 4, 128).release());
    pPicture->AddOfficeArtRecord(std::make_unique<OfficeArtClientDataRecord>().release());
    pGroup->AddOfficeArtRecord(pPicture.release());
    pDrawing->AddOfficeArtRecord(pGroup.release());
    return pDrawing;
}

}  // namespace

TEST(OfficeArtRecordReader, ReadsBackAWrittenDrawing)
{
    // The drawing is a temporary that is destroyed at the end of this statement, so what follows
    // can come from the bytes alone.
    const std::vector<uint8_t> bytes = Serialise(*MakeDrawing());
    const std::unique_ptr<OfficeArtRecord> pRecord = Parse(bytes);
    ASSERT_NE(pRecord, nullptr);
    ASSERT_EQ(pRecord->GetType(), OfficeArtRecord::TYPE_OFFICE_ART_DG_CONTAINER);
    const OfficeArtContainerRecord& drawing = AsContainer(*pRecord);
    // Only direct children count: the FDG and the group. The shapes belong to the group.
    EXPECT_EQ(drawing.GetNumOfficeArtRecord(), 2);

    // The anchor lies three levels down, in the picture shape inside the group, so finding it from
    // the drawing shows that the search descends. The eight arguments given in MakeDrawing must
    // come back in their order.
    auto pAnchor = static_cast<OfficeArtClientAnchorSheetRecord*>(
        drawing.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET));
    ASSERT_NE(pAnchor, nullptr);
    EXPECT_EQ(pAnchor->GetColL(), 1);
    EXPECT_EQ(pAnchor->GetDxL(), 512);
    EXPECT_EQ(pAnchor->GetRwT(), 2);
    EXPECT_EQ(pAnchor->GetDyT(), 0);
    EXPECT_EQ(pAnchor->GetColR(), 3);
    EXPECT_EQ(pAnchor->GetDxR(), 768);
    EXPECT_EQ(pAnchor->GetRwB(), 4);
    EXPECT_EQ(pAnchor->GetDyB(), 128);

    auto pFopt =
        static_cast<OfficeArtFOPTRecord*>(drawing.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_FOPT));
    ASSERT_NE(pFopt, nullptr);
    // An entry is found by its bare id 0x0104, although it was added with a flag set. Its value
    // starts behind the 2-byte id word.
    const ByteView entry = pFopt->FindEntry(0x0104);
    ASSERT_EQ(entry.GetSize(), OfficeArtFOPTRecord::ENTRY_SIZE);
    EXPECT_EQ(entry.GetUint32(2), 1u);
}

TEST(OfficeArtRecordReader, FactoryMakesWhatTheBytesHold)
{
    // Seven bytes are one short of a header, so there is nothing to make a record from.
    EXPECT_EQ(Parse(Hex("00 00 11 F0 00 00 00")), nullptr);

    // A bare header with length 0 is a valid record. Its data view is then empty and its pointer
    // null, so a reader has to look at the size first.
    const std::unique_ptr<OfficeArtRecord> pEmpty = Parse(Hex("00 00 11 F0 00 00 00 00"));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_NE(dynamic_cast<OfficeArtClientDataRecord*>(pEmpty.get()), nullptr);
    EXPECT_EQ(pEmpty->GetDataView().GetSize(), 0u);
    EXPECT_EQ(pEmpty->GetDataView().GetData(), nullptr);

    // An SpContainer must be whole.
    EXPECT_EQ(Parse(Hex("0F 00 04 F0 10 00 00 00 00 00 11 F0 00 00 00 00")), nullptr);
}

TEST(OfficeArtRecordReader, DrawingSplitOverRecordsParsesUpToTheEndOfItsBytes)
{
    // The first MSODRAWING of a worksheet holds the drawing up to the end of
    // the first picture's shape; later shapes follow in later records.
    const std::unique_ptr<OfficeArtDgContainerRecord> pDrawing = MakeDrawing();
    std::vector<uint8_t> bytes = Serialise(*pDrawing);
    const std::vector<uint8_t> secondShape(bytes.begin() + 8 + 16 + 8, bytes.end());
    // Leave out the picture shape: the bytes end behind the group shape.
    const uint32_t nGroupShapeEnd = 8 + 16 + 8 + 8 + 16;
    bytes.resize(nGroupShapeEnd);
    const std::unique_ptr<OfficeArtRecord> pFirst = Parse(bytes);
    ASSERT_NE(pFirst, nullptr);
    // The header keeps the length stated in the bytes, that of the whole drawing, and is not
    // reduced to the 56 bytes present.
    EXPECT_EQ(pFirst->GetHeader().recLen, pDrawing->GetHeader().recLen);
    const OfficeArtContainerRecord& drawing = AsContainer(*pFirst);
    // The group is still made although most of what it announces is absent: drawings and groups
    // may run past their bytes, shapes may not.
    ASSERT_EQ(drawing.GetNumOfficeArtRecord(), 2);
    const OfficeArtContainerRecord& group = AsContainer(*drawing.GetOfficeArtRecord(1));
    EXPECT_EQ(group.GetNumOfficeArtRecord(), 1);
    EXPECT_EQ(drawing.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET), nullptr);

    // Cut inside the picture shape: the shape is not made, the parse stops.
    bytes = Serialise(*pDrawing);
    // Taking off 4 bytes cuts into the empty client data record that ends the picture shape. The
    // shape's stated length then no longer fits, so the whole shape is dropped, including its
    // intact FSP, property table and anchor, and the group keeps one child.
    bytes.resize(bytes.size() - 4);
    const std::unique_ptr<OfficeArtRecord> pCut = Parse(bytes);
    ASSERT_NE(pCut, nullptr);
    EXPECT_EQ(AsContainer(*AsContainer(*pCut).GetOfficeArtRecord(1)).GetNumOfficeArtRecord(), 1);
}

TEST(OfficeArtRecordReader, RecordsWithoutAClassArePlainAndTheParseGoesOnBehindThem)
{
    // An SpContainer holding an unknown atom (0xF122), a container type
    // without a class (0xF005) holding a client anchor, then client data.
    const std::unique_ptr<OfficeArtRecord> pRecord =
        Parse(Hex("0F 00 04 F0 34 00 00 00"
                  "00 00 22 F1 02 00 00 00 AB CD"
                  "0F 00 05 F0 1A 00 00 00 00 00 10 F0 12 00 00 00 02 00 01 00 02 00 03 00 04 00 05 00 06 00 "
                  "07 00 08 00"
                  "00 00 11 F0 00 00 00 00"));
    ASSERT_NE(pRecord, nullptr);
    const OfficeArtContainerRecord& shape = AsContainer(*pRecord);
    ASSERT_EQ(shape.GetNumOfficeArtRecord(), 3);
    // The bytes AB CD read as 0xCDAB, lowest byte first. A record without a class still gives
    // access to its data.
    EXPECT_EQ(shape.GetOfficeArtRecord(0)->GetDataView().GetUint16(0), 0xCDAB);
    // Without a class the 0xF005 record stays plain data despite its container version, so the
    // anchor inside never becomes a record and the search at the end finds none. The parser skips
    // it by its stated length, 0x1A or 26 bytes, and so reaches the client data.
    EXPECT_FALSE(shape.GetOfficeArtRecord(1)->IsContainer());
    EXPECT_EQ(shape.GetOfficeArtRecord(2)->GetType(), OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_DATA);
    EXPECT_EQ(shape.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET), nullptr);
}

TEST(OfficeArtRecordReader, SearchTestsEachChildBeforeItsSubtreeAndEarlierSubtreesFirst)
{
    // Drawing: [SpContainer [client data #1]] [client data #2]
    const std::unique_ptr<OfficeArtRecord> pRecord =
        Parse(Hex("0F 00 02 F0 1A 00 00 00"
                  "0F 00 04 F0 0A 00 00 00 00 00 11 F0 02 00 00 00 01 00"
                  "00 00 11 F0 00 00 00 00"));
    ASSERT_NE(pRecord, nullptr);
    const OfficeArtContainerRecord& drawing = AsContainer(*pRecord);
    // The 2 data bytes tell the client data inside the shape from the empty one beside it. The
    // nested one wins because the first child's subtree is searched before the second child is
    // tested.
    const OfficeArtRecord* pFound = drawing.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_DATA);
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->GetDataView().GetSize(), 2u);
    // Searching for the shape's own type gives the child itself.
    EXPECT_EQ(drawing.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_SP_CONTAINER),
              drawing.GetOfficeArtRecord(0));
}

TEST(OfficeArtRecordReader, BlipImagesStartBehindOneOrTwoIdentifiers)
{
    // Any 16 bytes would do; the two differ only to be told apart. One more byte, FF in the data
    // below, stands between the last identifier and the image.
    const std::string sUid = "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11";
    const std::string sUid2 = "22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22";
    // The instance is the header word without its low nibble, so A0 46 is 0x46A. In each of these
    // rows an odd instance has two identifiers and an even one has one.
    const struct {
        const char* szHeader;
        bool bSecondUid;
    } CASES[] = {
        {"A0 46 1D F0", false},  // JPEG 0x46A
        {"B0 46 1D F0", true},   // JPEG 0x46B
        {"00 6E 1E F0", false},  // PNG 0x6E0
        {"10 6E 1E F0", true},   // PNG 0x6E1
        {"30 6E 2A F0", true},   // JPEG CMYK 0x6E3
        {"20 6E 2A F0", false},  // JPEG CMYK 0x6E2
        {"80 7A 1F F0", false},  // DIB 0x7A8
        {"90 7A 1F F0", true},   // DIB 0x7A9
        {"40 6E 29 F0", false},  // TIFF 0x6E4
        {"50 6E 29 F0", true},   // TIFF 0x6E5
    };
    for (const auto& testCase : CASES) {
        const std::string sData = sUid + (testCase.bSecondUid ? " " + sUid2 : "") + " FF 89 50 4E 47";
        // The data comes to 21 bytes with one identifier and 37 with two, so the length fits in
        // the first of its four bytes and the others can be zero.
        const uint32_t nDataSize = static_cast<uint32_t>(Hex(sData).size());
        std::vector<uint8_t> bytes = Hex(testCase.szHeader);
        bytes.insert(bytes.end(), {static_cast<uint8_t>(nDataSize), 0, 0, 0});
        const std::vector<uint8_t> data = Hex(sData);
        bytes.insert(bytes.end(), data.begin(), data.end());

        const std::unique_ptr<OfficeArtRecord> pRecord = Parse(bytes);
        auto pBlip = dynamic_cast<OfficeArtBlipRecord*>(pRecord.get());
        ASSERT_NE(pBlip, nullptr) << testCase.szHeader;
        // An identifier too few or too many would shift the start by 16 bytes. With two present
        // but only one skipped, the size would be 20 instead of 4.
        ASSERT_EQ(pBlip->GetImageDataSize(), 4u) << testCase.szHeader;
        EXPECT_EQ(std::vector<uint8_t>(pBlip->GetImageData(), pBlip->GetImageData() + 4), Hex("89 50 4E 47"))
            << testCase.szHeader;
    }
}

TEST(OfficeArtRecordReader, FbseEmbedsTheBlipBehindItsName)
{
    // FBSE with cbName 2, a 2-byte name, then a PNG BLIP holding "AB".
    const std::vector<uint8_t> bytes =
        Hex("62 00 07 F0 41 00 00 00"
            "06 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 1B 00 00 00 01 00 00 00 00 00 00 00"
            "00 02 00 00 4E 00"
            "00 6E 1E F0 13 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 41 42");
    const std::unique_ptr<OfficeArtRecord> pRecord = Parse(bytes);
    auto pFbse = dynamic_cast<OfficeArtFBSERecord*>(pRecord.get());
    ASSERT_NE(pFbse, nullptr);
    ASSERT_NE(pFbse->GetBlipRecord(), nullptr);
    EXPECT_EQ(pFbse->GetBlipRecord()->GetImageDataSize(), 2u);
    // Getting the second image byte right shows that the name was skipped. Reading the BLIP right
    // behind the fixed fields would take the name as the start of its header.
    EXPECT_EQ(pFbse->GetBlipRecord()->GetImageData()[1], 'B');
}

TEST(OfficeArtRecordReader, FritCountsItsEntries)
{
    // The count comes from the instance, 2 in the word 0x0020, and has to agree with the data: 8
    // bytes at 4 bytes an entry.
    const std::unique_ptr<OfficeArtRecord> pRecord =
        Parse(Hex("20 00 18 F1 08 00 00 00 01 02 03 04 05 06 07 08"));
    auto pFrit = dynamic_cast<OfficeArtFRITContainerRecord*>(pRecord.get());
    ASSERT_NE(pFrit, nullptr);
    EXPECT_EQ(pFrit->GetNumFRIT(), 2);
    // Instance 3 would need 12 bytes where 8 are given, so the parse throws and does not settle
    // for a smaller count.
    EXPECT_THROW(Parse(Hex("30 00 18 F1 08 00 00 00 01 02 03 04 05 06 07 08")), std::runtime_error);
}

TEST(OfficeArtRecordReader, DirectConstructionChecksTheType)
{
    // A container header of the wrong type, and an atom header of a type no record class has.
    const OfficeArtRecordHeader containerHeader = {0x000F, 0xF0FF, 0};
    const OfficeArtRecordHeader atomHeader = {0x0000, 0xF0FF, 0};
    // The strings are the conditions as written in the record classes, some with a class qualifier
    // and some without, so rewording a condition there means changing it here. Classes with
    // Container in their names are listed with the atom header when their records do not have
    // version F. In the last case both the version and the type are wrong, which shows that the
    // version is checked first.
    const struct {
        std::function<void()> construct;
        const char* szCheck;
    } CASES[] = {
        {[&] { OfficeArtDggContainerRecord(&containerHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_DGG_CONTAINER"},
        {[&] { OfficeArtBStoreContainerRecord(&containerHeader, nullptr, 0); },
         "m_header.recType == TYPE_OFFICE_ART_B_STORE_CONTAINER"},
        {[&] { OfficeArtDgContainerRecord(&containerHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_DG_CONTAINER"},
        {[&] { OfficeArtSpgrContainerRecord(&containerHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_SPGR_CONTAINER"},
        {[&] { OfficeArtSpContainerRecord(&containerHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_SP_CONTAINER"},
        {[&] { OfficeArtFDGGBlockRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == TYPE_OFFICE_ART_FDGG_BLOCK"},
        {[&] { OfficeArtFBSERecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FBSE"},
        {[&] { OfficeArtFDGRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FDG"},
        {[&] { OfficeArtFSPGRRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FSPGR"},
        {[&] { OfficeArtFSPRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FSP"},
        {[&] { OfficeArtFOPTRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FOPT"},
        {[&] { OfficeArtClientAnchorSheetRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET"},
        {[&] { OfficeArtClientDataRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_DATA"},
        {[&] { OfficeArtSplitMenuColorContainerRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER"},
        {[&] { OfficeArtFRITContainerRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FRIT_CONTAINER"},
        {[&] { OfficeArtBlipRecord(&atomHeader, nullptr, 0); },
         "m_header.recType == TYPE_OFFICE_ART_BLIP_EMF || m_header.recType == TYPE_OFFICE_ART_BLIP_WMF || "
         "m_header.recType == TYPE_OFFICE_ART_BLIP_PICT || m_header.recType == TYPE_OFFICE_ART_BLIP_JPEG || "
         "m_header.recType == TYPE_OFFICE_ART_BLIP_PNG || m_header.recType == TYPE_OFFICE_ART_BLIP_DIB || "
         "m_header.recType == TYPE_OFFICE_ART_BLIP_TIFF || m_header.recType == "
         "TYPE_OFFICE_ART_BLIP_JPEG_CMYK"},
        {[&] { OfficeArtDgContainerRecord(&atomHeader, nullptr, 0); }, "(m_header.nBitMask & 0xF) == 0xF"},
    };
    for (const auto& testCase : CASES) {
        try {
            testCase.construct();
            // Reached only when a constructor accepts the header, and names the check that should
            // have failed.
            ADD_FAILURE() << testCase.szCheck;
        } catch (const std::runtime_error& error) {
            // The quotes and line break around the text make it match the whole condition. Without
            // them, a condition that is merely part of a longer one would match too.
            EXPECT_NE(std::string(error.what()).find(std::string("'") + testCase.szCheck + "'\n"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(OfficeArtRecordReader, PropertyTableGivesTheValueOfASimpleProperty)
{
    // The instance in the first word gives the number of entries: 13 00 means one, 23 00 two. Ids
    // are compared without their flag bits, so 0x4104 and 0x0104 both match pib. In 0x8104 the
    // complex bit is set and the value 2 is the length of the data behind the table, so it is not
    // a simple value. In the cut case the second entry has 4 of its 6 bytes and is not used.
    const struct Case {
        const char* szName;
        const char* szTable;
        bool bFound;
        uint32_t nValue;
    } cases[] = {
        // clang-format off
        {"simple pib",           "13 00 0B F0 06 00 00 00  04 41 07 00 00 00",                   true, 7},
        {"pib behind another",   "23 00 0B F0 0C 00 00 00  7F 00 01 00 00 00  04 01 02 00 00 00", true, 2},
        {"the first pib taken",  "23 00 0B F0 0C 00 00 00  04 01 05 00 00 00  04 01 06 00 00 00", true, 5},
        {"complex pib",          "13 00 0B F0 08 00 00 00  04 81 02 00 00 00  AA BB",             false, 0},
        {"no pib",               "13 00 0B F0 06 00 00 00  05 01 01 00 00 00",                   false, 0},
        {"pib past the entries counted",
                                 "13 00 0B F0 0C 00 00 00  7F 00 01 00 00 00  04 01 02 00 00 00", false, 0},
        {"an entry cut short",   "23 00 0B F0 0A 00 00 00  7F 00 01 00 00 00  04 01 02 00",       false, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        const std::unique_ptr<OfficeArtRecord> pRecord = Parse(Hex(c.szTable));
        ASSERT_NE(pRecord, nullptr);
        ASSERT_EQ(pRecord->GetType(), OfficeArtRecord::TYPE_OFFICE_ART_FOPT);
        // The zero start doubles as a check: where no simple value is found, the expected 0 shows
        // that the output was not given some other value.
        uint32_t nValue = 0;
        EXPECT_EQ(static_cast<const OfficeArtFOPTRecord&>(*pRecord).FindSimpleValue(
                      OfficeArtFOPTRecord::PROPERTY_PIB, &nValue),
                  c.bFound);
        EXPECT_EQ(nValue, c.nValue);
    }
}
