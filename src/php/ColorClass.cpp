#include "model/Color.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

using Ledgerkite::Color;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_colorHandlers;

zend_object* CreateColorObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_colorHandlers);
}

void FreeColorObject(zend_object* pObject)
{
    ObjectWrapper& wrapper = ObjectWrapper::Of(pObject);
    if (wrapper.ownsNative)
        delete wrapper.Get<Color>();
    FreeObjectStorage(pObject);
}

PHP_METHOD(Color, __construct)
{
    zend_long nRed, nGreen, nBlue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "lll", &nRed, &nGreen, &nBlue) == FAILURE)
        return;
    GuardLibraryCall(return_value, [&]() {
        ObjectWrapper& wrapper = ObjectWrapper::Of(ZEND_THIS);
        Color* pColor = new Color(NarrowToUint8(nRed), NarrowToUint8(nGreen), NarrowToUint8(nBlue));
        // Nothing borrows a colour of its own, so the one it replaces goes at once; a view
        // called again becomes a colour of its own and stops borrowing.
        if (wrapper.ownsNative)
            delete wrapper.Get<Color>();
        else if (wrapper.borrow.pRegistry)
            wrapper.borrow.pRegistry->Unregister(wrapper);
        wrapper.native = pColor;
        wrapper.ownsNative = 1;
        wrapper.isConst = 0;
    });
}

PHP_METHOD(Color, Equals)
{
    zval* pOther;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pOther, g_pColorClassEntry) == FAILURE)
        return;
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_BOOL(color.Equals(&LibraryObjectOf<Color>(pOther))); });
}

PHP_METHOD(Color, GetRed)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(color.GetRed()); });
}

PHP_METHOD(Color, GetGreen)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(color.GetGreen()); });
}

PHP_METHOD(Color, GetBlue)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(color.GetBlue()); });
}

PHP_METHOD(Color, SetRed)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Color>(execute_data, return_value, Access::MODIFY,
                       [&](Color& color) { color.SetRed(NarrowToUint8(nValue)); });
}

PHP_METHOD(Color, SetGreen)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Color>(execute_data, return_value, Access::MODIFY,
                       [&](Color& color) { color.SetGreen(NarrowToUint8(nValue)); });
}

PHP_METHOD(Color, SetBlue)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Color>(execute_data, return_value, Access::MODIFY,
                       [&](Color& color) { color.SetBlue(NarrowToUint8(nValue)); });
}

PHP_METHOD(Color, GetRgba)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(Int32Result(color.GetRgba())); });
}

// One entry a line: each entry macro brings its own comma.
// clang-format off
const zend_function_entry g_colorMethods[] = {
    QUILLMARSH_CONSTRUCTOR(Color)
    QUILLMARSH_METHOD(Color, Equals)
    QUILLMARSH_METHOD(Color, GetRed)
    QUILLMARSH_METHOD(Color, GetGreen)
    QUILLMARSH_METHOD(Color, GetBlue)
    QUILLMARSH_METHOD(Color, SetRed)
    QUILLMARSH_METHOD(Color, SetGreen)
    QUILLMARSH_METHOD(Color, SetBlue)
    QUILLMARSH_METHOD(Color, GetRgba)
    ZEND_FE_END
};
// clang-format on
}  // namespace

void QuillmarshPhp::RegisterColorClass()
{
    g_pColorClassEntry = RegisterClass(
        {"Color", g_colorMethods, CreateColorObject, FreeColorObject, nullptr, 0}, g_colorHandlers);
}
