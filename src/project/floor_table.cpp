#include "floor_table.h"

#include "shapes.h"

namespace vm {

// How the game turns a slant word into heights inside a sector (y grows downwards, fx and fz are
// the position inside the sector, 0..1023; sx = low byte, sz = high byte, in clicks):
//   floor:   sz < 0: y -= sz * fz / 4        sz > 0: y += sz * (1023 - fz) / 4
//            sx < 0: y -= sx * fx / 4        sx > 0: y += sx * (1023 - fx) / 4
//   ceiling: sz < 0: y += sz * fz / 4        sz > 0: y -= sz * (1023 - fz) / 4
//            sx < 0: y += sx * (1023 - fx)/4 sx > 0: y -= sx * fx / 4
// The sector's floor byte is the floor's highest point and its ceiling byte the ceiling's lowest.
//
// Floor: a negative step makes the floor go down towards z1 (or x1), a positive one makes it rise
// towards z1 (x1). So class 1 "falls 2 clicks from z0 to z1" is sz = -2, class 2 is sz = +2,
// 3 and 4 are -4/+4; class 5 "rises 2 clicks from x0 to x1" is sx = +2, 6 is -2, 7 and 8 +4/-4.
//
// Ceiling: a ceiling shape hangs down from the ceiling by the shape's corner heights, so class 1
// (hanging 2 clicks at z0, none at z1) is lowest at z0 and rises towards z1: sz < 0 does that, so
// sz = -2, and class 2 gives +2 as on the floor. Along x the game's ceiling formula is mirrored:
// class 5 (hanging nothing at x0, 2 clicks at x1) is lowest at x1, which needs sx < 0, so the
// x steps of the ceiling are the floor's with the sign turned: 5 -> -2, 6 -> +2, 7 -> -4, 8 -> +4.
SlopeSteps FloorSlant(int c) {
    switch (c) {
        case 1: return {0, -2};
        case 2: return {0, 2};
        case 3: return {0, -4};
        case 4: return {0, 4};
        case 5: return {2, 0};
        case 6: return {-2, 0};
        case 7: return {4, 0};
        case 8: return {-4, 0};
        default: return {0, 0};
    }
}

SlopeSteps CeilingSlant(int c) {
    SlopeSteps s = FloorSlant(c);
    s.x = int8_t(-s.x);
    return s;
}

std::vector<uint16_t> MakeFloorTable() {
    const uint16_t last = SlopeIndexTable[kSlopeClassCount - 1][kSlopeClassCount - 1];
    std::vector<uint16_t> t(last + 4, 0);
    for (int f = 0; f < kSlopeClassCount; ++f)
        for (int c = 0; c < kSlopeClassCount; ++c) {
            if (f == 0 && c == 0) continue;
            uint16_t* e = &t[SlopeIndexTable[f][c]];
            if (f != 0) {
                *e++ = kFloorSlantFunction | (c == 0 ? kFloorDataEndBit : 0);
                *e++ = SlantWord(FloorSlant(f));
            }
            if (c != 0) {
                *e++ = kCeilingSlantFunction | kFloorDataEndBit;
                *e++ = SlantWord(CeilingSlant(c));
            }
        }
    return t;
}

}  // namespace vm
