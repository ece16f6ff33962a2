# One GoogleTest program per test folder (tests/model -> model_tests, ...), so
# each subsystem's suite builds and runs on its own.
find_package(GTest REQUIRED)
include(GoogleTest)

find_program(QUILLMARSH_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

foreach(suite model storage Formula Biff)
    file(GLOB_RECURSE suite_sources CONFIGURE_DEPENDS tests/${suite}/*.cpp)
    if(NOT suite_sources)
        continue()
    endif()
    set(target ${suite}_tests)
    add_executable(${target} ${suite_sources} tests/TestSupport.cpp)
    target_include_directories(${target} PRIVATE tests)
    target_compile_options(${target} PRIVATE ${QUILLMARSH_WARNINGS})
    target_compile_definitions(${target} PRIVATE
        QUILLMARSH_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        QUILLMARSH_PYTHON="${QUILLMARSH_SYSTEM_PYTHON}")
    target_link_libraries(${target} PRIVATE Ledgerkite GTest::gtest_main)
    if(suite STREQUAL "Biff")
        # The real-file tests hand pictures to other programs' writers.
        target_sources(${target} PRIVATE tests/model/ImageFixtures.cpp)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 600)
endforeach()
