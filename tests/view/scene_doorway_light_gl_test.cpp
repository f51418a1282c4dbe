// The lit preview on a headless GL context shows the vertex light the build writes: light through
// a doorway, shadows and ambient occlusion where the build has them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "compile/floor_boxes.h"
#include "compile/lighting.h"
#include "compile/side_files.h"
#include "level/light_records.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/doorway.h"
#include "project/room_grid.h"
#include "support/build_fixture.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "grey_tile.h"
#include "window_point.h"

namespace vm::view {
namespace {

constexpr int kSize = 300;
constexpr int kGrey = 100;  // the solid tile of these tests

// Two dark 8 x 8 rooms side by side along x (room 1 at x = 10 blocks, room 2 at 16, their walls
// overlapping by two sectors), a doorway two sectors wide between them (rows 4 and 5, the portal
// at x = 17 blocks) and a light in room 1 a block from it. The view shows room 2.
class DoorwayLightGl : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        kind = GetParam();
        std::string why;
        surface = HeadlessSurface::Create(kSize, kSize, &why);
        if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        built = std::make_unique<test::CompiledProject>(kind);
        EditorProject& p = *built->project;
        for (int n = 1; n <= 2; ++n) {
            p.room_count = uint8_t(n);
            InitRoomGrid(p, n, 8, 8, 32, 3);
            EditorRoom& r = p.room(n);
            r.pos_x = n == 1 ? 10 : 16;
            r.pos_z = 10;
            for (int k = 0; k < r.sector_count(); ++k) {
                std::fill(std::begin(r.sectors[k].floor_lights), std::end(r.sectors[k].floor_lights), 28);
                std::fill(std::begin(r.sectors[k].ceiling_lights), std::end(r.sectors[k].ceiling_lights), 28);
            }
        }
        p.current_room = 1;
        ASSERT_EQ(MakeDoorway(p, {SectorIndex(8, 8, 4), 2, 0}).message, "");
        p.current_room = 2;
        objects.kind = kind;
        LevelObject light;
        light.kind = ObjectKind::Light;
        light.room = 1;
        light.x = 6 * 1024;
        light.z = 4 * 1024;
        light.y = -1536;
        light.light = NewLightTail(kind, 8191, FadeForReach(kind, 6144));
        objects.objects.push_back(light);

        view = std::make_unique<EditorView>(&p);
        view->viewport.AttachSurface(surface.get());
        test::UploadGreySolidTile(kGrey);
        view->scene.objects_kind = kind;
        view->scene.light_objects = &objects;
        view->scene.lighting = kLightingComputed;
        view->scene.draw_mode = kDrawSolid;
        view->scene.current_room = 2;
        view->scene.neighbour_room = 2;
    }

    // Builds the rooms as the build does (the objects through the items file) and lights them.
    void Build(const LightingOptions& options) {
        built->Compile();
        NormalizeLevelTables(*built->level);
        ASSERT_EQ(ApplyItemsFile(WriteItemsFile(objects, *built->project, kind, "test.itm"), "test.itm", *built->level),
                  kItemsDone);
        LightLevel(*built->level, options);
    }
    // The built floor vertex of room 2 at grid corner (column, row), relative.
    VertexLight BuiltFloor(int column, int row) {
        const TrRoom& r = built->level->rooms[1];
        for (int i = 0; i < r.num_vertices; ++i) {
            const TrVertex8& v = r.vertices8[std::size_t(i)];
            if (v.x == column * 1024 && v.z == row * 1024 && v.y == r.y_bottom - 1)
                return {v.lighting, kind == kKindTr3 ? r.vertices12[std::size_t(i)].lighting2 : uint16_t(0)};
        }
        ADD_FAILURE() << "no floor vertex at " << column << ", " << row;
        return {};
    }
    // The tile as the game draws it under a vertex light (red).
    int GameRed(const VertexLight& v) { return int(std::min(255.0, kGrey * GameBrightness(kind, v).r)); }

    // The red of room 2's floor seen from straight above, right beside grid corner (column, row)
    // inside the sector towards higher columns and rows.
    int ViewFloor(int column, int row) {
        view->CenterOnRoom();
        view->viewport.rotation_x = 90;
        view->viewport.Redraw();
        const EditorRoom& m = built->project->room(2);
        int wx, wy;
        EXPECT_TRUE(test::WindowPoint(*view, kSize, m.pos_x + column + 0.02, m.pos_y, -(m.pos_z + row + 0.02), wx, wy));
        const auto rgba = surface->ReadPixels();
        return rgba[(std::size_t(wy) * kSize + std::size_t(wx)) * 4];
    }

    int kind = 0;
    std::unique_ptr<HeadlessSurface> surface;
    std::unique_ptr<test::CompiledProject> built;
    LevelObjects objects;
    std::unique_ptr<EditorView> view;
};

// The floor of room 2 behind the doorway: brightened by the light of room 1 in the view as the
// build's vertex values say, beyond the fade and out of the doorway's sight as dark as unlit.
TEST_P(DoorwayLightGl, ALightBesideADoorwayBrightensTheNextRoomAsBuilt) {
    Build({false, true, 0.0});
    const VertexLight dark = LitVertex(FlatBrightness(28), {});
    struct Corner {
        int column, row;
        bool lit;
    };
    for (const Corner& c : {Corner{2, 4, true}, Corner{3, 4, true}, Corner{3, 5, true}, Corner{4, 4, true},
                            Corner{6, 4, false}, Corner{2, 1, false}}) {
        SCOPED_TRACE("corner " + std::to_string(c.column) + ", " + std::to_string(c.row));
        const VertexLight v = BuiltFloor(c.column, c.row);
        if (c.lit) EXPECT_GT(GameRed(v), GameRed(dark) + 15);
        else EXPECT_EQ(GameRed(v), GameRed(dark));
        EXPECT_NEAR(ViewFloor(c.column, c.row), GameRed(v), 3);
    }
}

// With shadows and occlusion on in the build, the view shows the same vertex light.
TEST_P(DoorwayLightGl, WithShadowsAndOcclusionTheViewMatchesTheBuild) {
    const LightingOptions options = {true, true, 0.5};
    view->scene.light_options = options;
    Build(options);
    int differs_from_plain = 0;
    for (int column = 2; column <= 6; ++column)
        for (int row = 1; row <= 6; ++row) {
            SCOPED_TRACE("corner " + std::to_string(column) + ", " + std::to_string(row));
            const VertexLight v = BuiltFloor(column, row);
            const int seen = ViewFloor(column, row);
            EXPECT_NEAR(seen, GameRed(v), 3);
            if (std::abs(GameRed(v) - GameRed(LitVertex(FlatBrightness(28), {}))) > 3) ++differs_from_plain;
        }
    EXPECT_GT(differs_from_plain, 6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DoorwayLightGl, ::testing::Values(kKindTr1, kKindTr2, kKindTr3));

}  // namespace
}  // namespace vm::view
