#pragma once
// What the fuzz targets share: the real levels files are applied to, copies and comparisons of
// the level's fixed tables, and the check that no count exceeds its table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "support/small_level.h"

namespace vm::fuzz {

// Ends the run with a message; libFuzzer then saves the input that led here.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// With VM_FUZZ_SHOW_ERRORS set, prints why an input was refused, every number as N, so that a
// replayed corpus tells which error paths it reaches.
inline void NoteRefusal(const std::string& reason) {
    static const bool show = std::getenv("VM_FUZZ_SHOW_ERRORS") != nullptr;
    if (!show) return;
    std::string text;
    for (std::size_t i = 0; i < reason.size(); ++i) {
        const bool digit = reason[i] >= '0' && reason[i] <= '9';
        if (!digit) text += reason[i];
        else if (i == 0 || !(reason[i - 1] >= '0' && reason[i - 1] <= '9')) text += 'N';
    }
    std::fprintf(stderr, "refused: %s\n", text.c_str());
}

// The folder of real level files: $VM_LEVELS_DIR, else the one the build was configured with.
inline std::string LevelsDir() {
    const char* env = std::getenv("VM_LEVELS_DIR");
    return env && *env ? env : VM_FUZZ_LEVELS_DIR;
}

// The input's first byte picks the level kind (1..4) a side file or script is applied to; the
// rest is the file.
inline int KindOfInput(const uint8_t* data, std::size_t size) { return size > 0 ? 1 + data[0] % 4 : kKindTr1; }
inline std::span<const uint8_t> FileOfInput(const uint8_t* data, std::size_t size) {
    return size > 0 ? std::span<const uint8_t>(data + 1, size - 1) : std::span<const uint8_t>();
}

// The real level of a kind, read once. Without the file a small made-up level of that kind
// stands in, and a line says so.
inline const TrLevel& BaseLevel(int kind) {
    static LevelPtr levels[5];
    static const char* const names[5] = {"", "TR1_TEST1.PHD", "DEMO2.TUB", "TR2_TEST1.TR2", "TR3_TEST1.TR2"};
    LevelPtr& lv = levels[kind];
    if (!lv) {
        const std::string path = LevelsDir() + "/" + names[kind];
        if (FileExists(path)) {
            lv = NewLevel();
            if (LoadLevel(path, *lv) != kLevelDone) Fail(path + " is not a level");
        } else {
            std::fprintf(stderr, "%s is missing: a small made-up level of kind %d stands in\n", path.c_str(), kind);
            lv = test::MakeSmallLevel(kind);
        }
    }
    return *lv;
}

inline const TrLevelTables& Tables(const TrLevel& lv) { return lv; }

inline void CopyTables(TrLevel& dst, const TrLevel& src) {
    std::memcpy(static_cast<TrLevelTables*>(&dst), static_cast<const TrLevelTables*>(&src), sizeof(TrLevelTables));
}

// Fails naming the first byte of the fixed tables where the two levels differ.
inline void ExpectSameTables(const TrLevel& expected, const TrLevel& got, const std::string& what) {
    const auto* a = reinterpret_cast<const uint8_t*>(&Tables(expected));
    const auto* b = reinterpret_cast<const uint8_t*>(&Tables(got));
    if (std::memcmp(a, b, sizeof(TrLevelTables)) == 0) return;
    std::size_t at = 0;
    while (a[at] == b[at]) ++at;
    Fail(what + ": the level's tables differ at byte " + std::to_string(at));
}

// Fails when a count exceeds its table's capacity.
inline void ExpectCountsWithinTables(const TrLevel& lv, const std::string& what) {
    for (const LevelTableCount& t : LevelTableCounts(lv))
        if (t.capacity > 0 && t.count > t.capacity)
            Fail(what + ": table '" + t.name + "' holds " + std::to_string(t.count) + " entries, capacity " +
                 std::to_string(t.capacity));
    if (lv.num_rooms > kMaxLevelRooms) Fail(what + ": too many rooms");
    if (lv.num_textiles > kMaxTextiles) Fail(what + ": too many texture pages");
}

// Fails when a heap block is shorter than its count says.
inline void ExpectBlocksFitCounts(const TrLevel& lv, const std::string& what) {
    if (lv.textile8.size() < std::size_t(lv.num_textiles) * kTextileBytes8)
        Fail(what + ": fewer 8-bit page bytes than the page count needs");
    if (lv.samples.size() < lv.sample_bytes) Fail(what + ": fewer sample bytes than sample_bytes");
}

// A level that files are applied to: a copy of the base level's tables (the heap blocks, which
// no side file or script touches, are left out), made again only when a run changed it.
class WorkLevel {
public:
    TrLevel& Fresh(int kind) {
        if (kind != kind_ || changed_) {
            CopyTables(*level_, BaseLevel(kind));
            kind_ = kind;
        }
        changed_ = true;
        return *level_;
    }
    // The run left the level as the base level: no copy is needed before the next one.
    void Unchanged() { changed_ = false; }

private:
    LevelPtr level_ = NewLevel();
    int kind_ = 0;
    bool changed_ = true;
};

}  // namespace vm::fuzz
