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
}  // namespace

void TForm1::ApplyObjects(const ObjectCommandResult& r) {
    // The selection is what the command left; Apply shows the message, redraws and brings the
    // page and the status panel in line.
    const int selected = object_state_.selected;
    // ShowObjects, which Apply calls last, hands selected_was_ to FollowSelection; it must be the
    // object as the command left it, not as it stood before the command. The range check covers
    // -1, for no selection, and an index past the end.
    if (selected >= 0 && std::size_t(selected) < objects_.level.objects.size())
        selected_was_ = objects_.level.objects[std::size_t(selected)];
    // The object commands speak UTF-8; Apply shows the project's code page.
    CommandResult shown = r.result;
    shown.message = Utf8ToCp1250(shown.message);
    shown.notice = Utf8ToCp1250(shown.notice);
    Apply(shown);
}

void TForm1::ShowObjects() {
    if (!Form2) return;
    FollowSelection(object_state_, objects_.level, selected_was_);
    const LevelObjects& level = objects_.level;
    // The selection outlives a change of the current room: T and "Dodaj" of another room use it.
    const int selected = object_state_.selected;
    selected_was_ = selected >= 0 ? level.objects[std::size_t(selected)] : LevelObject{};
    const ObjectEditState& shown = object_state_;
    const int kind = selected >= 0 ? int(level.objects[std::size_t(selected)].kind) : -1;
    Form2->Objects->ShowObjects(RoomObjectEntries(*project_, level, project_->current_room), shown.selected,
                                FieldsOfSelected(*project_, level, shown), kind, EditableLightFields(level, shown),
                                EditableSecondIntensity(level, shown), EditableStaticColour(level, shown));
    const int type = TypeToPlace(object_state_, level);
    const int kind_of_names = ItemsLayoutKind(level, int(level_->kind));
    if (object_state_.chosen_kind != ObjectKind::Item)
        Form2->Objects->ShowChosenKind(object_state_.chosen_kind, object_state_.chosen_number,
                                       Utf8(SoundName(kind_of_names, object_state_.chosen_number)));
    else
        Form2->Objects->ShowChosenType(type, type < 0 ? QString() : Utf8(ObjectTypeLabel(kind_of_names, type)));
    // The marked sectors' triggers are the trigger part's; the text lists those of the selection.
    Form2->Objects->ShowTriggers(Utf8(TriggerPageText(*project_, level, object_state_, project_->current_room, 0, [&](int n) {
        const int index = ObjectOfItem(level, n);
        return index < 0 ? std::string() : ObjectName(level, level.objects[std::size_t(index)]);
    })));
    ShowTriggerPanel();
    StatusPanel2->setText(Utf8(ObjectStatusText(*project_, level, object_state_)));
    StatusPanel2->setToolTip(StatusPanel2->text());
    Scene().selected_object = selected;
    const int room = project_->current_room;
    Form2->ShowAlternate(AlternateOf(level, room), BaseOfAlternate(level, room));
    PlanChanged();
}

void TForm1::ShowObjectTypes() {
    if (level_->kind >= 1 && level_->kind <= 4)
        Form2->Objects->SetTypes(PlaceableTypes(*level_), PlaceableStatics(*level_), PlaceableSounds(*level_),
                                 int(level_->kind));
    else Form2->Objects->SetTypes({});
    ShowObjects();
}

void TForm1::ChooseObjectType(int type) {
    // Choosing a type changes the edit state alone, so the page is refreshed directly; Apply would
    // also commit a history step.
    ChooseToPlace(object_state_, type);
    ShowObjects();
}

void TForm1::ChooseObjectNumber(ObjectKind kind, int number) {
    ChooseNumberToPlace(object_state_, kind, number);
    ShowObjects();
}

void TForm1::SelectObjectIndex(int index) { ApplyObjects(SelectObject(object_state_, objects_.level, index)); }

void TForm1::PlaceObjectClick() {
    const int sector = Form2->LastPickedSector();
    if (sector == view::kPickedNothing || sector == view::kPickedNeighbour) {
        CurrentPrompts().Message(this, windowTitle(), tr("Najpierw kliknij sektor pomieszczenia."));
        return;
    }
    ApplyObjects(PlaceChosenObject(*project_, objects_.level, object_state_, *level_, sector));
}

void TForm1::DeleteObjectClick() { ApplyObjects(DeleteSelectedObject(objects_.level, object_state_)); }

void TForm1::SetObjectFields(const ObjectFields& fields) {
    ApplyObjects(SetSelectedFields(*project_, objects_.level, object_state_, fields));
}

// What is shown is not part of the project: the flag is set and the view redrawn without Apply, so
// no undo step comes of it. SetLightingShown works alike.
void TForm1::SetObjectsHidden(bool hidden) {
    objects_hidden_ = hidden;
    Redraw();
}

void TForm1::SetLightingShown(bool shown) {
    lighting_shown_ = shown;
    Redraw();
}

