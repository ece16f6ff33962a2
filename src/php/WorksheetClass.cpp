#include <iterator>

#include "model/Worksheet.h"
#include "php/ClassRegistration.h"
#include "php/LineChangeInvalidation.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

using Ledgerkite::Worksheet;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_worksheetHandlers;

zend_object* CreateWorksheetObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_worksheetHandlers);
}

// Runs a row or column change, and invalidates what it deleted even when it fails midway.
template <class Change>
void ChangeLines(Worksheet& worksheet, ObjectWrapper& self, Change change)
{
    try {
        change();
    } catch (...) {
        InvalidateCellsAndPicturesDeletedByLineChange(self.Registry(), worksheet);
        throw;
    }
    InvalidateCellsAndPicturesDeletedByLineChange(self.Registry(), worksheet);
}

PHP_METHOD(Worksheet, GetName)
{
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet) { RETVAL_STRING(worksheet.GetName()); });
}

PHP_METHOD(Worksheet, SetName)
{
    char* szName;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szName, &nLength) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet) { RETVAL_BOOL(worksheet.SetName(szName)); });
}

PHP_METHOD(Worksheet, GetColumnWidth)
{
    zend_long nColumn;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nColumn) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ, [&](Worksheet& worksheet) {
        RETVAL_LONG(worksheet.GetColumnWidth(NarrowToUint16(nColumn)));
    });
}

PHP_METHOD(Worksheet, SetColumnWidth)
{
    zend_long nColumn, nWidth;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "ll", &nColumn, &nWidth) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet) {
        worksheet.SetColumnWidth(NarrowToUint16(nColumn), NarrowToUint16(nWidth));
    });
}

PHP_METHOD(Worksheet, InsertColumn)
{
    zend_long nColumn;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nColumn) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ChangeLines(worksheet, self, [&]() { worksheet.InsertColumn(NarrowToUint16(nColumn)); });
        });
}

PHP_METHOD(Worksheet, DeleteColumn)
{
    zend_long nColumn;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nColumn) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ChangeLines(worksheet, self, [&]() { worksheet.DeleteColumn(NarrowToUint16(nColumn)); });
        });
}

PHP_METHOD(Worksheet, GetRowHeight)
{
    zend_long nRow;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nRow) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ, [&](Worksheet& worksheet) {
        RETVAL_LONG(worksheet.GetRowHeight(NarrowToUint16(nRow)));
    });
}

PHP_METHOD(Worksheet, SetRowHeight)
{
    zend_long nRow, nHeight;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "ll", &nRow, &nHeight) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet) {
        worksheet.SetRowHeight(NarrowToUint16(nRow), NarrowToUint16(nHeight));
    });
}

PHP_METHOD(Worksheet, InsertRow)
{
    zend_long nRow;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nRow) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ChangeLines(worksheet, self, [&]() { worksheet.InsertRow(NarrowToUint16(nRow)); });
        });
}

PHP_METHOD(Worksheet, DeleteRow)
{
    zend_long nRow;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nRow) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ChangeLines(worksheet, self, [&]() { worksheet.DeleteRow(NarrowToUint16(nRow)); });
        });
}

PHP_METHOD(Worksheet, GetCell)
{
    zend_long nColumn, nRow;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "ll", &nColumn, &nRow) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::READ, [&](Worksheet& worksheet, ObjectWrapper& self) {
            uint16_t nCellColumn = NarrowToUint16(nColumn);
            uint16_t nCellRow = NarrowToUint16(nRow);
            ObjectWrapper* pCell = ReturnChildObject(return_value, g_pCellClassEntry,
                                                     worksheet.GetCell(nCellColumn, nCellRow), self);
            if (pCell) {
                pCell->borrow.nColumn = nCellColumn;
                pCell->borrow.nRow = nCellRow;
                pCell->borrow.bPositionKnown = 1;
            }
        });
}

PHP_METHOD(Worksheet, GetCellByAddress)
{
    char* szAddress;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szAddress, &nLength) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::READ, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ReturnChildObject(return_value, g_pCellClassEntry, worksheet.GetCellByAddress(szAddress), self);
        });
}

PHP_METHOD(Worksheet, GetNumPicture)
{
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet) { RETVAL_LONG(worksheet.GetNumPicture()); });
}

PHP_METHOD(Worksheet, GetPictureByIndex)
{
    zend_long nIndex;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nIndex) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet, ObjectWrapper& self) {
                               ReturnChildObject(return_value, g_pPictureClassEntry,
                                                 worksheet.GetPictureByIndex(NarrowToUint16(nIndex)), self);
                           });
}

PHP_METHOD(Worksheet, CreatePicture)
{
    // "p": a path holding a NUL byte is refused, never cut short and opened.
    char* szPath;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "p", &szPath, &nLength) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            if (!IsOpenBasedirAllowed(szPath))
                return;
            ReturnChildObject(return_value, g_pPictureClassEntry, worksheet.CreatePicture(szPath), self);
        });
}

PHP_METHOD(Worksheet, PurgePicture)
{
    zend_long nIndex;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nIndex) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            self.Registry().InvalidateBorrowersOf(worksheet.GetPictureByIndex(NarrowToUint16(nIndex)));
            worksheet.PurgePicture(NarrowToUint16(nIndex));
        });
}

// One entry a line: each entry macro brings its own comma.
// clang-format off
const zend_function_entry g_worksheetMethods[] = {
    QUILLMARSH_PRIVATE_CONSTRUCTOR()
    QUILLMARSH_METHOD(Worksheet, GetName)
    QUILLMARSH_METHOD(Worksheet, SetName)
    QUILLMARSH_METHOD(Worksheet, GetColumnWidth)
    QUILLMARSH_METHOD(Worksheet, SetColumnWidth)
    QUILLMARSH_METHOD(Worksheet, InsertColumn)
    QUILLMARSH_METHOD(Worksheet, DeleteColumn)
    QUILLMARSH_METHOD(Worksheet, GetRowHeight)
    QUILLMARSH_METHOD(Worksheet, SetRowHeight)
    QUILLMARSH_METHOD(Worksheet, InsertRow)
    QUILLMARSH_METHOD(Worksheet, DeleteRow)
    QUILLMARSH_METHOD(Worksheet, GetCell)
    QUILLMARSH_METHOD(Worksheet, GetCellByAddress)
    QUILLMARSH_METHOD(Worksheet, GetNumPicture)
    QUILLMARSH_METHOD(Worksheet, GetPictureByIndex)
    QUILLMARSH_METHOD(Worksheet, CreatePicture)
    QUILLMARSH_METHOD(Worksheet, PurgePicture)
    ZEND_FE_END
};
// clang-format on

const ClassConstant g_worksheetConstants[] = {
    {"MAX_COLUMN", Worksheet::MAX_COLUMN},
    {"MAX_ROW", Worksheet::MAX_ROW},
    {"DEFAULT_COLUMN_WIDTH", Worksheet::DEFAULT_COLUMN_WIDTH},
    {"DEFAULT_ROW_HEIGHT", Worksheet::DEFAULT_ROW_HEIGHT},
};
}  // namespace

void QuillmarshPhp::RegisterWorksheetClass()
{
    g_pWorksheetClassEntry =
        RegisterClass({"Worksheet", g_worksheetMethods, CreateWorksheetObject, FreeObjectStorage,
                       g_worksheetConstants, std::size(g_worksheetConstants)},
                      g_worksheetHandlers);
}
