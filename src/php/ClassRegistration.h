#pragma once

#include "php/PhpEngine.h"

namespace QuillmarshPhp {
// Gives a class entry from its generated registration (name, methods with their parameters,
// flags, constants) the class's create hook and handler table; returns the entry.
zend_class_entry* AttachObjectHandlers(zend_class_entry* pClassEntry,
                                       zend_object* (*createObject)(zend_class_entry*),
                                       zend_object_free_obj_t freeObject, zend_object_handlers& handlers);
}  // namespace QuillmarshPhp

// The private constructors do nothing: objects of their classes come only from the getters of
// other objects, and a call reached through Reflection leaves the object as it is.
#define QUILLMARSH_PRIVATE_CONSTRUCTOR(className)                                                            \
    ZEND_METHOD(className, __construct)                                                                      \
    {                                                                                                        \
        (void)execute_data;                                                                                  \
        (void)return_value;                                                                                  \
    }
