#pragma once
// The base level's texture pages as they are: where each object texture lies on the atlas (the
// pages one under the other, 256 pixels wide), which texture a point of the atlas shows, and the
// texture a new room starts with.
#include <array>
#include <cstdint>
#include <vector>

#include "level/level.h"

namespace vm::textures {

// One object texture on the atlas, in atlas pixels; corner edges are pixel borders, so a
// texture covering pixels 0..63 runs from 0 to 64.
struct TextureArea {
    int number = 0;  // texture number, 1-based
    int page = 0;
    bool triangle = false;
    int corner_count = 4;                       // 3 for a triangle
    std::array<std::array<int, 2>, 4> corners{};  // x, y of each vertex's corner, in vertex order
    int x = 0, y = 0, width = 0, height = 0;    // the bounding rectangle of the corners
    // Twice the polygon's area in square pixels.
    int DoubleArea() const;
    // True when the middle of atlas pixel (px, py) lies inside the polygon.
    bool Contains(int px, int py) const;
};

// The areas of object textures 1..count, in the level's order. Along each axis a texture runs
// from its smallest pixel to its largest, which it covers itself only when that vertex's sub byte
// lies in the pixel's far half (PixelRun).
std::vector<TextureArea> LayOutTextures(const TrLevel& level);

// The texture shown at atlas pixel (px, py): the smallest whose polygon holds the pixel's middle,
// the lower number among equals; 0 for none.
int PickTexture(const std::vector<TextureArea>& areas, int px, int py);

// True when texture n (1-based) is a four-cornered, square, opaque texture: attribute 0 and no
// see-through texel (palette index 0 on 8-bit pages, a clear top bit on 16-bit ones).
bool IsPlainSquareTexture(const TrLevel& level, const TextureArea& area);

// The texture a new room's floor, ceiling and walls start with: among plain square textures
// (IsPlainSquareTexture) of at least 16 × 16 pixels, the one the base level's room rectangles
// use most (the larger, then the lower number among equals); when the rooms use none, the first
// of the largest such; else texture 1. 0 for a level without object textures.
int NeutralTexture(const TrLevel& level);

}  // namespace vm::textures
