// Boxes, overlaps and zones built from compiled rooms, and the rules a level's boxes keep.
#include <gtest/gtest.h>

#include <algorithm>

#include "compile/build_error.h"
#include "compile/floor_boxes.h"
#include "compile/pathfinding.h"
#include "compile/room_compiler.h"
#include "level/box_rules.h"
#include "level/level_check.h"
#include "level/reach.h"
#include "project/floor_table.h"
#include "project/shapes.h"
#include "support/build_fixture.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::OpenAllSectors;
using test::Tr;

// A project compiled into a level of the kind; Boxes() runs the floor data and the boxes.
struct Built : test::CompiledProject {
    explicit Built(int kind = kKindTr1) : CompiledProject(kind) {}
    void Boxes() {
        BuildFloorData(*level, *project, MakeFloorTable());
        BuildBoxes(*level);
    }
    int Box(int room, int x, int z) { return SectorBoxNumber(*level, Sector(room, x, z)); }
    std::vector<int> List(int box) { return OverlapList(*level, box); }
    uint16_t Zone(int array, int box) { return level->zones[std::size_t(array)][std::size_t(box)]; }
    // The box of room 3's sector (x, z), room 3 lying where room 2 lies.
    int Level3Box(int x, int z) { return Box(3, x, z); }
    // Boxes in sectors, relative to room `room`: {x0, z0, x1, z1}, max exclusive (the Tomb Raider 1
    // form holds the last unit inside).
    std::vector<int> Rect(int room, int box) {
        const TrRoom& r = level->rooms[std::size_t(room - 1)];
        const TrBox20& b = level->boxes20[std::size_t(box)];
        return {(b.x_min - r.x) / 1024, (b.z_min - r.z) / 1024, (b.x_max + 1 - r.x) / 1024, (b.z_max + 1 - r.z) / 1024};
    }
};

bool Lists(Built& b, int a, int m) {
    const std::vector<int> l = b.List(a);
    return std::find(l.begin(), l.end(), m) != l.end();
}

// The rule counts of the built level, with its problems.
BoxRuleCounts Rules(const TrLevel& level, std::vector<std::string>& problems) {
    problems.clear();
    return CheckBoxRules(level, problems, 50);
}

TEST(BuildBoxes, AFlatFloorIsOneBox) {
    struct Case {
        int nz, nx;
        bool open_ring;
    };
    for (const Case& c : {Case{5, 4, false}, Case{31, 31, true}, Case{1, 1, true}}) {
        SCOPED_TRACE(c.nz * 100 + c.nx);
        Built b;
        EditorRoom& r = MakeBuildRoom(*b.project, 1, c.nz, c.nx);
        if (c.open_ring) OpenAllSectors(r);
        for (int k = 0; k < r.sector_count(); ++k)  // no ceiling faces, so that the vertices fit
            std::fill(std::begin(r.sectors[k].ceiling_textures), std::end(r.sectors[k].ceiling_textures), -1);
        b.Compile();
        b.Boxes();
        ASSERT_EQ(b.level->num_boxes, 1u);
        const int edge = c.open_ring ? 0 : 1;
        EXPECT_EQ(b.Rect(1, 0), (std::vector<int>{edge, edge, c.nx - edge, c.nz - edge}));
        EXPECT_EQ(b.level->boxes20[0].true_floor, 0);
        // The world form's maximum is the last unit inside, as in the games' Tomb Raider 1 levels;
        // the sector form's is the first sector past the box.
        const TrRoom& room = b.level->rooms[0];
        EXPECT_EQ(b.level->boxes20[0].x_max, room.x + (c.nx - edge) * 1024 - 1);
        EXPECT_EQ(b.level->boxes20[0].z_max, room.z + (c.nz - edge) * 1024 - 1);
        EXPECT_EQ(b.level->boxes8[0].x_max, room.x / 1024 + c.nx - edge);
        EXPECT_EQ(b.level->boxes8[0].z_min, room.z / 1024 + edge);
        // Every open sector carries the box; the wall ring none.
        EXPECT_EQ(b.Box(1, 1 + edge, 1 + edge), 0);
        EXPECT_EQ(b.Box(1, c.nx - edge, c.nz - edge), 0);
        if (!c.open_ring) {
            EXPECT_EQ(b.Sector(1, 1, 1).box_index, 0xFFFF);
        }
        // A box that touches no other lists itself alone: the games read one entry at least.
        EXPECT_EQ(b.List(0), std::vector<int>{0});
        EXPECT_EQ(b.level->num_zone_boxes, 1u);
        EXPECT_EQ(b.Zone(kGroundZone1, 0), 1);
        EXPECT_EQ(b.Zone(kAltFlyZone, 0), 1);
    }
}

