// The level build on the largest project the editor can hold: 128 rooms of 31 x 31 sectors with
// mixed slopes and steps, each as detailed as its room tables allow. Compiles every room with the
// hashed vertex search and, in the same run, with a plain linear search, and checks that both
// give the same tables. The whole build (base level to written file) is measured on the most
// such rooms the box and overlap tables allow.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

#include "compile/build.h"
#include "compile/problems.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "compile/build_error.h"
#include "compile/lighting.h"
#include "compile/room_compiler.h"
#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/linear_split.h"
#include "support/temp_dir.h"
#include "support/varied_project.h"

namespace {

using vm::test::Ed;
using vm::test::Tr;

// Room n: a solid ring around 29 x 29 open sectors; `percent` of them get a random slope on the
// floor, some a step of one block or a sloped ceiling. A whole room of floors and ceilings already
// needs more than the 2000 vertices a level room holds, so only columns 2..8 have a ceiling; the
// rest of the room is open to the sky.
void DetailedRoom(vm::EditorProject& p, int n, int percent, unsigned seed) {
    vm::EditorRoom& r = vm::test::MakeBuildRoom(p, n, 31, 31, 20, 3);
    r.water = n % 4 == 0;
    r.sky = 1;
    std::mt19937 rng(seed);
    for (int x = 2; x <= 30; ++x)
        for (int z = 2; z <= 30; ++z) {
            const int roll = int(rng() % 100);
            vm::EditorSector& e = Ed(r, x, z);
            if (roll < percent) e.floor_shape = uint8_t(5 + rng() % 12);
            else if (roll < percent + percent / 8) Tr(r, x, z).floor = 1;
            if (int(rng() % 100) < percent / 16) e.ceiling_shape = uint8_t(5 + rng() % 12);
            for (uint8_t& l : e.floor_lights) l = uint8_t(rng() % 32);
            e.ceiling_lights[4] = uint8_t(rng() % 32);
            Tr(r, x, z).floor_data_index = vm::SlopeIndexFor(e.floor_shape, e.ceiling_shape);
            if (x > 8) std::fill(std::begin(e.ceiling_textures), std::end(e.ceiling_textures), -1);
        }
}

struct Maximal {
    vm::ProjectPtr project = vm::NewProject();
    int vertices = 0, faces = 0;
    int percent_sum = 0;  // of the rooms' slope shares
};

// Every room gets the highest slope share (in steps of 5 %) whose geometry still fits its tables.
const Maximal& Project() {
    static const Maximal m = [] {
        Maximal m;
        auto level = vm::NewLevel();
        level->kind = vm::kKindTr2;
        level->num_object_textures = vm::kMaxObjectTextures;  // a base level whose textures the rooms may use
        auto faces = std::make_unique<vm::FaceList>();
        for (int n = 1; n <= vm::kMaxRooms; ++n) {
            for (int percent = 80;; percent -= 5) {
                DetailedRoom(*m.project, n, percent, unsigned(n));
                try {
                    vm::CompileRoom(*m.project, n, *level, *faces);
                    m.percent_sum += percent;
                    break;
                } catch (const vm::BuildError&) {
                    if (percent == 0) throw;
                }
            }
            m.vertices += level->rooms[std::size_t(n - 1)].num_vertices;
            m.faces += faces->count;
        }
        m.project->current_room = 1;
        return m;
    }();
    return m;
}

void CompileAll(const vm::EditorProject& p, vm::TrLevel& level, vm::FaceList& faces, vm::SplitFacesFn split) {
    level.num_rooms = p.room_count;
    for (int n = 1; n <= p.room_count; ++n) vm::CompileRoom(p, n, level, faces, split);
}

bool SameRooms(const vm::TrLevel& a, const vm::TrLevel& b, int rooms) {
    for (int i = 0; i < rooms; ++i) {
        const vm::TrRoom& x = a.rooms[std::size_t(i)];
        const vm::TrRoom& y = b.rooms[std::size_t(i)];
        if (x.num_vertices != y.num_vertices || x.num_rectangles != y.num_rectangles || x.num_triangles != y.num_triangles)
            return false;
        if (std::memcmp(x.vertices8.data(), y.vertices8.data(), x.num_vertices * sizeof(vm::TrVertex8)) ||
            std::memcmp(x.rectangles.data(), y.rectangles.data(), x.num_rectangles * sizeof(vm::TrRectangle)) ||
            std::memcmp(x.triangles.data(), y.triangles.data(), x.num_triangles * sizeof(vm::TrTriangle)) ||
            std::memcmp(x.sectors.data(), y.sectors.data(), sizeof x.sectors) ||
            std::memcmp(x.portals.data(), y.portals.data(), x.num_portals * sizeof(vm::TrPortal)))
            return false;
    }
    return true;
}

void BM_CompileRooms(benchmark::State& state) {
    const bool linear = state.range(0) == 1;
    const Maximal& m = Project();
    auto level = vm::NewLevel();
    level->kind = vm::kKindTr2;
    level->num_object_textures = vm::kMaxObjectTextures;  // a base level whose textures the rooms may use
    auto faces = std::make_unique<vm::FaceList>();
    const vm::SplitFacesFn split = linear ? vm::test::SplitFacesLinear : vm::SplitFaces;
    for (auto _ : state) {
        CompileAll(*m.project, *level, *faces, split);
        benchmark::DoNotOptimize(level->rooms[0].num_vertices);
    }
    // The other search on the same rooms must give the same tables.
    auto other = vm::NewLevel();
    other->kind = vm::kKindTr2;
    other->num_object_textures = vm::kMaxObjectTextures;  // a base level whose textures the rooms may use
    CompileAll(*m.project, *other, *faces, linear ? vm::SplitFaces : vm::test::SplitFacesLinear);
    if (!SameRooms(*level, *other, m.project->room_count)) state.SkipWithError("hashed and linear search differ");
    state.SetLabel(linear ? "linear vertex search" : "hashed vertex search");
    state.counters["identical"] = 1;
    state.counters["rooms"] = m.project->room_count;
    state.counters["vertices"] = m.vertices;
    state.counters["faces"] = m.faces;
    state.counters["slope_percent"] = double(m.percent_sum) / m.project->room_count;
}
BENCHMARK(BM_CompileRooms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Lighting the largest project's compiled rooms, each with `lights` lights spread over its floor
// plan at half its height (fade 4096, full intensity): rooms, lights per room and hard shadows
// vary, to show how the time grows with each.
void BM_LightRooms(benchmark::State& state) {
    const int rooms = int(state.range(0)), lights = int(state.range(1));
    const bool shadows = state.range(2) == 1;
    const bool through = state.range(3) == 1;  // lights reach through the rooms' portals
    const double occlusion = state.range(4) == 1 ? vm::kDefaultOcclusion : 0.0;
    const Maximal& m = Project();
    auto compiled = vm::NewLevel();
    compiled->kind = vm::kKindTr2;
    compiled->num_object_textures = vm::kMaxObjectTextures;
    auto faces = std::make_unique<vm::FaceList>();
    CompileAll(*m.project, *compiled, *faces, vm::SplitFaces);
    compiled->num_rooms = uint16_t(rooms);
    for (int r = 0; r < rooms; ++r) {
        vm::TrRoom& room = compiled->rooms[std::size_t(r)];
        room.num_lights = uint16_t(lights);
        for (int i = 0; i < lights; ++i) {
            uint8_t* rec = room.lights24[std::size_t(i)].data();
            std::memset(rec, 0, 24);
            vm::StoreU32(rec, uint32_t(room.x + 1024 * (3 + (i % 4) * 7)));
            vm::StoreU32(rec + 4, uint32_t((room.y_bottom + room.y_top) / 2));
            vm::StoreU32(rec + 8, uint32_t(room.z + 1024 * (3 + (i / 4) * 7)));
            vm::StoreU16(rec + 12, 8191), vm::StoreU16(rec + 14, 8191);
            vm::StoreU32(rec + 16, 4096), vm::StoreU32(rec + 20, 4096);
        }
    }
    // Each room opens on the rooms before and after it: a portal over the whole wall facing it,
    // so that their lights within fade of that wall light it through.
    if (through)
        for (int r = 0; r < rooms; ++r) {
            vm::TrRoom& room = compiled->rooms[std::size_t(r)];
            room.num_portals = 0;
            for (int other : {r - 1, r + 1}) {
                if (other < 0 || other >= rooms) continue;
                const vm::TrRoom& o = compiled->rooms[std::size_t(other)];
                vm::TrPortal& p = room.portals[room.num_portals++];
                p.adjoining_room = uint16_t(other);
                const bool far_side = o.x > room.x || (o.x == room.x && o.z > room.z);
                const bool along_x = o.x != room.x;
                const int16_t w = int16_t(1024 * (along_x ? room.num_x_sectors - 1 : room.num_z_sectors - 1));
                const int16_t at = far_side ? w : 1024;
                const int16_t span = int16_t(1024 * (along_x ? room.num_z_sectors - 1 : room.num_x_sectors - 1));
                const int16_t ys[4] = {int16_t(room.y_bottom), int16_t(room.y_top), int16_t(room.y_top), int16_t(room.y_bottom)};
                const int16_t ss[4] = {1024, 1024, span, span};
                for (int k = 0; k < 4; ++k)
                    p.vertices[k] = along_x ? vm::TrVertex3{at, ys[k], ss[k]} : vm::TrVertex3{ss[k], ys[k], at};
            }
        }
    auto level = vm::NewLevel();
    long vertices = 0;
    for (int r = 0; r < rooms; ++r) vertices += compiled->rooms[std::size_t(r)].num_vertices;
    for (auto _ : state) {
        state.PauseTiming();
        level->kind = compiled->kind;
        level->num_rooms = compiled->num_rooms;
        for (int r = 0; r < rooms; ++r) level->rooms[std::size_t(r)] = compiled->rooms[std::size_t(r)];
        state.ResumeTiming();
        const vm::LightingSummary s = vm::LightLevel(*level, {shadows, through, occlusion});
        benchmark::DoNotOptimize(s.rooms_lit);
    }
    long portals = 0;
    for (int r = 0; r < rooms; ++r) portals += compiled->rooms[std::size_t(r)].num_portals;
    state.SetLabel(std::string(shadows ? "hard shadows" : "no shadows") + (through ? ", through portals" : "") +
                   (occlusion > 0 ? ", occlusion" : ""));
    state.counters["portals"] = double(portals);
    state.counters["rooms"] = rooms;
    state.counters["lights_per_room"] = lights;
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_LightRooms)
    ->Args({128, 15, 0, 0, 0})
    ->Args({128, 15, 1, 0, 0})
    ->Args({128, 15, 0, 1, 0})
    ->Args({128, 15, 1, 1, 0})
    ->Args({128, 15, 0, 1, 1})
    ->Args({64, 15, 0, 0, 0})
    ->Args({128, 5, 0, 0, 0})
    ->Args({64, 15, 1, 0, 0})
    ->Args({128, 5, 1, 0, 0})
    ->Unit(benchmark::kMillisecond);

// What the lit preview recomputes after a click: one room of the largest project compiled and lit
// as the build lights it (ProjectRoomVertexLights), 15 lights in every room, each room opening
// on the next through a view over its far wall; with hard shadows and with occlusion. A click
// relights the current room and the neighbour shown, at most two such rooms.
void BM_PreviewRelightRoom(benchmark::State& state) {
    const bool shadows = state.range(0) == 1;
    const double occlusion = state.range(1) == 1 ? vm::kDefaultOcclusion : 0.0;
    const Maximal& m = Project();
    static vm::ProjectPtr project = [&] {
        auto p = vm::NewProject();
        std::memcpy(static_cast<void*>(p.get()), m.project.get(), sizeof *p);
        for (int n = 1; n < p->room_count; ++n) vm::test::AddView(p->room(n), 3, uint16_t(n + 1), 29, 3, 2, 30);
        return p;
    }();
    vm::LevelObjects objects;
    objects.kind = vm::kKindTr2;
    for (int n = 1; n <= project->room_count; ++n)
        for (int i = 0; i < 15; ++i) {
            vm::LevelObject l;
            l.kind = vm::ObjectKind::Light;
            l.room = n;
            l.x = 1024 * (3 + (i % 4) * 7);
            l.z = 1024 * (3 + (i / 4) * 7);
            l.y = -1536;
            l.light = vm::NewLightTail(vm::kKindTr2, 8191, 4096);
            objects.objects.push_back(l);
        }
    const int room = project->room_count / 2;
    std::size_t vertices = 0;
    for (auto _ : state) {
        const vm::RoomVertexLights lit =
            vm::ProjectRoomVertexLights(*project, objects, room, vm::kKindTr2, {shadows, true, occlusion});
        vertices = lit.at.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.SetLabel(std::string(shadows ? "hard shadows" : "no shadows") + (occlusion > 0 ? ", occlusion" : ""));
    state.counters["vertices"] = double(vertices);
    state.counters["rooms"] = project->room_count;
}
BENCHMARK(BM_PreviewRelightRoom)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The whole build on the first three rooms (as many as the overlap table allows), on a small
// Tomb Raider 2 base level, writing the level file.
void BM_BuildLevel(benchmark::State& state) {
    const Maximal& m = Project();
    static vm::test::TempDir dir;
    vm::test::WriteFloorDat(dir.path().string());
    vm::test::WriteBaseLevel(vm::kKindTr2, dir.file("base.tr2"));
    auto project = vm::NewProject();
    std::memcpy(static_cast<void*>(project.get()), m.project.get(), sizeof *project);
    project->room_count = 3;
    auto level = vm::NewLevel();
    vm::BuildSession session;
    vm::BuildFiles files;
    files.base_level = dir.file("base.tr2");
    files.output = dir.file("out.tr2");
    for (auto _ : state) {
        const vm::BuildResult r = vm::BuildLevel(*project, *level, session, files, dir.path().string());
        if (!r.written) {
            state.SkipWithError(r.messages.empty() ? "not written" : r.messages[0].c_str());
            break;
        }
    }
    state.counters["boxes"] = level->num_boxes;
    state.counters["overlaps"] = level->num_overlaps;
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

// The whole build of the 128-room project of the sizes and floors real levels have
// (tests/support/varied_project.h) on a small Tomb Raider 2 base level, writing the level file.
void BM_BuildVariedLevel(benchmark::State& state) {
    static vm::test::TempDir dir;
    vm::test::WriteFloorDat(dir.path().string());
    vm::test::WriteBaseLevel(vm::kKindTr2, dir.file("base.tr2"));
    auto project = vm::NewProject();
    std::string why;
    if (!vm::test::MakeVariedProject(*project, vm::kMaxRooms, 1, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto level = vm::NewLevel();
    vm::BuildSession session;
    vm::BuildFiles files;
    files.base_level = dir.file("base.tr2");
    files.output = dir.file("varied.tr2");
    for (auto _ : state) {
        const vm::BuildResult r = vm::BuildLevel(*project, *level, session, files, dir.path().string());
        if (!r.written) {
            state.SkipWithError(r.messages.empty() ? "not written" : r.messages[0].c_str());
            break;
        }
    }
    state.counters["rooms"] = level->num_rooms;
    state.counters["boxes"] = level->num_boxes;
    state.counters["overlaps"] = level->num_overlaps;
}
BENCHMARK(BM_BuildVariedLevel)->Unit(benchmark::kMillisecond);

// The whole project check (compile/problems.h) of the 128-room project with 256 items (Lara and
// 255 dogs on open sectors, room by room) on a small Tomb Raider 2 base level that holds their
// models: the build in memory with its items file, the budgets and every check of the built level
// (a dog's way to Lara for each). The session has read the base level already, as the editor's has.
void BM_CheckVariedProject(benchmark::State& state) {
    static vm::test::TempDir dir;
    vm::test::WriteFloorDat(dir.path().string());
    vm::test::WriteBaseLevel(vm::kKindTr2, dir.file("fixture.tr2"));
    auto base = vm::NewLevel();
    if (vm::LoadLevel(dir.file("fixture.tr2"), *base) != vm::kLevelDone) {
        state.SkipWithError("no base level");
        return;
    }
    base->moveables[1] = base->moveables[0];
    vm::StoreU32(base->moveables[1].data(), 15);  // the dog's model
    base->num_moveables = 2;
    if (vm::SaveLevel(*base, dir.file("base.tr2")) != vm::kLevelDone) return;
    auto project = vm::NewProject();
    std::string why;
    if (!vm::test::MakeVariedProject(*project, vm::kMaxRooms, 1, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    vm::LevelObjects objects;
    objects.kind = vm::kKindTr2;
    for (int n = 1; n <= project->room_count && vm::CountObjects(objects, vm::ObjectKind::Item) < 256; ++n) {
        const vm::EditorRoom& r = project->room(n);
        for (int k = 0; k < r.sector_count() && k < 6 && vm::CountObjects(objects, vm::ObjectKind::Item) < 256; ++k) {
            const vm::ColumnRow cr = vm::SectorColumnRow(r.num_z_sectors, 1 + (k * 7919) % r.sector_count());
            const int16_t type = vm::CountObjects(objects, vm::ObjectKind::Item) == 0 ? 0 : 15;
            vm::PlaceObject(objects, *project, vm::ObjectOnSector(objects, *project, vm::ObjectKind::Item, n, cr.column, cr.row, type));
        }
    }
    vm::SaveItemsFileObjects(dir.file("objects.itm"), objects, *project, vm::kKindTr2);
    auto level = vm::NewLevel();
    vm::BuildSession session;
    vm::BuildFiles files;
    files.base_level = dir.file("base.tr2");
    files.items = dir.file("objects.itm");
    vm::ProjectCheck check;
    for (auto _ : state) {
        check = vm::CheckProject(*project, *level, session, files, dir.path().string());
        if (!check.built) {
            state.SkipWithError(check.problems.empty() ? "not built" : check.problems[0].text.c_str());
            break;
        }
    }
    state.counters["items"] = level->num_entities;
    state.counters["problems"] = double(check.problems.size());
    state.counters["errors"] = check.Count(vm::Severity::kError);
}
BENCHMARK(BM_CheckVariedProject)->Unit(benchmark::kMillisecond);

// What the editor's window thread does for a check after an edit: copies of the project (into the
// buffer the level worker hands back for it) and of 256 items for the checking thread.
void BM_CheckSnapshot(benchmark::State& state) {
    auto project = vm::NewProject();
    std::string why;
    if (!vm::test::MakeVariedProject(*project, vm::kMaxRooms, 1, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    vm::LevelObjects objects;
    objects.kind = vm::kKindTr2;
    for (int n = 1; n <= project->room_count && vm::CountObjects(objects, vm::ObjectKind::Item) < 256; ++n)
        for (int k = 0; k < 2; ++k) {
            const vm::EditorRoom& r = project->room(n);
            const vm::ColumnRow cr = vm::SectorColumnRow(r.num_z_sectors, 1 + (k * 7919) % r.sector_count());
            vm::PlaceObject(objects, *project, vm::ObjectOnSector(objects, *project, vm::ObjectKind::Item, n, cr.column, cr.row, 15));
        }
    auto copy = vm::NewProject();  // the runner's buffer, kept from check to check
    for (auto _ : state) {
        std::memcpy(static_cast<void*>(copy.get()), project.get(), sizeof *copy);
        vm::LevelObjects objects_copy = objects;
        benchmark::DoNotOptimize(copy.get());
        benchmark::DoNotOptimize(objects_copy.objects.data());
    }
    state.counters["project_mb"] = double(sizeof(vm::EditorProject)) / 1e6;
}
BENCHMARK(BM_CheckSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
