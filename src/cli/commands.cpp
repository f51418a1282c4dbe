#include "commands.h"

#include <charconv>
#include <ostream>

#include "project/file_error.h"
#include "project/merge_extract.h"
#include "project/project_file.h"
#include "vm_version.h"

namespace vm::cli {

const std::vector<Command>& Commands() {
    static const std::vector<Command> table = {
        {"info", "info FILE\n      describe a project file (.vlt) or a level file", CmdInfo},
        {"convert", "convert IN OUT\n"
                    "      read a level and write it under OUT: a Tomb Raider 1 or Unfinished Business level\n"
                    "      as .phd (Tomb Raider 1 layout) or .tub (Unfinished Business layout), a Tomb Raider\n"
                    "      2 or 3 level as .tr2; an OUT of another extension is refused",
         CmdConvert},
        {"extract", "extract PROJECT.vlt FIRST LAST OUT.vlt\n      write rooms FIRST..LAST to a new project file",
         CmdExtract},
        {"merge", "merge PROJECT.vlt OTHER.vlt DIRECTION OUT.vlt\n"
                  "      add OTHER's rooms next to PROJECT's current room (DIRECTION: front, back, left,\n"
                  "      right, up, down)",
         CmdMerge},
        {"render", "render PROJECT.vlt ROOM OUT.png [--mode wire|solid|textured] [--base LEVEL] [--size WxH]\n"
                   "      [--items FILE.itm]\n"
                   "      draw one room centred in the 3D view into a PNG (textured: with the base\n"
                   "      level's textures, the project's base level unless --base is given; --items:\n"
                   "      with markers of the room's objects)",
         CmdRender},
        {"build", "build PROJECT.vlt [-o OUT] [--base F] [--items F] [--meshes F] [--script F] [--data-dir DIR]\n"
                  "      [--shadows] [--lights-own-room] [--occlusion[=S]] [--force] [--play | --engine 'PROGRAM ARGS...']\n"
                  "      build the project's level (files default to the project's build settings;\n"
                  "      floor.dat from DIR, else the program's folder, else ../share/vaultmason\n"
                  "      beside it); --play then runs the engine profile of the level's kind from\n"
                  "      engines.cnf, --engine the command given ({level}, {dir}, {name}: the level's\n"
                  "      path, folder, file name); exit 3 when the engine cannot start or ends with\n"
                  "      an error within two seconds; --shadows lights the rooms with hard shadows;\n"
                  "      lights reach through their rooms' portals unless --lights-own-room is given;\n"
                  "      --occlusion darkens vertices by how closed their surroundings are within a block,\n"
                  "      at strength S (0 off .. 1) or the project's (0.5 unless set); the project's\n"
                  "      lighting (the build dialog's) applies, and these options turn on over it;\n"
                  "      an output name whose extension does not fit the base level's kind, or a level\n"
                  "      another project's build wrote last, is refused unless --force is given",
         CmdBuild},
        {"items", "items PROJECT.vlt [FILE.itm] [--base LEVEL]\n"
                  "      list the objects of an items file (the project's items file and base level\n"
                  "      unless given): items, then lights, cameras, static meshes and sound sources",
         CmdItems},
        {"place", "place PROJECT.vlt WHAT ROOM:COLUMN:ROW [--items FILE.itm] [--angle DEG] [--height CLICKS]\n"
                  "      add one object to the project's items file (or FILE, made if missing) on a sector\n"
                  "      (1-based): WHAT is item:TYPE (number or name), static:MESH, light, camera or\n"
                  "      sound:NUMBER; refused as the editor refuses it; prints the object's line as\n"
                  "      items lists it",
         CmdPlace},
        {"alternate", "alternate PROJECT.vlt ROOM OUT.vlt\n"
                      "      make ROOM's alternate for the flipmap: a copy at its place, linked from ROOM;\n"
                      "      writes OUT.vlt and its own items file OUT.itm beside it",
         CmdAlternate},
        {"triggers", "triggers PROJECT.vlt [FILE.itm] [--base LEVEL]\n"
                     "      list the triggers of an items file, one a line: room, column, row, type,\n"
                     "      timer and flags, actions with item numbers and names",
         CmdTriggers},
        {"reach", "reach FILE FROM TO [--creature TYPE] [--flipped] [--json] [--data-dir DIR]\n"
                  "      whether a creature finds its way from sector FROM to sector TO (ROOM:COLUMN:ROW,\n"
                  "      1-based) of a project (built in memory) or a level file: prints reachable or\n"
                  "      unreachable, the boxes of the way and why it breaks; TYPE: a creature type's\n"
                  "      number or name (the default ground creature unless given); --flipped: in the\n"
                  "      flipped state; --json: as JSON",
         CmdReach},
        {"map", "map FILE OUT.png [--overlay boxes|zones] [--size WxH] [--creature TYPE] [--flipped]\n"
                "    [--reach FROM TO] [--data-dir DIR]\n"
                "      draw every room of a project or a level file from above into a PNG picture:\n"
                "      floors by height, walls, links, triggers and objects; with the boxes (overlaps\n"
                "      as links, door boxes crossed) or the zones of the creature's class (TYPE, the\n"
                "      default ground creature unless given) of the level built in memory, and the\n"
                "      way from FROM to TO (ROOM:COLUMN:ROW) drawn box by box",
         CmdMap},
        {"check", "check PROJECT.vlt [--items F] [--base LEVEL] [--json] [--data-dir DIR]\n"
                  "      list the project's problems, one a line: severity (error, warning, note), code,\n"
                  "      room, column, row, item and text; the level is built in memory as `build`\n"
                  "      builds it (files from the project's build settings unless given) and nothing\n"
                  "      is written; exit 1 when there is an error, else 0; --json: a JSON array",
         CmdCheck},
    };
    return table;
}

// Accepts text only if the number uses up all of it: "12" gives 12, while "12x" stops at the x and
// fails, as do empty text, a leading space or plus sign, and a number too large for int. Use value
// only after true, because "12x" has already stored 12 in it.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// Returns the project, or null once the reason is on err, so callers need only return their exit
// code.
ProjectPtr ReadProject(const std::string& path, std::ostream& err) {
    auto p = NewProject();
    switch (ReadProjectImage(path, *p)) {
        case ProjectReadResult::NotProjectFile:
            err << path << ": " << kInvalidVltMessage << "\n";
            return nullptr;
        case ProjectReadResult::TooOld:
            err << path << ":" << kOldFormatMessage << "\n";
            return nullptr;
        case ProjectReadResult::Read:
            break;
    }
    return p;
}

namespace {
// The stream is the caller's choice: Run passes out when help was asked for and err after a
// mistake.
void Usage(std::ostream& err) {
    err << "usage: vaultmason-cli COMMAND ...\n";
    for (const Command& c : Commands()) err << "  vaultmason-cli " << c.usage << "\n";
    err << "  vaultmason-cli --version\n      print the program's name and version\n"
           "  vaultmason-cli --help\n      print this text\n";
}
}  // namespace

int Run(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        Usage(err);
        return 2;
    }
    if (args[0] == "--version") {
        out << "vaultmason-cli " << kVersion << "\n";
        return 0;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        Usage(out);
        return 0;
    }
    for (const Command& c : Commands())
        if (args[0] == c.name) {
            // A file that cannot be read or written ends the command with its reason.
            try {
                // The command's name is dropped, so args[0] inside a command is its first own
                // argument.
                return c.run(Args(args.begin() + 1, args.end()), out, err);
            } catch (const FileError& e) {
                // Only FileError becomes exit code 1 here; an exception of another type goes on to
                // Run's caller unless the command handles it.
                err << e.what() << "\n";
                return 1;
            }
        }
    // Reached only when no name matched, since a match returns from both the try and the catch.
    err << "unknown command '" << args[0] << "'\n";
    Usage(err);
    return 2;
}

}  // namespace vm::cli
