/*
 * Keeps the nesting depth of BOF and EOF pairs from the record types fed in.
 */
#include "Biff/SubstreamWalk.h"

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

void SubstreamWalk::Step(uint16_t nType)
{
    // At depth 0 the last branch gives false too.
    m_bOwnRecord = false;
    if (nType == BiffRecord::TYPE_BOF)
        ++m_nDepth;
    else if (nType == BiffRecord::TYPE_EOF && m_nDepth != 0)
        --m_nDepth;
    else
        m_bOwnRecord = m_nDepth == 1;
}

}  // namespace Ledgerkite
