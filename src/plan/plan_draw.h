#pragma once
// The picture of the plan: rooms filled by floor height with their outlines and numbers, walls,
// links (side passages cyan, openings below magenta, above orange, as the 3D view outlines them),
// trigger sectors, objects as symbols, the current room in yellow; over it, when asked, the boxes
// (a colour each, overlaps as links, door boxes crossed in red) or the zones of one zone array,
// and the way a creature would take.
#include "level/reach.h"
#include "plan/plan_boxes.h"
#include "plan/plan_camera.h"
#include "plan/plan_model.h"
#include "plan/plan_raster.h"

namespace vm::plan {

enum class Overlay : uint8_t { kNone, kBoxes, kZones };

// A reach query as the plan shows it: its two sectors and its answer.
struct PlanReach {
    GridSector from, to;  // 0-based room, column, row
    ReachResult result;
};

struct PlanLayers {
    Overlay overlay = Overlay::kNone;
    int zone_array = kGroundZone1;    // the zone array drawn by kZones (flipped arrays included)
    const PlanBoxes* boxes = nullptr;  // the overlay's boxes and the reach's (none: neither is drawn)
    const PlanReach* reach = nullptr;  // the way to draw; none for none
    int selected_object = -1;          // index in the objects list, -1 none
    int hover_room = 0;                // 1-based, 0 none: outlined in white
    // A start picked for a reach query whose goal is not picked yet (0-based room; -1 none).
    GridSector reach_start{-1, 0, 0};
};

// The colours the plan uses, for the window's legend and the tests.
constexpr Colour kPlanBackground = Rgb(24, 24, 28);
constexpr Colour kPlanWall = Rgb(72, 72, 76);
constexpr Colour kPlanOutline = Rgb(150, 150, 160);
constexpr Colour kPlanCurrent = Rgb(255, 230, 0);
constexpr Colour kPlanHover = Rgb(255, 255, 255);
constexpr Colour kPlanSideLink = Rgb(0, 255, 255);
constexpr Colour kPlanBelowLink = Rgb(255, 0, 255);
constexpr Colour kPlanAboveLink = Rgb(255, 150, 0);
constexpr Colour kPlanTrigger = Rgb(255, 90, 200);
constexpr Colour kPlanBlockable = Rgb(255, 40, 40);
constexpr Colour kPlanPath = Rgb(60, 255, 90);
constexpr Colour kPlanBreak = Rgb(255, 40, 40);

// The fill of an open sector whose floor lies at `floor` clicks in a plan whose floors run from
// low to high: deep blue at the bottom through green to yellow and orange at the top.
Colour FloorColour(int floor, int low, int high);
// The symbol colour of an item of the category, as the 3D view's markers.
Colour CategoryColour(ObjectCategory category);

// What the overlay lays on each sector of a room (1-based), by sector, for the 3D view: the
// colour the plan mixes into the sector, the floor of its box (world clicks, upwards) and whether
// a door closes it; nothing shown on walls and sectors without a box, and none without an overlay.
struct OverlayMark {
    bool shown = false;
    Colour colour = 0;
    int floor = 0;
    bool blockable = false;
};
std::vector<OverlayMark> OverlayMarks(const PlanModel& model, const PlanLayers& layers, int room);

// Draws the plan as the camera sees it into `image`, which takes the camera's size.
void DrawPlan(const PlanModel& model, const PlanCamera& camera, const PlanLayers& layers, Image& image);

}  // namespace vm::plan
