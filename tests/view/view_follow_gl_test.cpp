// The view from above on a headless GL context: the plan's directions (columns to the right,
// rows up the picture) and the orientation cue in the lower left corner.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "room_builder.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view/orientation_cue.h"
#include "view/sector_marks.h"
#include "window_point.h"

namespace vm::view {
namespace {

constexpr int kSize = 200;

TEST(ViewFromAboveGl, ColumnsRunRightAndRowsUpAsThePlanShowsThem) {
    std::string why;
    auto surface = HeadlessSurface::Create(kSize, kSize, &why);
    if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
    auto project = NewProject();
    test::GridRoom(*project, 1, 6, 8, 100, 100);
    EditorView view(project.get());
    view.viewport.AttachSurface(surface.get());
    UploadPlainTexture(kSolidTextureName);
    view.LookFromAbove();
    auto middle = [&](int c, int r, int& x, int& y) {
        const EditorRoom& m = project->room(1);
        ASSERT_TRUE(test::WindowPoint(view, kSize, m.pos_x + c - 0.5, m.pos_y, -(m.pos_z + r - 0.5), x, y));
    };
    int x11, y11, x81, y81, x16, y16;
    middle(1, 1, x11, y11);
    middle(8, 1, x81, y81);
    middle(1, 6, x16, y16);
    EXPECT_GT(x81, x11 + 50);  // column 8 to the right of column 1
    EXPECT_NEAR(y81, y11, 1);
    EXPECT_LT(y16, y11 - 30);  // row 6 above row 1
    EXPECT_NEAR(x16, x11, 1);
    view.viewport.ReleaseContext();
}

TEST(OrientationCueGl, DrawsInTheLowerLeftCornerOnlyWhenAsked) {
    std::string why;
    auto surface = HeadlessSurface::Create(kSize, kSize, &why);
    if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
    auto project = NewProject();
    test::GridRoom(*project, 1, 6, 8, 100, 100);
    EditorView view(project.get());
    view.viewport.AttachSurface(surface.get());
    UploadPlainTexture(kSolidTextureName);
    view.scene.draw_mode = kDrawSolid;
    view.LookFromAbove();
    view.viewport.rotation_y = 30;
    // Counts the cue's colours in the corner it takes (rows from the top: the picture's bottom).
    auto count = [&](int r, int g, int b) {
        const std::vector<uint8_t> px = surface->ReadPixels();
        int n = 0;
        for (int y = kSize - kCueMargin - kCueSize; y < kSize - kCueMargin; ++y)
            for (int x = kCueMargin; x < kCueMargin + kCueSize; ++x) {
                const uint8_t* p = &px[(std::size_t(y) * kSize + std::size_t(x)) * 4];
                n += p[0] == r && p[1] == g && p[2] == b;
            }
        return n;
    };
    view.viewport.PaintFrame();
    EXPECT_EQ(count(255, 0, 255), 0);
    view.viewport.overlay_procedure = [&] { DrawOrientationCue(view.viewport); };
    view.viewport.PaintFrame();
    EXPECT_GT(count(255, 0, 255), 10);  // columns
    EXPECT_GT(count(255, 0, 0), 10);    // rows
    EXPECT_GT(count(0, 255, 255), 3);   // up, seen end on from above
    EXPECT_GT(count(60, 200, 90), 10);  // the floor seen from above
    EXPECT_EQ(count(220, 50, 50), 0);
    view.viewport.rotation_x = -60;     // from below
    view.viewport.PaintFrame();
    EXPECT_GT(count(220, 50, 50), 10);
    // The GL state the scene relies on is as it was.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], kSize);
    view.viewport.ReleaseContext();
}

}  // namespace
}  // namespace vm::view

namespace vm::view {
namespace {

// The plan's overlay on the floor: each marked sector tinted at its box's floor; a pick still
// finds the sector under it.
TEST(SectorMarksGl, TintTheMarkedSectorsAndHideNothingFromAPick) {
    std::string why;
    auto surface = HeadlessSurface::Create(kSize, kSize, &why);
    if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
    auto project = NewProject();
    test::GridRoom(*project, 1, 6, 8, 100, 100);
    EditorView view(project.get());
    view.viewport.AttachSurface(surface.get());
    UploadPlainTexture(kSolidTextureName);
    view.scene.draw_mode = kDrawSolid;
    const EditorRoom& room = project->room(1);
    std::vector<SectorMark> marks(std::size_t(room.sector_count()));
    SectorMark& m = marks[std::size_t(SectorOffset(6, 3, 3))];  // column 3, row 3
    m.shown = true;
    m.rgb[2] = 255;  // blue
    m.floor_clicks = room.pos_y * 4;
    bool with_marks = false;
    view.viewport.draw_procedure = [&] {
        view.scene.Render();
        if (with_marks) DrawSectorMarks(view.scene, room, marks);
    };
    view.LookFromAbove();
    int x, y;
    ASSERT_TRUE(test::WindowPoint(view, kSize, room.pos_x + 2.5, room.pos_y, -(room.pos_z + 2.5), x, y));
    int x2, y2;  // column 4, row 3: not marked
    ASSERT_TRUE(test::WindowPoint(view, kSize, room.pos_x + 3.5, room.pos_y, -(room.pos_z + 2.5), x2, y2));
    auto pixel = [&](int px, int py) {
        const std::vector<uint8_t> p = surface->ReadPixels();
        const uint8_t* q = &p[(std::size_t(py) * kSize + std::size_t(px)) * 4];
        return std::array<int, 3>{q[0], q[1], q[2]};
    };
    view.viewport.PaintFrame();
    const auto plain = pixel(x, y);
    with_marks = true;
    view.viewport.Redraw();
    view.viewport.PaintFrame();
    const auto tinted = pixel(x, y);
    EXPECT_GT(tinted[2] - tinted[0], 60) << tinted[0] << " " << tinted[1] << " " << tinted[2];
    EXPECT_LT(tinted[0], plain[0]);
    EXPECT_EQ(pixel(x2, y2), plain);  // the next sector as it was
    // A pick at the tinted sector finds the sector.
    view.viewport.last_mouse_x = x;
    view.viewport.last_mouse_y = y;
    view.viewport.Pick();
    EXPECT_EQ(view.viewport.picked_name, SectorIndex(6, 3, 3));
    view.viewport.ReleaseContext();
}

}  // namespace
}  // namespace vm::view
