// The plan of the 128-room project of the sizes and floors real levels have
// (tests/support/varied_project.h): its redraw (the picture alone, and the model made anew with
// it, as after an edit), with and without the box overlay, at the size of a full-screen panel;
// and the overlays recomputed after an edit (the project copied, built in memory on a small
// Tomb Raider 2 base level, its boxes taken), as the editor's worker does it; and that work with
// the problems list's check beside it, two builds or one shared.
#include <benchmark/benchmark.h>

#include "level/level_file.h"
#include "compile/side_files.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "plan/plan_build.h"
#include "project/binio.h"
#include "script/commands.h"
#include "plan/plan_draw.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"
#include "support/varied_project.h"

namespace {

constexpr int kWidth = 1280, kHeight = 900;

struct Varied {
    vm::test::TempDir dir;
    vm::ProjectPtr project = vm::NewProject();
    vm::BuildFiles files;
    std::string why;
    bool ok = false;
    Varied() {
        ok = vm::test::MakeVariedProject(*project, vm::kMaxRooms, 1, &why);
        vm::test::WriteFloorDat(dir.path().string());
        files.base_level = dir.file("base.tr2");
        vm::test::WriteBaseLevel(vm::kKindTr2, files.base_level);
    }
};

Varied& Project() {
    static Varied v;
    return v;
}

// The boxes of the varied project, built once.
const vm::plan::PlanBoxes& Boxes() {
    static vm::plan::PlanBoxes boxes = [] {
        Varied& v = Project();
        auto level = vm::NewLevel();
        vm::BuildSession session;
        const auto b = vm::plan::BuildPlanLevel(*v.project, v.files, nullptr, v.dir.path().string(), *level, session);
        return b.boxes ? vm::plan::BoxesOfBuiltProject(*level) : vm::plan::PlanBoxes{};
    }();
    return boxes;
}

// Arg 0: the plan alone; 1: with the box overlay.
void BM_PlanRedraw(benchmark::State& state) {
    Varied& v = Project();
    if (!v.ok) return state.SkipWithError(v.why.c_str());
    const vm::plan::PlanModel model = vm::plan::PlanOfProject(*v.project, nullptr);
    const vm::plan::PlanCamera camera = vm::plan::FitPlan(model, kWidth, kHeight);
    vm::plan::PlanLayers layers;
    if (state.range(0)) {
        layers.overlay = vm::plan::Overlay::kBoxes;
        layers.boxes = &Boxes();
        if (layers.boxes->Empty()) return state.SkipWithError("the project did not build");
    }
    vm::plan::Image image(kWidth, kHeight);
    for (auto _ : state) {
        vm::plan::DrawPlan(model, camera, layers, image);
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["rooms"] = double(model.rooms.size());
    state.counters["boxes"] = layers.boxes ? double(layers.boxes->boxes.size()) : 0;
}
BENCHMARK(BM_PlanRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// After an edit: the model from the project, then the picture.
void BM_PlanModelAndRedraw(benchmark::State& state) {
    Varied& v = Project();
    if (!v.ok) return state.SkipWithError(v.why.c_str());
    vm::plan::Image image(kWidth, kHeight);
    for (auto _ : state) {
        const vm::plan::PlanModel model = vm::plan::PlanOfProject(*v.project, nullptr);
        vm::plan::DrawPlan(model, vm::plan::FitPlan(model, kWidth, kHeight), {}, image);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_PlanModelAndRedraw)->Unit(benchmark::kMillisecond);

// The overlays after an edit: the copy of the project taken on the window thread, and the
// build in memory with the boxes taken, on the worker.
void BM_OverlaysAfterAnEdit(benchmark::State& state) {
    Varied& v = Project();
    if (!v.ok) return state.SkipWithError(v.why.c_str());
    auto level = vm::NewLevel();
    vm::BuildSession session;
    int step = 0;
    for (auto _ : state) {
        // An edit: a sector of room 40 raised and lowered in turn.
        vm::TrSector& s = v.project->room(40).tr_sectors[vm::SectorOffset(v.project->room(40).num_z_sectors, 3, 3)];
        s.floor = int8_t(step++ % 2);
        const vm::ProjectPtr copy = vm::plan::CopyOfProject(*v.project);
        const auto b = vm::plan::BuildPlanLevel(*copy, v.files, nullptr, v.dir.path().string(), *level, session);
        if (!b.boxes) return state.SkipWithError(b.messages.empty() ? "not built" : b.messages[0].c_str());
        benchmark::DoNotOptimize(vm::plan::BoxesOfBuiltProject(*level));
    }
    state.counters["boxes"] = level->num_boxes;
}
BENCHMARK(BM_OverlaysAfterAnEdit)->Unit(benchmark::kMillisecond);

// The work off the window thread after one edit with the plan's box overlay and the problems
// list both shown, on the 128-room project with 256 items (Lara and 255 dogs) held as the
// editor's objects, on a base level with the dog's model. Arg 0: as before they shared it, the
// plan's build in memory and the problems list's check, each its own build; 1: the one check
// whose level both take (CheckPlanLevel).
void BM_PlanAndProblemsAfterAnEdit(benchmark::State& state) {
    Varied& v = Project();
    if (!v.ok) return state.SkipWithError(v.why.c_str());
    static const std::string base = [&] {
        auto level = vm::NewLevel();
        if (vm::LoadLevel(v.files.base_level, *level) != vm::kLevelDone) return std::string();
        level->moveables[1] = level->moveables[0];
        vm::StoreU32(level->moveables[1].data(), 15);  // the dog's model
        level->num_moveables = 2;
        const std::string path = v.dir.file("dogs.tr2");
        return vm::SaveLevel(*level, path) == vm::kLevelDone ? path : std::string();
    }();
    if (base.empty()) return state.SkipWithError("no base level");
    vm::LevelObjects objects;
    objects.kind = vm::kKindTr2;
    for (int n = 1; n <= v.project->room_count && vm::CountObjects(objects, vm::ObjectKind::Item) < 256; ++n) {
        const vm::EditorRoom& r = v.project->room(n);
        for (int k = 0; k < r.sector_count() && k < 6 && vm::CountObjects(objects, vm::ObjectKind::Item) < 256; ++k) {
            const vm::ColumnRow cr = vm::SectorColumnRow(r.num_z_sectors, 1 + (k * 7919) % r.sector_count());
            const int16_t type = vm::CountObjects(objects, vm::ObjectKind::Item) == 0 ? 0 : 15;
            vm::PlaceObject(objects, *v.project, vm::ObjectOnSector(objects, *v.project, vm::ObjectKind::Item, n, cr.column, cr.row, type));
        }
    }
    vm::BuildFiles files = v.files;
    files.base_level = base;
    const bool shared = state.range(0) == 1;
    auto plan_level = vm::NewLevel(), check_level = vm::NewLevel();
    vm::BuildSession plan_session, check_session;
    int step = 0;
    vm::ProjectCheck check;
    for (auto _ : state) {
        // An edit: a sector of room 40 raised and lowered in turn.
        vm::TrSector& s = v.project->room(40).tr_sectors[vm::SectorOffset(v.project->room(40).num_z_sectors, 3, 3)];
        s.floor = int8_t(step++ % 2);
        if (shared) {
            check = vm::plan::CheckPlanLevel(*v.project, files, &objects, v.dir.path().string(), *plan_level, plan_session);
            if (!check.boxes_made) return state.SkipWithError("no boxes");
            benchmark::DoNotOptimize(vm::plan::BoxesOfBuiltProject(*plan_level));
        } else {
            const auto b = vm::plan::BuildPlanLevel(*v.project, files, &objects, v.dir.path().string(), *plan_level, plan_session);
            if (!b.boxes) return state.SkipWithError(b.messages.empty() ? "not built" : b.messages[0].c_str());
            benchmark::DoNotOptimize(vm::plan::BoxesOfBuiltProject(*plan_level));
            // The problems list's own build, as its runner made it: the objects as an items file.
            vm::script::ScriptState script_state;
            vm::BuildHooks hooks;
            hooks.load_items = [&](vm::TrLevel& level, const std::string& path) {
                return vm::ApplyItemsFile(vm::WriteItemsFile(objects, *v.project, level.kind, path), path, level);
            };
            hooks.items_in_memory = true;
            hooks.run_script = vm::script::ScriptBuildStep(script_state);
            check = vm::CheckProject(*v.project, *check_level, check_session, files, v.dir.path().string(), hooks);
        }
    }
    state.counters["items"] = plan_level->num_entities;
    state.counters["problems"] = double(check.problems.size());
}
BENCHMARK(BM_PlanAndProblemsAfterAnEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The project's copy alone (the part that runs on the window thread).
void BM_CopyProject(benchmark::State& state) {
    Varied& v = Project();
    for (auto _ : state) benchmark::DoNotOptimize(vm::plan::CopyOfProject(*v.project));
}
BENCHMARK(BM_CopyProject)->Unit(benchmark::kMillisecond);

}  // namespace
