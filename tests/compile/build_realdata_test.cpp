// Builds on the real base levels of the shared levels folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "compile/build.h"
#include "compile/floor_boxes.h"
#include "compile/pathfinding.h"
#include "level/level_check.h"
#include "level/level_file.h"
#include "script/commands.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

struct RealBase {
    const char* name;
    int kind;
};
const RealBase kBases[] = {
    {"TR1_TEST1.PHD", kKindTr1}, {"TR2_TEST1.TR2", kKindTr2}, {"TR3_TEST1.TR2", kKindTr3}, {"DEMO2.TUB", kKindTub}};

void PrintTo(const RealBase& b, std::ostream* os) { *os << b.name; }

class BuildOnRealBase : public testing::TestWithParam<RealBase> {};
INSTANTIATE_TEST_SUITE_P(Shared, BuildOnRealBase, testing::ValuesIn(kBases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
});

// A project built on the base in a temporary folder, with an optional script.
struct RealBuild {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    BuildFiles files;
    script::ScriptState state;
    explicit RealBuild(const std::string& base) {
        test::MakeVariedProject(*project);
        files.base_level = base;
        files.output = dir.file(std::string("built") + std::filesystem::path(base).extension().string());
    }
    BuildResult Build(const std::string& script = "") {
        if (!script.empty()) {
            files.script = dir.file("s.scp");
            WriteFileReplacing(files.script, std::vector<uint8_t>(script.begin(), script.end()));
        }
        BuildSession session;
        BuildHooks hooks;
        hooks.run_script = script::ScriptBuildStep(state);
        return BuildLevel(*project, *level, session, files, VM_BIN_DIR, hooks);
    }
};

#define REQUIRE_BASE(base)                                                                         \
    const std::string base = std::string(VM_LEVELS_DIR) + "/" + GetParam().name;                   \
    if (!std::filesystem::exists(base)) GTEST_SKIP() << "real level file " << base << " is not present"

// Flat sectors carry their box at their floor height; openings lead deeper; Lara
// stands inside her room on an open sector, at its floor.
TEST_P(BuildOnRealBase, BoxesAtFloorHeightsAndLaraOnHerFloor) {
    REQUIRE_BASE(base);
    RealBuild b(base);
    const BuildResult r = b.Build();
    ASSERT_TRUE(r.written) << (r.messages.empty() ? "" : r.messages[0]);
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(b.files.output, *back), kLevelDone);
    const bool wide = back->kind >= kKindTr2;
    int flat = 0, openings = 0;
    for (int i = 0; i < back->num_rooms; ++i) {
        const TrRoom& room = back->rooms[std::size_t(i)];
        for (int k = 0; k < room.num_z_sectors * room.num_x_sectors; ++k) {
            const TrSector& s = room.sectors[std::size_t(k)];
            if (s.floor == s.ceiling) continue;
            if (ReadSectorFloorFacts(*back, s).portal_room >= 0) {
                // A passage carries the box of the sector it leads into: here it leads nowhere.
                EXPECT_EQ(SectorBoxNumber(*back, s), -1);
                continue;
            }
            const int box = back->kind == kKindTr3 ? s.box_index >> 4 : s.box_index;
            const int16_t floor = wide ? back->boxes8[std::size_t(box)].true_floor : back->boxes20[std::size_t(box)].true_floor;
            const int overlap = (wide ? back->boxes8[std::size_t(box)].overlap_index : back->boxes20[std::size_t(box)].overlap_index);
            if (s.room_below != kNoRoom) {
                ++openings;
                EXPECT_GT(floor, s.floor * 256);
                // Its own box, the room below lying elsewhere; the floors around it overlap it.
                EXPECT_NE(back->overlaps[std::size_t(overlap & 0x3FFF)] & 0x7FFF, box);
                continue;
            }
            const bool sloped = s.floor_data_index != 0 && (back->floor_data[s.floor_data_index] & 0x1F) == 2;
            if (sloped) continue;
            ++flat;
            EXPECT_EQ(floor, s.floor * 256) << "room " << i + 1 << " sector " << k;
        }
    }
    EXPECT_GT(flat, 50);
    EXPECT_EQ(openings, 5);

    ASSERT_EQ(back->num_entities, 1u);
    const TrEntity22 lara = wide ? NarrowEntity(back->entities24[0]) : back->entities22[0];
    ASSERT_EQ(lara.room, 3);
    const TrRoom& room = back->rooms[3];
    const int column = (lara.x - room.x) / 1024 + 1, row = (lara.z - room.z) / 1024 + 1;
    ASSERT_TRUE(column >= 1 && column <= room.num_x_sectors && row >= 1 && row <= room.num_z_sectors);
    EXPECT_EQ((lara.x - room.x) % 1024, 512);
    EXPECT_EQ((lara.z - room.z) % 1024, 512);
    const TrSector& s = room.sectors[std::size_t(SectorOffset(room.num_z_sectors, column, row))];
    EXPECT_NE(s.floor, s.ceiling);
    EXPECT_EQ(s.room_below, kNoRoom);
    EXPECT_EQ(lara.y, s.floor * 256);
}

