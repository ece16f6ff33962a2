#include "model/Picture.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

// The method table with its parameters and the class registration, generated from
// PictureClass.stub.php.
#include "php/PictureClass_arginfo.h"

using Ledgerkite::Picture;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_pictureHandlers;

zend_object* CreatePictureObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_pictureHandlers);
}
}  // namespace

QUILLMARSH_PRIVATE_CONSTRUCTOR(Picture)

ZEND_METHOD(Picture, GetX)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetX()); });
}

ZEND_METHOD(Picture, SetX)
{
    uint16_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { RETVAL_BOOL(picture.SetX(nValue)); });
}

ZEND_METHOD(Picture, GetY)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetY()); });
}

ZEND_METHOD(Picture, SetY)
{
    uint16_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { RETVAL_BOOL(picture.SetY(nValue)); });
}

ZEND_METHOD(Picture, GetSubX)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetSubX()); });
}

ZEND_METHOD(Picture, SetSubX)
{
    uint16_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetSubX(nValue); });
}

ZEND_METHOD(Picture, GetSubY)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetSubY()); });
}

ZEND_METHOD(Picture, SetSubY)
{
    uint16_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetSubY(nValue); });
}

ZEND_METHOD(Picture, GetWidth)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetWidth()); });
}

ZEND_METHOD(Picture, SetWidth)
{
    uint16_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetWidth(nValue); });
}

ZEND_METHOD(Picture, GetHeight)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetHeight()); });
}

ZEND_METHOD(Picture, SetHeight)
{
    uint16_t nValue;
    if (!ParseIntegers(ZEND_NUM_ARGS(), nValue))
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetHeight(nValue); });
}

ZEND_METHOD(Picture, GetData)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ, [&](Picture& picture) {
        const uint8_t* pData = picture.GetData();
        RETVAL_STRINGL(reinterpret_cast<const char*>(pData), picture.GetDataSize());
    });
}

ZEND_METHOD(Picture, GetDataSize)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(Int32Result(picture.GetDataSize())); });
}

ZEND_METHOD(Picture, GetFormat)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(Int32Result(picture.GetFormat())); });
}

void QuillmarshPhp::RegisterPictureClass()
{
    g_pPictureClassEntry = AttachObjectHandlers(register_class_Picture(), CreatePictureObject,
                                                FreeObjectStorage, g_pictureHandlers);
}
