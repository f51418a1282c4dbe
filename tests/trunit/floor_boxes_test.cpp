/*
 * Checks, on small hand-built rooms, the floor data, the collision boxes with their overlap lists,
 * and the wide table forms of a level. A test sets up editor rooms in a project, compiles them
 * into a level, runs one building step on that level and compares the resulting words with values
 * worked out by hand. The editor rooms have to be finished before compiling, while some tests then
 * alter the compiled sectors or tables directly, just before the step they check. Project and
 * level live together in one helper object, created afresh for each case.
 */
#include <gtest/gtest.h>

#include "project/floor_table.h"
#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"
#include "trunit/build_error.h"
#include "trunit/floor_boxes.h"
#include "trunit/room_compiler.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::OpenAllSectors;
using test::Tr;

// A project and its compiled level.
struct Built {
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    explicit Built(int kind = kKindTr1) {
        level->kind = kind;
        // Set here because no base level is loaded in these tests.
        level->num_object_textures = 100;  // the base level's textures the rooms may use
    }
    // Compiles what the project holds at the moment of the call, with one face list passed to the
    // rooms in turn. Call it after the editor rooms are complete and before BuildFloorData or
    // BuildBoxes, which work on the compiled sectors.
    void Compile() {
        auto faces = std::make_unique<FaceList>();
        level->num_rooms = project->room_count;
        for (int n = 1; n <= project->room_count; ++n) CompileRoom(*project, n, *level, *faces);
    }
    // Rooms, columns and rows count from 1 here, while level rooms are stored from 0, so room 2 is
    // rooms[1]. The result is a reference, which lets a test change a compiled sector in place.
    TrSector& Sector(int room, int x, int z) {
        TrRoom& r = level->rooms[std::size_t(room - 1)];
        return r.sectors[std::size_t(SectorOffset(r.num_z_sectors, x, z))];
    }
};

// Marks sector (x, z) of room 1 as a passage into `to` (0-based) with the slopes' index.
void Passage(EditorRoom& r, int x, int z, uint8_t to, uint8_t floor_shape, uint8_t ceiling_shape) {
    // Mark 2 makes the room_above link a side passage instead of an opening in the ceiling.
    Ed(r, x, z).portal_mark = 2;
    Ed(r, x, z).floor_shape = floor_shape;
    Ed(r, x, z).ceiling_shape = ceiling_shape;
    Tr(r, x, z).room_above = to;
    Tr(r, x, z).floor_data_index = SlopeIndexFor(floor_shape, ceiling_shape);
}

// The three passages append 4, 2 and 6 words and the closing word makes 13, so their lists start
// at n0, n0 + 4 and n0 + 6. In 0x8001 the top bit ends the list and the low part 1 announces a
// portal, whose target room, counted from 0, is the next word.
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
    // The new lists go behind the fixed table, so its length is the index of the first added word.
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
    // Word 0 holds the total number of words, which is why the comparison with the fixed table
    // starts at word 1.
    EXPECT_EQ(lv.floor_data[0], lv.num_floor_data);
    for (std::size_t i = 1; i < fixed.size(); ++i) ASSERT_EQ(lv.floor_data[i], fixed[i]) << i;
    EXPECT_EQ(b.Sector(1, 2, 2).floor_data_index, n0);
    EXPECT_EQ(b.Sector(1, 2, 3).floor_data_index, n0 + 4);
    EXPECT_EQ(b.Sector(1, 3, 2).floor_data_index, n0 + 6);
    // A sector that is no passage goes on pointing into the fixed table.
    EXPECT_EQ(b.Sector(1, 3, 3).floor_data_index, SlopeIndexFor(7, 0));
    // Once the link is in the floor data, the sector's own room_above is cleared.
    for (auto [x, z] : {std::pair{2, 2}, {2, 3}, {3, 2}}) EXPECT_EQ(b.Sector(1, x, z).room_above, kNoRoom);
}

