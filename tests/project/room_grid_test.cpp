/*
 * Checks how a room's sector grid is laid out anew and how one sector value is written along a
 * line of cells. The tests fill a room with known values, call the editing function, then read the
 * sectors back through SectorOffset, which counts down the rows of column 1 before going on to
 * column 2. Room numbers, rows and columns start at 1, while the sector arrays start at 0. A
 * refused call is checked as closely as an accepted one, because it has to leave the room's
 * contents alone.
 */
#include <gtest/gtest.h>

#include "project/editing.h"
#include "project/room_grid.h"
#include "support/project_fixture.h"

namespace vm {
namespace {

// A wall has no open space: floor and ceiling meet at the room's height. It also carries no links,
// no box and no floor data, so a leftover from the old sector makes this fail.
bool IsWall(const TrSector& t, int height) {
    return t.floor == height && t.ceiling == height && t.room_below == kNoRoom && t.room_above == kNoRoom &&
           t.box_index == 0xFFFF && t.floor_data_index == 0;
}

// Starts from a 4 by 4 room with foreign values, so a field that InitRoomGrid forgets to set shows
// up as a mismatch in the larger 10 by 6 grid.
TEST(InitRoomGrid, GivesNewSectorsAndAnOuterWall) {
    auto p = NewProject();
    EditorRoom& r = test::FillRoom(*p, 2, 4, 4, "Old");  // sectors full of other values
    r.ambient_light = 9;
    r.default_floor_texture = 5;
    r.default_ceiling_texture = -1;
    for (int w = 0; w < 4; ++w) {
        r.default_floor_wall_texture[w] = 40 + w;
        r.default_ceiling_wall_texture[w] = 50 + w;
    }
    test::AddView(r, 1, 1, 1, 1, 2, 3);
    r.sectors[0].portal_mark = 2;
    p->current_room = 1;

    ASSERT_TRUE(InitRoomGrid(*p, 2, 10, 6, 32, 3));
    EXPECT_EQ(p->current_room, 2);
    EXPECT_EQ(r.num_z_sectors, 10);
    EXPECT_EQ(r.num_x_sectors, 6);
    EXPECT_EQ(r.pos_y, 32);
    EXPECT_EQ(r.height, 3);
    EXPECT_EQ(r.num_portal_views, 1);  // views are not touched
    int walls = 0, open = 0;
    for (int c = 1; c <= 6; ++c)
        for (int row = 1; row <= 10; ++row) {
            const int i = SectorOffset(10, c, row);
            const TrSector& t = r.tr_sectors[i];
            const EditorSector& e = r.sectors[i];
            // The outer ring of 10 rows by 6 columns has 2*10 + 2*6 - 4 = 28 sectors, which leaves
            // 8*4 = 32 open ones inside.
            const bool ring = c == 1 || c == 6 || row == 1 || row == 10;
            if (ring) {
                EXPECT_TRUE(IsWall(t, 3)) << c << "," << row;
                ++walls;
            } else {
                EXPECT_EQ(t.floor, 0);
                EXPECT_EQ(t.ceiling, 3);
                EXPECT_EQ(t.room_below, kNoRoom);
                EXPECT_EQ(t.room_above, kNoRoom);
                EXPECT_EQ(t.box_index, 0xFFFF);
                ++open;
            }
            EXPECT_EQ(e.floor_shape, 0);
            EXPECT_EQ(e.ceiling_shape, 0);
            // Slot 2 takes the room's default surface texture; slots 0, 1, 3 and 4 take the four
            // default wall textures in order.
            const int32_t floor_tex[5] = {40, 41, 5, 42, 43};
            const int32_t ceiling_tex[5] = {50, 51, -1, 52, 53};
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(e.floor_textures[k], floor_tex[k]);
                EXPECT_EQ(e.ceiling_textures[k], ceiling_tex[k]);
                EXPECT_EQ(e.floor_lights[k], 9);
                EXPECT_EQ(e.ceiling_lights[k], 9);
            }
        }
    EXPECT_EQ(walls, 28);
    EXPECT_EQ(open, 32);
    EXPECT_EQ(r.sectors[0].portal_mark, 2);  // other sector fields keep their values
}

TEST(InitRoomGrid, RefusesBadHeightsAndSizesButStillSelectsTheRoom) {
    struct Case {
        int nz, nx, pos_y, height;
        bool accepted;
    };
    // Position and height may add up to 64 at most: 60 + 4 and 1 + 63 pass, 61 + 4 is refused.
    // Position 0, height 0, 32 rows and 0 columns are refused too.
    const Case cases[] = {
        {4, 4, 60, 4, true},   {4, 4, 61, 4, false}, {4, 4, 0, 3, false}, {4, 4, 10, 0, false},
        {31, 31, 1, 63, true}, {32, 4, 10, 3, false}, {4, 0, 10, 3, false}, {40, 40, 10, 3, false},
    };
    auto p = NewProject();
    auto before = NewEditBuffers();
    for (const Case& c : cases) {
        // Refilled for each case, since an accepted call rewrites the sectors the next comparison
        // relies on.
        test::FillRoom(*p, 3, 5, 5, "Keep");
        CopyRoom(before->undo_room, p->room(3));
        // Set away from 3 so that the check after the call proves the selection moved, even on
        // refusal.
        p->current_room = 1;
        EXPECT_EQ(InitRoomGrid(*p, 3, c.nz, c.nx, c.pos_y, c.height), c.accepted) << c.nz << "x" << c.nx;
        EXPECT_EQ(p->current_room, 3);
        if (!c.accepted) {
            EXPECT_TRUE(test::SameRoom(p->room(3), before->undo_room));
        }
    }
    // A room number out of range is different from a bad size: the selection stays where it was.
    p->current_room = 1;
    EXPECT_FALSE(InitRoomGrid(*p, 129, 4, 4, 10, 3));
    EXPECT_EQ(p->current_room, 1);
}

TEST(InitRoomGrid, ThreeByThreeHasOneOpenSector) {
    auto p = NewProject();
    p->room_count = 1;
    ASSERT_TRUE(InitRoomGrid(*p, 1, 3, 3, 10, 3));
    int open = 0;
    // Adds 1 for each sector with its floor below its ceiling; the ring takes 8 of the 9.
    for (int i = 0; i < 9; ++i) open += p->room(1).tr_sectors[i].floor < p->room(1).tr_sectors[i].ceiling;
    EXPECT_EQ(open, 1);
    EXPECT_LT(p->room(1).tr_sectors[SectorOffset(3, 2, 2)].floor, 3);
}

TEST(FillSectorLine, SetsEveryCellOfStraightAndDiagonalRunsInsideTheGrid) {
    auto p = NewProject();
    EditorRoom& r = test::FillRoom(*p, 1, 5, 4, "R");
    const TrSector mark{0x7777, 7, 7, 7, 7, 7};
    // Draws the grid as text, one row of the room per group, with '#' where the marker was
    // written.
    auto marked = [&] {
        std::string cells;
        for (int row = 1; row <= 5; ++row) {
            for (int c = 1; c <= 4; ++c) cells += r.tr_sectors[SectorOffset(5, c, row)].floor_data_index == 0x7777 ? '#' : '.';
            cells += '/';
        }
        return cells;
    };
    FillSectorLine(mark, r, 2, 1, 2, 5);  // column 2, rows 1..5
    EXPECT_EQ(marked(), ".#../.#../.#../.#../.#../");
    test::FillRoom(*p, 1, 5, 4, "R");
    FillSectorLine(mark, r, 1, 3, 4, 3);  // row 3, columns 1..4
    EXPECT_EQ(marked(), "..../..../####/..../..../");
    test::FillRoom(*p, 1, 5, 4, "R");
    // From column 1, row 1 the line reaches column 3 at row 3, then goes down column 3 to row 5.
    FillSectorLine(mark, r, 1, 1, 3, 5);  // both advance, then rows alone
    EXPECT_EQ(marked(), "#.../.#../..#./..#./..#./");
    test::FillRoom(*p, 1, 5, 4, "R");
    FillSectorLine(mark, r, 3, 4, 9, 9);  // runs off the grid: nothing written outside it
    EXPECT_EQ(marked(), "..../..../..../..#./...#/");
    // The 5 by 4 room uses offsets 0 to 19, so a marker from 20 on would be a write past its grid.
    for (int i = 20; i < kMaxSectors; ++i) ASSERT_NE(r.tr_sectors[i].floor_data_index, 0x7777) << i;
    EXPECT_FALSE(SetSector(mark, r, 5, 1));
    EXPECT_FALSE(SetSector(mark, r, 1, 0));
    EXPECT_TRUE(SetSector(mark, r, 0, 2));  // column 0 counts as column 1
    EXPECT_EQ(r.tr_sectors[1].floor_data_index, 0x7777);
}

}  // namespace
}  // namespace vm
