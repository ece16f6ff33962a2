#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/ByteView.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// A writable window on bytes that knows its size: little-endian fields are
// written through it with the same bounds checks as ByteView's reads.
class MutableByteView {
public:
    MutableByteView() = default;
    MutableByteView(uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) { }

    uint8_t* GetData() const { return m_pData; }
    size_t GetSize() const { return m_nSize; }
    ByteView AsConst() const { return ByteView(m_pData, m_nSize); }
    bool Holds(size_t nOffset, size_t nWidth) const { return AsConst().Holds(nOffset, nWidth); }

    // The nSize bytes from nOffset on, as a writable view of their own.
    MutableByteView GetSubView(size_t nOffset, size_t nSize) const
    {
        return LK_CHECK(Holds(nOffset, nSize)) ? MutableByteView(m_pData + nOffset, nSize)
                                               : MutableByteView();
    }

    void SetUint8(size_t nOffset, uint8_t nValue) const { Set(nOffset, 1, nValue); }
    void SetUint16(size_t nOffset, uint16_t nValue) const { Set(nOffset, 2, nValue); }
    void SetUint32(size_t nOffset, uint32_t nValue) const { Set(nOffset, 4, nValue); }
    void SetUint64(size_t nOffset, uint64_t nValue) const { Set(nOffset, 8, nValue); }
    void SetDouble(size_t nOffset, double fValue) const
    {
        uint64_t nBits;
        std::memcpy(&nBits, &fValue, sizeof(nBits));
        SetUint64(nOffset, nBits);
    }
    void SetBytes(size_t nOffset, const void* pSource, size_t nCount) const
    {
        if (LK_CHECK(Holds(nOffset, nCount)) && nCount != 0)
            std::memcpy(m_pData + nOffset, pSource, nCount);
    }

private:
    void Set(size_t nOffset, size_t nWidth, uint64_t nValue) const
    {
        // A handler that lets the failed check carry on writes nothing.
        if (!LK_CHECK(Holds(nOffset, nWidth)))
            return;
        for (size_t i = 0; i < nWidth; ++i, nValue >>= 8)
            m_pData[nOffset + i] = static_cast<uint8_t>(nValue);
    }

    uint8_t* m_pData = nullptr;
    size_t m_nSize = 0;
};

}  // namespace Ledgerkite
