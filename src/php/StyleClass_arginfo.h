/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 359afbfcc77331f5212bddf72b385a41e33b7dbe */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Style___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Style_GetFont arginfo_class_Style___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Style_SetFont, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, font, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Style_GetSize arginfo_class_Style___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Style_SetSize, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, size, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Style_GetColor arginfo_class_Style___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Style_SetColor, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, color, Color, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Style_ClearColor arginfo_class_Style___construct

#define arginfo_class_Style_GetBold arginfo_class_Style___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Style_SetBold, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, value, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Style_GetItalic arginfo_class_Style___construct

#define arginfo_class_Style_SetItalic arginfo_class_Style_SetBold

#define arginfo_class_Style_GetUnderline arginfo_class_Style___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Style_SetUnderline, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, kind, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Style_GetBackgroundColor arginfo_class_Style___construct

#define arginfo_class_Style_SetBackgroundColor arginfo_class_Style_SetColor

#define arginfo_class_Style_ClearBackgroundColor arginfo_class_Style___construct


ZEND_METHOD(Style, __construct);
ZEND_METHOD(Style, GetFont);
ZEND_METHOD(Style, SetFont);
ZEND_METHOD(Style, GetSize);
ZEND_METHOD(Style, SetSize);
ZEND_METHOD(Style, GetColor);
ZEND_METHOD(Style, SetColor);
ZEND_METHOD(Style, ClearColor);
ZEND_METHOD(Style, GetBold);
ZEND_METHOD(Style, SetBold);
ZEND_METHOD(Style, GetItalic);
ZEND_METHOD(Style, SetItalic);
ZEND_METHOD(Style, GetUnderline);
ZEND_METHOD(Style, SetUnderline);
ZEND_METHOD(Style, GetBackgroundColor);
ZEND_METHOD(Style, SetBackgroundColor);
ZEND_METHOD(Style, ClearBackgroundColor);


static const zend_function_entry class_Style_methods[] = {
	ZEND_ME(Style, __construct, arginfo_class_Style___construct, ZEND_ACC_PRIVATE)
	ZEND_ME(Style, GetFont, arginfo_class_Style_GetFont, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetFont, arginfo_class_Style_SetFont, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, GetSize, arginfo_class_Style_GetSize, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetSize, arginfo_class_Style_SetSize, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, GetColor, arginfo_class_Style_GetColor, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetColor, arginfo_class_Style_SetColor, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, ClearColor, arginfo_class_Style_ClearColor, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, GetBold, arginfo_class_Style_GetBold, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetBold, arginfo_class_Style_SetBold, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, GetItalic, arginfo_class_Style_GetItalic, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetItalic, arginfo_class_Style_SetItalic, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, GetUnderline, arginfo_class_Style_GetUnderline, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetUnderline, arginfo_class_Style_SetUnderline, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, GetBackgroundColor, arginfo_class_Style_GetBackgroundColor, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, SetBackgroundColor, arginfo_class_Style_SetBackgroundColor, ZEND_ACC_PUBLIC)
	ZEND_ME(Style, ClearBackgroundColor, arginfo_class_Style_ClearBackgroundColor, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Style(void)
{
	zend_class_entry ce, *class_entry;

	INIT_CLASS_ENTRY(ce, "Style", class_Style_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	class_entry->ce_flags |= ZEND_ACC_NOT_SERIALIZABLE;

	zval const_UNDERLINE_NONE_value;
	ZVAL_LONG(&const_UNDERLINE_NONE_value, Ledgerkite::Style::UNDERLINE_NONE);
	zend_string *const_UNDERLINE_NONE_name = zend_string_init_interned("UNDERLINE_NONE", sizeof("UNDERLINE_NONE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_UNDERLINE_NONE_name, &const_UNDERLINE_NONE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_UNDERLINE_NONE_name);

	zval const_UNDERLINE_SINGLE_value;
	ZVAL_LONG(&const_UNDERLINE_SINGLE_value, Ledgerkite::Style::UNDERLINE_SINGLE);
	zend_string *const_UNDERLINE_SINGLE_name = zend_string_init_interned("UNDERLINE_SINGLE", sizeof("UNDERLINE_SINGLE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_UNDERLINE_SINGLE_name, &const_UNDERLINE_SINGLE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_UNDERLINE_SINGLE_name);

	zval const_UNDERLINE_DOUBLE_value;
	ZVAL_LONG(&const_UNDERLINE_DOUBLE_value, Ledgerkite::Style::UNDERLINE_DOUBLE);
	zend_string *const_UNDERLINE_DOUBLE_name = zend_string_init_interned("UNDERLINE_DOUBLE", sizeof("UNDERLINE_DOUBLE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_UNDERLINE_DOUBLE_name, &const_UNDERLINE_DOUBLE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_UNDERLINE_DOUBLE_name);

	zval const_UNDERLINE_SINGLE_ACCOUNTING_value;
	ZVAL_LONG(&const_UNDERLINE_SINGLE_ACCOUNTING_value, Ledgerkite::Style::UNDERLINE_SINGLE_ACCOUNTING);
	zend_string *const_UNDERLINE_SINGLE_ACCOUNTING_name = zend_string_init_interned("UNDERLINE_SINGLE_ACCOUNTING", sizeof("UNDERLINE_SINGLE_ACCOUNTING") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_UNDERLINE_SINGLE_ACCOUNTING_name, &const_UNDERLINE_SINGLE_ACCOUNTING_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_UNDERLINE_SINGLE_ACCOUNTING_name);

	zval const_UNDERLINE_DOUBLE_ACCOUNTING_value;
	ZVAL_LONG(&const_UNDERLINE_DOUBLE_ACCOUNTING_value, Ledgerkite::Style::UNDERLINE_DOUBLE_ACCOUNTING);
	zend_string *const_UNDERLINE_DOUBLE_ACCOUNTING_name = zend_string_init_interned("UNDERLINE_DOUBLE_ACCOUNTING", sizeof("UNDERLINE_DOUBLE_ACCOUNTING") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_UNDERLINE_DOUBLE_ACCOUNTING_name, &const_UNDERLINE_DOUBLE_ACCOUNTING_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_UNDERLINE_DOUBLE_ACCOUNTING_name);

	zval const_NUM_UNDERLINE_value;
	ZVAL_LONG(&const_NUM_UNDERLINE_value, Ledgerkite::Style::NUM_UNDERLINE);
	zend_string *const_NUM_UNDERLINE_name = zend_string_init_interned("NUM_UNDERLINE", sizeof("NUM_UNDERLINE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NUM_UNDERLINE_name, &const_NUM_UNDERLINE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NUM_UNDERLINE_name);

	return class_entry;
}
