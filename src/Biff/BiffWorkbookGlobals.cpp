/*
 * Turns the records of a loaded globals substream into the workbook-wide tables that the
 * worksheets are read against: shared strings, styles, sheet entries and worksheet ranges. The
 * constructor first reads the whole substream into a record list, then makes one pass over the
 * list that hands records to their tables, and last looks for the picture store, which it can
 * reach only through the drawing group record found in that pass. That record stays in the list,
 * so its pointer is good only while this object lives. Saving takes another path: the static
 * methods use no object and pass the work to WorkbookGlobalsWriter.
 */
#include "Biff/BiffWorkbookGlobals.h"

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/StyleReader.h"
#include "Biff/WorkbookGlobalsWriter.h"
#include "storage/Stream.h"

namespace Ledgerkite {

BiffWorkbookGlobals::BiffWorkbookGlobals(OpenedSubstream opened, Stream* pStream)
    : m_pBiffRecordList(new BiffRecordList(std::move(opened), pStream)), m_copyBudget(pStream->GetSize())
{
    ReadRecords();
    FindBStore();
}

BiffWorkbookGlobals::~BiffWorkbookGlobals() = default;

Style* BiffWorkbookGlobals::GetStyleByXfIndex(uint16_t nXfIndex) const
{
    // Writers put cells on the style XFs too; every reader shows them with the default.
    if (nXfIndex < FIRST_CELL_XF_INDEX)
        return nullptr;
    // The model's styles are counted from the first cell XF: with style XFs 0-14, XF 17 asks for
    // style 2.
    return GetStyleByIndex(static_cast<uint16_t>(nXfIndex - FIRST_CELL_XF_INDEX));
}

bool BiffWorkbookGlobals::IsExternalWorksheetRange(uint16_t nIxti) const
{
    // An index past the table counts as not external, which also covers a file without an
    // EXTERNSHEET record.
    return nIxti < m_bExternalWorksheetRangeVector.size() && m_bExternalWorksheetRangeVector[nIxti];
}

void BiffWorkbookGlobals::ReadRecords()
{
    StyleReader styleReader(this);
    for (uint32_t i = 0; i < m_pBiffRecordList->GetNumRecord(); ++i) {
        BiffRecord* pBiffRecord = m_pBiffRecordList->GetRecordByIndex(i);
        // The style reader is offered every record first; one that it claims never reaches the
        // switch.
        if (styleReader.ReadRecord(pBiffRecord))
            continue;
        switch (pBiffRecord->GetType()) {
        case BiffRecord::TYPE_SST:
            ReadSharedStrings(pBiffRecord);
            break;
        case BiffRecord::TYPE_SHEET:
            ReadBoundSheet(pBiffRecord);
            break;
        case BiffRecord::TYPE_MSO_DRAWING_GROUP:
            m_pMsoDrawingGroupRecord = static_cast<MsoDrawingGroupRecord*>(pBiffRecord);
            break;
        case BiffRecord::TYPE_SUP_BOOK:
            // ReadExternSheet uses this table as it stands at that moment, so a SUPBOOK counts
            // only for EXTERNSHEET records that come after it.
            m_bInternalSupBookVector.push_back(static_cast<SupBookRecord*>(pBiffRecord)->IsInternal());
            break;
        case BiffRecord::TYPE_EXTERN_SHEET:
            ReadExternSheet(pBiffRecord);
            break;
        default:
            break;
        }
    }
    styleReader.BuildStyles();
}

void BiffWorkbookGlobals::ReadSharedStrings(BiffRecord* pBiffRecord)
{
    const SstRecord* pSstRecord = static_cast<const SstRecord*>(pBiffRecord);
    const uint32_t nNumString = pSstRecord->GetNumString();
    for (uint32_t i = 0; i < nNumString; ++i) {
        const std::string sText = pSstRecord->GetString(static_cast<int>(i));
        // The bytes are counted before the text is copied into the model. On a refusal the strings
        // appended so far stay and the rest are left out, so the shared string table may be
        // shorter than the record's count.
        if (!ChargeCopiedBytes(sText.size()))
            return;
        AppendSharedString(sText);
    }
}

void BiffWorkbookGlobals::ReadBoundSheet(BiffRecord* pBiffRecord)
{
    const SheetRecord* pSheetRecord = static_cast<const SheetRecord*>(pBiffRecord);
    m_boundSheetVector.push_back(
        BoundSheet{pSheetRecord->GetStreamPosition(), pSheetRecord->GetSheetType(), pSheetRecord->GetName()});
}

void BiffWorkbookGlobals::ReadExternSheet(BiffRecord* pBiffRecord)
{
    const ExternSheetRecord* pExternSheet = static_cast<const ExternSheetRecord*>(pBiffRecord);
    // Starting afresh makes a second EXTERNSHEET replace the first. Both vectors then grow in
    // step, one entry per XTI, so one index serves both.
    m_worksheetRangeVector.clear();
    m_bExternalWorksheetRangeVector.clear();
    m_bHasExternalWorksheetRange = false;
    const uint16_t nNumXti = pExternSheet->GetNumXti();
    for (uint16_t n = 0; n < nNumXti; ++n) {
        m_worksheetRangeVector.push_back(pExternSheet->GetWorksheetRange(n));
        // An XTI naming no SUPBOOK is taken as this workbook's, as the range table reads it.
        const uint16_t nSupBook = pExternSheet->GetSupBookIndex(n);
        // With an internal SUPBOOK followed by an external one the table is {true, false}: an XTI
        // naming SUPBOOK 1 is external, while one naming 0 or 5 is not.
        const bool bExternal =
            nSupBook < m_bInternalSupBookVector.size() && !m_bInternalSupBookVector[nSupBook];
        m_bExternalWorksheetRangeVector.push_back(bExternal);
        m_bHasExternalWorksheetRange = m_bHasExternalWorksheetRange || bExternal;
    }
}

void BiffWorkbookGlobals::FindBStore()
{
    // Each early return leaves the store pointer NULL, which callers get as "no picture store".
    if (m_pMsoDrawingGroupRecord == nullptr)
        return;
    const OfficeArtDggContainerRecord* pDggContainer =
        m_pMsoDrawingGroupRecord->GetOfficeArtDggContainerRecord();
    if (pDggContainer == nullptr)
        return;
    const OfficeArtRecord* pBStore =
        pDggContainer->FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_B_STORE_CONTAINER);
    // Only a container has children to look pictures up in.
    if (pBStore != nullptr && pBStore->IsContainer())
        m_pBStoreContainerRecord = static_cast<const OfficeArtContainerRecord*>(pBStore);
}

bool BiffWorkbookGlobals::Write(const WorkbookGlobals* pGlobals, std::vector<Worksheet*> worksheets,
                                BiffRecordList* pList)
{
    return WorkbookGlobalsWriter(pGlobals, worksheets, pList).Write();
}

uint8_t BiffWorkbookGlobals::GetPaletteIndex(const Color* pColor)
{
    return WorkbookGlobalsWriter::GetPaletteIndex(pColor);
}

}  // namespace Ledgerkite
