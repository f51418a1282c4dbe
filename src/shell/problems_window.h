#pragma once
// "Problemy": the project check's list, always current. One line per problem (severity, what,
// where); double-click or Enter jumps to its place, "Napraw" does its plain fix. The check runs
// off the window thread (ProblemsRunner) after every edit.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "compile/problems.h"
#include "plan/plan_build.h"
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
    // Whether "Napraw" is offered for a problem (ProblemHasFix when unset).
    std::function<bool(const Problem&)> can_fix;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void UpdateFixButton();
    std::vector<Problem> problems_;
};

// The level built and checked in memory after an edit (plan::PlanLevelWorker, off the window
// thread): one build serves the problems list and the plan alike. Each result comes back on the
// window thread through `on_result` and is held, its level unchanged, until the next comes.
class MemoryLevel : public QObject {
    Q_OBJECT
public:
    explicit MemoryLevel(QObject* parent);
    ~MemoryLevel() override;
    // A project to copy the next request's project into: one a finished build gave back (its
    // pages already in memory, so the copy costs the window thread little), else a new one.
    ProjectPtr TakeProjectBuffer();
    // Asks for the level of the request (the newest request wins); gives it its generation.
    uint64_t Ask(plan::PlanLevelWorker::Request request);
    // True from a request until its result has come back.
    bool Busy() const;
    // The result held, or nullptr.
    const plan::PlanLevelWorker::Result* Last() const { return last_ ? &*last_ : nullptr; }
    // The generation of the newest request.
    uint64_t Asked() const { return asked_; }
    std::function<void(const plan::PlanLevelWorker::Result&)> on_result;

private:
    void Take();
    std::optional<plan::PlanLevelWorker::Result> last_;
    uint64_t asked_ = 0;
    std::unique_ptr<plan::PlanLevelWorker> worker_;  // last: its thread ends first
};

}  // namespace vm::shell
