// The main window's side of the level's objects: the objects page, the panel keys, the third
// status panel, and the items file read by Open and written by Save.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "build_dialog.h"
#include "main_window.h"
#include "object_page.h"
#include "objects/items_file.h"
#include "objects/object_names.h"
#include "objects/trigger_editing.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/text.h"
#include "prompts.h"
#include "tool_window.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::shell {

namespace {
QString Utf8(const std::string& s) { return QString::fromStdString(s); }

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return uint8_t(c) <= ' '; });
}

// The project keeps the items file's name in 100 characters of code page 1250.
bool FitsItemsField(const std::string& utf8) { return Cp1250FitLoss(utf8, EditorProject{}.items_file_path.capacity).none(); }
}  // namespace

void TForm1::ApplyObjects(const ObjectCommandResult& r) {
    // The selection is what the command left; Apply shows the message, redraws and brings the
    // page and the status panel in line.
    const int selected = object_state_.selected;
    if (selected >= 0 && std::size_t(selected) < objects_.level.objects.size())
        selected_was_ = objects_.level.objects[std::size_t(selected)];
    Apply(r.result);
}

void TForm1::ShowObjects() {
    if (!Form2) return;
    FollowSelection(object_state_, objects_.level, selected_was_);
    const LevelObjects& level = objects_.level;
    // The selection lies in the current room; another room shown ends it.
    if (object_state_.selected >= 0 && level.objects[std::size_t(object_state_.selected)].room != project_->current_room)
        object_state_.selected = -1;
    const int selected = object_state_.selected;
    selected_was_ = selected >= 0 ? level.objects[std::size_t(selected)] : LevelObject{};
    const ObjectEditState& shown = object_state_;
    const int kind = selected >= 0 ? int(level.objects[std::size_t(selected)].kind) : -1;
    const bool light_fields = kind == int(ObjectKind::Light) && level.kind != 4;
    Form2->Objects->ShowObjects(RoomObjectEntries(*project_, level, project_->current_room), shown.selected,
                                FieldsOfSelected(*project_, level, shown), kind, light_fields);
    const int type = TypeToPlace(object_state_, level);
    const int kind_of_names = level.kind ? level.kind : int(level_->kind);
    Form2->Objects->ShowChosenType(type, type < 0 ? QString() : Utf8(ObjectTypeLabel(kind_of_names, type)));
    const int picked = Form2->LastPickedSector();
    Form2->Objects->ShowTriggers(Utf8(TriggerPageText(
        *project_, level, object_state_, project_->current_room,
        picked == view::kPickedNothing || picked == view::kPickedNeighbour ? 0 : picked, [&](int n) {
            const int index = ObjectOfItem(level, n);
            return index < 0 ? std::string() : ObjectName(level, level.objects[std::size_t(index)]);
        })));
    StatusPanel2->setText(Utf8(ObjectStatusText(*project_, level, object_state_)));
    StatusPanel2->setToolTip(StatusPanel2->text());
    Scene().selected_object = selected;
}

void TForm1::ShowObjectTypes() {
    if (level_->kind >= 1 && level_->kind <= 4) Form2->Objects->SetTypes(PlaceableTypes(*level_));
    else Form2->Objects->SetTypes({});
    ShowObjects();
}

void TForm1::ChooseObjectType(int type) {
    object_state_.chosen_type = type;
    ShowObjects();
}

void TForm1::SelectObjectIndex(int index) { ApplyObjects(SelectObject(object_state_, objects_.level, index)); }

void TForm1::PlaceObjectClick() {
    const int sector = Form2->LastPickedSector();
    if (sector == view::kPickedNothing || sector == view::kPickedNeighbour) {
        CurrentPrompts().Message(this, windowTitle(), QStringLiteral("Najpierw kliknij sektor pomieszczenia."));
        return;
    }
    ApplyObjects(PlaceChosenObject(*project_, objects_.level, object_state_, *level_, sector));
}

void TForm1::DeleteObjectClick() { ApplyObjects(DeleteSelectedObject(objects_.level, object_state_)); }

void TForm1::SetObjectFields(const ObjectFields& fields) {
    ApplyObjects(SetSelectedFields(*project_, objects_.level, object_state_, fields));
}

void TForm1::SetObjectsHidden(bool hidden) {
    objects_hidden_ = hidden;
    Redraw();
}

int TForm1::PickAndRedraw() {
    const int picked = Pick();
    Redraw();  // the pick left an empty frame
    return picked;
}

void TForm1::ObjectKey(int key) {
    switch (key) {
        case Qt::Key_Escape: ApplyObjects(EndSelection(object_state_)); return;
        case Qt::Key_Delete: ApplyObjects(DeleteSelectedObject(objects_.level, object_state_)); return;
        case Qt::Key_R: ApplyObjects(TurnSelectedObject(objects_.level, object_state_, 90)); return;
        default: break;
    }
    // Insert and M act on the sector under the mouse; an object there stands for its sector.
    const PickTarget target = DecodePick(PickAndRedraw(), view::kObjectNameBase, objects_.level);
    int sector = target.sector;
    if (target.object >= 0) {
        const LevelObject& o = objects_.level.objects[std::size_t(target.object)];
        if (o.room == project_->current_room && HasCurrentRoom(*project_)) {
            const int k = SectorOfPlace(project_->current(), o.x, o.z);
            sector = k >= 0 ? k + 1 : 0;
        }
    }
    if (key == Qt::Key_Insert) {
        if (sector > 0) Form2->SetLastPickedSector(sector);
        ApplyObjects(PlaceChosenObject(*project_, objects_.level, object_state_, *level_, sector));
    } else if (key == Qt::Key_M) {
        ApplyObjects(MoveSelectedObject(*project_, objects_.level, object_state_, sector));
    } else if (key == Qt::Key_T) {
        // The selected object acts from the sector under the mouse.
        const std::vector<int> sectors = sector > 0 ? std::vector<int>{sector} : std::vector<int>{};
        if (sector > 0) Form2->SetLastPickedSector(sector);  // the page shows that sector's triggers
        ApplyObjects(TriggerSelectedObject(*project_, objects_.level, object_state_, project_->current_room, sectors));
    }
}

