// A level read into a record that held another level is the level a fresh record reads: the
// clearing before a read leaves nothing of the earlier level behind any count.
#include <gtest/gtest.h>

#include "level/level_file.h"
#include "project/binio.h"
#include "support/level_fixture.h"
#include "support/same_level.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

const char* NameOf(int kind) {
    switch (kind) {
        case 1: return "a.phd";
        case 2: return "a.tub";
        case 3: return "a.tr2";
        default: return "a3.tr2";
    }
}

// Pairs of kinds with the most to leave behind: first read, then second. The record, and the
// level written in either kind of its family (the texture pages decide), match a fresh read.
TEST(LevelReuse, SecondReadEqualsAFreshRead) {
    test::TempDir dir;
    for (int kind = 1; kind <= 4; ++kind) WriteFileReplacing(dir.file(NameOf(kind)), test::MakeLevelFixture(kind).bytes);
    const int pairs[][2] = {{4, 1}, {3, 2}, {1, 4}, {2, 3}};
    for (const auto [first, second] : pairs) {
        SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
        auto reused = NewLevel();
        ASSERT_EQ(LoadLevel(dir.file(NameOf(first)), *reused), kLevelDone);
        ASSERT_EQ(LoadLevel(dir.file(NameOf(second)), *reused), kLevelDone);
        auto fresh = NewLevel();
        ASSERT_EQ(LoadLevel(dir.file(NameOf(second)), *fresh), kLevelDone);
        test::ExpectSameLevelRecord(*reused, *fresh);
        for (int out = second <= 2 ? 1 : 3, last = out + 1; out <= last; ++out)
            EXPECT_TRUE(EncodeLevel(*reused, out, "x") == EncodeLevel(*fresh, out, "x")) << "written as kind " << out;
    }
}

// A failed read leaves a cleared record: what a fresh record holds.
TEST(LevelReuse, RefusedReadAfterALevelLeavesAClearedRecord) {
    test::TempDir dir;
    WriteFileReplacing(dir.file("a.tr2"), test::MakeLevelFixture(3).bytes);
    std::vector<uint8_t> odd = test::MakeLevelFixture(1).bytes;
    odd[0] = 0x21;
    WriteFileReplacing(dir.file("odd.phd"), odd);
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(dir.file("a.tr2"), *lv), kLevelDone);
    EXPECT_EQ(LoadLevel(dir.file("odd.phd"), *lv), kLevelUnknownVersion);
    test::ExpectSameLevelRecord(*lv, *NewLevel());
}

}  // namespace
}  // namespace vm
