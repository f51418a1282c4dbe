#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "editing_fixture.h"
#include "project/sector_editing.h"
#include "project/shapes.h"
#include "project/text.h"
#include "support/project_fixture.h"

namespace vm {
namespace {

using test::Editing;

// Turns shapes and links off so that a test sees texture changes alone, without the height and
// room number checks getting in the way.
ClickSettings TexturesOnly(int floor_texture) {
    ClickSettings s;
    s.lay_shapes = false;
    s.lay_portals = false;
    s.floor_texture = floor_texture;
    return s;
}

// The left button keeps its default, which counts as pressed. Ctrl sends the click to the ceiling
// instead of the floor, and Shift turns a slope.
CommandResult Click(Editing& e, const ClickSettings& s, int picked, bool ctrl = false, bool shift = false) {
    ClickModifiers m;
    m.ctrl = ctrl;
    m.shift = shift;
    return SectorClick(e.p(), e.scene, e.b(), s, PortalViewSettings{}, m, picked);
}

// Sectors are numbered down the columns, so a BackFront run adds 1 per step and a LeftRight run
// adds the number of rows. With 4 rows, 3 to 7 passes from the end of column 1 into column 2,
// while 3, 7, 11 stops because 15 is beyond the 12 sectors.
TEST(SectorClick, RepeatRunsStayInsideTheRoom) {
    struct Case {
        RunDirection direction;
        int start, count;
        std::vector<int> sectors;
    };
    const Case cases[] = {
        {RunDirection::BackFront, 3, 5, {3, 4, 5, 6, 7}},
        {RunDirection::BackFront, 3, 20, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {RunDirection::LeftRight, 3, 5, {3, 7, 11}},
        {RunDirection::LeftRight, 6, 1, {6}},
        {RunDirection::BackFront, 12, 1000, {12}},
    };
    for (const Case& c : cases) {
        Editing e;
        e.GridRoom(1, 4, 3);  // 4 rows, 3 columns
        e.MakeCurrent(1);
        ClickSettings s = TexturesOnly(100);
        s.direction = c.direction;
        s.repeat_count = c.count;
        CommandResult r = Click(e, s, c.start);
        EXPECT_TRUE(r.redraw);
        EXPECT_EQ(r.status_text, SectorStatusText(4, c.start));
        std::vector<int> changed;
        // Looks at the whole array, not just the room's 12 sectors, to catch a run that writes too
        // far. Setting 100 is stored as 99.
        for (int s_ = 1; s_ <= kMaxSectors; ++s_)
            if (e.p().room(1).sectors[s_ - 1].floor_textures[2] == 99) changed.push_back(s_);
        EXPECT_EQ(changed, c.sectors) << "start " << c.start << " count " << c.count;
    }
}

// Both parts come from the sector number less one: for 25 with 10 rows, 24 / 10 + 1 = 3 and 24 %
// 10 + 1 = 5. Sector 30 is the edge case, the last row of column 3 and not the start of column 4.
TEST(SectorClick, StatusTextNamesColumnAndRow) {
    EXPECT_EQ(SectorStatusText(10, 25), " Column:3 Row:5");
    EXPECT_EQ(SectorStatusText(10, 30), " Column:3 Row:10");
    EXPECT_EQ(SectorStatusText(4, 3), " Column:1 Row:3");
}

// Slot 2 is the surface and the other four are walls. Floor texture 5 becomes 4 and wall texture 0
// becomes -1; on the ceiling 8 and 9 become 7 and 8.
TEST(SectorClick, TexturesGoToWallAndSurfaceSlots) {
    Editing e;
    e.GridRoom(1, 4, 4);
    e.MakeCurrent(1);
    ClickSettings s = TexturesOnly(5);
    s.floor_wall_texture = 0;  // none
    s.ceiling_texture = 8;
    s.ceiling_wall_texture = 9;
    Click(e, s, 6);
    Click(e, s, 7, /*ctrl=*/true);
    const EditorSector& a = e.p().room(1).sectors[5];
    EXPECT_EQ(std::vector<int>(a.floor_textures, a.floor_textures + 5), (std::vector<int>{-1, -1, 4, -1, -1}));
    const EditorSector& b = e.p().room(1).sectors[6];
    EXPECT_EQ(std::vector<int>(b.ceiling_textures, b.ceiling_textures + 5), (std::vector<int>{8, 8, 7, 8, 8}));
}

// Heights are whole units and shapes are quarter units called clicks. A floor block needs selected
// height + its shape + the ceiling's hanging shape to fit into the room's height; equality is
// allowed.
TEST(SectorClick, HeightCheckAcceptsTheTopAndRefusesAboveIt) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    e.MakeCurrent(1);
    const int s = 6;  // column 2, row 2: floor 0, ceiling 3
    e.scene.selected_height = 2;
    ClickSettings shape;
    shape.selected_shape = 1;  // 4 clicks
    shape.lay_textures = false;
    shape.lay_portals = false;

    // Block height 2 + 4 clicks = 3, exactly the ceiling, so it is accepted.
    CommandResult ok = Click(e, shape, s);
    EXPECT_TRUE(ok.message.empty());
    EXPECT_EQ(r.tr_sectors[s - 1].floor, 2);
    EXPECT_EQ(r.sectors[s - 1].floor_shape, 1);

    r.sectors[s - 1].ceiling_shape = 4;  // hangs one click: 3 + 0.25 > 3
    // The accepted click raised the floor, so it is put back by hand; the refusal can then be seen
    // to leave both floor fields at 0.
    r.sectors[s - 1].floor_shape = 0;
    r.tr_sectors[s - 1].floor = 0;
    CommandResult refused = Click(e, shape, s);
    EXPECT_EQ(refused.message, " Invalid height!! ");
    EXPECT_FALSE(refused.redraw);
    EXPECT_TRUE(refused.status_text.empty());
    EXPECT_EQ(r.tr_sectors[s - 1].floor, 0);
    EXPECT_EQ(r.sectors[s - 1].floor_shape, 0);

    // Ceiling: depth sel + shape against the floor's top.
    r.sectors[s - 1].ceiling_shape = 0;
    r.tr_sectors[s - 1].floor = 1;
    r.sectors[s - 1].floor_shape = 4;  // floor top 1.25
    // On a ceiling click the selected height is a depth measured down from the top, so depth 1 in
    // a room of height 3 puts the ceiling at 2.
    e.scene.selected_height = 1;
    shape.selected_shape = 3;  // 2 clicks: depth 1.5, 1.5 + 1.25 <= 3
    EXPECT_TRUE(Click(e, shape, s, /*ctrl=*/true).message.empty());
    EXPECT_EQ(r.tr_sectors[s - 1].ceiling, 2);
    EXPECT_EQ(r.sectors[s - 1].ceiling_shape, 3);
    // One unit of shape instead of half makes the sum 3.25. The ceiling shape from the click
    // before must survive the refusal.
    shape.selected_shape = 1;  // depth 2, 2 + 1.25 > 3
    EXPECT_EQ(Click(e, shape, s, true).message, " Invalid height!! ");
    EXPECT_EQ(r.sectors[s - 1].ceiling_shape, 3);
}

// The height check is made sector by sector during the run, not for the whole run in advance. A
// partly finished run therefore reports an error and still asks for a redraw.
TEST(SectorClick, FailingSectorEndsTheRunButEarlierSectorsKeepTheirChanges) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 6, 3, 3);
    e.MakeCurrent(1);
    auto before = NewEditBuffers();
    // A block of one click at height 2 reaches 2.25. Under a flat ceiling at 3 it fits, but shape
    // 1 hangs a full unit here, and 2.25 + 1 is more than 3.
    r.sectors[SectorOffset(6, 2, 4)].ceiling_shape = 1;  // row 4 of column 2 cannot take a block at height 2
    CopyRoom(before->undo_room, r);
    e.scene.selected_height = 2;
    ClickSettings s;
    s.selected_shape = 4;
    s.repeat_count = 4;
    s.floor_texture = 50;
    const int start = SectorIndex(6, 2, 2);
    CommandResult res = Click(e, s, start);
    EXPECT_EQ(res.message, kInvalidHeightMessage);
    EXPECT_TRUE(res.redraw) << "rows 2 and 3 changed and must be shown";
    EXPECT_TRUE(res.status_text.empty());
    for (int row = 2; row <= 5; ++row) {
        const int i = SectorOffset(6, 2, row);
        // Row 4 is refused as a whole, textures included. Row 5 would have room for the block but
        // is not reached.
        const bool done = row < 4;
        EXPECT_EQ(r.sectors[i].floor_shape == 4, done) << row;
        EXPECT_EQ(r.sectors[i].floor_textures[2] == 49, done) << row;
        EXPECT_EQ(r.tr_sectors[i].floor == 2, done) << row;
    }
    ASSERT_TRUE(e.b().undo_valid);
    // The snapshot dates from before row 2 changed, so one undo can take back the finished part of
    // the run.
    EXPECT_TRUE(test::SameRoom(e.b().undo_room, before->undo_room));
}

