#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"

#include <memory>
#include <utility>
#include <vector>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGGBlockRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSplitMenuColorContainerRecord.h"
#include "Biff/BiffRecord/StoreOfficeArtRecord.h"
#include "model/ReportAssertFailure.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

MsoDrawingGroupRecord::MsoDrawingGroupRecord(const WorkbookGlobals* pGlobals)
    : BiffRecord(TYPE_MSO_DRAWING_GROUP, 0), m_pOfficeArtRecord(BuildDrawingGroup(pGlobals))
{
    StoreOfficeArtRecord(m_pOfficeArtRecord, this);
    SetContinueOffsets();
}

MsoDrawingGroupRecord::MsoDrawingGroupRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream), m_pOfficeArtRecord(nullptr)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MSO_DRAWING_GROUP);
    // A drawing group that cannot be parsed fails the same check as one of another type.
    std::unique_ptr<OfficeArtRecord> pParsed(OfficeArtRecord::CreateFromData(GetData(), m_header.nSize));
    if (LK_CHECK_TEXT(pParsed != nullptr &&
                          pParsed->GetType() == OfficeArtRecord::TYPE_OFFICE_ART_DGG_CONTAINER,
                      "pOfficeArtRecord->GetType() == OfficeArtRecord::TYPE_OFFICE_ART_DGG_CONTAINER"))
        m_pOfficeArtRecord = static_cast<OfficeArtDggContainerRecord*>(pParsed.release());
}

MsoDrawingGroupRecord::~MsoDrawingGroupRecord()
{
    delete m_pOfficeArtRecord;
}

// Each record is complete before it is added to its parent, so every recLen
// written counts the whole of its children. A picture that cannot be written
// fails its check part way; the records made so far are freed.
OfficeArtDggContainerRecord* MsoDrawingGroupRecord::BuildDrawingGroup(const WorkbookGlobals* pGlobals)
{
    const uint32_t nPictures = pGlobals->GetNumPictureEntry();
    auto pDrawingGroup = std::make_unique<OfficeArtDggContainerRecord>();
    pDrawingGroup->AddOfficeArtRecord(std::make_unique<OfficeArtFDGGBlockRecord>(nPictures).release());

    auto pPictureStore = std::make_unique<OfficeArtBStoreContainerRecord>();
    for (uint32_t i = 0; i < nPictures; ++i) {
        auto pEntry = std::make_unique<OfficeArtFBSERecord>(&pGlobals->GetPictureEntry(i));
        pPictureStore->AddOfficeArtRecord(pEntry.release());
    }
    pDrawingGroup->AddOfficeArtRecord(pPictureStore.release());

    auto pDefaults = std::make_unique<OfficeArtFOPTRecord>();
    pDefaults->AddProperty(0x00BF, 0, 0, 0x00080008, nullptr);  // text booleans
    pDefaults->AddProperty(0x0181, 0, 0, 0x08000041, nullptr);  // fill colour
    pDefaults->AddProperty(0x01C0, 0, 0, 0x08000040, nullptr);  // line colour
    pDrawingGroup->AddOfficeArtRecord(pDefaults.release());

    pDrawingGroup->AddOfficeArtRecord(std::make_unique<OfficeArtSplitMenuColorContainerRecord>().release());
    return pDrawingGroup.release();
}

void MsoDrawingGroupRecord::SetContinueOffsets()
{
    std::vector<uint32_t> nContinueOffsetVector;
    for (uint64_t nOffset = MAX_DATA_SIZE; nOffset < m_header.nSize; nOffset += MAX_DATA_SIZE)
        nContinueOffsetVector.push_back(static_cast<uint32_t>(nOffset));
    SetContinueOffsetVector(std::move(nContinueOffsetVector));
}

}  // namespace Ledgerkite
