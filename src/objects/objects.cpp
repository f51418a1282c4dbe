#include "objects/objects.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <span>
#include <unordered_map>

#include "level/level_check.h"
#include "project/binio.h"
#include "project/shapes.h"
#include "project/translate.h"

namespace vm {
namespace {

// Clamped so that loops over the sectors stay within the fixed capacity, whatever the grid size
// says.
int UsedSectors(const EditorRoom& room) { return std::clamp(room.sector_count(), 0, kMaxSectors); }

bool ValidIndex(const LevelObjects& objects, int index) {
    return index >= 0 && std::size_t(index) < objects.objects.size();
}

// Where an object belongs in the list: items, then cameras, then lights and statics by room, then
// sound sources.
int64_t Rank(const LevelObject& o) {
    switch (o.kind) {
        case ObjectKind::Item: return 0;
        case ObjectKind::Camera: return 1;
        case ObjectKind::Light: return 2 + 2 * int64_t(o.room);
        case ObjectKind::Static: return 3 + 2 * int64_t(o.room);
        case ObjectKind::Sound: return INT64_MAX;
    }
    return 0;
}

// Inserts behind the last object of the same or a lower rank; returns its index. The object keeps
// its identity unless another object has it (a copy beside its original).
int Insert(LevelObjects& objects, LevelObject o) {
    auto& list = objects.objects;
    if (std::any_of(list.begin(), list.end(), [&](const LevelObject& x) { return x.id == o.id; })) o.id = NewObjectId();
    const int64_t rank = Rank(o);
    std::size_t at = list.size();
    while (at > 0 && Rank(list[at - 1]) > rank) --at;
    list.insert(list.begin() + std::ptrdiff_t(at), o);
    return int(at);
}

// The numbering the objects would have without those `gone` picks.
template <class Gone>
ObjectNumbering NumberingWithout(const LevelObjects& objects, Gone gone) {
    ObjectNumbering n;
    for (const LevelObject& o : objects.objects) {
        if (gone(o)) continue;
        if (o.kind == ObjectKind::Item) n.items.push_back(o.id);
        else if (o.kind == ObjectKind::Camera) n.cameras.push_back(o.id);
    }
    return n;
}

// The lists holding words the editor cannot read, but for those `going` picks (they go with the edit).
template <class Going>
std::vector<std::string> UnreadableLists(const LevelObjects& objects, Going going) {
    std::vector<std::string> names;
    for (const SectorTriggers& s : objects.triggers)
        if (!going(s) && HoldsUnreadWords(s)) names.push_back(SectorListName(s));
    return names;
}

// The renumbering erasing the objects `gone` picks makes: the others keep their order.
template <class Gone>
NumberMap ErasingMap(const LevelObjects& objects, Gone gone) {
    NumberMap m;
    int items = 0, cameras = 0;
    for (const LevelObject& o : objects.objects) {
        const bool g = gone(o);
        if (o.kind == ObjectKind::Item) m.items.push_back(g ? -1 : items++);
        else if (o.kind == ObjectKind::Camera) m.cameras.push_back(g ? -1 : cameras++);
    }
    return m;
}

// Why erasing the objects `gone` picks (and the lists `going` picks) may not be done: its
// renumbering would reach lists whose numbers cannot be found. "" when it may.
template <class Gone, class Going>
std::string ErasingRefusal(const LevelObjects& objects, Gone gone, Going going) {
    if (ErasingMap(objects, gone).identity()) return {};
    return RenumberRefusal(UnreadableLists(objects, going));
}

// Erases the objects `gone` picks and renumbers every list by what changed; the lines dropped.
template <class Gone>
std::vector<std::string> EraseObjects(LevelObjects& objects, Gone gone) {
    const NumberMap map = ErasingMap(objects, gone);
    std::erase_if(objects.objects, gone);
    return RenumberSectorLists(objects.triggers, map).dropped;
}

std::string DroppedMessage(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string m = Tr("objects", "Usunięto akcje wyzwalaczy wskazujące usunięty obiekt:");
    for (const std::string& l : lines) m += "\n" + l;
    return m;
}

const char* KindWord(ObjectKind k) {
    switch (k) {
        case ObjectKind::Item: return "item";
        case ObjectKind::Light: return "light";
        case ObjectKind::Camera: return "camera";
        case ObjectKind::Static: return "static mesh";
        case ObjectKind::Sound: return "sound source";
    }
    return "object";
}

// "item 3": the object's number among the objects of its kind, as the file counts them.
std::string ObjectLabel(const LevelObjects& objects, std::size_t index) {
    const LevelObject& o = objects.objects[index];
    int n = 0;
    for (std::size_t i = 0; i <= index; ++i)
        if (objects.objects[i].kind == o.kind &&
            ((o.kind != ObjectKind::Light && o.kind != ObjectKind::Static) || objects.objects[i].room == o.room))
            ++n;
    std::string label = std::string(KindWord(o.kind)) + " " + std::to_string(n);
    if (o.kind == ObjectKind::Item) label += " (type " + std::to_string(o.type) + ")";
    if (o.kind == ObjectKind::Static) label += " (mesh " + std::to_string(uint16_t(o.type)) + ")";
    if (o.kind == ObjectKind::Sound) label += " (sound " + std::to_string(o.type) + ")";
    return label;
}

std::string ColumnRowText(int column, int row) {
    return "column " + std::to_string(column) + " row " + std::to_string(row);
}

// "kolumna 3, rząd 5": a sector as the window's messages name it.
std::string SectorText(int column, int row) {
    return Fill(Tr("objects", "kolumna %1, rząd %2"), {std::to_string(column), std::to_string(row)});
}

// Column and row (1-based) of a relative place, floor division so that places before the
// grid's corner give columns below 1.
ColumnRow PlaceColumnRow(int32_t x, int32_t z) {
    // Plain division rounds towards zero and would put -1 in column 1. Here 0 gives column 1,
    // while -1 and -kBlockUnits give column 0. The 64-bit negation also holds for the lowest
    // int32_t.
    auto cell = [](int32_t v) { return int(v >= 0 ? v / kBlockUnits : -((-int64_t(v) + kBlockUnits - 1) / kBlockUnits)) + 1; };
    return {cell(x), cell(z)};
}

bool InsideGrid(int32_t x, int32_t z, int num_z, int num_x) {
    // The far edge is outside: x equal to num_x blocks is already the next column. The row count
    // comes before the column count in the arguments, the reverse of x and z. The products are
    // 64-bit so that large grids cannot overflow.
    return x >= 0 && z >= 0 && int64_t(x) < int64_t(num_x) * kBlockUnits && int64_t(z) < int64_t(num_z) * kBlockUnits;
}

// The ceiling height of sector k relative to the room's bottom (negative upwards).
int32_t SectorCeilingY(const EditorRoom& room, int k) {
    const EditorSector& e = room.sectors[k];
    // The shape's clicks are taken off the ceiling, so they hang it lower: ceiling 4 with a shape
    // of 2 clicks lies 2 clicks below 4 blocks.
    return -(int32_t(room.tr_sectors[k].ceiling) * kBlockUnits - int32_t(ShapeOf(e.ceiling_shape).height_clicks) * kClickUnits);
}

}  // namespace

uint64_t NewObjectId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

bool LevelObject::operator==(const LevelObject& o) const {
    return kind == o.kind && room == o.room && x == o.x && y == o.y && z == o.z && type == o.type &&
           angle == o.angle && intensity == o.intensity && intensity2 == o.intensity2 && flags == o.flags &&
           light == o.light && own_room == o.own_room;
}

ObjectNumbering NumberingOf(const LevelObjects& objects) {
    return NumberingWithout(objects, [](const LevelObject&) { return false; });
}

NumberMap FollowNumbering(const ObjectNumbering& then, const ObjectNumbering& now) {
    auto follow = [](const std::vector<uint64_t>& from, const std::vector<uint64_t>& to) {
        std::unordered_map<uint64_t, std::deque<int>> places;
        for (std::size_t i = 0; i < to.size(); ++i) places[to[i]].push_back(int(i));
        std::vector<int> map(from.size(), -1);
        for (std::size_t i = 0; i < from.size(); ++i) {
            auto it = places.find(from[i]);
            if (it == places.end() || it->second.empty()) continue;
            map[i] = it->second.front();
            it->second.pop_front();
        }
        return map;
    };
    return {follow(then.items, now.items), follow(then.cameras, now.cameras)};
}

KeptTriggers KeepTriggers(const LevelObjects& objects, std::vector<Trigger> triggers) {
    return {std::move(triggers), NumberingOf(objects)};
}

std::vector<Trigger> PresentTriggers(const KeptTriggers& kept, const LevelObjects& objects,
                                     std::vector<std::string>* dropped) {
    std::vector<SectorTriggers> lists(1);
    lists[0].room = 0;  // no sector: the lines name only what went
    lists[0].triggers = kept.triggers;
    const RenumberOutcome r = RenumberSectorLists(lists, FollowNumbering(kept.numbering, NumberingOf(objects)));
    if (dropped) dropped->insert(dropped->end(), r.dropped.begin(), r.dropped.end());
    return lists.empty() ? std::vector<Trigger>{} : lists[0].triggers;
}

Trigger PresentDraft(const KeptTriggers& kept, const LevelObjects& objects) {
    if (kept.triggers.empty()) return {};
    KeptTriggers one{{kept.triggers.front()}, kept.numbering};
    // A stand-in action that names nothing keeps a trigger whose actions all go.
    one.triggers[0].actions.push_back({kActionEndLevel, 0, 0});
    std::vector<Trigger> present = PresentTriggers(one, objects);
    if (present.empty()) return {};
    present[0].actions.pop_back();
    return present[0];
}

std::string RenumberRefusal(const std::vector<std::string>& unreadable) {
    if (unreadable.empty()) return {};
    std::string names;
    for (std::size_t i = 0; i < unreadable.size() && i < 5; ++i) names += (i ? ", " : "") + unreadable[i];
    if (unreadable.size() > 5) names = Fill(Tr("objects", "%1 i %2 innych"), {names, std::to_string(unreadable.size() - 5)});
    return Fill(Tr("objects", "Nie można tego zrobić: zmieniłyby się numery przedmiotów lub kamer, a dane podłogi, "
                              "których edytor nie odczytuje (%1), mogą je wskazywać i wskazałyby wtedy inne obiekty. "
                              "Usuń te dane (zaznacz sektor na stronie „Obiekty” i naciśnij „Usuń”) albo popraw plik "
                              "przedmiotów."),
                {names});
}

RoomOrigin OriginOfRoom(const EditorRoom& room) {
    return {int64_t(room.pos_x) * kBlockUnits, (kLevelOriginBlock - int64_t(room.pos_y)) * kBlockUnits, int64_t(room.pos_z) * kBlockUnits};
}

int32_t SectorFloorY(const EditorRoom& room, int k) {
    const EditorSector& e = room.sectors[k];
    // Here the shape's clicks add to the height: floor 1 with a shape of 2 clicks lies one block
    // and 2 clicks above the room's bottom, as a negative number.
    return -(int32_t(room.tr_sectors[k].floor) * kBlockUnits + int32_t(ShapeOf(e.floor_shape).height_clicks) * kClickUnits);
}

std::vector<int32_t> SectorFloors(const EditorRoom& room) {
    // Entry k is the floor of sector k, in the order SectorOfPlace counts. FollowFloors later
    // compares objects with such a copy taken before an edit.
    std::vector<int32_t> floors(std::size_t(UsedSectors(room)));
    for (int k = 0; k < int(floors.size()); ++k) floors[std::size_t(k)] = SectorFloorY(room, k);
    return floors;
}

// Both heights count upwards here, so a floor at or above the ceiling leaves no space: floor 5
// under ceiling 5 is a wall.
bool IsWallSector(const EditorRoom& room, int k) { return room.tr_sectors[k].floor >= room.tr_sectors[k].ceiling; }

int SectorOfPlace(const EditorRoom& room, int32_t x, int32_t z) {
    if (!InsideGrid(x, z, room.num_z_sectors, room.num_x_sectors)) return -1;
    // Sectors run row by row within a column. With 5 rows, the third column and fourth row give 2
    // * 5 + 3 = 13. The grid test above rules out negative places, so plain division is right. A
    // sector past the capacity counts as outside.
    const int k = (x / kBlockUnits) * room.num_z_sectors + z / kBlockUnits;
    return k < kMaxSectors ? k : -1;
}

int32_t HeightAboveFloor(const EditorRoom& room, const LevelObject& o) {
    const int k = SectorOfPlace(room, o.x, o.z);
    // Positive means above the floor: floor -1000 and y -1500 give 500. An object outside the grid
    // has no floor to measure from and gives 0.
    return k < 0 ? 0 : SectorFloorY(room, k) - o.y;
}

// A full turn is 65536 units. Reading the angle as unsigned turns -16384 into 49152, which is 270
// degrees. Adding 32768 rounds to the nearest degree, and the last remainder turns a rounded 360,
// as from 65535, back into 0.
int AngleDegrees(int16_t angle) { return int((uint32_t(uint16_t(angle)) * 360 + 32768) / 65536) % 360; }

int16_t AngleFromDegrees(int degrees) {
    // Brings negative and large angles into 0..359 first: -90 becomes 270, then 49152 units,
    // stored as -16384. The rounding lets a whole degree survive the way through AngleDegrees
    // unchanged.
    const int d = ((degrees % 360) + 360) % 360;
    return int16_t(uint16_t((int64_t(d) * 65536 + 180) / 360));
}

LightValues LightOf(const LevelObject& light, int kind) { return ReadLightTail(light.light.data(), kind); }

int64_t LightIntensity(const LevelObject& light, int kind) { return LightOf(light, kind).intensity; }

uint32_t LightFade(const LevelObject& light, int kind) {
    return uint32_t(std::clamp<int64_t>(LightOf(light, kind).fade, 0, 0xFFFFFFFF));
}

bool SetLightIntensity(LevelObject& light, int kind, uint16_t value) {
    return SetLightTailIntensity(light.light.data(), kind, value);
}

bool SetLightFade(LevelObject& light, int kind, uint32_t value) { return SetLightTailFade(light.light.data(), kind, value); }

int CountObjects(const LevelObjects& objects, ObjectKind kind) {
    return int(std::count_if(objects.objects.begin(), objects.objects.end(),
                             [&](const LevelObject& o) { return o.kind == kind; }));
}

// Counted per room because the limit on lights is per room, while items and cameras are limited
// for the whole level.
int CountLights(const LevelObjects& objects, int room) {
    return int(std::count_if(objects.objects.begin(), objects.objects.end(),
                             [&](const LevelObject& o) { return o.kind == ObjectKind::Light && o.room == room; }));
}

int CountStatics(const LevelObjects& objects, int room) {
    return int(std::count_if(objects.objects.begin(), objects.objects.end(),
                             [&](const LevelObject& o) { return o.kind == ObjectKind::Static && o.room == room; }));
}

int CountLaras(const LevelObjects& objects) {
    // The kind is checked as well, because type 0 means Lara in items alone.
    return int(std::count_if(objects.objects.begin(), objects.objects.end(),
                             [](const LevelObject& o) { return o.kind == ObjectKind::Item && o.type == 0; }));
}

LevelObject ObjectOnSector(const LevelObjects& objects, const EditorProject& p, ObjectKind kind, int room, int column,
                           int row, int16_t type) {
    LevelObject o;
    o.kind = kind;
    o.room = room;
    o.x = (column - 1) * kBlockUnits + kBlockUnits / 2;
    o.z = (row - 1) * kBlockUnits + kBlockUnits / 2;
    if (room >= 1 && room <= p.room_count) {
        const EditorRoom& r = p.room(room);
        const int k = SectorOfPlace(r, o.x, o.z);
        if (k >= 0) {
            const int32_t floor = SectorFloorY(r, k);
            o.y = kind == ObjectKind::Item || kind == ObjectKind::Static ? floor : floor + (SectorCeilingY(r, k) - floor) / 2;
        }
    }
    switch (kind) {
        case ObjectKind::Item:
            o.type = type;
            o.intensity = -1;  // lit by the room
            o.intensity2 = WideObjectRecords(objects.kind) ? -1 : 0;  // narrow records have none
            break;
        case ObjectKind::Light:
            // White, at full strength, fading out over four blocks in every kind: it plainly
            // brightens the faces around it in the view and in the game.
            o.light = NewLightTail(objects.kind, kFullLightIntensity, FadeForReach(objects.kind, 4096));
            break;
        case ObjectKind::Camera: break;
        case ObjectKind::Static:
            o.type = type;
            // Half light; Tomb Raider 3 takes a colour (5 bits each of red, green, blue): mid grey.
            if (objects.kind == kKindTr3) {
                o.intensity = int16_t(0x4210);
            } else {
                o.intensity = 4096;
                o.intensity2 = WideObjectRecords(objects.kind) ? 4096 : 0;
            }
            break;
        case ObjectKind::Sound:
            o.type = type;
            o.flags = kSoundPlaysUnflipped | kSoundPlaysFlipped;
            break;
    }
    return o;
}

std::string BaseLevelRefusal(const TrLevel& base, const LevelObject& object) {
    if (object.kind == ObjectKind::Static && !LevelHasStaticMesh(base, uint16_t(object.type)))
        return Fill(Tr("objects", "Level bazowy nie ma statycznego obiektu o numerze %1"),
                    {std::to_string(uint16_t(object.type))});
    if (object.kind == ObjectKind::Sound && !LevelHasSound(base, object.type))
        return Fill(Tr("objects", "Level bazowy nie ma próbki dla dźwięku o numerze %1"), {std::to_string(object.type)});
    return {};
}

ObjectResult PlaceObject(LevelObjects& objects, const EditorProject& p, const LevelObject& object, const TrLevel* base) {
    ObjectResult r;
    if (object.kind == ObjectKind::Static || object.kind == ObjectKind::Sound) {
        if (!base) {
            r.message = Tr("objects", "Bez levelu bazowego nie można położyć statycznego obiektu ani źródła dźwięku");
            return r;
        }
        r.message = BaseLevelRefusal(*base, object);
        if (!r.message.empty()) return r;
        if (object.kind == ObjectKind::Static && uint16_t(object.angle) % kQuarterTurn != 0) {
            r.message = Tr("objects", "Statyczny obiekt obraca się tylko o wielokrotności 90°");
            return r;
        }
    }
    if (object.room < 1 || object.room > p.room_count) {
        r.message = Fill(Tr("objects", "Pomieszczenie %1 nie należy do projektu"), {std::to_string(object.room)});
        return r;
    }
    const EditorRoom& room = p.room(object.room);
    const int k = SectorOfPlace(room, object.x, object.z);
    const ColumnRow cr = PlaceColumnRow(object.x, object.z);
    if (k < 0) {
        r.message = Fill(Tr("objects", "Miejsce %1 leży poza podłogą pomieszczenia %2"),
                         {SectorText(cr.column, cr.row), std::to_string(object.room)});
        return r;
    }
    if ((object.kind == ObjectKind::Item || object.kind == ObjectKind::Static) && IsWallSector(room, k)) {
        r.message = Fill(Tr("objects", "Pomieszczenie %1, sektor %2: to ściana, obiekt nie może w niej stać"),
                         {std::to_string(object.room), SectorText(cr.column, cr.row)});
        return r;
    }
    switch (object.kind) {
        case ObjectKind::Item:
            if (CountObjects(objects, ObjectKind::Item) >= kMaxLevelItems) {
                r.message = Fill(Tr("objects", "Za dużo przedmiotów! Poziom mieści najwyżej %1 przedmiotów."),
                                 {std::to_string(kMaxLevelItems)});
                return r;
            }
            break;
        case ObjectKind::Light:
            if (CountLights(objects, object.room) >= kMaxLightsPerRoom) {
                r.message = Fill(Tr("objects", "Za dużo świateł! Pomieszczenie mieści najwyżej %1 świateł."),
                                 {std::to_string(kMaxLightsPerRoom)});
                return r;
            }
            break;
        case ObjectKind::Camera:
            if (CountObjects(objects, ObjectKind::Camera) >= kMaxLevelCameras) {
                r.message = Fill(Tr("objects", "Za dużo kamer! Poziom mieści najwyżej %1 kamer."),
                                 {std::to_string(kMaxLevelCameras)});
                return r;
            }
            break;
        case ObjectKind::Static:
            if (CountStatics(objects, object.room) >= kMaxStaticsPerRoom) {
                r.message = Fill(Tr("objects", "Za dużo statycznych obiektów! Pomieszczenie mieści najwyżej %1 "
                                               "statycznych obiektów."),
                                 {std::to_string(kMaxStaticsPerRoom)});
                return r;
            }
            break;
        case ObjectKind::Sound:
            if (CountObjects(objects, ObjectKind::Sound) >= kMaxLevelSoundSources) {
                r.message = Fill(Tr("objects", "Za dużo źródeł dźwięku! Poziom mieści najwyżej %1 źródeł dźwięku."),
                                 {std::to_string(kMaxLevelSoundSources)});
                return r;
            }
            break;
    }
    r.index = Insert(objects, object);
    r.done = true;
    return r;
}

ObjectResult MoveObjectToSector(LevelObjects& objects, const EditorProject& p, int index, int column, int row) {
    ObjectResult r;
    if (!ValidIndex(objects, index)) return r;
    LevelObject& o = objects.objects[std::size_t(index)];
    if (o.room < 1 || o.room > p.room_count) return r;
    const EditorRoom& room = p.room(o.room);
    if (column < 1 || row < 1 || column > room.num_x_sectors || row > room.num_z_sectors ||
        SectorOffset(room.num_z_sectors, column, row) >= kMaxSectors) {
        r.message = Fill(Tr("objects", "Sektor %1 leży poza podłogą pomieszczenia %2"),
                         {SectorText(column, row), std::to_string(o.room)});
        return r;
    }
    const int to = SectorOffset(room.num_z_sectors, column, row);
    if ((o.kind == ObjectKind::Item || o.kind == ObjectKind::Static) && IsWallSector(room, to)) {
        r.message = Fill(Tr("objects", "Pomieszczenie %1, sektor %2: to ściana, obiekt nie może w niej stać"),
                         {std::to_string(o.room), SectorText(column, row)});
        return r;
    }
    const int32_t above = HeightAboveFloor(room, o);
    o.x = (column - 1) * kBlockUnits + kBlockUnits / 2;
    o.z = (row - 1) * kBlockUnits + kBlockUnits / 2;
    o.y = SectorFloorY(room, to) - above;
    r.done = true;
    r.index = index;
    return r;
}

ObjectResult TurnObject(LevelObjects& objects, int index, int delta) {
    ObjectResult r;
    if (!ValidIndex(objects, index)) return r;
    LevelObject& o = objects.objects[std::size_t(index)];
    if (o.kind == ObjectKind::Static) {
        // Whole quarter turns, at least one the way delta turns, from the nearest quarter.
        int quarters = (delta + (delta >= 0 ? kQuarterTurn / 2 : -kQuarterTurn / 2)) / kQuarterTurn;
        if (quarters == 0 && delta != 0) quarters = delta > 0 ? 1 : -1;
        const uint32_t at = (uint32_t(uint16_t(o.angle)) + kQuarterTurn / 2) / kQuarterTurn;
        o.angle = int16_t(uint16_t((at + uint32_t(quarters)) * kQuarterTurn));
        r.done = true;
        r.index = index;
        return r;
    }
    o.angle = int16_t(uint16_t(uint32_t(uint16_t(o.angle)) + uint32_t(delta)));
    r.done = true;
    r.index = index;
    return r;
}

ObjectResult DeleteObject(LevelObjects& objects, int index) {
    ObjectResult r;
    if (!ValidIndex(objects, index)) return r;
    const LevelObject* target = &objects.objects[std::size_t(index)];
    auto gone = [&](const LevelObject& o) { return &o == target; };
    r.message = ErasingRefusal(objects, gone, [](const SectorTriggers&) { return false; });
    if (!r.message.empty()) return r;
    r.message = DroppedMessage(EraseObjects(objects, gone));
    r.done = true;
    return r;
}

int ItemNumber(const LevelObjects& objects, int index) {
    // Lights, cameras and bad indexes have no item number and give -1. ObjectOfItem goes the other
    // way, from number to index.
    if (!ValidIndex(objects, index) || objects.objects[std::size_t(index)].kind != ObjectKind::Item) return -1;
    int n = 0;
    for (int i = 0; i < index; ++i) n += objects.objects[std::size_t(i)].kind == ObjectKind::Item;
    return n;
}

int ObjectOfItem(const LevelObjects& objects, int n) {
    // `n` counts down on items alone, since the kind is tested first. A negative or too large
    // number never meets 0 on an item and gives -1.
    for (std::size_t i = 0; i < objects.objects.size(); ++i)
        if (objects.objects[i].kind == ObjectKind::Item && n-- == 0) return int(i);
    return -1;
}

ObjectResult SetObjectFields(LevelObjects& objects, int index, const LevelObject& fields) {
    ObjectResult r;
    if (!ValidIndex(objects, index)) return r;
    LevelObject& o = objects.objects[std::size_t(index)];
    // Another kind would break the list order and the numbers triggers use, so it is refused. Room
    // and place are not taken from `fields`; moving goes through MoveObjectToSector.
    if (fields.kind != o.kind) return r;
    o.type = fields.type;
    o.angle = fields.angle;
    o.intensity = fields.intensity;
    o.intensity2 = fields.intensity2;
    o.flags = fields.flags;
    o.light = fields.light;
    r.done = true;
    r.index = index;
    return r;
}

RoomObjects TakeRoomObjects(const LevelObjects& objects, int room) {
    RoomObjects out;
    for (const LevelObject& o : objects.objects)
        if (o.room == room) out.objects.push_back(o);
    if (room >= 1 && std::size_t(room) <= objects.rooms.size()) out.block = objects.rooms[std::size_t(room - 1)];
    for (const SectorLink& l : objects.links)
        if (l.room == room) out.links.push_back(l);
    if (!out.links.empty()) out.link_words = KeptWords(objects.floor_data);
    for (const SectorTriggers& t : objects.triggers)
        if (t.room == room) out.triggers.push_back(t);
    out.numbering = NumberingOf(objects);
    out.from_room = room;
    return out;
}

PutOutcome PutRoomObjects(LevelObjects& objects, int room, const RoomObjects& room_objects) {
    PutOutcome out;
    LevelObjects next = objects;
    const ObjectNumbering before = NumberingOf(next);
    // Objects coming back to the places they are from (undo) take their places again, keeping
    // their numbers; others replace the room's and go behind the objects of their kind.
    std::vector<std::size_t> here;
    for (std::size_t i = 0; i < next.objects.size(); ++i)
        if (next.objects[i].room == room) here.push_back(i);
    bool back = here.size() == room_objects.objects.size();
    for (std::size_t k = 0; back && k < here.size(); ++k)
        back = next.objects[here[k]].id == room_objects.objects[k].id &&
               next.objects[here[k]].kind == room_objects.objects[k].kind;
    // Each incoming object's identity as it was taken and as it is now.
    std::vector<std::pair<uint64_t, uint64_t>> copies;
    if (back) {
        for (std::size_t k = 0; k < here.size(); ++k) {
            LevelObject o = room_objects.objects[k];
            o.room = room;
            next.objects[here[k]] = o;
            copies.emplace_back(o.id, o.id);
        }
    } else {
        std::erase_if(next.objects, [&](const LevelObject& o) { return o.room == room; });
        for (LevelObject o : room_objects.objects) {
            const uint64_t taken = o.id;
            o.room = room;
            const int at = Insert(next, o);
            copies.emplace_back(taken, next.objects[std::size_t(at)].id);
        }
    }
    const ObjectNumbering after = NumberingOf(next);

    // The level's other lists follow their objects: the room's old ones are gone unless they came back.
    std::erase_if(next.triggers, [&](const SectorTriggers& t) { return t.room == room; });
    const RenumberOutcome own = RenumberSectorLists(next.triggers, FollowNumbering(before, after));
    if (!own.unreadable.empty()) {
        out.refused = RenumberRefusal(own.unreadable);
        return out;
    }
    out.dropped = own.dropped;

    // The incoming lists' numbers: the room's objects stand for their copies, the others for themselves.
    ObjectNumbering source = room_objects.numbering;
    for (std::vector<uint64_t>* ids : {&source.items, &source.cameras}) {
        std::vector<bool> used(copies.size(), false);
        for (uint64_t& id : *ids)
            for (std::size_t k = 0; k < copies.size(); ++k)
                if (!used[k] && copies[k].first == id) {
                    id = copies[k].second;
                    used[k] = true;
                    break;
                }
    }
    const NumberMap incoming_map = FollowNumbering(source, after);
    std::vector<SectorTriggers> incoming;
    for (SectorTriggers t : room_objects.triggers) {
        t.room = room;
        if (!incoming_map.identity() && HoldsUnreadWords(t)) {
            out.dropped.push_back(Fill(Tr("objects", "%1: dane podłogi, których edytor nie odczytuje, nie zostały "
                                                     "skopiowane (numery obiektów, które mogą wskazywać, są tu inne)"),
                                       {SectorListName(t)}));
            continue;
        }
        incoming.push_back(std::move(t));
    }
    const RenumberOutcome in = RenumberSectorLists(incoming, incoming_map);
    out.dropped.insert(out.dropped.end(), in.dropped.begin(), in.dropped.end());
    for (SectorTriggers& t : incoming) next.triggers.push_back(std::move(t));
    if (room >= 1) {
        if (room_objects.block) {
            if (next.rooms.size() < std::size_t(room)) next.rooms.resize(std::size_t(room));
            next.rooms[std::size_t(room - 1)] = room_objects.block;
        } else if (std::size_t(room) <= next.rooms.size()) {
            next.rooms[std::size_t(room - 1)].reset();
        }
    }
    // Links keep their place in the file: the room's old ones go, the new ones follow the rest.
    std::erase_if(next.links, [&](const SectorLink& l) { return l.room == room; });
    for (SectorLink l : room_objects.links) {
        l.room = room;
        next.links.push_back(l);
    }
    objects = std::move(next);
    return out;
}

int AlternateOf(const LevelObjects& objects, int room) {
    if (room < 1 || std::size_t(room) > objects.rooms.size() || !objects.rooms[std::size_t(room - 1)]) return 0;
    return objects.rooms[std::size_t(room - 1)]->alternate_room + 1;
}

int BaseOfAlternate(const LevelObjects& objects, int room) {
    for (std::size_t i = 0; i < objects.rooms.size(); ++i)
        if (objects.rooms[i] && objects.rooms[i]->alternate_room + 1 == room && room >= 1) return int(i) + 1;
    return 0;
}

int FlipPartner(const LevelObjects& objects, int room) {
    if (const int alternate = AlternateOf(objects, room); alternate > 0) return alternate;
    return BaseOfAlternate(objects, room);
}

std::string RoomAlternateRefusal(const LevelObjects& objects, const EditorProject& p, int room) {
    const std::string r = std::to_string(room);
    if (room < 1 || room > p.room_count) return Fill(Tr("objects", "Pomieszczenie %1 nie należy do projektu"), {r});
    if (const int has = AlternateOf(objects, room); has > 0)
        return Fill(Tr("objects", "Pomieszczenie %1 ma już alternatywę (pomieszczenie %2); pomieszczenie ma jedną "
                                  "alternatywę"),
                    {r, std::to_string(has)});
    if (const int base = BaseOfAlternate(objects, room); base > 0)
        return Fill(Tr("objects", "Pomieszczenie %1 jest alternatywą pomieszczenia %2; gry nie zamieniają alternatywy "
                                  "alternatywy"),
                    {r, std::to_string(base)});
    return {};
}

int RoomInState(const LevelObjects& objects, int room, bool flipped) {
    const int other = flipped ? AlternateOf(objects, room) : BaseOfAlternate(objects, room);
    return other ? other : room;
}

std::string AlternateRefusal(const LevelObjects& objects, const EditorProject& p, int room, int alternate) {
    const std::string r = std::to_string(room), a = std::to_string(alternate);
    if (std::string why = RoomAlternateRefusal(objects, p, room); !why.empty()) return why;
    if (alternate < 1 || alternate > p.room_count) return Fill(Tr("objects", "Pomieszczenie %1 nie należy do projektu"), {a});
    if (alternate == room) return Fill(Tr("objects", "Pomieszczenie %1 nie może być swoją własną alternatywą"), {r});
    if (const int base = BaseOfAlternate(objects, alternate); base > 0)
        return Fill(Tr("objects", "Pomieszczenie %1 jest już alternatywą pomieszczenia %2"), {a, std::to_string(base)});
    if (const int has = AlternateOf(objects, alternate); has > 0)
        return Fill(Tr("objects", "Pomieszczenie %1 ma własną alternatywę (pomieszczenie %2); gry nie zamieniają "
                                  "alternatywy alternatywy"),
                    {a, std::to_string(has)});
    const EditorRoom &base = p.room(room), &other = p.room(alternate);
    if (base.num_x_sectors != other.num_x_sectors || base.num_z_sectors != other.num_z_sectors)
        return Fill(Tr("objects", "Pomieszczenie %1 ma %2×%3 sektorów, pomieszczenie %4 %5×%6; gry zamieniają "
                                  "pomieszczenie z alternatywą sektor za sektorem, więc muszą mieć ten sam rozmiar"),
                    {r, std::to_string(base.num_x_sectors), std::to_string(base.num_z_sectors), a,
                     std::to_string(other.num_x_sectors), std::to_string(other.num_z_sectors)});
    return {};
}

std::string FlipSizeRefusal(const LevelObjects& objects, const EditorProject& p, int room, int num_z, int num_x) {
    const int partner = FlipPartner(objects, room);
    if (partner < 1 || partner > p.room_count || partner == room) return {};
    const EditorRoom& other = p.room(partner);
    if (other.num_x_sectors == num_x && other.num_z_sectors == num_z) return {};
    return Fill(Tr("objects", "Pomieszczenie %1 i pomieszczenie %2 tworzą parę alternatyw (%3×%4 sektorów); gry zamieniają "
                              "je sektor za sektorem, więc żadnemu z nich nie można zmienić rozmiaru na %5×%6"),
                {std::to_string(room), std::to_string(partner), std::to_string(other.num_x_sectors),
                 std::to_string(other.num_z_sectors), std::to_string(num_x), std::to_string(num_z)});
}

ObjectResult LinkAlternate(LevelObjects& objects, const EditorProject& p, int room, int alternate) {
    ObjectResult r;
    r.message = AlternateRefusal(objects, p, room, alternate);
    if (!r.message.empty()) return r;
    if (objects.rooms.size() < std::size_t(room)) objects.rooms.resize(std::size_t(room));
    std::optional<RoomBlock>& block = objects.rooms[std::size_t(room - 1)];
    if (!block) {
        block.emplace();
        block->flags_from_project = true;
    }
    block->alternate_room = int16_t(alternate - 1);
    r.done = true;
    return r;
}

std::string RoomDeleteRefusal(const LevelObjects& objects, int room) {
    return ErasingRefusal(objects, [&](const LevelObject& o) { return o.room == room; },
                          [&](const SectorTriggers& t) { return t.room == room; });
}

std::vector<std::string> RoomDeleted(LevelObjects& objects, int room, int rooms) {
    if (rooms < room) rooms = room;
    auto renumbered = [&](int n) { return n > room && n <= rooms ? n - 1 : n; };
    std::erase_if(objects.triggers, [&](const SectorTriggers& t) { return t.room == room; });
    std::vector<std::string> messages = EraseObjects(objects, [&](const LevelObject& o) { return o.room == room; });
    for (LevelObject& o : objects.objects) o.room = renumbered(o.room);
    for (SectorTriggers& t : objects.triggers) t.room = renumbered(t.room);
    if (room >= 1 && std::size_t(room) <= objects.rooms.size()) objects.rooms.erase(objects.rooms.begin() + (room - 1));
    std::erase_if(objects.links, [&](const SectorLink& l) { return l.room == room; });
    for (SectorLink& l : objects.links) l.room = renumbered(l.room);
    // Alternate rooms are counted from 0.
    std::string lost;
    for (std::size_t i = 0; i < objects.rooms.size(); ++i) {
        if (!objects.rooms[i] || objects.rooms[i]->alternate_room < 0) continue;
        int16_t& alternate = objects.rooms[i]->alternate_room;
        if (alternate + 1 == room) {
            alternate = -1;
            lost += (lost.empty() ? "" : ", ") + std::to_string(i + 1);
        } else {
            alternate = int16_t(renumbered(alternate + 1) - 1);
        }
    }
    if (!lost.empty())
        messages.push_back("Room " + std::to_string(room) + " was the alternate room of room " + lost +
                           ", which now has none");
    return messages;
}

std::string LeaveOutRoomLinks(RoomObjects& room_objects, int from, int to, const LevelObjects& into) {
    std::string message;
    const std::string copy = "Room " + std::to_string(to) + " did not take ";
    if (from != to && room_objects.block && room_objects.block->alternate_room >= 0) {
        message = copy + "room " + std::to_string(from) + "'s alternate room (room " +
                  std::to_string(room_objects.block->alternate_room + 1) + "): a room has one alternate";
        room_objects.block->alternate_room = -1;
    }
    const std::span<const uint16_t> words = room_objects.link_words.words();
    const bool same_words = std::equal(words.begin(), words.end(), into.floor_data.begin(), into.floor_data.end());
    if (!room_objects.links.empty() && (from != to || !same_words)) {
        const std::size_t n = room_objects.links.size();
        message += (message.empty() ? "" : "\n") + copy + "room " + std::to_string(from) + "'s " + std::to_string(n) +
                   (n == 1 ? " floor-data link" : " floor-data links") +
                   (from != to ? ": they lead to room " + std::to_string(from) + "'s own floor data"
                               : ": they lead into the floor data of other objects");
        room_objects.links.clear();
        room_objects.link_words = {};
    }
    return message;
}

std::string RoomCloned(LevelObjects& objects, int from, int to) {
    RoomObjects copy = TakeRoomObjects(objects, from);
    std::string message = LeaveOutRoomLinks(copy, from, to, objects);
    const PutOutcome put = PutRoomObjects(objects, to, copy);
    if (!put.done()) return message + (message.empty() ? "" : "\n") + put.refused;
    for (const std::string& l : put.dropped) message += (message.empty() ? "" : "\n") + l;
    return message;
}

std::string AlternateCloned(LevelObjects& objects, int from, int to) {
    RoomObjects copy = TakeRoomObjects(objects, from);
    std::erase_if(copy.objects, [](const LevelObject& o) { return o.kind != ObjectKind::Light && o.kind != ObjectKind::Static; });
    std::string message = LeaveOutRoomLinks(copy, from, to, objects);
    const PutOutcome put = PutRoomObjects(objects, to, copy);
    if (!put.done()) return message + (message.empty() ? "" : "\n") + put.refused;
    for (const std::string& l : put.dropped) message += (message.empty() ? "" : "\n") + l;
    return message;
}

void FollowFloors(LevelObjects& objects, int room, const std::vector<int32_t>& floors_before, int before_num_z,
                  const EditorRoom& after) {
    for (LevelObject& o : objects.objects) {
        if (o.room != room) continue;
        const int k = SectorOfPlace(after, o.x, o.z);
        // A row the old grid did not have would otherwise be read as a sector of the next column.
        if (k < 0 || o.z / kBlockUnits >= before_num_z) continue;
        // The old sector number needs the old row count: column 3, row 2 was sector 2 * 4 + 1 = 9
        // with 4 rows and is 13 with 6.
        const std::size_t before = std::size_t(o.x / kBlockUnits) * std::size_t(before_num_z) + std::size_t(o.z / kBlockUnits);
        // An exact match means the object stood on the old floor. Raised or sunk objects keep
        // their height, and so do those in columns the old grid lacked.
        if (before >= floors_before.size() || o.y != floors_before[before]) continue;
        o.y = SectorFloorY(after, k);
    }
}

std::vector<std::string> OutsideAfterRebuild(const LevelObjects& objects, const EditorRoom& room, int room_number,
                                             int num_z, int num_x) {
    // Changes nothing and must run before the rebuild, while `room` still has the old row count
    // that the links' sector numbers depend on. The tests match those of RoomRebuilt, so the list
    // names what that will remove.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < objects.objects.size(); ++i) {
        const LevelObject& o = objects.objects[i];
        if (o.room != room_number || InsideGrid(o.x, o.z, num_z, num_x)) continue;
        const ColumnRow cr = PlaceColumnRow(o.x, o.z);
        lines.push_back(ObjectLabel(objects, i) + " in " + ColumnRowText(cr.column, cr.row));
    }
    for (const SectorLink& l : objects.links) {
        if (l.room != room_number) continue;
        const ColumnRow cr = SectorColumnRow(room.num_z_sectors, l.sector);
        if (cr.column <= num_x && cr.row <= num_z && cr.column >= 1 && cr.row >= 1) continue;
        lines.push_back("sector link of " + ColumnRowText(cr.column, cr.row));
    }
    for (const SectorTriggers& t : objects.triggers) {
        if (t.room != room_number || (t.column <= num_x && t.row <= num_z)) continue;
        lines.push_back("floor data (" + std::to_string(t.triggers.size()) + " triggers) of " +
                        ColumnRowText(t.column, t.row));
    }
    return lines;
}

