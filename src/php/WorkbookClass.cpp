#include <memory>

#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

// The method table with its parameters and the class registration, generated from
// WorkbookClass.stub.php.
#include "php/WorkbookClass_arginfo.h"

using Ledgerkite::Workbook;
using Ledgerkite::Worksheet;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_workbookHandlers;

zend_object* CreateWorkbookObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_workbookHandlers);
}

// Deletes the current library workbook and those an explicit second constructor call
// superseded, after invalidating every object borrowing from them.
void DeleteOwnedWorkbooks(ObjectWrapper& wrapper)
{
    wrapper.borrowers.InvalidateAll();
    delete wrapper.Get<Workbook>();
    wrapper.native = nullptr;
    if (wrapper.pSupersededWorkbooks) {
        for (Workbook* pWorkbook : *wrapper.pSupersededWorkbooks)
            delete pWorkbook;
        delete wrapper.pSupersededWorkbooks;
        wrapper.pSupersededWorkbooks = nullptr;
    }
}

// __destruct deletes the workbooks. The engine skips destructors after a fatal error, and a
// script's subclass may not call the parent's, so what is still owned goes here.
void FreeWorkbookObject(zend_object* pObject)
{
    DeleteOwnedWorkbooks(ObjectWrapper::Of(pObject));
    FreeObjectStorage(pObject);
}

// Clear and Load delete every worksheet, cell, style, colour and picture of the workbook.
// Objects taken from a workbook an explicit second constructor call superseded stay valid.
void InvalidateBorrowersOfContents(ObjectWrapper& self, const Workbook& workbook)
{
    self.borrowers.InvalidateIf(
        [&](const ObjectWrapper& borrower) { return borrower.borrow.pWorkbook == &workbook; });
}
}  // namespace

ZEND_METHOD(Workbook, __construct)
{
    GuardLibraryCall(return_value, [&]() {
        ObjectWrapper& wrapper = ObjectWrapper::Of(ZEND_THIS);
        std::unique_ptr<Workbook> pWorkbook(new Workbook());
        // Objects taken from the workbook replaced keep working on it until __destruct.
        if (wrapper.native) {
            if (!wrapper.pSupersededWorkbooks)
                wrapper.pSupersededWorkbooks = new std::vector<Workbook*>();
            wrapper.pSupersededWorkbooks->push_back(wrapper.Get<Workbook>());
        }
        wrapper.native = pWorkbook.release();
        wrapper.ownsNative = 1;
    });
}

ZEND_METHOD(Workbook, __destruct)
{
    CallLibrary<Workbook>(execute_data, return_value, Access::MODIFY,
                          [&](Workbook&, ObjectWrapper& self) { DeleteOwnedWorkbooks(self); });
}

ZEND_METHOD(Workbook, Clear)
{
    CallLibrary<Workbook>(execute_data, return_value, Access::MODIFY,
                          [&](Workbook& workbook, ObjectWrapper& self) {
                              InvalidateBorrowersOfContents(self, workbook);
                              workbook.Clear();
                          });
}

// Load and Save parse their path with "p": a path holding a NUL byte is refused, never cut
// short and opened.
ZEND_METHOD(Workbook, Load)
{
    char* szPath;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "p", &szPath, &nLength) == FAILURE)
        return;
    CallLibrary<Workbook>(execute_data, return_value, Access::MODIFY,
                          [&](Workbook& workbook, ObjectWrapper& self) {
                              if (!IsOpenBasedirAllowed(szPath))
                                  RETURN_FALSE;
                              // Whatever the outcome, even an exception, the old contents are gone.
                              InvalidateBorrowersOfContents(self, workbook);
                              RETVAL_BOOL(workbook.Load(szPath));
                          });
}

ZEND_METHOD(Workbook, Save)
{
    char* szPath;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "p", &szPath, &nLength) == FAILURE)
        return;
    CallLibrary<Workbook>(execute_data, return_value, Access::READ, [&](Workbook& workbook) {
        if (!IsOpenBasedirAllowed(szPath))
            RETURN_FALSE;
        RETVAL_BOOL(workbook.Save(szPath));
    });
}

ZEND_METHOD(Workbook, GetNumWorksheet)
{
    CallLibrary<Workbook>(execute_data, return_value, Access::READ,
                          [&](Workbook& workbook) { RETVAL_LONG(workbook.GetNumWorksheet()); });
}

ZEND_METHOD(Workbook, GetWorksheetByIndex)
{
    uint16_t nIndex;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nIndex))
        return;
    CallLibrary<Workbook>(execute_data, return_value, Access::READ,
                          [&](Workbook& workbook, ObjectWrapper& self) {
                              ReturnChildObject(return_value, g_pWorksheetClassEntry,
                                                workbook.GetWorksheetByIndex(nIndex), self);
                          });
}

ZEND_METHOD(Workbook, CreateWorksheet)
{
    CallLibrary<Workbook>(
        execute_data, return_value, Access::MODIFY, [&](Workbook& workbook, ObjectWrapper& self) {
            ReturnChildObject(return_value, g_pWorksheetClassEntry, workbook.CreateWorksheet(), self);
        });
}

ZEND_METHOD(Workbook, PurgeWorksheet)
{
    uint16_t nIndex;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nIndex))
        return;
    CallLibrary<Workbook>(execute_data, return_value, Access::MODIFY,
                          [&](Workbook& workbook, ObjectWrapper& self) {
                              Worksheet* pPurged = workbook.GetWorksheetByIndex(nIndex);
                              if (pPurged)
                                  self.borrowers.InvalidateIf([pPurged](const ObjectWrapper& borrower) {
                                      return borrower.borrow.pWorksheet == pPurged;
                                  });
                              workbook.PurgeWorksheet(nIndex);
                          });
}

ZEND_METHOD(Workbook, GetNumStyle)
{
    CallLibrary<Workbook>(execute_data, return_value, Access::READ,
                          [&](Workbook& workbook) { RETVAL_LONG(workbook.GetNumStyle()); });
}

ZEND_METHOD(Workbook, GetStyleByIndex)
{
    uint16_t nIndex;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nIndex))
        return;
    CallLibrary<Workbook>(
        execute_data, return_value, Access::READ, [&](Workbook& workbook, ObjectWrapper& self) {
            ReturnChildObject(return_value, g_pStyleClassEntry, workbook.GetStyleByIndex(nIndex), self);
        });
}

ZEND_METHOD(Workbook, GetDefaultStyle)
{
    CallLibrary<Workbook>(
        execute_data, return_value, Access::READ, [&](Workbook& workbook, ObjectWrapper& self) {
            ReturnChildObject(return_value, g_pStyleClassEntry, workbook.GetDefaultStyle(), self);
        });
}

ZEND_METHOD(Workbook, CreateStyle)
{
    CallLibrary<Workbook>(
        execute_data, return_value, Access::MODIFY, [&](Workbook& workbook, ObjectWrapper& self) {
            ReturnChildObject(return_value, g_pStyleClassEntry, workbook.CreateStyle(), self);
        });
}

void QuillmarshPhp::RegisterWorkbookClass()
{
    g_pWorkbookClassEntry = AttachObjectHandlers(register_class_Workbook(), CreateWorkbookObject,
                                                 FreeWorkbookObject, g_workbookHandlers);
}
