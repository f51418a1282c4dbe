// The late build steps on a level of ten 20 x 20 rooms: a trigger script of 1200 command lines,
// an items file filling every table it can, and a meshes file with full rooms.
#include <benchmark/benchmark.h>

#include <string>

#include "compile/side_files.h"
#include "script/commands.h"
#include "support/side_files_fixture.h"

namespace {

// Times three late build steps, which apply a script, an items file and a meshes file to one
// level. The inputs are made in memory before or at first use, and the level is a static shared by
// all three benchmarks, so changes made by one stay visible to the next. The script run therefore
// clears the floor data first, and the items run puts its count back.
constexpr int kRooms = 10;
constexpr int kSide = 20;

vm::TrLevel& Level() {
    static auto level = [] {
        auto lv = vm::NewLevel();
        lv->kind = vm::kKindTr3;
        lv->num_rooms = kRooms;
        for (int r = 0; r < kRooms; ++r) {
            vm::TrRoom& room = lv->rooms[r];
            // Room 1 starts at 24576 and room 2 at 49152; at 1024 units a sector, a room of 20
            // ends four sectors before the next.
            room.x = r * 24 * 1024;
            room.num_x_sectors = room.num_z_sectors = kSide;
        }
        lv->num_floor_data = 1;
        return lv;
    }();
    return *level;
}

// Goes back to the state with no floor data: entry 0 stays, since index 0 marks a sector without
// any. Otherwise each run would start from what the last one left.
void ResetFloorData(vm::TrLevel& lv) {
    lv.num_floor_data = 1;
    for (int r = 0; r < kRooms; ++r)
        for (auto& s : lv.rooms[r].sectors) s.floor_data_index = 0;
}

// 200 trigger blocks of four actions each, all on sectors of their own.
const std::string& Script() {
    static const std::string text = [] {
        std::string s = "; triggers\n";
        for (int i = 0; i < 200; ++i) {
            // The room changes fastest, then x: i = 57 gives room 8, x 6, z 1, and i = 199 gives
            // room 10, x 20, z 1. No two blocks share a sector.
            const int r = 1 + i % kRooms, x = 1 + (i / kRooms) % kSide, z = 1 + i / (kRooms * kSide);
            s += "Start_Trigger(" + std::to_string(r) + "," + std::to_string(x) + "," + std::to_string(z) + ")\n";
            s += "  If_Switch_is_ON_Do_with_Activate(62, 0, 1, 3)\n    Item(5)\n    Switch_camera(2,5,1,1)\n    End()\n";
            s += "End_Trigger()\n";
        }
        return s;
    }();
    return text;
}

void BM_RunScript(benchmark::State& state) {
    vm::TrLevel& lv = Level();
    vm::script::ScriptState st;
    for (auto _ : state) {
        ResetFloorData(lv);
        if (vm::script::RunScriptText(Script(), lv, st) != 0) state.SkipWithError(st.error_text.c_str());
        benchmark::DoNotOptimize(lv.num_floor_data);
    }
    // 200 blocks of 6 lines each; the leading comment line is not counted.
    state.SetItemsProcessed(state.iterations() * 1200);  // command lines
}
BENCHMARK(BM_RunScript)->Unit(benchmark::kMicrosecond);

void BM_ApplyItemsFile(benchmark::State& state) {
    vm::test::ItemsSpec file;
    file.items = 300;
    file.words.assign(4000, 0x0002);
    file.cameras = 100;
    file.rooms.assign(kRooms, {50, 15, 50, -1, 0});
    file.links.clear();
    // The first two numbers repeat after 400 links, as 10 divides 400: links 0 and 400 both start
    // with 1, 1. The third stays below the 4000 words.
    for (int i = 0; i < 2000; ++i)
        file.links.push_back({uint16_t(1 + i % kRooms), uint16_t(1 + i % (kSide * kSide)), uint16_t(i)});
    const std::vector<uint8_t> bytes = vm::test::MakeItemsFile(vm::kKindTr3, file);
    vm::TrLevel& lv = Level();
    for (auto _ : state) {
        lv.num_floor_data = 1;
        benchmark::DoNotOptimize(vm::ApplyItemsFile(bytes, "bench.itm", lv));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(BM_ApplyItemsFile)->Unit(benchmark::kMicrosecond);

void BM_ApplyMeshesFile(benchmark::State& state) {
    // One identical block for each room.
    const std::vector<vm::test::MeshBlock> blocks(kRooms, {2000, 3000, 1250});
    const std::vector<uint8_t> bytes = vm::test::MakeMeshesFile(4, vm::kKindTr3, blocks, 5000);
    vm::TrLevel& lv = Level();
    for (auto _ : state) benchmark::DoNotOptimize(vm::ApplyMeshesFile(bytes, "bench.msh", lv));
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(BM_ApplyMeshesFile)->Unit(benchmark::kMicrosecond);

}  // namespace
