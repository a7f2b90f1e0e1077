# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree and runs lintian on it; fails on any error or
# warning.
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
