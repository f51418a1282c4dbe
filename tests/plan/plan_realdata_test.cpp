// The plan of the games' own levels: every room and every box inside the plan's bounds (Tomb
// Raider 2 and 3 keep box sides in bytes, which wrap west and north of the origin), each box
// carried by a sector that lies inside it, and the way between two rooms drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level_file.h"
#include "plan/plan_draw.h"

namespace vm::plan {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

class PlanRealLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(PlanRealLevel, RoomsAndBoxesLieWhereTheirSectorsAre) {
    const std::string path = RealLevel(GetParam());
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "real level file " << path << " is not present";
    auto level = NewLevel();
    ASSERT_EQ(LoadLevel(path, *level, LevelPart::kCounts), kLevelDone);
    const PlanModel m = PlanOfLevel(*level);
    ASSERT_EQ(m.rooms.size(), level->num_rooms);
    const PlanBoxes boxes = BoxesOfLevel(*level);
    ASSERT_EQ(boxes.boxes.size(), level->num_boxes);
    int carried = 0;
    for (const PlanRoom& r : m.rooms)
        for (int k = 0; k < int(r.cells.size()); ++k) {
            const int b = boxes.cells[std::size_t(r.number - 1)][std::size_t(k)];
            if (b < 0) continue;
            // A sector carries a box that covers it (or, for passages and openings, the box beyond).
            const PlanBox& box = boxes.boxes[std::size_t(b)];
            const int64_t x = r.x0 + k / r.nz, z = r.z0 + k % r.nz;
            if (!r.cells[std::size_t(k)].links) {
                EXPECT_TRUE(x >= box.x0 && x < box.x1 && z >= box.z0 && z < box.z1)
                    << "room " << r.number << " sector " << k << " box " << b;
                ++carried;
            }
        }
    EXPECT_GT(carried, 0);
    for (const PlanBox& box : boxes.boxes) {
        EXPECT_GE(double(box.x0), m.min_x - 1);
        EXPECT_LE(double(box.x1), m.max_x + 1);
        EXPECT_GE(double(box.z0), m.min_z - 1);
        EXPECT_LE(double(box.z1), m.max_z + 1);
        EXPECT_LT(box.x0, box.x1);
        EXPECT_LT(box.z0, box.z1);
    }
    // The whole plan drawn with the boxes: the picture shows floors and boxes.
    PlanLayers layers;
    layers.boxes = &boxes;
    layers.overlay = Overlay::kBoxes;
    Image img;
    DrawPlan(m, FitPlan(m, 400, 300), layers, img);
    int background = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) background += img.At(x, y) == kPlanBackground;
    EXPECT_LT(background, 400 * 300 * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlanRealLevel,
                         ::testing::Values("TR1_TEST1.PHD", "TR2_TEST1.TR2", "TR3_TEST1.TR2", "CUT1.PHD", "DEMO2.TUB"));

}  // namespace
}  // namespace vm::plan
