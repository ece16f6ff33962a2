#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Backup.h"
#include "Biff/BiffRecord/BookBool.h"
#include "Biff/BiffRecord/BookExtRecord.h"
#include "Biff/BiffRecord/BuiltInFnGroupCount.h"
#include "Biff/BiffRecord/CalcPrecision.h"
#include "Biff/BiffRecord/CodePage.h"
#include "Biff/BiffRecord/DSF.h"
#include "Biff/BiffRecord/Date1904.h"
#include "Biff/BiffRecord/Excel9File.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/HideObj.h"
#include "Biff/BiffRecord/InterfaceEnd.h"
#include "Biff/BiffRecord/InterfaceHdr.h"
#include "Biff/BiffRecord/Mms.h"
#include "Biff/BiffRecord/Password.h"
#include "Biff/BiffRecord/Prot4Rev.h"
#include "Biff/BiffRecord/Prot4RevPass.h"
#include "Biff/BiffRecord/Protect.h"
#include "Biff/BiffRecord/RRTabId.h"
#include "Biff/BiffRecord/RefreshAll.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/BiffRecord/WinProtect.h"
#include "Biff/BiffRecord/Window1.h"
#include "Biff/BiffRecord/WriteAccess.h"
#include "Biff/RecordStream.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::DataOf;
using TestSupport::FailsCheck;
using TestSupport::Hex;
using TestSupport::ReadFromBytes;
using TestSupport::WrittenBytes;

namespace {

struct FixedRecordCase {
    const char* szName;
    // Gives a new record that the caller owns.
    std::function<BiffRecord*()> create;
    uint16_t nType;
    // A std::string rather than a pointer, because the WriteAccess data is assembled at run time.
    std::string sData;
};

// Builds the expected data of 112 bytes, which stays that long whatever the length of the name in
// it.
std::string WriteAccessData()
{
    // 25 bytes: a 16-bit count of 11, the flag 01 for 16-bit characters, and 11 characters of 2
    // bytes.
    std::string sData = "0B 00 01 51 00 75 00 69 00 6C 00 6C 00 20 00 4D 00 61 00 72 00 73 00 68 00";
    // Starts at 25 because that many bytes are already there; 87 zero bytes fill up the rest.
    for (int i = 25; i < 112; ++i)
        sData += " 00";
    return sData;
}

// Kept apart from the hex strings because it stands for a character, code point U+00E9, in an
// 8-bit name.
const uint8_t E_ACUTE_LATIN1 = 0xE9;

// Eight zero bytes are a valid record of every kind here: an empty name, no XTI.
template <class RecordClass>
void ReadEightZeroBytesAs(uint16_t nType)
{
    // The record is discarded; callers look at whether the constructor throws.
    ReadFromBytes<RecordClass>(nType, std::vector<uint8_t>(8));
}

}  // namespace

