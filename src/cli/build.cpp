// build: the level build from the command line.
#include <cctype>
#include <exception>
#include <ostream>
#include <string>

#include "compile/build.h"
#include "compile/build_output.h"
#include "compile/build_report.h"
#include "compile/floor_boxes.h"
#include "commands.h"
#include "level/level.h"
#include "objects/project_save.h"
#include "project/data_dir.h"
#include "project/project_file.h"
#include "project/text.h"
#include "script/commands.h"

namespace vm::cli {
namespace {

constexpr char kBuildUsage[] =
    "usage: vaultmason-cli build PROJECT.vlt [-o OUT] [--base F] [--items F] [--meshes F] [--script F] "
    "[--data-dir DIR] [--shadows] [--lights-own-room] [--occlusion[=S]] [--force] [--play | --engine 'PROGRAM ARGS...']\n";

}  // namespace

int CmdBuild(const Args& args, std::ostream& out, std::ostream& err) {
    std::string project_path;
    BuildFiles files;
    bool output_given = false, base_given = false, items_given = false, meshes_given = false, script_given = false;
    std::string data_dir;
    PlayOptions play;
    bool shadows = false, force = false, own_room = false, occlusion = false;
    double occlusion_strength = -1;  // -1: the project's
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into, bool* given) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            if (given) *given = true;
            return true;
        };
        bool ok = true;
        if (a == "-o") ok = value(files.output, &output_given);
        else if (a == "--base") ok = value(files.base_level, &base_given);
        else if (a == "--items") ok = value(files.items, &items_given);
        else if (a == "--meshes") ok = value(files.meshes, &meshes_given);
        else if (a == "--script") ok = value(files.script, &script_given);
        else if (a == "--data-dir") ok = value(data_dir, nullptr);
        else if (a == "--play") play.play = true;
        else if (a == "--shadows") shadows = true;
        else if (a == "--lights-own-room") own_room = true;
        else if (a == "--occlusion") occlusion = true;
        else if (a.rfind("--occlusion=", 0) == 0) {
            // A strength 0 (off) .. 1, written as a plain decimal number.
            const std::string v = a.substr(12);
            std::size_t used = 0;
            double strength = -1;
            try {
                strength = v.empty() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '.') ? -1 : std::stod(v, &used);
            } catch (const std::exception&) {
                strength = -1;
            }
            if (used != v.size() || !(strength >= 0 && strength <= 1)) {
                err << "--occlusion=S takes a strength from 0 (off) to 1, not \"" << v << "\"\n";
                return 2;
            }
            occlusion = true;
            occlusion_strength = strength;
        }
        else if (a == "--force") force = true;
        else if (a == "--engine") ok = value(play.engine, &play.play);
        else if (project_path.empty() && !a.empty() && a[0] != '-') project_path = a;
        else ok = false;
        if (!ok) {
            err << kBuildUsage;
            return 2;
        }
    }
    if (project_path.empty()) {
        err << kBuildUsage;
        return 2;
    }
    auto project = ReadProject(project_path, err);
    if (!project) return 1;
    // The project's own texts where no option names the file.
    const BuildFiles own = ProjectBuildFiles(*project, project_path);
    if (!output_given) files.output = own.output;
    if (!base_given) files.base_level = own.base_level;
    if (!items_given) files.items = own.items;
    if (!meshes_given) files.meshes = own.meshes;
    if (!script_given) files.script = own.script;

    // A name that does not fit the base level's kind, or a level another project's build wrote
    // last, is not written over unless --force says so.
    const std::string record = BuiltLevelsFile();
    if (!force) {
        const std::vector<std::string> concerns =
            BuildOutputConcerns(CheckBuildOutput(files.output, files.base_level, project_path, record), files.output);
        if (!concerns.empty()) {
            for (const std::string& c : concerns) err << c << "\n";
            err << "nothing was written (--force builds it all the same)\n";
            return 1;
        }
    }

    auto level = NewLevel();
    BuildSession session;
    script::ScriptState script_state;
    BuildHooks hooks;
    hooks.run_script = script::ScriptBuildStep(script_state);
    // The project's lighting, with what the options turn on.
    ProjectLightingHooks(*project, hooks);
    if (shadows) hooks.light_shadows = true;
    if (own_room) hooks.light_through_portals = false;
    if (occlusion) hooks.light_occlusion = occlusion_strength >= 0 ? occlusion_strength : ProjectOcclusionStrength(*project);
    const BuildResult r =
        BuildLevel(*project, *level, session, files, FindDataDir(data_dir, kFloorTableFile), hooks);
    for (const std::string& m : r.messages) out << m << "\n";
    for (const std::string& w : r.warnings) out << "warning: " << w << "\n";  // as the editor's report
    if (!r.written) {
        err << "nothing was written\n";
        return 1;
    }
    out << BuildCountsText(*level, r) << BuildWrittenLine(*level, files.output) << "\n";
    if (const std::string why = RecordBuild(record, files.output, project_path); !why.empty())
        err << "note: " << why << "\n";
    if (!play.play) return 0;
    // Warnings still play; an error (a named side file missing, a script error) does not.
    if (!r.Playable()) {
        err << "the level was not played: the build reported an error\n";
        return 1;
    }
    return PlayLevel(play, files.output, out, err);
    return 0;
}

}  // namespace vm::cli
