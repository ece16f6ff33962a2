/*
 * Turns a picture OBJ and the drawing record before it into a Picture on the worksheet. ReadObj
 * decides whether the pair qualifies, ReadPicture follows the shape's BLIP number through the
 * workbook's picture store to the image bytes, and PlacePicture turns the anchor into a position
 * and size. A link missing along the way ends the work early, and no picture is added.
 */
#include "Biff/PictureReader.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/SheetAnchor.h"
#include "Biff/SheetAnchorGeometry.h"
#include "Biff/SheetGeometryReader.h"
#include "model/MetafileFrame.h"
#include "model/Picture.h"
#include "model/ReportAssertFailure.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

PictureReader::PictureReader(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals,
                             SheetGeometryReader* pGeometry)
    : m_pWorksheet(pWorksheet), m_pGlobals(pGlobals), m_pGeometry(pGeometry)
{
}

void PictureReader::ReadObj(const ObjRecord& record, BiffRecord* pPreviousRecord)
{
    const uint16_t nObjectType = record.GetObjectType();
    if (nObjectType != BiffStructure::OBJ_TYPE_PICTURE && nObjectType != BiffStructure::OBJ_TYPE_CHART)
        return;
    // The type test is what makes the cast below valid. An OBJ without a drawing record directly
    // in front has no anchor or BLIP number to read, so it is skipped.
    if (pPreviousRecord == nullptr || pPreviousRecord->GetType() != BiffRecord::TYPE_MSO_DRAWING)
        return;
    MsoDrawingRecord* pMsoDrawingRecord = static_cast<MsoDrawingRecord*>(pPreviousRecord);
    const SheetAnchor* pAnchor = pMsoDrawingRecord->GetAnchor();
    if (pAnchor == nullptr || nObjectType == BiffStructure::OBJ_TYPE_CHART)
        return;
    ReadPicture(*pMsoDrawingRecord, *pAnchor);
}

void PictureReader::ReadPicture(const MsoDrawingRecord& drawing, const SheetAnchor& anchor)
{
    const OfficeArtFOPTRecord* pProperties = drawing.GetPropertyTable();
    uint32_t nBlipId = 0;
    if (pProperties == nullptr || !pProperties->FindSimpleValue(OfficeArtFOPTRecord::PROPERTY_PIB, &nBlipId))
        return;
    const OfficeArtContainerRecord* pBStore = m_pGlobals->GetBStoreContainerRecord();
    // BLIP numbers count from 1, and 0 names no picture: in a store of 3 records, number 3 is
    // index 2 and number 4 is refused. The test for 0 also keeps nBlipId - 1 from wrapping.
    if (pBStore == nullptr || nBlipId == 0 || nBlipId > pBStore->GetNumOfficeArtRecord())
        return;
    const OfficeArtRecord* pEntry = pBStore->GetOfficeArtRecord(static_cast<uint16_t>(nBlipId - 1));
    // The store is read as a list of general records, so the type must be known before the cast to
    // an FBSE.
    if (pEntry == nullptr || pEntry->GetType() != OfficeArtRecord::TYPE_OFFICE_ART_FBSE)
        return;
    const OfficeArtBlipRecord* pBlip = static_cast<const OfficeArtFBSERecord*>(pEntry)->GetBlipRecord();
    if (pBlip == nullptr)
        return;
    uint32_t nPictureSize = 0;
    // The size is charged before ReadPicture fills the vector, so that a picture over the load's
    // copy bound is refused before its bytes are copied. The charge stays spent if ReadPicture
    // then fails.
    if (!pBlip->GetPictureSize(&nPictureSize) || !m_pGlobals->ChargeCopiedBytes(nPictureSize))
        return;
    std::vector<uint8_t> pictureBytes;
    MetafileFrame metafileFrame;
    if (!pBlip->ReadPicture(&pictureBytes, &metafileFrame))
        return;

    std::unique_ptr<Picture> pPicture(new Picture(pictureBytes.data(),
                                                  static_cast<uint32_t>(pictureBytes.size()),
                                                  pBlip->GetPictureFormat(), m_pWorksheet));
    pPicture->SetMetafileFrame(metafileFrame);
    // Placed before it is appended, so the worksheet does not receive a picture without its
    // position and size.
    PlacePicture(pPicture.get(), anchor);
    // On success the worksheet has the picture and the unique_ptr must let go, or it would be
    // deleted twice. On failure the unique_ptr still owns it and deletes it on return.
    if (LK_CHECK(m_pWorksheet->GetImplementation()->AppendPicture(pPicture.get())))
        pPicture.release();
}

void PictureReader::PlacePicture(Picture* pPicture, const SheetAnchor& anchor)
{
    // X and Y take the column and row numbers, not pixels; the pixel offsets into that cell go to
    // SubX and SubY.
    const PicturePlace place = m_pGeometry->GetAnchorGeometry().FromAnchor(anchor);
    pPicture->SetX(place.nColumn);
    pPicture->SetSubX(place.nSubX);
    pPicture->SetY(place.nRow);
    pPicture->SetSubY(place.nSubY);
    pPicture->SetWidth(place.nWidth);
    pPicture->SetHeight(place.nHeight);
}

}  // namespace Ledgerkite
