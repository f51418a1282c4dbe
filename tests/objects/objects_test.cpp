// The objects model: places relative to their room, the object commands and the room commands
// that carry objects.
#include <gtest/gtest.h>

#include <random>

#include "objects/items_file.h"
#include "objects/object_room_commands.h"
#include "objects/objects.h"
#include "objects/objects_history.h"
#include "objects/trigger_editing.h"
#include "project/editing_fixture.h"
#include "project/history.h"
#include "support/side_files_fixture.h"

namespace vm {
namespace {

// Builds a project of two small rooms and an object level, runs object edits and room commands
// over them and compares the outcome by value. Places are relative to their room, 1024 units to a
// sector, with y falling as height rises. Tests edit through level(), which refers into the same
// ProjectObjects the room commands receive, so either side sees the other's changes. The later
// tests register that level with a History, where a Commit after a command closes a step covering
// rooms and objects together.
struct ObjectsTest : ::testing::Test {
    test::Editing e;
    ProjectObjects objects;

    // Room 1 has 6 rows and 8 columns, which is why the sector helpers take 6 as their first
    // argument for it. Room 2 has 4 of each.
    void SetUp() override {
        objects.level.kind = 3;
        e.GridRoom(1, 6, 8);
        e.GridRoom(2, 4, 4);
        e.MakeCurrent(1);
    }
    LevelObjects& level() { return objects.level; }
    // Builds an object for the sector, places it and returns its index. A refusal is recorded as a
    // failure but does not stop the test. The list is kept in order, so a later placement can
    // shift an index returned earlier.
    int Place(ObjectKind kind, int room, int column, int row, int16_t type = 0) {
        const ObjectResult r = PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), kind, room, column, row, type));
        EXPECT_TRUE(r.done) << r.message;
        return r.index;
    }
};

TEST_F(ObjectsTest, NewItemStandsInTheSectorCentreOnItsFloor) {
    e.p().room(1).tr_sectors[SectorOffset(6, 3, 2)].floor = 1;
    e.p().room(1).sectors[SectorOffset(6, 3, 2)].floor_shape = 3;  // two clicks
    const LevelObject o = ObjectOnSector(level(), e.p(), ObjectKind::Item, 1, 3, 2, 12);
    EXPECT_EQ(o.x, 2 * 1024 + 512);
    EXPECT_EQ(o.z, 1024 + 512);
    EXPECT_EQ(o.y, -(1024 + 512));
    EXPECT_EQ(o.type, 12);
    EXPECT_EQ(HeightAboveFloor(e.p().room(1), o), 0);
    const LevelObject light = ObjectOnSector(level(), e.p(), ObjectKind::Light, 1, 3, 3);
    EXPECT_EQ(light.y, -1536);  // halfway between floor 0 and ceiling 3
    EXPECT_EQ(LightIntensity(light, 3), 8191);  // full, fading over four blocks: plainly seen
    EXPECT_EQ(LightFade(light, 3), 4096u);
}

TEST_F(ObjectsTest, PlaceKeepsTheFileOrderAndRefusesWithoutChange) {
    // The objects are placed out of order on purpose, so the checks below show that insertion
    // sorts them and does not simply append.
    Place(ObjectKind::Light, 2, 2, 2);
    Place(ObjectKind::Camera, 1, 2, 2);
    Place(ObjectKind::Light, 1, 3, 3);
    Place(ObjectKind::Item, 1, 2, 3, 5);
    const auto& list = level().objects;
    ASSERT_EQ(list.size(), 4u);
    // Items come before cameras and cameras before lights, while lights follow their room number.
    // The item placed last therefore ends up first, and room 1's light precedes the one placed
    // earlier in room 2.
    EXPECT_EQ(list[0].kind, ObjectKind::Item);
    EXPECT_EQ(list[1].kind, ObjectKind::Camera);
    EXPECT_EQ(list[2].room, 1);
    EXPECT_EQ(list[3].room, 2);

    const LevelObjects before = level();
    struct Case {
        LevelObject o;
        const char* words;
    };
    LevelObject outside = ObjectOnSector(level(), e.p(), ObjectKind::Item, 1, 2, 2);
    // Room 1's eight columns cover x from 0 to 8191, so 8192 is the first value outside.
    outside.x = 8 * 1024;
    LevelObject wall = ObjectOnSector(level(), e.p(), ObjectKind::Item, 1, 1, 2);
    // ObjectOnSector returns an object even for a room the project lacks; the refusal comes from
    // PlaceObject.
    LevelObject no_room = ObjectOnSector(level(), e.p(), ObjectKind::Item, 3, 2, 2);
    for (const Case& c : {Case{outside, "poza podłogą pomieszczenia 1"}, Case{wall, "sektor kolumna 1, rząd 2: to ściana"},
                          Case{no_room, "Pomieszczenie 3 nie należy do projektu"}}) {
        const ObjectResult r = PlaceObject(level(), e.p(), c.o);
        EXPECT_FALSE(r.done);
        EXPECT_NE(r.message.find(c.words), std::string::npos) << r.message;
        EXPECT_EQ(level(), before);
    }
}

