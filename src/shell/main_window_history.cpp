// How the main window applies a command and shows an undo or redo step: the lists, panels and
// fields refreshed, the step recorded with its label.
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "view/scene.h"
#include <QVBoxLayout>
#include <functional>
#include <string_view>

#include "field_undo_keys.h"
#include "help_windows.h"
#include "level/level_file.h"
#include "objects/object_room_commands.h"
#include "panel_keys.h"
#include "project/data_dir.h"
#include "project/file_error.h"
#include "project/project_file.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"
#include "project/text.h"
#include "prompts.h"
#include "solid_texture.h"
#include "texture_window.h"
#include "tool_window.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view_panel.h"

namespace vm::shell {

namespace {
QString FromCp1250(std::string_view text) { return QString::fromStdString(Cp1250ToUtf8(text)); }
}  // namespace

void TForm1::Apply(const CommandResult& r) {
    // The windows' refresh runs further commands (the position fields store what they show):
    // they belong to this step.
    ++apply_depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{apply_depth_};
    Form2->ApplyRoomList(r.room_list);
    // A renamed current room ("Właściw.") shows its new name in "Aktualne pomieszczenie".
    if (r.room_list.replace_selected && !r.refresh && HasCurrentRoom(*project_)) {
        const QListWidgetItem* entry = Form2->ListBox2->currentItem();
        Label2->setText(entry ? entry->text() : FromCp1250(project_->current().name.view()));
        FitInfoBoxes();
    }
    Form2->ApplyPortalList(r.portal_list);
    if (r.refresh) {
        Form2->ShowRoomPanel(*r.refresh);
        if (HasCurrentRoom(*project_)) {
            // The room list's entry for the room, as the list shows it.
            const QListWidgetItem* entry = Form2->ListBox2->currentItem();
            Label2->setText(entry ? entry->text() : FromCp1250(project_->current().name.view()));
            FitInfoBoxes();
        }
        // Another room may be lower than the height chosen for the last one.
        ClampSelectedHeight(*project_, state_);
        Label1->setText(QString::number(state_.selected_height + 1));
        StatusPanel1->setText(QString::fromStdString(r.refresh->dimension_text));
    }
    if (r.neighbour_spin) Form2->SetNeighbourSpin(*r.neighbour_spin);
    if (r.height_label) Label1->setText(QString::fromStdString(*r.height_label));
    if (r.dimension_text) StatusPanel1->setText(QString::fromStdString(*r.dimension_text));
    if (!r.status_text.empty()) StatusPanel0->setText(FromCp1250(r.status_text));
    if (!r.notice.empty()) ShowStatusMessage(FromCp1250(r.notice));
    // A command that made another room current shows it: the view frames the new room.
    SyncScene();
    if (!r.changed_sectors.empty()) FlashChangedSectors(r.changed_sectors);
    if (r.center_view) CenterView();
    else if (!view_->FollowRoom() && r.redraw) Redraw(r.redraw_parts);
    if (apply_depth_ == 1 && !showing_step_) {
        history_->Commit(step_label_, step_merges_);
        UpdateUndoItems();
    }
    step_label_.clear();
    step_merges_ = false;
    if (!r.message.empty()) CurrentPrompts().Message(this, windowTitle(), FromCp1250(r.message));
    ShowObjects();
}

void TForm1::RecordStep(const std::string& label) {
    if (showing_step_) return;
    history_->Commit(label);
    UpdateUndoItems();
}

void TForm1::NextStepIsPositionField() {
    if (apply_depth_ == 0) step_merges_ = true;
}

void TForm1::UpdateUndoItems() {
    // The history moved (a step, undo, redo, a project opened): the problems are checked again.
    ProblemsChanged();
    const std::string undo = history_->UndoLabel(), redo = history_->RedoLabel();
    UndoAction->setStatusTip(undo.empty() ? tr("Nie ma czego cofnąć")
                                          : tr("Cofa: %1").arg(QString::fromStdString(undo)));
    RedoAction->setStatusTip(redo.empty() ? tr("Nie ma czego ponowić")
                                          : tr("Ponawia: %1").arg(QString::fromStdString(redo)));
}

void TForm1::ShowHistoryStep(int room) {
    if (room < 0) return;
    showing_step_ = true;
    // What the status bar said of the step is no longer so (the log keeps it).
    StatusMessage->clear();
    StatusMessage->setToolTip({});
    Scene().changed_sectors.clear();
    const int shown_before = state_.current_room;
    state_.current_room = project_->current_room;
    // The neighbour room stays while it still exists (the refill below clears its field).
    const int neighbour = state_.neighbour_room <= project_->room_count ? state_.neighbour_room : 0;
    // The lists and the room panel from the project; no step is recorded while they fill.
    Form2->Reload();
    Form2->SetNeighbourSpin(neighbour);
    state_.neighbour_room = neighbour;
    if (HasCurrentRoom(*project_)) {
        // The room list's entry for the room, as the list shows it.
        const QListWidgetItem* entry = Form2->ListBox2->currentItem();
        Label2->setText(entry ? entry->text() : FromCp1250(project_->current().name.view()));
        StatusPanel1->setText(QString::fromStdString(DimensionText(project_->current())));
    } else {
        Label2->setText(tr("Brak"));
        StatusPanel1->clear();
    }
    FitInfoBoxes();
    // The room shown may be lower than the height chosen before.
    ClampSelectedHeight(*project_, state_);
    Label1->setText(QString::number(state_.selected_height + 1));
    ShowBuildTexts();
    ShowObjects();  // the step may have changed the objects
    showing_step_ = false;
    // Whatever the refresh brought into range belongs to the state shown, not to a new step.
    history_->Absorb();
    UpdateUndoItems();
    if (state_.current_room != shown_before) CenterView();
    else Redraw();
}

void TForm1::Undo1Click() { ShowHistoryStep(history_->Undo()); }
void TForm1::Redo1Click() { ShowHistoryStep(history_->Redo()); }

}  // namespace vm::shell