TEST(GlobalsRecords, WriteTheirFixedContent)
{
    const FixedRecordCase cases[] = {
        {"InterfaceHdr", [] { return new InterfaceHdr(); }, 0x00E1, "B0 04"},
        {"Mms", [] { return new Mms(); }, 0x00C1, "00 00"},
        {"InterfaceEnd", [] { return new InterfaceEnd(); }, 0x00E2, ""},
        {"WriteAccess", [] { return new WriteAccess(); }, 0x005C, WriteAccessData()},
        {"CodePage", [] { return new CodePage(); }, 0x0042, "B0 04"},
        {"DSF", [] { return new DSF(); }, 0x0161, "00 00"},
        {"Excel9File", [] { return new Excel9File(); }, 0x01C0, ""},
        {"RRTabId 3", [] { return new RRTabId(3); }, 0x013D, "01 00 02 00 03 00"},
        {"RRTabId 1", [] { return new RRTabId(1); }, 0x013D, "01 00"},
        {"BuiltInFnGroupCount", [] { return new BuiltInFnGroupCount(); }, 0x009C, "11 00"},
        {"WinProtect", [] { return new WinProtect(); }, 0x0019, "00 00"},
        {"Protect", [] { return new Protect(); }, 0x0012, "00 00"},
        {"Password", [] { return new Password(); }, 0x0013, "00 00"},
        {"Prot4Rev", [] { return new Prot4Rev(); }, 0x01AF, "00 00"},
        {"Prot4RevPass", [] { return new Prot4RevPass(); }, 0x01BC, "00 00"},
        {"Window1", [] { return new Window1(); }, 0x003D,
         "E0 01 69 00 D3 2C 3C 1E 38 00 00 00 00 00 01 00 58 02"},
        {"Backup", [] { return new Backup(); }, 0x0040, "00 00"},
        {"HideObj", [] { return new HideObj(); }, 0x008D, "00 00"},
        {"Date1904", [] { return new Date1904(); }, 0x0022, "00 00"},
        {"CalcPrecision", [] { return new CalcPrecision(); }, 0x000E, "01 00"},
        {"RefreshAll", [] { return new RefreshAll(); }, 0x01B7, "00 00"},
        {"BookBool", [] { return new BookBool(); }, 0x00DA, "00 00"},
        {"SupBookRecord 3", [] { return new SupBookRecord(3); }, 0x01AE, "03 00 01 04"},
        {"BookExtRecord", [] { return new BookExtRecord(); }, 0x0863,
         "63 08 00 00 00 00 00 00 00 00 00 00 16 00 00 00 00 00 00 00 02 00"},
        {"SheetRecord Sheet1", [] { return new SheetRecord("Sheet1"); }, 0x0085,
         "00 00 00 00 00 00 06 00 53 68 65 65 74 31"},
        {"SheetRecord empty", [] { return new SheetRecord(""); }, 0x0085, "00 00 00 00 00 00 00 00"},
    };
    for (const FixedRecordCase& c : cases) {
        std::unique_ptr<BiffRecord> pRecord(c.create());
        EXPECT_EQ(pRecord->GetType(), c.nType) << c.szName;
        EXPECT_EQ(DataOf(*pRecord), Hex(c.sData)) << c.szName;
    }
    CodePage codePage;
    EXPECT_EQ(WrittenBytes(codePage), Hex("42 00 02 00 B0 04"));
    InterfaceEnd interfaceEnd;
    EXPECT_EQ(WrittenBytes(interfaceEnd), Hex("E2 00 00 00"));
    Excel9File excel9File;
    EXPECT_EQ(WrittenBytes(excel9File), Hex("C0 01 00 00"));
}

TEST(GlobalsRecords, ReaderConstructorsCheckTheType)
{
    // Two bytes are enough for Window1 to be read, although it writes 18, so its reading
    // constructor does not insist on the full layout.
    const std::vector<uint8_t> data = Hex("00 00");
    EXPECT_NO_THROW(ReadFromBytes<Window1>(BiffRecord::TYPE_WINDOW1, data));
    EXPECT_TRUE(FailsCheck([&data] { ReadFromBytes<Window1>(BiffRecord::TYPE_BACKUP, data); },
                           "m_header.nType == BiffRecord::TYPE_WINDOW1"));
    EXPECT_TRUE(FailsCheck([&data] { ReadFromBytes<ExternSheetRecord>(BiffRecord::TYPE_SUP_BOOK, data); },
                           "m_header.nType == BiffRecord::TYPE_EXTERN_SHEET"));
    // These cases accept any runtime_error; the exact check texts are compared in the table of the
    // next test.
    EXPECT_THROW(ReadFromBytes<CodePage>(BiffRecord::TYPE_INTERFACE_HDR, data), std::runtime_error);
    EXPECT_THROW(ReadFromBytes<SupBookRecord>(BiffRecord::TYPE_SHEET, data), std::runtime_error);
    EXPECT_THROW(ReadFromBytes<BookExtRecord>(BiffRecord::TYPE_BOOK_BOOL, data), std::runtime_error);
    // Eight bytes make a complete sheet record with an empty name, which leaves the wrong type as
    // the reason to throw.
    EXPECT_THROW(ReadFromBytes<SheetRecord>(BiffRecord::TYPE_BOOK_BOOL, Hex("00 00 00 00 00 00 00 00")),
                 std::runtime_error);
}

