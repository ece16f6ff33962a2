// The record factory: one reader class per known record type. It lives in
// its own file so that the base class's file need not include every subclass.
#include "Biff/BiffRecord/AreaFormatRecord.h"
#include "Biff/BiffRecord/AxcExtRecord.h"
#include "Biff/BiffRecord/AxesUsedRecord.h"
#include "Biff/BiffRecord/AxisLineRecord.h"
#include "Biff/BiffRecord/AxisParentRecord.h"
#include "Biff/BiffRecord/AxisRecord.h"
#include "Biff/BiffRecord/Backup.h"
#include "Biff/BiffRecord/BeginRecord.h"
#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/Blank.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/BookBool.h"
#include "Biff/BiffRecord/BookExtRecord.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/BraiRecord.h"
#include "Biff/BiffRecord/BuiltInFnGroupCount.h"
#include "Biff/BiffRecord/CalcCountRecord.h"
#include "Biff/BiffRecord/CalcPrecision.h"
#include "Biff/BiffRecord/CatSerRangeRecord.h"
#include "Biff/BiffRecord/ChartFormatRecord.h"
#include "Biff/BiffRecord/ChartRecord.h"
#include "Biff/BiffRecord/CodePage.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/DSF.h"
#include "Biff/BiffRecord/DataFormatRecord.h"
#include "Biff/BiffRecord/Date1904.h"
#include "Biff/BiffRecord/DbCellRecord.h"
#include "Biff/BiffRecord/DefColWidthRecord.h"
#include "Biff/BiffRecord/DimensionRecord.h"
#include "Biff/BiffRecord/EndRecord.h"
#include "Biff/BiffRecord/Excel9File.h"
#include "Biff/BiffRecord/ExtSstRecord.h"
#include "Biff/BiffRecord/ExternNameRecord.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/FontXRecord.h"
#include "Biff/BiffRecord/Format.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/FrameRecord.h"
#include "Biff/BiffRecord/HideObj.h"
#include "Biff/BiffRecord/InterfaceEnd.h"
#include "Biff/BiffRecord/InterfaceHdr.h"
#include "Biff/BiffRecord/LabelRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/LegendRecord.h"
#include "Biff/BiffRecord/LineFormatRecord.h"
#include "Biff/BiffRecord/LineRecord.h"
#include "Biff/BiffRecord/MarkerFormatRecord.h"
#include "Biff/BiffRecord/Mms.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/ObjectLinkRecord.h"
#include "Biff/BiffRecord/Password.h"
#include "Biff/BiffRecord/PlotAreaRecord.h"
#include "Biff/BiffRecord/PosRecord.h"
#include "Biff/BiffRecord/Prot4Rev.h"
#include "Biff/BiffRecord/Prot4RevPass.h"
#include "Biff/BiffRecord/Protect.h"
#include "Biff/BiffRecord/RRTabId.h"
#include "Biff/BiffRecord/RefModeRecord.h"
#include "Biff/BiffRecord/RefreshAll.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/SelectionRecord.h"
#include "Biff/BiffRecord/SerToCrtRecord.h"
#include "Biff/BiffRecord/SeriesRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/ShtPropsRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/StringRecord.h"
#include "Biff/BiffRecord/StyleExtRecord.h"
#include "Biff/BiffRecord/StyleRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/BiffRecord/TextRecord.h"
#include "Biff/BiffRecord/TickRecord.h"
#include "Biff/BiffRecord/UnitsRecord.h"
#include "Biff/BiffRecord/ValueRangeRecord.h"
#include "Biff/BiffRecord/WinProtect.h"
#include "Biff/BiffRecord/Window1.h"
#include "Biff/BiffRecord/Window2Record.h"
#include "Biff/BiffRecord/WriteAccess.h"
#include "Biff/BiffRecord/WsBoolRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "Biff/RecordMemory.h"
#include "storage/Stream.h"

