// Measures what boxes and overlaps cost, on level files and on the boxes a build makes of the
// varied test project (tests/support/varied_project.h): boxes per walkable sector, overlap entries
// per box, how high the linked pairs' floors differ, the sizes of boxes and rooms, and the rooms
// that cost the most.
//
//   box_costs LEVEL...                  level files (real ones too)
//   box_costs --slopes LEVEL...         where the boxes of sloped sectors lie against their floors
//   box_costs --varied KIND [ROOMS [SEED [SIDE [FEATURES]]]]
//       the varied project's boxes, KIND 1..4 (128 rooms); SIDE and FEATURES fix every room's
//       grid side and floor features
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "compile/floor_boxes.h"
#include "compile/room_compiler.h"
#include "level/boxes.h"
#include "level/level_file.h"
#include "project/floor_table.h"
#include "support/varied_project.h"

namespace {

void Report(const std::string& name, const vm::TrLevel& level) {
    const vm::BoxCosts c = vm::MeasureBoxCosts(level);
    const int boxes = c.boxes;
    long links = 0, within1 = 0, within4 = 0, higher = 0, area = 0;
    for (int b = 0; b < boxes; ++b) {
        const vm::BoxRect r = vm::BoxRectOf(level, b);
        area += long(std::max<int64_t>(0, r.x1 - r.x0) * std::max<int64_t>(0, r.z1 - r.z0));
        for (int m : vm::OverlapList(level, b)) {
            if (m == b || m >= boxes) continue;
            ++links;
            const int dh = std::abs(vm::BoxFloorOf(level, b) - vm::BoxFloorOf(level, m));
            if (dh <= 256) ++within1;
            else if (dh <= 1024) ++within4;
            else ++higher;
        }
    }
    long inner = 0, sloped = 0, pairs = 0, steps = 0, passages = 0;
    int rooms = 0;
    auto walkable = [&](const vm::TrSector& s) {
        return s.floor != s.ceiling && s.floor != -127 && s.room_below == vm::kNoRoom &&
               vm::SectorBoxNumber(level, s) >= 0 && vm::ReadSectorFloorFacts(level, s).portal_room < 0;
    };
    for (int r = 0; r < std::min<int>(level.num_rooms, vm::kMaxLevelRooms); ++r) {
        const vm::TrRoom& room = level.rooms[std::size_t(r)];
        inner += long(std::max(0, room.num_x_sectors - 2)) * std::max(0, room.num_z_sectors - 2);
        ++rooms;
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        if (nz * nx > vm::kMaxRoomSectors) continue;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                const vm::TrSector& s = room.sectors[std::size_t(i * nz + j)];
                if (vm::ReadSectorFloorFacts(level, s).portal_room >= 0) ++passages;
                if (!walkable(s)) continue;
                if (vm::ReadSectorFloorFacts(level, s).sloped) ++sloped;
                for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    if (i + di >= nx || j + dj >= nz) continue;
                    const vm::TrSector& n = room.sectors[std::size_t((i + di) * nz + j + dj)];
                    if (!walkable(n)) continue;
                    ++pairs;
                    if (n.floor != s.floor) ++steps;
                }
            }
    }
    std::printf("%s: kind %d, %d rooms (mean %.1f sectors inside the walls), %d walkable sectors\n", name.c_str(),
                level.kind, rooms, rooms ? double(inner) / rooms : 0.0, c.walkable);
    // Connected parts of equal floor inside each room: each needs a box at least.
    long parts = 0;
    for (int r = 0; r < std::min<int>(level.num_rooms, vm::kMaxLevelRooms); ++r) {
        const vm::TrRoom& room = level.rooms[std::size_t(r)];
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        if (nz * nx > vm::kMaxRoomSectors) continue;
        std::vector<int> seen(std::size_t(nz * nx), 0);
        for (int k0 = 0; k0 < nz * nx; ++k0) {
            if (seen[std::size_t(k0)] || !walkable(room.sectors[std::size_t(k0)])) continue;
            ++parts;
            std::vector<int> stack{k0};
            seen[std::size_t(k0)] = 1;
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                const int i = k / nz, j = k % nz;
                const int f = vm::BoxFloorOf(level, vm::SectorBoxNumber(level, room.sectors[std::size_t(k)]));
                const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
                for (int d = 0; d < 4; ++d) {
                    const int a = i + di[d], b = j + dj[d];
                    if (a < 0 || b < 0 || a >= nx || b >= nz) continue;
                    const int m = a * nz + b;
                    const vm::TrSector& n = room.sectors[std::size_t(m)];
                    if (seen[std::size_t(m)] || !walkable(n)) continue;
                    if (vm::BoxFloorOf(level, vm::SectorBoxNumber(level, n)) != f) continue;
                    seen[std::size_t(m)] = 1;
                    stack.push_back(m);
                }
            }
        }
    }
    std::printf("  %ld parts of one floor inside rooms\n", parts);
    std::printf("  floors: %.1f%% of walkable sectors sloped, %.1f%% of neighbouring pairs at two heights, "
                "%.1f passage sectors a room\n",
                c.walkable ? 100.0 * double(sloped) / c.walkable : 0.0, pairs ? 100.0 * double(steps) / pairs : 0.0,
                rooms ? double(passages) / rooms : 0.0);
    std::printf("  boxes %d (%.3f a walkable sector, mean %.2f sectors a box), overlaps %d (%.2f a box)\n", boxes,
                c.walkable ? double(boxes) / c.walkable : 0.0, boxes ? double(area) / boxes : 0.0, c.overlaps,
                boxes ? double(c.overlaps) / boxes : 0.0);
    std::printf("  linked pairs' floors (each way): within a click %ld, 2..4 clicks %ld, more %ld of %ld\n", within1,
                within4, higher, links);
    {
        // Tail sharing: a list whose boxes all lie in a larger list can be that list's tail.
        std::vector<std::vector<int>> lists;
        for (int b = 0; b < boxes; ++b) {
            auto l = vm::OverlapList(level, b);
            std::sort(l.begin(), l.end());
            lists.push_back(l);
        }
        std::vector<int> order(static_cast<std::size_t>(boxes));
        for (int b = 0; b < boxes; ++b) order[std::size_t(b)] = b;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return lists[a].size() > lists[b].size(); });
        std::vector<bool> has_pred(static_cast<std::size_t>(boxes), false);
        long saved = 0;
        for (int a : order) {
            int best = -1;
            for (int b : order) {
                if (b == a || has_pred[b] || lists[b].size() >= lists[a].size()) continue;
                if (best >= 0 && lists[b].size() <= lists[best].size()) continue;
                if (std::includes(lists[a].begin(), lists[a].end(), lists[b].begin(), lists[b].end())) best = b;
            }
            if (best >= 0) {
                has_pred[best] = true;
                saved += long(lists[best].size());
            }
        }
        std::printf("  shared tails would save %ld of %d entries\n", saved, c.overlaps);
    }
    std::vector<vm::RoomBoxCost> costly = c.rooms;
    std::sort(costly.begin(), costly.end(), [](const vm::RoomBoxCost& a, const vm::RoomBoxCost& b) {
        return a.boxes + a.overlaps > b.boxes + b.overlaps;
    });
    std::printf("  costliest rooms:");
    for (std::size_t i = 0; i < std::min<std::size_t>(5, costly.size()); ++i)
        std::printf(" %d (%d sectors, %d boxes, %d overlaps)", costly[i].room + 1, costly[i].walkable, costly[i].boxes,
                    costly[i].overlaps);
    std::printf("\n");
}

