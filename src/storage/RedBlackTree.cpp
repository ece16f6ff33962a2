/*
 * Keeps opaque objects in a balanced binary tree by adding red leaves and then repairing the
 * colours. AddObject descends by the comparison callback, links the new leaf, recolours upwards
 * and finishes with at most two calls to Rotate. The root and the callback live in a private
 * implementation object, whose nodes the destructor deletes before the object itself.
 */
#include "storage/RedBlackTree.h"

#include <vector>

#include "model/ReportAssertFailure.h"
#include "storage/RedBlackNodeImplementation.h"

namespace Ledgerkite {

class RedBlackTreeImplementation {
public:
    explicit RedBlackTreeImplementation(RedBlackTree::ComparisonCallback pComparisonCallback)
        : m_pRoot(nullptr), m_pComparisonCallback(pComparisonCallback)
    {
    }

    // Each subtree before its node: left, then right, then the node. Iterative,
    // so the depth of the tree never reaches the call stack.
    void DeleteAll()
    {
        std::vector<RedBlackNodeImplementation*> pending;
        if (m_pRoot != nullptr)
            pending.push_back(m_pRoot);
        std::vector<RedBlackNodeImplementation*> order;
        while (!pending.empty()) {
            RedBlackNodeImplementation* pNode = pending.back();
            pending.pop_back();
            order.push_back(pNode);
            // The last child pushed is popped first, so a root 2 with children 1 and 3 gives the
            // order 2, 3, 1. Walking that backwards deletes 1, 3, 2, and no node is read after its
            // deletion.
            for (RedBlackNodeImplementation* pChild : pNode->m_pChild) {
                if (pChild != nullptr)
                    pending.push_back(pChild);
            }
        }
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            delete *it;
        m_pRoot = nullptr;
    }

    // An absent node counts as black, so the null parent of the root and a missing uncle can be
    // passed without a test.
    static bool IsRed(const RedBlackNodeImplementation* pNode)
    {
        return pNode != nullptr && pNode->m_nColor == RedBlackNode::COLOR_RED;
    }

