// The plain fixes of the project check's problems: an item out of a wall, a sector's later
// triggers removed; and refusals that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "compile/build_report.h"
#include "compile/problem_fixes.h"
#include "objects/trigger_editing.h"
#include "project/doorway.h"
#include "support/build_fixture.h"

namespace vm {
namespace {

struct Fixes : ::testing::Test {
    ProjectPtr p = NewProject();
    LevelObjects o;
    void SetUp() override {
        test::MakeBuildRoom(*p, 1, 6, 8);  // 6 rows, 8 columns, the outer ring wall
        o.kind = kKindTr2;
    }
};

TEST_F(Fixes, AnItemInAWallGoesToTheNearestOpenSector) {
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 1, 3, 3, 0)).done);
    o.objects.push_back(ObjectOnSector(o, *p, ObjectKind::Item, 1, 8, 4, 15));  // the right wall
    const Problem problem{Severity::kError, "item-in-wall", 1, 8, 4, 2, "in a wall"};
    ASSERT_TRUE(ProblemHasFix(problem));
    const ObjectCommandResult r = FixProblem(*p, o, problem);
    EXPECT_TRUE(r.changed) << r.result.message;
    const LevelObject& moved = o.objects[1];
    EXPECT_EQ(SectorOfPlace(p->room(1), moved.x, moved.z), SectorOffset(6, 7, 4));
    // Lara stays where she was.
    EXPECT_EQ(SectorOfPlace(p->room(1), o.objects[0].x, o.objects[0].z), SectorOffset(6, 3, 3));
    // An item that is no longer there: refused, nothing changed.
    const LevelObjects before = o;
    const ObjectCommandResult gone = FixProblem(*p, o, {Severity::kError, "item-in-wall", 1, 8, 4, 9, ""});
    EXPECT_FALSE(gone.changed);
    EXPECT_NE(gone.result.message.find("nie istnieje"), std::string::npos);
    EXPECT_EQ(o, before);
}

TEST_F(Fixes, ASectorWithSeveralTriggersKeepsItsFirst) {
    SectorTriggers s;
    s.room = 1, s.column = 4, s.row = 2;
    Trigger first, second;
    first.type = kTriggerPad;
    first.actions = {{kActionEndLevel, 0, 0}};
    second.actions = {{kActionItem, 0, 0}};
    s.triggers = {first, second};
    o.triggers = {s};
    const Problem problem{Severity::kWarning, "several-triggers", 1, 4, 2, 0, ""};
    const ObjectCommandResult r = FixProblem(*p, o, problem);
    EXPECT_TRUE(r.changed) << r.result.message;
    const SectorTriggers* after = FindSectorTriggers(o, 1, 4, 2);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->triggers, std::vector<Trigger>{first});
    EXPECT_FALSE(FixProblem(*p, o, problem).changed);  // done already
    EXPECT_FALSE(ProblemHasFix({Severity::kWarning, "rooms-overlap", 1, 1, 1, 0, ""}));
}

