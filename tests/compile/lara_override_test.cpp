// The Lara override of the build: Lara on the sector she can stand on nearest a point of a room,
// winning over the build's own place and any Lara of the items file.
#include <gtest/gtest.h>

#include <functional>

#include "compile/build.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

struct OverrideSetup {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    BuildSession session;
    BuildFiles files;

    explicit OverrideSetup(int kind) {
        test::WriteFloorDat(dir.path().string());
        const std::string ext = kind >= kKindTr2 ? ".TR2" : kind == kKindTub ? ".TUB" : ".PHD";
        test::WriteBaseLevel(kind, dir.file("base" + ext));
        files.base_level = dir.file("base" + ext);
        files.output = dir.file("out" + ext);
        MakeBuildRoom(*project, 1, 4, 4);
        test::OpenAllSectors(MakeBuildRoom(*project, 2, 5, 6));
        project->current_room = 1;
    }
    BuildResult Build(const LaraOverride& lara, const BuildHooks& base_hooks = {}) {
        BuildHooks hooks = base_hooks;
        hooks.lara_override = lara;
        return BuildLevel(*project, *level, session, files, dir.path().string(), hooks);
    }
    // Every Lara of the built level, in both item forms, must stand at column, row of the room.
    void ExpectLaraAt(int room, int column, int row) {
        const TrLevel& lv = *level;
        const TrRoom& r = lv.rooms[std::size_t(room - 1)];
        int laras = 0;
        for (uint32_t i = 0; i < lv.num_entities; ++i) {
            const TrEntity22& e = lv.entities22[i];
            const TrEntity24& w = lv.entities24[i];
            if ((lv.kind >= kKindTr2 ? w.type : e.type) != 0) continue;
            ++laras;
            for (auto [er, x, y, z] : {std::tuple(int(e.room), e.x, e.y, e.z), std::tuple(int(w.room), w.x, w.y, w.z)}) {
                EXPECT_EQ(er, room - 1);
                EXPECT_EQ(x, r.x + (column - 1) * 1024 + 512);
                EXPECT_EQ(z, r.z + (row - 1) * 1024 + 512);
                EXPECT_EQ(y, r.sectors[std::size_t(SectorOffset(r.num_z_sectors, column, row))].floor * 256);
            }
        }
        EXPECT_GE(laras, 1);
        // And so does the file written.
        auto back = NewLevel();
        ASSERT_EQ(LoadLevel(files.output, *back), kLevelDone);
        bool found = false;
        for (uint32_t i = 0; i < back->num_entities; ++i)
            if ((back->kind >= kKindTr2 ? back->entities24[i].type : back->entities22[i].type) == 0)
                found = back->entities22[i].x == r.x + (column - 1) * 1024 + 512 &&
                        back->entities22[i].z == r.z + (row - 1) * 1024 + 512;
        EXPECT_TRUE(found);
    }
};

std::string Joined(const BuildResult& r) {
    std::string s;
    for (const std::string& m : r.messages) s += m + "\n";
    return s;
}

TEST(LaraOverride, PutsLaraOnTheQualifyingSectorNearestThePoint) {
    struct Case {
        const char* name;
        int kind;
        int room;
        double column, row;                  // the point, in sectors from the room's corner
        std::function<void(EditorProject&)> change;
        int at_column, at_row;               // 1-based sector she stands on
    };
    const Case cases[] = {
        {"open room, corner", kKindTr1, 2, 0.2, 0.3, {}, 1, 1},
        {"open room, far corner", kKindTr2, 2, 5.9, 4.9, {}, 6, 5},
        {"outside the grid: the nearest edge sector", kKindTr3, 2, 3.5, -7.0, {}, 4, 1},
        {"solid ring: the nearest open sector", kKindTr1, 1, 0.1, 0.1, {}, 2, 2},
        {"a raised floor still counts", kKindTub, 2, 2.5, 2.5,
         [](EditorProject& p) { Tr(p.room(2), 3, 3).floor = 1; }, 3, 3},
        {"slope, opening, passage and low ceiling are passed over", kKindTr2, 2, 2.5, 2.5,
         [](EditorProject& p) {
             EditorRoom& r = p.room(2);
             Ed(r, 3, 3).floor_shape = 6;
             Tr(r, 3, 3).floor_data_index = SlopeIndexFor(6, 0);
             Tr(r, 3, 2).room_below = 0;
             Ed(r, 3, 4).portal_mark = 2;
             Tr(r, 3, 4).room_above = 0;
             Tr(r, 2, 3).floor = 1;
             Tr(r, 2, 3).ceiling = 1;
             Tr(r, 4, 3).floor = 2;
             Tr(r, 4, 3).ceiling = 2;
         },
         2, 2},  // the first in sector order of the four diagonal neighbours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverrideSetup s(c.kind);
        if (c.change) c.change(*s.project);
        const BuildResult r = s.Build({c.room, c.column, c.row});
        ASSERT_TRUE(r.written) << Joined(r);
        s.ExpectLaraAt(c.room, c.at_column, c.at_row);
        EXPECT_EQ(s.project->current_room, 1) << "the project is left as it was";
    }
}

