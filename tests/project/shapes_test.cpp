/*
 * Pins down the shape table and the lookups that lead from it into the slope index. A shape number
 * selects a record, the record's slope class selects a row or a column of SlopeIndexTable, and the
 * tests follow that same path. Expected values are written out as literals, so a reordered shape
 * or a renumbered class fails here.
 */
#include <gtest/gtest.h>

#include "project/shapes.h"

namespace vm {
namespace {

TEST(ShapeTable, CornersClicksAndSlopeClasses) {
    struct Row {
        int x0z0, x1z0, x1z1, x0z1, clicks, slope;
    };
    const Row rows[kShapeCount] = {
        {0, 0, 0, 0, 0, 0},          {1024, 1024, 1024, 1024, 4, 0}, {768, 768, 768, 768, 3, 0},
        {512, 512, 512, 512, 2, 0},  {256, 256, 256, 256, 1, 0},     {512, 512, 0, 0, 2, 1},
        {1024, 1024, 512, 512, 4, 1}, {512, 512, 1024, 1024, 4, 2},  {0, 0, 512, 512, 2, 2},
        {1024, 1024, 0, 0, 4, 3},    {0, 0, 1024, 1024, 4, 4},       {0, 512, 512, 0, 2, 5},
        {512, 1024, 1024, 512, 4, 5}, {1024, 512, 512, 1024, 4, 6},  {512, 0, 0, 512, 2, 6},
        {0, 1024, 1024, 0, 4, 7},    {1024, 0, 0, 1024, 4, 8},
    };
    for (int k = 0; k < kShapeCount; ++k) {
        SCOPED_TRACE(k);
        const ShapeRecord& s = ShapeTable[k];
        const Row& r = rows[k];
        // The record holds the four corners twice in different orders: entries 0 to 3 run x0z0,
        // x1z0, x1z1, x0z1, and entries 4 to 7 start one corner earlier, at x0z1. The turned-shape
        // test reads its edges from the second half.
        const int expected[8] = {r.x0z0, r.x1z0, r.x1z1, r.x0z1, r.x0z1, r.x0z0, r.x1z0, r.x1z1};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(s.face_corner_heights[i], expected[i]) << "corner " << i;
        EXPECT_EQ(s.height_clicks, r.clicks);
        EXPECT_EQ(s.slope_class, r.slope);
    }
}

TEST(ShapeTable, TurnedShapesPutTheZ0EdgeOnTheX1Edge) {
    for (int n = 0; n < kShapeCount; ++n) EXPECT_EQ(TurnedShape(n), n >= 5 && n <= 10 ? n + 6 : n) << n;
    for (int n = 5; n <= 10; ++n) {
        const auto& a = ShapeTable[n].face_corner_heights;
        const auto& t = ShapeTable[n + 6].face_corner_heights;
        EXPECT_EQ(t[6], a[0]) << n;  // x1 edge of the turned shape = z0 edge of the shape
        EXPECT_EQ(t[7], a[1]) << n;
        EXPECT_EQ(t[5], a[3]) << n;  // x0 edge = z1 edge
        EXPECT_EQ(t[4], a[2]) << n;
    }
}

TEST(SlopeIndexTable, EveryValue) {
    EXPECT_EQ(SlopeIndexTable[0][0], 0);
    const uint16_t floor_only[8] = {1, 3, 5, 7, 9, 11, 13, 15};
    const uint16_t ceiling_only[8] = {17, 19, 21, 23, 25, 27, 29, 31};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(SlopeIndexTable[i][0], floor_only[i - 1]) << i;
        EXPECT_EQ(SlopeIndexTable[0][i], ceiling_only[i - 1]) << i;
    }
    // The 64 pairs take 4 words each, row by row from 33 to 285.
    uint16_t next = 33;
    // The row is the floor class and the column the ceiling class: floor 2 with ceiling 3 gives 33
    // + 4 * (8 + 2) = 73.
    for (int f = 1; f <= 8; ++f)
        for (int c = 1; c <= 8; ++c, next += 4) EXPECT_EQ(SlopeIndexTable[f][c], next) << f << "," << c;
    EXPECT_EQ(SlopeIndexTable[1][1], 33);
    EXPECT_EQ(SlopeIndexTable[8][8], 285);
    EXPECT_EQ(SlopeIndexFor(0, 0), 0);
    EXPECT_EQ(SlopeIndexFor(6, 0), 1) << "shape 6 has slope class 1";
    EXPECT_EQ(SlopeIndexFor(16, 15), SlopeIndexTable[8][7]);
    // Shape numbers from a damaged file never index past the table: they count as flat.
    EXPECT_EQ(&ShapeOf(17), &ShapeTable[0]);
    EXPECT_EQ(&ShapeOf(-1), &ShapeTable[0]);
    // Shape 255 is out of range and counts as class 0, shape 6 has class 1, so the pair lands on
    // the ceiling-only entry 17.
    EXPECT_EQ(SlopeIndexFor(255, 6), SlopeIndexTable[0][1]);
}

}  // namespace
}  // namespace vm
