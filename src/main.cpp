// Builds the real runtime and the main window, runs start-up and the event loop.

#include "runtime/qtruntime.h"
#include "ui/form1.h"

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
    QApplication::setApplicationName(QStringLiteral("Morvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvel"));

    morvel::QtRuntime runtime;
    morvel::Form1 form(runtime);
    form.load();
    form.show();
    return application.exec();
}
