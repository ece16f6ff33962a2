/*
 * Declares the two-byte record for the revision-log password, with one constructor for writing and
 * one for loading.
 */
#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// PROT4REVPASS: 0, no revision-log password.
class Prot4RevPass : public BiffRecord {
public:
    Prot4RevPass();
    Prot4RevPass(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