// How the boxes of sloped sectors lie against their floors: per sector whose floor slopes (and
// that carries a box of its own floor, neither an opening nor a passage), the box's floor against
// the slope's top (the sector's floor byte), its bottom and the mean of its four corners, by the
// slope's fall in clicks; whether the box holds sectors of other slopes; flat floors under a
// sloped ceiling.
struct SlopeTally {
    long rule = 0, mean_up = 0, top = 0, bottom = 0, other = 0;
    long Total() const { return rule + mean_up + top + bottom + other; }
};

void ReportSlopes(const std::string& name, const vm::TrLevel& level) {
    std::map<std::pair<int, std::string>, SlopeTally> by_kind;  // by fall, then the label
    long flat = 0, flat_elsewhere = 0, mixed = 0, alone = 0, others_shown = 0;
    long flat_ceiling_sloped = 0, flat_ceiling_sloped_on_floor = 0;
    const int boxes = int(std::min<uint32_t>(level.num_boxes, vm::kMaxBoxes));
    // Per box: the floor shapes (corner falls) of the sectors carrying it.
    std::vector<std::set<std::array<int, 4>>> shapes(static_cast<std::size_t>(boxes));
    for (int r = 0; r < std::min<int>(level.num_rooms, vm::kMaxLevelRooms); ++r) {
        const vm::TrRoom& room = level.rooms[std::size_t(r)];
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        if (nz * nx > vm::kMaxRoomSectors) continue;
        for (int k = 0; k < nz * nx; ++k) {
            const vm::TrSector& s = room.sectors[std::size_t(k)];
            const int b = vm::SectorBoxNumber(level, s);
            if (s.floor == s.ceiling || s.floor == -127 || s.room_below != vm::kNoRoom || b < 0 || b >= boxes) continue;
            const vm::SectorFloorFacts f = vm::ReadSectorFloorFacts(level, s);
            if (f.portal_room >= 0) continue;
            shapes[std::size_t(b)].insert(f.corner_fall);
            const int top = s.floor * 256, floor = vm::BoxFloorOf(level, b);
            const uint32_t i = s.floor_data_index;
            const int function = i && i < level.num_floor_data ? level.floor_data[i] & 0x1F : 0;
            if (!f.sloped) {
                ++flat;
                if (floor != top) ++flat_elsewhere;
                // A ceiling slope alone: the box keeps the floor's own height.
                if (function == 3) {
                    ++flat_ceiling_sloped;
                    if (floor == top) ++flat_ceiling_sloped_on_floor;
                }
                continue;
            }
            int sum = 0, most = 0, least = 0;
            for (int c : f.corner_fall) {
                sum += c;
                most = std::max(most, c);
                least = std::min(least, c);
            }
            const int fall = most - least;
            const bool diagonal = f.corner_fall[0] != f.corner_fall[1] && f.corner_fall[0] != f.corner_fall[2];
            const bool triangles = level.kind == vm::kKindTr3 && function >= 7;
            std::string kind = std::to_string(fall / 256) + (fall % 256 ? "+" : "") +
                               (fall == 256 ? " click" : " clicks") +
                               (triangles ? ", triangles" : diagonal ? ", both ways" : "");
            SlopeTally& t = by_kind[{fall, kind}];
            // y grows downwards: the click above is the lower value.
            const int mean_up = top + int(std::floor(double(sum) / 4 / 256)) * 256;
            if (floor == vm::SectorBoxFloor(level, s)) ++t.rule;
            else if (floor == mean_up) ++t.mean_up;
            else if (floor == top + least) ++t.top;
            else if (floor == top + most) ++t.bottom;
            else {
                ++t.other;
                if (others_shown++ < 8)
                    std::printf("  other: room %d sector %d floor %d box %d (%d) corners %d %d %d %d\n", r, k, top, b,
                                floor, f.corner_fall[0], f.corner_fall[1], f.corner_fall[2], f.corner_fall[3]);
            }
        }
    }
    long with_flat = 0, steep_mixed = 0;
    for (int b = 0; b < boxes; ++b) {
        const auto& sh = shapes[std::size_t(b)];
        if (sh.size() > 1) {
            ++mixed;
            if (sh.count(std::array<int, 4>{})) ++with_flat;
            // A slope whose corners differ by 3 clicks or more beside another shape.
            for (const auto& c : sh)
                if (std::abs(c[0] - c[1]) >= 768 || std::abs(c[0] - c[2]) >= 768 || std::abs(c[3] - c[1]) >= 768 ||
                    std::abs(c[3] - c[2]) >= 768) {
                    ++steep_mixed;
                    break;
                }
        } else if (!sh.empty()) ++alone;
    }
    std::printf("%s: kind %d\n", name.c_str(), level.kind);
    std::printf("  sloped sectors by fall: all | box at the corners' mean rounded down (SectorBoxFloor) | rounded up "
                "| at the top | at the bottom | other\n");
    for (const auto& [kind, t] : by_kind)
        std::printf("    %-22s %5ld: %5ld %5ld %5ld %5ld %5ld\n", kind.second.c_str(), t.Total(), t.rule, t.mean_up,
                    t.top, t.bottom, t.other);
    std::printf("  boxes carried by sectors of one floor shape %ld, of several shapes %ld (with flat sectors %ld, "
                "with a slope of 3 clicks or more between corners %ld)\n",
                alone, mixed, with_flat, steep_mixed);
    std::printf("  flat sectors %ld, their box not at their floor %ld\n", flat, flat_elsewhere);
    std::printf("  flat floors under a sloped ceiling %ld, their box at the floor %ld\n", flat_ceiling_sloped,
                flat_ceiling_sloped_on_floor);
}

