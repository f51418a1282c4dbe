// The render helper: `vaultmason-cli render` runs it with the command's arguments.
#include <iostream>

#include "render_room.h"

int main(int argc, char** argv) {
    return vm::cli::RenderRoomCommand(vm::cli::Args(argv + 1, argv + argc), std::cout, std::cerr);
}
