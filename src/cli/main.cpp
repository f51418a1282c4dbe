#include <iostream>

#include "commands.h"
#include "i18n/translator.h"

int main(int argc, char** argv) {
    // The CLI speaks English, also in the texts it takes from below the windows.
    vm::i18n::InstallEnglishWithoutApplication();
    return vm::cli::Run(vm::cli::Args(argv + 1, argv + argc), std::cout, std::cerr);
}
