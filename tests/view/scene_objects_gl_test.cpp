// The objects of the scene drawn and picked on a headless GL context: each object under its own
// name, the nearest of many hits, hidden objects, the selected one standing out.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "level/level.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "project/model.h"
#include "room_builder.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "window_point.h"

namespace vm::view {
namespace {

constexpr int kSize = 400;

class SceneObjectsGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        surface = HeadlessSurface::Create(kSize, kSize, &why);
        if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        project = NewProject();
        // Room 1: 16 × 16 at (100, 32, 100), height 3; room 2 on the same level.
        test::GridRoom(*project, 1, 16, 16, 100, 100);
        test::GridRoom(*project, 2, 16, 16, 108, 100);  // over room 1's right half
        view = std::make_unique<EditorView>(project.get());
        view->viewport.AttachSurface(surface.get());
        UploadPlainTexture(kSolidTextureName);
        objects.kind = 1;
        view->scene.objects = &objects;
        view->scene.objects_kind = 1;
    }

    void LookFromAbove() {
        view->CenterOnRoom();
        view->viewport.rotation_x = 90;
        view->viewport.Redraw();
    }

    bool ToWindow(double x, double y, double z, int& wx, int& wy) {
        return vm::test::WindowPoint(*view, kSize, x, y, z, wx, wy);
    }

    // Window position of a point of room `room`: (x, z) in blocks from its corner, y in blocks
    // above its bottom.
    bool InRoom(int room, double x, double z, double y, int& wx, int& wy) {
        const EditorRoom& m = project->room(room);
        return ToWindow(m.pos_x + x, m.pos_y + y, -(m.pos_z + z), wx, wy);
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

    // An item in the middle of sector (c, r) of the room, `above` level units over its bottom.
    static LevelObject Item(int room, int c, int r, int above = 0, int16_t type = 0) {
        LevelObject o;
        o.room = room;
        o.x = (c - 1) * 1024 + 512;
        o.z = (r - 1) * 1024 + 512;
        o.y = -above;
        o.type = type;
        return o;
    }

    std::unique_ptr<HeadlessSurface> surface;
    ProjectPtr project;
    std::unique_ptr<EditorView> view;
    LevelObjects objects;
};

int CountYellow(const std::vector<uint8_t>& rgba) {
    int n = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] == 255 && rgba[i + 1] == 255 && rgba[i + 2] == 0) ++n;
    return n;
}

TEST_F(SceneObjectsGl, TwoHundredFiftySixObjectsEachPickedAndTheSectorsBesideThemStill) {
    // One item on every sector of the 16 × 16 room, its index 16 * (c - 1) + (r - 1).
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r) objects.objects.push_back(Item(1, c, r));
    ASSERT_EQ(objects.objects.size(), 256u);
    for (uint8_t mode : {kDrawWireframe, kDrawSolid}) {
        view->scene.draw_mode = mode;
        LookFromAbove();
        for (int c = 2; c <= 15; c += 3)
            for (int r = 2; r <= 15; r += 2) {
                int wx, wy;
                // The top of the marker, over the middle of the sector.
                ASSERT_TRUE(InRoom(1, c - 0.5, r - 0.5, 0.5, wx, wy));
                EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase) + 16 * (c - 1) + (r - 1))
                    << "mode " << int(mode) << " object on " << c << "," << r;
                // A corner of the sector, away from the marker.
                ASSERT_TRUE(InRoom(1, c - 0.85, r - 0.85, 0, wx, wy));
                EXPECT_EQ(PickAt(wx, wy), SectorIndex(16, c, r)) << "mode " << int(mode) << " sector " << c << "," << r;
            }
    }
}

TEST_F(SceneObjectsGl, OfManyHitsTheNearestObjectWinsAndTheBufferHoldsThemAll) {
    // The most items a level holds on one sector: seen from above every one lies under the mouse,
    // with the sectors' hits besides. Most stand on the floor; the last twenty are stacked half a
    // click apart up to the ceiling, and the top one is the nearest.
    for (int k = 0; k < kMaxLevelItems; ++k) objects.objects.push_back(Item(1, 8, 8, std::max(0, k - 279) * 128));
    LookFromAbove();
    int wx, wy;
    ASSERT_TRUE(InRoom(1, 7.5, 7.5, 0.5, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase) + kMaxLevelItems - 1);
    // Put the top one first in the list: the pick follows depth, not drawing order.
    std::swap(objects.objects.front(), objects.objects.back());
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase));
}

