/*
 * Completes a registered class entry by setting its create hook and filling its handler table,
 * which must happen before the first object of the class exists.
 */
#include "php/ClassRegistration.h"

#include "php/ObjectWrapper.h"

namespace QuillmarshPhp {
zend_class_entry* AttachObjectHandlers(zend_class_entry* pClassEntry,
                                       zend_object* (*createObject)(zend_class_entry*),
                                       zend_object_free_obj_t freeObject, zend_object_handlers& handlers)
{
    pClassEntry->create_object = createObject;
    InitObjectHandlers(handlers, freeObject);
    return pClassEntry;
}
}  // namespace QuillmarshPhp
