# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless the README's key table, between its two marks, is the one the program's --help
# prints; the message gives the table to paste.
execute_process(COMMAND ${KEYTABLE} --markdown OUTPUT_VARIABLE expected RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "keytable failed")
endif()
file(READ ${README} readme)
string(REGEX MATCH "<!-- keys -->\n(.*)<!-- /keys -->" found "${readme}")
if(NOT CMAKE_MATCH_1 STREQUAL expected)
    message(FATAL_ERROR "the README's key table is not the program's; it should read:\n${expected}")
endif()
