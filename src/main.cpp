// Opens the windowing system and runs the program on the real runtime.

#include "runtime/qtruntime.h"
#include "ui/program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Until the application object stands, the platform's complaints are held back, and a failure
// to open a display ends the program with one clear line instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs("morvel: cannot open a display; start it from a desktop session "
                   "(DISPLAY or WAYLAND_DISPLAY must be set)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);

    morvel::QtRuntime runtime;
    return morvel::runProgram(runtime);
}
