// The room scene drawn and picked on a headless GL context.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "project/model.h"
#include "room_builder.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"

namespace vm::view {
namespace {

constexpr int kSize = 200;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

class SceneGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        surface = HeadlessSurface::Create(kSize, kSize, &why);
        if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        project = NewProject();
        // Room 1: 10 × 10 at (100, 32, 100), height 3; room 2 beside it along X.
        test::GridRoom(*project, 1, 10, 10, 100, 100);
        test::GridRoom(*project, 2, 10, 10, 110, 100);
        view = std::make_unique<EditorView>(project.get());
        view->viewport.AttachSurface(surface.get());
        UploadPlainTexture(kSolidTextureName);
    }

    // Centres on the current room and looks straight down on it.
    void LookFromAbove() {
        view->CenterOnRoom();
        view->viewport.rotation_x = 90;
        view->viewport.Redraw();
    }

    // Window position (y downward) of a world point, through the same transforms as a frame.
    void ToWindow(double x, double y, double z, int& wx, int& wy) {
        const TGLViewport& v = view->viewport;
        const tr_scene& s = view->scene;
        GLdouble projection[16], model[16];
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        gluPerspective(45.0, 1.0, 0.1, 100.0);
        glTranslated(-view->camera.x, -view->camera.y, -view->camera.z);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glScaled(v.scale_x, v.scale_y, v.scale_z);
        glRotated(v.rotation_x, 1, 0, 0);
        glRotated(v.rotation_y, 0, 1, 0);
        glTranslated(s.position_x, s.position_y, s.position_z);
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glPopMatrix();
        const GLint viewport[4] = {0, 0, kSize, kSize};
        GLdouble px, py, pz;
        ASSERT_TRUE(gluProject(x, y, z, model, projection, viewport, &px, &py, &pz));
        wx = int(px);
        wy = kSize - 1 - int(py);
        ASSERT_TRUE(wx >= 0 && wx < kSize && wy >= 0 && wy < kSize) << x << "," << y << "," << z;
    }

    // Window position of the middle of sector (c, r) of a room, at the given height above its bottom.
    void SectorMiddle(int room, int c, int r, double above, int& wx, int& wy) {
        const EditorRoom& m = project->room(room);
        ToWindow(m.pos_x + c - 0.5, m.pos_y + above, -(m.pos_z + r - 0.5), wx, wy);
    }

    int PickAt(int wx, int wy) {
        view->viewport.Drag(0, wx, wy);
        view->viewport.Pick();
        return view->viewport.picked_name;
    }

