#pragma once
// Rooms as wholes: add, edit properties (with an optional rebuild of the grid), delete the last
// room, clone, choose the current and the neighbour room, the position controls, the moves next
// to the neighbour room, and undo, copy and paste of the current room.
#include <functional>
#include <string>

#include "editing.h"
#include "model.h"

namespace vm {

// The room dialog's controls. Every value is kept to the control's range before use.
struct RoomDialogValues {
    int num_z = 10;            // "Długość", 1..31
    int num_x = 10;            // "Szerokość", 1..31
    std::string name;          // "Nazwa pomieszczenia", code page 1250; 40 characters are kept
    int pos_x = 100;           // 0..200
    int pos_y = 32;            // 1..63 (the dialog's field: 1..HighestBottom(height))
    int pos_z = 100;           // 0..200
    int height = 3;            // "Wys. pom. ", 1..63 (the dialog's field keeps pos_y + height <= 63)
    bool water = false, sky = false, wind = false, swamp = false;
    int ambient_light = 16;    // 0..31
    // Texture numbers as shown: stored value + 1.
    int floor_texture = 1;          // floor "Wierzch"
    int floor_wall_texture = 1;     // floor "Ściana"
    int ceiling_texture = 1;        // ceiling "Wierzch"
    int ceiling_wall_texture = 1;   // ceiling "Ściana"
    bool rebuild = false;      // "Przebuduj"
};

// Limits every value to the range of its control, as the dialog's spin edits do.
RoomDialogValues ClampToDialogRanges(RoomDialogValues v);

// "Room #" followed by the number the next added room gets.
std::string NextRoomName(const EditorProject& p);

// Adds a room at the end from the confirmed dialog, gives it its grid and makes it current.
// Refused with a message when the project holds 128 rooms.
CommandResult AddRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, const RoomDialogValues& values);

// The dialog's values for the current room (as the controls show them); nothing without rooms.
std::optional<RoomDialogValues> RoomDialogFromCurrent(const EditorProject& p);

// Stores the confirmed dialog's values into the current room; shown is what the dialog showed
// when it opened. A new light reaches every sector. A new size or a ticked "Przebuduj" asks
// confirm_rebuild (the warning window); when it answers yes the grid is rebuilt.
CommandResult EditRoomProperties(EditorProject& p, const RoomDialogValues& shown, const RoomDialogValues& values,
                                 const std::function<bool()>& confirm_rebuild);

// Deletes the last room. Links and views of other rooms that lead to it stay as they are, so a
// room added in its place takes them over.
CommandResult DeleteLastRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers);

// Appends a copy of the current room, one sector further along X and Z. Refused with a message
// when the project holds 128 rooms.
CommandResult CloneRoom(EditorProject& p);

// A click on entry `index` (0-based) of the room list.
CommandResult SelectRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, int index);

enum class Axis { X, Y, Z };
// A change of "Poz.X", "Poz.Y" or "Poz.Z": the value (kept to the control's range) goes into
// the current room.
CommandResult SetRoomPosition(EditorProject& p, Axis axis, int value);

// "Sąsiednie" changed, or "Aktualne" (show the current room alone) toggled.
CommandResult NeighbourSpinChanged(SceneState& scene, int value, bool current_only);
CommandResult CurrentOnlyToggled(SceneState& scene, bool checked, int neighbour_spin);

// The six room moves next to the neighbour room, in the order of the room menu.
enum class MoveDirection { Front, Back, Left, Right, Down, Up };
// Places the current room against room `neighbour` (the "Sąsiednie" value); nothing happens
// when that is not an existing room.
CommandResult MoveRoom(EditorProject& p, EditBuffers& buffers, int neighbour, MoveDirection direction);

CommandResult Undo(EditorProject& p, EditBuffers& buffers);
CommandResult Copy(const EditorProject& p, EditBuffers& buffers);
// Puts the clipboard's content into the current room, which keeps its name and position.
// The pasted links and views are taken as they are.
CommandResult Paste(EditorProject& p, EditBuffers& buffers);

}  // namespace vm
