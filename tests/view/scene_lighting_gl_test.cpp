// The lit preview on a headless GL context: faces are drawn as the games draw the vertex light
// the build gives them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "compile/lighting.h"
#include "level/light_records.h"
#include "objects/objects.h"
#include "project/model.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "grey_tile.h"
#include "room_builder.h"
#include "window_point.h"

namespace vm::view {
namespace {

constexpr int kSize = 200;
constexpr int kGrey = 100;  // the solid tile of these tests

class SceneLightingGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        surface = HeadlessSurface::Create(kSize, kSize, &why);
        if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        project = NewProject();
        test::GridRoom(*project, 1, 10, 10, 100, 100);
        view = std::make_unique<EditorView>(project.get());
        view->viewport.AttachSurface(surface.get());
        test::UploadGreySolidTile(kGrey);
        objects.kind = kKindTr1;
        view->scene.objects_kind = kKindTr1;
        view->scene.light_objects = &objects;
        view->scene.lighting = kLightingComputed;
        view->scene.draw_mode = kDrawSolid;
    }

    // The red of the floor's middle at sector (c, r), seen from straight above.
    int FloorAt(int c, int r) {
        view->CenterOnRoom();
        view->viewport.rotation_x = 90;
        view->viewport.Redraw();
        const EditorRoom& m = project->room(1);
        int wx, wy;
        EXPECT_TRUE(test::WindowPoint(*view, kSize, m.pos_x + c - 0.5, m.pos_y, -(m.pos_z + r - 0.5), wx, wy));
        const auto rgba = surface->ReadPixels();
        return rgba[(std::size_t(wy) * kSize + std::size_t(wx)) * 4];
    }
    void SetFloorLight(int light) {
        for (int i = 0; i < 100; ++i)
            for (int k = 0; k < 5; ++k) project->room(1).sectors[i].floor_lights[k] = uint8_t(light);
    }
    // The tile as the game draws it under a flat light value.
    static int GameGrey(int kind, int light) {
        const LightColour k = GameBrightness(kind, LitVertex(FlatBrightness(light), {}));
        return int(std::min(255.0, kGrey * k.r));
    }

    std::unique_ptr<HeadlessSurface> surface;
    ProjectPtr project;
    LevelObjects objects;
    std::unique_ptr<EditorView> view;
};

// A room without lights is as bright as the game draws its faces' values, for every kind.
TEST_F(SceneLightingGl, AnUnlitRoomShowsTheGamesBrightnessOfItsValues) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        for (int light : {0, 8, 16, 24, 31}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " light " + std::to_string(light));
            view->scene.objects_kind = kind;
            SetFloorLight(light);
            EXPECT_NEAR(FloorAt(5, 5), GameGrey(kind, light), 2);
        }
    }
    // The game's curve doubles at most: light 0 is twice the tile, 16 the tile as painted.
    EXPECT_NEAR(GameGrey(kKindTr1, 0), 2 * kGrey, 1);
    EXPECT_NEAR(GameGrey(kKindTr1, 16), kGrey, 1);
}

// A light in a corner brightens the floor under it and leaves the far side as it was without it.
TEST_F(SceneLightingGl, ALightInACornerBrightensItAndLeavesTheRestAsUnlit) {
    SetFloorLight(20);
    const int near_before = FloorAt(2, 2), far_before = FloorAt(9, 9);
    LevelObject light;
    light.kind = ObjectKind::Light;
    light.room = 1;
    light.x = 1024 + 512;
    light.z = 1024 + 512;
    light.y = -1024;
    const auto tail = NewLightTail(kKindTr1, 8191, 3072);
    std::copy(tail.begin(), tail.end(), light.light.begin());
    objects.objects.push_back(light);
    const int near_after = FloorAt(2, 2), far_after = FloorAt(9, 9);
    EXPECT_GT(near_after, near_before + 40);
    EXPECT_EQ(far_after, far_before);
    EXPECT_NEAR(far_after, GameGrey(kKindTr1, 20), 2);
}

// A selected light shows how far it reaches: circles of its fade in its colour, larger for a
// longer fade, none while another object is selected.
TEST_F(SceneLightingGl, ASelectedLightShowsItsReach) {
    objects.kind = kKindTr3;
    view->scene.objects_kind = kKindTr3;
    view->scene.objects = &objects;
    LevelObject light;
    light.kind = ObjectKind::Light;
    light.room = 1;
    light.x = 5 * 1024;
    light.z = 5 * 1024;
    light.y = -1024;
    light.light = NewLightTail(kKindTr3, 8191, FadeForReach(kKindTr3, 2048));
    ASSERT_TRUE(SetLightTailColour(light.light.data(), kKindTr3, {255, 0, 0}));
    objects.objects.push_back(light);
    auto red_pixels = [&] {
        view->CenterOnRoom();
        view->viewport.rotation_x = 90;
        view->viewport.Redraw();
        const auto rgba = surface->ReadPixels();
        int n = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            if (rgba[i] == 255 && rgba[i + 1] == 0 && rgba[i + 2] == 0) ++n;
        return n;
    };
    view->scene.selected_object = -1;
    const int unselected = red_pixels();  // the room's red axis marker
    view->scene.selected_object = 0;
    const int short_reach = red_pixels() - unselected;
    EXPECT_GT(short_reach, 50);
    ASSERT_TRUE(SetLightTailFade(objects.objects[0].light.data(), kKindTr3, FadeForReach(kKindTr3, 4096)));
    EXPECT_GT(red_pixels() - unselected, short_reach * 3 / 2);
}

}  // namespace
}  // namespace vm::view
