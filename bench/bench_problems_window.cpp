// The window-thread part of a new problems result: the list refilled with its lines (titles,
// details, places), as after every edit while the problems window is open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include "shell/problems_window.h"

namespace {

std::vector<vm::Problem> SomeProblems(int n) {
    std::vector<vm::Problem> out;
    const char* codes[] = {"item-in-wall", "several-triggers", "limit-overlaps", "cannot-reach-lara", "too-low"};
    for (int i = 0; i < n; ++i)
        out.push_back({i % 3 ? vm::Severity::kWarning : vm::Severity::kError, codes[i % 5], 1 + i % 128, 1 + i % 20,
                       1 + i % 17, i % 4 ? 0 : 1 + i,
                       "item " + std::to_string(i + 1) + " (Wolf) cannot reach Lara: the way leads through door box 17"});
    return out;
}

void BM_ShowProblems(benchmark::State& state) {
    static int argc = 1;
    static char arg0[] = "bench";
    static char* argv[] = {arg0, nullptr};
    static QApplication app(argc, argv);
    vm::shell::ProblemsWindow w(nullptr);
    const std::vector<vm::Problem> a = SomeProblems(int(state.range(0))), b = SomeProblems(int(state.range(0)) + 1);
    bool flip = false;
    for (auto _ : state) {
        w.ShowProblems(flip ? a : b);  // a changed list each time, as after an edit
        flip = !flip;
        benchmark::DoNotOptimize(w.List->topLevelItemCount());
    }
}
BENCHMARK(BM_ShowProblems)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
