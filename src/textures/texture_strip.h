#pragma once
// The base level's object textures cut out of its 8-bit pages: one column of tiles per tile
// size for the texture window, and single textures for the tool window's previews.
#include <array>
#include <cstdint>

#include "level/level.h"
#include "paletted_image.h"

namespace vm::textures {

constexpr int kMaxStripTiles = 999;

struct TextureStrip {
    uint8_t tile_width = 0;
    uint8_t tile_height = 0;
    // tile_width wide, tile_height × count high; tile i (1-based) occupies rows
    // (i − 1) × tile_height to i × tile_height − 1.
    PalettedImage image;
    int32_t count = 0;
    // Texture number (1-based object-texture index) shown by tile i, at texture_numbers[i - 1].
    std::array<int32_t, kMaxStripTiles> texture_numbers{};
    // Matching object textures beyond the 999 the strip holds.
    int32_t left_out = 0;
};

// The pixel positions of one object texture (the level's 20-byte record).
struct ObjectTexture {
    uint16_t attribute = 0;
    uint16_t page = 0;
    uint8_t x[4] = {};  // x pixel of vertex 0..3
    uint8_t y[4] = {};  // y pixel of vertex 0..3
    // The byte below each pixel: where in the pixel the vertex lies. Levels of the original games
    // write 0x01 on a texture's near side and 0xFF on its far side (up to the far pixel's edge);
    // other tools write 0x00 (the pixel's near edge) or 0x7F (its middle) on every vertex.
    uint8_t x_sub[4] = {};
    uint8_t y_sub[4] = {};
    // Vertex 3 at pixel (0, 0) marks a triangle.
    bool triangle() const { return x[3] == 0 && y[3] == 0; }
};
ObjectTexture ReadObjectTexture(const TrLevel& level, int index);

// The rectangle of the atlas (the pages one under the other, 256 wide) that a strip tile and a
// preview show: x from vertex 0 to vertex 2 (vertex 1 when vertex 2 has vertex 0's x), y likewise
// on the texture's page; both ends included, smaller first.
struct AtlasRect {
    int x1, y1, x2, y2;
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};
AtlasRect TileRect(const ObjectTexture& t);

// Makes `atlas` look at the level's 8-bit pages as one image 256 pixels wide (only as many whole
// pages as the level holds bytes for).
void AttachAtlas(PalettedImage& atlas, const TrLevel& level);

// Pixels a texture covers from vertex p0 to vertex p1 along one axis: from the smaller pixel to
// the larger, which counts itself only when its sub byte lies in its far half (0x80 and above).
int PixelRun(uint8_t p0, uint8_t sub0, uint8_t p1, uint8_t sub1);
// The texture's vertex 0 to 1 run (its width as laid on a face) and vertex 1 to 2 run (its
// height), in pixels, each along the axis the edge runs on: a picture turned on its side on the
// page counts as it is laid, so a turned 64 × 32 texture is 32 wide and 64 high.
int RunWidth(const ObjectTexture& t);
int RunHeight(const ObjectTexture& t);

// Fills the strip of tile size a × b from the level: every object texture whose vertex 0 to 1
// run is a pixels wide and whose vertex 1 to 2 run is b pixels high (PixelRun), in the level's order, up
// to 999 tiles (the rest are counted in left_out). Each tile's last row, and a triangle's
// diagonal, are drawn in colour 0. The image carries the level's palette.
void BuildTextureStrip(int a, int b, const TrLevel& level, TextureStrip& strip);

// Cuts texture number n (1-based) out of the 8-bit pages with the level's palette, as the tool
// window previews it. False, and the image left invalid, when n is not a texture of the level.
bool CutTexture(const TrLevel& level, int n, PalettedImage& image);

// The texture chosen first after a level is read: the first tile of the 64 × 64 strip, else of
// the 64 × 32 strip, else of the 64 × 16 strip, else texture 1.
int FirstTexture(const TextureStrip& s64, const TextureStrip& s32, const TextureStrip& s16);

}  // namespace vm::textures
