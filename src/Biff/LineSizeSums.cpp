/*
 * Answers how many pixels a run of lines takes and in which line a distance ends. The constructor
 * and Change write to the shared tree through Add, Sum takes the difference of two PrefixDelta
 * results, and FindLine descends the tree itself.
 */
#include "Biff/LineSizeSums.h"

#include <algorithm>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// The tree counts from 1, so line n is entry n + 1 and the vector is one longer than the number of
// lines.
LineSizeSums::LineSizeSums(uint32_t nNumLine, uint16_t nDefaultSize,
                           const std::map<uint16_t, uint16_t>& sizeMap)
    : m_nDefaultSize(nDefaultSize), m_nTreeVector(static_cast<size_t>(nNumLine) + 1, 0)
{
    for (const std::pair<const uint16_t, uint16_t>& entry : sizeMap) {
        if (entry.first < nNumLine)
            Add(entry.first, static_cast<int64_t>(entry.second) - nDefaultSize);
    }
}

void LineSizeSums::Change(uint16_t nLine, uint16_t nOldSize, uint16_t nNewSize)
{
    if (!LK_CHECK(nLine + size_t(1) < m_nTreeVector.size()))
        return;
    // Only the difference is stored, so nOldSize must be the size the sums hold now; another value
    // would skew later sums over this line.
    Add(nLine, static_cast<int64_t>(nNewSize) - nOldSize);
}

uint64_t LineSizeSums::Sum(uint32_t nFirst, uint32_t nEnd) const
{
    if (nEnd <= nFirst || !LK_CHECK(nEnd < m_nTreeVector.size()))
        return 0;
    const int64_t nSum =
        static_cast<int64_t>(nEnd - nFirst) * m_nDefaultSize + PrefixDelta(nEnd) - PrefixDelta(nFirst);
    return nSum < 0 ? 0 : static_cast<uint64_t>(nSum);
}

uint32_t LineSizeSums::FindLine(uint32_t nFirst, uint64_t nLength) const
{
    const uint32_t nNumLine = static_cast<uint32_t>(m_nTreeVector.size() - 1);
    if (!LK_CHECK(nFirst < nNumLine))
        return nNumLine;
    // Down the tree, the most lines from line 0 whose sizes stay short of the
    // point; the sizes are never negative, so the sums only grow. Tree entry
    // i holds the differences of the nStep lines before i.
    const int64_t nTarget = static_cast<int64_t>(Sum(0, nFirst) + nLength);
    size_t nStep = 1;
    while (nStep * 2 <= nNumLine)
        nStep *= 2;
    size_t nCount = 0;
    int64_t nReached = 0;
    for (; nStep != 0; nStep /= 2) {
        const size_t nNext = nCount + nStep;
        if (nNext > nNumLine)
            continue;
        const int64_t nSizes = m_nTreeVector[nNext] + static_cast<int64_t>(nStep) * m_nDefaultSize;
        if (nReached + nSizes < nTarget) {
            nCount = nNext;
            nReached += nSizes;
        }
    }
    // With nLength 0 the point is also the far side of the line before, where the descent stops;
    // the result must not fall below nFirst.
    return std::max(static_cast<uint32_t>(nCount), nFirst);
}

void LineSizeSums::Add(uint32_t nLine, int64_t nDelta)
{
    for (size_t i = static_cast<size_t>(nLine) + 1; i < m_nTreeVector.size(); i += i & (~i + 1))
        m_nTreeVector[i] += nDelta;
}

int64_t LineSizeSums::PrefixDelta(uint32_t nEnd) const
{
    int64_t nSum = 0;
    // Clearing the lowest set bit each time, the first 7 lines are entries 7, 6 and 4.
    for (size_t i = nEnd; i != 0; i -= i & (~i + 1))
        nSum += m_nTreeVector[i];
    return nSum;
}

}  // namespace Ledgerkite
