#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Blank.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/CalcCountRecord.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/DbCellRecord.h"
#include "Biff/BiffRecord/DecodeRk.h"
#include "Biff/BiffRecord/DefColWidthRecord.h"
#include "Biff/BiffRecord/DimensionRecord.h"
#include "Biff/BiffRecord/ExternNameRecord.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/RefModeRecord.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/SelectionRecord.h"
#include "Biff/BiffRecord/StringRecord.h"
#include "Biff/BiffRecord/StyleExtRecord.h"
#include "Biff/BiffRecord/StyleRecord.h"
#include "Biff/BiffRecord/Window2Record.h"
#include "Biff/BiffRecord/WsBoolRecord.h"
#include "Biff/RecordStream.h"
#include "Biff/XlsBuilder.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "Formula/Formula.h"
#include "TestSupport.h"
#include "model/WorkbookGlobals.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using TestSupport::CarryOnAfterFailedChecks;
using TestSupport::Concat;
using TestSupport::FailedCheck;
using TestSupport::Hex;
using TestSupport::RecordStream;

TEST(CellRecordReader, ReadsTheCellRecordsFields)
{
    const RecordStream stream(Hex("03 02 0E 00 05 00 02 00 10 00 00 00 00 00 00 00 F8 BF"
                                  "05 02 08 00 01 00 03 00 11 00 02 00"
                                  "05 02 08 00 01 00 03 00 11 00 07 01"
                                  "05 02 09 00 28 00 02 00 1A 00 01 00 00"
                                  "FD 00 0A 00 09 00 04 00 12 00 78 56 34 12"
                                  "7E 02 0A 00 FF FF FF 00 0F 00 63 F0 FF FF"
                                  "01 02 06 00 02 00 03 00 13 00"));
    const auto pNumber = stream.ReadRecord<NumberRecord>();
    EXPECT_EQ(5, pNumber->GetRow());
    EXPECT_EQ(2, pNumber->GetColumn());
    EXPECT_EQ(16, pNumber->GetXfIndex());
    EXPECT_EQ(-1.5, pNumber->GetValue());

    const auto pTwo = stream.ReadRecord<BoolErrRecord>();
    EXPECT_TRUE(pTwo->IsBoolean());
    EXPECT_FALSE(pTwo->GetBoolean());  // only a stored 1 is true
    EXPECT_EQ(17, pTwo->GetXfIndex());
    const auto pError = stream.ReadRecord<BoolErrRecord>();
    EXPECT_FALSE(pError->IsBoolean());
    // As LibreOffice writes it, with one byte after the kind.
    const auto pLong = stream.ReadRecord<BoolErrRecord>();
    EXPECT_TRUE(pLong->IsBoolean());
    EXPECT_TRUE(pLong->GetBoolean());

    const auto pLabel = stream.ReadRecord<LabelSstRecord>();
    EXPECT_EQ(9, pLabel->GetRow());
    EXPECT_EQ(0x12345678u, pLabel->GetSstIndex());

    const auto pRk = stream.ReadRecord<RkRecord>();
    EXPECT_EQ(65535, pRk->GetRow());
    EXPECT_EQ(255, pRk->GetColumn());
    EXPECT_EQ(-10.0, DecodeRk(pRk->GetRk()));

    const auto pBlank = stream.ReadRecord<Blank>();
    EXPECT_EQ(2, pBlank->GetRow());
    EXPECT_EQ(3, pBlank->GetColumn());
    EXPECT_EQ(19, pBlank->GetXfIndex());
}

