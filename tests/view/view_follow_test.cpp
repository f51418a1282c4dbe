// The view from above, the view following the current room, and the orientation cue's
// directions: arithmetic that needs no GL context.
#include <gtest/gtest.h>

#include <cmath>

#include "room_builder.h"
#include "view/editor_view.h"
#include "view/orientation_cue.h"
#include "project/translate.h"

namespace vm::view {
namespace {

struct TwoRooms {
    ProjectPtr project = NewProject();
    EditorView view{nullptr};
    TwoRooms() {
        test::GridRoom(*project, 1, 4, 12, 100, 100, 32, 3);  // 12 columns, 4 rows
        test::GridRoom(*project, 2, 10, 3, 120, 100, 32, 8);  // 3 columns, 10 rows, 8 high
        view.scene.project = project.get();
        view.scene.current_room = 1;
    }
};

TEST(ViewFromAbove, FramesTheRoomsColumnsAndRowsSeenFromAbove) {
    TwoRooms t;
    t.view.viewport.rotation_y = 30;
    t.view.LookFromAbove();
    const TGLViewport& v = t.view.viewport;
    EXPECT_EQ(v.rotation_x, 90);
    EXPECT_EQ(v.rotation_y, 0);
    EXPECT_EQ(v.saved_rotation_x, 90);  // a turn that begins now goes on from above
    // 12 columns wide into 6, 4 rows deep into 4: half the size; the eye above the room's top.
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5);
    EXPECT_FLOAT_EQ(t.view.camera.z, float(1.5 + 4));
    EXPECT_TRUE(t.view.framed_from_above);
    EXPECT_EQ(t.view.framed_room, 1);
    // Room 2 is ten rows deep: the depth decides.
    t.view.scene.current_room = 2;
    t.view.LookFromAbove();
    EXPECT_DOUBLE_EQ(t.view.viewport.scale_x, 0.4);
    EXPECT_FLOAT_EQ(t.view.camera.z, float(4 + 4));
}

TEST(ViewFollowsTheRoom, FramesANewCurrentRoomTheWayItWasFramed) {
    TwoRooms t;
    t.view.CenterOnRoom();
    EXPECT_FALSE(t.view.FollowRoom());  // the room shown already
    t.view.viewport.rotation_x = 20;    // the user turns
    EXPECT_FALSE(t.view.FollowRoom());
    EXPECT_EQ(t.view.viewport.rotation_x, 20);
    t.view.scene.current_room = 2;
    EXPECT_TRUE(t.view.FollowRoom());
    EXPECT_EQ(t.view.framed_room, 2);
    EXPECT_EQ(t.view.viewport.rotation_x, 0);
    // The camera looks at room 2's middle, which the scene moves to the origin.
    EXPECT_DOUBLE_EQ(t.view.scene.position_x, -121.5);
    EXPECT_FLOAT_EQ(t.view.camera.x, 0);
    // From above, a room change stays from above.
    t.view.LookFromAbove();
    t.view.scene.current_room = 1;
    EXPECT_TRUE(t.view.FollowRoom());
    EXPECT_EQ(t.view.viewport.rotation_x, 90);
    EXPECT_DOUBLE_EQ(t.view.scene.position_x, -106);
    // "Wyśrodkuj widok" goes back to straight on.
    t.view.CenterOnRoom();
    t.view.scene.current_room = 2;
    t.view.FollowRoom();
    EXPECT_EQ(t.view.viewport.rotation_x, 0);
}

void ExpectVector(const double* v, double x, double y, double z) {
    EXPECT_NEAR(v[0], x, 1e-9);
    EXPECT_NEAR(v[1], y, 1e-9);
    EXPECT_NEAR(v[2], z, 1e-9);
}

TEST(OrientationCue, PointsWhereTheViewTurnsTheRoom) {
    CueAxes a = CueAxesOf(0, 0);  // straight on: rows lead away from the eye
    ExpectVector(a.column, 1, 0, 0);
    ExpectVector(a.row, 0, 0, -1);
    ExpectVector(a.up, 0, 1, 0);
    EXPECT_FALSE(a.from_below);
    a = CueAxesOf(90, 0);  // from above: rows up the picture, up towards the eye
    ExpectVector(a.column, 1, 0, 0);
    ExpectVector(a.row, 0, 1, 0);
    ExpectVector(a.up, 0, 0, 1);
    EXPECT_FALSE(a.from_below);
    a = CueAxesOf(-60, 0);  // turned to look from below
    EXPECT_TRUE(a.from_below);
    EXPECT_NEAR(a.up[1], 0.5, 1e-9);
    a = CueAxesOf(0, 90);  // turned a quarter about up: columns lead away
    ExpectVector(a.column, 0, 0, -1);
    ExpectVector(a.row, -1, 0, 0);
}

std::string ColumnsAsC(const char* context, const char* source, const char*, int) {
    return std::string(context) == "orientation_cue" && std::string(source) == "K" ? "C" : source;
}

TEST(OrientationCue, TheColumnsLetterFollowsTheLanguage) {
    EXPECT_EQ(CueColumnLetter(), 'K');
    SetTranslateFunction(&ColumnsAsC);
    EXPECT_EQ(CueColumnLetter(), 'C');
    SetTranslateFunction(nullptr);
}

}  // namespace
}  // namespace vm::view
