#pragma once
// The boxes, overlaps and zones the games' creatures find their way with. BuildBoxes (declared in
// floor_boxes.h) makes them from the compiled rooms; level/boxes.h reads them back.
#include <cstdint>
#include <vector>

#include "level/boxes.h"
#include "level/level.h"

namespace vm {

// Numbers the zones of every box from the boxes and overlaps BuildBoxes made (boxes20): per
// ground array, the connected parts of the overlaps whose floors differ by at most the array's
// step, water boxes apart from dry ones; the fly arrays likewise without a height limit. The
// normal arrays cover the rooms of the normal state, the flipped arrays those of the flipped
// state (a room with an alternate gives way to it); without alternates they are equal.
void BuildZones(TrLevel& level);

// A door item as the box rules read it (an item whose type is named "Door ..."): its room
// (0-based), its sector (world sector numbers sx, sz; `own` in the room) and the sector before
// it, dx, dz beside its own by its facing, which the shut door closes. A door on its room's edge
// facing out of it has `before` outside the room (room -1): no box of the room can close it.
struct DoorItem {
    uint32_t item = 0;  // 0-based
    int room = -1;
    int64_t sx = 0, sz = 0;
    int dx = 0, dz = 0;
    SectorPlace own, before;
};
std::vector<DoorItem> DoorItems(const TrLevel& level);

}  // namespace vm
