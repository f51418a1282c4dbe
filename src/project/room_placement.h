#pragma once
// Where the room dialog puts a new room when "Obok aktualnego" is ticked: beside the current
// room towards +X, as the move to the right places a room, walls shared so a passage can be laid.
#include <string>

#include "model.h"

namespace vm {

// The largest X (and Z) the room position fields take.
inline constexpr int kMaxDialogPosition = 200;

struct BesidePlace {
    bool ok = false;
    int pos_x = 0, pos_y = 0, pos_z = 0;
    std::string message;  // why there is no place; empty when ok or when there is no current room
};

// X = the current room's pos_x + num_x_sectors - 2 (0 at least), its pos_y and pos_z. Not ok
// without a current room, or when X would pass 200 (with a message saying so).
BesidePlace PlaceBesideCurrent(const EditorProject& p);

}  // namespace vm
