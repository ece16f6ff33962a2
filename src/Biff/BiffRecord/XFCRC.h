#pragma once

#include <cstdint>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

class XF;

// XFCRC: a checksum over the XF records; a reader trusts the XFEXT records only
// when it matches the XFs it read.
class XFCRC : public BiffRecord {
public:
    // The XF records in the order in which they are written.
    explicit XFCRC(const std::vector<XF*>& xfVector);
    // A record shorter than the 20 bytes of an XFCRC fails a check.
    XFCRC(const BiffRecordHeader& header, Stream* pStream);

    // True when the count and the checksum both match the XF records read.
    bool IsValid(const std::vector<XF*>& xfVector) const;

    // CRC with the polynomial 0xAF, most significant bit first, no final
    // inversion, over the concatenated data of the XF records.
    static uint32_t ComputeXfCrc(const std::vector<XF*>& xfVector);

private:
    static constexpr uint32_t DATA_SIZE = 20;
};

}  // namespace Ledgerkite