TEST(GlobalsRecords, EveryReaderTakesItsOwnTypeAndNamesItInItsCheck)
{
    struct Case {
        // A plain function pointer is enough, since the instances of the template differ in the
        // record class and not in their signature.
        void (*read)(uint16_t nType);
        uint16_t nType;
        const char* szCheck;
    };
    // The types are written as numbers so that a changed constant is noticed; the check texts name
    // the constants themselves.
    const Case cases[] = {
        {ReadEightZeroBytesAs<SheetRecord>, 0x0085, "m_header.nType == BiffRecord::TYPE_SHEET"},
        {ReadEightZeroBytesAs<ExternSheetRecord>, 0x0017, "m_header.nType == BiffRecord::TYPE_EXTERN_SHEET"},
        {ReadEightZeroBytesAs<SupBookRecord>, 0x01AE, "m_header.nType == BiffRecord::TYPE_SUP_BOOK"},
        {ReadEightZeroBytesAs<BookExtRecord>, 0x0863, "m_header.nType == BiffRecord::TYPE_BOOK_EXT"},
        {ReadEightZeroBytesAs<InterfaceHdr>, 0x00E1, "m_header.nType == BiffRecord::TYPE_INTERFACE_HDR"},
        {ReadEightZeroBytesAs<Mms>, 0x00C1, "m_header.nType == BiffRecord::TYPE_MMS"},
        {ReadEightZeroBytesAs<InterfaceEnd>, 0x00E2, "m_header.nType == BiffRecord::TYPE_INTERFACE_END"},
        {ReadEightZeroBytesAs<WriteAccess>, 0x005C, "m_header.nType == BiffRecord::TYPE_WRITE_ACCESS"},
        {ReadEightZeroBytesAs<CodePage>, 0x0042, "m_header.nType == BiffRecord::TYPE_CODE_PAGE"},
        {ReadEightZeroBytesAs<DSF>, 0x0161, "m_header.nType == BiffRecord::TYPE_DSF"},
        {ReadEightZeroBytesAs<Excel9File>, 0x01C0, "m_header.nType == BiffRecord::TYPE_EXCEL9_FILE"},
        {ReadEightZeroBytesAs<RRTabId>, 0x013D, "m_header.nType == BiffRecord::TYPE_RR_TAB_ID"},
        {ReadEightZeroBytesAs<BuiltInFnGroupCount>, 0x009C,
         "m_header.nType == BiffRecord::TYPE_BUILT_IN_FN_GROUP_COUNT"},
        {ReadEightZeroBytesAs<WinProtect>, 0x0019, "m_header.nType == BiffRecord::TYPE_WIN_PROTECT"},
        {ReadEightZeroBytesAs<Protect>, 0x0012, "m_header.nType == BiffRecord::TYPE_PROTECT"},
        {ReadEightZeroBytesAs<Password>, 0x0013, "m_header.nType == BiffRecord::TYPE_PASSWORD"},
        {ReadEightZeroBytesAs<Prot4Rev>, 0x01AF, "m_header.nType == BiffRecord::TYPE_PROT_4_REV"},
        {ReadEightZeroBytesAs<Prot4RevPass>, 0x01BC, "m_header.nType == BiffRecord::TYPE_PROT_4_REV_PASS"},
        {ReadEightZeroBytesAs<Window1>, 0x003D, "m_header.nType == BiffRecord::TYPE_WINDOW1"},
        {ReadEightZeroBytesAs<Backup>, 0x0040, "m_header.nType == BiffRecord::TYPE_BACKUP"},
        {ReadEightZeroBytesAs<HideObj>, 0x008D, "m_header.nType == BiffRecord::TYPE_HIDE_OBJ"},
        {ReadEightZeroBytesAs<Date1904>, 0x0022, "m_header.nType == BiffRecord::TYPE_DATE_1904"},
        {ReadEightZeroBytesAs<CalcPrecision>, 0x000E, "m_header.nType == BiffRecord::TYPE_CALC_PRECISION"},
        {ReadEightZeroBytesAs<RefreshAll>, 0x01B7, "m_header.nType == BiffRecord::TYPE_REFRESH_ALL"},
        {ReadEightZeroBytesAs<BookBool>, 0x00DA, "m_header.nType == BiffRecord::TYPE_BOOK_BOOL"},
    };
    for (const Case& c : cases) {
        // Reading under the right type comes first: without it, a reader that rejected everything
        // would pass the check below.
        EXPECT_NO_THROW(c.read(c.nType)) << c.szCheck;
        // 0x1234 is the type of none of the rows.
        EXPECT_TRUE(FailsCheck([&c] { c.read(0x1234); }, c.szCheck)) << c.szCheck;
    }
}

