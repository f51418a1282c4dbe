// "Can it reach?" on small built projects: two rooms joined by a doorway, the way through it,
// and each thing that breaks it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "compile/floor_boxes.h"
#include "level/reach.h"
#include "project/floor_table.h"
#include "support/build_fixture.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

// Room 1 (10 rows x 5 columns) and room 2 beside it, joined by a doorway from row 5, `width`
// rows wide; `raise` lifts room 2's floor by that many clicks, `water` floods room 2.
struct TwoRooms : test::CompiledProject {
    explicit TwoRooms(int kind, int raise = 0, bool water = false, int width = 2) : CompiledProject(kind) {
        MakeBuildRoom(*project, 1, 10, 5);
        EditorRoom& r2 = MakeBuildRoom(*project, 2, 10, 5);
        r2.pos_x = 13;
        r2.water = water;
        EditorRoom& r1 = project->room(1);
        for (int z = 5; z < 5 + width; ++z) {
            Ed(r1, 5, z).portal_mark = 2;
            Tr(r1, 5, z).room_above = 1;
            Ed(r2, 1, z).portal_mark = 2;
            Tr(r2, 1, z).room_above = 0;
        }
        Compile();
        for (int x = 2; x <= 4; ++x)
            for (int z = 2; z <= 9; ++z) Sector(2, x, z).floor = int8_t(Sector(2, x, z).floor - raise);
    }
    void Boxes() {
        BuildFloorData(*level, *project, MakeFloorTable());
        BuildBoxes(*level);
    }
    void Door(int type) {
        // In room 1's column 4 row 5, facing +x, towards the passage.
        TrEntity24 door{};
        door.type = int16_t(type);
        door.room = 0;
        door.x = level->rooms[0].x + 3 * 1024 + 512;
        door.z = level->rooms[0].z + 4 * 1024 + 512;
        door.angle = int16_t(-0x4000);
        level->num_entities = 1;
        level->entities24[0] = door;
        level->entities22[0] = NarrowEntity(door);
    }
    ReachResult Reach(const CreatureClass& c) { return FindReach(*level, {0, 1, 1}, {1, 3, 8}, c, false); }
    int Box(int room, int x, int z) { return SectorBoxNumber(*level, Sector(room, x, z)); }
};

TEST(Reach, ThroughADoorwayBoxByBox) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        TwoRooms t(kind);
        t.Boxes();
        const ReachResult r = t.Reach(DefaultCreatureClass(kind));
        ASSERT_TRUE(r.reachable) << ReachReasonText(*t.level, {0, 1, 1}, {1, 3, 8}, DefaultCreatureClass(kind), r);
        EXPECT_EQ(r.reason, ReachBreak::kNone);
        // From the strip above the doorway, into the doorway's strip, into room 2.
        EXPECT_EQ(r.path, (std::vector<int>{t.Box(1, 2, 2), t.Box(1, 2, 5), t.Box(2, 3, 8)}));
        EXPECT_EQ(r.from_zone, r.to_zone);
        // The same place at both ends: one box.
        EXPECT_EQ(FindReach(*t.level, {0, 1, 1}, {0, 2, 2}, DefaultCreatureClass(kind), false).path,
                  std::vector<int>{t.Box(1, 2, 2)});
    }
}

// Room 2 lies `raise` clicks higher: a creature climbs it only within its step, and says by how much.
TEST(Reach, AStepTooHighNamesItsClicks) {
    struct Case {
        int kind, raise, type;  // type -1: the default creature
        bool reachable;
    };
    const Case cases[] = {
        {kKindTr1, 1, -1, true},   {kKindTr1, 2, -1, false}, {kKindTr1, 2, 15, true},  // TR1 ape: 2 clicks
        {kKindTr2, 3, -1, false},  {kKindTr2, 3, 45, true},  {kKindTr2, 4, 36, false},  // yeti 4, spider 2
        {kKindTr3, 4, 35, true},   {kKindTr3, 5, 35, false},                           // lizard man: 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.raise << " clicks, type " << c.type);
        TwoRooms t(c.kind, c.raise);
        t.Boxes();
        const CreatureClass creature = c.type < 0 ? DefaultCreatureClass(c.kind) : CreatureClassOfType(c.kind, c.type, "x");
        const ReachResult r = t.Reach(creature);
        EXPECT_EQ(r.reachable, c.reachable);
        if (c.reachable) continue;
        EXPECT_EQ(r.reason, ReachBreak::kStep);
        EXPECT_EQ(r.clicks, c.raise);
        EXPECT_EQ(r.break_to, t.Box(2, 3, 8));
        EXPECT_EQ(r.path, (std::vector<int>{t.Box(1, 2, 2), t.Box(1, 2, 5)}));
        EXPECT_NE(ReachText(*t.level, {0, 1, 1}, {1, 3, 8}, creature, false, r)
                      .find("reason: a step of " + std::to_string(c.raise) + " clicks up"),
                  std::string::npos);
        // Back down it is a drop: too deep for the creature, or within its drop but in another
        // zone of its array, which the games do not follow into.
        const ReachResult back = FindReach(*t.level, {1, 3, 8}, {0, 1, 1}, creature, false);
        EXPECT_FALSE(back.reachable);
        if (-c.raise * 256 < creature.drop) {
            EXPECT_EQ(back.reason, ReachBreak::kStep);
            EXPECT_EQ(back.clicks, -c.raise);
        } else {
            EXPECT_EQ(back.reason, ReachBreak::kZone);
        }
    }
}

