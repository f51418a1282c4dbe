/*
 * Tests a built level's counts against table sizes and its cross-references against what they
 * point to, collecting messages instead of throwing. Run goes through the rooms with their faces
 * and sectors, then the boxes, items and cameras. Counts are cut to the table sizes before they
 * drive these loops, so an oversized count does not carry a loop past its table. For Tomb Raider 2
 * and 3 the second forms of boxes and items are read, so NormalizeLevelTables must have run
 * before.
 */
#include "level_check.h"

#include <algorithm>

namespace vm {
namespace {

// Good for a single Run, which moves the result out at its end. It keeps a reference, so the level
// must outlive it.
class Checker {
public:
    explicit Checker(const TrLevel& level) : lv_(level) {}

    LevelCheck Run() {
        const bool wide = lv_.kind >= kKindTr2;
        if (lv_.num_rooms > kMaxLevelRooms) Problem("the level has " + N(lv_.num_rooms) + " rooms, more than " + N(kMaxLevelRooms));
        const int rooms = std::min<int>(lv_.num_rooms, kMaxLevelRooms);
        for (int r = 0; r < rooms; ++r) Room(r);

        if (lv_.num_floor_data > uint32_t(kMaxFloorData)) Problem("floor data holds " + N(lv_.num_floor_data) + " words, more than " + N(kMaxFloorData));
        if (lv_.num_boxes > uint32_t(kMaxBoxes)) Problem(N(lv_.num_boxes) + " boxes, more than " + N(kMaxBoxes));
        if (lv_.num_overlaps > uint32_t(kMaxOverlaps)) Problem(N(lv_.num_overlaps) + " overlaps, more than " + N(kMaxOverlaps));
        // BuildBoxes counts one zone entry for each box, so the two totals must agree.
        if (lv_.num_zone_boxes != lv_.num_boxes)
            Problem("the zones cover " + N(lv_.num_zone_boxes) + " boxes but the level has " + N(lv_.num_boxes));
        const uint32_t boxes = std::min<uint32_t>(lv_.num_boxes, kMaxBoxes);
        for (uint32_t b = 0; b < boxes; ++b) {
            // Only the low 14 bits are taken as the list's start: 0x4005 starts at overlap 5.
            const int overlap = (wide ? lv_.boxes8[b].overlap_index : lv_.boxes20[b].overlap_index) & 0x3FFF;
            OverlapList(b, uint32_t(overlap));
        }
        const uint32_t entities = std::min<uint32_t>(lv_.num_entities, kMaxEntities);
        for (uint32_t i = 0; i < entities; ++i) {
            const int room = wide ? lv_.entities24[i].room : lv_.entities22[i].room;
            if (room < 0 || room >= rooms) Problem("item " + N(i) + " lies in room " + N(room) + ", which does not exist");
        }
        const uint32_t cameras = std::min<uint32_t>(lv_.num_cameras, kMaxCameras);
        for (uint32_t i = 0; i < cameras; ++i) {
            const auto& c = lv_.cameras[i];
            // The room is a signed 16-bit number, low byte first: bytes 0xFF, 0xFF read as -1 and
            // are reported.
            const int room = int16_t(c[12] | (c[13] << 8));
            if (room < 0 || room >= rooms) Problem("camera " + N(i) + " lies in room " + N(room) + ", which does not exist");
        }
        return std::move(result_);
    }

private:
    template <class T>
    static std::string N(T v) { return std::to_string(v); }

    void Problem(std::string text) {
        // Text is kept for the first kKeep problems only, while total goes on counting, so a badly
        // damaged level does not pile up messages.
        if (result_.problems.size() < LevelCheck::kKeep) result_.problems.push_back(std::move(text));
        ++result_.total;
    }

