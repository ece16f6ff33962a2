#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BACKUP: 0, no backup copy is made on save.
class Backup : public BiffRecord {
public:
    Backup();
    Backup(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
