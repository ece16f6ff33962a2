#pragma once

namespace QuillmarshPhp {
struct ObjectWrapper;

// The PHP objects borrowing library objects of one PHP Workbook's workbooks. The library
// deletes objects without telling anybody, so every binding call that may delete some
// invalidates here the objects borrowing them: their library pointer becomes NULL, and each
// later call on them throws "Internal object is NULL!" instead of reaching freed memory.
class BorrowRegistry {
public:
    void Register(ObjectWrapper& borrower);
    void Unregister(ObjectWrapper& borrower);

    template <class Visit>
    void ForEach(Visit visit);

    // Invalidates and forgets every borrower for which condition(borrower) holds.
    template <class Condition>
    void InvalidateIf(Condition condition);

    void InvalidateAll();

    // Invalidates the borrowers of the one library object about to be deleted.
    void InvalidateBorrowersOf(const void* pNative);

private:
    void Invalidate(ObjectWrapper& borrower);

    ObjectWrapper* m_pFirst;  // zeroed with the wrapper that holds the registry
};
}  // namespace QuillmarshPhp
