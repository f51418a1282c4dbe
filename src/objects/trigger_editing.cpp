#include "objects/trigger_editing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "objects/object_names.h"
#include "project/translate.h"

namespace vm {
namespace {

// Sets the message and leaves the other fields at their defaults; the callers return it at once.
ObjectCommandResult Refused(std::string message) {
    ObjectCommandResult r;
    r.result.message = std::move(message);
    return r;
}

// Changed(false) is a success without an edit, such as a copy or a replacement by the same value:
// no message and no redraw.
ObjectCommandResult Changed(bool changed) {
    ObjectCommandResult r;
    r.changed = changed;
    r.result.redraw = changed;
    r.result.redraw_parts = kRedrawTriggers;
    return r;
}

// Position of a sector in its room, the key together with the room number by which SectorTriggers
// entries are found.
struct Place {
    int column, row;
};

// The sectors as columns and rows of the room; false (with the message) when one is not a sector of it.
bool Places(const EditorProject& p, int room, const std::vector<int>& sectors, std::vector<Place>& out,
            std::string& message) {
    if (room < 1 || room > p.room_count) {
        message = Fill(Tr("trigger_editing", "Pomieszczenie %1 nie należy do projektu."), {std::to_string(room)});
        return false;
    }
    if (sectors.empty()) {
        message = Tr("trigger_editing", "Najpierw zaznacz sektory: wskaż sektor aktualnego pomieszczenia.");
        return false;
    }
    const EditorRoom& r = p.room(room);
    const int count = std::min(r.sector_count(), kMaxSectors);
    for (int s : sectors) {
        if (s < 1 || s > count || r.num_z_sectors < 1) {
            message = Fill(Tr("trigger_editing", "Sektor %1 nie należy do pomieszczenia %2."),
                           {std::to_string(s), std::to_string(room)});
            return false;
        }
        const ColumnRow cr = SectorColumnRow(r.num_z_sectors, s);
        out.push_back({cr.column, cr.row});
    }
    return true;
}

// Finds the sector's entry or appends an empty one. Appending may move the other entries, so the
// reference is to be used before the next call. A caller that may leave the entry without triggers
// has to run DropEmpty afterwards.
SectorTriggers& Ensure(LevelObjects& objects, int room, Place at) {
    if (SectorTriggers* s = FindSectorTriggers(objects, room, at.column, at.row)) return *s;
    SectorTriggers& s = objects.triggers.emplace_back();
    s.room = room;
    s.column = at.column;
    s.row = at.row;
    return s;
}

// A list that was kept as read becomes editable: its words are lost, so refuse instead.
bool Verbatim(const LevelObjects& objects, int room, const std::vector<Place>& places, std::string& message) {
    for (const Place& at : places) {
        const SectorTriggers* s = FindSectorTriggers(objects, room, at.column, at.row);
        if (s && !s->verbatim.empty()) {
            message = Fill(Tr("trigger_editing", "Pom. %1 K%2 R%3 ma dane podłogi, których edytor nie odczytuje; jego "
                                                 "wyzwalacze zostają bez zmian."),
                           {std::to_string(room), std::to_string(at.column), std::to_string(at.row)});
            return true;
        }
    }
    return false;
}

// An entry without triggers stays while it has kept or verbatim data, since removing it would lose
// that data. Erasing moves entries, so pointers from FindSectorTriggers must not be used after
// this.
void DropEmpty(LevelObjects& objects) {
    std::erase_if(objects.triggers,
                  [](const SectorTriggers& s) { return s.triggers.empty() && s.kept.empty() && s.verbatim.empty(); });
}

// Why a trigger cannot be written as the games read it, or "".
std::string Unwritable(const Trigger& t) {
    if (t.actions.empty()) return Tr("trigger_editing", "Wyzwalacz potrzebuje co najmniej jednej akcji.");
    if (t.type > 0x7F)
        return Fill(Tr("trigger_editing", "Typ wyzwalacza %1 nie mieści się w słowie funkcji."), {std::to_string(t.type)});
    if (t.mask > 0x1F) return Tr("trigger_editing", "Maska aktywacji ma pięć bitów (0 do 31).");
    if (TriggerHasItemWord(t.type) && t.item > kActionOperandMask)
        return Fill(Tr("trigger_editing", "Obiektu %1 wyzwalacz nie może wskazać (numery 0 do 1023)."),
                    {std::to_string(t.item + 1)});
    for (const TriggerAction& a : t.actions) {
        if (a.action > 0x1F)
            return Fill(Tr("trigger_editing", "Akcja %1 nie mieści się w słowie akcji."), {std::to_string(a.action)});
        if (a.operand > kActionOperandMask)
            return Fill(Tr("trigger_editing", "Liczba %1 akcji „%2” nie mieści się w wyzwalaczu (0 do 1023)."),
                        {std::to_string(a.operand), TriggerActionName(a.action)});
    }
    return {};
}

}  // namespace

// Searches from the end, so when two entries name the same sector the later one is found. Returns
// null when there is none. The pointer leads into objects.triggers and lasts only until entries
// are added or removed.
SectorTriggers* FindSectorTriggers(LevelObjects& objects, int room, int column, int row) {
    for (auto it = objects.triggers.rbegin(); it != objects.triggers.rend(); ++it)
        if (it->room == room && it->column == column && it->row == row) return &*it;
    return nullptr;
}

// The cast lets both overloads share one search; that search does not write, and the result is
// const again.
const SectorTriggers* FindSectorTriggers(const LevelObjects& objects, int room, int column, int row) {
    return FindSectorTriggers(const_cast<LevelObjects&>(objects), room, column, row);
}

// Appends behind the triggers a sector already has. The trigger and all sectors are checked first,
// so either every sector gets it or none does.
ObjectCommandResult AddTriggerToSectors(const EditorProject& p, LevelObjects& objects, int room,
                                        const std::vector<int>& sectors, const Trigger& trigger) {
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, sectors, places, message)) return Refused(message);
    if (const std::string why = Unwritable(trigger); !why.empty()) return Refused(why);
    if (Verbatim(objects, room, places, message)) return Refused(message);
    for (const Place& at : places) Ensure(objects, room, at).triggers.push_back(trigger);
    return Changed(true);
}

