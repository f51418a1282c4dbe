#pragma once
// The plain fixes of problems the project check finds, each one edit: on the editor's objects, an
// item in a wall goes to the nearest open sector of its room, a sector with several triggers
// keeps its first (the one the games run), an action naming an item or camera that is not there
// is removed; on the rooms, a side link without a portal view gets the doorway.
#include "compile/problem.h"
#include "objects/object_editing.h"
#include "objects/objects.h"
#include "project/editing.h"
#include "project/model.h"

namespace vm {

// Whether FixProblem or FixRoomsProblem has a fix for the problem's code.
bool ProblemHasFix(const Problem& problem);
// Whether the fix would apply to the project as it is now: for a link without a portal view, its
// sector is still a side link in a wall (floor and ceiling links have no doorway to make).
bool ProblemFixApplies(const EditorProject& project, const Problem& problem);
// Whether the fix changes the rooms (FixRoomsProblem) rather than the objects (FixProblem).
bool ProblemFixChangesRooms(const Problem& problem);
// Does the fix on the objects; refused (nothing changed) with a message in Polish when the
// problem's place or item is no longer there, or no open sector is left.
ObjectCommandResult FixProblem(const EditorProject& project, LevelObjects& objects, const Problem& problem);
// Does the fix on the rooms: the doorway of the link's run of wall sectors, made from the
// problem's room, which becomes the current room (the doorway command's refusals as they are).
CommandResult FixRoomsProblem(EditorProject& project, const Problem& problem);

}  // namespace vm
