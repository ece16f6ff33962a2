/*
 * Loads damaged workbook files and checks that each load ends in one of a few allowed ways. Small
 * builders put records together as byte vectors, Write makes a file of them, and LoadOutcome turns
 * whatever Load does into a short text that the tests compare. Loads run in two modes: as usual,
 * where a failed check ends the load, and under CarryOnAfterFailedChecks, where the reader goes on
 * past it and must still finish. The damage comes from a table of handmade cases, from random
 * bytes in a valid workbook, and from streams that are longer than their sectors.
 */
#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utf8.h>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/XlsBuilder.h"
#include "CarryOnAfterFailedChecks.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// "loaded", "refused", "check TEXT" for a failed check, or what else left Load.
std::string LoadOutcome(const std::string& sPath)
{
    Workbook workbook;
    // The order of the handlers matters: utf8::exception derives from std::exception, so its
    // handler has to stand before the general one, or such text errors would come out as
    // "exception ...".
    try {
        return workbook.Load(sPath.c_str()) ? "loaded" : "refused";
    } catch (const std::runtime_error& error) {
        const std::string sText = error.what();
        const std::string sMarker = "error Assert Failure: '";
        const size_t nStart = sText.find(sMarker);
        if (nStart == std::string::npos)
            return "runtime_error " + sText;
        // Cuts out what stands between the marker and the last two characters of the message,
        // which leaves the bare condition. The tables below compare it exactly, so rewording a
        // condition in the library changes the outcome expected here.
        return "check " + sText.substr(nStart + sMarker.size(), sText.size() - nStart - sMarker.size() - 2);
    } catch (const utf8::exception& error) {
        // Text that is no UTF-16 fails in the conversion library, as every reader's text does.
        return "utf8";
    } catch (const std::exception& error) {
        return std::string("exception ") + error.what();
    }
}

std::vector<uint8_t> Globals(const std::vector<uint8_t>& records = {})
{
    return XlsBuilder().Globals({"Hostile"}, records).GetBytes();
}

std::string Write(const std::vector<uint8_t>& bytes)
{
    // The file name is the same on each call, so a file has to be loaded before the next one is
    // written.
    return XlsBuilder().Bytes(bytes).WriteFile("hostile.xls");
}

std::vector<uint8_t> Repeat(const std::vector<uint8_t>& bytes, size_t nCount)
{
    std::vector<uint8_t> repeated;
    repeated.reserve(bytes.size() * nCount);
    for (size_t i = 0; i < nCount; ++i)
        repeated.insert(repeated.end(), bytes.begin(), bytes.end());
    return repeated;
}

std::vector<uint8_t> DrawingGroup()
{
    WorkbookGlobals pictures;
    // The picture table borrows these bytes, so the array has to live until RecordBytes has built
    // the record. The return value is complete before the locals go.
    const uint8_t png[] = {0x89, 'P', 'N', 'G'};
    pictures.AddPicture(Picture::FORMAT_PNG, png, sizeof(png));
    return RecordBytes(MsoDrawingGroupRecord(&pictures));
}

std::vector<uint8_t> Shape(uint32_t nBlipId)
{
    // nBlipId counts from 1: DrawingGroup stores one picture, so Shape(1) names it and Shape(2)
    // points past the store.
    OfficeArtSpContainerRecord shape;
    auto pFopt = new OfficeArtFOPTRecord();
    pFopt->AddProperty(0x0104, true, false, nBlipId, nullptr);
    shape.AddOfficeArtRecord(pFopt);
    // The anchor runs from zero to the highest values, 65535 for column and row. Working out the
    // size of such a picture can mean crossing the whole sheet, which one of the cases asks for
    // 3000 times.
    shape.AddOfficeArtRecord(new OfficeArtClientAnchorSheetRecord(0, 0, 0, 0, 65535, 1023, 65535, 255));
    return Concat(
        {RecordBytes(MsoDrawingRecord(&shape)), RecordBytes(ObjRecord(1, BiffStructure::OBJ_TYPE_PICTURE))});
}

