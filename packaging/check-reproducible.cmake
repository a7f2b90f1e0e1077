# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice, from two clean clones of the same commit in folders of
# different names, cloned at different times, and fails unless the two are identical byte for
# byte.
string(RANDOM LENGTH 8 run)
set(work "${WORK_DIR}/reproducible-${run}")
file(REMOVE_RECURSE "${work}")
set(packages "")
# The second clone is made from the first, so that a commit made meanwhile comes into neither.
set(origin "${SOURCE_DIR}")
foreach(clone first/morvel second/elsewhere)
    set(source "${work}/${clone}")
    execute_process(COMMAND git clone -q "${origin}" "${source}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot clone ${origin}")
    endif()
    set(origin "${source}")
    file(MAKE_DIRECTORY "${source}/build")
    foreach(step
            "cmake;-S;${source};-B;${source}/build;-G;Ninja;-DCMAKE_BUILD_TYPE=RelWithDebInfo;-DBUILD_TESTING=OFF"
            "cmake;--build;${source}/build;--target;morvel;compressed_docs;listing"
            "cpack;-G;DEB;-B;${source}/build/package")
        execute_process(COMMAND ${step} WORKING_DIRECTORY "${source}/build"
                        RESULT_VARIABLE failed OUTPUT_QUIET)
        if(failed)
            message(FATAL_ERROR "failed in ${source}: ${step}")
        endif()
    endforeach()
    file(GLOB package "${source}/build/package/morvel_*.deb")
    list(APPEND packages "${package}")
    # A second later, so that the second clone's files carry other times.
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
endforeach()
list(GET packages 0 first)
list(GET packages 1 second)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${first}" "${second}"
                RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "the two packages differ: ${first} ${second}")
endif()
file(REMOVE_RECURSE "${work}")
message(STATUS "the two packages are identical")
