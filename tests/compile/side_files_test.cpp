#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "compile/side_files.h"
#include "objects/triggers.h"
#include "project/binio.h"
#include "support/side_files_fixture.h"
#include "support/small_level.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::MakeSmallLevel;
using test::SameTables;
using test::Snapshot;
using test::ItemsSpec;
using test::MakeItemsFile;
using test::MakeMeshesFile;
using test::MeshBlock;

bool Wide(int kind) { return kind >= kKindTr2; }

class ItemsFileKinds : public ::testing::TestWithParam<int> {};

TEST_P(ItemsFileKinds, ReplacesItemsCamerasRoomTablesAndLinksSectors) {
    const int kind = GetParam();
    auto lv = MakeSmallLevel(kind);
    const uint32_t base = lv->num_floor_data;
    ASSERT_EQ(ApplyItemsFile(MakeItemsFile(kind, {}), "x.itm", *lv), kItemsDone);

    ASSERT_EQ(lv->num_entities, 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TrEntity24& e = lv->entities24[i];
        EXPECT_EQ(e.type, 100 + i);
        EXPECT_EQ(e.room, i);
        EXPECT_EQ(e.x, 1000 + i);
        EXPECT_EQ(e.y, -2000 - i);
        EXPECT_EQ(e.z, 3000 + i);
        EXPECT_EQ(e.angle, 0x4000);
        EXPECT_EQ(e.intensity, int16_t(0x1111 * (i + 1)));
        EXPECT_EQ(e.intensity2, Wide(kind) ? 0x0F0F : 0);
        EXPECT_EQ(e.flags, 0x0100 + i);
        EXPECT_EQ(lv->entities22[i].flags, 0x0100 + i);  // both forms kept in step
        EXPECT_EQ(lv->entities22[i].x, 1000 + i);
    }

    // The link (2, 7, 3) points at a trigger word without the words the games read behind it:
    // nothing goes on top of the sector's compiled list.
    EXPECT_EQ(lv->num_floor_data, base);
    EXPECT_EQ(lv->rooms[1].sectors[6].floor_data_index, 0);
    EXPECT_EQ(lv->rooms[1].sectors[5].floor_data_index, 0);

    ASSERT_EQ(lv->num_cameras, 1u);
    EXPECT_EQ(lv->cameras[0][0], 3 * 16);
    EXPECT_EQ(lv->cameras[0][15], 3 * 16 + 15);

    const TrRoom& r1 = lv->rooms[0];
    EXPECT_EQ(r1.num_sprites, 1);
    EXPECT_EQ(r1.sprites[0].vertex, 10);
    EXPECT_EQ(r1.num_lights, 1);
    EXPECT_EQ(r1.num_room_statics, 1);
    if (Wide(kind)) {
        EXPECT_EQ(r1.lights24[0][23], 4 * 16 + 23);
        EXPECT_EQ(r1.room_statics20[0][19], 6 * 16 + 19);
    } else {
        EXPECT_EQ(r1.lights18[0][17], 4 * 16 + 17);
        EXPECT_EQ(r1.room_statics18[0][17], 6 * 16 + 17);
    }
    EXPECT_EQ(r1.alternate_room, 2);
    // The block's other bits (0x0100), but water, sky, wind and swamp as the built room has them
    // (the project's ticks): room 1 built with water (0x41) keeps it and drops the block's sky,
    // room 2 built without water drops the block's.
    EXPECT_EQ(r1.flags, 0x0101);
    EXPECT_EQ(lv->rooms[1].num_lights, 2);
    EXPECT_EQ(lv->rooms[1].flags, 0x0000);
    // Room 3 has no block: it keeps what the build gave it.
    EXPECT_EQ(lv->rooms[2].alternate_room, -1);
    EXPECT_EQ(lv->rooms[2].flags, 0x43);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ItemsFileKinds, ::testing::Values(kKindTr1, kKindTub, kKindTr2, kKindTr3));

TEST(ItemsFile, NoItemsLeavesTheLevelWithoutItemsLaraIncluded) {
    auto lv = MakeSmallLevel(kKindTr2);
    ASSERT_EQ(lv->num_entities, 1u);
    ItemsSpec s;
    s.items = 0;
    s.rooms.clear();
    s.links.clear();
    EXPECT_EQ(ApplyItemsFile(MakeItemsFile(kKindTr2, s), "x.itm", *lv), kItemsDone);
    EXPECT_EQ(lv->num_entities, 0u);
}