std::string RebuildRefusal(const LevelObjects& objects, int room, int num_z, int num_x) {
    return ErasingRefusal(
        objects, [&](const LevelObject& o) { return o.room == room && !InsideGrid(o.x, o.z, num_z, num_x); },
        [&](const SectorTriggers& t) { return t.room == room && (t.column > num_x || t.row > num_z); });
}

std::vector<std::string> RoomRebuilt(LevelObjects& objects, int room, int old_num_z, int num_z, int num_x) {
    const int nz = num_z, nx = num_x;
    std::erase_if(objects.triggers,
                  [&](const SectorTriggers& t) { return t.room == room && (t.column > nx || t.row > nz); });
    std::vector<std::string> dropped = EraseObjects(
        objects, [&](const LevelObject& o) { return o.room == room && !InsideGrid(o.x, o.z, nz, nx); });
    std::vector<SectorLink> kept;
    for (SectorLink l : objects.links) {
        if (l.room == room) {
            const ColumnRow cr = SectorColumnRow(old_num_z, l.sector);
            if (cr.column < 1 || cr.row < 1 || cr.column > nx || cr.row > nz) continue;
            l.sector = SectorIndex(nz, cr.column, cr.row);
        }
        kept.push_back(l);
    }
    objects.links = std::move(kept);
    return dropped;
}

}  // namespace vm
