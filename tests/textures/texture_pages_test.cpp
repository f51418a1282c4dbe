// The pages view's geometry and pick, the fixed columns' size rule for the sub-pixel conventions
// level files use, and the neutral texture for new rooms, on levels made in memory.
#include <gtest/gtest.h>

#include "texture_level.h"
#include "textures/other_strip.h"
#include "textures/texture_pages.h"
#include "textures/texture_strip.h"

namespace vm::textures {
namespace {

using test::AddObjectTexture;
using test::AddRectTexture;
using test::TextureLevel;

// A texture with each vertex's pixel and sub byte as a file holds them: {x, x_sub, y, y_sub}.
void AddRawTexture(TrLevel& level, int page, const int (&v)[4][4], uint16_t attribute = 0) {
    auto& b = level.object_textures[level.num_object_textures++];
    b.fill(0);
    b[0] = uint8_t(attribute);
    b[2] = uint8_t(page);
    for (int i = 0; i < 4; ++i) {
        b[4 + i * 4] = uint8_t(v[i][1]);
        b[4 + i * 4 + 1] = uint8_t(v[i][0]);
        b[4 + i * 4 + 2] = uint8_t(v[i][3]);
        b[4 + i * 4 + 3] = uint8_t(v[i][2]);
    }
}

TEST(TexturePages, PixelRunCountsTheFarPixelOnlyFromItsFarHalf) {
    struct Case {
        int p0, s0, p1, s1, run;
    };
    const Case cases[] = {
        {192, 0x01, 255, 0xFF, 64},  // the original games: near 0x01, far 0xFF
        {255, 0xFF, 192, 0x01, 64},  // the same run the other way
        {155, 0x00, 203, 0x00, 48},  // pixel edges
        {26, 0x7F, 42, 0x7F, 16},    // pixel middles
        {0, 0xFF, 63, 0xFF, 64},
        {7, 0x00, 7, 0xFF, 1},
        {7, 0x00, 7, 0x00, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelRun(uint8_t(c.p0), uint8_t(c.s0), uint8_t(c.p1), uint8_t(c.s1)), c.run)
            << c.p0 << "/" << c.s0 << " to " << c.p1 << "/" << c.s1;
}

TEST(TexturePages, FixedColumnsTakeEveryConventionAndTurnedTextures) {
    auto level = TextureLevel(1);
    const int original[4][4] = {{0, 1, 0, 1}, {63, 255, 0, 1}, {63, 255, 63, 255}, {0, 1, 63, 255}};
    const int edges[4][4] = {{64, 0, 0, 0}, {128, 0, 0, 0}, {128, 0, 64, 0}, {64, 0, 64, 0}};
    const int middles[4][4] = {{128, 0x7F, 0, 0x7F}, {192, 0x7F, 0, 0x7F}, {192, 0x7F, 32, 0x7F}, {128, 0x7F, 32, 0x7F}};
    // Vertex 0 to 1 runs down the page: a 64 × 64 picture laid turned.
    const int turned[4][4] = {{0, 0, 128, 0}, {0, 0, 64, 0}, {64, 0, 64, 0}, {64, 0, 128, 0}};
    // One pixel too wide for any column under the edge convention.
    const int wide[4][4] = {{0, 0, 192, 0}, {65, 0, 192, 0}, {65, 0, 256 - 1, 0xFF}, {0, 0, 255, 0xFF}};
    for (const auto* t : {&original, &edges, &middles, &turned, &wide}) AddRawTexture(*level, 0, *t);
    TextureStrip s64, s32, s16;
    BuildTextureStrip(64, 64, *level, s64);
    BuildTextureStrip(64, 32, *level, s32);
    BuildTextureStrip(64, 16, *level, s16);
    ASSERT_EQ(s64.count, 3);
    EXPECT_EQ(s64.texture_numbers[0], 1);
    EXPECT_EQ(s64.texture_numbers[1], 2);
    EXPECT_EQ(s64.texture_numbers[2], 4);
    ASSERT_EQ(s32.count, 1);
    EXPECT_EQ(s32.texture_numbers[0], 3);
    EXPECT_EQ(s16.count, 0);
    // Every texture is in exactly one place: a fixed column or "Inne".
    OtherStrip other;
    BuildOtherStrip(*level, other);
    ASSERT_EQ(other.tiles.size(), 1u);
    EXPECT_EQ(other.tiles[0].number, 5);
}

TEST(TexturePages, AreasOutlineEachTextureOnItsPage) {
    auto level = TextureLevel(2);
    AddRectTexture(*level, 1, 10, 20, 40, 20);
    const int triangle[4][2] = {{64, 0}, {127, 0}, {127, 63}, {0, 0}};
    AddObjectTexture(*level, 0, triangle);
    const int edges[4][4] = {{203, 0, 145, 0}, {155, 0, 145, 0}, {155, 0, 161, 0}, {203, 0, 161, 0}};  // mirrored
    AddRawTexture(*level, 0, edges);
    const std::vector<TextureArea> areas = LayOutTextures(*level);
    ASSERT_EQ(areas.size(), 3u);

    const TextureArea& r = areas[0];
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.page, 1);
    EXPECT_FALSE(r.triangle);
    EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}), (std::array{10, 256 + 20, 40, 20}));
    using Corners = std::array<std::array<int, 2>, 4>;
    EXPECT_EQ(r.corners, (Corners{{{10, 276}, {50, 276}, {50, 296}, {10, 296}}}));
    EXPECT_EQ(r.DoubleArea(), 2 * 40 * 20);

    const TextureArea& t = areas[1];
    EXPECT_TRUE(t.triangle);
    EXPECT_EQ(t.corner_count, 3);
    EXPECT_EQ((std::array{t.x, t.y, t.width, t.height}), (std::array{64, 0, 64, 64}));
    EXPECT_EQ(t.corners[0], (std::array{64, 0}));
    EXPECT_EQ(t.corners[1], (std::array{128, 0}));
    EXPECT_EQ(t.corners[2], (std::array{128, 64}));
    EXPECT_EQ(t.DoubleArea(), 64 * 64);

    const TextureArea& m = areas[2];
    EXPECT_EQ((std::array{m.x, m.y, m.width, m.height}), (std::array{155, 145, 48, 16}));
    EXPECT_EQ(m.corners, (Corners{{{203, 145}, {155, 145}, {155, 161}, {203, 161}}}));
}

