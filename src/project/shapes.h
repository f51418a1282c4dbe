#pragma once
// The seventeen sector shapes and the floor-data index of each pair of slope classes.
#include <array>
#include <cstdint>

namespace vm {

constexpr int kShapeCount = 17;
constexpr int kSlopeClassCount = 9;

struct ShapeRecord {
    uint8_t height_clicks;           // highest corner, in clicks of 256 units
    // Corner heights (0..1024 units) in the order the four side faces use them:
    // [0] (x0,z0) [1] (x1,z0) | [2] (x1,z1) [3] (x0,z1) | [4] (x0,z1) [5] (x0,z0) | [6] (x1,z0) [7] (x1,z1).
    // The top face joins [3], [2], [1], [0].
    int32_t face_corner_heights[8];
    uint16_t slope_class;            // 0..8
};

namespace detail {
constexpr ShapeRecord MakeShape(int x0z0, int x1z0, int x1z1, int x0z1, int clicks, int slope) {
    return ShapeRecord{uint8_t(clicks), {x0z0, x1z0, x1z1, x0z1, x0z1, x0z0, x1z0, x1z1}, uint16_t(slope)};
}
}  // namespace detail

// Shapes 0..4: flat cap and flat blocks of 4, 3, 2, 1 clicks; 5..10 slope along Z; 11..16 are
// 5..10 turned a quarter turn so that they slope along X.
inline constexpr std::array<ShapeRecord, kShapeCount> ShapeTable = {
    detail::MakeShape(0, 0, 0, 0, 0, 0),
    detail::MakeShape(1024, 1024, 1024, 1024, 4, 0),
    detail::MakeShape(768, 768, 768, 768, 3, 0),
    detail::MakeShape(512, 512, 512, 512, 2, 0),
    detail::MakeShape(256, 256, 256, 256, 1, 0),
    detail::MakeShape(512, 512, 0, 0, 2, 1),
    detail::MakeShape(1024, 1024, 512, 512, 4, 1),
    detail::MakeShape(512, 512, 1024, 1024, 4, 2),
    detail::MakeShape(0, 0, 512, 512, 2, 2),
    detail::MakeShape(1024, 1024, 0, 0, 4, 3),
    detail::MakeShape(0, 0, 1024, 1024, 4, 4),
    detail::MakeShape(0, 512, 512, 0, 2, 5),
    detail::MakeShape(512, 1024, 1024, 512, 4, 5),
    detail::MakeShape(1024, 512, 512, 1024, 4, 6),
    detail::MakeShape(512, 0, 0, 512, 2, 6),
    detail::MakeShape(0, 1024, 1024, 0, 4, 7),
    detail::MakeShape(1024, 0, 0, 1024, 4, 8),
};

// The record of a shape number; numbers outside the table (a damaged file) count as flat.
constexpr const ShapeRecord& ShapeOf(int shape) { return ShapeTable[shape >= 0 && shape < kShapeCount ? shape : 0]; }

// The shape a sloped shape becomes when turned a quarter turn (5..10 -> 11..16); others stay.
constexpr int TurnedShape(int shape) { return shape >= 5 && shape <= 10 ? shape + 6 : shape; }

namespace detail {
constexpr std::array<std::array<uint16_t, kSlopeClassCount>, kSlopeClassCount> MakeSlopeIndexTable() {
    std::array<std::array<uint16_t, kSlopeClassCount>, kSlopeClassCount> t{};
    for (int f = 0; f < kSlopeClassCount; ++f)
        for (int c = 0; c < kSlopeClassCount; ++c) {
            if (f == 0 && c == 0) t[f][c] = 0;
            else if (c == 0) t[f][c] = uint16_t(2 * f - 1);
            else if (f == 0) t[f][c] = uint16_t(15 + 2 * c);
            else t[f][c] = uint16_t(33 + 4 * ((f - 1) * 8 + (c - 1)));
        }
    return t;
}
}  // namespace detail

// Index into the fixed floor-data table of the entry for [floor slope class][ceiling slope class]:
// 2 words for a floor or ceiling slope alone, 4 for both.
inline constexpr auto SlopeIndexTable = detail::MakeSlopeIndexTable();

// The floor_data_index a sector carries for its floor and ceiling shapes.
constexpr uint16_t SlopeIndexFor(int floor_shape, int ceiling_shape) {
    return SlopeIndexTable[ShapeOf(floor_shape).slope_class][ShapeOf(ceiling_shape).slope_class];
}

}  // namespace vm
