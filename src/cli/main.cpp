/*
 * Hands the arguments after argv[0] to Run and exits with its result.
 */
#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
    return vm::cli::Run(vm::cli::Args(argv + 1, argv + argc), std::cout, std::cerr);
}
