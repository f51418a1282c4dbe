#pragma once
// The boxes, overlaps and zones of a built level as the plan draws them: each box's rectangle,
// floor and whether a door blocks it, the overlaps once per pair, the box each room sector
// carries, and the zone arrays creatures follow.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "level/level.h"

namespace vm::plan {

struct PlanBox {
    int64_t x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // world sectors: columns x0 .. x1 - 1, rows z0 .. z1 - 1
    int floor = 0;                           // world height in clicks, upwards
    bool blockable = false;                  // a door's box, closed while the door is shut
    bool operator==(const PlanBox&) const = default;
};

// A zone array a creature class follows, as the plan's overlay offers it.
struct ZoneChoice {
    int array = 0;        // index into TrLevel::zones
    bool fly = false;
    int step_clicks = 0;  // ground arrays: the step of its class
};

struct PlanBoxes {
    int kind = 0;
    std::vector<PlanBox> boxes;
    std::vector<std::pair<int, int>> links;  // overlaps, each pair once, the lower box first
    std::vector<std::vector<int>> cells;     // per level room, per sector (column * nz + row): its box, -1 none
    std::array<std::vector<uint16_t>, kZoneArrays> zones;  // per array, per box
    bool Empty() const { return boxes.empty(); }
    bool operator==(const PlanBoxes&) const = default;
};

// The boxes of the level, their floors in clicks above the level's y 0 plus `floor_offset`
// (clicks): a level's plan counts its own heights, a project's plan the project's.
PlanBoxes BoxesOfLevel(const TrLevel& level, int floor_offset = 0);

// The zone arrays of the level's kind in the normal state, ground arrays first (ground 1 .. 2 in
// Tomb Raider 1 and Unfinished Business, 1 .. 4 from Tomb Raider 2 on), then the fly zone; add
// kAltGroundZone1 - kGroundZone1 for the flipped state.
std::vector<ZoneChoice> ZoneChoices(int kind);

// Colours of a box and of a zone number: neighbours in number differ in hue.
uint32_t BoxColour(int box);
uint32_t ZoneColour(int zone);

}  // namespace vm::plan
