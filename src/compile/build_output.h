#pragma once
// Before a build writes its level: whether the output name's extension fits the base level's
// kind, and whether the file there was last written by a build of another project. The editor
// asks before such a build; the command line refuses it unless told to go on.
//
// Which project's build wrote a level file last is kept in a small record in the per-user data
// folder, built-levels.cnf: a line per level file naming the project file whose build wrote it,
// newest first. Every build that writes a level notes itself there.
#include <optional>
#include <string>
#include <vector>

namespace vm {

// True when the output name ends in one of the kind's FittingExtensions (letter case aside).
bool OutputExtensionFits(const std::string& output, int kind);

struct BuildOutputCheck {
    int base_kind = 0;            // of the base level file; 0 when it is no level (the build says so)
    bool extension_fits = true;
    bool other_project = false;   // the output file is there and a build of another project wrote it last
    std::string last_project;     // that project's file; empty for a project without a name
    bool Fits() const { return extension_fits && !other_project; }
};

// The check of a build of project_path (empty: a project without a name) writing `output` from
// `base_level`. record_file is the record (BuiltLevelsFile(); empty: none, so no writer is known).
// A blank output name is left to the build, which refuses it.
BuildOutputCheck CheckBuildOutput(const std::string& output, const std::string& base_level,
                                  const std::string& project_path, const std::string& record_file);

// What the check found, in English, one a line (empty when it fits).
std::vector<std::string> BuildOutputConcerns(const BuildOutputCheck& check, const std::string& output);

// The record in the per-user data folder; empty when there is no such folder.
std::string BuiltLevelsFile();
// The project whose build wrote `output` last, when the record names one ("" for a project
// without a name). A record that is missing, not a regular file or unreadable names none; reading
// it never waits on a pipe or device.
std::optional<std::string> LastBuildOf(const std::string& record_file, const std::string& output);
// Notes in the record that a build of project_path wrote output. Empty when done, else why not
// (the level itself is written all the same).
std::string RecordBuild(const std::string& record_file, const std::string& output, const std::string& project_path);

}  // namespace vm