// Shape 0 has two results that depend on the selected height: at 0 it lowers the floor to a flat
// 0, and at 1 it closes the sector into a wall.
TEST(SectorClick, ShapeZeroFlattensOrFillsTheSector) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    e.MakeCurrent(1);
    ClickSettings s;
    s.selected_shape = 0;
    s.lay_textures = s.lay_portals = false;
    const int i = 5;
    r.tr_sectors[i].floor = 1;
    r.sectors[i].floor_shape = 7;
    r.tr_sectors[i].ceiling = 2;
    r.sectors[i].ceiling_shape = 5;
    e.scene.selected_height = 0;
    Click(e, s, i + 1);
    EXPECT_EQ(r.tr_sectors[i].floor, 0);
    EXPECT_EQ(r.sectors[i].floor_shape, 0);
    EXPECT_EQ(r.tr_sectors[i].ceiling, 2);
    EXPECT_EQ(r.sectors[i].ceiling_shape, 5);
    // The floor is now flat, yet the index is not 0-by-0, because ceiling shape 5 is still a slope
    // of class 1.
    EXPECT_EQ(r.tr_sectors[i].floor_data_index, SlopeIndexTable[0][1]);

    r.sectors[i].ceiling_shape = 0;
    r.tr_sectors[i].ceiling = 3;
    e.scene.selected_height = 1;
    Click(e, s, i + 1);
    // Floor and ceiling both end at the room's height 3 and the floor data index returns to 0, the
    // same form a grid's outer wall has.
    EXPECT_EQ(r.tr_sectors[i].floor, 3);
    EXPECT_EQ(r.tr_sectors[i].ceiling, 3);
    EXPECT_EQ(r.sectors[i].ceiling_shape, 0);
    EXPECT_EQ(r.tr_sectors[i].floor_data_index, 0);
}

