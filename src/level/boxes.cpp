#include "level/boxes.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "level/floor_data.h"

namespace vm {
namespace {
constexpr uint16_t kOverlapEndBit = 0x8000;  // on the last entry of a box's overlap list

// How far a tilt of t clicks lowers the floor at a place p (0 or 1024) across the sector, as the
// games' height function does: a negative tilt falls towards the far edge, a positive one towards
// the near edge (tr1/game/room.c M_GetFloorTiltHeight).
int TiltFall(int t, int p) { return t < 0 ? -t * p / 4 : t * (1024 - p) / 4; }

// A floor slope word: x tilt in the low byte, z tilt in the high byte, signed clicks.
std::array<int, 4> TiltCornerFalls(uint16_t word) {
    const int tx = int8_t(word & 0xFF), tz = int8_t(word >> 8);
    std::array<int, 4> fall{};
    for (int c = 0; c < 4; ++c) fall[std::size_t(c)] = TiltFall(tx, (c & 1) * 1024) + TiltFall(tz, (c >> 1) * 1024);
    return fall;
}

// A Tomb Raider 3 floor of two triangles: the corner nibbles t0..t3 of the data word and each
// triangle's own lift (bits 5..9 and 10..14 of the function word, signed clicks); the triangle a
// place lies in by the split's diagonal (tomb3 game/control.cpp GetHeight, SPLIT1..NOCOLF2B).
std::array<int, 4> TriangleCornerFalls(uint16_t function_word, uint16_t data, bool split1) {
    const int t[4] = {data & 15, (data >> 4) & 15, (data >> 8) & 15, (data >> 12) & 15};
    auto lift = [&](int shift) {
        const int h = (function_word >> shift) & 0x1F;
        return (h & 0x10) ? h - 32 : h;
    };
    std::array<int, 4> fall{};
    for (int c = 0; c < 4; ++c) {
        const int px = (c & 1) * 1024, pz = (c >> 1) * 1024;
        // The game's test at the corner's own sample (0 or 1023 inside the sector).
        const int dx = px ? 1023 : 0, dz = pz ? 1023 : 0;
        const bool first = split1 ? dx <= 1024 - dz : dx <= dz;
        int h, along_z, along_x;
        if (first) {
            h = lift(10);
            along_z = t[2] - t[1];
            along_x = split1 ? t[0] - t[1] : t[3] - t[2];
        } else {
            h = lift(5);
            along_z = t[3] - t[0];
            along_x = split1 ? t[3] - t[2] : t[0] - t[1];
        }
        fall[std::size_t(c)] = h * 256 + TiltFall(along_z, pz) + TiltFall(along_x, px);
    }
    return fall;
}
}  // namespace

SectorFloorFacts ReadSectorFloorFacts(const TrLevel& level, const TrSector& s) {
    SectorFloorFacts facts;
    if (s.floor_data_index == 0) return facts;
    const std::span<const uint16_t> fd(level.floor_data.data(), std::min<uint32_t>(level.num_floor_data, kMaxFloorData));
    const bool tr3 = level.kind == kKindTr3;
    // Tomb Raider 3's triangles: floor ones 7, 8 and 11 to 14, ceiling ones 9, 10 and 15 to 18.
    auto floor_triangles = [&](int f) { return tr3 && (f == 7 || f == 8 || (f >= 11 && f <= 14)); };
    auto floor_entry = [&](int f) { return f == kFloorSlope || floor_triangles(f); };
    auto ceiling_entry = [&](int f) { return f == kCeilingSlope || (tr3 && (f == 9 || f == 10 || (f >= 15 && f <= 18))); };
    const FloorList list = WalkFloorList(fd, s.floor_data_index);
    // The games find a passage as the list's first entry or behind its floor and ceiling slopes.
    std::size_t i = 0;
    auto read = [&](std::size_t k) { return k < list.entries.size() && list.entries[k].read(); };
    if (read(i) && floor_entry(list.entries[i].function)) ++i;
    if (read(i) && ceiling_entry(list.entries[i].function)) ++i;
    if (read(i) && list.entries[i].function == kFloorPortal) facts.portal_room = fd[list.entries[i].at + 1];
    for (const FloorEntry& e : list.entries) {
        if (!e.read() || e.size < 2) continue;
        const uint16_t data = fd[e.at + 1];
        if (e.function == kFloorSlope) {
            facts.corner_fall = TiltCornerFalls(data);
            facts.sloped = facts.corner_fall != std::array<int, 4>{};  // a slope word of no tilt is flat
        } else if (floor_triangles(e.function)) {
            const bool split1 = e.function == 7 || e.function == 11 || e.function == 12;
            facts.corner_fall = TriangleCornerFalls(fd[e.at], data, split1);
            facts.sloped = true;
        }
    }
    return facts;
}

int SectorBoxFloor(const TrLevel& level, const TrSector& s) {
    const SectorFloorFacts f = ReadSectorFloorFacts(level, s);
    const int sum = f.corner_fall[0] + f.corner_fall[1] + f.corner_fall[2] + f.corner_fall[3];
    // sum / 4 rounded up to a multiple of 256 (down the slope), negative sums too.
    const int clicks = sum >= 0 ? (sum + 1023) / 1024 : -(-sum / 1024);
    return s.floor * 256 + clicks * 256;
}

// In Tomb Raider 3 the low four bits are not part of the box number: the word 0x0123 gives box
// 0x12, which is 18.
int SectorBoxNumber(const TrLevel& level, const TrSector& s) {
    if (level.kind == kKindTr3) {
        const int box = (s.box_index >> 4) & 0x7FF;
        return box == 0x7FF ? -1 : box;
    }
    return s.box_index == 0xFFFF ? -1 : s.box_index;
}

// Inverse of SectorBoxNumber: 0xFFF0 reads back as 0x7FF, hence none. For Tomb Raider 3 the low
// four bits come out zero, so a caller that wants to keep those of an existing word has to merge
// them in.
uint16_t SectorBoxWord(int kind, int box) {
    if (kind == kKindTr3) return box < 0 ? 0xFFF0 : uint16_t(box << 4);
    return box < 0 ? 0xFFFF : uint16_t(box);
}

// The mask also removes the end bit: 0x8012 names box 18 in either layout.
int OverlapBox(int kind, uint16_t entry) { return kind == kKindTr3 ? entry & 0x7FF : entry & 0x7FFF; }

// 14 bits reach starts 0 to 16383, hence 0x4000. The kind makes no difference.
int OverlapLimit(int) { return std::min(kMaxOverlaps, 0x4000); }

std::vector<ZoneStep> GroundZoneSteps(int kind) {
    if (kind >= kKindTr2)
        return {{kGroundZone1, 256}, {kGroundZone2, 512}, {kGroundZone3, 768}, {kGroundZone4, 1024}};
    return {{kGroundZone1, 256}, {kGroundZone2, 512}};
}

std::vector<int> OverlapList(const TrLevel& level, int b) {
    std::vector<int> out;
    const bool wide = level.kind >= kKindTr2;
    const uint32_t n = std::min<uint32_t>(level.num_overlaps, kMaxOverlaps);
    const uint32_t start =
        uint16_t(wide ? level.boxes8[std::size_t(b)].overlap_index : level.boxes20[std::size_t(b)].overlap_index) & 0x3FFF;
    for (uint32_t i = start; i < n; ++i) {
        out.push_back(OverlapBox(level.kind, level.overlaps[i]));
        if (level.overlaps[i] & kOverlapEndBit) return out;
    }
    return {};
}

SectorPlace FollowPassages(const TrLevel& level, int r, int64_t sx, int64_t sz, bool down,
                           const std::vector<int>* flipped) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    // A walk without repeats enters each room at most once, so going past this bound means it is
    // circling.
    for (int step = 0; step <= rooms; ++step) {
        // Exchanged on arrival, before the room's sectors are read, so the next passage is taken
        // from the alternate.
        if (step > 0 && flipped && r < int(flipped->size())) r = (*flipped)[std::size_t(r)];
        const TrRoom& room = level.rooms[std::size_t(r)];
        // The world sector stays fixed while the room changes, so its place is worked out anew
        // against each room's origin. With room.x = 10240, column 12 becomes i = 2.
        const int64_t i = sx - room.x / 1024, j = sz - room.z / 1024;
        if (i < 0 || j < 0 || i >= room.num_x_sectors || j >= room.num_z_sectors) return {};
        const int k = int(i * room.num_z_sectors + j);
        if (k >= kMaxRoomSectors) return {};
        const TrSector& s = room.sectors[std::size_t(k)];
        const int beside = ReadSectorFloorFacts(level, s).portal_room;
        // A passage takes precedence over a floor opening in the same sector, and an opening is
        // followed only with `down`.
        if (beside >= 0) {
            if (beside >= rooms) return {};
            r = beside;
        } else if (down && s.room_below != kNoRoom) {
            if (s.room_below >= rooms) return {};
            r = s.room_below;
        } else {
            return {r, k};
        }
    }
    return {};
}

