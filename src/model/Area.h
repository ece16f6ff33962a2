#pragma once

#include <string>

#include "model/Coordinate.h"

namespace Ledgerkite {

// A rectangle of cells. first and last stay in the order they were written:
// B2:A1 is kept as B2:A1.
struct Area {
    Area() = default;
    Area(const Coordinate& first, const Coordinate& last) : first(first), last(last) { }

    // "A1:$B$2"
    std::string ToString() const;

    Coordinate first;
    Coordinate last;
};

// Reads "first:last" split at the first ":"; a new Area owned by the caller, or NULL.
Area* ParseArea(const std::string& sText);

}  // namespace Ledgerkite
