# LodePNG ships no CMake package: this finds its header and library and gives them one
# imported target, Ledgerkite::LodePNG. The build and the installed package config both
# include this file, so the exported targets name that target, never a path of the machine
# that built them.
if(NOT TARGET Ledgerkite::LodePNG)
    find_library(LODEPNG_LIBRARY lodepng)
    find_path(LODEPNG_INCLUDE_DIR lodepng.h)
    if(LODEPNG_LIBRARY AND LODEPNG_INCLUDE_DIR)
        add_library(Ledgerkite::LodePNG UNKNOWN IMPORTED)
        set_target_properties(Ledgerkite::LodePNG PROPERTIES
            IMPORTED_LOCATION ${LODEPNG_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${LODEPNG_INCLUDE_DIR})
    endif()
endif()
