// The main window's side of the triggers: the marked sectors, the trigger part of the objects page
// and its commands. Every edit goes through a trigger command and is one step of the history.
#include <algorithm>

#include "main_window.h"
#include "object_page.h"
#include "tool_window.h"
#include "trigger_panel.h"
#include "view/scene.h"

namespace vm::shell {

namespace {
QString Utf8(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void TForm1::MarkTriggerSector(int sector, bool shift, bool ctrl) {
    MarkSector(*project_, trigger_area_, project_->current_room, sector, MarkModeOfClick(shift, ctrl));
    trigger_chosen_ = 0;
}

void TForm1::ShowTriggerPanel() {
    const LevelObjects& level = objects_.level;
    const int room = project_->current_room;
    // Another room shown, or a grid that lost the sectors, ends the marking.
    if (trigger_area_.room != room) trigger_area_ = {};
    std::erase_if(trigger_area_.sectors, [&](int s) { return SectorRectangle(*project_, room, s, s).empty(); });
    if (trigger_area_.sectors.empty()) trigger_area_ = {};
    else if (std::find(trigger_area_.sectors.begin(), trigger_area_.sectors.end(), trigger_area_.anchor) ==
             trigger_area_.sectors.end())
        trigger_area_.anchor = trigger_area_.sectors.front();

    TriggerPanelView v;
    v.kind = ItemsLayoutKind(level, int(level_->kind));
    auto item_name = [&](int n) {
        const int index = ObjectOfItem(level, n);
        return index < 0 ? std::string() : ObjectName(level, level.objects[std::size_t(index)]);
    };
    for (int n = 0, count = CountObjects(level, ObjectKind::Item); n < count; ++n)
        v.items.push_back({n, QStringLiteral("%1: %2").arg(n + 1).arg(Utf8(item_name(n)))});
    const SectorTriggers* s = nullptr;
    if (trigger_area_.anchor > 0) {
        const ColumnRow cr = SectorColumnRow(project_->current().num_z_sectors, trigger_area_.anchor);
        s = FindSectorTriggers(level, room, cr.column, cr.row);
        v.area = tr("Obszar: pom. %1, sektorów %2, pierwszy (%3, %4)")
                     .arg(room)
                     .arg(trigger_area_.sectors.size())
                     .arg(cr.column)
                     .arg(cr.row);
    } else {
        v.area = tr("Obszar: brak (kliknij sektor; SHIFT+klik prostokąt, CTRL+klik dodaje)");
    }
    if (s && !s->triggers.empty()) {
        for (const Trigger& t : s->triggers) v.triggers.push_back(Utf8(TriggerText(t, item_name)));
        trigger_chosen_ = std::clamp(trigger_chosen_, 0, int(s->triggers.size()) - 1);
        v.chosen = trigger_chosen_;
        v.trigger = s->triggers[std::size_t(trigger_chosen_)];
    } else {
        // The draft's items follow their objects.
        v.trigger = PresentDraft(trigger_draft_, level);
    }
    std::string warnings;
    for (const std::string& w : SeveralTriggerWarnings(level, room)) warnings += (warnings.empty() ? "" : "\n") + w;
    if (s && !s->verbatim.empty())
        warnings += std::string(warnings.empty() ? "" : "\n") +
                    (KeptWholeBecause(*s) == KeptWhole::kEntryOrder
                         ? tr("Pierwszy zaznaczony sektor ma dane podłogi w nietypowej kolejności (wyzwalacz przed "
                              "innymi wpisami); zostają bez zmian („Usuń” je usuwa).").toStdString()
                         : tr("Pierwszy zaznaczony sektor ma dane podłogi, których edytor nie odczytuje; zostają bez "
                              "zmian („Usuń” je usuwa).").toStdString());
    v.warnings = Utf8(warnings);
    v.selected_action = ActionOfSelected(level, object_state_);
    v.can_edit = !trigger_area_.sectors.empty();
    v.unread = s && !s->verbatim.empty();
    Form2->Objects->TriggerEditor->Show(v);
    Scene().marked_sectors = trigger_area_.sectors;
}

// The index is stored unchecked; the clamp in ShowTriggerPanel and the range tests before editing
// and deleting deal with a bad one.
void TForm1::ChooseTrigger(int index) {
    trigger_chosen_ = index;
    ShowObjects();
}

void TForm1::EditChosenTrigger(const Trigger& after) {
    const int room = project_->current_room;
    if (trigger_area_.anchor <= 0 || trigger_area_.room != room) return;
    const ColumnRow cr = SectorColumnRow(project_->current().num_z_sectors, trigger_area_.anchor);
    const SectorTriggers* s = FindSectorTriggers(objects_.level, room, cr.column, cr.row);
    if (!s || trigger_chosen_ < 0 || std::size_t(trigger_chosen_) >= s->triggers.size()) return;
    const Trigger before = s->triggers[std::size_t(trigger_chosen_)];
    step_label_ = tr("wyzwalacz w pomieszczeniu %1").arg(room).toStdString();
    ApplyObjects(ReplaceTriggerInSectors(*project_, objects_.level, room, trigger_area_.sectors, trigger_chosen_, before,
                                         after));
}

void TForm1::SetTriggerDraft(const Trigger& draft) {
    trigger_draft_ = KeepTriggers(objects_.level, {draft});
    ShowObjects();
}

void TForm1::AddTriggerClick(const Trigger& t) {
    const int room = project_->current_room;
    step_label_ = tr("nowy wyzwalacz w pomieszczeniu %1").arg(room).toStdString();
    const ObjectCommandResult r = AddTriggerToSectors(*project_, objects_.level, room, trigger_area_.sectors, t);
    if (r.changed) {
        trigger_draft_ = {};
        const ColumnRow cr = SectorColumnRow(project_->current().num_z_sectors, trigger_area_.anchor);
        if (const SectorTriggers* s = FindSectorTriggers(objects_.level, room, cr.column, cr.row))
            trigger_chosen_ = int(s->triggers.size()) - 1;
    }
    ApplyObjects(r);
}

void TForm1::DeleteTriggerClick() {
    const int room = project_->current_room;
    if (trigger_area_.anchor <= 0) return;
    const ColumnRow cr = SectorColumnRow(project_->current().num_z_sectors, trigger_area_.anchor);
    const SectorTriggers* s = FindSectorTriggers(objects_.level, room, cr.column, cr.row);
    if (s && !s->verbatim.empty()) {
        // Floor data the editor cannot read goes whole.
        step_label_ = tr("usunięcie danych podłogi w pomieszczeniu %1").arg(room).toStdString();
        ApplyObjects(DeleteUnreadLists(*project_, objects_.level, room, trigger_area_.sectors));
        return;
    }
    if (!s || trigger_chosen_ < 0 || std::size_t(trigger_chosen_) >= s->triggers.size()) return;
    const Trigger before = s->triggers[std::size_t(trigger_chosen_)];
    step_label_ = tr("usunięcie wyzwalacza w pomieszczeniu %1").arg(room).toStdString();
    ApplyObjects(DeleteTriggerInSectors(*project_, objects_.level, room, trigger_area_.sectors, trigger_chosen_, before));
}

void TForm1::CopyTriggersClick() {
    ObjectCommandResult r =
        CopySectorTriggers(*project_, objects_.level, project_->current_room, trigger_area_.anchor,
                           objects_.trigger_clipboard);
    if (r.result.message.empty())
        r.result.notice =
            tr("Skopiowano wyzwalaczy: %1 (do \"Wklej\")").arg(objects_.trigger_clipboard.triggers.size()).toStdString();
    ApplyObjects(r);
}

void TForm1::PasteTriggersClick() {
    const int room = project_->current_room;
    step_label_ = tr("wklejenie wyzwalaczy w pomieszczeniu %1").arg(room).toStdString();
    ApplyObjects(PasteSectorTriggers(*project_, objects_.level, room, trigger_area_.sectors, objects_.trigger_clipboard));
}

}  // namespace vm::shell
