// Saving and opening a maximal project against a plain file-to-file copy of the same size.
#include <benchmark/benchmark.h>

#include "project/binio.h"
#include "project/project_file.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace {

// Times saving and opening a project with the maximum number of rooms, next to a plain read and
// write of the same bytes. The temporary folder, the project and the saved file are function-local
// statics: each is made at first use and then shared, so asking for the saved path also builds the
// project and saves it.
vm::test::TempDir& Dir() {
    static vm::test::TempDir dir;
    return dir;
}

vm::EditorProject& MaxProject() {
    static auto p = [] {
        auto p = vm::NewProject();
        // Room numbers start at 1, so the bound is inclusive.
        for (int n = 1; n <= vm::kMaxRooms; ++n) {
            vm::EditorRoom& r = vm::test::FillRoom(*p, n, 31, 31, "Room #" + std::to_string(n));
            for (int v = 0; v < vm::kMaxPortalViews; ++v) vm::test::AddView(r, 1, 1, 2, 2, 2, 3);
        }
        return p;
    }();
    return *p;
}

const std::string& SavedPath() {
    static const std::string path = [] {
        std::string path = Dir().file("max.vlt");
        vm::SaveProject(MaxProject(), path);
        return path;
    }();
    return path;
}

void BM_SaveMaxProject(benchmark::State& state) {
    const std::string path = Dir().file("save.vlt");
    for (auto _ : state) vm::SaveProject(MaxProject(), path);
    // Each iteration wrote the same project to the same path, so one size, read after the timed
    // loop, stands for them all.
    state.SetBytesProcessed(state.iterations() * int64_t(vm::ReadWholeFile(path).size()));
}
// Real time includes waits for the disk, which CPU time would leave out.
BENCHMARK(BM_SaveMaxProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenMaxProject(benchmark::State& state) {
    auto p = vm::NewProject();
    for (auto _ : state) benchmark::DoNotOptimize(vm::OpenProject(SavedPath(), *p));
    state.SetBytesProcessed(state.iterations() * int64_t(vm::ReadWholeFile(SavedPath()).size()));
}
BENCHMARK(BM_OpenMaxProject)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor both are measured against: read the same number of bytes and write them to a file.
void BM_CopySameBytes(benchmark::State& state) {
    const std::string out = Dir().file("copy.vlt");
    for (auto _ : state) vm::WriteFileReplacing(out, vm::ReadWholeFile(SavedPath()));
    state.SetBytesProcessed(state.iterations() * int64_t(vm::ReadWholeFile(SavedPath()).size()));
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
