#pragma once
// Marks laid over the current room's floor in the 3D view: a translucent colour per sector at
// its box's floor (the plan's box or zone overlay), darker lines where the colour changes, and a
// red cross on the sectors a door closes. Never drawn in a pick: they hide nothing from a click.
#include <cstdint>
#include <vector>

#include "figure.h"
#include "project/model.h"

namespace vm::view {

struct SectorMark {
    bool shown = false;
    uint8_t rgb[3] = {};
    int floor_clicks = 0;  // the box's floor, world height in clicks upwards
    bool crossed = false;  // a door's box
};

// Draws the marks (by sector: column * num_z_sectors + row, 0-based) of `room` in the figure's
// frame, as the figure draws the room.
void DrawSectorMarks(const tglfigure& figure, const EditorRoom& room, const std::vector<SectorMark>& marks);

}  // namespace vm::view
