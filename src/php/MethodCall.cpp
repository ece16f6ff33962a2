/*
 * Holds the shared steps behind the method handlers: raising PHP exceptions, checking paths, and
 * wrapping a library object in a new PHP object. Such a child refers to its parent and is entered
 * in the registry of the workbook at the root, however deep the chain of parents is.
 */
#include "php/MethodCall.h"

#include <string>

#include "php/PhpClasses.h"

namespace QuillmarshPhp {
const char* const INTERNAL_OBJECT_IS_NULL = "Internal object is NULL!";
const char* const CONST_OBJECT_CHANGED = "Unable to modify a const object!";

void ThrowScriptException(zval* pReturnValue, const char* szMessage)
{
    // The body may have stored a result before it threw; releasing it first avoids a leak.
    zval_ptr_dtor(pReturnValue);
    ZVAL_NULL(pReturnValue);
    zend_throw_exception(zend_exception_get_default(), szMessage, 0);
}

bool IsOpenBasedirAllowed(const char* szPath)
{
    return php_check_open_basedir(szPath) == 0;
}

namespace {
// The worksheet whose purge, or whose row and column changes, may delete the object.
Ledgerkite::Worksheet* WorksheetHolding(zend_class_entry* pClassEntry, const void* pNative,
                                        const ObjectWrapper& parent)
{
    // A worksheet counts as held by itself, which is how the cells and pictures taken from it
    // inherit the right worksheet.
    if (pClassEntry == g_pWorksheetClassEntry)
        return static_cast<Ledgerkite::Worksheet*>(const_cast<void*>(pNative));
    if (pClassEntry == g_pCellClassEntry || pClassEntry == g_pPictureClassEntry)
        return parent.borrow.pWorksheet;
    return nullptr;
}
}  // namespace

ObjectWrapper* ReturnChildObject(zval* pReturnValue, zend_class_entry* pClassEntry, const void* pNative,
                                 ObjectWrapper& parent, bool bConst)
{
    if (!pNative)
        return nullptr;
    if (object_init_ex(pReturnValue, pClassEntry) != SUCCESS)
        throw std::runtime_error(std::string("Unable to init class: ") + ZSTR_VAL(pClassEntry->name));
    ObjectWrapper& child = ObjectWrapper::Of(pReturnValue);
    child.native = const_cast<void*>(pNative);
    child.isConst = bConst;
    child.parent = &parent.engineObject;
    // The child's counted reference to its parent; FreeObjectStorage releases it.
    GC_ADDREF(child.parent);

    // A workbook object holds the registry itself, and other objects point to it. A parent that is
    // not a workbook therefore has to be registered already, or there is no registry to
    // dereference.
    bool bParentIsRoot = instanceof_function(parent.engineObject.ce, g_pWorkbookClassEntry);
    BorrowRegistry& registry = bParentIsRoot ? parent.borrowers : *parent.borrow.pRegistry;
    child.borrow.pWorkbook = bParentIsRoot ? parent.Get<Ledgerkite::Workbook>() : parent.borrow.pWorkbook;
    child.borrow.pWorksheet = WorksheetHolding(pClassEntry, pNative, parent);
    registry.Register(child);
    return &child;
}
}  // namespace QuillmarshPhp
