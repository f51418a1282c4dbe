// Room editing commands at their largest: a click whose repeat run covers a full 31 x 31 room,
// paste of a full room, and a merge of 64 full rooms into a project of 64.
#include <benchmark/benchmark.h>

#include "project/merge_extract.h"
#include "project/room_commands.h"
#include "project/room_grid.h"
#include "project/sector_editing.h"
#include "support/project_fixture.h"

namespace {

// Times three room commands on projects built in memory before the timed loop. The click and the
// paste work on whatever the previous iteration left, while the merge has its room count and
// current room put back before each run.
vm::ProjectPtr FullRooms(int count) {
    auto p = vm::NewProject();
    for (int n = 1; n <= count; ++n) {
        vm::EditorRoom& r = vm::test::FillRoom(*p, n, 31, 31, "Room");
        // The room argument stays within 1 to count: with two rooms it goes 1, 2, 1, 2.
        for (int v = 0; v < vm::kMaxPortalViews; ++v) vm::test::AddView(r, 1, uint16_t(1 + v % count), 2, 2, 2, 3);
    }
    return p;
}

void BM_ClickWholeRoom(benchmark::State& state) {
    auto p = vm::NewProject();
    auto buffers = vm::NewEditBuffers();
    vm::SceneState scene;
    p->room_count = 2;
    vm::InitRoomGrid(*p, 2, 31, 31, 1, 10);
    vm::InitRoomGrid(*p, 1, 31, 31, 1, 10);
    vm::ClickSettings s;
    s.selected_shape = 6;
    // More than the 31 * 31 = 961 sectors of the room, so this count does not cut the run short.
    s.repeat_count = 1000;
    s.room_below = 2;
    for (auto _ : state) {
        vm::CommandResult r = vm::SectorClick(*p, scene, *buffers, s, {}, {}, 1);
        benchmark::DoNotOptimize(r.redraw);
    }
    state.SetItemsProcessed(state.iterations() * 961);
}
BENCHMARK(BM_ClickWholeRoom)->Unit(benchmark::kMicrosecond);

void BM_PasteFullRoom(benchmark::State& state) {
    auto p = FullRooms(2);
    auto buffers = vm::NewEditBuffers();
    p->current_room = 1;
    // Neither Copy nor Paste takes a room number, so current_room is set before each.
    vm::Copy(*p, *buffers);
    p->current_room = 2;
    for (auto _ : state) benchmark::DoNotOptimize(vm::Paste(*p, *buffers).redraw);
}
BENCHMARK(BM_PasteFullRoom)->Unit(benchmark::kMicrosecond);

void BM_Merge64FullRooms(benchmark::State& state) {
    auto p = FullRooms(64);
    auto other = FullRooms(64);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the next merge would start from the count the last one left.
        p->room_count = 64;
        p->current_room = 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vm::MergeRooms(*p, *other, vm::MergeDirection::Front).count());
    }
}
BENCHMARK(BM_Merge64FullRooms)->Unit(benchmark::kMillisecond);

}  // namespace
