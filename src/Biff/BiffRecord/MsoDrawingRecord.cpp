/*
 * Serialises a drawing or a single shape into a record, or parses a record's data back into an
 * OfficeArt tree that the record owns. Only the reader constructor fills that tree, so the anchor
 * and property lookups return NULL on a record made for writing. Both lookups go through
 * GetShapeContainer, which lets only drawing and shape containers pass.
 */
#include "Biff/BiffRecord/MsoDrawingRecord.h"

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/StoreOfficeArtRecord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MsoDrawingRecord::MsoDrawingRecord(const OfficeArtDgContainerRecord* pDgContainer, uint32_t nSize)
    : BiffRecord(TYPE_MSO_DRAWING, 0), m_pOfficeArtRecord(nullptr), m_anchor()
{
    // The drawing is serialised whole and then cut to its first nSize bytes; the remaining shapes
    // go into later records.
    StoreOfficeArtRecord(pDgContainer, this);
    ResizeData(nSize);
}

MsoDrawingRecord::MsoDrawingRecord(const OfficeArtRecord* pOfficeArtRecord)
    : BiffRecord(TYPE_MSO_DRAWING, 0), m_pOfficeArtRecord(nullptr), m_anchor()
{
    StoreOfficeArtRecord(pOfficeArtRecord, this);
}

MsoDrawingRecord::MsoDrawingRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream), m_pOfficeArtRecord(nullptr), m_anchor()
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MSO_DRAWING);
    // May leave a null pointer when the data holds no OfficeArt record, which fails no check here;
    // GetShapeContainer tests for it.
    m_pOfficeArtRecord = OfficeArtRecord::CreateFromData(GetData(), m_header.nSize);
}

MsoDrawingRecord::~MsoDrawingRecord()
{
    delete m_pOfficeArtRecord;
}

const OfficeArtContainerRecord* MsoDrawingRecord::GetShapeContainer() const
{
    if (m_pOfficeArtRecord == nullptr)
        return nullptr;
    const uint16_t recType = m_pOfficeArtRecord->GetType();
    // This type test is what makes the static_cast below valid, since the parsed record may be of
    // a kind that is no container.
    if (recType != OfficeArtRecord::TYPE_OFFICE_ART_DG_CONTAINER &&
        recType != OfficeArtRecord::TYPE_OFFICE_ART_SP_CONTAINER)
        return nullptr;
    return static_cast<const OfficeArtContainerRecord*>(m_pOfficeArtRecord);
}

const SheetAnchor* MsoDrawingRecord::GetAnchor()
{
    const OfficeArtContainerRecord* pContainer = GetShapeContainer();
    if (pContainer == nullptr)
        return nullptr;
    // In a drawing this is the first picture's anchor: the group shape has none.
    auto pAnchor = dynamic_cast<const OfficeArtClientAnchorSheetRecord*>(
        pContainer->FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET));
    // The cast also yields NULL when the search finds nothing, so one test covers a missing anchor
    // and one of another class.
    if (pAnchor == nullptr)
        return nullptr;
    // The caller gets a pointer to this member: it lives as long as the record, and the next
    // successful call overwrites what it points to.
    m_anchor = pAnchor->GetAnchor();
    return &m_anchor;
}

const OfficeArtFOPTRecord* MsoDrawingRecord::GetPropertyTable() const
{
    const OfficeArtContainerRecord* pContainer = GetShapeContainer();
    if (pContainer == nullptr)
        return nullptr;
    return dynamic_cast<const OfficeArtFOPTRecord*>(
        pContainer->FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_FOPT));
}

}  // namespace Ledgerkite
