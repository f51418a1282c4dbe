// Viewport arithmetic that needs no GL context: framing, mouse turn/zoom/pan, hit choice,
// and the scene's centring box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "project/model.h"
#include "room_builder.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::view {
namespace {

struct FitCase {
    double min_x, max_x, min_y, max_y, max_z;
    double scale;
};

TEST(ViewportFitView, ShrinksTheBoxToSixByFourAndNeverEnlarges) {
    const FitCase cases[] = {
        {-6, 6, -1, 1, 2, 0.5},    // 12 wide, 2 high
        {-1.5, 1.5, -4, 4, 1, 0.5},  // 3 wide, 8 high
        {-1.5, 1.5, -1.5, 1.5, 1.5, 1},  // 3 by 3
        {10, 22, 0, 16, 3, 0.25},  // off centre: 12 wide, 16 high
    };
    for (const FitCase& c : cases) {
        TGLViewport v;
        TGLCamera cam;
        v.SetCamera(&cam);
        v.rotation_x = 30;
        v.rotation_y = 40;
        v.rotating = v.zooming = true;
        v.last_mouse_x = v.last_mouse_y = 7;
        v.bounds_min_x = c.min_x, v.bounds_max_x = c.max_x;
        v.bounds_min_y = c.min_y, v.bounds_max_y = c.max_y;
        v.bounds_min_z = -1, v.bounds_max_z = c.max_z;
        v.FitView();
        EXPECT_DOUBLE_EQ(v.scale_x, c.scale);
        EXPECT_DOUBLE_EQ(v.scale_y, c.scale);
        EXPECT_DOUBLE_EQ(v.scale_z, c.scale);
        const double mx = c.min_x + (c.max_x - c.min_x) / 2, my = c.min_y + (c.max_y - c.min_y) / 2;
        EXPECT_FLOAT_EQ(cam.x, float(mx * c.scale));
        EXPECT_FLOAT_EQ(cam.y, float(my * c.scale));
        EXPECT_FLOAT_EQ(cam.z, float(c.max_z + 4));  // the eye distance is not scaled
        EXPECT_EQ(v.rotation_x, 0);
        EXPECT_EQ(v.rotation_y, 0);
        EXPECT_FALSE(v.rotating);
        EXPECT_FALSE(v.zooming);
        EXPECT_EQ(v.last_mouse_x, 0);
        EXPECT_EQ(v.last_mouse_y, 0);
        EXPECT_DOUBLE_EQ(v.saved_scale_x, c.scale);
        EXPECT_DOUBLE_EQ(v.saved_camera_x, cam.x);
        EXPECT_DOUBLE_EQ(v.saved_camera_y, cam.y);
    }
}

TEST(ViewportFitView, FitToFigureMovesTheBoxByThePosition) {
    tr_scene fig;
    fig.bounds_min_x = 1, fig.bounds_max_x = 2;
    fig.bounds_min_y = 3, fig.bounds_max_y = 4;
    fig.bounds_min_z = 5, fig.bounds_max_z = 6;
    fig.position_x = 10, fig.position_y = 20, fig.position_z = 30;
    TGLViewport v;
    v.FitToFigure(fig);
    EXPECT_EQ(v.bounds_min_x, 11);
    EXPECT_EQ(v.bounds_max_x, 12);
    EXPECT_EQ(v.bounds_min_y, 23);
    EXPECT_EQ(v.bounds_max_y, 24);
    EXPECT_EQ(v.bounds_min_z, 35);
    EXPECT_EQ(v.bounds_max_z, 36);
}

TEST(ViewportDrag, RightButtonTurnsOneDegreePerPixelFromTheSavedRotation) {
    TGLViewport v;
    TGLCamera cam;
    v.SetCamera(&cam);
    v.BeginDrag(kRight, 100, 50);
    EXPECT_TRUE(v.rotating);
    v.Drag(kRight, 130, 40);
    EXPECT_EQ(v.rotation_y, 30);
    EXPECT_EQ(v.rotation_x, -10);
    EXPECT_EQ(v.last_mouse_x, 130);
    EXPECT_EQ(v.last_mouse_y, 40);
    // Shift pauses the turn without ending it; releasing it resumes from the same start.
    v.Drag(kRight | kShift, 200, 200);
    EXPECT_EQ(v.rotation_y, 30);
    v.Drag(kRight, 110, 55);
    EXPECT_EQ(v.rotation_y, 10);
    EXPECT_EQ(v.rotation_x, 5);
    v.EndDrag();
    EXPECT_FALSE(v.rotating);
    // The next turn adds to where the last one ended.
    v.BeginDrag(kRight, 0, 0);
    v.Drag(kRight, 5, 5);
    EXPECT_EQ(v.rotation_y, 15);
    EXPECT_EQ(v.rotation_x, 10);
    v.EndDrag();
    // A move without buttons only records the position.
    v.Drag(0, 300, 301);
    EXPECT_EQ(v.rotation_y, 15);
    EXPECT_EQ(v.last_mouse_x, 300);
    EXPECT_EQ(v.last_mouse_y, 301);
    // A right press with a modifier starts no turn.
    v.BeginDrag(kRight | kCtrl, 0, 0);
    EXPECT_FALSE(v.rotating);
}

TEST(ViewportDrag, CtrlZoomStartsAtTheFirstMoveAndStopsAtZero) {
    TGLViewport v;
    TGLCamera cam;
    v.SetCamera(&cam);
    v.scale_x = v.scale_y = v.scale_z = 0.6;
    v.BeginDrag(kRight | kCtrl, 10, 100);
    EXPECT_FALSE(v.zooming);  // the press records nothing
    v.Drag(kRight | kCtrl, 10, 120);  // zoom start taken here
    EXPECT_TRUE(v.zooming);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.6);
    v.Drag(kRight | kCtrl, 10, 170);  // down enlarges
    EXPECT_DOUBLE_EQ(v.scale_x, 1.1);
    EXPECT_DOUBLE_EQ(v.scale_y, 1.1);
    EXPECT_DOUBLE_EQ(v.scale_z, 1.1);
    v.Drag(kRight | kCtrl, 10, 0);  // far up: exactly 0, no further
    EXPECT_EQ(v.scale_x, 0);
    EXPECT_EQ(v.scale_y, 0);
    EXPECT_EQ(v.scale_z, 0);
    v.Drag(kRight | kCtrl, 10, 150);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.9);
    // Releasing Ctrl ends this zoom; the next one starts from the scale of that moment.
    v.Drag(kRight, 10, 150);
    EXPECT_FALSE(v.zooming);
    v.Drag(kRight | kCtrl, 10, 400);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.9);
    v.Drag(kRight | kCtrl, 10, 410);
    EXPECT_DOUBLE_EQ(v.scale_x, 1.0);
}

