#pragma once

#include <cstdint>
#include <string>

namespace Ledgerkite {

// A cell position. The relative flags only matter for formula text: they take
// no part in ordering, so two coordinates that differ only in them name the
// same cell of a worksheet.
struct Coordinate {
    Coordinate();
    Coordinate(uint16_t nX, uint16_t nY, bool bXRelative, bool bYRelative);

    // A1 text: "$" before an absolute column or row, rows counted from 1.
    std::string ToString() const;

    uint16_t nX;
    uint16_t nY;
    bool bXRelative;
    bool bYRelative;
};

// Row first, then column: the order of a worksheet's cells.
bool operator<(const Coordinate& a, const Coordinate& b);

// Reads A1 text such as "B3", "$B$3" or "b03" (the whole text must be one
// reference); a new Coordinate owned by the caller, or NULL.
Coordinate* ParseCoordinate(const std::string& sText);

}  // namespace Ledgerkite
