# The PHP extension module quillmarsh.so, built against the engine that php-config names,
# and its .phpt tests, run by the engine's own run-tests.php.
find_program(PHP_CONFIG NAMES php-config8.2 php-config REQUIRED)
foreach(query include-dir extension-dir ini-dir php-binary)
    string(TOUPPER "PHP_${query}" variable)
    string(REPLACE "-" "_" variable "${variable}")
    execute_process(COMMAND ${PHP_CONFIG} --${query}
        OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()

add_library(quillmarsh MODULE ${QUILLMARSH_PHP_SOURCES})
set_target_properties(quillmarsh PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
target_include_directories(quillmarsh SYSTEM PRIVATE
    ${PHP_INCLUDE_DIR} ${PHP_INCLUDE_DIR}/main ${PHP_INCLUDE_DIR}/TSRM ${PHP_INCLUDE_DIR}/Zend
    ${PHP_INCLUDE_DIR}/ext ${PHP_INCLUDE_DIR}/ext/date/lib)
target_compile_options(quillmarsh PRIVATE ${QUILLMARSH_WARNINGS})
# Only get_module leaves the module; the library's symbols stay inside it.
target_link_options(quillmarsh PRIVATE -Wl,--exclude-libs,ALL)
target_link_libraries(quillmarsh PRIVATE Ledgerkite)

set(QUILLMARSH_PHP_INI ${CMAKE_BINARY_DIR}/quillmarsh.ini)
file(WRITE ${QUILLMARSH_PHP_INI} "extension=quillmarsh.so\n")
install(TARGETS quillmarsh LIBRARY DESTINATION ${PHP_EXTENSION_DIR} COMPONENT php)
install(FILES ${QUILLMARSH_PHP_INI} DESTINATION ${PHP_INI_DIR} RENAME 20-quillmarsh.ini COMPONENT php)

# The method tables with their parameters, the class flags and constants come from one
# .stub.php per class beside the binding, through the engine's own generator; the headers it
# writes beside them are committed. The generator runs from a copy in the build tree beside
# Debian's php-parser, where it looks for its parser before downloading one.
find_file(PHP_GEN_STUB gen_stub.php PATHS ${PHP_EXTENSION_DIR}/build REQUIRED NO_DEFAULT_PATH)
find_path(PHP_PARSER_DIR PhpParser/Parser.php PATHS /usr/share/php REQUIRED)
file(STRINGS ${PHP_GEN_STUB} parser_version_line REGEX "^ *\\$version = \"[0-9.]+\";")
string(REGEX MATCH "[0-9.]+" parser_version "${parser_version_line}")
if(NOT parser_version)
    message(FATAL_ERROR "${PHP_GEN_STUB} names no PHP-Parser version to put beside it")
endif()
set(QUILLMARSH_GEN_STUB_DIR ${CMAKE_BINARY_DIR}/gen_stub)
file(COPY ${PHP_GEN_STUB} DESTINATION ${QUILLMARSH_GEN_STUB_DIR})
file(MAKE_DIRECTORY ${QUILLMARSH_GEN_STUB_DIR}/PHP-Parser-${parser_version}/lib)
file(CREATE_LINK ${PHP_PARSER_DIR}/PhpParser ${QUILLMARSH_GEN_STUB_DIR}/PHP-Parser-${parser_version}/lib/PhpParser
    SYMBOLIC)
file(GLOB QUILLMARSH_PHP_STUBS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/php/*.stub.php)
set(QUILLMARSH_GEN_STUB ${PHP_PHP_BINARY} -n -d extension=tokenizer ${QUILLMARSH_GEN_STUB_DIR}/gen_stub.php)
# `cmake --build build --target php-arginfo` regenerates the committed headers after a stub changed.
add_custom_target(php-arginfo COMMAND ${QUILLMARSH_GEN_STUB} ${QUILLMARSH_PHP_STUBS} VERBATIM)
# The test generates every header afresh from a copy of its stub and compares it with the one
# committed.
file(CONFIGURE OUTPUT ${QUILLMARSH_GEN_STUB_DIR}/CheckArginfo.cmake @ONLY CONTENT [[
set(stubs "@QUILLMARSH_PHP_STUBS@")
set(scratch "@QUILLMARSH_GEN_STUB_DIR@/check")
file(REMOVE_RECURSE ${scratch})
file(COPY ${stubs} DESTINATION ${scratch})
execute_process(COMMAND @PHP_PHP_BINARY@ -n -d extension=tokenizer @QUILLMARSH_GEN_STUB_DIR@/gen_stub.php
    --force-regeneration ${scratch} COMMAND_ERROR_IS_FATAL ANY)
foreach(stub ${stubs})
    string(REPLACE ".stub.php" "_arginfo.h" committed ${stub})
    get_filename_component(header ${committed} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${scratch}/${header} ${committed}
        RESULT_VARIABLE different)
    if(different)
        list(APPEND stale ${header})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Not what the stubs give: ${stale}; regenerate with the target php-arginfo")
endif()
]])
add_test(NAME php.arginfo-from-stubs COMMAND ${CMAKE_COMMAND} -P ${QUILLMARSH_GEN_STUB_DIR}/CheckArginfo.cmake)

# Each .phpt file is one test, run from a copy in the build tree (run-tests.php writes its
# working files beside the test) with no ini file and the module just built.
find_file(PHP_RUN_TESTS run-tests.php PATHS ${PHP_EXTENSION_DIR}/build REQUIRED NO_DEFAULT_PATH)
file(GLOB QUILLMARSH_PHPT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/php/*.phpt)
set(QUILLMARSH_PHPT_DIR ${CMAKE_BINARY_DIR}/phpt)
file(GLOB QUILLMARSH_PHPT_SUPPORT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/php/support/*.inc)
foreach(support ${QUILLMARSH_PHPT_SUPPORT_FILES})
    get_filename_component(name ${support} NAME)
    configure_file(${support} ${QUILLMARSH_PHPT_DIR}/support/${name} COPYONLY)
endforeach()
set(QUILLMARSH_PHP_TEST_EXECUTABLE ${PHP_PHP_BINARY})
set(QUILLMARSH_PHP_TEST_ENVIRONMENT QUILLMARSH_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data)
if(QUILLMARSH_SANITIZE)
    include(cmake/PhpSanitizerRun.cmake)
endif()
foreach(phpt ${QUILLMARSH_PHPT_FILES})
    get_filename_component(name ${phpt} NAME)
    configure_file(${phpt} ${QUILLMARSH_PHPT_DIR}/${name} COPYONLY)
    get_filename_component(test ${phpt} NAME_WE)
    add_test(NAME php.${test}
        COMMAND ${PHP_PHP_BINARY} -n ${PHP_RUN_TESTS} -q -n
            -p ${QUILLMARSH_PHP_TEST_EXECUTABLE}
            -d extension=$<TARGET_FILE:quillmarsh>
            --show-diff --no-color ${QUILLMARSH_PHPT_DIR}/${name})
    set_tests_properties(php.${test} PROPERTIES
        ENVIRONMENT "${QUILLMARSH_PHP_TEST_ENVIRONMENT}" TIMEOUT 900)
endforeach()