TEST(ItemsFile, MissingFileAndWrongMagicAreResultsThatChangeNothing) {
    test::TempDir dir;
    auto lv = MakeSmallLevel(kKindTr1);
    auto before = Snapshot(*lv);
    EXPECT_EQ(LoadItemsFile(dir.file("none.itm"), *lv), kItemsNotFound);

    std::vector<std::vector<uint8_t>> wrong = {{}, {7, 'V', 'O', 'R'}, {7, 'V', 'O', 'R', 'L', 'U', 'N', 'd'}};
    std::vector<uint8_t> six = MakeItemsFile(kKindTr1, {});
    six[0] = 6;  // "VORLUN"
    wrong.push_back(six);
    for (const auto& bytes : wrong) {
        const std::string path = dir.file("wrong.itm");
        WriteFileReplacing(path, bytes);
        EXPECT_EQ(LoadItemsFile(path, *lv), kItemsWrongMagic);
    }
    EXPECT_TRUE(SameTables(*before, *lv));

    const std::string path = dir.file("good.itm");
    WriteFileReplacing(path, MakeItemsFile(kKindTr1, {}));
    EXPECT_EQ(LoadItemsFile(path, *lv), kItemsDone);
    EXPECT_EQ(lv->num_entities, 2u);
}

// The file's list goes on top of the sector's compiled list: its trigger and kill entries, not its
// slopes or portals (the compiled ones win); over a floor portal it goes to the room below.
TEST(ItemsFile, TriggersGoOnTopOfTheCompiledListAndFollowFloorPortalsDown) {
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        auto lv = MakeSmallLevel(kind);
        // Room 2 sector (2, 2) carries the compiled slope at 4; its (2, 3) opens onto room 3 below.
        lv->rooms[1].sectors[1 * 5 + 1].floor_data_index = 4;
        lv->rooms[2].x = lv->rooms[1].x;
        lv->rooms[2].z = lv->rooms[1].z + 1024;  // room 3's (2, 2) lies under room 2's (2, 3)
        lv->rooms[1].sectors[1 * 5 + 2].room_below = 2;
        const uint32_t base = lv->num_floor_data;
        ItemsSpec s;
        // A stale slope and portal, a kill entry, a plain trigger waking item 2.
        s.words = {0x0002, 0x0020, 0x0001, 0x0000, 0x0005, 0x8004, 0x3E00, 0x8001};
        s.links = {{2, 1 * 5 + 2, 0}, {2, 1 * 5 + 3, 4}};
        ASSERT_EQ(ApplyItemsFile(MakeItemsFile(kind, s), "x.itm", *lv), kItemsDone);

        const uint16_t on_slope = lv->rooms[1].sectors[1 * 5 + 1].floor_data_index;
        EXPECT_EQ(on_slope, base);
        const std::vector<uint16_t> slope_and_trigger = {0x0002, 0x0003, 0x0005, 0x8004, 0x3E00, 0x8001};
        for (std::size_t i = 0; i < slope_and_trigger.size(); ++i)
            EXPECT_EQ(lv->floor_data[on_slope + i], slope_and_trigger[i]) << i;

        EXPECT_EQ(lv->rooms[1].sectors[1 * 5 + 2].floor_data_index, 0);  // over the opening: nothing
        const uint16_t below = lv->rooms[2].sectors[1 * 5 + 1].floor_data_index;
        EXPECT_EQ(below, base + 6);
        const std::vector<uint16_t> kill_and_trigger = {0x0005, 0x8004, 0x3E00, 0x8001};
        for (std::size_t i = 0; i < kill_and_trigger.size(); ++i)
            EXPECT_EQ(lv->floor_data[below + i], kill_and_trigger[i]) << i;
        EXPECT_EQ(lv->num_floor_data, base + 10);
    }
}

