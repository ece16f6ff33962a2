#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// WRITEACCESS: the name of the user who saved the file, padded with zeros.
class WriteAccess : public BiffRecord {
public:
    WriteAccess();
    WriteAccess(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 112;
};

}  // namespace Ledgerkite
