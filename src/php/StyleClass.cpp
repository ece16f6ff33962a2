#include <cstdint>
#include <iterator>

#include "model/Color.h"
#include "model/Style.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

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

PHP_METHOD(Style, GetFont)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_STRING(style.GetFont()); });
}

PHP_METHOD(Style, SetFont)
{
    char* szFont;
    size_t nLength;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &szFont, &nLength) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetFont(szFont); });
}

PHP_METHOD(Style, GetSize)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_LONG(style.GetSize()); });
}

PHP_METHOD(Style, SetSize)
{
    zend_long nSize;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nSize) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetSize(NarrowToUint8(nSize)); });
}

PHP_METHOD(Style, GetColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ, [&](Style& style, ObjectWrapper& self) {
        ReturnChildObject(return_value, g_pColorClassEntry, style.GetColor(), self, true);
    });
}

PHP_METHOD(Style, SetColor)
{
    zval* pColor;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pColor, g_pColorClassEntry) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetColor(LibraryObjectOf<Color>(pColor)); });
}

PHP_METHOD(Style, ClearColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY, [&](Style& style, ObjectWrapper& self) {
        self.Registry().InvalidateBorrowersOf(style.GetColor());
        style.ClearColor();
    });
}

PHP_METHOD(Style, GetBold)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_BOOL(style.GetBold()); });
}

PHP_METHOD(Style, SetBold)
{
    bool bBold;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "b", &bBold) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetBold(bBold); });
}

PHP_METHOD(Style, GetItalic)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ,
                       [&](Style& style) { RETVAL_BOOL(style.GetItalic()); });
}

PHP_METHOD(Style, SetItalic)
{
    bool bItalic;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "b", &bItalic) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetItalic(bItalic); });
}

PHP_METHOD(Style, GetUnderline)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ, [&](Style& style) {
        RETVAL_LONG(Int32Result(static_cast<uint32_t>(style.GetUnderline())));
    });
}

PHP_METHOD(Style, SetUnderline)
{
    zend_long nUnderline;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nUnderline) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetUnderline(SaturateToInt32(nUnderline)); });
}

PHP_METHOD(Style, GetBackgroundColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::READ, [&](Style& style, ObjectWrapper& self) {
        ReturnChildObject(return_value, g_pColorClassEntry, style.GetBackgroundColor(), self, true);
    });
}

PHP_METHOD(Style, SetBackgroundColor)
{
    zval* pColor;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pColor, g_pColorClassEntry) == FAILURE)
        return;
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY,
                       [&](Style& style) { style.SetBackgroundColor(LibraryObjectOf<Color>(pColor)); });
}

PHP_METHOD(Style, ClearBackgroundColor)
{
    CallLibrary<Style>(execute_data, return_value, Access::MODIFY, [&](Style& style, ObjectWrapper& self) {
        self.Registry().InvalidateBorrowersOf(style.GetBackgroundColor());
        style.ClearBackgroundColor();
    });
}

// One entry a line: each entry macro brings its own comma.
// clang-format off
const zend_function_entry g_styleMethods[] = {
    QUILLMARSH_PRIVATE_CONSTRUCTOR()
    QUILLMARSH_METHOD(Style, GetFont)
    QUILLMARSH_METHOD(Style, SetFont)
    QUILLMARSH_METHOD(Style, GetSize)
    QUILLMARSH_METHOD(Style, SetSize)
    QUILLMARSH_METHOD(Style, GetColor)
    QUILLMARSH_METHOD(Style, SetColor)
    QUILLMARSH_METHOD(Style, ClearColor)
    QUILLMARSH_METHOD(Style, GetBold)
    QUILLMARSH_METHOD(Style, SetBold)
    QUILLMARSH_METHOD(Style, GetItalic)
    QUILLMARSH_METHOD(Style, SetItalic)
    QUILLMARSH_METHOD(Style, GetUnderline)
    QUILLMARSH_METHOD(Style, SetUnderline)
    QUILLMARSH_METHOD(Style, GetBackgroundColor)
    QUILLMARSH_METHOD(Style, SetBackgroundColor)
    QUILLMARSH_METHOD(Style, ClearBackgroundColor)
    ZEND_FE_END
};
// clang-format on

const ClassConstant g_styleConstants[] = {
    {"UNDERLINE_NONE", Style::UNDERLINE_NONE},
    {"UNDERLINE_SINGLE", Style::UNDERLINE_SINGLE},
    {"UNDERLINE_DOUBLE", Style::UNDERLINE_DOUBLE},
    {"UNDERLINE_SINGLE_ACCOUNTING", Style::UNDERLINE_SINGLE_ACCOUNTING},
    {"UNDERLINE_DOUBLE_ACCOUNTING", Style::UNDERLINE_DOUBLE_ACCOUNTING},
    {"NUM_UNDERLINE", Style::NUM_UNDERLINE},
};
}  // namespace

void QuillmarshPhp::RegisterStyleClass()
{
    g_pStyleClassEntry = RegisterClass({"Style", g_styleMethods, CreateStyleObject, FreeObjectStorage,
                                        g_styleConstants, std::size(g_styleConstants)},
                                       g_styleHandlers);
}
