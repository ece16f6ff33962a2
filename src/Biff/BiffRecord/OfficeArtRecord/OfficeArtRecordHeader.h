#pragma once

#include <cstdint>

#include "model/ByteView.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

// The 8-byte header that starts every OfficeArt record, kept in memory with
// the same fields as on disk.
struct OfficeArtRecordHeader {
    static constexpr uint32_t SIZE = 8;

    uint16_t nBitMask;  // recVer in bits 0-3, recInstance in bits 4-15
    uint16_t recType;
    uint32_t recLen;  // data bytes behind the header

    static OfficeArtRecordHeader Read(ByteView view)
    {
        return OfficeArtRecordHeader{view.GetUint16(0), view.GetUint16(2), view.GetUint32(4)};
    }

    void Write(MutableByteView view) const
    {
        view.SetUint16(0, nBitMask);
        view.SetUint16(2, recType);
        view.SetUint32(4, recLen);
    }

    uint16_t GetVersion() const { return nBitMask & 0xF; }
    uint16_t GetInstance() const { return nBitMask >> 4; }
    void SetVersionAndInstance(uint16_t nVersion, uint16_t nInstance)
    {
        nBitMask = static_cast<uint16_t>((nInstance << 4) | (nVersion & 0xF));
    }
};

}  // namespace Ledgerkite
