#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Biff/BoundSheet.h"

namespace Ledgerkite {

class WorkbookImplementation;

// Names the worksheets of a loaded file once all its substreams are read.
// The load leaves sheets out (chart sheets, macro sheets) and files list
// their BOUNDSHEET records in any order, so a worksheet takes the name of the
// record that gives its own BOF's stream position; one that no record gives
// takes the next name, in record order, of a worksheet's BOUNDSHEET that no
// other worksheet took. A worksheet left with no name, an empty one or one
// that an earlier worksheet has gets the name a new worksheet gets, chosen
// after every name of the file is in place so that it takes none of them.
class WorksheetNaming {
public:
    explicit WorksheetNaming(const std::vector<BoundSheet>& boundSheetVector);

    // Names worksheet i of the workbook, read from the substream whose BOF
    // lies at nBofPositionVector[i]; every worksheet of the list is a loaded one.
    void NameWorksheets(WorkbookImplementation* pWorkbook, const std::vector<uint32_t>& nBofPositionVector);

private:
    // The BOUNDSHEET each worksheet takes, by position or else by order;
    // NONE when none is left.
    std::vector<size_t> ChooseBoundSheets(const std::vector<uint32_t>& nBofPositionVector);
    size_t TakeNextWorksheetBoundSheet();

    static constexpr size_t NONE = SIZE_MAX;

    const std::vector<BoundSheet>& m_boundSheetVector;
    std::vector<bool> m_bTakenVector;
    // The first BOUNDSHEET that TakeNextWorksheetBoundSheet has not passed.
    size_t m_nNextInOrder = 0;
};

}  // namespace Ledgerkite