// The games' trigger test starts at a sector's kill entry and reads climb, monkey and minecart
// entries after it, in that order, then the trigger: whatever order the file's entries and links
// come in, the built list has its entries where the games read them, those of one kind in the
// order given, the compiled slope first and the triggers last.
TEST(ItemsFile, EntriesGoWhereTheGamesReadThem) {
    struct Case {
        const char* name;
        int kind;
        std::vector<uint16_t> words;
        std::vector<std::array<uint16_t, 3>> links;
        std::vector<uint16_t> built;  // after the compiled slope (0x0002, 0x0003)
    };
    const Case cases[] = {
        {"climb before kill", kKindTr2, {0x0106, 0x0005, 0x8004, 0x3E00, 0x8001}, {{2, 7, 0}},
         {0x0005, 0x0106, 0x8004, 0x3E00, 0x8001}},
        {"climb before kill", kKindTr3, {0x0106, 0x0005, 0x8004, 0x3E00, 0x8001}, {{2, 7, 0}},
         {0x0005, 0x0106, 0x8004, 0x3E00, 0x8001}},
        {"trigger before kill and climb", kKindTr2, {0x0004, 0x3E00, 0x8001, 0x0206, 0x8005}, {{2, 7, 0}},
         {0x0005, 0x0206, 0x8004, 0x3E00, 0x8001}},
        {"minecart, monkey, climb, kill", kKindTr3, {0x0014, 0x0013, 0x0806, 0x8005}, {{2, 7, 0}},
         {0x0005, 0x0806, 0x0013, 0x8014}},
        // Two links onto one sector: the first a trigger, the second a kill and another trigger.
        {"kill from a later link", kKindTr1, {0x8004, 0x3E00, 0x8001, 0x0005, 0x8004, 0x3E00, 0x9C00},
         {{2, 7, 0}, {2, 7, 3}}, {0x0005, 0x0004, 0x3E00, 0x8001, 0x8004, 0x3E00, 0x9C00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(c.kind));
        auto lv = MakeSmallLevel(c.kind);
        lv->rooms[1].sectors[1 * 5 + 1].floor_data_index = 4;  // room 2 (2, 2): the compiled slope
        const uint32_t base = lv->num_floor_data;
        ItemsSpec s;
        s.words = c.words;
        s.links = c.links;
        ASSERT_EQ(ApplyItemsFile(MakeItemsFile(c.kind, s), "x.itm", *lv), kItemsDone);
        std::vector<uint16_t> want = {0x0002, 0x0003};
        want.insert(want.end(), c.built.begin(), c.built.end());
        const uint16_t at = lv->rooms[1].sectors[1 * 5 + 1].floor_data_index;
        EXPECT_EQ(at, base);
        EXPECT_EQ(std::vector<uint16_t>(lv->floor_data.begin() + at, lv->floor_data.begin() + lv->num_floor_data), want);
    }
}

// The games run a sector's first trigger only: the count lists each sector that carries more.
TEST(ItemsFile, SectorsWithTwoTriggersAreListed) {
    auto lv = MakeSmallLevel(kKindTr1);
    const LevelTriggerCount before = CountLevelTriggers(*lv);
    ItemsSpec s;
    // Room 2 (2, 2): a plain trigger waking item 2, then an end-level trigger; room 2 (3, 1): one.
    s.words = {0x0004, 0x3E00, 0x8001, 0x8004, 0x3E00, 0x9C00, 0x8004, 0x3E00, 0x9C00};
    s.links = {{2, 1 * 5 + 2, 0}, {2, 2 * 5 + 1, 6}};
    ASSERT_EQ(ApplyItemsFile(MakeItemsFile(kKindTr1, s), "x.itm", *lv), kItemsDone);
    const LevelTriggerCount after = CountLevelTriggers(*lv);
    EXPECT_EQ(after.triggers - before.triggers, 3);
    EXPECT_EQ(after.sectors - before.sectors, 2);
    ASSERT_EQ(after.several.size(), before.several.size() + 1);
    const LevelTriggerCount::Several& two = after.several.back();
    EXPECT_EQ(two.at.room, 2);
    EXPECT_EQ(two.at.column, 2);
    EXPECT_EQ(two.at.row, 2);
    EXPECT_EQ(two.triggers, 2);
}

TEST(ItemsFile, FilesThatDoNotFitAreRefusedNamingTheFileAndLeaveTheLevelAsItWas) {
    struct Case {
        const char* name;
        std::function<void(ItemsSpec&)> change;
        const char* reason;  // part of the message
    };
    const Case cases[] = {
        {"more room blocks than rooms", [](ItemsSpec& s) { s.rooms.resize(4, {0, 0, 0, -1, 0}); }, "4 room blocks"},
        {"link to room 0", [](ItemsSpec& s) { s.links = {{0, 1, 0}}; }, "rooms 1 to 3"},
        {"link to room 4", [](ItemsSpec& s) { s.links = {{2, 1, 0}, {4, 1, 0}}; }, "sector link 2 (room 4"},
        {"link to sector 0", [](ItemsSpec& s) { s.links = {{1, 0, 0}}; }, "sectors 1 to 20"},
        {"link past the grid", [](ItemsSpec& s) { s.links = {{3, 21, 0}}; }, "sectors 1 to 20"},
        {"link past the file's words", [](ItemsSpec& s) { s.links = {{3, 20, 4}}; }, "4 floor-data words"},
        {"too many items", [](ItemsSpec& s) { s.items = 301; }, "items: 301 entries"},
        {"too many cameras", [](ItemsSpec& s) { s.cameras = 101; }, "cameras: 101"},
        {"too many lights", [](ItemsSpec& s) { s.rooms[1].lights = 16; }, "room block 2, lights: 16"},
        {"too many statics", [](ItemsSpec& s) { s.rooms[0].statics = 51; }, "static meshes: 51"},
        {"too many sprites", [](ItemsSpec& s) { s.rooms[0].sprites = 51; }, "sprites: 51"},
        {"triggers past the table", [](ItemsSpec& s) {
             s.words.assign(20001 - 12 + 1, 0);  // a plain trigger of 19988 actions
             s.words[0] = 0x8004;
             s.words.back() = 0x8000;
             s.links = {{2, 7, 0}};
         }, "do not fit the floor-data table's 20001"},
        {"cut short in a link", [](ItemsSpec& s) { s.cut = 2; }, "unexpected end of file"},
        {"cut short in the items", [](ItemsSpec& s) { s.items = 3; s.rooms.clear(); s.links.clear(); s.words.clear(); s.cameras = 0; s.cut = 30; }, "unexpected end of file"},
    };
    for (int kind : {kKindTr1, kKindTr3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(kind));
            auto lv = MakeSmallLevel(kind);
            auto before = Snapshot(*lv);
            ItemsSpec s;
            c.change(s);
            try {
                (void)ApplyItemsFile(MakeItemsFile(kind, s), "bad.itm", *lv);
                ADD_FAILURE() << "accepted";
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), "bad.itm");
                EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            }
            EXPECT_TRUE(SameTables(*before, *lv));
        }
    }
}

