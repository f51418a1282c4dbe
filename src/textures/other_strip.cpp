/*
 * Builds one column image from the object textures whose size matches no fixed strip, and finds
 * the tile under a row of it. A first pass picks the textures and gives each its top row and
 * height; the summed rows then size the image, and a second pass fills it from an atlas that
 * borrows the level's 8-bit pages. TileAt searches the tile list left by that build.
 */
#include "other_strip.h"

#include <algorithm>
#include <cstdlib>

namespace vm::textures {

namespace {
int TextureCount(const TrLevel& level) {
    return std::min<int>(int(level.num_object_textures & 0xFFFF), kMaxObjectTextures);
}
}  // namespace

bool InFixedStrip(const TrLevel& level, int n) {
    const ObjectTexture t = ReadObjectTexture(level, n - 1);
    const int w = RunWidth(t), h = RunHeight(t);
    return w == 64 && (h == 64 || h == 32 || h == 16);
}

const OtherTile* OtherStrip::TileAt(int y) const {
    // Tops rise from tile to tile, so the tile holding y is the one before the first top above y.
    // With tops 0 and 64 and heights 64 and 32, row 70 gives the second tile and row 96 gives
    // nullptr.
    auto it = std::upper_bound(tiles.begin(), tiles.end(), y, [](int v, const OtherTile& t) { return v < t.top; });
    if (y < 0 || it == tiles.begin()) return nullptr;
    const OtherTile& t = *(it - 1);
    return y < t.top + t.height ? &t : nullptr;
}

void BuildOtherStrip(const TrLevel& level, OtherStrip& strip) {
    strip.tiles.clear();
    strip.left_out = 0;
    const int count = TextureCount(level);
    int rows = 0;
    for (int n = 1; n <= count; ++n) {
        if (InFixedStrip(level, n)) continue;
        // The loop runs on past the limit so that left_out counts the rest.
        if (int(strip.tiles.size()) >= kMaxStripTiles) {
            ++strip.left_out;
            continue;
        }
        const int h = TileRect(ReadObjectTexture(level, n - 1)).height();
        strip.tiles.push_back({n, rows, h});
        rows += h;
    }
    ImageAllocate(strip.image, OtherStrip::kWidth, rows);
    ImageSetPalette(strip.image, level.palette.data());

    PalettedImage atlas;
    AttachAtlas(atlas, level);
    for (const OtherTile& tile : strip.tiles) {
        const ObjectTexture t = ReadObjectTexture(level, tile.number - 1);
        const AtlasRect r = TileRect(t);
        for (int y = 0; y < tile.height; ++y) {
            const int sy = r.y1 + y;
            uint8_t* row = strip.image.pixels + std::size_t(tile.top + y) * OtherStrip::kWidth;
            for (int x = 0; x < OtherStrip::kWidth; ++x) {
                const int sx = r.x1 + x * r.width() / OtherStrip::kWidth;
                // A rectangle past the pages the level holds shows colour 0.
                row[x] = sy < atlas.height && sx < atlas.width ? atlas.pixels[std::size_t(sy) * atlas.width + sx] : 0;
            }
        }
        const int bottom = tile.top + tile.height - 1;
        if (t.triangle()) ImageDrawLine(0, bottom, OtherStrip::kWidth - 1, tile.top, 0, strip.image);
        ImageDrawLine(0, bottom, OtherStrip::kWidth - 1, bottom, 0, strip.image);
    }
    ImageFree(atlas);
}

}  // namespace vm::textures