TEST_F(ObjectsTest, LimitsOfLightsAndCamerasAndItems) {
    // Each of these must be accepted, so the fifteenth light still fits and the sixteenth is the
    // first one refused.
    for (int i = 0; i < kMaxLightsPerRoom; ++i) Place(ObjectKind::Light, 2, 2, 2);
    ObjectResult r = PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Light, 2, 2, 2));
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, "Za dużo świateł! Pomieszczenie mieści najwyżej 15 świateł.");
    Place(ObjectKind::Light, 1, 2, 2);  // another room still takes one

    // Pushing straight into the list skips PlaceObject's checks and ordering, since only the count
    // matters here. Unlike lights, cameras and items are counted over the whole level.
    for (int i = 0; i < kMaxLevelCameras; ++i) level().objects.push_back({ObjectKind::Camera, 1});
    r = PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Camera, 1, 2, 2));
    EXPECT_EQ(r.message, "Za dużo kamer! Poziom mieści najwyżej 100 kamer.");
    for (int i = 0; i < kMaxLevelItems; ++i) level().objects.push_back({ObjectKind::Item, 1});
    r = PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Item, 1, 2, 2));
    EXPECT_EQ(r.message, "Za dużo przedmiotów! Poziom mieści najwyżej 300 przedmiotów.");
}

TEST_F(ObjectsTest, MoveTurnSetFieldsAndDelete) {
    const int i = Place(ObjectKind::Item, 1, 2, 2, 7);
    level().objects[std::size_t(i)].y -= 256;  // a click above the floor
    e.p().room(1).tr_sectors[SectorOffset(6, 4, 5)].floor = 2;
    // A move keeps the height above the floor, not y itself: the new floor is at -2048 and the
    // item hung 256 above the old one, which gives -2304.
    ASSERT_TRUE(MoveObjectToSector(level(), e.p(), i, 4, 5).done);
    // This reference stays good while the list keeps its size, so the later edits can be read
    // through it. DeleteObject ends that, and it is not read afterwards.
    const LevelObject& o = level().objects[std::size_t(i)];
    EXPECT_EQ(o.x, 3 * 1024 + 512);
    EXPECT_EQ(o.z, 4 * 1024 + 512);
    EXPECT_EQ(o.y, -2048 - 256);
    EXPECT_FALSE(MoveObjectToSector(level(), e.p(), i, 9, 1).done);
    EXPECT_FALSE(MoveObjectToSector(level(), e.p(), i, 1, 1).done);  // wall

    // A full turn is 65536, so 16384 is 90 degrees. The three further quarter turns bring the sum
    // to 65536, which wraps to 0 in 16 bits. Likewise 270 degrees is 49152, or 0xC000, a negative
    // number as int16_t.
    ASSERT_TRUE(TurnObject(level(), i, 16384).done);
    EXPECT_EQ(AngleDegrees(o.angle), 90);
    TurnObject(level(), i, 3 * 16384);
    EXPECT_EQ(AngleDegrees(o.angle), 0);
    EXPECT_EQ(AngleFromDegrees(270), int16_t(0xC000));

    LevelObject fields = o;
    fields.type = 9;
    fields.flags = kItemInvisible | kItemClearBody | kItemActivationMask;
    fields.x = 0;  // places are not fields
    ASSERT_TRUE(SetObjectFields(level(), i, fields).done);
    EXPECT_EQ(o.type, 9);
    EXPECT_EQ(o.flags, 0xBF00);
    EXPECT_EQ(o.x, 3 * 1024 + 512);
    EXPECT_TRUE(DeleteObject(level(), i).done);
    EXPECT_TRUE(level().objects.empty());
    // The list is now empty, so index 0 lies past its end and is refused.
    EXPECT_FALSE(DeleteObject(level(), 0).done);
}

