#pragma once

#include <cstddef>
#include <cstdint>

#include "model/MutableByteView.h"

namespace Ledgerkite {

// Writes fields one after another into a MutableByteView, with the view's
// bounds check on every write; a write that overruns fails that check, writes
// nothing and leaves the cursor at the end.
class MutableByteCursor {
public:
    explicit MutableByteCursor(MutableByteView view, size_t nPosition = 0)
        : m_view(view), m_nPosition(nPosition)
    {
    }

    size_t GetPosition() const { return m_nPosition; }
    size_t GetRemaining() const
    {
        return m_nPosition <= m_view.GetSize() ? m_view.GetSize() - m_nPosition : 0;
    }
    bool Holds(size_t nWidth) const { return m_view.Holds(m_nPosition, nWidth); }

    void WriteUint8(uint8_t nValue) { Advance((m_view.SetUint8(m_nPosition, nValue), 1)); }
    void WriteUint16(uint16_t nValue) { Advance((m_view.SetUint16(m_nPosition, nValue), 2)); }
    void WriteUint32(uint32_t nValue) { Advance((m_view.SetUint32(m_nPosition, nValue), 4)); }
    void WriteDouble(double fValue) { Advance((m_view.SetDouble(m_nPosition, fValue), 8)); }
    void WriteBytes(const void* pSource, size_t nCount)
    {
        m_view.SetBytes(m_nPosition, pSource, nCount);
        Advance(nCount);
    }

    // Leaves nSize bytes as they are (zero in a new record) and moves past them.
    void Skip(size_t nSize)
    {
        LK_ASSERT_TEXT(Holds(nSize), "Holds(nOffset, nWidth)");
        Advance(nSize);
    }

private:
    void Advance(size_t nWidth) { m_nPosition = Holds(nWidth) ? m_nPosition + nWidth : m_view.GetSize(); }

    MutableByteView m_view;
    size_t m_nPosition;
};

}  // namespace Ledgerkite
