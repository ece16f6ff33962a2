#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Ledgerkite {

// Sums of column widths or row heights over a run of lines, kept as a
// binary indexed tree of each line's difference from the default, so that a
// sum over any run costs a few steps however many lines it spans and however
// many sizes are stored, and a changed size costs as few.
class LineSizeSums {
public:
    // nNumLine lines of nDefaultSize, changed by the stored sizes.
    LineSizeSums(uint32_t nNumLine, uint16_t nDefaultSize, const std::map<uint16_t, uint16_t>& sizeMap);

    // Line nLine (below the number of lines) changes from nOldSize to nNewSize.
    void Change(uint16_t nLine, uint16_t nOldSize, uint16_t nNewSize);
    // The sizes of the lines nFirst up to but not including nEnd, both at most
    // the number of lines; 0 when nEnd is not above nFirst.
    uint64_t Sum(uint32_t nFirst, uint32_t nEnd) const;
    // The line, from nFirst (below the number of lines) on, in which a point
    // nLength pixels past the start of nFirst lies: the first whose far side
    // reaches it, so a point on a line's far side lies in that line, not in
    // lines of size 0 after it. The number of lines when all of them end
    // before the point.
    uint32_t FindLine(uint32_t nFirst, uint64_t nLength) const;

private:
    void Add(uint32_t nLine, int64_t nDelta);
    // The differences of the lines before nEnd.
    int64_t PrefixDelta(uint32_t nEnd) const;

    uint16_t m_nDefaultSize;
    std::vector<int64_t> m_nTreeVector;
};

}  // namespace Ledgerkite