int TForm1::PickAndRedraw() {
    const int picked = Pick();
    Redraw(kRedrawNothing);  // the pick left an empty frame; the command after it says what it changed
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
    const int sector = SectorOfPick(*project_, objects_.level, target);
    if (key == Qt::Key_Insert) {
        if (sector > 0) Form2->SetLastPickedSector(sector);
        ApplyObjects(PlaceChosenObject(*project_, objects_.level, object_state_, *level_, sector));
    } else if (key == Qt::Key_M) {
        ApplyObjects(MoveSelectedObject(*project_, objects_.level, object_state_, sector));
    } else if (key == Qt::Key_T) {
        // The selected object acts from the marked area when the mouse is over it, else from the
        // sector under the mouse (which becomes the marked one).
        const int room = project_->current_room;
        const std::vector<int> sectors = SectorsToEdit(trigger_area_, room, sector);
        if (sectors.size() == 1) MarkTriggerSector(sector, false, false);
        if (sector > 0) Form2->SetLastPickedSector(sector);
        step_label_ = tr("wyzwalanie zaznaczonego obiektu").toStdString();
        ApplyObjects(TriggerSelectedObject(*project_, objects_.level, object_state_, room, sectors));
    }
}

// ---- The items file ----

bool TForm1::ObjectsSavedForBuild() {
    const int kind = ItemsLayoutKind(objects_.level, int(level_->kind));
    // Whether the file the build reads holds the objects as they are now.
    auto stale = [&] {
        const std::string project = project_path_.toStdString();
        const std::string items = ItemsFileOfProject(Build().Form7->Edit5->text().toStdString(), project);
        const bool own = SameFile(items, items_owner_.items) && SameFile(project, items_owner_.project);
        return ItemsFileStale(*project_, objects_.level, kind, items, own);
    };
    if (!stale()) return true;
    const QString text = tr(
        "Plik obiektów nie zawiera obiektów takich, jakie są teraz (obiekt lub jego pomieszczenie zmieniło się od "
        "zapisu), a budowa czyta plik obiektów.\n"
        "Zapisać najpierw projekt i jego plik obiektów?");
    switch (CurrentPrompts().AskYesNoCancel(this, windowTitle(), text)) {
        case Answer::Yes: break;
        case Answer::No: return true;
        default: return false;
    }
    if (!Save1Click()) return false;
    // The save may have written the project alone (the objects' file was declined): the build
    // would then read the old objects.
    if (!stale()) return true;
    CurrentPrompts().Message(this, windowTitle(),
                             tr("Obiektów nie zapisano, a budowa czyta plik obiektów: levelu nie "
                                "zbudowano. Aby zbudować go ze starym plikiem obiektów, odpowiedz "
                                "„Nie” na pytanie o zapis przed budową."));
    return false;
}

void TForm1::ReadProjectItems() {
    const int base_kind = session_.last_base_level.empty() ? 0 : int(level_->kind);
    ItemsOnOpen read = ReadItemsOnOpen(*project_, project_path_.toStdString(), base_kind);
    if (!read.message.empty()) {
        CurrentPrompts().Message(this, windowTitle(), Utf8(read.message));
        return;
    }
    if (read.read_path.empty()) return;
    objects_.level = std::move(read.objects);
    items_owner_ = {project_path_.toStdString(), read.read_path};
}

bool TForm1::ItemsFileForSave(const QString& project_path, ItemsSavePlan& plan) {
    TForm7& form = *Build().Form7;
    ItemsSaveRequest request;
    request.project_path = project_path.toStdString();
    request.new_project_file = project_path_.isEmpty() || !SameFile(request.project_path, project_path_.toStdString());
    request.field = form.Edit5->text().toStdString();
    request.field_typed = request.field != items_field_given_;
    request.has_objects = !objects_.level.objects.empty();
    request.layout_kind = ItemsLayoutKind(objects_.level, int(level_->kind));
    request.owner = items_owner_;
    for (;;) {
        plan = PlanItemsSave(request);
        switch (plan.step) {
            case ItemsSaveStep::kNone:
            case ItemsSaveStep::kWrite:
                // The project keeps the name the plan gives (the file written, or none of another's).
                if (form.Edit5->text().toStdString() != plan.stored_name) {
                    form.Edit5->setText(Utf8(plan.stored_name));
                    StoreBuildTexts();
                }
                return true;
            case ItemsSaveStep::kAskFallback:
                switch (CurrentPrompts().AskYesNoCancel(this, windowTitle(), Utf8(plan.message))) {
                    case Answer::Yes:
                        request.field = plan.items_path;
                        request.field_typed = true;
                        request.picked_in_dialog = false;
                        break;
                    case Answer::No: request.fallback_declined = true; break;  // the project alone
                    default: return false;
                }
                break;
            case ItemsSaveStep::kChooseName: {
                CurrentPrompts().Message(this, windowTitle(), Utf8(plan.message));
                const QString chosen = CurrentPrompts().SaveFileNameWithSuffix(
                    this, tr("Ust. przedmiotów"), QFileInfo(project_path).absolutePath(),
                    QtFilter(kItemsFilter), QStringLiteral("itm"));
                if (chosen.isEmpty()) return false;
                request.field = chosen.toStdString();
                request.field_typed = true;
                request.picked_in_dialog = true;
                break;
            }
            case ItemsSaveStep::kRefuse:
                CurrentPrompts().Message(this, windowTitle(), Utf8(plan.message));
                return false;
        }
    }
}

}  // namespace vm::shell