namespace Ledgerkite {

// Reads one logical record in two steps: the header here, then the data in the constructor that
// Make is given that header for. The base reading constructor takes the data and goes on through
// the continuations, so on return pStream stands at the next header and the call can be repeated
// in a loop. EOF comes back like other records, so the caller has to look at GetType() to know
// where a substream stops.
OwnedRecord<BiffRecord> BiffRecord::CreateFromStream(Stream* pStream, RecordMemory& memory)
{
    // This must come first: the type picks the class, and the constructors receive the header
    // instead of reading it, so they expect pStream at the first data byte. Reading it again
    // further on would take 4 data bytes for a header.
    const BiffRecordHeader header = BiffRecordHeader::Read(pStream);
    // The choice rests on the type number alone; no state tells whether the workbook globals, a
    // worksheet or a chart is being read. A new reader class needs its include and a case here.
    // Without the case the code still compiles and yields a plain BiffRecord with the same type
    // number, and a static_cast of that to the subclass would be undefined behaviour.
    switch (header.nType) {
    // Matches 0x0809, the BIFF5 and BIFF8 number. The BOF of an older format, such as 0x0409 in
    // BIFF4, goes to the default case and becomes a plain BiffRecord.
    case TYPE_BOF:
        return memory.Make<BofRecord>(header, pStream);
    case TYPE_FONT:
        return memory.Make<Font>(header, pStream);
    case TYPE_XF:
        return memory.Make<XF>(header, pStream);
    case TYPE_FORMAT:
        return memory.Make<Format>(header, pStream);
    case TYPE_XF_CRC:
        return memory.Make<XFCRC>(header, pStream);
    case TYPE_XF_EXT:
        return memory.Make<XFExt>(header, pStream);
    case TYPE_SHEET:
        return memory.Make<SheetRecord>(header, pStream);
    // Merging looks for CONTINUE, 0x003C. A CONTINUEFRT, 0x0812, after an extension record like
    // this one is not absorbed and is returned by the next call as a record of its own.
    case TYPE_BOOK_EXT:
        return memory.Make<BookExtRecord>(header, pStream);
    case TYPE_EXTERN_SHEET:
        return memory.Make<ExternSheetRecord>(header, pStream);
    case TYPE_SUP_BOOK:
        return memory.Make<SupBookRecord>(header, pStream);
    case TYPE_CALC_PRECISION:
        return memory.Make<CalcPrecision>(header, pStream);
    // PROTECT and PASSWORD occur both in the workbook globals and in worksheets. Both places give
    // the same class, so the meaning of the record depends on the list it is put in.
    case TYPE_PROTECT:
        return memory.Make<Protect>(header, pStream);
    case TYPE_PASSWORD:
        return memory.Make<Password>(header, pStream);
    case TYPE_WIN_PROTECT:
        return memory.Make<WinProtect>(header, pStream);
    case TYPE_DATE_1904:
        return memory.Make<Date1904>(header, pStream);
    case TYPE_WINDOW1:
        return memory.Make<Window1>(header, pStream);
    // Backup also has a default constructor for making a new record; passing the header and the
    // stream selects the one that reads.
    case TYPE_BACKUP:
        return memory.Make<Backup>(header, pStream);
    case TYPE_CODE_PAGE:
        return memory.Make<CodePage>(header, pStream);
    case TYPE_WRITE_ACCESS:
        return memory.Make<WriteAccess>(header, pStream);
    case TYPE_HIDE_OBJ:
        return memory.Make<HideObj>(header, pStream);
    case TYPE_BUILT_IN_FN_GROUP_COUNT:
        return memory.Make<BuiltInFnGroupCount>(header, pStream);
    case TYPE_MMS:
        return memory.Make<Mms>(header, pStream);
    case TYPE_BOOK_BOOL:
        return memory.Make<BookBool>(header, pStream);
    case TYPE_INTERFACE_HDR:
        return memory.Make<InterfaceHdr>(header, pStream);
    // INTERFACEEND has no data. With nSize 0 the base constructor skips the data read but still
    // peeks at the next header, so the stream moves past the 4 header bytes and no further unless
    // a CONTINUE follows.
    case TYPE_INTERFACE_END:
        return memory.Make<InterfaceEnd>(header, pStream);
    case TYPE_RR_TAB_ID:
        return memory.Make<RRTabId>(header, pStream);
    case TYPE_DSF:
        return memory.Make<DSF>(header, pStream);
    case TYPE_PROT_4_REV:
        return memory.Make<Prot4Rev>(header, pStream);
    case TYPE_REFRESH_ALL:
        return memory.Make<RefreshAll>(header, pStream);
    case TYPE_PROT_4_REV_PASS:
        return memory.Make<Prot4RevPass>(header, pStream);
    case TYPE_EXCEL9_FILE:
        return memory.Make<Excel9File>(header, pStream);
    // The shared strings often run past MAX_DATA_SIZE. An SST of 8224 bytes followed by a CONTINUE
    // of 100 becomes one record of 8324 bytes with the continue offset 8224. The offsets matter to
    // whoever parses the strings, because in BIFF8 character data cut by a boundary resumes with a
    // new option flags byte.
    case TYPE_SST:
        return memory.Make<SstRecord>(header, pStream);
    case TYPE_EXT_SST:
        return memory.Make<ExtSstRecord>(header, pStream);
    // The fixed part of a BIFF8 FORMULA is already 22 bytes, above INLINE_DATA_SIZE, so its data
    // goes into a heap block.
    case TYPE_FORMULA:
        return memory.Make<FormulaRecord>(header, pStream);
    case TYPE_SELECTION:
        return memory.Make<SelectionRecord>(header, pStream);
    case TYPE_DEFCOLWIDTH:
        return memory.Make<DefColWidthRecord>(header, pStream);
    case TYPE_COLINFO:
        return memory.Make<ColInfoRecord>(header, pStream);
    // A run of cells stays one record and is not split up here. Three cells take 4 + 3 * 6 + 2 =
    // 24 bytes, which is past the 15 inline bytes.
    case TYPE_MULRK:
        return memory.Make<MulRkRecord>(header, pStream);
    case TYPE_MULBLANK:
        return memory.Make<MulBlank>(header, pStream);
    // Carries an index into the SST, not text. Nothing is looked up at this point, so an index out
    // of range is not noticed here.
    case TYPE_LABELSST:
        return memory.Make<LabelSstRecord>(header, pStream);
    // Two types share one class. The header is passed on unchanged, so GetType() still tells
    // LABEL, 0x0204, from RSTRING, 0x00D6, whose data has formatting runs after the text.
    case TYPE_LABEL:
    case TYPE_RSTRING:
        return memory.Make<LabelRecord>(header, pStream);
    // The text result of a formula follows its FORMULA as a separate STRING record. It is not a
    // continuation type, so it is not merged, and the order of the records is what links the two.
    case TYPE_STRING:
        return memory.Make<StringRecord>(header, pStream);
    case TYPE_DIMENSION:
        return memory.Make<DimensionRecord>(header, pStream);
    case TYPE_BLANK:
        return memory.Make<Blank>(header, pStream);
    // The 14 data bytes (row, column and format index of 2 each, then an 8-byte double) fit in the
    // 15 inline bytes, so the data needs no block of its own.
    case TYPE_NUMBER:
        return memory.Make<NumberRecord>(header, pStream);
    case TYPE_BOOLERR:
        return memory.Make<BoolErrRecord>(header, pStream);
    case TYPE_ROW:
        return memory.Make<RowRecord>(header, pStream);
    case TYPE_WINDOW2:
        return memory.Make<Window2Record>(header, pStream);
    case TYPE_RK:
        return memory.Make<RkRecord>(header, pStream);
    case TYPE_CALCCOUNT:
        return memory.Make<CalcCountRecord>(header, pStream);
    case TYPE_REFMODE:
        return memory.Make<RefModeRecord>(header, pStream);
    case TYPE_EXTERN_NAME:
        return memory.Make<ExternNameRecord>(header, pStream);
    case TYPE_WSBOOL:
        return memory.Make<WsBoolRecord>(header, pStream);
    case TYPE_DBCELL:
        return memory.Make<DbCellRecord>(header, pStream);
    case TYPE_STYLE:
        return memory.Make<StyleRecord>(header, pStream);
    case TYPE_STYLE_EXT:
        return memory.Make<StyleExtRecord>(header, pStream);
    case TYPE_OBJ:
        return memory.Make<ObjRecord>(header, pStream);
    // The one type that also absorbs records of its own number. Types 0x00EB, 0x00EB and 0x003C
    // with 8224, 8224 and 100 bytes come back as one record of 16548 bytes with the offsets 8224
    // and 16448.
    case TYPE_MSO_DRAWING_GROUP:
        return memory.Make<MsoDrawingGroupRecord>(header, pStream);
    // Unlike the drawing group, two of these in a row stay two records; just CONTINUE is merged
    // into them.
    case TYPE_MSO_DRAWING:
        return memory.Make<MsoDrawingRecord>(header, pStream);
    case TYPE_Units:
        return memory.Make<UnitsRecord>(header, pStream);
    case TYPE_Chart:
        return memory.Make<ChartRecord>(header, pStream);
    case TYPE_Series:
        return memory.Make<SeriesRecord>(header, pStream);
    case TYPE_DataFormat:
        return memory.Make<DataFormatRecord>(header, pStream);
    case TYPE_LineFormat:
        return memory.Make<LineFormatRecord>(header, pStream);
    case TYPE_MarkerFormat:
        return memory.Make<MarkerFormatRecord>(header, pStream);
    case TYPE_AreaFormat:
        return memory.Make<AreaFormatRecord>(header, pStream);
    case TYPE_ChartFormat:
        return memory.Make<ChartFormatRecord>(header, pStream);
    case TYPE_Legend:
        return memory.Make<LegendRecord>(header, pStream);
    case TYPE_Line:
        return memory.Make<LineRecord>(header, pStream);
    // The axis classes have constructors of the same signature, so swapping two of these cases
    // would compile. The type assertion in the constructors is what would reveal it.
    case TYPE_Axis:
        return memory.Make<AxisRecord>(header, pStream);
    case TYPE_Tick:
        return memory.Make<TickRecord>(header, pStream);
    case TYPE_ValueRange:
        return memory.Make<ValueRangeRecord>(header, pStream);
    case TYPE_CatSerRange:
        return memory.Make<CatSerRangeRecord>(header, pStream);
    case TYPE_AxisLine:
        return memory.Make<AxisLineRecord>(header, pStream);
    case TYPE_Text:
        return memory.Make<TextRecord>(header, pStream);
    case TYPE_FontX:
        return memory.Make<FontXRecord>(header, pStream);
    case TYPE_ObjectLink:
        return memory.Make<ObjectLinkRecord>(header, pStream);
    case TYPE_Frame:
        return memory.Make<FrameRecord>(header, pStream);
    // BEGIN and END are returned as ordinary records. Nesting is neither tracked nor checked here,
    // so the groups exist only as the order of the records.
    case TYPE_Begin:
        return memory.Make<BeginRecord>(header, pStream);
    case TYPE_End:
        return memory.Make<EndRecord>(header, pStream);
    case TYPE_PlotArea:
        return memory.Make<PlotAreaRecord>(header, pStream);
    case TYPE_AxisParent:
        return memory.Make<AxisParentRecord>(header, pStream);
    case TYPE_ShtProps:
        return memory.Make<ShtPropsRecord>(header, pStream);
    case TYPE_SerToCrt:
        return memory.Make<SerToCrtRecord>(header, pStream);
    case TYPE_AxesUsed:
        return memory.Make<AxesUsedRecord>(header, pStream);
    case TYPE_Pos:
        return memory.Make<PosRecord>(header, pStream);
    case TYPE_BRAI:
        return memory.Make<BraiRecord>(header, pStream);
    case TYPE_AxcExt:
        return memory.Make<AxcExtRecord>(header, pStream);
    // FILEPASS lands here too. The plain record keeps its type number and bytes, so Write puts out
    // the same type again, and a TXO, 0x01B6, still absorbs the CONTINUE records after it. A
    // CONTINUE that is itself the starting record returns from the base constructor after its own
    // data, so three in a row give three records.
    default:
        // CONTINUE read on its own, EOF, PALETTE and every unknown type.
        return memory.Make<BiffRecord>(header, pStream);
    }
}

}  // namespace Ledgerkite
