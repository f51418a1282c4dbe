// Round trips of the real level files in the shared levels folder.
#include <gtest/gtest.h>

#include <iostream>

#include <filesystem>

#include "level/level_check.h"
#include "level/level_file.h"
#include "level/light_records.h"
#include "project/binio.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

#define REQUIRE_REAL_LEVEL(name)                                                        \
    do {                                                                                \
        if (!std::filesystem::exists(RealLevel(name)))                                  \
            GTEST_SKIP() << "real level file " << RealLevel(name) << " is not present"; \
    } while (0)

struct WellFormed {
    const char* name;
    int kind;
    uint16_t rooms;
};
const WellFormed kWellFormed[] = {
    {"CUT1.PHD", 1, 15},      {"TR1_TEST1.PHD", 1, 10}, {"TR2_TEST1.TR2", 3, 5},
    {"TR3_TEST1.TR2", 4, 4},  {"DEMO2.TUB", 2, 94},
};

void PrintTo(const WellFormed& w, std::ostream* os) { *os << w.name; }

class RealLevels : public testing::TestWithParam<WellFormed> {};
INSTANTIATE_TEST_SUITE_P(Shared, RealLevels, testing::ValuesIn(kWellFormed),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

TEST_P(RealLevels, ReadAndWrittenBackByteIdentical) {
    const WellFormed& w = GetParam();
    REQUIRE_REAL_LEVEL(w.name);
    test::TempDir dir;
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(RealLevel(w.name), *lv), kLevelDone);
    EXPECT_EQ(lv->kind, w.kind);
    EXPECT_EQ(lv->num_rooms, w.rooms);
    const std::string out = dir.file(w.name);  // same name, same written kind
    ASSERT_EQ(SaveLevel(*lv, out), kLevelDone);
    EXPECT_TRUE(ReadWholeFile(out) == ReadWholeFile(RealLevel(w.name))) << w.name << " changed on the way";
}

// Reading for a description gives every count of a whole read and leaves the pages and samples
// untouched in the record.
TEST_P(RealLevels, CountsReadGivesTheCountsOfAWholeRead) {
    const WellFormed& w = GetParam();
    REQUIRE_REAL_LEVEL(w.name);
    auto whole = NewLevel();
    auto counts = NewLevel();
    ASSERT_EQ(LoadLevel(RealLevel(w.name), *whole), kLevelDone);
    ASSERT_EQ(LoadLevel(RealLevel(w.name), *counts, LevelPart::kCounts), kLevelDone);
    const auto a = LevelTableCounts(*whole), b = LevelTableCounts(*counts);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_STREQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].count, b[i].count) << a[i].name;
        EXPECT_EQ(a[i].total, b[i].total) << a[i].name;
    }
    EXPECT_EQ(counts->kind, whole->kind);
    EXPECT_GT(whole->num_textiles, 0u);
    EXPECT_EQ(counts->samples.data(), nullptr);
    EXPECT_EQ(counts->textile8.data(), nullptr);
}

// The levels the games ship pass the level check: it asks no more than the games use.
TEST_P(RealLevels, PassTheLevelCheck) {
    const WellFormed& w = GetParam();
    REQUIRE_REAL_LEVEL(w.name);
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(RealLevel(w.name), *lv), kLevelDone);
    const LevelCheck check = CheckLevel(*lv);
    EXPECT_TRUE(check.ok()) << check.total << " problems, first: " << (check.problems.empty() ? "" : check.problems[0]);
    // The box rules looked at the level: its floors, every overlap list and every zone array.
    EXPECT_GT(check.boxes.sector_pairs, 50u);
    EXPECT_EQ(check.boxes.lists, lv->num_boxes);
    EXPECT_EQ(check.boxes.zone_arrays, lv->kind >= kKindTr2 ? 10u : 6u);
    // The edge rule looked at the linked pairs that meet along an edge; the few closed in part
    // are told apart, not counted among the problems.
    EXPECT_GT(check.boxes.edge_pairs, 10u);
    EXPECT_EQ(check.closed_edges.size(), std::min(check.boxes.closed_edges, LevelCheck::kKeep));
    std::cout << w.name << ": " << check.boxes.edge_pairs << " linked pairs along an edge, "
              << check.boxes.closed_edges << " closed in part" << (check.closed_edges.empty() ? "" : ", first: ")
              << (check.closed_edges.empty() ? "" : check.closed_edges[0]) << "\n";
}

// A Tomb Raider 1 level written under a .tub name reads back as kind 2 with every table kept;
// written again under a .phd name it is the original file.
TEST(RealLevel, TubNameKeepsEveryTable) {
    REQUIRE_REAL_LEVEL("TR1_TEST1.PHD");
    test::TempDir dir;
    const std::string original = RealLevel("TR1_TEST1.PHD");
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(original, *lv), kLevelDone);
    ASSERT_EQ(SaveLevel(*lv, dir.file("test1.tub")), kLevelDone);
    EXPECT_FALSE(ReadWholeFile(dir.file("test1.tub")) == ReadWholeFile(original));

    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(dir.file("test1.tub"), *back), kLevelDone);
    EXPECT_EQ(back->kind, kKindTub);
    const auto before = LevelTableCounts(*lv), after = LevelTableCounts(*back);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].count, after[i].count) << before[i].name;
        EXPECT_EQ(before[i].total, after[i].total) << before[i].name;
    }
    EXPECT_EQ(back->palette, lv->palette);
    EXPECT_TRUE(EncodeLevel(*back, kKindTr1, original) == ReadWholeFile(original));
}

