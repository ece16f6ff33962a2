/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 5cbc1fc8fff7a2ac0a056c7a0749719c3b558c7f */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Worksheet_GetName arginfo_class_Worksheet___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_SetName, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_GetColumnWidth, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, column, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_SetColumnWidth, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, column, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Worksheet_InsertColumn arginfo_class_Worksheet_GetColumnWidth

#define arginfo_class_Worksheet_DeleteColumn arginfo_class_Worksheet_GetColumnWidth

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_GetRowHeight, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, row, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_SetRowHeight, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, row, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Worksheet_InsertRow arginfo_class_Worksheet_GetRowHeight

#define arginfo_class_Worksheet_DeleteRow arginfo_class_Worksheet_GetRowHeight

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_GetCell, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, column, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, row, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_GetCellByAddress, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, address, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Worksheet_GetNumPicture arginfo_class_Worksheet___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_GetPictureByIndex, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, index, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Worksheet_CreatePicture, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Worksheet_PurgePicture arginfo_class_Worksheet_GetPictureByIndex


ZEND_METHOD(Worksheet, __construct);
/* Each of these prototypes needs a body in the program, because the method table takes the address
   of each handler. A method without one shows up as a link error, not at run time. */
ZEND_METHOD(Worksheet, GetName);
ZEND_METHOD(Worksheet, SetName);
ZEND_METHOD(Worksheet, GetColumnWidth);
ZEND_METHOD(Worksheet, SetColumnWidth);
ZEND_METHOD(Worksheet, InsertColumn);
ZEND_METHOD(Worksheet, DeleteColumn);
ZEND_METHOD(Worksheet, GetRowHeight);
ZEND_METHOD(Worksheet, SetRowHeight);
ZEND_METHOD(Worksheet, InsertRow);
ZEND_METHOD(Worksheet, DeleteRow);
ZEND_METHOD(Worksheet, GetCell);
ZEND_METHOD(Worksheet, GetCellByAddress);
ZEND_METHOD(Worksheet, GetNumPicture);
ZEND_METHOD(Worksheet, GetPictureByIndex);
ZEND_METHOD(Worksheet, CreatePicture);
ZEND_METHOD(Worksheet, PurgePicture);


/* Pairs the PHP names with their handlers for the engine, which stops at the ZEND_FE_END entry.
   __construct is the one private method, which keeps scripts from creating a worksheet with new.
   Methods with the same parameters share a description through the macros above, for example
   InsertColumn and DeleteColumn with GetColumnWidth, so a change to one description reaches all
   its aliases. */