// LeftRight and Shift each turn a slope, and together they cancel out. Turning adds 6 to the shape
// number: 5 becomes 11 and 10 becomes 16, while flat shapes such as 0, 1 and 4 keep theirs.
TEST(SectorClick, ShiftAndOrientationTurnOnlySlopes) {
    struct Case {
        int shape;
        RunDirection direction;
        bool shift;
        int effective;
    };
    const Case cases[] = {
        {1, RunDirection::LeftRight, false, 1}, {4, RunDirection::BackFront, true, 4},
        {5, RunDirection::BackFront, false, 5}, {5, RunDirection::BackFront, true, 11},
        {10, RunDirection::LeftRight, false, 16}, {10, RunDirection::LeftRight, true, 10},
        {0, RunDirection::LeftRight, true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(EffectiveShape(c.shape, c.direction, c.shift), c.effective) << c.shape;

    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    e.MakeCurrent(1);
    ClickSettings s;
    // The default run direction does not turn the slope, so Shift alone takes 6 to 12 and the
    // turned number is what the sector stores.
    s.selected_shape = 6;
    Click(e, s, 6, false, /*shift=*/true);
    EXPECT_EQ(r.sectors[5].floor_shape, 12);
}

// One index covers both surfaces, with the floor's slope class first and the ceiling's second.
// Each click must look up the pair again from both shapes; using just the clicked side would lose
// the slope on the other.
TEST(SectorClick, FloorDataIndexAlwaysDescribesFloorAndCeiling) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 4);
    e.MakeCurrent(1);
    ClickSettings s;
    s.lay_textures = s.lay_portals = false;
    s.selected_shape = 5;                   // ceiling slope class 1
    Click(e, s, 6, /*ctrl=*/true);
    EXPECT_EQ(r.tr_sectors[5].floor_data_index, SlopeIndexTable[0][1]);
    s.selected_shape = 7;                   // floor slope class 2
    Click(e, s, 6);
    EXPECT_EQ(r.tr_sectors[5].floor_data_index, SlopeIndexTable[2][1]);
    s.selected_shape = 1;                   // flat ceiling block
    Click(e, s, 6, true);
    EXPECT_EQ(r.tr_sectors[5].floor_data_index, SlopeIndexTable[2][0]);
}

// A stored shape is used for both the height check and the slope lookup. With 200 taken as flat it
// adds no hanging height and gives ceiling class 0, so floor shape 5 yields the pair 1, 0.
TEST(SectorClick, ShapesOutsideTheTableInASectorCountAsFlat) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    e.MakeCurrent(1);
    r.sectors[5].ceiling_shape = 200;  // as read from a damaged file
    ClickSettings s;
    s.selected_shape = 5;
    EXPECT_TRUE(Click(e, s, 6).message.empty());
    EXPECT_EQ(r.tr_sectors[5].floor_data_index, SlopeIndexTable[1][0]);
}

TEST(SectorClick, NothingHappensWithoutATargetSector) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    e.MakeCurrent(1);
    auto before = NewEditBuffers();
    CopyRoom(before->undo_room, r);
    ClickSettings s;
    ClickModifiers right;
    right.left = false;
    // A 4 by 4 room ends at sector 16, so 17 is the first number past it even though the sector
    // array is larger.
    for (int picked : {0, 17, 1024, 5000, -3}) {
        CommandResult res = Click(e, s, picked);
        EXPECT_FALSE(res.redraw) << picked;
        EXPECT_TRUE(res.message.empty());
    }
    // The sector is valid this time; the missing left button alone stops the click.
    EXPECT_FALSE(SectorClick(e.p(), e.scene, e.b(), s, {}, right, 6).redraw);
    EXPECT_TRUE(test::SameRoom(r, before->undo_room));
    EXPECT_FALSE(e.b().undo_valid);
}

