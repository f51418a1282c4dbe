// Writes a project for the process benchmarks (bench/process_costs.sh): ROOMS rooms of SIDE x SIDE
// sectors made by the editor's own room command, side by side along X, with the build settings
// naming BASE as the base level and OUT_LEVEL as the level to build.
//
//   make_bench_project OUT.vlt ROOMS SIDE [BASE [OUT_LEVEL]]
#include <cstdio>
#include <exception>
#include <string>

#include "project/editing.h"
#include "project/project_file.h"
#include "project/room_commands.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_bench_project OUT.vlt ROOMS SIDE [BASE [OUT_LEVEL]]\n");
        return 2;
    }
    const int rooms = std::stoi(argv[2]);
    const int side = std::stoi(argv[3]);
    auto project = vm::NewProject();
    auto buffers = vm::NewEditBuffers();
    vm::SceneState scene;
    if (argc > 4) project->base_level_path.set(argv[4]);
    if (argc > 5) project->output_level_path.set(argv[5]);
    for (int n = 1; n <= rooms; ++n) {
        vm::RoomDialogValues v;
        v.num_z = side;
        v.num_x = side;
        v.name = "Room #" + std::to_string(n);
        v.pos_x = (n - 1) * side % 200;
        v.pos_z = (n - 1) * side / 200 * side;
        v.pos_y = 20;
        v.height = 4;
        const vm::CommandResult r = vm::AddRoom(*project, scene, *buffers, v);
        if (!r.message.empty()) {
            std::fprintf(stderr, "%s\n", r.message.c_str());
            return 1;
        }
    }
    try {
        vm::SaveProject(*project, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
