#pragma once
// The render command itself, which draws with OpenGL. Only the render helper program (and tests)
// link it, so that the other commands start without loading the GL libraries.
#include "commands.h"

namespace vm::cli {

// The file name of the render helper program, and its installed folder beside the program's.
inline constexpr char kRenderHelperName[] = "vaultmason-render";
inline constexpr char kInstalledHelperDir[] = "../lib/vaultmason";

// Makes `render` draw in this process instead of running the helper (for tests that link the
// drawing); nullptr goes back to the helper.
void SetInProcessRenderer(CommandFn renderer);
// Runs the helper program with args; what it writes goes to out and err; its exit code.
int RunRenderHelper(const std::string& helper, const Args& args, std::ostream& out, std::ostream& err);

// Draws one room into a PNG: the arguments of `vaultmason-cli render`.
int RenderRoomCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace vm::cli
