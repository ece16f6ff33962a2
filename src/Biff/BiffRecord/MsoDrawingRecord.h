#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/SheetAnchor.h"

namespace Ledgerkite {

class OfficeArtDgContainerRecord;
class OfficeArtContainerRecord;
class OfficeArtFOPTRecord;
class OfficeArtRecord;

// MSODRAWING: a piece of a worksheet's OfficeArt drawing. The first one holds
// the drawing up to the end of the first picture's shape, each later one the
// shape of one further picture.
class MsoDrawingRecord : public BiffRecord {
public:
    // Writer: the first nSize bytes of the serialised drawing; the drawing stays the caller's.
    MsoDrawingRecord(const OfficeArtDgContainerRecord* pDgContainer, uint32_t nSize);
    // Writer: the whole serialised record; it stays the caller's.
    explicit MsoDrawingRecord(const OfficeArtRecord* pOfficeArtRecord);
    // Reader: parses the data into an OfficeArt record when it holds one.
    MsoDrawingRecord(const BiffRecordHeader& header, Stream* pStream);
    ~MsoDrawingRecord() override;

    // The first client anchor of the drawing or shape; NULL when there is none.
    const SheetAnchor* GetAnchor();
    // The first property table of the drawing or shape; NULL when there is none.
    const OfficeArtFOPTRecord* GetPropertyTable() const;

private:
    // The drawing or shape container parsed from the data, NULL when it is neither.
    const OfficeArtContainerRecord* GetShapeContainer() const;

    OfficeArtRecord* m_pOfficeArtRecord;
    SheetAnchor m_anchor;
};

}  // namespace Ledgerkite