// Rectangles grow column by column, each along z and then along x; a raised middle sector
// leaves five boxes, and it lists its four neighbours.
TEST(BuildBoxes, RectanglesGrowAlongZThenX) {
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
    OpenAllSectors(r);
    b.Compile();
    b.Sector(1, 2, 2).floor = int8_t(b.Sector(1, 2, 2).floor - 1);
    b.Boxes();
    ASSERT_EQ(b.level->num_boxes, 5u);
    EXPECT_EQ(b.Rect(1, 0), (std::vector<int>{0, 0, 1, 3}));
    EXPECT_EQ(b.Rect(1, 1), (std::vector<int>{1, 0, 3, 1}));
    EXPECT_EQ(b.Rect(1, 2), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(b.Rect(1, 3), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(b.Rect(1, 4), (std::vector<int>{2, 1, 3, 2}));
    EXPECT_EQ(b.level->boxes20[2].true_floor, -256);
    EXPECT_EQ(b.List(2), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(b.List(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.Box(1, 3, 2), 4);
    // The last entry of each list carries the end mark, and no other.
    const uint32_t start = uint16_t(b.level->boxes20[2].overlap_index);
    EXPECT_EQ(b.level->overlaps[start + 3], 0x8004);
    EXPECT_EQ(b.level->overlaps[start + 2], 3);
}

// Two sectors whose floors differ by `clicks`: they overlap at any height; ground zone j joins
// them only within its step.
TEST(BuildBoxes, ZonesJoinBoxesWithinTheirStep) {
    struct Case {
        int kind;
        int clicks;
        std::vector<bool> joined;  // ground zones 1.. of the kind
    };
    const Case cases[] = {
        {kKindTr1, 1, {true, true}},  {kKindTr1, 2, {false, true}}, {kKindTr1, 3, {false, false}},
        {kKindTub, 2, {false, true}}, {kKindTr2, 1, {true, true, true, true}},
        {kKindTr2, 2, {false, true, true, true}}, {kKindTr2, 3, {false, false, true, true}},
        {kKindTr2, 4, {false, false, false, true}}, {kKindTr3, 5, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.clicks << " clicks");
        Built b(c.kind);
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 2, 1);
        OpenAllSectors(r);
        b.Compile();
        b.Sector(1, 1, 2).floor = int8_t(-c.clicks);
        b.Boxes();
        ASSERT_EQ(b.level->num_boxes, 2u);
        EXPECT_EQ(b.level->boxes20[1].true_floor, -c.clicks * 256);
        EXPECT_EQ(b.List(0), std::vector<int>{1});
        EXPECT_EQ(b.List(1), std::vector<int>{0});
        const std::vector<ZoneStep> steps = GroundZoneSteps(c.kind);
        ASSERT_EQ(steps.size(), c.joined.size());
        for (std::size_t j = 0; j < steps.size(); ++j) {
            EXPECT_EQ(steps[j].step, 256 * int(j + 1));
            EXPECT_EQ(b.Zone(steps[j].array, 0), 1);
            EXPECT_EQ(b.Zone(steps[j].array, 1), c.joined[j] ? 1 : 2) << "ground zone " << j + 1;
            // Without alternate rooms the flipped arrays are the normal ones.
            EXPECT_EQ(b.Zone(steps[j].array + kAltGroundZone1, 1), b.Zone(steps[j].array, 1));
        }
        EXPECT_EQ(b.Zone(kFlyZone, 1), 1);
        std::vector<std::string> problems;
        Rules(*b.level, problems);
        EXPECT_TRUE(problems.empty()) << problems[0];
    }
}

// Room 1 (columns 10..14) and room 2 (columns 13..17) overlap by two columns; each has a passage
// sector in its wall ring leading into the other's first open column.
void Corridor(Built& b, bool water, int second_floor_clicks) {
    MakeBuildRoom(*b.project, 1, 3, 5);
    EditorRoom& r2 = MakeBuildRoom(*b.project, 2, 3, 5);
    r2.pos_x = 13;
    r2.water = water;
    EditorRoom& r1 = b.project->room(1);
    Ed(r1, 5, 2).portal_mark = 2;
    Tr(r1, 5, 2).room_above = 1;
    Ed(r2, 1, 2).portal_mark = 2;
    Tr(r2, 1, 2).room_above = 0;
    b.Compile();
    for (int x = 2; x <= 4; ++x) b.Sector(2, x, 2).floor = int8_t(b.Sector(2, x, 2).floor - second_floor_clicks);
    b.Boxes();
}

TEST(BuildBoxes, PassagesLinkTheBoxesOfTwoRooms) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        Built b(kind);
        Corridor(b, false, 0);
        ASSERT_EQ(b.level->num_boxes, 2u);
        EXPECT_EQ(b.Rect(1, 0), (std::vector<int>{1, 1, 4, 2}));
        EXPECT_EQ(b.Rect(2, 1), (std::vector<int>{1, 1, 4, 2}));
        // The passage sectors carry the box they lead into.
        EXPECT_EQ(b.Box(1, 5, 2), 1);
        EXPECT_EQ(b.Box(2, 1, 2), 0);
        EXPECT_EQ(b.List(0), std::vector<int>{1});
        EXPECT_EQ(b.List(1), std::vector<int>{0});
        for (int a : {kGroundZone1, kGroundZone2, kFlyZone}) {
            EXPECT_EQ(b.Zone(a, 0), 1);
            EXPECT_EQ(b.Zone(a, 1), 1);
        }
        std::vector<std::string> problems;
        const BoxRuleCounts counts = Rules(*b.level, problems);
        EXPECT_TRUE(problems.empty()) << problems[0];
        EXPECT_EQ(counts.sector_pairs, 6u);  // two inside each room, one each way through the passage
        EXPECT_TRUE(CheckLevel(*b.level).ok());
    }
}

// Overlaps link across a passage at any height; zones part by height and by water.
TEST(BuildBoxes, HeightsAndWaterPartTheZonesNotTheOverlaps) {
    struct Case {
        bool water;
        int clicks;
        bool ground1, fly;  // joined
    };
    for (const Case& c : {Case{false, 8, false, true}, Case{true, 0, false, false}, Case{false, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.water << " " << c.clicks);
        Built b(kKindTr2);
        Corridor(b, c.water, c.clicks);
        ASSERT_EQ(b.level->num_boxes, 2u);
        EXPECT_EQ(b.List(0), std::vector<int>{1});
        EXPECT_EQ(b.List(1), std::vector<int>{0});
        EXPECT_EQ(b.Zone(kGroundZone1, 1) == b.Zone(kGroundZone1, 0), c.ground1);
        EXPECT_EQ(b.Zone(kGroundZone4, 1) == b.Zone(kGroundZone4, 0), c.ground1 || (!c.water && c.clicks <= 4));
        EXPECT_EQ(b.Zone(kFlyZone, 1) == b.Zone(kFlyZone, 0), c.fly);
        std::vector<std::string> problems;
        Rules(*b.level, problems);
        EXPECT_TRUE(problems.empty()) << problems[0];
    }
}

// A sector open to the room below carries the box of the sector it leads down to; an opening
// onto no room gets a box of its own at the deepest floor.
TEST(BuildBoxes, AnOpeningCarriesTheBoxFoundBelow) {
    for (int kind : {kKindTr1, kKindTr3}) {
        SCOPED_TRACE(kind);
        Built b(kind);
        EditorRoom& top = MakeBuildRoom(*b.project, 1, 3, 3, 32, 3);
        OpenAllSectors(top);
        EditorRoom& below = MakeBuildRoom(*b.project, 2, 3, 3, 28, 4);
        below.pos_x = top.pos_x;
        OpenAllSectors(below);
        EditorRoom& lone = MakeBuildRoom(*b.project, 3, 3, 3, 32, 3);
        OpenAllSectors(lone);
        Tr(below, 2, 2).floor = 1;     // a block above room 2's bottom, still below room 1's floor
        Tr(top, 2, 2).room_below = 1;  // room 2, counted from 0
        Tr(lone, 3, 3).room_below = 0;  // room 1 does not lie under room 3
        b.Compile();
        b.Boxes();
        const int pit = b.Box(1, 2, 2);
        EXPECT_EQ(pit, b.Box(2, 2, 2));
        EXPECT_EQ(b.level->boxes20[std::size_t(pit)].true_floor, b.Sector(2, 2, 2).floor * 256);
        // The box holds the sector, and the floors around the opening overlap it.
        const std::vector<int> rect = b.Rect(1, pit);
        EXPECT_TRUE(rect[0] <= 1 && rect[2] >= 2 && rect[1] <= 1 && rect[3] >= 2);
        for (int x : {1, 3}) EXPECT_TRUE(Lists(b, b.Box(1, x, 2), pit) && Lists(b, pit, b.Box(1, x, 2))) << x;
        const int own = b.Box(3, 3, 3);
        EXPECT_EQ(b.Rect(3, own), (std::vector<int>{2, 2, 3, 3}));
        EXPECT_EQ(b.level->boxes20[std::size_t(own)].true_floor, kDeepestBoxFloor);
        std::vector<std::string> problems;
        Rules(*b.level, problems);
        EXPECT_TRUE(problems.empty()) << problems[0];
    }
}

TEST(BuildBoxes, TombRaider3SectorsAddressBoxesInSixteens) {
    Built b(kKindTr3);
    MakeBuildRoom(*b.project, 1, 4, 4);  // box 0
    MakeBuildRoom(*b.project, 2, 4, 4);  // box 1
    b.Compile();
    b.Boxes();
    EXPECT_EQ(b.Sector(2, 2, 3).box_index, 1 * 16);
    EXPECT_EQ(b.Sector(2, 1, 1).box_index, 0xFFF0);
}

// Rooms of 31 x 31 open sectors whose floors alternate like a chessboard: a box per sector.
void Chessboard(Built& b, int rooms) {
    for (int n = 1; n <= rooms; ++n) {
        EditorRoom& r = MakeBuildRoom(*b.project, n, 31, 31);
        r.pos_x = 31 * (n - 1);
        OpenAllSectors(r);
        for (int k = 0; k < r.sector_count(); ++k)
            std::fill(std::begin(r.sectors[k].ceiling_textures), std::end(r.sectors[k].ceiling_textures), -1);
    }
    b.Compile();
    for (int n = 1; n <= rooms; ++n)
        for (int x = 1; x <= 31; ++x)
            for (int z = 1; z <= 31; ++z) b.Sector(n, x, z).floor = int8_t((x + z) % 2);
}

TEST(BuildBoxes, RefusesMoreBoxesOrOverlapsThanTheLevelCanHold) {
    struct Case {
        int kind;
        int rooms;
        const char* what;
    };
    const Case cases[] = {{kKindTr3, 3, "2883 boxes, more than the 2047 a Tomb Raider 3 level"},
                          {kKindTr1, 6, "5766 boxes, more than the 5000 a Tomb Raider 1 level"},
                          {kKindTr2, 5, "18600 box overlaps, more than the 15000 a level can hold"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Built b(c.kind);
        Chessboard(b, c.rooms);
        BuildFloorData(*b.level, *b.project, MakeFloorTable());
        b.level->num_boxes = 7;
        try {
            BuildBoxes(*b.level);
            FAIL();
        } catch (const BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
        EXPECT_EQ(b.level->num_boxes, 7u);  // nothing changed
    }
}

// A project that cannot fit names the five rooms that cost the most, costliest first: the
// chessboard rooms (961 boxes, 3720 overlaps each), not room 2, one flat box.
TEST(BuildBoxes, ARefusalNamesTheRoomsThatCostTheMost) {
    struct Case {
        int kind;
        const char* what;
    };
    const Case cases[] = {
        {kKindTr3, "2047 a Tomb Raider 3 level can hold; the rooms that cost the most: room 1 (961 boxes), room 3 "
                   "(961 boxes), room 4 (961 boxes), room 5 (961 boxes), room 6 (961 boxes)"},
        {kKindTr2, "15000 a level can hold; the rooms that cost the most: room 1 (961 boxes, 3720 overlaps), room 3 "
                   "(961 boxes, 3720 overlaps), room 4 (961 boxes, 3720 overlaps), room 5 (961 boxes, 3720 overlaps), "
                   "room 6 (961 boxes, 3720 overlaps)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Built b(c.kind);
        Chessboard(b, 6);
        for (int x = 1; x <= 31; ++x)
            for (int z = 1; z <= 31; ++z) b.Sector(2, x, z).floor = 0;
        BuildFloorData(*b.level, *b.project, MakeFloorTable());
        try {
            BuildBoxes(*b.level);
            FAIL();
        } catch (const BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("room 2 "), std::string::npos) << e.what();
        }
    }
}

// Within the Tomb Raider 3 limit, and no list starts at 0x7FF, which the game reads as none.
TEST(BuildBoxes, TombRaider3ListsStartAnywhereButAt0x7FF) {
    Built b(kKindTr3);
    Chessboard(b, 2);
    b.Boxes();
    ASSERT_EQ(b.level->num_boxes, 1922u);
    EXPECT_EQ(b.Sector(2, 31, 31).box_index, 1921 * 16);
    EXPECT_GE(b.level->num_overlaps, 2u * 3720u);
    for (uint32_t i = 0; i < b.level->num_boxes; ++i) ASSERT_NE(b.level->boxes20[i].overlap_index, 0x7FF) << i;
    std::vector<std::string> problems;
    const BoxRuleCounts counts = Rules(*b.level, problems);
    EXPECT_TRUE(problems.empty()) << problems[0];
    EXPECT_EQ(counts.lists, 1922u);
}

TEST(BuildBoxes, SectorBytesOfTombRaider2And3BoxesBoundTheRoomPositions) {
    struct Case {
        int kind;
        int pos_x, pos_z;
        bool fits;
    };
    const Case cases[] = {{kKindTr2, 224, 0, true},  {kKindTr2, 225, 0, false}, {kKindTr3, 0, 250, false},
                          {kKindTr3, -1, 0, false},  {kKindTr1, 225, 0, true},  {kKindTr1, -5, 1000, true}};
    for (const Case& c : cases) {
        Built b(c.kind);
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 20, 31);
        r.pos_x = c.pos_x;
        r.pos_z = c.pos_z;
        b.Compile();
        SCOPED_TRACE(c.pos_x);
        if (c.fits) {
            BuildBoxes(*b.level);
            EXPECT_EQ(b.level->boxes20[0].x_min, (c.pos_x + 1) * 1024);
        } else {
            try {
                BuildBoxes(*b.level);
                FAIL();
            } catch (const BuildError& e) {
                EXPECT_NE(std::string(e.what()).find("level reach only sectors 0 to 255"), std::string::npos) << e.what();
            }
        }
    }
}

// An alternate room (from an items file) stands in for its room in the flipped arrays.
TEST(BuildZones, FlippedArraysFollowTheAlternateRooms) {
    Built b(kKindTr1);
    Corridor(b, false, 0);
    MakeBuildRoom(*b.project, 3, 3, 5);  // the alternate of room 2, away from the others
    b.Compile();
    b.Boxes();
    ASSERT_EQ(b.level->num_boxes, 3u);
    EXPECT_EQ(b.Zone(kGroundZone1, 1), b.Zone(kGroundZone1, 0));
    EXPECT_EQ(b.Zone(kAltGroundZone1, 1), b.Zone(kAltGroundZone1, 0));
    b.level->rooms[1].alternate_room = 2;
    BuildZones(*b.level);
    // Normal state: rooms 1 and 2 joined; room 3 is out of it. Flipped: room 2 is out of it.
    EXPECT_EQ(b.Zone(kGroundZone1, 1), b.Zone(kGroundZone1, 0));
    EXPECT_NE(b.Zone(kAltGroundZone1, 1), b.Zone(kAltGroundZone1, 0));
    EXPECT_NE(b.Zone(kAltFlyZone, 1), b.Zone(kAltFlyZone, 0));
    std::vector<std::string> problems;
    Rules(*b.level, problems);
    EXPECT_TRUE(problems.empty()) << problems[0];
}

// Room 1 (columns 10..14) and room 2 (13..17), 10 rows each (open rows 2..9), joined by a
// doorway of `width` rows from row `first`: passage sectors in room 1's column 5 and room 2's
// column 1. Room 3 lies at room 2's place (a possible alternate), with the same doorway back.
void Doorway(Built& b, int first, int width, bool third = false) {
    MakeBuildRoom(*b.project, 1, 10, 5);
    EditorRoom& r2 = MakeBuildRoom(*b.project, 2, 10, 5);
    r2.pos_x = 13;
    EditorRoom& r1 = b.project->room(1);
    for (int z = first; z < first + width; ++z) {
        Ed(r1, 5, z).portal_mark = 2;
        Tr(r1, 5, z).room_above = 1;
        Ed(r2, 1, z).portal_mark = 2;
        Tr(r2, 1, z).room_above = 0;
    }
    if (third) {
        EditorRoom& r3 = MakeBuildRoom(*b.project, 3, 10, 5);
        r3.pos_x = 13;
        for (int z = first; z < first + width; ++z) {
            Ed(r3, 1, z).portal_mark = 2;
            Tr(r3, 1, z).room_above = 0;
        }
    }
    b.Compile();
}

// What every built level keeps: no box rule broken, no linked pair whose edge is closed in part.
void ExpectSoundBoxes(Built& b) {
    std::vector<std::string> problems;
    const BoxRuleCounts counts = Rules(*b.level, problems);
    EXPECT_EQ(counts.problems, 0u) << (problems.empty() ? "" : problems[0]);
    const LevelCheck check = CheckLevel(*b.level);
    EXPECT_EQ(check.boxes.problems, 0u);
    EXPECT_GT(check.boxes.edge_pairs, 0u);
    EXPECT_EQ(check.boxes.closed_edges, 0u) << (check.closed_edges.empty() ? "" : check.closed_edges[0]);
}

// A doorway narrower than the wall cuts room 1 into strips across it: the strip in front of the
// doorway links to room 2's box, the others do not, and every pair of floors through the doorway
// is linked and zoned together.
TEST(BuildBoxes, DoorwaysLinkOnlyAlongOpenFloor) {
    struct Case {
        int first, width;
        unsigned boxes;
    };
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3})
        for (const Case& c : {Case{5, 1, 4}, Case{5, 2, 4}, Case{2, 2, 3}, Case{2, 8, 2}}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", doorway rows " << c.first << " + " << c.width);
            Built b(kind);
            Doorway(b, c.first, c.width);
            b.Boxes();
            EXPECT_EQ(b.level->num_boxes, c.boxes);
            const int beyond = b.Box(2, 2, c.first);
            for (int z = 2; z <= 9; ++z) {
                const int here = b.Box(1, 4, z);
                const bool doorway = z >= c.first && z < c.first + c.width;
                EXPECT_EQ(Lists(b, here, beyond), doorway) << "row " << z;
                if (doorway) {
                    EXPECT_TRUE(Lists(b, beyond, here)) << "row " << z;
                    EXPECT_EQ(b.Zone(kGroundZone1, here), b.Zone(kGroundZone1, beyond));
                    EXPECT_EQ(b.Zone(kAltGroundZone1, here), b.Zone(kAltGroundZone1, beyond));
                }
            }
            // The strip in front of the doorway is the doorway's width, across the whole room.
            if (c.width < 8) {
                EXPECT_EQ(b.Rect(1, b.Box(1, 4, c.first)), (std::vector<int>{1, c.first - 1, 4, c.first - 1 + c.width}));
            }
            // The whole room is one zone with the room beyond.
            EXPECT_EQ(b.Zone(kGroundZone1, b.Box(1, 2, 2)), b.Zone(kGroundZone1, b.Box(1, 2, 9)));
            ExpectSoundBoxes(b);
        }
}

