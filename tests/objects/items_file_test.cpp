// The items file as the store of the objects: exact round trips in every layout, places made
// relative to their rooms, and refusals that leave everything as it was.
#include <gtest/gtest.h>

#include "level/level.h"
#include "objects/items_file.h"
#include "objects/object_room_commands.h"
#include "project/binio.h"
#include "support/project_fixture.h"
#include "support/side_files_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::ItemsSpec;
using test::MakeItemsFile;

// A project of `rooms` rooms of 8 rows by 6 columns.
ProjectPtr Project(int rooms = 3) {
    // Eight rows by six columns give a room sectors 1 to 48, so below a link to sector 48 is
    // accepted and one to sector 49 refused.
    auto p = NewProject();
    for (int n = 1; n <= rooms; ++n) test::FillRoom(*p, n, 8, 6, "r" + std::to_string(n));
    return p;
}

// The parameter is the level kind, so the tests of this suite run for the 22-byte item records of
// Tomb Raider 1 and Unfinished Business and for the 24-byte ones of Tomb Raider 2 and 3.
class ItemsFileLayouts : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Kinds, ItemsFileLayouts, ::testing::Values(kKindTr1, kKindTub, kKindTr2, kKindTr3));

TEST_P(ItemsFileLayouts, BuildWritersFilesComeBackByteForByte) {
    const int kind = GetParam();
    auto p = Project();
    ItemsSpec bigger;
    bigger.items = 3;
    bigger.cameras = 2;
    // An entry follows the order of a room block: sprites, lights, static meshes, alternate room,
    // flags. The third has 15 lights, the most the table holds; the refusal test goes one over
    // with 16.
    bigger.rooms = {{2, 3, 1, 1, 0x0101}, {0, 0, 0, -1, 0}, {1, 15, 50, 2, 0x8000}};
    // A link is room, sector and index into the floor-data words, with room and sector counted
    // from 1. These are listed out of room order.
    bigger.links = {{1, 48, 0}, {3, 1, 3}, {2, 7, 2}};
    ItemsSpec empty;
    empty.items = 0;
    empty.words = {};
    empty.cameras = 0;
    empty.rooms = {};
    empty.links = {};
    for (const ItemsSpec& contents : {ItemsSpec{}, bigger, empty}) {
        const std::vector<uint8_t> bytes = MakeItemsFile(kind, contents);
        const LevelObjects objects = ReadItemsFile(bytes, "x.itm", *p, kind);
        EXPECT_EQ(CountObjects(objects, ObjectKind::Item), int(contents.items));
        EXPECT_EQ(CountObjects(objects, ObjectKind::Camera), int(contents.cameras));
        // The number of blocks comes from the file and is not filled up to the project's three
        // rooms; otherwise the empty file would grow when written back.
        EXPECT_EQ(objects.rooms.size(), contents.rooms.size());
        EXPECT_EQ(WriteItemsFile(objects, *p, kind), bytes);
    }
}

TEST_P(ItemsFileLayouts, PlacesAreKeptRelativeToTheirRoom) {
    const int kind = GetParam();
    auto p = Project();
    const LevelObjects objects = ReadItemsFile(MakeItemsFile(kind, {}), "x.itm", *p, kind);
    const LevelObject& item = objects.objects[1];  // room 2, x 1001, y -2001, z 3001
    ASSERT_EQ(item.kind, ObjectKind::Item);
    EXPECT_EQ(item.room, 2);
    // Room 2 has its corner at block 102 in x and 88 in z. The item lies far outside it, so x
    // becomes 1001 - 104448 = -103447: a place outside the room is kept as it is, not clamped.
    EXPECT_EQ(item.x, 1001 - 102 * 1024);
    EXPECT_EQ(item.y, -2001 - 0);  // bottom at block 32 is level y 0
    EXPECT_EQ(item.z, 3001 - 88 * 1024);
    EXPECT_EQ(item.flags, 0x0101);
    EXPECT_EQ(item.intensity2, kind >= kKindTr2 ? 0x0F0F : 0);

    // Moved rooms carry the objects: the file written afterwards has the places moved with them.
    p->room(2).pos_x += 3;
    // Level y grows downwards. Block 30 puts the room's bottom at (32 - 30) * 1024 = 2048, so the
    // item's y goes from -2001 to 47.
    p->room(2).pos_y = 30;
    const std::vector<uint8_t> moved = WriteItemsFile(objects, *p, kind);
    const std::size_t second = 12 + (kind >= kKindTr2 ? 24 : 22);  // magic, count, first item
    // Type and room take the first four bytes of a record, so x, y and z stand at 4, 8 and 12 in
    // both record sizes.
    EXPECT_EQ(int32_t(LoadU32(&moved[second + 4])), 1001 + 3 * 1024);
    EXPECT_EQ(int32_t(LoadU32(&moved[second + 8])), -2001 + 2 * 1024);
    // The room was not moved in z, so the written z is the one that was read.
    EXPECT_EQ(int32_t(LoadU32(&moved[second + 12])), 3001);
}