std::vector<uint8_t> Formula(const std::vector<uint8_t>& fieldsAndRgce)
{
    // fieldsAndRgce starts with the 2-byte length of the expression, so a caller can give a length
    // that does not match the bytes behind it: 0A 00 1E 01 00 promises 10 bytes and brings 3.
    return RecordBytes(0x0006,
                       CellData(0, 0, 15, Concat({DoubleBytes(1), Hex("00 00 00 00 00 00"), fieldsAndRgce})));
}

struct HostileCase {
    const char* szName;
    std::vector<uint8_t> bytes;
    const char* szOutcome;
};

}  // namespace

TEST(WorkbookLoadHostile, DamagedFilesLoadOrFailACheck)
{
    // With 100 000 cells naming this one string, a file of about 1.4 MB would grow to 6 000 000
    // 000 characters. The expected check is on a budget of bytes, which stops the load before
    // that.
    const std::string sLong(60000, 'x');
    // Several cases are consistent in themselves and only break a limit of the sheet. MULRK starts
    // at column 200 with 1300 cells and so rightly gives 200 + 1300 - 1 = 1499 as its last column,
    // far past column 255. MULBLANK starts at 65535, where the next column no longer fits 16 bits.
    // Others promise more than they bring: 03 02 FF FF announces 65535 bytes of data, and two
    // follow.
    const HostileCase cases[] = {
        {"record size past the stream",
         Concat({Globals(), XlsBuilder().Bof(0x10).GetBytes(), Hex("03 02 FF FF 00 00")}),
         "check m_header.nSize <= nBytesLeft"},
        {"continuation past the stream",
         Concat({Globals(), XlsBuilder().Bof(0x10).GetBytes(),
                 Hex("01 02 06 00 00 00 00 00 0F 00 3C 00 10 00 01")}),
         "check continuation.nSize <= GetStreamBytesLeft(pStream)"},
        {"BOF without EOF",
         Concat({Globals(), XlsBuilder().Bof(0x10).GetBytes(), RecordBytes(0x0201, CellData(0, 0, 15))}),
         "check nBytesLeft >= BiffRecordHeader::SIZE_ON_DISK"},
        {"globals without EOF", XlsBuilder().Bof(5).GetBytes(),
         "check nBytesLeft >= BiffRecordHeader::SIZE_ON_DISK"},
        {"header cut short", Concat({Globals(), WorksheetSubstream({}), Hex("09 08 10")}),
         "check nBytesLeft >= SIZE_ON_DISK"},
        {"10 000 nested BOFs",
         Concat({Globals(), XlsBuilder().Bof(0x10).GetBytes(), Repeat(RecordBytes(BofRecord(0x20)), 10000)}),
         "check nBytesLeft >= BiffRecordHeader::SIZE_ON_DISK"},
        {"10 000 nested BOFs closed",
         Concat({Globals(), WorksheetSubstream(Concat({Repeat(RecordBytes(BofRecord(0x20)), 10000),
                                                       Repeat(RecordBytes(0x000A, {}), 10000)}))}),
         "loaded"},
        {"BOF too short", Concat({Globals(), RecordBytes(0x0809, Hex("00 06"))}),
         "check m_header.nSize >= OFFSET_DT + 2"},
        {"SST promising more strings",
         Globals(RecordBytes(0x00FC,
                             Concat({Uint32Bytes(1000000), Uint32Bytes(1000000), CompressedString("one")}))),
         "check Holds(nOffset, nSize)"},
        {"SST promising fewer strings",
         Concat(
             {Globals(RecordBytes(0x00FC, Concat({Uint32Bytes(1), Uint32Bytes(0), CompressedString("one")}))),
              WorksheetSubstream({})}),
         "loaded"},
        {"MULRK past the last column",
         Concat({Globals(), WorksheetSubstream(RecordBytes(
                                0x00BD, Concat({Uint16Bytes(0), Uint16Bytes(200),
                                                Repeat(Concat({Uint16Bytes(15), Uint32Bytes(6)}), 1300),
                                                Uint16Bytes(1499)})))}),
         "loaded"},
        {"MULBLANK from column 65535",
         Concat({Globals(), WorksheetSubstream(RecordBytes(
                                0x00BE, Concat({Uint16Bytes(0), Uint16Bytes(65535),
                                                Repeat(Uint16Bytes(15), 4000), Uint16Bytes(3)})))}),
         "loaded"},
        {"COLINFO over every column",
         Concat({Globals(), WorksheetSubstream(Repeat(
                                RecordBytes(0x007D, Hex("00 00 FF FF 00 20 0F 00 00 00 00 00")), 2000))}),
         "loaded"},
        {"MSODRAWING whose recLen runs past it",
         Concat({Globals(DrawingGroup()),
                 WorksheetSubstream(
                     Concat({RecordBytes(0x00EC, Hex("0F 00 04 F0 FF FF FF 7F 00 00 0B F0 00 00 00 00")),
                             RecordBytes(ObjRecord(1, BiffStructure::OBJ_TYPE_PICTURE))}))}),
         "loaded"},
        {"pib past the store", Concat({Globals(DrawingGroup()), WorksheetSubstream(Shape(2))}), "loaded"},
        {"picture from a corner to the last",
         Concat({Globals(DrawingGroup()),
                 WorksheetSubstream(Concat(
                     {Repeat(RecordBytes(0x0208, Hex("00 00 00 00 01 00 FF 7F 00 00 00 00 40 01 0F 00")), 10),
                      Repeat(Shape(1), 3000)}))}),
         "loaded"},
        {"FORMULA cut inside its expression",
         Concat({Globals(), WorksheetSubstream(Formula(Hex("0A 00 1E 01 00")))}),
         "check m_header.nSize >= sizeof(DataStruct) + GetParsedExpressionSize()"},
        {"ptg cut inside the expression",
         Concat({Globals(), WorksheetSubstream(Formula(Hex("03 00 1F 01 02")))}), "check nSize <= nDataSize"},
        {"3-D reference past the ranges",
         Concat({Globals(), WorksheetSubstream(Formula(Hex("07 00 3A 05 00 00 00 00 00")))}),
         "check nIndex < m_worksheetRangeVector.size()"},
        {"100 000 LABELSST naming one long string",
         Concat(
             {Globals(RecordBytes(SstRecord({sLong}))),
              WorksheetSubstream(Repeat(RecordBytes(0x00FD, CellData(0, 0, 15, Uint32Bytes(0))), 100000))}),
         "check nBytes <= m_nBytesLeft"},
        {"LABEL longer than its record",
         Concat(
             {Globals(), WorksheetSubstream(RecordBytes(0x0204, CellData(0, 0, 15, Hex("FF FF 01 41 00"))))}),
         "check nCount > 0"},
        {"LABEL without its text",
         Concat({Globals(), WorksheetSubstream(RecordBytes(0x0204, Hex("00 00 00 00")))}),
         "check data.Holds(0, OFFSET_LABEL_TEXT)"},
        {"STRING cut short",
         Concat({Globals(), WorksheetSubstream(Concat(
                                {Formula(Hex("05 00 01 00 00 00 00")), RecordBytes(0x0207, Hex("05 00"))}))}),
         "loaded"},
        {"65536 pictures", Concat({Globals(DrawingGroup()), WorksheetSubstream(Repeat(Shape(1), 65536))}),
         "check m_pWorksheet->GetImplementation()->AppendPicture(pPicture.get())"},
        {"65536 worksheets", Concat({Globals(), Repeat(WorksheetSubstream({}), 65536)}),
         "check nNumWorksheet < WorkbookImplementation::MAX_NUM_WORKSHEET"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.szName);
        const std::string sPath = Write(c.bytes);
        // An exact match, so a case pins down which check stops the reader and not just that one
        // does.
        EXPECT_EQ(LoadOutcome(sPath), c.szOutcome);
        // Past each failed check the reader must stop or go on within its data, and nothing but a check leaves it.
        CarryOnAfterFailedChecks carryOn;
        const std::string sOutcome = LoadOutcome(sPath);
        EXPECT_TRUE(sOutcome == "loaded" || sOutcome == "refused") << sOutcome;
    }
}

