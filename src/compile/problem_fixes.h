#pragma once
// The plain fixes of problems the project check finds, done on the editor's objects as one edit:
// an item in a wall goes to the nearest open sector of its room; a sector with several triggers
// keeps its first, the one the games run.
#include "compile/problem.h"
#include "objects/object_editing.h"
#include "objects/objects.h"
#include "project/model.h"

namespace vm {

// Whether FixProblem has a fix for the problem's code.
bool ProblemHasFix(const Problem& problem);
// Does the fix; refused (nothing changed) with a message in Polish when the problem's place or item
// is no longer there, or no open sector is left.
ObjectCommandResult FixProblem(const EditorProject& project, LevelObjects& objects, const Problem& problem);

}  // namespace vm
