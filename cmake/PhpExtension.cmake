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
