#include "compile/build_objects.h"

#include <algorithm>
#include <array>

#include "compile/room_compiler.h"
#include "objects/object_names.h"
#include "objects/objects.h"

namespace vm {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

void PutItem(TrLevel& level, uint32_t i, const TrEntity24& e) {
    level.entities24[i] = e;
    level.entities22[i] = NarrowEntity(e);
}

std::string ItemLabel(const TrLevel& level, uint32_t i, const TrEntity24& e) {
    return "item " + N(i + 1) + " (" + ObjectTypeLabel(level.kind, e.type) + ")";
}

}  // namespace

TrEntity24 LevelItem(const TrLevel& level, uint32_t i) {
    return level.kind >= kKindTr2 ? level.entities24[i] : WidenEntity(level.entities22[i]);
}

ObjectsOutcome FinishLevelObjects(const EditorProject& project, TrLevel& level,
                                  const std::optional<TrEntity24>& automatic_lara) {
    ObjectsOutcome out;
    auto refuse = [&](const char* code, int room, int64_t column, int64_t row, uint32_t item, std::string m) {
        out.problems.push_back({Severity::kError, code, room, int(column), int(row), int(item), m});
        out.messages.push_back(std::move(m));
        out.refused = true;
    };
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    std::vector<uint32_t> laras;
    for (uint32_t i = 0; i < items; ++i)
        if (LevelItem(level, i).type == 0) laras.push_back(i);
    if (laras.size() > 1) {
        std::string list;
        for (uint32_t i : laras) list += (list.empty() ? "" : ", ") + N(i + 1);
        refuse("two-laras", 0, 0, 0, laras[1] + 1, "The level was not built: the items file places " + N(int64_t(laras.size())) + " Laras (items " + list +
               "); a level has one Lara");
    } else if (laras.empty() && automatic_lara) {
        if (items >= uint32_t(kMaxEntities)) {
            refuse("item-table-full", 0, 0, 0, 0, "The level was not built: the items file holds " + N(items) + " items and no Lara, and Lara would be "
                   "item " + N(items + 1) + ", beyond the " + N(kMaxEntities) + " a level holds");
        } else {
            PutItem(level, items, *automatic_lara);
            level.num_entities = items + 1;
        }
    }

    // Every item stands inside its room's floor plan, on a sector that is not a wall.
    const uint32_t all = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < all; ++i) {
        const TrEntity24 e = LevelItem(level, i);
        if (e.room < 0 || e.room >= project.room_count || e.room >= level.num_rooms) continue;  // the level check names it
        const TrRoom& room = level.rooms[std::size_t(e.room)];
        const int64_t x = int64_t(e.x) - room.x, z = int64_t(e.z) - room.z;
        const int64_t column = x >= 0 ? x / 1024 + 1 : (x + 1) / 1024, row = z >= 0 ? z / 1024 + 1 : (z + 1) / 1024;
        const std::string at = RoomLabel(project, e.room + 1) + ", sector column " + N(column) + " row " + N(row);
        if (column < 1 || row < 1 || column > room.num_x_sectors || row > room.num_z_sectors) {
            refuse("item-outside", e.room + 1, 0, 0, i + 1,
                   "The level was not built: " + ItemLabel(level, i, e) + " lies outside the floor plan of " + at);
            continue;
        }
        const int k = int(column - 1) * room.num_z_sectors + int(row - 1);
        if (k < kMaxSectors && IsWallSector(project.room(e.room + 1), k))
            refuse("item-in-wall", e.room + 1, column, row, i + 1,
                   "The level was not built: " + ItemLabel(level, i, e) + " stands in a wall: " + at);
    }
    if (all > uint32_t(kOriginalItemLimit)) {
        out.messages.push_back("Warning: the level has " + N(all) + " items, more than the " + N(kOriginalItemLimit) +
                               " the original games allow");
        out.problems.push_back({Severity::kWarning, "items-limit", 0, 0, 0, 0, out.messages.back()});
    }
    return out;
}

std::string ObjectCountsText(const TrLevel& level) {
    std::array<int, kObjectCategories> by{};
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < items; ++i) ++by[std::size_t(CategoryOfType(level.kind, LevelItem(level, i).type))];
    std::string s = "items: " + N(items) + " / " + N(kOriginalItemLimit) + " (the table holds " + N(kMaxEntities) + "):";
    for (int c = 0; c < kObjectCategories; ++c)
        s += std::string(c ? ", " : " ") + CategoryName(ObjectCategory(c)) + " " + N(by[std::size_t(c)]);
    int largest = 0, lights = 0, most_statics = 0, statics = 0, alternates = 0;
    for (int r = 0; r < std::min<int>(level.num_rooms, kMaxLevelRooms); ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        largest = std::max<int>(largest, room.num_lights);
        lights += room.num_lights;
        most_statics = std::max<int>(most_statics, room.num_room_statics);
        statics += room.num_room_statics;
        alternates += room.alternate_room >= 0;
    }
    s += "\nlights: " + N(largest) + " / " + N(kMaxLightsPerRoom) + " in the largest room, " + N(lights) + " in all";
    s += "\ncameras: " + N(level.num_cameras) + " / " + N(kMaxLevelCameras) + "\n";
    s += "static meshes: " + N(most_statics) + " / " + N(kMaxStaticsPerRoom) + " in the fullest room, " + N(statics) +
         " in all\nsound sources: " + N(level.num_sound_sources) + " / " + N(kMaxLevelSoundSources) +
         "\nalternate rooms: " + N(alternates) + "\n";
    return s;
}

}  // namespace vm