TEST_F(Fixes, AnActionNamingAMissingItemOrCameraIsRemoved) {
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 1, 3, 3, 0)).done);  // item 1
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Camera, 1, 3, 4)).done);  // camera 1
    SectorTriggers s;
    s.room = 1, s.column = 4, s.row = 2;
    Trigger keep, only_missing;
    keep.type = kTriggerPad;
    // Lara, the missing item 8, the camera there and a camera that is not.
    keep.actions = {{kActionItem, 0, 0}, {kActionItem, 7, 0}, {kActionCamera, 0, 0}, {kActionCamera, 3, 0}};
    only_missing.actions = {{kActionLookAt, 7, 0}};
    s.triggers = {keep, only_missing};
    o.triggers = {s};
    struct Case {
        const char* name;
        Problem problem;
        std::vector<std::vector<TriggerAction>> left;  // each trigger's actions after the fix
    };
    const Case cases[] = {
        {"item 8", {Severity::kError, "missing-item", 1, 4, 2, 8, ""},
         {{{kActionItem, 0, 0}, {kActionCamera, 0, 0}, {kActionCamera, 3, 0}}}},
        {"camera 4", {Severity::kError, "missing-camera", 1, 4, 2, 0, ""},
         {{{kActionItem, 0, 0}, {kActionItem, 7, 0}, {kActionCamera, 0, 0}}, {{kActionLookAt, 7, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelObjects fixed = o;
        ASSERT_TRUE(ProblemHasFix(c.problem));
        EXPECT_FALSE(ProblemFixChangesRooms(c.problem));
        const ObjectCommandResult r = FixProblem(*p, fixed, c.problem);
        EXPECT_TRUE(r.changed) << r.result.message;
        const SectorTriggers* after = FindSectorTriggers(fixed, 1, 4, 2);
        ASSERT_NE(after, nullptr);
        std::vector<std::vector<TriggerAction>> left;
        for (const Trigger& t : after->triggers) left.push_back(t.actions);
        EXPECT_EQ(left, c.left);
        EXPECT_FALSE(FixProblem(*p, fixed, c.problem).changed);  // done already
    }
    // An item that is there now, and a sector without triggers: refused, nothing changed.
    const LevelObjects before = o;
    EXPECT_FALSE(FixProblem(*p, o, {Severity::kError, "missing-item", 1, 4, 2, 1, ""}).changed);
    EXPECT_FALSE(FixProblem(*p, o, {Severity::kError, "missing-item", 1, 5, 5, 8, ""}).changed);
    EXPECT_EQ(o, before);
    // The sector's only trigger naming nothing but the missing item goes with it.
    o.triggers[0].triggers = {only_missing};
    EXPECT_TRUE(FixProblem(*p, o, {Severity::kError, "missing-item", 1, 4, 2, 8, ""}).changed);
    const SectorTriggers* none = FindSectorTriggers(o, 1, 4, 2);
    EXPECT_TRUE(none == nullptr || none->triggers.empty());
}

TEST_F(Fixes, ALinkWithoutAPortalViewGetsTheDoorway) {
    // Room 2 beside room 1's right wall, their walls overlapping by two sectors; a doorway two
    // sectors wide whose view in room 1 is lost.
    test::MakeBuildRoom(*p, 2, 6, 6);
    p->room(2).pos_x = p->room(1).pos_x + 6;
    p->room(2).pos_z = p->room(1).pos_z;
    p->current_room = 1;
    ASSERT_EQ(MakeDoorway(*p, {SectorIndex(6, 8, 3), 2, 0}).message, "");
    ASSERT_EQ(PortalLinkProblems(*p), std::vector<Problem>{});
    const PortalView view = p->room(1).portal_views[0];
    p->room(1).num_portal_views = 0;
    p->room(1).portal_views[0] = {};
    p->current_room = 2;
    const std::vector<Problem> found = PortalLinkProblems(*p);
    ASSERT_EQ(found.size(), 1u);
    const Problem& problem = found[0];
    EXPECT_EQ(problem.code, "link-without-view");
    ASSERT_TRUE(ProblemHasFix(problem));
    ASSERT_TRUE(ProblemFixChangesRooms(problem));
    const CommandResult r = FixRoomsProblem(*p, problem);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(p->current_room, 1);
    ASSERT_EQ(p->room(1).num_portal_views, 1);
    const PortalView& made = p->room(1).portal_views[0];
    EXPECT_EQ(std::tie(made.side, made.room, made.column, made.row, made.width, made.length),
              std::tie(view.side, view.room, view.column, view.row, view.width, view.length));
    EXPECT_EQ(PortalLinkProblems(*p), std::vector<Problem>{});
    // Room 1's view lost again with room 2 moved away: the doorway command refuses, the current
    // room stays as it was.
    EXPECT_FALSE(FixProblem(*p, o, problem).changed);  // not a fix of the objects
    p->room(1).num_portal_views = 0;
    p->room(2).pos_x += 10;
    p->current_room = 2;
    EXPECT_NE(FixRoomsProblem(*p, problem).message, "");
    EXPECT_EQ(p->current_room, 2);
    EXPECT_EQ(p->room(1).num_portal_views, 0);
    p->room(2).pos_x -= 10;
    p->room(1).num_portal_views = 1;
    // A floor link without a view: refused with the reason, nothing changed.
    test::Tr(p->room(1), 4, 4).room_below = 1;
    const std::vector<Problem> floor = PortalLinkProblems(*p);
    ASSERT_EQ(floor.size(), 1u);
    auto copy = NewProject();
    std::memcpy(static_cast<void*>(copy.get()), p.get(), sizeof(EditorProject));
    EXPECT_TRUE(ProblemHasFix(floor[0]));
    EXPECT_FALSE(ProblemFixApplies(*p, floor[0]));  // "Napraw" is not offered for it
    EXPECT_TRUE(ProblemFixApplies(*p, problem));
    EXPECT_NE(FixRoomsProblem(*p, floor[0]).message, "");
    EXPECT_EQ(std::memcmp(copy.get(), p.get(), sizeof(EditorProject)), 0);
}

}  // namespace
}  // namespace vm
