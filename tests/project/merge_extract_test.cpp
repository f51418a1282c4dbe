#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "editing_fixture.h"
#include "project/binio.h"
#include "project/merge_extract.h"
#include "project/project_file.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

// A project of `count` small rooms without links or views; room n lies at X 10n, Y n, Z 20n.
ProjectPtr Rooms(int count, const char* prefix = "R") {
    auto p = NewProject();
    for (int n = 1; n <= count; ++n) {
        EditorRoom& r = test::FillRoom(*p, n, 3, 4, prefix + std::to_string(n));
        // Clears the 12 sectors of the 3 x 4 grid only; those behind it are outside the room.
        for (int i = 0; i < 12; ++i) r.tr_sectors[i].room_above = r.tr_sectors[i].room_below = kNoRoom;
        r.pos_x = 10 * n;
        r.pos_y = uint8_t(n);
        r.pos_z = 20 * n;
    }
    return p;
}

TEST(Extract, RenumbersTheRangeToStartAtRoomOne) {
    auto p = Rooms(6);
    p->level_description.set("Level");
    p->lighting_flags = kLightingShadows | kLightingOcclusion;  // the build's lighting goes with the texts
    p->occlusion_percent = 40;
    EditorRoom& four = p->room(4);
    four.tr_sectors[0].room_above = 2;  // room 3 -> room 1
    four.tr_sectors[1].room_below = 0;  // room 1, before the range -> none
    four.tr_sectors[2].room_above = 3;  // room 4 itself -> room 2
    four.tr_sectors[3].room_below = 5;  // room 6, behind the range: shifted, names no room
    four.tr_sectors[4].room_above = 200;  // past any project's rooms: shifted all the same
    four.tr_sectors[12].room_above = 2; // outside the grid: untouched
    EditorRoom& five = p->room(5);
    test::AddView(five, 1, 2, 1, 1, 2, 3);  // room 2: before the range -> room 0
    test::AddView(five, 2, 4, 3, 3, 4, 5);  // room 4 -> 2
    test::AddView(five, 3, 6, 1, 1, 2, 3);  // room 6: behind the range -> 4
    test::AddView(five, 3, 300, 1, 1, 2, 3);  // past any project's rooms -> 298

    auto image = NewProject();
    RoomTransfer t = ExtractRooms(*p, 3, 5, *image);
    EXPECT_EQ(t.count(), 3);
    ASSERT_EQ(image->room_count, 3);
    EXPECT_EQ(image->current_room, 1);
    EXPECT_EQ(image->level_description.str(), "Level");
    EXPECT_EQ(image->lighting_flags, kLightingShadows | kLightingOcclusion);
    EXPECT_EQ(image->occlusion_percent, 40);
    EXPECT_EQ(image->room(1).name.str(), "R3");
    EXPECT_EQ(image->room(3).name.str(), "R5");
    const EditorRoom& x2 = image->room(2);
    EXPECT_EQ(x2.tr_sectors[0].room_above, 0);
    EXPECT_EQ(x2.tr_sectors[1].room_below, kNoRoom);
    EXPECT_EQ(x2.tr_sectors[2].room_above, 1);
    EXPECT_EQ(x2.tr_sectors[3].room_below, 3);
    EXPECT_EQ(x2.tr_sectors[4].room_above, 198);
    EXPECT_EQ(x2.tr_sectors[12].room_above, 2);
    const EditorRoom& x3 = image->room(3);
    ASSERT_EQ(x3.num_portal_views, 4);
    EXPECT_EQ(x3.portal_views[0].room, 0);
    EXPECT_EQ(x3.portal_views[1].room, 2);
    EXPECT_EQ(x3.portal_views[1].side, 2);
    EXPECT_EQ(x3.portal_views[1].column, 5);
    EXPECT_EQ(x3.portal_views[2].room, 4);
    EXPECT_EQ(x3.portal_views[3].room, 298);
    // The source project is not changed.
    EXPECT_EQ(p->room(4).tr_sectors[0].room_above, 2);
    EXPECT_EQ(p->room(5).num_portal_views, 4);
}

