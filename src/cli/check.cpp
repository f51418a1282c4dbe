// check: the project's problems, found by building its level in memory; nothing is written.
#include <ostream>

#include "commands.h"
#include "compile/build.h"
#include "compile/floor_boxes.h"
#include "compile/problems.h"
#include "level/level.h"
#include "project/data_dir.h"
#include "script/commands.h"

namespace vm::cli {
namespace {

constexpr char kCheckUsage[] = "usage: vaultmason-cli check PROJECT.vlt [--items F] [--base LEVEL] [--json] [--data-dir DIR]\n";

}  // namespace

int CmdCheck(const Args& args, std::ostream& out, std::ostream& err) {
    std::string project_path, items, base, data_dir;
    bool items_given = false, base_given = false, json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into, bool* given) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            if (given) *given = true;
            return true;
        };
        bool ok = true;
        if (a == "--items") ok = value(items, &items_given);
        else if (a == "--base") ok = value(base, &base_given);
        else if (a == "--data-dir") ok = value(data_dir, nullptr);
        else if (a == "--json") json = true;
        else if (project_path.empty() && !a.empty() && a[0] != '-') project_path = a;
        else ok = false;
        if (!ok) {
            err << kCheckUsage;
            return 2;
        }
    }
    if (project_path.empty()) {
        err << kCheckUsage;
        return 2;
    }
    auto project = ReadProject(project_path, err);
    if (!project) return 1;
    BuildFiles files = ProjectBuildFiles(*project, project_path);
    if (items_given) files.items = items;
    if (base_given) files.base_level = base;
    auto level = NewLevel();
    BuildSession session;
    script::ScriptState script_state;
    BuildHooks hooks;
    hooks.run_script = script::ScriptBuildStep(script_state);
    const ProjectCheck check =
        CheckProject(*project, *level, session, files, FindDataDir(data_dir, kFloorTableFile), hooks);
    if (json) {
        out << ProblemsJson(check.problems);
    } else {
        for (const Problem& p : check.problems) out << ProblemLine(p) << "\n";
    }
    const int errors = check.Count(Severity::kError);
    err << project_path << ": " << errors << (errors == 1 ? " error, " : " errors, ") << check.Count(Severity::kWarning)
        << " warnings, " << check.Count(Severity::kNote) << " notes\n";
    return errors > 0 ? 1 : 0;
}

}  // namespace vm::cli
