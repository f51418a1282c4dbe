// The objects of a level: reading and writing an items file of the largest size the tables allow,
// and picking plus a full redraw of a 31 × 31 sloped room with 256 objects in it (llvmpipe here),
// or plus the redraw of an object move or a selection, which leaves the room's lists as they are.
#include <benchmark/benchmark.h>

#include <string>

#include "level/level.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view/room_builder.h"

namespace {

// 128 rooms of 31 × 31; room 1 sloped as the view benchmark's.
vm::ProjectPtr FullProject() {
    auto p = vm::NewProject();
    for (int n = 1; n <= vm::kMaxRooms; ++n) vm::test::GridRoom(*p, n, 31, 31, 40 * n, 100, 20, 8);
    vm::EditorRoom& r = p->room(1);
    for (int i = 0; i < 31 * 31; ++i) {
        r.sectors[i].floor_shape = uint8_t(5 + i % 12);
        r.sectors[i].ceiling_shape = uint8_t(5 + (i + 3) % 12);
        r.tr_sectors[i].floor = int8_t(i % 3);
        r.tr_sectors[i].ceiling = int8_t(8 - i % 2);
    }
    return p;
}

// Every table at its capacity: 300 items, 100 cameras, all floor-data words, 128 room blocks of
// 50 sprites, 15 lights and 50 static meshes, and a sector link for every sector.
vm::LevelObjects LargestObjects(const vm::EditorProject&) {
    vm::LevelObjects o;
    o.kind = vm::kKindTr2;
    for (int i = 0; i < vm::kMaxEntities; ++i)
        o.objects.push_back({vm::ObjectKind::Item, 1 + i % vm::kMaxRooms, 1024 * (1 + i % 29) + 512, -256, 1536,
                             int16_t(i % 200)});
    for (int i = 0; i < vm::kMaxCameras; ++i) o.objects.push_back({vm::ObjectKind::Camera, 1 + i, 2048, -1024, 2048});
    for (int n = 1; n <= vm::kMaxRooms; ++n) {
        for (int i = 0; i < vm::kMaxRoomLights; ++i) o.objects.push_back({vm::ObjectKind::Light, n, 512 * i, -512, 4096});
        for (int i = 0; i < vm::kMaxRoomStatics; ++i)
            o.objects.push_back({vm::ObjectKind::Static, n, 512 * (i % 30), 0, 1024 * (i / 30) + 512});
        vm::RoomBlock b;
        b.sprites.resize(vm::kMaxRoomSprites);
        o.rooms.push_back(b);
        for (int s = 1; s <= 31 * 31; ++s) o.links.push_back({n, s, uint16_t(s % 1000)});
    }
    o.floor_data.assign(vm::kMaxFloorData, 0x0001);
    return o;
}

void BM_WriteLargestItemsFile(benchmark::State& state) {
    auto p = FullProject();
    const vm::LevelObjects o = LargestObjects(*p);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = vm::WriteItemsFile(o, *p, vm::kKindTr2).size();
    state.counters["bytes"] = double(bytes);
}

void BM_ReadLargestItemsFile(benchmark::State& state) {
    auto p = FullProject();
    const std::vector<uint8_t> file = vm::WriteItemsFile(LargestObjects(*p), *p, vm::kKindTr2);
    std::size_t objects = 0;
    for (auto _ : state) objects = vm::ReadItemsFile(file, "largest.itm", *p, vm::kKindTr2).objects.size();
    state.counters["objects"] = double(objects);
    state.counters["bytes"] = double(file.size());
}

// 2,000 sectors of rooms 1 to 3 with a floor slope and a plain trigger of three actions.
// Sector i of three full 31 × 31 rooms: a floor slope kept as read and one trigger.
vm::SectorTriggers TriggerSector(int i, const vm::Trigger& t) {
    vm::SectorTriggers s;
    s.room = 1 + i / 961;
    s.column = 1 + (i % 961) / 31;
    s.row = 1 + i % 31;
    s.kept = {{0x0002, uint16_t(i & 0xFF)}};
    s.triggers = {t};
    return s;
}

vm::LevelObjects TriggerObjects() {
    vm::LevelObjects o;
    o.kind = vm::kKindTr2;
    for (int i = 0; i < 300; ++i) o.objects.push_back({vm::ObjectKind::Item, 1, 1024 * (1 + i % 29) + 512, -256, 1536});
    for (int i = 0; i < 2000; ++i) {
        vm::Trigger t;
        t.timer = uint8_t(i);
        t.actions = {{vm::kActionItem, uint16_t(i % 300), 0}, {vm::kActionCamera, 0, 5}, {vm::kActionTrack, 2, 0}};
        o.triggers.push_back(TriggerSector(i, t));
    }
    return o;
}

// Reads the file (decoding its lists) and writes it after an edit (encoding them anew).
void BM_DecodeEncode2000Triggers(benchmark::State& state) {
    auto p = FullProject();
    const std::vector<uint8_t> file = vm::WriteItemsFile(TriggerObjects(), *p, vm::kKindTr2);
    std::size_t bytes = 0;
    for (auto _ : state) {
        vm::LevelObjects o = vm::ReadItemsFile(file, "triggers.itm", *p, vm::kKindTr2);
        o.triggers[0].triggers[0].timer ^= 1;
        bytes = vm::WriteItemsFile(o, *p, vm::kKindTr2).size();
    }
    state.counters["bytes"] = double(bytes);
}

// The largest file again, its floor data all decoded triggers: 2,857 sectors of 7 words (a floor
// slope and a plain trigger of three actions) fill the 20,001-word table.
void BM_WriteLargestItemsFileWithTriggers(benchmark::State& state) {
    auto p = FullProject();
    vm::LevelObjects o = LargestObjects(*p);
    o.floor_data.clear();
    o.links.clear();
    const int sectors = vm::kMaxFloorData / 7;
    for (int i = 0; i < sectors; ++i) {
        vm::Trigger t;
        t.actions = {{vm::kActionItem, uint16_t(i % 300), 0}, {vm::kActionTrack, 2, 0}, {vm::kActionEndLevel, 0, 0}};
        o.triggers.push_back(TriggerSector(i, t));
    }
    std::size_t bytes = 0;
    for (auto _ : state) bytes = vm::WriteItemsFile(o, *p, vm::kKindTr2).size();
    state.counters["bytes"] = double(bytes);
    state.counters["triggers"] = double(sectors);
}

// 256 objects over room 1: items of every category and some lights and cameras.
vm::LevelObjects RoomObjects(const vm::EditorProject& p) {
    vm::LevelObjects o;
    o.kind = vm::kKindTr2;
    const int16_t types[] = {0, 39, 149, 104, 85, 67};  // Lara, creature, pickup, switch, trap, block
    for (int i = 0; i < 256; ++i) {
        const int column = 2 + i % 29, row = 2 + (i / 29) % 29;
        const vm::ObjectKind kind = i % 16 == 5 ? vm::ObjectKind::Light
                                    : i % 32 == 9 ? vm::ObjectKind::Camera
                                                  : vm::ObjectKind::Item;
        vm::LevelObject x = vm::ObjectOnSector(o, p, kind, 1, column, row, types[i % 6]);
        x.angle = int16_t(i * 4096);
        o.objects.push_back(x);
    }
    return o;
}

// PickAndRedraw redraws everything; PickAndMove moves an object one sector and back and redraws
// what that changed (the editor's M key); PickAndSelect selects another object (a click on it).
enum class Step { PickAndRedraw, Pick, Redraw, PickAndMove, PickAndSelect };

void RunView(benchmark::State& state, uint8_t mode, Step step, bool with_objects, int trigger_sectors = 0) {
    std::string why;
    auto surface = vm::view::HeadlessSurface::Create(418, 380, &why);
    if (!surface) {
        state.SkipWithError(("no headless GL context: " + why).c_str());
        return;
    }
    auto project = FullProject();
    vm::LevelObjects objects = RoomObjects(*project);
    for (int i = 0; i < trigger_sectors; ++i) {
        vm::SectorTriggers t;
        t.room = 1;
        t.column = 1 + i / 31;
        t.row = 1 + i % 31;
        t.triggers = {vm::Trigger{}};
        t.triggers[0].actions = {{vm::kActionItem, uint16_t(i % 200), 0}};
        objects.triggers.push_back(t);
    }
    vm::view::EditorView view(project.get());
    view.viewport.AttachSurface(surface.get());
    vm::view::UploadPlainTexture(vm::view::kSolidTextureName);
    view.scene.draw_mode = mode;
    if (with_objects) {
        view.scene.objects = &objects;
        view.scene.objects_kind = vm::kKindTr2;
    }
    view.CenterOnRoom();
    view.viewport.rotation_x = 35;
    view.viewport.rotation_y = 20;
    view.viewport.Drag(0, 209, 190);
    int turn = 0;
    for (auto _ : state) {
        if (step != Step::Redraw) view.viewport.Pick();
        ++turn;
        if (step == Step::PickAndMove) {
            objects.objects[0].x += turn % 2 ? 1024 : -1024;
            view.viewport.Redraw(vm::kRedrawObjects);
        } else if (step == Step::PickAndSelect) {
            view.scene.selected_object = turn % 2 ? 7 : 8;
            view.viewport.Redraw(vm::kRedrawSelection);
        } else if (step != Step::Pick) {
            view.viewport.Redraw();
        }
        benchmark::DoNotOptimize(view.viewport.picked_name);
    }
    state.counters["picked"] = view.viewport.picked_name;
}

void BM_PickAndRedraw256ObjectsWireframe(benchmark::State& s) {
    RunView(s, vm::view::kDrawWireframe, Step::PickAndRedraw, true);
}
void BM_PickAndRedraw256ObjectsSolid(benchmark::State& s) { RunView(s, vm::view::kDrawSolid, Step::PickAndRedraw, true); }
void BM_PickAndMoveObject256ObjectsWireframe(benchmark::State& s) {
    RunView(s, vm::view::kDrawWireframe, Step::PickAndMove, true);
}
void BM_PickAndMoveObject256ObjectsSolid(benchmark::State& s) { RunView(s, vm::view::kDrawSolid, Step::PickAndMove, true); }
void BM_PickAndSelect256ObjectsSolid(benchmark::State& s) { RunView(s, vm::view::kDrawSolid, Step::PickAndSelect, true); }
void BM_PickAndRedrawNoObjectsSolid(benchmark::State& s) { RunView(s, vm::view::kDrawSolid, Step::PickAndRedraw, false); }
void BM_Pick256ObjectsSolid(benchmark::State& s) { RunView(s, vm::view::kDrawSolid, Step::Pick, true); }
void BM_Redraw256ObjectsSolid(benchmark::State& s) { RunView(s, vm::view::kDrawSolid, Step::Redraw, true); }
void BM_Redraw256ObjectsAnd500TriggerSectorsSolid(benchmark::State& s) {
    RunView(s, vm::view::kDrawSolid, Step::Redraw, true, 500);
}

}  // namespace

BENCHMARK(BM_WriteLargestItemsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestItemsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEncode2000Triggers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestItemsFileWithTriggers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRedraw256ObjectsWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRedraw256ObjectsSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndMoveObject256ObjectsWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndMoveObject256ObjectsSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndSelect256ObjectsSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRedrawNoObjectsSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pick256ObjectsSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw256ObjectsAnd500TriggerSectorsSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw256ObjectsSolid)->Unit(benchmark::kMillisecond);