TEST(CellRecordReader, ReadsRunsRowsAndColumns)
{
    const RecordStream stream(
        Hex("BD 00 18 00 07 00 02 00 0F 00 92 01 00 00 10 00 00 00 F0 3F 11 00 63 F0 FF FF 04 00"
            "BE 00 0C 00 00 00 02 00 0F 00 10 00 11 00 04 00"
            "08 02 10 00 04 00 00 00 FF 00 C2 01 00 00 00 00 40 01 0F 00"
            "08 02 10 00 05 00 00 00 FF 00 2C 01 00 00 00 00 60 01 0F 00"
            "7D 00 0C 00 00 00 FF FF 24 09 0F 00 00 00 00 00"
            "7D 00 0B 00 02 00 04 00 24 04 0F 00 00 00 00"
            "7D 00 0A 00 05 00 05 00 B6 1E 0F 00 00 00"
            "7D 00 0C 00 06 00 06 00 24 09 0F 00 01 00 00 00"));
    const auto pMulRk = stream.ReadRecord<MulRkRecord>();
    EXPECT_EQ(7, pMulRk->GetRow());
    EXPECT_EQ(2, pMulRk->GetFirstColumn());
    ASSERT_EQ(3, pMulRk->GetNumRk());
    EXPECT_EQ(15, pMulRk->GetXfIndex(0));
    EXPECT_EQ(100.0, DecodeRk(pMulRk->GetRk(0)));
    EXPECT_EQ(1.0, DecodeRk(pMulRk->GetRk(1)));
    EXPECT_EQ(17, pMulRk->GetXfIndex(2));
    EXPECT_EQ(-10.0, DecodeRk(pMulRk->GetRk(2)));
    EXPECT_EQ("nOffset + sizeof(RkStruct) < m_header.nSize", FailedCheck([&] { pMulRk->GetRk(3); }));
    EXPECT_EQ("nOffset + sizeof(RkStruct) < m_header.nSize", FailedCheck([&] { pMulRk->GetXfIndex(65535); }));

    const auto pMulBlank = stream.ReadRecord<MulBlank>();
    EXPECT_EQ(0, pMulBlank->GetRow());
    EXPECT_EQ(2, pMulBlank->GetFirstColumn());
    ASSERT_EQ(3, pMulBlank->GetNumXf());
    EXPECT_EQ(17, pMulBlank->GetXfIndex(2));
    EXPECT_EQ("nOffset + sizeof(BiffStructure::IXFCell) < m_header.nSize",
              FailedCheck([&] { pMulBlank->GetXfIndex(3); }));

    const auto pRow = stream.ReadRecord<RowRecord>();
    EXPECT_EQ(4, pRow->GetRow());
    EXPECT_EQ(450, pRow->GetHeight());
    EXPECT_FALSE(pRow->IsZeroHeight());
    const auto pHiddenRow = stream.ReadRecord<RowRecord>();
    EXPECT_EQ(300, pHiddenRow->GetHeight());
    EXPECT_TRUE(pHiddenRow->IsZeroHeight());

    const auto pColInfo = stream.ReadRecord<ColInfoRecord>();
    EXPECT_EQ(0, pColInfo->GetFirstColumn());
    EXPECT_EQ(65535, pColInfo->GetLastColumn());
    EXPECT_EQ(2340, pColInfo->GetWidth());
    EXPECT_FALSE(pColInfo->IsHidden());
    // Without the unused last field, or with one byte of it (Spreadsheet::WriteExcel).
    for (const uint16_t nFirst : {2, 5}) {
        const auto pShortColInfo = stream.ReadRecord<ColInfoRecord>();
        EXPECT_EQ(nFirst, pShortColInfo->GetFirstColumn());
    }
    const auto pHiddenColInfo = stream.ReadRecord<ColInfoRecord>();
    EXPECT_EQ(2340, pHiddenColInfo->GetWidth());
    EXPECT_TRUE(pHiddenColInfo->IsHidden());
}

TEST(CellRecordReader, AFormulaReadsBackFromItsParsedExpression)
{
    WorkbookGlobals globals;
    const Formula written("=SUM(1,2)*A1", nullptr);
    uint16_t nCce = 0;
    const std::unique_ptr<uint8_t[]> pRgce(written.ToParsedExpression(&nCce, &globals));
    RecordStream stream;
    FormulaRecord(4, 3, 16, pRgce.get(), nCce).Write(stream.Get());
    stream.Get()->Seek(0);

    const auto pRecord = stream.ReadRecord<FormulaRecord>();
    EXPECT_EQ(3, pRecord->GetRow());
    EXPECT_EQ(4, pRecord->GetColumn());
    EXPECT_EQ(16, pRecord->GetXfIndex());
    const std::unique_ptr<Formula> pFormula(pRecord->CreateFormula(&globals));
    EXPECT_EQ("=SUM(1,2)*A1", pFormula->ToString(nullptr));
}

