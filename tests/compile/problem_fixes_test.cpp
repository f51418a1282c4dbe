// The plain fixes of the project check's problems: an item out of a wall, a sector's later
// triggers removed; and refusals that change nothing.
#include <gtest/gtest.h>

#include "compile/problem_fixes.h"
#include "objects/trigger_editing.h"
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

}  // namespace
}  // namespace vm
