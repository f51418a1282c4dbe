#pragma once
// The level's boxes, overlaps and zones as the games read them: the box a sector carries, the
// overlap lists, the zone steps, the walk from a sector through passages and openings, and the
// union-find the zones and their check share.
#include <cstdint>
#include <vector>

#include "level/level.h"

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

// Where a creature stands at world sector (sx, sz) seen from room r: through wall passages into
// the rooms beside and, with `down`, through floor openings into the rooms below. room and sector
// are -1 when the walk leaves every room or goes round in circles.
struct SectorPlace {
    int room = -1;
    int sector = -1;
};
SectorPlace FollowPassages(const TrLevel& level, int room, int64_t sx, int64_t sz, bool down);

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
