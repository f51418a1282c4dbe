#pragma once
// The project check: everything the build refuses or warns of, found by building the level in
// memory (nothing is written), and on the level so built what the games would do wrong with it:
// tables near or past their limits (with their figures), triggers that can never run as meant,
// creatures that can never reach Lara, rooms that overlap without a portal, sectors whose floor
// rises through their ceiling. The editor's problems window and `vaultmason-cli check` show it.
#include <cstdint>
#include <string>
#include <vector>

#include "compile/build.h"
#include "compile/problem.h"
#include "level/level.h"
#include "project/model.h"

namespace vm {

// One table against the limit the level's kind sets (per room: the largest room's count).
struct Budget {
    std::string name;  // "overlaps", "vertices in a room", ...
    uint64_t count = 0;
    uint64_t limit = 0;
    int room = 0;  // the largest room, for tables counted per room
    // Who sets the limit when it is narrower than the level's own tables ("TR1X").
    std::string engine;
};

struct ProjectCheck {
    std::vector<Problem> problems;  // errors first, then warnings, then notes; each kind in the order found
    std::vector<Budget> budgets;    // empty when the level could not be built
    bool built = false;             // the level passed every check of a build
    bool level_made = false;        // the level was made in memory, refused or not (so the level checks ran)
    bool boxes_made = false;        // its boxes, overlaps and zones were made
    std::vector<std::string> messages;  // the build's messages, as its report gives them
    int Count(Severity s) const;
};

// A budget at nine tenths of its limit or more is a warning; past it, an error.
std::vector<Problem> BudgetProblems(const std::vector<Budget>& budgets);
// The tables of a built level against their limits.
std::vector<Budget> LevelBudgets(const TrLevel& level);

// The checks of a built level beyond the build's own (see the file comment). `project` is the
// project it was built from (rooms in the same order).
std::vector<Problem> LevelProblems(const EditorProject& project, const TrLevel& level);

// The whole check: the build in memory (hooks.write_level is ignored; nothing is written), its
// refusals and warnings (collected: a refusal does not stop it), then, when the level was made,
// the budgets and LevelProblems; when it was not, the checks the project alone allows. `level` and
// `session` are those of BuildLevel: a session that read the base level already reads it again
// only when its name changes.
ProjectCheck CheckProject(const EditorProject& project, TrLevel& level, BuildSession& session, const BuildFiles& files,
                          const std::string& program_dir, BuildHooks hooks = {});

// "error  item-in-wall  room 2  column 3  row 4  item 7  TEXT": fields apart by two blanks, "-"
// for a place not known.
std::string ProblemLine(const Problem& p);
// A JSON array of objects {"severity", "code", "room", "column", "row", "object", "text"}
// (0 for a place not known), one object a line.
std::string ProblemsJson(const std::vector<Problem>& problems);

}  // namespace vm