TEST(BuildFloorData, ReadsFloorDatFromTheGivenFolder) {
    test::TempDir dir;
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
    MakeBuildRoom(*b.project, 2, 3, 3);
    Passage(r, 2, 2, 1, 0, 0);
    b.Compile();
    // The folder is still empty, so reading floor.dat has to fail. The same level is then used
    // again for the call that succeeds.
    EXPECT_THROW(BuildFloorData(*b.level, *b.project, dir.path().string()), FileError);
    // A hand-made table of three words.
    WriteFileReplacing(dir.file("floor.dat"), std::vector<uint8_t>{0, 0, 0x02, 0x80, 0x05, 0x00});
    BuildFloorData(*b.level, *b.project, dir.path().string());
    // The file's bytes are little-endian words: 0x0000, 0x8002 and 0x0005. Three table words, two
    // for the portal and one closing word make 6, which also replaces word 0.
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
            // Reached only when nothing was thrown; a plain call would otherwise let the test pass
            // without checking the message.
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
        // The table alone is one word below the limit, but the portal's two words and the closing
        // word bring it to kMaxFloorData + 2.
        std::vector<uint16_t> big(kMaxFloorData - 1, 0);
        EXPECT_THROW(BuildFloorData(*b.level, *b.project, big), BuildError);
        EXPECT_LE(b.level->num_floor_data, uint32_t(kMaxFloorData));
        // Now the table by itself is one word too long, before any passage is added.
        big.resize(kMaxFloorData + 1);
        EXPECT_THROW(BuildFloorData(*b.level, *b.project, big), BuildError);
    }
}

// A 31 x 31 room of open sectors, without ceiling faces so that its vertices fit the room.
void BigOpenRoom(EditorProject& p, int n) {
    EditorRoom& r = MakeBuildRoom(p, n, 31, 31);
    OpenAllSectors(r);
    // A texture slot of -1 leaves its face out of the compiled room.
    for (int k = 0; k < r.sector_count(); ++k) std::fill(std::begin(r.sectors[k].ceiling_textures), std::end(r.sectors[k].ceiling_textures), -1);
}

// One column of two open sectors whose floors differ by `clicks`.
struct StepCase {
    int clicks;
    // Whether the two boxes are expected in each other's overlap lists.
    bool linked;
};

TEST(BuildBoxes, NeighboursWithinOneClickOverlap) {
    for (const StepCase& c : {StepCase{0, true}, StepCase{1, true}, StepCase{2, false}}) {
        Built b;
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 2, 1);
        OpenAllSectors(r);
        b.Compile();
        // Changed after compiling, since BuildBoxes reads the compiled floor. Heights grow
        // downward, so a negative floor is a raised one: 2 clicks give -2 and a true_floor of
        // -512.
        b.Sector(1, 1, 2).floor = int8_t(-c.clicks);
        BuildBoxes(*b.level);
        const TrLevel& lv = *b.level;
        SCOPED_TRACE(c.clicks);
        ASSERT_EQ(lv.num_boxes, 2u);
        EXPECT_EQ(lv.num_zone_boxes, 2u);
        EXPECT_EQ(lv.boxes20[0].overlap_index, 0);
        EXPECT_EQ(lv.boxes20[0].true_floor, 0);  // the world height of the floor, y = floor x 256
        EXPECT_EQ(lv.boxes20[1].true_floor, -c.clicks * 256);
        if (c.linked) {
            // Each list holds the box itself and its neighbour, the last word carrying the end bit
            // 0x8000. Box 0 has {0, 0x8001} and box 1 has {1, 0x8000}, so the second list starts
            // at word 2.
            ASSERT_EQ(lv.num_overlaps, 4u);
            EXPECT_EQ(lv.overlaps[0], 0);  // a box's list starts with itself
            EXPECT_EQ(lv.overlaps[1], 0x8001);
            EXPECT_EQ(lv.overlaps[2], 1);
            EXPECT_EQ(lv.overlaps[3], 0x8000);
            EXPECT_EQ(lv.boxes20[1].overlap_index, 2);
        } else {
            // With no neighbour the box's own number is also the last word. Here 0x8001 is box 1
            // itself, not a link from box 0.
            ASSERT_EQ(lv.num_overlaps, 2u);
            EXPECT_EQ(lv.overlaps[0], 0x8000);
            EXPECT_EQ(lv.overlaps[1], 0x8001);
        }
    }
}