// Rooms 1 to 3 exist and 2 is current, so 1 and 3 are the usable targets and 0 means no link.
// Above, side and below are tested in that order, and the first bad one sets both the message and
// the field named in the notice.
TEST(PortalAttributes, InvalidRoomsStopTheClickBeforeAnyChange) {
    struct Case {
        int above, side, below;
        const char* message;
        const char* field;  // the field the status-bar hint names (as the window shows it)
    };
    const Case cases[] = {
        {2, 0, 0, " Invalid Room Above number ", "Pom. powyżej"},  // the current room, even for a floor click
        {4, 0, 0, " Invalid Room Above number ", "Pom. powyżej"},  // beyond room_count
        {0, 4, 0, " Invalid Room Side number ", "Pom. z boku"},
        {0, 0, 2, " Invalid Room Below number ", "Pom. poniżej"},
        {2, 4, 4, " Invalid Room Above number ", "Pom. powyżej"},  // the first failure wins
        {1, 0, 9, " Invalid Room Below number ", "Pom. poniżej"},
    };
    for (const Case& c : cases) {
        Editing e;
        e.GridRoom(1, 4, 4);
        e.GridRoom(3, 4, 4);
        EditorRoom& r = e.GridRoom(2, 4, 4);
        e.MakeCurrent(2);
        auto before = NewEditBuffers();
        CopyRoom(before->undo_room, r);
        ClickSettings s;
        s.room_above = c.above;
        s.room_side = c.side;
        s.room_below = c.below;
        CommandResult res = Click(e, s, 6);
        EXPECT_EQ(res.message, c.message);
        // Notices are held in code page 1250, so they are converted before being compared with the
        // UTF-8 literals here.
        EXPECT_EQ(Cp1250ToUtf8(res.notice), std::string("Zmień „") + c.field +
                                                "” (strona Edycja): 0 to brak łącza, albo pomieszczenie 1..3 inne niż "
                                                "aktualne 2");
        EXPECT_FALSE(res.redraw);
        // An unset snapshot shows that the room numbers are checked before the undo copy is taken,
        // so a refused click does not replace an earlier undo state.
        EXPECT_FALSE(e.b().undo_valid);
        EXPECT_TRUE(test::SameRoom(r, before->undo_room));
        s.lay_portals = false;  // not checked when portals are not laid
        EXPECT_TRUE(Click(e, s, 6).message.empty());
    }
}

TEST(PortalAttributes, AClickThatLaysLinksNamesTheirRooms) {
    Editing e;
    for (int n = 1; n <= 5; ++n) e.GridRoom(n, 4, 4, 3);
    e.MakeCurrent(1);
    // Sector 5 (column 2, row 1) lies in the wall, where a side link can lead somewhere.
    struct Case {
        int above, side, below;
        bool ceiling;
        const char* notice;
    };
    const Case cases[] = {
        {0, 3, 0, false, "Położono łącze do pomieszczenia 3 z boku"},
        {0, 0, 4, false, "Położono łącze do pomieszczenia 4 poniżej"},
        {5, 0, 4, false, "Położono łącze do pomieszczenia 4 poniżej"},  // a floor click lays no room above
        {5, 0, 4, true, "Położono łącze do pomieszczenia 5 powyżej"},
        {0, 3, 4, false, "Położono łącze do pomieszczenia 3 z boku i do pomieszczenia 4 poniżej"},
        {0, 0, 0, false, ""},
        {0, 0, 2, true, ""},
    };
    for (const Case& c : cases) {
        ClickSettings s;
        s.room_above = c.above;
        s.room_side = c.side;
        s.room_below = c.below;
        ClickModifiers mods;
        mods.left = true;
        mods.ctrl = c.ceiling;
        const CommandResult r = SectorClick(e.p(), e.scene, e.b(), s, {}, mods, 5);
        EXPECT_TRUE(r.message.empty()) << r.message;
        // After what the click changed ("K2 R1: ..."), the links it laid.
        const std::string notice = Cp1250ToUtf8(r.notice);
        ASSERT_TRUE(notice.starts_with("K2 R1: ")) << notice;
        const std::size_t cut = notice.find("; ");
        EXPECT_EQ(cut == std::string::npos ? std::string() : notice.substr(cut + 2), c.notice);
        s.lay_portals = false;
        EXPECT_EQ(Cp1250ToUtf8(SectorClick(e.p(), e.scene, e.b(), s, {}, mods, 5).notice).find("Położono"),
                  std::string::npos);
    }
}

