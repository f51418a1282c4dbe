// vaultmason-cli map: the plan of a project written as a PNG picture of the size asked, whose
// pixels show the rooms, with the boxes or zones of the level built in memory and a way drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "objects/items_file.h"
#include "plan/plan_draw.h"
#include "project/binio.h"
#include "project/doorway.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/cli_run.h"
#include "support/png_decode.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::RunCli;

// Two rooms side by side joined by a doorway; room 2 `higher` clicks up; Lara in room 1.
struct MapSetup {
    test::TempDir dir;
    std::string project_path = dir.file("p.vlt");
    ProjectPtr project = NewProject();
    explicit MapSetup(int higher = 0) {
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kKindTr2, dir.file("base.tr2"));
        test::MakeBuildRoom(*project, 1, 8, 6);
        EditorRoom& r2 = test::MakeBuildRoom(*project, 2, 8, 6, 32, 3);
        r2.pos_x = project->room(1).pos_x + 4;
        project->current_room = 1;
        DoorwayRequest q;
        q.picked_name = SectorIndex(8, 6, 4);
        q.width = 2;
        EXPECT_TRUE(MakeDoorway(*project, q).message.empty());
        // Room 2's inside `higher` clicks up, as steps of its floor.
        for (int c = 2; c <= 5 && higher > 0; ++c)
            for (int r = 2; r <= 7; ++r) test::Ed(r2, c, r).floor_shape = uint8_t(5 - higher);
        project->base_level_path.set(dir.file("base.tr2"));
        project->items_file_path.set("p.itm");
        LevelObjects objects;
        objects.kind = kKindTr2;
        objects.objects.push_back(ObjectOnSector(objects, *project, ObjectKind::Item, 1, 2, 2, 0));
        SaveItemsFileObjects(dir.file("p.itm"), objects, *project, kKindTr2);
        SaveProject(*project, project_path);
    }
    test::Outcome Map(std::vector<std::string> more) {
        cli::Args a = {"map", project_path, dir.file("map.png")};
        a.insert(a.end(), more.begin(), more.end());
        a.push_back("--data-dir");
        a.push_back(dir.path().string());
        return RunCli(a);
    }
    test::Picture Picture() { return test::DecodePng(ReadWholeFile(dir.file("map.png"))); }
};

int Count(const test::Picture& p, plan::Colour c) { return p.Count(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)); }

TEST(CliMap, WritesThePlanOfTheSizeAskedWhosePixelsShowTheRooms) {
    MapSetup s;
    test::Outcome o = s.Map({"--size", "320x200"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "wrote " + s.dir.file("map.png") + " (320x200, 2 rooms)\n");
    const test::Picture p = s.Picture();
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 200);
    // The floors (both rooms at one height: the middle of the ramp), walls, the current room's
    // outline, Lara's symbol, and the background round them.
    const plan::Colour floor = plan::FloorColour(128, 128, 128);
    EXPECT_GT(Count(p, floor), 320 * 200 / 5);
    EXPECT_GT(Count(p, plan::kPlanWall), 320 * 200 / 10);
    EXPECT_GT(Count(p, plan::kPlanCurrent), 100);
    EXPECT_GT(Count(p, plan::CategoryColour(ObjectCategory::Lara)), 20);
    EXPECT_GT(Count(p, plan::kPlanBackground), 1000);
    EXPECT_GT(Count(p, plan::kPlanSideLink), 20);  // the doorway's passages
    // The default size.
    o = s.Map({});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(s.Picture().width, 800);
    EXPECT_EQ(s.Picture().height, 600);
}

TEST(CliMap, TheBoxesAndZonesOfTheLevelBuiltInMemory) {
    MapSetup s;
    test::Outcome o = s.Map({"--size", "320x200", "--overlay", "boxes"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find(" boxes)"), std::string::npos) << o.out;
    EXPECT_FALSE(std::filesystem::exists(s.dir.file("out.tr2")));
    test::Picture p = s.Picture();
    const plan::Colour floor = plan::FloorColour(128, 128, 128);
    EXPECT_LT(Count(p, floor), 100);  // every open sector is tinted by its box
    EXPECT_GT(Count(p, plan::Mix(floor, plan::BoxColour(0), 190)), 200);
    o = s.Map({"--size", "320x200", "--overlay", "zones"});
    ASSERT_EQ(o.code, 0) << o.err;
    p = s.Picture();
    // One zone for all: the doorway joins the rooms.
    EXPECT_GT(Count(p, plan::Mix(floor, plan::ZoneColour(1), 215)), 320 * 200 / 5);
}

TEST(CliMap, TheWayAndWhereItBreaks) {
    MapSetup s(3);  // three clicks up: beyond the default creature's step
    test::Outcome o = s.Map({"--size", "320x200", "--reach", "1:2:2", "2:4:7"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("unreachable\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("reason: a step of 3 clicks up"), std::string::npos) << o.out;
    test::Picture p = s.Picture();
    EXPECT_GT(Count(p, plan::kPlanBreak), 50);
    EXPECT_GT(Count(p, plan::kPlanPath), 50);
    // The yeti climbs it: all the way green.
    o = s.Map({"--size", "320x200", "--reach", "1:2:2", "2:4:7", "--creature", "Yeti"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out.find("unreachable"), std::string::npos) << o.out;
    p = s.Picture();
    EXPECT_EQ(Count(p, plan::kPlanBreak), 0);
    EXPECT_GT(Count(p, plan::kPlanPath), 50);
}

TEST(CliMap, WrongCallsExitTwoAndUnreadableFilesOne) {
    MapSetup s;
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {{"--size", "0x10"}, 2, "bad size"},
        {{"--size", "big"}, 2, "bad size"},
        {{"--overlay", "walls"}, 2, "unknown overlay"},
        {{"--reach", "1:2", "2:4:7"}, 2, "bad sector"},
        {{"--reach", "1:2:2", "9:1:1"}, 2, "there is no room 9"},
        {{"--overlay", "zones", "--creature", "Nobody"}, 2, "is no creature type"},
        {{"--frobnicate"}, 2, "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const test::Outcome o = s.Map(c.args);
        EXPECT_EQ(o.code, c.code);
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_EQ(RunCli({"map", s.project_path}).code, 2);
    const test::Outcome missing = RunCli({"map", s.dir.file("none.vlt"), s.dir.file("x.png")});
    EXPECT_EQ(missing.code, 1);
    // Boxes need the base level.
    s.project->base_level_path.set(s.dir.file("gone.tr2"));
    SaveProject(*s.project, s.project_path);
    const test::Outcome no_base = s.Map({"--overlay", "boxes"});
    EXPECT_EQ(no_base.code, 1);
    EXPECT_NE(no_base.err.find("not found"), std::string::npos) << no_base.err;
    // The plan alone needs none.
    EXPECT_EQ(s.Map({}).code, 0);
}

}  // namespace
}  // namespace vm