// Several links reaching one sector (the same sector twice, or a sector over a floor opening and the
// one below) give it one list with all their entries, counted as it is written: a table that holds
// it takes every trigger, one that does not is refused before anything changes, with the count.
TEST(ItemsFile, LinksSharingASectorAreCountedAsWrittenAndNeverLoseATrigger) {
    ItemsSpec s;
    s.words = {0x8004, 0x3E00, 0x8001};  // a plain trigger waking item 2
    // Room 2 (2, 3) twice; its compiled list is the floor slope at word 4 (two words).
    s.links = {{2, 1 * 5 + 3, 0}, {2, 1 * 5 + 3, 0}};
    struct Case {
        uint32_t free;  // words left in the table
        bool fits;
    };
    // The list: slope (2) and two triggers (6), 8 words. Counted once per link from the compiled
    // list it would have looked like 10; copied again by each link it would have taken 13.
    for (const Case c : {Case{11, true}, Case{8, true}, Case{7, false}}) {
        SCOPED_TRACE(c.free);
        auto lv = MakeSmallLevel(kKindTr1);
        lv->rooms[1].sectors[1 * 5 + 2].floor_data_index = 4;
        lv->num_floor_data = kMaxFloorData - c.free;
        auto before = Snapshot(*lv);
        if (!c.fits) {
            try {
                (void)ApplyItemsFile(MakeItemsFile(kKindTr1, s), "full.itm", *lv);
                ADD_FAILURE() << "accepted";
            } catch (const FileError& e) {
                EXPECT_NE(std::string(e.what()).find("need 8 words, the table holds 19994 and has room for 7"),
                          std::string::npos)
                    << e.what();
            }
            EXPECT_TRUE(SameTables(*before, *lv));
            continue;
        }
        ASSERT_EQ(ApplyItemsFile(MakeItemsFile(kKindTr1, s), "full.itm", *lv), kItemsDone);
        const uint16_t at = lv->rooms[1].sectors[1 * 5 + 2].floor_data_index;
        EXPECT_EQ(at, kMaxFloorData - c.free);
        const std::vector<uint16_t> want = {0x0002, 0x0003, 0x0004, 0x3E00, 0x8001, 0x8004, 0x3E00, 0x8001};
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lv->floor_data[at + i], want[i]) << i;
        EXPECT_EQ(lv->num_floor_data, at + want.size());
        EXPECT_EQ(CountLevelTriggers(*lv).triggers, 2);
    }
}