ObjectCommandResult SetSectorTriggers(const EditorProject& p, LevelObjects& objects, int room, int sector,
                                      const std::vector<Trigger>& triggers) {
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, {sector}, places, message)) return Refused(message);
    if (std::any_of(triggers.begin(), triggers.end(), [](const Trigger& t) { return t.actions.empty(); }))
        return Refused(Tr("trigger_editing", "Wyzwalacz potrzebuje co najmniej jednej akcji."));
    if (Verbatim(objects, room, places, message)) return Refused(message);
    SectorTriggers* s = FindSectorTriggers(objects, room, places[0].column, places[0].row);
    if ((s ? s->triggers : std::vector<Trigger>{}) == triggers) return Changed(false);
    Ensure(objects, room, places[0]).triggers = triggers;
    DropEmpty(objects);
    return Changed(true);
}

ObjectCommandResult DeleteSectorTriggers(const EditorProject& p, LevelObjects& objects, int room,
                                         const std::vector<int>& sectors) {
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, sectors, places, message)) return Refused(message);
    bool changed = false;
    for (const Place& at : places) {
        SectorTriggers* s = FindSectorTriggers(objects, room, at.column, at.row);
        if (!s || s->triggers.empty()) continue;
        s->triggers.clear();
        changed = true;
    }
    if (!changed) return Refused(Tr("trigger_editing", "Zaznaczone sektory nie mają wyzwalaczy."));
    DropEmpty(objects);
    return Changed(true);
}

ObjectCommandResult CopySectorTriggers(const EditorProject& p, const LevelObjects& objects, int room, int sector,
                                       KeptTriggers& clipboard) {
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, {sector}, places, message)) return Refused(message);
    const SectorTriggers* s = FindSectorTriggers(objects, room, places[0].column, places[0].row);
    if (!s || s->triggers.empty()) return Refused(Tr("trigger_editing", "Sektor nie ma wyzwalaczy do skopiowania."));
    clipboard = KeepTriggers(objects, s->triggers);
    return Changed(false);
}

