#include <cstdint>

#include "model/Color.h"
#include "model/Style.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

// The method table with its parameters and the class registration, generated from
// StyleClass.stub.php.
#include "php/StyleClass_arginfo.h"

using Ledgerkite::Color;
using Ledgerkite::Style;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_styleHandlers;

zend_object* CreateStyleObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_styleHandlers);
}

// The whole value decides the underline: one beyond 32 bits must stay out of range
// instead of wrapping into it.
int32_t SaturateToInt32(zend_long nValue)
{
    if (nValue > INT32_MAX)
        return INT32_MAX;
    if (nValue < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(nValue);
}
}  // namespace

QUILLMARSH_PRIVATE_CONSTRUCTOR(Style)

ZEND_METHOD(Style, GetFont)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_STRING(style.GetFont()); });
}

ZEND_METHOD(Style, SetFont)
{
    char* szFont;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szFont, &nLength) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetFont(szFont); });
}

ZEND_METHOD(Style, GetSize)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_LONG(style.GetSize()); });
}

ZEND_METHOD(Style, SetSize)
{
    uint8_t nSize;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nSize))
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetSize(nSize); });
}

ZEND_METHOD(Style, GetColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ, [&](Style& style, ObjectWrapper& self) {
        ReturnChildObject(return_value, g_pColorClassEntry, style.GetColor(), self, true);
    });
}

ZEND_METHOD(Style, SetColor)
{
    zval* pColor;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pColor, g_pColorClassEntry) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetColor(LibraryObjectOf<Color>(pColor)); });
}

ZEND_METHOD(Style, ClearColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY, [&](Style& style, ObjectWrapper& self) {
        self.Registry().InvalidateBorrowersOf(style.GetColor());
        style.ClearColor();
    });
}

ZEND_METHOD(Style, GetBold)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_BOOL(style.GetBold()); });
}

ZEND_METHOD(Style, SetBold)
{
    bool bBold;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "b", &bBold) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetBold(bBold); });
}

ZEND_METHOD(Style, GetItalic)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_BOOL(style.GetItalic()); });
}

ZEND_METHOD(Style, SetItalic)
{
    bool bItalic;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "b", &bItalic) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetItalic(bItalic); });
}

ZEND_METHOD(Style, GetUnderline)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ, [&](Style& style) {
        RETVAL_LONG(Int32Result(static_cast<uint32_t>(style.GetUnderline())));
    });
}

ZEND_METHOD(Style, SetUnderline)
{
    zend_long nUnderline;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nUnderline) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetUnderline(SaturateToInt32(nUnderline)); });
}

ZEND_METHOD(Style, GetBackgroundColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ, [&](Style& style, ObjectWrapper& self) {
        ReturnChildObject(return_value, g_pColorClassEntry, style.GetBackgroundColor(), self, true);
    });
}

ZEND_METHOD(Style, SetBackgroundColor)
{
    zval* pColor;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pColor, g_pColorClassEntry) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetBackgroundColor(LibraryObjectOf<Color>(pColor)); });
}

ZEND_METHOD(Style, ClearBackgroundColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY, [&](Style& style, ObjectWrapper& self) {
        self.Registry().InvalidateBorrowersOf(style.GetBackgroundColor());
        style.ClearBackgroundColor();
    });
}

void QuillmarshPhp::RegisterStyleClass()
{
    g_pStyleClassEntry =
        AttachObjectHandlers(register_class_Style(), CreateStyleObject, FreeObjectStorage, g_styleHandlers);
}
