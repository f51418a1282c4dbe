/*
 * Fills the level-wide tables of a build: floor data, boxes with their overlaps, and the second
 * forms of vertices, items and boxes. BuildFloorData lays down the fixed table, then appends lists
 * for passage sectors, turning the room above each into a portal word. BuildBoxes goes over the
 * rooms twice with the same two helpers, first to count and check, then to write.
 * NormalizeLevelTables copies from boxes20, so it has to come after BuildBoxes. Failures are
 * thrown as BuildError or, for the table file, FileError.
 */
#include "floor_boxes.h"

#include <algorithm>
#include <filesystem>

#include "build_error.h"
#include "project/binio.h"
#include "room_compiler.h"

namespace vm {
namespace {

constexpr uint16_t kEndBit = 0x8000;
constexpr uint16_t kPortalEntry = 0x8001;  // function 1 (portal), last entry of the list

// Appends words at the end of the level's floor data, with num_floor_data as the write position.
// The check comes before the store, so a full table throws and keeps its contents and count.
class FloorDataWriter {
public:
    explicit FloorDataWriter(TrLevel& level) : level_(level) {}
    void Append(uint16_t w) {
        if (level_.num_floor_data >= uint32_t(kMaxFloorData))
            throw BuildError("The floor data needs more than " + std::to_string(kMaxFloorData) +
                             " words, the most a level can hold");
        level_.floor_data[level_.num_floor_data++] = w;
    }

private:
    TrLevel& level_;
};

}  // namespace

std::vector<uint16_t> ReadFloorTable(const std::string& program_dir) {
    const std::string path = (std::filesystem::path(program_dir) / kFloorTableFile).string();
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    const std::size_t words = bytes.size() / 2;
    if (words > std::size_t(kMaxFloorData))
        throw FileError(path, "holds " + std::to_string(words) + " floor-data words, more than the " +
                                  std::to_string(kMaxFloorData) + " a level can hold");
    std::vector<uint16_t> table(words);
    for (std::size_t i = 0; i < words; ++i) table[i] = LoadU16(&bytes[2 * i]);
    return table;
}

void BuildFloorData(TrLevel& level, const EditorProject& project, const std::string& program_dir) {
    BuildFloorData(level, project, ReadFloorTable(program_dir));
}

void BuildFloorData(TrLevel& level, const EditorProject& project, const std::vector<uint16_t>& fixed_table) {
    if (fixed_table.size() > std::size_t(kMaxFloorData))
        throw BuildError("The fixed floor-data table holds " + std::to_string(fixed_table.size()) +
                         " words, more than the " + std::to_string(kMaxFloorData) + " a level can hold");
    std::copy(fixed_table.begin(), fixed_table.end(), level.floor_data.begin());
    level.num_floor_data = uint32_t(fixed_table.size());
    // Marks where the fixed words end; the copying loop below must not run on into words appended
    // after them.
    const uint32_t fixed = level.num_floor_data;
    FloorDataWriter out(level);

    const int rooms = std::min<int>(level.num_rooms, project.room_count);
    for (int r = 1; r <= rooms; ++r) {
        TrRoom& room = level.rooms[std::size_t(r - 1)];
        const EditorRoom& src = project.room(r);
        const int sectors = std::min(int(room.num_z_sectors) * int(room.num_x_sectors), kMaxSectors);
        for (int k = 0; k < sectors; ++k) {
            if (src.sectors[k].portal_mark != 2) continue;
            TrSector& t = room.sectors[std::size_t(k)];
            // Read before room_above is cleared, because from then on only the portal entry
            // carries the target room.
            const uint16_t target = t.room_above;
            t.room_above = kNoRoom;
            const uint32_t old = t.floor_data_index;
            // The sector now points at the word about to be appended. An old index of 5 with words
            // 0x8002, 0x0102 there gives 0x0002, 0x0102, 0x8001, target: clearing the old end mark
            // is what lets the list run on to the portal.
            t.floor_data_index = uint16_t(level.num_floor_data);
            if (old != 0) {
                // The sector's list in the fixed table, entry pairs with their end marks cleared.
                for (uint32_t i = old;; i += 2) {
                    if (i + 1 >= fixed)
                        throw BuildError(SectorLabel(project, r, k) + ": its floor data at word " + std::to_string(old) +
                                         " does not end inside the " + std::to_string(fixed) +
                                         " words of the fixed floor-data table");
                    const uint16_t first = level.floor_data[i];
                    out.Append(uint16_t(first & ~kEndBit));
                    out.Append(level.floor_data[i + 1]);
                    if (first & kEndBit) break;
                }
            }
            out.Append(kPortalEntry);
            out.Append(target);
        }
    }
    // One zero word closes the table, and word 0 then takes the total count, that word included.
    // Word 0 is free for this because a sector index of 0 means no floor data.
    out.Append(0);
    level.floor_data[0] = uint16_t(level.num_floor_data);
}

// In Tomb Raider 3, 2047 boxes take the numbers 0 to 2046, which leaves 0x7FF to no real box.
int BoxLimit(int kind) { return kind == kKindTr3 ? 0x7FF : kMaxBoxes; }

namespace {

// The floor a creature meets through a sector that opens into a room below: the floor of the
// sector under it, following further rooms below, or the deepest height when no sector lies there.
int FloorThroughOpening(const TrLevel& level, const TrRoom& room, int k) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    const int nz = std::max<int>(room.num_z_sectors, 1);
    // Sectors run along z first: with nz = 5, k = 7 is x column 1, z row 2. Adding 512 aims at the
    // sector's middle, away from its edges.
    const int64_t x = int64_t(room.x) + (k / nz) * 1024 + 512, z = int64_t(room.z) + (k % nz) * 1024 + 512;
    int below = room.sectors[std::size_t(k)].room_below;
    // The steps are capped at the number of rooms, so rooms that lead below into each other cannot
    // loop forever; such a chain ends at the deepest height.
    for (int step = 0; step < rooms && below != kNoRoom && below < rooms; ++step) {
        const TrRoom& r = level.rooms[std::size_t(below)];
        const int64_t i = (x - r.x) / 1024, j = (z - r.z) / 1024;
        // Division rounds towards zero, so a point just before the room's corner would give sector
        // 0; the direct comparisons with r.x and r.z catch it.
        if (x < r.x || z < r.z || i >= r.num_x_sectors || j >= r.num_z_sectors) break;
        const int64_t kk = i * r.num_z_sectors + j;
        if (kk >= kMaxRoomSectors) break;
        const TrSector& s = r.sectors[std::size_t(kk)];
        if (s.room_below == kNoRoom) return s.floor * 256;
        below = s.room_below;
    }
    return kDeepestBoxFloor;
}

}  // namespace

