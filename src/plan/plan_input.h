#pragma once
// The plan panel's mouse, below the window: a press and release that stays within a few pixels
// is a click, a press that moves further drags the plan along (any button), the wheel zooms
// about the mouse; and what a click at a pixel points at.
#include "plan/plan_camera.h"
#include "plan/plan_model.h"

namespace vm::plan {

constexpr int kClickSlop = 4;  // pixels a click may wander before it is a drag

class PlanMouse {
public:
    void Press(int x, int y);
    // True when the plan moved (a drag).
    bool Move(PlanCamera& camera, int x, int y);
    // True when the press was a click (it never became a drag).
    bool Release(PlanCamera& camera, int x, int y);
    bool Dragging() const { return pressed_ && dragged_; }

private:
    bool pressed_ = false, dragged_ = false;
    int press_x_ = 0, press_y_ = 0, last_x_ = 0, last_y_ = 0;
};

// What lies under the pixel: the object whose symbol is drawn there (index in the objects list,
// -1 none; a level's own items are none) and the room and sector.
struct PlanTarget {
    int object = -1;
    PlanHit hit;
};
PlanTarget TargetAt(const PlanModel& model, const PlanCamera& camera, double px, double py);

}  // namespace vm::plan
