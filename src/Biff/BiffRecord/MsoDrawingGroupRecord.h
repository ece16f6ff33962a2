#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

class OfficeArtDggContainerRecord;
class WorkbookGlobals;

// MSODRAWINGGROUP: the workbook's drawing group, whose picture store keeps
// the bytes of every picture; FBSE k of the store is the picture of BLIP id k.
class MsoDrawingGroupRecord : public BiffRecord {
public:
    // Writer: the drawing group of the globals' picture table, which must not be empty.
    explicit MsoDrawingGroupRecord(const WorkbookGlobals* pGlobals);
    // Reader: the data, merged over its continuations, must be one drawing group.
    MsoDrawingGroupRecord(const BiffRecordHeader& header, Stream* pStream);
    ~MsoDrawingGroupRecord() override;

    OfficeArtDggContainerRecord* GetOfficeArtDggContainerRecord() const { return m_pOfficeArtRecord; }

private:
    static OfficeArtDggContainerRecord* BuildDrawingGroup(const WorkbookGlobals* pGlobals);
    void SetContinueOffsets();

    OfficeArtDggContainerRecord* m_pOfficeArtRecord;
};

}  // namespace Ledgerkite
