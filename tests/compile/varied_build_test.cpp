// The 128-room project of the sizes and floors real levels have (tests/support/varied_project.h)
// builds on every kind within every limit, its boxes as lean as the games' own levels.
#include <gtest/gtest.h>

#include "compile/build.h"
#include "compile/floor_boxes.h"
#include "level/boxes.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"
#include "support/varied_project.h"

namespace vm {
namespace {

TEST(VariedProject, BuildsOnEveryKindWithinEveryLimit) {
    auto project = NewProject();
    std::string why;
    ASSERT_TRUE(test::MakeVariedProject(*project, kMaxRooms, 1, &why)) << why;
    ASSERT_EQ(project->room_count, kMaxRooms);
    test::TempDir dir;
    test::WriteFloorDat(dir.path().string());
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        const std::string ext = kind == kKindTub ? ".TUB" : kind >= kKindTr2 ? ".TR2" : ".PHD";
        BuildFiles files;
        files.base_level = dir.file("base" + ext);
        files.output = dir.file("out" + ext);
        test::WriteBaseLevel(kind, files.base_level);
        auto level = NewLevel();
        BuildSession session;
        const BuildResult r = BuildLevel(*project, *level, session, files, dir.path().string());
        ASSERT_TRUE(r.written) << (r.messages.empty() ? "" : r.messages[0]);
        EXPECT_EQ(level->num_rooms, kMaxRooms);
        EXPECT_LE(int(level->num_boxes), BoxLimit(kind));
        EXPECT_LE(int(level->num_overlaps), OverlapLimit(kind));
        EXPECT_EQ(r.check.boxes.problems, 0u);
        EXPECT_EQ(r.check.boxes.closed_edges, 0u);
        // As lean as the games' own levels: their Tomb Raider 1 demo level has 0.31 boxes a
        // walkable sector and 5.6 overlap entries a box.
        const BoxCosts costs = MeasureBoxCosts(*level);
        ASSERT_GT(costs.walkable, 4000);
        EXPECT_LE(double(costs.boxes) / costs.walkable, 0.31);
        EXPECT_LE(double(costs.overlaps) / costs.boxes, 5.6);
    }
}

}  // namespace
}  // namespace vm
