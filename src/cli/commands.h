#pragma once
// The command-line front end: each command takes its arguments and writes what it did to out,
// and its failure to err; the return value is the process exit code.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "level/reach.h"
#include "objects/objects.h"
#include "project/model.h"

namespace vm::cli {

using Args = std::vector<std::string>;

using CommandFn = int (*)(const Args& args, std::ostream& out, std::ostream& err);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

const std::vector<Command>& Commands();

// A whole decimal integer (no blanks, no trailing text).
bool ParseInt(const std::string& text, int& value);

// Reads a project file into a zeroed image (NewProject); a file that is not a project, or too old, gives null
// with the reason written to err. File errors (FileError) pass through.
ProjectPtr ReadProject(const std::string& path, std::ostream& err);
int Run(const Args& args, std::ostream& out, std::ostream& err);

int CmdInfo(const Args& args, std::ostream& out, std::ostream& err);
int CmdExtract(const Args& args, std::ostream& out, std::ostream& err);
int CmdMerge(const Args& args, std::ostream& out, std::ostream& err);
int CmdConvert(const Args& args, std::ostream& out, std::ostream& err);
// Runs the render helper program (render_room.h), which draws.
int CmdRender(const Args& args, std::ostream& out, std::ostream& err);
// After a build: --play runs the engine profile of the level's kind, --engine the command given.
struct PlayOptions {
    bool play = false;
    std::string engine;  // "PROGRAM ARGS..." instead of the profile
};
// Starts the engine on the written level; 0 when it started, 3 with the message when it could
// not start or ended with an error in its first two seconds.
int PlayLevel(const PlayOptions& options, const std::string& level_path, std::ostream& out, std::ostream& err);

int CmdBuild(const Args& args, std::ostream& out, std::ostream& err);
int CmdItems(const Args& args, std::ostream& out, std::ostream& err);
int CmdPlace(const Args& args, std::ostream& out, std::ostream& err);
int CmdAlternate(const Args& args, std::ostream& out, std::ostream& err);
int CmdTriggers(const Args& args, std::ostream& out, std::ostream& err);
int CmdReach(const Args& args, std::ostream& out, std::ostream& err);
// The project's problems (compile/problems.h), one a line or as JSON; exit 1 when any is an error.
int CmdCheck(const Args& args, std::ostream& out, std::ostream& err);
// Draws the plan of a project or a level file into a PNG picture, without GL.
int CmdMap(const Args& args, std::ostream& out, std::ostream& err);

// A sector "ROOM:COLUMN:ROW", each a whole number from 1 (reach, map, place).
bool ParsePlace(const std::string& text, GridSector& g);
// A creature type of the kind by number or by name (case aside); false when the kind names none.
bool FindCreature(int kind, const std::string& text, CreatureClass& c);

// The objects of a project's items file for the items and triggers commands: PROJECT.vlt
// [FILE.itm] [--base LEVEL]. 0 when read; 2 for a wrong call, 1 when the project or base level
// cannot be read (the reason in err). A refused items file throws FileError.
struct CliObjects {
    ProjectPtr project;
    std::string path;
    int kind = 0;
    LevelObjects objects;
};
int LoadCliObjects(const Args& args, const char* usage, std::ostream& err, CliObjects& loaded);
// The line `items` lists object `index` by: its number among the objects of its kind and its fields.
std::string ObjectLine(const EditorProject& project, int kind, const LevelObjects& objects, std::size_t index);

}  // namespace vm::cli
