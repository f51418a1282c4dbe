/*
 * Produces texture pictures in memory from the level's pages. MakeAtlas15 brings 8-bit and 16-bit
 * pages to one 15-bit form, which TextureSetBitmap then samples to cut out a texture and widen it
 * to 24 bits, so the atlas must be made from the same level first. ResampleTo64 instead takes a
 * caller's picture of one to four components, and SolidTile draws its pattern from nothing but a
 * size.
 */
#include "texture_pixels.h"

#include <algorithm>

#include "texture_strip.h"

namespace vm::textures {

int FormatComponents(unsigned format) {
    switch (format) {
        case kFormatRgb:
        case kFormatBgr: return 3;
        case kFormatRgba: return 4;
        case kFormat15Bit: return 2;
        default: return 1;
    }
}

bool UploadableSide(int side) {
    return side == 8 || side == 16 || side == 32 || side == 64 || side == 128 || side == 256;
}

void ResampleTo64(const uint8_t* pixels, int w, int h, int components, Bitmap24& out) {
    out.Resize(64, 64);
    // The output is already a black 64 × 64 picture here, which is what missing or empty input
    // yields.
    if (!pixels || w <= 0 || h <= 0) return;
    const int stride = Bitmap24::RowBytes(w, components);
    for (int y = 0; y < 64; ++y) {
        // Dividing by 65 rather than 64 drops the far edge: with h = 64, y = 63 reads row 62.
        const uint8_t* row = pixels + std::size_t(y * h / 65) * std::size_t(stride);
        for (int x = 0; x < 64; ++x) {
            const uint8_t* p = row + std::size_t(x * w / 65) * std::size_t(components);
            uint8_t* d = out.pixel(x, y);
            if (components >= 3) {
                d[0] = p[0], d[1] = p[1], d[2] = p[2];
            } else if (components == 2) {
                const unsigned v = unsigned(p[0] | p[1] << 8);
                d[0] = Expand5(v & 31), d[1] = Expand5(v >> 5 & 31), d[2] = Expand5(v >> 10 & 31);
            } else {
                d[0] = d[1] = d[2] = p[0];
            }
        }
    }
}

void MakeAtlas15(const TrLevel& level, Atlas15& atlas) {
    const bool pages16 = level.kind == kKindTr2 || level.kind == kKindTr3;
    const std::size_t page_bytes = pages16 ? kTextileBytes16 : kTextileBytes8;
    const HeapBlock& pages = pages16 ? level.textile16 : level.textile8;
    // A page cut short at the end of the data is left out, so the loops below stay within the
    // block.
    const std::size_t n_pages = std::min<std::size_t>(level.num_textiles, pages.size() / page_bytes);
    atlas.height = int(n_pages * 256);
    atlas.texels.resize(n_pages * 65536);
    const uint8_t* src = pages.data();
    if (pages16) {
        for (std::size_t i = 0; i < atlas.texels.size(); ++i)
            atlas.texels[i] = uint16_t((src[2 * i] | src[2 * i + 1] << 8) & 0x7FFF);
        return;
    }
    // The palette is converted once per entry instead of once per texel. A 6-bit 63 becomes 252
    // and then 31, the full 5-bit value.
    uint16_t colour[256];
    for (int i = 0; i < 256; ++i) {
        uint8_t r, g, b;
        PaletteColour(level.palette.data(), uint8_t(i), r, g, b);
        colour[i] = uint16_t((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    }
    for (std::size_t i = 0; i < atlas.texels.size(); ++i) atlas.texels[i] = colour[src[i]];
}

void TextureSetBitmap(const TrLevel& level, const Atlas15& atlas, int k, Bitmap24& out) {
    const ObjectTexture t = ReadObjectTexture(level, k);
    const int corners = t.triangle() ? 3 : 4;
    int left = t.x[0], right = t.x[0], top = t.y[0], bottom = t.y[0];
    for (int v = 1; v < corners; ++v) {
        left = std::min<int>(left, t.x[v]);
        right = std::max<int>(right, t.x[v]);
        top = std::min<int>(top, t.y[v]);
        bottom = std::max<int>(bottom, t.y[v]);
    }
    const int w = right - left + 1, h = bottom - top + 1;
    // The source rectangle's right and bottom corner are exclusive: w − 1 × h − 1 pixels
    // stretched over w × h.
    const int sw = w - 1, sh = h - 1;
    // Vertex rows count from the top of their page, while the atlas stacks pages of 256 rows.
    const int page_top = int(t.page) * 256 + top;
    out.Resize(w, h);
    for (int y = 0; y < h; ++y) {
        // For a box of 64 rows, row 63 reads 63 * 63 / 64 = 62 rows down and rows 0 and 1 both
        // read the first. A box one pixel high has sh = 0 and reads its single row.
        const int sy = page_top + (sh > 0 ? y * sh / h : 0);
        for (int x = 0; x < w; ++x) {
            const uint16_t c = atlas.at(left + (sw > 0 ? x * sw / w : 0), sy);
            uint8_t* d = out.pixel(x, y);
            d[0] = Expand5(c & 31);
            d[1] = Expand5(c >> 5 & 31);
            d[2] = Expand5(c >> 10 & 31);
        }
    }
}


Bitmap24 SolidTile(int size) {
    Bitmap24 tile;
    tile.Resize(size, size);
    // The minimum of 1 keeps the remainders below defined for sizes under 4. Size 64 gives lines
    // at columns 0, 16, 32 and 48.
    const int grid = std::max(1, size / 4);
    for (int y = 0; y < size; ++y) {
        const int up = size - 1 - y;  // the grid counts rows from the bottom, as the bitmap stores them
        for (int x = 0; x < size; ++x) {
            uint8_t grey = 208;
            if (x % grid == 0 || up % grid == 0) grey = 184;
            // Tested last so that the border wins over the grid lines it meets.
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1) grey = 96;
            uint8_t* p = tile.pixel(x, y);
            p[0] = p[1] = p[2] = grey;
        }
    }
    return tile;
}

}  // namespace vm::textures
