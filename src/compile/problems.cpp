#include "compile/problems.h"

#include <algorithm>
#include <set>
#include <span>
#include <sstream>

#include "compile/build_objects.h"
#include "compile/build_report.h"
#include "compile/floor_boxes.h"
#include "compile/room_compiler.h"
#include "level/boxes.h"
#include "level/floor_data.h"
#include "level/reach.h"
#include "objects/object_names.h"
#include "objects/objects.h"
#include "project/shapes.h"

namespace vm {
namespace {

std::string N(uint64_t v) { return std::to_string(v); }

// Object textures the games' texture table holds: the original engines' (and TR1X's and
// TR2X's) table of object textures has 2048 entries; a level with more overruns it.
constexpr uint64_t kGameObjectTextures = 2048;
// TR1X keeps at most 1500 vertices of a room (its room vertex buffer); the original Tomb Raider 1
// and Unfinished Business take the level's own table.
constexpr uint64_t kTr1xRoomVertices = 1500;
// Lara stands up in 3 clicks: her height is 762 units in every game of this kind, and the games
// do not let her crawl.
constexpr int kLaraStandUnits = 3 * 256;

struct ItemPlace {
    uint32_t item;
    TrEntity24 e;
    GridSector at;
    bool on_grid;
};

ItemPlace PlaceOf(const TrLevel& level, uint32_t i) {
    ItemPlace p{i, LevelItem(level, i), {}, false};
    if (p.e.room < 0 || p.e.room >= level.num_rooms || p.e.room >= kMaxLevelRooms) return p;
    const TrRoom& r = level.rooms[std::size_t(p.e.room)];
    const int64_t x = int64_t(p.e.x) - r.x, z = int64_t(p.e.z) - r.z;
    p.at = {p.e.room, int(x >= 0 ? x / 1024 : -1), int(z >= 0 ? z / 1024 : -1)};
    p.on_grid = x >= 0 && z >= 0 && p.at.column < r.num_x_sectors && p.at.row < r.num_z_sectors;
    return p;
}

std::string ItemName(const TrLevel& level, const ItemPlace& p) {
    return "item " + N(p.item + 1) + " (" + ObjectTypeLabel(level.kind, p.e.type) + ")";
}

// Triggers a game never runs as meant, walked with the one floor-data walk:
// - on a wall sector: no one stands there (the games test a sector's triggers under Lara or a
//   heavy object; heavy triggers are left out, a pushed block may end on any sector);
// - a switch or key trigger whose item does not stand on the trigger's sector: the games run the
//   trigger when Lara stands on the sector and uses that very item (the switch or keyhole she
//   faces), so an item elsewhere is never used from there.
void TriggerProblems(const EditorProject& project, const TrLevel& level, std::vector<Problem>& out) {
    const uint32_t end = std::min<uint32_t>(level.num_floor_data, kMaxFloorData);
    const std::span<const uint16_t> fd(level.floor_data.data(), end);
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    const int rooms = std::min<int>({int(level.num_rooms), kMaxLevelRooms, int(project.room_count)});
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const EditorRoom& own = project.room(r + 1);
        const int nz = room.num_z_sectors;
        const int sectors = std::min({int(room.num_x_sectors) * nz, kMaxRoomSectors, own.sector_count()});
        for (int k = 0; k < sectors; ++k) {
            const uint16_t start = room.sectors[std::size_t(k)].floor_data_index;
            if (start == 0 || start >= end) continue;
            const FloorList list = WalkFloorList(fd, start);
            const int column = k / nz + 1, row = k % nz + 1;
            for (const FloorEntry& e : list.entries) {
                if (!e.read() || e.function != kFloorTrigger) continue;
                const int type = FloorSubfunctionOf(fd[e.at]);
                const std::string at = "room " + N(r + 1) + " (" + N(column) + ", " + N(row) + ")";
                const bool heavy = type == kTriggerHeavy || type == kTriggerHeavySwitch || type == kTriggerHeavyAntitrigger;
                if (!heavy && IsWallSector(own, k) && own.tr_sectors[k].room_below == kNoRoom) {
                    out.push_back({Severity::kWarning, "trigger-in-wall", r + 1, column, row, 0,
                                   at + ": a " + TriggerTypeName(type) + " trigger on a wall sector, where no one stands: it never runs"});
                    continue;
                }
                if (type != kTriggerSwitch && type != kTriggerKey) continue;
                const TriggerEntryWords words = ReadTriggerEntry(fd, e);
                if (!words.item_word) continue;
                const uint32_t item = fd[*words.item_word] & kActionOperandMask;
                if (item >= items) continue;  // the level check names an item that is not there
                const ItemPlace p = PlaceOf(level, item);
                const bool here = p.on_grid && p.at.room == r && p.at.column + 1 == column && p.at.row + 1 == row;
                if (!here)
                    out.push_back({Severity::kWarning, "switch-apart", r + 1, column, row, int(item) + 1,
                                   at + ": a " + TriggerTypeName(type) + " trigger waits on " + ItemName(level, p) +
                                       ", which does not stand on this sector: Lara never uses it from here"});
            }
        }
    }
}

// Each level room's base room when it is an alternate (0-based), else -1.
std::vector<int> BasesOfAlternates(const TrLevel& level) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    std::vector<int> base_of(std::size_t(rooms), -1);
    for (int r = 0; r < rooms; ++r) {
        const int a = level.rooms[std::size_t(r)].alternate_room;
        if (a >= 0 && a < rooms && a != r) base_of[std::size_t(a)] = r;
    }
    return base_of;
}

