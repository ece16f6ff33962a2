/*
 * Builds a node with no children yet and gives index-checked access to its two child links; an
 * index other than 0 or 1 yields null.
 */
#include "storage/RedBlackNodeImplementation.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

RedBlackNodeImplementation::RedBlackNodeImplementation(void* pObject, int32_t nColor,
                                                       RedBlackNodeImplementation* pParent)
    : m_nColor(nColor), m_pParent(pParent), m_pChild{nullptr, nullptr}, m_pObject(pObject)
{
}

RedBlackNode* RedBlackNodeImplementation::GetChild(int nIndex) const
{
    return LK_CHECK(nIndex == 0 || nIndex == 1) ? m_pChild[nIndex] : nullptr;
}

}  // namespace Ledgerkite
