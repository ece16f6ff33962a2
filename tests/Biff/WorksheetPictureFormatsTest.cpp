/*
 * Wraps small pictures by hand in the binary layouts of the metafile and bitmap formats, puts them
 * in complete .xls files and checks how they load and save. OfficeArt, MetafileHeader,
 * DrawingGroup and PictureShape build up the layers, and PictureFile joins them into a file with
 * one picture shape for each BLIP. The tests cover reading each layout, saving PICT and TIFF byte
 * for byte, and refusing damaged metafiles. StoredEntry gives the save test the raw bytes of an
 * entry in the picture store, which the picture's own data would not show.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/MetafileCompression.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/Md4Context.h"
#include "Biff/XlsBuilder.h"
#include "CarryOnAfterFailedChecks.h"
#include "OracleTools.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using namespace TestSupport;

// BLIPs made by hand in the layouts of every picture format: metafiles behind
// their metafile header, deflated or not, with one or two identifiers; DIB
// and TIFF bitmaps behind their tag byte. They load as the picture's own
// bytes and save back in the form of their format, byte for byte.
namespace {

// MD4 of 01 02 03, and those bytes deflated (python3's zlib inflates them back).
const char* const UID_OF_010203 = "36 89 13 de fe 31 dd 44 d7 6d fe aa ce 14 bb 85";
// 20 bytes long, which is the cbSave of the cases that use it. A change to these bytes needs a
// change there too.
const char* const DEFLATED_010203 = "78 01 05 C1 01 0D 00 00 00 40 B0 A1 7F 67 3F 36 00 0D 00 07";
// Not the MD4 of any picture here. Loading accepts it all the same, and the save test expects the
// real MD4 in its place.
const char* const ANY_UID = "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF";

// Puts the eight-byte record header in front of data. nBitMask has the version in its low four
// bits and the instance in the other twelve, so 0x5430 is version 0, instance 0x543. The length
// field leaves out the header itself.
std::vector<uint8_t> OfficeArt(uint16_t nBitMask, uint16_t recType, const std::vector<uint8_t>& data)
{
    return Concat(
        {Uint16Bytes(nBitMask), Uint16Bytes(recType), Uint32Bytes(static_cast<uint32_t>(data.size())), data});
}

// The 34-byte metafile header: cbSize, rcBounds, ptSize, cbSave, compression, filter.
std::vector<uint8_t> MetafileHeader(uint32_t cbSize, uint32_t cbSave, uint8_t nCompression)
{
    // Every header gets the same bounds, -1, 2, 300, 400, and the same size, 0x10000 by 0x20000.
    // The first test looks for these numbers in the loaded frame, so they must change together.
    return Concat({Uint32Bytes(cbSize),
                   Hex("FF FF FF FF 02 00 00 00 2C 01 00 00 90 01 00 00"),
                   Hex("00 00 01 00 00 00 02 00"),
                   Uint32Bytes(cbSave),
                   {nCompression, 0xFE}});
}

// A drawing group whose store holds one FBSE (of no name) around each BLIP.
std::vector<uint8_t> DrawingGroup(const std::vector<std::vector<uint8_t>>& blips)
{
    std::vector<uint8_t> entries;
    for (const std::vector<uint8_t>& blip : blips) {
        // The two type bytes are 2 whatever the BLIP is, so the format a test expects can come
        // only from the BLIP's own record. These fields take 36 bytes in front of the BLIP.
        const std::vector<uint8_t> fbse =
            Concat({Hex("02 02"), Hex(ANY_UID), Hex("FF 00"), Uint32Bytes(static_cast<uint32_t>(blip.size())),
                    Hex("01 00 00 00 00 00 00 00 00 00 00 00"), blip});
        entries = Concat({entries, OfficeArt(0x0022, 0xF007, fbse)});
    }
    // The store's instance is its number of entries, so two BLIPs give 0x000F | 0x0020 = 0x002F.
    // Twelve bits leave room for 4095.
    const std::vector<uint8_t> store =
        OfficeArt(static_cast<uint16_t>(0x000F | (blips.size() << 4)), 0xF001, entries);
    return RecordBytes(0x00EB, OfficeArt(0x000F, 0xF000, store));
}

// MSODRAWING with one picture shape of that BLIP id in B2:D5, then its OBJ.
std::vector<uint8_t> PictureShape(uint32_t nBlipId)
{
    OfficeArtSpContainerRecord shape;
    shape.AddOfficeArtRecord(new OfficeArtFSPRecord(75, 1025, false, false, true, true));
    auto pFopt = new OfficeArtFOPTRecord();
    // BLIP ids count the store's entries from 1, so nBlipId must not be 0. PictureFile starts its
    // loop at 1 for this reason, which makes picture i of the worksheet show entry i of the store.
    pFopt->AddProperty(0x0104, true, false, nBlipId, nullptr);
    shape.AddOfficeArtRecord(pFopt);
    // Left column 1, top row 1, right column 3 and bottom row 4, each followed by an offset of 0.
    shape.AddOfficeArtRecord(new OfficeArtClientAnchorSheetRecord(1, 0, 1, 0, 3, 0, 4, 0));
    shape.AddOfficeArtRecord(new OfficeArtClientDataRecord());
    return Concat(
        {RecordBytes(MsoDrawingRecord(&shape)),
         RecordBytes(ObjRecord(static_cast<uint16_t>(nBlipId - 1), BiffStructure::OBJ_TYPE_PICTURE))});
}

std::string PictureFile(const std::vector<std::vector<uint8_t>>& blips)
{
    std::vector<uint8_t> shapes;
    for (uint32_t i = 1; i <= blips.size(); ++i)
        shapes = Concat({shapes, PictureShape(i)});
    return XlsBuilder()
        .Globals({"Pictures"}, DrawingGroup(blips))
        .Bytes(WorksheetSubstream(shapes))
        .WriteFile("picture-formats.xls");
}

std::vector<uint8_t> BytesOf(const Picture& picture)
{
    return std::vector<uint8_t>(picture.GetData(), picture.GetData() + picture.GetDataSize());
}

std::vector<uint8_t> Md4Of(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> digest(MD4_DIGEST_SIZE);
    ComputeMd4(bytes.data(), static_cast<uint32_t>(bytes.size()), digest.data());
    return digest;
}

std::vector<uint8_t> Serialise(const OfficeArtRecord& record)
{
    std::vector<uint8_t> bytes(record.GetWriteSize());
    record.Write(bytes.data());
    return bytes;
}

// FBSE k of a loaded workbook's store, header and BLIP included.
std::vector<uint8_t> StoredEntry(const Workbook& workbook, uint16_t nIndex)
{
    const BiffWorkbookGlobals* pGlobals =
        static_cast<const BiffWorkbookGlobals*>(workbook.GetWorkbookGlobals());
    const OfficeArtContainerRecord* pStore = pGlobals->GetBStoreContainerRecord();
    // An empty result makes the caller's comparison fail with a readable difference, where reading
    // a missing entry would crash the test.
    if (pStore == nullptr || nIndex >= pStore->GetNumOfficeArtRecord())
        return {};
    return Serialise(*pStore->GetOfficeArtRecord(nIndex));
}

}  // namespace

TEST(WorksheetPictureFormats, EachLayoutLoadsAsThePicturesOwnBytes)
{
    const std::vector<uint8_t> picture = Hex("01 02 03");
    const std::vector<uint8_t> deflated = Hex(DEFLATED_010203);
    const std::vector<uint8_t> uid = Hex(ANY_UID);
    // An odd instance means two identifiers: 0x3D40 is instance 0x3D4 with one, 0x2170 is 0x217
    // with two. A loader that missed the second would look for the metafile header, or the tag
    // byte, 16 bytes too early. Whatever the layout, the picture must come out as the same three
    // bytes.
    struct Case {
        const char* szName;
        std::vector<uint8_t> blip;
        uint32_t nFormat;
        bool bMetafile;
    } cases[] = {
        {"EMF, deflated", OfficeArt(0x3D40, 0xF01A, Concat({uid, MetafileHeader(3, 20, 0x00), deflated})),
         Picture::FORMAT_EMF, true},
        {"WMF, two identifiers, deflated",
         OfficeArt(0x2170, 0xF01B, Concat({uid, uid, MetafileHeader(3, 20, 0x00), deflated})),
         Picture::FORMAT_WMF, true},
        {"PICT, two identifiers, stored as it is",
         OfficeArt(0x5430, 0xF01C, Concat({uid, uid, MetafileHeader(3, 3, 0xFE), picture})),
         Picture::FORMAT_PICT, true},
        {"EMF, bytes behind cbSave left out",
         OfficeArt(0x3D40, 0xF01A, Concat({uid, MetafileHeader(3, 20, 0x00), deflated, Hex("EE EE")})),
         Picture::FORMAT_EMF, true},
        {"DIB", OfficeArt(0x7A80, 0xF01F, Concat({uid, Hex("FF"), picture})), Picture::FORMAT_DIB, false},
        {"TIFF, two identifiers", OfficeArt(0x6E50, 0xF029, Concat({uid, uid, Hex("FF"), picture})),
         Picture::FORMAT_TIFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        Workbook workbook;
        ASSERT_TRUE(workbook.Load(PictureFile({c.blip}).c_str()));
        ASSERT_EQ(workbook.GetWorksheetByIndex(0)->GetNumPicture(), 1);
        const Picture& loaded = *workbook.GetWorksheetByIndex(0)->GetPictureByIndex(0);
        EXPECT_EQ(loaded.GetFormat(), c.nFormat);
        EXPECT_EQ(BytesOf(loaded), picture);
        const MetafileFrame& frame = loaded.GetMetafileFrame();
        // Bitmaps have no metafile header, so all six numbers of their frame stay 0.
        const std::vector<int32_t> expectedFrame =
            c.bMetafile ? std::vector<int32_t>({-1, 2, 300, 400, 0x10000, 0x20000})
                        : std::vector<int32_t>(6, 0);
        EXPECT_EQ(std::vector<int32_t>(
                      {frame.nLeft, frame.nTop, frame.nRight, frame.nBottom, frame.nWidth, frame.nHeight}),
                  expectedFrame);
    }
}

// PICT and TIFF, which POI cannot write in their own layouts: saved in the
// form of their format, one identifier, the metafile deflated behind the
// header it kept.
TEST(WorksheetPictureFormats, PictAndTiffSaveByteForByte)
{
    const std::vector<uint8_t> pict = Hex("01 02 03");
    const std::vector<uint8_t> tiff = Hex("49 49 2A 00 08 00 00 00 00 00");
    const std::vector<uint8_t> uid = Hex(ANY_UID);
    Workbook workbook;
    ASSERT_TRUE(workbook.Load(
        PictureFile({
                        OfficeArt(0x5430, 0xF01C, Concat({uid, uid, MetafileHeader(3, 3, 0xFE), pict})),
                        OfficeArt(0x6E50, 0xF029, Concat({uid, uid, Hex("FF"), tiff})),
                    })
            .c_str()));
    // Moves one picture between load and save, so that the file has to carry a change made in the
    // model along with bytes that were only loaded. The 7 is looked for again below.
    workbook.GetWorksheetByIndex(0)->GetPictureByIndex(1)->SetY(7);
    const std::string sSaved = TemporaryPath("picture-formats-saved.xls");
    ASSERT_TRUE(workbook.Save(sSaved.c_str()));

    // The sizes expected below are nested. The PICT BLIP holds 16 + 34 + 20 = 70 bytes (0x46), 78
    // with its header (0x4E), and 114 with the 36 bytes of FBSE fields (0x72). The TIFF one holds
    // 16 + 1 + 10 = 27 (0x1B), then 35 (0x23) and 71 (0x47).
    Workbook saved;
    ASSERT_TRUE(saved.Load(sSaved.c_str()));
    // FBSE: btWin32 and btMacOS 4 (PICT), rgbUid, tag, size 78, cRef 1, no
    // name; the BLIP 0xF01C of instance 0x542: rgbUid1, cbSize 3, the kept
    // rcBounds and ptSize, cbSave 20, deflated (0), no filter (0xFE).
    EXPECT_EQ(StoredEntry(saved, 0), Concat({Hex("42 00 07 F0 72 00 00 00 04 04"), Hex(UID_OF_010203),
                                             Hex("FF 00 4E 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"),
                                             Hex("20 54 1C F0 46 00 00 00"), Hex(UID_OF_010203),
                                             MetafileHeader(3, 20, 0x00), Hex(DEFLATED_010203)}));
    // FBSE: btWin32 and btMacOS 0x11 (TIFF), size 35; the BLIP 0xF029 of
    // instance 0x6E4: rgbUid1, the tag, the bytes.
    EXPECT_EQ(StoredEntry(saved, 1), Concat({Hex("12 01 07 F0 47 00 00 00 11 11"), Md4Of(tiff),
                                             Hex("FF 00 23 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"),
                                             Hex("40 6E 29 F0 1B 00 00 00"), Md4Of(tiff), Hex("FF"), tiff}));
    EXPECT_EQ(BytesOf(*saved.GetWorksheetByIndex(0)->GetPictureByIndex(0)), pict);
    EXPECT_EQ(BytesOf(*saved.GetWorksheetByIndex(0)->GetPictureByIndex(1)), tiff);
    EXPECT_EQ(saved.GetWorksheetByIndex(0)->GetPictureByIndex(1)->GetY(), 7);

    // LibreOffice has to open the saved file as well, so the file is not judged by this library's
    // own loader alone. Only the sheet's name is looked for, not the pictures.
    const OracleTools::Facts fods = OracleTools::LibreOfficeFods(sSaved);
    EXPECT_NE(fods.Find("sheet", {{"name", "Pictures"}}), nullptr);
}

// Each damaged metafile BLIP is refused by a failed check that names what is
// wrong; with checks that carry on, the file loads without that picture.
TEST(WorksheetPictureFormats, DamagedMetafilesAreRefused)
{
    const std::vector<uint8_t> uid = Hex(ANY_UID);
    const std::vector<uint8_t> deflated = Hex(DEFLATED_010203);
    // Ten million zero bytes, deflated to about ten thousand.
    const std::vector<uint8_t> zeros(10000000);
    const std::vector<uint8_t> bomb = MetafileCompression::Deflate(ByteView(zeros.data(), zeros.size()));
    // The bombs state their true stored size, so they pass the cbSave check and are refused for
    // what they inflate to or claim.
    const uint32_t nBombSize = static_cast<uint32_t>(bomb.size());
    // szCheck is the text of the condition that fails, so renaming a variable in that check breaks
    // the case. The sizes sit near the limits: a second identifier leaves 50 - 32 = 18 bytes for a
    // 34-byte header, cbSave 21 is one more than the 20 bytes there, and cbSize 2 is one less than
    // the three that come out. A cbSize of 0xFFFFFFFF is refused for the claim itself, though the
    // data inflates to three bytes.
    const struct {
        const char* szName;
        std::vector<uint8_t> blip;
        const char* szCheck;
    } cases[] = {
        {"header cut short", OfficeArt(0x3D40, 0xF01A, Concat({uid, Hex("03 00 00 00 FF FF")})),
         "bHoldsMetafileHeader"},
        {"second identifier leaves no room for the header",
         OfficeArt(0x3D50, 0xF01A, Concat({uid, MetafileHeader(3, 0, 0x00)})), "bHoldsMetafileHeader"},
        {"cbSave past the data",
         OfficeArt(0x2160, 0xF01B, Concat({uid, MetafileHeader(3, 21, 0x00), deflated})),
         "bHoldsStoredBytes"},
        {"compression of no kind",
         OfficeArt(0x2160, 0xF01B, Concat({uid, MetafileHeader(3, 20, 0x01), deflated})), "bStoredAsKnown"},
        {"cbSize too big for the budget",
         OfficeArt(0x3D40, 0xF01A, Concat({uid, MetafileHeader(0xFFFFFFFF, 20, 0x00), deflated})),
         "nBytes <= m_nBytesLeft"},
        {"inflates past cbSize",
         OfficeArt(0x3D40, 0xF01A, Concat({uid, MetafileHeader(2, 20, 0x00), deflated})),
         "bInflatesWithinCbSize"},
        {"a bomb that claims less than it inflates to",
         OfficeArt(0x5420, 0xF01C, Concat({uid, MetafileHeader(1000000, nBombSize, 0x00), bomb})),
         "bInflatesWithinCbSize"},
        {"a bomb that claims its size, past the budget",
         OfficeArt(0x5420, 0xF01C, Concat({uid, MetafileHeader(400000000, nBombSize, 0x00), bomb})),
         "nBytes <= m_nBytesLeft"},
        {"no zlib stream",
         OfficeArt(0x3D40, 0xF01A, Concat({uid, MetafileHeader(3, 3, 0x00), Hex("01 02 03")})),
         "bInflatesWithinCbSize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        // A good DIB follows the damaged BLIP, to show that the damage costs one picture and not
        // the rest of the file.
        const std::string sPath =
            PictureFile({c.blip, OfficeArt(0x7A80, 0xF01F, Concat({uid, Hex("FF 01")}))});
        EXPECT_EQ(FailedCheck([&] {
                      Workbook workbook;
                      workbook.Load(sPath.c_str());
                  }),
                  c.szCheck);

        // Made only after the first load, which has to run without it to report the failed check.
        // It goes out of scope with the loop body, so it does not reach into the next case.
        CarryOnAfterFailedChecks carryOn;
        Workbook workbook;
        ASSERT_TRUE(workbook.Load(sPath.c_str()));
        // Exactly one: the damaged BLIP must be given up at its first failed check and not run
        // into others.
        EXPECT_EQ(carryOn.GetFailedChecks(), 1);
        // The first shape's BLIP was refused, so the DIB of the second shape is now picture 0.
        ASSERT_EQ(workbook.GetWorksheetByIndex(0)->GetNumPicture(), 1);
        EXPECT_EQ(workbook.GetWorksheetByIndex(0)->GetPictureByIndex(0)->GetFormat(), Picture::FORMAT_DIB);
    }
}
