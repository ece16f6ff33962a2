/*
 * Exposes the library's cells to scripts as the PHP class Cell. Each method but the constructor
 * runs the same path: it parses its arguments, if it takes any, and passes a lambda to
 * CallLibrary, which finds the library cell behind the called object and turns C++ exceptions into
 * PHP ones. Access::MODIFY marks the methods that a read-only view refuses. A Cell object only
 * borrows its library cell, so freeing the object never deletes the cell.
 */
#include "model/Cell.h"
#include "model/Style.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

// The method table with its parameters and the class registration, generated from
// CellClass.stub.php.
#include "php/CellClass_arginfo.h"

using Ledgerkite::Cell;
using Ledgerkite::Style;
using namespace QuillmarshPhp;

namespace {
// Each Cell object keeps a pointer to this table, so it has static lifetime; RegisterCellClass
// fills it before scripts can create objects.
zend_object_handlers g_cellHandlers;

zend_object* CreateCellObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_cellHandlers);
}
}  // namespace

QUILLMARSH_PRIVATE_CONSTRUCTOR(Cell)

ZEND_METHOD(Cell, Equals)
{
    zval* pOther;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pOther, g_pCellClassEntry) == FAILURE)
        return;
    // The argument is resolved inside the lambda, so an invalidated other cell also ends as a PHP
    // exception instead of a C++ one escaping into the engine.
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_BOOL(cell.Equals(LibraryObjectOf<Cell>(pOther))); });
}

ZEND_METHOD(Cell, GetType)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_LONG(Int32Result(cell.GetType())); });
}

ZEND_METHOD(Cell, Clear)
{
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY, [&](Cell& cell) { cell.Clear(); });
}

ZEND_METHOD(Cell, SetString)
{
    char* szText;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szText, &nLength) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { cell.SetString(szText); });
}

ZEND_METHOD(Cell, GetString)
{
    // RETVAL_STRING copies the text into a PHP string, so the result outlives later changes to the
    // cell.
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_STRING(cell.GetString()); });
}

ZEND_METHOD(Cell, SetFloat)
{
    double fValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "d", &fValue) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY, [&](Cell& cell) { cell.SetFloat(fValue); });
}

ZEND_METHOD(Cell, GetFloat)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_DOUBLE(cell.GetFloat()); });
}

ZEND_METHOD(Cell, SetBoolean)
{
    bool bValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "b", &bValue) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { cell.SetBoolean(bValue); });
}

ZEND_METHOD(Cell, GetBoolean)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_BOOL(cell.GetBoolean()); });
}

ZEND_METHOD(Cell, SetFormula)
{
    char* szFormula;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szFormula, &nLength) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { cell.SetFormula(szFormula); });
}

ZEND_METHOD(Cell, GetFormula)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_STRING(cell.GetFormula()); });
}

ZEND_METHOD(Cell, SetStyle)
{
    zval* pStyle;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pStyle, g_pStyleClassEntry) == FAILURE)
        return;
    // Only the called cell is checked for being read-only; the style argument just has to have a
    // live library object. The library's own success flag becomes the method's result.
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { RETVAL_BOOL(cell.SetStyle(&LibraryObjectOf<Style>(pStyle))); });
}

ZEND_METHOD(Cell, GetStyle)
{
    // The two-parameter lambda makes CallLibrary pass the wrapper too, which ReturnChildObject
    // needs as the parent of the new Style object. A NULL style leaves the result NULL.
    CallLibrary<Cell>(execute_data, return_value, Access::READ, [&](Cell& cell, ObjectWrapper& self) {
        ReturnChildObject(return_value, g_pStyleClassEntry, cell.GetStyle(), self);
    });
}

void QuillmarshPhp::RegisterCellClass()
{
    // The class has to be registered before the hooks can be attached, and the stored entry is
    // what the "O" parameter checks and ReturnChildObject compare against. Plain FreeObjectStorage
    // suffices because a cell is never owned here.
    g_pCellClassEntry =
        AttachObjectHandlers(register_class_Cell(), CreateCellObject, FreeObjectStorage, g_cellHandlers);
}
