/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 47995cd14bdc2e56d000dc9592ca2cb155545e4b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Color___construct, 0, 0, 3)
	ZEND_ARG_TYPE_INFO(0, red, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, green, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, blue, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Color_Equals, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, other, Color, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Color_GetRed, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Color_GetGreen arginfo_class_Color_GetRed

#define arginfo_class_Color_GetBlue arginfo_class_Color_GetRed

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Color_SetRed, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, value, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Color_SetGreen arginfo_class_Color_SetRed

#define arginfo_class_Color_SetBlue arginfo_class_Color_SetRed

#define arginfo_class_Color_GetRgba arginfo_class_Color_GetRed


ZEND_METHOD(Color, __construct);
/* Declared ahead of the table that refers to them; the bodies are in the source file that includes
   this header. */
ZEND_METHOD(Color, Equals);
ZEND_METHOD(Color, GetRed);
ZEND_METHOD(Color, GetGreen);
ZEND_METHOD(Color, GetBlue);
ZEND_METHOD(Color, SetRed);
ZEND_METHOD(Color, SetGreen);
ZEND_METHOD(Color, SetBlue);
ZEND_METHOD(Color, GetRgba);


/* The constructor is public, so scripts can create colours with "new Color" and three required
   integers. The parameter descriptions say only "integer"; the 0 to 255 limit is enforced by
   ParseIntegers in the handlers. The empty closing entry ends the engine's walk over the table. */
static const zend_function_entry class_Color_methods[] = {
	ZEND_ME(Color, __construct, arginfo_class_Color___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, Equals, arginfo_class_Color_Equals, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, GetRed, arginfo_class_Color_GetRed, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, GetGreen, arginfo_class_Color_GetGreen, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, GetBlue, arginfo_class_Color_GetBlue, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, SetRed, arginfo_class_Color_SetRed, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, SetGreen, arginfo_class_Color_SetGreen, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, SetBlue, arginfo_class_Color_SetBlue, ZEND_ACC_PUBLIC)
	ZEND_ME(Color, GetRgba, arginfo_class_Color_GetRgba, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class with its methods and no constants. RegisterColorClass passes the returned
   entry on to receive its create and free hooks. */
static zend_class_entry *register_class_Color(void)
{
	zend_class_entry ce, *class_entry;

	INIT_CLASS_ENTRY(ce, "Color", class_Color_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* A serialized colour would lose its library object, so the engine is told to refuse
	   serialization and unserialization. */
	class_entry->ce_flags |= ZEND_ACC_NOT_SERIALIZABLE;

	return class_entry;
}