    void Room(int r) {
        const TrRoom& room = lv_.rooms[std::size_t(r)];
        const std::string at = "room " + N(r) + ": ";
        const int rooms = std::min<int>(lv_.num_rooms, kMaxLevelRooms);
        if (room.num_vertices > kMaxRoomVertices) Problem(at + N(room.num_vertices) + " vertices, more than " + N(kMaxRoomVertices));
        if (room.num_rectangles > kMaxRoomRectangles) Problem(at + N(room.num_rectangles) + " rectangles, more than " + N(kMaxRoomRectangles));
        if (room.num_triangles > kMaxRoomTriangles) Problem(at + N(room.num_triangles) + " triangles, more than " + N(kMaxRoomTriangles));
        if (room.num_sprites > kMaxRoomSprites) Problem(at + N(room.num_sprites) + " sprites, more than " + N(kMaxRoomSprites));
        if (room.num_portals > kMaxRoomPortals) Problem(at + N(room.num_portals) + " portals, more than " + N(kMaxRoomPortals));
        // Indices are held against the room's own vertex count, not the table's size. Each bad
        // corner is reported by itself, so one face can add several problems.
        const int vertices = room.num_vertices;
        for (int i = 0; i < std::min<int>(room.num_rectangles, kMaxRoomRectangles); ++i)
            for (uint16_t v : room.rectangles[std::size_t(i)].vertices)
                if (v >= vertices) Problem(at + "rectangle " + N(i) + " uses vertex " + N(v) + " of " + N(vertices));
        for (int i = 0; i < std::min<int>(room.num_triangles, kMaxRoomTriangles); ++i)
            for (uint16_t v : room.triangles[std::size_t(i)].vertices)
                if (v >= vertices) Problem(at + "triangle " + N(i) + " uses vertex " + N(v) + " of " + N(vertices));
        for (int i = 0; i < std::min<int>(room.num_sprites, kMaxRoomSprites); ++i) {
            const int v = room.sprites[std::size_t(i)].vertex;
            if (v < 0 || v >= vertices) Problem(at + "sprite " + N(i) + " uses vertex " + N(v) + " of " + N(vertices));
        }
        for (int i = 0; i < std::min<int>(room.num_portals, kMaxRoomPortals); ++i) {
            const int to = room.portals[std::size_t(i)].adjoining_room;
            // Rooms count from 0, so a level with 10 rooms accepts 0 to 9.
            if (to >= rooms) Problem(at + "portal " + N(i) + " leads to room " + N(to) + ", which does not exist");
        }
        const int sectors = int(room.num_z_sectors) * int(room.num_x_sectors);
        if (sectors > kMaxRoomSectors) {
            Problem(at + N(sectors) + " sectors, more than " + N(kMaxRoomSectors));
            // The sectors go unchecked here, because walking them would run beyond the room's
            // array.
            return;
        }
        for (int k = 0; k < sectors; ++k) Sector(r, k, room.sectors[std::size_t(k)]);
    }

    void Sector(int r, int k, const TrSector& s) {
        const std::string at = "room " + N(r) + " sector " + N(k) + ": ";
        const int rooms = std::min<int>(lv_.num_rooms, kMaxLevelRooms);
        // 255 means no room and is accepted, above as well as below.
        if (s.room_below != 255 && s.room_below >= rooms) Problem(at + "room below " + N(int(s.room_below)) + " does not exist");
        if (s.room_above != 255 && s.room_above >= rooms) Problem(at + "room above " + N(int(s.room_above)) + " does not exist");
        if (lv_.kind == kKindTr3) {
            // The box number sits in bits 4 to 14: 0x0052 is box 5, and the 0xFFF0 that BuildBoxes
            // writes for a solid sector comes out as 0x7FF, no box.
            const int box = (s.box_index >> 4) & 0x7FF;
            if (box != 0x7FF && uint32_t(box) >= lv_.num_boxes) Problem(at + "box " + N(box) + " of " + N(lv_.num_boxes));
        } else if (s.box_index != 0xFFFF && s.box_index >= lv_.num_boxes) {
            Problem(at + "box " + N(s.box_index) + " of " + N(lv_.num_boxes));
        }
        // Index 0 means the sector has no list.
        if (s.floor_data_index == 0) return;
        const uint32_t n = std::min<uint32_t>(lv_.num_floor_data, kMaxFloorData);
        if (s.floor_data_index >= n) {
            Problem(at + "floor data index " + N(s.floor_data_index) + " of " + N(n) + " words");
            return;
        }
        // Portal and slope entries have one data word; the walk stops at other functions, whose
        // length depends on their contents.
        for (uint32_t i = s.floor_data_index;;) {
            const uint16_t w = lv_.floor_data[i];
            const int function = w & 0x1F;
            if (function < 1 || function > 3) return;
            if (i + 1 >= n) {
                Problem(at + "floor data list at " + N(s.floor_data_index) + " runs past the table's end");
                return;
            }
            // The data word of a portal entry is its room number; the data words of functions 2
            // and 3 are not tested.
            if (function == 1 && lv_.floor_data[i + 1] >= uint32_t(rooms))
                Problem(at + "floor-data portal to room " + N(lv_.floor_data[i + 1]) + ", which does not exist");
            if (w & 0x8000) return;
            i += 2;
        }
    }

    // Follows one box's list up to the word marked 0x8000. A neighbour number out of range is
    // reported without stopping the walk, so one list can give several problems; the bound on i
    // ends a list that has no mark.
    void OverlapList(uint32_t b, uint32_t first) {
        const uint32_t n = std::min<uint32_t>(lv_.num_overlaps, kMaxOverlaps);
        const uint32_t boxes = lv_.num_boxes;
        for (uint32_t i = first;; ++i) {
            if (i >= n) {
                Problem("box " + N(b) + ": overlap list at " + N(first) + " runs past the " + N(n) + " overlaps");
                return;
            }
            const uint16_t o = lv_.overlaps[i];
            // The end mark is masked off before the comparison: 0x8009 is box 9 and also the last
            // word of its list.
            if ((o & 0x7FFFu) >= boxes) Problem("box " + N(b) + ": overlap " + N(o & 0x7FFF) + " of " + N(boxes) + " boxes");
            if (o & 0x8000) return;
        }
    }

    const TrLevel& lv_;
    LevelCheck result_;
};

}  // namespace

LevelCheck CheckLevel(const TrLevel& level) { return Checker(level).Run(); }

}  // namespace vm