TEST(BuildBoxes, OverlapListsRunRowsThenColumns) {
    Built b;
    EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
    OpenAllSectors(r);  // boxes 0..8, column by column
    b.Compile();
    BuildBoxes(*b.level);
    const TrLevel& lv = *b.level;
    ASSERT_EQ(lv.num_boxes, 9u);
    // Collects a box's list up to and including the word with the end bit, which stays set in the
    // result. The bound on num_overlaps stops the walk if a list lacks its end.
    auto list = [&](int box) {
        std::vector<uint16_t> out;
        for (uint32_t i = uint32_t(lv.boxes20[std::size_t(box)].overlap_index); i < lv.num_overlaps; ++i) {
            out.push_back(lv.overlaps[i]);
            if (lv.overlaps[i] & 0x8000) break;
        }
        return out;
    };
    // The middle box: itself, row + 1, row - 1, column + 1, column - 1.
    EXPECT_EQ(list(4), (std::vector<uint16_t>{4, 5, 3, 7, 0x8000 | 1}));
    // A corner box has only the neighbours inside the grid.
    EXPECT_EQ(list(0), (std::vector<uint16_t>{0, 1, 0x8000 | 3}));
    // Box 8 is the last row of the last column, so only row - 1 and column - 1 remain, in that
    // order.
    EXPECT_EQ(list(8), (std::vector<uint16_t>{8, 7, 0x8000 | 5}));
}

TEST(BuildBoxes, BoxesPerOpenSectorAcrossRooms) {
    Built b;
    MakeBuildRoom(*b.project, 1, 3, 3);  // one open sector in the middle
    EditorRoom& r2 = MakeBuildRoom(*b.project, 2, 4, 3);  // two open sectors
    Tr(r2, 2, 2).room_below = 0;
    b.Compile();
    BuildBoxes(*b.level);
    const TrLevel& lv = *b.level;
    ASSERT_EQ(lv.num_boxes, 3u);
    // Numbering runs on from room to room: room 1 uses box 0 and room 2 goes on with 1 and 2. A
    // closed sector gets no box and holds 0xFFFF.
    EXPECT_EQ(b.Sector(1, 2, 2).box_index, 0);
    EXPECT_EQ(b.Sector(1, 1, 1).box_index, 0xFFFF);
    EXPECT_EQ(b.Sector(2, 2, 2).box_index, 1);
    EXPECT_EQ(b.Sector(2, 2, 3).box_index, 2);
    const TrBox20& box = lv.boxes20[1];
    // Boxes use world units of 1024 per sector. Column 2 starts one sector past the room's origin
    // at 20, so it spans 21504 to 22528.
    EXPECT_EQ(box.x_min, 20 * 1024 + 1024);
    EXPECT_EQ(box.x_max, 20 * 1024 + 2048);
    EXPECT_EQ(box.z_min, 20 * 1024 + 1024);
    EXPECT_EQ(box.z_max, 20 * 1024 + 2048);
    EXPECT_EQ(box.true_floor, kDeepestBoxFloor);  // an opening over no sector of the room below
    EXPECT_EQ(lv.boxes20[2].true_floor, 0);
    // Boxes never link across rooms; an opening never links, even to a neighbour at its own floor.
    EXPECT_EQ(lv.overlaps[lv.boxes20[0].overlap_index], 0x8000);
    EXPECT_EQ(lv.overlaps[lv.boxes20[1].overlap_index], 0x8001);
    EXPECT_EQ(lv.overlaps[lv.boxes20[2].overlap_index], 0x8002);
}