// A creature whose boxes never join Lara's: it waits where it stands. The games' creatures find
// their way through the zones and overlaps of their class (FindReach follows them as they do).
// A creature in a wall is the item-in-wall error's, and one in an alternate room the
// item-in-alternate warning's (the games never run it), not this.
void ReachProblems(const EditorProject& project, const TrLevel& level, std::vector<Problem>& out) {
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    std::optional<ItemPlace> lara;
    for (uint32_t i = 0; i < items && !lara; ++i)
        if (LevelItem(level, i).type == 0) lara = PlaceOf(level, i);
    if (!lara || !lara->on_grid) return;
    const std::vector<int> base_of = BasesOfAlternates(level);
    // The creatures of each type share their class, and the search from Lara outwards.
    std::vector<std::pair<int16_t, std::vector<ItemPlace>>> by_type;
    for (uint32_t i = 0; i < items; ++i) {
        const TrEntity24 e = LevelItem(level, i);
        if (CategoryOfType(level.kind, e.type) != ObjectCategory::Creature) continue;
        const ItemPlace p = PlaceOf(level, i);
        if (!p.on_grid) continue;
        if (std::size_t(p.at.room) < base_of.size() && base_of[std::size_t(p.at.room)] >= 0) continue;
        if (p.at.room < project.room_count) {
            const EditorRoom& own = project.room(p.at.room + 1);
            const int k = p.at.column * own.num_z_sectors + p.at.row;
            if (k < std::min(own.sector_count(), kMaxSectors) && IsWallSector(own, k)) continue;
        }
        auto it = std::find_if(by_type.begin(), by_type.end(), [&](const auto& t) { return t.first == e.type; });
        if (it == by_type.end()) it = by_type.insert(by_type.end(), {e.type, {}});
        it->second.push_back(p);
    }
    std::vector<Problem> found;
    for (const auto& [type, places] : by_type) {
        const ObjectTypeName* t = FindObjectType(level.kind, type);
        const CreatureClass c = CreatureClassOfType(level.kind, type, t ? t->name : "creature");
        std::vector<GridSector> starts;
        for (const ItemPlace& p : places) starts.push_back(p.at);
        const std::vector<ReachResult> reach = FindReachFrom(level, starts, lara->at, c, false);
        for (std::size_t k = 0; k < places.size(); ++k) {
            const ReachResult& r = reach[k];
            const ItemPlace& p = places[k];
            if (r.reachable || r.reason == ReachBreak::kNoSector) continue;
            found.push_back({Severity::kWarning, "cannot-reach-lara", p.at.room + 1, p.at.column + 1, p.at.row + 1,
                             int(p.item) + 1,
                             ItemName(level, p) + " can never reach Lara: " + ReachReasonText(level, p.at, lara->at, c, r)});
        }
    }
    // In item order.
    std::sort(found.begin(), found.end(), [](const Problem& a, const Problem& b) { return a.object < b.object; });
    for (Problem& p : found) out.push_back(std::move(p));
}