FlipRooms ReadFlipRooms(const TrLevel& level) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    FlipRooms f;
    f.in_place.resize(std::size_t(rooms));
    f.is_alternate.assign(std::size_t(rooms), false);
    for (int r = 0; r < rooms; ++r) f.in_place[std::size_t(r)] = r;
    for (int r = 0; r < rooms; ++r) {
        const int a = level.rooms[std::size_t(r)].alternate_room;
        // A room named as an earlier room's alternate is swapped back by that room, not again.
        if (a < 0 || a >= rooms || a == r || f.is_alternate[std::size_t(r)] || f.is_alternate[std::size_t(a)] ||
            f.in_place[std::size_t(a)] != a)
            continue;
        // If room 0 names 5 and room 5 names 0, room 0 is replaced by 5, and room 5 is then
        // skipped and keeps itself.
        f.in_place[std::size_t(r)] = a;
        f.is_alternate[std::size_t(a)] = true;
        f.any = true;
    }
    return f;
}

BoxRect BoxRectOf(const TrLevel& level, int b) {
    if (level.kind >= kKindTr2) {
        const TrBox8& x = level.boxes8[std::size_t(b)];
        // These boxes already hold sectors with exclusive upper sides, so nothing is converted.
        return {x.x_min, x.z_min, x.x_max, x.z_max};
    }
    const TrBox20& x = level.boxes20[std::size_t(b)];
    // Rounds down for negative values too, where plain division would round towards zero: -1 gives
    // -1 and -1025 gives -2.
    auto sector = [](int64_t v) { return v >= 0 ? v / 1024 : -((-v + 1023) / 1024); };
    // The maxima are inclusive world units, so one is added before dividing: 10240 to 13311
    // becomes columns 10 up to but not including 13. Widening first keeps the addition from
    // overflowing.
    return {sector(x.x_min), sector(x.z_min), sector(int64_t(x.x_max) + 1), sector(int64_t(x.z_max) + 1)};
}

