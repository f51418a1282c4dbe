#pragma once
// The editor's plan panel below the window: its model, camera and picture, what the mouse does
// on it (drag pans, the wheel zooms, a click makes a room current or selects an object, and in
// "Czy dojdzie?" picks the start and the goal of a creature's way), the overlay chosen, the
// level built in memory and the reach query on it. The window only shows the picture, forwards
// the mouse and carries out the actions it returns.
#include <optional>
#include <string>

#include "level/reach.h"
#include "plan/plan_draw.h"
#include "plan/plan_input.h"

namespace vm::plan {

// What a click on the plan asks the window to do.
struct PlanAction {
    enum Kind { kNone, kSelectRoom, kSelectObject, kReachStart, kReachGoal } kind = kNone;
    int room = 0;     // 1-based: the room to make current (kSelectObject: the object's room)
    int object = -1;  // kSelectObject: the index in the objects list
    GridSector sector{-1, 0, 0};  // kReachStart, kReachGoal (0-based)
};

class PlanView {
public:
    // The model anew from the project and its objects (none when null): after every change. The
    // camera stays; the first time it frames the whole plan.
    void Update(const EditorProject& project, const LevelObjects* objects);
    // The current room stands out and comes into view.
    void ShowCurrentRoom(int room);
    void SetSelectedObject(int object);
    void Resize(int width, int height);
    // The whole plan in the picture.
    void FitAll();
    // Another project: the way's start, goal and creature are forgotten, the level built for the
    // last one dropped, and the next Update frames the whole plan.
    void Forget();
    const PlanModel& Model() const { return model_; }
    const PlanCamera& Camera() const { return camera_; }
    // The picture, drawn anew only when something it shows changed.
    const Image& Picture();

    // The mouse, in the panel's pixels. Move and Wheel return true when the picture changed.
    void Press(int x, int y);
    bool Move(int x, int y);
    PlanAction Release(int x, int y, bool shift);
    bool Wheel(int steps, int x, int y);
    bool Leave();
    // The room and sector under the mouse in a line ("" off every room).
    std::string HoverText() const;

    // The overlay and the zone array it shows: a ground or the fly zone (ZoneChoices' index),
    // normal or flipped.
    void SetOverlay(Overlay overlay);
    Overlay CurrentOverlay() const { return layers_.overlay; }
    void SetZones(int choice, bool flipped);
    int ZoneChoice() const { return zone_choice_; }
    bool Flipped() const { return flipped_; }
    int ZoneArray() const { return layers_.zone_array; }
    // Whether what is shown needs the level built in memory (an overlay, or "Czy dojdzie?").
    bool NeedsLevel() const { return layers_.overlay != Overlay::kNone || reach_mode_; }
    // The level built in memory with its boxes (the level must stay as it is until the next
    // call), or none: the overlay and the way are not drawn then.
    void SetLevel(PlanBoxes boxes, const TrLevel* level);
    void ClearLevel();
    const TrLevel* Level() const { return level_; }
    const PlanBoxes& Boxes() const { return boxes_; }
    // What the overlay lays on the sectors of a room (1-based), for the 3D view; none without an
    // overlay or a level.
    std::vector<OverlayMark> MarksOfRoom(int room) const;

    // "Czy dojdzie?": while on, a click picks the goal, Shift+click the start; the way is found
    // for the creature on the built level.
    void SetReachMode(bool on);
    bool ReachMode() const { return reach_mode_; }
    // The creature whose way is found, and the sector it stands on (the selected creature's), or
    // none: a Shift+click picks the start then. Keeps a start picked by hand for a class.
    void SetCreature(const CreatureClass& creature, std::optional<GridSector> standing);
    const CreatureClass& Creature() const { return creature_; }
    // The start in use (the creature's sector, else the one picked), and the goal; room -1 none.
    GridSector Start() const;
    GridSector Goal() const { return goal_; }
    // The answer for the start and goal, or none (no goal, no start, no level yet).
    const std::optional<PlanReach>& Reach() const { return reach_; }
    // What the answer says, in a sentence ("" for none; what is missing when it cannot be asked).
    std::string ReachText() const;

private:
    void Query();
    PlanModel model_;
    PlanCamera camera_;
    PlanLayers layers_;
    PlanMouse mouse_;
    Image picture_;
    bool dirty_ = true, framed_ = false;
    int hover_x_ = -1, hover_y_ = -1;
    int zone_choice_ = 0;
    bool flipped_ = false;
    PlanBoxes boxes_;
    const TrLevel* level_ = nullptr;
    bool reach_mode_ = false;
    CreatureClass creature_;
    std::optional<GridSector> standing_, picked_start_;
    GridSector goal_{-1, 0, 0};
    std::optional<PlanReach> reach_;
};

}  // namespace vm::plan