// A side link and a room above share the field room_above; portal_mark tells them apart, with 2
// for a side link and 1 once that field is free or holds a room above. The steps build on each
// other, so their order matters.
TEST(PortalAttributes, FloorAndCeilingLinkTransitions) {
    Editing e;
    for (int n = 1; n <= 5; ++n) e.GridRoom(n, 4, 4, 3);
    e.MakeCurrent(1);
    EditorRoom& r = e.p().room(1);
    const TrSector& t = r.tr_sectors[4];
    const EditorSector& es = r.sectors[4];
    // Sector 5 (column 2, row 1), in the wall.
    ClickSettings s;
    s.lay_shapes = s.lay_textures = false;

    s.room_side = 3;  // floor click with a side room
    Click(e, s, 5);
    EXPECT_EQ(t.room_above, 2);
    EXPECT_EQ(es.portal_mark, 2);
    EXPECT_EQ(t.room_below, kNoRoom);

    s.room_side = 0;  // side 0 removes the side link
    Click(e, s, 5);
    EXPECT_EQ(t.room_above, kNoRoom);
    EXPECT_EQ(es.portal_mark, 1);

    Click(e, s, 5, /*ctrl=*/true);  // ceiling with room above 0 leaves both
    EXPECT_EQ(t.room_above, kNoRoom);
    EXPECT_EQ(es.portal_mark, 1);

    // Lays the side link again, so the ceiling click that follows has something to replace: the
    // stored room goes from 2 to 3 and the mark from 2 to 1.
    s.room_side = 3;
    Click(e, s, 5);
    s.room_side = 0;
    s.room_above = 4;  // ceiling click replaces the side link
    Click(e, s, 5, true);
    EXPECT_EQ(t.room_above, 3);
    EXPECT_EQ(es.portal_mark, 1);

    s.room_above = 0;
    s.room_below = 5;  // a floor click leaves a room above alone
    // Side 0 clears room_above when the mark is 2. Here the mark is 1, so the room above survives
    // while room below 5 is stored as 4.
    Click(e, s, 5);
    EXPECT_EQ(t.room_above, 3);
    EXPECT_EQ(t.room_below, 4);
    Click(e, s, 5, true);  // a ceiling click with no room above clears it, keeps mark 1 and room below
    EXPECT_EQ(t.room_above, kNoRoom);
    EXPECT_EQ(es.portal_mark, 1);
    EXPECT_EQ(t.room_below, 4);

    s.lay_portals = false;
    s.room_below = 0;
    Click(e, s, 5);  // not laid: the room below stays
    EXPECT_EQ(t.room_below, 4);
    s.lay_portals = true;
    Click(e, s, 5);  // room below 0 clears it
    EXPECT_EQ(t.room_below, kNoRoom);
}

// A side link needs a wall sector that is not a corner. Elsewhere the link part of the click is
// skipped, existing links included, and the notice says so; for a run it gives how many sectors
// were passed over.
TEST(PortalAttributes, SideLinksOnlyOnWallSectors) {
    // A 5 x 5 room: a run from the wall sector (column 1, row 2) across the row towards the middle.
    struct Case {
        int start, count;
        bool ctrl;
        std::vector<int> linked;     // sectors that get the side link
        const char* notice_part;
    };
    const Case cases[] = {
        {2, 1, false, {2}, "Położono łącze do pomieszczenia 2 z boku"},
        {7, 1, false, {}, "nie leży w ścianie"},
        {2, 3, false, {2}, "2 z 3"},
        {1, 1, false, {}, "nie leży w ścianie"},  // a corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Editing e;
        e.GridRoom(2, 5, 5);
        EditorRoom& r = e.GridRoom(1, 5, 5);
        e.MakeCurrent(1);
        // An existing link below on every sector is kept where the side link is not laid.
        for (int k = 0; k < 25; ++k) r.tr_sectors[k].room_below = 1;
        ClickSettings s;
        s.selected_shape = 0;
        s.direction = RunDirection::LeftRight;
        s.repeat_count = c.count;
        // Choosing a side room leaves room below at 0, which is why the linked sector loses its
        // link below while skipped sectors keep theirs.
        SetRoomSideAttribute(s, 2);
        const CommandResult res = Click(e, s, c.start, c.ctrl);
        EXPECT_THAT(Cp1250ToUtf8(res.notice), ::testing::HasSubstr(c.notice_part));
        for (int i = 0; i < c.count; ++i) {
            // Follows the LeftRight run: one column further is 5 sectors on, less 1 for the array
            // offset.
            const int k = c.start + 5 * i - 1;
            const bool linked = std::find(c.linked.begin(), c.linked.end(), k + 1) != c.linked.end();
            EXPECT_EQ(r.sectors[k].portal_mark, linked ? 2 : 0) << "sector " << k + 1;
            EXPECT_EQ(r.tr_sectors[k].room_above, linked ? 1 : kNoRoom) << "sector " << k + 1;
            EXPECT_EQ(r.tr_sectors[k].room_below, linked ? kNoRoom : 1) << "sector " << k + 1;
            EXPECT_EQ(r.sectors[k].floor_shape, 0) << "the shape is laid all the same";
        }
    }
}

