#pragma once
// What the window tests share: one QApplication per process, prompts that record what the
// editor shows and answer from a script, a private settings folder, and small project files.
#include <QApplication>
#include <QStringList>
#include <deque>
#include <string>

#include "project/model.h"
#include "project/project_file.h"
#include "shell/prompts.h"
#include "support/temp_dir.h"
#include "view/room_builder.h"

namespace vm::test {

inline QApplication& App(const char* name) {
    static int argc = 1;
    static char arg0[64];
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        // A settings file written by a test goes to a folder of the build, never the user's own.
        if (qEnvironmentVariableIsEmpty("VM_CONFIG_DIR")) qputenv("VM_CONFIG_DIR", VM_BIN_DIR "/../tests/config");
        // Automatic copies and session locks too.
        qputenv("XDG_DATA_HOME", VM_BIN_DIR "/../tests/data-home");
        std::snprintf(arg0, sizeof arg0, "%s", name);
        app = new QApplication(argc, argv);
    }
    return *app;
}

class RecordingPrompts : public shell::Prompts {
public:
    RecordingPrompts() { shell::SetPrompts(this); }
    ~RecordingPrompts() override { shell::SetPrompts(nullptr); }

    void Message(QWidget*, const QString&, const QString& text) override { messages << text; }
    shell::Answer AskYesNoCancel(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return answer;
    }
    shell::Answer AskOkCancel(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return shell::Answer::Ok;
    }
    QString OpenFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
        dialogs << caption + QStringLiteral(" | ") + filter;
        return Next();
    }
    QString SaveFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
        dialogs << caption + QStringLiteral(" | ") + filter;
        return Next();
    }
    int ChooseFromList(QWidget*, const QString& caption, const QString&, const QStringList& entries) override {
        dialogs << caption;
        lists << entries;
        return choice < entries.size() ? choice : -1;
    }
    void BeginWait() override { ++waits; }
    void EndWait() override { --waits; }

    QStringList messages, questions, dialogs;
    QList<QStringList> lists;  // the entries of each list shown
    int choice = -1;           // the entry ChooseFromList picks; -1 = cancel
    std::deque<QString> file_names;  // answers of the file dialogs, in order; empty = cancel
    shell::Answer answer = shell::Answer::No;
    int waits = 0;

private:
    QString Next() {
        if (file_names.empty()) return {};
        QString n = file_names.front();
        file_names.pop_front();
        return n;
    }
};

// A project file with `rooms` rooms of 10 × 10 sectors; returns its path.
inline QString WriteGridProject(const TempDir& dir, const std::string& name, int rooms = 1,
                                const std::string& base_level = {}) {
    auto p = NewProject();
    for (int n = 1; n <= rooms; ++n) GridRoom(*p, n, 10, 10, 100 + 20 * n, 100);
    p->base_level_path.set(base_level);
    const std::string path = dir.file(name);
    SaveProject(*p, path);
    return QString::fromStdString(path);
}

// Points the editor's settings file into dir for the lifetime of the object.
class ConfigDir {
public:
    explicit ConfigDir(const TempDir& dir) : old_(qgetenv("VM_CONFIG_DIR")) {
        qputenv("VM_CONFIG_DIR", QByteArray::fromStdString(dir.path().string()));
    }
    ~ConfigDir() { qputenv("VM_CONFIG_DIR", old_); }

private:
    QByteArray old_;
};

}  // namespace vm::test
