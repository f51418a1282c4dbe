#pragma once
// The level's boxes, overlaps and zones as the games read them: the box a sector carries, the
// overlap lists, the zone steps, the walk from a sector through passages and openings, and the
// union-find the zones and their check share.
#include <array>
#include <cstdint>
#include <vector>

#include "level/level.h"

namespace vm {

// What a sector's floor-data list says about walking on it: the room a passage in it leads to
// (-1 for none; as the games find it: the list's first entry, or behind its floor slope and
// ceiling slope), whether its floor slopes, and how far below the sector's floor byte (the top of
// a slope) its floor lies at each corner, in world units: x0z0, x1z0, x0z1, x1z1 (x1, z1 = the
// far edges). A Tomb Raider 3 floor of two triangles gives each corner the height of the
// triangle the game finds it in.
struct SectorFloorFacts {
    int portal_room = -1;
    bool sloped = false;
    std::array<int, 4> corner_fall{};
};
SectorFloorFacts ReadSectorFloorFacts(const TrLevel& level, const TrSector& s);

// The floor the games' levels give the box of a sector's own floor (world units, y down): the
// mean of its four corners, rounded down to the next click; a flat floor's own height, a slope's
// top plus half its fall (a 2-click slope's box lies a click below its top, a 1-click slope's at
// its bottom). Every sloped sector of the real levels holds this, whichever way it slopes.
int SectorBoxFloor(const TrLevel& level, const TrSector& s);

// The box a sector carries, or -1 for none (Tomb Raider 3 keeps it in bits 4 to 14, 0x7FF = none).
int SectorBoxNumber(const TrLevel& level, const TrSector& s);
// The box index word of a sector with box `box` (-1 = none) in the level's kind.
uint16_t SectorBoxWord(int kind, int box);
// The box number an overlap entry names: 11 bits in Tomb Raider 3, 15 in the others.
int OverlapBox(int kind, uint16_t entry);

// The most overlap entries a level can hold: the table's capacity, and every list must start
// within the 14 bits of a box's overlap index.
int OverlapLimit(int kind);

// A ground zone array and the height a creature of its class steps up or down: Tomb Raider 1 and
// Unfinished Business ground 1 = 256, ground 2 = 512; Tomb Raider 2 and 3 ground j = 256 x j.
struct ZoneStep {
    int array;
    int step;
};
std::vector<ZoneStep> GroundZoneSteps(int kind);

// The overlap list of box b as the games walk it (box numbers, end marks removed); empty when the
// list does not lie inside the table.
std::vector<int> OverlapList(const TrLevel& level, int b);

// Where a creature stands at world sector (sx, sz) seen from room r: through wall passages into
// the rooms beside and, with `down`, through floor openings into the rooms below. room and sector
// are -1 when the walk leaves every room or goes round in circles.
struct SectorPlace {
    int room = -1;
    int sector = -1;
};
// With `flipped`, every room entered on the way stands for its alternate, as in the flipped state
// (the room the walk starts from is taken as it is).
SectorPlace FollowPassages(const TrLevel& level, int room, int64_t sx, int64_t sz, bool down,
                           const std::vector<int>* flipped = nullptr);

// The rooms of the flipped state: per room, the room whose sectors stand in its place when the
// level is flipped (itself for a room without an alternate). As the games flip, rooms are taken
// in order and a room that is already some earlier room's alternate keeps its place; `is_alternate`
// marks the rooms that appear only in the flipped state.
struct FlipRooms {
    std::vector<int> in_place;
    std::vector<bool> is_alternate;
    bool any = false;
};
FlipRooms ReadFlipRooms(const TrLevel& level);

// A box's rectangle in world sectors: columns x0 .. x1 - 1, rows z0 .. z1 - 1; its floor.
struct BoxRect {
    int64_t x0, z0, x1, z1;
};
BoxRect BoxRectOf(const TrLevel& level, int b);
int BoxFloorOf(const TrLevel& level, int b);

// How two boxes meet: apart (or at a corner only), overlapping in plan, or along an edge. Along
// an edge, `open` holds per sector of the shared stretch whether a creature may cross there: the
// sector just outside a box, seen from the room that box lies in (through passages and openings),
// is open floor of the other box's height. Boxes of equal floors are seen from both sides, boxes
// of different floors from the higher one. A pair that involves a box of an alternate room is
// seen in the flipped state.
struct BoxMeeting {
    enum Kind { kApart, kArea, kEdge } kind = kApart;
    bool along_z = false;       // the edge runs along z (the boxes lie side by side in x)
    int64_t line = 0;           // the world sector column (along_z) or row where the second box begins
    int64_t from = 0, to = 0;   // the stretch: rows (along_z) or columns from .. to - 1
    std::vector<uint8_t> open;  // per sector of the stretch
    bool WhollyOpen() const;
};

// The open sectors of every room by world place, to find the room a box is seen from. It reads
// the sectors' box words when asked, so it stays valid while boxes are made again.
class SectorsByPlace {
public:
    explicit SectorsByPlace(const TrLevel& level);
    // The room a creature in box b at world (sx, sz) stands in: one whose sector there carries
    // b, preferring one where it is the sector's own open floor (not a wall, a passage or an opening);
    // where none carries b (boxes of the games' levels overlap in plan), a room with a box there,
    // again preferring its own floor; -1 for none.
    int RoomCarrying(int64_t sx, int64_t sz, int b) const;

private:
    struct Place {
        uint64_t key;  // world place
        int room, sector;
        bool operator<(const Place& o) const { return key < o.key; }
    };
    const TrLevel& level_;
    std::vector<Place> places_;  // every open sector of every room, by world place
};

BoxMeeting MeetBoxes(const TrLevel& level, const SectorsByPlace& index, const FlipRooms& flips, int a, int b);

// The room each box lies in: the first sector carrying it on its own floor (not through an
// opening or a passage), else the first sector carrying it at all; -1 for a box no sector carries.
std::vector<int> BoxHomeRooms(const TrLevel& level);

// What the boxes of a level cost, per room and in all: the sectors creatures walk on (open floor
// with a box, neither a passage nor an opening), the boxes lying in the room (BoxHomeRooms) and
// the overlap entries of their lists.
struct RoomBoxCost {
    int room = 0;  // 0-based
    int walkable = 0, boxes = 0, overlaps = 0;
};
struct BoxCosts {
    int walkable = 0, boxes = 0, overlaps = 0;
    std::vector<RoomBoxCost> rooms;  // per room, in room order
};
BoxCosts MeasureBoxCosts(const TrLevel& level);

// Union-find over box numbers; a part's root is its lowest box.
class BoxParts {
public:
    explicit BoxParts(int n);
    int Find(int a);
    void Join(int a, int b);
    // Numbers the parts from 1 in the order of their lowest box into zone[0 .. n-1].
    void Number(uint16_t* zone);

private:
    std::vector<int> up_;
};

}  // namespace vm
