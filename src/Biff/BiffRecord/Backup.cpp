/*
 * Makes a zero-filled two-byte BACKUP record or reads one, checking its type after the base has
 * read it.
 */
#include "Biff/BiffRecord/Backup.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

Backup::Backup() : BiffRecord(TYPE_BACKUP, DATA_SIZE)
{
}

Backup::Backup(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BACKUP);
}

}  // namespace Ledgerkite
