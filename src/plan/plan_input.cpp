#include "plan/plan_input.h"

#include <algorithm>
#include <cstdlib>

namespace vm::plan {

void PlanMouse::Press(int x, int y) {
    pressed_ = true;
    dragged_ = false;
    press_x_ = last_x_ = x;
    press_y_ = last_y_ = y;
}

bool PlanMouse::Move(PlanCamera& camera, int x, int y) {
    if (!pressed_) return false;
    if (!dragged_ && std::abs(x - press_x_) <= kClickSlop && std::abs(y - press_y_) <= kClickSlop) return false;
    dragged_ = true;
    PanPlan(camera, x - last_x_, y - last_y_);
    last_x_ = x;
    last_y_ = y;
    return true;
}

bool PlanMouse::Release(PlanCamera& camera, int x, int y) {
    if (!pressed_) return false;
    Move(camera, x, y);
    pressed_ = false;
    return !dragged_;
}

PlanTarget TargetAt(const PlanModel& m, const PlanCamera& c, double px, double py) {
    PlanTarget t;
    const double x = c.WorldX(px), z = c.WorldZ(py);
    // The symbol's drawn radius (plan_draw) and a little more.
    const double radius = (std::clamp(c.scale * 0.28, 2.5, 10.0) + 3) / c.scale;
    const int s = SymbolAt(m, x, z, radius);
    if (s >= 0) t.object = m.symbols[std::size_t(s)].object;
    t.hit = HitTest(m, x, z);
    return t;
}

}  // namespace vm::plan