void BuildBoxes(TrLevel& level) {
    // Per room, the box of each sector (-1 = solid), its floor height in world units (y, as the
    // games compare it with a creature's step and drop), and whether the sector opens into a room
    // below: such a box never links to its neighbours.
    struct Cell {
        int box;
        int height;
        bool opening;
    };
    std::vector<Cell> grid(kMaxSectors);
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);

    // Numbers the open sectors through b, which the caller carries from room to room, so box
    // numbers run across the whole level. The grid is reused and may hold cells of an earlier,
    // larger room; neighbours stays inside nx and nz and so does not read them.
    auto fill_grid = [&](const TrRoom& room, int& b) {
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= nz; ++j) {
                const int k = (i - 1) * nz + (j - 1);
                const TrSector& s = room.sectors[std::size_t(k)];
                if (s.floor == s.ceiling) {
                    grid[std::size_t(k)] = {-1, 0, false};
                } else if (s.room_below != kNoRoom) {
                    // Deeper than the sector's own floor, as in the games' levels.
                    const int deeper = std::max(FloorThroughOpening(level, room, k), s.floor * 256 + kBoxStep);
                    grid[std::size_t(k)] = {b++, std::min(deeper, kDeepestBoxFloor), true};
                } else {
                    grid[std::size_t(k)] = {b++, s.floor * 256, false};
                }
            }
    };
    // Calls link(m) for each neighbour box of cell (i, j) that a creature can step to, in list order.
    auto neighbours = [&](const TrRoom& room, int i, int j, auto&& link) {
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        const Cell& c = grid[std::size_t((i - 1) * nz + (j - 1))];
        const int di[4] = {0, 0, 1, -1};
        const int dj[4] = {1, -1, 0, 0};
        for (int d = 0; d < 4; ++d) {
            const int ni = i + di[d], nj = j + dj[d];
            if (ni < 1 || ni > nx || nj < 1 || nj > nz) continue;
            const Cell& o = grid[std::size_t((ni - 1) * nz + (nj - 1))];
            // The test reads the same from both sides, so links come in pairs. Heights 1024 and
            // 1280 link, 1024 and 1536 do not.
            if (o.box >= 0 && !o.opening && !c.opening && std::abs(o.height - c.height) <= kBoxStep) link(o.box);
        }
    };
    auto room_ok = [](const TrRoom& room) {
        return int(room.num_z_sectors) * int(room.num_x_sectors) <= kMaxSectors;
    };

    // Count first, so that a project too large for the tables changes nothing.
    long boxes = 0, overlaps = 0;
    {
        int b = 0;
        for (int r = 0; r < rooms; ++r) {
            const TrRoom& room = level.rooms[std::size_t(r)];
            // Has to come before fill_grid, which writes into a grid of kMaxSectors cells without
            // checking the room's size.
            if (!room_ok(room)) throw BuildError("Room " + std::to_string(r + 1) + " has more than 1024 sectors");
            // Tomb Raider 2 and 3 boxes hold their corners as sector numbers in single bytes.
            if (level.kind >= kKindTr2) {
                const int64_t x = room.x / 1024, z = room.z / 1024;
                // The far corner must fit a byte as well: a room at sector 250 with 5 sectors ends
                // at 255 and passes, with 6 it is refused.
                if (room.x < 0 || room.z < 0 || x + room.num_x_sectors > 255 || z + room.num_z_sectors > 255)
                    throw BuildError("Room " + std::to_string(r + 1) + " lies at sector " + std::to_string(x) + ", " +
                                     std::to_string(z) + ": the boxes of a " + LevelKindName(level.kind) +
                                     " level reach only sectors 0 to 255");
            }
            fill_grid(room, b);
            for (int i = 1; i <= room.num_x_sectors; ++i)
                for (int j = 1; j <= room.num_z_sectors; ++j) {
                    if (grid[std::size_t((i - 1) * room.num_z_sectors + (j - 1))].box < 0) continue;
                    // Each box's list starts with the box itself, so three neighbours take four
                    // words.
                    ++overlaps;
                    neighbours(room, i, j, [&](int) { ++overlaps; });
                }
        }
        boxes = b;
    }
    const int limit = BoxLimit(level.kind);
    if (boxes > limit)
        throw BuildError("The rooms need " + std::to_string(boxes) + " boxes (one per open sector), more than the " +
                         std::to_string(limit) + " a " + LevelKindName(level.kind) + " level can hold");
    if (overlaps > kMaxOverlaps)
        throw BuildError("The rooms need " + std::to_string(overlaps) + " box overlaps, more than the " +
                         std::to_string(kMaxOverlaps) + " a level can hold");

    // From here on the level changes. Numbering restarts at 0 and takes the same path as the
    // count, so num_boxes equals c.box when each box is stored, and the limits checked above still
    // hold.
    level.num_boxes = 0;
    level.num_overlaps = 0;
    level.num_zone_boxes = 0;
    int b = 0;
    for (int r = 0; r < rooms; ++r) {
        TrRoom& room = level.rooms[std::size_t(r)];
        fill_grid(room, b);
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= nz; ++j) {
                const int k = (i - 1) * nz + (j - 1);
                const Cell& c = grid[std::size_t(k)];
                TrSector& s = room.sectors[std::size_t(k)];
                if (c.box < 0) {
                    // No box: Tomb Raider 3 keeps the number above the low four bits, so 0xFFF0
                    // reads as 0x7FF there; the other kinds use the full word.
                    s.box_index = level.kind == kKindTr3 ? 0xFFF0 : 0xFFFF;
                    continue;
                }
                s.box_index = uint16_t(level.kind == kKindTr3 ? c.box * 16 : c.box);
                TrBox20& box = level.boxes20[level.num_boxes++];
                box.z_min = int32_t(int64_t(room.z) + (j - 1) * 1024);
                box.z_max = int32_t(int64_t(box.z_min) + 1024);
                box.x_min = int32_t(int64_t(room.x) + (i - 1) * 1024);
                box.x_max = int32_t(int64_t(box.x_min) + 1024);
                box.true_floor = int16_t(c.height);
                box.overlap_index = int16_t(level.num_overlaps);
                level.overlaps[level.num_overlaps++] = uint16_t(c.box);
                neighbours(room, i, j, [&](int m) { level.overlaps[level.num_overlaps++] = uint16_t(m); });
                // The end mark goes on the last word, which is the box's own when it has no
                // neighbours. Box 5 with neighbours 6 and 9 gives 5, 6, 0x8009.
                level.overlaps[level.num_overlaps - 1] |= 0x8000;
                const uint32_t z = level.num_zone_boxes++;
                for (int a : {kGroundZone1, kGroundZone2, kFlyZone, kAltGroundZone1, kAltGroundZone2, kAltFlyZone})
                    level.zones[std::size_t(a)][z] = 0;
            }
    }
}

