/*
 * Decodes object texture records, measures them, and copies those of one size into a strip or a
 * single one into its own image. BuildTextureStrip compares RunWidth and RunHeight with the wanted
 * size, gathers the matching numbers, then allocates the image and copies each TileRect out of the
 * atlas. CutTexture shares the atlas and rectangle steps but adds no edge lines. Both read the
 * 8-bit pages and give the result the level's palette.
 */
#include "texture_strip.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vm::textures {

ObjectTexture ReadObjectTexture(const TrLevel& level, int index) {
    const auto& b = level.object_textures[std::size_t(index)];
    ObjectTexture t;
    t.attribute = uint16_t(b[0] | b[1] << 8);
    t.page = uint16_t(b[2] | b[3] << 8);
    for (int v = 0; v < 4; ++v) {
        // A record is 20 bytes: attribute, page, then four bytes per vertex with the sub byte
        // ahead of its pixel, low bytes first. Vertex 2 starts at byte 12, with x at 13 and y at
        // 15.
        t.x[v] = b[4 + v * 4 + 1];
        t.y[v] = b[4 + v * 4 + 3];
        t.x_sub[v] = b[4 + v * 4];
        t.y_sub[v] = b[4 + v * 4 + 2];
    }
    return t;
}

int PixelRun(uint8_t p0, uint8_t sub0, uint8_t p1, uint8_t sub1) {
    // The order of the ends does not matter; on the same pixel the larger sub byte becomes the far
    // one. From 0 to 63 the run is 64 when the far sub byte is 0x80 or more, else 63.
    if (p0 > p1 || (p0 == p1 && sub0 > sub1)) {
        std::swap(p0, p1);
        std::swap(sub0, sub1);
    }
    return p1 - p0 + (sub1 >= 0x80 ? 1 : 0);
}

// A texture whose vertex 0 to 1 edge runs down the page is laid turned: its width runs along y
// and its height along x.
static bool Turned(const ObjectTexture& t) { return t.x[0] == t.x[1] && t.x_sub[0] == t.x_sub[1] && t.y[0] != t.y[1]; }

int RunWidth(const ObjectTexture& t) {
    return Turned(t) ? PixelRun(t.y[0], t.y_sub[0], t.y[1], t.y_sub[1]) : PixelRun(t.x[0], t.x_sub[0], t.x[1], t.x_sub[1]);
}
int RunHeight(const ObjectTexture& t) {
    return Turned(t) ? PixelRun(t.x[1], t.x_sub[1], t.x[2], t.x_sub[2]) : PixelRun(t.y[1], t.y_sub[1], t.y[2], t.y_sub[2]);
}

AtlasRect TileRect(const ObjectTexture& t) {
    // Vertex 2 is normally opposite vertex 0; where they share a coordinate, vertex 1 supplies the
    // other side. A triangle (0, 0), (63, 0), (0, 63) thus still gets the box 0..63 both ways.
    const int xe = t.x[2] == t.x[0] ? t.x[1] : t.x[2];
    const int page_top = int(t.page) * 256;
    const int ye = t.y[2] == t.y[0] ? t.y[1] : t.y[2];
    return {std::min<int>(t.x[0], xe), page_top + std::min<int>(t.y[0], ye), std::max<int>(t.x[0], xe),
            page_top + std::max<int>(t.y[0], ye)};
}

void AttachAtlas(PalettedImage& atlas, const TrLevel& level) {
    const std::size_t pages = std::min<std::size_t>(level.num_textiles, level.textile8.size() / kTextileBytes8);
    // The atlas borrows the level's buffer, so the level must stay alive and its pages in place
    // while the atlas is in use.
    ImageAttach(atlas, 256, int(pages * 256), level.textile8.data());
}

namespace {
int ObjectTextureCount(const TrLevel& level) {
    // The count is a 16-bit value, never beyond the table.
    return std::min<int>(int(level.num_object_textures & 0xFFFF), kMaxObjectTextures);
}
}  // namespace

void BuildTextureStrip(int a, int b, const TrLevel& level, TextureStrip& strip) {
    PalettedImage atlas;
    AttachAtlas(atlas, level);

    strip.count = 0;
    strip.left_out = 0;
    const int n_textures = ObjectTextureCount(level);
    for (int n = 1; n <= n_textures; ++n) {
        const ObjectTexture t = ReadObjectTexture(level, n - 1);
        if (RunWidth(t) != a || RunHeight(t) != b) continue;
        if (strip.count < kMaxStripTiles)
            strip.texture_numbers[std::size_t(strip.count++)] = n;
        else
            ++strip.left_out;
    }

    strip.tile_width = uint8_t(a);
    strip.tile_height = uint8_t(b);
    // The number of tiles has to be known by now, since the height is fixed here; tile i starts at
    // row i * b.
    ImageAllocate(strip.image, a, b * strip.count);
    ImageSetPalette(strip.image, level.palette.data());

    int y0 = 0;
    for (int i = 0; i < strip.count; ++i) {
        const ObjectTexture t = ReadObjectTexture(level, strip.texture_numbers[std::size_t(i)] - 1);
        const AtlasRect r = TileRect(t);
        // The copy is cut at the image's edges, not the tile's. Pixels 0 to 64 with a near-half
        // far end run 64 but span 65 rows, and going downwards lets the next tile's copy cover the
        // extra row.
        ImageCopyRect(atlas, strip.image, r.x1, r.y1, r.x2, r.y2, 0, y0);
        if (t.triangle()) ImageDrawLine(0, y0 + b - 1, a - 1, y0, 0, strip.image);
        ImageDrawLine(0, y0 + b - 1, a - 1, y0 + b - 1, 0, strip.image);
        y0 += b;
    }
    ImageFree(atlas);
}

bool CutTexture(const TrLevel& level, int n, PalettedImage& image) {
    // Freed before the number is checked, so a false return leaves the image invalid rather than
    // holding the previous texture.
    ImageFree(image);
    if (n < 1 || n > ObjectTextureCount(level)) return false;
    PalettedImage atlas;
    AttachAtlas(atlas, level);
    const AtlasRect r = TileRect(ReadObjectTexture(level, n - 1));
    ImageAllocate(image, r.width(), r.height());
    ImageSetPalette(image, level.palette.data());
    ImageCopyRect(atlas, image, r.x1, r.y1, r.x2, r.y2, 0, 0);
    ImageFree(atlas);
    return true;
}

int FirstTexture(const TextureStrip& s64, const TextureStrip& s32, const TextureStrip& s16) {
    // The largest size that has a tile decides; with three empty strips the answer is texture 1.
    for (const TextureStrip* s : {&s64, &s32, &s16})
        if (s->count > 0) return s->texture_numbers[0];
    return 1;
}

}  // namespace vm::textures