// Above and below can be set together, but a side room resets both, and setting a room below
// resets the side. A number that is too high is cut to 128 and not refused.
TEST(PortalAttributes, ControlsExcludeSideAgainstAboveAndBelow) {
    ClickSettings s;
    SetRoomAboveAttribute(s, 4);
    SetRoomBelowAttribute(s, 5);
    SetRoomSideAttribute(s, 2);
    EXPECT_EQ((std::array<int, 3>{s.room_above, s.room_side, s.room_below}), (std::array<int, 3>{0, 2, 0}));
    SetRoomBelowAttribute(s, 2);
    EXPECT_EQ((std::array<int, 3>{s.room_above, s.room_side, s.room_below}), (std::array<int, 3>{0, 0, 2}));
    SetRoomAboveAttribute(s, 300);
    EXPECT_EQ(s.room_above, 128);
}

TEST(NeighbourClick, SwapsCurrentAndNeighbourRoom) {
    Editing e;
    e.GridRoom(1, 4, 4);
    e.GridRoom(2, 5, 6);
    e.MakeCurrent(1);
    e.scene.neighbour_room = 2;
    // Set so that the swap can be seen to drop it; the snapshot does not carry over to the newly
    // selected room.
    e.b().undo_valid = true;
    CommandResult r = Click(e, ClickSettings{}, kPickedNeighbour);
    EXPECT_EQ(e.p().current_room, 2);
    EXPECT_EQ(e.scene.current_room, 2);
    EXPECT_EQ(e.scene.neighbour_room, 1);
    EXPECT_EQ(r.neighbour_spin, 1);
    EXPECT_EQ(r.room_list.select, 1);
    ASSERT_TRUE(r.refresh);
    EXPECT_EQ(r.refresh->dimension_text, "Dimension:5x6x3");
    EXPECT_TRUE(r.status_text.empty());
    EXPECT_FALSE(e.b().undo_valid);

    Click(e, ClickSettings{}, kPickedNeighbour);
    EXPECT_EQ(e.p().current_room, 1);
    EXPECT_EQ(e.scene.neighbour_room, 2);

    e.scene.neighbour_room = 7;  // not a room: never drawn, nothing to swap
    EXPECT_FALSE(Click(e, ClickSettings{}, kPickedNeighbour).refresh);
    EXPECT_EQ(e.p().current_room, 1);
}

// Views are kept in a compact array whose order matches the list on screen, so each command has to
// change the count and the list in step. The side is stored one higher than its control index: 3
// becomes 4.
TEST(PortalViews, AddReplaceDeleteAndCapacity) {
    Editing e;
    e.GridRoom(1, 4, 4);
    e.GridRoom(2, 4, 4);
    e.MakeCurrent(1);
    EditorRoom& r = e.p().room(1);
    PortalViewSettings v;
    v.side_index = 3;
    v.room = 2;
    v.width = 4;
    v.length = 5;
    CommandResult a = AddPortalView(e.p(), v);
    EXPECT_EQ(a.portal_list.append, std::vector<std::string>{"Door #1"});
    EXPECT_EQ(a.portal_list.select, 0);
    ASSERT_EQ(r.num_portal_views, 1);
    EXPECT_EQ(r.portal_views[0].side, 4);
    EXPECT_EQ(r.portal_views[0].room, 2);
    EXPECT_EQ(r.portal_views[0].width, 4);
    EXPECT_EQ(r.portal_views[0].length, 5);
    EXPECT_EQ(r.portal_views[0].row, 2);
    EXPECT_EQ(r.portal_views[0].column, 3);

    // 1 is the current room, 3 does not exist and 0 is no room; unlike a sector link, a view
    // cannot do without a target.
    for (int bad : {1, 3, 0}) {
        v.room = bad;
        EXPECT_EQ(AddPortalView(e.p(), v).message, "Invalid Portal View Room number!");
        // A valid line is selected, so the refusal can come from the room number alone.
        v.selected_line = 0;
        EXPECT_EQ(ReplacePortalView(e.p(), v).message, "Invalid Portal View Room number!");
    }
    EXPECT_EQ(r.num_portal_views, 1);

    v.room = 2;
    // One view exists already, so counting from 2 fills the array exactly and the next call is the
    // first one too many.
    for (int k = 2; k <= kMaxPortalViews; ++k) EXPECT_TRUE(AddPortalView(e.p(), v).message.empty());
    EXPECT_EQ(AddPortalView(e.p(), v).message, kTooManyPortalViewsMessage);
    EXPECT_EQ(r.num_portal_views, kMaxPortalViews);

    v.side_index = 4;
    v.width = 9;
    v.selected_line = 19;
    EXPECT_TRUE(ReplacePortalView(e.p(), v).redraw);
    EXPECT_EQ(r.portal_views[19].side, 5);
    EXPECT_EQ(r.portal_views[19].width, 9);
    EXPECT_EQ(r.portal_views[19].row, 2);  // row and column stay
    // Lines count from 0, so with 20 views 19 is the last one that can be replaced and 20 is just
    // past it.
    for (int line : {-1, 20}) {
        v.selected_line = line;
        EXPECT_FALSE(ReplacePortalView(e.p(), v).redraw);
    }

    // Three views, delete twice: one left, selected.
    r.num_portal_views = 3;
    DeleteLastPortalView(e.p());
    CommandResult d = DeleteLastPortalView(e.p());
    EXPECT_TRUE(d.portal_list.remove_last);
    EXPECT_EQ(d.portal_list.select, 0);
    EXPECT_EQ(r.num_portal_views, 1);
    // Removing the last view leaves nothing to select, hence -1. A further call returns no list
    // change and does not take the count below 0.
    EXPECT_EQ(DeleteLastPortalView(e.p()).portal_list.select, -1);
    EXPECT_TRUE(DeleteLastPortalView(e.p()).portal_list.empty());
    EXPECT_EQ(r.num_portal_views, 0);
}

