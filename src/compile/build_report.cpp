#include "compile/build_report.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "compile/build_objects.h"
#include "compile/floor_boxes.h"
#include "compile/pathfinding.h"
#include "compile/room_compiler.h"
#include "level/boxes.h"
#include "objects/object_names.h"
#include "objects/triggers.h"
#include "project/doorway.h"

namespace vm {

std::string ZonesLine(const TrLevel& level) {
    const uint32_t boxes = std::min<uint32_t>(level.num_zone_boxes, kMaxBoxes);
    auto count = [&](int array) {
        std::set<uint16_t> zones(level.zones[std::size_t(array)].begin(), level.zones[std::size_t(array)].begin() + boxes);
        return zones.size();
    };
    struct Named {
        int array;
        const char* name;
    };
    std::vector<Named> arrays;
    static const char* const kGround[] = {"ground 1", "ground 2", "ground 3", "ground 4"};
    for (const ZoneStep& z : GroundZoneSteps(level.kind)) arrays.push_back({z.array, kGround[z.array]});
    arrays.push_back({kFlyZone, "fly"});
    auto counts = [&](int shift) {
        std::ostringstream line;
        for (std::size_t i = 0; i < arrays.size(); ++i)
            line << (i ? ", " : "") << arrays[i].name << ": " << count(arrays[i].array + shift);
        return line.str() + " zones\n";
    };
    bool same = true;
    for (const Named& a : arrays)
        same = same && std::equal(level.zones[std::size_t(a.array)].begin(), level.zones[std::size_t(a.array)].begin() + boxes,
                                  level.zones[std::size_t(a.array + kAltGroundZone1)].begin());
    std::ostringstream out;
    out << "zones: " << boxes << " / " << BoxLimit(level.kind) << " boxes, " << (same ? "flipped the same" : "flipped apart")
        << "\n  " << counts(0);
    if (!same) out << "  flipped " << counts(kAltGroundZone1);
    return out.str();
}

std::string BuildCountsText(const TrLevel& level, const BuildResult& result) {
    std::ostringstream out;
    for (const LevelTableCount& t : LevelTableCounts(level)) {
        const std::string name = t.name;
        if (name != "rooms" && name != "vertices" && name != "rectangles" && name != "triangles" &&
            name != "floor_data" && name != "boxes" && name != "overlaps")
            continue;
        const uint64_t capacity = name == "boxes"      ? uint64_t(BoxLimit(level.kind))
                                  : name == "overlaps" ? uint64_t(OverlapLimit(level.kind))
                                                       : t.capacity;
        out << name << ": " << t.count << " / " << capacity;
        if (t.per_room) out << " in the largest room, " << t.total << " in all";
        out << "\n";
    }
    out << ZonesLine(level);
    const BoxRuleCounts& rules = result.check.boxes;
    out << "box rules: " << rules.sector_pairs << " floor pairs, " << rules.lists << " overlap lists, " << rules.zone_arrays
        << " zone arrays checked, " << rules.problems << " problems\n";
    out << "box edges: " << rules.edge_pairs << " linked pairs meet along an edge, " << rules.closed_edges
        << " of them closed in part\n";
    out << ObjectCountsText(level);
    out << DoorsLine(level);
    const LevelTriggerCount triggers = CountLevelTriggers(level);
    out << "triggers: " << triggers.triggers << " on " << triggers.sectors << " sectors\n";
    out << "lighting: " << result.rooms_lit << (result.rooms_lit == 1 ? " room lit by its lights" : " rooms lit by their lights");
    if (result.rooms_lit > 0) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.1f", result.lighting_ms);
        out << " in " << ms << " ms";
        out << (result.lit_with_shadows ? ", hard shadows" : ", no shadows")
            << (result.lit_through_portals ? ", through portals" : ", each light in its own room");
        if (result.lit_occlusion > 0) {
            std::snprintf(ms, sizeof ms, "%.2f", result.lit_occlusion);
            out << ", ambient occlusion " << ms;
        }
    }
    out << "\n";
    if (result.check.ok()) {
        out << "check: every cross-reference is valid\n";
    } else {
        out << "check: " << result.check.total << " problems\n";
        for (const std::string& p : result.check.problems) out << "  " << p << "\n";
    }
    return out.str();
}

