/*
 * Lets PHP scripts work with a Ledgerkite Worksheet through a PHP class. Methods that take
 * arguments parse them first and return at once on failure; then CallLibrary runs a lambda, under
 * READ or MODIFY access, that calls the library and fills return_value. Cells and pictures go back
 * to the script as child wrappers made from the worksheet's own wrapper, and its Registry is told
 * when the objects behind them go away. For that reason row and column changes go through
 * ChangeLines, and PurgePicture invalidates before it deletes. RegisterWorksheetClass has to run
 * first, as it sets up the class entry and the handler table.
 */
#include "model/Worksheet.h"
#include "php/ClassRegistration.h"
#include "php/LineChangeInvalidation.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

// The method table with its parameters and the class registration, generated from
// WorksheetClass.stub.php.
#include "php/WorksheetClass_arginfo.h"

using Ledgerkite::Worksheet;
using namespace QuillmarshPhp;

namespace {
// One table serves all Worksheet objects. An object keeps a pointer to its handlers, so the table
// needs static lifetime.
zend_object_handlers g_worksheetHandlers;

// The engine's creation hook receives nothing but the class entry, so this function exists to add
// the handler table that belongs to it.
zend_object* CreateWorksheetObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_worksheetHandlers);
}

// Runs a row or column change, and invalidates what it deleted even when it fails midway.
template <class Change>
void ChangeLines(Worksheet& worksheet, ObjectWrapper& self, Change change)
{
    // The try block covers the change alone. If the invalidation after it throws, the handler does
    // not run it a second time.
    try {
        change();
    } catch (...) {
        InvalidateCellsAndPicturesDeletedByLineChange(self.Registry(), worksheet);
        // Passes on the same exception with its type intact, so the caller of the lambda sees the
        // library's own error.
        throw;
    }
    InvalidateCellsAndPicturesDeletedByLineChange(self.Registry(), worksheet);
}
}  // namespace

// Supplies the body for the __construct that the method table marks private. A script's new
// Worksheet() is therefore an error, and worksheets are obtained from elsewhere.
QUILLMARSH_PRIVATE_CONSTRUCTOR(Worksheet)

ZEND_METHOD(Worksheet, GetName)
{
    // RETVAL_STRING copies the characters into a PHP string, so the result stays valid when the
    // worksheet is later renamed or destroyed.
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet) { RETVAL_STRING(worksheet.GetName()); });
}

ZEND_METHOD(Worksheet, SetName)
{
    char* szName;
    size_t nLength;
    // On failure the parser has already raised the PHP error, so returning is enough and the
    // worksheet is not touched.
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szName, &nLength) == FAILURE)
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet) { RETVAL_BOOL(worksheet.SetName(szName)); });
}

ZEND_METHOD(Worksheet, GetColumnWidth)
{
    // The library counts columns in 16 bits, 0 to 65535, while a PHP integer is wider.
    // ParseIntegers does the conversion, and its false result ends the method.
    uint16_t nColumn;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nColumn))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet) { RETVAL_LONG(worksheet.GetColumnWidth(nColumn)); });
}

ZEND_METHOD(Worksheet, SetColumnWidth)
{
    uint16_t nColumn, nWidth;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nColumn, nWidth))
        return;
    // Nothing is written to return_value here, so the script receives null.
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet) { worksheet.SetColumnWidth(nColumn, nWidth); });
}

ZEND_METHOD(Worksheet, InsertColumn)
{
    uint16_t nColumn;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nColumn))
        return;
    // The lambda with two parameters also receives the PHP wrapper, which ChangeLines needs to
    // reach the registry.
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet, ObjectWrapper& self) {
                               // An insertion takes the same route as a deletion, so wrappers of
                               // cells or pictures it removes are invalidated too.
                               ChangeLines(worksheet, self, [&]() { worksheet.InsertColumn(nColumn); });
                           });
}

ZEND_METHOD(Worksheet, DeleteColumn)
{
    uint16_t nColumn;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nColumn))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet, ObjectWrapper& self) {
                               ChangeLines(worksheet, self, [&]() { worksheet.DeleteColumn(nColumn); });
                           });
}

ZEND_METHOD(Worksheet, GetRowHeight)
{
    uint16_t nRow;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nRow))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet) { RETVAL_LONG(worksheet.GetRowHeight(nRow)); });
}

