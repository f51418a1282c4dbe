#include <gtest/gtest.h>

#include "compile/build_error.h"
#include "compile/floor_boxes.h"
#include "compile/room_compiler.h"
#include "project/floor_table.h"
#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::OpenAllSectors;
using test::Tr;

struct Built : test::CompiledProject {
    explicit Built(int kind = kKindTr1) : CompiledProject(kind) {}
};

// Marks sector (x, z) of room 1 as a passage into `to` (0-based) with the slopes' index.
void Passage(EditorRoom& r, int x, int z, uint8_t to, uint8_t floor_shape, uint8_t ceiling_shape) {
    Ed(r, x, z).portal_mark = 2;
    Ed(r, x, z).floor_shape = floor_shape;
    Ed(r, x, z).ceiling_shape = ceiling_shape;
    Tr(r, x, z).room_above = to;
    Tr(r, x, z).floor_data_index = SlopeIndexFor(floor_shape, ceiling_shape);
}

TEST(BuildFloorData, PassagesGetPortalEntriesAfterTheirOldList) {
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 4, 4);
    MakeBuildRoom(*b.project, 2, 3, 3);
    Passage(r, 2, 2, 1, 5, 0);  // a floor slope
    Passage(r, 2, 3, 1, 0, 0);  // flat: no old list
    Passage(r, 3, 2, 1, 6, 8);  // floor and ceiling slopes
    Tr(r, 3, 3).floor_data_index = SlopeIndexFor(7, 0);  // not a passage: kept
    b.Compile();
    const std::vector<uint16_t> fixed = MakeFloorTable();
    BuildFloorData(*b.level, *b.project, fixed);
    const TrLevel& lv = *b.level;
    const uint16_t n0 = uint16_t(fixed.size());
    const uint16_t slope5 = SlantWord(FloorSlant(ShapeTable[5].slope_class));
    const uint16_t slope6 = SlantWord(FloorSlant(ShapeTable[6].slope_class));
    const uint16_t ceil8 = SlantWord(CeilingSlant(ShapeTable[8].slope_class));
    const std::vector<uint16_t> added = {
        // sector (2, 2): slope entry with its end bit cleared, then the portal
        0x0002, slope5, 0x8001, 1,
        // sector (2, 3): the portal alone
        0x8001, 1,
        // sector (3, 2): both slope entries, end bits cleared
        0x0002, slope6, 0x0003, ceil8, 0x8001, 1,
        // the closing word
        0};
    ASSERT_EQ(lv.num_floor_data, n0 + added.size());
    for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(lv.floor_data[n0 + i], added[i]) << i;
    EXPECT_EQ(lv.floor_data[0], lv.num_floor_data);
    for (std::size_t i = 1; i < fixed.size(); ++i) ASSERT_EQ(lv.floor_data[i], fixed[i]) << i;
    EXPECT_EQ(b.Sector(1, 2, 2).floor_data_index, n0);
    EXPECT_EQ(b.Sector(1, 2, 3).floor_data_index, n0 + 4);
    EXPECT_EQ(b.Sector(1, 3, 2).floor_data_index, n0 + 6);
    EXPECT_EQ(b.Sector(1, 3, 3).floor_data_index, SlopeIndexFor(7, 0));
    for (auto [x, z] : {std::pair{2, 2}, {2, 3}, {3, 2}}) EXPECT_EQ(b.Sector(1, x, z).room_above, kNoRoom);
}

// A passage whose table list holds a kill and a trigger gets its portal before them, where the
// games look for it; the kill and trigger stay in their order.
TEST(BuildFloorData, ThePortalGoesBeforeAKillOrTriggerOfTheTable) {
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 4, 4);
    MakeBuildRoom(*b.project, 2, 3, 3);
    std::vector<uint16_t> fixed = MakeFloorTable();
    const uint16_t list = uint16_t(fixed.size());
    fixed.insert(fixed.end(), {0x0005, 0x8004, 0x3E00, 0x8001});  // kill, a trigger waking item 2
    Passage(r, 2, 2, 1, 0, 0);
    Tr(r, 2, 2).floor_data_index = list;
    b.Compile();
    BuildFloorData(*b.level, *b.project, fixed);
    const uint16_t at = b.Sector(1, 2, 2).floor_data_index;
    EXPECT_EQ(at, fixed.size());
    EXPECT_EQ(std::vector<uint16_t>(b.level->floor_data.begin() + at, b.level->floor_data.begin() + at + 6),
              (std::vector<uint16_t>{0x0001, 1, 0x0005, 0x8004, 0x3E00, 0x8001}));
}

