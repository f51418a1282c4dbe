// The scene's part lists on a headless GL context: a change redraws only the parts it names (or
// whose settings changed), and the picture is then the one a redraw of everything gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/objects.h"
#include "project/model.h"
#include "project/redraw_parts.h"
#include "room_builder.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"

namespace vm::view {
namespace {

constexpr int kWidth = 260, kHeight = 220;

// Members are destroyed in reverse order, so the view goes first, while the surface, project and
// objects it was given raw pointers to still exist. They are public because the case lambdas reach
// them through a plain SceneLayersGl reference, which protected access would not allow from the
// derived test class.
class SceneLayersGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        surface = HeadlessSurface::Create(kWidth, kHeight, &why);
        // Skipping here returns from SetUp and keeps the test body from running, so no test meets
        // a null view on a machine without EGL.
        if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        project = NewProject();
        // Room 1: 10 × 10, sloped floors and ceilings, links and a portal view; room 2 beside it.
        EditorRoom& r = test::GridRoom(*project, 1, 10, 10, 100, 100, 20, 6);
        // The outer ring of sectors stays flat. Inside it, every third index gets a floor shape
        // and every fourth a ceiling shape: 15 gives floor 5 + 3 = 8 and a flat ceiling, 16 a flat
        // floor and ceiling 5 + 4 = 9, and 12 gives 5 for both.
        for (int i = 0; i < 100; ++i) {
            if (i < 10 || i >= 90 || i % 10 == 0 || i % 10 == 9) continue;
            r.sectors[i].floor_shape = uint8_t(i % 3 ? 0 : 5 + i % 12);
            r.sectors[i].ceiling_shape = uint8_t(i % 4 ? 0 : 5 + i % 12);
            r.tr_sectors[i].floor = int8_t(i % 3);
        }
        r.tr_sectors[SectorOffset(10, 4, 4)].room_below = 2;
        r.num_portal_views = 1;
        r.portal_views[0] = PortalView{1, 0, 2, 2, 2, 1, 3};
        test::GridRoom(*project, 2, 6, 6, 110, 102, 20, 4);
        objects.kind = 2;
        for (int i = 0; i < 12; ++i) {
            LevelObject o;
            // The indices matter to the tests: 3 is the only light, 7 the only camera, and 10 the
            // only object in room 2.
            o.kind = i == 3 ? ObjectKind::Light : i == 7 ? ObjectKind::Camera : ObjectKind::Item;
            o.room = i == 10 ? 2 : 1;
            // Two rows of six, each object in the middle of a 1024-unit sector: object 8 lands at
            // x 4608, z 3584.
            o.x = 1024 * (2 + i % 6) + 512;
            o.z = 1024 * (2 + i / 6) + 512;
            o.y = -3 * 1024;  // above the slopes
            o.type = int16_t(i % 2 ? 39 : 0);
            // The angle wraps at 16 bits, eight steps to a full turn: object 4 gets 32768, stored
            // as -32768.
            o.angle = int16_t(i * 8192);
            if (o.kind == ObjectKind::Light) o.light = {0x00, 0x10, 0xFF, 0x1F, 0x00, 0x20, 0, 0x10, 0xFF, 0x1F, 0, 0x20};
            objects.objects.push_back(o);
        }
        SectorTriggers t;
        t.room = 1;
        t.column = 5;
        t.row = 5;
        t.triggers = {Trigger{}};
        t.triggers[0].actions = {{kActionItem, 1, 0}};
        objects.triggers.push_back(t);

        view = std::make_unique<EditorView>(project.get());
        view->viewport.AttachSurface(surface.get());
        // A texture belongs to the GL context, so the upload has to follow AttachSurface.
        UploadPlainTexture(kSolidTextureName);
        // The scene keeps the address, so a test edits the fixture's objects in place and the next
        // redraw reads the change.
        view->scene.objects = &objects;
        view->scene.objects_kind = 2;
        view->scene.light_objects = &objects;
        view->scene.neighbour_room = 2;
        view->scene.selected_object = 1;
        view->scene.draw_mode = kDrawSolid;
        view->CenterOnRoom();
        view->viewport.rotation_x = 70;
        view->viewport.rotation_y = 20;
        // This first redraw gives the tests a compiled scene to compare their counts against.
        view->viewport.Redraw();
    }

    std::vector<uint8_t> Frame() {
        view->viewport.Repaint();
        return surface->ReadPixels();
    }
    // The picture of every part compiled anew from the model as it is.
    std::vector<uint8_t> FullFrame() {
        // This compiles parts anew, so take any rebuild counts you want to compare before calling
        // it.
        view->viewport.Redraw(kRedrawAll);
        return surface->ReadPixels();
    }

public:
    std::unique_ptr<HeadlessSurface> surface;
    ProjectPtr project;
    LevelObjects objects;
    std::unique_ptr<EditorView> view;
};

