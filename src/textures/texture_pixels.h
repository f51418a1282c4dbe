#pragma once
// The pixels of the OpenGL texture set, worked out without GL: the level's pages as one 15-bit
// atlas, and each object texture cut out of it as 24-bit rows ready for upload.
#include <cstdint>
#include <vector>

#include "level/level.h"

namespace vm::textures {

// Pixel formats of UploadTexture (the GL enumerants' values).
constexpr unsigned kFormatRgb = 6407;      // GL_RGB
constexpr unsigned kFormatRgba = 6408;     // GL_RGBA
constexpr unsigned kFormatBgr = 0x80E0;    // GL_BGR_EXT
constexpr unsigned kFormat15Bit = 0x8054;  // two bytes per pixel

// A 24-bit picture as uploads take it: blue, green, red per pixel, top row first, each row
// padded to an even number of bytes.
struct Bitmap24 {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
    int stride() const { return RowBytes(width, 3); }
    void Resize(int w, int h) {
        width = w;
        height = h;
        bytes.assign(std::size_t(stride()) * std::size_t(h), 0);
    }
    uint8_t* pixel(int x, int y) { return &bytes[std::size_t(y) * stride() + std::size_t(x) * 3]; }
    const uint8_t* pixel(int x, int y) const { return &bytes[std::size_t(y) * stride() + std::size_t(x) * 3]; }
    static int RowBytes(int w, int components) { return (w * components + 1) & ~1; }
};

// The solid draw mode's tile, size × size (a multiple of 4), rows from the top: light grey with a
// faint grid every quarter and a darker one-pixel border, so neighbouring faces and slopes can be
// told apart. The editor's solid.bmp holds this picture; the command line draws with it directly.
Bitmap24 SolidTile(int size);

// Bytes per pixel of an upload format: 3 for RGB and BGR, 4 for RGBA, 2 for the 15-bit format,
// 1 for any other.
int FormatComponents(unsigned format);
// True when the side is one of 8, 16, 32, 64, 128, 256: such pictures go up as they are.
bool UploadableSide(int side);
// Stretches a w × h picture of the given components (rows padded to even bytes) over a 65 × 65
// area of a 64 × 64 one, so that its last row and column fall outside: the picture uploaded for
// sides that are not uploadable. Four-component rows are taken as blue, green, red, alpha.
void ResampleTo64(const uint8_t* pixels, int w, int h, int components, Bitmap24& out);

// The level's pages one under the other, 256 pixels wide, as 15-bit 5-5-5 colours (red in
// bits 10..14): Tomb Raider 2 and 3 from the 16-bit pages (top bit cleared), Tomb Raider 1 and
// Unfinished Business from the 8-bit pages through the palette (6-bit values × 4, then the
// upper five bits).
struct Atlas15 {
    int height = 0;
    std::vector<uint16_t> texels;
    // 0 (black) outside the atlas.
    uint16_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= 256 || y >= height ? 0 : texels[std::size_t(y) * 256 + std::size_t(x)];
    }
};
void MakeAtlas15(const TrLevel& level, Atlas15& atlas);

// 5-bit channel to 8 bits.
inline uint8_t Expand5(unsigned v) { return uint8_t((v << 3) | (v >> 2)); }

// Object texture k (0-based) as uploaded: the bounding box of its four pixels (a triangle's
// vertex 2 standing in for vertex 3) on its page, with the box's last row and column left out
// and the rest stretched over the whole box.
void TextureSetBitmap(const TrLevel& level, const Atlas15& atlas, int k, Bitmap24& out);

}  // namespace vm::textures
