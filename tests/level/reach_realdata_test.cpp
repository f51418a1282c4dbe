// "Can it reach?" on the games' own levels: every way found keeps the rules the games search
// by, and every break names a move that really breaks them.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/boxes.h"
#include "level/level_file.h"
#include "level/reach.h"

namespace vm {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

bool Lists(const TrLevel& level, int a, int b) {
    const std::vector<int> l = OverlapList(level, a);
    return std::find(l.begin(), l.end(), b) != l.end();
}

TEST(ReachRealData, WaysKeepTheRulesAndBreaksBreakThem) {
    for (const char* name : {"TR1_TEST1.PHD", "DEMO2.TUB", "TR2_TEST1.TR2", "TR3_TEST1.TR2"}) {
        SCOPED_TRACE(name);
        if (!std::filesystem::exists(RealLevel(name))) GTEST_SKIP() << "real level file " << RealLevel(name) << " is not present";
        auto level = NewLevel();
        ASSERT_EQ(LoadLevel(RealLevel(name), *level, LevelPart::kCounts), kLevelDone);
        // Every open sector with a box; a fixed sample of them as starts and goals (the sanitizer
        // pass runs this unoptimised).
        std::vector<GridSector> places;
        for (int r = 0; r < level->num_rooms; ++r) {
            const TrRoom& room = level->rooms[std::size_t(r)];
            for (int i = 0; i < room.num_x_sectors; ++i)
                for (int j = 0; j < room.num_z_sectors; ++j)
                    if (SectorBoxNumber(*level, room.sectors[std::size_t(i * room.num_z_sectors + j)]) >= 0)
                        places.push_back({r, i, j});
        }
        ASSERT_FALSE(places.empty());
        int reachable = 0, broken = 0;
        const CreatureClass creatures[] = {DefaultCreatureClass(level->kind),
                                           CreatureClassOfType(level->kind, level->kind >= kKindTr2 ? 45 : 15, "climber")};
        for (const CreatureClass& c : creatures)
            for (std::size_t g = 0; g < places.size(); g += 41)
                for (std::size_t f = 0; f < places.size(); f += 7) {
                    const ReachResult r = FindReach(*level, places[f], places[g], c, false);
                    ASSERT_NE(r.reason, ReachBreak::kNoSector);
                    const auto& zone = level->zones[std::size_t(r.zone_array)];
                    if (r.reachable) {
                        ++reachable;
                        ASSERT_FALSE(r.path.empty());
                        EXPECT_EQ(r.path.front(), r.from_box);
                        EXPECT_EQ(r.path.back(), r.to_box);
                        EXPECT_EQ(zone[std::size_t(r.from_box)], zone[std::size_t(r.to_box)]);
                        for (std::size_t i = 0; i + 1 < r.path.size(); ++i) {
                            const int a = r.path[i], b = r.path[i + 1];
                            // The games search from the goal: the box nearer the goal lists the one before it.
                            EXPECT_TRUE(Lists(*level, b, a)) << a << " -> " << b;
                            const int change = BoxFloorOf(*level, a) - BoxFloorOf(*level, b);
                            EXPECT_LE(change, c.step);
                            EXPECT_GE(change, c.drop);
                            EXPECT_EQ(zone[std::size_t(b)], zone[std::size_t(r.to_box)]);
                        }
                        continue;
                    }
                    ++broken;
                    if (r.reason == ReachBreak::kStep) {
                        const int change = BoxFloorOf(*level, r.break_from) - BoxFloorOf(*level, r.break_to);
                        EXPECT_TRUE(change > c.step || change < c.drop) << change;
                        EXPECT_EQ(r.clicks * 256, change / 256 * 256);
                        EXPECT_TRUE(Lists(*level, r.break_to, r.break_from));
                    }
                    if (r.reason == ReachBreak::kStep || r.reason == ReachBreak::kDoorBox || r.reason == ReachBreak::kWater) {
                        ASSERT_FALSE(r.path.empty());
                        EXPECT_EQ(r.path.front(), r.from_box);
                        EXPECT_EQ(r.path.back(), r.break_from);
                    }
                }
        EXPECT_GT(reachable, 0);
        EXPECT_GT(broken, 0);
    }
}

}  // namespace
}  // namespace vm
