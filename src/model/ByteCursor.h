#pragma once

#include <cstddef>
#include <cstdint>

#include "model/ByteView.h"

namespace Ledgerkite {

// Reads fields one after another from a ByteView. Every read goes through the
// view's bounds check; a read that overruns fails that check and leaves the
// cursor at the end, so a loop over a damaged buffer always stops.
class ByteCursor {
public:
    explicit ByteCursor(ByteView view, size_t nPosition = 0) : m_view(view), m_nPosition(nPosition) { }

    size_t GetPosition() const { return m_nPosition; }
    size_t GetRemaining() const
    {
        return m_nPosition <= m_view.GetSize() ? m_view.GetSize() - m_nPosition : 0;
    }
    bool Holds(size_t nWidth) const { return m_view.Holds(m_nPosition, nWidth); }
    bool AtEnd() const { return GetRemaining() == 0; }

    uint8_t ReadUint8() { return static_cast<uint8_t>(Advance(m_view.GetUint8(m_nPosition), 1)); }
    uint16_t ReadUint16() { return static_cast<uint16_t>(Advance(m_view.GetUint16(m_nPosition), 2)); }
    uint32_t ReadUint32() { return static_cast<uint32_t>(Advance(m_view.GetUint32(m_nPosition), 4)); }
    double ReadDouble()
    {
        const double fValue = m_view.GetDouble(m_nPosition);
        Advance(0, 8);
        return fValue;
    }

    // The next nSize bytes as a view of their own (empty after a failed check).
    ByteView ReadView(size_t nSize)
    {
        const ByteView view = m_view.GetSubView(m_nPosition, nSize);
        Advance(0, nSize);
        return view;
    }

    // Steps over nSize bytes; false (after the failed check) when fewer remain.
    bool Skip(size_t nSize)
    {
        if (!LK_CHECK_TEXT(Holds(nSize), "Holds(nOffset, nWidth)")) {
            m_nPosition = m_view.GetSize();
            return false;
        }
        m_nPosition += nSize;
        return true;
    }

private:
    uint64_t Advance(uint64_t nValue, size_t nWidth)
    {
        m_nPosition = Holds(nWidth) ? m_nPosition + nWidth : m_view.GetSize();
        return nValue;
    }

    ByteView m_view;
    size_t m_nPosition;
};

}  // namespace Ledgerkite
