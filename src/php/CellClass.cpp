#include <iterator>

#include "model/Cell.h"
#include "model/Style.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

using Ledgerkite::Cell;
using Ledgerkite::Style;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_cellHandlers;

zend_object* CreateCellObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_cellHandlers);
}

PHP_METHOD(Cell, Equals)
{
    zval* pOther;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pOther, g_pCellClassEntry) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_BOOL(cell.Equals(LibraryObjectOf<Cell>(pOther))); });
}

PHP_METHOD(Cell, GetType)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_LONG(Int32Result(cell.GetType())); });
}

PHP_METHOD(Cell, Clear)
{
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY, [&](Cell& cell) { cell.Clear(); });
}

PHP_METHOD(Cell, SetString)
{
    char* szText;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szText, &nLength) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { cell.SetString(szText); });
}

PHP_METHOD(Cell, GetString)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_STRING(cell.GetString()); });
}

PHP_METHOD(Cell, SetFloat)
{
    double fValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "d", &fValue) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY, [&](Cell& cell) { cell.SetFloat(fValue); });
}

PHP_METHOD(Cell, GetFloat)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_DOUBLE(cell.GetFloat()); });
}

PHP_METHOD(Cell, SetBoolean)
{
    bool bValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "b", &bValue) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { cell.SetBoolean(bValue); });
}

PHP_METHOD(Cell, GetBoolean)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_BOOL(cell.GetBoolean()); });
}

PHP_METHOD(Cell, SetFormula)
{
    char* szFormula;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szFormula, &nLength) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { cell.SetFormula(szFormula); });
}

PHP_METHOD(Cell, GetFormula)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ,
                      [&](Cell& cell) { RETVAL_STRING(cell.GetFormula()); });
}

PHP_METHOD(Cell, SetStyle)
{
    zval* pStyle;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pStyle, g_pStyleClassEntry) == FAILURE)
        return;
    CallLibrary<Cell>(execute_data, return_value, Access::MODIFY,
                      [&](Cell& cell) { RETVAL_BOOL(cell.SetStyle(&LibraryObjectOf<Style>(pStyle))); });
}

PHP_METHOD(Cell, GetStyle)
{
    CallLibrary<Cell>(execute_data, return_value, Access::READ, [&](Cell& cell, ObjectWrapper& self) {
        ReturnChildObject(return_value, g_pStyleClassEntry, cell.GetStyle(), self);
    });
}

// One entry a line: each entry macro brings its own comma.
// clang-format off
const zend_function_entry g_cellMethods[] = {
    QUILLMARSH_PRIVATE_CONSTRUCTOR()
    QUILLMARSH_METHOD(Cell, Equals)
    QUILLMARSH_METHOD(Cell, GetType)
    QUILLMARSH_METHOD(Cell, Clear)
    QUILLMARSH_METHOD(Cell, SetString)
    QUILLMARSH_METHOD(Cell, GetString)
    QUILLMARSH_METHOD(Cell, SetFloat)
    QUILLMARSH_METHOD(Cell, GetFloat)
    QUILLMARSH_METHOD(Cell, SetBoolean)
    QUILLMARSH_METHOD(Cell, GetBoolean)
    QUILLMARSH_METHOD(Cell, SetFormula)
    QUILLMARSH_METHOD(Cell, GetFormula)
    QUILLMARSH_METHOD(Cell, SetStyle)
    QUILLMARSH_METHOD(Cell, GetStyle)
    ZEND_FE_END
};
// clang-format on

const ClassConstant g_cellConstants[] = {
    {"TYPE_EMPTY", Cell::TYPE_EMPTY},     {"TYPE_STRING", Cell::TYPE_STRING},
    {"TYPE_FLOAT", Cell::TYPE_FLOAT},     {"TYPE_BOOLEAN", Cell::TYPE_BOOLEAN},
    {"TYPE_FORMULA", Cell::TYPE_FORMULA},
};
}  // namespace

void QuillmarshPhp::RegisterCellClass()
{
    g_pCellClassEntry = RegisterClass({"Cell", g_cellMethods, CreateCellObject, FreeObjectStorage,
                                       g_cellConstants, std::size(g_cellConstants)},
                                      g_cellHandlers);
}