static const zend_function_entry class_Worksheet_methods[] = {
	ZEND_ME(Worksheet, __construct, arginfo_class_Worksheet___construct, ZEND_ACC_PRIVATE)
	ZEND_ME(Worksheet, GetName, arginfo_class_Worksheet_GetName, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, SetName, arginfo_class_Worksheet_SetName, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, GetColumnWidth, arginfo_class_Worksheet_GetColumnWidth, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, SetColumnWidth, arginfo_class_Worksheet_SetColumnWidth, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, InsertColumn, arginfo_class_Worksheet_InsertColumn, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, DeleteColumn, arginfo_class_Worksheet_DeleteColumn, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, GetRowHeight, arginfo_class_Worksheet_GetRowHeight, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, SetRowHeight, arginfo_class_Worksheet_SetRowHeight, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, InsertRow, arginfo_class_Worksheet_InsertRow, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, DeleteRow, arginfo_class_Worksheet_DeleteRow, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, GetCell, arginfo_class_Worksheet_GetCell, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, GetCellByAddress, arginfo_class_Worksheet_GetCellByAddress, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, GetNumPicture, arginfo_class_Worksheet_GetNumPicture, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, GetPictureByIndex, arginfo_class_Worksheet_GetPictureByIndex, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, CreatePicture, arginfo_class_Worksheet_CreatePicture, ZEND_ACC_PUBLIC)
	ZEND_ME(Worksheet, PurgePicture, arginfo_class_Worksheet_PurgePicture, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class and copies four limits and defaults from the library into PHP class
   constants, so that scripts read the values the library was compiled with. The library's
   Worksheet class must be declared before this header is included, since its constants are named
   here. Like other internal classes, it is to be registered during module startup. */
static zend_class_entry *register_class_Worksheet(void)
{
	zend_class_entry ce, *class_entry;

	INIT_CLASS_ENTRY(ce, "Worksheet", class_Worksheet_methods);
	/* The null second argument means the class has no parent. From here on class_entry is the
	   engine's own entry, and ce is no longer needed. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* PHP's serialized form could not carry the native worksheet behind an object, so serialize()
	   and unserialize() are refused. */
	class_entry->ce_flags |= ZEND_ACC_NOT_SERIALIZABLE;

	zval const_MAX_COLUMN_value;
	/* Widens the library's constant to a PHP integer. The zval may live on the stack because the
	   declaration below copies its value. */
	ZVAL_LONG(&const_MAX_COLUMN_value, Ledgerkite::Worksheet::MAX_COLUMN);
	/* sizeof counts the closing NUL, so one is taken off: "MAX_COLUMN" occupies 11 bytes and has
	   length 10. The last argument asks for persistent memory, since the class outlives a single
	   request. */
	zend_string *const_MAX_COLUMN_name = zend_string_init_interned("MAX_COLUMN", sizeof("MAX_COLUMN") - 1, 1);
	/* The final NULL says there is no doc comment. The constant is public, so scripts can read it
	   as Worksheet::MAX_COLUMN. */
	zend_declare_class_constant_ex(class_entry, const_MAX_COLUMN_name, &const_MAX_COLUMN_value, ZEND_ACC_PUBLIC, NULL);
	/* Gives up this function's hold on the name. For an interned string the release does nothing,
	   and otherwise it balances the reference from its creation. */
	zend_string_release(const_MAX_COLUMN_name);

	zval const_MAX_ROW_value;
	/* Scripts can compare a row with this limit before they call a method that takes one. */
	ZVAL_LONG(&const_MAX_ROW_value, Ledgerkite::Worksheet::MAX_ROW);
	zend_string *const_MAX_ROW_name = zend_string_init_interned("MAX_ROW", sizeof("MAX_ROW") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_MAX_ROW_name, &const_MAX_ROW_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_MAX_ROW_name);

	zval const_DEFAULT_COLUMN_WIDTH_value;
	ZVAL_LONG(&const_DEFAULT_COLUMN_WIDTH_value, Ledgerkite::Worksheet::DEFAULT_COLUMN_WIDTH);
	/* The name is spelled twice, and both spellings must agree, or the length taken from the
	   second would cut or overrun the first. Here it is 21 bytes less the NUL, so 20. */
	zend_string *const_DEFAULT_COLUMN_WIDTH_name = zend_string_init_interned("DEFAULT_COLUMN_WIDTH", sizeof("DEFAULT_COLUMN_WIDTH") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DEFAULT_COLUMN_WIDTH_name, &const_DEFAULT_COLUMN_WIDTH_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_DEFAULT_COLUMN_WIDTH_name);

	zval const_DEFAULT_ROW_HEIGHT_value;
	ZVAL_LONG(&const_DEFAULT_ROW_HEIGHT_value, Ledgerkite::Worksheet::DEFAULT_ROW_HEIGHT);
	/* The length is 18, from 19 bytes less the NUL. */
	zend_string *const_DEFAULT_ROW_HEIGHT_name = zend_string_init_interned("DEFAULT_ROW_HEIGHT", sizeof("DEFAULT_ROW_HEIGHT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DEFAULT_ROW_HEIGHT_name, &const_DEFAULT_ROW_HEIGHT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_DEFAULT_ROW_HEIGHT_name);

	/* The constants are all declared before the entry is handed out, so the caller gets a complete
	   class. */
	return class_entry;
}
