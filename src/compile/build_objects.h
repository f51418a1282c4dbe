#pragma once
// What a build does with the level's objects once the items file is in: Lara's rules, the limits
// of items, lights and cameras, and the places of items against their rooms.
#include <optional>
#include <string>
#include <vector>

#include "compile/problem.h"
#include "level/level.h"
#include "project/model.h"

namespace vm {

struct ObjectsOutcome {
    std::vector<std::string> messages;  // warnings, or the reasons the level is refused
    bool refused = false;               // nothing may be written
    std::vector<Problem> problems;      // the messages with their rooms, sectors and items
};

// The items of the level in the wide form, whatever its kind.
TrEntity24 LevelItem(const TrLevel& level, uint32_t i);

// After the items file: the automatic Lara (as the build placed her, if it did) is kept only when
// the level's items hold no Lara, and then goes behind the file's items so that their numbers, which
// the file's triggers use, stay as they are. More than one Lara is refused. Items in a wall sector
// or outside their room's floor plan are refused, each with its room and sector; more items than
// the original games allow (256) is a warning.
ObjectsOutcome FinishLevelObjects(const EditorProject& project, TrLevel& level,
                                  const std::optional<TrEntity24>& automatic_lara);

// The report lines: items by category against the limits, lights against the room limit,
// cameras against theirs.
std::string ObjectCountsText(const TrLevel& level);

}  // namespace vm
