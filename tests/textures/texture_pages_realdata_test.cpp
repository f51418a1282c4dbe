// The texture window's columns, the pages view's areas and the neutral texture on the real
// level files of the shared levels folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "level/level_file.h"
#include "textures/other_strip.h"
#include "textures/texture_pages.h"
#include "textures/texture_strip.h"

namespace vm::textures {
namespace {

struct RealLevel {
    const char* name;
    int s64, s32, s16;  // tiles of the three fixed columns
};
// Files of the original games (CUT1, DEMO2) write 0x01/0xFF sub bytes, the others 0x00 or 0x7F;
// before the far pixel was counted by its sub byte the last three showed no tile in any column.
const RealLevel kLevels[] = {
    {"CUT1.PHD", 39, 16, 25},    {"TR1_TEST1.PHD", 29, 3, 12}, {"DEMO2.TUB", 96, 47, 55},
    {"TR2_TEST1.TR2", 15, 0, 2}, {"TR3_TEST1.TR2", 12, 0, 2},
};

class RealTextures : public testing::TestWithParam<RealLevel> {
protected:
    void SetUp() override {
        const std::string path = std::string(VM_LEVELS_DIR) + "/" + GetParam().name;
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "real level file " << path << " is not present";
        ASSERT_EQ(LoadLevel(path, *level), kLevelDone);
    }
    LevelPtr level = NewLevel();
};

INSTANTIATE_TEST_SUITE_P(Shared, RealTextures, testing::ValuesIn(kLevels), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
});

TEST_P(RealTextures, FixedColumnsHoldTheLevelsWholeSizeTextures) {
    TextureStrip s64, s32, s16;
    BuildTextureStrip(64, 64, *level, s64);
    BuildTextureStrip(64, 32, *level, s32);
    BuildTextureStrip(64, 16, *level, s16);
    EXPECT_EQ(s64.count, GetParam().s64);
    EXPECT_EQ(s32.count, GetParam().s32);
    EXPECT_EQ(s16.count, GetParam().s16);
    OtherStrip other;
    BuildOtherStrip(*level, other);
    // Each texture in exactly one place.
    EXPECT_EQ(s64.count + s32.count + s16.count + int(other.tiles.size()) + other.left_out,
              int(level->num_object_textures));
    // Every tile of the 64 × 64 column covers 64 × 64 pixels of its page.
    const std::vector<TextureArea> areas = LayOutTextures(*level);
    for (int i = 0; i < s64.count; ++i) {
        const TextureArea& a = areas[std::size_t(s64.texture_numbers[std::size_t(i)] - 1)];
        EXPECT_EQ(a.width, 64) << a.number;
        EXPECT_EQ(a.height, 64) << a.number;
    }
}

TEST_P(RealTextures, AreasLieOnThePagesAndThePickFindsEachQuad) {
    const std::vector<TextureArea> areas = LayOutTextures(*level);
    ASSERT_EQ(areas.size(), std::size_t(level->num_object_textures));
    const int rows = int(level->num_textiles) * 256;
    for (const TextureArea& a : areas) {
        EXPECT_GE(a.x, 0);
        EXPECT_LE(a.x + a.width, 256) << a.number;
        EXPECT_LE(a.y + a.height, rows) << a.number;
        if (a.triangle || a.width == 0 || a.height == 0) continue;
        // The middle of a four-cornered texture picks it or a smaller one lying there.
        const int picked = PickTexture(areas, a.x + a.width / 2, a.y + a.height / 2);
        ASSERT_GT(picked, 0) << a.number;
        EXPECT_LE(areas[std::size_t(picked - 1)].DoubleArea(), a.DoubleArea()) << a.number;
    }
}

TEST_P(RealTextures, NeutralTextureIsThePlainSquareTheRoomsUseMost) {
    const int n = NeutralTexture(*level);
    const std::vector<TextureArea> areas = LayOutTextures(*level);
    ASSERT_GT(n, 0);
    const TextureArea& chosen = areas[std::size_t(n - 1)];
    EXPECT_TRUE(IsPlainSquareTexture(*level, chosen));
    EXPECT_GE(chosen.width, 16);
    std::vector<int> uses(areas.size(), 0);
    for (int r = 0; r < level->num_rooms; ++r)
        for (int i = 0; i < level->rooms[std::size_t(r)].num_rectangles; ++i) {
            const std::size_t k = level->rooms[std::size_t(r)].rectangles[std::size_t(i)].texture & 0x7FFF;
            if (k < uses.size()) ++uses[k];
        }
    EXPECT_GT(uses[std::size_t(n - 1)], 0) << "the rooms use texture " << n;
    for (const TextureArea& a : areas)
        if (a.width >= 16 && IsPlainSquareTexture(*level, a))
            EXPECT_LE(uses[std::size_t(a.number - 1)], uses[std::size_t(n - 1)]) << a.number;
}

}  // namespace
}  // namespace vm::textures
