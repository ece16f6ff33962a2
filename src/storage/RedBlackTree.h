#pragma once

namespace Ledgerkite {

class RedBlackNode;
class RedBlackNodeImplementation;
class RedBlackTreeImplementation;

// A red-black tree of opaque objects ordered by a comparison callback; equal
// objects are refused. The objects are not owned.
class RedBlackTree {
public:
    // Returns -1 when the new object sorts before the node's, 1 after, 0 equal.
    typedef int (*ComparisonCallback)(const void* pNodeObject, const void* pNewObject);

    explicit RedBlackTree(ComparisonCallback pComparisonCallback);
    ~RedBlackTree();
    RedBlackTree(const RedBlackTree&) = delete;
    RedBlackTree& operator=(const RedBlackTree&) = delete;

    RedBlackNode* GetRoot() const;
    // False for a NULL object or one equal to an object already present.
    bool AddObject(void* pObject);

private:
    // Moves pNode down towards nDirection (0 left, 1 right); its child on the
    // other side takes its place.
    void Rotate(RedBlackNodeImplementation* pNode, int nDirection);

    RedBlackTreeImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