// An L-shaped floor and a flat room without doorways: boxes that meet along open floor only.
TEST(BuildBoxes, AnLShapedRoomKeepsItsLinks) {
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 8, 8);
    MakeBuildRoom(*b.project, 2, 6, 6);  // flat, alone: one box
    b.Compile();
    for (int x = 5; x <= 7; ++x)
        for (int z = 5; z <= 7; ++z) b.Sector(1, x, z).floor = b.Sector(1, x, z).ceiling;  // the L's missing corner
    (void)r;
    b.Boxes();
    ASSERT_EQ(b.level->num_boxes, 3u);
    EXPECT_EQ(b.Rect(1, 0), (std::vector<int>{1, 1, 4, 7}));
    EXPECT_EQ(b.Rect(1, 1), (std::vector<int>{4, 1, 7, 4}));
    EXPECT_EQ(b.List(0), std::vector<int>{1});
    EXPECT_EQ(b.List(1), std::vector<int>{0});
    EXPECT_EQ(b.List(2), std::vector<int>{2});
    ExpectSoundBoxes(b);
}

// A row of three sectors: flat floor, a slope rising from it, and flat floor at the slope's top.
// The slope's box lies half its fall below its top (the mean of its corners, as in the games'
// levels): a creature of step 256 walks up a 2-click slope, not a 4-click one, which the
// climbing classes take.
TEST(BuildBoxes, ASlopesBoxLiesHalfItsFallBelowItsTop) {
    struct Case {
        bool along_x;
        uint8_t slope, top;  // the slope's shape and the flat block at its top
        int fall;            // clicks
    };
    const Case cases[] = {{true, 11, 3, 2}, {false, 8, 3, 2}, {true, 15, 1, 4}, {false, 10, 1, 4}};
    for (int kind : {kKindTr1, kKindTr2, kKindTr3})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", shape " << int(c.slope));
            Built b(kind);
            EditorRoom& r = MakeBuildRoom(*b.project, 1, c.along_x ? 3 : 5, c.along_x ? 5 : 3);
            auto at = [&](int n) { return c.along_x ? std::pair{2 + n, 2} : std::pair{2, 2 + n}; };
            const auto [sx, sz] = at(1);
            const auto [tx, tz] = at(2);
            Ed(r, sx, sz).floor_shape = c.slope;
            Tr(r, sx, sz).floor_data_index = SlopeIndexFor(c.slope, 0);
            Ed(r, tx, tz).floor_shape = c.top;
            b.Compile();
            b.Boxes();
            ASSERT_EQ(b.level->num_boxes, 3u);
            const int low = b.Box(1, at(0).first, at(0).second), slope = b.Box(1, sx, sz), high = b.Box(1, tx, tz);
            EXPECT_EQ(b.Sector(1, sx, sz).floor, -c.fall);  // the floor byte is the slope's top
            EXPECT_EQ(BoxFloorOf(*b.level, low), 0);
            EXPECT_EQ(BoxFloorOf(*b.level, slope), -c.fall * 128);
            EXPECT_EQ(BoxFloorOf(*b.level, high), -c.fall * 256);
            EXPECT_EQ(b.List(slope), (std::vector<int>{std::min(low, high), std::max(low, high)}));
            const bool walks = c.fall == 2;
            EXPECT_EQ(b.Zone(kGroundZone1, low) == b.Zone(kGroundZone1, high), walks);
            EXPECT_EQ(b.Zone(kGroundZone2, low), b.Zone(kGroundZone2, high));
            // The way up, box by box, for the default creature and one that climbs 2 clicks.
            const GridSector from{0, at(0).first - 1, at(0).second - 1}, to{0, tx - 1, tz - 1};
            const ReachResult up = FindReach(*b.level, from, to, DefaultCreatureClass(kind), false);
            EXPECT_EQ(up.reachable, walks);
            if (walks) {
                EXPECT_EQ(up.path, (std::vector<int>{low, slope, high}));
            } else {
                EXPECT_EQ(up.reason, ReachBreak::kStep);
                EXPECT_EQ(up.clicks, 2);
            }
            const CreatureClass climber{512, -512, false, false, "climber"};
            EXPECT_TRUE(FindReach(*b.level, from, to, climber, false).reachable);
            ExpectSoundBoxes(b);
        }
}

