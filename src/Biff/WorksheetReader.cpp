#include "Biff/WorksheetReader.h"

#include <algorithm>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/CellRecord.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/DecodeRk.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgArea3dRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgRef3dRecord.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/SstStringReader.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/FileUnits.h"
#include "Biff/SheetAnchor.h"
#include "Biff/SheetAnchorGeometry.h"
#include "Biff/SubstreamWalk.h"
#include "Formula/Formula.h"
#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/MetafileFrame.h"
#include "model/Picture.h"
#include "model/ReportAssertFailure.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

namespace {

// Every cell record, the MUL ones included, starts with its row.
const uint32_t OFFSET_CELL_ROW = 0;

// The cell header of LABEL and RSTRING, read from the plain record: row,
// column, XF index, then the text as an XLUnicodeString.
const uint32_t OFFSET_LABEL_ROW = 0;
const uint32_t OFFSET_LABEL_COLUMN = 2;
const uint32_t OFFSET_LABEL_XF_INDEX = 4;
const uint32_t OFFSET_LABEL_TEXT = 6;
// STRING holds nothing but the text.
const uint32_t OFFSET_STRING_TEXT = 0;

// The cached result of FORMULA: FF FF in bytes 6-7 marks a result that is
// no number, its kind in byte 0 and a boolean's value in byte 2.
const uint32_t OFFSET_RESULT_KIND = 0;
const uint32_t OFFSET_RESULT_VALUE = 2;
const uint32_t OFFSET_RESULT_MARK = 6;
const uint16_t RESULT_MARK_NOT_A_NUMBER = 0xFFFF;
const uint8_t RESULT_KIND_TEXT = 0;
const uint8_t RESULT_KIND_BOOLEAN = 1;
const uint8_t RESULT_KIND_EMPTY_TEXT = 3;

// The BLIP id of a shape: property pib of its FOPT, an entry of opid word
// and 32-bit op.
const uint16_t PROPERTY_PIB = 0x0104;
const uint32_t PROPERTY_ENTRY_SIZE = 6;
const uint32_t OFFSET_PROPERTY_OP = 2;
const uint16_t PROPERTY_COMPLEX = 0x8000;

bool GetPictureFormat(uint16_t nBlipType, uint32_t* pFormat)
{
    switch (nBlipType) {
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_PNG:
        *pFormat = Picture::FORMAT_PNG;
        return true;
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_JPEG:
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_JPEG_CMYK:
        *pFormat = Picture::FORMAT_JPEG;
        return true;
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_EMF:
        *pFormat = Picture::FORMAT_EMF;
        return true;
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_WMF:
        *pFormat = Picture::FORMAT_WMF;
        return true;
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_PICT:
        *pFormat = Picture::FORMAT_PICT;
        return true;
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_DIB:
        *pFormat = Picture::FORMAT_DIB;
        return true;
    case OfficeArtRecord::TYPE_OFFICE_ART_BLIP_TIFF:
        *pFormat = Picture::FORMAT_TIFF;
        return true;
    default:
        return false;
    }
}

bool IsCellRecord(uint16_t nType)
{
    switch (nType) {
    case BiffRecord::TYPE_FORMULA:
    case BiffRecord::TYPE_LABELSST:
    case BiffRecord::TYPE_LABEL:
    case BiffRecord::TYPE_RSTRING:
    case BiffRecord::TYPE_BLANK:
    case BiffRecord::TYPE_NUMBER:
    case BiffRecord::TYPE_RK:
    case BiffRecord::TYPE_BOOLERR:
    case BiffRecord::TYPE_MULRK:
    case BiffRecord::TYPE_MULBLANK:
        return true;
    default:
        return false;
    }
}

}  // namespace

WorksheetReader::WorksheetReader(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals)
    : m_pWorksheet(pWorksheet), m_pGlobals(pGlobals)
{
}

WorksheetReader::~WorksheetReader() = default;

