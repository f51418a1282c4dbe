#pragma once
// What the tool-window tests share: one application, prompts that answer file dialogs and
// record messages, and a way to answer a modal dialog once it is shown.
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "shell/prompts.h"

// QStrings in test failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vm::shell::test {

// The application, made once. The editor's data files come from the build's bin folder and its
// settings file goes to a folder of the build (unless the environment names others).
inline QApplication& App() {
    static const bool env = [] {
        setenv("VM_DATA_DIR", VM_BIN_DIR, 0);
        setenv("VM_CONFIG_DIR", VM_BIN_DIR "/../tests/config", 0);
        return true;
    }();
    (void)env;
    static int argc = 1;
    static char name[] = "shell_tool_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: its teardown after main() would outlive the GL and window-system state.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class RecordingPrompts : public Prompts {
public:
    RecordingPrompts() { SetPrompts(this); }
    ~RecordingPrompts() override { SetPrompts(nullptr); }
    void Message(QWidget*, const QString&, const QString& text) override { messages << text; }
    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    Answer AskOkCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    QString OpenFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
        dialogs << caption + QLatin1Char('|') + filter;
        return file_to_choose;
    }
    QString SaveFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
        dialogs << caption + QLatin1Char('|') + filter;
        return file_to_choose;
    }
    void BeginWait() override { ++waits; }
    void EndWait() override {}

    QStringList messages;
    QStringList dialogs;
    QString file_to_choose;
    int waits = 0;
};

// Runs `act` as soon as `dialog` is shown modally (act then closes it with one of its buttons).
inline void WhenShown(QDialog* dialog, std::function<void()> act, int tries = 200) {
    QTimer::singleShot(5, [dialog, act, tries] {
        if (dialog->isVisible()) act();
        else if (tries > 0) WhenShown(dialog, act, tries - 1);
    });
}

}  // namespace vm::shell::test
