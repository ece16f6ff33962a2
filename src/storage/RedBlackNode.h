#pragma once

#include <cstdint>

namespace Ledgerkite {

// A node of a RedBlackTree as its users see it: colour, links and the object.
class RedBlackNode {
public:
    static constexpr int32_t COLOR_RED = 0;
    static constexpr int32_t COLOR_BLACK = 1;

    virtual int32_t GetColor() const = 0;
    virtual RedBlackNode* GetParent() const = 0;
    virtual RedBlackNode* GetLeft() const = 0;
    virtual RedBlackNode* GetRight() const = 0;
    // 0 left, 1 right.
    virtual RedBlackNode* GetChild(int nIndex) const = 0;
    virtual void* GetObject() const = 0;

protected:
    ~RedBlackNode() = default;
};

}  // namespace Ledgerkite
