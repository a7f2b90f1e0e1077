# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tree's Python and shell scripts, those to come included, clean under flake8 and
# shellcheck.
add_test(NAME lint_scripts
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/support/lint-scripts ${PROJECT_SOURCE_DIR})
set_tests_properties(lint_scripts PROPERTIES LABELS lint)
