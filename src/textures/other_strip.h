#pragma once
// The texture window's fourth column: every object texture that none of the three fixed-size
// strips shows (64 wide and 64, 32 or 16 high), each stretched to 64 pixels wide at its own height.
#include <cstdint>
#include <vector>

#include "level/level.h"
#include "paletted_image.h"
#include "texture_strip.h"

namespace vm::textures {

struct OtherTile {
    int32_t number = 0;  // texture number, 1-based
    int32_t top = 0;     // first row in the strip's image
    int32_t height = 0;  // rows
};

struct OtherStrip {
    static constexpr int kWidth = 64;
    PalettedImage image;  // 64 wide, the tiles one under the other, with the level's palette
    std::vector<OtherTile> tiles;
    int32_t left_out = 0;  // textures beyond the 999 tiles the column holds
    // The tile at row y of the image; nullptr below the last tile.
    const OtherTile* TileAt(int y) const;
};

// True when texture number n (1-based) is one a fixed-size strip shows.
bool InFixedStrip(const TrLevel& level, int n);

// Fills the strip from the level, in the level's order: each tile is the texture's atlas rectangle
// stretched to 64 pixels wide (nearest pixel) at the rectangle's height; its last row, and a
// triangle's diagonal, in colour 0 as the fixed strips draw them.
void BuildOtherStrip(const TrLevel& level, OtherStrip& strip);

}  // namespace vm::textures