TEST(WorkbookLoadHostile, RandomBytesInEveryRecord)
{
    // One of each record the readers interpret, the drawing records included.
    Font font("Arial", 200, 0x7FFF, true, false, 1, false, 0);
    XF xf(0, 10, true);
    // The 17 XF records have indexes 0 to 16, and most cells below name 16, the last one. The
    // palette's count fits its data, 56 colours of 4 bytes making 224, so the undamaged workbook
    // loads.
    std::vector<uint8_t> globals =
        Concat({RecordBytes(font), RecordBytes(font), Repeat(RecordBytes(xf), 17),
                RecordBytes(0x0092, Concat({Uint16Bytes(56), std::vector<uint8_t>(224, 7)})),
                RecordBytes(0x01AE, Hex("01 00 01 04")), RecordBytes(0x0017, Hex("01 00 00 00 00 00 00 00")),
                RecordBytes(SstRecord({"one", "two", "three"})), DrawingGroup()});
    // References point at things that exist: string 2 is the last of three, and Shape(1) names the
    // one stored picture. The STRING record stands right behind the FORMULA because it carries
    // that formula's text result.
    std::vector<uint8_t> sheet = Concat({
        RecordBytes(0x007D, Hex("00 00 05 00 00 10 0F 00 00 00 00 00")),
        RecordBytes(0x0208, Hex("01 00 00 00 01 00 2C 01 00 00 00 00 40 01 0F 00")),
        RecordBytes(0x0203, CellData(0, 0, 16, DoubleBytes(1))),
        RecordBytes(0x027E, CellData(0, 1, 16, Uint32Bytes(6))),
        RecordBytes(0x00FD, CellData(0, 2, 16, Uint32Bytes(2))),
        RecordBytes(0x0205, CellData(0, 3, 16, Hex("01 00"))),
        RecordBytes(0x0201, CellData(0, 4, 16)),
        RecordBytes(0x0204, CellData(0, 5, 16, CompressedString("label"))),
        RecordBytes(0x00BD, Hex("01 00 00 00 0F 00 06 00 00 00 0F 00 0A 00 00 00 01 00")),
        RecordBytes(0x00BE, Hex("02 00 00 00 0F 00 0F 00 01 00")),
        Formula(Hex("0B 00 1E 01 00 3A 00 00 00 00 00 C0 03")),
        RecordBytes(0x0207, CompressedString("s")),
        Shape(1),
    });
    const std::vector<uint8_t> whole =
        Concat({XlsBuilder().Bof(5).GetBytes(), globals, RecordBytes(0x000A, {}),
                XlsBuilder().Bof(0x10).GetBytes(), sheet, RecordBytes(0x000A, {})});
    // The undamaged workbook has to load, or the outcomes of the damaged ones would show nothing
    // about the damage.
    ASSERT_EQ(LoadOutcome(Write(whole)), "loaded");

    // Record boundaries of the whole stream.
    std::vector<size_t> recordOffsets;
    for (size_t nOffset = 0; nOffset + 4 <= whole.size();) {
        recordOffsets.push_back(nOffset);
        // A record is a 4-byte header, with the data size in its bytes 2 and 3, low byte first,
        // and then the data. A NUMBER record has 0E 00 there, so the next record starts 4 + 14 =
        // 18 bytes on.
        nOffset += 4 + (whole[nOffset + 2] | whole[nOffset + 3] << 8);
    }
    // The fixed seed gives the same bytes on each run, and mt19937 gives them with any standard
    // library. The engine is never seeded again, so the second mode meets other damage than the
    // first, and a failure comes back only when the loops run from their start.
    std::mt19937 random(20261230);
    for (const bool bCarryOn : {false, true}) {
        for (size_t nRecord = 0; nRecord < recordOffsets.size(); ++nRecord) {
            const size_t nOffset = recordOffsets[nRecord];
            // A record without data, such as EOF, is loaded undamaged.
            const size_t nSize = whole[nOffset + 2] | whole[nOffset + 3] << 8;
            for (int nSeed = 0; nSeed < 8; ++nSeed) {
                SCOPED_TRACE("record " + std::to_string(nRecord) + " seed " + std::to_string(nSeed));
                // A fresh copy each time, so that one record alone is damaged. Its header stays
                // whole too: types and record boundaries still hold, and the damage reaches the
                // code that reads this record's data.
                std::vector<uint8_t> damaged = whole;
                // Every byte of the data, or a few of them.
                for (size_t i = 0; i < nSize; ++i) {
                    // Seeds 0 and 1 replace each byte of the data; seeds 2 to 7 replace about one
                    // in eight, which leaves most fields valid and lets the reader get further in.
                    if (nSeed < 2 || random() % 8 == 0)
                        damaged[nOffset + 4 + i] = static_cast<uint8_t>(random());
                }
                const std::string sPath = Write(damaged);
                if (bCarryOn) {
                    // Past every failed check the code must stay within its bytes and stop.
                    CarryOnAfterFailedChecks carryOn;
                    const std::string sOutcome = LoadOutcome(sPath);
                    EXPECT_TRUE(sOutcome == "loaded" || sOutcome == "refused" || sOutcome == "utf8")
                        << sOutcome;
                } else {
                    const std::string sOutcome = LoadOutcome(sPath);
                    // Only the start of the text is compared, since random bytes may fail one
                    // check or another. "refused" is not accepted here, but it is in the other
                    // mode, where a failed check no longer ends the load.
                    EXPECT_TRUE(sOutcome == "loaded" || sOutcome.compare(0, 6, "check ") == 0 ||
                                sOutcome == "utf8")
                        << sOutcome;
                }
            }
        }
    }
}