// Rooms whose insides share space with no portal or sector link between them: the games draw
// and collide each room on its own, so both are seen through each other. Rooms meet along their
// wall rings, so only the sectors inside them count; a room and its alternate share their place
// by design.
void OverlapProblems(const TrLevel& level, std::vector<Problem>& out) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    std::set<std::pair<int, int>> joined;
    auto join = [&](int a, int b) {
        if (b < 0 || b >= rooms || a == b) return;
        joined.insert({std::min(a, b), std::max(a, b)});
    };
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        for (int i = 0; i < std::min<int>(room.num_portals, kMaxRoomPortals); ++i) join(r, room.portals[std::size_t(i)].adjoining_room);
        const int sectors = std::min(int(room.num_x_sectors) * room.num_z_sectors, kMaxRoomSectors);
        for (int k = 0; k < sectors; ++k) {
            const TrSector& s = room.sectors[std::size_t(k)];
            if (s.room_below != kNoRoom) join(r, s.room_below);
            if (s.room_above != kNoRoom) join(r, s.room_above);
        }
        join(r, room.alternate_room);
    }
    struct Inside {
        int64_t x0, x1, z0, z1, y0, y1;
    };
    std::vector<Inside> in(static_cast<std::size_t>(rooms));
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        in[std::size_t(r)] = {int64_t(room.x) + 1024, int64_t(room.x) + (int64_t(room.num_x_sectors) - 1) * 1024,
                              int64_t(room.z) + 1024, int64_t(room.z) + (int64_t(room.num_z_sectors) - 1) * 1024,
                              room.y_top, room.y_bottom};
    }
    for (int a = 0; a < rooms; ++a)
        for (int b = a + 1; b < rooms; ++b) {
            const Inside &p = in[std::size_t(a)], &q = in[std::size_t(b)];
            if (p.x0 >= q.x1 || q.x0 >= p.x1 || p.z0 >= q.z1 || q.z0 >= p.z1 || p.y0 >= q.y1 || q.y0 >= p.y1) continue;
            if (joined.count({a, b})) continue;
            const TrRoom& room = level.rooms[std::size_t(a)];
            const int column = int((std::max(p.x0, q.x0) - room.x) / 1024) + 1, row = int((std::max(p.z0, q.z0) - room.z) / 1024) + 1;
            out.push_back({Severity::kWarning, "rooms-overlap", a + 1, column, row, 0,
                           "rooms " + N(a + 1) + " and " + N(b + 1) +
                               " share space with no portal between them: each is seen through the other"});
        }
}

// Open sectors whose floor rises through their ceiling at a corner (the games take the floor's
// and the ceiling's heights at each corner from the floor data; past each other, Lara is pushed
// out or falls through), and open sectors lower than Lara stands in at every corner, which look
// walkable in the editor but are not. One line per room for each, naming its first sector.
void GeometryProblems(const EditorProject& project, std::vector<Problem>& out) {
    for (int n = 1; n <= project.room_count; ++n) {
        const EditorRoom& room = project.room(n);
        const int nz = room.num_z_sectors;
        const int sectors = std::min(room.sector_count(), kMaxSectors);
        int crossed = 0, low = 0;
        ColumnRow first_crossed{}, first_low{};
        for (int k = 0; k < sectors; ++k) {
            if (IsWallSector(room, k)) continue;
            const TrSector& t = room.tr_sectors[k];
            const EditorSector& e = room.sectors[k];
            const ShapeRecord& f = ShapeOf(e.floor_shape);
            const ShapeRecord& c = ShapeOf(e.ceiling_shape);
            bool cross = false, standable = false;
            for (int i = 0; i < 4; ++i) {
                const int gap = (t.ceiling * 1024 - c.face_corner_heights[i]) - (t.floor * 1024 + f.face_corner_heights[i]);
                cross = cross || gap < 0;
                standable = standable || gap >= kLaraStandUnits;
            }
            const ColumnRow cr = SectorColumnRow(nz, k + 1);
            if (cross) {
                if (crossed++ == 0) first_crossed = cr;
            } else if (!standable && t.room_above == kNoRoom) {
                if (low++ == 0) first_low = cr;
            }
        }
        const std::string label = RoomLabel(project, n);
        if (crossed > 0)
            out.push_back({Severity::kWarning, "floor-above-ceiling", n, first_crossed.column, first_crossed.row, 0,
                           label + ": " + N(uint64_t(crossed)) + (crossed == 1 ? " open sector's" : " open sectors'") +
                               " floor rises above the ceiling at a corner (the first: column " + N(uint64_t(first_crossed.column)) +
                               " row " + N(uint64_t(first_crossed.row)) + ")"});
        if (low > 0)
            out.push_back({Severity::kNote, "too-low", n, first_low.column, first_low.row, 0,
                           label + ": " + N(uint64_t(low)) + (low == 1 ? " open sector is" : " open sectors are") +
                               " lower than the 3 clicks Lara stands in (the first: column " + N(uint64_t(first_low.column)) +
                               " row " + N(uint64_t(first_low.row)) + ")"});
    }
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            static const char* const kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

}  // namespace

