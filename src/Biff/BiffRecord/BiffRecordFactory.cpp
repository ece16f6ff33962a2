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
#include "storage/Stream.h"

namespace Ledgerkite {

BiffRecord* BiffRecord::CreateFromStream(Stream* pStream)
{
    const BiffRecordHeader header = BiffRecordHeader::Read(pStream);
    switch (header.nType) {
    case TYPE_BOF:
        return new BofRecord(header, pStream);
    case TYPE_FONT:
        return new Font(header, pStream);
    case TYPE_XF:
        return new XF(header, pStream);
    case TYPE_FORMAT:
        return new Format(header, pStream);
    case TYPE_XF_CRC:
        return new XFCRC(header, pStream);
    case TYPE_XF_EXT:
        return new XFExt(header, pStream);
    case TYPE_SHEET:
        return new SheetRecord(header, pStream);
    case TYPE_BOOK_EXT:
        return new BookExtRecord(header, pStream);
    case TYPE_EXTERN_SHEET:
        return new ExternSheetRecord(header, pStream);
    case TYPE_SUP_BOOK:
        return new SupBookRecord(header, pStream);
    case TYPE_CALC_PRECISION:
        return new CalcPrecision(header, pStream);
    case TYPE_PROTECT:
        return new Protect(header, pStream);
    case TYPE_PASSWORD:
        return new Password(header, pStream);
    case TYPE_WIN_PROTECT:
        return new WinProtect(header, pStream);
    case TYPE_DATE_1904:
        return new Date1904(header, pStream);
    case TYPE_WINDOW1:
        return new Window1(header, pStream);
    case TYPE_BACKUP:
        return new Backup(header, pStream);
    case TYPE_CODE_PAGE:
        return new CodePage(header, pStream);
    case TYPE_WRITE_ACCESS:
        return new WriteAccess(header, pStream);
    case TYPE_HIDE_OBJ:
        return new HideObj(header, pStream);
    case TYPE_BUILT_IN_FN_GROUP_COUNT:
        return new BuiltInFnGroupCount(header, pStream);
    case TYPE_MMS:
        return new Mms(header, pStream);
    case TYPE_BOOK_BOOL:
        return new BookBool(header, pStream);
    case TYPE_INTERFACE_HDR:
        return new InterfaceHdr(header, pStream);
    case TYPE_INTERFACE_END:
        return new InterfaceEnd(header, pStream);
    case TYPE_RR_TAB_ID:
        return new RRTabId(header, pStream);
    case TYPE_DSF:
        return new DSF(header, pStream);
    case TYPE_PROT_4_REV:
        return new Prot4Rev(header, pStream);
    case TYPE_REFRESH_ALL:
        return new RefreshAll(header, pStream);
    case TYPE_PROT_4_REV_PASS:
        return new Prot4RevPass(header, pStream);
    case TYPE_EXCEL9_FILE:
        return new Excel9File(header, pStream);
    case TYPE_SST:
        return new SstRecord(header, pStream);
    case TYPE_EXT_SST:
        return new ExtSstRecord(header, pStream);
    case TYPE_FORMULA:
        return new FormulaRecord(header, pStream);
    case TYPE_SELECTION:
        return new SelectionRecord(header, pStream);
    case TYPE_DEFCOLWIDTH:
        return new DefColWidthRecord(header, pStream);
    case TYPE_COLINFO:
        return new ColInfoRecord(header, pStream);
    case TYPE_MULRK:
        return new MulRkRecord(header, pStream);
    case TYPE_MULBLANK:
        return new MulBlank(header, pStream);
    case TYPE_LABELSST:
        return new LabelSstRecord(header, pStream);
    case TYPE_DIMENSION:
        return new DimensionRecord(header, pStream);
    case TYPE_BLANK:
        return new Blank(header, pStream);
    case TYPE_NUMBER:
        return new NumberRecord(header, pStream);
    case TYPE_BOOLERR:
        return new BoolErrRecord(header, pStream);
    case TYPE_ROW:
        return new RowRecord(header, pStream);
    case TYPE_WINDOW2:
        return new Window2Record(header, pStream);
    case TYPE_RK:
        return new RkRecord(header, pStream);
    case TYPE_CALCCOUNT:
        return new CalcCountRecord(header, pStream);
    case TYPE_REFMODE:
        return new RefModeRecord(header, pStream);
    case TYPE_EXTERN_NAME:
        return new ExternNameRecord(header, pStream);
    case TYPE_WSBOOL:
        return new WsBoolRecord(header, pStream);
    case TYPE_DBCELL:
        return new DbCellRecord(header, pStream);
    case TYPE_STYLE:
        return new StyleRecord(header, pStream);
    case TYPE_STYLE_EXT:
        return new StyleExtRecord(header, pStream);
    case TYPE_OBJ:
        return new ObjRecord(header, pStream);
    case TYPE_MSO_DRAWING_GROUP:
        return new MsoDrawingGroupRecord(header, pStream);
    case TYPE_MSO_DRAWING:
        return new MsoDrawingRecord(header, pStream);
    case TYPE_Units:
        return new UnitsRecord(header, pStream);
    case TYPE_Chart:
        return new ChartRecord(header, pStream);
    case TYPE_Series:
        return new SeriesRecord(header, pStream);
    case TYPE_DataFormat:
        return new DataFormatRecord(header, pStream);
    case TYPE_LineFormat:
        return new LineFormatRecord(header, pStream);
    case TYPE_MarkerFormat:
        return new MarkerFormatRecord(header, pStream);
    case TYPE_AreaFormat:
        return new AreaFormatRecord(header, pStream);
    case TYPE_ChartFormat:
        return new ChartFormatRecord(header, pStream);
    case TYPE_Legend:
        return new LegendRecord(header, pStream);
    case TYPE_Line:
        return new LineRecord(header, pStream);
    case TYPE_Axis:
        return new AxisRecord(header, pStream);
    case TYPE_Tick:
        return new TickRecord(header, pStream);
    case TYPE_ValueRange:
        return new ValueRangeRecord(header, pStream);
    case TYPE_CatSerRange:
        return new CatSerRangeRecord(header, pStream);
    case TYPE_AxisLine:
        return new AxisLineRecord(header, pStream);
    case TYPE_Text:
        return new TextRecord(header, pStream);
    case TYPE_FontX:
        return new FontXRecord(header, pStream);
    case TYPE_ObjectLink:
        return new ObjectLinkRecord(header, pStream);
    case TYPE_Frame:
        return new FrameRecord(header, pStream);
    case TYPE_Begin:
        return new BeginRecord(header, pStream);
    case TYPE_End:
        return new EndRecord(header, pStream);
    case TYPE_PlotArea:
        return new PlotAreaRecord(header, pStream);
    case TYPE_AxisParent:
        return new AxisParentRecord(header, pStream);
    case TYPE_ShtProps:
        return new ShtPropsRecord(header, pStream);
    case TYPE_SerToCrt:
        return new SerToCrtRecord(header, pStream);
    case TYPE_AxesUsed:
        return new AxesUsedRecord(header, pStream);
    case TYPE_Pos:
        return new PosRecord(header, pStream);
    case TYPE_BRAI:
        return new BraiRecord(header, pStream);
    case TYPE_AxcExt:
        return new AxcExtRecord(header, pStream);
    default:
        // CONTINUE read on its own, EOF, PALETTE and every unknown type.
        return new BiffRecord(header, pStream);
    }
}

}  // namespace Ledgerkite
