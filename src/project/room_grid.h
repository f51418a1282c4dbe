#pragma once
// Giving a room its size and its new-sector contents, and writing level-format sector records
// along straight runs of the grid.
#include "model.h"

namespace vm {

// Copies the 8-byte template into the level-format record of sector (column, row) of the room
// (column 0 counts as column 1). A position outside the room's grid writes nothing and gives false.
bool SetSector(const TrSector& sector, EditorRoom& room, int column, int row);

// Sets every sector from (column, row) to (end_column, end_row): both coordinates advance
// together, each until it reaches its end, so a straight run covers start to end inclusive.
void FillSectorLine(const TrSector& sector, EditorRoom& room, int column, int row, int end_column, int end_row);

// Makes room n (1..128) the project's current room, then gives it a grid of num_z rows by num_x
// columns at the given bottom and height: every sector gets the new-sector contents (textures
// from the room's defaults, lights from ambient_light, flat shapes, floor 0, ceiling = height,
// no links) and the outer ring becomes solid wall. Portal views are not touched. Refused (false,
// only current_room changed) when the height is below 1, pos_y below 1, the top above 64 blocks,
// or either side of the grid outside 1..31.
bool InitRoomGrid(EditorProject& project, int n, int num_z, int num_x, int pos_y, int height);

}  // namespace vm
