#pragma once
// Runs a vaultmason-cli command in the test's process and keeps what it printed.
#include <sstream>
#include <string>

#include "cli/commands.h"

namespace vm::test {

struct Outcome {
    int code;
    std::string out, err;
};

inline Outcome RunCli(const cli::Args& args) {
    std::ostringstream out, err;
    int code = cli::Run(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace vm::test
