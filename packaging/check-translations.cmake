# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless every translation is well formed and translates every message of the template,
# none of them left fuzzy.
foreach(translation ${TRANSLATIONS})
    execute_process(COMMAND msgfmt --check --check-accelerators -o /dev/null ${translation}
                    RESULT_VARIABLE malformed ERROR_VARIABLE complaint)
    if(malformed OR complaint)
        message(FATAL_ERROR "${translation} is not well formed: ${complaint}")
    endif()
    execute_process(COMMAND msgcmp ${translation} ${TEMPLATE}
                    RESULT_VARIABLE incomplete ERROR_VARIABLE missing)
    if(incomplete)
        message(FATAL_ERROR "${translation} does not translate everything: ${missing}")
    endif()
endforeach()
