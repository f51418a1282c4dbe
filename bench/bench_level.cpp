// Reading and writing the largest well-formed real level against a plain copy of its bytes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>

#include "level/level_file.h"
#include "project/binio.h"
#include "support/temp_dir.h"

namespace {

vm::test::TempDir& Dir() {
    static vm::test::TempDir dir;
    return dir;
}

// The largest of the well-formed shared level files; empty when the folder is missing.
const std::string& Largest() {
    static const std::string path = [] {
        std::string best;
        std::uintmax_t best_size = 0;
        for (const char* name : {"CUT1.PHD", "TR1_TEST1.PHD", "TR2_TEST1.TR2", "TR3_TEST1.TR2", "DEMO2.TUB"}) {
            const std::string p = std::string(VM_LEVELS_DIR) + "/" + name;
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(p, ec);
            if (!ec && size > best_size) {
                best = p;
                best_size = size;
            }
        }
        return best;
    }();
    return path;
}

// The output keeps the input's file name, so the written kind is the read kind.
std::string Output() { return Dir().file(std::filesystem::path(Largest()).filename().string()); }

vm::TrLevel& Level() {
    static auto level = vm::NewLevel();
    return *level;
}

bool Ready(benchmark::State& state) {
    if (Largest().empty()) {
        state.SkipWithError("no real level files in " VM_LEVELS_DIR);
        return false;
    }
    state.SetLabel(std::filesystem::path(Largest()).filename().string());
    return true;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * int64_t(std::filesystem::file_size(Largest())));
}

void BM_LoadAndSaveLevel(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        if (vm::LoadLevel(Largest(), Level()) != vm::kLevelDone || vm::SaveLevel(Level(), Output()) != vm::kLevelDone)
            state.SkipWithError("level not read or written");
    }
    SetBytes(state);
}
BENCHMARK(BM_LoadAndSaveLevel)->Unit(benchmark::kMillisecond);

// The floor the level read and write is measured against.
void BM_CopyLevelBytes(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) vm::WriteFileReplacing(Output(), vm::ReadWholeFile(Largest()));
    SetBytes(state);
}
BENCHMARK(BM_CopyLevelBytes)->Unit(benchmark::kMillisecond);

// Both of the above in turns within one loop, so that a changing load on the machine weighs on
// both alike; the counters give the mean of each and their ratio.
void BM_LevelVersusCopy(benchmark::State& state) {
    if (!Ready(state)) return;
    using Clock = std::chrono::steady_clock;
    Clock::duration level{}, copy{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (vm::LoadLevel(Largest(), Level()) != vm::kLevelDone || vm::SaveLevel(Level(), Output()) != vm::kLevelDone)
            state.SkipWithError("level not read or written");
        const auto t1 = Clock::now();
        vm::WriteFileReplacing(Output(), vm::ReadWholeFile(Largest()));
        const auto t2 = Clock::now();
        level += t1 - t0;
        copy += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["level_ms"] = std::chrono::duration<double, std::milli>(level).count() / n;
    state.counters["copy_ms"] = std::chrono::duration<double, std::milli>(copy).count() / n;
    state.counters["ratio"] = double(level.count()) / double(copy.count());
}
BENCHMARK(BM_LevelVersusCopy)->Unit(benchmark::kMillisecond);

void BM_LoadLevel(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(vm::LoadLevel(Largest(), Level()));
    SetBytes(state);
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

void BM_SaveLevel(benchmark::State& state) {
    if (!Ready(state) || vm::LoadLevel(Largest(), Level()) != vm::kLevelDone) return;
    for (auto _ : state) benchmark::DoNotOptimize(vm::SaveLevel(Level(), Output()));
    SetBytes(state);
}
BENCHMARK(BM_SaveLevel)->Unit(benchmark::kMillisecond);

// Parsing and encoding alone, on bytes already in memory: no file is read or written.
void BM_ReadLevelFromMemory(benchmark::State& state) {
    if (!Ready(state)) return;
    const std::vector<uint8_t> bytes = vm::ReadWholeFile(Largest());
    for (auto _ : state) benchmark::DoNotOptimize(vm::ReadLevel(bytes, Largest(), Level()));
    SetBytes(state);
}
BENCHMARK(BM_ReadLevelFromMemory)->Unit(benchmark::kMillisecond);

void BM_EncodeLevel(benchmark::State& state) {
    if (!Ready(state) || vm::LoadLevel(Largest(), Level()) != vm::kLevelDone) return;
    for (auto _ : state) benchmark::DoNotOptimize(vm::EncodeLevel(Level(), Level().kind, Largest()));
    SetBytes(state);
}
BENCHMARK(BM_EncodeLevel)->Unit(benchmark::kMillisecond);

// Every well-formed shared level, one of each kind and the cut scene.
constexpr const char* kEveryKind[] = {"TR1_TEST1.PHD", "CUT1.PHD", "DEMO2.TUB", "TR2_TEST1.TR2", "TR3_TEST1.TR2"};

// The bytes of the level the benchmark's argument names, labelled; empty (and skipped) without it.
std::vector<uint8_t> KindBytes(benchmark::State& state, std::string& path) {
    path = std::string(VM_LEVELS_DIR) + "/" + kEveryKind[state.range(0)];
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        state.SkipWithError("no real level files in " VM_LEVELS_DIR);
        return {};
    }
    state.SetLabel(kEveryKind[state.range(0)]);
    return vm::ReadWholeFile(path);
}

// One level read from bytes in memory and cleared again, over and over in one record: what reading
// a level costs once the record has been used.
void BM_ReadAndClearLevel(benchmark::State& state) {
    std::string path;
    const std::vector<uint8_t> bytes = KindBytes(state, path);
    if (bytes.empty()) return;
    for (auto _ : state) {
        if (vm::ReadLevel(bytes, path, Level()) != vm::kLevelDone) state.SkipWithError("level not read");
        vm::ClearLevel(Level());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadAndClearLevel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same read into a fresh record each time, as a program that reads one level and ends does;
// faults counts the pages the record and its blocks took per read.
void BM_ReadLevelIntoFreshRecord(benchmark::State& state) {
    std::string path;
    const std::vector<uint8_t> bytes = KindBytes(state, path);
    if (bytes.empty()) return;
    const auto faults = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_minflt;
    };
    const long before = faults();
    for (auto _ : state) {
        auto level = vm::NewLevel();
        if (vm::ReadLevel(bytes, path, *level) != vm::kLevelDone) state.SkipWithError("level not read");
        benchmark::ClobberMemory();
    }
    state.counters["faults"] = double(faults() - before) / double(state.iterations());
}
BENCHMARK(BM_ReadLevelIntoFreshRecord)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Clearing the fixed tables, which every read starts with.
void BM_ClearLevel(benchmark::State& state) {
    for (auto _ : state) {
        vm::ClearLevel(Level());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearLevel)->Unit(benchmark::kMillisecond);

}  // namespace