// A sector open to the room below takes the floor found through it (deeper than its own) and
// links to no neighbour, whatever their heights.
TEST(BuildBoxes, AnOpeningTakesTheFloorBelowAndNeverLinks) {
    for (int kind : {kKindTr1, kKindTr3}) {
        SCOPED_TRACE(kind);
        Built b(kind);
        // Room 1 starts at height 32 and room 2 at 28 with a height of 4, so the top of the lower
        // room meets the bottom of the upper one.
        EditorRoom& top = MakeBuildRoom(*b.project, 1, 3, 3, 32, 3);
        OpenAllSectors(top);
        EditorRoom& below = MakeBuildRoom(*b.project, 2, 3, 3, 28, 4);
        // Both rooms have to start at the same x, or sector (2, 2) of room 1 would not lie over
        // sector (2, 2) of room 2.
        below.pos_x = top.pos_x;
        OpenAllSectors(below);
        Tr(below, 2, 2).floor = 1;     // a block above room 2's bottom, still below room 1's floor
        Tr(top, 2, 2).room_below = 1;  // room 2, counted from 0
        b.Compile();
        BuildBoxes(*b.level);
        const TrLevel& lv = *b.level;
        // Tomb Raider 3 sectors hold the box number times 16, so it is divided out before it can
        // index the box table.
        const int opening = kind == kKindTr3 ? b.Sector(1, 2, 2).box_index / 16 : b.Sector(1, 2, 2).box_index;
        EXPECT_EQ(lv.boxes20[std::size_t(opening)].true_floor, b.Sector(2, 2, 2).floor * 256);
        // Heights grow downward, so the greater value is the deeper floor.
        EXPECT_GT(lv.boxes20[std::size_t(opening)].true_floor, b.Sector(1, 2, 2).floor * 256);
        EXPECT_EQ(lv.overlaps[std::size_t(lv.boxes20[std::size_t(opening)].overlap_index)], uint16_t(opening | 0x8000));
        // Its neighbours, all at the same floor height, list every neighbour but the opening.
        for (uint32_t bx = 0; bx < 9; ++bx) {
            if (int(bx) == opening) continue;
            // This walk has no other bound than the end bit, so it relies on each list being
            // closed. The mask 0x7FFF removes that bit before the numbers are compared.
            for (uint32_t i = uint32_t(lv.boxes20[bx].overlap_index);; ++i) {
                EXPECT_NE(lv.overlaps[i] & 0x7FFF, opening) << "box " << bx;
                if (lv.overlaps[i] & 0x8000) break;
            }
        }
    }
}

TEST(BuildBoxes, TombRaider3SectorsAddressBoxesInSixteens) {
    Built b(kKindTr3);
    MakeBuildRoom(*b.project, 1, 4, 4);  // four open sectors: boxes 0..3
    MakeBuildRoom(*b.project, 2, 4, 4);  // boxes 4..7
    b.Compile();
    BuildBoxes(*b.level);
    EXPECT_EQ(b.Sector(2, 2, 3).box_index, 5 * 16);
    // The value for no box in this kind: 0xFFF in the upper twelve bits, with the low four bits
    // zero.
    EXPECT_EQ(b.Sector(2, 1, 1).box_index, 0xFFF0);
}

