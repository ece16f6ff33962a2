#include "Biff/BiffRecord/BiffRecordHeader.h"

#include <algorithm>

#include "model/ByteView.h"
#include "model/ReportAssertFailure.h"
#include "storage/SectorChain.h"
#include "storage/Stream.h"

namespace Ledgerkite {

uint32_t GetStreamBytesLeft(Stream* pStream)
{
    // Past a failed check a stream's sectors may end before its size: only
    // what they hold can be read, and every loop over the stream stops there.
    const SectorChain* pSectorChain = pStream->GetSectorChain();
    const uint32_t nStreamSize =
        pSectorChain != nullptr ? std::min(pStream->GetSize(), pSectorChain->GetDataSize()) : 0;
    const uint32_t nOffset = pStream->GetOffset();
    return nOffset < nStreamSize ? nStreamSize - nOffset : 0;
}

BiffRecordHeader BiffRecordHeader::Read(Stream* pStream)
{
    const uint32_t nBytesLeft = GetStreamBytesLeft(pStream);
    uint8_t bytes[SIZE_ON_DISK] = {};
    // Past the failed check the header is all zeros and the stream stays where it is.
    if (LK_CHECK(nBytesLeft >= SIZE_ON_DISK))
        pStream->Read(SIZE_ON_DISK, bytes);
    const ByteView view(bytes, sizeof(bytes));
    return BiffRecordHeader{view.GetUint16(0), view.GetUint16(2)};
}

}  // namespace Ledgerkite
