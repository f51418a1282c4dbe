#pragma once
// The items and meshes file targets: the input's first byte picks the real level, the rest is the
// file. A file that is refused, or not taken for its magic or kind, leaves the level exactly as
// it was; one that is applied leaves no count beyond its table.
#include "fuzz_support.h"

namespace vm::fuzz {

using ApplyFile = int (*)(const std::vector<uint8_t>&, const std::string&, TrLevel&);

inline void ApplySideFile(const uint8_t* data, std::size_t size, ApplyFile apply, int done, const char* name) {
    static WorkLevel work;
    const int kind = KindOfInput(data, size);
    const std::span<const uint8_t> file = FileOfInput(data, size);
    TrLevel& lv = work.Fresh(kind);
    int result;
    try {
        result = apply(std::vector<uint8_t>(file.begin(), file.end()), name, lv);
    } catch (const FileError& e) {
        NoteRefusal(e.reason());
        ExpectSameTables(BaseLevel(kind), lv, std::string("a refused ") + name);
        work.Unchanged();
        return;
    }
    if (result != done) {
        NoteRefusal("result " + std::to_string(result));
        ExpectSameTables(BaseLevel(kind), lv, std::string("a ") + name + " that was not taken");
        work.Unchanged();
        return;
    }
    ExpectCountsWithinTables(lv, name);
}

}  // namespace vm::fuzz
