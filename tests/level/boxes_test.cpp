// The floor a sector's box gets from the sector's floor data: flat floors, slopes of each fall
// and direction, ceiling slopes, Tomb Raider 3 triangles.
#include <gtest/gtest.h>

#include <vector>

#include "level/boxes.h"
#include "level/level.h"

namespace vm {
namespace {

constexpr uint16_t kEnd = 0x8000;

uint16_t Tilt(int x, int z) { return uint16_t(uint8_t(int8_t(x)) | uint16_t(uint8_t(int8_t(z))) << 8); }

TEST(SectorBoxFloor, TheMeanOfTheCornersRoundedDownToAClick) {
    struct Case {
        const char* what;
        int kind;
        std::vector<uint16_t> list;  // the sector's floor data from word 1
        int8_t floor;
        int box_floor;
        bool sloped;
    };
    const Case cases[] = {
        {"flat", kKindTr1, {}, -4, -1024, false},
        {"1 click along x, rising", kKindTr1, {kEnd | 2, Tilt(1, 0)}, -4, -768, true},
        {"1 click along z, falling", kKindTr2, {kEnd | 2, Tilt(0, -1)}, 3, 1024, true},
        {"2 clicks along z", kKindTr1, {kEnd | 2, Tilt(0, -2)}, -4, -768, true},
        {"2 clicks along x", kKindTr3, {kEnd | 2, Tilt(2, 0)}, 0, 256, true},
        {"3 clicks", kKindTub, {kEnd | 2, Tilt(-3, 0)}, -4, -512, true},
        {"4 clicks", kKindTr1, {kEnd | 2, Tilt(0, 4)}, -4, -512, true},
        {"1 and 2 clicks both ways", kKindTr1, {kEnd | 2, Tilt(1, -2)}, -4, -512, true},
        {"2 and 2 clicks both ways", kKindTr2, {kEnd | 2, Tilt(-2, 2)}, -4, -512, true},
        {"a ceiling slope over a flat floor", kKindTr1, {kEnd | 3, Tilt(0, 2)}, -4, -1024, false},
        {"a floor slope under a ceiling slope", kKindTr1, {2, Tilt(0, 2), kEnd | 3, Tilt(3, 0)}, -4, -768, true},
        {"a passage, then a floor slope", kKindTr1, {1, 5, kEnd | 2, Tilt(0, 2)}, -4, -768, true},
        {"a slope word of no tilt", kKindTr1, {kEnd | 2, 0}, -4, -1024, false},
        // Two triangles that make one plane falling 2 clicks along z: as the slope would.
        {"triangles in one plane", kKindTr3, {kEnd | 8, 0x0022}, -4, -768, true},
        {"ceiling triangles over a flat floor", kKindTr3, {kEnd | 9, 0x0022}, -4, -1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto level = NewLevel();
        level->kind = c.kind;
        level->floor_data[0] = 0;
        for (std::size_t i = 0; i < c.list.size(); ++i) level->floor_data[1 + i] = c.list[i];
        level->num_floor_data = uint32_t(1 + c.list.size());
        TrSector s{};
        s.floor_data_index = c.list.empty() ? 0 : 1;
        s.floor = c.floor;
        s.ceiling = -20;
        EXPECT_EQ(SectorBoxFloor(*level, s), c.box_floor);
        EXPECT_EQ(ReadSectorFloorFacts(*level, s).sloped, c.sloped);
    }
}

}  // namespace
}  // namespace vm
