#pragma once

namespace Ledgerkite {

class BiffRecord;
class BiffWorkbookGlobals;
class BiffWorksheet;
class MsoDrawingRecord;
class ObjRecord;
class Picture;
class SheetGeometryReader;
struct SheetAnchor;

// Reads a worksheet's pictures: each picture OBJ with the shape in the
// MSODRAWING in front of it, whose BLIP the drawing group's picture store
// holds, placed over the widths and heights read so far. A chart's frame is
// no picture.
class PictureReader {
public:
    PictureReader(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals, SheetGeometryReader* pGeometry);

    // The record in front of the OBJ; NULL for none.
    void ReadObj(const ObjRecord& record, BiffRecord* pPreviousRecord);

private:
    void ReadPicture(const MsoDrawingRecord& drawing, const SheetAnchor& anchor);
    void PlacePicture(Picture* pPicture, const SheetAnchor& anchor);

    BiffWorksheet* m_pWorksheet;
    BiffWorkbookGlobals* m_pGlobals;
    SheetGeometryReader* m_pGeometry;
};

}  // namespace Ledgerkite