void WorksheetReader::ReadRecords(const BiffRecordList& biffRecordList)
{
    ReserveRows(biffRecordList);
    // An embedded chart's records are no records of the worksheet.
    SubstreamWalk walk;
    for (uint32_t i = 0; i < biffRecordList.GetNumRecord(); ++i) {
        walk.Step(biffRecordList.GetRecordByIndex(i)->GetType());
        if (walk.IsOwnRecord())
            ReadRecord(biffRecordList, i);
    }
}

void WorksheetReader::ReserveRows(const BiffRecordList& biffRecordList)
{
    // Cells per row as the cell records count them, at most a row's columns:
    // what is reserved never exceeds what the records themselves name, even
    // in a damaged file. Records of an embedded chart make no cells.
    std::vector<uint16_t> nNumCellVector;
    SubstreamWalk walk;
    for (uint32_t i = 0; i < biffRecordList.GetNumRecord(); ++i) {
        const BiffRecord* pBiffRecord = biffRecordList.GetRecordByIndex(i);
        const uint16_t nType = pBiffRecord->GetType();
        walk.Step(nType);
        if (!walk.IsOwnRecord() || !IsCellRecord(nType))
            continue;
        const ByteView data = pBiffRecord->GetDataView();
        if (!data.Holds(OFFSET_CELL_ROW, sizeof(uint16_t)))
            continue;
        uint32_t nNumCell = 1;
        if (nType == BiffRecord::TYPE_MULRK)
            nNumCell = static_cast<const MulRkRecord*>(pBiffRecord)->GetNumRk();
        else if (nType == BiffRecord::TYPE_MULBLANK)
            nNumCell = static_cast<const MulBlank*>(pBiffRecord)->GetNumXf();
        const uint16_t nRow = data.GetUint16(OFFSET_CELL_ROW);
        if (nRow >= nNumCellVector.size())
            nNumCellVector.resize(static_cast<size_t>(nRow) + 1);
        nNumCellVector[nRow] =
            static_cast<uint16_t>(std::min<uint32_t>(nNumCellVector[nRow] + nNumCell, Worksheet::NUM_COLUMN));
    }
    CellTable& cellTable = m_pWorksheet->GetImplementation()->m_cellTable;
    for (size_t nRow = 0; nRow < nNumCellVector.size(); ++nRow) {
        if (nNumCellVector[nRow] != 0)
            cellTable.ReserveRow(static_cast<uint16_t>(nRow), nNumCellVector[nRow]);
    }
}

