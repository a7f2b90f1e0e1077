# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree and runs lintian on it; fails on any error or
# warning, and where the packaged program is not built hardened.
execute_process(COMMAND cpack -G DEB -B ${BINARY_DIR}/package
                WORKING_DIRECTORY ${BINARY_DIR} RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "cpack failed")
endif()
file(GLOB packages ${BINARY_DIR}/package/morvel_*.deb)
execute_process(COMMAND lintian --fail-on error,warning --suppress-tags-from-file /dev/null
                        ${packages}
                RESULT_VARIABLE clean)
if(NOT clean EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings in ${packages}")
endif()
file(REMOVE_RECURSE ${BINARY_DIR}/package/contents)
execute_process(COMMAND dpkg-deb -x ${packages} ${BINARY_DIR}/package/contents)
if(EXISTS ${BINARY_DIR}/package/contents/usr/bin/morvel)
    message(FATAL_ERROR "the package has the program in /usr/bin too")
endif()
execute_process(COMMAND ${HARDENING_CHECK} ${BINARY_DIR}/package/contents/usr/games/morvel
                RESULT_VARIABLE hardened)
if(NOT hardened EQUAL 0)
    message(FATAL_ERROR "the packaged program is not built hardened")
endif()
