// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's key table for the manual page (--man: roff paragraphs) or the README
// (--markdown: a table), so that both say what --help says.

#include "ui/keytable.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool man = argc == 2 && std::strcmp(argv[1], "--man") == 0;
    const bool markdown = argc == 2 && std::strcmp(argv[1], "--markdown") == 0;
    if (!man && !markdown) {
        std::fprintf(stderr, "usage: keytable --man | --markdown\n");
        return 2;
    }
    if (markdown)
        std::printf("| Key | What it does |\n|---|---|\n");
    for (const morvel::KeyHelp& key : morvel::keyTable) {
        if (man)
            std::printf(".TP\n.B %s\n%s.\n", key.keys, key.what);
        else
            std::printf("| %s | %s |\n", key.keys, key.what);
    }
    return 0;
}
