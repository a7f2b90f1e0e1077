# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the manual page from its template, with the key table that the program's --help prints.
execute_process(COMMAND ${KEYTABLE} --man OUTPUT_VARIABLE KEYS OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "keytable failed")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
