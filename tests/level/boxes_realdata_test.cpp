// The games' own levels give the box of every sloped sector the floor SectorBoxFloor finds, the mean
// of its corners rounded down to a click, whatever its fall and direction; a flat floor under a
// sloped ceiling keeps its own height. (Flat floors in general are left out: in one of the levels
// two single sectors lie a click above the box of the floor around them.)
#include <gtest/gtest.h>

#include <filesystem>

#include "level/boxes.h"
#include "level/level_file.h"

namespace vm {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

TEST(BoxesRealData, SlopedSectorsBoxesLieAtTheFloorSectorBoxFloorFinds) {
    for (const char* name : {"CUT1.PHD", "TR1_TEST1.PHD", "DEMO2.TUB", "TR2_TEST1.TR2", "TR3_TEST1.TR2"}) {
        SCOPED_TRACE(name);
        if (!std::filesystem::exists(RealLevel(name))) GTEST_SKIP() << "real level file " << RealLevel(name) << " is not present";
        auto level = NewLevel();
        ASSERT_EQ(LoadLevel(RealLevel(name), *level, LevelPart::kCounts), kLevelDone);
        int sloped = 0, under_ceiling_slopes = 0;
        for (int r = 0; r < level->num_rooms; ++r) {
            const TrRoom& room = level->rooms[std::size_t(r)];
            for (int k = 0; k < room.num_x_sectors * room.num_z_sectors; ++k) {
                const TrSector& s = room.sectors[std::size_t(k)];
                const int b = SectorBoxNumber(*level, s);
                // Sectors on their own floor: open, with a box, neither an opening nor a passage.
                if (s.floor == s.ceiling || s.floor == -127 || s.room_below != kNoRoom || b < 0) continue;
                const SectorFloorFacts f = ReadSectorFloorFacts(*level, s);
                if (f.portal_room >= 0) continue;
                const bool ceiling_slope = s.floor_data_index != 0 && (level->floor_data[s.floor_data_index] & 0x1F) == 3;
                if (!f.sloped && !ceiling_slope) continue;
                ++(f.sloped ? sloped : under_ceiling_slopes);
                if (!f.sloped) EXPECT_EQ(SectorBoxFloor(*level, s), s.floor * 256);
                EXPECT_EQ(BoxFloorOf(*level, b), SectorBoxFloor(*level, s)) << "room " << r << " sector " << k;
            }
        }
        EXPECT_GT(sloped, 0);
        EXPECT_GT(under_ceiling_slopes, 0);
    }
}

}  // namespace
}  // namespace vm
