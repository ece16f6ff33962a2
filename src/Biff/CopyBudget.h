#pragma once

#include <cstdint>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// The text and picture bytes one load may copy into the model. A small file
// can name one long string from a hundred thousand cells, or one picture from
// every shape; the bound keeps such a file from asking for gigabytes while
// leaving any real file, whose copies stay near its own size, far inside it.
class CopyBudget {
public:
    static constexpr uint64_t BYTES_PER_FILE_BYTE = 64;
    static constexpr uint64_t BASE_BYTES = uint64_t(256) << 20;

    explicit CopyBudget(uint64_t nFileSize) : m_nBytesLeft(nFileSize * BYTES_PER_FILE_BYTE + BASE_BYTES) { }

    // False, after a failed check, when the copy would pass the bound.
    bool Charge(uint64_t nBytes)
    {
        if (!LK_CHECK(nBytes <= m_nBytesLeft))
            return false;
        m_nBytesLeft -= nBytes;
        return true;
    }

private:
    uint64_t m_nBytesLeft;
};

}  // namespace Ledgerkite
