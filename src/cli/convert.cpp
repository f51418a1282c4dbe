#include <ostream>

#include "commands.h"
#include "level/level_file.h"

namespace vm::cli {

int CmdConvert(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: vaultmason-cli convert IN OUT\n";
        return 2;
    }
    const std::string& in = args[0];
    const std::string& target = args[1];
    auto level = NewLevel();
    switch (LoadLevel(in, *level)) {
        case kLevelNotFound:
            err << in << ": file not found\n";
            return 1;
        case kLevelUnknownVersion:
            err << in << ": unknown level version\n";
            return 1;
        default:
            break;
    }
    // The name chooses the layout only between Tomb Raider 1 and Unfinished Business: a name of
    // another kind would promise a conversion no writer can do.
    if (IsLevelVersion(level->version) && !LevelNameFitsVersion(level->version, target)) {
        err << target << ": a " << LevelKindName(level->kind) << " level is written under a "
            << (level->kind >= kKindTr2 ? ".tr2 name" : ".phd name (Tomb Raider 1) or a .tub or .TUB name (Unfinished Business)")
            << "; nothing was written\n";
        return 1;
    }
    if (SaveLevel(*level, target) != kLevelDone) {
        err << target << ": unknown level version\n";
        return 1;
    }
    const int kind = LevelKind(level->version, target);
    out << "read " << in << " (" << LevelKindName(level->kind) << "), wrote " << target << " ("
        << LevelKindName(kind) << ")\n";
    return 0;
}

}  // namespace vm::cli
