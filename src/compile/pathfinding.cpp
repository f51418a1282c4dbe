#include "compile/pathfinding.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "compile/build_error.h"
#include "compile/build_objects.h"
#include "compile/floor_boxes.h"
#include "objects/object_names.h"

namespace vm {

namespace {
constexpr uint16_t kEndBit = 0x8000;
constexpr uint16_t kBlockable = 0x8000;  // in a box's overlap index
}  // namespace

void BuildZones(TrLevel& level) {
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    const std::vector<int> home = BoxHomeRooms(level);
    // Rooms of each state: an alternate room stands in for its room in the flipped state.
    // Two rooms that name each other (as the script's alternate command sets them) are one pair.
    const FlipRooms flips = ReadFlipRooms(level);
    std::vector<bool> alternate = flips.is_alternate, replaced(std::size_t(rooms), false);
    for (int r = 0; r < rooms; ++r) replaced[std::size_t(r)] = flips.in_place[std::size_t(r)] != r;
    auto lists = std::vector<std::vector<int>>(std::size_t(boxes));
    for (int b = 0; b < boxes; ++b) lists[std::size_t(b)] = OverlapList(level, b);
    auto water = [&](int b) {
        const int r = home[std::size_t(b)];
        return r >= 0 && (level.rooms[std::size_t(r)].flags & 0x01) != 0;
    };
    auto floor = [&](int b) { return int(level.boxes20[std::size_t(b)].true_floor); };

    struct State {
        std::vector<bool>* out_of_state;  // rooms not in this state
        int fly;
        std::vector<ZoneStep> ground;
    };
    std::vector<ZoneStep> normal_ground = GroundZoneSteps(level.kind), flipped_ground = normal_ground;
    for (ZoneStep& z : flipped_ground) z.array += kAltGroundZone1 - kGroundZone1;
    const State states[] = {{&alternate, kFlyZone, normal_ground}, {&replaced, kAltFlyZone, flipped_ground}};
    for (const State& st : states) {
        auto in_state = [&](int b) {
            const int r = home[std::size_t(b)];
            return r < 0 || !(*st.out_of_state)[std::size_t(r)];
        };
        // A box of the state joins only boxes of the state; the others keep their own parts.
        auto zone_of = [&](int step, int array) {
            BoxParts parts(boxes);
            for (int b = 0; b < boxes; ++b)
                for (int m : lists[std::size_t(b)]) {
                    if (m == b || m >= boxes || in_state(b) != in_state(m) || water(b) != water(m)) continue;
                    if (step >= 0 && std::abs(floor(b) - floor(m)) > step) continue;
                    parts.Join(b, m);
                }
            parts.Number(level.zones[std::size_t(array)].data());
        };
        for (const ZoneStep& z : st.ground) zone_of(z.step, z.array);
        zone_of(-1, st.fly);
    }
    level.num_zone_boxes = uint32_t(boxes);
}

namespace {

// The world sector of a coordinate, rounded down.
int64_t SectorOf(int64_t v) { return v >= 0 ? v / 1024 : -((-v + 1023) / 1024); }

// The sector of room r at world sector sx, sz, or none.
SectorPlace SectorInRoom(const TrLevel& level, int r, int64_t sx, int64_t sz) {
    const TrRoom& room = level.rooms[std::size_t(r)];
    const int64_t i = sx - room.x / 1024, j = sz - room.z / 1024;
    if (i < 0 || j < 0 || i >= room.num_x_sectors || j >= room.num_z_sectors) return {};
    return {r, int(i * room.num_z_sectors + j)};
}

}  // namespace

std::vector<DoorItem> DoorItems(const TrLevel& level) {
    std::vector<DoorItem> out;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t n = 0; n < items; ++n) {
        const TrEntity24 e = LevelItem(level, n);
        const ObjectTypeName* t = FindObjectType(level.kind, e.type);
        if (!t || std::string_view(t->name).substr(0, 5) != "Door " || e.room < 0 || e.room >= rooms) continue;
        DoorItem d;
        d.item = n;
        d.room = e.room;
        d.sx = SectorOf(e.x), d.sz = SectorOf(e.z);
        if (e.angle == 0) d.dz = -1;
        else if (e.angle == -0x8000) d.dz = 1;
        else if (e.angle == 0x4000) d.dx = -1;
        else d.dx = 1;
        d.own = SectorInRoom(level, e.room, d.sx, d.sz);
        d.before = SectorInRoom(level, e.room, d.sx + d.dx, d.sz + d.dz);
        out.push_back(d);
    }
    return out;
}