TEST(SheetRecord, StoresItsStreamPositionAndNameRoundTrip)
{
    SheetRecord record("Sheet1");
    // The position can be set after construction, because a sheet's place in the stream is known
    // later than its name. It fills the first four bytes, low byte first, and must leave the rest
    // alone.
    record.SetStreamPosition(0x1234);
    EXPECT_EQ(DataOf(record), Hex("34 12 00 00 00 00 06 00 53 68 65 65 74 31"));
    EXPECT_EQ(record.GetName(), "Sheet1");
    EXPECT_EQ(TestSupport::WriteAndReadBack<SheetRecord>(record)->GetName(), "Sheet1");
}

TEST(SheetRecord, StoresNamesBeyondAsciiWithSixteenBitCharacters)
{
    const std::string sMaerz = "M\xC3\xA4rz";
    SheetRecord record(sMaerz);
    EXPECT_EQ(DataOf(record), Hex("00 00 00 00 00 00 04 01 4D 00 E4 00 72 00 7A 00"));
    EXPECT_EQ(TestSupport::WriteAndReadBack<SheetRecord>(record)->GetName(), sMaerz);

    const std::string sFace = "\xF0\x9F\x98\x80";
    EXPECT_EQ(TestSupport::WriteAndReadBack<SheetRecord>(*std::make_unique<SheetRecord>(sFace))->GetName(),
              sFace);

    // 8-bit names written by other producers read each byte as its own code point.
    std::vector<uint8_t> data = Hex("00 00 00 00 00 00 01 00");
    data.push_back(E_ACUTE_LATIN1);
    EXPECT_EQ(ReadFromBytes<SheetRecord>(BiffRecord::TYPE_SHEET, data)->GetName(), "\xC3\xA9");
}

TEST(SheetRecord, RefusesNamesOverTheCountLimit)
{
    // The count is a single byte, so 255 is the longest name. Unlike Font, which shortens a long
    // name, SheetRecord refuses it.
    EXPECT_NO_THROW(SheetRecord(std::string(255, 'a')));
    EXPECT_THROW(SheetRecord(std::string(256, 'a')), std::runtime_error);
    // 254 characters and one outside the Basic Multilingual Plane: 256 code units.
    EXPECT_THROW(SheetRecord(std::string(254, 'a') + "\xF0\x9F\x98\x80"), std::runtime_error);
}

TEST(SheetRecord, RefusesRecordsTooShortForTheirName)
{
    const char* damaged[] = {
        "",                               // nothing at all
        "00 00 00 00 00 00 05",           // no flags byte
        "00 00 00 00 00 00 06 00 53 68",  // 8-bit name cut short
        "00 00 00 00 00 00 02 01 41 00",  // 16-bit name cut short
        "00 00 00 00 00 00 FF 01",        // count far past the data
    };
    for (const char* szData : damaged)
        EXPECT_THROW(ReadFromBytes<SheetRecord>(BiffRecord::TYPE_SHEET, Hex(szData)), std::runtime_error)
            << szData;
}

