#include "Biff/WorksheetWriter.h"

#include <algorithm>
#include <bitset>
#include <string>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/Blank.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/DefColWidthRecord.h"
#include "Biff/BiffRecord/DimensionRecord.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/SelectionRecord.h"
#include "Biff/BiffRecord/Window2Record.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/FileUnits.h"
#include "Biff/SheetAnchorGeometry.h"
#include "Formula/Formula.h"
#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/Picture.h"
#include "model/ReportAssertFailure.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

namespace {

// A cell names its style by its place in the workbook's style table, and the
// cell XFs follow the style XFs in that order: no search of the table.
uint16_t GetCellXfIndex(const Cell* pCell)
{
    return static_cast<uint16_t>(WorkbookGlobals::FIRST_CELL_XF_INDEX +
                                 pCell->GetImplementation()->GetStyleIndex());
}

const uint32_t ROWS_PER_BLOCK = 32;
const uint16_t DEFAULT_COLUMN_WIDTH_IN_CHARACTERS = 8;

// Shape ids of a drawing: the group shape, then one per picture.
const uint32_t GROUP_SHAPE_ID = 1024;
const uint16_t SHAPE_TYPE_GROUP = 0;
const uint16_t SHAPE_TYPE_PICTURE_FRAME = 75;

// Every picture shape carries the same name; its complex data is the UTF-16LE
// text and a closing NUL.
const char16_t PICTURE_NAME[] = u"Picture 1";
const uint32_t PICTURE_NAME_SIZE = sizeof(PICTURE_NAME);

// The stored sizes as the file will hold them: a reader places a picture
// against those, clamped where a size is too large for its field.
std::map<uint16_t, uint16_t> SavedSizes(const std::map<uint16_t, uint16_t>& sizeMap,
                                        uint16_t (*Saved)(uint16_t nPixels))
{
    std::map<uint16_t, uint16_t> saved;
    for (const std::pair<const uint16_t, uint16_t>& entry : sizeMap)
        saved.emplace_hint(saved.end(), entry.first, Saved(entry.second));
    return saved;
}

}  // namespace

WorksheetWriter::WorksheetWriter(const BiffWorksheet* pWorksheet, WorkbookGlobals* pGlobals,
                                 BiffRecordList* pList)
    : m_pWorksheet(pWorksheet),
      m_worksheet(*pWorksheet->GetImplementation()),
      m_pGlobals(pGlobals),
      m_pList(pList)
{
}

void WorksheetWriter::Write()
{
    WriteBof();
    WriteDefaultColumnWidth();
    WriteColumnWidths();
    WriteDimensions();
    WriteRowsAndCells();
    WriteDrawing();
    WriteWindow();
    WriteEof();
}

SheetAnchorGeometry WorksheetWriter::MakeAnchorGeometry(const WorksheetImplementation& worksheet)
{
    return SheetAnchorGeometry(SavedSizes(worksheet.GetColumnWidthMap(), FileUnits::SavedColumnWidth),
                               SavedSizes(worksheet.GetRowHeightMap(), FileUnits::SavedRowHeight));
}

void WorksheetWriter::WriteBof()
{
    m_pList->AddNewRecord<BofRecord>(BofRecord::BOF_TYPE_WORKSHEET);
}

void WorksheetWriter::WriteDefaultColumnWidth()
{
    m_pList->AddNewRecord<DefColWidthRecord>(DEFAULT_COLUMN_WIDTH_IN_CHARACTERS);
}

// One COLINFO per run of neighbouring columns of the same stored width.
// Columns of width 0 are hidden: readers that take coldx alone see them so too.
void WorksheetWriter::WriteColumnWidths()
{
    const std::map<uint16_t, uint16_t>& widths = m_worksheet.GetColumnWidthMap();
    for (auto it = widths.begin(); it != widths.end();) {
        const uint16_t nFirstColumn = it->first;
        const uint16_t nWidth = it->second;
        uint16_t nLastColumn = nFirstColumn;
        for (++it; it != widths.end() && it->first == nLastColumn + 1 && it->second == nWidth; ++it)
            nLastColumn = it->first;
        m_pList->AddNewRecord<ColInfoRecord>(nFirstColumn, nLastColumn, FileUnits::ToColumnWidth(nWidth),
                                             nWidth == 0);
    }
}

