// Boxes, overlaps and zones of the largest project the editor holds: 128 rooms of 31 x 31 sectors
// in a 16 x 8 grid, each joined to its neighbours by passages 11 sectors wide, with a raised
// platform and a stair of four steps inside, every seventh room under water. Measures BuildBoxes
// (boxes, overlaps and every zone array), BuildZones alone, and the box rules and the edge rule of
// the level check.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "compile/floor_boxes.h"
#include "compile/pathfinding.h"
#include "level/box_rules.h"
#include "level/reach.h"

namespace {

constexpr int kSide = 31;
constexpr int kColumns = 16, kRows = 8;  // rooms
constexpr int kPitch = kSide - 2;        // neighbouring rooms share two columns

vm::LevelPtr MakeLevel() {
    auto level = vm::NewLevel();
    vm::TrLevel& lv = *level;
    lv.kind = vm::kKindTr1;  // world coordinates: 16 rooms of 29 sectors do not fit in bytes
    lv.num_rooms = kColumns * kRows;
    lv.num_floor_data = 1;
    auto passage = [&](vm::TrSector& s, int to) {
        s.floor_data_index = uint16_t(lv.num_floor_data);
        lv.floor_data[lv.num_floor_data++] = 0x8001;
        lv.floor_data[lv.num_floor_data++] = uint16_t(to);
    };
    for (int n = 0; n < lv.num_rooms; ++n) {
        const int gx = n % kColumns, gz = n / kColumns;
        vm::TrRoom& room = lv.rooms[std::size_t(n)];
        room.x = gx * kPitch * 1024;
        room.z = gz * kPitch * 1024;
        room.num_x_sectors = kSide;
        room.num_z_sectors = kSide;
        room.flags = n % 7 == 3 ? 0x01 : 0;  // some rooms under water
        room.alternate_room = -1;
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j) {
                vm::TrSector& s = room.sectors[std::size_t(i * kSide + j)];
                s = {};
                s.box_index = 0xFFFF;
                s.room_below = s.room_above = vm::kNoRoom;
                const bool ring = i == 0 || j == 0 || i == kSide - 1 || j == kSide - 1;
                s.ceiling = -20;
                s.floor = ring ? -20 : 0;
                if (!ring) {
                    if (i >= 5 && i < 12 && j >= 5 && j < 12) s.floor = -4;                      // a platform
                    if (i >= 15 && i < 19 && j >= 3 && j < 9) s.floor = int8_t(-(i - 14));      // a stair
                }
                const bool mid = (j >= 10 && j <= 20) || (i >= 10 && i <= 20);
                if (!mid) continue;
                if (i == kSide - 1 && gx + 1 < kColumns && j >= 10 && j <= 20) passage(s, n + 1);
                if (i == 0 && gx > 0 && j >= 10 && j <= 20) passage(s, n - 1);
                if (j == kSide - 1 && gz + 1 < kRows && i >= 10 && i <= 20) passage(s, n + kColumns);
                if (j == 0 && gz > 0 && i >= 10 && i <= 20) passage(s, n - kColumns);
            }
    }
    return level;
}

void BM_BuildBoxes(benchmark::State& state) {
    auto level = MakeLevel();
    for (auto _ : state) {
        vm::BuildBoxes(*level);
        benchmark::DoNotOptimize(level->num_overlaps);
    }
    state.counters["rooms"] = level->num_rooms;
    state.counters["boxes"] = level->num_boxes;
    state.counters["overlaps"] = level->num_overlaps;
    int zones = 0;
    for (uint32_t b = 0; b < level->num_boxes; ++b) zones = std::max<int>(zones, level->zones[vm::kGroundZone1][b]);
    state.counters["ground1_zones"] = zones;
}
BENCHMARK(BM_BuildBoxes)->Unit(benchmark::kMillisecond);

void BM_BuildZones(benchmark::State& state) {
    auto level = MakeLevel();
    vm::BuildBoxes(*level);
    for (auto _ : state) {
        vm::BuildZones(*level);
        benchmark::DoNotOptimize(level->zones[vm::kFlyZone][0]);
    }
}
BENCHMARK(BM_BuildZones)->Unit(benchmark::kMillisecond);

void BM_CheckBoxRules(benchmark::State& state) {
    auto level = MakeLevel();
    vm::BuildBoxes(*level);
    vm::BoxRuleCounts counts;
    for (auto _ : state) {
        std::vector<std::string> problems;
        counts = vm::CheckBoxRules(*level, problems, 50);
        benchmark::DoNotOptimize(problems.size());
    }
    state.counters["sector_pairs"] = double(counts.sector_pairs);
    state.counters["problems"] = double(counts.problems);
}
BENCHMARK(BM_CheckBoxRules)->Unit(benchmark::kMillisecond);

void BM_CheckBoxEdges(benchmark::State& state) {
    auto level = MakeLevel();
    vm::BuildBoxes(*level);
    vm::BoxRuleCounts counts;
    for (auto _ : state) {
        std::vector<std::string> texts;
        vm::CheckBoxEdges(*level, counts, texts, 50);
        benchmark::DoNotOptimize(texts.size());
    }
    state.counters["edge_pairs"] = double(counts.edge_pairs);
    state.counters["closed_edges"] = double(counts.closed_edges);
}
BENCHMARK(BM_CheckBoxEdges)->Unit(benchmark::kMillisecond);

// A reach query across the whole level: from the first room's corner to the last room's (or, with
// a platform four clicks up, one that breaks and looks again for the way that breaks least).
void BM_Reach(benchmark::State& state) {
    auto level = MakeLevel();
    vm::BuildBoxes(*level);
    const vm::CreatureClass creature = vm::DefaultCreatureClass(level->kind);
    const vm::GridSector from{0, 2, 2};
    const vm::GridSector to = state.range(0) == 0 ? vm::GridSector{kColumns * kRows - 1, 25, 25}  // the far corner
                                                  : vm::GridSector{kColumns * kRows - 1, 8, 8};     // on its platform
    vm::ReachResult r;
    for (auto _ : state) {
        r = vm::FindReach(*level, from, to, creature, false);
        benchmark::DoNotOptimize(r.path.data());
    }
    state.SetLabel(r.reachable ? "reachable" : vm::ReachBreakName(r.reason));
    state.counters["boxes"] = level->num_boxes;
    state.counters["path"] = double(r.path.size());
}
BENCHMARK(BM_Reach)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
