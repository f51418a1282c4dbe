// --play and --engine of the build command: the built level in a game engine.
#include <ostream>

#include "commands.h"
#include "level/level_file.h"
#include "play/engine_command.h"
#include "play/engine_launch.h"
#include "play/engine_profiles.h"

namespace vm::cli {

int PlayLevel(const PlayOptions& options, const std::string& level_path, std::ostream& out, std::ostream& err) {
    constexpr int kEngineFailed = 3;
    EngineCommand command;
    std::string profile, error;
    if (!options.engine.empty()) {
        profile = "given by --engine";
        if (!ParseEngineCommandLine(options.engine, level_path, command, &error)) {
            err << "--engine: " << error << "\n";
            return kEngineFailed;
        }
    } else {
        const int kind = LevelFileKind(level_path);
        profile = ProfileLabel(kind);
        EngineProfiles profiles;
        if (!profiles.Load(&error)) {
            err << error << "\n";
            return kEngineFailed;
        }
        const EngineProfile p = profiles.Get(kind);
        if (p.empty()) {
            err << "No engine profile for " << profile << " in " << profiles.File()
                << " (give its program= line, or the command with --engine)\n";
            return kEngineFailed;
        }
        if (!MakeEngineCommand(p, level_path, command, &error)) {
            err << "The arguments of the profile " << profile << ": " << error << "\n";
            return kEngineFailed;
        }
    }
    const EngineOutcome o = LaunchEngine(command, profile);
    if (!o.ok) {
        err << o.message << "\n";
        return kEngineFailed;
    }
    out << o.message << "\n";
    return 0;
}

}  // namespace vm::cli
