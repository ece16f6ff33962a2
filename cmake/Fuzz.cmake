# The libFuzzer target LoadFuzzer (QUILLMARSH_FUZZ=ON, clang only). The library
# is instrumented for coverage and the sanitizers by the options set before it;
# the harness links libFuzzer's driver. tests/fuzz/run-fuzzer.sh builds and runs it.
add_executable(LoadFuzzer tests/fuzz/LoadFuzzer.cpp)
target_compile_options(LoadFuzzer PRIVATE ${QUILLMARSH_WARNINGS})
target_link_options(LoadFuzzer PRIVATE -fsanitize=fuzzer)
target_link_libraries(LoadFuzzer PRIVATE Ledgerkite)
