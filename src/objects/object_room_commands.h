#pragma once
// The room commands that carry the level's objects: the same commands as in room_commands.h and
// sector_editing.h, with the objects held beside the project as the last argument. Objects keep
// their places relative to their room, so a room move carries them by itself.
#include <functional>

#include "objects/objects.h"
#include "project/editing.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"

namespace vm {

// Deleting the last room removes its objects, its block and its sector links, and clears the
// alternate room of the rooms that named it (the message says which).
CommandResult DeleteLastRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, ProjectObjects& objects);
// The clone gets copies of the current room's objects and block, without its alternate room and
// sector links (the message says what was left out).
CommandResult CloneRoom(EditorProject& p, ProjectObjects& objects);
// "Alternatywa": makes the current room's alternate, a copy of it (sectors, lights, static meshes,
// triggers: AlternateCloned) at the same place, which becomes the current room to be edited in its own right; refused with the reason
// when the room cannot have one (AlternateRefusal) or the project is full.
CommandResult MakeAlternateRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, ProjectObjects& objects);
// Links an existing room as the current room's alternate (AlternateRefusal).
CommandResult LinkAlternateRoom(EditorProject& p, ProjectObjects& objects, int alternate);
// The room moves: a room and its alternate move as one, whichever of the two is moved (the games
// swap them in place, so an alternate elsewhere breaks the flipmap): the other room of the pair
// moves by as much, in the same command (one undo step), and the notice names it. Moving a room
// next to the other room of its own pair is refused: the two stand at one place.
CommandResult SetRoomPosition(EditorProject& p, Axis axis, int value, const ProjectObjects& objects);
CommandResult MoveRoom(EditorProject& p, EditBuffers& buffers, int neighbour, MoveDirection direction,
                       const ProjectObjects& objects);
// A confirmed rebuild drops the objects and sector links the new grid leaves outside (the
// message lists them), moves the links to their sector's new number by column and row, and lets
// objects standing on a floor follow it. A new position carries the room's alternate (or base)
// as the room moves do. A new size for a room of a flipmap pair is refused (FlipSizeRefusal),
// the dialog's other values are stored.
CommandResult EditRoomProperties(EditorProject& p, const RoomDialogValues& shown, const RoomDialogValues& values,
                                 const std::function<bool()>& confirm_rebuild, ProjectObjects& objects);
// Copy and Paste take the room's objects with its sectors, Paste without the source room's
// alternate room and floor-data links (the message says so); Undo gives the objects back with
// the room's grid, and does nothing when the objects taken with that grid were given up. A paste
// or undo that would give a room of a flipmap pair another size than its partner's is refused.
CommandResult Copy(const EditorProject& p, EditBuffers& buffers, ProjectObjects& objects);
CommandResult Paste(EditorProject& p, EditBuffers& buffers, ProjectObjects& objects);
CommandResult Undo(EditorProject& p, EditBuffers& buffers, ProjectObjects& objects);
// A click that changes floors lets the objects standing on them follow.
CommandResult SectorClick(EditorProject& p, SceneState& scene, EditBuffers& buffers, const ClickSettings& settings,
                          const PortalViewSettings& views, ClickModifiers mods, int picked_name,
                          ProjectObjects& objects);

}  // namespace vm
