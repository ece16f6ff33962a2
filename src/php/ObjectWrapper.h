#pragma once

#include <cstdint>
#include <vector>

#include "php/BorrowRegistry.h"
#include "php/PhpEngine.h"

namespace Ledgerkite {
class Workbook;
class Worksheet;
}  // namespace Ledgerkite

namespace QuillmarshPhp {
// Where a wrapper's borrowed library object lives, so that the operations deleting library
// objects can find the wrappers that must lose theirs.
struct BorrowLink {
    BorrowRegistry* pRegistry;          // the registry of the root Workbook object; NULL when not registered
    Ledgerkite::Workbook* pWorkbook;    // the library workbook the object belongs to
    Ledgerkite::Worksheet* pWorksheet;  // the worksheet it lives in; NULL for styles and colours
    // Cells: where the cell was last seen, so that a row or column change finds it again.
    uint16_t nColumn;
    uint16_t nRow;
    uint8_t bPositionKnown;
    ObjectWrapper* pPrevious;
    ObjectWrapper* pNext;
};

// Every PHP object of the six classes. The engine's object comes last because a subclass
// declared by a script stores its properties behind it.
struct ObjectWrapper {
    void* native;         // the library object; NULL until set, and again once it is gone
    uint8_t isConst;      // a read-only view: the setters refuse to change it
    uint8_t ownsNative;   // made by this object's own constructor, deleted by it
    zend_object* parent;  // counted reference on the object this one was taken from
    BorrowLink borrow;
    BorrowRegistry borrowers;  // Workbook objects: everything taken from their workbooks
    std::vector<Ledgerkite::Workbook*>* pSupersededWorkbooks;  // Workbook objects: see Workbook::__construct
    zend_object engineObject;

    static ObjectWrapper& Of(zend_object* pObject)
    {
        return *reinterpret_cast<ObjectWrapper*>(reinterpret_cast<char*>(pObject) -
                                                 XtOffsetOf(ObjectWrapper, engineObject));
    }

    static ObjectWrapper& Of(zval* pValue) { return Of(Z_OBJ_P(pValue)); }

    // The registry of the borrowers of this object's workbooks: a Workbook object's own,
    // the one a borrowing object is registered with otherwise.
    BorrowRegistry& Registry() { return borrow.pRegistry ? *borrow.pRegistry : borrowers; }

    template <class Native>
    Native* Get() const
    {
        return static_cast<Native*>(native);
    }
};

// A class's handler table: the engine's standard handlers with cloning removed, the
// wrapper's layout, the class's free hook, and the parent reference shown to the collector.
void InitObjectHandlers(zend_object_handlers& handlers, zend_object_free_obj_t freeObject);

// The create hook's work for the class entry given (a script's subclass included): a zeroed
// wrapper, with the engine's standard part and the class's declared properties.
zend_object* CreateObjectWrapper(zend_class_entry* pClassEntry, const zend_object_handlers& handlers);

// The shared part of every free hook: leaves the registry, releases the parent reference and
// the engine's part; the engine frees the memory. A class's own free hook does its work first.
void FreeObjectStorage(zend_object* pObject);

template <class Visit>
void BorrowRegistry::ForEach(Visit visit)
{
    for (ObjectWrapper* pBorrower = m_pFirst; pBorrower; pBorrower = pBorrower->borrow.pNext)
        visit(*pBorrower);
}

template <class Condition>
void BorrowRegistry::InvalidateIf(Condition condition)
{
    ObjectWrapper* pBorrower = m_pFirst;
    while (pBorrower) {
        ObjectWrapper* pNext = pBorrower->borrow.pNext;
        if (condition(*pBorrower))
            Invalidate(*pBorrower);
        pBorrower = pNext;
    }
}
}  // namespace QuillmarshPhp
