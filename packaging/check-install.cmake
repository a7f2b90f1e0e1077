# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build under a prefix of its own, as a distribution other than Debian or a Flatpak
# would, and fails unless the program stands in bin and runs from there, with its desktop entry,
# metainfo and icons where the desktop looks for them.
string(RANDOM LENGTH 8 run)
set(prefix "${BINARY_DIR}/installed-${run}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/morvel share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/256x256/apps/${APP_ID}.png share/icons/hicolor/scalable/apps/${APP_ID}.svg
        share/icons/hicolor/symbolic/apps/${APP_ID}-symbolic.svg share/man/man6/morvel.6.gz)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "the install has no ${file}")
    endif()
endforeach()
if(EXISTS "${prefix}/games")
    message(FATAL_ERROR "the install has Debian's games folder")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        ${prefix}/bin/morvel --version
                OUTPUT_VARIABLE answer RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${prefix}")
if(failed OR NOT answer MATCHES "^morvel [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "the installed program answered --version with '${answer}' (${failed})")
endif()
