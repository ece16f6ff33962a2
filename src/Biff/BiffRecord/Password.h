/*
 * Declares the two-byte PASSWORD record, with one constructor for writing and one for loading.
 */
#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// PASSWORD: 0, no password.
class Password : public BiffRecord {
public:
    Password();
    Password(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
