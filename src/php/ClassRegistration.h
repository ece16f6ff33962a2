#pragma once

#include <cstddef>

#include "php/PhpEngine.h"

namespace QuillmarshPhp {
struct ClassConstant {
    const char* szName;
    zend_long nValue;
};

// Everything the start-up hook needs to register one class.
struct ClassDefinition {
    const char* szName;
    const zend_function_entry* pMethods;
    zend_object* (*createObject)(zend_class_entry*);
    zend_object_free_obj_t freeObject;
    const ClassConstant* pConstants;
    size_t nNumConstant;
};

// Registers the class with the engine, installs its create hook and handler table, and
// declares its constants in order; returns the engine's class entry.
zend_class_entry* RegisterClass(const ClassDefinition& definition, zend_object_handlers& handlers);

// The one handler of the private constructors, which no script can reach.
ZEND_NAMED_FUNCTION(PrivateConstructor);

// Every method declares no parameters; each parses its own.
ZEND_BEGIN_ARG_INFO_EX(g_noParameters, 0, 0, 0)
ZEND_END_ARG_INFO()

constexpr uint32_t PUBLIC_METHOD = ZEND_ACC_PUBLIC;
constexpr uint32_t PUBLIC_CONSTRUCTOR = ZEND_ACC_PUBLIC | ZEND_ACC_CTOR;
constexpr uint32_t PRIVATE_CONSTRUCTOR = ZEND_ACC_PRIVATE | ZEND_ACC_CTOR;
}  // namespace QuillmarshPhp

// The entries of a method table.
#define QUILLMARSH_METHOD(className, name)                                                                   \
    ZEND_ME(className, name, QuillmarshPhp::g_noParameters, QuillmarshPhp::PUBLIC_METHOD)
#define QUILLMARSH_CONSTRUCTOR(className)                                                                    \
    ZEND_ME(className, __construct, QuillmarshPhp::g_noParameters, QuillmarshPhp::PUBLIC_CONSTRUCTOR)
#define QUILLMARSH_PRIVATE_CONSTRUCTOR()                                                                     \
    ZEND_RAW_FENTRY("__construct", QuillmarshPhp::PrivateConstructor, QuillmarshPhp::g_noParameters,         \
                    QuillmarshPhp::PRIVATE_CONSTRUCTOR)