// Loading reverses the shift made on adding, so stored side 6 comes back as index 5. Placing
// writes row and column of the selected view and nothing else that is checked here.
TEST(PortalViews, LoadAndPlaceTheSelectedView) {
    Editing e;
    e.GridRoom(2, 4, 4);
    EditorRoom& r = e.GridRoom(1, 10, 6);
    e.MakeCurrent(1);
    test::AddView(r, 2, 2, 1, 1, 2, 3);
    test::AddView(r, 6, 2, 7, 8, 2, 3);
    auto loaded = LoadPortalView(e.p(), 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->side_index, 5);
    EXPECT_EQ(loaded->width, 7);
    EXPECT_EQ(loaded->length, 8);
    EXPECT_FALSE(LoadPortalView(e.p(), -1));
    EXPECT_FALSE(LoadPortalView(e.p(), 2));

    PortalViewSettings sel;
    sel.selected_line = 1;
    ClickModifiers alt;
    alt.alt = true;
    // Column 3, row 5 of a room with 10 rows is sector 2*10 + 5 = 25.
    const int s = SectorIndex(10, 3, 5);
    CommandResult res = SectorClick(e.p(), e.scene, e.b(), ClickSettings{}, sel, alt, s);
    EXPECT_EQ(r.portal_views[1].row, 5);
    EXPECT_EQ(r.portal_views[1].column, 3);
    EXPECT_EQ(res.status_text, " Column:3 Row:5");
    EXPECT_FALSE(e.b().undo_valid);  // placing a view takes no snapshot

    for (int line : {-1, 2}) {  // no view selected: nothing to place, the sector is still named
        sel.selected_line = line;
        res = SectorClick(e.p(), e.scene, e.b(), ClickSettings{}, sel, alt, 1);
        EXPECT_FALSE(res.redraw);
        EXPECT_EQ(res.status_text, " Column:1 Row:1");
    }
    EXPECT_EQ(r.portal_views[0].row, 2);
    EXPECT_EQ(r.portal_views[1].row, 5);
    sel.selected_line = 0;
    // Alt also applies to a click on the neighbour room: there is no sector to take a place from,
    // so view 0 stays put though it is selected.
    EXPECT_FALSE(SectorClick(e.p(), e.scene, e.b(), ClickSettings{}, sel, alt, kPickedNeighbour).redraw);
    EXPECT_EQ(r.portal_views[0].row, 2);
}

// A room of height 3 allows selected heights 0 to 2. The label shows one more than the stored
// value, and at either end the key leaves the height unchanged.
TEST(Keys, ArrowsKeepTheSelectedHeightInsideTheRoom) {
    Editing e;
    e.GridRoom(1, 4, 4, 3);
    e.MakeCurrent(1);
    CommandResult r;
    for (int i = 0; i < 5; ++i) r = ChangeSelectedHeight(e.p(), e.scene, +1);
    EXPECT_EQ(e.scene.selected_height, 2);
    EXPECT_EQ(r.height_label, "3");
    e.scene.selected_height = 0;
    r = ChangeSelectedHeight(e.p(), e.scene, -1);
    EXPECT_EQ(e.scene.selected_height, 0);
    EXPECT_EQ(r.height_label, "1");
    EXPECT_TRUE(r.redraw);
}

