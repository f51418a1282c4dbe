#pragma once
// A base level made in memory for texture tests: 8-bit pages whose texel at (x, y) of the atlas
// is a known function of x and y, a palette, and object textures set by the test.
#include <cstring>
#include <memory>

#include "level/level.h"

namespace vm::test {

// Palette index of atlas texel (x, y): never 0, so a 0 in a strip comes from a drawn line.
inline uint8_t AtlasTexel(int x, int y) { return uint8_t(1 + (x * 3 + y * 5) % 255); }

inline void FillTextureLevel(TrLevel& level_record, int pages, int kind = kKindTr1) {
    TrLevel* level = &level_record;
    ClearLevel(*level);
    level->kind = kind;
    level->num_textiles = uint32_t(pages);
    level->textile_bytes = pages * 65536;
    uint8_t* p = level->textile8.Take(std::size_t(pages) * 65536);
    for (int y = 0; y < pages * 256; ++y)
        for (int x = 0; x < 256; ++x) p[y * 256 + x] = AtlasTexel(x, y);
    for (int i = 0; i < 256; ++i) {
        level->palette[i * 3] = uint8_t(i % 64);
        level->palette[i * 3 + 1] = uint8_t((i * 7) % 64);
        level->palette[i * 3 + 2] = uint8_t(63 - i % 64);
    }
}

inline LevelPtr TextureLevel(int pages, int kind = kKindTr1) {
    auto level = NewLevel();
    FillTextureLevel(*level, pages, kind);
    return level;
}

// Appends an object texture on `page` with its four vertices' pixels (x, y).
inline void AddObjectTexture(TrLevel& level, int page, const int (&xy)[4][2]) {
    auto& b = level.object_textures[level.num_object_textures++];
    b.fill(0);
    b[2] = uint8_t(page);
    b[3] = uint8_t(page >> 8);
    for (int v = 0; v < 4; ++v) {
        // Each vertex at the far side of its pixel, so the largest pixel on each axis is covered.
        b[4 + v * 4] = 0xFF;
        b[4 + v * 4 + 1] = uint8_t(xy[v][0]);
        b[4 + v * 4 + 2] = 0xFF;
        b[4 + v * 4 + 3] = uint8_t(xy[v][1]);
    }
}

// A rectangle of w × h pixels at (x, y) of `page`, vertices clockwise from the top left.
inline void AddRectTexture(TrLevel& level, int page, int x, int y, int w, int h) {
    const int xy[4][2] = {{x, y}, {x + w - 1, y}, {x + w - 1, y + h - 1}, {x, y + h - 1}};
    AddObjectTexture(level, page, xy);
}

}  // namespace vm::test
