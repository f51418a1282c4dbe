#include "build/pathfinding.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "build/build_error.h"
#include "build/floor_boxes.h"

namespace vm {

namespace {
constexpr uint16_t kEndBit = 0x8000;
}  // namespace

void BuildZones(TrLevel& level) {
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    // The room each box lies in: the first sector that carries it on its own floor (not through
    // an opening or a passage), else any sector that carries it.
    std::vector<int> home(std::size_t(boxes), -1);
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < rooms; ++r) {
            const TrRoom& room = level.rooms[std::size_t(r)];
            const int sectors = std::min(int(room.num_z_sectors) * int(room.num_x_sectors), kMaxRoomSectors);
            for (int k = 0; k < sectors; ++k) {
                const TrSector& s = room.sectors[std::size_t(k)];
                const int b = SectorBoxNumber(level, s);
                if (b < 0 || b >= boxes || home[std::size_t(b)] >= 0) continue;
                if (pass == 0 && (s.room_below != kNoRoom || ReadSectorFloorFacts(level, s).portal_room >= 0)) continue;
                home[std::size_t(b)] = r;
            }
        }
    // Rooms of each state: an alternate room stands in for its room in the flipped state.
    std::vector<bool> alternate(std::size_t(rooms), false), replaced(std::size_t(rooms), false);
    for (int r = 0; r < rooms; ++r) {
        const int a = level.rooms[std::size_t(r)].alternate_room;
        if (a >= 0 && a < rooms && a != r) {
            alternate[std::size_t(a)] = true;
            replaced[std::size_t(r)] = true;
        }
    }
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

// Boxes are grown per room, in room order: the room's sectors are visited column by column (x),
// each column row by row (z); an open sector not yet in a box starts a rectangle that grows
// along z over the sectors of its column with the same box floor, then along x while the whole
// next column's stretch has that floor. A sector over a room below takes the box of the sector
// it leads down to, a passage sector the box of the sector it leads into; an opening onto no
// box gets boxes of its own, grown the same way at the depth it leads to.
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

    // Where a creature ends up at world sector (sx, sz) starting in room r: through passages into
    // the rooms beside and down through openings, as the games follow them.
    using Place = SectorPlace;
    auto settle = [&](int r, int64_t sx, int64_t sz) { return FollowPassages(level, r, sx, sz, true); };

