/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 26eab7d4e5bb7698eccd71e2f599317dd29b4c3e */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Picture___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Picture_GetX arginfo_class_Picture___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Picture_SetX, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, column, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Picture_GetY arginfo_class_Picture___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Picture_SetY, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, row, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Picture_GetSubX arginfo_class_Picture___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Picture_SetSubX, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Picture_GetSubY arginfo_class_Picture___construct

#define arginfo_class_Picture_SetSubY arginfo_class_Picture_SetSubX

#define arginfo_class_Picture_GetWidth arginfo_class_Picture___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Picture_SetWidth, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Picture_GetHeight arginfo_class_Picture___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Picture_SetHeight, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Picture_GetData arginfo_class_Picture___construct

#define arginfo_class_Picture_GetDataSize arginfo_class_Picture___construct

#define arginfo_class_Picture_GetFormat arginfo_class_Picture___construct


ZEND_METHOD(Picture, __construct);
ZEND_METHOD(Picture, GetX);
ZEND_METHOD(Picture, SetX);
ZEND_METHOD(Picture, GetY);
ZEND_METHOD(Picture, SetY);
ZEND_METHOD(Picture, GetSubX);
ZEND_METHOD(Picture, SetSubX);
ZEND_METHOD(Picture, GetSubY);
ZEND_METHOD(Picture, SetSubY);
ZEND_METHOD(Picture, GetWidth);
ZEND_METHOD(Picture, SetWidth);
ZEND_METHOD(Picture, GetHeight);
ZEND_METHOD(Picture, SetHeight);
ZEND_METHOD(Picture, GetData);
ZEND_METHOD(Picture, GetDataSize);
ZEND_METHOD(Picture, GetFormat);


static const zend_function_entry class_Picture_methods[] = {
	ZEND_ME(Picture, __construct, arginfo_class_Picture___construct, ZEND_ACC_PRIVATE)
	ZEND_ME(Picture, GetX, arginfo_class_Picture_GetX, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, SetX, arginfo_class_Picture_SetX, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetY, arginfo_class_Picture_GetY, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, SetY, arginfo_class_Picture_SetY, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetSubX, arginfo_class_Picture_GetSubX, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, SetSubX, arginfo_class_Picture_SetSubX, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetSubY, arginfo_class_Picture_GetSubY, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, SetSubY, arginfo_class_Picture_SetSubY, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetWidth, arginfo_class_Picture_GetWidth, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, SetWidth, arginfo_class_Picture_SetWidth, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetHeight, arginfo_class_Picture_GetHeight, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, SetHeight, arginfo_class_Picture_SetHeight, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetData, arginfo_class_Picture_GetData, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetDataSize, arginfo_class_Picture_GetDataSize, ZEND_ACC_PUBLIC)
	ZEND_ME(Picture, GetFormat, arginfo_class_Picture_GetFormat, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Picture(void)
{
	zend_class_entry ce, *class_entry;

	INIT_CLASS_ENTRY(ce, "Picture", class_Picture_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	class_entry->ce_flags |= ZEND_ACC_NOT_SERIALIZABLE;

	zval const_FORMAT_PNG_value;
	ZVAL_LONG(&const_FORMAT_PNG_value, Ledgerkite::Picture::FORMAT_PNG);
	zend_string *const_FORMAT_PNG_name = zend_string_init_interned("FORMAT_PNG", sizeof("FORMAT_PNG") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_PNG_name, &const_FORMAT_PNG_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_PNG_name);

	zval const_FORMAT_JPEG_value;
	ZVAL_LONG(&const_FORMAT_JPEG_value, Ledgerkite::Picture::FORMAT_JPEG);
	zend_string *const_FORMAT_JPEG_name = zend_string_init_interned("FORMAT_JPEG", sizeof("FORMAT_JPEG") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_JPEG_name, &const_FORMAT_JPEG_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_JPEG_name);

	zval const_FORMAT_EMF_value;
	ZVAL_LONG(&const_FORMAT_EMF_value, Ledgerkite::Picture::FORMAT_EMF);
	zend_string *const_FORMAT_EMF_name = zend_string_init_interned("FORMAT_EMF", sizeof("FORMAT_EMF") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_EMF_name, &const_FORMAT_EMF_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_EMF_name);

	zval const_FORMAT_WMF_value;
	ZVAL_LONG(&const_FORMAT_WMF_value, Ledgerkite::Picture::FORMAT_WMF);
	zend_string *const_FORMAT_WMF_name = zend_string_init_interned("FORMAT_WMF", sizeof("FORMAT_WMF") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_WMF_name, &const_FORMAT_WMF_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_WMF_name);

	zval const_FORMAT_PICT_value;
	ZVAL_LONG(&const_FORMAT_PICT_value, Ledgerkite::Picture::FORMAT_PICT);
	zend_string *const_FORMAT_PICT_name = zend_string_init_interned("FORMAT_PICT", sizeof("FORMAT_PICT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_PICT_name, &const_FORMAT_PICT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_PICT_name);

	zval const_FORMAT_DIB_value;
	ZVAL_LONG(&const_FORMAT_DIB_value, Ledgerkite::Picture::FORMAT_DIB);
	zend_string *const_FORMAT_DIB_name = zend_string_init_interned("FORMAT_DIB", sizeof("FORMAT_DIB") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_DIB_name, &const_FORMAT_DIB_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_DIB_name);

	zval const_FORMAT_TIFF_value;
	ZVAL_LONG(&const_FORMAT_TIFF_value, Ledgerkite::Picture::FORMAT_TIFF);
	zend_string *const_FORMAT_TIFF_name = zend_string_init_interned("FORMAT_TIFF", sizeof("FORMAT_TIFF") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FORMAT_TIFF_name, &const_FORMAT_TIFF_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FORMAT_TIFF_name);

	return class_entry;
}