    std::vector<uint8_t> Frame() {
        view->viewport.Repaint();
        return surface->ReadPixels();
    }
    static Pixel At(const std::vector<uint8_t>& rgba, int x, int y) {
        const std::size_t i = (std::size_t(y) * kSize + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static int Count(const std::vector<uint8_t>& rgba, Pixel p) {
        int n = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            if (Pixel{rgba[i], rgba[i + 1], rgba[i + 2]} == p) ++n;
        return n;
    }

    std::unique_ptr<HeadlessSurface> surface;
    std::unique_ptr<EditorProject> project;
    std::unique_ptr<EditorView> view;
};

constexpr Pixel kBlack{0, 0, 0}, kGreenPx{0, 255, 0}, kWhitePx{255, 255, 255}, kBluePx{0, 0, 255};

TEST_F(SceneGl, WireframeShowsGreenLinesAndSolidWhiteFaces) {
    project->room(1).tr_sectors[SectorOffset(10, 5, 5)].floor = 1;  // a raised floor inside
    LookFromAbove();
    int wx, wy;
    SectorMiddle(1, 5, 5, 1, wx, wy);

    auto wire = Frame();
    EXPECT_GT(Count(wire, kGreenPx), 200);
    EXPECT_GT(Count(wire, kBluePx), 100);
    EXPECT_EQ(At(wire, wx, wy), kBlack);  // only the outline of the raised cap
    EXPECT_EQ(At(wire, 1, 1), kBlack);

    view->scene.draw_mode = kDrawSolid;
    view->viewport.Redraw();
    auto solid = surface->ReadPixels();
    EXPECT_EQ(At(solid, wx, wy), kWhitePx);
    EXPECT_GT(Count(solid, kWhitePx), 5000);
    EXPECT_EQ(Count(solid, kGreenPx), 0);
    EXPECT_EQ(At(solid, 1, 1), kBlack);

    // Modes other than 0, 3 and 4, and the textured mode before textures, leave the view black.
    for (uint8_t mode : {uint8_t(1), uint8_t(2), kDrawTextured}) {
        view->scene.draw_mode = mode;
        view->viewport.Redraw();
        auto black = surface->ReadPixels();
        EXPECT_EQ(Count(black, kBlack), kSize * kSize) << int(mode);
    }
}

TEST_F(SceneGl, TexturedModeBindsTheSlotTextureAndHidesSlotsOfMinusOne) {
    // Texture number n is GL name n; slot values are number - 1. Name 3 is plain red.
    const GLubyte red[2 * 2 * 3] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
    glBindTexture(GL_TEXTURE_2D, 3);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, red);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    EditorRoom& r = project->room(1);
    r.sectors[SectorOffset(10, 5, 5)].floor_textures[2] = 2;   // cap of (5, 5): texture 3
    r.sectors[SectorOffset(10, 6, 5)].floor_textures[2] = -1;  // cap of (6, 5): not drawn
    view->scene.draw_mode = kDrawTextured;
    view->scene.textures_loaded = true;
    LookFromAbove();
    int wx, wy;
    auto frame = surface->ReadPixels();
    SectorMiddle(1, 5, 5, 0, wx, wy);
    EXPECT_EQ(At(frame, wx, wy), (Pixel{255, 0, 0}));
    SectorMiddle(1, 6, 5, 0, wx, wy);
    EXPECT_EQ(At(frame, wx, wy), kBlack);
    SectorMiddle(1, 4, 5, 0, wx, wy);  // texture 1, never made: not red
    EXPECT_NE(At(frame, wx, wy), (Pixel{255, 0, 0}));
}

// Vertices (world coordinates) of the filled polygons the scene sends through GL when it is
// drawn straight down on an orthographic view of x 90..120, z -120..-90 (GL feedback mode).
std::vector<std::vector<std::array<double, 3>>> FeedbackPolygons(tr_scene& scene) {
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(90, 120, 90, 120, -100, 100);  // x, then -z upward, y towards the eye
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotated(90, 1, 0, 0);
    scene.Draw();
    glPopMatrix();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GT(n, 0) << "feedback overflow";
    auto world = [&](const GLfloat* w) {
        // Window (0..kSize) back to the ortho box; depth 0..1 maps to y 100..-100 in eye z.
        const double x = 90 + w[0] / kSize * 30, up = 90 + w[1] / kSize * 30;
        const double eye_z = -(-100 + w[2] * 200.0);
        return std::array<double, 3>{x, eye_z, -up};
    };
    std::vector<std::vector<std::array<double, 3>>> polygons;
    for (GLint i = 0; i < n;) {
        const GLint token = GLint(buffer[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const int count = int(buffer[i++]);
            std::vector<std::array<double, 3>> poly;
            for (int k = 0; k < count; ++k, i += 3) poly.push_back(world(&buffer[i]));
            polygons.push_back(poly);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            i += 6;
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            i += 3;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
    }
    return polygons;
}

TEST_F(SceneGl, FloorShapeCapRunsThroughItsCornerHeights) {
    // Column 2, row 3 (number 13) with floor 1 and shape 5: corners 512, 512, 0, 0.
    EditorRoom& r = project->room(1);
    r.tr_sectors[SectorOffset(10, 2, 3)].floor = 1;
    r.sectors[SectorOffset(10, 2, 3)].floor_shape = 5;
    view->scene.draw_mode = kDrawSolid;
    view->scene.neighbour_room = 0;
    const std::array<double, 3> cap[4] = {{101, 33, -103}, {102, 33, -103}, {102, 33.5, -102}, {101, 33.5, -102}};
    bool seen[4] = {};
    for (const auto& poly : FeedbackPolygons(view->scene)) {
        auto near = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
            return std::abs(a[0] - b[0]) < 1e-3 && std::abs(a[1] - b[1]) < 1e-3 && std::abs(a[2] - b[2]) < 1e-3;
        };
        int matched = 0;
        bool here[4] = {};
        for (const auto& v : poly)
            for (int k = 0; k < 4; ++k)
                if (near(v, cap[k])) here[k] = true, ++matched;
        if (matched == int(poly.size()))  // a polygon made of cap corners only
            for (int k = 0; k < 4; ++k) seen[k] = seen[k] || here[k];
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(seen[k]) << "cap corner " << k;
}

TEST_F(SceneGl, PortalMarksColourTheFloorShape) {
    EditorRoom& r = project->room(1);
    r.tr_sectors[SectorOffset(10, 4, 4)].room_below = 1;
    LookFromAbove();
    int wx, wy;
    SectorMiddle(1, 4, 4, 0, wx, wy);
    view->scene.draw_mode = kDrawSolid;
    view->viewport.Redraw();
    EXPECT_EQ(At(surface->ReadPixels(), wx, wy), (Pixel{255, 0, 255}));
}

TEST_F(SceneGl, ListIsCompiledOnceAfterRedrawAndReplayedAfterwards) {
    int walks = 0;
    view->viewport.draw_procedure = [&] {
        ++walks;
        view->scene.Render();
    };
    LookFromAbove();
    walks = 0;
    view->viewport.Redraw();
    EXPECT_EQ(walks, 1);
    auto first = surface->ReadPixels();
    view->viewport.Repaint();
    view->viewport.Drag(0, 5, 5);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(surface->ReadPixels(), first);
    view->viewport.Redraw();
    EXPECT_EQ(walks, 2);
}

TEST_F(SceneGl, SelectedHeightIsKeptInsideTheRoom) {
    const std::pair<int, int> cases[] = {{5, 2}, {-1, 0}, {1, 1}};
    for (auto [given, kept] : cases) {
        view->scene.selected_height = given;
        view->viewport.Redraw();
        EXPECT_EQ(view->scene.selected_height, kept) << given;
    }
}

TEST_F(SceneGl, PickGivesTheSectorUnderTheMouseInEveryMode) {
    const std::pair<int, int> sectors[] = {{2, 2}, {5, 7}, {9, 3}, {1, 5}, {10, 6}, {6, 1}};
    for (uint8_t mode : {kDrawWireframe, kDrawSolid}) {
        view->scene.draw_mode = mode;
        LookFromAbove();
        for (auto [c, r] : sectors) {
            int wx, wy;
            SectorMiddle(1, c, r, 0, wx, wy);
            EXPECT_EQ(PickAt(wx, wy), SectorIndex(10, c, r)) << "mode " << int(mode) << " sector " << c << "," << r;
        }
        EXPECT_EQ(PickAt(1, 1), kPickedNothing) << int(mode);
    }
}

TEST_F(SceneGl, PickGivesNineNineNineOnTheNeighbourRoomOnlyWhenItIsShown) {
    LookFromAbove();
    int wx, wy;
    SectorMiddle(2, 2, 5, 0, wx, wy);
    EXPECT_EQ(PickAt(wx, wy), kPickedNothing);
    view->scene.neighbour_room = 2;
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(wx, wy), kPickedNeighbour);
    view->scene.neighbour_room = 1;  // the current room itself is never its neighbour
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(wx, wy), kPickedNothing);
    view->scene.neighbour_room = 3;  // beyond the room count
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(wx, wy), kPickedNothing);
}

