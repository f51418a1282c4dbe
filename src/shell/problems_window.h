#pragma once
// "Problemy": the project check's list, always current. One line per problem (severity, what,
// where); double-click or Enter jumps to its place, "Napraw" does its plain fix. The check runs
// off the window thread (ProblemsRunner) after every edit.
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "compile/build.h"
#include "compile/problems.h"
#include "objects/objects.h"
#include "project/model.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vm::shell {

// "błąd", "ostrzeżenie", "uwaga".
QString SeverityText(Severity s);
// "pom. 2 K3 R4, obiekt 7"; "" for a problem of the whole project.
QString WhereText(const Problem& p);
// "Błędy: 1  Ostrzeżenia: 2", as the status bar shows it.
QString CountsText(int errors, int warnings);

class ProblemsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProblemsWindow(QWidget* parent);
    void ShowProblems(const std::vector<Problem>& problems);
    const std::vector<Problem>& Problems() const { return problems_; }
    // The problem of the current line, or nullptr.
    const Problem* Current() const;

    QTreeWidget* List = nullptr;
    QPushButton* FixButton = nullptr;
    QLabel* Summary = nullptr;
    std::function<void(const Problem&)> on_jump, on_fix;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void UpdateFixButton();
    std::vector<Problem> problems_;
};

// Runs CheckProject on copies of the project and objects on a thread of its own; the result comes
// back on the window thread through `on_done`. A request while a check runs waits for it, and
// only the newest one runs then.
class ProblemsRunner : public QObject {
    Q_OBJECT
public:
    struct Input {
        ProjectPtr project;
        LevelObjects objects;
        BuildFiles files;
        std::string program_dir;
    };
    explicit ProblemsRunner(QObject* parent);
    ~ProblemsRunner() override;
    void Request(Input input);
    // A project to copy the next request's project into: one a finished check gave back (its
    // pages already in memory, so the copy costs the window thread little), else a new one.
    ProjectPtr TakeProjectBuffer();
    // True while a check runs or waits.
    bool Busy() const;
    std::function<void(const ProjectCheck&)> on_done;

private:
    void Start(Input input);
    void Finished(ProjectCheck check, ProjectPtr used);
    std::thread thread_;
    bool running_ = false;
    std::optional<Input> waiting_;
    ProjectPtr spare_;
    LevelPtr level_;        // used by the thread only while it runs
    BuildSession session_;  // likewise: the base level is read again only when its name changes
};

}  // namespace vm::shell