std::string BuildWrittenLine(const TrLevel& level, const std::string& output) {
    return "wrote " + output + " (" + LevelKindName(LevelKind(level.version, output)) + ")";
}

namespace {

// Where a link or a view lies, as the report names it: view sides 1..6, 0 for a side link away
// from the walls.
const char* PlaceName(int side) {
    static const char* const kNames[] = {"side link", "front wall", "back wall", "left wall", "right wall", "ceiling", "floor"};
    return side >= 0 && side <= 6 ? kNames[side] : "portal view";
}

std::string SectorList(const std::vector<ColumnRow>& cells) {
    constexpr std::size_t kListed = 8;
    std::string out = cells.size() == 1 ? "sector" : "sectors";
    for (std::size_t i = 0; i < cells.size() && i < kListed; ++i)
        out += std::string(i ? "," : "") + " column " + std::to_string(cells[i].column) + " row " + std::to_string(cells[i].row);
    if (cells.size() > kListed) out += " and " + std::to_string(cells.size() - kListed) + " more";
    return out;
}

}  // namespace

std::vector<std::string> PortalLinkWarnings(const EditorProject& project) { return ProblemTexts(PortalLinkProblems(project)); }

std::vector<Problem> PortalLinkProblems(const EditorProject& project) {
    std::vector<Problem> warnings;
    const int rooms = std::min<int>(project.room_count, kMaxRooms);
    for (int n = 1; n <= rooms; ++n) {
        const EditorRoom& room = project.room(n);
        const int nz = room.num_z_sectors;
        const int count = std::min(room.sector_count(), kMaxSectors);
        const int views = std::clamp(int(room.num_portal_views), 0, kMaxPortalViews);
        // Links without a view, grouped by place and room led to.
        std::vector<std::pair<std::pair<int, int>, std::vector<ColumnRow>>> unseen;
        for (int k = 0; k < count; ++k) {
            const TrSector& t = room.tr_sectors[k];
            const ColumnRow cr = SectorColumnRow(nz, k + 1);
            const bool side = room.sectors[k].portal_mark == 2;
            struct Link {
                uint8_t to;
                int place;  // view side wanted; 0: a wall view of any side
            };
            const Link links[] = {{t.room_below, 6}, {t.room_above, side ? WallSideOf(room, cr.column, cr.row) : 5}};
            for (const Link& link : links) {
                if (link.to == kNoRoom) continue;
                const int to = link.to + 1;
                bool seen = false;
                for (int v = 0; v < views && !seen; ++v) {
                    const PortalView& pv = room.portal_views[v];
                    const bool wall_view = pv.side >= 1 && pv.side <= 4;
                    if (link.place == 0 ? wall_view : pv.side == link.place)
                        seen = ViewCovers(pv, to, 0, cr.column, cr.row);
                }
                if (seen) continue;
                const std::pair<int, int> key{link.place, to};
                auto it = std::find_if(unseen.begin(), unseen.end(), [&](const auto& u) { return u.first == key; });
                if (it == unseen.end()) it = unseen.insert(unseen.end(), {key, {}});
                it->second.push_back(cr);
            }
        }
        for (const auto& [key, cells] : unseen)
            warnings.push_back({Severity::kWarning, "link-without-view", n, cells[0].column, cells[0].row, 0,
                                RoomLabel(project, n) + ", " + PlaceName(key.first) + ": " + SectorList(cells) +
                               (cells.size() == 1 ? " leads" : " lead") + " to room " + std::to_string(key.second) +
                               " without a portal view, so that room is not drawn from there"});
        // Views without a link under them.
        for (int v = 0; v < views; ++v) {
            const PortalView& pv = room.portal_views[v];
            if (pv.room < 1 || pv.room > kMaxRooms) continue;
            std::vector<ColumnRow> covered;
            bool linked = false;
            for (int k = 0; k < count && !linked; ++k) {
                const ColumnRow cr = SectorColumnRow(nz, k + 1);
                if (!ViewCovers(pv, pv.room, 0, cr.column, cr.row)) continue;
                covered.push_back(cr);
                const TrSector& t = room.tr_sectors[k];
                const bool side = room.sectors[k].portal_mark == 2;
                const uint8_t to = uint8_t(pv.room - 1);
                linked = pv.side == 6 ? t.room_below == to : pv.side == 5 ? !side && t.room_above == to : side && t.room_above == to;
            }
            if (linked) continue;
            const bool anchored = pv.column >= 1 && pv.column <= room.num_x_sectors && pv.row >= 1 && pv.row <= nz;
            warnings.push_back({Severity::kWarning, "view-without-link", n, anchored ? pv.column : 0, anchored ? pv.row : 0, 0,
                                RoomLabel(project, n) + ", portal view " + std::to_string(v + 1) + " (" + PlaceName(pv.side) +
                               ") shows room " + std::to_string(pv.room) + " but no sector under it leads there" +
                               (covered.empty() ? std::string(" (it covers no sector of the room)")
                                                : " (" + SectorList(covered) + ")") +
                               ", so Lara cannot pass there"});
        }
    }
    return warnings;
}