TEST_F(ObjectsTest, LightFieldsPerKind) {
    LevelObject light;
    light.kind = ObjectKind::Light;
    ASSERT_TRUE(SetLightIntensity(light, 1, 0x1234));
    ASSERT_TRUE(SetLightFade(light, 1, 0x89ABCDEF));
    EXPECT_EQ((std::array<uint8_t, 6>{light.light[0], light.light[1], light.light[2], light.light[3], light.light[4],
                                      light.light[5]}),
              (std::array<uint8_t, 6>{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
    LevelObject tr2;
    SetLightIntensity(tr2, 3, 0x0102);
    SetLightFade(tr2, 3, 0x03040506);
    EXPECT_EQ(tr2.light, (std::array<uint8_t, 12>{2, 1, 2, 1, 6, 5, 4, 3, 6, 5, 4, 3}));
    // Tomb Raider 3: colour and type at record bytes 12..15 (tail 0..3), a point light's 32-bit
    // intensity and fade at 16 and 20 (tail 4 and 8).
    LevelObject tr3;
    tr3.light[0] = 77;
    ASSERT_TRUE(SetLightIntensity(tr3, 4, 0x0102));
    ASSERT_TRUE(SetLightFade(tr3, 4, 0x03040506));
    EXPECT_EQ(tr3.light, (std::array<uint8_t, 12>{77, 0, 0, 0, 2, 1, 0, 0, 6, 5, 4, 3}));
    // A sun (type 1) holds a direction there, which the fields never overwrite.
    LevelObject sun;
    sun.light = {255, 200, 100, 1, 0x00, 0x40, 0x00, 0xC0, 0x10, 0x00, 0, 0};
    const auto before = sun.light;
    EXPECT_FALSE(SetLightIntensity(sun, 4, 5));
    EXPECT_FALSE(SetLightFade(sun, 4, 5));
    EXPECT_EQ(sun.light, before);
}

TEST_F(ObjectsTest, ObjectsFollowRoomMovesBecausePlacesAreRelative) {
    const int i = Place(ObjectKind::Item, 1, 3, 3);
    const LevelObject before = level().objects[std::size_t(i)];
    SetRoomPosition(e.p(), Axis::X, 150);
    SetRoomPosition(e.p(), Axis::Y, 20);
    MoveRoom(e.p(), e.b(), 2, MoveDirection::Front);
    EXPECT_EQ(level().objects[std::size_t(i)], before);
    // The origin turns a relative place into a world one. Height is counted down from 32, so a
    // pos_y of 20 gives y = 12 * 1024 = 12288.
    const RoomOrigin o = OriginOfRoom(e.p().room(1));
    EXPECT_EQ(o.x, int64_t(e.p().room(1).pos_x) * 1024);
    EXPECT_EQ(o.y, (32 - int64_t(e.p().room(1).pos_y)) * 1024);
}

TEST_F(ObjectsTest, ObjectsOnTheFloorFollowAClickThatRaisesIt) {
    const int standing = Place(ObjectKind::Item, 1, 3, 3);
    const int hanging = Place(ObjectKind::Item, 1, 3, 4);
    // This item starts 300 above its floor and must keep that y, while the standing one goes from
    // 0 to -512, two clicks of 256.
    level().objects[std::size_t(hanging)].y -= 300;
    ClickSettings s;
    s.selected_shape = 3;  // two clicks
    s.lay_textures = s.lay_portals = false;
    s.repeat_count = 2;
    const int picked = SectorIndex(6, 3, 3);
    SectorClick(e.p(), e.scene, e.b(), s, {}, {}, picked, objects);
    EXPECT_EQ(level().objects[std::size_t(standing)].y, -512);
    EXPECT_EQ(level().objects[std::size_t(hanging)].y, -300);
    // Undo gives the room and its objects back together.
    Undo(e.p(), e.b(), objects);
    EXPECT_EQ(level().objects[std::size_t(standing)].y, 0);
}

TEST_F(ObjectsTest, DeleteCloneCopyPasteCarryObjects) {
    Place(ObjectKind::Item, 1, 2, 2, 4);
    Place(ObjectKind::Light, 2, 2, 2);
    level().rooms.resize(2);
    level().rooms[1] = RoomBlock{{{1, 2, 3, 4}}, 5, 0x0009};
    level().links = {{2, 3, 0}, {1, 4, 1}};

    e.MakeCurrent(2);
    const CommandResult cloned = CloneRoom(e.p(), objects);
    ASSERT_EQ(e.p().room_count, 3);
    const RoomObjects two = TakeRoomObjects(level(), 2), three = TakeRoomObjects(level(), 3);
    EXPECT_EQ(three.objects.size(), 1u);
    EXPECT_EQ(three.objects[0].room, 3);
    // The clone's block without the alternate room, and no floor-data link: both stay room 2's.
    ASSERT_TRUE(three.block.has_value());
    EXPECT_EQ(three.block->sprites, two.block->sprites);
    EXPECT_EQ(three.block->flags, two.block->flags);
    EXPECT_EQ(three.block->alternate_room, -1);
    EXPECT_EQ(two.block->alternate_room, 5);
    EXPECT_TRUE(three.links.empty());
    ASSERT_EQ(two.links.size(), 1u);
    EXPECT_EQ(cloned.message,
              "Room 3 did not take room 2's alternate room (room 6): a room has one alternate\n"
              "Room 3 did not take room 2's 1 floor-data link: they lead to room 2's own floor data");

    e.MakeCurrent(1);
    Copy(e.p(), e.b(), objects);
    e.MakeCurrent(3);
    Paste(e.p(), e.b(), objects);
    EXPECT_EQ(CountObjects(level(), ObjectKind::Item), 2);
    EXPECT_EQ(CountLights(level(), 3), 0);
    EXPECT_FALSE(TakeRoomObjects(level(), 3).block.has_value());
    Undo(e.p(), e.b(), objects);
    EXPECT_EQ(CountLights(level(), 3), 1);
    EXPECT_EQ(CountObjects(level(), ObjectKind::Item), 1);

    DeleteLastRoom(e.p(), e.scene, e.b(), objects);
    EXPECT_EQ(CountLights(level(), 3), 0);
    EXPECT_EQ(level().rooms.size(), 2u);
    EXPECT_EQ(level().links.size(), 2u);
}

// Paste into another room leaves the source's alternate room and floor-data links out; into the
// room copied from, it keeps them.
TEST_F(ObjectsTest, PasteLeavesAnotherRoomsAlternateAndLinksOut) {
    level().rooms.resize(2);
    level().rooms[1] = RoomBlock{{}, 5, 0};
    level().links = {{2, 3, 0}, {1, 4, 1}};
    e.MakeCurrent(2);
    Copy(e.p(), e.b(), objects);
    const CommandResult same = Paste(e.p(), e.b(), objects);
    EXPECT_TRUE(same.message.empty()) << same.message;
    EXPECT_EQ(level().rooms[1]->alternate_room, 5);
    EXPECT_EQ(TakeRoomObjects(level(), 2).links.size(), 1u);

    e.MakeCurrent(1);
    const CommandResult other = Paste(e.p(), e.b(), objects);
    EXPECT_NE(other.message.find("Room 1 did not take room 2's alternate room (room 6)"), std::string::npos)
        << other.message;
    EXPECT_NE(other.message.find("room 2's 1 floor-data link"), std::string::npos) << other.message;
    ASSERT_TRUE(level().rooms[0].has_value());
    EXPECT_EQ(level().rooms[0]->alternate_room, -1);
    EXPECT_TRUE(TakeRoomObjects(level(), 1).links.empty());
    EXPECT_EQ(TakeRoomObjects(level(), 2).links.size(), 1u);
}

// Deleting the last room clears the alternate room that named it and keeps the numbers of rooms
// past the project (a camera read with a room the project lacks).
TEST_F(ObjectsTest, DeletingARoomClearsAlternatesNamingItAndKeepsNumbersPastTheProject) {
    e.GridRoom(3, 4, 4);
    level().rooms.resize(3);
    level().rooms[0] = RoomBlock{{}, 2, 0};   // room 3
    level().rooms[1] = RoomBlock{{}, 0, 0};   // room 1
    level().rooms[2] = RoomBlock{{}, 1, 0};   // room 2
    LevelObject camera;
    camera.kind = ObjectKind::Camera;
    camera.room = 70;
    level().objects.push_back(camera);
    e.MakeCurrent(3);
    const CommandResult r = DeleteLastRoom(e.p(), e.scene, e.b(), objects);
    ASSERT_EQ(e.p().room_count, 2);
    EXPECT_EQ(r.message, "Room 3 was the alternate room of room 1, which now has none");
    ASSERT_EQ(level().rooms.size(), 2u);
    EXPECT_EQ(level().rooms[0]->alternate_room, -1);
    EXPECT_EQ(level().rooms[1]->alternate_room, 0);
    ASSERT_EQ(level().objects.size(), 1u);
    EXPECT_EQ(level().objects[0].room, 70) << "a room past the project keeps its number";
}

// The one-room Undo gives back a grid only with the objects taken beside it: after a rebuild
// gave them up, it leaves the rebuilt room and the objects placed since as they are.
TEST_F(ObjectsTest, OneRoomUndoNeverBringsBackAGridWithoutItsObjects) {
    e.MakeCurrent(2);
    Copy(e.p(), e.b(), objects);
    Paste(e.p(), e.b(), objects);  // takes the room's snapshot
    ASSERT_TRUE(e.b().undo_valid);
    const auto shown = *RoomDialogFromCurrent(e.p());
    RoomDialogValues wider = shown;
    wider.num_x = 7;
    // The callback answers the confirmation, here with yes. The room grows from 4 to 7 columns,
    // and the rebuild gives up the snapshot the paste took.
    EditRoomProperties(e.p(), shown, wider, [] { return true; }, objects);
    ASSERT_EQ(e.p().room(2).num_x_sectors, 7);
    // Column 6 has its centre at x = 5632, beyond the 4096 of the old grid, so bringing that grid
    // back would strand the item.
    Place(ObjectKind::Item, 2, 6, 2, 3);
    Undo(e.p(), e.b(), objects);
    EXPECT_EQ(e.p().room(2).num_x_sectors, 7);
    ASSERT_EQ(level().objects.size(), 1u);
    EXPECT_LT(level().objects[0].x, 7 * 1024) << "the object stays inside its room";

    // Taken together, the grid and the objects come back together.
    Copy(e.p(), e.b(), objects);
    Paste(e.p(), e.b(), objects);
    Place(ObjectKind::Item, 2, 3, 2, 3);
    ASSERT_EQ(level().objects.size(), 2u);
    Undo(e.p(), e.b(), objects);
    EXPECT_EQ(level().objects.size(), 1u);
}

TEST_F(ObjectsTest, RebuildToASmallerGridDropsWhatLiesOutsideAfterTheWarning) {
    Place(ObjectKind::Item, 1, 7, 2, 3);  // column 7: outside a 5-column grid
    Place(ObjectKind::Item, 1, 2, 5, 4);  // stays
    level().links = {{1, SectorIndex(6, 2, 5), 0}, {1, SectorIndex(6, 7, 1), 1}};
    const auto shown = *RoomDialogFromCurrent(e.p());
    RoomDialogValues smaller = shown;
    smaller.num_x = 5;
    const LevelObjects before = level();
    // Answering no must leave the objects untouched and produce no message.
    CommandResult r = EditRoomProperties(e.p(), shown, smaller, [] { return false; }, objects);
    EXPECT_EQ(level(), before);
    EXPECT_TRUE(r.message.empty());

    // The same check can be asked for directly, with the new size as 6 rows and 5 columns. It
    // lists objects and sector links that would fall outside, without removing them.
    const auto lines = OutsideAfterRebuild(level(), e.p().room(1), 1, 6, 5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "item 1 (type 3) in column 7 row 2");
    EXPECT_EQ(lines[1], "sector link of column 7 row 1");

    // Changing the row count as well makes the surviving link's index wrong, because a sector
    // index depends on the number of rows. The link must be renumbered to name column 2, row 5 in
    // the new grid.
    smaller.num_z = 7;
    r = EditRoomProperties(e.p(), shown, smaller, [] { return true; }, objects);
    EXPECT_NE(r.message.find("item 1 (type 3) in column 7 row 2"), std::string::npos) << r.message;
    ASSERT_EQ(level().objects.size(), 1u);
    EXPECT_EQ(level().objects[0].type, 4);
    ASSERT_EQ(level().links.size(), 1u);
    EXPECT_EQ(level().links[0].sector, SectorIndex(7, 2, 5));
}

TEST_F(ObjectsTest, SnapshotsCompareByValue) {
    Place(ObjectKind::Item, 1, 2, 2);
    const LevelObjects copy = level();
    EXPECT_EQ(copy, level());
    // One flipped flag bit must be enough to make two levels differ.
    level().objects[0].flags ^= kItemInvisible;
    EXPECT_NE(copy, level());
    const RoomObjects one = TakeRoomObjects(level(), 1);
    // PutRoomObjects replaces the room's set instead of adding to it, so an empty one clears the
    // room.
    PutRoomObjects(level(), 1, {});
    EXPECT_TRUE(level().objects.empty());
    PutRoomObjects(level(), 1, one);
    EXPECT_EQ(TakeRoomObjects(level(), 1), one);
    // The item was placed with the default type 0, which is Lara.
    EXPECT_EQ(CountLaras(level()), 1);
}

// The words of the list the written items file links sector (column, row) of `room` to.
std::vector<uint16_t> WrittenList(const LevelObjects& objects, const EditorProject& p, int room, int column, int row) {
    const LevelObjects back = ReadItemsFile(WriteItemsFile(objects, p, kKindTr1), "x.itm", p, kKindTr1);
    const SectorTriggers* s = FindSectorTriggers(back, room, column, row);
    return s ? EncodeSectorList(*s) : std::vector<uint16_t>{};
}

// The room clipboard carries its lists' words and the objects their numbers stood for: pasted into
// another project's objects, a list kept as read keeps its own words, an action naming the copied
// room's item names the copy, and one naming an object these objects lack goes, named.
TEST_F(ObjectsTest, TheRoomClipboardCarriesItsWordsAndItsObjectsIntoOtherObjects) {
    test::ItemsSpec source;
    source.words = {0x0004, 0x3E00, 0x8001, 0x8002, 0x0010,  // activate item 2 (room 2's), before a slope
                    0x8004, 0x3E00, 0x8000};                 // activate item 1 (room 1's)
    source.links = {{1, 1, 0}, {1, 2, 5}};
    level() = ReadItemsFile(test::MakeItemsFile(kKindTr1, source), "a.itm", e.p(), kKindTr1);
    ASSERT_FALSE(FindSectorTriggers(level(), 1, 1, 1)->verbatim.empty());
    Copy(e.p(), e.b(), objects);

    test::ItemsSpec other;
    other.words = {0x8005, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777};
    other.links = {{2, 1, 0}};
    level() = ReadItemsFile(test::MakeItemsFile(kKindTr1, other), "b.itm", e.p(), kKindTr1);
    const CommandResult r = Paste(e.p(), e.b(), objects);
    EXPECT_EQ(WrittenList(level(), e.p(), 1, 1, 1), (std::vector<uint16_t>{0x8002, 0x0010}));
    // Items now: the other objects' room 2 item (1), the copy of room 1's (2).
    EXPECT_EQ(WrittenList(level(), e.p(), 1, 1, 2), (std::vector<uint16_t>{0x8004, 0x3E00, 0x8001}));
    EXPECT_EQ(WrittenList(level(), e.p(), 2, 1, 1), (std::vector<uint16_t>{0x8005}));
    EXPECT_NE(r.message.find("pom. 1 K1 R1: activate item 2"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("did not take room 1's 2 floor-data links"), std::string::npos) << r.message;
}

// Kept numbers follow the objects through a delete and its undo: the room clipboard's actions
// naming another room's item, the trigger clipboard's and a trigger being made.
TEST_F(ObjectsTest, KeptTriggerNumbersFollowTheirObjects) {
    const int a = Place(ObjectKind::Item, 1, 2, 2, 10);
    Place(ObjectKind::Item, 2, 2, 2, 11);
    Place(ObjectKind::Item, 2, 3, 3, 12);
    (void)a;
    auto type_of = [&](int number) {
        const int index = ObjectOfItem(level(), number);
        return index < 0 ? -1 : level().objects[std::size_t(index)].type;
    };
    SectorTriggers t;
    t.room = 1, t.column = 1, t.row = 1;
    t.triggers = {Trigger{kTriggerPlain, 0, false, 0x1F, 0, 0, {{kActionItem, 2, 0}}}};  // item 12
    level().triggers = {t};
    Copy(e.p(), e.b(), objects);
    const int sector = SectorIndex(6, 1, 1);
    ASSERT_TRUE(CopySectorTriggers(e.p(), level(), 1, sector, objects.trigger_clipboard).result.message.empty());
    Trigger sw{kTriggerSwitch, 0, false, 0x1F, 0, 2, {{kActionItem, 0, 0}}};  // on item 12, wakes item 10
    const KeptTriggers draft = KeepTriggers(level(), {sw});

    ObjectsHistoryPart part(level());
    const std::vector<uint8_t> before = part.Snapshot();
    ASSERT_TRUE(DeleteObject(level(), ObjectOfItem(level(), 1)).done);  // item 11: item 12 is now number 1

    ASSERT_TRUE(PasteSectorTriggers(e.p(), level(), 1, {SectorIndex(6, 2, 2)}, objects.trigger_clipboard).changed);
    EXPECT_EQ(type_of(FindSectorTriggers(level(), 1, 2, 2)->triggers[0].actions[0].operand), 12);
    EXPECT_EQ(PresentDraft(draft, level()).item, 1);
    EXPECT_EQ(type_of(PresentDraft(draft, level()).actions[0].operand), 10);

    const CommandResult pasted = Paste(e.p(), e.b(), objects);  // room 1 over itself
    EXPECT_TRUE(pasted.message.empty()) << pasted.message;
    EXPECT_EQ(type_of(FindSectorTriggers(level(), 1, 1, 1)->triggers[0].actions[0].operand), 12);

    part.Restore(before);  // undo of the delete: item 12 is number 2 again
    ASSERT_TRUE(PasteSectorTriggers(e.p(), level(), 1, {SectorIndex(6, 3, 3)}, objects.trigger_clipboard).changed);
    EXPECT_EQ(FindSectorTriggers(level(), 1, 3, 3)->triggers[0].actions[0].operand, 2);
    EXPECT_EQ(type_of(2), 12);

    // With item 12 gone there is nothing left to paste, and the draft waiting on it starts over.
    ASSERT_TRUE(DeleteObject(level(), ObjectOfItem(level(), 2)).done);
    const ObjectCommandResult none =
        PasteSectorTriggers(e.p(), level(), 1, {SectorIndex(6, 4, 4)}, objects.trigger_clipboard);
    EXPECT_FALSE(none.changed);
    EXPECT_NE(none.result.message.find("activate item 3"), std::string::npos) << none.result.message;
    EXPECT_EQ(PresentDraft(draft, level()), Trigger{});
}

// A rebuilt grid names the trigger actions it drops with the objects left outside, as a delete does.
TEST_F(ObjectsTest, ARebuiltGridNamesTheTriggerActionsItDrops) {
    Place(ObjectKind::Item, 1, 2, 2, 3);
    Place(ObjectKind::Item, 1, 7, 2, 4);  // column 7: outside a 5-column grid
    SectorTriggers t;
    t.room = 1, t.column = 1, t.row = 1;
    t.triggers = {Trigger{kTriggerPlain, 0, false, 0x1F, 0, 0, {{kActionItem, 0, 0}, {kActionItem, 1, 0}}}};
    level().triggers = {t};
    const auto shown = *RoomDialogFromCurrent(e.p());
    RoomDialogValues smaller = shown;
    smaller.num_x = 5;
    const CommandResult r = EditRoomProperties(e.p(), shown, smaller, [] { return true; }, objects);
    ASSERT_EQ(e.p().room(1).num_x_sectors, 5);
    EXPECT_NE(r.message.find("item 2 (type 4) in column 7 row 2"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("pom. 1 K1 R1: activate item 2"), std::string::npos) << r.message;
    EXPECT_EQ(level().triggers[0].triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 0, 0}}));
}

// While the objects keep a list the editor cannot read, the room commands that would renumber or
// remove items are refused before they change the room; "Usuń" of that list lets them go on.
TEST_F(ObjectsTest, RoomCommandsThatWouldRenumberAroundAnUnreadableListAreRefused) {
    test::ItemsSpec items_file;
    items_file.words = {0x001F, 0x0001, 0x8001};  // function 31: what follows cannot be placed
    items_file.links = {{1, 1, 0}};
    level() = ReadItemsFile(test::MakeItemsFile(kKindTr1, items_file), "a.itm", e.p(), kKindTr1);  // items in rooms 1, 2
    const LevelObjects kept = level();

    e.MakeCurrent(2);
    const CommandResult gone = DeleteLastRoom(e.p(), e.scene, e.b(), objects);
    EXPECT_EQ(e.p().room_count, 2);
    EXPECT_NE(gone.message.find("pom. 1 K1 R1"), std::string::npos) << gone.message;
    EXPECT_EQ(level(), kept);

    e.MakeCurrent(1);
    Copy(e.p(), e.b(), objects);
    e.MakeCurrent(2);
    const EditorRoom two = e.p().room(2);
    const CommandResult pasted = Paste(e.p(), e.b(), objects);
    EXPECT_NE(pasted.message.find("pom. 1 K1 R1"), std::string::npos) << pasted.message;
    EXPECT_EQ(std::memcmp(&e.p().room(2), &two, sizeof two), 0) << "the room stays as it was";
    EXPECT_EQ(level(), kept);

    ASSERT_TRUE(DeleteUnreadLists(e.p(), level(), 1, {SectorIndex(6, 1, 1)}).changed);
    EXPECT_TRUE(level().triggers.empty());
    DeleteLastRoom(e.p(), e.scene, e.b(), objects);
    EXPECT_EQ(e.p().room_count, 1);
}

// Object edits and room commands that carry objects are steps of the undo history: undone, the
// rooms and the objects come back together, whatever the objects held.
TEST_F(ObjectsTest, TheHistoryUndoesObjectEditsWithTheirRooms) {
    Place(ObjectKind::Item, 1, 2, 2, 4);
    level().rooms.resize(2);
    level().rooms[1] = RoomBlock{{{1, 2, 3, 4}}, 5, 0x0009};
    LevelObject mesh;
    mesh.kind = ObjectKind::Static;
    mesh.room = 2;
    mesh.x = 5, mesh.y = -6, mesh.z = 7, mesh.type = 8, mesh.angle = -16384, mesh.intensity = 3, mesh.intensity2 = 4;
    level().objects.push_back(mesh);
    level().file_version = 2;
    level().links = {{2, 3, 0}};
    level().floor_data = {1, 0x8001};
    ASSERT_EQ(DecodeObjects(EncodeObjects(level())), level());

    ObjectsHistoryPart part(level());
    History history(e.p());
    history.AddPart(&part);
    history.Reset();
    const LevelObjects start = level();

    Place(ObjectKind::Light, 2, 2, 2);
    history.Commit();
    e.MakeCurrent(2);
    CloneRoom(e.p(), objects);
    history.Commit();
    const LevelObjects end = level();
    ASSERT_EQ(CountLights(level(), 3), 1);

    history.Undo();
    EXPECT_EQ(e.p().room_count, 2);
    EXPECT_EQ(CountLights(level(), 3), 0);
    history.Undo();
    EXPECT_EQ(level(), start);
    history.Redo();
    history.Redo();
    EXPECT_EQ(level(), end);
    EXPECT_EQ(e.p().room_count, 3);
}

// Random sequences of object and room commands recorded by the history, with undo, redo and new
// steps between them: every state comes back exactly, objects and rooms together.
TEST_F(ObjectsTest, RandomCommandSequencesUndoAndRedoToTheStatesRecorded) {
    // A fixed seed repeats the same sequences on each run, so the sequence and command numbers in
    // a failure lead back to it.
    std::mt19937 random(3305);
    for (int sequence = 0; sequence < 20; ++sequence) {
        test::Editing ed;
        ed.GridRoom(1, 6, 8);
        ed.GridRoom(2, 4, 4);
        ed.MakeCurrent(1);
        ProjectObjects objs;
        objs.level.kind = 3;
        for (int k = 0; k < 300; ++k) objs.level.links.push_back({1 + k % 2, 1 + k % 16, uint16_t(k)});
        ObjectsHistoryPart part(objs.level);
        History history(ed.p());
        history.AddPart(&part);
        history.Reset();
        struct State {
            LevelObjects level;
            int rooms;
        };
        // This list is a plain model of the history: states[at] is what the level and room count
        // must equal now, and undo and redo only move the index.
        std::vector<State> states{{objs.level, ed.p().room_count}};
        std::size_t at = 0;
        for (int command = 0; command < 120; ++command) {
            // Values 0 and 1 ask for undo, 2 and 3 for redo. With no undo left, 0 and 1 redo if
            // they can; a value below 4 that can do neither reaches the default case and inserts a
            // link.
            const int what = int(random() % 12);
            const int room = 1 + int(random() % ed.p().room_count);
            // An empty list makes the cases that pick an object do nothing, which also avoids a
            // remainder by zero.
            const int count = int(objs.level.objects.size());
            if (what < 2 && history.CanUndo()) {
                history.Undo();
                --at;
            } else if (what < 4 && history.CanRedo()) {
                history.Redo();
                ++at;
            } else {
                switch (what) {
                    case 4:
                    case 5:
                        PlaceObject(objs.level, ed.p(),
                                    ObjectOnSector(objs.level, ed.p(), ObjectKind(random() % 3), room, 2, 2,
                                                   int16_t(1 + random() % 50)));
                        break;
                    case 6:
                        if (count) MoveObjectToSector(objs.level, ed.p(), int(random() % count), 3, 2);
                        break;
                    case 7:
                        if (count) DeleteObject(objs.level, int(random() % count));
                        break;
                    case 8:
                        if (count) TurnObject(objs.level, int(random() % count), 90);
                        break;
                    case 9:
                        ed.MakeCurrent(room);
                        if (ed.p().room_count < 6) CloneRoom(ed.p(), objs);
                        break;
                    case 10:
                        if (ed.p().room_count > 1) DeleteLastRoom(ed.p(), ed.scene, ed.b(), objs);
                        break;
                    default:
                        // The size plus one lets the new link land at any position, the end
                        // included.
                        objs.level.links.insert(
                            objs.level.links.begin() + std::ptrdiff_t(random() % (objs.level.links.size() + 1)),
                            {room, 3, uint16_t(random())});
                }
                // A command that was refused or changed nothing may give no step, so the model
                // grows only when Commit reports one.
                if (history.Commit()) {
                    // A new step discards the states that could have been redone: with at = 2 of
                    // five states, three are kept and the new one becomes index 3.
                    states.resize(at + 1);
                    states.push_back({objs.level, ed.p().room_count});
                    ++at;
                }
            }
            // Checked after each command, whether or not it made a step, so a mismatch shows at
            // the command that caused it.
            ASSERT_EQ(objs.level, states[at].level) << "sequence " << sequence << " command " << command;
            ASSERT_EQ(ed.p().room_count, states[at].rooms) << "sequence " << sequence << " command " << command;
        }
    }
}

}  // namespace
}  // namespace vm
