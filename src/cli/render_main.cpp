// The render helper: `vaultmason-cli render` runs it with the command's arguments.
#include <iostream>

#include "i18n/translator.h"
#include "project/file_error.h"
#include "render_room.h"

int main(int argc, char** argv) {
    // English, as the CLI that runs it.
    vm::i18n::InstallEnglishWithoutApplication();
    // As in the CLI: a file that cannot be read or written ends the command with its reason.
    try {
        return vm::cli::RenderRoomCommand(vm::cli::Args(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const vm::FileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