TEST(Extract, RangeIsCutToTheRoomsAndEmptyRangesDoNothing) {
    auto p = Rooms(6);
    struct Case {
        int first, last, count;
    };
    // A last room past the end is cut to 6, but a first room below 1 is not raised to 1: 0 to 2
    // gives nothing, not rooms 1 and 2.
    const Case cases[] = {{1, 255, 6}, {6, 6, 1}, {7, 9, 0}, {4, 3, 0}, {0, 2, 0}, {-3, 2, 0}};
    for (const Case& c : cases) {
        auto image = NewProject();
        // A number no extraction here would give, so an image still holding 42 shows that an empty
        // range did not write to it.
        image->room_count = 42;
        RoomTransfer t = ExtractRooms(*p, c.first, c.last, *image);
        EXPECT_EQ(t.count(), c.count) << c.first << ".." << c.last;
        EXPECT_EQ(image->room_count, c.count ? c.count : 42);
        EXPECT_TRUE(t.result.message.empty());
    }
}

TEST(Extract, WritesAProjectFile) {
    test::TempDir dir;
    auto p = Rooms(4);
    const std::string path = dir.file("out.vlt");
    EXPECT_EQ(ExtractRoomsToFile(*p, 2, 3, path).count(), 2);
    auto back = NewProject();
    ASSERT_EQ(ReadProjectImage(path, *back), ProjectReadResult::Read);
    ASSERT_EQ(back->room_count, 2);
    // The rooms have no links or views, so there is nothing to renumber, and what is read back
    // must equal the source rooms.
    EXPECT_TRUE(test::SameRoom(back->room(1), p->room(2)));
    EXPECT_TRUE(test::SameRoom(back->room(2), p->room(3)));
    // An empty range must end before the file is opened for writing, or an existing file of that
    // name would be lost for nothing.
    EXPECT_EQ(ExtractRoomsToFile(*p, 5, 9, dir.file("none.vlt")).count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.vlt")));
}

TEST(Merge, AppendsRoomsBehindTheProjectAndRenumbersTheirReferences) {
    auto p = Rooms(3);
    p->current_room = 0;  // keep the merged rooms' own places
    auto other = Rooms(2, "Cave");
    // The project has 3 rooms, so references rise by 3: link 0 becomes 3, which is room 4. Link
    // 126 would become 129, past the last index 127 of a table of 128 rooms, and becomes kNoRoom.
    other->room(2).tr_sectors[0].room_below = 0;   // file room 1 -> project room 4
    other->room(2).tr_sectors[1].room_above = 1;   // file room 2 -> 5
    other->room(2).tr_sectors[2].room_above = 7;   // names no room of the file: shifted as well
    other->room(2).tr_sectors[3].room_above = 126; // would pass the room table -> none
    test::AddView(other->room(1), 1, 2, 1, 1, 2, 3);  // -> 5
    test::AddView(other->room(1), 1, 0, 1, 1, 2, 3);  // shows no room and stays so
    test::AddView(other->room(1), 1, 3, 1, 1, 2, 3);  // beyond the file's rooms -> 6

    RoomTransfer t = MergeRooms(*p, *other, MergeDirection::Front);
    EXPECT_TRUE(t.result.message.empty());
    EXPECT_EQ(t.first, 4);
    EXPECT_EQ(t.last, 5);
    ASSERT_EQ(p->room_count, 5);
    EXPECT_EQ(p->current_room, 0);
    EXPECT_EQ(t.result.room_list.append, (std::vector<std::string>{"Room #4 Cave1", "Room #5 Cave2"}));
    // The new rooms are added to the list without moving the selection, in line with current_room
    // staying as it was.
    EXPECT_FALSE(t.result.room_list.select);
    EXPECT_EQ(p->room(5).tr_sectors[0].room_below, 3);
    EXPECT_EQ(p->room(5).tr_sectors[1].room_above, 4);
    EXPECT_EQ(p->room(5).tr_sectors[2].room_above, 10);
    EXPECT_EQ(p->room(5).tr_sectors[3].room_above, kNoRoom);
    ASSERT_EQ(p->room(4).num_portal_views, 3);
    EXPECT_EQ(p->room(4).portal_views[0].room, 5);
    EXPECT_EQ(p->room(4).portal_views[1].room, 0);
    EXPECT_EQ(p->room(4).portal_views[2].room, 6);
    // Without a current room there is nothing to place the group beside, so the position from the
    // file is kept.
    EXPECT_EQ((std::array<int, 3>{p->room(5).pos_x, p->room(5).pos_y, p->room(5).pos_z}),
              (std::array<int, 3>{20, 2, 40}));
}

TEST(Merge, PlacesTheGroupNextToTheCurrentRoom) {
    struct Case {
        MergeDirection direction;
        int cur_x, cur_y, cur_z;
        std::array<int, 3> first, second;  // x, y, z of the merged rooms
    };
    // Current room: 10 rows, 10 columns, height 3. The file's rooms lie at (10,1,20) and (20,2,40).
    const Case cases[] = {
        {MergeDirection::Front, 50, 32, 100, {50, 32, 108}, {60, 33, 128}},
        {MergeDirection::Back, 50, 32, 100, {50, 32, 92}, {60, 33, 112}},
        {MergeDirection::Right, 50, 32, 100, {58, 32, 100}, {68, 33, 120}},
        {MergeDirection::Left, 50, 32, 100, {42, 32, 100}, {52, 33, 120}},
        {MergeDirection::Up, 50, 32, 100, {50, 35, 100}, {60, 36, 120}},
        {MergeDirection::Down, 50, 32, 100, {50, 29, 100}, {60, 30, 120}},
        // Target X -8: rooms that would end below 0 are placed at 0, the rest keep the offset.
        {MergeDirection::Left, 0, 32, 100, {0, 32, 100}, {2, 33, 120}},
        {MergeDirection::Down, 50, 2, 5, {50, 0, 5}, {60, 0, 25}},
    };
    for (const Case& c : cases) {
        test::Editing e;
        EditorRoom& cur = e.GridRoom(1, 10, 10, 3);
        cur.pos_x = c.cur_x;
        cur.pos_y = uint8_t(c.cur_y);
        cur.pos_z = c.cur_z;
        e.MakeCurrent(1);
        auto other = Rooms(2);
        RoomTransfer t = MergeRooms(e.p(), *other, c.direction);
        ASSERT_EQ(t.count(), 2);
        const EditorRoom& a = e.p().room(2);
        const EditorRoom& b = e.p().room(3);
        EXPECT_EQ((std::array<int, 3>{a.pos_x, a.pos_y, a.pos_z}), c.first) << int(c.direction);
        EXPECT_EQ((std::array<int, 3>{b.pos_x, b.pos_y, b.pos_z}), c.second) << int(c.direction);
        EXPECT_EQ(e.p().current_room, 1);
        // The current room is the fixed point: only the merged rooms move.
        EXPECT_EQ(cur.pos_x, c.cur_x);
    }
}

TEST(Merge, PositionsAtTheEndsOfTheI32RangeDoNotOverflow) {
    constexpr int kMax = INT32_MAX, kMin = INT32_MIN;
    struct Case {
        MergeDirection direction;
        int cur_x, cur_z, first_x, first_z;
        std::array<int, 2> first, second;  // x, z of the merged rooms; the second starts at (0, 0)
    };
    // The group's shift is the target less the first room's place, here about kMax - kMin, twice
    // what an int can hold. It has to be worked out in a wider type, and each result cut to the
    // range 0 to kMax. The second room starts at 0, so it shows the shift itself.
    const Case cases[] = {
        {MergeDirection::Right, kMax, kMax, kMin, kMin, {kMax, kMax}, {kMax, kMax}},
        {MergeDirection::Front, kMax, kMax, kMin, kMin, {kMax, kMax}, {kMax, kMax}},
        {MergeDirection::Left, kMin, kMin, kMax, kMax, {0, 0}, {0, 0}},
        {MergeDirection::Back, kMin, kMin, kMax, kMax, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        test::Editing e;
        EditorRoom& cur = e.GridRoom(1, 10, 10, 3);
        cur.pos_x = c.cur_x;  // as read from a file: the room was never shown
        cur.pos_z = c.cur_z;
        e.MakeCurrent(1);
        auto other = Rooms(2);
        other->room(1).pos_x = c.first_x;
        other->room(1).pos_z = c.first_z;
        other->room(2).pos_x = other->room(2).pos_z = 0;
        ASSERT_EQ(MergeRooms(e.p(), *other, c.direction).count(), 2);
        EXPECT_EQ((std::array<int, 2>{e.p().room(2).pos_x, e.p().room(2).pos_z}), c.first) << int(c.direction);
        EXPECT_EQ((std::array<int, 2>{e.p().room(3).pos_x, e.p().room(3).pos_z}), c.second) << int(c.direction);
    }
}

TEST(Merge, RefusesMoreThan128RoomsAndChangesNothing) {
    auto p = Rooms(100);
    auto other = Rooms(29);
    auto before = NewProject();
    // Copies the raw bytes, padding too, so that the memcmp below can show that a refused merge
    // wrote nothing at all. The cast says that copying a class object this way is intended.
    std::memcpy(static_cast<void*>(before.get()), p.get(), sizeof *p);
    // 100 + 29 = 129, one room too many. None of the 29 is taken, not even those that would fit.
    RoomTransfer t = MergeRooms(*p, *other, MergeDirection::Up);
    EXPECT_EQ(t.count(), 0);
    EXPECT_NE(t.result.message.find("128"), std::string::npos) << t.result.message;
    EXPECT_TRUE(t.result.room_list.empty());
    EXPECT_EQ(std::memcmp(p.get(), before.get(), sizeof *p), 0);

    auto fits = Rooms(28);
    // 100 + 28 fills the table to the last place, so the limit itself is still allowed.
    EXPECT_EQ(MergeRooms(*p, *fits, MergeDirection::Up).count(), 28);
    EXPECT_EQ(p->room_count, 128);
    EXPECT_EQ(MergeRooms(*p, *NewProject(), MergeDirection::Up).count(), 0);  // an empty file adds nothing
}

TEST(Merge, FromFilesRefusesOtherAndOldFiles) {
    test::TempDir dir;
    auto p = Rooms(2);
    auto before = NewProject();
    std::memcpy(static_cast<void*>(before.get()), p.get(), sizeof *p);

    std::vector<uint8_t> old = EncodeProject(*Rooms(1));
    // Changing this one byte in an otherwise valid file is enough to get the refusal for old files
    // instead of the one for a wrong format.
    old[17] = 3;
    WriteFileReplacing(dir.file("old.vlt"), old);
    WriteFileReplacing(dir.file("junk.vlt"), std::vector<uint8_t>(900, 'j'));
    EXPECT_EQ(MergeRoomsFromFile(*p, dir.file("junk.vlt"), MergeDirection::Front).result.message,
              "Invalid Vlt file format");
    EXPECT_EQ(MergeRoomsFromFile(*p, dir.file("old.vlt"), MergeDirection::Front).result.message,
              " Old 2D file format not supported ");
    // A file that cannot be read throws, while one that is read but refused returns a message, so
    // callers have to handle both.
    EXPECT_THROW(MergeRoomsFromFile(*p, dir.file("missing.vlt"), MergeDirection::Front), FileError);
    // Checked once after all three failures: none of them may have changed the project on the way.
    EXPECT_EQ(std::memcmp(p.get(), before.get(), sizeof *p), 0);

    SaveProject(*Rooms(3, "F"), dir.file("three.vlt"));
    RoomTransfer t = MergeRoomsFromFile(*p, dir.file("three.vlt"), MergeDirection::Front);
    // Two rooms were there, so the three from the file become 3 to 5 in their own order, with F3
    // last.
    EXPECT_EQ(t.first, 3);
    EXPECT_EQ(t.last, 5);
    EXPECT_EQ(p->room(5).name.str(), "F3");
}

}  // namespace
}  // namespace vm
