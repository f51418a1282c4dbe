// The plan's picture: floors coloured by height, walls, the current room's outline, symbols, the
// box and zone overlays and the way of a reach query, read back from the pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "plan/plan_draw.h"
#include "plan/plan_texts.h"
#include "support/build_fixture.h"

namespace vm::plan {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

struct Drawn {
    ProjectPtr project = NewProject();
    LevelObjects objects;
    PlanModel model;
    PlanCamera camera;
    Image image;
    Drawn() {
        MakeBuildRoom(*project, 1, 4, 6);     // 6 columns × 4 rows at (10, 20)
        MakeBuildRoom(*project, 2, 4, 4, 34);  // at (20, 20), two blocks higher
        project->current_room = 1;
        Tr(project->room(1), 3, 2).floor = 1;
        objects.kind = kKindTr1;
        objects.objects.push_back(ObjectOnSector(objects, *project, ObjectKind::Item, 1, 4, 3, 0));  // Lara
        objects.objects.push_back(ObjectOnSector(objects, *project, ObjectKind::Camera, 2, 2, 2));
        model = PlanOfProject(*project, &objects);
        camera = FitPlan(model, 480, 240);
    }
    void Draw(const PlanLayers& layers = {}) { DrawPlan(model, camera, layers, image); }
    // How many pixels of sector (column, row) of a room show the colour.
    int Count(int room, int column, int row, Colour c) const {
        const PlanRoom& r = model.rooms[std::size_t(room - 1)];
        int n = 0;
        for (int y = int(camera.ScreenY(double(r.z0) + row)); y < int(camera.ScreenY(double(r.z0) + row - 1)); ++y)
            for (int x = int(camera.ScreenX(double(r.x0) + column - 1)); x < int(camera.ScreenX(double(r.x0) + column)); ++x)
                n += image.At(x, y) == c;
        return n;
    }
    // The pixel in the middle of sector (column, row) of a room, 1-based, and a point in it.
    Colour Cell(int room, int column, int row, double fx = 0.5, double fz = 0.5) const {
        const PlanRoom& r = model.rooms[std::size_t(room - 1)];
        return image.At(int(camera.ScreenX(double(r.x0) + column - 1 + fx)),
                        int(camera.ScreenY(double(r.z0) + row - 1 + fz)));
    }
};

TEST(PlanDraw, FloorsByHeightWallsOutlinesAndSymbols) {
    Drawn d;
    d.Draw();
    ASSERT_EQ(d.image.width(), 480);
    ASSERT_EQ(d.image.height(), 240);
    const int low = d.model.low, high = d.model.high;
    EXPECT_EQ(low, 128);
    EXPECT_EQ(high, 136);
    EXPECT_EQ(d.Cell(1, 2, 2), FloorColour(128, low, high));
    EXPECT_EQ(d.Cell(1, 3, 2), FloorColour(132, low, high));
    EXPECT_EQ(d.Cell(2, 2, 3), FloorColour(136, low, high));
    EXPECT_NE(FloorColour(128, low, high), FloorColour(136, low, high));
    EXPECT_EQ(d.Cell(1, 1, 1), kPlanWall);
    EXPECT_EQ(d.image.At(0, 0), kPlanBackground);
    // The current room is outlined in yellow, the other in grey.
    const PlanRoom& r1 = d.model.rooms[0];
    const int mid_y = int(d.camera.ScreenY(double(r1.z0) + 2));
    EXPECT_EQ(d.image.At(int(std::lround(d.camera.ScreenX(double(r1.x0)))), mid_y), kPlanCurrent);
    const PlanRoom& r2 = d.model.rooms[1];
    EXPECT_EQ(d.image.At(int(std::lround(d.camera.ScreenX(double(r2.x0 + r2.nx)))) - 1, mid_y), kPlanOutline);
    // Lara's symbol in her category's colour, the camera's in green.
    EXPECT_EQ(d.Cell(1, 4, 3, 0.45, 0.45), CategoryColour(ObjectCategory::Lara));
    EXPECT_EQ(d.Cell(2, 2, 2), Rgb(80, 220, 80));
    // Made current, room 2 takes the yellow.
    SetCurrentRoom(d.model, 2);
    d.Draw();
    EXPECT_EQ(d.image.At(int(std::lround(d.camera.ScreenX(double(r2.x0 + r2.nx)))) - 1, mid_y), kPlanCurrent);
    // A hovered room gets a white outline.
    PlanLayers hover;
    hover.hover_room = 1;
    d.Draw(hover);
    EXPECT_EQ(d.image.At(int(std::lround(d.camera.ScreenX(double(r1.x0)))), mid_y), kPlanHover);
}

// Boxes laid on room 1: its inner columns 2..3 box 0, 4..5 box 1 (a door's), and room 2's box 2.
PlanBoxes TwoBoxRooms(const PlanModel& m) {
    PlanBoxes b;
    b.kind = kKindTr1;
    b.boxes = {{11, 21, 13, 23, 128, false}, {13, 21, 15, 23, 128, true}, {21, 21, 23, 23, 136, false}};
    b.links = {{0, 1}};
    b.cells.resize(2);
    for (int room = 0; room < 2; ++room) {
        const PlanRoom& r = m.rooms[std::size_t(room)];
        b.cells[std::size_t(room)].assign(std::size_t(r.nx * r.nz), -1);
        for (int c = 1; c + 1 < r.nx; ++c)
            for (int row = 1; row + 1 < r.nz; ++row)
                b.cells[std::size_t(room)][std::size_t(c * r.nz + row)] = room == 1 ? 2 : c < 3 ? 0 : 1;
    }
    for (auto& z : b.zones) z = {1, 1, 2};
    b.zones[kGroundZone2] = {3, 4, 4};
    return b;
}

// The room flags: a swamp tints its floors olive as water tints them blue, a room under the sky
// has a sky-blue frame inside its outline and a windy one a pale one; the line under the mouse
// names them.
TEST(PlanDraw, RoomFlagsAreSeen) {
    Drawn d;
    d.Draw();
    const Colour plain = d.Cell(2, 2, 2, 0.8, 0.8);
    EditorRoom& r2 = d.project->room(2);
    r2.swamp = 1;
    r2.sky = 1;
    r2.wind = 1;
    d.model = PlanOfProject(*d.project, &d.objects);
    d.Draw();
    EXPECT_NE(d.Cell(2, 2, 2, 0.8, 0.8), plain);
    const PlanRoom& r = d.model.rooms[1];
    const int mid_y = int(d.camera.ScreenY(double(r.z0) + 2));
    const int x0 = int(std::lround(d.camera.ScreenX(double(r.x0))));
    EXPECT_EQ(d.image.At(x0 + 2, mid_y), Rgb(150, 210, 255));
    EXPECT_EQ(d.image.At(x0 + 4, mid_y), Rgb(235, 235, 235));
    const std::string line = HoverText(d.model, PlanHit{2, 2, 2}, {});
    EXPECT_NE(line.find(", niebo, wiatr, bagno"), std::string::npos) << line;
}

TEST(PlanDraw, BoxesZonesAndDoorBoxes) {
    Drawn d;
    const PlanBoxes boxes = TwoBoxRooms(d.model);
    PlanLayers layers;
    layers.boxes = &boxes;
    layers.overlay = Overlay::kBoxes;
    d.Draw(layers);
    const int low = d.model.low, high = d.model.high;
    EXPECT_EQ(d.Cell(1, 2, 2, 0.3, 0.5), Mix(FloorColour(128, low, high), BoxColour(0), 190));
    EXPECT_EQ(d.Cell(1, 3, 2, 0.5, 0.3), Mix(FloorColour(132, low, high), BoxColour(0), 190));
    EXPECT_EQ(d.Cell(2, 2, 2, 0.2, 0.5), Mix(FloorColour(136, low, high), BoxColour(2), 190));
    EXPECT_NE(BoxColour(0), BoxColour(1));
    // The door's box is crossed in red: the sector's diagonal.
    EXPECT_GT(d.Count(1, 4, 2, kPlanBlockable), 40);
    EXPECT_GT(d.Count(1, 5, 3, kPlanBlockable), 40);
    EXPECT_EQ(d.Count(1, 2, 2, kPlanBlockable), 0);
    // Between boxes 0 and 1 a dark edge.
    EXPECT_EQ(d.Cell(1, 4, 2, 0.0, 0.3), Rgb(10, 10, 10));
    // A wall keeps its colour under the overlay.
    EXPECT_EQ(d.Cell(1, 1, 1), kPlanWall);

    // Zones of ground zone 2: boxes 1 and 2 share zone 4.
    layers.overlay = Overlay::kZones;
    layers.zone_array = kGroundZone2;
    d.Draw(layers);
    EXPECT_EQ(d.Cell(1, 2, 2, 0.3, 0.5), Mix(FloorColour(128, low, high), ZoneColour(3), 215));
    EXPECT_EQ(d.Cell(2, 2, 2, 0.2, 0.5), Mix(FloorColour(136, low, high), ZoneColour(4), 215));
    EXPECT_NE(ZoneColour(3), ZoneColour(4));
    // No overlay: the floors alone.
    layers.overlay = Overlay::kNone;
    d.Draw(layers);
    EXPECT_EQ(d.Cell(1, 2, 2, 0.3, 0.5), FloorColour(128, low, high));
}

// What the 3D view lays on a room's floor is what the plan mixes into its sectors.
TEST(PlanDraw, TheOverlaysMarksForThe3DView) {
    Drawn d;
    const PlanBoxes boxes = TwoBoxRooms(d.model);
    PlanLayers layers;
    layers.boxes = &boxes;
    for (const OverlayMark& none : OverlayMarks(d.model, layers, 1)) EXPECT_FALSE(none.shown);  // no overlay
    layers.overlay = Overlay::kBoxes;
    std::vector<OverlayMark> marks = OverlayMarks(d.model, layers, 1);
    ASSERT_EQ(marks.size(), 24u);
    const OverlayMark& m = marks[std::size_t(SectorOffset(4, 2, 2))];
    EXPECT_TRUE(m.shown);
    EXPECT_EQ(m.colour, BoxColour(0));
    EXPECT_EQ(m.floor, 128);
    EXPECT_FALSE(m.blockable);
    EXPECT_TRUE(marks[std::size_t(SectorOffset(4, 4, 2))].blockable);
    EXPECT_FALSE(marks[0].shown);  // a wall
    layers.overlay = Overlay::kZones;
    layers.zone_array = kGroundZone2;
    marks = OverlayMarks(d.model, layers, 2);
    EXPECT_EQ(marks[std::size_t(SectorOffset(4, 2, 2))].colour, ZoneColour(4));
    EXPECT_EQ(marks[std::size_t(SectorOffset(4, 2, 2))].floor, 136);
    EXPECT_TRUE(OverlayMarks(d.model, layers, 3).empty());
}

TEST(PlanDraw, TheWayBoxByBoxAndWhereItBreaks) {
    Drawn d;
    const PlanBoxes boxes = TwoBoxRooms(d.model);
    PlanReach q;
    q.from = {0, 1, 1};  // room 1, column 2, row 2
    q.to = {0, 4, 2};
    q.result.reachable = true;
    q.result.path = {0, 1};
    PlanLayers layers;
    layers.boxes = &boxes;
    layers.reach = &q;
    d.Draw(layers);
    // The second box framed in green, the goal crossed in green.
    const Image reachable = d.image;
    EXPECT_EQ(d.Cell(1, 5, 3, 0.98, 0.5), kPlanPath);
    EXPECT_EQ(d.Cell(1, 5, 3), kPlanPath);
    // Broken into box 2: its frame and the goal in red.
    q.result.reachable = false;
    q.result.path = {0};
    q.result.break_from = 0;
    q.result.break_to = 1;
    q.result.reason = ReachBreak::kStep;
    d.Draw(layers);
    EXPECT_EQ(d.Cell(1, 5, 3, 0.98, 0.5), kPlanBreak);
    EXPECT_EQ(d.Cell(1, 5, 3), kPlanBreak);
    // A start picked without a goal: a green ring round it.
    PlanLayers start;
    start.reach_start = {1, 1, 1};
    d.Draw(start);
    const PlanRoom& r2 = d.model.rooms[1];
    const double cx = d.camera.ScreenX(double(r2.x0) + 1.5), cy = d.camera.ScreenY(double(r2.z0) + 1.5);
    const double radius = std::clamp(d.camera.scale * 0.35, 4.0, 14.0);
    EXPECT_EQ(d.image.At(int(cx + radius - 2.5), int(cy)), kPlanPath);
}

TEST(PlanRaster, ClipsEverythingToThePicture) {
    Image img(20, 10, Rgb(1, 2, 3));
    img.FillRect(-5, -5, 3, 3, Rgb(255, 0, 0));
    EXPECT_EQ(img.At(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(img.At(3, 3), Rgb(1, 2, 3));
    img.Line(-100, 5, 100, 5, Rgb(0, 255, 0), 3);
    EXPECT_EQ(img.At(10, 5), Rgb(0, 255, 0));
    EXPECT_EQ(img.At(10, 4), Rgb(0, 255, 0));
    EXPECT_EQ(img.At(10, 7), Rgb(1, 2, 3));
    img.Disc(19, 9, 50, Rgb(0, 0, 255));
    EXPECT_EQ(img.At(0, 9), Rgb(0, 0, 255));
    img.Text(-2, 8, "123", Rgb(9, 9, 9), 3);
    img.BlendRect(0, 0, 100, 100, Rgb(255, 255, 255), 255);
    EXPECT_EQ(img.At(19, 9), Rgb(255, 255, 255));
    const std::vector<uint8_t> rgba = img.Rgba();
    ASSERT_EQ(rgba.size(), 20u * 10u * 4u);
    EXPECT_EQ(rgba[3], 255);
    EXPECT_EQ(Mix(Rgb(0, 0, 0), Rgb(255, 255, 255), 128), Rgb(128, 128, 128));
    EXPECT_EQ(Image::TextWidth("12"), 7);
}

}  // namespace
}  // namespace vm::plan
