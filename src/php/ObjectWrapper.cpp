/*
 * Manages the life of the PHP objects that wrap library objects: their allocation, their handlers,
 * their release, and the doubly linked list of borrowers. The list runs through the wrappers
 * themselves, so registering and unregistering allocate nothing and take constant time.
 */
#include "php/ObjectWrapper.h"

namespace QuillmarshPhp {
namespace {
// The parent reference is hidden from the engine; naming it here lets the cycle
// collector free a script's cycles that run through it.
HashTable* GetGarbageCollectorData(zend_object* pObject, zval** ppTable, int* pnCount)
{
    ObjectWrapper& wrapper = ObjectWrapper::Of(pObject);
    zend_get_gc_buffer* pBuffer = zend_get_gc_buffer_create();
    if (wrapper.parent)
        zend_get_gc_buffer_add_obj(pBuffer, wrapper.parent);
    zend_get_gc_buffer_use(pBuffer, ppTable, pnCount);
    return zend_std_get_properties(pObject);
}
}  // namespace

void InitObjectHandlers(zend_object_handlers& handlers, zend_object_free_obj_t freeObject)
{
    handlers = *zend_get_std_object_handlers();
    // The engine knows only the embedded engineObject and subtracts this offset to find the start
    // of the allocation when it frees the memory.
    handlers.offset = XtOffsetOf(ObjectWrapper, engineObject);
    // Without this hook a script's clone raises an error; a plain copy would duplicate the library
    // pointer and the list links.
    handlers.clone_obj = nullptr;
    handlers.free_obj = freeObject;
    handlers.get_gc = GetGarbageCollectorData;
}

zend_object* CreateObjectWrapper(zend_class_entry* pClassEntry, const zend_object_handlers& handlers)
{
    // zend_object_alloc zeroes the wrapper's own fields, so a new object starts with no library
    // object, parent or registry, and adds room for the property slots.
    ObjectWrapper* pWrapper =
        static_cast<ObjectWrapper*>(zend_object_alloc(sizeof(ObjectWrapper), pClassEntry));
    zend_object_std_init(&pWrapper->engineObject, pClassEntry);
    object_properties_init(&pWrapper->engineObject, pClassEntry);
    pWrapper->engineObject.handlers = &handlers;
    return &pWrapper->engineObject;
}

void FreeObjectStorage(zend_object* pObject)
{
    ObjectWrapper& wrapper = ObjectWrapper::Of(pObject);
    // Out of the registry first: releasing the parent may free the root that holds it.
    if (wrapper.borrow.pRegistry)
        wrapper.borrow.pRegistry->Unregister(wrapper);
    if (wrapper.parent) {
        zend_object* pParent = wrapper.parent;
        // Cleared before the release, which may run further destructors, so that nothing can reach
        // the parent through this object any more.
        wrapper.parent = nullptr;
        OBJ_RELEASE(pParent);
    }
    zend_object_std_dtor(pObject);
}

void BorrowRegistry::Register(ObjectWrapper& borrower)
{
    borrower.borrow.pRegistry = this;
    borrower.borrow.pPrevious = nullptr;
    borrower.borrow.pNext = m_pFirst;
    if (m_pFirst)
        m_pFirst->borrow.pPrevious = &borrower;
    m_pFirst = &borrower;
}

// The borrower has to be in this list: for one with empty links the code would set m_pFirst to
// NULL and lose all the others. Clearing pRegistry is what lets callers test for that.
void BorrowRegistry::Unregister(ObjectWrapper& borrower)
{
    BorrowLink& link = borrower.borrow;
    if (link.pPrevious)
        link.pPrevious->borrow.pNext = link.pNext;
    else
        m_pFirst = link.pNext;
    if (link.pNext)
        link.pNext->borrow.pPrevious = link.pPrevious;
    link.pRegistry = nullptr;
    link.pPrevious = nullptr;
    link.pNext = nullptr;
}

void BorrowRegistry::InvalidateAll()
{
    InvalidateIf([](const ObjectWrapper&) { return true; });
}

void BorrowRegistry::InvalidateBorrowersOf(const void* pNative)
{
    if (!pNative)
        return;
    // Several PHP objects can borrow the same library object, so the whole list is checked.
    InvalidateIf([pNative](const ObjectWrapper& borrower) { return borrower.native == pNative; });
}

// This clears the borrower's links, so a loop over the list has to read the next borrower
// beforehand. The parent reference stays until the object is freed.
void BorrowRegistry::Invalidate(ObjectWrapper& borrower)
{
    Unregister(borrower);
    borrower.native = nullptr;
}
}  // namespace QuillmarshPhp
