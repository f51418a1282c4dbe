#pragma once
// src/compile: from project to level — room compiler, floor data, boxes and zones, side files, Lara's
// rules, the build pipeline and its report.
//
// The level build: from the project and a base level to a written level file. Reads the base
// level when its name changed, compiles every room, rebuilds floor data, places Lara on a floor of
// the current room, rebuilds boxes, brings the tables into one form, applies the side files and
// the script, checks every cross-reference and writes the level.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compile/lara_override.h"
#include "compile/lighting.h"
#include "compile/problem.h"
#include "level/level.h"
#include "level/level_check.h"
#include "project/model.h"

namespace vm {

inline constexpr char kNoBaseLevelMessage[] = " Please type the Base Level name ";
inline constexpr char kNoOutputLevelMessage[] = "Please type the name of the level file to build";

// The build dialog's file texts, as typed (UTF-8). A text that is blank after trimming means
// "none"; the file operations use the text as typed.
struct BuildFiles {
    std::string output;
    std::string base_level;
    std::string items;
    std::string meshes;
    std::string script;
};

// What the script step reports: ok, or the line and the error text.
struct ScriptOutcome {
    bool ok = true;
    int line = 0;
    std::string error;
};

// Steps supplied from outside the level layer.
// The strength of ambient occlusion where a build asks for it.
constexpr double kDefaultOcclusion = 0.5;

struct BuildHooks {
    // After a base level has been read (the editor rebuilds its textures here).
    std::function<void(const TrLevel&)> base_level_read;
    // After a base level failed to read: the record is cleared and holds none (message says why).
    std::function<void(const std::string&)> base_level_failed;
    // Stand-ins for LoadItemsFile and LoadMeshesFile, which run when these are empty.
    std::function<int(TrLevel&, const std::string&)> load_items;
    std::function<int(TrLevel&, const std::string&)> load_meshes;
    // load_items brings the objects whether or not an items file is named or exists (the editor's
    // objects not yet saved); the items file's name then only names them in messages.
    bool items_in_memory = false;
    // The trigger script (the script layer's ScriptBuildStep). Without it an existing script is
    // left unused, with a message saying so.
    std::function<ScriptOutcome(TrLevel&, const EditorProject&, const std::string&)> run_script;
    // Where Lara starts instead of the build's own place and any Lara of the items file; the
    // build writes nothing, with a message, when that room has no sector for her.
    std::optional<LaraOverride> lara_override;
    // Lights cast hard shadows: a face point hidden from a light by a face of its room gets none.
    bool light_shadows = false;
    // Lights also light the faces they reach through their rooms' portals; false: each light
    // lights its own room only.
    bool light_through_portals = true;
    // Ambient occlusion's strength, 0 off (the default) .. 1; kDefaultOcclusion where asked for.
    double light_occlusion = 0;
    // False: the level is built and checked in memory only; no file is written and the output
    // name may be blank.
    bool write_level = true;
    // With write_level false: the level's own refusals (no place for Lara, items in walls or two
    // Laras, a level that fails its check) are collected and the build goes on to its end, so a
    // check sees everything the level holds; built stays false. A written build stops at the first.
    bool collect_refusals = false;
};

// How the build lights the rooms under these hooks: the options the build and the lit preview
// both take.
LightingOptions LightingOfBuild(const BuildHooks& hooks);
// The lighting the project keeps for its builds (shadows, lights only in their own rooms,
// ambient occlusion at its strength) into the hooks.
void ProjectLightingHooks(const EditorProject& project, BuildHooks& hooks);
// The occlusion strength the project keeps, 0.01 .. 1: kDefaultOcclusion until set.
double ProjectOcclusionStrength(const EditorProject& project);
// Keeps the strength (clamped to 0.01 .. 1, in whole percent) in the project.
void SetProjectOcclusionStrength(EditorProject& project, double strength);

// What the build remembers between builds: the base level the level record holds.
struct BuildSession {
    std::string last_base_level;
};

struct BuildResult {
    std::vector<std::string> messages;  // in the order shown
    bool written = false;               // the output file was written
    bool built = false;                 // the level passed every check (and was written unless kept in memory)
    bool boxes_made = false;            // its boxes, overlaps and zones were made (a check may still refuse it)
    bool level_made = false;            // every step ran and the level's check was made (refused or not)
    bool errors = false;                // some message is an error, not only a warning
    LevelCheck check;                   // of the built level, when the build got that far
    std::vector<std::string> warnings;  // things the level holds that are likely mistakes; the level is still written
    // Every refusal, error and warning above as a problem with its place where it is known (the
    // lead lines of a list, such as "the project refers to things that do not exist", left out).
    std::vector<Problem> problems;
    int rooms_lit = 0;                  // rooms whose vertices were lit from their lights
    bool lit_with_shadows = false;      // how they were lit
    bool lit_through_portals = false;
    double lit_occlusion = 0;
    double lighting_ms = 0;             // how long that took
    // Written with warnings at most (e.g. more items than the games allow): fit to be played. A
    // named side file that is missing or was not used is an error.
    bool Playable() const { return written && !errors; }
};

// Messages of the build, as shown to the user.
std::string BaseLevelNotFoundMessage(const std::string& name);
std::string BaseLevelNotLevelMessage(const std::string& name);
std::string ItemsNotFoundMessage(const std::string& name);
std::string MeshesNotFoundMessage(const std::string& name);
std::string ScriptNotFoundMessage(const std::string& name);
std::string ItemsNotUsedMessage(const std::string& name);
// result: kMeshesWrongMagic or kMeshesWrongKind.
std::string MeshesNotUsedMessage(const std::string& name, int result);
std::string ScriptErrorMessage(int line, const std::string& error);
// The current room offers Lara no sector to start on, and no items file places her.
std::string LaraHasNoPlaceMessage(const EditorProject& project);

// Project references that would become broken level data: sector links and portal views naming
// no room, side passages without a room, shapes outside the shape table, views anchored outside
// the grid, and no room for Lara. Each problem names the room and the sector or view. The build
// refuses a project with any of them.
std::vector<std::string> CheckProjectForBuild(const EditorProject& project);
// The same as problems, with their rooms, sectors and views' places.
std::vector<Problem> ProjectReferenceProblems(const EditorProject& project);

// The build's files from the project's own build settings (its texts in UTF-8); the items file
// is found as the project at project_path names it (ItemsFileOfProject).
BuildFiles ProjectBuildFiles(const EditorProject& project, const std::string& project_path);

// Runs the whole build into `level`. program_dir is where "floor.dat" lies. Never throws for
// file or build problems: they end the build with their message and nothing written.
BuildResult BuildLevel(const EditorProject& project, TrLevel& level, BuildSession& session, const BuildFiles& files,
                       const std::string& program_dir, const BuildHooks& hooks = {});

}  // namespace vm
