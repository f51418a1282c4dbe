#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

#include "main_window.h"
#include "view_panel.h"
#include "vm_version.h"

int main(int argc, char** argv) {
    // The 3D view draws in immediate mode: ask for a compatibility context before Qt makes any.
    vm::shell::UseViewGLFormat();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vaultmason"));
    QApplication::setApplicationVersion(QString::fromLatin1(vm::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.vaultmason.Vaultmason"));
    // The installed icon of the menu entry, where the icon theme has it.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vaultmason.Vaultmason")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Level editor for the classic Tomb Raider games."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.vlt"), QStringLiteral("The project to open."),
                                 QStringLiteral("[FILE.vlt]"));
    // An unknown option is refused with the usage rather than opened as a project.
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "vaultmason: %s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
    // Qt's own options are listed by the parser's own handling of --help-all, which exits.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(app);

    vm::shell::TForm1 window;
    window.show();
    // After an editor that did not end normally, its newest automatic copy is offered first;
    // otherwise a project named on the command line is opened at once.
    window.OpenAtStart(parser.positionalArguments());
    return app.exec();
}