TEST(TexturePages, PickTakesTheSmallestTextureHoldingThePixel) {
    auto level = TextureLevel(2);
    AddRectTexture(*level, 0, 0, 0, 64, 64);    // 1
    AddRectTexture(*level, 0, 16, 16, 16, 16);  // 2: inside 1
    AddRectTexture(*level, 0, 16, 16, 16, 16);  // 3: the same place as 2
    const int triangle[4][2] = {{64, 0}, {127, 0}, {127, 63}, {0, 0}};
    AddObjectTexture(*level, 0, triangle);      // 4: the upper right half of a square
    AddRectTexture(*level, 1, 0, 0, 8, 8);      // 5: page 1
    const std::vector<TextureArea> areas = LayOutTextures(*level);
    struct Case {
        int x, y, picked;
    };
    const Case cases[] = {
        {5, 5, 1},     {63, 63, 1},  {64, 64, 0},   // the large one up to its last pixel
        {16, 16, 2},   {31, 31, 2},  {32, 31, 1},   // the smaller, the lower number of two equal
        {127, 0, 4},   {100, 10, 4}, {70, 60, 0},   // above the diagonal, below it
        {96, 31, 4},   {96, 33, 0},                 // on either side of the diagonal's middle
        {3, 256 + 3, 5}, {3, 3 + 8, 1}, {300, 3, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PickTexture(areas, c.x, c.y), c.picked) << c.x << "," << c.y;
}

// One room whose rectangles use the given 0-based textures.
void AddRoomUsing(TrLevel& level, std::initializer_list<int> textures) {
    TrRoom& room = level.rooms[level.num_rooms++];
    for (int t : textures) room.rectangles[room.num_rectangles++].texture = uint16_t(t);
}

TEST(NeutralTexture, MostUsedPlainSquareTextureOfTheRooms) {
    auto level = TextureLevel(2);
    AddRectTexture(*level, 0, 0, 0, 64, 32);    // 1: not square
    AddRectTexture(*level, 0, 0, 64, 32, 32);   // 2
    AddRectTexture(*level, 0, 64, 64, 64, 64);  // 3
    AddRectTexture(*level, 0, 128, 0, 64, 64);  // 4: a see-through texel
    level->textile8.data()[10 * 256 + 130] = 0;
    const int attr_one[4][4] = {{0, 1, 128, 1}, {63, 255, 128, 1}, {63, 255, 191, 255}, {0, 1, 191, 255}};
    AddRawTexture(*level, 0, attr_one, 1);      // 5: attribute 1
    const int triangle[4][2] = {{64, 128}, {127, 128}, {127, 191}, {0, 0}};
    AddObjectTexture(*level, 0, triangle);      // 6: a triangle
    AddRectTexture(*level, 1, 0, 0, 8, 8);      // 7: too small
    AddRectTexture(*level, 1, 64, 0, 32, 32);   // 8: as used as 2, so the lower number

    // Rooms using 1, 4, 5, 6 and 7 most; of the plain square ones 2 and 8 twice each, 3 once.
    AddRoomUsing(*level, {0, 0, 0, 0, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 1, 2});
    AddRoomUsing(*level, {1, 7, 7, 0x8000 | 0, 9999});  // a two-sided face, a number past the table
    EXPECT_EQ(NeutralTexture(*level), 2);

    // The larger of two equally used.
    AddRoomUsing(*level, {2});
    EXPECT_EQ(NeutralTexture(*level), 3);

    // Without rooms: the first of the largest plain square textures.
    level->num_rooms = 0;
    EXPECT_EQ(NeutralTexture(*level), 3);

    auto none = TextureLevel(1);
    EXPECT_EQ(NeutralTexture(*none), 0);
    AddRectTexture(*none, 0, 0, 0, 64, 32);
    EXPECT_EQ(NeutralTexture(*none), 1);  // nothing plain and square: texture 1
}

TEST(NeutralTexture, SixteenBitPagesTellSeeThroughByTheTopBit) {
    auto level = TextureLevel(1, kKindTr2);
    uint8_t* p = level->textile16.Take(kTextileBytes16);
    for (std::size_t i = 0; i < 65536; ++i) p[2 * i] = 0x21, p[2 * i + 1] = 0x84;  // opaque
    AddRectTexture(*level, 0, 0, 0, 32, 32);
    AddRectTexture(*level, 0, 64, 0, 32, 32);
    AddRoomUsing(*level, {0, 0, 1});
    EXPECT_EQ(NeutralTexture(*level), 1);
    p[2 * (5 * 256 + 5) + 1] = 0x04;  // one clear texel in texture 1
    EXPECT_EQ(NeutralTexture(*level), 2);
}

}  // namespace
}  // namespace vm::textures
