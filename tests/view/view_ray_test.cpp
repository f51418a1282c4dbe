// The floor point under the middle of the 3D view, from the view's turn, pan and framing.
#include <gtest/gtest.h>

#include "view/editor_view.h"
#include "view/room_builder.h"
#include "view/view_ray.h"

namespace vm::view {
namespace {

TEST(ViewCentreOnPlane, FindsTheFloorPointTheViewLooksAt) {
    // 8 columns by 6 rows at sector (10, 20), floor at block 32: framed, the scale is 6 / 8 and
    // the eye 7 units in front of the room's middle.
    auto project = NewProject();
    test::GridRoom(*project, 1, 6, 8, 10, 20, 32, 3);
    struct Case {
        const char* name;
        double turn_x, pan_x, pan_y;
        double column, row;  // in sectors from the room's corner
    } cases[] = {
        {"straight on: the floor below the middle", 0, 0, 0, 4, 3},
        {"from above", 90, 0, 0, 4, 3},
        {"from above, panned one block right", 90, 0.75, 0, 5, 3},
        {"from above, panned one block up: one row further", 90, 0, 0.75, 4, 4},
        {"half way down: 1.5 blocks above the floor, 1.5 rows nearer the far side", 45, 0, 0, 4, 4.5},
        {"from below: as straight on", -90, 0, 0, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorView v(project.get());
        v.CenterOnRoom();
        ASSERT_DOUBLE_EQ(v.viewport.scale_x, 0.75);
        v.viewport.rotation_x = c.turn_x;
        v.camera.x += float(c.pan_x);
        v.camera.y += float(c.pan_y);
        const ViewPoint p = ViewCentreOnPlane(v.viewport, v.camera, v.scene, 32);
        EXPECT_DOUBLE_EQ(p.y, 32);
        EXPECT_NEAR(p.x - 10, c.column, 1e-6);
        EXPECT_NEAR(-p.z - 20, c.row, 1e-6);
    }
}

}  // namespace
}  // namespace vm::view
