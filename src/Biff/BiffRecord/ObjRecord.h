#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// OBJ: describes the worksheet object whose shape the MSODRAWING record in
// front of it holds.
class ObjRecord : public BiffRecord {
public:
    // Writer: eType is BiffStructure::OBJ_TYPE_PICTURE or OBJ_TYPE_CHART.
    ObjRecord(uint16_t id, int eType);
    // Reader: the data must hold the FtCmo that every OBJ starts with.
    ObjRecord(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetObjectType() const;
};

}  // namespace Ledgerkite
