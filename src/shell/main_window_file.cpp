// The File menu of the main window: new, open, save, save as, the recent files and the question
// before changes are dropped.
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
#include <QVBoxLayout>
#include <functional>
#include <string_view>

#include "field_undo_keys.h"
#include "compile/build_output.h"
#include "help_windows.h"
#include "level/level_file.h"
#include "objects/object_room_commands.h"
#include "panel_keys.h"
#include "project/data_dir.h"
#include "project/file_error.h"
#include "project/merge_extract.h"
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
const QString kProjectFilter = QStringLiteral("Vaultmason's File  (*.VLT)");
const QString kCaption = QStringLiteral("Vorlund's Vaultmason");
const QString kCaptionWithPath = QStringLiteral("Vorlund's Vaultmason - ");
// The property a recent-file item carries: its entry in the list. The items are found by it, not
// by where they stand in the File menu.
constexpr char kRecentEntry[] = "recentEntry";

}  // namespace

void TForm1::ClearProject() {
    vm::ClearProject(*project_);
    objects_.level = LevelObjects{};
    objects_.undo_room = 0;
    object_state_ = ObjectEditState{};
    items_owner_ = {};
    items_field_given_.clear();
    unnamed_builds_.clear();
    history_->Reset();  // the windows' refresh below is no step
    project_path_.clear();
    // A new project starts with empty build settings, but for the base level still in memory,
    // whose textures its rooms are painted with.
    if (level_->kind >= 1 && level_->kind <= 4) project_->base_level_path.set(Utf8ToCp1250(session_.last_base_level));
    ShowBuildTexts();
    ResetWindows(1);
    ShowObjects();
    SetCaption(kCaption + QLatin1Char(' '));
    history_->Reset();
    UpdateUndoItems();
}

void TForm1::ResetWindows(int current_room) {
    state_.current_room = current_room;
    state_.neighbour_room = 0;
    state_.selected_height = 0;
    Form2->Reload();
    Form2->SetNeighbourSpin(0);
    Label1->setText(QStringLiteral("1"));
    // Until a room is shown as current, the label and the dimension text name none.
    Label2->setText(tr("Brak"));
    StatusPanel1->clear();
    FitInfoBoxes();
    ForgetPlanQuery();
}

// Wraps the panel in a CommandResult so that Apply fills what ResetWindows left blank: the room's
// name, the clamped height and the dimension text. Without a panel nothing is shown or recorded.
void TForm1::RefreshCurrentRoom() {
    if (auto panel = vm::RefreshCurrentRoom(*project_, *buffers_)) {
        CommandResult r;
        r.refresh = std::move(panel);
        Apply(r);
    }
}

void TForm1::New1Click() {
    if (!ConfirmDiscard()) return;
    WaitCursor wait;
    ClearProject();
    MarkSaved();
    Redraw();
}

void TForm1::Open1Click() {
    if (!ConfirmDiscard()) return;
    const QString dir = project_path_.isEmpty() ? QString() : QFileInfo(project_path_).absolutePath();
    const QString path = CurrentPrompts().OpenFileName(this, tr("Otwórz plik VLT"), dir, kProjectFilter);
    if (path.isEmpty()) return;
    OpenProjectFile(path);
}

bool TForm1::OpenFromCommandLine(const QString& path) { return OpenProjectFile(path); }

bool TForm1::OpenProjectFile(const QString& path, const QString& read_from) {
    WaitCursor wait;
    QString failure;
    try {
        switch (OpenProject((read_from.isEmpty() ? path : read_from).toStdString(), *project_)) {
            case OpenResult::Opened: break;
            case OpenResult::OldFormat: failure = QString::fromLatin1(kOldFormatMessage); break;
            case OpenResult::NotProjectFile:
                // Nothing was loaded. Only files that opened go into the recent list.
                failure = QString::fromLatin1(kErrorOpeningMessage) + QLatin1Char('\n') + QString::fromLatin1(kInvalidVltMessage);
                state_.neighbour_room = 0;
                break;
        }
    } catch (const FileError& e) {
        failure = QString::fromLatin1(kErrorOpeningMessage) + QLatin1Char('\n') + QString::fromStdString(e.what());
    }
    if (!failure.isEmpty()) {
        CenterView();
        CurrentPrompts().Message(this, windowTitle(), failure);
        return false;
    }

    history_->Reset();  // the windows' refresh below is no step
    // The project's own name stays the same file whatever folder the editor runs in, and so does
    // the items file named after it.
    const QString opened = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    project_path_ = opened;
    ResetWindows(project_->current_room);
    RefreshCurrentRoom();
    SetCaption(opened.isEmpty() ? kCaption + QLatin1Char(' ') : kCaptionWithPath + opened);
    ShowBuildTexts();
    objects_.level = LevelObjects{};
    objects_.undo_room = 0;
    object_state_ = ObjectEditState{};
    items_owner_ = {};
    unnamed_builds_.clear();
    items_field_given_ = Cp1250ToUtf8(project_->items_file_path.view());
    ReadProjectBaseLevel();
    ReadProjectItems();
    ShowObjects();
    if (!opened.isEmpty()) AddRecentFile(opened);
    // What Open itself brings into range is not the user's change.
    history_->Reset();
    UpdateUndoItems();
    MarkSaved();
    CenterView();
    return true;
}

void TForm1::ReadProjectBaseLevel() {
    const std::string base = Cp1250ToUtf8(project_->base_level_path.view());
    // No path or a missing file passes without a word; only a failed load is reported, and the
    // opening goes on in either case.
    if (base.empty() || !QFileInfo(QString::fromStdString(base)).isFile()) return;
    QString failure;
    if (!LoadBaseLevel(base, &failure)) CurrentPrompts().Message(this, windowTitle(), failure);
}