TEST_F(SceneGl, SectorLeftOutOfTheBoxesIsStillPickedThroughItsGridCell) {
    EditorRoom& r = project->room(1);
    r.tr_sectors[SectorOffset(10, 3, 4)].floor = 2;  // a raised sector, left out below
    view->scene.first_column = 5;
    LookFromAbove();
    int wx, wy;
    SectorMiddle(1, 3, 4, 0, wx, wy);
    EXPECT_EQ(PickAt(wx, wy), SectorIndex(10, 3, 4));
    // Columns past the room leave every box out; the grid still picks.
    view->scene.first_column = 32;
    view->viewport.Redraw();
    SectorMiddle(1, 8, 8, 0, wx, wy);
    EXPECT_EQ(PickAt(wx, wy), SectorIndex(10, 8, 8));
}

TEST_F(SceneGl, WireframePickHitsTheMiddleOfAFace) {
    // A raised sector seen from the front: the click lands inside its wall, far from any edge.
    project->room(1).tr_sectors[SectorOffset(10, 5, 5)].floor = 2;
    view->CenterOnRoom();
    int wx, wy;
    const EditorRoom& r = project->room(1);
    ToWindow(r.pos_x + 4.5, r.pos_y + 1, -(r.pos_z + 4), wx, wy);
    EXPECT_EQ(PickAt(wx, wy), SectorIndex(10, 5, 5));
    // The picture stays a wire frame: the middle of that face is not filled.
    auto wire = Frame();
    EXPECT_NE(At(wire, wx, wy), kGreenPx);
}

TEST_F(SceneGl, PickWithoutAMouseMoveUsesTheTopLeftCorner) {
    LookFromAbove();
    view->viewport.Pick();
    EXPECT_EQ(view->viewport.picked_name, kPickedNothing);
    EXPECT_EQ(view->viewport.last_mouse_x, 0);
}

TEST_F(SceneGl, PortalViewIsPickedUnderTheNameLoadedLast) {
    // A view on the front of sector (5, 5), facing the eye.
    EditorRoom& r = project->room(1);
    PortalView& v = r.portal_views[r.num_portal_views++];
    v = PortalView{1, 0, 2, 2, 2, 5, 5};
    view->CenterOnRoom();
    int wx, wy;
    ToWindow(r.pos_x + 5, r.pos_y + 1, -(r.pos_z + 5), wx, wy);
    EXPECT_EQ(PickAt(wx, wy), 100);  // the last grid cell's number
    view->scene.neighbour_room = 2;
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(wx, wy), kPickedNeighbour);
    view->scene.hide_portal_views = true;
    view->scene.neighbour_room = 0;
    view->viewport.Redraw();
    EXPECT_NE(PickAt(wx, wy), 100);
}

}  // namespace
}  // namespace vm::view
