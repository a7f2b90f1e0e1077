# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The C++ sources' form and their common faults, checked in the ordinary build alone: the
# sanitizers change neither.
if(MORVEL_SANITIZE)
    return()
endif()

# Every C++ file that git knows of or would add, formatted as .clang-format says; `make format`
# rewrites them so.
add_test(NAME format
         COMMAND bash -o pipefail -c
                 "git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror --style=file:.clang-format"
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The checks of .clang-tidy over every source under src/ as this build compiles it, and the
# headers there, with a clang-tidy on each core. run-clang-tidy takes the sources as a regular
# expression, so the source folder's name is escaped.
string(REGEX REPLACE "[][.*+?^$()|{}\\]" "\\\\\\0" sources "${PROJECT_SOURCE_DIR}/src/")
add_test(NAME tidy COMMAND run-clang-tidy -quiet -p ${PROJECT_BINARY_DIR} "^${sources}")

set_tests_properties(format tidy PROPERTIES LABELS lint)