// A linked list the walk cannot read is left out of the level, and the notes name the link and
// the entry; the rest of the file goes in.
TEST(ItemsFile, ListsThatCannotBeReadAreLeftOutAndNamed) {
    auto lv = MakeSmallLevel(kKindTr1);
    ItemsSpec s;
    // Offset 0: a plain trigger; offset 3: an entry of function 31; offset 5: a list without its end.
    s.words = {0x8004, 0x3E00, 0x8001, 0x001F, 0x0000, 0x0005, 0x0004, 0x3E00};
    s.links = {{2, 1 * 5 + 3, 0}, {2, 2 * 5 + 1, 3}, {3, 1, 5}};
    std::vector<std::string> notes;
    ASSERT_EQ(ApplyItemsFile(MakeItemsFile(kKindTr1, s), "x.itm", *lv, &notes), kItemsDone);
    EXPECT_EQ(CountLevelTriggers(*lv).triggers, 1);
    EXPECT_EQ(lv->rooms[1].sectors[2 * 5 + 0].floor_data_index, 0);
    EXPECT_EQ(lv->rooms[2].sectors[0].floor_data_index, 0);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("sector link 2 (room 2, sector 11, offset 3): its floor data was left out: floor-data "
                            "function 31 at word 3 is not one the games read"),
              std::string::npos)
        << notes[0];
    EXPECT_NE(notes[1].find("sector link 3 (room 3, sector 1, offset 5): its floor data was left out: it runs past"),
              std::string::npos)
        << notes[1];
}

// ---- Meshes files ------------------------------------------------------------------------

TEST(MeshesFile, KindRules) {
    struct Case {
        uint32_t file_kind;
        int level_kind;
        int result;
    };
    const Case cases[] = {
        {1, kKindTub, kMeshesDone}, {2, kKindTr1, kMeshesDone},      {1, kKindTr1, kMeshesDone},
        {3, kKindTr3, kMeshesWrongKind}, {4, kKindTr3, kMeshesDone}, {3, kKindTr2, kMeshesDone},
        {1, kKindTr2, kMeshesWrongKind}, {0, kKindTr1, kMeshesWrongKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.file_kind) + " for " + std::to_string(c.level_kind));
        auto lv = MakeSmallLevel(c.level_kind);
        auto before = Snapshot(*lv);
        const auto bytes = MakeMeshesFile(c.file_kind, c.level_kind, {{3, 1, 1}});
        EXPECT_EQ(ApplyMeshesFile(bytes, "x.msh", *lv), c.result);
        if (c.result == kMeshesDone) {
            EXPECT_EQ(lv->rooms[0].num_vertices, 3);
        } else {
            EXPECT_TRUE(SameTables(*before, *lv));
        }
    }
}

