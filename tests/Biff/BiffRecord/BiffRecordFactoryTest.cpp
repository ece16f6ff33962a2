#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/AxcExtRecord.h"
#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/BraiRecord.h"
#include "Biff/BiffRecord/ChartRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/PlotAreaRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/RecordMemory.h"
#include "Biff/RecordStream.h"
#include "Biff/XlsBuilder.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/WorkbookGlobals.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// A record the factory read, with the memory it was made in.
class ReadRecord {
public:
    explicit ReadRecord(Stream* pStream)
        : m_pMemory(std::make_unique<RecordMemory>()),
          m_pRecord(BiffRecord::CreateFromStream(pStream, *m_pMemory))
    {
    }
    BiffRecord* get() const { return m_pRecord.get(); }
    BiffRecord* operator->() const { return m_pRecord.get(); }
    BiffRecord& operator*() const { return *m_pRecord; }

private:
    std::unique_ptr<RecordMemory> m_pMemory;
    OwnedRecord<BiffRecord> m_pRecord;
};

ReadRecord ReadOne(const std::vector<uint8_t>& bytes)
{
    RecordStream stream(bytes);
    return ReadRecord(stream.Get());
}

// The class and type of every record type the factory knows, in the order of
// the record layer: a type read into the wrong class would read wrong fields.
struct FactoryCase {
    uint16_t nType;
    const char* szClass;
    uint32_t nSize = 20;
};

}  // namespace

TEST(BiffRecordFactory, BuildsEveryKnownTypeWithItsOwnClass)
{
    // Record data long enough for every class's size checks.
    const FactoryCase cases[] = {
        {0x0809, "BofRecord"},
        {0x0031, "Font"},
        {0x00E0, "XF"},
        {0x041E, "Format"},
        {0x087C, "XFCRC"},
        {0x087D, "XFExt"},
        {0x0017, "ExternSheetRecord"},
        {0x00FC, "SstRecord"},
        {0x0006, "FormulaRecord", 22},
        {0x00BD, "MulRkRecord", 18},
        {0x00BE, "MulBlank", 10},
        {0x0205, "BoolErrRecord", 8},
        {0x005D, "ObjRecord", 26},
        {0x00EC, "MsoDrawingRecord", 0},
        {0x0085, "SheetRecord"},
        {0x0863, "BookExtRecord"},
        {0x01AE, "SupBookRecord"},
        {0x000E, "CalcPrecision"},
        {0x0012, "Protect"},
        {0x0013, "Password"},
        {0x0019, "WinProtect"},
        {0x0022, "Date1904"},
        {0x003D, "Window1"},
        {0x0040, "Backup"},
        {0x0042, "CodePage"},
        {0x005C, "WriteAccess"},
        {0x008D, "HideObj"},
        {0x009C, "BuiltInFnGroupCount"},
        {0x00C1, "Mms"},
        {0x00DA, "BookBool"},
        {0x00E1, "InterfaceHdr"},
        {0x00E2, "InterfaceEnd"},
        {0x013D, "RRTabId"},
        {0x0161, "DSF"},
        {0x01AF, "Prot4Rev"},
        {0x01B7, "RefreshAll"},
        {0x01BC, "Prot4RevPass"},
        {0x01C0, "Excel9File"},
        {0x00FF, "ExtSstRecord"},
        {0x001D, "SelectionRecord"},
        {0x0055, "DefColWidthRecord"},
        {0x007D, "ColInfoRecord"},
        {0x0200, "DimensionRecord"},
        {0x0201, "Blank"},
        {0x0204, "LabelRecord", 3},
        {0x00D6, "LabelRecord", 3},
        {0x0207, "StringRecord", 3},
        {0x0208, "RowRecord"},
        {0x023E, "Window2Record"},
        {0x027E, "RkRecord", 10},
        {0x000C, "CalcCountRecord"},
        {0x000F, "RefModeRecord"},
        {0x0023, "ExternNameRecord"},
        {0x0081, "WsBoolRecord"},
        {0x00D7, "DbCellRecord"},
        {0x0293, "StyleRecord"},
        {0x0892, "StyleExtRecord"},
        {0x1001, "UnitsRecord"},
        {0x1002, "ChartRecord"},
        {0x1003, "SeriesRecord"},
        {0x1006, "DataFormatRecord"},
        {0x1007, "LineFormatRecord"},
        {0x1009, "MarkerFormatRecord"},
        {0x100A, "AreaFormatRecord"},
        {0x1014, "ChartFormatRecord"},
        {0x1015, "LegendRecord"},
        {0x1018, "LineRecord"},
        {0x101D, "AxisRecord"},
        {0x101E, "TickRecord"},
        {0x101F, "ValueRangeRecord"},
        {0x1020, "CatSerRangeRecord"},
        {0x1021, "AxisLineRecord"},
        {0x1025, "TextRecord"},
        {0x1026, "FontXRecord"},
        {0x1027, "ObjectLinkRecord"},
        {0x1032, "FrameRecord"},
        {0x1033, "BeginRecord"},
        {0x1034, "EndRecord"},
        {0x1035, "PlotAreaRecord"},
        {0x1041, "AxisParentRecord"},
        {0x1044, "ShtPropsRecord"},
        {0x1045, "SerToCrtRecord"},
        {0x1046, "AxesUsedRecord"},
        {0x104F, "PosRecord"},
        {0x1051, "BraiRecord"},
        {0x1062, "AxcExtRecord"},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.szClass);
        // Zeros pass every fixed-size check; FONT and BOUNDSHEET read a zero-length name.
        const ReadRecord pRecord = ReadOne(RecordBytes(c.nType, std::vector<uint8_t>(c.nSize, 0)));
        ASSERT_NE(pRecord.get(), nullptr);
        EXPECT_EQ(pRecord->GetType(), c.nType);
        const BiffRecord& record = *pRecord;
        const std::string sName = typeid(record).name();
        EXPECT_NE(sName.find(std::to_string(std::string(c.szClass).size()) + c.szClass), std::string::npos)
            << sName;
    }
}