ObjectCommandResult PasteSectorTriggers(const EditorProject& p, LevelObjects& objects, int room,
                                        const std::vector<int>& sectors, const KeptTriggers& clipboard) {
    if (clipboard.triggers.empty()) return Refused(Tr("trigger_editing", "Najpierw skopiuj wyzwalacze sektora."));
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, sectors, places, message)) return Refused(message);
    if (Verbatim(objects, room, places, message)) return Refused(message);
    std::vector<std::string> dropped;
    const std::vector<Trigger> present = PresentTriggers(clipboard, objects, &dropped);
    std::string lines;
    for (const std::string& l : dropped) lines += "\n" + l;
    if (present.empty())
        return Refused(Tr("trigger_editing", "Skopiowane wyzwalacze wskazywały tylko obiekty, których już nie ma:") + lines);
    for (const Place& at : places) Ensure(objects, room, at).triggers = present;
    ObjectCommandResult r = Changed(true);
    if (!dropped.empty())
        r.result.message = Tr("trigger_editing", "Pominięto akcje wskazujące obiekty, których już nie ma:") + lines;
    return r;
}

ObjectCommandResult DeleteUnreadLists(const EditorProject& p, LevelObjects& objects, int room,
                                      const std::vector<int>& sectors) {
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, sectors, places, message)) return Refused(message);
    std::string names;
    for (const Place& at : places) {
        SectorTriggers* s = FindSectorTriggers(objects, room, at.column, at.row);
        if (!s || s->verbatim.empty()) continue;
        names += (names.empty() ? "" : ", ") + SectorListName(*s);
        s->verbatim = {};
        s->kept.clear();
        s->triggers.clear();
    }
    if (names.empty()) return Refused(Tr("trigger_editing", "Zaznaczone sektory nie mają danych podłogi, których edytor nie odczytuje."));
    DropEmpty(objects);
    ObjectCommandResult r = Changed(true);
    r.result.message = Fill(Tr("trigger_editing", "Usunięto dane podłogi, których edytor nie odczytywał: %1."), {names});
    return r;
}

// Takes two opposite corners in any order. Corners at column 3, row 5 and column 1, row 6 give
// columns 1 to 3 and rows 5 to 6, six sectors, column by column. A bad room or corner gives an
// empty list, which MarkSector also uses as its test for a valid sector.
std::vector<int> SectorRectangle(const EditorProject& p, int room, int from, int to) {
    if (room < 1 || room > p.room_count) return {};
    const EditorRoom& r = p.room(room);
    const int count = std::min(r.sector_count(), kMaxSectors);
    if (r.num_z_sectors < 1 || from < 1 || to < 1 || from > count || to > count) return {};
    const ColumnRow a = SectorColumnRow(r.num_z_sectors, from), b = SectorColumnRow(r.num_z_sectors, to);
    std::vector<int> out;
    for (int c = std::min(a.column, b.column); c <= std::max(a.column, b.column); ++c)
        for (int w = std::min(a.row, b.row); w <= std::max(a.row, b.row); ++w)
            out.push_back(SectorOffset(r.num_z_sectors, c, w) + 1);
    return out;
}