int ProjectCheck::Count(Severity s) const {
    return int(std::count_if(problems.begin(), problems.end(), [&](const Problem& p) { return p.severity == s; }));
}

std::vector<Budget> LevelBudgets(const TrLevel& level) {
    std::vector<Budget> budgets;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    auto largest = [&](auto count) {
        Budget b;
        for (int r = 0; r < rooms; ++r) {
            const uint64_t c = count(level.rooms[std::size_t(r)]);
            if (c > b.count || b.room == 0) {
                b.count = c;
                b.room = r + 1;
            }
        }
        return b;
    };
    auto add = [&](Budget b, const char* name, uint64_t limit, const char* engine = "") {
        b.name = name;
        b.limit = limit;
        b.engine = engine;
        budgets.push_back(std::move(b));
    };
    // The level's own tables: what its file and the games' arrays hold.
    add({.count = uint64_t(rooms)}, "rooms", uint64_t(kMaxRooms));
    const auto vertices = largest([](const TrRoom& r) { return uint64_t(r.num_vertices); });
    add(vertices, "vertices in a room", kMaxRoomVertices);
    if (level.kind == kKindTr1 || level.kind == kKindTub) add(vertices, "vertices in a room", kTr1xRoomVertices, "TR1X");
    add(largest([](const TrRoom& r) { return uint64_t(r.num_rectangles); }), "rectangles in a room", kMaxRoomRectangles);
    add(largest([](const TrRoom& r) { return uint64_t(r.num_triangles); }), "triangles in a room", kMaxRoomTriangles);
    add(largest([](const TrRoom& r) { return uint64_t(r.num_lights); }), "lights in a room", kMaxLightsPerRoom);
    add({.count = level.num_boxes}, "boxes", uint64_t(BoxLimit(level.kind)));
    add({.count = level.num_overlaps}, "overlaps", uint64_t(OverlapLimit(level.kind)));
    add({.count = level.num_floor_data}, "floor data", kMaxFloorData);
    // The original games' item array holds 256 items; the level's table more.
    add({.count = level.num_entities}, "items", kOriginalItemLimit);
    add({.count = level.num_cameras}, "cameras", kMaxLevelCameras);
    add({.count = level.num_sound_sources}, "sound sources", kMaxSoundSources);
    add({.count = level.num_object_textures}, "object textures", kGameObjectTextures);
    return budgets;
}

// Items in an alternate room. When the map flips, OpenLara (format.h, Level::flipMap), TRX
// (Room_FlipMap, tr1 and tr2 room.c) and the Tomb Raider 3 code (control.cpp, FlipMap) swap the
// data of a room and its alternate but leave the list of items with the base room's number (TRX and
// Tomb Raider 3 copy the base's item list back; the alternate's list is dropped); rooms are drawn
// through portals, which lead to base rooms only. An item whose room is an alternate is so never
// drawn nor met by Lara in either state: it belongs in the base room, where it stands in both.
// Static meshes swap with their room's data and sound sources belong to no room, so neither counts.
void AlternateItemProblems(const TrLevel& level, std::vector<Problem>& out) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    const std::vector<int> base_of = BasesOfAlternates(level);
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < items; ++i) {
        const ItemPlace p = PlaceOf(level, i);
        if (p.e.room < 0 || p.e.room >= rooms || base_of[std::size_t(p.e.room)] < 0) continue;
        const int base = base_of[std::size_t(p.e.room)] + 1;
        out.push_back({Severity::kWarning, "item-in-alternate", p.e.room + 1, p.on_grid ? p.at.column + 1 : 0,
                       p.on_grid ? p.at.row + 1 : 0, int(i) + 1,
                       ItemName(level, p) + " stands in room " + N(p.e.room + 1) + ", the alternate of room " + N(base) +
                           ": the games keep items with the base room when the map flips, so it is never seen; "
                           "place it in room " + N(base) + ", where it stands in both states"});
    }
}

