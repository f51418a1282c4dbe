// The undo history's cost per step: time to record it and the memory it keeps, for a sector
// click in a project of 64 full 31 x 31 rooms and for a merge of 64 full rooms into it.
#include <benchmark/benchmark.h>

#include "objects/objects_history.h"
#include "project/history.h"
#include "project/merge_extract.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"
#include "support/project_fixture.h"

namespace {

vm::ProjectPtr FullRooms(int count) {
    auto p = vm::NewProject();
    for (int n = 1; n <= count; ++n) {
        vm::EditorRoom& r = vm::test::FillRoom(*p, n, 31, 31, "Room");
        for (int v = 0; v < vm::kMaxPortalViews; ++v) vm::test::AddView(r, 1, uint16_t(1 + v % count), 2, 2, 2, 3);
        for (int i = 0; i < 961; ++i) r.tr_sectors[i].ceiling = 10;
    }
    p->current_room = 10;
    return p;
}

// One click on one sector, recorded as a step.
void BM_StepSectorClick(benchmark::State& state) {
    auto p = FullRooms(64);
    auto buffers = vm::NewEditBuffers();
    vm::SceneState scene;
    scene.current_room = 10;
    vm::History history(*p);
    vm::ClickSettings s;
    int i = 0;
    for (auto _ : state) {
        s.selected_shape = 1 + i % 4;
        vm::SectorClick(*p, scene, *buffers, s, {}, {}, 1 + (i * 37) % 961);
        benchmark::DoNotOptimize(history.Commit());
        ++i;
    }
    state.counters["bytes_per_step"] = double(history.Bytes()) / double(history.StepCount());
    state.counters["steps_kept"] = double(history.StepCount());
}
BENCHMARK(BM_StepSectorClick)->Unit(benchmark::kMicrosecond);

// The same click without the history, for comparison.
void BM_SectorClickAlone(benchmark::State& state) {
    auto p = FullRooms(64);
    auto buffers = vm::NewEditBuffers();
    vm::SceneState scene;
    scene.current_room = 10;
    vm::ClickSettings s;
    int i = 0;
    for (auto _ : state) {
        s.selected_shape = 1 + i % 4;
        benchmark::DoNotOptimize(vm::SectorClick(*p, scene, *buffers, s, {}, {}, 1 + (i * 37) % 961).redraw);
        ++i;
    }
}
BENCHMARK(BM_SectorClickAlone)->Unit(benchmark::kMicrosecond);

// A merge of 64 full rooms recorded as a step (the merge itself included), then taken back.
void BM_StepMerge64FullRooms(benchmark::State& state) {
    auto p = FullRooms(64);
    auto other = FullRooms(64);
    vm::History history(*p);
    std::size_t bytes = 0;
    for (auto _ : state) {
        vm::MergeRooms(*p, *other, vm::MergeDirection::Front);
        benchmark::DoNotOptimize(history.Commit());
        state.PauseTiming();
        bytes = history.Bytes();
        history.Undo();
        state.ResumeTiming();
    }
    state.counters["bytes_per_step"] = double(bytes);
}
BENCHMARK(BM_StepMerge64FullRooms)->Unit(benchmark::kMillisecond);

// Undo and redo of that merge.
void BM_UndoRedoMerge64FullRooms(benchmark::State& state) {
    auto p = FullRooms(64);
    auto other = FullRooms(64);
    vm::History history(*p);
    vm::MergeRooms(*p, *other, vm::MergeDirection::Front);
    history.Commit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo());
        benchmark::DoNotOptimize(history.Redo());
    }
}
BENCHMARK(BM_UndoRedoMerge64FullRooms)->Unit(benchmark::kMillisecond);

// A command that changes nothing (the selected height keys) still compares: its cost.
void BM_CommitWithoutChange(benchmark::State& state) {
    auto p = FullRooms(64);
    vm::History history(*p);
    for (auto _ : state) benchmark::DoNotOptimize(history.Commit());
}
BENCHMARK(BM_CommitWithoutChange)->Unit(benchmark::kMicrosecond);

// The objects of those 64 rooms: 256 items and a floor-data link on every sector.
vm::LevelObjects LinkedObjects() {
    vm::LevelObjects o;
    o.kind = 3;
    for (int i = 0; i < 256; ++i)
        o.objects.push_back({vm::ObjectKind::Item, 1 + i % 64, 1024 + 512, 0, 2048 + 512, int16_t(i % 100)});
    for (int room = 1; room <= 64; ++room)
        for (int sector = 1; sector <= 961; ++sector) {
            o.links.push_back({room, sector, uint16_t(o.floor_data.size())});
            o.floor_data.push_back(0x8001);
            o.floor_data.push_back(uint16_t(sector));
        }
    return o;
}

// One object moved (range(0) 0) or one object added (range(0) 1), recorded as a step, with the
// memory a step keeps.
void BM_StepObjectChange(benchmark::State& state) {
    auto p = FullRooms(64);
    vm::LevelObjects objects = LinkedObjects();
    vm::History history(*p);
    vm::ObjectsHistoryPart part(objects);
    history.AddPart(&part);
    const bool add = state.range(0) == 1;
    int i = 0;
    for (auto _ : state) {
        if (add) objects.objects.insert(objects.objects.begin() + 100, objects.objects[i % 256]);
        else objects.objects[std::size_t(i % 256)].x += 64;
        benchmark::DoNotOptimize(history.Commit());
        ++i;
    }
    state.counters["bytes_per_step"] = double(history.Bytes()) / double(history.StepCount());
    state.counters["steps_kept"] = double(history.StepCount());
}
BENCHMARK(BM_StepObjectChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Undo and redo of an object's move among those objects.
void BM_UndoRedoObjectMove(benchmark::State& state) {
    auto p = FullRooms(64);
    vm::LevelObjects objects = LinkedObjects();
    vm::History history(*p);
    vm::ObjectsHistoryPart part(objects);
    history.AddPart(&part);
    objects.objects[5].x += 64;
    history.Commit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo());
        benchmark::DoNotOptimize(history.Redo());
    }
}
BENCHMARK(BM_UndoRedoObjectMove)->Unit(benchmark::kMicrosecond);

}  // namespace
