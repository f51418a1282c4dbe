// Paletted images, the texture window's strips and the pixels of the texture set, on levels
// made in memory.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "texture_level.h"
#include "textures/paletted_image.h"
#include "textures/texture_pixels.h"
#include "textures/texture_strip.h"

namespace vm::textures {
namespace {

using test::AddObjectTexture;
using test::AddRectTexture;
using test::AtlasTexel;
using test::TextureLevel;

// Rows lie one after another without padding, so the offset is y * width + x. There is no range
// check: the caller keeps x and y inside the image.
uint8_t At(const PalettedImage& im, int x, int y) { return im.pixels[y * im.width + x]; }

// Index 0 counts as unset. That works for level pictures too, because AtlasTexel never yields 0.
std::set<std::pair<int, int>> SetPixels(const PalettedImage& im) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            if (At(im, x, y)) s.insert({x, y});
    return s;
}

TEST(PalettedImage, AllocateAttachFree) {
    PalettedImage im;
    EXPECT_FALSE(ImageIsValid(im));
    ImageFree(im);  // an invalid image is left alone
    ImageAllocate(im, 3, 2);
    ASSERT_TRUE(ImageIsValid(im));
    EXPECT_EQ(im.marker, "VALIDO");
    EXPECT_EQ(SetPixels(im).size(), 0u);
    EXPECT_EQ(im.palette, nullptr);
    // (2, 1) is the last pixel of a 3 × 2 image. Unchecked, x = 3 on that row would land at offset
    // 6, one past the end, and x = -1 on row 0 one before the start.
    ImagePutPixel(2, 1, 7, im);
    ImagePutPixel(3, 1, 7, im);   // outside: nothing
    ImagePutPixel(-1, 0, 7, im);  // outside: nothing
    EXPECT_EQ(SetPixels(im), (std::set<std::pair<int, int>>{{2, 1}}));
    ImageFree(im);
    EXPECT_FALSE(ImageIsValid(im));
    EXPECT_EQ(im.width, 0);
    EXPECT_EQ(im.pixels, nullptr);

    const uint8_t buffer[4] = {1, 2, 3, 4};
    ImageAttach(im, 2, 2, buffer);
    EXPECT_TRUE(ImageIsValid(im));
    // Offset 1 * 2 + 1 = 3 holds the 4, which shows that the attached buffer is read row by row.
    EXPECT_EQ(At(im, 1, 1), 4);
}

TEST(PalettedImage, DrawLineSetsTheBresenhamPixels) {
    struct Case {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    // In the first case the ideal line is y = x / 3, so x = 1 rounds to row 0 and x = 2 to row 1.
    // The third case draws the same line backwards and must set the same pixels.
    const Case cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 1, 1, {{0, 0}, {1, 1}}},  // equal runs: Y is the long axis
        {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {1, 3, 1, 0, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        {2, 2, 2, 2, {{2, 2}}},
        {-2, 0, 1, 0, {{0, 0}, {1, 0}}},  // cut at the edge
    };
    for (const Case& c : cases) {
        PalettedImage im;
        ImageAllocate(im, 4, 4);
        ImageDrawLine(c.x1, c.y1, c.x2, c.y2, 9, im);
        // Comparing whole sets catches stray pixels as well as missing ones, but says nothing
        // about the drawing order.
        EXPECT_EQ(SetPixels(im), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(PalettedImage, CopyRectClipsAtTheDestinationsLastRows) {
    PalettedImage src, dst;
    ImageAllocate(src, 4, 4);
    // Source pixel (x, y) holds y * 4 + x + 1, so a copied pixel is never 0 and its value tells
    // where it came from.
    for (int i = 0; i < 16; ++i) src.pixels[i] = uint8_t(i + 1);
    const int h = 5;
    struct Case {
        double dx, dy;
        int rows_written;  // rows of the destination that got bytes
    };
    // The corners (0, 0) and (3, 3) are both included, so an unclipped copy fills four rows of the
    // five. At dx = 3 a single column remains, which still touches four rows; from dx = 4 on
    // nothing is left.
    const Case cases[] = {{0, h - 1, 1}, {0, h, 0}, {0, h + 1, 0}, {3, 0, 4}, {4, 0, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        // Each case needs a blank destination, or pixels left from the case before would raise the
        // row count.
        ImageAllocate(dst, 4, h);
        ImageCopyRect(src, dst, 0, 0, 3, 3, c.dx, c.dy);
        std::set<int> rows;
        for (auto [x, y] : SetPixels(dst)) rows.insert(y);
        EXPECT_EQ(int(rows.size()), c.rows_written) << c.dx << "," << c.dy;
    }
    // The single row at h − 1 is the source's first row.
    ImageAllocate(dst, 4, h);
    ImageCopyRect(src, dst, 0, 0, 3, 3, 0, h - 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(dst, x, h - 1), x + 1);

    // A negative position moves the source corner; coordinates are truncated.
    ImageAllocate(dst, 4, h);
    // The corners truncate to (0, 0) and (3, 3), then the position moves the start to source (1,
    // 2), leaving three columns and two rows. Destination (0, 0) thus gets 10 and (2, 1) gets 16;
    // rounding 0.9 up instead would put 11 at (0, 0).
    ImageCopyRect(src, dst, 0.9, 0.2, 3.7, 3.9, -1, -2);
    EXPECT_EQ(At(dst, 0, 0), 2 * 4 + 1 + 1);  // source (1, 2)
    EXPECT_EQ(At(dst, 2, 1), 3 * 4 + 3 + 1);  // source (3, 3)
    EXPECT_EQ(At(dst, 3, 0), 0);               // beyond the source's right edge

    // Corners beyond the source read nothing outside it; an invalid image copies nothing.
    ImageAllocate(dst, 8, 8);
    // Only source columns and rows 2 and 3 exist from this corner on, hence 2 × 2 = 4 pixels.
    ImageCopyRect(src, dst, 2, 2, 100, 100, 0, 0);
    EXPECT_EQ(SetPixels(dst).size(), 4u);
    PalettedImage invalid;
    ImageAllocate(dst, 4, 4);
    ImageCopyRect(invalid, dst, 0, 0, 3, 3, 0, 0);
    EXPECT_TRUE(SetPixels(dst).empty());
}

TEST(TextureStrip, CopiesA64x64TextureOnPage2Exactly) {
    auto level = TextureLevel(3);
    AddRectTexture(*level, 0, 0, 0, 64, 32);  // another size: not in this strip
    AddRectTexture(*level, 2, 0, 64, 64, 64);
    TextureStrip strip;
    BuildTextureStrip(64, 64, *level, strip);
    ASSERT_EQ(strip.count, 1);
    // Texture numbers start at 1 and count all object textures of the level, not just the strip's
    // tiles, so the second one added is 2.
    EXPECT_EQ(strip.texture_numbers[0], 2);
    ASSERT_EQ(strip.image.width, 64);
    ASSERT_EQ(strip.image.height, 64);
    ASSERT_NE(strip.image.palette, nullptr);
    EXPECT_EQ(std::memcmp(strip.image.palette.get(), level->palette.data(), 768), 0);
    // Page 2 starts at atlas row 512, so the texture's top row is 512 + 64 = 576. The loop stops
    // before row 63 because the tile's last row holds index 0 instead of the picture.
    for (int y = 0; y < 63; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(At(strip.image, x, y), AtlasTexel(x, 576 + y)) << x << "," << y;
    for (int x = 0; x < 64; ++x) EXPECT_EQ(At(strip.image, x, 63), 0);
}

TEST(TextureStrip, TriangleTilesShowTheDiagonal) {
    auto level = TextureLevel(1);
    AddRectTexture(*level, 0, 0, 0, 64, 64);
    // The fourth vertex at pixel (0, 0) marks a triangle; the first three alone give its 64 × 64
    // extent.
    const int triangle[4][2] = {{64, 0}, {127, 0}, {127, 63}, {0, 0}};
    AddObjectTexture(*level, 0, triangle);
    TextureStrip strip;
    BuildTextureStrip(64, 64, *level, strip);
    ASSERT_EQ(strip.count, 2);
    for (int x = 0; x < 64; ++x) {
        // Tile 2 starts at strip row 64, so its diagonal runs from (0, 127) up to (63, 64).
        EXPECT_EQ(At(strip.image, x, 64 + 63 - x), 0) << x;  // bottom-left to top-right of tile 2
        // x = 0 is left out because (0, 63) lies in tile 1's bottom row, which is 0 with or
        // without a diagonal.
        if (x > 0) EXPECT_NE(At(strip.image, x, 63 - x), 0) << x;  // tile 1 has none
    }
    EXPECT_EQ(At(strip.image, 1, 64), AtlasTexel(65, 0));  // beside the diagonal: the picture
}

TEST(TextureStrip, MatchesByTheVertex0To1RunAndTheVertex1To2Run) {
    auto level = TextureLevel(1);
    // A 64 × 32 picture turned on its side: vertex 0 to 1 runs vertically.
    const int turned[4][2] = {{0, 31}, {0, 0}, {63, 0}, {63, 31}};
    // Its first run is 32 pixels and its second 64. That is 32 × 64, which no column takes,
    // although the area it covers on the page is 64 wide and 32 high.
    AddObjectTexture(*level, 0, turned);
    AddRectTexture(*level, 0, 0, 64, 64, 32);
    AddRectTexture(*level, 0, 0, 128, 64, 16);
    AddRectTexture(*level, 0, 64, 128, 32, 32);  // no column holds 32 × 32
    TextureStrip s64, s32, s16;
    BuildTextureStrip(64, 64, *level, s64);
    BuildTextureStrip(64, 32, *level, s32);
    BuildTextureStrip(64, 16, *level, s16);
    EXPECT_EQ(s64.count, 0);
    EXPECT_EQ(s64.image.height, 0);
    ASSERT_EQ(s32.count, 1);
    EXPECT_EQ(s32.texture_numbers[0], 2);
    EXPECT_EQ(s32.image.height, 32);
    ASSERT_EQ(s16.count, 1);
    EXPECT_EQ(s16.texture_numbers[0], 3);
}

TEST(TextureStrip, KeepsTheFirst999MatchesAndCountsTheRest) {
    auto level = TextureLevel(1);
    // The rectangles fill the page as 4 columns by 16 rows, so texture 65 lies exactly on texture
    // 1. Such duplicates still take a tile each, which lets one page supply more matches than the
    // strip can hold.
    for (int i = 0; i < 1002; ++i) AddRectTexture(*level, 0, (i % 4) * 64, (i / 4) % 16 * 16, 64, 16);
    TextureStrip strip;
    BuildTextureStrip(64, 16, *level, strip);
    EXPECT_EQ(strip.count, 999);
    EXPECT_EQ(strip.left_out, 3);
    // The last slot, index 998, holds texture 999; textures 1000 to 1002 are the three left out.
    EXPECT_EQ(strip.texture_numbers[998], 999);
    EXPECT_EQ(strip.image.height, 999 * 16);
    // A rebuild from a smaller level starts over.
    auto small = TextureLevel(1);
    AddRectTexture(*small, 0, 0, 0, 64, 16);
    BuildTextureStrip(64, 16, *small, strip);
    EXPECT_EQ(strip.count, 1);
    EXPECT_EQ(strip.left_out, 0);
}

TEST(TextureStrip, TexturesOnPagesTheLevelLacksStayBlank) {
    auto level = TextureLevel(1);
    AddRectTexture(*level, 5, 0, 0, 64, 64);
    TextureStrip strip;
    BuildTextureStrip(64, 64, *level, strip);
    // The tile keeps its place even without a picture, so the strip's positions still agree with
    // its texture numbers.
    ASSERT_EQ(strip.count, 1);
    EXPECT_TRUE(SetPixels(strip.image).empty());
}

TEST(TextureStrip, FirstTextureFallsBackThroughTheColumns) {
    struct Case {
        std::vector<std::pair<int, int>> sizes;  // object textures in order
        int first;
    };
    // The order is 64 × 64, then 64 × 32, then 64 × 16, and last plain texture 1. The second case
    // shows that the column decides before the number: texture 3 wins over texture 2. With no
    // textures at all the answer is still 1.
    const Case cases[] = {
        {{{64, 32}, {64, 64}, {64, 16}}, 2},
        {{{32, 32}, {64, 16}, {64, 32}}, 3},
        {{{32, 32}, {64, 16}}, 2},
        {{{32, 32}}, 1},
        {{}, 1},
    };
    for (const Case& c : cases) {
        auto level = TextureLevel(1);
        // All rectangles share one place, since only their sizes matter here.
        for (auto [w, h] : c.sizes) AddRectTexture(*level, 0, 0, 0, w, h);
        TextureStrip s64, s32, s16;
        BuildTextureStrip(64, 64, *level, s64);
        BuildTextureStrip(64, 32, *level, s32);
        BuildTextureStrip(64, 16, *level, s16);
        EXPECT_EQ(FirstTexture(s64, s32, s16), c.first) << c.sizes.size();
    }
}

TEST(TextureStrip, CutTextureGivesThePreviewRectangle) {
    auto level = TextureLevel(2);
    AddRectTexture(*level, 1, 10, 20, 40, 20);
    PalettedImage im;
    ASSERT_TRUE(CutTexture(*level, 1, im));
    ASSERT_EQ(im.width, 40);
    ASSERT_EQ(im.height, 20);
    ASSERT_NE(im.palette, nullptr);
    // Page 1 starts at atlas row 256. Unlike a strip tile, the cut keeps the texture's last row,
    // as the check of (39, 19) shows.
    EXPECT_EQ(At(im, 0, 0), AtlasTexel(10, 256 + 20));
    EXPECT_EQ(At(im, 39, 19), AtlasTexel(49, 256 + 39));
    // Numbers start at 1, so with one texture both 0 and 2 are out of range. A failed call also
    // leaves im invalid rather than keeping the earlier cut.
    EXPECT_FALSE(CutTexture(*level, 0, im));
    EXPECT_FALSE(CutTexture(*level, 2, im));
    EXPECT_FALSE(ImageIsValid(im));
}

TEST(TexturePixels, PalettedLevelsGoThroughThePaletteInto15Bits) {
    auto level = TextureLevel(2);
    AddRectTexture(*level, 1, 64, 0, 64, 64);
    Atlas15 atlas;
    MakeAtlas15(*level, atlas);
    Bitmap24 bm;
    TextureSetBitmap(*level, atlas, 0, bm);
    ASSERT_EQ(bm.width, 64);
    ASSERT_EQ(bm.height, 64);
    // Bitmap pixels are stored blue, green, red, and just their top five bits are compared. For
    // (0, 0) the atlas texel is index 198, whose palette entry is 6, 42, 57; times 4 and shifted
    // right by 3 this gives red 3, green 21, blue 28.
    auto expect = [&](int x, int y, int ax, int ay) {
        const uint8_t i = AtlasTexel(ax, ay);
        const uint8_t* p = bm.pixel(x, y);
        EXPECT_EQ(p[2] >> 3, (level->palette[i * 3] * 4 & 0xFF) >> 3) << x << "," << y;
        EXPECT_EQ(p[1] >> 3, (level->palette[i * 3 + 1] * 4 & 0xFF) >> 3);
        EXPECT_EQ(p[0] >> 3, (level->palette[i * 3 + 2] * 4 & 0xFF) >> 3);
    };
    expect(0, 0, 64, 256);
    // 63 source columns stretched over 64: the last goes, one is doubled.
    expect(63, 63, 64 + 62, 256 + 62);
    // The expected columns agree with x * 63 / 64 cut to a whole number: 32 gives 31 and 63 gives
    // 62.
    expect(32, 0, 64 + 31, 256);
}

TEST(TexturePixels, SixteenBitLevelsUseTheirPagesAsTheyAre) {
    auto level = TextureLevel(1, kKindTr2);
    uint8_t* p16 = level->textile16.Take(2 * 65536);
    // Each texel's low 15 bits are its own index on the page, so a wrong offset or a swapped byte
    // pair changes the colour.
    for (int i = 0; i < 65536; ++i) {
        p16[2 * i] = uint8_t(i);
        p16[2 * i + 1] = uint8_t(0x80 | (i >> 8 & 0x7F));  // the top bit is ignored
    }
    AddRectTexture(*level, 0, 8, 3, 64, 32);
    Atlas15 atlas;
    MakeAtlas15(*level, atlas);
    Bitmap24 bm;
    TextureSetBitmap(*level, atlas, 0, bm);
    // Texel (8, 3) has index 776, which splits into blue 8, green 24 and red 0.
    const unsigned v = (3 * 256 + 8) & 0x7FFF;
    EXPECT_EQ(bm.pixel(0, 0)[0] >> 3, v & 31);
    EXPECT_EQ(bm.pixel(0, 0)[1] >> 3, v >> 5 & 31);
    EXPECT_EQ(bm.pixel(0, 0)[2] >> 3, v >> 10 & 31);
}

TEST(TexturePixels, TrianglesSpanTheirThreeVertices) {
    auto level = TextureLevel(1);
    // Columns 100 to 131 and rows 10 to 41 span 32 each. Counting the unused fourth vertex would
    // stretch the bitmap to 132 × 42.
    const int triangle[4][2] = {{100, 10}, {131, 10}, {100, 41}, {0, 0}};
    AddObjectTexture(*level, 0, triangle);
    Atlas15 atlas;
    MakeAtlas15(*level, atlas);
    Bitmap24 bm;
    TextureSetBitmap(*level, atlas, 0, bm);
    EXPECT_EQ(bm.width, 32);
    EXPECT_EQ(bm.height, 32);
}

TEST(TexturePixels, ResampleStretchesOver65Pixels) {
    // 40 × 20 blue-green-red rows padded to even bytes; each texel's blue is its column, green its row.
    const int w = 40, h = 20, stride = Bitmap24::RowBytes(w, 3);
    std::vector<uint8_t> px(std::size_t(stride) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * stride + x * 3] = uint8_t(x), px[y * stride + x * 3 + 1] = uint8_t(y);
    Bitmap24 out;
    ResampleTo64(px.data(), w, h, 3, out);
    ASSERT_EQ(out.width, 64);
    EXPECT_EQ(out.pixel(0, 0)[0], 0);
    // 63 * 40 / 65 is 38 after truncation, where dividing by 64 would give 39. In the same way row
    // 63 reads source row 19 and column 33 reads column 20.
    EXPECT_EQ(out.pixel(63, 63)[0], 38);  // the last source column falls outside
    EXPECT_EQ(out.pixel(63, 63)[1], 19);
    EXPECT_EQ(out.pixel(33, 0)[0], 20);
    EXPECT_TRUE(UploadableSide(64) && UploadableSide(8) && UploadableSide(256));
    // 40 fails because it is no power of two; 4 and 512 are powers of two but lie outside the
    // accepted sizes.
    EXPECT_FALSE(UploadableSide(40) || UploadableSide(4) || UploadableSide(512));
}

}  // namespace
}  // namespace vm::textures
