#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "storage/RedBlackNode.h"
#include "storage/RedBlackTree.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

namespace {

// The object already in the tree comes first and the new one second, so the result says where the
// new one goes: with 2 in the tree, adding 1 gives -1 and lands on the left.
int CompareInt(const void* pNodeObject, const void* pNewObject)
{
    const int nNode = *static_cast<const int*>(pNodeObject);
    const int nNew = *static_cast<const int*>(pNewObject);
    return nNew < nNode ? -1 : (nNew > nNode ? 1 : 0);
}

int Value(const RedBlackNode* pNode)
{
    return *static_cast<const int*>(pNode->GetObject());
}

// Checks order, parent links and the red-black rules below pNode; returns the
// black height and appends the values in order.
int CheckSubtree(const RedBlackNode* pNode, std::vector<int>& values)
{
    // A missing child counts as black height 1, so a red leaf returns 1 and a black leaf 2.
    if (pNode == nullptr)
        return 1;
    for (int nSide = 0; nSide < 2; ++nSide) {
        const RedBlackNode* pChild = pNode->GetChild(nSide);
        if (pChild == nullptr)
            continue;
        EXPECT_EQ(pChild->GetParent(), pNode);
        // A red node may not have a red child. The root's own colour is not checked here, so
        // callers test it themselves.
        if (pNode->GetColor() == RedBlackNode::COLOR_RED) {
            EXPECT_EQ(pChild->GetColor(), RedBlackNode::COLOR_BLACK) << "two reds meet at " << Value(pNode);
        }
    }
    const int nLeftHeight = CheckSubtree(pNode->GetLeft(), values);
    // Appending between the two recursive calls gives ascending order if the tree is ordered
    // correctly.
    values.push_back(Value(pNode));
    const int nRightHeight = CheckSubtree(pNode->GetRight(), values);
    EXPECT_EQ(nLeftHeight, nRightHeight) << "black heights differ at " << Value(pNode);
    return nLeftHeight + (pNode->GetColor() == RedBlackNode::COLOR_BLACK ? 1 : 0);
}

}  // namespace

TEST(RedBlackTree, InsertsInOrderAndAscending)
{
    int aValues[] = {2, 1, 3};
    RedBlackTree tree(CompareInt);
    for (int& nValue : aValues)
        EXPECT_TRUE(tree.AddObject(&nValue));
    const RedBlackNode* pRoot = tree.GetRoot();
    EXPECT_EQ(Value(pRoot), 2);
    EXPECT_EQ(pRoot->GetColor(), RedBlackNode::COLOR_BLACK);
    EXPECT_EQ(Value(pRoot->GetLeft()), 1);
    EXPECT_EQ(pRoot->GetLeft()->GetColor(), RedBlackNode::COLOR_RED);
    EXPECT_EQ(pRoot->GetRight()->GetColor(), RedBlackNode::COLOR_RED);

    // Plain insertion would leave 1, 2, 3 as a chain to the right. The tree has to rotate so that
    // 2 becomes the root, and the new root must lose its parent link.
    int aAscending[] = {1, 2, 3};
    RedBlackTree ascendingTree(CompareInt);
    for (int& nValue : aAscending)
        ascendingTree.AddObject(&nValue);
    EXPECT_EQ(Value(ascendingTree.GetRoot()), 2);
    EXPECT_EQ(ascendingTree.GetRoot()->GetParent(), nullptr);
    EXPECT_EQ(Value(ascendingTree.GetRoot()->GetLeft()), 1);
    EXPECT_EQ(Value(ascendingTree.GetRoot()->GetRight()), 3);
}

TEST(RedBlackTree, RefusesNullAndDuplicates)
{
    RedBlackTree tree(CompareInt);
    EXPECT_FALSE(tree.AddObject(nullptr));
    int nFirst = 4;
    int nSame = 4;
    EXPECT_TRUE(tree.AddObject(&nFirst));
    EXPECT_FALSE(tree.AddObject(&nSame));
    // Compares addresses, not values: a refused duplicate must not replace the object that was
    // there first.
    EXPECT_EQ(tree.GetRoot()->GetObject(), &nFirst);
    EXPECT_TRUE(FailsCheck([] { RedBlackTree noCallback(nullptr); }, "pComparisonCallback"));
}

TEST(RedBlackTree, ComparisonOutsideMinusOneToOneFailsTheCheck)
{
    RedBlackTree tree([](const void*, const void*) { return 2; });
    int nFirst = 1;
    int nSecond = 2;
    // The first object meets an empty tree and needs no comparison; the second one triggers the
    // callback's 2.
    tree.AddObject(&nFirst);
    EXPECT_TRUE(FailsCheck([&] { tree.AddObject(&nSecond); }, "nComparison <= 1"));
}

TEST(RedBlackTree, StaysBalancedForManyInsertionOrders)
{
    // Seed 0 inserts in ascending order, seed 1 in descending order, and the rest in shuffles that
    // are the same on each run.
    for (unsigned nSeed = 0; nSeed < 20; ++nSeed) {
        std::vector<int> values(500);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = int(i);
        if (nSeed == 1)
            std::reverse(values.begin(), values.end());
        else if (nSeed > 1)
            std::shuffle(values.begin(), values.end(), std::mt19937(nSeed));
        RedBlackTree tree(CompareInt);
        for (int& nValue : values)
            ASSERT_TRUE(tree.AddObject(&nValue));
        ASSERT_EQ(tree.GetRoot()->GetColor(), RedBlackNode::COLOR_BLACK);
        std::vector<int> inOrder;
        const int nBlackHeight = CheckSubtree(tree.GetRoot(), inOrder);
        // Nine black levels would need at least 511 nodes, so 500 nodes allow eight, or 9 with the
        // missing child counted. The limit of 11 is looser than that.
        EXPECT_LE(nBlackHeight, 11);
        // Sorts a copy, because the tree points into values and sorting in place would change its
        // objects.
        std::vector<int> sorted(values);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(inOrder, sorted);
    }
}
