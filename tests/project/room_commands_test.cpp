/*
 * Runs the editor's room commands on the project, scene and edit buffers held by the Editing
 * fixture, and checks both what they store and what they report. A command changes the project
 * directly and returns a CommandResult that tells the window what to update, such as the room
 * list, the panel or a message. Rooms are numbered from 1, and current_room is 0 once the last one
 * is deleted, while list entries count from 0, so entry 1 is room 2. The buffers hold one undo
 * copy: a sector click or Paste fills it, and selecting, adding, moving or deleting a room drops
 * it.
 */
#include <gtest/gtest.h>

#include <array>

#include "editing_fixture.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"
#include "support/project_fixture.h"

namespace vm {
namespace {

using test::Editing;

// The other fields keep the dialog's start values, which the first test below spells out: 10 x 10
// sectors, height 3, light 16, at 100, 32, 100.
RoomDialogValues Dialog(const std::string& name) {
    RoomDialogValues v;
    v.name = name;
    return v;
}

TEST(AddRoom, StartValuesGiveATenByTenRoom) {
    Editing e;
    // Set by hand, without a click, so that the check at the end shows AddRoom dropping the copy.
    // Undo would otherwise lay an older room over the new one.
    e.b().undo_valid = true;
    EXPECT_EQ(NextRoomName(e.p()), "Room #1");
    CommandResult r = AddRoom(e.p(), e.scene, e.b(), Dialog(NextRoomName(e.p())));
    EXPECT_TRUE(r.message.empty());
    ASSERT_EQ(e.p().room_count, 1);
    EXPECT_EQ(e.p().current_room, 1);
    EXPECT_EQ(e.scene.current_room, 1);
    const EditorRoom& room = e.p().room(1);
    EXPECT_EQ(room.name.str(), "Room #1");
    EXPECT_EQ((std::array<int, 5>{room.pos_x, room.pos_y, room.pos_z, room.height, room.ambient_light}),
              (std::array<int, 5>{100, 32, 100, 3, 16}));
    EXPECT_EQ(room.room_ambient, 16);
    EXPECT_EQ(room.default_floor_texture, 0);
    EXPECT_EQ(room.default_ceiling_wall_texture[3], 0);
    EXPECT_EQ(room.num_z_sectors, 10);
    EXPECT_EQ(room.num_x_sectors, 10);
    // A wall is a sector whose floor is raised to the ceiling, here both at 3. The outer ring has
    // 10 x 10 - 8 x 8 = 36 of them, which leaves 64 open sectors.
    int walls = 0, open = 0;
    for (int i = 0; i < 100; ++i) {
        const TrSector& t = room.tr_sectors[i];
        if (t.floor == 3 && t.ceiling == 3) ++walls;
        if (t.floor == 0 && t.ceiling == 3) ++open;
        EXPECT_EQ(room.sectors[i].floor_lights[4], 16);
    }
    EXPECT_EQ(walls, 36);
    EXPECT_EQ(open, 64);
    EXPECT_EQ(r.room_list.append, std::vector<std::string>{"Room #1"});
    EXPECT_EQ(r.room_list.select, 0);
    ASSERT_TRUE(r.refresh);
    EXPECT_EQ(r.refresh->dimension_text, "Dimension:10x10x3");
    EXPECT_EQ((std::array<int, 3>{r.refresh->pos_x, r.refresh->pos_y, r.refresh->pos_z}),
              (std::array<int, 3>{100, 32, 100}));
    EXPECT_TRUE(r.refresh->portal_views.empty());
    EXPECT_FALSE(e.b().undo_valid);
    EXPECT_TRUE(r.center_view);
}

TEST(AddRoom, TopAboveSixtyFourStoresPropertiesButNoGrid) {
    Editing e;
    RoomDialogValues v = Dialog("High");
    // The top would be 62 + 3 = 65, past the limit of 64. The room is still counted and listed,
    // but its grid stays 0 x 0, so code that walks a room's sectors has to cope with none.
    v.pos_y = 62;
    v.height = 3;
    v.water = true;
    // The dialog counts textures from 1 and the room from 0, so 7 is stored as 6.
    v.floor_texture = 7;
    CommandResult r = AddRoom(e.p(), e.scene, e.b(), v);
    const EditorRoom& room = e.p().room(1);
    EXPECT_EQ(e.p().room_count, 1);
    EXPECT_EQ(room.pos_y, 62);
    EXPECT_EQ(room.height, 3);
    EXPECT_EQ(room.water, 1);
    EXPECT_EQ(room.default_floor_texture, 6);
    EXPECT_EQ(room.num_z_sectors, 0);
    EXPECT_EQ(room.num_x_sectors, 0);
    ASSERT_TRUE(r.refresh);
    EXPECT_EQ(r.refresh->dimension_text, "Dimension:0x0x3");
    EXPECT_EQ(r.room_list.append, std::vector<std::string>{"High"});
}

TEST(AddRoom, NamesAreCutToFortyAndValuesToTheDialogRanges) {
    Editing e;
    RoomDialogValues v = Dialog(std::string(50, 'n'));
    v.num_z = 99;
    v.pos_x = -5;
    v.ambient_light = 40;
    CommandResult r = AddRoom(e.p(), e.scene, e.b(), v);
    const EditorRoom& room = e.p().room(1);
    EXPECT_EQ(room.name.str(), std::string(40, 'n'));
    // The list gets the name as typed, all 50 characters, while the room keeps the first 40.
    EXPECT_EQ(r.room_list.append[0].size(), 50u);
    EXPECT_EQ(room.num_z_sectors, 31);
    EXPECT_EQ(room.pos_x, 0);
    EXPECT_EQ(room.ambient_light, 31);
}

TEST(AddRoom, DeletedSlotIsClearedAndTheLimitIsKept) {
    Editing e;
    EditorRoom& old = test::FillRoom(e.p(), 1, 4, 4, "Old");
    test::AddView(old, 1, 1, 1, 1, 2, 3);
    // FillRoom gave the room water and one view was added. Neither may turn up in the next room
    // that uses slot 1.
    DeleteLastRoom(e.p(), e.scene, e.b());
    EXPECT_EQ(e.p().current_room, 0);
    AddRoom(e.p(), e.scene, e.b(), Dialog("New"));
    EXPECT_EQ(e.p().current_room, 1);
    EXPECT_EQ(e.p().room(1).num_portal_views, 0);
    EXPECT_EQ(e.p().room(1).water, 0);

    // Only the count is raised and the slots stay as they are, since the limit is judged by
    // room_count. Room 5 is made current to show that a refused command leaves the selection
    // alone.
    e.p().room_count = kMaxRooms;
    e.MakeCurrent(5);
    CommandResult r = AddRoom(e.p(), e.scene, e.b(), Dialog("Too many"));
    EXPECT_EQ(r.message, kTooManyRoomsMessage);
    EXPECT_TRUE(r.room_list.empty());
    EXPECT_EQ(e.p().room_count, kMaxRooms);
    EXPECT_EQ(e.p().current_room, 5);
}

TEST(EditRoom, SameSizeKeepsSectorsAndANewLightReachesEverySector) {
    Editing e;
    AddRoom(e.p(), e.scene, e.b(), Dialog("A"));
    e.b().undo_valid = true;
    EditorRoom& room = e.p().room(1);
    room.sectors[11].floor_shape = 5;
    room.tr_sectors[11].floor = 1;
    auto shown = RoomDialogFromCurrent(e.p());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "A");
    // The edited values start as a copy of those the dialog opened with, so just the fields set
    // below differ between the two arguments.
    RoomDialogValues v = *shown;
    v.name = "Renamed";
    v.pos_x = 7;
    v.height = 5;  // no rebuild: sector heights stay
    v.ambient_light = 3;
    v.ceiling_wall_texture = 12;
    int asked = 0;
    // The callback counts how often it is asked and answers yes. The grid size is the same and
    // rebuild is not set, so it must not be called at all.
    CommandResult r = EditRoomProperties(e.p(), *shown, v, [&] { return ++asked, true; });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(r.room_list.replace_selected, "Renamed");
    EXPECT_EQ(room.name.str(), "Renamed");
    EXPECT_EQ(room.pos_x, 7);
    EXPECT_EQ(room.height, 5);
    EXPECT_EQ(room.default_ceiling_wall_texture[2], 11);
    EXPECT_EQ(room.sectors[11].floor_shape, 5);
    EXPECT_EQ(room.tr_sectors[11].floor, 1);
    EXPECT_EQ(room.tr_sectors[11].ceiling, 3);
    // Floor and ceiling light are both 3 now, so each of the five pairs in a sector adds up to 6,
    // in all 100 sectors.
    for (int i = 0; i < 100; ++i)
        for (int k = 0; k < 5; ++k) ASSERT_EQ(room.sectors[i].floor_lights[k] + room.sectors[i].ceiling_lights[k], 6);
    EXPECT_FALSE(r.dimension_text);  // the status bar changes with a rebuild only
    EXPECT_TRUE(e.b().undo_valid);  // neither taken nor dropped
}

TEST(EditRoom, LightOfAFullSizeRoomReachesAll961Sectors) {
    Editing e;
    RoomDialogValues v = Dialog("Big");
    v.num_z = v.num_x = 31;
    AddRoom(e.p(), e.scene, e.b(), v);
    EditorRoom& room = e.p().room(1);
    room.sectors[961].floor_lights[0] = 99;  // outside the grid
    auto shown = RoomDialogFromCurrent(e.p());
    v = *shown;
    v.ambient_light = 30;
    EditRoomProperties(e.p(), *shown, v, nullptr);
    int lit = 0;
    // The loop runs over the whole array, also behind the 31 x 31 grid. A count of exactly 961
    // shows that the new light neither stops early nor runs on.
    for (int i = 0; i < kMaxSectors; ++i) lit += room.sectors[i].ceiling_lights[2] == 30;
    EXPECT_EQ(lit, 961);
    EXPECT_EQ(room.sectors[961].floor_lights[0], 99);
}

TEST(EditRoom, ResizeOrRebuildAsksAndObeysTheAnswer) {
    struct Case {
        int num_z;
        bool rebuild, answer;
        int asked;
        int rows_after;
        bool sector_reset;
    };
    // A changed size and the rebuild flag each lead to one question. Yes lays the grid anew, and
    // sector 12 loses its shape. No keeps the old grid, so the room still has 10 rows although 6
    // were asked for.
    const Case cases[] = {
        {6, false, false, 1, 10, false},  // cancelled: old grid and size
        {6, false, true, 1, 6, true},
        {10, true, true, 1, 10, true},    // "Przebuduj" with the same size
        {10, true, false, 1, 10, false},
    };
    for (const Case& c : cases) {
        Editing e;
        AddRoom(e.p(), e.scene, e.b(), Dialog("A"));
        EditorRoom& room = e.p().room(1);
        room.sectors[12].floor_shape = 9;
        test::AddView(room, 1, 1, 1, 1, 2, 3);
        auto shown = RoomDialogFromCurrent(e.p());
        RoomDialogValues v = *shown;
        v.num_z = c.num_z;
        v.rebuild = c.rebuild;
        v.name = "B";
        int asked = 0;
        CommandResult r = EditRoomProperties(e.p(), *shown, v, [&] { return ++asked, c.answer; });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(room.num_z_sectors, c.rows_after);
        EXPECT_EQ(room.sectors[12].floor_shape == 0, c.sector_reset);
        EXPECT_EQ(room.name.str(), "B");  // stored whatever the answer
        // Portal views outlive a rebuild, which lays only the sectors anew.
        EXPECT_EQ(room.num_portal_views, 1);
        if (c.sector_reset)
            EXPECT_EQ(r.dimension_text, DimensionText(room));
        else
            EXPECT_FALSE(r.dimension_text);
    }
    // A project without rooms has nothing to show or edit, and the name "x" must not land in the
    // unused slot 1.
    Editing empty;
    EXPECT_FALSE(RoomDialogFromCurrent(empty.p()));
    EXPECT_FALSE(EditRoomProperties(empty.p(), {}, Dialog("x"), nullptr).redraw);
    EXPECT_EQ(empty.p().room(1).name.length, 0);
}

TEST(DeleteRoom, RemovesTheLastRoomAndLeavesReferencesToIt) {
    Editing e;
    EditorRoom& a = e.GridRoom(1, 4, 4);
    e.GridRoom(2, 4, 4);
    e.GridRoom(3, 4, 4);
    e.MakeCurrent(1);
    // Sector links count rooms from 0 and portal views from 1, so the 2 here and the 3 in the next
    // line both mean room 3.
    a.tr_sectors[5].room_below = 2;  // room 3
    test::AddView(a, 1, 3, 1, 1, 2, 3);
    // The last room goes, not the current one: room 1 is current, yet room 3 is removed. Room 2,
    // now the last, becomes current and is list entry 1.
    CommandResult r = DeleteLastRoom(e.p(), e.scene, e.b());
    EXPECT_EQ(e.p().room_count, 2);
    EXPECT_EQ(e.p().current_room, 2);
    EXPECT_EQ(e.scene.current_room, 2);
    EXPECT_TRUE(r.room_list.remove_last);
    EXPECT_EQ(r.room_list.select, 1);
    EXPECT_TRUE(r.refresh);
    // A room added in the deleted room's place takes over the links and views that led to it.
    EXPECT_EQ(a.tr_sectors[5].room_below, 2);
    ASSERT_EQ(a.num_portal_views, 1);
    EXPECT_EQ(a.portal_views[0].room, 3);

    DeleteLastRoom(e.p(), e.scene, e.b());
    e.b().undo_valid = true;
    r = DeleteLastRoom(e.p(), e.scene, e.b());
    EXPECT_EQ(e.p().room_count, 0);
    EXPECT_EQ(e.p().current_room, 0);
    EXPECT_FALSE(e.b().undo_valid);  // no room left to restore into
    EXPECT_FALSE(Undo(e.p(), e.b()).redraw);
    // -1 takes the selection off the emptied list. That differs from an unset select, which asks
    // for no change.
    EXPECT_EQ(r.room_list.select, -1);
    EXPECT_FALSE(r.refresh);
    EXPECT_TRUE(DeleteLastRoom(e.p(), e.scene, e.b()).room_list.empty());
}

TEST(CloneRoom, CopiesOneSectorFurtherAndRefusesAbove128) {
    Editing e;
    EditorRoom& src = test::FillRoom(e.p(), 1, 5, 6, "Src");
    test::FillRoom(e.p(), 2, 3, 3, "Other");
    test::AddView(src, 2, 2, 3, 4, 2, 3);
    src.tr_sectors[0].room_above = 1;
    // CloneRoom leaves these flags of the target slot as they are, so the 7 has to survive while
    // the other values are copied over it.
    e.p().room(3).reserved_flags[0] = 7;  // a deleted room's slot
    e.MakeCurrent(1);
    CommandResult r = CloneRoom(e.p());
    ASSERT_EQ(e.p().room_count, 3);
    EXPECT_EQ(e.p().current_room, 1);
    EXPECT_EQ(r.room_list.append, std::vector<std::string>{"Src"});
    // An unset value, not entry 0: the clone is appended, but the source stays selected and
    // current.
    EXPECT_FALSE(r.room_list.select);
    const EditorRoom& c = e.p().room(3);
    EXPECT_EQ(c.pos_x, src.pos_x + 1);
    EXPECT_EQ(c.pos_z, src.pos_z + 1);
    EXPECT_EQ(c.reserved_flags[0], 7);
    // Taking back the three intended differences, x, z and the reserved flag, lets SameRoom check
    // everything else it compares in one go, links and views included.
    EditorRoom* moved = &e.p().room(3);
    moved->pos_x -= 1;
    moved->pos_z -= 1;
    moved->reserved_flags[0] = 0;
    EXPECT_TRUE(test::SameRoom(*moved, src));

    // A position read from a file at the end of the i32 range stays there instead of wrapping.
    src.pos_x = INT32_MAX;
    CloneRoom(e.p());
    EXPECT_EQ(e.p().room(4).pos_x, INT32_MAX);
    EXPECT_EQ(e.p().room(4).pos_z, src.pos_z + 1);

    e.p().room_count = kMaxRooms;
    CommandResult full = CloneRoom(e.p());
    EXPECT_EQ(full.message, kTooManyRoomsMessage);
    EXPECT_TRUE(full.room_list.empty());
    EXPECT_EQ(e.p().room_count, kMaxRooms);
}

TEST(SelectRoom, MakesTheEntryCurrentAndBringsItsPositionIntoRange) {
    Editing e;
    e.GridRoom(1, 4, 4);
    EditorRoom& far = e.GridRoom(2, 4, 4);
    // All three coordinates are out of range. Selecting stores the corrected values in the room
    // itself, 200, 1 and 0, so the panel and the project agree afterwards.
    far.pos_x = 250;
    far.pos_z = -3;
    far.pos_y = 0;
    test::AddView(far, 3, 1, 5, 6, 2, 3);
    e.MakeCurrent(1);
    e.b().undo_valid = true;
    CommandResult r = SelectRoom(e.p(), e.scene, e.b(), 1);
    EXPECT_EQ(e.p().current_room, 2);
    EXPECT_EQ(e.scene.current_room, 2);
    EXPECT_EQ((std::array<int, 3>{far.pos_x, far.pos_y, far.pos_z}), (std::array<int, 3>{200, 1, 0}));
    ASSERT_TRUE(r.refresh);
    EXPECT_EQ(r.refresh->portal_views, std::vector<std::string>{"Door #1"});
    // The view's side is 3, counted from 1, and the control's entries count from 0.
    EXPECT_EQ(r.refresh->view_side_index, 2);
    EXPECT_EQ(r.refresh->view_width, 5);
    EXPECT_FALSE(e.b().undo_valid);
    // Two rooms give the entries 0 and 1. The first index past the end and -1, a list without a
    // selection, change nothing.
    EXPECT_FALSE(SelectRoom(e.p(), e.scene, e.b(), 2).refresh);
    EXPECT_FALSE(SelectRoom(e.p(), e.scene, e.b(), -1).refresh);
    EXPECT_EQ(e.p().current_room, 2);
}

TEST(NeighbourControls, CurrentOnlySuppressesTheNeighbour) {
    SceneState s;
    NeighbourSpinChanged(s, 4, false);
    EXPECT_EQ(s.neighbour_room, 4);
    // A neighbour_room of 0 means that none is shown. While the switch is on, changes of the
    // number are ignored. Switching it off takes the number passed in at that moment, 6, not the 4
    // from before.
    CurrentOnlyToggled(s, true, 4);
    EXPECT_EQ(s.neighbour_room, 0);
    EXPECT_FALSE(NeighbourSpinChanged(s, 6, true).redraw);
    EXPECT_EQ(s.neighbour_room, 0);
    CurrentOnlyToggled(s, false, 6);
    EXPECT_EQ(s.neighbour_room, 6);
    // Only the view's setting changed: no room or object is drawn anew for it.
    const CommandResult shown = NeighbourSpinChanged(s, 3, false);
    EXPECT_TRUE(shown.redraw);
    EXPECT_EQ(shown.redraw_parts, kRedrawNothing);
    EXPECT_EQ(CurrentOnlyToggled(s, true, 3).redraw_parts, kRedrawNothing);
}

// n_ values describe the neighbour and r_ values the room being moved. x, y and z are where that
// room has to end up.
struct MoveCase {
    MoveDirection direction;
    int n_x, n_y, n_z, n_rows, n_cols, n_height;
    int r_rows, r_cols, r_height;
    int x, y, z;
};

TEST(MoveRoom, PlacesTheCurrentRoomAgainstTheNeighbour) {
    // Side by side, the rooms overlap by two sectors. Front adds the neighbour's rows, 10 + 8 - 2
    // = 16, and Right its columns, 10 + 6 - 2 = 14. Back and Left subtract the moved room's own
    // size, 10 - 5 + 2 = 7. Down subtracts the moved room's height, 20 - 4 = 16, and Up adds the
    // neighbour's, 20 + 5 = 25. The result is then brought into range: 198 + 8 - 2 = 204 becomes
    // 200, and 2 - 3 = -1 becomes 1.
    const MoveCase cases[] = {
        {MoveDirection::Front, 10, 32, 10, 8, 6, 3, 5, 5, 3, 10, 32, 16},
        {MoveDirection::Right, 10, 32, 10, 8, 6, 3, 5, 5, 3, 14, 32, 10},
        {MoveDirection::Back, 10, 32, 10, 8, 6, 3, 5, 5, 3, 10, 32, 7},
        {MoveDirection::Left, 10, 32, 10, 8, 6, 3, 5, 5, 3, 7, 32, 10},
        {MoveDirection::Back, 10, 32, 1, 8, 6, 3, 10, 5, 3, 10, 32, 0},   // -7 becomes 0
        {MoveDirection::Left, 1, 32, 10, 8, 6, 3, 5, 9, 3, 0, 32, 10},
        {MoveDirection::Down, 10, 2, 10, 8, 6, 3, 5, 5, 3, 10, 1, 10},    // not a wrapped value
        {MoveDirection::Down, 10, 20, 10, 8, 6, 3, 5, 5, 4, 10, 16, 10},
        {MoveDirection::Up, 10, 40, 10, 8, 6, 20, 5, 5, 10, 10, 54, 10},  // 64 - 10 instead of 60
        {MoveDirection::Up, 10, 20, 10, 8, 6, 5, 5, 5, 3, 10, 25, 10},
        {MoveDirection::Front, 10, 32, 198, 8, 6, 3, 5, 5, 3, 10, 32, 200},  // the position control's range
    };
    for (const MoveCase& c : cases) {
        Editing e;
        EditorRoom& n = e.GridRoom(1, c.n_rows, c.n_cols, c.n_height);
        n.pos_x = c.n_x;
        n.pos_y = uint8_t(c.n_y);
        n.pos_z = c.n_z;
        EditorRoom& r = e.GridRoom(2, c.r_rows, c.r_cols, c.r_height);
        // 150 is far from any expected result, which shows that the coordinate across the
        // direction of the move is taken from the neighbour as well.
        r.pos_x = 150;
        r.pos_z = 150;
        e.MakeCurrent(2);
        e.b().undo_valid = true;
        CommandResult res = MoveRoom(e.p(), e.b(), 1, c.direction);
        EXPECT_EQ((std::array<int, 3>{r.pos_x, r.pos_y, r.pos_z}), (std::array<int, 3>{c.x, c.y, c.z}))
            << int(c.direction) << " from " << c.n_x << "," << c.n_y << "," << c.n_z;
        ASSERT_TRUE(res.refresh);
        EXPECT_EQ(res.refresh->pos_z, c.z);
        EXPECT_FALSE(e.b().undo_valid);
        EXPECT_EQ(n.pos_x, c.n_x);  // the neighbour stays
    }
}

TEST(MoveRoom, OnlyAnExistingNeighbourMovesTheRoom) {
    Editing e;
    e.GridRoom(1, 4, 4);
    EditorRoom& r = e.GridRoom(2, 4, 4);
    r.pos_x = 50;
    e.MakeCurrent(2);
    // 0 stands for no neighbour, 3 is one past the two rooms, and 200 lies beyond the 128 a
    // project can hold.
    for (int n : {0, 3, 200}) EXPECT_FALSE(MoveRoom(e.p(), e.b(), n, MoveDirection::Right).redraw);
    EXPECT_EQ(r.pos_x, 50);
    // The neighbour may be the room itself: it moves relative to its old position.
    MoveRoom(e.p(), e.b(), 2, MoveDirection::Right);
    // The room's own 4 columns count as the neighbour's: 50 + 4 - 2 = 52.
    EXPECT_EQ(r.pos_x, 52);
    // Positions read from a file may lie at the ends of the i32 range: no overflow, and the
    // position controls' range applies as usual.
    e.p().room(1).pos_z = INT32_MAX;
    // INT32_MAX + 4 - 2 does not fit in 32 bits. A wrapped sum would be negative and end at 0
    // instead of 200.
    MoveRoom(e.p(), e.b(), 1, MoveDirection::Front);
    EXPECT_EQ(r.pos_z, 200);
    e.p().room(1).pos_x = INT32_MIN;
    MoveRoom(e.p(), e.b(), 1, MoveDirection::Left);
    EXPECT_EQ(r.pos_x, 0);
    // A room too tall for the top is still placed at 1 or above.
    r.height = 70;
    // The highest place would be 64 - 70 = -6, which is raised to 1. Kept in pos_y, a negative
    // number would wrap to a high block.
    MoveRoom(e.p(), e.b(), 1, MoveDirection::Up);
    EXPECT_EQ(r.pos_y, 1);
}

TEST(UndoCopyPaste, UndoRestoresTheRoomBeforeTheLastClickOnly) {
    Editing e;
    EditorRoom& r = e.GridRoom(1, 4, 4, 3);
    e.GridRoom(2, 4, 4);
    e.MakeCurrent(1);
    auto before = NewEditBuffers();
    ClickSettings s;
    s.lay_portals = false;
    SectorClick(e.p(), e.scene, e.b(), s, {}, {}, 6);
    // Taken between the two clicks, this is the state Undo has to bring back: the first click's
    // shape in sectors[5], since click numbers count from 1, and nothing yet of the second.
    CopyRoom(before->undo_room, r);
    s.selected_shape = 5;
    SectorClick(e.p(), e.scene, e.b(), s, {}, {}, 7);
    EXPECT_EQ(r.sectors[6].floor_shape, 5);
    EXPECT_TRUE(Undo(e.p(), e.b()).redraw);
    EXPECT_TRUE(test::SameRoom(r, before->undo_room));
    EXPECT_EQ(r.sectors[5].floor_shape, 1);
    // There is one step only. A second Undo finds no copy and leaves the first click in place.
    EXPECT_FALSE(Undo(e.p(), e.b()).redraw);  // used up
    EXPECT_EQ(r.sectors[5].floor_shape, 1);

    // A click, then another room from the list: Undo does nothing.
    SectorClick(e.p(), e.scene, e.b(), s, {}, {}, 10);
    // The copy belongs to the room that was clicked. Had it outlived the change of room, Undo
    // would write room 1 over room 2.
    SelectRoom(e.p(), e.scene, e.b(), 1);
    EXPECT_FALSE(Undo(e.p(), e.b()).redraw);

    // A position change after a click is undone too.
    SelectRoom(e.p(), e.scene, e.b(), 0);
    const int x = r.pos_x;
    SectorClick(e.p(), e.scene, e.b(), s, {}, {}, 11);
    // The undo copy holds the whole room and not just the clicked sector, so an x changed after
    // the click goes back with it.
    SetRoomPosition(e.p(), Axis::X, 77);
    EXPECT_EQ(r.pos_x, 77);
    Undo(e.p(), e.b());
    EXPECT_EQ(r.pos_x, x);
}

// Poz.Y takes only bottoms a level room can have: from block 1 up to where the room's top reaches
// block 63. A room selected is brought to blocks 1 to 63, and the panel gives the field its highest
// bottom (the field then brings the room below it) and the room count.
TEST(SetRoomPosition, PozYTakesOnlyBottomsALevelCanHold) {
    struct Case {
        int height, value, stored;
    };
    // The highest bottom is 63 - height, but at least 1: height 3 gives 60, height 20 gives 43 and
    // height 62 gives 1. Height 70 would give -7 and ends at 1 as well.
    const Case cases[] = {
        {3, 0, 1},  {3, 1, 1},  {3, 40, 40}, {3, 60, 60}, {3, 61, 60}, {3, 63, 60}, {3, 255, 60},
        {1, 62, 62}, {1, 63, 62}, {20, 43, 43}, {20, 44, 43}, {62, 5, 1}, {70, 5, 1},  // too high for any bottom
    };
    for (const Case& c : cases) {
        Editing e;
        EditorRoom& r = e.GridRoom(1, 4, 4);
        e.GridRoom(2, 4, 4);
        r.height = uint8_t(c.height);
        e.MakeCurrent(1);
        SetRoomPosition(e.p(), Axis::Y, c.value);
        EXPECT_EQ(r.pos_y, c.stored) << "height " << c.height << ", value " << c.value;
        r.pos_y = uint8_t(c.value);  // as a file may hold it
        // Selecting ignores the height. With height 3 and a value of 61, SetRoomPosition stored 60
        // above, but here 61 stays, and pos_y_max hands the 60 to the field.
        const CommandResult shown = SelectRoom(e.p(), e.scene, e.b(), 0);
        ASSERT_TRUE(shown.refresh);
        EXPECT_EQ(shown.refresh->pos_y, std::clamp(c.value, 1, kHighestLevelBlock));
        EXPECT_EQ(r.pos_y, shown.refresh->pos_y);
        EXPECT_EQ(shown.refresh->pos_y_max, HighestBottom(c.height));
        EXPECT_EQ(shown.refresh->room_count, 2);
    }
}

TEST(UndoCopyPaste, PasteKeepsNameAndPositionAndCanBeUndone) {
    Editing e;
    EditorRoom& two = test::FillRoom(e.p(), 2, 6, 7, "Two");
    for (int n : {1, 3, 4}) test::FillRoom(e.p(), n, 3, 3, "R" + std::to_string(n));
    EditorRoom& five = test::FillRoom(e.p(), 5, 4, 4, "Five");
    two.height = 5;
    two.sky = 1;
    two.tr_sectors[2].room_below = 3;  // room 4
    test::AddView(two, 1, 4, 2, 2, 2, 3);
    five.pos_x = 11;
    five.pos_z = 12;
    five.pos_y = 13;
    e.MakeCurrent(2);
    Copy(e.p(), e.b());
    auto old_five = NewEditBuffers();
    // Room 5 as it was before the paste, to hold the result of Undo against.
    CopyRoom(old_five->undo_room, five);

    SelectRoom(e.p(), e.scene, e.b(), 4);
    CommandResult r = Paste(e.p(), e.b());
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(five.name.str(), "Five");
    EXPECT_EQ((std::array<int, 3>{five.pos_x, five.pos_z, five.pos_y}), (std::array<int, 3>{11, 12, 13}));
    EXPECT_EQ(five.num_z_sectors, 6);
    EXPECT_EQ(five.num_x_sectors, 7);
    EXPECT_EQ(five.height, 5);
    EXPECT_EQ(five.sky, 1);
    // Links are pasted as stored, without regard to the room they land in: 3 still means room 4.
    EXPECT_EQ(five.tr_sectors[2].room_below, 3);
    EXPECT_EQ(five.num_portal_views, 1);
    // Compares the whole fixed array, also the entries behind the 6 x 7 grid.
    EXPECT_EQ(std::memcmp(five.sectors, two.sectors, sizeof five.sectors), 0);
    // Selecting room 5 dropped any earlier copy, so this one was taken by Paste, before it
    // overwrote the room.
    EXPECT_TRUE(e.b().undo_valid);
    Undo(e.p(), e.b());
    EXPECT_TRUE(test::SameRoom(five, old_five->undo_room));
}

// The clipboard lives in the edit buffers and not in the project, so ClearProject does not reach
// it and a room can be carried into a new project.
TEST(UndoCopyPaste, ClipboardOutlivesANewProject) {
    Editing e;
    EditorRoom& src = test::FillRoom(e.p(), 1, 5, 5, "Src");
    src.swamp = 1;
    e.MakeCurrent(1);
    Copy(e.p(), e.b());
    ClearProject(e.p());
    // An empty project still has current room 1: the paste fills its slot, which Add clears.
    EXPECT_TRUE(Paste(e.p(), e.b()).redraw);
    EXPECT_EQ(e.p().room_count, 0);
    // AddRoom takes slot 1, which the paste above has just filled. The swamp flag must be gone
    // until the second paste brings it back under the new name.
    AddRoom(e.p(), e.scene, e.b(), Dialog("Fresh"));
    EXPECT_EQ(e.p().room(1).swamp, 0);
    Paste(e.p(), e.b());
    EXPECT_EQ(e.p().room(1).swamp, 1);
    EXPECT_EQ(e.p().room(1).num_z_sectors, 5);
    EXPECT_EQ(e.p().room(1).name.str(), "Fresh");

    Editing none;
    none.GridRoom(1, 3, 3);
    none.MakeCurrent(1);
    EXPECT_FALSE(Paste(none.p(), none.b()).redraw);  // nothing copied yet
}

}  // namespace
}  // namespace vm
