// What Open Base costs for the textures: the GL texture set, the texture window's three
// strips, the pages view's areas with the neutral texture, and one pick under the mouse, for each shared real level, on the headless GL context (llvmpipe here). Counters give
// the object textures, the bytes of the 15-bit atlas, the strips' pixels and the uploaded texels,
// and the process's peak resident memory.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/level_file.h"
#include "textures/texture_level.h"
#include "textures/texture_pages.h"
#include "textures/texture_strip.h"
#include "textures/texture_upload.h"
#include "view/headless_surface.h"

namespace {

// Times the texture work done on a level, with the level loaded before the timed loop and the
// counters filled in after it. One path builds the GL textures and the strips, either or both, and
// needs a GL context; the other lays out the page areas and picks among them without creating one.
// Each benchmark is registered during static initialisation and carries its level name in a
// lambda. The name in this constant selects a level made in memory instead of a file.
constexpr char kFullLevel[] = "3100-textures";

double PeakRssMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB. It is the peak of the whole
    // process, so benchmarks that ran earlier count too.
    return double(u.ru_maxrss) / 1024.0;
}

void Run(benchmark::State& state, const std::string& name, bool strips, bool set) {
    auto level = vm::NewLevel();
    if (name == kFullLevel) {
        // A level at the table's capacity: 3,100 object textures on 16 pages, a third of each size.
        vm::test::FillTextureLevel(*level, 16);
        // k = 100 goes to page 4 at 128, 64 with size 64 x 32. Page and position repeat after 16 *
        // 4 * 4 = 256 textures, so later ones share places with earlier ones.
        for (int k = 0; k < vm::kMaxObjectTextures; ++k)
            vm::test::AddRectTexture(*level, k % 16, (k / 16) % 4 * 64, (k / 64) % 4 * 64, 64, 64 >> (k % 3));
    } else if (const std::string path = std::string(VM_LEVELS_DIR) + "/" + name; !std::filesystem::exists(path)) {
        // The path declared in this condition is still in scope in the next branch, which loads
        // the file only once it is known to exist.
        state.SkipWithError((path + " is missing").c_str());
        return;
    } else if (vm::LoadLevel(path, *level) != vm::kLevelDone) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    std::string why;
    // Held until the function returns, because the GL calls in the loop and the size queries after
    // it need its context.
    auto surface = vm::view::HeadlessSurface::Create(64, 64, &why);
    if (!surface) {
        state.SkipWithError(("no headless GL context: " + why).c_str());
        return;
    }
    vm::textures::TextureStrip s64, s32, s16;
    for (auto _ : state) {
        if (set) vm::textures::BuildTextureSet(*level);
        if (strips) {
            vm::textures::BuildTextureStrip(64, 64, *level, s64);
            vm::textures::BuildTextureStrip(64, 32, *level, s32);
            vm::textures::BuildTextureStrip(64, 16, *level, s16);
        }
        // Waits until GL has carried out the queued work, so that its cost falls inside the
        // measured time.
        glFinish();
    }
    double texels = 0;
    if (set) {
        // The texture set is read back under the GL names 1 to num_object_textures, adding up the
        // size of mipmap level 0 only.
        for (uint32_t k = 1; k <= level->num_object_textures; ++k) {
            GLint w = 0, h = 0;
            glBindTexture(GL_TEXTURE_2D, k);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
            texels += double(w) * h;
        }
    }
    state.counters["textures"] = level->num_object_textures;
    state.counters["tiles"] = s64.count + s32.count + s16.count;
    // Two bytes for each of the 65536 texels of a page: 16 pages give 2048 KiB.
    state.counters["atlas_KiB"] = set ? level->num_textiles * 65536.0 * 2 / 1024 : 0;
    state.counters["strips_KiB"] = (s64.image.width * s64.image.height + s32.image.width * s32.image.height +
                                    s16.image.width * s16.image.height) / 1024.0;
    // Counted at three bytes a texel, so a 64 x 64 texture adds 12 KiB. It stays 0 when the set
    // was not built.
    state.counters["uploaded_KiB"] = texels * 3 / 1024;
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}

// On false the benchmark is already marked as skipped with its reason, so the caller only has to
// return.
bool LoadNamed(benchmark::State& state, const std::string& name, vm::TrLevel& level) {
    if (name == kFullLevel) {
        vm::test::FillTextureLevel(level, 16);
        for (int k = 0; k < vm::kMaxObjectTextures; ++k)
            vm::test::AddRectTexture(level, k % 16, (k / 16) % 4 * 64, (k / 64) % 4 * 64, 64, 64 >> (k % 3));
        return true;
    }
    const std::string path = std::string(VM_LEVELS_DIR) + "/" + name;
    if (!std::filesystem::exists(path) || vm::LoadLevel(path, level) != vm::kLevelDone) {
        state.SkipWithError(("cannot read " + path).c_str());
        return false;
    }
    return true;
}

// The pages view after a read (areas and the neutral texture), or one pick at a time over the
// whole atlas in steps of 7 pixels.
void RunPages(benchmark::State& state, const std::string& name, bool pick) {
    auto level = vm::NewLevel();
    if (!LoadNamed(state, name, *level)) return;
    // Laid out before the loop because the pick run searches these areas without rebuilding them.
    std::vector<vm::textures::TextureArea> areas = vm::textures::LayOutTextures(*level);
    const int rows = int(level->num_textiles) * 256;
    int x = 0, y = 0, found = 0;
    for (auto _ : state) {
        if (pick) {
            found += vm::textures::PickTexture(areas, x, y) > 0;
            // After x = 252 comes 259, which wraps to 3 while y moves down 7, so successive rows
            // test different columns. Past the last page y wraps to the top.
            if ((x += 7) >= 256) x -= 256, y = (y + 7) % rows;
        } else {
            areas = vm::textures::LayOutTextures(*level);
            benchmark::DoNotOptimize(vm::textures::NeutralTexture(*level));
        }
    }
    state.counters["textures"] = double(areas.size());
    // Divides the hits by the iterations: 30 hits in 120 picks give 0.25.
    if (pick) state.counters["hit_share"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void RegisterAll() {
    for (const char* name : {"CUT1.PHD", "TR1_TEST1.PHD", "DEMO2.TUB", "TR2_TEST1.TR2", "TR3_TEST1.TR2", kFullLevel}) {
        // The lambdas run after this loop has ended. They copy the pointer, and the characters it
        // points to are static, so the name is still valid then.
        benchmark::RegisterBenchmark((std::string("OpenBaseTextures/") + name).c_str(),
                                     [name](benchmark::State& s) { Run(s, name, true, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("TextureSet/") + name).c_str(),
                                     [name](benchmark::State& s) { Run(s, name, false, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Strips/") + name).c_str(),
                                     [name](benchmark::State& s) { Run(s, name, true, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("PagesAndNeutral/") + name).c_str(),
                                     [name](benchmark::State& s) { RunPages(s, name, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("PagesPick/") + name).c_str(),
                                     [name](benchmark::State& s) { RunPages(s, name, true); })
            ->Unit(benchmark::kMicrosecond);
    }
}

// Initialising this constant calls RegisterAll before main runs, so the benchmarks are known when
// the library looks for them. The comma operator drops the void result and leaves 0.
const int registered = (RegisterAll(), 0);

}  // namespace
