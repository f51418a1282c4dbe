// Real levels read one after another into one record: each read equals a fresh record's read, and
// written back gives the file's bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level_file.h"
#include "project/binio.h"
#include "support/same_level.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

TEST(RealLevelReuse, LevelsReadInTurnEqualFreshReads) {
    // The largest first, so the later, smaller levels have the most left behind to show.
    const char* order[] = {"DEMO2.TUB", "TR2_TEST1.TR2", "DAMAGED1.PHD", "TR3_TEST1.TR2", "CUT1.PHD", "TR1_TEST1.PHD"};
    for (const char* name : order)
        if (!std::filesystem::exists(RealLevel(name)))
            GTEST_SKIP() << "real level file " << RealLevel(name) << " is not present";
    test::TempDir dir;
    auto reused = NewLevel();
    for (const char* name : order) {
        SCOPED_TRACE(name);
        const std::string path = RealLevel(name);
        if (std::string(name) == "DAMAGED1.PHD") {  // refused part way: the next read starts afresh
            EXPECT_THROW((void)LoadLevel(path, *reused), FileError);
            continue;
        }
        ASSERT_EQ(LoadLevel(path, *reused), kLevelDone);
        auto fresh = NewLevel();
        ASSERT_EQ(LoadLevel(path, *fresh), kLevelDone);
        test::ExpectSameLevelRecord(*reused, *fresh);
        ASSERT_EQ(SaveLevel(*reused, dir.file(name)), kLevelDone);
        EXPECT_TRUE(ReadWholeFile(dir.file(name)) == ReadWholeFile(path));
    }
}

}  // namespace
}  // namespace vm
