#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// A read-only window on bytes that knows its size. Every little-endian field
// read through it is bounds-checked, so code that interprets file data cannot
// read past what it was given.
class ByteView {
public:
    ByteView() = default;
    ByteView(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) { }

    const uint8_t* GetData() const { return m_pData; }
    size_t GetSize() const { return m_nSize; }

    // True when nWidth bytes starting at nOffset lie inside the view (no wrap).
    bool Holds(size_t nOffset, size_t nWidth) const
    {
        return nOffset <= m_nSize && nWidth <= m_nSize - nOffset;
    }

    uint8_t GetUint8(size_t nOffset) const { return static_cast<uint8_t>(Get(nOffset, 1)); }
    uint16_t GetUint16(size_t nOffset) const { return static_cast<uint16_t>(Get(nOffset, 2)); }
    uint32_t GetUint32(size_t nOffset) const { return static_cast<uint32_t>(Get(nOffset, 4)); }
    uint64_t GetUint64(size_t nOffset) const { return Get(nOffset, 8); }
    int32_t GetInt32(size_t nOffset) const { return static_cast<int32_t>(GetUint32(nOffset)); }
    double GetDouble(size_t nOffset) const
    {
        uint64_t nBits = GetUint64(nOffset);
        double fValue;
        std::memcpy(&fValue, &nBits, sizeof(fValue));
        return fValue;
    }

    // The nSize bytes from nOffset on, as a view of their own.
    ByteView GetSubView(size_t nOffset, size_t nSize) const
    {
        return LK_CHECK(Holds(nOffset, nSize)) ? ByteView(m_pData + nOffset, nSize) : ByteView();
    }

private:
    uint64_t Get(size_t nOffset, size_t nWidth) const
    {
        // A handler that lets the failed check carry on reads zeros, never past the end.
        if (!LK_CHECK(Holds(nOffset, nWidth)))
            return 0;
        uint64_t nValue = 0;
        for (size_t i = nWidth; i-- > 0;)
            nValue = (nValue << 8) | m_pData[nOffset + i];
        return nValue;
    }

    const uint8_t* m_pData = nullptr;
    size_t m_nSize = 0;
};

}  // namespace Ledgerkite