// A door in the doorway: its box is blockable, closed while the door is shut; a big creature
// never goes there at all.
TEST(Reach, ADoorBoxBreaksTheWay) {
    struct Case {
        int kind, door, creature;
    };
    for (const Case& c : {Case{kKindTr1, 57, -1}, Case{kKindTr1, 57, 18}, Case{kKindTr2, 106, 214}, Case{kKindTr3, 131, -1}}) {
        SCOPED_TRACE(c.kind);
        TwoRooms t(c.kind, 0, false, 1);
        t.Door(c.door);
        t.Boxes();
        const CreatureClass creature =
            c.creature < 0 ? DefaultCreatureClass(c.kind) : CreatureClassOfType(c.kind, c.creature, "big");
        EXPECT_EQ(creature.avoids_blockable, c.creature >= 0);
        const ReachResult r = FindReach(*t.level, {0, 1, 4}, {1, 3, 4}, creature, false);
        EXPECT_FALSE(r.reachable);
        EXPECT_EQ(r.reason, ReachBreak::kDoorBox);
        const int door_box = t.Box(1, 4, 5), across = t.Box(2, 2, 5);
        EXPECT_TRUE(r.break_to == door_box || r.break_to == across) << r.break_to;
        EXPECT_NE(ReachText(*t.level, {0, 1, 4}, {1, 3, 4}, creature, false, r).find("door's blockable box"),
                  std::string::npos);
    }
}

// Water in room 2: ground creatures never cross; a swimmer keeps to the water.
TEST(Reach, WaterPartsDryFloorFromWater) {
    TwoRooms t(kKindTr2, 0, true);
    t.Boxes();
    const ReachResult r = t.Reach(DefaultCreatureClass(kKindTr2));
    EXPECT_FALSE(r.reachable);
    EXPECT_EQ(r.reason, ReachBreak::kWater);
    const CreatureClass shark = CreatureClassOfType(kKindTr2, 25, "Shark");
    EXPECT_TRUE(shark.fly);
    const ReachResult swim = FindReach(*t.level, {1, 3, 8}, {1, 1, 1}, shark, false);
    EXPECT_TRUE(swim.reachable);
    EXPECT_EQ(FindReach(*t.level, {1, 3, 8}, {0, 1, 1}, shark, false).reason, ReachBreak::kWater);
}

TEST(Reach, PlacesThatAreNotThereOrCarryNoBox) {
    TwoRooms t(kKindTr1);
    t.Boxes();
    const CreatureClass c = DefaultCreatureClass(kKindTr1);
    EXPECT_EQ(FindReach(*t.level, {0, 0, 0}, {1, 3, 8}, c, false).reason, ReachBreak::kNoBox);  // the wall ring
    EXPECT_EQ(FindReach(*t.level, {0, 1, 1}, {2, 0, 0}, c, false).reason, ReachBreak::kNoSector);
    EXPECT_EQ(FindReach(*t.level, {0, 5, 1}, {1, 3, 8}, c, false).reason, ReachBreak::kNoSector);
    EXPECT_EQ(FindReach(*t.level, {0, 0, 0}, {7, 0, 0}, c, false).reason, ReachBreak::kNoSector);
}

// Many starts to one goal share the searches: each start gets the answer it gets alone, whether
// reached, broken by a step or water, or on no box.
TEST(Reach, ManyStartsGetTheAnswersTheyGetAlone) {
    for (const bool water : {false, true}) {
        TwoRooms t(kKindTr2, water ? 0 : 4, water);
        t.Boxes();
        const CreatureClass c = DefaultCreatureClass(kKindTr2);
        std::vector<GridSector> starts;
        for (int room = 0; room < 2; ++room)
            for (int x = 0; x < 6; ++x)
                for (int z = 0; z < 10; ++z) starts.push_back({room, x, z});  // x = 5 lies outside the rooms
        const std::vector<ReachResult> all = FindReachFrom(*t.level, starts, {0, 2, 3}, c, false);
        ASSERT_EQ(all.size(), starts.size());
        std::set<ReachBreak> seen;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const ReachResult one = FindReachFrom(*t.level, {starts[i]}, {0, 2, 3}, c, false)[0];
            const ReachResult& a = all[i];
            SCOPED_TRACE(testing::Message() << "start " << i);
            EXPECT_EQ(a.reachable, one.reachable);
            EXPECT_EQ(a.reason, one.reason);
            EXPECT_EQ(a.from_box, one.from_box);
            EXPECT_EQ(a.from_zone, one.from_zone);
            EXPECT_EQ(a.path, one.path);
            EXPECT_EQ(a.break_from, one.break_from);
            EXPECT_EQ(a.break_to, one.break_to);
            EXPECT_EQ(a.clicks, one.clicks);
            seen.insert(a.reason);
        }
        // The table holds every kind of answer it is meant to.
        EXPECT_TRUE(seen.count(ReachBreak::kNone));
        EXPECT_TRUE(seen.count(ReachBreak::kNoBox));
        EXPECT_TRUE(seen.count(ReachBreak::kNoSector));
        EXPECT_TRUE(seen.count(water ? ReachBreak::kWater : ReachBreak::kStep));
    }
}

}  // namespace
}  // namespace vm
