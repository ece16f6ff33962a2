/*
 * Prints and reads a pair of cell coordinates joined by a colon.
 */
#include "model/Area.h"

#include <memory>

namespace Ledgerkite {

std::string Area::ToString() const
{
    return first.ToString() + ":" + last.ToString();
}

Area* ParseArea(const std::string& sText)
{
    const size_t nColon = sText.find(':');
    if (nColon == std::string::npos)
        return nullptr;
    // Each half is owned at once, so one that parsed is freed when the other fails. A1:B2:C3
    // passes B2:C3 on as the second half.
    std::unique_ptr<Coordinate> pFirst(ParseCoordinate(sText.substr(0, nColon)));
    std::unique_ptr<Coordinate> pLast(ParseCoordinate(sText.substr(nColon + 1)));
    if (!pFirst || !pLast)
        return nullptr;
    return new Area(*pFirst, *pLast);
}

}  // namespace Ledgerkite