TEST(BiffRecordFactory, RecordsOfTheirOwnSizeBuildTheirClass)
{
    // The size-checked classes the readers depend on, each with its exact data.
    EXPECT_NE(
        dynamic_cast<NumberRecord*>(ReadOne(RecordBytes(0x0203, CellData(1, 2, 15, DoubleBytes(2.5)))).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<LabelSstRecord*>(ReadOne(RecordBytes(0x00FD, CellData(1, 2, 15, Uint32Bytes(0)))).get()),
        nullptr);
    WorkbookGlobals pictures;
    const uint8_t png[] = {0x89, 'P', 'N', 'G'};
    pictures.AddPicture(Picture::FORMAT_PNG, png, sizeof(png));
    EXPECT_NE(
        dynamic_cast<MsoDrawingGroupRecord*>(ReadOne(RecordBytes(MsoDrawingGroupRecord(&pictures))).get()),
        nullptr);
    EXPECT_TRUE(FailsCheck([] { ReadOne(RecordBytes(0x0203, std::vector<uint8_t>(12, 0))); },
                           "m_header.nSize == sizeof(DataStruct)"));
}

TEST(BiffRecordFactory, TypesWithoutAClassArePlainRecordsHoldingTheirData)
{
    for (const uint16_t nType :
         {uint16_t(0x0092), uint16_t(0x000A), uint16_t(0x1234), uint16_t(0x1004), uint16_t(0x003C)}) {
        SCOPED_TRACE(nType);
        const ReadRecord pRecord = ReadOne(RecordBytes(nType, Hex("01 02 03")));
        const BiffRecord& record = *pRecord;
        EXPECT_EQ(typeid(record), typeid(BiffRecord));
        EXPECT_EQ(DataOf(*pRecord), Hex("01 02 03"));
    }
}

TEST(BiffRecordFactory, CONTINUEReadAloneAbsorbsNothingAndOthersAbsorbTheirContinuations)
{
    const std::vector<uint8_t> continuation = RecordBytes(0x003C, Hex("AA BB"));
    RecordStream alone(Concat({continuation, continuation}));
    const ReadRecord pAlone(alone.Get());
    EXPECT_EQ(pAlone->GetDataSize(), 2u);
    EXPECT_TRUE(pAlone->GetContinueOffsetVector().empty());
    EXPECT_EQ(alone.Get()->GetOffset(), 6u);

    Font font("Arial", 200, 0x7FFF, false, false, 0, false, 0);
    const std::vector<uint8_t> fontBytes = RecordBytes(font);
    RecordStream stream(Concat({fontBytes, continuation, RecordBytes(0x000A, {})}));
    const ReadRecord pFont(stream.Get());
    ASSERT_NE(dynamic_cast<Font*>(pFont.get()), nullptr);
    EXPECT_EQ(pFont->GetDataSize(), fontBytes.size() - 4 + 2);
    EXPECT_EQ(pFont->GetContinueOffsetVector(), std::vector<uint32_t>{uint32_t(fontBytes.size() - 4)});
    EXPECT_EQ(static_cast<Font*>(pFont.get())->GetName(), "Arial");
    EXPECT_EQ(stream.Get()->GetOffset(), fontBytes.size() + continuation.size());
}

TEST(BiffRecordFactory, SizeFieldIsReadUnsigned)
{
    std::vector<uint8_t> bytes = Concat({Hex("34 12 FF FF"), std::vector<uint8_t>(0xFFFF, 0x5A)});
    const ReadRecord pRecord = ReadOne(bytes);
    EXPECT_EQ(pRecord->GetDataSize(), 65535u);
    EXPECT_EQ(pRecord->GetData()[65534], 0x5A);
}
