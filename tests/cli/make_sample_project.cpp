// Writes a small project for trying a build: make-sample-project OUT.vlt BASE_LEVEL OUTPUT_LEVEL
// [--varied]. Two rooms made as the editor adds them, or with --varied six rooms with slopes, steps,
// water, vertical links and views; the build texts name the base level and the output.
#include <cstdio>
#include <cstring>
#include <exception>

#include "project/project_file.h"
#include "support/build_fixture.h"

int main(int argc, char** argv) {
    const bool varied = argc == 5 && std::strcmp(argv[4], "--varied") == 0;
    if (argc != 4 && !varied) {
        std::fprintf(stderr, "usage: make-sample-project OUT.vlt BASE_LEVEL OUTPUT_LEVEL [--varied]\n");
        return 2;
    }
    auto p = vm::NewProject();
    if (varied) {
        vm::test::MakeVariedProject(*p);
    } else {
        vm::test::MakeBuildRoom(*p, 1, 6, 5);
        vm::test::MakeBuildRoom(*p, 2, 4, 4);
    }
    p->base_level_path.set(argv[2]);
    p->output_level_path.set(argv[3]);
    try {
        vm::SaveProject(*p, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
