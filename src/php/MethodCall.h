#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "php/ObjectWrapper.h"

// The one pattern of every method handler: the handler parses its parameters itself (a failed
// parse, an integer out of range included, is the engine's error and changes nothing), then
// runs its body through CallLibrary, which refuses a missing library object and a change of a
// read-only view, and turns every C++ exception into the PHP Exception, so that none ever
// reaches the engine.
namespace QuillmarshPhp {
extern const char* const INTERNAL_OBJECT_IS_NULL;
extern const char* const CONST_OBJECT_CHANGED;

enum class Access { READ, MODIFY };

// The PHP Exception (the engine's default exception class, code 0); the method returns NULL.
void ThrowScriptException(zval* pReturnValue, const char* szMessage);

// The library opens the paths it is given itself, so the engine's open_basedir
// limit is applied before the library sees one, with the engine's own warning,
// as its file functions apply it.
bool IsOpenBasedirAllowed(const char* szPath);

template <class Native>
Native& LibraryObjectOf(ObjectWrapper& wrapper)
{
    if (!wrapper.native)
        throw std::runtime_error(INTERNAL_OBJECT_IS_NULL);
    return *wrapper.Get<Native>();
}

// The library object of an object argument, parsed with "O" and its class entry.
template <class Native>
Native& LibraryObjectOf(zval* pArgument)
{
    return LibraryObjectOf<Native>(ObjectWrapper::Of(pArgument));
}

// The boundary between the library and the engine: runs body() and turns any exception it
// raises into the PHP Exception carrying the exception's text.
template <class Body>
void GuardLibraryCall(zval* return_value, Body body)
{
    try {
        body();
    } catch (const std::exception& exception) {
        ThrowScriptException(return_value, exception.what());
    } catch (...) {
        ThrowScriptException(return_value, "Unknown exception");
    }
}

// Runs body(native) or body(native, wrapper of the called object) on the called object's
// library object.
template <class Native, class Body>
void CallLibrary(zend_execute_data* execute_data, zval* return_value, Access eAccess, Body body)
{
    GuardLibraryCall(return_value, [&]() {
        ObjectWrapper& wrapper = ObjectWrapper::Of(ZEND_THIS);
        Native& native = LibraryObjectOf<Native>(wrapper);
        if (eAccess == Access::MODIFY && wrapper.isConst)
            throw std::runtime_error(CONST_OBJECT_CHANGED);
        if constexpr (std::is_invocable_v<Body, Native&, ObjectWrapper&>)
            body(native, wrapper);
        else
            body(native);
    });
}

namespace Detail {
template <class Integer>
bool StoreInLibraryRange(uint32_t nArgument, zend_long nValue, Integer& value)
{
    static_assert(std::is_unsigned_v<Integer>);
    constexpr zend_long MAX_VALUE = std::numeric_limits<Integer>::max();
    if (nValue < 0 || nValue > MAX_VALUE) {
        zend_argument_value_error(nArgument, "must be between 0 and " ZEND_LONG_FMT, MAX_VALUE);
        return false;
    }
    value = static_cast<Integer>(nValue);
    return true;
}

template <class... Integers, size_t... Index>
bool ParseIntegersAt(uint32_t nNumArgument, std::index_sequence<Index...>, Integers&... values)
{
    static constexpr char TYPE_LETTERS[] = {((void)Index, 'l')..., '\0'};
    zend_long nValues[sizeof...(Integers)];
    // Set on every path, so that no caller reads an unset value even after a refusal.
    ((values = 0), ...);
    if (zend_parse_parameters(nNumArgument, TYPE_LETTERS, &nValues[Index]...) == FAILURE)
        return false;
    return (StoreInLibraryRange(Index + 1, nValues[Index], values) && ...);
}
}  // namespace Detail

// Parses integer parameters into the library's types (uint16_t, uint8_t). A value outside the
// type's range is the engine's ValueError, never wrapped into another line, index or component;
// like a failed parse it comes before every other step, so the object stays as it was.
template <class... Integers>
bool ParseIntegers(uint32_t nNumArgument, Integers&... values)
{
    return Detail::ParseIntegersAt(nNumArgument, std::index_sequence_for<Integers...>(), values...);
}

// A 32-bit library result as the script sees it: the bit pattern read as signed.
inline zend_long Int32Result(uint32_t nValue)
{
    return static_cast<int32_t>(nValue);
}

// Returns the library object as a new PHP object of the class that borrows it, keeps the
// called object alive as its parent and registers it against the library objects whose
// deletion ends it. Gives the new object's wrapper, or NULL (and returns NULL) for a NULL
// pointer.
ObjectWrapper* ReturnChildObject(zval* pReturnValue, zend_class_entry* pClassEntry, const void* pNative,
                                 ObjectWrapper& parent, bool bConst = false);
}  // namespace QuillmarshPhp
