// The room scene drawn and picked on a headless GL context.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "project/model.h"
#include "room_builder.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "window_point.h"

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
        ASSERT_TRUE(vm::test::WindowPoint(*view, kSize, x, y, z, wx, wy)) << x << "," << y << "," << z;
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
    ProjectPtr project;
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
    // So do a current room of 0 and one above the room count.
    const std::pair<uint8_t, int> black_cases[] = {
        {uint8_t(1), 1}, {uint8_t(2), 1}, {kDrawTextured, 1}, {kDrawSolid, 0}, {kDrawSolid, 3}, {kDrawWireframe, 3}};
    for (auto [mode, room] : black_cases) {
        view->scene.draw_mode = mode;
        view->scene.current_room = room;
        view->viewport.Redraw();
        auto black = surface->ReadPixels();
        EXPECT_EQ(Count(black, kBlack), kSize * kSize) << int(mode) << " room " << room;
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

TEST_F(SceneGl, TexturesCoverOneBlockAlignedToTheGridAndUprightOnWalls) {
    // Texture 5 (slot value 4): texels red, green in the first row (t 0..0.5), blue, white in
    // the second; each texel a quarter of a block.
    const GLubyte quads[2 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, 5);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, quads);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const Pixel red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    EditorRoom& r = project->room(1);
    EditorSector& es = r.sectors[SectorOffset(10, 5, 5)];
    es.floor_textures[0] = 4;    // row-start wall of the floor solid
    es.floor_textures[2] = 4;    // floor cap
    es.ceiling_textures[2] = 4;  // ceiling cap
    r.tr_sectors[SectorOffset(10, 5, 5)].floor = 2;
    r.tr_sectors[SectorOffset(10, 5, 5)].ceiling = 3;
    view->scene.draw_mode = kDrawTextured;
    view->scene.textures_loaded = true;
    const double x0 = 104, z0 = -104;
    struct Probe {
        double turn_x;  // 90 from above, -90 from below, 0 from the front
        double x, y, z;
        Pixel expected;
    };
    const Probe probes[] = {
        // Floor cap at height 2: s = x, t = z.
        {90, x0 + 0.25, 34, z0 - 0.25, blue},
        {90, x0 + 0.75, 34, z0 - 0.75, green},
        // Ceiling cap at height 3 seen from below: s = x, t = -z.
        {-90, x0 + 0.25, 35, z0 - 0.25, red},
        {-90, x0 + 0.75, 35, z0 - 0.75, white},
        // Row-start wall: s = x, t = -y, so the first row of texels is on top.
        {0, x0 + 0.25, 33.25, z0, blue},
        {0, x0 + 0.75, 33.75, z0, green},
    };
    for (const Probe& p : probes) {
        view->CenterOnRoom();
        view->viewport.rotation_x = p.turn_x;
        view->viewport.Redraw();
        int wx, wy;
        ToWindow(p.x, p.y, p.z, wx, wy);
        EXPECT_EQ(At(surface->ReadPixels(), wx, wy), p.expected) << p.turn_x << " " << p.x << "," << p.y << "," << p.z;
    }
}

// A primitive the scene sends through GL, read back in feedback mode: its colour and its
// vertices in world coordinates.
struct Primitive {
    Pixel colour;
    std::vector<std::array<double, 3>> v;
};