// Keeps the area in one room, with its anchor among the marked sectors. An invalid sector clears
// the area, whatever the mode.
void MarkSector(const EditorProject& p, SectorArea& area, int room, int sector, MarkMode mode) {
    if (SectorRectangle(p, room, sector, sector).empty()) {
        area = {};
        return;
    }
    // Rectangle and toggle need an anchor in the same room. A different room, no anchor (0, as
    // sectors start at 1) or an anchor the room no longer has, for instance after it got smaller,
    // starts a new area with this sector alone.
    if (area.room != room || area.anchor == 0 || SectorRectangle(p, room, area.anchor, area.anchor).empty())
        mode = MarkMode::kOnly;
    switch (mode) {
        case MarkMode::kOnly: area = {room, sector, {sector}}; return;
        case MarkMode::kRectangle: {
            std::vector<int> r = SectorRectangle(p, room, area.anchor, sector);
            // The anchor may lie anywhere in the rectangle, so it is taken out and put in front.
            // It does not move, so the next rectangle starts from the same corner and replaces
            // this one.
            std::erase(r, area.anchor);
            r.insert(r.begin(), area.anchor);
            area.sectors = std::move(r);
            return;
        }
        case MarkMode::kToggle: {
            // std::erase returns how many it removed: 0 means the sector was not marked, so it is
            // added. Unmarking the anchor passes that role to the first sector left: {7, 8, 9}
            // with anchor 7, toggled at 7, becomes {8, 9} with anchor 8. Unmarking the last one
            // clears the area.
            if (std::erase(area.sectors, sector) == 0) area.sectors.push_back(sector);
            if (area.sectors.empty()) area = {};
            else if (sector == area.anchor) area.anchor = area.sectors.front();
            return;
        }
    }
}

MarkMode MarkModeOfClick(bool shift, bool ctrl) {
    if (shift && ctrl) return MarkMode::kOnly;
    return shift ? MarkMode::kRectangle : ctrl ? MarkMode::kToggle : MarkMode::kOnly;
}

// Pointing inside the marked area means all of it, pointing elsewhere just that sector: with 4, 5
// and 6 marked, 5 gives all three and 9 gives only 9. No sector gives an empty list, which Places
// refuses with a hint to select one.
std::vector<int> SectorsToEdit(const SectorArea& area, int room, int sector) {
    if (sector <= 0) return {};
    if (area.room == room && std::find(area.sectors.begin(), area.sectors.end(), sector) != area.sectors.end())
        return area.sectors;
    return {sector};
}

namespace {

// Applies `edit` to the trigger `index` of each sector whose trigger there is `before`.
template <class Edit>
ObjectCommandResult EditMatching(const EditorProject& p, LevelObjects& objects, int room, const std::vector<int>& sectors,
                                 int index, const Trigger& before, Edit edit) {
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, sectors, places, message)) return Refused(message);
    if (Verbatim(objects, room, places, message)) return Refused(message);
    bool found = false;
    for (const Place& at : places) {
        SectorTriggers* s = FindSectorTriggers(objects, room, at.column, at.row);
        if (!s || index < 0 || std::size_t(index) >= s->triggers.size() || s->triggers[std::size_t(index)] != before)
            continue;
        found = true;
        edit(*s);
    }
    if (!found) return Refused(Tr("trigger_editing", "Zaznaczone sektory nie mają tego wyzwalacza: najpierw wskaż sektor z wyzwalaczami."));
    DropEmpty(objects);
    return Changed(true);
}

}  // namespace

ObjectCommandResult ReplaceTriggerInSectors(const EditorProject& p, LevelObjects& objects, int room,
                                            const std::vector<int>& sectors, int index, const Trigger& before,
                                            const Trigger& after) {
    // Checked even when nothing differs, so an unwritable trigger is reported and not passed as
    // unchanged.
    if (const std::string why = Unwritable(after); !why.empty()) return Refused(why);
    if (before == after) return Changed(false);
    return EditMatching(p, objects, room, sectors, index, before,
                        [&](SectorTriggers& s) { s.triggers[std::size_t(index)] = after; });
}

ObjectCommandResult DeleteTriggerInSectors(const EditorProject& p, LevelObjects& objects, int room,
                                           const std::vector<int>& sectors, int index, const Trigger& before) {
    return EditMatching(p, objects, room, sectors, index, before,
                        [&](SectorTriggers& s) { s.triggers.erase(s.triggers.begin() + index); });
}

std::vector<std::string> SeveralTriggerWarnings(const LevelObjects& objects, int room) {
    std::vector<std::string> out;
    for (const SectorTriggers& s : objects.triggers) {
        if ((room != 0 && s.room != room) || s.triggers.size() < 2) continue;
        out.push_back(Fill(Tr("trigger_editing", "Pom. %1 K%2 R%3: wyzwalaczy na sektorze %4, a gry wykonują tylko "
                                                 "pierwszy."),
                           {std::to_string(s.room), std::to_string(s.column), std::to_string(s.row),
                            std::to_string(s.triggers.size())}));
    }
    return out;
}

