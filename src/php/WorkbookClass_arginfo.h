/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 6991f757997a5e3139554db1333eca356c38154f */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Workbook___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Workbook___destruct arginfo_class_Workbook___construct

#define arginfo_class_Workbook_Clear arginfo_class_Workbook___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Workbook_Load, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Workbook_Save arginfo_class_Workbook_Load

#define arginfo_class_Workbook_GetNumWorksheet arginfo_class_Workbook___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Workbook_GetWorksheetByIndex, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, index, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Workbook_CreateWorksheet arginfo_class_Workbook___construct

#define arginfo_class_Workbook_PurgeWorksheet arginfo_class_Workbook_GetWorksheetByIndex

#define arginfo_class_Workbook_GetNumStyle arginfo_class_Workbook___construct

#define arginfo_class_Workbook_GetStyleByIndex arginfo_class_Workbook_GetWorksheetByIndex

#define arginfo_class_Workbook_GetDefaultStyle arginfo_class_Workbook___construct

#define arginfo_class_Workbook_CreateStyle arginfo_class_Workbook___construct


ZEND_METHOD(Workbook, __construct);
/* Being public, the destructor can also be called by a script by hand, so its body may run more
   than once for one object, the engine's own call coming when the object is released. */
ZEND_METHOD(Workbook, __destruct);
ZEND_METHOD(Workbook, Clear);
ZEND_METHOD(Workbook, Load);
ZEND_METHOD(Workbook, Save);
ZEND_METHOD(Workbook, GetNumWorksheet);
ZEND_METHOD(Workbook, GetWorksheetByIndex);
ZEND_METHOD(Workbook, CreateWorksheet);
ZEND_METHOD(Workbook, PurgeWorksheet);
ZEND_METHOD(Workbook, GetNumStyle);
ZEND_METHOD(Workbook, GetStyleByIndex);
ZEND_METHOD(Workbook, GetDefaultStyle);
ZEND_METHOD(Workbook, CreateStyle);


/* Ties each PHP method name to its C++ handler, its parameter description and its visibility. The
   engine reads entries until the empty one that ZEND_FE_END adds, so new entries belong before it.
   Some descriptions are aliases: Save uses Load's, so reflection shows one string parameter called
   path for both. The constructor is public here, so a script can create a Workbook with new. */
static const zend_function_entry class_Workbook_methods[] = {
	ZEND_ME(Workbook, __construct, arginfo_class_Workbook___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, __destruct, arginfo_class_Workbook___destruct, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, Clear, arginfo_class_Workbook_Clear, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, Load, arginfo_class_Workbook_Load, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, Save, arginfo_class_Workbook_Save, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, GetNumWorksheet, arginfo_class_Workbook_GetNumWorksheet, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, GetWorksheetByIndex, arginfo_class_Workbook_GetWorksheetByIndex, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, CreateWorksheet, arginfo_class_Workbook_CreateWorksheet, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, PurgeWorksheet, arginfo_class_Workbook_PurgeWorksheet, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, GetNumStyle, arginfo_class_Workbook_GetNumStyle, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, GetStyleByIndex, arginfo_class_Workbook_GetStyleByIndex, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, GetDefaultStyle, arginfo_class_Workbook_GetDefaultStyle, ZEND_ACC_PUBLIC)
	ZEND_ME(Workbook, CreateStyle, arginfo_class_Workbook_CreateStyle, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Has to run during module startup, before a script can name the class. The result is returned so
   that the caller can attach its object handlers. */
static zend_class_entry *register_class_Workbook(void)
{
	/* ce is a template on the stack. The engine copies it into an entry of its own, so later
	   changes must go through class_entry. */
	zend_class_entry ce, *class_entry;

	/* The macro takes the name's length with sizeof, so the name has to be a string literal. */
	INIT_CLASS_ENTRY(ce, "Workbook", class_Workbook_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Makes serialize() and unserialize() refuse the class, since PHP's serialized form would hold
	   no native state. */
	class_entry->ce_flags |= ZEND_ACC_NOT_SERIALIZABLE;

	return class_entry;
}