TEST(WorkbookLoadHostile, StreamsLongerThanTheirSectorsStopTheRecordLoops)
{
    // The stream's sectors end long before the size its directory entry
    // gives: past the failed checks nothing more can be read.
    const std::vector<uint8_t> whole =
        Concat({Globals(),
                WorksheetSubstream(Repeat(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1))), 2000))});
    const std::vector<uint8_t> file = ReadFile(Write(whole));
    std::vector<uint8_t> cutShort(file.begin(), file.begin() + file.size() / 2);
    // The size field of the directory entry named "Workbook".
    const std::vector<uint8_t> name = Hex("57 00 6F 00 72 00 6B 00 62 00 6F 00 6F 00 6B 00 00 00");
    std::vector<uint8_t> oversized = file;
    const auto itName = std::search(oversized.begin(), oversized.end(), name.begin(), name.end());
    ASSERT_NE(itName, oversized.end());
    // The name opens its directory entry of 128 bytes, and the stream size stands 120 bytes from
    // the start of the entry.
    const size_t nSizeOffset = static_cast<size_t>(itName - oversized.begin()) + 120;
    // This is 16 below 2^31, so it still fits a signed 32-bit number. The file itself does not
    // grow, so the entry now promises far more than its sectors hold.
    const std::vector<uint8_t> size = Uint32Bytes(0x7FFFFFF0);
    std::copy(size.begin(), size.end(), oversized.begin() + nSizeOffset);
    for (const std::vector<uint8_t>* pBytes : {&cutShort, &oversized}) {
        SCOPED_TRACE(pBytes == &cutShort ? "cut short" : "oversized");
        const std::string sPath = TemporaryPath("longer-than-sectors.xls");
        WriteFile(sPath, *pBytes);
        const std::string sOutcome = LoadOutcome(sPath);
        // Every record of the oversized stream lies inside its sectors, so it
        // may load whole; the stream cut short loses records and must not.
        const bool bMayLoad = pBytes == &oversized && sOutcome == "loaded";
        EXPECT_TRUE(bMayLoad || sOutcome == "refused" || sOutcome.compare(0, 6, "check ") == 0) << sOutcome;
        // Created after the first load, so it counts the failures of the second load alone. The
        // worksheet has 2000 NUMBER records, so a loop that failed once for each missing record
        // would soon pass the limit of 100.
        CarryOnAfterFailedChecks carryOn;
        const std::string sCarriedOn = LoadOutcome(sPath);
        EXPECT_TRUE(sCarriedOn == "loaded" || sCarriedOn == "refused") << sCarriedOn;
        // A loop that went on would fail its read check once for every record or piece.
        EXPECT_LT(carryOn.GetFailedChecks(), 100);
    }
}
