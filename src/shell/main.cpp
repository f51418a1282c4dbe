#include <QApplication>

#include "main_window.h"
#include "view_panel.h"

int main(int argc, char** argv) {
    // The 3D view draws in immediate mode: ask for a compatibility context before Qt makes any.
    vm::shell::UseViewGLFormat();

    QApplication app(argc, argv);
    vm::shell::TForm1 window;
    window.show();
    // A project named on the command line is opened at once.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) window.OpenFromCommandLine(args.at(1));
    return app.exec();
}
