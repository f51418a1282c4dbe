#pragma once
// A doorway in one action: from a run of sectors in a wall of the current room to the room whose
// wall overlaps it (the two rooms overlapping by two sectors, as the room moves place them). Both
// rooms get the side links on their wall sectors, opened between the higher bottom and the lower
// top of the two, and a portal view of the opening towards the other room.
#include <string>
#include <vector>

#include "editing.h"
#include "model.h"

namespace vm {

// The wall of a room a run of sectors lies in, named as the portal-view sides are (1 front = the
// last row, 2 back = row 1, 3 left = column 1, 4 right = the last column); 0 = in no single wall.
int WallSideOf(const EditorRoom& room, int column, int row);

// Portal views of `room` cover a sector: the view shows `other` and its rectangle lies on that
// sector (a wall view along its wall row or column, a floor or ceiling view over its area).
// `side` 0 takes any side.
bool ViewCovers(const PortalView& v, int other, int side, int column, int row);

struct DoorwayRequest {
    int picked_name = 0;     // the first sector of the run, 1-based sector number of the current room
    int width = 1;           // sectors along the wall, towards higher columns or rows
    int preferred_room = 0;  // "Sąsiednie": taken when several rooms meet the wall there
};

// Makes the doorway or refuses it with the reason (code page 1250) and nothing changed.
CommandResult MakeDoorway(EditorProject& p, const DoorwayRequest& request);

}  // namespace vm