int BoxFloorOf(const TrLevel& level, int b) {
    return level.kind >= kKindTr2 ? level.boxes8[std::size_t(b)].true_floor : level.boxes20[std::size_t(b)].true_floor;
}

// True for an empty stretch as well, so `kind` has to be checked before this means anything.
bool BoxMeeting::WhollyOpen() const {
    return std::all_of(open.begin(), open.end(), [](uint8_t o) { return o != 0; });
}

namespace {
// Negative places get distinct keys through the 32-bit casts. Their order is not numeric, which
// does not matter because only equal keys are looked up.
uint64_t PlaceKey(int64_t sx, int64_t sz) { return (uint64_t(uint32_t(int32_t(sx))) << 32) | uint32_t(int32_t(sz)); }
}  // namespace

SectorsByPlace::SectorsByPlace(const TrLevel& level) : level_(level) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        // A room without rows gives n = 0, so the loop's divisions by `nz` are not reached.
        const int nz = room.num_z_sectors, n = std::min(nz * int(room.num_x_sectors), kMaxRoomSectors);
        for (int k = 0; k < n; ++k) {
            const TrSector& s = room.sectors[std::size_t(k)];
            // Walls carry boxes only in some of the games' levels; passages through them count.
            if (s.floor != s.ceiling || s.floor_data_index != 0 || SectorBoxNumber(level, s) >= 0)
                places_.push_back({PlaceKey(room.x / 1024 + k / nz, room.z / 1024 + k % nz), r, k});
        }
    }
    // Stability keeps rooms in ascending order within a place, which settles ties in RoomCarrying.
    std::stable_sort(places_.begin(), places_.end());
}