TEST_F(SceneLayersGl, EachChangeRedrawsWhatItNamesAndThePictureMatchesAFullRedraw) {
    struct Case {
        const char* what;
        std::function<void(SceneLayersGl&)> change;
        unsigned parts;
        bool rooms_rebuilt;    // the current room's faces compiled anew
        bool objects_rebuilt;  // the markers compiled anew
    };
    // The changes are never undone and each case starts from the state the last one left, so order
    // matters. After the erase at index 5, for example, selecting 6 picks what was object 7, the
    // camera. Cases that pass kRedrawNothing change a scene setting, which the scene has to notice
    // by itself.
    const Case cases[] = {
        {"an item moved one sector", [](SceneLayersGl& t) { t.objects.objects[2].x += 1024; }, kRedrawObjects, false, true},
        {"an item turned", [](SceneLayersGl& t) { t.objects.objects[4].angle += 16384; }, kRedrawObjects, false, true},
        {"an object deleted", [](SceneLayersGl& t) { t.objects.objects.erase(t.objects.objects.begin() + 5); },
         kRedrawObjects, false, true},
        {"another object selected", [](SceneLayersGl& t) { t.view->scene.selected_object = 6; }, kRedrawSelection,
         false, false},
        {"the selection ended", [](SceneLayersGl& t) { t.view->scene.selected_object = -1; }, kRedrawSelection, false,
         false},
        {"a trigger added", [](SceneLayersGl& t) {
             // Triggers count towards neither of the two checked layers, so both flags are false
             // and only the picture shows that the redraw happened.
             SectorTriggers s;
             s.room = 1, s.column = 7, s.row = 3;
             s.triggers = {Trigger{}};
             t.objects.triggers.push_back(s);
         }, kRedrawTriggers, false, false},
        {"a sector's floor raised", [](SceneLayersGl& t) { t.project->room(1).tr_sectors[SectorOffset(10, 5, 5)].floor = 3; },
         kRedrawRooms, true, true},
        {"the room moved", [](SceneLayersGl& t) { t.project->room(1).pos_x += 1; }, kRedrawRooms, true, true},
        {"the neighbour room hidden", [](SceneLayersGl& t) { t.view->scene.neighbour_room = 0; }, kRedrawNothing, false,
         true},
        {"the draw mode", [](SceneLayersGl& t) { t.view->scene.draw_mode = kDrawWireframe; }, kRedrawNothing, true, true},
        {"the portal views hidden", [](SceneLayersGl& t) { t.view->scene.hide_portal_views = true; }, kRedrawNothing,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> before = Frame();
        // A copy, since the redraw below raises the scene's own counters.
        const std::array<int, kSceneLayerCount> counts = view->scene.rebuilds;
        c.change(*this);
        view->viewport.Redraw(c.parts);
        const std::vector<uint8_t> shown = surface->ReadPixels();
        const std::array<int, kSceneLayerCount> after = view->scene.rebuilds;
        // The comparison works both ways: a rebuild that was not expected fails the case just as a
        // missing one does.
        EXPECT_EQ(after[kLayerRooms] > counts[kLayerRooms], c.rooms_rebuilt);
        EXPECT_EQ(after[kLayerObjects] > counts[kLayerObjects], c.objects_rebuilt);
        // Without this, a change that is out of sight would pass the comparison below without
        // testing anything.
        EXPECT_NE(shown, before) << "the change shows";
        // FullFrame comes last because it overwrites the surface and rebuilds the parts. It also
        // means a stale part in one case cannot carry over into the next.
        EXPECT_EQ(shown, FullFrame()) << "the picture is what a redraw of everything draws";
    }
}

TEST_F(SceneLayersGl, ComputedLightingRedrawsTheRoomWhenALightMovesAndNotForAnItem) {
    view->scene.lighting = kLightingComputed;
    view->viewport.Redraw();
    // Taken after the redraw that switches the lighting, so that the rebuild it causes is not
    // counted.
    int rooms = view->scene.rebuilds[kLayerRooms];
    objects.objects[0].x += 1024;  // an item
    view->viewport.Redraw(kRedrawObjects);
    EXPECT_EQ(view->scene.rebuilds[kLayerRooms], rooms);
    // Taken after the item's move, so that the difference checked below comes from the light
    // alone.
    const std::vector<uint8_t> before = Frame();
    // Both moves pass kRedrawObjects, so the room's rebuild has to come from the scene seeing that
    // a light changed.
    objects.objects[3].x += 2048;  // the light: the faces it lights change
    view->viewport.Redraw(kRedrawObjects);
    EXPECT_GT(view->scene.rebuilds[kLayerRooms], rooms);
    const std::vector<uint8_t> shown = surface->ReadPixels();
    EXPECT_NE(shown, before);
    EXPECT_EQ(shown, FullFrame());
}

TEST_F(SceneLayersGl, APickAndARepaintRebuildNothingAndKeepThePicture) {
    const std::vector<uint8_t> before = Frame();
    const std::array<int, kSceneLayerCount> counts = view->scene.rebuilds;
    view->viewport.Drag(0, kWidth / 2, kHeight / 2);
    view->viewport.Pick();
    // A pick that hit nothing would leave the checks below with little to prove.
    EXPECT_NE(view->viewport.picked_name, 0);
    // Draws again after the pick, to show that picking left neither the compiled parts nor the
    // drawing state altered.
    view->viewport.Redraw(kRedrawNothing);
    EXPECT_EQ(view->scene.rebuilds, counts);
    EXPECT_EQ(surface->ReadPixels(), before);
}

TEST_F(SceneLayersGl, AllPartsAreCompiledAnewOnANewContext) {
    const std::vector<uint8_t> before = Frame();
    const int rooms = view->scene.rebuilds[kLayerRooms];
    view->viewport.ReleaseContext();
    view->viewport.AttachSurface(surface.get());
    // The first upload went with the released context, and the picture would differ without the
    // texture.
    UploadPlainTexture(kSolidTextureName);
    // No part is named and no setting has changed, so only the new context can cause the rebuild.
    view->viewport.Redraw(kRedrawNothing);
    EXPECT_GT(view->scene.rebuilds[kLayerRooms], rooms);
    EXPECT_EQ(surface->ReadPixels(), before);
}

}  // namespace
}  // namespace vm::view
