#include <QApplication>

#include "main_window.h"
#include "view_panel.h"

int main(int argc, char** argv) {
    // The 3D view draws in immediate mode: ask for a compatibility context before Qt makes any.
    vm::shell::UseViewGLFormat();

    QApplication app(argc, argv);
    vm::shell::TForm1 window;
    window.show();
    // After an editor that did not end normally, its newest automatic copy is offered first;
    // otherwise a project named on the command line is opened at once.
    const bool recovered = window.OfferRecovery();
    const QStringList args = QApplication::arguments();
    if (!recovered && args.size() > 1) window.OpenFromCommandLine(args.at(1));
    return app.exec();
}
