# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# morvel_library(<name> SOURCES <files>... [PUBLIC <links>...] [PRIVATE <links>...])
#
# The static library of the calling folder under src/, linked PUBLIC with what its headers include
# and PRIVATE with what only its sources include. Its headers are included as "<folder>/<file>.h"
# through a build-tree folder that holds nothing but a link to the source folder, so a library
# sees its own headers and those of the libraries it links (their PUBLIC links too) and no
# others: an include of a layer it does not link fails to compile.
function(morvel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 LIBRARY "" "" "SOURCES;PUBLIC;PRIVATE")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(include_dir ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)

    add_library(${name} STATIC ${LIBRARY_SOURCES})
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC ${LIBRARY_PUBLIC}
                          PRIVATE ${LIBRARY_PRIVATE} morvel_build_flags)
endfunction()
