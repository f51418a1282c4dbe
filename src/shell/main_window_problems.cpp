// "Problemy" in the main window: the check after every edit, off the window thread; the counts
// in the status bar; jumps to a problem's place and its plain fix as one undo step.
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>
#include <cstring>

#include "compile/problem_fixes.h"
#include "main_window.h"
#include "objects/project_save.h"
#include "problems_window.h"
#include "tool_window.h"
#include "view/viewport.h"

namespace vm::shell {

void TForm1::StartProblems() {
    Problems = new ProblemsWindow(this);
    Problems->on_jump = [this](const Problem& p) { JumpToProblem(p); };
    Problems->on_fix = [this](const Problem& p) { FixProblemClick(p); };
    ProblemCountsPanel = new QLabel(this);
    ProblemCountsPanel->setObjectName(QStringLiteral("StatusProblems"));
    statusBar()->addPermanentWidget(ProblemCountsPanel);
    problems_runner_ = new ProblemsRunner(this);
    problems_runner_->on_done = [this](const ProjectCheck& check) {
        Problems->ShowProblems(check.problems);
        ProblemCountsPanel->setText(CountsText(check.Count(Severity::kError), check.Count(Severity::kWarning)));
    };
    // Edits that come in a burst (a drag, typing) are checked once, shortly after the last.
    problems_timer_ = new QTimer(this);
    problems_timer_->setSingleShot(true);
    problems_timer_->setInterval(150);
    connect(problems_timer_, &QTimer::timeout, this, &TForm1::RunProblemsCheck);
    ProblemsChanged();
}

void TForm1::ProblemsChanged() {
    if (problems_timer_) problems_timer_->start();
}

bool TForm1::ProblemsBusy() const {
    return (problems_timer_ && problems_timer_->isActive()) || (problems_runner_ && problems_runner_->Busy());
}

void TForm1::RunProblemsCheck() {
    ProblemsRunner::Input in;
    in.project = problems_runner_->TakeProjectBuffer();
    std::memcpy(static_cast<void*>(in.project.get()), project_.get(), sizeof(EditorProject));
    in.objects = objects_.level;
    in.files = ProjectBuildFiles(*project_, project_path_.toStdString());
    in.program_dir = ProgramDir().toStdString();
    problems_runner_->Request(std::move(in));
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
