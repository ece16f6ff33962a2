/*
 * Builds the client data record either empty, with no data bytes for the writer, or from parsed
 * bytes, which the base class copies, trims to recLen and frees.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtClientDataRecord::OfficeArtClientDataRecord() : OfficeArtRecord(TYPE_OFFICE_ART_CLIENT_DATA, 0)
{
}

OfficeArtClientDataRecord::OfficeArtClientDataRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                                     uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_DATA);
}

}  // namespace Ledgerkite
