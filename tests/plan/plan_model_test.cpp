// The plan model: rooms as rectangles of world sectors with their floors, links and triggers, the
// objects as symbols, what lies under a point, the current room; the camera and the mouse.
#include <gtest/gtest.h>

#include "plan/plan_camera.h"
#include "plan/plan_input.h"
#include "plan/plan_model.h"
#include "plan/plan_texts.h"
#include "support/build_fixture.h"

namespace vm::plan {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

// Room 1 (5 columns × 4 rows) at (10, 20), room 2 (3 × 3) at (20, 20) one block higher, room 3
// (4 × 4) lying under room 1's corner at (12, 21), two blocks lower.
struct ThreeRooms {
    ProjectPtr project = NewProject();
    LevelObjects objects;
    ThreeRooms() {
        MakeBuildRoom(*project, 1, 4, 5);
        MakeBuildRoom(*project, 2, 3, 3, 33);
        EditorRoom& r3 = MakeBuildRoom(*project, 3, 4, 4, 30);
        r3.pos_x = 12;
        r3.pos_z = 21;
        project->current_room = 1;
        EditorRoom& r1 = project->room(1);
        r1.name.set("Hala");
        // Column 2, row 2: a step of one click; column 3, row 2 a block up with a two-click step.
        Ed(r1, 2, 2).floor_shape = 4;
        Tr(r1, 3, 2).floor = 1;
        Ed(r1, 3, 2).floor_shape = 3;
        // Links: a side passage, an opening below and one above.
        Ed(r1, 5, 2).portal_mark = 2;
        Tr(r1, 5, 2).room_above = 1;
        Tr(r1, 4, 3).room_below = 2;
        Tr(r1, 2, 3).room_above = 1;
        objects.kind = kKindTr2;
        SectorTriggers t;
        t.room = 1, t.column = 4, t.row = 2;
        t.triggers.push_back(Trigger{});
        objects.triggers.push_back(t);
        SectorTriggers empty;  // a list without triggers marks nothing
        empty.room = 1, empty.column = 2, empty.row = 2;
        objects.triggers.push_back(empty);
        LevelObject lara = ObjectOnSector(objects, *project, ObjectKind::Item, 1, 2, 2, 0);
        lara.angle = 0x4000;
        objects.objects.push_back(lara);
        objects.objects.push_back(ObjectOnSector(objects, *project, ObjectKind::Light, 2, 2, 2));
    }
};

TEST(PlanModel, RoomsAsRectanglesOfSectorsWithTheirFloorsAndLinks) {
    ThreeRooms t;
    const PlanModel m = PlanOfProject(*t.project, &t.objects);
    ASSERT_EQ(m.rooms.size(), 3u);
    const PlanRoom& r1 = m.rooms[0];
    EXPECT_EQ(r1.number, 1);
    EXPECT_EQ(r1.x0, 10);
    EXPECT_EQ(r1.z0, 20);
    EXPECT_EQ(r1.nx, 5);
    EXPECT_EQ(r1.nz, 4);
    EXPECT_EQ(r1.bottom, 32 * 4);
    EXPECT_EQ(r1.top, 35 * 4);
    EXPECT_EQ(r1.name, "Hala");
    EXPECT_EQ(m.rooms[1].x0, 20);
    EXPECT_EQ(m.rooms[1].bottom, 33 * 4);
    struct Case {
        int column, row;  // 1-based
        bool wall;
        int floor;        // clicks (-1: a wall's is not looked at)
        uint8_t links;
        bool trigger;
    };
    const Case cases[] = {
        {1, 1, true, -1, 0, false},                     // the outer ring is wall
        {2, 2, false, 129, 0, false},                   // one click of step
        {3, 2, false, 134, 0, false},                   // a block and two clicks
        {4, 2, false, 128, 0, true},                    // the trigger
        {5, 2, true, -1, kLinkSide, false},             // the passage in the wall
        {4, 3, false, 128, kLinkBelow, false},
        {2, 3, false, 128, kLinkAbove, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
        const PlanCell& cell = r1.At(c.column - 1, c.row - 1);
        EXPECT_EQ(cell.wall, c.wall);
        if (c.floor >= 0) {
            EXPECT_EQ(cell.floor, c.floor);
        }
        EXPECT_EQ(cell.links, c.links);
        EXPECT_EQ(cell.trigger, c.trigger);
    }
    // Floors of open sectors only: room 3's bottom, room 2's floor one block up... and the step.
    EXPECT_EQ(m.low, 30 * 4);
    EXPECT_EQ(m.high, 134);
    EXPECT_DOUBLE_EQ(m.min_x, 10);
    EXPECT_DOUBLE_EQ(m.max_x, 23);
    EXPECT_DOUBLE_EQ(m.max_z, 25);
    // The objects: in the middle of their sectors, in world sectors.
    ASSERT_EQ(m.symbols.size(), 2u);
    EXPECT_EQ(m.symbols[0].kind, SymbolKind::Item);
    EXPECT_EQ(m.symbols[0].category, ObjectCategory::Lara);
    EXPECT_DOUBLE_EQ(m.symbols[0].x, 11.5);
    EXPECT_DOUBLE_EQ(m.symbols[0].z, 21.5);
    EXPECT_EQ(m.symbols[0].angle, 0x4000);
    EXPECT_EQ(m.symbols[0].object, 0);
    EXPECT_EQ(m.symbols[1].kind, SymbolKind::Light);
    EXPECT_DOUBLE_EQ(m.symbols[1].x, 21.5);
    EXPECT_EQ(m.symbols[1].room, 2);
}

TEST(PlanModel, WhatLiesUnderAPointTheCurrentRoomOverTheOthers) {
    ThreeRooms t;
    PlanModel m = PlanOfProject(*t.project, &t.objects);
    ASSERT_EQ(m.current_room, 1);
    // Room 3 lies under room 1's corner: the current room wins there, then the higher room.
    struct Case {
        double x, z;
        int current;
        PlanHit hit;
    };
    const Case cases[] = {
        {10.5, 20.5, 1, {1, 1, 1}},
        {13.2, 22.7, 1, {1, 4, 3}},   // room 1 over room 3
        {13.2, 22.7, 3, {3, 2, 2}},   // room 3 made current
        {13.2, 22.7, 2, {1, 4, 3}},   // room 1 lies higher than room 3
        {15.5, 24.5, 1, {3, 4, 4}},   // only room 3
        {22.9, 22.9, 1, {2, 3, 3}},
        {9.9, 20.5, 1, {0, 0, 0}},    // outside every room
        {15.0, 20.5, 1, {0, 0, 0}},   // the edge past room 1's last column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << " current " << c.current);
        SetCurrentRoom(m, c.current);
        const PlanHit h = HitTest(m, c.x, c.z);
        EXPECT_EQ(h.room, c.hit.room);
        EXPECT_EQ(h.column, c.hit.column);
        EXPECT_EQ(h.row, c.hit.row);
    }
    // The current room is drawn last, and a room that is not there is none.
    SetCurrentRoom(m, 2);
    EXPECT_EQ(m.order.back(), 1);
    SetCurrentRoom(m, 9);
    EXPECT_EQ(m.current_room, 0);
    // The symbol under a point, within the radius only.
    EXPECT_EQ(SymbolAt(m, 11.6, 21.4, 0.3), 0);
    EXPECT_EQ(SymbolAt(m, 12.2, 21.5, 0.3), -1);
}

// A flipmap: room 4 is room 1's alternate, at its place. As the level starts the plan shows room
// 1 there; flipped, room 4 in its place; the room being edited is shown either way. The lights
// and static meshes of a room not shown are neither drawn nor found; its items and sound sources
// are, in its alternate's place.
TEST(PlanModel, AnAlternateStandsInItsRoomsPlaceOnlyWhenFlipped) {
    ThreeRooms t;
    EditorRoom& alt = MakeBuildRoom(*t.project, 4, 4, 5);
    alt.pos_x = t.project->room(1).pos_x;
    alt.pos_z = t.project->room(1).pos_z;
    t.project->current_room = 2;
    ASSERT_TRUE(LinkAlternate(t.objects, *t.project, 1, 4).done);
    LevelObject s = ObjectOnSector(t.objects, *t.project, ObjectKind::Static, 4, 3, 3, 5);
    t.objects.objects.push_back(s);
    t.objects.objects.push_back(ObjectOnSector(t.objects, *t.project, ObjectKind::Sound, 1, 4, 3, 2));
    // Room 1's light belongs to its data and goes with it; its sound source stays in both states.
    t.objects.objects.push_back(ObjectOnSector(t.objects, *t.project, ObjectKind::Light, 1, 5, 3));
    struct Case {
        bool flipped;
        int current;
        int room_at;    // the room under (12.5, 22.5)
        bool static_found, light_found;
    } cases[] = {
        {false, 2, 1, false, true},
        {true, 2, 4, true, false},
        {false, 4, 4, true, false},  // the alternate being edited
        {true, 1, 1, false, true},   // the base room being edited
    };
    for (const Case& c : cases) {
        PlanModel m = PlanOfProject(*t.project, &t.objects, c.flipped);
        SetCurrentRoom(m, c.current);
        EXPECT_EQ(HitTest(m, 12.5, 22.5).room, c.room_at) << c.flipped << " " << c.current;
        EXPECT_EQ(SymbolAt(m, 12.5, 22.5, 0.2) == 2, c.static_found) << c.flipped << " " << c.current;
        EXPECT_EQ(SymbolAt(m, 13.5, 22.5, 0.2), 3) << c.flipped << " " << c.current;
        EXPECT_EQ(SymbolAt(m, 14.5, 22.5, 0.2) == 4, c.light_found) << c.flipped << " " << c.current;
        ASSERT_EQ(m.symbols.size(), 5u);
        EXPECT_EQ(m.symbols[2].kind, SymbolKind::Static);
        EXPECT_EQ(m.symbols[3].kind, SymbolKind::Sound);
    }
}

// A level file's alternate rooms likewise: the room naming its alternate is drawn as the level
// starts, the alternate flipped (the first room's standing out as the state has it).
TEST(PlanModel, ALevelsAlternateStandsInPlaceWhenFlipped) {
    LevelPtr level = NewLevel();
    level->kind = kKindTr1;
    level->num_rooms = 3;
    for (int i = 0; i < 3; ++i) {
        TrRoom& r = level->rooms[std::size_t(i)];
        r.x = i == 2 ? 4096 : 0;
        r.num_x_sectors = r.num_z_sectors = 3;
        r.alternate_room = -1;
    }
    level->rooms[0].alternate_room = 1;
    for (bool flipped : {false, true}) {
        const PlanModel m = PlanOfLevel(*level, flipped);
        EXPECT_EQ(m.current_room, flipped ? 2 : 1);
        EXPECT_EQ(HitTest(m, 1.5, 1.5).room, flipped ? 2 : 1) << flipped;
        EXPECT_EQ(HitTest(m, 5.5, 1.5).room, 3) << flipped;
        EXPECT_EQ(m.order.size(), 2u);
    }
}

TEST(PlanModel, EmptyProjectAndRoomsWithoutObjects) {
    auto p = NewProject();
    PlanModel m = PlanOfProject(*p, nullptr);
    EXPECT_TRUE(m.Empty());
    EXPECT_EQ(m.current_room, 0);
    EXPECT_EQ(HitTest(m, 0, 0).room, 0);
    const PlanCamera c = FitPlan(m, 100, 50);
    EXPECT_EQ(c.width, 100);
    ThreeRooms t;
    m = PlanOfProject(*t.project, nullptr);
    EXPECT_TRUE(m.symbols.empty());
    EXPECT_FALSE(m.rooms[0].At(3, 1).trigger);
}

TEST(PlanCamera, FitsTheWholePlanAndZoomsAboutTheMouse) {
    ThreeRooms t;
    const PlanModel m = PlanOfProject(*t.project, nullptr);
    PlanCamera c = FitPlan(m, 400, 300);
    // Every room's corner lies inside the picture.
    for (const PlanRoom& r : m.rooms) {
        EXPECT_GE(c.ScreenX(double(r.x0)), 0);
        EXPECT_LE(c.ScreenX(double(r.x0 + r.nx)), 400);
        EXPECT_GE(c.ScreenY(double(r.z0 + r.nz)), 0);
        EXPECT_LE(c.ScreenY(double(r.z0)), 300);
    }
    // Rows run upwards: a higher z is higher in the picture.
    EXPECT_LT(c.ScreenY(25), c.ScreenY(20));
    const double wx = c.WorldX(100), wz = c.WorldZ(80), before = c.scale;
    ZoomPlan(c, 2, 100, 80);
    EXPECT_NEAR(c.scale, before * kPlanZoomStep * kPlanZoomStep, 1e-9);
    EXPECT_NEAR(c.WorldX(100), wx, 1e-9);
    EXPECT_NEAR(c.WorldZ(80), wz, 1e-9);
    ZoomPlan(c, 100, 0, 0);
    EXPECT_DOUBLE_EQ(c.scale, kMaxPlanScale);
    ZoomPlan(c, -200, 0, 0);
    EXPECT_DOUBLE_EQ(c.scale, kMinPlanScale);
    // Panning moves the world with the mouse.
    c = FitPlan(m, 400, 300);
    const double x = c.WorldX(200), z = c.WorldZ(150);
    PanPlan(c, 30, -20);
    EXPECT_NEAR(c.WorldX(230), x, 1e-9);
    EXPECT_NEAR(c.WorldZ(130), z, 1e-9);
    // A room out of sight is brought to the middle; one in sight stays where it is.
    c.scale = 40;
    c.cx = 0, c.cz = 0;
    ShowRoom(c, m.rooms[1]);
    EXPECT_DOUBLE_EQ(c.cx, 21.5);
    EXPECT_DOUBLE_EQ(c.cz, 21.5);
    ShowRoom(c, m.rooms[1]);
    EXPECT_DOUBLE_EQ(c.cx, 21.5);
}

TEST(PlanMouse, AClickStaysWithinTheSlopAndADragPans) {
    PlanCamera c;
    c.width = 200, c.height = 100, c.scale = 10;
    PlanMouse mouse;
    mouse.Press(50, 50);
    EXPECT_FALSE(mouse.Move(c, 52, 53));
    EXPECT_TRUE(mouse.Release(c, 53, 52));
    EXPECT_DOUBLE_EQ(c.cx, 0);
    mouse.Press(50, 50);
    EXPECT_TRUE(mouse.Move(c, 70, 50));
    EXPECT_TRUE(mouse.Dragging());
    EXPECT_FALSE(mouse.Release(c, 80, 40));
    EXPECT_DOUBLE_EQ(c.cx, -3);  // 30 pixels right: the world moved with it
    EXPECT_DOUBLE_EQ(c.cz, -1);
    EXPECT_FALSE(mouse.Move(c, 90, 90));  // no button held
}

TEST(PlanTarget, TheObjectUnderTheMouseAndTheSector) {
    ThreeRooms t;
    const PlanModel m = PlanOfProject(*t.project, &t.objects);
    const PlanCamera c = FitPlan(m, 400, 300);
    PlanTarget on = TargetAt(m, c, c.ScreenX(11.5), c.ScreenY(21.5));
    EXPECT_EQ(on.object, 0);
    EXPECT_EQ(on.hit.room, 1);
    EXPECT_EQ(on.hit.column, 2);
    PlanTarget off = TargetAt(m, c, c.ScreenX(13.5), c.ScreenY(20.5));
    EXPECT_EQ(off.object, -1);
    EXPECT_EQ(off.hit.column, 4);
    EXPECT_EQ(off.hit.row, 1);
}

TEST(PlanTexts, TheRoomUnderTheMouseInPolish) {
    ThreeRooms t;
    const PlanModel m = PlanOfProject(*t.project, &t.objects);
    EXPECT_EQ(HoverText(m, {1, 3, 2}, {}), "Pomieszczenie 1 \u201EHala\u201D, K3 R2, podłoga 134 kliki");
    EXPECT_EQ(HoverText(m, {1, 5, 2}, {}), "Pomieszczenie 1 \u201EHala\u201D, K5 R2, ściana, przejście");
    EXPECT_EQ(HoverText(m, {1, 4, 2}, {}), "Pomieszczenie 1 \u201EHala\u201D, K4 R2, podłoga 128 klików, wyzwalacz");
    EXPECT_EQ(HoverText(m, {0, 0, 0}, {}), "");
    const std::pair<int, const char*> plural[] = {{1, "1 klik"}, {2, "2 kliki"}, {4, "4 kliki"}, {5, "5 klików"},
                                                  {12, "12 klików"}, {22, "22 kliki"}, {-3, "-3 kliki"}};
    for (const auto& [n, text] : plural) EXPECT_EQ(Clicks(n), text);
}

}  // namespace
}  // namespace vm::plan
