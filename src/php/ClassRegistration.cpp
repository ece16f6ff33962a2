#include "php/ClassRegistration.h"

#include <cstring>

#include "php/ObjectWrapper.h"

namespace QuillmarshPhp {
zend_class_entry* RegisterClass(const ClassDefinition& definition, zend_object_handlers& handlers)
{
    zend_class_entry classEntry;
    INIT_CLASS_ENTRY_EX(classEntry, definition.szName, strlen(definition.szName), definition.pMethods);
    zend_class_entry* pClassEntry = zend_register_internal_class(&classEntry);
    pClassEntry->create_object = definition.createObject;
    InitObjectHandlers(handlers, definition.freeObject);
    for (size_t i = 0; i < definition.nNumConstant; ++i) {
        const ClassConstant& constant = definition.pConstants[i];
        zend_declare_class_constant_long(pClassEntry, constant.szName, strlen(constant.szName),
                                         constant.nValue);
    }
    return pClassEntry;
}

ZEND_NAMED_FUNCTION(PrivateConstructor)
{
    (void)execute_data;
    (void)return_value;
}
}  // namespace QuillmarshPhp