void WorksheetWriter::WriteDimensions()
{
    uint32_t nLastRow = 0;
    const std::map<uint16_t, uint16_t>& heights = m_worksheet.GetRowHeightMap();
    if (!heights.empty())
        nLastRow = heights.rbegin()->first;
    uint16_t nLastCellRow = 0;
    if (m_worksheet.GetCellTable().FindLastRow(&nLastCellRow))
        nLastRow = std::max<uint32_t>(nLastRow, nLastCellRow);
    m_pList->AddNewRecord<DimensionRecord>(nLastRow + 1);
}

void WorksheetWriter::WriteRowsAndCells()
{
    const CellTable& cells = m_worksheet.GetCellTable();
    const std::map<uint16_t, uint16_t>& heights = m_worksheet.GetRowHeightMap();
    CellTable::ConstIterator cell = cells.begin();
    auto height = heights.begin();
    // Blocks with neither cells nor stored heights are skipped.
    while (cell != cells.end() || height != heights.end()) {
        uint32_t nNextRow = Worksheet::MAX_ROW;
        if (cell != cells.end())
            nNextRow = (*cell).coordinate.nY;
        if (height != heights.end())
            nNextRow = std::min<uint32_t>(nNextRow, height->first);
        WriteBlock(nNextRow / ROWS_PER_BLOCK * ROWS_PER_BLOCK, cell, height);
    }
}

// A row gets a ROW record when it holds a cell or a stored height; its height
// is the stored one, the default for a row without one. A row of height 0 is
// hidden, keeping the default as the height it shows when unhidden: readers
// that take a miyRw of 0 as unset would show it at the default instead.
void WorksheetWriter::WriteBlock(uint32_t nFirstRow, CellTable::ConstIterator& cell,
                                 std::map<uint16_t, uint16_t>::const_iterator& height)
{
    const uint32_t nEndRow = nFirstRow + ROWS_PER_BLOCK;
    const CellTable::ConstIterator cellEnd = m_worksheet.GetCellTable().end();
    const auto heightEnd = m_worksheet.GetRowHeightMap().end();

    std::bitset<ROWS_PER_BLOCK> hasRecord;
    uint16_t nRowHeight[ROWS_PER_BLOCK];
    std::fill(nRowHeight, nRowHeight + ROWS_PER_BLOCK, Worksheet::DEFAULT_ROW_HEIGHT);
    for (; height != heightEnd && height->first < nEndRow; ++height) {
        hasRecord.set(height->first - nFirstRow);
        nRowHeight[height->first - nFirstRow] = height->second;
    }

    RecordVector cellRecords;
    while (cell != cellEnd && (*cell).coordinate.nY < nEndRow) {
        hasRecord.set((*cell).coordinate.nY - nFirstRow);
        cellRecords.push_back(MakeCellRecord(cell, cellEnd));
    }

    RecordVector rowRecords;
    for (uint32_t i = 0; i < ROWS_PER_BLOCK; ++i) {
        if (!hasRecord.test(i))
            continue;
        const bool bZeroHeight = nRowHeight[i] == 0;
        const uint16_t nShownHeight = bZeroHeight ? Worksheet::DEFAULT_ROW_HEIGHT : nRowHeight[i];
        rowRecords.push_back(m_pList->GetMemory().Make<RowRecord>(
            static_cast<uint16_t>(nFirstRow + i), FileUnits::ToRowHeight(nShownHeight), bZeroHeight));
    }
    AddRecords(rowRecords);
    AddRecords(cellRecords);
}