TEST_F(SceneObjectsGl, HiddenObjectsLeaveTheSectorToThePick) {
    objects.objects.push_back(Item(1, 5, 6));
    LookFromAbove();
    int wx, wy;
    ASSERT_TRUE(InRoom(1, 4.5, 5.5, 0.5, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase));
    view->scene.objects = nullptr;  // "Ukryj obiekty"
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(wx, wy), SectorIndex(16, 5, 6));
}

TEST_F(SceneObjectsGl, NeighbourRoomObjectsAreDrawnAndPickedAsTheNeighbour) {
    objects.objects.push_back(Item(2, 3, 6));
    view->scene.neighbour_room = 2;
    LookFromAbove();
    int wx, wy;
    ASSERT_TRUE(InRoom(2, 2.5, 5.5, 0.5, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), kPickedNeighbour);
    // The marker is there: orange, Lara's colour.
    const std::vector<uint8_t> rgba = Frame();
    const std::size_t i = (std::size_t(wy) * kSize + std::size_t(wx)) * 4;
    EXPECT_EQ(int(rgba[i]), 255);
    EXPECT_EQ(int(rgba[i + 1]), 140);
    EXPECT_EQ(int(rgba[i + 2]), 0);
}

TEST_F(SceneObjectsGl, TheSelectedObjectStandsOutInEveryMode) {
    objects.objects.push_back(Item(1, 5, 5));
    objects.objects.push_back(Item(1, 9, 9));
    for (uint8_t mode : {kDrawWireframe, kDrawSolid}) {
        view->scene.draw_mode = mode;
        view->scene.selected_object = -1;
        LookFromAbove();
        const int plain = CountYellow(Frame());
        view->scene.selected_object = 1;
        view->viewport.Redraw();
        const int selected = CountYellow(Frame());
        EXPECT_GT(selected, plain + 10) << int(mode);
        // The frame is not picked: the object below it still is.
        int wx, wy;
        ASSERT_TRUE(InRoom(1, 8.5, 8.5, 0.5, wx, wy));
        EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase) + 1) << int(mode);
    }
}

TEST_F(SceneObjectsGl, ObjectsMoveWithTheirRoom) {
    objects.objects.push_back(Item(1, 4, 4));
    LookFromAbove();
    int wx, wy;
    ASSERT_TRUE(InRoom(1, 3.5, 3.5, 0.5, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase));
    // The room one block further along X, the view left where it was: the marker went along.
    project->room(1).pos_x += 1;
    view->viewport.Redraw();
    EXPECT_NE(PickAt(wx, wy), int(kObjectNameBase));
    ASSERT_TRUE(InRoom(1, 3.5, 3.5, 0.5, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase));
}

// A static mesh is drawn and picked as a box of its collision size from the base level's table,
// turned with it by quarter turns; without the table it keeps a marker's size.
TEST_F(SceneObjectsGl, AStaticMeshIsABoxOfItsCollisionSizeTurnedWithIt) {
    LevelPtr base = NewLevel();
    base->kind = kKindTr1;
    base->num_static_meshes = 1;
    uint8_t* entry = base->static_meshes[0].data();
    StoreU32(entry, 12);
    // Collision box: 2 blocks along x, half a block along z, half a block tall.
    const int16_t collision[6] = {-1024, 1024, -512, 0, -256, 256};
    for (int k = 0; k < 6; ++k) StoreU16(entry + 18 + 2 * k, uint16_t(collision[k]));
    LevelObject mesh = Item(1, 8, 8, 0, 12);
    mesh.kind = ObjectKind::Static;
    objects.objects.push_back(mesh);
    view->scene.models = base.get();
    view->scene.draw_mode = kDrawSolid;
    LookFromAbove();
    // Points half a block up, 0.8 block from its middle along x and along z (over the next sectors).
    int along_x[2], along_z[2];
    ASSERT_TRUE(InRoom(1, 7.5 + 0.8, 7.5, 0.5, along_x[0], along_x[1]));
    ASSERT_TRUE(InRoom(1, 7.5, 7.5 + 0.8, 0.5, along_z[0], along_z[1]));
    EXPECT_EQ(PickAt(along_x[0], along_x[1]), int(kObjectNameBase));
    EXPECT_EQ(PickAt(along_z[0], along_z[1]), SectorIndex(16, 8, 9));
    // Its stone colour where it stands.
    {
        const std::vector<uint8_t> rgba = Frame();
        const std::size_t i = (std::size_t(along_x[1]) * kSize + std::size_t(along_x[0])) * 4;
        EXPECT_EQ(int(rgba[i]), 150);
        EXPECT_EQ(int(rgba[i + 1]), 140);
        EXPECT_EQ(int(rgba[i + 2]), 120);
    }
    objects.objects[0].angle = kQuarterTurn;
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(along_x[0], along_x[1]), SectorIndex(16, 9, 8));
    EXPECT_EQ(PickAt(along_z[0], along_z[1]), int(kObjectNameBase));
    // Without the base level's table: a marker box in the middle of its sector.
    view->scene.models = nullptr;
    view->viewport.Redraw();
    EXPECT_EQ(PickAt(along_z[0], along_z[1]), SectorIndex(16, 8, 9));
    int middle[2];
    ASSERT_TRUE(InRoom(1, 7.5, 7.5, 0.5, middle[0], middle[1]));
    EXPECT_EQ(PickAt(middle[0], middle[1]), int(kObjectNameBase));
    // Selected, it is framed.
    const int plain = CountYellow(Frame());
    view->scene.selected_object = 0;
    view->viewport.Redraw();
    EXPECT_GT(CountYellow(Frame()), plain + 10);
}

