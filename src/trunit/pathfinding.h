#pragma once
// The boxes, overlaps and zones the games' creatures find their way with. BuildBoxes (declared in
// floor_boxes.h) makes them from the compiled rooms; the helpers here read them back the way the
// games do.
#include <cstdint>
#include <vector>

#include "level.h"

namespace vm {

// What a sector's floor-data list says about walking on it: the room a passage in it leads to
// (-1 for none) and whether its floor slopes.
struct SectorFloorFacts {
    int portal_room = -1;
    bool sloped = false;
};
SectorFloorFacts ReadSectorFloorFacts(const TrLevel& level, const TrSector& s);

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

// Numbers the zones of every box from the boxes and overlaps BuildBoxes made (boxes20): per
// ground array, the connected parts of the overlaps whose floors differ by at most the array's
// step, water boxes apart from dry ones; the fly arrays likewise without a height limit. The
// normal arrays cover the rooms of the normal state, the flipped arrays those of the flipped
// state (a room with an alternate gives way to it); without alternates they are equal.
void BuildZones(TrLevel& level);

}  // namespace vm
