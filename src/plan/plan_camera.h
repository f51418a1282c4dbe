#pragma once
// Where the plan looks: the world point in the middle of the picture and how many pixels a
// sector takes. x runs to the right, z (the rows) upwards, as the 3D view from above shows them.
#include "plan/plan_model.h"

namespace vm::plan {

constexpr double kMinPlanScale = 0.5;   // pixels per sector
constexpr double kMaxPlanScale = 96.0;
constexpr double kPlanZoomStep = 1.25;  // one wheel notch

struct PlanCamera {
    double cx = 0, cz = 0;  // world sectors at the middle of the picture
    double scale = 16;      // pixels per sector
    int width = 0, height = 0;

    double ScreenX(double x) const { return width / 2.0 + (x - cx) * scale; }
    double ScreenY(double z) const { return height / 2.0 - (z - cz) * scale; }
    double WorldX(double px) const { return cx + (px - width / 2.0) / scale; }
    double WorldZ(double py) const { return cz - (py - height / 2.0) / scale; }
};

// The whole plan in a picture of width × height pixels, with a margin; a plan without rooms
// looks at the origin.
PlanCamera FitPlan(const PlanModel& model, int width, int height);
// The same picture at another size: the middle stays.
void ResizePlan(PlanCamera& camera, int width, int height);
// The picture follows the mouse by (dx, dy) pixels.
void PanPlan(PlanCamera& camera, double dx, double dy);
// `steps` wheel notches (positive: nearer) about the pixel (px, py), which keeps its world point.
void ZoomPlan(PlanCamera& camera, int steps, double px, double py);
// Brings the room into view: its middle to the middle of the picture when any of it lies
// outside, at the same scale (smaller when the room does not fit).
void ShowRoom(PlanCamera& camera, const PlanRoom& room);

}  // namespace vm::plan
