#include "objects/object_editing.h"

#include <algorithm>

#include "objects/object_names.h"
#include "project/binio.h"
#include "project/translate.h"

namespace vm {
namespace {

bool Valid(const LevelObjects& objects, int index) { return index >= 0 && std::size_t(index) < objects.objects.size(); }

ObjectCommandResult Changed() {
    ObjectCommandResult r;
    r.changed = true;
    r.result.redraw = true;
    r.result.redraw_parts = kRedrawObjects;
    return r;
}

ObjectCommandResult Refused(std::string message) {
    ObjectCommandResult r;
    r.result.message = std::move(message);
    return r;
}

// A light's intensity and fade as the page's fields show them (0..65535, 0..2^31 - 1).
int PageIntensity(const LightValues& v) { return int(std::clamp<int64_t>(v.intensity, 0, 0xFFFF)); }
int PageFade(const LightValues& v) { return int(std::clamp<int64_t>(v.fade, 0, 0x7FFFFFFF)); }

std::string NothingSelected() { return Tr("object_editing", "Nie wybrano obiektu: najpierw kliknij obiekt."); }

// The test for a current room comes first because the sector count is taken from that room.
bool SectorOfCurrentRoom(const EditorProject& p, int sector) {
    return HasCurrentRoom(p) && sector >= 1 && sector <= std::min(p.current().sector_count(), kMaxSectors);
}

// Places a new object of `kind` on a sector of the current room and selects it; new objects take
// the level's layout, which stays as it was when the place is refused.
ObjectCommandResult PlaceOnSector(const EditorProject& p, LevelObjects& objects, ObjectEditState& state,
                                  const TrLevel& level, ObjectKind kind, const ColumnRow& cr, int16_t type) {
    const int kind_before = objects.kind;
    objects.kind = level.kind;
    const LevelObject o = ObjectOnSector(objects, p, kind, p.current_room, cr.column, cr.row, type);
    const ObjectResult placed = PlaceObject(objects, p, o, &level);
    if (!placed.done) {
        objects.kind = kind_before;
        return Refused(placed.message);
    }
    state.selected = placed.index;
    return Changed();
}

}  // namespace

// Splits one number into three ranges: objects from object_base up, the sectors from 1, and 999
// for a neighbour. object_base must lie above the other two, as it is tested first. With a base of
// 2000, the name 2003 is object 3.
PickTarget DecodePick(int picked_name, unsigned object_base, const LevelObjects& objects) {
    PickTarget t;
    if (picked_name <= 0) return t;
    const unsigned name = unsigned(picked_name);
    if (name >= object_base) {
        const unsigned index = name - object_base;
        // An index past the end of the list gives an empty target, so a target's object can be
        // used as an index as long as the list stays the same.
        if (index < objects.objects.size()) t.object = int(index);
        return t;
    }
    // Tested before the sector range, so 999 is never taken for a sector number.
    if (picked_name == 999) t.neighbour = true;
    else if (picked_name <= kMaxSectors) t.sector = picked_name;
    return t;
}

// A click on an object counts as a click on the sector beneath it, but only in the current room;
// elsewhere, or outside the floor plan, the answer is 0. The target must come from DecodePick with
// the same list, as its index is not tested again.
int SectorOfPick(const EditorProject& p, const LevelObjects& objects, const PickTarget& target) {
    if (target.object < 0) return target.sector;
    const LevelObject& o = objects.objects[std::size_t(target.object)];
    if (o.room != p.current_room || !HasCurrentRoom(p)) return 0;
    const int k = SectorOfPlace(p.current(), o.x, o.z);
    return k >= 0 ? k + 1 : 0;
}

void ChooseToPlace(ObjectEditState& state, int type) {
    if (type == kChooseLight || type == kChooseCamera) {
        // chosen_type is left as it was, so choosing a light or a camera does not forget the item
        // type picked earlier.
        state.chosen_kind = type == kChooseLight ? ObjectKind::Light : ObjectKind::Camera;
        return;
    }
    state.chosen_kind = ObjectKind::Item;
    state.chosen_type = type;
}

void ChooseNumberToPlace(ObjectEditState& state, ObjectKind kind, int number) {
    state.chosen_kind = kind;
    state.chosen_number = number;
}

int TypeToPlace(const ObjectEditState& state, const LevelObjects& objects) {
    if (state.chosen_type >= 0) return state.chosen_type;
    // With no type chosen, a level without Lara is offered type 0, which is hers; otherwise -1
    // tells the caller to ask for a choice.
    return CountLaras(objects) == 0 ? 0 : -1;
}

ObjectCommandResult PlaceChosenObject(const EditorProject& p, LevelObjects& objects, ObjectEditState& state,
                                      const TrLevel& level, int sector) {
    if (level.kind < 1 || level.kind > 4)
        return Refused(Tr("object_editing", "Najpierw otwórz poziom bazowy: obiekty biorą z niego swoje typy."));
    if (objects.kind != 0 && objects.kind != level.kind && !objects.objects.empty())
        return Refused(Tr("object_editing", "Obiekty należą do innego rodzaju poziomu niż poziom bazowy; nie można ich mieszać."));
    if (state.chosen_kind == ObjectKind::Static || state.chosen_kind == ObjectKind::Sound) {
        if (state.chosen_number < 0 || state.chosen_number > 0xFFFF ||
            (state.chosen_kind == ObjectKind::Sound && state.chosen_number > 0x7FFF))
            return Refused(state.chosen_kind == ObjectKind::Static ? Tr("object_editing", "Najpierw wybierz statyczny obiekt.")
                                                                   : Tr("object_editing", "Najpierw wybierz dźwięk."));
    }
    if (state.chosen_kind != ObjectKind::Item) {
        if (!SectorOfCurrentRoom(p, sector)) return Refused(Tr("object_editing", "Najpierw kliknij sektor aktualnego pomieszczenia."));
        const ColumnRow cr = SectorColumnRow(p.current().num_z_sectors, sector);
        const int16_t number = int16_t(uint16_t(std::max(state.chosen_number, 0)));
        // A static mesh stands on the floor: PlaceObject refuses a wall like for an item.
        if (state.chosen_kind == ObjectKind::Static)
            return PlaceOnSector(p, objects, state, level, state.chosen_kind, cr, number);
        // A wall sector leaves no room between floor and ceiling to hang a light, a camera or a sound in.
        if (IsWallSector(p.current(), sector - 1)) {
            const std::string text =
                state.chosen_kind == ObjectKind::Light
                    ? Tr("object_editing", "Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej "
                                           "miejsca na światło")
                : state.chosen_kind == ObjectKind::Camera
                    ? Tr("object_editing", "Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej "
                                           "miejsca na kamerę")
                    : Tr("object_editing", "Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej "
                                           "miejsca na źródło dźwięku");
            return Refused(Fill(text, {std::to_string(p.current_room), std::to_string(cr.column), std::to_string(cr.row)}));
        }
        return PlaceOnSector(p, objects, state, level, state.chosen_kind, cr,
                             state.chosen_kind == ObjectKind::Sound ? number : int16_t(0));
    }
    const int type = TypeToPlace(state, objects);
    if (type < 0) return Refused(Tr("object_editing", "Najpierw wybierz typ na stronie „Obiekty”."));
    const std::vector<PlaceableType> types = PlaceableTypes(level);
    if (std::none_of(types.begin(), types.end(), [&](const PlaceableType& t) { return t.type == type; }))
        return Refused(Fill(Tr("object_editing", "%1 (typ %2) nie jest modelem poziomu bazowego i nie można go położyć."),
                            {ObjectTypeLabel(level.kind, type), std::to_string(type)}));
    if (!SectorOfCurrentRoom(p, sector)) return Refused(Tr("object_editing", "Najpierw kliknij sektor aktualnego pomieszczenia."));
    const ColumnRow cr = SectorColumnRow(p.current().num_z_sectors, sector);
    return PlaceOnSector(p, objects, state, level, ObjectKind::Item, cr, int16_t(type));
}

ObjectCommandResult SelectObject(ObjectEditState& state, const LevelObjects& objects, int index) {
    ObjectCommandResult r;
    // An index outside the list clears the selection.
    state.selected = Valid(objects, index) ? index : -1;
    r.result.redraw = true;
    r.result.redraw_parts = kRedrawSelection;
    return r;
}

ObjectCommandResult EndSelection(ObjectEditState& state) {
    ObjectCommandResult r;
    // Worked out before the selection is cleared, so that ending an empty selection asks for no
    // redraw.
    r.result.redraw = state.selected >= 0;
    r.result.redraw_parts = kRedrawSelection;
    state.selected = -1;
    return r;
}

ObjectCommandResult MoveSelectedObject(const EditorProject& p, LevelObjects& objects, const ObjectEditState& state,
                                       int sector) {
    if (!Valid(objects, state.selected)) return Refused(NothingSelected());
    const LevelObject& o = objects.objects[std::size_t(state.selected)];
    if (!SectorOfCurrentRoom(p, sector) || o.room != p.current_room)
        return Refused(Fill(Tr("object_editing", "Wskaż sektor pomieszczenia wybranego obiektu (pomieszczenie %1)."),
                            {std::to_string(o.room)}));
    const ColumnRow cr = SectorColumnRow(p.current().num_z_sectors, sector);
    const ObjectResult moved = MoveObjectToSector(objects, p, state.selected, cr.column, cr.row);
    if (!moved.done) return Refused(moved.message);
    return Changed();
}

ObjectCommandResult TurnSelectedObject(LevelObjects& objects, const ObjectEditState& state, int degrees) {
    if (!Valid(objects, state.selected)) return Refused(NothingSelected());
    const ObjectKind kind = objects.objects[std::size_t(state.selected)].kind;
    if (kind != ObjectKind::Item && kind != ObjectKind::Static)
        return Refused(Tr("object_editing", "Tylko przedmioty i statyczne obiekty mają kierunek."));
    const ObjectResult turned = TurnObject(objects, state.selected, degrees * 65536 / 360);
    if (!turned.done) return Refused(turned.message);
    return Changed();
}

ObjectCommandResult DeleteSelectedObject(LevelObjects& objects, ObjectEditState& state) {
    if (!Valid(objects, state.selected)) return Refused(NothingSelected());
    const ObjectResult deleted = DeleteObject(objects, state.selected);
    if (!deleted.done) return Refused(deleted.message);
    state.selected = -1;
    ObjectCommandResult r = Changed();
    r.result.message = deleted.message;  // trigger actions that named the object
    return r;
}

ObjectFields FieldsOfSelected(const EditorProject& p, const LevelObjects& objects, const ObjectEditState& state) {
    ObjectFields f;
    if (!Valid(objects, state.selected)) return f;
    const LevelObject& o = objects.objects[std::size_t(state.selected)];
    f.angle_degrees = AngleDegrees(o.angle);
    if (o.room >= 1 && o.room <= p.room_count) f.height = HeightAboveFloor(p.room(o.room), o);
    if (o.kind == ObjectKind::Item) {
        f.invisible = o.flags & kItemInvisible;
        f.clear_body = o.flags & kItemClearBody;
        f.activation = (o.flags & kItemActivationMask) >> kItemActivationShift;
    } else if (o.kind == ObjectKind::Light) {
        const LightValues v = LightOf(o, objects.kind);
        f.light_intensity = PageIntensity(v);
        f.light_fade = PageFade(v);
        for (int c = 0; c < 3; ++c) f.light_colour[c] = v.colour[std::size_t(c)];
        f.light_own_room = o.own_room;
    } else if (o.kind == ObjectKind::Camera) {
        f.camera_flags = o.flags;
    } else if (o.kind == ObjectKind::Static) {
        f.intensity = uint16_t(o.intensity);
        f.intensity2 = uint16_t(o.intensity2);
        // Tomb Raider 3 keeps a colour of five bits each: red, green, blue from the top.
        for (int c = 0; c < 3; ++c) f.static_colour[c] = (uint16_t(o.intensity) >> (10 - 5 * c)) & 0x1F;
    } else if (o.kind == ObjectKind::Sound) {
        f.sound_flags = o.flags;
    }
    return f;
}

LightFieldUse EditableLightFields(const LevelObjects& objects, const ObjectEditState& state) {
    LightFieldUse use;
    if (!Valid(objects, state.selected)) return use;
    const LevelObject& o = objects.objects[std::size_t(state.selected)];
    if (o.kind != ObjectKind::Light) return use;
    use.reach = !LightOf(o, objects.kind).sun;
    use.colour = LightRecordOf(objects.kind).colour_at >= 0;
    return use;
}

namespace {
bool SecondIntensity(int kind) { return WideObjectRecords(kind) && kind != kKindTr3; }
}  // namespace

bool EditableStaticColour(const LevelObjects& objects, const ObjectEditState& state) {
    return Valid(objects, state.selected) && objects.objects[std::size_t(state.selected)].kind == ObjectKind::Static &&
           objects.kind == kKindTr3;
}

bool EditableSecondIntensity(const LevelObjects& objects, const ObjectEditState& state) {
    return Valid(objects, state.selected) && objects.objects[std::size_t(state.selected)].kind == ObjectKind::Static &&
           SecondIntensity(objects.kind);
}

ObjectCommandResult SetSelectedFields(const EditorProject& p, LevelObjects& objects, const ObjectEditState& state,
                                      const ObjectFields& fields) {
    if (!Valid(objects, state.selected)) return Refused(NothingSelected());
    LevelObject o = objects.objects[std::size_t(state.selected)];
    const LevelObject before = o;
    if (o.room >= 1 && o.room <= p.room_count) {
        const EditorRoom& room = p.room(o.room);
        const int k = SectorOfPlace(room, o.x, o.z);
        if (k >= 0) o.y = SectorFloorY(room, k) - fields.height;
    }
    if (o.kind == ObjectKind::Item) {
        if (AngleDegrees(o.angle) != ((fields.angle_degrees % 360) + 360) % 360)
            o.angle = AngleFromDegrees(fields.angle_degrees);
        uint16_t flags = uint16_t(o.flags & ~(kItemInvisible | kItemClearBody | kItemActivationMask));
        if (fields.invisible) flags |= kItemInvisible;
        if (fields.clear_body) flags |= kItemClearBody;
        flags |= uint16_t((std::clamp(fields.activation, 0, 31) << kItemActivationShift) & kItemActivationMask);
        o.flags = flags;
    } else if (o.kind == ObjectKind::Camera) {
        o.flags = uint16_t(std::clamp(fields.camera_flags, 0, 0xFFFF));
    } else if (o.kind == ObjectKind::Static) {
        const int degrees = ((fields.angle_degrees % 360) + 360) % 360;
        if (degrees % 90 != 0) return Refused(Tr("object_editing", "Statyczny obiekt obraca się tylko o wielokrotności 90°"));
        if (AngleDegrees(o.angle) != degrees) o.angle = AngleFromDegrees(degrees);
        if (objects.kind == kKindTr3) {
            uint16_t colour = uint16_t(o.intensity) & 0x8000;
            for (int c = 0; c < 3; ++c) colour |= uint16_t(std::clamp(fields.static_colour[c], 0, 31) << (10 - 5 * c));
            o.intensity = int16_t(colour);
        } else {
            o.intensity = int16_t(uint16_t(std::clamp(fields.intensity, 0, 0xFFFF)));
        }
        if (SecondIntensity(objects.kind))
            o.intensity2 = int16_t(uint16_t(std::clamp(fields.intensity2, 0, 0xFFFF)));
    } else if (o.kind == ObjectKind::Sound) {
        o.flags = uint16_t(std::clamp(fields.sound_flags, 0, 0xFFFF));
    } else if (o.kind == ObjectKind::Light) {
        // A value is written only when it differs from what the page was shown, so that a record
        // the page cannot show whole (a dark light, a sun, a value past the field) stays as read.
        const LightValues v = LightOf(o, objects.kind);
        if (PageIntensity(v) != fields.light_intensity)
            SetLightIntensity(o, objects.kind, uint16_t(std::clamp(fields.light_intensity, 0, 0xFFFF)));
        if (PageFade(v) != fields.light_fade)
            SetLightFade(o, objects.kind, uint32_t(std::max(fields.light_fade, 0)));
        std::array<uint8_t, 3> colour;
        for (int c = 0; c < 3; ++c) colour[std::size_t(c)] = uint8_t(std::clamp(fields.light_colour[c], 0, 255));
        if (colour != v.colour) SetLightTailColour(o.light.data(), objects.kind, colour);
        o.own_room = fields.light_own_room;
    }
    if (o == before) return {};
    objects.objects[std::size_t(state.selected)] = o;
    return Changed();
}

std::string ObjectName(const LevelObjects& objects, const LevelObject& o) {
    switch (o.kind) {
        case ObjectKind::Item: return ObjectTypeLabel(objects.kind, o.type);
        case ObjectKind::Light: return Tr("object_editing", "Światło");
        case ObjectKind::Camera: return Tr("object_editing", "Kamera");
        case ObjectKind::Static: return Fill(Tr("object_editing", "Statyczny %1"), {std::to_string(uint16_t(o.type))});
        case ObjectKind::Sound: return Fill(Tr("object_editing", "Dźwięk %1"), {std::to_string(o.type)});
    }
    return {};
}

namespace {
// "C2 R3" of an object in its room; "poza" outside the floor plan.
std::string PlaceText(const EditorProject& p, const LevelObject& o) {
    if (o.room < 1 || o.room > p.room_count) return "-";
    const EditorRoom& room = p.room(o.room);
    const int k = SectorOfPlace(room, o.x, o.z);
    if (k < 0) return Tr("object_editing", "poza");
    const int nz = room.num_z_sectors;
    return Fill(Tr("object_editing", "K%1 R%2"), {std::to_string(k / nz + 1), std::to_string(k % nz + 1)});  // kolumna, rząd
}
}  // namespace

std::vector<ObjectEntry> RoomObjectEntries(const EditorProject& p, const LevelObjects& objects, int room) {
    std::vector<ObjectEntry> entries;
    for (std::size_t i = 0; i < objects.objects.size(); ++i) {
        const LevelObject& o = objects.objects[i];
        if (o.room != room) continue;
        std::string text = ObjectName(objects, o) + "  " + PlaceText(p, o);
        if (o.kind == ObjectKind::Item || o.kind == ObjectKind::Static)
            text += "  " + std::to_string(AngleDegrees(o.angle)) + "°";
        entries.push_back({int(i), std::move(text)});
    }
    return entries;
}

std::string ObjectStatusText(const EditorProject& p, const LevelObjects& objects, const ObjectEditState& state) {
    std::string text;
    if (Valid(objects, state.selected)) {
        const LevelObject& o = objects.objects[std::size_t(state.selected)];
        text = Fill(Tr("object_editing", "%1: pom. %2 %3"), {ObjectName(objects, o), std::to_string(o.room), PlaceText(p, o)});
        if (o.kind == ObjectKind::Item || o.kind == ObjectKind::Static) text += " " + std::to_string(AngleDegrees(o.angle)) + "°";
    }
    const int laras = CountLaras(objects);
    if (laras != 1) {
        if (!text.empty()) text += " | ";
        text += laras == 0 ? Tr("object_editing", "Brak Lary")
                           : Fill(Tr("object_editing", "Lara %1 razy: poziom ma mieć jedną"), {std::to_string(laras)});
    }
    return text;
}

// was is the selected object as it stood before the change; the caller must copy it beforehand,
// because the list may since have been replaced.
void FollowSelection(ObjectEditState& state, const LevelObjects& objects, const LevelObject& was) {
    if (state.selected < 0) return;
    if (Valid(objects, state.selected)) {
        // The same object where it was, perhaps with a new height (a floor it stands on moved).
        const LevelObject& o = objects.objects[std::size_t(state.selected)];
        // The height y is left out of this test on purpose, while the searches below compare the
        // whole object.
        if (o.kind == was.kind && o.type == was.type && o.room == was.room && o.x == was.x && o.z == was.z) return;
    }
    // Objects before it may have gone (a room deleted): look back first, then forward.
    const int n = int(objects.objects.size());
    // Starts inside the list even if it has shrunk: with index 7 and 6 objects left, the search
    // runs from 5 down to 0. An empty list starts at -1 and skips the loop.
    for (int i = std::min(state.selected, n - 1); i >= 0; --i)
        if (objects.objects[std::size_t(i)] == was) {
            state.selected = i;
            return;
        }
    // Reached when nothing at or before the old index matched, as after an insertion ahead of the
    // object.
    for (int i = state.selected + 1; i < n; ++i)
        if (objects.objects[std::size_t(i)] == was) {
            state.selected = i;
            return;
        }
    // The object is gone, and the selection must not pass to whatever now stands at its index.
    state.selected = -1;
}

}  // namespace vm
