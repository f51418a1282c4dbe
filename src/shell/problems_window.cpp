#include "problems_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "compile/problem_fixes.h"
#include "compile/side_files.h"
#include "objects/items_file.h"
#include "script/commands.h"

namespace vm::shell {

QString SeverityText(Severity s) {
    switch (s) {
        case Severity::kError: return QCoreApplication::translate("ProblemsWindow", "błąd");
        case Severity::kWarning: return QCoreApplication::translate("ProblemsWindow", "ostrzeżenie");
        case Severity::kNote: return QCoreApplication::translate("ProblemsWindow", "uwaga");
    }
    return {};
}

QString WhereText(const Problem& p) {
    QString s;
    if (p.room > 0) s = QCoreApplication::translate("ProblemsWindow", "pom. %1").arg(p.room);
    if (p.room > 0 && p.column > 0) s += QStringLiteral(" K%1 R%2").arg(p.column).arg(p.row);
    if (p.object > 0) s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + QCoreApplication::translate("ProblemsWindow", "obiekt %1").arg(p.object);
    return s;
}

QString CountsText(int errors, int warnings) {
    return QCoreApplication::translate("ProblemsWindow", "Błędy: %1  Ostrzeżenia: %2").arg(errors).arg(warnings);
}

ProblemsWindow::ProblemsWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(tr("Problemy"));
    resize(560, 260);
    List = new QTreeWidget(this);
    List->setColumnCount(3);
    List->setHeaderLabels({tr("Waga"), tr("Co"), tr("Gdzie")});
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->header()->setStretchLastSection(false);
    List->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    FixButton = new QPushButton(tr("Napraw"), this);
    FixButton->setEnabled(false);
    Summary = new QLabel(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Summary, 1);
    buttons->addWidget(FixButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    connect(List, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        if (const Problem* p = Current(); p && on_jump) on_jump(*p);
    });
    connect(List, &QTreeWidget::currentItemChanged, this, [this] { UpdateFixButton(); });
    connect(FixButton, &QPushButton::clicked, this, [this] {
        if (const Problem* p = Current(); p && on_fix) on_fix(*p);
    });
    ShowProblems({});
}

void ProblemsWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (const Problem* p = Current(); p && on_jump) on_jump(*p);
        return;
    }
    QWidget::keyPressEvent(e);
}

const Problem* ProblemsWindow::Current() const {
    const int row = List->indexOfTopLevelItem(List->currentItem());
    return row >= 0 && std::size_t(row) < problems_.size() ? &problems_[std::size_t(row)] : nullptr;
}

void ProblemsWindow::UpdateFixButton() {
    const Problem* p = Current();
    FixButton->setEnabled(p && ProblemHasFix(*p));
}

void ProblemsWindow::ShowProblems(const std::vector<Problem>& problems) {
    // The line chosen stays chosen when the same problem is still listed.
    std::optional<Problem> chosen;
    if (const Problem* p = Current()) chosen = *p;
    problems_ = problems;
    List->clear();
    int errors = 0, warnings = 0, row = -1;
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        const Problem& p = problems_[i];
        errors += p.severity == Severity::kError;
        warnings += p.severity == Severity::kWarning;
        auto* item = new QTreeWidgetItem({SeverityText(p.severity), QString::fromStdString(p.text), WhereText(p)});
        item->setToolTip(1, QString::fromStdString(p.text));
        List->addTopLevelItem(item);
        if (chosen && row < 0 && p.code == chosen->code && p.room == chosen->room && p.column == chosen->column &&
            p.row == chosen->row && p.object == chosen->object)
            row = int(i);
    }
    if (row >= 0) List->setCurrentItem(List->topLevelItem(row));
    Summary->setText(problems_.empty() ? tr("Brak problemów") : CountsText(errors, warnings));
    UpdateFixButton();
}

ProblemsRunner::ProblemsRunner(QObject* parent) : QObject(parent), level_(NewLevel()) {}

ProblemsRunner::~ProblemsRunner() {
    if (thread_.joinable()) thread_.join();
}

bool ProblemsRunner::Busy() const { return running_ || waiting_.has_value(); }

void ProblemsRunner::Request(Input input) {
    if (running_) {
        waiting_ = std::move(input);
        return;
    }
    Start(std::move(input));
}

void ProblemsRunner::Start(Input input) {
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread([this, in = std::make_shared<Input>(std::move(input))] {
        BuildHooks hooks;
        // The editor's objects as they are now, not as last saved: written into an items file in
        // memory and read back as a build reads its file.
        const EditorProject& project = *in->project;
        const LevelObjects& objects = in->objects;
        hooks.load_items = [&](TrLevel& level, const std::string& path) {
            const std::string name = path.empty() ? "the editor's objects" : path;
            return ApplyItemsFile(WriteItemsFile(objects, project, level.kind, name), name, level);
        };
        hooks.items_in_memory = true;
        // The project's script runs as in a build, with a state of this check's own.
        script::ScriptState script_state;
        hooks.run_script = script::ScriptBuildStep(script_state);
        ProjectCheck check;
        try {
            check = CheckProject(project, *level_, session_, in->files, in->program_dir, hooks);
        } catch (const std::exception& e) {
            check.problems.push_back({Severity::kError, "check", 0, 0, 0, 0, e.what()});
        }
        QMetaObject::invokeMethod(
            this, [this, c = std::move(check), in]() mutable { Finished(std::move(c), std::move(in->project)); },
            Qt::QueuedConnection);
    });
}

ProjectPtr ProblemsRunner::TakeProjectBuffer() { return spare_ ? std::move(spare_) : NewProject(); }

void ProblemsRunner::Finished(ProjectCheck check, ProjectPtr used) {
    if (thread_.joinable()) thread_.join();
    running_ = false;
    spare_ = std::move(used);
    if (waiting_) {
        Input next = std::move(*waiting_);
        waiting_.reset();
        Start(std::move(next));
    }
    if (on_done) on_done(check);
}

}  // namespace vm::shell
