# In the sanitizer build the .phpt tests run the sanitized module inside Debian's engine: the
# engine's allocator off (so every allocation reaches the sanitizer), the sanitizer runtimes
# preloaded, and leaks reported. The engine itself is not instrumented; the tests run it through
# a small script that sets this up, since run-tests.php passes its environment on.
add_library(DlopenWithoutDeepBind SHARED tests/php/support/DlopenWithoutDeepBind.c)
set_target_properties(DlopenWithoutDeepBind PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(DlopenWithoutDeepBind PRIVATE ${CMAKE_DL_LIBS})

foreach(runtime asan ubsan)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${runtime}.so
        OUTPUT_VARIABLE lib${runtime} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(QUILLMARSH_PHP_TEST_EXECUTABLE ${CMAKE_BINARY_DIR}/php-sanitized)
set(shim ${CMAKE_BINARY_DIR}/${CMAKE_SHARED_LIBRARY_PREFIX}DlopenWithoutDeepBind${CMAKE_SHARED_LIBRARY_SUFFIX})
file(CONFIGURE OUTPUT ${QUILLMARSH_PHP_TEST_EXECUTABLE} @ONLY CONTENT [[#!/bin/sh
export USE_ZEND_ALLOC=0 ZEND_DONT_UNLOAD_MODULES=1
export LD_PRELOAD=@shim@:@libasan@:@libubsan@
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec @PHP_PHP_BINARY@ "$@"
]])
file(CHMOD ${QUILLMARSH_PHP_TEST_EXECUTABLE} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