    RedBlackNodeImplementation* m_pRoot;
    RedBlackTree::ComparisonCallback m_pComparisonCallback;
};

RedBlackTree::RedBlackTree(ComparisonCallback pComparisonCallback)
{
    LK_ASSERT(pComparisonCallback);
    m_pImplementation = new RedBlackTreeImplementation(pComparisonCallback);
}

RedBlackTree::~RedBlackTree()
{
    m_pImplementation->DeleteAll();
    delete m_pImplementation;
}

RedBlackNode* RedBlackTree::GetRoot() const
{
    // Null while the tree is empty.
    return m_pImplementation->m_pRoot;
}

bool RedBlackTree::AddObject(void* pObject)
{
    if (pObject == nullptr || m_pImplementation->m_pComparisonCallback == nullptr)
        return false;
    if (m_pImplementation->m_pRoot == nullptr) {
        m_pImplementation->m_pRoot =
            new RedBlackNodeImplementation(pObject, RedBlackNode::COLOR_BLACK, nullptr);
        return true;
    }

    RedBlackNodeImplementation* pNode = m_pImplementation->m_pRoot;
    RedBlackNodeImplementation* pNew = nullptr;
    while (pNew == nullptr) {
        const int nComparison = m_pImplementation->m_pComparisonCallback(pNode->m_pObject, pObject);
        LK_ASSERT(nComparison >= -1);
        LK_ASSERT(nComparison <= 1);
        // An equal object ends the descent before a node is allocated, so the tree stays as it
        // was.
        if (nComparison == 0)
            return false;
        const int nSide = nComparison < 0 ? 0 : 1;
        if (pNode->m_pChild[nSide] == nullptr) {
            // A red leaf leaves the number of black nodes on each path unchanged; the one rule it
            // can break is that a red node has no red parent.
            pNew = new RedBlackNodeImplementation(pObject, RedBlackNode::COLOR_RED, pNode);
            pNode->m_pChild[nSide] = pNew;
        } else {
            pNode = pNode->m_pChild[nSide];
        }
    }

    // Recolour upwards while two reds meet and the uncle is red too; a black
    // parent, or a red uncle at the root, ends the insertion there.
    RedBlackNodeImplementation* pCurrent = pNew;
    for (;;) {
        RedBlackNodeImplementation* pParent = pCurrent->m_pParent;
        if (!RedBlackTreeImplementation::IsRed(pParent))
            return true;
        RedBlackNodeImplementation* pGrandparent = pParent->m_pParent;
        // The root is always black, so a red parent has a parent of its own.
        if (!LK_CHECK(pGrandparent))
            return true;
        RedBlackNodeImplementation* pUncle = pGrandparent->m_pChild[1 - pParent->GetSide()];
        if (!RedBlackTreeImplementation::IsRed(pUncle))
            break;
        pParent->m_nColor = RedBlackNode::COLOR_BLACK;
        pUncle->m_nColor = RedBlackNode::COLOR_BLACK;
        // Red here balances the two nodes just made black, so black counts below stay equal. It
        // may now clash with a red parent further up, hence the next round starts from the
        // grandparent.
        pGrandparent->m_nColor = RedBlackNode::COLOR_RED;
        pCurrent = pGrandparent;
        if (pGrandparent->m_pParent == nullptr) {
            // Painting the root black adds one black node to every path alike, which keeps them
            // equal.
            pGrandparent->m_nColor = RedBlackNode::COLOR_BLACK;
            return true;
        }
    }

    // Black or absent uncle: turn an inner grandchild into an outer one, then
    // rotate the grandparent.
    RedBlackNodeImplementation* pParent = pCurrent->m_pParent;
    const int nParentSide = pParent->GetSide();
    // Adding 10, 5, 7 gives an inner grandchild: 5 is a left child and 7 its right child. Rotating
    // 5 to the left puts 7 above it, and pCurrent becomes 5, the lower of the two reds. Then 7
    // turns black, 10 turns red, and rotating 10 to the right leaves 7 on top of 5 and 10.
    if (pCurrent->GetSide() != nParentSide) {
        Rotate(pParent, nParentSide);
        pCurrent = pParent;
        pParent = pCurrent->m_pParent;
    }
    RedBlackNodeImplementation* pGrandparent = pParent->m_pParent;
    pParent->m_nColor = RedBlackNode::COLOR_BLACK;
    pGrandparent->m_nColor = RedBlackNode::COLOR_RED;
    Rotate(pGrandparent, pCurrent->GetSide() == 0 ? 1 : 0);
    return true;
}

void RedBlackTree::Rotate(RedBlackNodeImplementation* pNode, int nDirection)
{
    const int nOpposite = 1 - nDirection;
    LK_ASSERT(pNode->m_pChild[nOpposite]);
    RedBlackNodeImplementation* pChild = pNode->m_pChild[nOpposite];
    if (pChild == nullptr)
        return;

    // GetSide looks at the parent's links through pNode->m_pParent, so the parent must be relinked
    // before that pointer changes at the end.
    RedBlackNodeImplementation* pParent = pNode->m_pParent;
    pChild->m_pParent = pParent;
    if (pParent == nullptr)
        m_pImplementation->m_pRoot = pChild;
    else
        pParent->m_pChild[pNode->GetSide()] = pChild;

    // The subtree that changes hands sorts between pNode and pChild, so it fits in the place
    // pChild leaves and the order holds.
    pNode->m_pChild[nOpposite] = pChild->m_pChild[nDirection];
    if (pNode->m_pChild[nOpposite] != nullptr)
        pNode->m_pChild[nOpposite]->m_pParent = pNode;

    pChild->m_pChild[nDirection] = pNode;
    pNode->m_pParent = pChild;
}

}  // namespace Ledgerkite
