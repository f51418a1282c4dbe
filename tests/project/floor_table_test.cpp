#include <gtest/gtest.h>

#include "project/floor_table.h"
#include "project/shapes.h"

namespace vm {
namespace {

struct Entry {
    uint16_t function;
    uint16_t data;
    bool last;
};

std::vector<Entry> ListAt(const std::vector<uint16_t>& t, std::size_t i) {
    std::vector<Entry> list;
    for (;;) {
        Entry e{uint16_t(t.at(i) & 0x1F), t.at(i + 1), (t.at(i) & 0x8000) != 0};
        list.push_back(e);
        if (e.last) return list;
        i += 2;
    }
}

// Height change (y grows downwards) that the game derives from a slant word at a sector corner
// (fx, fz are 0 or 1024), relative to the sector's floor or ceiling byte.
int FloorOffset(uint16_t data, int fx, int fz) {
    const int sx = int8_t(data & 0xFF), sz = int8_t(data >> 8);
    int y = 0;
    y += sz < 0 ? -sz * fz / 4 : sz * (1024 - fz) / 4;
    y += sx < 0 ? -sx * fx / 4 : sx * (1024 - fx) / 4;
    return y;
}

int CeilingOffset(uint16_t data, int fx, int fz) {
    const int sx = int8_t(data & 0xFF), sz = int8_t(data >> 8);
    int y = 0;
    y += sz < 0 ? sz * fz / 4 : -sz * (1024 - fz) / 4;
    y += sx < 0 ? sx * (1024 - fx) / 4 : -sx * fx / 4;
    return y;
}

// Corner (fx, fz) of each of the first four corner heights: (x0,z0) (x1,z0) (x1,z1) (x0,z1).
constexpr int kCorners[4][2] = {{0, 0}, {1024, 0}, {1024, 1024}, {0, 1024}};

TEST(FloorTable, SlopeWordsGiveTheShapesCornerHeights) {
    const auto t = MakeFloorTable();
    for (int k = 5; k < kShapeCount; ++k) {
        SCOPED_TRACE(testing::Message() << "shape " << k);
        const ShapeRecord& s = ShapeTable[k];
        const int top = s.height_clicks * 256;

        auto floor = ListAt(t, SlopeIndexFor(k, 0));
        ASSERT_EQ(floor.size(), 1u);
        EXPECT_EQ(floor[0].function, kFloorSlantFunction);
        auto ceiling = ListAt(t, SlopeIndexFor(0, k));
        ASSERT_EQ(ceiling.size(), 1u);
        EXPECT_EQ(ceiling[0].function, kCeilingSlantFunction);
        for (int c = 0; c < 4; ++c) {
            const int fx = kCorners[c][0], fz = kCorners[c][1], h = s.face_corner_heights[c];
            // The floor byte is the highest point: a corner h above the base lies top - h below it.
            EXPECT_EQ(FloorOffset(floor[0].data, fx, fz), top - h) << "floor corner " << c;
            // A ceiling shape hangs h below the ceiling; the ceiling byte is its lowest point.
            EXPECT_EQ(CeilingOffset(ceiling[0].data, fx, fz), h - top) << "ceiling corner " << c;
        }
    }
}

TEST(FloorTable, EveryPairHasItsEntriesWithOneEndBit) {
    const auto t = MakeFloorTable();
    EXPECT_EQ(t.size(), 289u);
    EXPECT_EQ(t[0], 0);
    for (int f = 0; f < kSlopeClassCount; ++f)
        for (int c = 0; c < kSlopeClassCount; ++c) {
            if (f == 0 && c == 0) continue;
            SCOPED_TRACE(testing::Message() << f << "," << c);
            auto list = ListAt(t, SlopeIndexTable[f][c]);
            std::vector<Entry> expected;
            if (f) expected.push_back({kFloorSlantFunction, SlantWord(FloorSlant(f)), c == 0});
            if (c) expected.push_back({kCeilingSlantFunction, SlantWord(CeilingSlant(c)), true});
            ASSERT_EQ(list.size(), expected.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(list[i].function, expected[i].function);
                EXPECT_EQ(list[i].data, expected[i].data);
                EXPECT_EQ(list[i].last, expected[i].last);
            }
        }
}

}  // namespace
}  // namespace vm
