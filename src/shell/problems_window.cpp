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
    if (p.room > 0 && p.column > 0)
        s += QLatin1Char(' ') + QCoreApplication::translate("ProblemsWindow", "K%1 R%2").arg(p.column).arg(p.row);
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
    // The place is short and always shown whole; the text takes the rest (whole in its tooltip).
    List->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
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
    FixButton->setEnabled(p && (can_fix ? can_fix(*p) : ProblemHasFix(*p)));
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
        // The check's sentence in the window's language, then the detail as the build and the CLI tell it.
        const QString title = QString::fromStdString(ProblemTitle(p)), detail = QString::fromStdString(p.text);
        auto* item = new QTreeWidgetItem({SeverityText(p.severity), title + QStringLiteral(" — ") + detail, WhereText(p)});
        item->setToolTip(1, title + QLatin1Char('\n') + detail);
        List->addTopLevelItem(item);
        if (chosen && row < 0 && p.code == chosen->code && p.room == chosen->room && p.column == chosen->column &&
            p.row == chosen->row && p.object == chosen->object)
            row = int(i);
    }
    if (row >= 0) List->setCurrentItem(List->topLevelItem(row));
    Summary->setText(problems_.empty() ? tr("Brak problemów") : CountsText(errors, warnings));
    UpdateFixButton();
}

MemoryLevel::MemoryLevel(QObject* parent) : QObject(parent) {
    worker_ = std::make_unique<plan::PlanLevelWorker>([this] {
        // On the worker's thread: the result is taken on the window's.
        QMetaObject::invokeMethod(this, [this] { Take(); }, Qt::QueuedConnection);
    });
}

MemoryLevel::~MemoryLevel() { worker_.reset(); }

ProjectPtr MemoryLevel::TakeProjectBuffer() { return worker_->TakeProjectBuffer(); }

uint64_t MemoryLevel::Ask(plan::PlanLevelWorker::Request request) {
    request.generation = ++asked_;
    worker_->Ask(std::move(request));
    return asked_;
}

bool MemoryLevel::Busy() const { return asked_ > 0 && (!last_ || last_->generation < asked_); }

void MemoryLevel::Take() {
    std::optional<plan::PlanLevelWorker::Result> r = worker_->Take();
    if (!r) return;
    // The level of the result held before goes back to the worker here.
    last_ = std::move(r);
    if (on_result) on_result(*last_);
}

}  // namespace vm::shell