TEST(BuildBoxes, RefusesMoreBoxesThanTheLevelCanAddress) {
    struct Case {
        int kind;
        int rooms;  // of 31 x 31 open sectors (961 boxes each)
        const char* what;
    };
    // The last case stays under the box limit with 5 x 961 = 4805 boxes and fails on overlaps
    // instead. On a flat 31 x 31 room the lists take 961 words for the boxes themselves and 4 x 31
    // x 30 = 3720 for neighbours, so five rooms need 23405.
    const Case cases[] = {{kKindTr3, 3, "2883 boxes (one per open sector), more than the 2047 a Tomb Raider 3 level"},
                          {kKindTr1, 6, "5766 boxes (one per open sector), more than the 5000 a Tomb Raider 1 level"},
                          {kKindTr2, 5, "box overlaps, more than the 15000"}};
    for (const Case& c : cases) {
        Built b(c.kind);
        for (int n = 1; n <= c.rooms; ++n) BigOpenRoom(*b.project, n);
        b.Compile();
        // A marker value: if it is still 7 after the exception, the refused build has not replaced
        // the count.
        b.level->num_boxes = 7;
        try {
            BuildBoxes(*b.level);
            FAIL() << c.what;
        } catch (const BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
        EXPECT_EQ(b.level->num_boxes, 7u);  // nothing changed
    }
    // Within the limit.
    Built ok(kKindTr3);
    // Two rooms give 2 x 961 = 1922 boxes, below 2047. The last sector of room 2 therefore has box
    // 1921.
    for (int n = 1; n <= 2; ++n) BigOpenRoom(*ok.project, n);
    ok.Compile();
    BuildBoxes(*ok.level);
    EXPECT_EQ(ok.level->num_boxes, 1922u);
    EXPECT_EQ(ok.Sector(2, 31, 31).box_index, 1921 * 16);
}

TEST(BuildBoxes, SectorBytesOfTombRaider2And3BoxesBoundTheRoomPositions) {
    struct Case {
        int kind;
        int pos_x, pos_z;
        bool fits;
    };
    // The room has 31 columns and 20 rows. At x 224 its far edge is 224 + 31 = 255 and still fits,
    // at 225 it is 256 and does not, and z 250 + 20 = 270 is also too far. Tomb Raider 1 boxes
    // hold world coordinates, so its rooms may lie beyond that range or below zero.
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
            // Box 0 belongs to column 2, the first inside the outer ring, hence the + 1.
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

TEST(NormalizeLevelTables, FillsTheWideForms) {
    struct Case {
        int kind;
        uint8_t water, swamp;
        uint16_t attributes;
        // In Tomb Raider 3 the value 21 is packed into three 5-bit fields, giving 22197. The other
        // kinds expect 0xFFFF.
        uint16_t lighting2;  // for light 10
        int16_t ambient2;
    };
    const Case cases[] = {
        {kKindTr3, 0, 0, 0x0010, 21 * 1024 + 21 * 32 + 21, 0},
        {kKindTr3, 1, 0, 0x2010, 21 * 1024 + 21 * 32 + 21, 0},
        {kKindTr3, 1, 1, 0x2000, 21 * 1024 + 21 * 32 + 21, 0},
        {kKindTr2, 1, 0, 0, 0xFFFF, -1},
        {kKindTr1, 0, 0, 0, 0xFFFF, -1},
    };
    for (const Case& c : cases) {
        Built b(c.kind);
        EditorRoom& r = MakeBuildRoom(*b.project, 1, 3, 3);
        r.water = c.water;
        r.swamp = c.swamp;
        // Every corner light of the nine sectors is set to 10, so all vertices share one expected
        // value whichever sector they come from.
        for (int k = 0; k < 9; ++k) {
            std::fill(std::begin(r.sectors[k].floor_lights), std::end(r.sectors[k].floor_lights), 10);
            std::fill(std::begin(r.sectors[k].ceiling_lights), std::end(r.sectors[k].ceiling_lights), 10);
        }
        b.Compile();
        // The boxes have to exist first, because the narrow box form checked below is filled from
        // them.
        BuildBoxes(*b.level);
        TrLevel& lv = *b.level;
        lv.num_entities = 1;
        lv.entities22[0] = {0, 0, 100, 200, 300, 0x40, -1, 0x3E00};
        // A leftover value that normalizing has to reset to 0.
        lv.zones[kGroundZone3][0] = 9;
        NormalizeLevelTables(lv);
        const TrRoom& room = lv.rooms[0];
        SCOPED_TRACE(c.kind);
        // Without vertices the loop below would pass without checking anything.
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
        // The narrow form counts in whole sectors: the room starts at x 10 and z 20, and its open
        // sector lies one further on each axis. Only the floor height stays in world units.
        EXPECT_EQ(box.x_min, 11);
        EXPECT_EQ(box.x_max, 12);
        EXPECT_EQ(box.z_min, 21);
        EXPECT_EQ(box.true_floor, lv.boxes20[0].true_floor);
        EXPECT_EQ(lv.zones[kGroundZone3][0], 0);
    }
}

}  // namespace
}  // namespace vm