// The items file's Lara is moved, whatever else it places stays; without one she is added last.
TEST(LaraOverride, WinsOverTheItemsFile) {
    for (int kind : {kKindTr1, kKindTr2}) {
        for (bool items_lara : {true, false}) {
            SCOPED_TRACE(std::to_string(kind) + (items_lara ? " items with Lara" : " items without Lara"));
            OverrideSetup s(kind);
            // No sector for the build's own Lara in the current room: only the items file's items.
            Tr(s.project->room(1), 2, 2).room_below = 1;
            Tr(s.project->room(1), 2, 3).room_below = 1;
            Tr(s.project->room(1), 3, 2).room_below = 1;
            Tr(s.project->room(1), 3, 3).room_below = 1;
            WriteFileReplacing(s.dir.file("a.itm"), std::vector<uint8_t>{1});
            s.files.items = s.dir.file("a.itm");
            BuildHooks hooks;
            hooks.load_items = [&](TrLevel& lv, const std::string&) {
                const TrEntity22 lara{0, 0, 10 * 1024 + 1536, 0, 20 * 1024 + 1536, 0, -1, 0};
                const TrEntity22 other{int16_t(test::kFixtureSprite), 0, 10 * 1024 + 2560, 0, 20 * 1024 + 1536, 0, -1, 0};
                lv.num_entities = items_lara ? 2 : 1;
                lv.entities22[0] = items_lara ? lara : other;
                lv.entities22[1] = other;
                lv.entities24[0] = WidenEntity(lv.entities22[0]);
                lv.entities24[1] = WidenEntity(other);
                return 0;
            };
            const BuildResult r = s.Build({2, 4.5, 1.5}, hooks);
            ASSERT_TRUE(r.written) << Joined(r);
            s.ExpectLaraAt(2, 5, 2);
            ASSERT_EQ(s.level->num_entities, 2u);
            const int other = items_lara ? 1 : 0;
            EXPECT_EQ(s.level->entities22[other].type, int16_t(test::kFixtureSprite));
            EXPECT_EQ(s.level->entities22[other].x, 10 * 1024 + 2560) << "other items keep their place";
            EXPECT_EQ(s.level->entities22[items_lara ? 0 : 1].type, 0);
        }
    }
}

TEST(LaraOverride, ARoomWithNoQualifyingSectorWritesNothing) {
    OverrideSetup s(kKindTr1);
    EditorRoom& r = s.project->room(1);  // 4 x 4 with a solid ring: four open sectors
    for (int x = 2; x <= 3; ++x)
        for (int z = 2; z <= 3; ++z) Tr(r, x, z).room_below = 1;
    s.project->current_room = 2;  // the build's own Lara has a place; the override's room has none
    const BuildResult b = s.Build({1, 2.0, 2.0});
    EXPECT_FALSE(b.written);
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_EQ(b.messages[0],
              "The level was not built: Room 1 \"Room 1\" has no open, flat floor sector for Lara to start on (one "
              "with no wall, slope, opening to a room below or side passage)");
    EXPECT_FALSE(FileExists(s.files.output));
    const BuildResult missing = s.Build({7, 1.0, 1.0});
    EXPECT_FALSE(missing.written);
    EXPECT_FALSE(FileExists(s.files.output));
}

}  // namespace
}  // namespace vm
