// Picking plus a full redraw of a 31 × 31 room whose every sector carries a sloped floor and a
// sloped ceiling, on the headless GL context (llvmpipe here).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "project/model.h"
#include "project/shapes.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view/room_builder.h"

namespace {

vm::ProjectPtr SlopedProject() {
    auto p = vm::NewProject();
    vm::EditorRoom& r = vm::test::GridRoom(*p, 1, 31, 31, 100, 100, 20, 8);
    for (int i = 0; i < 31 * 31; ++i) {
        r.sectors[i].floor_shape = uint8_t(5 + i % 12);
        r.sectors[i].ceiling_shape = uint8_t(5 + (i + 3) % 12);
        r.tr_sectors[i].floor = int8_t(i % 3);
        r.tr_sectors[i].ceiling = int8_t(8 - i % 2);
    }
    return p;
}

enum class Step { PickAndRedraw, Pick, Redraw, Repaint, PickAndUnchanged };

void Run(benchmark::State& state, uint8_t mode, Step step) {
    std::string why;
    auto surface = vm::view::HeadlessSurface::Create(418, 380, &why);
    if (!surface) {
        state.SkipWithError(("no headless GL context: " + why).c_str());
        return;
    }
    auto project = SlopedProject();
    vm::view::EditorView view(project.get());
    view.viewport.AttachSurface(surface.get());
    vm::view::UploadPlainTexture(vm::view::kSolidTextureName);
    view.scene.draw_mode = mode;
    view.CenterOnRoom();
    view.viewport.rotation_x = 35;
    view.viewport.rotation_y = 20;
    view.viewport.Drag(0, 209, 190);
    for (auto _ : state) {
        switch (step) {
            case Step::PickAndRedraw:
                view.viewport.Pick();
                view.viewport.Redraw();
                break;
            case Step::Pick: view.viewport.Pick(); break;
            case Step::Redraw: view.viewport.Redraw(); break;
            case Step::Repaint: view.viewport.Repaint(); break;
            case Step::PickAndUnchanged:
                view.viewport.Pick();
                view.viewport.Redraw(vm::kRedrawNothing);
                break;
        }
        benchmark::DoNotOptimize(view.viewport.picked_name);
    }
    state.counters["picked"] = view.viewport.picked_name;
}

// The editor's click: a pick, then the redraw that follows the edit.
void BM_PickAndRedrawWireframe(benchmark::State& state) { Run(state, vm::view::kDrawWireframe, Step::PickAndRedraw); }
void BM_PickAndRedrawSolid(benchmark::State& state) { Run(state, vm::view::kDrawSolid, Step::PickAndRedraw); }
// A click that changes no room (a pick for the objects page, Space): the pick and the frame's
// list anew, the room's lists kept.
void BM_PickAndRedrawNothingWireframe(benchmark::State& state) {
    Run(state, vm::view::kDrawWireframe, Step::PickAndUnchanged);
}
void BM_PickAndRedrawNothingSolid(benchmark::State& state) { Run(state, vm::view::kDrawSolid, Step::PickAndUnchanged); }
// The parts: the pick alone, a redraw (walk and compile), and a repaint (replay of the list).
void BM_PickWireframe(benchmark::State& state) { Run(state, vm::view::kDrawWireframe, Step::Pick); }
void BM_RedrawWireframe(benchmark::State& state) { Run(state, vm::view::kDrawWireframe, Step::Redraw); }
void BM_RepaintWireframe(benchmark::State& state) { Run(state, vm::view::kDrawWireframe, Step::Repaint); }
void BM_RedrawSolid(benchmark::State& state) { Run(state, vm::view::kDrawSolid, Step::Redraw); }
void BM_RepaintSolid(benchmark::State& state) { Run(state, vm::view::kDrawSolid, Step::Repaint); }
BENCHMARK(BM_PickAndRedrawWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRedrawSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRedrawNothingWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRedrawNothingSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWireframe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintSolid)->Unit(benchmark::kMillisecond);

}  // namespace
