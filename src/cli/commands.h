#pragma once
// The command-line front end: each command takes its arguments and writes what it did to out,
// and its failure to err; the return value is the process exit code.
#include <iosfwd>
#include <string>
#include <vector>

namespace vm::cli {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Args& args, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& Commands();
int Run(const Args& args, std::ostream& out, std::ostream& err);

int CmdInfo(const Args& args, std::ostream& out, std::ostream& err);
int CmdExtract(const Args& args, std::ostream& out, std::ostream& err);
int CmdMerge(const Args& args, std::ostream& out, std::ostream& err);
int CmdConvert(const Args& args, std::ostream& out, std::ostream& err);
int CmdRender(const Args& args, std::ostream& out, std::ostream& err);
int CmdBuild(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace vm::cli