TEST(ViewportDrag, ZoomAndPanKeepSomeOfTheFramedRoomInView) {
    TGLViewport v;
    TGLCamera cam;
    v.SetCamera(&cam);
    // A room of 12 × 3 × 10 around the origin, as the scene frames it: scale 0.5, eye at z 9.
    v.bounds_min_x = -6, v.bounds_max_x = 6, v.bounds_min_y = -1.5, v.bounds_max_y = 1.5;
    v.bounds_min_z = -5, v.bounds_max_z = 5;
    v.FitView();
    ASSERT_DOUBLE_EQ(v.fit_scale, 0.5);
    // Far up no longer shrinks the room to nothing; far down stops at eight times.
    v.BeginDrag(kRight | kCtrl, 0, 500);
    v.Drag(kRight | kCtrl, 0, 500);
    v.Drag(kRight | kCtrl, 0, -5000);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5 * kMinZoom);
    EXPECT_DOUBLE_EQ(v.scale_z, 0.5 * kMinZoom);
    v.Drag(kRight | kCtrl, 0, 5000);
    EXPECT_DOUBLE_EQ(v.scale_y, 0.5 * kMaxZoom);
    v.EndDrag();
    // Panning stops where the room's middle is the view's half width (height) at the room,
    // plus the room's smallest half side, off the eye: tan 22.5° × 9 + 1.5 × 4 (no surface: square).
    const double limit = std::tan(22.5 * M_PI / 180) * 9 + 1.5 * 4;
    v.BeginDrag(kRight | kShift, 0, 0);
    v.Drag(kRight | kShift, -100000, 100000);
    EXPECT_NEAR(cam.x, limit, 1e-4);
    EXPECT_NEAR(cam.y, limit, 1e-4);
    v.Drag(kRight | kShift, 100000, -100000);
    EXPECT_NEAR(cam.x, -limit, 1e-4);
    EXPECT_NEAR(cam.y, -limit, 1e-4);
    v.EndDrag();
    // Zooming out pulls the eye back towards the smaller room.
    v.WheelZoom(-40);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5 * kMinZoom);
    const double small_limit = std::tan(22.5 * M_PI / 180) * 9 + 1.5 * 0.5 * kMinZoom;
    EXPECT_NEAR(cam.x, -small_limit, 1e-4);
    // The wheel zooms by steps; a Ctrl zoom afterwards goes on from there.
    v.FitView();
    v.WheelZoom(2);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5 * kWheelZoomStep * kWheelZoomStep);
    v.WheelZoom(-1);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5 * kWheelZoomStep);
    v.BeginDrag(kRight | kCtrl, 0, 0);
    v.Drag(kRight | kCtrl, 0, 0);
    v.Drag(kRight | kCtrl, 0, 10);
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5 * kWheelZoomStep + 0.1);
    // An empty box frames nothing and sets no limit.
    TGLViewport free;
    free.FitView();
    EXPECT_EQ(free.fit_scale, 0);
}