// A door in a doorway: its own sector and the one across the passage become boxes of one sector,
// blockable, linked to the floors around; the rest of the room grows around them.
TEST(BuildBoxes, DoorsStandOnBlockableBoxesOfTheirOwn) {
    struct Case {
        int kind, door_type;
    };
    for (const Case& c : {Case{kKindTr1, 57}, Case{kKindTr2, 106}, Case{kKindTr3, 131}}) {
        SCOPED_TRACE(c.kind);
        Built b(c.kind);
        Doorway(b, 5, 1);
        // The door stands in room 1's column 4 row 5, facing +x, towards the passage.
        TrEntity24 door{};
        door.type = int16_t(c.door_type);
        door.room = 0;
        const TrRoom& r1 = b.level->rooms[0];
        door.x = r1.x + 3 * 1024 + 512;
        door.z = r1.z + 4 * 1024 + 512;
        door.angle = int16_t(-0x4000);
        b.level->num_entities = 1;
        b.level->entities24[0] = door;
        b.level->entities22[0] = NarrowEntity(door);
        b.Boxes();
        const int own = b.Box(1, 4, 5), across = b.Box(2, 2, 5);
        EXPECT_EQ(b.Rect(1, own), (std::vector<int>{3, 4, 4, 5}));
        EXPECT_EQ(b.Rect(2, across), (std::vector<int>{1, 4, 2, 5}));
        for (int box = 0; box < int(b.level->num_boxes); ++box) {
            const int16_t index = c.kind >= kKindTr2 ? b.level->boxes8[std::size_t(box)].overlap_index
                                                     : b.level->boxes20[std::size_t(box)].overlap_index;
            EXPECT_EQ((uint16_t(index) & 0x8000) != 0, box == own || box == across) << "box " << box;
        }
        EXPECT_TRUE(Lists(b, own, across) && Lists(b, across, own));
        EXPECT_TRUE(Lists(b, own, b.Box(1, 3, 5)) && Lists(b, across, b.Box(2, 3, 5)));
        EXPECT_EQ(b.Zone(kGroundZone1, own), b.Zone(kGroundZone1, b.Box(1, 2, 2)));
        ExpectSoundBoxes(b);
        // Not a door: no box of its own.
        b.level->entities24[0].type = b.level->entities22[0].type = 0;
        BuildBoxes(*b.level);
        EXPECT_EQ(b.Box(1, 4, 5), b.Box(1, 2, 5));
    }
}