TEST(ItemsFileObjects, HandMadeTombRaider1FileByOffsets) {
    auto p = Project(1);
    ByteWriter w;
    w.u8(7);
    w.bytes("VORLUND", 7);
    w.u32(1);                                                 // 8: one item
    for (int16_t v : {int16_t(5), int16_t(0)}) w.i16(v);      // 12: type 5, room 1
    for (int32_t v : {101 * 1024 + 1536, -256, 89 * 1024 + 512}) w.i32(v);
    w.i16(int16_t(0x8000));                                   // 28: angle, half a turn
    w.i16(-1);                                                // 30: intensity
    w.u16(0x3E00);                                            // 32: flags, all five activation bits
    w.u16(0);                                                 // 34: no floor-data words
    w.u32(0);                                                 // 36: no cameras
    w.u16(1);                                                 // 40: one room block
    w.u16(0);                                                 //     no sprites
    w.u16(1);                                                 //     one light
    for (int32_t v : {101 * 1024 + 512, -1024, 89 * 1024 + 2048}) w.i32(v);
    w.u16(0x1FFF);
    w.u32(0x00001000);
    w.u16(0);      // no statics
    w.i16(-1);     // alternate room
    w.u16(0x0001); // flags
    const std::vector<uint8_t> bytes = w.data();
    ASSERT_EQ(bytes.size(), 70u);

    const LevelObjects o = ReadItemsFile(bytes, "h.itm", *p, kKindTr1);
    ASSERT_EQ(o.objects.size(), 2u);
    EXPECT_EQ(o.objects[0].type, 5);
    EXPECT_EQ(o.objects[0].x, 1536);
    EXPECT_EQ(o.objects[0].z, 512);
    EXPECT_EQ(o.objects[0].y, -256);
    EXPECT_EQ(AngleDegrees(o.objects[0].angle), 180);
    EXPECT_EQ((o.objects[0].flags & kItemActivationMask) >> kItemActivationShift, 31);
    EXPECT_EQ(o.objects[1].kind, ObjectKind::Light);
    EXPECT_EQ(LightIntensity(o.objects[1], kKindTr1), 0x1FFF);
    EXPECT_EQ(LightFade(o.objects[1], kKindTr1), 0x1000u);
    EXPECT_EQ(WriteItemsFile(o, *p, kKindTr1), bytes);
}