TEST(ViewportDrag, TurnKeepsGoingWhenCtrlIsPressedLaterAndZoomsAsWell) {
    TGLViewport v;
    TGLCamera cam;
    v.SetCamera(&cam);
    v.BeginDrag(kRight, 0, 0);
    v.Drag(kRight | kCtrl, 10, 20);  // zoom start taken here, the turn goes on
    EXPECT_EQ(v.rotation_y, 10);
    EXPECT_EQ(v.rotation_x, 20);
    EXPECT_TRUE(v.zooming);
    EXPECT_DOUBLE_EQ(v.scale_x, 1.0);
    v.Drag(kRight | kCtrl, 10, 70);
    EXPECT_EQ(v.rotation_x, 70);
    EXPECT_DOUBLE_EQ(v.scale_x, 1.5);
    // A right press with Shift held turns nothing and zooms nothing, but pans.
    v.EndDrag();
    v.BeginDrag(kRight | kShift, 10, 70);
    v.Drag(kRight | kShift, 60, 70);
    EXPECT_EQ(v.rotation_x, 70);
    EXPECT_DOUBLE_EQ(v.scale_x, 1.5);
    EXPECT_FLOAT_EQ(cam.x, -1.0f);
}

TEST(ViewportDrag, ShiftPanMovesTheCameraFiftyPixelsPerUnit) {
    TGLViewport v;
    TGLCamera cam;
    v.SetCamera(&cam);
    cam.x = 1;
    cam.y = 2;
    v.saved_camera_x = 1;
    v.saved_camera_y = 2;
    v.BeginDrag(kRight | kShift, 100, 100);
    EXPECT_FALSE(v.rotating);
    v.Drag(kRight | kShift, 150, 75);
    EXPECT_FLOAT_EQ(cam.x, 0.0f);
    EXPECT_FLOAT_EQ(cam.y, 1.5f);
    v.EndDrag();
    EXPECT_DOUBLE_EQ(v.saved_camera_x, 0.0);
    EXPECT_DOUBLE_EQ(v.saved_camera_y, 1.5);
    // A later pan measures from the last Shift + right press, adding to the saved position.
    v.BeginDrag(kRight | kShift, 0, 0);
    v.Drag(kRight | kShift, -100, 0);
    EXPECT_FLOAT_EQ(cam.x, 2.0f);
    // Shift and Ctrl pan and zoom at once.
    v.Drag(kRight | kShift | kCtrl, -100, 0);
    v.Drag(kRight | kShift | kCtrl, -100, 100);
    EXPECT_DOUBLE_EQ(v.scale_x, 2.0);
    EXPECT_FLOAT_EQ(cam.y, 3.5f);
}

TEST(ViewportPick, NearestHitComparesTheUpperSixteenBitsOfTheMinimumDepth) {
    const uint32_t records[] = {
        1, 0x80000000u, 0x90000000u, 5,   //
        1, 0x40001234u, 0x50000000u, 6,   // nearest upper half 0x4000
        1, 0x40000001u, 0x40000002u, 7,   // same upper half, smaller low bits: earlier stays
        1, 0xFFFFFFFFu, 0xFFFFFFFFu, 8,   //
    };
    EXPECT_EQ(TGLViewport::NearestHit(records, 4), 6);
    EXPECT_EQ(TGLViewport::NearestHit(records, 1), 5);
    EXPECT_EQ(TGLViewport::NearestHit(records, 0), 0);
    EXPECT_EQ(TGLViewport::NearestHit(records, -1), 0);  // overflow report
}

