/*
 * Exposes colours to scripts as the PHP class Color. An object either owns its library colour,
 * when a script constructed it, or borrows one that belongs to another library object, and
 * ownsNative tells the two apart. The constructor can turn a borrowing object into an owning one,
 * and the free hook deletes only owned colours. The other methods parse their arguments and work
 * through CallLibrary.
 */
#include "model/Color.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

// The method table with its parameters and the class registration, generated from
// ColorClass.stub.php.
#include "php/ColorClass_arginfo.h"

using Ledgerkite::Color;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_colorHandlers;

zend_object* CreateColorObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_colorHandlers);
}

// The owned colour is deleted before FreeObjectStorage, which tears down the engine's part of the
// object. An object whose constructor never succeeded has the flag still zero, so nothing is
// deleted for it.
void FreeColorObject(zend_object* pObject)
{
    ObjectWrapper& wrapper = ObjectWrapper::Of(pObject);
    if (wrapper.ownsNative)
        delete wrapper.Get<Color>();
    FreeObjectStorage(pObject);
}
}  // namespace

ZEND_METHOD(Color, __construct)
{
    // A component outside 0 to 255, such as 256, raises a ValueError here, so a failed second
    // constructor call leaves the existing colour in place.
    uint8_t nRed, nGreen, nBlue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nRed, nGreen, nBlue))
        return;
    GuardLibraryCall(return_value, [&]() {
        ObjectWrapper& wrapper = ObjectWrapper::Of(ZEND_THIS);
        // Allocated before the old colour is touched: if this throws, the object still has its
        // previous state.
        Color* pColor = new Color(nRed, nGreen, nBlue);
        // Nothing borrows a colour of its own, so the one it replaces goes at once; a view
        // called again becomes a colour of its own and stops borrowing.
        if (wrapper.ownsNative)
            delete wrapper.Get<Color>();
        else if (wrapper.borrow.pRegistry)
            wrapper.borrow.pRegistry->Unregister(wrapper);
        // The parent reference of a former view is kept until the object is freed; only its
        // registry entry is gone.
        wrapper.native = pColor;
        wrapper.ownsNative = 1;
        // A former view may have been read-only; the object's own colour can be changed.
        wrapper.isConst = 0;
    });
}

ZEND_METHOD(Color, Equals)
{
    zval* pOther;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "O", &pOther, g_pColorClassEntry) == FAILURE)
        return;
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_BOOL(color.Equals(&LibraryObjectOf<Color>(pOther))); });
}

ZEND_METHOD(Color, GetRed)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(color.GetRed()); });
}

ZEND_METHOD(Color, GetGreen)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(color.GetGreen()); });
}

ZEND_METHOD(Color, GetBlue)
{
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(color.GetBlue()); });
}

ZEND_METHOD(Color, SetRed)
{
    uint8_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Color>(execute_data, return_value, Access::MODIFY,
                       [&](Color& color) { color.SetRed(nValue); });
}

ZEND_METHOD(Color, SetGreen)
{
    uint8_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Color>(execute_data, return_value, Access::MODIFY,
                       [&](Color& color) { color.SetGreen(nValue); });
}

ZEND_METHOD(Color, SetBlue)
{
    uint8_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Color>(execute_data, return_value, Access::MODIFY,
                       [&](Color& color) { color.SetBlue(nValue); });
}

ZEND_METHOD(Color, GetRgba)
{
    // Int32Result reads the 32 bits as signed, so a value with the top bit set reaches the script
    // as negative: 0xFF000000 becomes -16777216.
    CallLibrary<Color>(execute_data, return_value, Access::READ,
                       [&](Color& color) { RETVAL_LONG(Int32Result(color.GetRgba())); });
}

void QuillmarshPhp::RegisterColorClass()
{
    // Unlike Cell, this class needs its own free hook, because its objects can own their library
    // colour.
    g_pColorClassEntry =
        AttachObjectHandlers(register_class_Color(), CreateColorObject, FreeColorObject, g_colorHandlers);
}