namespace {

// A door item's sectors that a shut door closes, as the games find them: the sector before the
// door (beside its own, by its facing) in its room, or where that sector is a passage, the
// sector it leads to and the door's own place in the room beyond.
std::vector<SectorPlace> DoorPlaces(const TrLevel& level, const FlipRooms& flips) {
    std::vector<SectorPlace> out;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    auto inside = [&](int r, int64_t sx, int64_t sz) { return SectorInRoom(level, r, sx, sz); };
    auto add = [&](SectorPlace p, int64_t sx, int64_t sz) {
        if (p.room < 0) return;
        out.push_back(p);
        // The flipped state closes the same place in the room's alternate.
        const int alt = flips.in_place[std::size_t(p.room)];
        if (alt != p.room) out.push_back(inside(alt, sx, sz));
    };
    for (const DoorItem& d : DoorItems(level)) {
        const int64_t sx = d.sx, sz = d.sz, dx = d.dx, dz = d.dz;
        const SectorPlace before = d.before;
        if (before.room < 0) continue;  // a door on its room's edge, facing out (the report warns)
        const int beyond =
            ReadSectorFloorFacts(level, level.rooms[std::size_t(d.room)].sectors[std::size_t(before.sector)]).portal_room;
        if (beyond < 0 || beyond >= rooms) {
            add(before, sx + dx, sz + dz);
            continue;
        }
        add(FollowPassages(level, beyond, sx + dx, sz + dz, false), sx + dx, sz + dz);
        add(FollowPassages(level, beyond, sx, sz, false), sx, sz);
    }
    return out;
}

// "; the rooms that cost the most: room 7 (40 boxes, 180 overlaps), ...": the five rooms with the
// most boxes and overlap entries (overlaps only when the lists are made).
template <class Rects>
std::string CostliestRooms(int rooms, const Rects& rects, const std::vector<std::vector<int>>* lists) {
    std::vector<std::array<long, 3>> cost(static_cast<std::size_t>(rooms));  // boxes, entries, room
    for (int r = 0; r < rooms; ++r) cost[std::size_t(r)] = {0, 0, r};
    for (std::size_t b = 0; b < rects.size(); ++b) {
        auto& c = cost[std::size_t(rects[b].room)];
        ++c[0];
        if (lists) c[1] += std::max<long>(1, long((*lists)[b].size()));
    }
    std::stable_sort(cost.begin(), cost.end(), [](const auto& a, const auto& b) { return a[0] + a[1] > b[0] + b[1]; });
    std::string out = "; the rooms that cost the most:";
    for (std::size_t i = 0; i < std::min<std::size_t>(5, cost.size()); ++i) {
        out += (i ? ", room " : " room ") + std::to_string(cost[i][2] + 1) + " (" + std::to_string(cost[i][0]) +
               (cost[i][0] == 1 ? " box" : " boxes");
        if (lists) out += ", " + std::to_string(cost[i][1]) + (cost[i][1] == 1 ? " overlap" : " overlaps");
        out += ")";
    }
    return out;
}

}  // namespace