// A room with an alternate: the doorway links to both rooms' boxes; the normal zones join room 1
// with room 2, the flipped ones with room 3 — whether one room names the other (items file) or
// both name each other (the script's alternate command).
TEST(BuildBoxes, PassagesIntoAnAlternateLinkInTheFlippedZones) {
    for (bool mutual : {false, true}) {
        SCOPED_TRACE(mutual);
        Built b(kKindTr2);
        Doorway(b, 5, 2, true);
        b.level->rooms[1].alternate_room = 2;
        if (mutual) b.level->rooms[2].alternate_room = 1;
        b.Boxes();
        const int here = b.Box(1, 4, 5), normal = b.Box(2, 2, 5), flipped = b.Level3Box(2, 5);
        ASSERT_NE(normal, flipped);
        EXPECT_EQ(here, b.Box(1, 4, 6));
        EXPECT_TRUE(Lists(b, here, normal) && Lists(b, here, flipped));
        EXPECT_TRUE(Lists(b, flipped, here));
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(b.Zone(kGroundZone1 + j, here), b.Zone(kGroundZone1 + j, normal));
            EXPECT_NE(b.Zone(kGroundZone1 + j, here), b.Zone(kGroundZone1 + j, flipped));
            EXPECT_EQ(b.Zone(kAltGroundZone1 + j, here), b.Zone(kAltGroundZone1 + j, flipped));
            EXPECT_NE(b.Zone(kAltGroundZone1 + j, here), b.Zone(kAltGroundZone1 + j, normal));
        }
        ExpectSoundBoxes(b);
    }
}