std::optional<TriggerAction> ActionOfSelected(const LevelObjects& objects, const ObjectEditState& state,
                                              std::string* refusal) {
    auto refuse = [&](const std::string& why) {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    if (state.selected < 0 || std::size_t(state.selected) >= objects.objects.size())
        return refuse(Tr("trigger_editing", "Nie zaznaczono obiektu: najpierw kliknij obiekt."));
    const LevelObject& o = objects.objects[std::size_t(state.selected)];
    TriggerAction action;
    if (o.kind == ObjectKind::Item) {
        action.action = kActionItem;
        action.operand = uint16_t(ItemNumber(objects, state.selected));
    } else if (o.kind == ObjectKind::Camera) {
        int n = 0;
        for (int i = 0; i < state.selected; ++i) n += objects.objects[std::size_t(i)].kind == ObjectKind::Camera;
        action.action = kActionCamera;
        action.operand = uint16_t(n);
    } else {
        return refuse(Tr("trigger_editing", "Światła nie da się wyzwolić: zaznacz przedmiot, stwora lub kamerę."));
    }
    if (action.operand > kActionOperandMask) return refuse(Tr("trigger_editing", "Numeru tego obiektu wyzwalacz nie może wskazać (0 do 1023)."));
    return action;
}

std::optional<std::pair<int, int>> ItemWordOnSector(const EditorProject& p, const LevelObjects& objects, int room,
                                                    int sector, int except) {
    if (room < 1 || room > p.room_count) return std::nullopt;
    const EditorRoom& r = p.room(room);
    for (std::size_t i = 0; i < objects.objects.size(); ++i) {
        const LevelObject& o = objects.objects[i];
        if (int(i) == except || o.kind != ObjectKind::Item || o.room != room) continue;
        const int type = ItemWordTriggerOfType(objects.kind, o.type);
        if (type >= 0 && SectorOfPlace(r, o.x, o.z) + 1 == sector) return std::pair{type, ItemNumber(objects, int(i))};
    }
    return std::nullopt;
}

ObjectCommandResult TriggerSelectedObject(const EditorProject& p, LevelObjects& objects,
                                          const ObjectEditState& state, int room, const std::vector<int>& sectors) {
    std::string why;
    const std::optional<TriggerAction> wanted = ActionOfSelected(objects, state, &why);
    if (!wanted) return Refused(why);
    const TriggerAction action = *wanted;
    std::vector<Place> places;
    std::string message;
    if (!Places(p, room, sectors, places, message)) return Refused(message);
    if (Verbatim(objects, room, places, message)) return Refused(message);
    bool changed = false;
    const Trigger* shown = nullptr;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const Place& at = places[k];
        SectorTriggers& s = Ensure(objects, room, at);
        if (s.triggers.empty()) {
            // Plain, all five activation bits; on a switch's or keyhole's sector the trigger waits on it.
            Trigger& t = s.triggers.emplace_back();
            if (const auto word = ItemWordOnSector(p, objects, room, sectors[k], state.selected)) {
                t.type = uint8_t(word->first);
                t.item = uint16_t(word->second);
            }
        }
        Trigger& t = s.triggers.front();
        const bool has = std::any_of(t.actions.begin(), t.actions.end(), [&](const TriggerAction& a) {
            return a.action == action.action && a.operand == action.operand;
        });
        if (!has) {
            t.actions.push_back(action);
            changed = true;
        }
    }
    if (!changed) {
        DropEmpty(objects);
        return Refused(Tr("trigger_editing", "Zaznaczone sektory już wyzwalają ten obiekt."));
    }
    // What the first sector's trigger is now, as the status bar says it.
    if (const SectorTriggers* first = FindSectorTriggers(objects, room, places[0].column, places[0].row))
        shown = &first->triggers.front();
    ObjectCommandResult r = Changed(true);
    if (shown) {
        const std::string text = TriggerText(*shown, [&](int n) {
            const int index = ObjectOfItem(objects, n);
            return index < 0 ? std::string() : ObjectName(objects, objects.objects[std::size_t(index)]);
        });
        const std::string at[] = {std::to_string(room), std::to_string(places[0].column), std::to_string(places[0].row)};
        r.result.notice = places.size() > 1 ? Fill(Tr("trigger_editing", "Pom. %1 K%2 R%3 (sektorów %4): %5"),
                                                   {at[0], at[1], at[2], std::to_string(places.size()), text})
                                            : Fill(Tr("trigger_editing", "Pom. %1 K%2 R%3: %4"), {at[0], at[1], at[2], text});
    }
    return r;
}