// ---- The items file ----

bool TForm1::ObjectsSavedForBuild() {
    if (objects_.level == saved_objects_) return true;
    const QString text = QStringLiteral(
        "The objects have changes the items file does not hold yet, and the build reads the items file.\n"
        "Save the project and its items file first?");
    switch (CurrentPrompts().AskYesNoCancel(this, windowTitle(), text)) {
        case Answer::Yes: return Save1Click();
        case Answer::No: return true;
        default: return false;
    }
}

void TForm1::ReadProjectItems() {
    const std::string path = Cp1250ToUtf8(project_->items_file_path.view());
    if (Blank(path)) return;
    QString why;
    if (session_.last_base_level.empty() || level_->kind < 1 || level_->kind > 4) {
        why = QStringLiteral("The items file %1 was not read: its layout follows the base level, which is not open.")
                  .arg(Utf8(path));
    } else if (!FileExists(path)) {
        why = QStringLiteral("The items file %1 was not found.").arg(Utf8(path));
    } else {
        try {
            objects_.level = LoadItemsFileObjects(path, *project_, int(level_->kind));
            items_read_path_ = path;
            return;
        } catch (const FileError& e) {
            why = QStringLiteral("The items file was refused: %1").arg(Utf8(e.what()));
        }
    }
    CurrentPrompts().Message(this, windowTitle(),
                             why + QStringLiteral("\nThe project is open without its objects; Save does not write "
                                                  "over that file."));
}

bool TForm1::ItemsFileForSave(const QString& project_path, std::string& items_path) {
    items_path.clear();
    TForm7& form = *Build().Form7;
    std::string typed = form.Edit5->text().toStdString();
    if (Blank(typed)) typed.clear();
    // A file the objects came from is written again even when they are all gone; without
    // objects and without such a file nothing is written.
    if (objects_.level.objects.empty() && (typed.empty() || typed != items_read_path_)) return true;
    const std::string fallback = DefaultItemsPath(project_path.toStdString());
    if (!typed.empty() && typed != items_read_path_ && FileExists(typed)) {
        // A file that was refused or never read is not written over.
        const QString text =
            QStringLiteral("The items file %1 was not read by this project (refused or not opened), so Save does "
                           "not write over it.\nSave the objects to %2 instead?")
                .arg(Utf8(typed), Utf8(fallback));
        const bool fallback_free = fallback != typed && (!FileExists(fallback) || fallback == items_read_path_);
        if (!fallback_free) {
            CurrentPrompts().Message(this, windowTitle(),
                                     QStringLiteral("The items file %1 was not read by this project (refused or not "
                                                    "opened), so Save does not write over it. Choose another name.")
                                         .arg(Utf8(typed)));
            typed.clear();
        } else {
            switch (CurrentPrompts().AskYesNoCancel(this, windowTitle(), text)) {
                case Answer::Yes: typed = fallback; break;
                case Answer::No: return true;  // the project alone; the objects stay unsaved
                default: return false;
            }
        }
        if (typed.empty()) {
            const QString chosen = CurrentPrompts().SaveFileNameWithSuffix(
                this, QStringLiteral("Ust. przedmiotów"), QFileInfo(project_path).absolutePath(),
                QtFilter(kItemsFilter), QStringLiteral("itm"));
            if (chosen.isEmpty()) return false;
            typed = chosen.toStdString();
        }
    } else if (typed.empty()) {
        typed = fallback;
    }
    // The name must fit the project's field.
    while (!FitsItemsField(typed)) {
        CurrentPrompts().Message(this, windowTitle(),
                                 QStringLiteral("The items file name %1 does not fit the project's 100 characters "
                                                "(code page 1250). Choose a shorter one.")
                                     .arg(Utf8(typed)));
        const QString chosen = CurrentPrompts().SaveFileNameWithSuffix(
            this, QStringLiteral("Ust. przedmiotów"), QFileInfo(project_path).absolutePath(), QtFilter(kItemsFilter),
            QStringLiteral("itm"));
        if (chosen.isEmpty()) return false;
        typed = chosen.toStdString();
    }
    if (form.Edit5->text().toStdString() != typed) {
        form.Edit5->setText(Utf8(typed));
        StoreBuildTexts();
    }
    if (objects_.level.kind == 0 && (level_->kind < 1 || level_->kind > 4)) {
        CurrentPrompts().Message(this, windowTitle(),
                                 QStringLiteral("The items file's layout follows the base level: open one first."));
        return false;
    }
    items_path = typed;
    return true;
}

}  // namespace vm::shell