namespace {

// Pairs a reader with the check it must fail when the record type is wrong.
struct TypeCase {
    const char* szCheck;
    std::function<void(const RecordStream&)> read;
};

// Wraps the read in a std::function so that unrelated record classes fit into one table. The
// record is dropped at once, since the cases using this care about what the constructor's checks
// do.
template <class RecordClass>
std::function<void(const RecordStream&)> ReaderOf()
{
    return [](const RecordStream& stream) { stream.ReadRecord<RecordClass>(); };
}

// The texts are compared literally with the source expression of the check, so renaming a TYPE
// constant or m_header means changing them here too. A new reader is covered once it gets a row in
// this table.
const TypeCase TYPE_CASES[] = {
    {"m_header.nType == BiffRecord::TYPE_BLANK", ReaderOf<Blank>()},
    {"m_header.nType == BiffRecord::TYPE_NUMBER", ReaderOf<NumberRecord>()},
    {"m_header.nType == BiffRecord::TYPE_BOOLERR", ReaderOf<BoolErrRecord>()},
    {"m_header.nType == BiffRecord::TYPE_LABELSST", ReaderOf<LabelSstRecord>()},
    {"m_header.nType == BiffRecord::TYPE_RK", ReaderOf<RkRecord>()},
    {"m_header.nType == BiffRecord::TYPE_FORMULA", ReaderOf<FormulaRecord>()},
    {"m_header.nType == BiffRecord::TYPE_MULRK", ReaderOf<MulRkRecord>()},
    {"m_header.nType == BiffRecord::TYPE_MULBLANK", ReaderOf<MulBlank>()},
    {"m_header.nType == BiffRecord::TYPE_ROW", ReaderOf<RowRecord>()},
    {"m_header.nType == BiffRecord::TYPE_COLINFO", ReaderOf<ColInfoRecord>()},
    {"m_header.nType == BiffRecord::TYPE_DIMENSION", ReaderOf<DimensionRecord>()},
    {"m_header.nType == BiffRecord::TYPE_DEFCOLWIDTH", ReaderOf<DefColWidthRecord>()},
    {"m_header.nType == BiffRecord::TYPE_WINDOW2", ReaderOf<Window2Record>()},
    {"m_header.nType == BiffRecord::TYPE_SELECTION", ReaderOf<SelectionRecord>()},
    {"m_header.nType == BiffRecord::TYPE_STYLE_EXT", ReaderOf<StyleExtRecord>()},
    {"m_header.nType == BiffRecord::TYPE_STYLE", ReaderOf<StyleRecord>()},
    {"m_header.nType == BiffRecord::TYPE_EXTERN_NAME", ReaderOf<ExternNameRecord>()},
    {"m_header.nType == BiffRecord::TYPE_DBCELL", ReaderOf<DbCellRecord>()},
    {"m_header.nType == BiffRecord::TYPE_WSBOOL", ReaderOf<WsBoolRecord>()},
    {"m_header.nType == BiffRecord::TYPE_REFMODE", ReaderOf<RefModeRecord>()},
    {"m_header.nType == BiffRecord::TYPE_CALCCOUNT", ReaderOf<CalcCountRecord>()},
};

}  // namespace

TEST(CellRecordReader, EveryReaderChecksItsType)
{
    // 32 bytes of a type no class claims: big enough for every layout.
    const std::vector<uint8_t> bytes = Hex("34 12 20 00" + std::string(64, '0'));
    for (const TypeCase& typeCase : TYPE_CASES)
        EXPECT_EQ(typeCase.szCheck, FailedCheck([&] { typeCase.read(RecordStream(bytes)); }));
}