TEST(ExternSheetRecord, WritesOneXtiPerWorksheetRange)
{
    const std::vector<WorksheetRange> ranges{{0, 0}, {0, 2}};
    ExternSheetRecord record(&ranges);
    EXPECT_EQ(DataOf(record), Hex("02 00 00 00 00 00 00 00 00 00 00 00 02 00"));
    std::unique_ptr<ExternSheetRecord> pRead = TestSupport::WriteAndReadBack<ExternSheetRecord>(record);
    EXPECT_EQ(pRead->GetNumXti(), 2);
    EXPECT_EQ(pRead->GetSupBookIndex(1), 0);
    EXPECT_EQ(pRead->GetWorksheetRange(1).nFirstWorksheet, 0);
    EXPECT_EQ(pRead->GetWorksheetRange(1).nLastWorksheet, 2);
    EXPECT_TRUE(FailsCheck([&pRead] { pRead->GetSupBookIndex(2); }, "nIndex < pDataStruct->cXTI"));
    EXPECT_TRUE(FailsCheck([&pRead] { pRead->GetWorksheetRange(2); }, "nIndex < pDataStruct->cXTI"));

    const std::vector<WorksheetRange> none;
    EXPECT_EQ(DataOf(ExternSheetRecord(&none)), Hex("00 00"));
}

TEST(ExternSheetRecord, ReadsTheFieldsOfEachXti)
{
    std::unique_ptr<ExternSheetRecord> pRead = ReadFromBytes<ExternSheetRecord>(
        BiffRecord::TYPE_EXTERN_SHEET, Hex("02 00 00 00 00 00 01 00 03 00 01 00 02 00"));
    ASSERT_EQ(pRead->GetNumXti(), 2);
    EXPECT_EQ(pRead->GetSupBookIndex(0), 0);
    EXPECT_EQ(pRead->GetWorksheetRange(0).nLastWorksheet, 1);
    EXPECT_EQ(pRead->GetSupBookIndex(1), 3);
    EXPECT_EQ(pRead->GetWorksheetRange(1).nFirstWorksheet, 1);
    EXPECT_EQ(pRead->GetWorksheetRange(1).nLastWorksheet, 2);
}

TEST(ExternSheetRecord, WritingMoreEntriesThanFitFailsTheSizeCheck)
{
    const std::vector<WorksheetRange> fits(1370, WorksheetRange{1, 2});
    ExternSheetRecord largest(&fits);
    EXPECT_EQ(TestSupport::WrittenBytes(largest).size(), 4u + 8222);
    const std::vector<WorksheetRange> tooMany(1371, WorksheetRange{1, 2});
    ExternSheetRecord tooLarge(&tooMany);
    EXPECT_TRUE(
        FailsCheck([&tooLarge] { TestSupport::WrittenBytes(tooLarge); }, "m_header.nSize <= MAX_DATA_SIZE"));
}

TEST(ExternSheetRecord, RefusesCountsPromisingMoreThanItsData)
{
    const char* damaged[] = {"", "01", "01 00", "02 00 00 00 00 00 00 00 00 00", "FF FF 00 00 00 00 00 00"};
    for (const char* szData : damaged) {
        EXPECT_THROW(ReadFromBytes<ExternSheetRecord>(BiffRecord::TYPE_EXTERN_SHEET, Hex(szData)),
                     std::runtime_error)
            << szData;
    }
    EXPECT_EQ(ReadFromBytes<ExternSheetRecord>(BiffRecord::TYPE_EXTERN_SHEET, Hex("00 00"))->GetNumXti(), 0);
}

TEST(GlobalsRecords, AccessorsOfDamagedRecordsStayInsideTheirDataWhenChecksCarryOn)
{
    TestSupport::CarryOnAfterFailedChecks carryOn;
    std::unique_ptr<SheetRecord> pSheet =
        ReadFromBytes<SheetRecord>(BiffRecord::TYPE_SHEET, Hex("00 00 00 00 00 00 06 00 53 68"));
    EXPECT_EQ(pSheet->GetName().substr(0, 2), "Sh");
    std::unique_ptr<ExternSheetRecord> pExternSheet =
        ReadFromBytes<ExternSheetRecord>(BiffRecord::TYPE_EXTERN_SHEET, Hex("03 00 00 00 01 00 02 00 07 00"));
    EXPECT_EQ(pExternSheet->GetWorksheetRange(0).nLastWorksheet, 2);
    // An XTI cut short is read as none, not from the bytes it still has.
    EXPECT_EQ(pExternSheet->GetSupBookIndex(1), 0);
    EXPECT_EQ(pExternSheet->GetWorksheetRange(2).nFirstWorksheet, 0);
    EXPECT_LT(0, carryOn.GetFailedChecks());
}
