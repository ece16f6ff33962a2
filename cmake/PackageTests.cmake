# The library as other C++ programs meet it: installed and found with find_package, and
# the README's program built with the README's g++ line. The sanitizer build hands its
# runtimes to those programs, which link its instrumented library.
set(QUILLMARSH_CONSUMER_FLAGS)
if(QUILLMARSH_SANITIZE)
    set(QUILLMARSH_CONSUMER_FLAGS -fsanitize=address,undefined)
endif()
add_test(NAME package.install_and_find_package
    COMMAND ${QUILLMARSH_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/package/install_and_consume.py
        ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CXX_COMPILER}
        ${PROJECT_SOURCE_DIR}/tests/data/php/picture-24x16.jpg ${QUILLMARSH_CONSUMER_FLAGS})
add_test(NAME package.readme_cpp_example
    COMMAND ${QUILLMARSH_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/package/readme_cpp_example.py
        ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${QUILLMARSH_CONSUMER_FLAGS})
set_tests_properties(package.install_and_find_package package.readme_cpp_example PROPERTIES TIMEOUT 600)