TEST(ItemsFileObjects, RefusedFilesSayWhyAndChangeNothing) {
    auto p = Project(2);
    ItemsSpec far_room;
    far_room.items = 3;  // the third item lies in room 3
    // The default contents already have two blocks, so two more make the four named in the
    // message.
    ItemsSpec many_blocks;
    many_blocks.rooms.push_back({0, 0, 0, -1, 0});
    many_blocks.rooms.push_back({0, 0, 0, -1, 0});
    ItemsSpec bad_link;
    bad_link.links = {{2, 49, 0}};
    // Links run to the end of the file in records of six bytes without a count, so a length that
    // is off by three leaves a broken record.
    ItemsSpec cut;
    cut.cut = 3;
    ItemsSpec too_many_lights;
    too_many_lights.rooms = {{0, 16, 0, -1, 0}};
    struct Case {
        std::vector<uint8_t> bytes;
        int kind;
        const char* reason;
    };
    std::vector<uint8_t> not_items = MakeItemsFile(kKindTr1, {});
    // Byte 0 is the length 7, so this spoils the first letter of the magic word and leaves its
    // length right.
    not_items[1] = 'W';
    const Case cases[] = {
        {not_items, kKindTr1, "not an items file"},
        {MakeItemsFile(kKindTr1, far_room), kKindTr1, "item 3 lies in room 3, the project has rooms 1 to 2"},
        {MakeItemsFile(kKindTr2, many_blocks), kKindTr2, "4 room blocks, the project has 2 rooms"},
        {MakeItemsFile(kKindTr1, bad_link), kKindTr1, "the room has sectors 1 to 48"},
        {MakeItemsFile(kKindTr3, cut), kKindTr3, "do not come out even"},
        {MakeItemsFile(kKindTr1, too_many_lights), kKindTr1, "lights: 16 entries, the table holds at most 15"},
        // A Tomb Raider 2 file read for a Tomb Raider 1 level.
        {MakeItemsFile(kKindTr2, {}), kKindTr1, ""},
        {MakeItemsFile(kKindTr1, {}), kKindNone, "no base level"},
    };
    test::TempDir dir;
    const std::string path = dir.file("x.itm");
    for (const Case& c : cases) {
        WriteFileReplacing(path, c.bytes);
        ProjectObjects held;
        // The held objects come from a good file, so there is something to lose if a refused load
        // wrote into them.
        held.level = ReadItemsFile(MakeItemsFile(kKindTr1, {}), "held.itm", *p, kKindTr1);
        const LevelObjects before = held.level;
        try {
            // The assignment runs after the load returns, so a load that throws leaves the held
            // objects alone. The failure on the next line is reached when nothing was thrown.
            held.level = LoadItemsFileObjects(path, *p, c.kind);
            ADD_FAILURE() << "accepted a file that should be refused: " << c.reason;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_EQ(held.level, before);
        EXPECT_EQ(ReadWholeFile(path), c.bytes);
    }
}

TEST(ItemsFileObjects, WritingRefusesWhatDoesNotFit) {
    auto p = Project(2);
    LevelObjects o = ReadItemsFile(MakeItemsFile(kKindTr2, {}), "x.itm", *p, kKindTr2);
    EXPECT_THROW(WriteItemsFile(o, *p, kKindTr1), FileError);  // Tomb Raider 2 records
    EXPECT_THROW(WriteItemsFile(o, *p, kKindTr3), FileError);  // lights of another layout
    LevelObjects far = o;
    // The writer adds the room's corner to the relative place, and this sum no longer fits 32
    // bits.
    far.objects[0].x = INT32_MAX;
    EXPECT_THROW(WriteItemsFile(far, *p, kKindTr2), FileError);
    LevelObjects gone = o;
    // The project has two rooms, so the object's room has no corner to add.
    gone.objects[0].room = 3;
    EXPECT_THROW(WriteItemsFile(gone, *p, kKindTr2), FileError);
    // Tomb Raider 1 records suit an Unfinished Business level.
    LevelObjects tr1 = ReadItemsFile(MakeItemsFile(kKindTr1, {}), "x.itm", *p, kKindTr1);
    EXPECT_EQ(WriteItemsFile(tr1, *p, kKindTub), MakeItemsFile(kKindTub, {}));
}

TEST(ItemsFileObjects, ALightInARoomWithoutBlockGetsOneWithTheRoomsFlags) {
    auto p = Project(3);
    // Room 3 gets flags unlike those of the other rooms, which shows that a new block takes them
    // from its own room.
    p->room(3).water = 0;
    p->room(3).sky = 1;
    LevelObjects o;
    // The kind is set by hand because these objects were not read from a file, and it decides the
    // layout of the light's record.
    o.kind = kKindTr1;
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Light, 3, 2, 2)).done);
    const std::vector<uint8_t> bytes = WriteItemsFile(o, *p, kKindTr1);
    // magic 8, items 4, words 2, cameras 4, blocks 2, then three blocks.
    EXPECT_EQ(LoadU16(&bytes[18]), 3);
    const std::size_t empty_block = 2 + 2 + 2 + 2 + 2;
    // The three counts take six bytes; the alternate room follows at 6 and the flags at 8.
    EXPECT_EQ(int16_t(LoadU16(&bytes[20 + 6])), -1);
    EXPECT_EQ(LoadU16(&bytes[20 + 8]), 0x0001);  // room 1: water
    const std::size_t third = 20 + 2 * empty_block;
    EXPECT_EQ(LoadU16(&bytes[third + 2]), 1);  // one light
    // Past the sprite and light counts (4) and the light (18) come the static mesh count and the
    // alternate room (4), then the flags.
    EXPECT_EQ(LoadU16(&bytes[third + 4 + 18 + 4]), 0x0008);  // sky
    const LevelObjects back = ReadItemsFile(bytes, "x.itm", *p, kKindTr1);
    EXPECT_EQ(back.objects, o.objects);
}

}  // namespace
}  // namespace vm
