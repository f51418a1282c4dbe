// "Problemy" in the main window: the check after every edit, off the window thread, on the level
// built in memory that the plan shows too; the counts in the status bar; jumps to a problem's
// place and its plain fix as one undo step.
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>
#include <cstring>

#include "build_dialog.h"
#include "compile/problem_fixes.h"
#include "main_window.h"
#include "objects/project_save.h"
#include "plan/plan_build.h"
#include "problems_window.h"
#include "tool_window.h"
#include "view/viewport.h"

namespace vm::shell {

namespace {

// How long an edit waits for the next before the level is built in memory again.
constexpr int kLevelBuildDelayMs = 120;

}  // namespace

void TForm1::StartProblems() {
    Problems = new ProblemsWindow(this);
    Problems->on_jump = [this](const Problem& p) { JumpToProblem(p); };
    Problems->on_fix = [this](const Problem& p) { FixProblemClick(p); };
    Problems->can_fix = [this](const Problem& p) { return ProblemFixApplies(*project_, p); };
    ProblemCountsPanel = new QLabel(this);
    ProblemCountsPanel->setObjectName(QStringLiteral("StatusProblems"));
    statusBar()->addPermanentWidget(ProblemCountsPanel);
    memory_level_ = new MemoryLevel(this);
    memory_level_->on_result = [this](const plan::PlanLevelWorker::Result&) { TakeMemoryLevel(); };
    // Edits that come in a burst (a drag, typing) are built and checked once, shortly after the last.
    problems_timer_ = new QTimer(this);
    problems_timer_->setSingleShot(true);
    problems_timer_->setInterval(kLevelBuildDelayMs);
    connect(problems_timer_, &QTimer::timeout, this, &TForm1::AskMemoryLevel);
    ProblemsChanged();
}

void TForm1::ProblemsChanged() { LevelChanged(); }

void TForm1::LevelChanged() {
    if (problems_timer_) problems_timer_->start();
}

bool TForm1::ProblemsBusy() const {
    return (problems_timer_ && problems_timer_->isActive()) || (memory_level_ && memory_level_->Busy());
}

void TForm1::AskMemoryLevel() {
    if (problems_timer_) problems_timer_->stop();
    if (!memory_level_) return;  // the window is going
    plan::PlanLevelWorker::Request q;
    q.project = memory_level_->TakeProjectBuffer();
    std::memcpy(static_cast<void*>(q.project.get()), project_.get(), sizeof(EditorProject));
    // What F10 would build from: the build dialog's texts, the items file beside the project.
    q.files = Build().Form7->Files();
    q.files.items = ItemsFileOfProject(q.files.items, project_path_.toStdString());
    // The objects as the editor holds them stand in for the items file (once they have a layout).
    if (objects_.level.kind >= kKindTr1) q.objects = objects_.level;
    q.program_dir = ProgramDir().toStdString();
    memory_level_->Ask(std::move(q));
}

void TForm1::TakeMemoryLevel() {
    const plan::PlanLevelWorker::Result* r = memory_level_ ? memory_level_->Last() : nullptr;
    if (!r) return;
    Problems->ShowProblems(r->check.problems);
    ProblemCountsPanel->setText(CountsText(r->check.Count(Severity::kError), r->check.Count(Severity::kWarning)));
    if (plan_) TakePlanLevel();
}

void TForm1::ShowProblemsWindow() {
    if (!problems_placed_) {
        PlaceRect r;
        if (places_.problems.saved) {
            r = places_.problems.rect;
        } else {
            // Under the tool window when it is shown, else beside the main window.
            const QRect frame = Form2->isVisible() ? Form2->frameGeometry() : frameGeometry();
            r = Form2->isVisible() ? PlaceRect{frame.left(), frame.bottom() + 1, Problems->width(), Problems->height()}
                                   : PlaceRect{frame.right() + 1, frame.top(), Problems->width(), Problems->height()};
        }
        Problems->move(r.x, r.y);
        if (r.width > 0 && r.height > 0) Problems->resize(r.width, r.height);
        problems_placed_ = true;
    }
    Problems->show();
    Problems->raise();
    ProblemsChanged();
}

void TForm1::JumpToProblem(const Problem& p) {
    if (p.room >= 1 && p.room <= project_->room_count) {
        // As a click on the room list does: the list, the label and the panels follow.
        if (p.room != project_->current_room) Form2->ListBox2->setCurrentRow(p.room - 1);
        const EditorRoom& room = project_->room(p.room);
        if (p.column >= 1 && p.column <= room.num_x_sectors && p.row >= 1 && p.row <= room.num_z_sectors)
            MarkTriggerSector(SectorIndex(room.num_z_sectors, p.column, p.row), false, false);
    }
    if (p.object > 0) {
        const int index = ObjectOfItem(objects_.level, p.object - 1);
        if (index >= 0) SelectObjectIndex(index);
    }
    ShowObjects();
    CenterView();  // the room framed, its marked sector and object in it
}

void TForm1::FixProblemClick(const Problem& p) {
    if (!ProblemFixChangesRooms(p)) {
        ApplyObjects(FixProblem(*project_, objects_.level, p));
        return;
    }
    // A fix of the rooms works from the problem's room, made current as a jump makes it.
    JumpToProblem(p);
    step_label_ = tr("naprawa: przejście z pomieszczenia %1").arg(p.room).toStdString();
    Apply(FixRoomsProblem(*project_, p));
}

}  // namespace vm::shell
