/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 925bad45b571ad9736c91fda62d04e17e676fb95 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell_Equals, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, other, Cell, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Cell_GetType arginfo_class_Cell___construct

#define arginfo_class_Cell_Clear arginfo_class_Cell___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell_SetString, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Cell_GetString arginfo_class_Cell___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell_SetFloat, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, value, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Cell_GetFloat arginfo_class_Cell___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell_SetBoolean, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, value, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Cell_GetBoolean arginfo_class_Cell___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell_SetFormula, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, formula, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Cell_GetFormula arginfo_class_Cell___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Cell_SetStyle, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, style, Style, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Cell_GetStyle arginfo_class_Cell___construct


ZEND_METHOD(Cell, __construct);
/* These prototypes let the method table below take the handlers' addresses, although the including
   source file defines them further down. */
ZEND_METHOD(Cell, Equals);
ZEND_METHOD(Cell, GetType);
ZEND_METHOD(Cell, Clear);
ZEND_METHOD(Cell, SetString);
ZEND_METHOD(Cell, GetString);
ZEND_METHOD(Cell, SetFloat);
ZEND_METHOD(Cell, GetFloat);
ZEND_METHOD(Cell, SetBoolean);
ZEND_METHOD(Cell, GetBoolean);
ZEND_METHOD(Cell, SetFormula);
ZEND_METHOD(Cell, GetFormula);
ZEND_METHOD(Cell, SetStyle);
ZEND_METHOD(Cell, GetStyle);


/* Ties each PHP method name to its handler, its parameter description and its visibility. The
   private constructor makes "new Cell" fail in a script. ZEND_FE_END has to stay last, because the
   engine walks the table until it meets that empty entry. */
static const zend_function_entry class_Cell_methods[] = {
	ZEND_ME(Cell, __construct, arginfo_class_Cell___construct, ZEND_ACC_PRIVATE)
	ZEND_ME(Cell, Equals, arginfo_class_Cell_Equals, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, GetType, arginfo_class_Cell_GetType, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, Clear, arginfo_class_Cell_Clear, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, SetString, arginfo_class_Cell_SetString, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, GetString, arginfo_class_Cell_GetString, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, SetFloat, arginfo_class_Cell_SetFloat, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, GetFloat, arginfo_class_Cell_GetFloat, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, SetBoolean, arginfo_class_Cell_SetBoolean, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, GetBoolean, arginfo_class_Cell_GetBoolean, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, SetFormula, arginfo_class_Cell_SetFormula, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, GetFormula, arginfo_class_Cell_GetFormula, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, SetStyle, arginfo_class_Cell_SetStyle, ZEND_ACC_PUBLIC)
	ZEND_ME(Cell, GetStyle, arginfo_class_Cell_GetStyle, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Creates the class entry with its methods and constants. It sets no create hook, so the result
   has to go through AttachObjectHandlers before any object is made; otherwise the engine would
   allocate a plain object with no wrapper around it. */
static zend_class_entry *register_class_Cell(void)
{
	zend_class_entry ce, *class_entry;

	/* The local ce is only a template: registration copies it into a lasting entry, so everything
	   afterwards is set on class_entry. The NULL parent makes this a base class. */
	INIT_CLASS_ENTRY(ce, "Cell", class_Cell_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Makes serialize() and unserialize() refuse the class; a wrapper holds a raw library pointer,
	   which means nothing outside this process. */
	class_entry->ce_flags |= ZEND_ACC_NOT_SERIALIZABLE;

	/* The value comes from the library's enumeration, so the numbers a script compares with the
	   result of GetType follow the library if it renumbers its types. */
	zval const_TYPE_EMPTY_value;
	ZVAL_LONG(&const_TYPE_EMPTY_value, Ledgerkite::Cell::TYPE_EMPTY);
	/* sizeof counts the terminating zero, hence the subtraction: "TYPE_EMPTY" occupies 11 bytes
	   and gives a length of 10. The last argument asks for a persistent string, since the class
	   outlives any single request. */
	zend_string *const_TYPE_EMPTY_name = zend_string_init_interned("TYPE_EMPTY", sizeof("TYPE_EMPTY") - 1, 1);
	/* The value is copied into the class's constant table, so a zval on the stack is enough. The
	   final NULL means that the constant has no doc comment. */
	zend_declare_class_constant_ex(class_entry, const_TYPE_EMPTY_name, &const_TYPE_EMPTY_value, ZEND_ACC_PUBLIC, NULL);
	/* Gives up this function's own reference to the name; for an interned string the call has no
	   effect. */
	zend_string_release(const_TYPE_EMPTY_name);

	/* The remaining constants repeat the same steps: value, persistent name, declaration, release. */
	zval const_TYPE_STRING_value;
	ZVAL_LONG(&const_TYPE_STRING_value, Ledgerkite::Cell::TYPE_STRING);
	zend_string *const_TYPE_STRING_name = zend_string_init_interned("TYPE_STRING", sizeof("TYPE_STRING") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_TYPE_STRING_name, &const_TYPE_STRING_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_TYPE_STRING_name);

	zval const_TYPE_FLOAT_value;
	ZVAL_LONG(&const_TYPE_FLOAT_value, Ledgerkite::Cell::TYPE_FLOAT);
	zend_string *const_TYPE_FLOAT_name = zend_string_init_interned("TYPE_FLOAT", sizeof("TYPE_FLOAT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_TYPE_FLOAT_name, &const_TYPE_FLOAT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_TYPE_FLOAT_name);

	zval const_TYPE_BOOLEAN_value;
	ZVAL_LONG(&const_TYPE_BOOLEAN_value, Ledgerkite::Cell::TYPE_BOOLEAN);
	zend_string *const_TYPE_BOOLEAN_name = zend_string_init_interned("TYPE_BOOLEAN", sizeof("TYPE_BOOLEAN") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_TYPE_BOOLEAN_name, &const_TYPE_BOOLEAN_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_TYPE_BOOLEAN_name);

	zval const_TYPE_FORMULA_value;
	ZVAL_LONG(&const_TYPE_FORMULA_value, Ledgerkite::Cell::TYPE_FORMULA);
	zend_string *const_TYPE_FORMULA_name = zend_string_init_interned("TYPE_FORMULA", sizeof("TYPE_FORMULA") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_TYPE_FORMULA_name, &const_TYPE_FORMULA_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_TYPE_FORMULA_name);

	return class_entry;
}
