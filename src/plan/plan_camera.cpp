#include "plan/plan_camera.h"

#include <algorithm>
#include <cmath>

namespace vm::plan {
namespace {
constexpr double kMarginPixels = 12;
}

PlanCamera FitPlan(const PlanModel& m, int width, int height) {
    PlanCamera c;
    c.width = std::max(width, 1);
    c.height = std::max(height, 1);
    if (m.Empty()) return c;
    c.cx = (m.min_x + m.max_x) / 2;
    c.cz = (m.min_z + m.max_z) / 2;
    const double w = std::max(m.max_x - m.min_x, 1.0), h = std::max(m.max_z - m.min_z, 1.0);
    const double sx = (c.width - 2 * kMarginPixels) / w, sz = (c.height - 2 * kMarginPixels) / h;
    c.scale = std::clamp(std::min(sx, sz), kMinPlanScale, kMaxPlanScale);
    return c;
}

void ResizePlan(PlanCamera& c, int width, int height) {
    c.width = std::max(width, 1);
    c.height = std::max(height, 1);
}

void PanPlan(PlanCamera& c, double dx, double dy) {
    c.cx -= dx / c.scale;
    c.cz += dy / c.scale;
}

void ZoomPlan(PlanCamera& c, int steps, double px, double py) {
    if (steps == 0) return;
    const double wx = c.WorldX(px), wz = c.WorldZ(py);
    c.scale = std::clamp(c.scale * std::pow(kPlanZoomStep, steps), kMinPlanScale, kMaxPlanScale);
    // The world point under the mouse stays under it.
    c.cx = wx - (px - c.width / 2.0) / c.scale;
    c.cz = wz + (py - c.height / 2.0) / c.scale;
}

void ShowRoom(PlanCamera& c, const PlanRoom& r) {
    const double x0 = double(r.x0), z0 = double(r.z0), x1 = x0 + r.nx, z1 = z0 + r.nz;
    const double fit = std::min((c.width - 2 * kMarginPixels) / std::max(1.0, x1 - x0),
                                (c.height - 2 * kMarginPixels) / std::max(1.0, z1 - z0));
    if (fit < c.scale) c.scale = std::max(fit, kMinPlanScale);
    const bool inside = c.ScreenX(x0) >= 0 && c.ScreenX(x1) <= c.width && c.ScreenY(z1) >= 0 && c.ScreenY(z0) <= c.height;
    if (inside) return;
    c.cx = (x0 + x1) / 2;
    c.cz = (z0 + z1) / 2;
}

}  // namespace vm::plan