TEST(CellRecordReader, RecognisedRecordsKeepTheirDataAndLeaveTheNextRecord)
{
    const RecordStream stream(Hex("D7 00 06 00 01 02 03 04 05 06 81 00 02 00 C1 04"));
    const auto pDbCell = stream.ReadRecord<DbCellRecord>();
    EXPECT_EQ(Hex("01 02 03 04 05 06"),
              std::vector<uint8_t>(pDbCell->GetData(), pDbCell->GetData() + pDbCell->GetDataSize()));
    EXPECT_EQ(2u, stream.ReadRecord<WsBoolRecord>()->GetDataSize());
}

namespace {

// One malformed record and the check that has to reject it.
struct DamageCase {
    const char* szName;
    // Hex of the whole record including its header, and of a CONTINUE record where the case needs
    // one.
    const char* szRecord;
    std::function<void(const RecordStream&)> read;
    const char* szCheck;
};

// For layouts of one fixed size, where surplus bytes are as wrong as missing ones.
const char* const SIZE_EXACT = "m_header.nSize == sizeof(DataStruct)";
// For layouts that may be followed by more data.
const char* const SIZE_AT_LEAST = "m_header.nSize >= sizeof(DataStruct)";

const DamageCase DAMAGE_CASES[] = {
    {"NUMBER of 12 bytes", "03 02 0C 00 00 00 00 00 0F 00 00 00 00 00 00 00", ReaderOf<NumberRecord>(),
     SIZE_EXACT},
    {"NUMBER followed by a CONTINUE", "03 02 0E 00 00 00 00 00 0F 00 00 00 00 00 00 00 F0 3F 3C 00 01 00 00",
     ReaderOf<NumberRecord>(), SIZE_EXACT},
    {"BOOLERR of 7 bytes", "05 02 07 00 00 00 00 00 0F 00 01", ReaderOf<BoolErrRecord>(), SIZE_AT_LEAST},
    {"LABELSST of 9 bytes", "FD 00 09 00 00 00 00 00 0F 00 01 00 00", ReaderOf<LabelSstRecord>(), SIZE_EXACT},
    {"RK of 11 bytes", "7E 02 0B 00 00 00 00 00 0F 00 01 00 00 00 00", ReaderOf<RkRecord>(), SIZE_EXACT},
    {"BLANK of 4 bytes", "01 02 04 00 00 00 00 00", ReaderOf<Blank>(), SIZE_AT_LEAST},
    {"FORMULA without its fixed fields", "06 00 04 00 00 00 00 00", ReaderOf<FormulaRecord>(), SIZE_AT_LEAST},
    {"FORMULA whose cce runs past its data",
     "06 00 19 00 00 00 00 00 0F 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 04 00 1E 01 00",
     ReaderOf<FormulaRecord>(), "m_header.nSize >= sizeof(DataStruct) + GetParsedExpressionSize()"},
    {"MULRK without its last column", "BD 00 04 00 00 00 01 00", ReaderOf<MulRkRecord>(),
     "m_header.nSize >= FIXED_SIZE"},
    {"MULBLANK of 1 byte", "BE 00 01 00 00", ReaderOf<MulBlank>(), "m_header.nSize >= FIXED_SIZE"},
    {"ROW of 8 bytes", "08 02 08 00 00 00 00 00 FF 00 2C 01", ReaderOf<RowRecord>(), SIZE_AT_LEAST},
    {"COLINFO of 9 bytes", "7D 00 09 00 00 00 05 00 24 09 0F 00 00", ReaderOf<ColInfoRecord>(),
     "m_header.nSize >= MIN_SIZE"},
};

}  // namespace

TEST(CellRecordReader, RecordsTooShortForTheirLayoutFailTheirCheck)
{
    for (const DamageCase& damageCase : DAMAGE_CASES)
        EXPECT_EQ(damageCase.szCheck,
                  FailedCheck([&] { damageCase.read(RecordStream(Hex(damageCase.szRecord))); }))
            << damageCase.szName;
}