TEST(MeshesFile, FewerBlocksThanRoomsReplaceOnlyTheFirstRooms) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        auto lv = MakeSmallLevel(kind);
        ASSERT_EQ(ApplyMeshesFile(MakeMeshesFile(uint32_t(kind), kind, {{3, 2, 1}, {0, 0, 0}}), "x.msh", *lv),
                  kMeshesDone);
        const TrRoom& r1 = lv->rooms[0];
        ASSERT_EQ(r1.num_vertices, 3);
        EXPECT_EQ(r1.vertices8[2].x, 2);
        EXPECT_EQ(r1.vertices8[2].lighting, 0x1002);
        EXPECT_EQ(r1.vertices12[2].x, 2);
        EXPECT_EQ(r1.vertices12[2].lighting2, Wide(kind) ? 0x7C02 : kWideVertexLighting2);
        EXPECT_EQ(r1.num_rectangles, 2);
        EXPECT_EQ(r1.rectangles[1].texture, 51);
        EXPECT_EQ(r1.num_triangles, 1);
        EXPECT_EQ(r1.triangles[0].texture, 60);
        EXPECT_EQ(lv->rooms[1].num_vertices, 0);
        EXPECT_EQ(lv->rooms[2].num_vertices, 1);  // no block: the compiled geometry stays
        EXPECT_EQ(lv->rooms[2].vertices8[0].x, 1);
        EXPECT_EQ(lv->zones[kGroundZone1][0], 0);  // no zone part
    }
}

TEST(MeshesFile, ZonePartFillsTheNormalStateArraysOfTheKind) {
    for (int kind : {kKindTr1, kKindTr3}) {
        SCOPED_TRACE(kind);
        auto lv = MakeSmallLevel(kind);
        lv->num_boxes = 3;
        lv->zones[kGroundZone1][3] = 0;
        ASSERT_EQ(ApplyMeshesFile(MakeMeshesFile(uint32_t(kind), kind, {{1, 0, 0}}, 3), "x.msh", *lv), kMeshesDone);
        const std::vector<int> arrays = Wide(kind)
            ? std::vector<int>{kGroundZone1, kGroundZone2, kGroundZone3, kGroundZone4, kFlyZone}
            : std::vector<int>{kGroundZone1, kGroundZone2, kFlyZone};
        for (std::size_t a = 0; a < arrays.size(); ++a) {
            EXPECT_EQ(lv->zones[arrays[a]][0], 0x100 * (a + 1));
            EXPECT_EQ(lv->zones[arrays[a]][2], 0x100 * (a + 1) + 2);
            EXPECT_EQ(lv->zones[arrays[a]][3], 0);
        }
        if (!Wide(kind)) {
            EXPECT_EQ(lv->zones[kGroundZone3][0], 0);
        }
        EXPECT_EQ(lv->zones[kAltGroundZone1][0], 0);
        EXPECT_EQ(lv->num_zone_boxes, 3u);
    }
}