TEST(BuildFloorData, ReadsFloorDatFromTheGivenFolder) {
    test::TempDir dir;
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
    MakeBuildRoom(*b.project, 2, 3, 3);
    Passage(r, 2, 2, 1, 0, 0);
    b.Compile();
    EXPECT_THROW(BuildFloorData(*b.level, *b.project, dir.path().string()), FileError);
    // A hand-made table of three words.
    WriteFileReplacing(dir.file("floor.dat"), std::vector<uint8_t>{0, 0, 0x02, 0x80, 0x05, 0x00});
    BuildFloorData(*b.level, *b.project, dir.path().string());
    ASSERT_EQ(b.level->num_floor_data, 6u);
    EXPECT_EQ(b.level->floor_data[3], 0x8001);
    EXPECT_EQ(b.level->floor_data[4], 1);
    EXPECT_EQ(b.level->floor_data[0], 6);
}

TEST(BuildFloorData, RefusesListsOutsideTheTableAndTooMuchData) {
    {
        Built b;
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
        Passage(r, 2, 2, 0, 5, 0);
        b.Compile();
        // The sector's index lies past this short table.
        try {
            BuildFloorData(*b.level, *b.project, std::vector<uint16_t>{0, 0x8002});
            FAIL();
        } catch (const BuildError& e) {
            EXPECT_NE(std::string(e.what()).find("Room 1 \"Room 1\", sector column 2 row 2"), std::string::npos) << e.what();
        }
    }
    {
        Built b;
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
        Passage(r, 2, 2, 0, 0, 0);
        b.Compile();
        std::vector<uint16_t> big(kMaxFloorData - 1, 0);
        EXPECT_THROW(BuildFloorData(*b.level, *b.project, big), BuildError);
        EXPECT_LE(b.level->num_floor_data, uint32_t(kMaxFloorData));
        big.resize(kMaxFloorData + 1);
        EXPECT_THROW(BuildFloorData(*b.level, *b.project, big), BuildError);
    }
}

TEST(NormalizeLevelTables, FillsTheWideForms) {
    struct Case {
        int kind;
        uint8_t water, swamp;
        uint16_t attributes;
        uint16_t lighting2;  // for light 10
        int16_t ambient2;
    };
    const Case cases[] = {
        {kKindTr3, 0, 0, 0x0010, 21 * 1024 + 21 * 32 + 21, 0},
        {kKindTr3, 1, 0, 0x2010, 21 * 1024 + 21 * 32 + 21, 0},
        {kKindTr3, 1, 1, 0x2000, 21 * 1024 + 21 * 32 + 21, 0},
        // Tomb Raider 2 repeats the first light word (OpenLara lights by the second; a room
        // without lights keeps it from here).
        {kKindTr2, 1, 0, 0, 10 << 8, -1},
        {kKindTr1, 0, 0, 0, 0xFFFF, -1},
    };
    for (const Case& c : cases) {
        Built b(c.kind);
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
        r.water = c.water;
        r.swamp = c.swamp;
        for (int k = 0; k < 9; ++k) {
            std::fill(std::begin(r.sectors[k].floor_lights), std::end(r.sectors[k].floor_lights), 10);
            std::fill(std::begin(r.sectors[k].ceiling_lights), std::end(r.sectors[k].ceiling_lights), 10);
        }
        b.Compile();
        BuildBoxes(*b.level);
        TrLevel& lv = *b.level;
        lv.num_entities = 1;
        lv.entities22[0] = {0, 0, 100, 200, 300, 0x40, -1, 0x3E00};
        lv.zones[kGroundZone3][0] = 9;
        NormalizeLevelTables(lv);
        const TrRoom& room = lv.rooms[0];
        SCOPED_TRACE(c.kind);
        ASSERT_GT(room.num_vertices, 0);
        for (int i = 0; i < room.num_vertices; ++i) {
            const TrVertex12& w = room.vertices12[std::size_t(i)];
            const TrVertex8& v = room.vertices8[std::size_t(i)];
            ASSERT_EQ(w.x, v.x);
            ASSERT_EQ(w.y, v.y);
            ASSERT_EQ(w.z, v.z);
            ASSERT_EQ(w.lighting, 10 << 8);
            ASSERT_EQ(w.attributes, c.attributes);
            ASSERT_EQ(w.lighting2, c.lighting2);
        }
        EXPECT_EQ(room.ambient2, c.ambient2);
        EXPECT_EQ(room.light_mode, 3);
        EXPECT_EQ(lv.entities24[0].flags, 0x3E00);
        EXPECT_EQ(lv.entities24[0].intensity2, 0);
        EXPECT_EQ(lv.entities24[0].z, 300);
        const TrBox8& box = lv.boxes8[0];
        EXPECT_EQ(box.x_min, 11);
        EXPECT_EQ(box.x_max, 12);
        EXPECT_EQ(box.z_min, 21);
        EXPECT_EQ(box.true_floor, lv.boxes20[0].true_floor);
        EXPECT_EQ(lv.zones[kGroundZone3][0], 9);  // the zones are the boxes' own
    }
}

}  // namespace
}  // namespace vm
