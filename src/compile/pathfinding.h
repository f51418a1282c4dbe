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

}  // namespace vm
