#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/MutableByteView.h"

namespace Ledgerkite {

// Lays the shared strings out as SST data split into pieces that each fit one
// physical record: the SST record's own data, then one CONTINUE record's data
// per further piece. A string's 3-byte header is never split, characters are
// split only between code units and never inside a surrogate pair, and a piece
// that carries on a string's characters begins with its grbit byte.
//
// The data grows amortised and every piece boundary is known when it is made,
// so the layout is linear in the bytes of the strings.
class SstLayout {
public:
    // Where a string's cch field lies: from the start of the header of the
    // record (SST or CONTINUE) that holds it, and from the start of the SST
    // record's header with every record header before it counted.
    struct StringPosition {
        uint16_t nRecordOffset;
        uint32_t nStreamOffset;
    };

    // Begins the data with cstTotal and cstUnique, both nStringCount.
    explicit SstLayout(uint32_t nStringCount);

    // Room for about nDataSize bytes of data, so appending does not copy it.
    void Reserve(size_t nDataSize) { m_data.reserve(nDataSize); }

    // Appends a string of at most XL_UNICODE_STRING_MAX_CCH code units, always
    // with 16-bit characters.
    StringPosition AppendString(const std::u16string& sCodeUnits);

    // Mutable so that the record can swap the finished data out rather than copy it.
    std::vector<uint8_t>& GetData() { return m_data; }
    // The data offsets at which the second, third, ... piece begin.
    const std::vector<uint32_t>& GetContinueOffsets() const { return m_nContinueOffsetVector; }

private:
    void BeginPiece();
    // Grows the data and the piece by nSize zero bytes, which the view returned covers.
    MutableByteView Append(uint32_t nSize);
    void AppendCodeUnits(const char16_t* pCodeUnits, uint32_t nCount);
    uint32_t GetPieceRoom() const;

    std::vector<uint8_t> m_data;
    std::vector<uint32_t> m_nContinueOffsetVector;
    // Bytes of data in the piece being filled.
    uint32_t m_nPieceSize = 0;
};

}  // namespace Ledgerkite
