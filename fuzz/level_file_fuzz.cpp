// The level reader on any bytes, of every kind: no crash, no count beyond its table after a read
// that was refused part way, the writer never refuses what the reader accepted, and what it
// writes reads back and writes again to the same bytes. A file with the Tomb Raider 1 version
// word is read twice, as a .PHD and as a .TUB file, so Unfinished Business is covered too.
#include "fuzz_support.h"

using namespace vm;

namespace {

void RoundTrip(std::span<const uint8_t> bytes, const std::string& name, TrLevel& lv, TrLevel& back) {
    int result;
    try {
        result = ReadLevel(bytes, name, lv);
    } catch (const FileError& e) {
        fuzz::NoteRefusal(e.reason());
        fuzz::ExpectCountsWithinTables(lv, name + ", read refused");
        fuzz::ExpectBlocksFitCounts(lv, name + ", read refused");
        return;
    }
    fuzz::ExpectCountsWithinTables(lv, name);
    fuzz::ExpectBlocksFitCounts(lv, name);
    if (result != kLevelDone) {
        fuzz::NoteRefusal("unknown version");
        if (lv.num_rooms != 0 || lv.kind != 0) fuzz::Fail("an unknown version left a level behind");
        return;
    }
    std::vector<uint8_t> first;
    try {
        first = EncodeLevel(lv, lv.kind, name);
    } catch (const FileError& e) {
        fuzz::Fail(std::string("the writer refused what the reader accepted: ") + e.what());
    }
    try {
        if (ReadLevel(first, name, back) != kLevelDone) fuzz::Fail("a written level is not read back");
    } catch (const FileError& e) {
        fuzz::Fail(std::string("a written level is refused: ") + e.what());
    }
    if (back.kind != lv.kind) fuzz::Fail("a written level reads back as another kind");
    if (EncodeLevel(back, back.kind, name) != first) fuzz::Fail("write, read, write gives other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static LevelPtr lv = NewLevel();
    static LevelPtr back = NewLevel();
    const std::span<const uint8_t> bytes(data, size);
    if (size >= 4 && LoadU32(data) == kVersionTr1) {
        RoundTrip(bytes, "fuzz.phd", *lv, *back);
        RoundTrip(bytes, "fuzz.tub", *lv, *back);
    } else {
        RoundTrip(bytes, "fuzz.tr2", *lv, *back);
    }
    return 0;
}