ZEND_METHOD(Worksheet, SetRowHeight)
{
    uint16_t nRow, nHeight;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nRow, nHeight))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet) { worksheet.SetRowHeight(nRow, nHeight); });
}

ZEND_METHOD(Worksheet, InsertRow)
{
    uint16_t nRow;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nRow))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet, ObjectWrapper& self) {
                               ChangeLines(worksheet, self, [&]() { worksheet.InsertRow(nRow); });
                           });
}

ZEND_METHOD(Worksheet, DeleteRow)
{
    uint16_t nRow;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nRow))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet, ObjectWrapper& self) {
                               ChangeLines(worksheet, self, [&]() { worksheet.DeleteRow(nRow); });
                           });
}

// Returns a wrapper for the cell and notes in it which position was asked for. GetCell(2, 5)
// leaves nColumn 2, nRow 5 and bPositionKnown 1 in the wrapper's borrow record.
ZEND_METHOD(Worksheet, GetCell)
{
    uint16_t nColumn, nRow;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nColumn, nRow))
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::READ, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ObjectWrapper* pCell =
                ReturnChildObject(return_value, g_pCellClassEntry, worksheet.GetCell(nColumn, nRow), self);
            // Without a wrapper there is no borrow record to fill.
            if (pCell) {
                pCell->borrow.nColumn = nColumn;
                pCell->borrow.nRow = nRow;
                pCell->borrow.bPositionKnown = 1;
            }
        });
}

ZEND_METHOD(Worksheet, GetCellByAddress)
{
    char* szAddress;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szAddress, &nLength) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::READ, [&](Worksheet& worksheet, ObjectWrapper& self) {
            // The address is interpreted inside the library, so no column and row are at hand here
            // and, unlike GetCell, the position is not recorded.
            ReturnChildObject(return_value, g_pCellClassEntry, worksheet.GetCellByAddress(szAddress), self);
        });
}

ZEND_METHOD(Worksheet, GetNumPicture)
{
    CallLibrary<Worksheet>(execute_data, return_value, Access::READ,
                           [&](Worksheet& worksheet) { RETVAL_LONG(worksheet.GetNumPicture()); });
}

ZEND_METHOD(Worksheet, GetPictureByIndex)
{
    uint16_t nIndex;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nIndex))
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::READ, [&](Worksheet& worksheet, ObjectWrapper& self) {
            ReturnChildObject(return_value, g_pPictureClassEntry, worksheet.GetPictureByIndex(nIndex), self);
        });
}

ZEND_METHOD(Worksheet, CreatePicture)
{
    // "p": a path holding a NUL byte is refused, never cut short and opened.
    char* szPath;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "p", &szPath, &nLength) == FAILURE)
        return;
    CallLibrary<Worksheet>(
        execute_data, return_value, Access::MODIFY, [&](Worksheet& worksheet, ObjectWrapper& self) {
            // open_basedir is enforced by PHP's own file functions, not by native code that is
            // given a path, so the check has to come before the library call. On refusal no
            // picture is created and the script receives null.
            if (!IsOpenBasedirAllowed(szPath))
                return;
            ReturnChildObject(return_value, g_pPictureClassEntry, worksheet.CreatePicture(szPath), self);
        });
}

ZEND_METHOD(Worksheet, PurgePicture)
{
    uint16_t nIndex;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nIndex))
        return;
    CallLibrary<Worksheet>(execute_data, return_value, Access::MODIFY,
                           [&](Worksheet& worksheet, ObjectWrapper& self) {
                               // The order matters: the picture's pointer can be looked up by
                               // index only while the picture is still there. Purging first would
                               // leave PHP wrappers pointing at a deleted picture with no way to
                               // find them from nIndex.
                               self.Registry().InvalidateBorrowersOf(worksheet.GetPictureByIndex(nIndex));
                               worksheet.PurgePicture(nIndex);
                           });
}

void QuillmarshPhp::RegisterWorksheetClass()
{
    // The class is registered first, then given its creation hook, its free function and the
    // handler table. The stored entry is what other code uses to create Worksheet wrappers.
    g_pWorksheetClassEntry = AttachObjectHandlers(register_class_Worksheet(), CreateWorksheetObject,
                                                  FreeObjectStorage, g_worksheetHandlers);
}