TEST(ViewportPick, PreferredNamesWinOverNearerOthersAndTheNearestOfThemWins) {
    const uint32_t records[] = {
        1, 0x10000000u, 0x10000000u, 34,     // a ceiling over the object, nearest of all
        1, 0x30000000u, 0x30000000u, 10001,  //
        1, 0x20000000u, 0x20000000u, 10000,  // the nearest object
        1, 0x60000000u, 0x60000000u, 999,    //
    };
    EXPECT_EQ(TGLViewport::NearestHit(records, 4, 10000), 10000);
    EXPECT_EQ(TGLViewport::NearestHit(records, 2, 10000), 10001);
    EXPECT_EQ(TGLViewport::NearestHit(records, 1, 10000), 34);  // no object hit: as before
    EXPECT_EQ(TGLViewport::NearestHit(records, 4, 0), 34);
    EXPECT_EQ(TGLViewport::NearestHit(records, -1, 10000), 0);  // overflow report
}

TEST(SceneCenterOnRoom, BoxIsTheRoomAndItsMiddleMovesToTheOrigin) {
    auto p = NewProject();
    test::GridRoom(*p, 1, 10, 12, 100, 90, 32, 3);
    tr_scene s;
    s.project = p.get();
    s.current_room = 1;
    s.CenterOnRoom();
    EXPECT_EQ(s.bounds_min_x, 100);
    EXPECT_EQ(s.bounds_max_x, 112);
    EXPECT_EQ(s.bounds_min_y, 32);
    EXPECT_EQ(s.bounds_max_y, 35);
    EXPECT_EQ(s.bounds_min_z, -100);
    EXPECT_EQ(s.bounds_max_z, -90);
    EXPECT_EQ(s.position_x, -106);
    EXPECT_EQ(s.position_y, -33.5);
    EXPECT_EQ(s.position_z, 95);
    TGLViewport v;
    TGLCamera cam;
    v.SetCamera(&cam);
    v.FitToFigure(s);
    v.FitView();
    EXPECT_DOUBLE_EQ(v.scale_x, 0.5);
    EXPECT_FLOAT_EQ(cam.x, 0);
    EXPECT_FLOAT_EQ(cam.y, 0);
    EXPECT_FLOAT_EQ(cam.z, 9);
}

// Positions and portal views from a file can take any 32-bit value; drawing them must not
// overflow (GL calls without a context do nothing, so this runs anywhere).
TEST(SceneDraw, ExtremePositionsAndViewsDrawWithoutOverflow) {
    auto p = NewProject();
    EditorRoom& a = test::GridRoom(*p, 1, 3, 3, INT32_MAX, INT32_MIN);
    a.num_portal_views = 2;
    a.portal_views[0] = PortalView{1, 0, 1, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    a.portal_views[1] = PortalView{4, 0, 1, INT32_MIN, INT32_MIN, 1, 1};
    EditorRoom& b = test::GridRoom(*p, 2, 2, 2, INT32_MIN, INT32_MAX);
    b.num_z_sectors = 0xFFFF;  // far too long for the tables
    b.num_portal_views = 1;
    b.portal_views[0] = PortalView{1, 0, 1, 1, 1, 0xFFFF, 0xFFFF};
    tr_scene s;
    s.project = p.get();
    s.solid_texture = 1;
    s.textures_loaded = true;
    for (int room : {1, 2})
        for (uint8_t mode : {kDrawWireframe, kDrawSolid, kDrawTextured}) {
            s.current_room = room;
            s.neighbour_room = 3 - room;
            s.draw_mode = mode;
            s.Draw();
            s.CenterOnRoom();
        }
    EXPECT_EQ(s.bounds_min_x, double(INT32_MIN));
    EXPECT_EQ(s.bounds_max_z, -double(INT32_MAX));
}

TEST(SceneDefaults, CreateValues) {
    tr_scene s;
    EXPECT_EQ(s.current_room, 1);
    EXPECT_EQ(s.neighbour_room, 1);
    EXPECT_EQ(s.draw_mode, kDrawWireframe);
    EXPECT_EQ(s.first_column, 1);
    EXPECT_EQ(s.first_row, 1);
    EXPECT_EQ(s.bounds_min_x, kEmptyBoxMin);
    EXPECT_EQ(s.bounds_max_z, kEmptyBoxMax);
    EXPECT_EQ(s.scale_y, 1);
}

}  // namespace
}  // namespace vm::view