// Zones made for another number of boxes are refused, and nothing of the file is applied.
TEST(MeshesFile, ZonesForOtherBoxesAreRefused) {
    for (uint32_t boxes : {2u, 4u}) {
        auto lv = MakeSmallLevel(kKindTr2);
        lv->num_boxes = boxes;
        lv->zones[kGroundZone1][0] = 5;
        const int16_t x = lv->rooms[0].vertices12[0].x;
        try {
            (void)ApplyMeshesFile(MakeMeshesFile(3, kKindTr2, {{1, 0, 0}}, 3), "x.msh", *lv);
            FAIL() << boxes;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("its zones are for 3 boxes, the built level has " + std::to_string(boxes)),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(lv->zones[kGroundZone1][0], 5);
        EXPECT_EQ(lv->rooms[0].vertices12[0].x, x);
    }
}

TEST(MeshesFile, WrongMagicAndMissingFile) {
    test::TempDir dir;
    auto lv = MakeSmallLevel(kKindTr2);
    auto before = Snapshot(*lv);
    std::vector<uint8_t> bytes = MakeMeshesFile(3, kKindTr2, {{1, 0, 0}});
    bytes[1] = 'v';
    EXPECT_EQ(ApplyMeshesFile(bytes, "x.msh", *lv), kMeshesWrongMagic);
    EXPECT_EQ(ApplyMeshesFile({}, "x.msh", *lv), kMeshesWrongMagic);
    EXPECT_TRUE(SameTables(*before, *lv));
    EXPECT_THROW((void)LoadMeshesFile(dir.file("none.msh"), *lv), FileError);

    const std::string path = dir.file("good.msh");
    WriteFileReplacing(path, MakeMeshesFile(3, kKindTr2, {{2, 0, 0}}));
    EXPECT_EQ(LoadMeshesFile(path, *lv), kMeshesDone);
    EXPECT_EQ(lv->rooms[0].num_vertices, 2);
}

TEST(MeshesFile, FilesThatDoNotFitAreRefusedNamingTheFileAndLeaveTheLevelAsItWas) {
    struct Case {
        const char* name;
        std::vector<MeshBlock> blocks;
        int zones;
        std::size_t cut;
        const char* reason;
    };
    const Case cases[] = {
        {"more room blocks than rooms", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, -1, 0, "4 room blocks"},
        {"too many vertices", {{1, 0, 0}, {2001, 0, 0}}, -1, 0, "room block 2, vertices: 2001"},
        {"too many rectangles", {{1, 3001, 0}}, -1, 0, "rectangles: 3001"},
        {"too many triangles", {{1, 0, 1251}}, -1, 0, "triangles: 1251"},
        {"too many zone entries", {{1, 0, 0}}, 5001, 0, "zones: 5001"},
        {"cut short in the zones", {{1, 0, 0}}, 2, 1, "unexpected end of file"},  // the level's 2 boxes
        {"cut short in a block", {{1, 1, 1}, {2, 0, 0}}, -1, 3, "unexpected end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lv = MakeSmallLevel(kKindTr3);
        auto before = Snapshot(*lv);
        try {
            (void)ApplyMeshesFile(MakeMeshesFile(4, kKindTr3, c.blocks, c.zones, c.cut), "bad.msh", *lv);
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), "bad.msh");
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_TRUE(SameTables(*before, *lv));
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

using test::Version2;

class ItemsFileVersion2 : public ::testing::TestWithParam<int> {};

TEST_P(ItemsFileVersion2, SoundSourcesReplaceTheBaseLevels) {
    const int kind = GetParam();
    auto lv = MakeSmallLevel(kind);
    const std::vector<uint8_t> v1 = MakeItemsFile(kind, {});
    auto one = MakeSmallLevel(kind);
    ASSERT_EQ(ApplyItemsFile(v1, "a.itm", *one), kItemsDone);
    ASSERT_EQ(ApplyItemsFile(Version2(v1, 2, {{1, 100, -200, 300, 7}, {0, 1, 2, 3, 4}}), "b.itm", *lv), kItemsDone);
    ASSERT_EQ(lv->num_sound_sources, 2u);
    EXPECT_EQ(LoadU32(lv->sound_sources[0].data()), 100u);
    EXPECT_EQ(int32_t(LoadU32(lv->sound_sources[0].data() + 4)), -200);
    EXPECT_EQ(LoadU16(lv->sound_sources[0].data() + 12), 7);
    EXPECT_EQ(LoadU16(lv->sound_sources[1].data() + 14), 0x00C0);
    // Everything else is read as from the version-1 file.
    lv->num_sound_sources = one->num_sound_sources;
    lv->sound_sources = one->sound_sources;
    EXPECT_TRUE(test::SameTables(*test::Snapshot(*one), *lv));
}

TEST_P(ItemsFileVersion2, RefusedBeforeAnyChange) {
    const int kind = GetParam();
    const std::vector<uint8_t> v1 = MakeItemsFile(kind, {});
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"unknown version", Version2(v1, 4, {}), "version 4"},
        {"sound in no room", Version2(v1, 2, {{9, 0, 0, 0, 1}}), "sound source 1 lies in room 10"},
        {"too many", Version2(v1, 2, std::vector<std::array<int32_t, 5>>(201, {0, 0, 0, 0, 1})), "sound sources: 201"},
    };
    for (const auto& c : cases) {
        auto lv = MakeSmallLevel(kind);
        const auto before = test::Snapshot(*lv);
        try {
            ApplyItemsFile(c.bytes, "c.itm", *lv);
            ADD_FAILURE() << c.name << ": read";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_TRUE(test::SameTables(*before, *lv)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemsFileVersion2, ::testing::Values(kKindTr1, kKindTub, kKindTr2, kKindTr3));

}  // namespace
}  // namespace vm
