#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ByteCursor.h"
#include "model/ByteView.h"

namespace Ledgerkite {

// Decodes the strings of SST data: the SST record's data with the data of its
// CONTINUE records appended, the continuation offsets marking where each piece
// begins. A piece that carries on a string's characters begins with a grbit
// byte choosing 8- or 16-bit characters for the rest of that string.
//
// All code units of one string are collected across its pieces and converted
// once, so a surrogate pair that another writer split over two pieces still
// reads back. Positions only grow, so the current piece is tracked by a running
// index rather than by searching the offsets: decoding is linear in the data.
class SstStringReader {
public:
    SstStringReader(ByteView data, const std::vector<uint32_t>& nContinueOffsetVector);

    // Appends the strings that follow cstTotal and cstUnique, as many as
    // cstUnique (read as signed: a count that is not positive gives none),
    // their formatting runs and phonetic blocks stepped over. Data
    // that ends early or is damaged fails a check; with a handler that carries
    // on, decoding stops at the damage and the strings read so far stay.
    void ReadStrings(std::vector<std::string>& stringVector);
    // Reads the XLUnicodeString at nPosition (cch, flags, characters, no runs
    // or phonetic block) as LABEL, RSTRING and STRING records hold it, its
    // characters continued the same way. False after a failed check when the
    // data does not hold it.
    bool ReadXLUnicodeString(uint32_t nPosition, std::string& sText);

private:
    bool ReadString(std::string& sText);
    bool ReadCharacters(uint16_t nCch, bool bHighByte);
    // Reads the 1-, 2- or 4-byte field at the position and steps over it.
    bool ReadField(uint32_t nWidth, uint32_t& nValue);
    uint32_t GetPosition() const;
    void SkipPiecesBehind();
    bool IsAtPieceStart();
    uint32_t GetPieceEnd();

    ByteView m_data;
    ByteCursor m_cursor;
    const std::vector<uint32_t>& m_nContinueOffsetVector;
    // Index of the first continuation offset not below the cursor.
    size_t m_nPieceIndex = 0;
    // Code units of the string being read, reused from string to string.
    std::u16string m_codeUnits;
};

}  // namespace Ledgerkite
