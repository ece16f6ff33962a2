#pragma once

#include <cstdint>

#include "storage/RedBlackNode.h"

namespace Ledgerkite {

// The tree's own node; RedBlackTree links, recolours and deletes these.
class RedBlackNodeImplementation final : public RedBlackNode {
public:
    RedBlackNodeImplementation(void* pObject, int32_t nColor, RedBlackNodeImplementation* pParent);

    int32_t GetColor() const override { return m_nColor; }
    RedBlackNode* GetParent() const override { return m_pParent; }
    RedBlackNode* GetLeft() const override { return m_pChild[0]; }
    RedBlackNode* GetRight() const override { return m_pChild[1]; }
    RedBlackNode* GetChild(int nIndex) const override;
    void* GetObject() const override { return m_pObject; }

    // Which child of its parent this node is: 0 left, 1 right.
    int GetSide() const { return m_pParent->m_pChild[1] == this ? 1 : 0; }

    int32_t m_nColor;
    RedBlackNodeImplementation* m_pParent;
    RedBlackNodeImplementation* m_pChild[2];
    void* m_pObject;
};

}  // namespace Ledgerkite
