#include <iterator>

#include "model/Picture.h"
#include "php/ClassRegistration.h"
#include "php/MethodCall.h"
#include "php/PhpClasses.h"

using Ledgerkite::Picture;
using namespace QuillmarshPhp;

namespace {
zend_object_handlers g_pictureHandlers;

zend_object* CreatePictureObject(zend_class_entry* pClassEntry)
{
    return CreateObjectWrapper(pClassEntry, g_pictureHandlers);
}

PHP_METHOD(Picture, GetX)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetX()); });
}

PHP_METHOD(Picture, SetX)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { RETVAL_BOOL(picture.SetX(NarrowToUint16(nValue))); });
}

PHP_METHOD(Picture, GetY)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetY()); });
}

PHP_METHOD(Picture, SetY)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { RETVAL_BOOL(picture.SetY(NarrowToUint16(nValue))); });
}

PHP_METHOD(Picture, GetSubX)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetSubX()); });
}

PHP_METHOD(Picture, SetSubX)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetSubX(NarrowToUint16(nValue)); });
}

PHP_METHOD(Picture, GetSubY)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetSubY()); });
}

PHP_METHOD(Picture, SetSubY)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetSubY(NarrowToUint16(nValue)); });
}

PHP_METHOD(Picture, GetWidth)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetWidth()); });
}

PHP_METHOD(Picture, SetWidth)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetWidth(NarrowToUint16(nValue)); });
}

PHP_METHOD(Picture, GetHeight)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(picture.GetHeight()); });
}

PHP_METHOD(Picture, SetHeight)
{
    zend_long nValue;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "l", &nValue) == FAILURE)
        return;
    CallLibrary<Picture>(execute_data, return_value, Access::MODIFY,
                         [&](Picture& picture) { picture.SetHeight(NarrowToUint16(nValue)); });
}

PHP_METHOD(Picture, GetData)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ, [&](Picture& picture) {
        const uint8_t* pData = picture.GetData();
        RETVAL_STRINGL(reinterpret_cast<const char*>(pData), picture.GetDataSize());
    });
}

PHP_METHOD(Picture, GetDataSize)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(Int32Result(picture.GetDataSize())); });
}

PHP_METHOD(Picture, GetFormat)
{
    CallLibrary<Picture>(execute_data, return_value, Access::READ,
                         [&](Picture& picture) { RETVAL_LONG(Int32Result(picture.GetFormat())); });
}

// One entry a line: each entry macro brings its own comma.
// clang-format off
const zend_function_entry g_pictureMethods[] = {
    QUILLMARSH_PRIVATE_CONSTRUCTOR()
    QUILLMARSH_METHOD(Picture, GetX)
    QUILLMARSH_METHOD(Picture, SetX)
    QUILLMARSH_METHOD(Picture, GetY)
    QUILLMARSH_METHOD(Picture, SetY)
    QUILLMARSH_METHOD(Picture, GetSubX)
    QUILLMARSH_METHOD(Picture, SetSubX)
    QUILLMARSH_METHOD(Picture, GetSubY)
    QUILLMARSH_METHOD(Picture, SetSubY)
    QUILLMARSH_METHOD(Picture, GetWidth)
    QUILLMARSH_METHOD(Picture, SetWidth)
    QUILLMARSH_METHOD(Picture, GetHeight)
    QUILLMARSH_METHOD(Picture, SetHeight)
    QUILLMARSH_METHOD(Picture, GetData)
    QUILLMARSH_METHOD(Picture, GetDataSize)
    QUILLMARSH_METHOD(Picture, GetFormat)
    ZEND_FE_END
};
// clang-format on

const ClassConstant g_pictureConstants[] = {
    {"FORMAT_PNG", Picture::FORMAT_PNG},   {"FORMAT_JPEG", Picture::FORMAT_JPEG},
    {"FORMAT_EMF", Picture::FORMAT_EMF},   {"FORMAT_WMF", Picture::FORMAT_WMF},
    {"FORMAT_PICT", Picture::FORMAT_PICT}, {"FORMAT_DIB", Picture::FORMAT_DIB},
    {"FORMAT_TIFF", Picture::FORMAT_TIFF},
};
}  // namespace

void QuillmarshPhp::RegisterPictureClass()
{
    g_pPictureClassEntry = RegisterClass({"Picture", g_pictureMethods, CreatePictureObject, FreeObjectStorage,
                                          g_pictureConstants, std::size(g_pictureConstants)},
                                         g_pictureHandlers);
}
