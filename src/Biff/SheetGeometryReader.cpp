#include "Biff/SheetGeometryReader.h"

#include <algorithm>

#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/FileUnits.h"
#include "Biff/SheetAnchorGeometry.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

SheetGeometryReader::SheetGeometryReader(BiffWorksheet* pWorksheet) : m_pWorksheet(pWorksheet)
{
}

SheetGeometryReader::~SheetGeometryReader() = default;

void SheetGeometryReader::ReadColInfo(const ColInfoRecord& record)
{
    // Spreadsheet applications hide a column by its flag and keep its width
    // for when it is shown again; the model has only the width, 0.
    const uint16_t nWidth = record.IsHidden() ? 0 : FileUnits::FromColumnWidth(record.GetWidth());
    // The model keeps no column past the last, so the walk stops there.
    const uint32_t nLast = std::min<uint32_t>(record.GetLastColumn(), Worksheet::MAX_COLUMN);
    for (uint32_t nColumn = record.GetFirstColumn(); nColumn <= nLast; ++nColumn)
        SetColumnWidth(static_cast<uint16_t>(nColumn), nWidth);
}

void SheetGeometryReader::ReadRow(const RowRecord& record)
{
    // A hidden row keeps in miyRw the height it shows when unhidden.
    const uint16_t nHeight = record.IsZeroHeight() ? 0 : FileUnits::FromRowHeight(record.GetHeight());
    SetRowHeight(record.GetRow(), nHeight);
}

const SheetAnchorGeometry& SheetGeometryReader::GetAnchorGeometry()
{
    if (m_pAnchorGeometry == nullptr) {
        const WorksheetImplementation* pSheet = m_pWorksheet->GetImplementation();
        m_pAnchorGeometry =
            std::make_unique<SheetAnchorGeometry>(pSheet->GetColumnWidthMap(), pSheet->GetRowHeightMap());
    }
    return *m_pAnchorGeometry;
}

void SheetGeometryReader::SetColumnWidth(uint16_t nColumn, uint16_t nWidth)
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

void SheetGeometryReader::SetRowHeight(uint16_t nRow, uint16_t nHeight)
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