    // Per sector of every room: the floor a box grown from it gets (kSolid: none; kElsewhere: it
    // takes the box of `to`), and, once known, its box.
    constexpr int kSolid = INT32_MIN, kElsewhere = INT32_MIN + 1;
    constexpr int kOwnOpening = 1 << 20;  // marks the floors of openings onto no box
    struct Cell {
        int floor = kSolid;
        Place to;
        int box = -1;
    };
    auto cells = std::vector<std::vector<Cell>>(std::size_t(rooms));
    auto is_open = [](const TrSector& s) { return s.floor != s.ceiling; };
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
                c.floor = s.floor * 256;
                continue;
            }
            const int64_t sx = room.x / 1024 + k / nz, sz = room.z / 1024 + k % nz;
            const Place p = settle(r, sx, sz);
            const bool lands = p.room >= 0 && is_open(level.rooms[std::size_t(p.room)].sectors[std::size_t(p.sector)]);
            if (lands) {
                c.floor = kElsewhere;
                c.to = p;
            } else if (!passage) {
                // An opening onto a wall or onto no room: its own box at the depth found there.
                const int deeper = p.room >= 0 ? level.rooms[std::size_t(p.room)].sectors[std::size_t(p.sector)].floor * 256
                                               : kDeepestBoxFloor;
                c.floor = kOwnOpening + std::min(std::max(deeper, s.floor * 256 + kBoxStep), kDeepestBoxFloor);
            }
        }
    }

    // Grow the rectangles.
    struct Rect {
        int room, i0, j0, i1, j1;  // sector columns i0..i1 - 1, rows j0..j1 - 1
        int floor;
    };
    std::vector<Rect> rects;
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        std::vector<Cell>& grid = cells[std::size_t(r)];
        auto at = [&](int i, int j) -> Cell& { return grid[std::size_t(i * nz + j)]; };
        auto free_at = [&](int i, int j, int floor) { return at(i, j).box < 0 && at(i, j).floor == floor; };
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                const Cell& seed = at(i, j);
                if (seed.box >= 0 || seed.floor == kSolid || seed.floor == kElsewhere) continue;
                const int floor = seed.floor;
                int j1 = j + 1;
                while (j1 < nz && free_at(i, j1, floor)) ++j1;
                int i1 = i + 1;
                for (;; ++i1) {
                    if (i1 >= nx) break;
                    bool whole = true;
                    for (int jj = j; jj < j1 && whole; ++jj) whole = free_at(i1, jj, floor);
                    if (!whole) break;
                }
                const int b = int(rects.size());
                for (int ii = i; ii < i1; ++ii)
                    for (int jj = j; jj < j1; ++jj) at(ii, jj).box = b;
                rects.push_back({r, i, j, i1, j1, floor >= kOwnOpening / 2 ? floor - kOwnOpening : floor});
            }
    }
    for (int r = 0; r < rooms; ++r)
        for (Cell& c : cells[std::size_t(r)])
            if (c.floor == kElsewhere) c.box = cells[std::size_t(c.to.room)][std::size_t(c.to.sector)].box;

    // Overlaps: boxes whose sectors meet along an edge inside a room, where a sector that leads
    // elsewhere stands for the box it leads to. Both boxes list each other.
    const int boxes = int(rects.size());
    auto lists = std::vector<std::vector<int>>(std::size_t(boxes));
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        const std::vector<Cell>& grid = cells[std::size_t(r)];
        auto link = [&](int a, int b) {
            if (a < 0 || b < 0 || a == b) return;
            lists[std::size_t(a)].push_back(b);
            lists[std::size_t(b)].push_back(a);
        };
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                const int a = grid[std::size_t(i * nz + j)].box;
                if (j + 1 < nz) link(a, grid[std::size_t(i * nz + j + 1)].box);
                if (i + 1 < nx) link(a, grid[std::size_t((i + 1) * nz + j)].box);
            }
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

    const int limit = BoxLimit(level.kind);
    if (boxes > limit)
        throw BuildError("The rooms need " + std::to_string(boxes) + " boxes, more than the " + std::to_string(limit) +
                         " a " + LevelKindName(level.kind) + " level can hold");
    if (entries > OverlapLimit(level.kind))
        throw BuildError("The rooms need " + std::to_string(entries) + " box overlaps, more than the " +
                         std::to_string(OverlapLimit(level.kind)) + " a level can hold");

    level.num_boxes = uint32_t(boxes);
    level.num_overlaps = 0;
    for (int b = 0; b < boxes; ++b) {
        const Rect& q = rects[std::size_t(b)];
        const TrRoom& room = level.rooms[std::size_t(q.room)];
        TrBox20& box = level.boxes20[std::size_t(b)];
        // World units with the last unit inside the box as the maximum, as the games' own Tomb
        // Raider 1 levels hold them (Tomb Raider 2 and 3 turn their sector bytes into the same).
        box.z_min = int32_t(int64_t(room.z) + int64_t(q.j0) * 1024);
        box.z_max = int32_t(int64_t(room.z) + int64_t(q.j1) * 1024 - 1);
        box.x_min = int32_t(int64_t(room.x) + int64_t(q.i0) * 1024);
        box.x_max = int32_t(int64_t(room.x) + int64_t(q.i1) * 1024 - 1);
        box.true_floor = int16_t(q.floor);
        if (skipped(level.num_overlaps)) level.overlaps[level.num_overlaps++] = uint16_t(kEndBit | b);
        box.overlap_index = int16_t(level.num_overlaps);
        const std::vector<int>& l = lists[std::size_t(b)];
        if (l.empty()) level.overlaps[level.num_overlaps++] = uint16_t(b);
        for (int m : l) level.overlaps[level.num_overlaps++] = uint16_t(m);
        level.overlaps[level.num_overlaps - 1] |= kEndBit;
        // The Tomb Raider 2/3 form too, so that the zones and checks read either.
        level.boxes8[std::size_t(b)] = NarrowBox(box);
    }
    for (int r = 0; r < rooms; ++r) {
        TrRoom& room = level.rooms[std::size_t(r)];
        const std::vector<Cell>& grid = cells[std::size_t(r)];
        for (std::size_t k = 0; k < grid.size(); ++k) room.sectors[k].box_index = SectorBoxWord(level.kind, grid[k].box);
    }
    BuildZones(level);
}

}  // namespace vm