bool TForm1::Save1Click() {
    if (project_path_.isEmpty()) return SaveAs1Click();
    return SaveProjectFile(project_path_);
}

bool TForm1::SaveAs1Click() {
    const QString dir = project_path_.isEmpty() ? QString() : QFileInfo(project_path_).absolutePath();
    const QString path = CurrentPrompts().SaveFileNameWithSuffix(this, tr("Zapisz plik VLT"), dir,
                                                                 kProjectFilter, QStringLiteral("vlt"));
    if (path.isEmpty()) return false;
    return SaveProjectFile(path);
}

bool TForm1::SaveProjectFile(const QString& name) {
    const QString path = QFileInfo(name).absoluteFilePath();
    WaitCursor wait;
    StoreBuildTexts();
    ItemsSavePlan plan;
    if (!ItemsFileForSave(path, plan)) return false;
    // The texts Save fills in itself (the items file's name) belong to the saved state: they are
    // no step of their own, else the first undo after a save would only take them back.
    history_->Absorb();
    const int kind = ItemsLayoutKind(objects_.level, int(level_->kind));
    const ProjectSaveResult r = SaveProjectFiles(*project_, path.toStdString(), objects_.level, kind, plan, save_hooks_);
    if (!r.saved) {
        CurrentPrompts().Message(this, windowTitle(), QString::fromStdString(r.message));
        return false;
    }
    if (!r.items_written.empty()) items_owner_ = {path.toStdString(), r.items_written};
    // The levels built before the project had a name are its own builds.
    if (project_path_.isEmpty())
        for (const std::string& output : unnamed_builds_)
            if (LastBuildOf(BuiltLevelsFile(), output) == std::string()) RecordBuild(BuiltLevelsFile(), output, path.toStdString());
    unnamed_builds_.clear();
    project_path_ = path;
    items_field_given_ = Cp1250ToUtf8(project_->items_file_path.view());
    SetCaption(kCaptionWithPath + path);
    AddRecentFile(path);
    MarkSaved(r);
    return true;
}

void TForm1::Exit1Click() { close(); }

void TForm1::MarkSaved(const ProjectSaveResult& saved) {
    saved_fingerprint_ = BytesFingerprint(saved.project);
    texts_changed_ = false;
    if (saved.objects_saved) saved_objects_ = objects_.level;
    else saved_objects_.reset();
    autosaved_fingerprint_ = AutosaveFingerprint();
    history_->MarkSaved();
    UpdateUndoItems();
}

void TForm1::MarkSaved() {
    ProjectSaveResult now;
    now.project = EncodeProject(*project_);
    now.objects_saved = true;
    MarkSaved(now);
}

bool TForm1::HasUnsavedChanges() const {
    return texts_changed_ || !saved_objects_ || objects_.level != *saved_objects_ ||
           ProjectFingerprint(*project_) != saved_fingerprint_;
}

bool TForm1::ConfirmDiscard() {
    if (!HasUnsavedChanges()) return true;
    switch (CurrentPrompts().AskYesNoCancel(this, windowTitle(), tr("Zapisać zmiany w projekcie?"))) {
        case Answer::Yes: return Save1Click();
        case Answer::No: return true;
        default: return false;
    }
}

void TForm1::AddRecentFile(const QString& path) {
    if (!recent_.Add(path))
        ShowStatusMessage(tr("Nie zapisano listy ostatnich plików: %1").arg(recent_.File()));
    UpdateRecentMenu();
}

QList<QAction*> TForm1::RecentActions() const {
    QList<QAction*> items;
    for (QAction* a : File1->actions())
        if (a->property(kRecentEntry).isValid()) items << a;
    return items;
}

void TForm1::UpdateRecentMenu() {
    const QStringList& entries = recent_.Entries();
    const QList<QAction*> items = RecentActions();
    // Items already in the menu are reused and were connected when made; connecting them again
    // would run Open_dinamic twice on one click. With 2 items and 3 entries, one item is added.
    for (int i = 0; i < entries.size(); ++i) {
        QAction* a;
        if (i < items.size()) {
            a = items[i];
        } else {
            a = File1->addAction(QString());
            connect(a, &QAction::triggered, this, &TForm1::Open_dinamic);
        }
        a->setProperty(kRecentEntry, i);
        // A '&' of the path is doubled so the caption shows it.
        QString shown = entries[i];
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The caption counts from one while the property counts from zero: entry 0 with the path
        // R&D.vlt reads &1 R&&D.vlt. The path goes in last, so a % in it is not taken for a
        // placeholder.
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    }
}

void TForm1::Open_dinamic() {
    auto* a = qobject_cast<QAction*>(sender());
    if (!a) return;
    const QVariant entry = a->property(kRecentEntry);
    if (entry.isValid()) OpenRecent(entry.toInt());
}

void TForm1::OpenRecent(int entry) {
    const QStringList& entries = recent_.Entries();
    if (entry < 0 || entry >= entries.size()) return;
    // A copy, since ConfirmDiscard may save and so add to the recent list before the path is used.
    const QString path = entries[entry];
    // Checked before ConfirmDiscard, so nobody is asked to save for a file that is gone. The entry
    // stays in the list.
    if (!QFileInfo::exists(path)) {
        CurrentPrompts().Message(this, windowTitle(), QStringLiteral(" File not Found! "));
        return;
    }
    if (!ConfirmDiscard()) return;
    OpenProjectFile(path);
}

}  // namespace vm::shell
