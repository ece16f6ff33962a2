#include "Biff/BiffWorkbookGlobals.h"

#include <utility>

#include "Biff/WorkbookGlobalsWriter.h"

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

bool BiffWorkbookGlobals::Write(const WorkbookGlobals* pGlobals, std::vector<Worksheet*> worksheets,
                                BiffRecordList* pList)
{
    return WorkbookGlobalsWriter(pGlobals, worksheets, pList).Write();
}

uint8_t BiffWorkbookGlobals::GetPaletteIndex(const Color* pColor)
{
    return WorkbookGlobalsWriter::GetPaletteIndex(pColor);
}

}  // namespace Ledgerkite
