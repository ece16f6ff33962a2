/*
 * Hands out the queued worksheet names from the front, removing each, and destroys the records
 * owned beside them.
 */
#include "Biff/BiffWorkbookGlobals.h"

#include <utility>

namespace Ledgerkite {

BiffWorkbookGlobals::~BiffWorkbookGlobals() = default;

std::string BiffWorkbookGlobals::PopWorksheetName()
{
    if (m_worksheetNameQueue.empty())
        return std::string();
    std::string sName = std::move(m_worksheetNameQueue.front());
    m_worksheetNameQueue.pop_front();
    return sName;
}

}  // namespace Ledgerkite