std::vector<std::string> DoorWarnings(const TrLevel& level) { return ProblemTexts(DoorProblems(level)); }

std::vector<Problem> DoorProblems(const TrLevel& level) {
    std::vector<Problem> warnings;
    for (const DoorItem& d : DoorItems(level)) {
        if (d.before.room >= 0 || d.own.room < 0) continue;
        const int nz = std::max<int>(level.rooms[std::size_t(d.room)].num_z_sectors, 1);
        const ObjectTypeName* t = FindObjectType(level.kind, LevelItem(level, d.item).type);
        warnings.push_back({Severity::kWarning, "door-on-edge", d.room + 1, d.own.sector / nz + 1, d.own.sector % nz + 1,
                            int(d.item) + 1, "item " + std::to_string(d.item + 1) + " (" + (t ? t->name : "door") + ") stands on the edge of room " +
                           std::to_string(d.room + 1) + " (column " + std::to_string(d.own.sector / nz + 1) + " row " +
                           std::to_string(d.own.sector % nz + 1) +
                           ") facing out of it: the sector it closes lies outside the room, so no box is blocked "
                           "and creatures pass the shut door"});
    }
    return warnings;
}

std::vector<Problem> SeveralTriggerProblems(const TrLevel& level) {
    std::vector<Problem> warnings;
    for (const LevelTriggerCount::Several& s : CountLevelTriggers(level).several)
        warnings.push_back({Severity::kWarning, "several-triggers", s.at.room, s.at.column, s.at.row, 0,
                            "room " + std::to_string(s.at.room) + " (" + std::to_string(s.at.column) + ", " +
                                std::to_string(s.at.row) + ") has " + std::to_string(s.triggers) +
                                " triggers: the games run only the first"});
    return warnings;
}

std::string DoorsLine(const TrLevel& level) {
    const std::size_t doors = DoorItems(level).size();
    const uint32_t boxes = std::min<uint32_t>(level.num_boxes, kMaxBoxes);
    std::size_t blockable = 0;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int sectors = std::min(int(room.num_z_sectors) * int(room.num_x_sectors), kMaxRoomSectors);
        for (int k = 0; k < sectors; ++k) {
            const int b = SectorBoxNumber(level, room.sectors[std::size_t(k)]);
            if (b < 0 || uint32_t(b) >= boxes) continue;
            const int16_t overlap = level.kind >= kKindTr2 ? level.boxes8[std::size_t(b)].overlap_index
                                                           : level.boxes20[std::size_t(b)].overlap_index;
            blockable += (uint16_t(overlap) & 0x8000) != 0;
        }
    }
    return "doors: " + std::to_string(doors) + (doors == 1 ? " item, " : " items, ") + std::to_string(blockable) +
           (blockable == 1 ? " sector blockable\n" : " sectors blockable\n");
}

std::string BuildReportText(const TrLevel& level, const BuildResult& result, const std::string& output) {
    std::string text;
    for (const std::string& m : result.messages) text += m + "\n";
    for (const std::string& w : result.warnings) text += "warning: " + w + "\n";
    if (!result.written) return text + "Nothing was written: " + output + " was not built.\n";
    return text + BuildCountsText(level, result) + BuildWrittenLine(level, output) + "\n";
}

std::string WithLevelExtension(const std::string& output, int kind) {
    const std::size_t slash = output.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // A leading dot starts a hidden file's name, not an extension.
    if (output.find('.', start + 1) != std::string::npos || start >= output.size()) return output;
    return output + LevelExtension(kind);
}

}  // namespace vm