// Draws the scene once in feedback mode on an orthographic view of the box x 80..140,
// y 0..60, z -140..-80, turned by turn_x then turn_y degrees (90 about x looks straight down,
// -90 straight up). With cull false every face comes back whichever way it is turned.
std::vector<Primitive> Feedback(tr_scene& scene, double turn_x, double turn_y, bool cull = true) {
    std::vector<GLfloat> buffer(1 << 21);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-60, 60, -60, 60, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotated(turn_x, 1, 0, 0);
    glRotated(turn_y, 0, 1, 0);
    glTranslated(-110, -30, 110);
    GLdouble projection[16], model[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!cull) glDisable(GL_CULL_FACE);
    glRenderMode(GL_FEEDBACK);
    scene.Draw();
    const GLint n = glRenderMode(GL_RENDER);
    glEnable(GL_CULL_FACE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    EXPECT_GT(n, 0) << "feedback overflow";
    // Each vertex: window x, y, depth, then RGBA.
    std::vector<Primitive> out;
    auto read = [&](GLint& i, int count) {
        Primitive p;
        for (int k = 0; k < count; ++k, i += 7) {
            std::array<double, 3> w;
            gluUnProject(buffer[i], buffer[i + 1], buffer[i + 2], model, projection, viewport, &w[0], &w[1], &w[2]);
            p.v.push_back(w);
            p.colour = {int(std::lround(buffer[i + 3] * 255)), int(std::lround(buffer[i + 4] * 255)),
                        int(std::lround(buffer[i + 5] * 255))};
        }
        out.push_back(p);
    };
    for (GLint i = 0; i < n;) {
        const GLint token = GLint(buffer[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const int count = int(buffer[i++]);
            read(i, count);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            read(i, 2);
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            i += 7;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
    }
    return out;
}

bool Near(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::abs(a[0] - b[0]) < 1e-3 && std::abs(a[1] - b[1]) < 1e-3 && std::abs(a[2] - b[2]) < 1e-3;
}

// True when the primitive has an edge (in either direction) from a to b, ignoring height.
bool HasEdgeXZ(const Primitive& p, double ax, double az, double bx, double bz) {
    auto at = [](const std::array<double, 3>& v, double x, double z) {
        return std::abs(v[0] - x) < 1e-3 && std::abs(v[2] - z) < 1e-3;
    };
    const std::size_t n = p.v.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& u = p.v[k];
        const auto& w = p.v[(k + 1) % n];
        if ((at(u, ax, az) && at(w, bx, bz)) || (at(u, bx, bz) && at(w, ax, az))) return true;
    }
    return false;
}

// True when every one of the four edges of cell (x0..x0+1, z0..z0-1) is drawn in the colour.
bool CellOutlinedIn(const std::vector<Primitive>& prims, double x0, double z0, Pixel colour) {
    const double e[4][4] = {{x0, z0, x0 + 1, z0},
                            {x0, z0 - 1, x0 + 1, z0 - 1},
                            {x0, z0, x0, z0 - 1},
                            {x0 + 1, z0, x0 + 1, z0 - 1}};
    for (const auto& edge : e) {
        bool found = false;
        for (const Primitive& p : prims)
            if (p.colour == colour && HasEdgeXZ(p, edge[0], edge[1], edge[2], edge[3])) found = true;
        if (!found) return false;
    }
    return true;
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
    for (const Primitive& poly : Feedback(view->scene, 90, 0)) {
        int matched = 0;
        bool here[4] = {};
        for (const auto& v : poly.v)
            for (int k = 0; k < 4; ++k)
                if (Near(v, cap[k])) here[k] = true, ++matched;
        if (matched == int(poly.v.size()))  // a polygon made of cap corners only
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

TEST_F(SceneGl, SectorsWithLinksAreOutlinedInTheirColourInEveryMode) {
    EditorRoom& r = project->room(1);
    // A side passage at (3, 3), a room below at (5, 5), a room above at (7, 7).
    r.tr_sectors[SectorOffset(10, 3, 3)].room_above = 1;
    r.sectors[SectorOffset(10, 3, 3)].portal_mark = 2;
    r.tr_sectors[SectorOffset(10, 5, 5)].room_below = 1;
    r.tr_sectors[SectorOffset(10, 7, 7)].room_above = 1;
    r.sectors[SectorOffset(10, 7, 7)].portal_mark = 1;
    view->scene.textures_loaded = true;
    for (uint8_t mode : {kDrawWireframe, kDrawSolid, kDrawTextured}) {
        view->scene.draw_mode = mode;
        LookFromAbove();
        const std::vector<uint8_t> from_above = Frame();
        EXPECT_GT(Count(from_above, Pixel{0, 255, 255}), 40) << "side, mode " << int(mode);
        EXPECT_GT(Count(from_above, Pixel{255, 0, 255}), 40) << "below, mode " << int(mode);
        EXPECT_GT(Count(from_above, Pixel{255, 160, 0}), 40) << "above, mode " << int(mode);
    }
    // Without links there is nothing in those colours.
    r.tr_sectors[SectorOffset(10, 3, 3)].room_above = kNoRoom;
    r.tr_sectors[SectorOffset(10, 5, 5)].room_below = kNoRoom;
    r.tr_sectors[SectorOffset(10, 7, 7)].room_above = kNoRoom;
    view->scene.draw_mode = kDrawSolid;
    LookFromAbove();
    const std::vector<uint8_t> plain = Frame();
    EXPECT_EQ(Count(plain, Pixel{255, 160, 0}), 0);
    EXPECT_LT(Count(plain, Pixel{255, 0, 255}), 20);  // the axis marker alone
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
    // A move without buttons repaints too, with the turn of the moment, from the list.
    view->viewport.rotation_y = 45;
    view->viewport.Drag(0, 6, 6);
    EXPECT_EQ(walks, 1);
    EXPECT_NE(surface->ReadPixels(), first);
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
    // The same sector left out by its row.
    view->scene.first_column = 1;
    view->scene.first_row = 5;
    view->viewport.Redraw();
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


// Portal marks of row 5, columns 2..8, set alike in the current room 1 and the neighbour room 2.
struct MarkCase {
    int column;
    bool below, above;
    int mark;
    // Expected cap colours: 'b' the room's base colour, 'm' magenta, 'c' cyan.
    char current_floor, current_ceiling, neighbour_floor, neighbour_ceiling;
};
constexpr MarkCase kMarkCases[] = {
    {2, true, false, 0, 'm', 'b', 'c', 'b'},  //
    {3, true, true, 2, 'c', 'b', 'c', 'm'},   //
    {4, false, true, 2, 'c', 'b', 'b', 'm'},  //
    {5, false, true, 1, 'b', 'm', 'b', 'm'},  //
    {6, false, true, 0, 'b', 'b', 'b', 'm'},  //
    {7, false, false, 0, 'b', 'b', 'b', 'b'},  //
    {8, true, false, 1, 'm', 'b', 'm', 'b'},  //
};

TEST_F(SceneGl, CapColoursFollowThePortalMarksInEveryMode) {
    for (int room = 1; room <= 2; ++room)
        for (const MarkCase& c : kMarkCases) {
            const int i = SectorOffset(10, c.column, 5);
            project->room(room).tr_sectors[i].room_below = c.below ? 0 : kNoRoom;
            project->room(room).tr_sectors[i].room_above = c.above ? 0 : kNoRoom;
            project->room(room).sectors[i].portal_mark = c.mark;
        }
    view->scene.neighbour_room = 2;
    view->scene.textures_loaded = true;
    for (uint8_t mode : {kDrawWireframe, kDrawSolid, kDrawTextured}) {
        view->scene.draw_mode = mode;
        const auto from_above = Feedback(view->scene, 90, 0);  // floor caps
        const auto from_below = Feedback(view->scene, -90, 0);  // ceiling caps
        for (const MarkCase& c : kMarkCases) {
            auto colour = [&](char code, bool neighbour) {
                if (neighbour && mode == kDrawTextured) return kWhitePx;
                if (code == 'm') return Pixel{255, 0, 255};
                if (code == 'c') return Pixel{0, 255, 255};
                return !neighbour && mode == kDrawWireframe ? kGreenPx : kWhitePx;
            };
            for (int room = 1; room <= 2; ++room) {
                const bool neighbour = room == 2;
                const double x0 = project->room(room).pos_x + c.column - 1, z0 = -(100.0 + 4);
                EXPECT_TRUE(CellOutlinedIn(from_above, x0, z0, colour(neighbour ? c.neighbour_floor : c.current_floor, neighbour)))
                    << "mode " << int(mode) << " room " << room << " column " << c.column << " floor";
                EXPECT_TRUE(CellOutlinedIn(from_below, x0, z0,
                                           colour(neighbour ? c.neighbour_ceiling : c.current_ceiling, neighbour)))
                    << "mode " << int(mode) << " room " << room << " column " << c.column << " ceiling";
            }
        }
    }
}

// Caps of a one-sector room (no walls: all four lie on the outline), seen from above (floor
// caps) and from below (ceiling caps).
TEST_F(SceneGl, CapRulesOfTheWireframeAndTheFilledModes) {
    struct CapCase {
        int floor, ceiling, floor_shape, ceiling_shape;
        bool wire_floor, wire_ceiling, filled_floor, filled_ceiling;
    };
    const CapCase cases[] = {
        {0, 3, 0, 0, true, true, true, true},     // an open sector
        {2, 2, 0, 0, false, false, false, false},  // a closed one
        {2, 2, 5, 0, false, false, true, true},    // closed, but the slope rises above the ceiling
        {1, 2, 1, 0, true, true, false, false},    // floor shape meets the ceiling: flat shapes hide
        {1, 1, 5, 5, false, false, true, true},    // slopes meet: sloped shapes keep their caps
        {0, 0, 5, 3, false, false, true, false},   // slope meets a flat ceiling shape
    };
    for (const CapCase& c : cases) {
        EditorRoom& r = test::GridRoom(*project, 1, 1, 1, 100, 100, 32, 4);
        r.tr_sectors[0].floor = int8_t(c.floor);
        r.tr_sectors[0].ceiling = int8_t(c.ceiling);
        r.sectors[0].floor_shape = uint8_t(c.floor_shape);
        r.sectors[0].ceiling_shape = uint8_t(c.ceiling_shape);
        for (uint8_t mode : {kDrawWireframe, kDrawSolid}) {
            view->scene.draw_mode = mode;
            const Pixel base = mode == kDrawWireframe ? kGreenPx : kWhitePx;
            auto seen = [&](double turn_x) {
                for (const Primitive& p : Feedback(view->scene, turn_x, 0))
                    if (p.colour == base) return true;
                return false;
            };
            const bool floor_expected = mode == kDrawWireframe ? c.wire_floor : c.filled_floor;
            const bool ceiling_expected = mode == kDrawWireframe ? c.wire_ceiling : c.filled_ceiling;
            EXPECT_EQ(seen(90), floor_expected) << "mode " << int(mode) << " floor " << c.floor << " shape " << c.floor_shape;
            EXPECT_EQ(seen(-90), ceiling_expected)
                << "mode " << int(mode) << " ceiling " << c.ceiling << " shape " << c.ceiling_shape;
        }
    }
}

TEST_F(SceneGl, WireframeOfAThreeByThreeGridShowsOnlyTheMiddleFloorCap) {
    test::GridRoom(*project, 1, 3, 3, 100, 100);
    view->scene.draw_mode = kDrawWireframe;
    const auto from_above = Feedback(view->scene, 90, 0);
    EXPECT_TRUE(CellOutlinedIn(from_above, 101, -101, kGreenPx));
    for (const Primitive& p : from_above) {
        if (p.colour != kGreenPx) continue;
        for (const auto& v : p.v) {
            EXPECT_NEAR(v[1], 32, 1e-3);  // nothing at the top of the ring
            EXPECT_TRUE(v[0] > 101 - 1e-3 && v[0] < 102 + 1e-3 && v[2] > -102 - 1e-3 && v[2] < -101 + 1e-3)
                << v[0] << "," << v[2];
        }
    }
}

TEST_F(SceneGl, ColumnsPastTheRoomLeaveTheBoxesOutButKeepGridAndMarker) {
    view->scene.draw_mode = kDrawSolid;
    view->scene.first_column = 32;
    int boxes = 0, grid = 0, marker = 0;
    for (const Primitive& p : Feedback(view->scene, 30, 30, false)) {
        if (p.colour == kWhitePx) ++boxes;
        if (p.colour == kBluePx) ++grid;
        if (p.colour == (Pixel{255, 0, 0}) && p.v.size() == 2) ++marker;
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_GE(grid, 2 * 100);
    EXPECT_EQ(marker, 1);
}

TEST_F(SceneGl, PortalViewQuadsStandOnTheirSideOfTheSector) {
    // View at column 3, row 4 (x 102, z -104) on a floor of 1 with slope shape 5 (top 1.5),
    // 2 wide and 1 long; the room's bottom is 32 and its top 35.
    EditorRoom& r = project->room(1);
    r.tr_sectors[SectorOffset(10, 3, 4)].floor = 1;
    r.sectors[SectorOffset(10, 3, 4)].floor_shape = 5;
    const double x = 102, z = -104, yf = 33.5, yb = 32, yc = 35, w = 2, l = 1;
    using Quad = std::vector<std::array<double, 3>>;
    const std::pair<int, Quad> cases[] = {
        {1, {{x, yf + l, z}, {x + w, yf + l, z}, {x + w, yf, z}, {x, yf, z}}},
        {2, {{x + w, yf + l, z}, {x, yf + l, z}, {x, yf, z}, {x + w, yf, z}}},
        {3, {{x + 1, yf + l, z + 1}, {x + 1, yf + l, z + 1 - w}, {x + 1, yf, z + 1 - w}, {x + 1, yf, z + 1}}},
        {4, {{x + 1, yf + l, z}, {x + 1, yf + l, z + w}, {x + 1, yf, z + w}, {x + 1, yf, z}}},
        {5, {{x, yc, z + l}, {x + w, yc, z + l}, {x + w, yc, z}, {x, yc, z}}},
        {6, {{x, yb, z}, {x + w, yb, z}, {x + w, yb, z + l}, {x, yb, z + l}}},
        {0, {}},
        {7, {}},
    };
    view->scene.draw_mode = kDrawSolid;
    for (const auto& [side, quad] : cases) {
        r.num_portal_views = 1;
        r.portal_views[0] = PortalView{uint8_t(side), 0, 2, int32_t(w), int32_t(l), 4, 3};
        std::vector<std::array<double, 3>> corners;
        for (const Primitive& p : Feedback(view->scene, 30, 30, false))
            if (p.colour == (Pixel{255, 255, 0})) corners.insert(corners.end(), p.v.begin(), p.v.end());
        // Every corner drawn is one of the quad's, and every corner of the quad is drawn.
        for (const auto& v : corners) {
            bool known = false;
            for (const auto& q : quad) known = known || Near(v, q);
            EXPECT_TRUE(known) << "side " << side << ": " << v[0] << "," << v[1] << "," << v[2];
        }
        for (const auto& q : quad) {
            bool drawn = false;
            for (const auto& v : corners) drawn = drawn || Near(v, q);
            EXPECT_TRUE(drawn) << "side " << side << ": " << q[0] << "," << q[1] << "," << q[2];
        }
    }
}

TEST_F(SceneGl, AxisMarkerIsPickedAsTheLastSectorInWireframeAndAsNothingWhenFilled) {
    // Put the marker's upright (x 99.9, z -99.9, y 32..33) exactly under the middle column of
    // pixels, with nothing behind it.
    view->CenterOnRoom();
    const EditorRoom& r = project->room(1);
    const double s = view->viewport.scale_x;
    view->camera.x = float(s * (r.pos_x - 0.1 + view->scene.position_x));
    view->camera.y = float(s * (r.pos_y + 0.5 + view->scene.position_y));
    view->viewport.saved_camera_x = view->camera.x;
    const std::pair<uint8_t, int> cases[] = {{kDrawWireframe, 100}, {kDrawSolid, kPickedNothing}};
    for (auto [mode, name] : cases) {
        view->scene.draw_mode = mode;
        view->viewport.Redraw();
        EXPECT_EQ(PickAt(kSize / 2, kSize / 2), name) << int(mode);
    }
}

TEST_F(SceneGl, SolidWallsShowOnlyTowardsALowerFloorOrAShallowerCeiling) {
    // Room of height 6: sector (5, 5) floor 2, ceiling 3 (3 deep); sector (6, 5) floor 1,
    // ceiling 4 (2 deep). Between them (plane x = 105) only (5, 5) shows walls: its floor solid
    // from 32 to 34 and its ceiling solid from 38 down to 35.
    EditorRoom& r = test::GridRoom(*project, 1, 10, 10, 100, 100, 32, 6);
    r.tr_sectors[SectorOffset(10, 5, 5)].floor = 2;
    r.tr_sectors[SectorOffset(10, 5, 5)].ceiling = 3;
    r.tr_sectors[SectorOffset(10, 6, 5)].floor = 1;
    r.tr_sectors[SectorOffset(10, 6, 5)].ceiling = 4;
    view->scene.draw_mode = kDrawSolid;
    std::vector<double> heights;
    for (const Primitive& p : Feedback(view->scene, 30, 30, false)) {
        if (p.colour != kWhitePx) continue;
        bool in_plane = true;
        for (const auto& v : p.v) in_plane = in_plane && std::abs(v[0] - 105) < 1e-3 && v[2] < -104 + 1e-3 && v[2] > -105 - 1e-3;
        if (!in_plane) continue;
        for (const auto& v : p.v)
            if (std::none_of(heights.begin(), heights.end(), [&](double h) { return std::abs(h - v[1]) < 1e-3; }))
                heights.push_back(v[1]);
    }
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_NEAR(heights[0], 32, 1e-3);
    EXPECT_NEAR(heights[1], 34, 1e-3);
    EXPECT_NEAR(heights[2], 35, 1e-3);
    EXPECT_NEAR(heights[3], 38, 1e-3);
}

}  // namespace
}  // namespace vm::view

namespace vm::view {
namespace {

// Rooms of every shape, height, texture and link, drawn in each mode (compiled into the part lists
// and replayed) and picked: GL reports no error, so every call of the scene has a valid count,
// size and begin/end pairing. (Mesa 22.3's own display-list writer, not these calls, overruns its
// blocks by 4 bytes where an 8-byte-aligned node lands on a block's last three words.)
TEST_F(SceneGl, EveryCallOfTheSceneIsValidGl) {
    EditorRoom& r = project->room(1);
    const int nz = r.num_z_sectors;
    for (int k = 0; k < r.sector_count(); ++k) {
        TrSector& t = r.tr_sectors[k];
        EditorSector& e = r.sectors[k];
        const int c = k / nz + 1, row = k % nz + 1;
        if (c > 1 && c < 10 && row > 1 && row < 10) {
            t.floor = int8_t(k % 3 == 0 ? 1 : 0);
            t.ceiling = int8_t(k % 5 == 0 ? 2 : 3);
        }
        e.floor_shape = uint8_t(k % 17);
        e.ceiling_shape = uint8_t((k * 7) % 17);
        for (int f = 0; f < 5; ++f) {
            e.floor_textures[f] = (k * 5 + f) % 9 - 1;  // -1 (none) and textures 0..7
            e.ceiling_textures[f] = (k * 3 + f) % 9 - 1;
        }
        if (k % 11 == 0) t.room_below = 1;
    }
    for (unsigned name = 1; name <= 8; ++name) UploadPlainTexture(name);
    view->scene.textures_loaded = true;
    view->scene.neighbour_room = 2;
    while (glGetError() != GL_NO_ERROR) {
    }
    for (uint8_t mode : {kDrawWireframe, kDrawSolid, kDrawTextured}) {
        SCOPED_TRACE(int(mode));
        view->scene.draw_mode = mode;
        view->CenterOnRoom();
        Frame();
        Frame();  // the part lists replayed
        PickAt(kSize / 2, kSize / 2);
        ASSERT_TRUE(surface->MakeCurrent());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

}  // namespace
}  // namespace vm::view