// Boxes are grown per room, in room order: the room's sectors are visited column by column (x),
// each column row by row (z); an open sector not yet in a box starts a rectangle that grows
// along z over the sectors of its column with the same box floor, then along x while the whole
// next column's stretch has that floor. A sector's box floor is the one the games' levels give
// it (SectorBoxFloor): a slope's lies half its fall below its top, so flat floor and slope share
// a box where they meet at that height. A sector over a room below takes the box of the sector
// it leads down to, a passage sector the box of the sector it leads into; an opening onto no
// box gets boxes of its own, grown the same way at the depth it leads to. The sectors a door
// closes are boxes of one sector each, marked blockable.
//
// Two boxes are linked only where a creature can cross the whole edge they share (MeetBoxes);
// boxes that overlap in plan only when their floors are equal. Where an edge is open in part (a
// doorway narrower than the wall), the lower-numbered box of the two is cut across at each place
// where the edge turns from open to closed, and the rectangles are grown again, until every edge
// is open or closed along its whole length: a doorway's width of a room becomes a strip of its
// own that the box beyond links to. A passage into a room with an alternate links also to the
// alternate's boxes, which only the flipped zones follow.
void BuildBoxes(TrLevel& level) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        if (int(room.num_z_sectors) * int(room.num_x_sectors) > kMaxSectors)
            throw BuildError("Room " + std::to_string(r + 1) + " has more than 1024 sectors");
        // Tomb Raider 2 and 3 boxes hold their corners as sector numbers in single bytes.
        if (level.kind >= kKindTr2) {
            const int64_t x = room.x / 1024, z = room.z / 1024;
            if (room.x < 0 || room.z < 0 || x + room.num_x_sectors > 255 || z + room.num_z_sectors > 255)
                throw BuildError("Room " + std::to_string(r + 1) + " lies at sector " + std::to_string(x) + ", " +
                                 std::to_string(z) + ": the boxes of a " + LevelKindName(level.kind) +
                                 " level reach only sectors 0 to 255");
        }
    }
    const FlipRooms flips = ReadFlipRooms(level);

    // Per sector of every room: the floor a box grown from it gets (kSolid: none; kElsewhere: it
    // takes the box of `to`), and, once known, its box; `alt_to` where the flipped state leads
    // elsewhere.
    using Place = SectorPlace;
    constexpr int kSolid = INT32_MIN, kElsewhere = INT32_MIN + 1;
    constexpr int kOwnOpening = 1 << 20;  // marks the floors of openings onto no box
    constexpr uint8_t kCutZ = 1, kCutX = 2;  // a cut on the sector's -z or -x side
    struct Cell {
        int floor = kSolid;
        Place to, alt_to;
        int box = -1, alt_box = -1;
        bool alone = false;  // a door's sector: a box of its own
        uint8_t cut = 0;
    };
    auto cells = std::vector<std::vector<Cell>>(std::size_t(rooms));
    auto is_open = [](const TrSector& s) { return s.floor != s.ceiling; };
    auto lands = [&](const Place& p) {
        return p.room >= 0 && is_open(level.rooms[std::size_t(p.room)].sectors[std::size_t(p.sector)]);
    };
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int nz = room.num_z_sectors, n = nz * room.num_x_sectors;
        cells[std::size_t(r)].resize(std::size_t(n));
        for (int k = 0; k < n; ++k) {
            const TrSector& s = room.sectors[std::size_t(k)];
            Cell& c = cells[std::size_t(r)][std::size_t(k)];
            const bool passage = ReadSectorFloorFacts(level, s).portal_room >= 0;
            if (!passage && !is_open(s)) continue;
            if (!passage && s.room_below == kNoRoom) {
                c.floor = SectorBoxFloor(level, s);
                continue;
            }
            const int64_t sx = room.x / 1024 + k / nz, sz = room.z / 1024 + k % nz;
            const Place p = FollowPassages(level, r, sx, sz, true);
            if (lands(p)) {
                c.floor = kElsewhere;
                c.to = p;
                if (flips.any) {
                    const Place q = FollowPassages(level, r, sx, sz, true, &flips.in_place);
                    if (lands(q) && (q.room != p.room || q.sector != p.sector)) c.alt_to = q;
                }
            } else if (!passage) {
                // An opening onto a wall or onto no room: its own box at the depth found there.
                const int deeper = p.room >= 0 ? level.rooms[std::size_t(p.room)].sectors[std::size_t(p.sector)].floor * 256
                                               : kDeepestBoxFloor;
                c.floor = kOwnOpening + std::min(std::max(deeper, s.floor * 256 + kBoxStep), kDeepestBoxFloor);
            }
        }
    }
    for (const Place& p : DoorPlaces(level, flips)) {
        if (p.room < 0) continue;
        Cell& c = cells[std::size_t(p.room)][std::size_t(p.sector)];
        if (c.floor != kSolid && c.floor != kElsewhere) c.alone = true;
    }

    // What this function changes, kept to be put back when the rooms need more than a level holds.
    const uint32_t old_boxes = level.num_boxes;
    auto old_words = std::vector<std::vector<uint16_t>>(std::size_t(rooms));
    for (int r = 0; r < rooms; ++r)
        for (std::size_t k = 0; k < cells[std::size_t(r)].size(); ++k)
            old_words[std::size_t(r)].push_back(level.rooms[std::size_t(r)].sectors[k].box_index);
    const std::vector<TrBox20> old20(level.boxes20.begin(), level.boxes20.begin() + std::min<uint32_t>(old_boxes, kMaxBoxes));
    const std::vector<TrBox8> old8(level.boxes8.begin(), level.boxes8.begin() + std::min<uint32_t>(old_boxes, kMaxBoxes));
    auto fail = [&](const std::string& message) {
        level.num_boxes = old_boxes;
        std::copy(old20.begin(), old20.end(), level.boxes20.begin());
        std::copy(old8.begin(), old8.end(), level.boxes8.begin());
        for (int r = 0; r < rooms; ++r)
            for (std::size_t k = 0; k < old_words[std::size_t(r)].size(); ++k)
                level.rooms[std::size_t(r)].sectors[k].box_index = old_words[std::size_t(r)][k];
        throw BuildError(message);
    };
    const int limit = BoxLimit(level.kind);

    struct Rect {
        int room, i0, j0, i1, j1;  // sector columns i0..i1 - 1, rows j0..j1 - 1
        int floor;
        bool blockable;
    };
    std::vector<Rect> rects;
    std::vector<std::pair<int, int>> links;
    const SectorsByPlace index(level);
    for (;;) {
        // Grow the rectangles, never across a cut.
        rects.clear();
        for (int r = 0; r < rooms; ++r) {
            const TrRoom& room = level.rooms[std::size_t(r)];
            const int nz = room.num_z_sectors, nx = room.num_x_sectors;
            std::vector<Cell>& grid = cells[std::size_t(r)];
            for (Cell& c : grid) c.box = c.alt_box = -1;
            auto at = [&](int i, int j) -> Cell& { return grid[std::size_t(i * nz + j)]; };
            auto free_at = [&](int i, int j, int floor) {
                return at(i, j).box < 0 && !at(i, j).alone && at(i, j).floor == floor;
            };
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < nz; ++j) {
                    const Cell& seed = at(i, j);
                    if (seed.box >= 0 || seed.floor == kSolid || seed.floor == kElsewhere) continue;
                    const int floor = seed.floor;
                    int j1 = j + 1, i1 = i + 1;
                    if (!seed.alone) {
                        while (j1 < nz && free_at(i, j1, floor) && !(at(i, j1).cut & kCutZ)) ++j1;
                        for (; i1 < nx; ++i1) {
                            bool whole = true;
                            for (int jj = j; jj < j1 && whole; ++jj)
                                whole = free_at(i1, jj, floor) && !(at(i1, jj).cut & kCutX) &&
                                        (jj == j || !(at(i1, jj).cut & kCutZ));
                            if (!whole) break;
                        }
                    }
                    const int b = int(rects.size());
                    for (int ii = i; ii < i1; ++ii)
                        for (int jj = j; jj < j1; ++jj) at(ii, jj).box = b;
                    rects.push_back({r, i, j, i1, j1, floor >= kOwnOpening / 2 ? floor - kOwnOpening : floor, seed.alone});
                }
        }
        if (int(rects.size()) > limit)
            fail("The rooms need " + std::to_string(rects.size()) + " boxes, more than the " + std::to_string(limit) +
                 " a " + LevelKindName(level.kind) + " level can hold" + CostliestRooms(rooms, rects, nullptr));
        for (int r = 0; r < rooms; ++r)
            for (Cell& c : cells[std::size_t(r)]) {
                if (c.floor == kElsewhere) c.box = cells[std::size_t(c.to.room)][std::size_t(c.to.sector)].box;
                if (c.alt_to.room >= 0) c.alt_box = cells[std::size_t(c.alt_to.room)][std::size_t(c.alt_to.sector)].box;
            }
        // The boxes and the sectors' box words, which MeetBoxes reads.
        level.num_boxes = uint32_t(rects.size());
        for (std::size_t b = 0; b < rects.size(); ++b) {
            const Rect& q = rects[b];
            const TrRoom& room = level.rooms[std::size_t(q.room)];
            TrBox20& box = level.boxes20[b];
            // World units with the last unit inside the box as the maximum, as the games' own Tomb
            // Raider 1 levels hold them (Tomb Raider 2 and 3 turn their sector bytes into the same).
            box.z_min = int32_t(int64_t(room.z) + int64_t(q.j0) * 1024);
            box.z_max = int32_t(int64_t(room.z) + int64_t(q.j1) * 1024 - 1);
            box.x_min = int32_t(int64_t(room.x) + int64_t(q.i0) * 1024);
            box.x_max = int32_t(int64_t(room.x) + int64_t(q.i1) * 1024 - 1);
            box.true_floor = int16_t(q.floor);
            box.overlap_index = 0;
            level.boxes8[b] = NarrowBox(box);
        }
        for (int r = 0; r < rooms; ++r) {
            TrRoom& room = level.rooms[std::size_t(r)];
            const std::vector<Cell>& grid = cells[std::size_t(r)];
            for (std::size_t k = 0; k < grid.size(); ++k) room.sectors[k].box_index = SectorBoxWord(level.kind, grid[k].box);
        }

        // Candidate pairs: boxes whose sectors meet along an edge inside a room, where a sector
        // that leads elsewhere stands for the box it leads to (and in the flipped state, to the
        // alternate's). A box of a replaced room never meets one of its alternate.
        std::vector<std::pair<int, int>> pairs;
        auto replaced = [&](int b) {
            const int r = rects[std::size_t(b)].room;
            return flips.in_place[std::size_t(r)] != r;
        };
        auto alternate = [&](int b) { return bool(flips.is_alternate[std::size_t(rects[std::size_t(b)].room)]); };
        auto candidate = [&](int a, int b) {
            if (a < 0 || b < 0 || a == b) return;
            if ((replaced(a) && alternate(b)) || (alternate(a) && replaced(b))) return;
            pairs.push_back({std::min(a, b), std::max(a, b)});
        };
        for (int r = 0; r < rooms; ++r) {
            const TrRoom& room = level.rooms[std::size_t(r)];
            const int nz = room.num_z_sectors, nx = room.num_x_sectors;
            const std::vector<Cell>& grid = cells[std::size_t(r)];
            auto meet = [&](const Cell& c, const Cell& d) {
                for (int a : {c.box, c.alt_box})
                    for (int b : {d.box, d.alt_box}) candidate(a, b);
            };
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < nz; ++j) {
                    const Cell& c = grid[std::size_t(i * nz + j)];
                    if (j + 1 < nz) meet(c, grid[std::size_t(i * nz + j + 1)]);
                    if (i + 1 < nx) meet(c, grid[std::size_t((i + 1) * nz + j)]);
                }
        }
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

        links.clear();
        bool cut = false;
        for (const auto& [a, b] : pairs) {
            // Two rectangles of one room that meet are each other's neighbours along the whole edge.
            if (rects[std::size_t(a)].room == rects[std::size_t(b)].room) {
                links.push_back({a, b});
                continue;
            }
            const BoxMeeting m = MeetBoxes(level, index, flips, a, b);
            if (m.kind == BoxMeeting::kArea) {
                if (rects[std::size_t(a)].floor == rects[std::size_t(b)].floor) links.push_back({a, b});
                continue;
            }
            if (m.kind != BoxMeeting::kEdge) continue;
            if (m.WhollyOpen()) {
                links.push_back({a, b});
                continue;
            }
            // Cut box a across wherever the edge turns between open and closed.
            const Rect& q = rects[std::size_t(a)];
            const TrRoom& room = level.rooms[std::size_t(q.room)];
            std::vector<Cell>& grid = cells[std::size_t(q.room)];
            const int nz = room.num_z_sectors;
            for (int64_t p = m.from + 1; p < m.to; ++p) {
                if (m.open[std::size_t(p - m.from)] == m.open[std::size_t(p - m.from - 1)]) continue;
                if (m.along_z) {
                    const int j = int(p - room.z / 1024);
                    if (j <= q.j0 || j >= q.j1) continue;
                    for (int i = q.i0; i < q.i1; ++i) grid[std::size_t(i * nz + j)].cut |= kCutZ;
                } else {
                    const int i = int(p - room.x / 1024);
                    if (i <= q.i0 || i >= q.i1) continue;
                    for (int j = q.j0; j < q.j1; ++j) grid[std::size_t(i * nz + j)].cut |= kCutX;
                }
                cut = true;
            }
        }
        if (!cut) break;
    }

    const int boxes = int(rects.size());
    auto lists = std::vector<std::vector<int>>(std::size_t(boxes));
    for (const auto& [a, b] : links) {
        lists[std::size_t(a)].push_back(b);
        lists[std::size_t(b)].push_back(a);
    }
    // Tomb Raider 3 reads a list start of 0x7FF as "no overlaps": no list starts there.
    auto skipped = [&](long at) { return level.kind == kKindTr3 && at == 0x7FF; };
    long entries = 0;
    for (std::vector<int>& l : lists) {
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        if (skipped(entries)) ++entries;
        // The games read at least one entry: a box that touches no other lists itself alone.
        entries += std::max<long>(1, long(l.size()));
    }
    if (entries > OverlapLimit(level.kind))
        fail("The rooms need " + std::to_string(entries) + " box overlaps, more than the " +
             std::to_string(OverlapLimit(level.kind)) + " a level can hold" + CostliestRooms(rooms, rects, &lists));

    level.num_overlaps = 0;
    for (int b = 0; b < boxes; ++b) {
        TrBox20& box = level.boxes20[std::size_t(b)];
        if (skipped(level.num_overlaps)) level.overlaps[level.num_overlaps++] = uint16_t(kEndBit | b);
        // A door's box is blockable: the games close it while the door is shut.
        box.overlap_index = int16_t(level.num_overlaps | (rects[std::size_t(b)].blockable ? kBlockable : 0));
        const std::vector<int>& l = lists[std::size_t(b)];
        if (l.empty()) level.overlaps[level.num_overlaps++] = uint16_t(b);
        for (int m : l) level.overlaps[level.num_overlaps++] = uint16_t(m);
        level.overlaps[level.num_overlaps - 1] |= kEndBit;
        // The Tomb Raider 2/3 form too, so that the zones and checks read either.
        level.boxes8[std::size_t(b)] = NarrowBox(box);
    }
    BuildZones(level);
}

}  // namespace vm
