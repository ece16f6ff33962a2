/*
 * Builds drawing records in memory, writes them out and compares the bytes with hex images spelled
 * out in the tests. The writer tests go through Serialise, which also holds a record's announced
 * size against what Write produces. From single records the tests move on to containers, whose
 * recLen has to follow their children, then to the property table and to pictures in seven
 * formats. The later tests feed input that must be refused and look at who frees a rejected child
 * and whether the container is unchanged.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGGBlockRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSplitMenuColorContainerRecord.h"
#include "Biff/XlsBuilder.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/PictureEntry.h"

using namespace Ledgerkite;
using TestSupport::CarryOnAfterFailedChecks;
using TestSupport::Concat;
using TestSupport::FailsCheck;
using TestSupport::Hex;
using TestSupport::Uint32Bytes;

namespace {

// The buffer has exactly GetWriteSize() bytes and Write returns the position after its last byte,
// so the comparison fails when the two disagree in either direction. Write runs before that
// comparison: a record that announces too little has already written past the vector by then.
std::vector<uint8_t> Serialise(const OfficeArtRecord& record)
{
    std::vector<uint8_t> bytes(record.GetWriteSize());
    const uint8_t* pEnd = record.Write(bytes.data());
    EXPECT_EQ(pEnd, bytes.data() + bytes.size());
    return bytes;
}

// Returns the filled table as a base pointer, so that a row with properties fits the same make
// signature as the rows that only construct a record.
std::unique_ptr<OfficeArtRecord> FoptWith(const std::function<void(OfficeArtFOPTRecord&)>& addProperties)
{
    auto pFopt = std::make_unique<OfficeArtFOPTRecord>();
    addProperties(*pFopt);
    return pFopt;
}

}  // namespace

// Each image starts with an 8-byte little-endian header: a 16-bit mask, a 16-bit type and a 32-bit
// length that leaves out the header itself. The mask keeps the version in its low 4 bits and the
// instance above them. For the picture shape, 75 is 0x4B, and 0x4B shifted by 4 with version 2
// gives 0x04B2, written as B2 04.
TEST(OfficeArtRecordWriter, WritesTheFixedByteImages)
{
    // The rows hold factories, not records, because a unique_ptr cannot be copied out of the
    // braced list; a std::function can. A record is therefore built only when its row runs.
    const struct {
        const char* szName;
        std::function<std::unique_ptr<OfficeArtRecord>()> make;
        const char* szBytes;
    } CASES[] = {
        {"empty container", [] { return std::make_unique<OfficeArtDgContainerRecord>(); },
         "0F 00 02 F0 00 00 00 00"},
        {"group shape",
         [] { return std::make_unique<OfficeArtFSPRecord>(0, 1024, true, true, false, false); },
         "02 00 0A F0 08 00 00 00 00 04 00 00 05 00 00 00"},
        {"picture shape",
         [] { return std::make_unique<OfficeArtFSPRecord>(75, 1025, false, false, true, true); },
         "B2 04 0A F0 08 00 00 00 01 04 00 00 00 0A 00 00"},
        {"split menu colours", [] { return std::make_unique<OfficeArtSplitMenuColorContainerRecord>(); },
         "40 00 1E F1 10 00 00 00 0D 00 00 08 0C 00 00 08 17 00 00 08 F7 00 00 10"},
        {"drawing", [] { return std::make_unique<OfficeArtFDGRecord>(); },
         "10 00 08 F0 08 00 00 00 03 00 00 00 03 04 00 00"},
        {"group rectangle", [] { return std::make_unique<OfficeArtFSPGRRecord>(); },
         "01 00 09 F0 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"client data", [] { return std::make_unique<OfficeArtClientDataRecord>(); },
         "00 00 11 F0 00 00 00 00"},
        {"client anchor",
         [] { return std::make_unique<OfficeArtClientAnchorSheetRecord>(1, 2, 3, 4, 5, 6, 7, 8); },
         "00 00 10 F0 12 00 00 00 02 00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00"},
        {"drawing group block of 3 pictures", [] { return std::make_unique<OfficeArtFDGGBlockRecord>(3); },
         "00 00 06 F0 18 00 00 00 01 08 00 00 02 00 00 00 04 00 00 00 01 00 00 00 01 00 00 00 06 00 00 00"},
        {"empty property table", [] { return std::make_unique<OfficeArtFOPTRecord>(); },
         "03 00 0B F0 00 00 00 00"},
        {"one BLIP id property",
         [] {
             // The first flag sets bit 0x4000 of the stored opid, so 0x0104 is written as 0x4104,
             // bytes 04 41. The instance in the header is the number of properties: 1 shifted by 4
             // with version 3 gives 13 00.
             return FoptWith(
                 [](OfficeArtFOPTRecord& fopt) { fopt.AddProperty(0x0104, true, false, 1, nullptr); });
         },
         "13 00 0B F0 06 00 00 00 04 41 01 00 00 00"},
        {"complex data moves behind a later entry",
         [] {
             return FoptWith([](OfficeArtFOPTRecord& fopt) {
                 const uint8_t name[4] = {'P', 0, 0, 0};
                 // For a complex property the 4-byte value is the length of its data, and the
                 // second flag adds bit 0x8000: 0x0380 becomes 0xC380. The data itself has to stay
                 // behind all the 6-byte entries, so adding the next property pushes it back. The
                 // length comes to 2 * 6 + 4 = 16, the 10 in the header.
                 fopt.AddProperty(0x0380, true, true, 4, name);
                 fopt.AddProperty(0x0104, true, false, 7, nullptr);
             });
         },
         "23 00 0B F0 10 00 00 00 80 C3 04 00 00 00 04 41 07 00 00 00 50 00 00 00"},
    };
    for (const auto& testCase : CASES)
        EXPECT_EQ(Serialise(*testCase.make()), Hex(testCase.szBytes)) << testCase.szName;
}

// The shape is filled before the group receives it, so the group has to count a child that already
// has content. Filling the shape after handing it over is not covered here.
TEST(OfficeArtRecordWriter, ContainersCountTheChildrenAddedBottomUp)
{
    auto pShape = std::make_unique<OfficeArtSpContainerRecord>();
    // release() gives up ownership in the call itself, since the container takes a raw pointer and
    // owns it from then on.
    pShape->AddOfficeArtRecord(std::make_unique<OfficeArtFSPGRRecord>().release());
    pShape->AddOfficeArtRecord(
        std::make_unique<OfficeArtFSPRecord>(0, 1024, true, true, false, false).release());
    OfficeArtSpgrContainerRecord group;
    // Taken before release() empties pShape. It serves only to show that the group hands back the
    // very same object.
    OfficeArtSpContainerRecord* pAdded = pShape.get();
    group.AddOfficeArtRecord(pShape.release());

    // recLen covers the shape's header (8), the group rectangle (24) and the FSP (16), 48 in all
    // or 0x30. The write size adds the group's own 8-byte header and comes to 56.
    EXPECT_EQ(group.GetHeader().recLen, 8u + 24 + 16);
    EXPECT_EQ(group.GetWriteSize(), 8u + 8 + 24 + 16);
    const std::vector<uint8_t> bytes = Serialise(group);
    // The first 16 bytes are the two nested headers. The inner length is 24 + 16 = 40, or 0x28,
    // which is 8 less than the outer one.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 16),
              Hex("0F 00 03 F0 30 00 00 00 0F 00 04 F0 28 00 00 00"));
    EXPECT_EQ(group.GetNumOfficeArtRecord(), 1);
    EXPECT_EQ(group.GetOfficeArtRecord(0), pAdded);
    try {
        // Index 1 equals the number of children, the first value past the valid range.
        group.GetOfficeArtRecord(1);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'nIndex < m_pOfficeArtRecordVector.size()'\n"),
                  std::string::npos);
    }
}

TEST(OfficeArtRecordWriter, PropertiesAreFoundByOpid)
{
    OfficeArtFOPTRecord fopt;
    // The initialiser names 4 bytes and the language zeroes the other 16; all 20 count as complex
    // data.
    const uint8_t name[20] = {'P', 0, 'i', 0};
    fopt.AddProperty(0x007F, false, false, 0x01FB0080, nullptr);
    fopt.AddProperty(0x0380, true, true, sizeof(name), name);
    fopt.AddProperty(0x0104, true, false, 2, nullptr);

    // The search takes the bare opid although the entry is stored with its flag bits, as the
    // 0x4104 below shows. The entry sits behind the complex one, so the lookup must not mistake
    // the 20 data bytes for entries.
    const ByteView entry = fopt.FindEntry(0x0104);
    ASSERT_EQ(entry.GetSize(), OfficeArtFOPTRecord::ENTRY_SIZE);
    EXPECT_EQ(entry.GetUint16(0), 0x4104);
    EXPECT_EQ(entry.GetUint32(2), 2u);
    EXPECT_EQ(fopt.GetInstance(), 3);
    EXPECT_EQ(fopt.GetHeader().recLen, 3 * 6 + 20u);
    // An opid that is not in the table yields an empty view, not a failed check.
    EXPECT_EQ(fopt.FindEntry(0x0105).GetSize(), 0u);
}

// The opid has 14 bits because the two above them are the flags, which makes 0x4000 the smallest
// value refused. The second row announces 4 bytes of complex data but passes a null pointer.
TEST(OfficeArtRecordWriter, PropertyChecksComeBeforeAnyChange)
{
    const struct {
        uint16_t opid;
        bool fComplex;
        const char* szCheck;
    } CASES[] = {
        {0x4000, false, "opid <= 0x3FFF"},
        {0x0380, true, "fComplex == 0x0 || pComplexData != NULL"},
    };
    for (const auto& testCase : CASES) {
        OfficeArtFOPTRecord fopt;
        try {
            fopt.AddProperty(testCase.opid, false, testCase.fComplex, 4, nullptr);
            ADD_FAILURE() << testCase.szCheck;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("'") + testCase.szCheck + "'\n"),
                      std::string::npos)
                << error.what();
        }
        // The length and the instance are both still 0, so a refused property leaves no half-made
        // entry behind.
        EXPECT_EQ(fopt.GetHeader().recLen, 0u);
        EXPECT_EQ(fopt.GetInstance(), 0);
    }
}

// A bitmap's BLIP is 16 identifier bytes, a tag byte FF and the picture: 16 + 1 + 3 = 20, or 0x14.
// A metafile has a 34-byte header in place of the tag and stores the data deflated: 16 + 34 + 20 =
// 70, or 0x46. The FBSE puts 36 bytes of its own before the complete BLIP, so its lengths are 36 +
// 28 = 64 (0x40) and 36 + 78 = 114 (0x72).
TEST(OfficeArtRecordWriter, BlipsCarryThePictureInTheFormOfItsFormat)
{
    const std::vector<uint8_t> picture = Hex("01 02 03");
    const std::string sUid = "36 89 13 de fe 31 dd 44 d7 6d fe aa ce 14 bb 85";
    // The three bytes as zlib stores them (python3's zlib inflates them back).
    const std::string sDeflated = "78 01 05 C1 01 0D 00 00 00 40 B0 A1 7F 67 3F 36 00 0D 00 07";
    // Six different values, so that two swapped fields would show in the bytes. The -1 has to come
    // out as FF FF FF FF.
    const MetafileFrame frame = {-1, 2, 300, 400, 0x10000, 0x20000};
    // cbSize 3, rcBounds, ptSize, cbSave 20, deflated, no filter.
    const std::string sMetafileHeader = "03 00 00 00 FF FF FF FF 02 00 00 00 2C 01 00 00 90 01 00 00"
                                        " 00 00 01 00 00 00 02 00 14 00 00 00 00 FE";
    const struct {
        uint32_t nFormat;
        const char* szHeader;  // the BLIP's record header
        const char* szFbse;    // the FBSE's record header, btWin32 and btMacOS
        uint8_t nUnused2;
        bool bMetafile;
    } CASES[] = {
        {Picture::FORMAT_PNG, "00 6E 1E F0 14 00 00 00", "62 00 07 F0 40 00 00 00 06 06", 6, false},
        {Picture::FORMAT_JPEG, "A0 46 1D F0 14 00 00 00", "52 00 07 F0 40 00 00 00 05 05", 2, false},
        {Picture::FORMAT_DIB, "80 7A 1F F0 14 00 00 00", "72 00 07 F0 40 00 00 00 07 07", 0, false},
        {Picture::FORMAT_TIFF, "40 6E 29 F0 14 00 00 00", "12 01 07 F0 40 00 00 00 11 11", 0, false},
        {Picture::FORMAT_EMF, "40 3D 1A F0 46 00 00 00", "22 00 07 F0 72 00 00 00 02 02", 0, true},
        {Picture::FORMAT_WMF, "60 21 1B F0 46 00 00 00", "32 00 07 F0 72 00 00 00 03 03", 0, true},
        {Picture::FORMAT_PICT, "20 54 1C F0 46 00 00 00", "42 00 07 F0 72 00 00 00 04 04", 0, true},
    };
    for (const auto& testCase : CASES) {
        SCOPED_TRACE(testCase.nFormat);
        Picture source(picture.data(), 3, testCase.nFormat, nullptr);
        // Set for the bitmap formats too; their expected bytes contain nothing of it.
        source.SetMetafileFrame(frame);
        const PictureEntry entry = OfficeArtBlipRecord::MakePictureEntry(source);
        // The parts are joined without a space between them, so Hex must go by pairs of digits and
        // not by blanks.
        const std::string sBlip = std::string(testCase.szHeader) + sUid +
                                  (testCase.bMetafile ? sMetafileHeader + sDeflated : "FF 01 02 03");
        OfficeArtBlipRecord blip(&entry);
        EXPECT_EQ(Serialise(blip), Hex(sBlip));
        // The static function works out the size from the entry alone and has to agree with the
        // bytes written.
        EXPECT_EQ(OfficeArtBlipRecord::GetWriteSizeOf(entry), Hex(sBlip).size());

        // FBSE: kind, identifier, tag, the BLIP's size, cRef 1, foDelay 0, no name.
        const std::vector<uint8_t> fbseBytes = Concat({Hex(testCase.szFbse),
                                                       Hex(sUid),
                                                       Hex("FF 00"),
                                                       Uint32Bytes(static_cast<uint32_t>(Hex(sBlip).size())),
                                                       Hex("01 00 00 00 00 00 00 00 00 00"),
                                                       {testCase.nUnused2, 0},
                                                       Hex(sBlip)});
        OfficeArtFBSERecord fbse(&entry);
        EXPECT_EQ(Serialise(fbse), fbseBytes);
        EXPECT_EQ(OfficeArtFBSERecord::GetWriteSizeOf(entry), fbseBytes.size());
    }
}

// A format without a form, and a metafile's entry made without its deflated
// bytes, are faults of the caller.
TEST(OfficeArtRecordWriter, BlipOfAnEntryItCannotWriteFailsItsCheck)
{
    const std::vector<uint8_t> picture = Hex("01 02 03");
    const struct {
        uint32_t nFormat;
        const char* szCheck;
    } CASES[] = {
        {Picture::FORMAT_TIFF + 1, "pForm != nullptr"},
        {Picture::FORMAT_EMF, "!pPicture->deflatedData.empty()"},
    };
    for (const auto& testCase : CASES) {
        // Filled by hand instead of through MakePictureEntry, which leaves deflatedData empty. EMF
        // has a form, so it passes the first check and fails on the missing data.
        PictureEntry entry;
        entry.nFormat = static_cast<int32_t>(testCase.nFormat);
        entry.pData = picture.data();
        entry.nDataSize = 3;
        EXPECT_TRUE(FailsCheck([&] { OfficeArtFBSERecord fbse(&entry); }, testCase.szCheck));
    }
}

namespace {

// A container owns what it is handed from the call on, so a child it refuses
// is freed (LeakSanitizer watches this) both when the check throws and when
// the handler carries on; the container stays as it was.
void ExpectRefusesAndFrees(OfficeArtContainerRecord& container, const char* szFailedCheck)
{
    // Both are copies taken before the attempts, so the comparisons at the end are against the old
    // state.
    const uint16_t nNumChild = container.GetNumOfficeArtRecord();
    const OfficeArtRecordHeader header = container.GetHeader();
    // Makes a new child on every call, because the previous one has already been given away and
    // freed.
    const auto addChild = [&] {
        container.AddOfficeArtRecord(std::make_unique<OfficeArtClientDataRecord>().release());
    };
    EXPECT_TRUE(FailsCheck(addChild, szFailedCheck));
    {
        CarryOnAfterFailedChecks carryOn;
        addChild();
        // Exactly one failure: after the refusal the call must not run into a second check.
        EXPECT_EQ(1, carryOn.GetFailedChecks());
    }
    EXPECT_EQ(container.GetNumOfficeArtRecord(), nNumChild);
    EXPECT_EQ(container.GetHeader().nBitMask, header.nBitMask);
    EXPECT_EQ(container.GetHeader().recLen, header.recLen);
}

}  // namespace

TEST(OfficeArtRecordWriter, PictureStoreCountsItsEntriesAndTakesNothingElse)
{
    const std::vector<uint8_t> picture = Hex("01 02 03");
    PictureEntry entry;
    entry.pData = picture.data();
    entry.nDataSize = 3;
    OfficeArtBStoreContainerRecord store;
    store.AddOfficeArtRecord(std::make_unique<OfficeArtFBSERecord>(&entry).release());
    store.AddOfficeArtRecord(std::make_unique<OfficeArtFBSERecord>(&entry).release());
    // Two entries give instance 2, and 2 shifted by 4 with version 0xF is 0x002F.
    EXPECT_EQ(store.GetHeader().nBitMask, 0x002F);
    // The 69 bytes are the FBSE's header and body (8 + 36), the BLIP's header (8), its identifier
    // (16) and its tag (1); the picture adds 3.
    EXPECT_EQ(store.GetHeader().recLen, 2 * (69u + 3));
    ExpectRefusesAndFrees(store, "pOfficeArtRecord->GetType() == TYPE_OFFICE_ART_FBSE");
    EXPECT_EQ(store.GetNumOfficeArtRecord(), 2);
}

TEST(OfficeArtRecordWriter, ContainerFreesAChildWhoseSizeItCannotCount)
{
    // A read container whose recLen leaves less room than the 8 bytes of an empty child.
    const OfficeArtRecordHeader header = {0x000F, OfficeArtRecord::TYPE_OFFICE_ART_SP_CONTAINER,
                                          UINT32_MAX - 7};
    // One more child needs 8 bytes, and UINT32_MAX - 7 + 8 is one more than 32 bits can hold.
    // Summed in 32 bits it would wrap to 0 and pass the check, so the sum has to be made in a
    // wider type.
    OfficeArtSpContainerRecord shape(&header, nullptr, 0);
    ExpectRefusesAndFrees(shape, "nRecLen <= UINT32_MAX");
    EXPECT_EQ(shape.GetHeader().recLen, UINT32_MAX - 7);
}