// Hostile projects and scripts on a real base: refused with their message, or built into a level
// that passes the check.
TEST_P(BuildOnRealBase, HostileProjectsAndScriptsAreRefusedOrBuiltSound) {
    REQUIRE_BASE(base);
    struct Case {
        const char* name;
        void (*change)(EditorProject&, uint32_t textures);
        const char* script;
        const char* message;  // a part of the last message
        bool written;
    };
    const std::string trigger = "Start_Trigger(1,3,3)\nDo_with_Activate(62,0,0)\n";
    const Case cases[] = {
        {"texture", [](EditorProject& p, uint32_t n) { Ed(p.room(2), 3, 3).floor_textures[2] = int32_t(n); }, "",
         "sector column 3 row 3: floor texture slot 2 (surface) holds texture", false},
        {"top at 64", [](EditorProject& p, uint32_t) { p.room(1).height = uint8_t(64 - p.room(1).pos_y); }, "",
         "its top lies at block 64", false},
        {"trigger item", nullptr, "Item(50)\nEnd()\nEnd_Trigger()\n",
         "room 1, sector column 3 row 3: trigger action names item 50, the level has 1 items", false},
        {"camera", nullptr, "Switch_camera(7,5,1,1)\nEnd()\nEnd_Trigger()\n",
         "room 1, sector column 3 row 3: camera action names camera 7, the level has 0", false},
        {"look at", nullptr, "Look_at_item(40)\nEnd()\nEnd_Trigger()\n", "look-at action names item 40", false},
        {"item type", nullptr, "Put_Item(1,3,3,0,70000,0,0)\n", "Error at Line 1:Item type 70000 is neither", true},
        {"static mesh", nullptr, "Put_Static_Mesh(1,3,3,0,9999,0)\n", "Error at Line 1:Static mesh 9999", true},
    };
    auto original = NewLevel();
    ASSERT_EQ(LoadLevel(base, *original), kLevelDone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealBuild b(base);
        if (c.change) c.change(*b.project, original->num_object_textures);
        const std::string script = std::string(c.script).empty()                   ? ""
                                   : std::string(c.script).rfind("Put_", 0) == 0 ? c.script
                                                                                   : trigger + c.script;
        const BuildResult r = b.Build(script);
        EXPECT_EQ(r.written, c.written);
        ASSERT_FALSE(r.messages.empty());
        std::string all;
        for (const std::string& m : r.messages) all += m + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
        if (r.written) {
            auto back = NewLevel();
            ASSERT_EQ(LoadLevel(b.files.output, *back), kLevelDone);
            EXPECT_TRUE(CheckLevel(*back).ok());
        } else {
            EXPECT_FALSE(std::filesystem::exists(b.files.output));
        }
    }
}

TEST_P(BuildOnRealBase, ReadsBackWithEveryReferenceValid) {
    const std::string base = std::string(VM_LEVELS_DIR) + "/" + GetParam().name;
    if (!std::filesystem::exists(base)) GTEST_SKIP() << "real level file " << base << " is not present";
    test::TempDir dir;
    auto project = NewProject();
    test::MakeVariedProject(*project);
    auto level = NewLevel();
    BuildSession session;
    BuildFiles files;
    files.base_level = base;
    files.output = dir.file(std::string("built") + std::filesystem::path(base).extension().string());
    const BuildResult r = BuildLevel(*project, *level, session, files, VM_BIN_DIR);
    ASSERT_TRUE(r.written) << (r.messages.empty() ? "" : r.messages[0]);
    EXPECT_TRUE(r.messages.empty());

    auto original = NewLevel();
    ASSERT_EQ(LoadLevel(base, *original), kLevelDone);
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(files.output, *back), kLevelDone);
    EXPECT_EQ(back->kind, GetParam().kind);
    const LevelCheck check = CheckLevel(*back);
    EXPECT_TRUE(check.ok()) << check.total << " problems, first: " << (check.problems.empty() ? "" : check.problems[0]);
    ASSERT_EQ(back->num_rooms, 6);
    EXPECT_EQ(back->num_entities, 1u);
    int vertices = 0;
    for (int i = 0; i < 6; ++i) {
        vertices += back->rooms[std::size_t(i)].num_vertices;
        EXPECT_EQ(back->rooms[std::size_t(i)].num_portals, i < 5 ? 1 : 0);
    }
    EXPECT_GT(vertices, 500);
    // Every vertex of a built Tomb Raider 2 room (the project has no lights) holds its light word
    // twice, as every vertex of the real base level does.
    if (GetParam().kind == kKindTr2)
        for (int i = 0; i < 6; ++i)
            for (int v = 0; v < back->rooms[std::size_t(i)].num_vertices; ++v)
                ASSERT_EQ(back->rooms[std::size_t(i)].vertices12[std::size_t(v)].lighting2,
                          uint16_t(back->rooms[std::size_t(i)].vertices12[std::size_t(v)].lighting))
                    << "room " << i + 1 << " vertex " << v;
    // Boxes are rectangles of sectors, far fewer than the open sectors; the box rules hold.
    int open = 0;
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < back->rooms[std::size_t(i)].num_z_sectors * back->rooms[std::size_t(i)].num_x_sectors; ++k)
            open += back->rooms[std::size_t(i)].sectors[std::size_t(k)].floor != back->rooms[std::size_t(i)].sectors[std::size_t(k)].ceiling;
    EXPECT_GT(back->num_boxes, 20u);
    EXPECT_LT(back->num_boxes, uint32_t(open));
    EXPECT_GT(check.boxes.sector_pairs, 0u);
    EXPECT_EQ(check.boxes.problems, 0u);
    // What the build does not replace comes from the base level unchanged.
    EXPECT_EQ(back->num_mesh_data, original->num_mesh_data);
    EXPECT_EQ(back->num_moveables, original->num_moveables);
    EXPECT_EQ(back->num_object_textures, original->num_object_textures);
    EXPECT_EQ(back->num_sound_details, original->num_sound_details);
    EXPECT_EQ(back->num_textiles, original->num_textiles);
    EXPECT_EQ(0, std::memcmp(back->textile8.data(), original->textile8.data(), original->textile8.size()));
}