// Returns copies of the entries, so the result stays valid when the objects change. An index out
// of range gives an empty list.
std::vector<SectorTriggers> TriggersOfObject(const LevelObjects& objects, int index) {
    std::vector<SectorTriggers> out;
    if (index < 0 || std::size_t(index) >= objects.objects.size()) return out;
    const LevelObject& o = objects.objects[std::size_t(index)];
    int n = 0;
    // The object's number among those of its own kind, from 0: with items at indices 0 and 2 and a
    // light at 1, index 2 gives n = 1. Triggers refer to this number, not to the index in objects.
    for (int i = 0; i < index; ++i) n += objects.objects[std::size_t(i)].kind == o.kind;
    for (const SectorTriggers& s : objects.triggers) {
        const bool acts = std::any_of(s.triggers.begin(), s.triggers.end(), [&](const Trigger& t) {
            // An item can be named in two places: by the trigger itself, as with a type that has
            // an item word, or by one of its actions.
            if (o.kind == ObjectKind::Item && TriggerHasItemWord(t.type) && t.item == n) return true;
            return std::any_of(t.actions.begin(), t.actions.end(), [&](const TriggerAction& a) {
                // The same number can mean an item or a camera, so the action's kind must fit the
                // object's. A light matches neither and gets an empty list.
                return a.operand == n &&
                       (o.kind == ObjectKind::Item ? ActionNamesItem(a.action)
                                                   : o.kind == ObjectKind::Camera && ActionNamesCamera(a.action));
            });
        });
        if (acts) out.push_back(s);
    }
    return out;
}

std::string TriggerPageText(const EditorProject& p, const LevelObjects& objects, const ObjectEditState& state, int room,
                            int sector, const std::function<std::string(int)>& item_name) {
    std::string text;
    auto line = [&](const SectorTriggers& s, const Trigger& t) {
        text += "(" + std::to_string(s.column) + ", " + std::to_string(s.row) + ") " + TriggerText(t, item_name) + "\n";
    };
    if (room >= 1 && room <= p.room_count && sector >= 1 && sector <= p.room(room).sector_count() &&
        p.room(room).num_z_sectors > 0) {
        const ColumnRow cr = SectorColumnRow(p.room(room).num_z_sectors, sector);
        const SectorTriggers* s = FindSectorTriggers(objects, room, cr.column, cr.row);
        const std::string column = std::to_string(cr.column), row = std::to_string(cr.row);
        if (!s || s->triggers.empty()) text += Fill(Tr("trigger_editing", "Sektor (%1, %2): brak"), {column, row}) + "\n";
        else {
            text += Fill(Tr("trigger_editing", "Sektor (%1, %2):"), {column, row}) + "\n";
            for (const Trigger& t : s->triggers) line(*s, t);
        }
    }
    if (state.selected >= 0) {
        const std::vector<SectorTriggers> of = TriggersOfObject(objects, state.selected);
        text += Fill(Tr("trigger_editing", "Wyzwalają zaznaczony: %1"), {std::to_string(of.size())}) + "\n";
        for (const SectorTriggers& s : of)
            text += "  " +
                    Fill(Tr("trigger_editing", "pom. %1 (%2, %3)"),
                         {std::to_string(s.room), std::to_string(s.column), std::to_string(s.row)}) +
                    "\n";
    }
    return text;
}

}  // namespace vm
