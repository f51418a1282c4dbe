#include "commands.h"

#include <ostream>

namespace vm::cli {

const std::vector<Command>& Commands() {
    static const std::vector<Command> table = {
        {"info", "info FILE            describe a project file (.vlt)", CmdInfo},
        {"extract", "extract PROJECT.vlt FIRST LAST OUT.vlt\n"
                    "                                      write rooms FIRST..LAST to a new project file",
         CmdExtract},
        {"merge", "merge PROJECT.vlt OTHER.vlt DIRECTION OUT.vlt\n"
                  "                                      add OTHER's rooms next to PROJECT's current room\n"
                  "                                      (DIRECTION: front, back, left, right, up, down)",
         CmdMerge},
        {"info", "info FILE            describe a project file (.vlt) or a level file", CmdInfo},
        {"convert", "convert IN OUT       read a level and write it under OUT (kind from OUT's name)", CmdConvert},
        {"build", "build PROJECT.vlt [-o OUT] [--base F] [--items F] [--meshes F] [--script F] [--data-dir DIR]\n"
                  "                                      build the project's level (files default to the project's\n"
                  "                                      build settings; floor.dat from DIR, else the program's folder)",
         CmdBuild},
    };
    return table;
}

namespace {
void Usage(std::ostream& err) {
    err << "usage: vaultmason-cli COMMAND ...\n";
    for (const Command& c : Commands()) err << "  vaultmason-cli " << c.usage << "\n";
}
}  // namespace

int Run(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        Usage(err);
        return 2;
    }
    for (const Command& c : Commands())
        if (args[0] == c.name) return c.run(Args(args.begin() + 1, args.end()), out, err);
    err << "unknown command '" << args[0] << "'\n";
    Usage(err);
    return 2;
}

}  // namespace vm::cli
