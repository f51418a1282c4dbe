#pragma once
// Reading a base level into the level record: the one read behind Open (the project's base
// level), "Open Base" and the build.
#include <string>

#include "compile/build.h"
#include "level/level.h"

namespace vm {

struct BaseLevelRead {
    bool ok = false;
    std::string message;  // why the read failed; empty when it succeeded
    // The same for the editor's windows (UTF-8): a Polish sentence first, the detail after it.
    std::string window_message;
};

// Reads the base level at path into level. On success session.last_base_level names it. On any
// failure (no such file, no level file, a file cut short or over a table's capacity) the record
// is cleared, so it holds no base level and no part of one, session.last_base_level is emptied,
// and the message says why. Never throws for file problems.
BaseLevelRead ReadBaseLevel(const std::string& path, TrLevel& level, BuildSession& session);

}  // namespace vm