// The edge rule finds a linked pair whose shared edge a wall closes in part.
TEST(BoxRules, FindLinkedBoxesAcrossAWall) {
    Built b;
    Doorway(b, 2, 8);
    b.Boxes();
    ASSERT_EQ(b.level->num_boxes, 2u);
    BoxRuleCounts counts;
    std::vector<std::string> texts;
    CheckBoxEdges(*b.level, counts, texts, 10);
    EXPECT_EQ(counts.edge_pairs, 1u);
    EXPECT_EQ(counts.closed_edges, 0u);
    // Room 1's passage in row 4 walled up: the boxes stay linked across it.
    TrSector& s = b.Sector(1, 5, 4);
    s.floor_data_index = 0;
    s.floor = s.ceiling;
    CheckBoxEdges(*b.level, counts, texts, 10);
    EXPECT_EQ(counts.closed_edges, 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "box 0 and box 1 are linked, but 1 of the 8 sectors of their shared edge cannot be crossed: "
                        "beside room 1, sector column 4 row 4");
    const LevelCheck check = CheckLevel(*b.level);
    EXPECT_TRUE(check.ok());  // told apart: the games' own levels have a few
    EXPECT_EQ(check.boxes.closed_edges, 1u);
    EXPECT_EQ(check.closed_edges, texts);
}