TEST(CellRecordReader, AccessorsOfARecordTooShortStayInsideItsData)
{
    // With checks that carry on, a damaged record is kept; what its accessors
    // read must still come from its own bytes.
    CarryOnAfterFailedChecks carryOn;
    const RecordStream stream(Hex("BD 00 03 00 07 00 02 BE 00 00 00 01 02 02 00 07 00 08 02 02 00 04 00"));
    const auto pMulRk = stream.ReadRecord<MulRkRecord>();
    EXPECT_EQ(0, pMulRk->GetNumRk());
    EXPECT_EQ(0u, pMulRk->GetRk(0));
    const auto pMulBlank = stream.ReadRecord<MulBlank>();
    EXPECT_EQ(0, pMulBlank->GetNumXf());
    const auto pBlank = stream.ReadRecord<Blank>();
    EXPECT_EQ(7, pBlank->GetRow());
    EXPECT_EQ(0, pBlank->GetXfIndex());
    const auto pRow = stream.ReadRecord<RowRecord>();
    EXPECT_EQ(4, pRow->GetRow());
    EXPECT_EQ(0, pRow->GetHeight());
    EXPECT_LT(0, carryOn.GetFailedChecks());
}

namespace {

// A record of nDataSize zero bytes, continued over as many CONTINUE records as it needs.
std::vector<uint8_t> ContinuedRecordBytes(uint16_t nType, uint32_t nDataSize)
{
    // The first record takes as much as one record may hold; the loop adds the remainder.
    BiffRecord record(nType, std::min(nDataSize, BiffRecord::MAX_DATA_SIZE));
    // nSize counts the bytes placed so far. It is read from the record once and then advanced by
    // hand, and the last chunk is whatever is left over.
    for (uint32_t nSize = record.GetDataSize(); nSize < nDataSize;) {
        const uint32_t nChunkSize = std::min(nDataSize - nSize, BiffRecord::MAX_DATA_SIZE);
        const BiffRecord continuation(BiffRecord::TYPE_CONTINUE, nChunkSize);
        record.AppendContinue(&continuation);
        nSize += nChunkSize;
    }
    return TestSupport::WrittenBytes(record);
}

}  // namespace

TEST(CellRecordReader, EntryCountsOfRecordsContinuedPastSixteenBitsStopAtTheLargestCount)
{
    // 0x10001 entries behind the 6 fixed bytes: a count that wrapped would say 1.
    const uint32_t nEntries = 0x10001;
    const RecordStream mulRkStream(ContinuedRecordBytes(BiffRecord::TYPE_MULRK, 6 + 6 * nEntries));
    const auto pMulRk = mulRkStream.ReadRecord<MulRkRecord>();
    EXPECT_EQ(0xFFFF, pMulRk->GetNumRk());
    EXPECT_EQ(0u, pMulRk->GetRk(0xFFFE));
    const RecordStream mulBlankStream(ContinuedRecordBytes(BiffRecord::TYPE_MULBLANK, 6 + 2 * nEntries));
    const auto pMulBlank = mulBlankStream.ReadRecord<MulBlank>();
    EXPECT_EQ(0xFFFF, pMulBlank->GetNumXf());
    EXPECT_EQ(0, pMulBlank->GetXfIndex(0xFFFE));
}

TEST(CellRecordReader, AFormulaWhoseCceRunsPastItsDataDecodesNothingWhenChecksCarryOn)
{
    CarryOnAfterFailedChecks carryOn;
    // cce 200 over 3 bytes of rgce (PtgInt 1), then a FORMULA without its fixed fields.
    const RecordStream stream(
        Hex("06 00 19 00 00 00 00 00 0F 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 C8 00"
            "1E 01 00 06 00 04 00 01 00 02 00"));
    WorkbookGlobals globals;
    for (int i = 0; i < 2; ++i) {
        const auto pRecord = stream.ReadRecord<FormulaRecord>();
        const int nChecksBefore = carryOn.GetFailedChecks();
        const std::unique_ptr<Formula> pFormula(pRecord->CreateFormula(&globals));
        EXPECT_EQ(0u, pFormula->GetNumToken()) << i;
        EXPECT_EQ(1, carryOn.GetFailedChecks() - nChecksBefore) << i;
    }
}