int SectorsByPlace::RoomCarrying(int64_t sx, int64_t sz, int b) const {
    // Places compare by key alone, so the probe's room and sector are irrelevant.
    const Place probe{PlaceKey(sx, sz), 0, 0};
    const auto [first, last] = std::equal_range(places_.begin(), places_.end(), probe);
    // Best first: carries b on its own floor; carries b; some box on its own floor; some box.
    int found = -1, rank = 4;
    for (auto it = first; it != last; ++it) {
        const TrSector& s = level_.rooms[std::size_t(it->room)].sectors[std::size_t(it->sector)];
        const int box = SectorBoxNumber(level_, s);
        if (box < 0) continue;
        const bool own = s.floor != s.ceiling && s.room_below == kNoRoom && ReadSectorFloorFacts(level_, s).portal_room < 0;
        // The box counts for more than the floor: b in an opening ranks 1, ahead of another box on
        // its own floor at 2. Only a strictly better rank replaces the find, so the lowest room
        // wins a tie.
        const int here = (box == b ? 0 : 2) + (own ? 0 : 1);
        if (here < rank) {
            rank = here;
            found = it->room;
        }
    }
    return found;
}

BoxMeeting MeetBoxes(const TrLevel& level, const SectorsByPlace& index, const FlipRooms& flips, int a, int b) {
    BoxMeeting m;
    const BoxRect ra = BoxRectOf(level, a), rb = BoxRectOf(level, b);
    const int64_t ix = std::min(ra.x1, rb.x1) - std::max(ra.x0, rb.x0);
    const int64_t iz = std::min(ra.z1, rb.z1) - std::max(ra.z0, rb.z0);
    if (ix > 0 && iz > 0) {
        m.kind = BoxMeeting::kArea;
        return m;
    }
    // Touching in both directions is a corner and stays kApart.
    if (!((ix == 0 && iz > 0) || (iz == 0 && ix > 0))) return m;
    m.kind = BoxMeeting::kEdge;
    m.along_z = ix == 0;
    // lo: the box on the lower side of the edge, hi: the one beginning at `line`.
    const bool a_low = m.along_z ? ra.x1 == rb.x0 : ra.z1 == rb.z0;
    const int lo = a_low ? a : b, hi = a_low ? b : a;
    const BoxRect& rh = a_low ? rb : ra;
    m.line = m.along_z ? rh.x0 : rh.z0;
    m.from = m.along_z ? std::max(ra.z0, rb.z0) : std::max(ra.x0, rb.x0);
    m.to = m.from + (m.along_z ? iz : ix);
    const int f_lo = BoxFloorOf(level, lo), f_hi = BoxFloorOf(level, hi);
    // Heights grow downwards: the higher box has the lower floor value.
    const bool from_lo = f_lo <= f_hi, from_hi = f_hi <= f_lo;
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    const int rooms = int(flips.is_alternate.size());
    auto place = [&](int64_t across, int64_t along) {
        return m.along_z ? std::pair<int64_t, int64_t>{across, along} : std::pair<int64_t, int64_t>{along, across};
    };
    // Whether a creature in `room` may step onto the sector at `outside`, open floor of the other box's height.
    auto crosses = [&](int room, int64_t outside, int64_t along, int other_floor, bool flipped) {
        if (room < 0) return false;
        const auto [sx, sz] = place(outside, along);
        auto onto = [&](const SectorPlace& p) {
            if (p.room < 0) return false;
            const TrSector& s = level.rooms[std::size_t(p.room)].sectors[std::size_t(p.sector)];
            if (s.floor == s.ceiling || s.floor == -127) return false;
            const int box = SectorBoxNumber(level, s);
            // Compares floors, not box numbers, so landing in a third box of the same height also
            // counts.
            return box >= 0 && box < boxes && BoxFloorOf(level, box) == other_floor;
        };
        // Openings are followed down, so the floor found may belong to a room below the one next
        // door.
        if (onto(FollowPassages(level, room, sx, sz, true, flipped ? &flips.in_place : nullptr))) return true;
        // An opening onto no floor below carries a box of its own, in the room of the opening.
        const TrRoom& r = level.rooms[std::size_t(room)];
        const int64_t i = sx - r.x / 1024, j = sz - r.z / 1024;
        if (i < 0 || j < 0 || i >= r.num_x_sectors || j >= r.num_z_sectors) return false;
        const int k = int(i * r.num_z_sectors + j);
        return k < kMaxRoomSectors && r.sectors[std::size_t(k)].room_below != kNoRoom && onto({room, k});
    };
    // Accepts -1, which RoomCarrying returns when it finds no room.
    auto alternate = [&](int r) { return flips.any && r >= 0 && r < rooms && flips.is_alternate[std::size_t(r)]; };
    m.open.resize(std::size_t(m.to - m.from));
    for (int64_t p = m.from; p < m.to; ++p) {
        const auto [lx, lz] = place(m.line - 1, p);
        const auto [hx, hz] = place(m.line, p);
        const int room_lo = index.RoomCarrying(lx, lz, lo), room_hi = index.RoomCarrying(hx, hz, hi);
        // One alternate room on either side puts the views from both sides in the flipped state.
        const bool flipped = alternate(room_lo) || alternate(room_hi);
        bool open = true;
        // With floors -1024 and -512 only the first box's side is tested; with equal floors both
        // views must succeed.
        if (from_lo) open = crosses(room_lo, m.line, p, f_hi, flipped);
        if (open && from_hi) open = crosses(room_hi, m.line - 1, p, f_lo, flipped);
        m.open[std::size_t(p - m.from)] = open ? 1 : 0;
    }
    return m;
}