// Each rule finds its fault in a level that breaks it.
TEST(BoxRules, FindWhatBreaksThem) {
    struct Case {
        const char* name;
        void (*spoil)(TrLevel&);
        const char* problem;
    };
    const Case cases[] = {
        {"one-way list",
         [](TrLevel& lv) { lv.overlaps[uint16_t(lv.boxes20[1].overlap_index)] = 0x8001; },
         "room 1, sector column 4 row 2 (box 0) and room 2, sector column 2 row 2 (box 1): neighbouring floors within a "
         "click whose boxes do not list each other"},
        {"lists itself",
         [](TrLevel& lv) {
             lv.overlaps[0] = 1;
             lv.overlaps[1] = 0x8000;
             lv.num_overlaps = 3;
             lv.overlaps[2] = 0x8000;
             lv.boxes20[1].overlap_index = 2;
         },
         "box 0 lists itself among its overlaps"},
        {"zone joins", [](TrLevel& lv) { lv.zones[kGroundZone1][2] = 1; },
         "ground zone 1 1 joins box 0 and box 2, which no overlaps within 256 join"},
        {"flipped fly joins", [](TrLevel& lv) { lv.zones[kAltFlyZone][2] = 1; },
         "flipped fly zone 1 joins box 0 and box 2, which no overlaps join"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built b(kKindTr1);
        Corridor(b, false, 0);
        MakeBuildRoom(*b.project, 3, 3, 5);
        b.Compile();
        b.Boxes();
        ASSERT_EQ(b.level->num_boxes, 3u);
        std::vector<std::string> problems;
        ASSERT_EQ(Rules(*b.level, problems).problems, 0u);
        c.spoil(*b.level);
        const BoxRuleCounts counts = Rules(*b.level, problems);
        EXPECT_GE(counts.problems, 1u);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << (problems.empty() ? "" : problems[0]);
        const LevelCheck check = CheckLevel(*b.level);
        EXPECT_EQ(check.boxes.problems, counts.problems);
        EXPECT_GE(check.total, counts.problems);
    }
}

}  // namespace
}  // namespace vm
