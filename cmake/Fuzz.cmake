# The libFuzzer target LoadFuzzer (QUILLMARSH_FUZZ=ON, clang only). The library
# is instrumented for coverage and the sanitizers by the options set before it;
# the harness links libFuzzer's driver. tests/fuzz/run-fuzzer.sh builds and runs it.
add_executable(LoadFuzzer tests/fuzz/LoadFuzzer.cpp)
target_compile_options(LoadFuzzer PRIVATE ${QUILLMARSH_WARNINGS})
target_link_options(LoadFuzzer PRIVATE -fsanitize=fuzzer)
target_link_libraries(LoadFuzzer PRIVATE Ledgerkite)

# fuzz_seeds: the workbooks of the independent writers (tests/fuzz/make_seeds.py), whole
# and cut to the fuzzer's maximum input length, written into seeds/ once per build (the
# stamp names the length, so a new length writes them again).
if(NOT QUILLMARSH_BUILD_TESTS)
    message(FATAL_ERROR "QUILLMARSH_FUZZ needs QUILLMARSH_BUILD_TESTS: its seeds come from the tests' oracle writers")
endif()
set(QUILLMARSH_FUZZ_MAX_LEN 131072 CACHE STRING "The fuzzer's maximum input length, in bytes")
set(QUILLMARSH_FUZZ_SEEDS ${PROJECT_BINARY_DIR}/seeds)
file(GLOB QUILLMARSH_FUZZ_SEED_TOOLS CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/tests/fuzz/make_seeds.py ${PROJECT_SOURCE_DIR}/tests/tools/corpus_*.p?
    ${PROJECT_SOURCE_DIR}/tests/tools/office_convert.py)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/seeds-written-${QUILLMARSH_FUZZ_MAX_LEN}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLMARSH_FUZZ_SEEDS}
    COMMAND ${QUILLMARSH_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/fuzz/make_seeds.py ${QUILLMARSH_FUZZ_SEEDS}
            ${QUILLMARSH_FUZZ_MAX_LEN} ${Java_JAVA_EXECUTABLE} ${QUILLMARSH_POI_CLASSPATH}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/seeds-written-${QUILLMARSH_FUZZ_MAX_LEN}
    DEPENDS ${QUILLMARSH_FUZZ_SEED_TOOLS} ${QUILLMARSH_POI_CLASSES}/PoiOracle.class
    COMMENT "Writing the fuzz seeds with POI, Spreadsheet::WriteExcel, LibreOffice and xlwt"
    VERBATIM)
add_custom_target(fuzz_seeds DEPENDS ${PROJECT_BINARY_DIR}/seeds-written-${QUILLMARSH_FUZZ_MAX_LEN})
