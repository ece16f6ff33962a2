#include "Biff/BiffWorksheet.h"

namespace Ledgerkite {

BiffWorksheet::BiffWorksheet(Workbook* pOwner) : Worksheet(pOwner)
{
}

BiffWorksheet::~BiffWorksheet() = default;

}  // namespace Ledgerkite