// Four flat rooms in a row, each joined to the next by passages both ways, the third under water
// and the fourth two blocks higher: one box per room, the passages link them, and the zones
// follow the steps and the water, read back from the written level.
TEST_P(BuildOnRealBase, PassagesJoinRoomsIntoZones) {
    REQUIRE_BASE(base);
    RealBuild b(base);
    EditorProject& p = *b.project;
    p.room_count = 0;  // the rooms below replace the standard project's
    for (int n = 1; n <= 4; ++n) {
        EditorRoom& r = MakeBuildRoom(p, n, 6, 8, n == 4 ? 30 : 32, 4);
        r.pos_x = 10 + 6 * (n - 1);  // each room's last two columns are the next one's first two
        r.water = n == 3;
    }
    for (int n = 1; n <= 3; ++n)
        for (int z = 2; z <= 5; ++z) {
            Ed(p.room(n), 8, z).portal_mark = 2;
            Tr(p.room(n), 8, z).room_above = uint8_t(n);
            Ed(p.room(n + 1), 1, z).portal_mark = 2;
            Tr(p.room(n + 1), 1, z).room_above = uint8_t(n - 1);
        }
    p.current_room = 1;
    const BuildResult r = b.Build();
    ASSERT_TRUE(r.written) << (r.messages.empty() ? "" : r.messages[0]);
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(b.files.output, *lv), kLevelDone);
    ASSERT_EQ(lv->num_boxes, 4u);
    for (int n = 0; n < 4; ++n) {
        const TrRoom& room = lv->rooms[std::size_t(n)];
        EXPECT_EQ(SectorBoxNumber(*lv, room.sectors[std::size_t(SectorOffset(6, 3, 3))]), n);
        const std::vector<int> expected = n == 0 ? std::vector<int>{1} : n == 3 ? std::vector<int>{2} : std::vector<int>{n - 1, n + 1};
        EXPECT_EQ(OverlapList(*lv, n), expected) << "box " << n;
    }
    // Ground zones: rooms 1 and 2 joined; the water room apart; room 4, two blocks up, apart.
    for (const ZoneStep& z : GroundZoneSteps(lv->kind)) {
        const auto& zone = lv->zones[std::size_t(z.array)];
        EXPECT_EQ(zone[0], 1);
        EXPECT_EQ(zone[1], 1);
        EXPECT_EQ(zone[2], 2);
        EXPECT_EQ(zone[3], 3);
    }
    EXPECT_EQ(lv->zones[kFlyZone][3], 3);  // dry, but only through the water room
    const LevelCheck check = CheckLevel(*lv);
    EXPECT_TRUE(check.ok()) << check.total << " problems, first: " << (check.problems.empty() ? "" : check.problems[0]);
    // 38 inside each room; 8 through each of the two passages within a click.
    EXPECT_EQ(check.boxes.sector_pairs, 4u * 38u + 2u * 4u * 2u);
    EXPECT_EQ(check.boxes.zone_arrays, lv->kind >= kKindTr2 ? 10u : 6u);
}

}  // namespace
}  // namespace vm