void WorksheetReader::ReadRecord(const BiffRecordList& biffRecordList, uint32_t nIndex)
{
    BiffRecord* pBiffRecord = biffRecordList.GetRecordByIndex(nIndex);
    const uint16_t nType = pBiffRecord->GetType();
    // A formula's text result comes before any further cell.
    if (IsCellRecord(nType))
        m_pStringResultCell = nullptr;
    switch (nType) {
    case BiffRecord::TYPE_FORMULA:
        ReadFormula(static_cast<const FormulaRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_STRING:
        ReadStringResult(pBiffRecord);
        break;
    case BiffRecord::TYPE_LABELSST:
        ReadLabelSst(pBiffRecord);
        break;
    case BiffRecord::TYPE_LABEL:
    case BiffRecord::TYPE_RSTRING:
        ReadLabel(pBiffRecord);
        break;
    case BiffRecord::TYPE_BLANK: {
        const CellRecord* pCellRecord = static_cast<const CellRecord*>(pBiffRecord);
        SetStyle(GetCell(pCellRecord->GetColumn(), pCellRecord->GetRow()), pCellRecord->GetXfIndex());
        break;
    }
    case BiffRecord::TYPE_NUMBER: {
        const NumberRecord* pNumberRecord = static_cast<const NumberRecord*>(pBiffRecord);
        if (Cell* pCell = GetCell(pNumberRecord->GetColumn(), pNumberRecord->GetRow())) {
            pCell->SetFloat(pNumberRecord->GetValue());
            SetStyle(pCell, pNumberRecord->GetXfIndex());
        }
        break;
    }
    case BiffRecord::TYPE_RK: {
        const RkRecord* pRkRecord = static_cast<const RkRecord*>(pBiffRecord);
        if (Cell* pCell = GetCell(pRkRecord->GetColumn(), pRkRecord->GetRow())) {
            pCell->SetFloat(DecodeRk(pRkRecord->GetRk()));
            SetStyle(pCell, pRkRecord->GetXfIndex());
        }
        break;
    }
    case BiffRecord::TYPE_BOOLERR: {
        const BoolErrRecord* pBoolErrRecord = static_cast<const BoolErrRecord*>(pBiffRecord);
        // An error value makes no cell.
        if (!pBoolErrRecord->IsBoolean())
            break;
        if (Cell* pCell = GetCell(pBoolErrRecord->GetColumn(), pBoolErrRecord->GetRow())) {
            pCell->SetBoolean(pBoolErrRecord->GetBoolean());
            SetStyle(pCell, pBoolErrRecord->GetXfIndex());
        }
        break;
    }
    case BiffRecord::TYPE_MULRK:
        ReadMulRk(pBiffRecord);
        break;
    case BiffRecord::TYPE_MULBLANK:
        ReadMulBlank(pBiffRecord);
        break;
    case BiffRecord::TYPE_COLINFO:
        ReadColInfo(pBiffRecord);
        break;
    case BiffRecord::TYPE_ROW:
        ReadRow(pBiffRecord);
        break;
    case BiffRecord::TYPE_OBJ:
        ReadObj(static_cast<const ObjRecord*>(pBiffRecord),
                nIndex == 0 ? nullptr : biffRecordList.GetRecordByIndex(nIndex - 1));
        break;
    default:
        break;
    }
}

void WorksheetReader::ReadFormula(const FormulaRecord* pFormulaRecord)
{
    Cell* pCell = GetCell(pFormulaRecord->GetColumn(), pFormulaRecord->GetRow());
    if (pCell == nullptr)
        return;
    std::unique_ptr<Formula> pFormula(pFormulaRecord->CreateFormula(m_pGlobals));
    // An expression the tokens cannot hold whole, or one reaching into another
    // workbook, would come back empty or pointing at a local worksheet: the
    // cell keeps the value the file shows instead.
    const bool bHoldable = pFormula->ToString(m_pWorksheet->GetImplementation()) != "=" &&
                           !ReferencesOtherWorkbook(pFormulaRecord->GetParsedExpression());
    if (bHoldable)
        pCell->GetImplementation()->SetFormula(pFormula.release());
    else
        ReadCachedResult(pCell, pFormulaRecord);
    SetStyle(pCell, pFormulaRecord->GetXfIndex());
}

void WorksheetReader::ReadCachedResult(Cell* pCell, const FormulaRecord* pFormulaRecord)
{
    const ByteView result = pFormulaRecord->GetCachedResult();
    if (result.GetUint16(OFFSET_RESULT_MARK) != RESULT_MARK_NOT_A_NUMBER) {
        pCell->SetFloat(result.GetDouble(0));
        return;
    }
    switch (result.GetUint8(OFFSET_RESULT_KIND)) {
    case RESULT_KIND_TEXT:
        m_pStringResultCell = pCell;
        break;
    case RESULT_KIND_BOOLEAN:
        pCell->SetBoolean(result.GetUint8(OFFSET_RESULT_VALUE) != 0);
        break;
    case RESULT_KIND_EMPTY_TEXT:
        pCell->SetString("");
        break;
    default:
        // An error, or a kind no writer uses: the cell stays empty, with its style.
        break;
    }
}

bool WorksheetReader::ReferencesOtherWorkbook(ByteView rgce) const
{
    // Most files name no other workbook: their formulas need no second decoding.
    if (!m_pGlobals->HasExternalWorksheetRange())
        return false;
    // The formula was decoded from these bytes already, so every ptg up to
    // the first unknown one reads.
    uint32_t nConsumed = 0;
    while (nConsumed < rgce.GetSize()) {
        const std::unique_ptr<ParsedExpressionRecord> pRecord = ParsedExpressionRecord::CreateFromData(
            rgce.GetData() + nConsumed, static_cast<uint16_t>(rgce.GetSize() - nConsumed));
        if (pRecord->GetType() == ParsedExpressionRecord::TYPE_UNKNOWN || pRecord->GetSize() == 0)
            return false;
        const ParsedExpressionRecord* p = pRecord.get();
        if (p->GetType() == PtgRef3dRecord::TYPE &&
            m_pGlobals->IsExternalWorksheetRange(static_cast<const PtgRef3dRecord*>(p)->GetIxti()))
            return true;
        if (p->GetType() == PtgArea3dRecord::TYPE &&
            m_pGlobals->IsExternalWorksheetRange(static_cast<const PtgArea3dRecord*>(p)->GetIxti()))
            return true;
        nConsumed += pRecord->GetSize();
    }
    return false;
}

void WorksheetReader::ReadLabelSst(const BiffRecord* pBiffRecord)
{
    const LabelSstRecord* pLabelSstRecord = static_cast<const LabelSstRecord*>(pBiffRecord);
    Cell* pCell = GetCell(pLabelSstRecord->GetColumn(), pLabelSstRecord->GetRow());
    if (pCell == nullptr)
        return;
    const uint32_t nSstIndex = pLabelSstRecord->GetSstIndex();
    if (!LK_CHECK(nSstIndex < m_pGlobals->GetNumSharedString()))
        return;
    SetText(pCell, m_pGlobals->GetSharedStringByIndex(nSstIndex));
    SetStyle(pCell, pLabelSstRecord->GetXfIndex());
}

void WorksheetReader::ReadLabel(const BiffRecord* pBiffRecord)
{
    const ByteView data = pBiffRecord->GetDataView();
    if (!LK_CHECK(data.Holds(0, OFFSET_LABEL_TEXT)))
        return;
    Cell* pCell = GetCell(data.GetUint16(OFFSET_LABEL_COLUMN), data.GetUint16(OFFSET_LABEL_ROW));
    if (pCell == nullptr)
        return;
    // RSTRING's formatting runs follow the text and are not read.
    std::string sText;
    SstStringReader reader(data, pBiffRecord->GetContinueOffsetVector());
    if (!reader.ReadXLUnicodeString(OFFSET_LABEL_TEXT, sText))
        return;
    SetText(pCell, sText);
    SetStyle(pCell, data.GetUint16(OFFSET_LABEL_XF_INDEX));
}

void WorksheetReader::ReadStringResult(const BiffRecord* pBiffRecord)
{
    Cell* pCell = m_pStringResultCell;
    m_pStringResultCell = nullptr;
    if (pCell == nullptr)
        return;
    std::string sText;
    SstStringReader reader(pBiffRecord->GetDataView(), pBiffRecord->GetContinueOffsetVector());
    if (reader.ReadXLUnicodeString(OFFSET_STRING_TEXT, sText))
        SetText(pCell, sText);
}

void WorksheetReader::ReadMulRk(const BiffRecord* pBiffRecord)
{
    const MulRkRecord* pMulRkRecord = static_cast<const MulRkRecord*>(pBiffRecord);
    const uint16_t nNumRk = pMulRkRecord->GetNumRk();
    // 32 bits: first column + i must not wrap to column 0; past the last column no cell follows.
    for (uint32_t i = 0; i < nNumRk; ++i) {
        Cell* pCell = GetCell(pMulRkRecord->GetFirstColumn() + i, pMulRkRecord->GetRow());
        if (pCell == nullptr)
            return;
        pCell->SetFloat(DecodeRk(pMulRkRecord->GetRk(static_cast<uint16_t>(i))));
        SetStyle(pCell, pMulRkRecord->GetXfIndex(static_cast<uint16_t>(i)));
    }
}

void WorksheetReader::ReadMulBlank(const BiffRecord* pBiffRecord)
{
    const MulBlank* pMulBlank = static_cast<const MulBlank*>(pBiffRecord);
    const uint16_t nNumXf = pMulBlank->GetNumXf();
    for (uint32_t i = 0; i < nNumXf; ++i) {
        Cell* pCell = GetCell(pMulBlank->GetFirstColumn() + i, pMulBlank->GetRow());
        if (pCell == nullptr)
            return;
        SetStyle(pCell, pMulBlank->GetXfIndex(static_cast<uint16_t>(i)));
    }
}

void WorksheetReader::ReadColInfo(const BiffRecord* pBiffRecord)
{
    const ColInfoRecord* pColInfoRecord = static_cast<const ColInfoRecord*>(pBiffRecord);
    // Spreadsheet applications hide a column by its flag and keep its width
    // for when it is shown again; the model has only the width, 0.
    const uint16_t nWidth =
        pColInfoRecord->IsHidden() ? 0 : FileUnits::FromColumnWidth(pColInfoRecord->GetWidth());
    // The model keeps no column past the last, so the walk stops there.
    const uint32_t nLast = std::min<uint32_t>(pColInfoRecord->GetLastColumn(), Worksheet::MAX_COLUMN);
    for (uint32_t nColumn = pColInfoRecord->GetFirstColumn(); nColumn <= nLast; ++nColumn)
        SetColumnWidth(static_cast<uint16_t>(nColumn), nWidth);
}

void WorksheetReader::ReadRow(const BiffRecord* pBiffRecord)
{
    const RowRecord* pRowRecord = static_cast<const RowRecord*>(pBiffRecord);
    // A hidden row keeps in miyRw the height it shows when unhidden.
    const uint16_t nHeight =
        pRowRecord->IsZeroHeight() ? 0 : FileUnits::FromRowHeight(pRowRecord->GetHeight());
    SetRowHeight(pRowRecord->GetRow(), nHeight);
}

void WorksheetReader::ReadObj(const ObjRecord* pObjRecord, BiffRecord* pPreviousRecord)
{
    const uint16_t nObjectType = pObjRecord->GetObjectType();
    if (nObjectType != BiffStructure::OBJ_TYPE_PICTURE && nObjectType != BiffStructure::OBJ_TYPE_CHART)
        return;
    if (pPreviousRecord == nullptr || pPreviousRecord->GetType() != BiffRecord::TYPE_MSO_DRAWING)
        return;
    MsoDrawingRecord* pMsoDrawingRecord = static_cast<MsoDrawingRecord*>(pPreviousRecord);
    const SheetAnchor* pAnchor = pMsoDrawingRecord->GetAnchor();
    // A chart's frame is no picture.
    if (pAnchor == nullptr || nObjectType == BiffStructure::OBJ_TYPE_CHART)
        return;
    ReadPicture(pMsoDrawingRecord, *pAnchor);
}

void WorksheetReader::ReadPicture(MsoDrawingRecord* pMsoDrawingRecord, const SheetAnchor& anchor)
{
    const uint8_t* pPib = pMsoDrawingRecord->FindProperty(PROPERTY_PIB);
    if (pPib == nullptr)
        return;
    const ByteView pib(pPib, PROPERTY_ENTRY_SIZE);
    if ((pib.GetUint16(0) & PROPERTY_COMPLEX) != 0)
        return;
    const uint32_t nBlipId = pib.GetUint32(OFFSET_PROPERTY_OP);
    const OfficeArtContainerRecord* pBStore = m_pGlobals->GetBStoreContainerRecord();
    if (pBStore == nullptr || nBlipId == 0 || nBlipId > pBStore->GetNumOfficeArtRecord())
        return;
    const OfficeArtRecord* pEntry = pBStore->GetOfficeArtRecord(static_cast<uint16_t>(nBlipId - 1));
    if (pEntry == nullptr || pEntry->GetType() != OfficeArtRecord::TYPE_OFFICE_ART_FBSE)
        return;
    const OfficeArtBlipRecord* pBlip = static_cast<const OfficeArtFBSERecord*>(pEntry)->GetBlipRecord();
    if (pBlip == nullptr)
        return;
    uint32_t nFormat = 0;
    if (!LK_CHECK_TEXT(GetPictureFormat(pBlip->GetType(), &nFormat), "false"))
        return;
    uint32_t nPictureSize = 0;
    if (!pBlip->GetPictureSize(&nPictureSize) || !m_pGlobals->ChargeCopiedBytes(nPictureSize))
        return;
    std::vector<uint8_t> pictureBytes;
    MetafileFrame metafileFrame;
    if (!pBlip->ReadPicture(&pictureBytes, &metafileFrame))
        return;

    std::unique_ptr<Picture> pPicture(
        new Picture(pictureBytes.data(), static_cast<uint32_t>(pictureBytes.size()), nFormat, m_pWorksheet));
    pPicture->SetMetafileFrame(metafileFrame);
    PlacePicture(pPicture.get(), anchor);
    if (LK_CHECK(m_pWorksheet->GetImplementation()->AppendPicture(pPicture.get())))
        pPicture.release();
}

// Against the widths and heights read so far, which a file gives before its drawing.
void WorksheetReader::PlacePicture(Picture* pPicture, const SheetAnchor& anchor)
{
    if (m_pAnchorGeometry == nullptr) {
        const WorksheetImplementation* pSheet = m_pWorksheet->GetImplementation();
        m_pAnchorGeometry =
            std::make_unique<SheetAnchorGeometry>(pSheet->GetColumnWidthMap(), pSheet->GetRowHeightMap());
    }
    const PicturePlace place = m_pAnchorGeometry->FromAnchor(anchor);
    pPicture->SetX(place.nColumn);
    pPicture->SetSubX(place.nSubX);
    pPicture->SetY(place.nRow);
    pPicture->SetSubY(place.nSubY);
    pPicture->SetWidth(place.nWidth);
    pPicture->SetHeight(place.nHeight);
}

Cell* WorksheetReader::GetCell(uint32_t nColumn, uint16_t nRow) const
{
    if (nColumn > Worksheet::MAX_COLUMN)
        return nullptr;
    return m_pWorksheet->GetCell(static_cast<uint16_t>(nColumn), nRow);
}

void WorksheetReader::SetStyle(Cell* pCell, uint16_t nXfIndex) const
{
    if (pCell == nullptr)
        return;
    // A style XF, or an XF that made no style, leaves the cell's style as it is.
    // The style is one of the workbook's own, at its XF's position, so the
    // look-up by which Cell::SetStyle refuses a foreign one is not needed.
    if (m_pGlobals->GetStyleByXfIndex(nXfIndex) != nullptr)
        pCell->GetImplementation()->SetStyleIndex(
            static_cast<uint16_t>(nXfIndex - BiffWorkbookGlobals::FIRST_CELL_XF_INDEX));
}

void WorksheetReader::SetText(Cell* pCell, const std::string& sText) const
{
    if (m_pGlobals->ChargeCopiedBytes(sText.size()))
        pCell->SetString(sText.c_str());
}

void WorksheetReader::SetColumnWidth(uint16_t nColumn, uint16_t nWidth)
{
    // Before the first picture there is no geometry to keep current.
    if (m_pAnchorGeometry == nullptr) {
        m_pWorksheet->SetColumnWidth(nColumn, nWidth);
        return;
    }
    const uint16_t nOldWidth = m_pWorksheet->GetColumnWidth(nColumn);
    m_pWorksheet->SetColumnWidth(nColumn, nWidth);
    m_pAnchorGeometry->ChangeColumnWidth(nColumn, nOldWidth, m_pWorksheet->GetColumnWidth(nColumn));
}

void WorksheetReader::SetRowHeight(uint16_t nRow, uint16_t nHeight)
{
    if (m_pAnchorGeometry == nullptr) {
        m_pWorksheet->SetRowHeight(nRow, nHeight);
        return;
    }
    const uint16_t nOldHeight = m_pWorksheet->GetRowHeight(nRow);
    m_pWorksheet->SetRowHeight(nRow, nHeight);
    m_pAnchorGeometry->ChangeRowHeight(nRow, nOldHeight, m_pWorksheet->GetRowHeight(nRow));
}

}  // namespace Ledgerkite