int Varied(int kind, int rooms, uint32_t seed, const vm::test::VariedOptions& o) {
    auto project = vm::NewProject();
    std::string why;
    if (!vm::test::MakeVariedProject(*project, rooms, seed, &why, o)) {
        std::fprintf(stderr, "the varied project was refused: %s\n", why.c_str());
        return 1;
    }
    auto level = vm::NewLevel();
    level->kind = kind;
    level->num_object_textures = 100;
    auto faces = std::make_unique<vm::FaceList>();
    level->num_rooms = project->room_count;
    for (int n = 1; n <= project->room_count; ++n) vm::CompileRoom(*project, n, *level, *faces);
    vm::BuildFloorData(*level, *project, vm::MakeFloorTable());
    try {
        vm::BuildBoxes(*level);
    } catch (const std::exception& e) {
        std::printf("varied project, %d rooms, kind %d: %s\n", rooms, kind, e.what());
        return 0;
    }
    Report("varied project, seed " + std::to_string(seed), *level);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: box_costs LEVEL... | box_costs --slopes LEVEL... | box_costs --varied KIND [ROOMS [SEED]]\n");
        return 2;
    }
    try {
        if (std::string(argv[1]) == "--varied") {
            if (argc < 3) return 2;
            vm::test::VariedOptions o;
            if (argc > 5) o.min_side = o.max_side = std::atoi(argv[5]);
            if (argc > 6) o.min_features = o.max_features = std::atoi(argv[6]);
            if (argc > 5) o.corridor_one_in = 0;
            if (argc > 7) o.doorways = std::atoi(argv[7]) != 0;
            if (argc > 8) o.front_every = std::max(1, std::atoi(argv[8]));
            return Varied(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 128,
                          argc > 4 ? uint32_t(std::atoi(argv[4])) : 1u, o);
        }
        const bool slopes = std::string(argv[1]) == "--slopes";
        auto level = vm::NewLevel();
        for (int i = slopes ? 2 : 1; i < argc; ++i) {
            try {
                if (vm::LoadLevel(argv[i], *level, vm::LevelPart::kCounts) != vm::kLevelDone) {
                    std::fprintf(stderr, "%s: not a level file\n", argv[i]);
                    continue;
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                continue;
            }
            if (slopes) ReportSlopes(argv[i], *level);
            else Report(argv[i], *level);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
