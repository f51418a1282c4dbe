// --play and --engine of the build command: the built level in a game engine.
#include <ostream>

#include "commands.h"
#include "play/engine_command.h"
#include "play/engine_launch.h"

namespace vm::cli {

// Finds the engine command in one of two ways, then starts it through a single launch step. A
// command in options.engine takes precedence, and the level's profile is then not looked up at
// all.
int PlayLevel(const PlayOptions& options, const std::string& level_path, std::ostream& out, std::ostream& err) {
    // Differs from the 1 and 2 that the other commands return for failures and wrong calls, so a
    // script can tell an engine failure apart.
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
        const LevelEngine engine = EngineForLevel(level_path);
        profile = engine.label;
        // Handled apart from the other failures because the user can cure it by naming a program,
        // so the message adds how.
        if (engine.status == LevelEngine::Status::kNoProfile) {
            err << engine.message << " (give its program= line, or the command with --engine)\n";
            return kEngineFailed;
        }
        if (engine.status != LevelEngine::Status::kReady) {
            err << engine.message << "\n";
            return kEngineFailed;
        }
        command = engine.command;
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