std::vector<Problem> BudgetProblems(const std::vector<Budget>& budgets) {
    std::vector<Problem> out;
    for (const Budget& b : budgets) {
        if (b.limit == 0 || b.count * 10 < b.limit * 9) continue;
        const bool over = b.count > b.limit;
        std::string text = b.name + ": " + N(b.count) + " / " + N(b.limit);
        if (b.room > 0) text += " in room " + std::to_string(b.room);
        if (!b.engine.empty()) text += " (" + b.engine + "'s limit)";
        text += over ? ", past the limit" : ", near the limit";
        std::string code = "limit-" + b.name;
        std::replace(code.begin(), code.end(), ' ', '-');
        out.push_back({over ? Severity::kError : Severity::kWarning, code, b.room, 0, 0, 0, text});
    }
    return out;
}

std::vector<Problem> LevelProblems(const EditorProject& project, const TrLevel& level) {
    std::vector<Problem> out;
    TriggerProblems(project, level, out);
    AlternateItemProblems(level, out);
    ReachProblems(project, level, out);
    OverlapProblems(level, out);
    GeometryProblems(project, out);
    return out;
}

ProjectCheck CheckProject(const EditorProject& project, TrLevel& level, BuildSession& session, const BuildFiles& files,
                          const std::string& program_dir, BuildHooks hooks) {
    hooks.write_level = false;
    // A refusal does not hide the rest: the build goes on in memory and every check runs on
    // what it made.
    hooks.collect_refusals = true;
    ProjectCheck check;
    BuildResult built = BuildLevel(project, level, session, files, program_dir, hooks);
    check.problems = std::move(built.problems);
    check.built = built.built;
    check.level_made = built.level_made;
    check.boxes_made = built.boxes_made;
    check.messages = std::move(built.messages);
    if (built.level_made) {
        check.budgets = LevelBudgets(level);
        for (Problem& p : BudgetProblems(check.budgets)) check.problems.push_back(std::move(p));
        for (Problem& p : LevelProblems(project, level)) check.problems.push_back(std::move(p));
    } else {
        // No level to look at (no base level, references to nothing, tables overrun): what the
        // project alone shows. The links of a project whose references are broken are left to those.
        const bool references_whole =
            std::none_of(check.problems.begin(), check.problems.end(), [](const Problem& p) {
                return p.code == "link-room" || p.code == "view-room" || p.code == "view-place" || p.code == "views" ||
                       p.code == "room-size" || p.code == "no-rooms";
            });
        if (references_whole)
            for (Problem& p : PortalLinkProblems(project)) check.problems.push_back(std::move(p));
        GeometryProblems(project, check.problems);
    }
    std::stable_sort(check.problems.begin(), check.problems.end(),
                     [](const Problem& a, const Problem& b) { return int(a.severity) < int(b.severity); });
    return check;
}

std::string ProblemLine(const Problem& p) {
    auto field = [](const char* name, int v) { return v > 0 ? std::string(name) + " " + std::to_string(v) : std::string("-"); };
    return std::string(SeverityName(p.severity)) + "  " + p.code + "  " + field("room", p.room) + "  " +
           field("column", p.column) + "  " + field("row", p.row) + "  " + field("item", p.object) + "  " + p.text;
}

std::string ProblemsJson(const std::vector<Problem>& problems) {
    std::ostringstream out;
    out << "[";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        out << (i ? ",\n " : "\n ") << "{\"severity\": " << JsonString(SeverityName(p.severity))
            << ", \"code\": " << JsonString(p.code) << ", \"room\": " << p.room << ", \"column\": " << p.column
            << ", \"row\": " << p.row << ", \"object\": " << p.object << ", \"text\": " << JsonString(p.text) << "}";
    }
    out << (problems.empty() ? "]\n" : "\n]\n");
    return out.str();
}

}  // namespace vm