void NormalizeLevelTables(TrLevel& level) {
    const bool tr3 = level.kind == kKindTr3;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        TrRoom& room = level.rooms[std::size_t(r)];
        const int n = std::min<int>(room.num_vertices, kMaxRoomVertices);
        for (int i = 0; i < n; ++i) {
            const TrVertex8& v = room.vertices8[std::size_t(i)];
            TrVertex12& w = room.vertices12[std::size_t(i)];
            w.x = v.x;
            w.y = v.y;
            w.z = v.z;
            w.lighting = v.lighting;
            if (tr3) {
                // Grey of the vertex's light; lights above 31 (never set by the editor) give black.
                const int v5 = std::clamp(31 - int(uint8_t(uint16_t(v.lighting) >> 8)), 0, 31);
                // A light byte of 10 gives 21, repeated in three 5-bit fields: 21504 + 672 + 21 =
                // 22197.
                w.lighting2 = uint16_t(v5 * 1024 + v5 * 32 + v5);
                // Flag 0x80 wins over 0x01 when a room has both.
                w.attributes = (room.flags & 0x80) ? 0x2000 : (room.flags & 0x01) ? 0x2010 : 0x0010;
            } else {
                w.lighting2 = 0xFFFF;
                w.attributes = 0;
            }
        }
        room.ambient2 = tr3 ? 0 : int16_t(-1);
        room.light_mode = 3;
    }
    const uint32_t entities = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < entities; ++i) level.entities24[i] = WidenEntity(level.entities22[i]);
    const uint32_t boxes = std::min<uint32_t>(level.num_boxes, kMaxBoxes);
    for (uint32_t i = 0; i < boxes; ++i) {
        const TrBox20& a = level.boxes20[i];
        // Corners become sector numbers, so 51200 is stored as 50. For Tomb Raider 2 and 3
        // BuildBoxes has held them to 0 to 255, which keeps the byte casts exact.
        level.boxes8[i] = {uint8_t(a.z_min / 1024), uint8_t(a.z_max / 1024), uint8_t(a.x_min / 1024),
                           uint8_t(a.x_max / 1024), a.true_floor, a.overlap_index};
    }
    const uint32_t zones = std::min<uint32_t>(level.num_zone_boxes, kMaxBoxes);
    for (auto& zone : level.zones) std::fill(zone.begin(), zone.begin() + zones, uint16_t(0));
}

}  // namespace vm