OwnedRecord<BiffRecord> WorksheetWriter::MakeCellRecord(CellTable::ConstIterator& cell,
                                                        const CellTable::ConstIterator& end) const
{
    const CellTable::Item item = *cell;
    ++cell;
    const Cell* pCell = item.pCell;
    const uint16_t nColumn = item.coordinate.nX;
    const uint16_t nRow = item.coordinate.nY;
    switch (pCell->GetType()) {
    case Cell::TYPE_STRING: {
        const uint32_t nSstIndex = m_pGlobals->AddSharedString(pCell->GetString());
        return m_pList->GetMemory().Make<LabelSstRecord>(nColumn, nRow, GetCellXfIndex(pCell), nSstIndex);
    }
    case Cell::TYPE_FLOAT:
        return m_pList->GetMemory().Make<NumberRecord>(nColumn, nRow, GetCellXfIndex(pCell),
                                                       pCell->GetFloat());
    case Cell::TYPE_BOOLEAN:
        return m_pList->GetMemory().Make<BoolErrRecord>(nColumn, nRow, GetCellXfIndex(pCell),
                                                        pCell->GetBoolean());
    case Cell::TYPE_FORMULA:
        return MakeFormulaRecord(item, GetCellXfIndex(pCell));
    default:
        break;
    }
    // An empty cell begins a run of empty cells in neighbouring columns.
    std::vector<uint16_t> nXfIndexVector{GetCellXfIndex(pCell)};
    for (; cell != end; ++cell) {
        const CellTable::Item next = *cell;
        if (next.coordinate.nY != nRow || next.coordinate.nX != nColumn + nXfIndexVector.size() ||
            next.pCell->GetType() != Cell::TYPE_EMPTY)
            break;
        nXfIndexVector.push_back(GetCellXfIndex(next.pCell));
    }
    if (nXfIndexVector.size() == 1)
        return m_pList->GetMemory().Make<Blank>(nColumn, nRow, nXfIndexVector[0]);
    return m_pList->GetMemory().Make<MulBlank>(nColumn, nRow, nXfIndexVector);
}

// The formula goes through its text: printed with the worksheets' current
// names, parsed again and encoded. Text that parses into no tokens has no
// value left to store, and an empty expression is no formula readers must
// accept, so such a cell keeps only its place and style.
OwnedRecord<BiffRecord> WorksheetWriter::MakeFormulaRecord(const CellTable::Item& item,
                                                           uint16_t nXfIndex) const
{
    const uint16_t nColumn = item.coordinate.nX;
    const uint16_t nRow = item.coordinate.nY;
    const Formula formula(item.pCell->GetFormula(), m_pWorksheet->GetImplementation());
    if (formula.GetNumToken() == 0)
        return m_pList->GetMemory().Make<Blank>(nColumn, nRow, nXfIndex);
    uint16_t nSize = 0;
    const std::unique_ptr<uint8_t[]> pParsedExpression(formula.ToParsedExpression(&nSize, m_pGlobals));
    return m_pList->GetMemory().Make<FormulaRecord>(nColumn, nRow, nXfIndex, pParsedExpression.get(), nSize);
}

// The drawing is one DgContainer holding a group shape and one shape per
// picture. The first MSODRAWING carries it up to the end of the first
// picture's shape, each further one the shape of one more picture, so that
// their data joined is the whole container; an OBJ follows each.
void WorksheetWriter::WriteDrawing()
{
    const std::vector<Picture*>& pictures = m_worksheet.GetPictureVector();
    if (pictures.empty())
        return;
    auto pDrawing = std::make_unique<OfficeArtDgContainerRecord>();
    pDrawing->AddOfficeArtRecord(new OfficeArtFDGRecord());

    auto pShapes = std::make_unique<OfficeArtSpgrContainerRecord>();
    auto pGroupShape = std::make_unique<OfficeArtSpContainerRecord>();
    pGroupShape->AddOfficeArtRecord(new OfficeArtFSPGRRecord());
    pGroupShape->AddOfficeArtRecord(
        new OfficeArtFSPRecord(SHAPE_TYPE_GROUP, GROUP_SHAPE_ID, true, true, false, false));
    pShapes->AddOfficeArtRecord(pGroupShape.release());

    const SheetAnchorGeometry geometry = MakeAnchorGeometry(m_worksheet);
    std::vector<const OfficeArtSpContainerRecord*> pictureShapes;
    uint64_t nFirstPartSize = 0;
    for (size_t j = 0; j < pictures.size(); ++j) {
        OfficeArtSpContainerRecord* pShape =
            MakePictureShape(pictures[j], GROUP_SHAPE_ID + 1 + uint32_t(j), geometry);
        pShapes->AddOfficeArtRecord(pShape);
        pictureShapes.push_back(pShape);
        if (j == 0)
            nFirstPartSize = pShapes->GetWriteSize() + pDrawing->GetWriteSize();
    }
    pDrawing->AddOfficeArtRecord(pShapes.release());

    if (!LK_CHECK(nFirstPartSize <= UINT32_MAX))
        return;
    for (size_t k = 0; k < pictures.size(); ++k) {
        if (k == 0)
            m_pList->AddNewRecord<MsoDrawingRecord>(pDrawing.get(), static_cast<uint32_t>(nFirstPartSize));
        else
            m_pList->AddNewRecord<MsoDrawingRecord>(pictureShapes[k]);
        m_pList->AddNewRecord<ObjRecord>(static_cast<uint16_t>(k), BiffStructure::OBJ_TYPE_PICTURE);
    }
}

