#include "plan/plan_view.h"

#include "plan/plan_texts.h"
#include "project/translate.h"

namespace vm::plan {

void PlanView::Update(const EditorProject& project, const LevelObjects* objects) {
    model_ = PlanOfProject(project, objects, flipped_);
    if (!framed_ && !model_.Empty() && camera_.width > 1) FitAll();
    // A goal or start in a room that is gone is dropped.
    const int rooms = int(model_.rooms.size());
    if (goal_.room >= rooms) goal_ = {-1, 0, 0};
    if (picked_start_ && picked_start_->room >= rooms) picked_start_.reset();
    dirty_ = true;
}

void PlanView::ShowCurrentRoom(int room) {
    const bool changed = room != model_.current_room;
    SetCurrentRoom(model_, room);
    if (changed && model_.current_room > 0 && framed_) ShowRoom(camera_, model_.rooms[std::size_t(room - 1)]);
    dirty_ = true;
}

void PlanView::SetSelectedObject(int object) {
    if (layers_.selected_object == object) return;
    layers_.selected_object = object;
    dirty_ = true;
}

void PlanView::Resize(int width, int height) {
    if (width == camera_.width && height == camera_.height) return;
    ResizePlan(camera_, width, height);
    if (!framed_ && !model_.Empty() && width > 1) FitAll();
    dirty_ = true;
}

void PlanView::FitAll() {
    camera_ = FitPlan(model_, camera_.width, camera_.height);
    framed_ = !model_.Empty();
    dirty_ = true;
}

void PlanView::Forget() {
    goal_ = {-1, 0, 0};
    picked_start_.reset();
    standing_.reset();
    creature_ = {};
    ClearLevel();
    framed_ = false;
    dirty_ = true;
}

const Image& PlanView::Picture() {
    if (dirty_ || picture_.width() != camera_.width || picture_.height() != camera_.height) {
        layers_.boxes = boxes_.Empty() ? nullptr : &boxes_;
        layers_.reach = reach_ ? &*reach_ : nullptr;
        layers_.reach_start = reach_mode_ ? Start() : GridSector{-1, 0, 0};
        DrawPlan(model_, camera_, layers_, picture_);
        dirty_ = false;
    }
    return picture_;
}

void PlanView::Press(int x, int y) { mouse_.Press(x, y); }

bool PlanView::Move(int x, int y) {
    hover_x_ = x, hover_y_ = y;
    bool changed = mouse_.Move(camera_, x, y);
    const int hover = TargetAt(model_, camera_, x, y).hit.room;
    if (hover != layers_.hover_room) {
        layers_.hover_room = hover;
        changed = true;
    }
    if (changed) dirty_ = true;
    return changed;
}

PlanAction PlanView::Release(int x, int y, bool shift) {
    PlanAction a;
    if (!mouse_.Release(camera_, x, y)) {
        dirty_ = true;  // a drag ended
        return a;
    }
    const PlanTarget t = TargetAt(model_, camera_, x, y);
    if (reach_mode_) {
        if (t.hit.room <= 0) return a;
        a.kind = shift ? PlanAction::kReachStart : PlanAction::kReachGoal;
        a.sector = {t.hit.room - 1, t.hit.column - 1, t.hit.row - 1};
        if (shift) picked_start_ = a.sector;
        else goal_ = a.sector;
        Query();
        dirty_ = true;
        return a;
    }
    if (t.object >= 0) {
        a.kind = PlanAction::kSelectObject;
        a.object = t.object;
        for (const PlanSymbol& s : model_.symbols)
            if (s.object == t.object) a.room = s.room;
        return a;
    }
    if (t.hit.room > 0) {
        a.kind = PlanAction::kSelectRoom;
        a.room = t.hit.room;
    }
    return a;
}

bool PlanView::Wheel(int steps, int x, int y) {
    if (steps == 0) return false;
    ZoomPlan(camera_, steps, x, y);
    dirty_ = true;
    return true;
}

bool PlanView::Leave() {
    hover_x_ = hover_y_ = -1;
    if (layers_.hover_room == 0) return false;
    layers_.hover_room = 0;
    dirty_ = true;
    return true;
}

std::string PlanView::HoverText() const {
    if (hover_x_ < 0) return "";
    PlanLayers shown = layers_;
    shown.boxes = boxes_.Empty() ? nullptr : &boxes_;
    return plan::HoverText(model_, TargetAt(model_, camera_, hover_x_, hover_y_).hit, shown);
}

void PlanView::SetOverlay(Overlay overlay) {
    layers_.overlay = overlay;
    dirty_ = true;
}

void PlanView::SetZones(int choice, bool flipped) {
    zone_choice_ = choice;
    flipped_ = flipped;
    const int kind = boxes_.kind ? boxes_.kind : model_.kind;
    const std::vector<plan::ZoneChoice> choices = ZoneChoices(kind);
    const int i = choice >= 0 && choice < int(choices.size()) ? choice : 0;
    layers_.zone_array = choices[std::size_t(i)].array + (flipped ? kAltGroundZone1 - kGroundZone1 : 0);
    if (reach_mode_) Query();
    dirty_ = true;
}

void PlanView::SetLevel(PlanBoxes boxes, const TrLevel* level) {
    boxes_ = std::move(boxes);
    level_ = level;
    if (level_ && creature_.name.empty()) creature_ = DefaultCreatureClass(level_->kind);
    SetZones(zone_choice_, flipped_);
    Query();
    dirty_ = true;
}

std::vector<OverlayMark> PlanView::MarksOfRoom(int room) const {
    if (layers_.overlay == Overlay::kNone || boxes_.Empty()) return {};
    PlanLayers shown = layers_;
    shown.boxes = &boxes_;
    return OverlayMarks(model_, shown, room);
}

void PlanView::ClearLevel() {
    boxes_ = {};
    level_ = nullptr;
    reach_.reset();
    dirty_ = true;
}

void PlanView::SetReachMode(bool on) {
    reach_mode_ = on;
    if (!on) reach_.reset();
    else Query();
    dirty_ = true;
}

void PlanView::SetCreature(const CreatureClass& creature, std::optional<GridSector> standing) {
    creature_ = creature;
    // A creature picked anew stands where it stands: a start picked by hand gives way to it.
    if (standing && (!standing_ || standing->room != standing_->room || standing->column != standing_->column ||
                     standing->row != standing_->row))
        picked_start_.reset();
    standing_ = standing;
    Query();
    dirty_ = true;
}

GridSector PlanView::Start() const {
    if (picked_start_) return *picked_start_;
    if (standing_) return *standing_;
    return {-1, 0, 0};
}

void PlanView::Query() {
    reach_.reset();
    const GridSector start = Start();
    if (!reach_mode_ || !level_ || boxes_.Empty() || start.room < 0 || goal_.room < 0) return;
    PlanReach q;
    q.from = start;
    q.to = goal_;
    q.result = FindReach(*level_, start, goal_, creature_, flipped_);
    reach_ = q;
}

std::string PlanView::ReachText() const {
    if (!reach_mode_) return "";
    const std::string who = creature_.name.empty() ? "" : " (" + creature_.name + ")";
    //: %1: the creature's name in brackets after a space, or nothing
    if (Start().room < 0) return Fill(Tr("plan", "Czy dojdzie%1: zaznacz stworzenie albo wskaż start Shift+kliknięciem."), {who});
    //: %1: the creature's name in brackets after a space, or nothing
    if (goal_.room < 0) return Fill(Tr("plan", "Czy dojdzie%1: kliknij sektor celu."), {who});
    //: %1: the creature's name in brackets after a space, or nothing
    if (!level_ || boxes_.Empty()) return Fill(Tr("plan", "Czy dojdzie%1: level nie jest jeszcze zbudowany w pamięci."), {who});
    if (!reach_) return "";
    return ReachSentence(reach_->result, creature_) + who;
}

}  // namespace vm::plan
