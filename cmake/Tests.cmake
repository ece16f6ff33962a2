# One GoogleTest program per test folder (tests/model -> model_tests, ...), so
# each subsystem's suite builds and runs on its own.
find_package(GTest REQUIRED)
include(GoogleTest)

find_program(QUILLMARSH_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# The Apache POI program that judges saved files (tests/tools/PoiOracle.java),
# compiled against Debian's POI jars into the build tree.
find_package(Java 11 REQUIRED COMPONENTS Runtime Development)
set(QUILLMARSH_POI_JARS)
foreach(jar poi commons-collections4 commons-math3 commons-codec commons-logging)
    find_file(QUILLMARSH_JAR_${jar} ${jar}.jar PATHS /usr/share/java NO_DEFAULT_PATH REQUIRED)
    list(APPEND QUILLMARSH_POI_JARS ${QUILLMARSH_JAR_${jar}})
endforeach()
set(QUILLMARSH_POI_CLASSES ${CMAKE_BINARY_DIR}/poi-oracle)
string(REPLACE ";" ":" QUILLMARSH_POI_COMPILE_CLASSPATH "${QUILLMARSH_POI_JARS}")
set(QUILLMARSH_POI_CLASSPATH "${QUILLMARSH_POI_CLASSES}:${QUILLMARSH_POI_COMPILE_CLASSPATH}")
add_custom_command(
    OUTPUT ${QUILLMARSH_POI_CLASSES}/PoiOracle.class
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMARSH_POI_CLASSES}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${QUILLMARSH_POI_CLASSES}
            -cp ${QUILLMARSH_POI_COMPILE_CLASSPATH} ${CMAKE_SOURCE_DIR}/tests/tools/PoiOracle.java
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/PoiOracle.java
    COMMENT "Compiling the POI oracle"
    VERBATIM)
add_custom_target(poi_oracle ALL DEPENDS ${QUILLMARSH_POI_CLASSES}/PoiOracle.class)

foreach(suite model storage Formula Biff)
    file(GLOB_RECURSE suite_sources CONFIGURE_DEPENDS tests/${suite}/*.cpp)
    if(NOT suite_sources)
        continue()
    endif()
    set(target ${suite}_tests)
    # The file tests save workbooks holding pictures made by the model's image fixtures.
    if(suite STREQUAL "Biff")
        list(APPEND suite_sources tests/model/ImageFixtures.cpp)
    endif()
    add_executable(${target} ${suite_sources} tests/TestSupport.cpp)
    add_dependencies(${target} poi_oracle)
    target_include_directories(${target} PRIVATE tests)
    target_compile_options(${target} PRIVATE ${QUILLMARSH_WARNINGS})
    target_compile_definitions(${target} PRIVATE
        QUILLMARSH_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        QUILLMARSH_PYTHON="${QUILLMARSH_SYSTEM_PYTHON}"
        QUILLMARSH_JAVA="${Java_JAVA_EXECUTABLE}"
        QUILLMARSH_POI_CLASSPATH="${QUILLMARSH_POI_CLASSPATH}")
    target_link_libraries(${target} PRIVATE Ledgerkite GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 600)
endforeach()