OfficeArtSpContainerRecord* WorksheetWriter::MakePictureShape(const Picture* pPicture, uint32_t nShapeId,
                                                              const SheetAnchorGeometry& geometry) const
{
    const uint32_t nBlipId = m_pGlobals->AddPicture(OfficeArtBlipRecord::MakePictureEntry(*pPicture));
    auto pShape = std::make_unique<OfficeArtSpContainerRecord>();
    pShape->AddOfficeArtRecord(
        new OfficeArtFSPRecord(SHAPE_TYPE_PICTURE_FRAME, nShapeId, false, false, true, true));

    auto pProperties = std::make_unique<OfficeArtFOPTRecord>();
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_PROTECTION_BOOLEANS, 0, 0, 0x01FB0080, nullptr);
    // The picture in the store, by its BLIP id.
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_PIB, 1, 0, nBlipId, nullptr);
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_BLIP_BOOLEANS, 0, 0, 0x00060000, nullptr);
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_FILL_STYLE_BOOLEANS, 0, 0, 0x00100000, nullptr);
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_LINE_STYLE_BOOLEANS, 0, 0, 0x00180010, nullptr);
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_SHAPE_BOOLEANS, 0, 0, 0x00180010, nullptr);
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_WZ_NAME, 1, 1, PICTURE_NAME_SIZE, PICTURE_NAME);
    pProperties->AddProperty(OfficeArtFOPTRecord::PROPERTY_GROUP_SHAPE_BOOLEANS, 0, 0, 0x00020000, nullptr);
    pShape->AddOfficeArtRecord(pProperties.release());

    const SheetAnchor anchor =
        geometry.ToAnchor(PicturePlace{pPicture->GetX(), pPicture->GetSubX(), pPicture->GetWidth(),
                                       pPicture->GetY(), pPicture->GetSubY(), pPicture->GetHeight()});
    pShape->AddOfficeArtRecord(new OfficeArtClientAnchorSheetRecord(
        anchor.colL, anchor.dxL, anchor.rwT, anchor.dyT, anchor.colR, anchor.dxR, anchor.rwB, anchor.dyB));
    pShape->AddOfficeArtRecord(new OfficeArtClientDataRecord());
    return pShape.release();
}

// Only the first worksheet is selected, the one WINDOW1 names as shown.
void WorksheetWriter::WriteWindow()
{
    const bool bFirst = m_worksheet.GetWorkbook()->GetWorksheetByIndex(0) == m_pWorksheet;
    m_pList->AddNewRecord<Window2Record>(bFirst);
    m_pList->AddNewRecord<SelectionRecord>();
}

void WorksheetWriter::WriteEof()
{
    m_pList->AddNewRecord<BiffRecord>(BiffRecord::TYPE_EOF, 0);
}

void WorksheetWriter::AddRecords(RecordVector& records)
{
    for (OwnedRecord<BiffRecord>& pRecord : records)
        m_pList->AddRecord(std::move(pRecord));
    records.clear();
}

}  // namespace Ledgerkite
