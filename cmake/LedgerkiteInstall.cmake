# Installation in two components: "library" (libLedgerkite.a, its headers under
# include/ledgerkite and the package config, all under the prefix) and "php" (the
# extension module, which goes to the engine's own extension folder whatever the prefix).
include(CMakePackageConfigHelpers)
set(LEDGERKITE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Ledgerkite)

install(TARGETS Ledgerkite EXPORT LedgerkiteTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
install(DIRECTORY src/model src/storage src/Formula src/Biff
    DESTINATION ${LEDGERKITE_INSTALL_INCLUDEDIR} COMPONENT library
    FILES_MATCHING PATTERN "*.h")
install(EXPORT LedgerkiteTargets NAMESPACE Ledgerkite::
    DESTINATION ${LEDGERKITE_INSTALL_CMAKEDIR} COMPONENT library)

configure_package_config_file(cmake/LedgerkiteConfig.cmake.in
    ${PROJECT_BINARY_DIR}/LedgerkiteConfig.cmake INSTALL_DESTINATION ${LEDGERKITE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LedgerkiteConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LedgerkiteConfig.cmake ${PROJECT_BINARY_DIR}/LedgerkiteConfigVersion.cmake
    cmake/LedgerkiteLodePNG.cmake
    DESTINATION ${LEDGERKITE_INSTALL_CMAKEDIR} COMPONENT library)