// A water room is seen through a blue surface at its top and a swamp through an olive one; the
// sectors under it are still picked.
TEST_F(SceneObjectsGl, WaterAndSwampRoomsAreTintedAndStillPicked) {
    view->scene.draw_mode = kDrawSolid;
    LookFromAbove();
    int wx, wy;
    ASSERT_TRUE(InRoom(1, 5.5, 5.5, 0, wx, wy));
    auto pixel = [&] {
        const std::vector<uint8_t> rgba = Frame();
        const std::size_t i = (std::size_t(wy) * kSize + std::size_t(wx)) * 4;
        return std::array<int, 3>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    const std::array<int, 3> dry = pixel();
    project->room(1).water = 1;
    view->viewport.Redraw();
    const std::array<int, 3> water = pixel();
    EXPECT_GT(water[2] - water[0], dry[2] - dry[0] + 20) << water[0] << "," << water[1] << "," << water[2];
    EXPECT_EQ(PickAt(wx, wy), SectorIndex(16, 6, 6));
    project->room(1).water = 0;
    project->room(1).swamp = 1;
    view->viewport.Redraw();
    const std::array<int, 3> swamp = pixel();
    EXPECT_GT(swamp[1] - swamp[2], dry[1] - dry[2] + 20) << swamp[0] << "," << swamp[1] << "," << swamp[2];
}

// A windy room's top is framed in near-white a little inside its edge, the sky's frame stays sky
// blue; neither is picked.
TEST_F(SceneObjectsGl, WindAndSkyRoomsAreFramedInTheirColours) {
    view->scene.draw_mode = kDrawSolid;
    LookFromAbove();
    auto count = [&](int r, int g, int b) {
        const std::vector<uint8_t> rgba = Frame();
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            n += rgba[i] == r && rgba[i + 1] == g && rgba[i + 2] == b;
        return n;
    };
    const int calm = count(235, 235, 235);
    project->room(1).sky = 1;
    view->viewport.Redraw();
    EXPECT_EQ(count(235, 235, 235), calm);
    EXPECT_GT(count(150, 210, 255), 40);
    project->room(1).sky = 0;
    project->room(1).wind = 1;
    view->viewport.Redraw();
    EXPECT_GT(count(235, 235, 235), calm + 40);
    int wx, wy;
    ASSERT_TRUE(InRoom(1, 5.5, 5.5, 0, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), SectorIndex(16, 6, 6));
}

// A sound source is a blue diamond halfway up, picked like a light.
TEST_F(SceneObjectsGl, ASoundSourceIsABlueDiamondPickedLikeALight) {
    LevelObject sound = Item(1, 6, 6, 1024, 5);
    sound.kind = ObjectKind::Sound;
    objects.objects.push_back(sound);
    view->scene.draw_mode = kDrawSolid;
    LookFromAbove();
    int wx, wy;
    ASSERT_TRUE(InRoom(1, 5.5, 5.5, 1.0, wx, wy));
    EXPECT_EQ(PickAt(wx, wy), int(kObjectNameBase));
    const std::vector<uint8_t> rgba = Frame();
    const std::size_t i = (std::size_t(wy) * kSize + std::size_t(wx)) * 4;
    EXPECT_EQ(int(rgba[i]), 60);
    EXPECT_EQ(int(rgba[i + 1]), 120);
    EXPECT_EQ(int(rgba[i + 2]), 255);
}

}  // namespace
}  // namespace vm::view
