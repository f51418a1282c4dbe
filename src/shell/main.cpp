#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

#include "i18n/translator.h"
#include "main_window.h"
#include "project/language.h"
#include "project/file_error.h"
#include "project/window_places.h"
#include "view_panel.h"
#include "vm_version.h"

namespace {

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Level editor for the classic Tomb Raider games."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.vlt"), QStringLiteral("The project to open."),
                                 QStringLiteral("[FILE.vlt]"));
}

void SetNames() {
    QCoreApplication::setApplicationName(QStringLiteral("vaultmason"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vm::kVersion));
}

// --help and --version print and end before anything needs a display. A command line the parser
// refuses here may hold the window toolkit's own options: the full start handles it.
void PrintHelpOrVersion(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(args)) return;
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!version && !parser.isSet(QStringLiteral("help"))) return;
    QCoreApplication app(argc, argv);  // the program's name in the usage line
    SetNames();
    if (version) parser.showVersion();
    parser.showHelp();
}

}  // namespace

int main(int argc, char** argv) {
    PrintHelpOrVersion(argc, argv);
    // The 3D view draws in immediate mode: ask for a compatibility context before Qt makes any.
    vm::shell::UseViewGLFormat();

    QApplication app(argc, argv);
    SetNames();
    QApplication::setDesktopFileName(QStringLiteral("org.vaultmason.Vaultmason"));
    // The installed icon of the menu entry, where the icon theme has it.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vaultmason.Vaultmason")));

    QCommandLineParser parser;
    AddOptions(parser);
    // An unknown option is refused with the usage rather than opened as a project.
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "vaultmason: %s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
    // Qt's own options are listed by the parser's own handling of --help-all, which exits.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(app);

    // The windows' language: the one chosen in the File menu, at the first start the system's.
    if (!vm::i18n::InstallLanguage(vm::ReadLanguage(vm::LanguageFile(), vm::SystemLanguage())))
        std::fprintf(stderr, "vaultmason: the translation could not be loaded; the windows stay Polish\n");

    vm::shell::TForm1 window;
    // The windows open where they were when the editor last ended.
    const std::string places_file = vm::WindowPlacesFile();
    window.RestoreWindowPlaces(vm::ReadWindowPlaces(places_file));
    window.show();
    // After an editor that did not end normally, its newest automatic copy is offered first;
    // otherwise a project named on the command line is opened at once.
    window.OpenAtStart(parser.positionalArguments());
    const int status = app.exec();
    try {
        vm::WriteWindowPlaces(places_file, window.CurrentWindowPlaces());
    } catch (const vm::FileError& e) {
        std::fprintf(stderr, "vaultmason: the window places were not kept: %s\n", e.what());
    }
    return status;
}
