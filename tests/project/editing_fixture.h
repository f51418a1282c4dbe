#pragma once
// A project, the scene's state and the undo/clipboard buffers for command tests, all on the heap.
#include <algorithm>
#include <memory>

#include "project/editing.h"
#include "project/room_grid.h"

namespace vm::test {

struct Editing {
    ProjectPtr project = NewProject();
    EditBuffersPtr buffers = NewEditBuffers();
    SceneState scene;

    EditorProject& p() { return *project; }
    EditBuffers& b() { return *buffers; }

    // Room n with a fresh grid of nz rows by nx columns at pos_y 32; the project holds at least n rooms.
    EditorRoom& GridRoom(int n, int nz, int nx, int height = 3) {
        project->room_count = uint8_t(std::max<int>(project->room_count, n));
        EditorRoom& r = project->room(n);
        r.ambient_light = 16;
        InitRoomGrid(*project, n, nz, nx, 32, height);
        return r;
    }
    void MakeCurrent(int n) { SetCurrentRoom(*project, scene, n); }
};

}  // namespace vm::test