TEST(RealLevel, DamagedFileIsRefused) {
    REQUIRE_REAL_LEVEL("DAMAGED1.PHD");
    const std::string path = RealLevel("DAMAGED1.PHD");
    auto lv = NewLevel();
    try {
        (void)LoadLevel(path, *lv);
        FAIL() << "the damaged file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(std::string(e.what()).find("table 'moveables'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lv->num_moveables, 0u);
    for (const LevelTableCount& t : LevelTableCounts(*lv))
        if (t.capacity > 0) {
            EXPECT_LE(t.count, t.capacity) << t.name;
        }
    // The next read starts afresh.
    if (std::filesystem::exists(RealLevel("CUT1.PHD"))) {
        EXPECT_EQ(LoadLevel(RealLevel("CUT1.PHD"), *lv), kLevelDone);
        EXPECT_EQ(lv->num_rooms, 15);
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// The light records of the real Tomb Raider 2 and 3 levels as the layouts read them: the values
// of their one light each, its Tomb Raider 2 copies equal, the Tomb Raider 3 intensity's high
// half 0 (where the 16-bit reading of OpenLara and the game's 32-bit one agree); and every
// Tomb Raider 2 vertex holding its light word twice, in rooms with lights and without.
TEST(RealLevelLights, RecordsAndVertexWordsOfTheRealLevels) {
    REQUIRE_REAL_LEVEL("TR2_TEST1.TR2");
    REQUIRE_REAL_LEVEL("TR3_TEST1.TR2");
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(RealLevel("TR3_TEST1.TR2"), *lv), kLevelDone);
    ASSERT_EQ(lv->rooms[0].num_lights, 1);
    const uint8_t* tr3 = RoomLightRecord(lv->rooms[0], kKindTr3, 0);
    EXPECT_EQ(LoadU16(tr3 + 18), 0);  // the intensity's high half
    const LightValues v3 = ReadLightTail(LightTail(tr3), kKindTr3);
    EXPECT_EQ(v3.intensity, 7044);
    EXPECT_EQ(v3.fade, 2560);
    EXPECT_EQ(v3.colour, (std::array<uint8_t, 3>{255, 129, 0}));
    EXPECT_FALSE(v3.sun);

    ASSERT_EQ(LoadLevel(RealLevel("TR2_TEST1.TR2"), *lv), kLevelDone);
    int with = 0, without = 0;
    for (int r = 0; r < lv->num_rooms; ++r) {
        const TrRoom& room = lv->rooms[std::size_t(r)];
        for (int i = 0; i < room.num_lights; ++i) {
            const uint8_t* rec = RoomLightRecord(room, kKindTr2, i);
            EXPECT_EQ(LoadU16(rec + 14), LoadU16(rec + 12));
            EXPECT_EQ(LoadU32(rec + 20), LoadU32(rec + 16));
            EXPECT_GT(LightShare(ReadLightTail(LightTail(rec), kKindTr2), kKindTr2), 0);
        }
        (room.num_lights > 0 ? with : without) += 1;
        for (int i = 0; i < room.num_vertices; ++i) {
            const TrVertex12& v = room.vertices12[std::size_t(i)];
            ASSERT_EQ(v.lighting2, SecondLightWord(kKindTr2, v.lighting, 0)) << "room " << r << " vertex " << i;
        }
    }
    EXPECT_GT(with, 0);
    EXPECT_GT(without, 0);
}

// Each problem of the check carries its place: an item of a type the level lacks names the item,
// its room and sector; a box whose overlap list runs off the table names none; places stay one
// for each problem kept, the box rules' among them.
TEST(LevelCheckPlaces, ProblemsNameTheirRoomSectorAndItem) {
    REQUIRE_REAL_LEVEL("TR2_TEST1.TR2");
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(RealLevel("TR2_TEST1.TR2"), *lv), kLevelDone);
    ASSERT_GT(lv->num_entities, 2u);
    TrEntity24& item = lv->entities24[2];
    item.type = 999;
    lv->boxes8[0].overlap_index = int16_t(lv->num_overlaps + 5);
    const LevelCheck check = CheckLevel(*lv);
    ASSERT_FALSE(check.ok());
    ASSERT_EQ(check.places.size(), check.problems.size());
    bool type_found = false, box_found = false;
    for (std::size_t i = 0; i < check.problems.size(); ++i) {
        const LevelCheckPlace& at = check.places[i];
        if (check.problems[i].rfind("item 3: type 999", 0) == 0) {
            type_found = true;
            EXPECT_EQ(at.kind, LevelCheckPlace::kMissingType);
            EXPECT_EQ(at.item, 3);
            EXPECT_EQ(at.room, item.room + 1);
            const TrRoom& room = lv->rooms[std::size_t(item.room)];
            EXPECT_EQ(at.column, (item.x - room.x) / 1024 + 1);
            EXPECT_EQ(at.row, (item.z - room.z) / 1024 + 1);
        }
        if (check.problems[i].rfind("box 0: overlap list", 0) == 0) {
            box_found = true;
            EXPECT_EQ(at.kind, LevelCheckPlace::kOther);
            EXPECT_EQ(at.room, 0);
            EXPECT_EQ(at.item, 0);
        }
    }
    EXPECT_TRUE(type_found);
    EXPECT_TRUE(box_found);
}

}  // namespace
}  // namespace vm
