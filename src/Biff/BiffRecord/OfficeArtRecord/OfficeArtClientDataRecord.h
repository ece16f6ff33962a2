#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// Marks a shape whose host data (the OBJ record) follows in the worksheet.
class OfficeArtClientDataRecord : public OfficeArtRecord {
public:
    OfficeArtClientDataRecord();
    OfficeArtClientDataRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);
};

}  // namespace Ledgerkite