TEST(CellRecordReader, TextRecordsReadTheirCellHeaderAndText)
{
    // LABEL, RSTRING with one formatting run, STRING continued in 16-bit characters.
    const RecordStream stream(Hex("04 02 0C 00 05 00 02 00 10 00 03 00 00 61 62 63"
                                  "D6 00 10 00 01 00 03 00 11 00 01 00 00 78 01 00 00 00 00 00"
                                  "07 02 05 00 03 00 00 61 62"
                                  "3C 00 03 00 01 63 00"));
    const auto pLabel = stream.ReadRecord<LabelRecord>();
    EXPECT_TRUE(pLabel->CheckCellHeader());
    EXPECT_EQ(5, pLabel->GetRow());
    EXPECT_EQ(2, pLabel->GetColumn());
    EXPECT_EQ(16, pLabel->GetXfIndex());
    std::string sText;
    EXPECT_TRUE(pLabel->ReadText(&sText));
    EXPECT_EQ(sText, "abc");

    const auto pRString = stream.ReadRecord<LabelRecord>();
    EXPECT_EQ(17, pRString->GetXfIndex());
    EXPECT_TRUE(pRString->ReadText(&sText));
    EXPECT_EQ(sText, "x");

    const auto pString = stream.ReadRecord<StringRecord>();
    EXPECT_TRUE(pString->ReadText(&sText));
    EXPECT_EQ(sText, "abc");
}

TEST(CellRecordReader, TextRecordsTooShortFailTheirCheck)
{
    const RecordStream stream(Hex("04 02 05 00 00 00 00 00 0F  07 02 02 00 05 00"));
    const auto pLabel = stream.ReadRecord<LabelRecord>();
    EXPECT_EQ(FailedCheck([&] { pLabel->CheckCellHeader(); }), "data.Holds(0, OFFSET_LABEL_TEXT)");
    const auto pString = stream.ReadRecord<StringRecord>();
    std::string sText;
    EXPECT_EQ(FailedCheck([&] { pString->ReadText(&sText); }), "Holds(nOffset, nSize)");
}

TEST(CellRecordReader, AFormulasCachedResult)
{
    const struct Case {
        const char* szResult;
        bool bNumber;
        double fNumber;
        uint8_t nKind;
        uint8_t nValue;
    } cases[] = {
        {"00 00 00 00 00 00 F8 BF", true, -1.5, 0, 0},
        {"00 00 00 00 00 00 24 40", true, 10, 0, 0},
        {"00 00 00 00 00 00 FF FF", false, 0, FormulaRecord::RESULT_KIND_TEXT, 0},
        {"01 00 01 00 00 00 FF FF", false, 0, FormulaRecord::RESULT_KIND_BOOLEAN, 1},
        {"02 00 07 00 00 00 FF FF", false, 0, 2, 7},
        {"03 00 00 00 00 00 FF FF", false, 0, FormulaRecord::RESULT_KIND_EMPTY_TEXT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szResult);
        const RecordStream stream(
            Concat({Hex("06 00 16 00 00 00 00 00 0F 00"), Hex(c.szResult), Hex("00 00 00 00 00 00 00 00")}));
        const auto pRecord = stream.ReadRecord<FormulaRecord>();
        EXPECT_EQ(pRecord->HasNumberResult(), c.bNumber);
        if (c.bNumber) {
            EXPECT_EQ(pRecord->GetNumberResult(), c.fNumber);
            continue;
        }
        EXPECT_EQ(pRecord->GetResultKind(), c.nKind);
        EXPECT_EQ(pRecord->GetResultValue(), c.nValue);
    }
}