std::vector<int> BoxHomeRooms(const TrLevel& level) {
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    std::vector<int> home(static_cast<std::size_t>(boxes), -1);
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
    return home;
}

BoxCosts MeasureBoxCosts(const TrLevel& level) {
    BoxCosts c;
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    c.rooms.resize(std::size_t(rooms));
    for (int r = 0; r < rooms; ++r) {
        RoomBoxCost& rc = c.rooms[std::size_t(r)];
        rc.room = r;
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int sectors = std::min(int(room.num_z_sectors) * int(room.num_x_sectors), kMaxRoomSectors);
        for (int k = 0; k < sectors; ++k) {
            const TrSector& s = room.sectors[std::size_t(k)];
            const int b = SectorBoxNumber(level, s);
            if (s.floor == s.ceiling || s.floor == -127 || s.room_below != kNoRoom || b < 0 || b >= boxes) continue;
            if (ReadSectorFloorFacts(level, s).portal_room >= 0) continue;
            ++rc.walkable;
        }
        c.walkable += rc.walkable;
    }
    const std::vector<int> home = BoxHomeRooms(level);
    for (int b = 0; b < boxes; ++b) {
        const int entries = int(OverlapList(level, b).size());
        c.overlaps += entries;
        const int r = home[std::size_t(b)];
        if (r < 0) continue;
        ++c.rooms[std::size_t(r)].boxes;
        c.rooms[std::size_t(r)].overlaps += entries;
    }
    c.boxes = boxes;
    return c;
}

BoxParts::BoxParts(int n) : up_(std::size_t(n)) { std::iota(up_.begin(), up_.end(), 0); }

// Shortens the chain as it climbs, so it changes `up_` although the parts stay the same. `a` must
// be below the size given at construction.
int BoxParts::Find(int a) {
    while (up_[std::size_t(a)] != a) a = up_[std::size_t(a)] = up_[std::size_t(up_[std::size_t(a)])];
    return a;
}

void BoxParts::Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    // The lower root always wins. Find's answer is therefore the part's lowest box.
    if (a != b) up_[std::size_t(std::max(a, b))] = std::min(a, b);
}

void BoxParts::Number(uint16_t* zone) {
    const int boxes = int(up_.size());
    std::vector<int> number(std::size_t(boxes), 0);
    int next = 0;
    for (int b = 0; b < boxes; ++b) {
        const int root = Find(b);
        // 0 means not numbered yet. Parts {0, 3}, {1} and {2, 4} write 1, 2, 3, 1, 3.
        if (number[std::size_t(root)] == 0) number[std::size_t(root)] = ++next;
        zone[b] = uint16_t(number[std::size_t(root)]);
    }
}

}  // namespace vm
