/*
 * Checks MakeDoorway, which opens a passage from a picked wall sector of the current room into a
 * room overlapping that wall. Tests place rooms on a shared grid with Placed, make room 1 current,
 * run the command, then read back the sectors and portal views of both rooms, since a doorway is
 * written on both sides. Rooms must be placed and one made current before the call. Refusals are
 * told by a non-empty message, which is in code page 1250 and is converted before it is compared
 * with the UTF-8 literals here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "editing_fixture.h"
#include "project/doorway.h"
#include "project/text.h"

namespace vm {
namespace {

using test::Editing;
using ::testing::HasSubstr;

struct At {
    int column, row;
};

// Sizes come as rows (nz) before columns (nx), but positions as x before z. The reference points
// into the project held by the fixture, so a test sees through it what the command later changes.
EditorRoom& Placed(Editing& e, int n, int nz, int nx, int pos_x, int pos_z, int pos_y = 32, int height = 3) {
    EditorRoom& r = e.GridRoom(n, nz, nx, height);
    r.pos_x = pos_x;
    r.pos_z = pos_z;
    r.pos_y = uint8_t(pos_y);
    return r;
}

// The command takes this index, while Tr and Ed read the arrays through SectorOffset. The two are
// not interchangeable: in a 5 by 5 room the command refuses both 0 and 26.
int Picked(const EditorRoom& r, At a) { return SectorIndex(r.num_z_sectors, a.column, a.row); }
const TrSector& Tr(const EditorRoom& r, At a) { return r.tr_sectors[SectorOffset(r.num_z_sectors, a.column, a.row)]; }
const EditorSector& Ed(const EditorRoom& r, At a) { return r.sectors[SectorOffset(r.num_z_sectors, a.column, a.row)]; }

// Floor and ceiling count from the room's own bottom, so the two ends of one doorway can have
// different numbers. The link is stored as room number minus one: a door to room 2 holds 1 in
// room_above.
void ExpectDoor(const EditorRoom& r, At a, int to, int floor, int ceiling) {
    SCOPED_TRACE("sector column " + std::to_string(a.column) + " row " + std::to_string(a.row));
    EXPECT_EQ(Tr(r, a).room_above, to - 1);
    EXPECT_EQ(Ed(r, a).portal_mark, 2);
    EXPECT_EQ(Tr(r, a).room_below, kNoRoom);
    EXPECT_EQ(Tr(r, a).floor, floor);
    EXPECT_EQ(Tr(r, a).ceiling, ceiling);
}

// Unlike the sector link, a view stores the room number itself, so room 2 is 2 here. The index
// starts at 0, and the count is asserted first so that an unused view is not read as a result.
void ExpectView(const EditorRoom& r, int index, int side, int room, int width, int length, At anchor) {
    SCOPED_TRACE("view " + std::to_string(index + 1));
    ASSERT_GT(r.num_portal_views, index);
    const PortalView& v = r.portal_views[index];
    EXPECT_EQ(v.side, side);
    EXPECT_EQ(v.room, room);
    EXPECT_EQ(v.width, width);
    EXPECT_EQ(v.length, length);
    EXPECT_EQ(v.column, anchor.column);
    EXPECT_EQ(v.row, anchor.row);
}

// Column 4 of room 1 is at x = 10 + 4 - 1 = 13, which is column 13 - 8 + 1 = 6 of room 2, so
// columns 4 and 5 meet 6 and 7. The two wall rows don't coincide: room 1's row 10 lies on room 2's
// row 2, and room 2's row 1 on room 1's row 9. Each room therefore gets the door in its own wall.
TEST(Doorway, FrontWallLinksBothRoomsAndAddsViewsBothWays) {
    Editing e;
    EditorRoom& a = Placed(e, 1, 10, 10, 10, 10);
    // Room 2 continues room 1 towards +Z, overlapping it by two rows (its row 1 on room 1's row 9).
    EditorRoom& b = Placed(e, 2, 6, 8, 8, 18);
    e.MakeCurrent(1);
    const CommandResult r = MakeDoorway(e.p(), {Picked(a, {4, 10}), 2, 0});
    EXPECT_EQ(r.message, "");
    EXPECT_TRUE(r.redraw);
    EXPECT_THAT(Cp1250ToUtf8(r.notice), HasSubstr("pomieszczenia 2"));
    for (int c : {4, 5}) ExpectDoor(a, {c, 10}, 2, 0, 3);
    for (int c : {6, 7}) ExpectDoor(b, {c, 1}, 1, 0, 3);
    // The wall beside the opening stays a wall without links.
    for (At w : {At{3, 10}, At{6, 10}}) {
        EXPECT_EQ(Tr(a, w).room_above, kNoRoom);
        // A floor of 3 equals the room's height, so the sector is still filled from bottom to top.
        EXPECT_EQ(Tr(a, w).floor, 3);
    }
    ExpectView(a, 0, 1, 2, 2, 3, {4, 10});
    ExpectView(b, 0, 2, 1, 2, 3, {6, 1});
    EXPECT_EQ(r.portal_list.append, std::vector<std::string>{"Door #1"});
    EXPECT_EQ(r.portal_list.select, 0);

    // The same doorway again replaces the views instead of adding more.
    const CommandResult again = MakeDoorway(e.p(), {Picked(a, {4, 10}), 2, 0});
    EXPECT_EQ(again.message, "");
    EXPECT_EQ(a.num_portal_views, 1);
    EXPECT_EQ(b.num_portal_views, 1);
    EXPECT_TRUE(again.portal_list.append.empty());
}

// The sides are 1 for +Z, 2 for -Z, 3 for -X and 4 for +X, and the two rooms get opposite ones. A
// view on side 4 is anchored at the last row of the opening, one on side 3 at the first: in the
// right case, rows 3 to 5 of room 1 give anchor row 5, and rows 2 to 4 of room 2 give anchor row
// 2.
TEST(Doorway, SideWallsTakeTheOpeningCommonToBothHeights) {
    struct Case {
        const char* name;
        At first;        // in room 1
        int b_x, b_z;    // room 2's position
        int a_side, b_side;
        At a_anchor, b_anchor;
        std::vector<At> b_doors;
    };
    // Room 1: 8 rows by 6 columns at (10, 10), bottom 32, 3 high. Room 2: 5 by 5, bottom 33, 4 high.
    const Case cases[] = {
        {"right", {6, 3}, 14, 11, 4, 3, {6, 5}, {1, 2}, {{1, 2}, {1, 3}, {1, 4}}},
        {"left", {1, 3}, 7, 11, 3, 4, {1, 3}, {5, 4}, {{5, 2}, {5, 3}, {5, 4}}},
        {"back", {2, 1}, 10, 7, 2, 1, {2, 1}, {2, 5}, {{2, 5}, {3, 5}, {4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editing e;
        EditorRoom& a = Placed(e, 1, 8, 6, 10, 10, 32, 3);
        EditorRoom& b = Placed(e, 2, 5, 5, c.b_x, c.b_z, 33, 4);
        e.MakeCurrent(1);
        const CommandResult r = MakeDoorway(e.p(), {Picked(a, c.first), 3, 0});
        // A refusal ends the test here, before the checks below look at views that were not made.
        ASSERT_EQ(Cp1250ToUtf8(r.message), "");
        // Common height: bottom 33 to top 35, so 2 blocks; 1 above room 1's bottom, 0 above room 2's.
        ExpectView(a, 0, c.a_side, 2, 3, 2, c.a_anchor);
        ExpectView(b, 0, c.b_side, 1, 3, 2, c.b_anchor);
        for (const At& d : c.b_doors) ExpectDoor(b, d, 1, 0, 2);
        for (int i = 0; i < 3; ++i) {
            // Walls on sides 1 and 2 run along columns, those on 3 and 4 along rows, so the
            // opening grows from the first sector in a different direction.
            const At d = c.a_side <= 2 ? At{c.first.column + i, c.first.row} : At{c.first.column, c.first.row + i};
            ExpectDoor(a, d, 2, 1, 3);
            // Every door sector lies under its room's view of the other room.
            EXPECT_TRUE(ViewCovers(a.portal_views[0], 2, c.a_side, d.column, d.row));
        }
        for (const At& d : c.b_doors) EXPECT_TRUE(ViewCovers(b.portal_views[0], 1, c.b_side, d.column, d.row));
    }
}

// In the partial case columns 5 and 6 are at x 14 and 15, which are columns 7 and 8 of room 2.
// Column 8 is its corner, so one sector of two can open. The height case compares 32 to 35 with 40
// to 43, which share nothing.
TEST(Doorway, RefusedWithAReasonAndNothingChanged) {
    struct Case {
        const char* name;
        At first;
        int width;
        int b_x, b_z, b_y;
        bool third_room;  // a second room meeting the same wall
        // 0 states no preference. 1 names the current room, which can't be its own neighbour, so
        // the choice between rooms 2 and 3 stays open and the command refuses.
        int preferred;
        bool full_views;
        const char* reason;
    };
    // Room 1: 10 by 10 at (10, 10). Room 2 (6 by 8) in front of it at (8, 18) unless moved.
    const Case cases[] = {
        {"corner", {10, 10}, 1, 8, 18, 32, false, 0, false, "nie leży w ścianie"},
        {"inside", {5, 5}, 1, 8, 18, 32, false, 0, false, "nie leży w ścianie"},
        {"past the corner", {8, 10}, 3, 8, 18, 32, false, 0, false, "nie mieści się w ścianie"},
        {"no room there", {4, 10}, 2, 8, 30, 32, false, 0, false, "Żadne pomieszczenie"},
        {"touching in part", {5, 10}, 2, 8, 18, 32, false, 0, false, "w części przejścia (1 z 2)"},
        {"other height", {4, 10}, 2, 8, 18, 40, false, 0, false, "wspólnej wysokości"},
        {"two rooms", {4, 10}, 1, 8, 18, 32, true, 0, false, "pomieszczenia 2 i 3"},
        {"two rooms, other preferred", {4, 10}, 1, 8, 18, 32, true, 1, false, "Sąsiednie"},
        {"views full", {4, 10}, 2, 8, 18, 32, false, 0, true, "20 widoków"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editing e;
        Placed(e, 1, 10, 10, 10, 10);
        Placed(e, 2, 6, 8, c.b_x, c.b_z, c.b_y);
        if (c.third_room) Placed(e, 3, 6, 8, 9, 18);
        // Room 1 still has space for a view, but the doorway needs one in each room, so a full
        // room 2 must stop it before room 1 is changed.
        if (c.full_views) e.p().room(2).num_portal_views = kMaxPortalViews;
        e.MakeCurrent(1);
        // The head and the three rooms used: every other byte of the project is 0 and untouched.
        const std::size_t used = offsetof(EditorProject, rooms) + 3 * sizeof(EditorRoom);
        std::vector<char> before(used);
        // The copy is taken after the whole setup, including the filled view count, so a
        // difference found later can come from the command alone.
        std::memcpy(before.data(), &e.p(), used);
        const CommandResult r = MakeDoorway(e.p(), {Picked(e.p().room(1), c.first), c.width, c.preferred});
        EXPECT_THAT(Cp1250ToUtf8(r.message), HasSubstr(c.reason));
        EXPECT_FALSE(r.redraw);
        EXPECT_EQ(std::memcmp(before.data(), &e.p(), used), 0);
    }
}

// Rooms 2 and 3 both meet the picked sector, and the last argument settles which is linked. At x
// 13 it is column 13 - 9 + 1 = 5 of room 3. Room 2 must be left without a view.
TEST(Doorway, SeveralRoomsTakeTheNeighbourField) {
    Editing e;
    EditorRoom& a = Placed(e, 1, 10, 10, 10, 10);
    Placed(e, 2, 6, 8, 8, 18);
    EditorRoom& c = Placed(e, 3, 6, 8, 9, 18);
    e.MakeCurrent(1);
    const CommandResult r = MakeDoorway(e.p(), {Picked(a, {4, 10}), 1, 3});
    ASSERT_EQ(r.message, "");
    ExpectDoor(a, {4, 10}, 3, 0, 3);
    ExpectDoor(c, {5, 1}, 1, 0, 3);
    EXPECT_EQ(e.p().room(2).num_portal_views, 0);
}

// The first call is made before a room is current. The others bracket the valid range of a 5 by 5
// room, whose 25 sectors are numbered from 1.
TEST(Doorway, NoCurrentRoomOrSector) {
    Editing e;
    EXPECT_NE(MakeDoorway(e.p(), {1, 1, 0}).message, "");
    Placed(e, 1, 5, 5, 0, 0);
    e.MakeCurrent(1);
    EXPECT_NE(MakeDoorway(e.p(), {0, 1, 0}).message, "");
    EXPECT_NE(MakeDoorway(e.p(), {26, 1, 0}).message, "");
}

}  // namespace
}  // namespace vm