// The reverse of laying: stored numbers go up by one and an absent texture or room becomes 0. Mark
// 2 sends room_above to the side control, otherwise it goes to the above control.
TEST(Keys, SpacePicksUpTexturesAndLinks) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    for (int n = 2; n <= 5; ++n) e.GridRoom(n, 4, 4, 3);
    e.MakeCurrent(1);
    EditorSector& es = r.sectors[5];
    TrSector& t = r.tr_sectors[5];
    es.floor_textures[2] = 4;
    es.floor_textures[0] = 9;
    es.ceiling_textures[2] = -1;
    es.ceiling_textures[0] = -1;

    struct Case {
        int mark;
        uint8_t above, below;
        std::array<int, 3> controls;  // above, side, below
    };
    const Case cases[] = {
        {2, 2, kNoRoom, {0, 3, 0}},
        {1, 4, 0, {5, 0, 1}},
        {0, kNoRoom, kNoRoom, {0, 0, 0}},
        {2, 2, 0, {0, 0, 1}},  // the room below clears the side room in the controls
    };
    for (const Case& c : cases) {
        es.portal_mark = c.mark;
        t.room_above = c.above;
        t.room_below = c.below;
        ClickSettings s;
        // A leftover that no case expects, to show that a pickup overwrites the old room above
        // even when the sector has none.
        s.room_above = 7;
        CommandResult res = PickUpSector(e.p(), 6, s);
        EXPECT_EQ(res.status_text, " Column:2 Row:2");
        EXPECT_EQ((std::array<int, 4>{s.floor_texture, s.floor_wall_texture, s.ceiling_texture, s.ceiling_wall_texture}),
                  (std::array<int, 4>{5, 10, 0, 0}));
        EXPECT_EQ((std::array<int, 3>{s.room_above, s.room_side, s.room_below}), c.controls) << c.mark;
    }
    ClickSettings s;
    s.floor_texture = 33;
    // None of these is a sector of the 4 by 4 room, so the controls keep what the user had set.
    for (int picked : {kPickedNothing, kPickedNeighbour, 17}) {
        EXPECT_TRUE(PickUpSector(e.p(), picked, s).status_text.empty());
        EXPECT_EQ(s.floor_texture, 33);
    }
}

// Every click says what it changed, and which sectors: heights of the floor's top and the
// ceiling's bottom in blocks or clicks, a closed sector, textures; nothing changed is said too.
TEST(ClickChanges, TheNoticeSaysWhatTheClickChanged) {
    struct Case {
        const char* name;
        int shape, height, repeat;
        bool ceiling, lay_shapes, lay_textures;
        int texture;
        const char* notice;
        std::size_t changed;
    };
    const Case cases[] = {
        {"a cube on the floor", 1, 0, 1, false, true, false, 1, "K2 R2: podłoga +1 blok", 1},
        {"the same again", 1, 0, 1, false, true, false, 1, "K2 R2: bez zmian", 0},
        {"a click higher", 4, 1, 1, false, true, false, 1, "K2 R2: podłoga +1 klik", 1},
        {"a run of three lowered", 0, 0, 3, false, true, false, 1, "K2 R2–K2 R4 (3 sektory): podłoga -5 klików", 1},
        {"two blocks off the ceiling", 0, 2, 1, true, true, false, 1, "K2 R2: sufit -2 bloki", 1},
        {"a closed sector", 0, 1, 1, false, true, false, 1, "K2 R2: ściana (sektor zamknięty)", 1},
        {"textures alone", 1, 0, 1, false, false, true, 7, "K2 R3: tekstury", 1},
        {"shapes off, textures as they are", 1, 0, 1, false, false, true, 7, "K2 R3: bez zmian", 0},
    };
    Editing e;
    e.GridRoom(1, 6, 6, 4);
    e.MakeCurrent(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickSettings s;
        ChooseShape(s, c.shape);
        s.lay_shapes = c.lay_shapes;
        s.lay_textures = c.lay_textures;
        s.lay_portals = false;
        s.floor_texture = c.texture;
        s.repeat_count = c.repeat;
        e.scene.selected_height = c.height;
        ClickModifiers mods;
        mods.ctrl = c.ceiling;
        const int sector = SectorIndex(6, 2, std::string_view(c.name).starts_with("text") || std::string_view(c.name).starts_with("shapes") ? 3 : 2);
        const CommandResult r = SectorClick(e.p(), e.scene, e.b(), s, {}, mods, sector);
        EXPECT_TRUE(r.message.empty()) << r.message;
        EXPECT_EQ(Cp1250ToUtf8(r.notice), c.notice);
        EXPECT_EQ(r.changed_sectors.size(), c.changed);
        if (c.changed) EXPECT_EQ(r.changed_sectors.front(), sector);
    }
}

TEST(ClickChanges, TheStartUpStateChangesNoHeightsUntilAShapeIsChosen) {
    Editing e;
    e.GridRoom(1, 6, 6, 4);
    e.MakeCurrent(1);
    ClickSettings s = StartClickSettings();
    EXPECT_FALSE(s.lay_shapes);
    const EditorRoom before = e.p().current();
    const int sector = SectorIndex(6, 3, 3);
    SectorClick(e.p(), e.scene, e.b(), s, {}, {}, sector);
    EXPECT_EQ(e.p().current().tr_sectors[sector - 1].floor, before.tr_sectors[sector - 1].floor);
    EXPECT_EQ(e.p().current().sectors[sector - 1].floor_shape, before.sectors[sector - 1].floor_shape);
    ChooseShape(s, 1);
    EXPECT_TRUE(s.lay_shapes);
    EXPECT_EQ(s.selected_shape, 1);
    const CommandResult r = SectorClick(e.p(), e.scene, e.b(), s, {}, {}, sector);
    EXPECT_EQ(Cp1250ToUtf8(r.notice), "K3 R3: podłoga +1 blok");
}

}  // namespace
}  // namespace vm
