// Writes a small project for trying a build: make-sample-project OUT.vlt BASE_LEVEL OUTPUT_LEVEL.
// Two rooms made as the editor adds them; the build texts name the base level and the output.
#include <cstdio>
#include <exception>

#include "project/project_file.h"
#include "support/build_fixture.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-sample-project OUT.vlt BASE_LEVEL OUTPUT_LEVEL\n");
        return 2;
    }
    auto p = vm::NewProject();
    vm::test::MakeBuildRoom(*p, 1, 6, 5);
    vm::test::MakeBuildRoom(*p, 2, 4, 4);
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
