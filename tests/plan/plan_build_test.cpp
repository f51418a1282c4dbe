// The plan's boxes come from the build: the level built in memory (with the editor's objects in
// place of the items file) holds the boxes, overlaps and zones of the level a build writes; the
// worker builds off the caller's thread, the newest request first, and never touches the level a
// result handed out until the next one is taken.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "compile/floor_boxes.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "plan/plan_build.h"
#include "plan/plan_model.h"
#include "project/binio.h"
#include "project/doorway.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm::plan {
namespace {

// Two rooms side by side joined by the editor's doorway; Lara in room 1 and a door in front of
// the doorway; room 2 `higher` blocks up.
struct DoorwaySetup {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelObjects objects;
    BuildFiles files;
    int kind;
    explicit DoorwaySetup(int kind_of_level = kKindTr2, int higher = 0, bool door = true) : kind(kind_of_level) {
        test::WriteFloorDat(dir.path().string());
        files.base_level = dir.file(kind == kKindTr2 ? "base.tr2" : "base.phd");
        test::WriteBaseLevel(kind, files.base_level);
        AddDoorModel();
        files.output = dir.file(kind == kKindTr2 ? "out.tr2" : "out.phd");
        test::MakeBuildRoom(*project, 1, 8, 6);
        EditorRoom& r2 = test::MakeBuildRoom(*project, 2, 8, 6, 32 + higher, 3);
        r2.pos_x = project->room(1).pos_x + 4;
        project->current_room = 1;
        DoorwayRequest q;
        q.picked_name = SectorIndex(8, 6, 4);  // room 1's right wall, rows 4 and 5
        q.width = 2;
        const CommandResult made = MakeDoorway(*project, q);
        EXPECT_TRUE(made.message.empty()) << made.message;
        objects.kind = kind;
        objects.objects.push_back(ObjectOnSector(objects, *project, ObjectKind::Item, 1, 2, 2, 0));
        if (door) {
            LevelObject d = ObjectOnSector(objects, *project, ObjectKind::Item, 1, 5, 4, int16_t(DoorType()));
            d.angle = int16_t(-0x4000);
            objects.objects.push_back(d);
        }
    }
    int DoorType() const { return kind == kKindTr2 ? 106 : 57; }
    // The small base level holds Lara's model only: a door model beside it (a copy of hers).
    void AddDoorModel() {
        auto base = NewLevel();
        ASSERT_EQ(LoadLevel(files.base_level, *base), kLevelDone);
        base->moveables[base->num_moveables] = base->moveables[0];
        StoreU32(base->moveables[base->num_moveables].data(), uint32_t(DoorType()));
        ++base->num_moveables;
        ASSERT_EQ(SaveLevel(*base, files.base_level), kLevelDone);
    }
    // Writes the objects as the items file the build reads.
    void SaveItems() {
        files.items = dir.file("objects.itm");
        SaveItemsFileObjects(files.items, objects, *project, kind);
    }
};

TEST(PlanBuild, TheBoxesOfTheLevelBuiltInMemoryAreThoseOfTheWrittenLevel) {
    for (int kind : {kKindTr1, kKindTr2}) {
        SCOPED_TRACE(kind);
        DoorwaySetup s(kind);
        s.SaveItems();
        // The build the user runs writes its level; read back, its boxes...
        auto built = NewLevel();
        BuildSession session;
        const BuildResult r = BuildLevel(*s.project, *built, session, s.files, s.dir.path().string());
        ASSERT_TRUE(r.written) << testing::PrintToString(r.messages);
        auto written = NewLevel();
        ASSERT_EQ(LoadLevel(s.files.output, *written, LevelPart::kCounts), kLevelDone);
        const PlanBoxes from_file = BoxesOfLevel(*written);
        // ... are the plan's, made in memory from the objects as they stand (no items file read).
        BuildFiles in_memory = s.files;
        in_memory.items.clear();
        in_memory.output.clear();
        auto level = NewLevel();
        BuildSession plan_session;
        const PlanLevelBuild b = BuildPlanLevel(*s.project, in_memory, &s.objects, s.dir.path().string(), *level, plan_session);
        ASSERT_TRUE(b.boxes);
        EXPECT_TRUE(b.built);
        const PlanBoxes plan = BoxesOfLevel(*level);
        EXPECT_EQ(plan, from_file);
        ASSERT_GT(plan.boxes.size(), 2u);
        EXPECT_FALSE(plan.links.empty());
        // The door closes the doorway on both sides, each a box of its own; room 1's sector under
        // the door carries one.
        const int door_box = plan.cells[0][std::size_t(SectorOffset(8, 5, 4))];
        ASSERT_GE(door_box, 0);
        EXPECT_TRUE(plan.boxes[std::size_t(door_box)].blockable);
        int blockable = 0;
        for (const PlanBox& box : plan.boxes) blockable += box.blockable;
        EXPECT_EQ(blockable, 2);
        // Walls carry none; every link joins two boxes the level has.
        EXPECT_EQ(plan.cells[0][0], -1);
        for (const auto& [a, c] : plan.links) {
            EXPECT_LT(a, c);
            EXPECT_LT(std::size_t(c), plan.boxes.size());
        }
        EXPECT_EQ(plan.zones[kGroundZone1].size(), plan.boxes.size());
    }
}

// The boxes of a project's level count heights as the project's plan does: a box's floor is the
// floor of the sectors that carry it, in both rooms, whatever the rooms' heights.
TEST(PlanBuild, ABoxsFloorIsTheFloorOfItsSectorsOnThePlan) {
    for (int higher : {0, 1}) {
        SCOPED_TRACE(higher);
        DoorwaySetup s(kKindTr2, higher, false);
        s.project->room(1).pos_y = 20;
        s.project->room(2).pos_y = uint8_t(20 + higher);
        auto level = NewLevel();
        BuildSession session;
        const PlanLevelBuild b = BuildPlanLevel(*s.project, s.files, &s.objects, s.dir.path().string(), *level, session);
        ASSERT_TRUE(b.boxes) << testing::PrintToString(b.messages);
        const PlanBoxes boxes = BoxesOfBuiltProject(*level);
        const PlanModel model = PlanOfProject(*s.project, &s.objects);
        for (int room : {1, 2}) {
            const int k = SectorOffset(8, 3, 3);
            const int box = boxes.cells[std::size_t(room - 1)][std::size_t(k)];
            ASSERT_GE(box, 0);
            EXPECT_EQ(boxes.boxes[std::size_t(box)].floor, model.rooms[std::size_t(room - 1)].cells[std::size_t(k)].floor);
        }
    }
}

TEST(PlanBuild, TheEditorsObjectsStandInForTheItemsFile) {
    DoorwaySetup s;
    s.SaveItems();
    // The saved file places the door; the objects in the editor no longer do.
    s.objects.objects.pop_back();
    auto level = NewLevel();
    BuildSession session;
    PlanLevelBuild b = BuildPlanLevel(*s.project, s.files, &s.objects, s.dir.path().string(), *level, session);
    ASSERT_TRUE(b.boxes);
    PlanBoxes boxes = BoxesOfLevel(*level);
    for (const PlanBox& box : boxes.boxes) EXPECT_FALSE(box.blockable);
    // Without objects given, the items file is read: its door is there.
    b = BuildPlanLevel(*s.project, s.files, nullptr, s.dir.path().string(), *level, session);
    ASSERT_TRUE(b.boxes);
    boxes = BoxesOfLevel(*level);
    EXPECT_TRUE(boxes.boxes[std::size_t(boxes.cells[0][std::size_t(SectorOffset(8, 5, 4))])].blockable);
}

TEST(PlanBuild, ABuildThatCannotStartSaysWhy) {
    DoorwaySetup s;
    BuildFiles files = s.files;
    files.base_level = s.dir.file("missing.tr2");
    auto level = NewLevel();
    BuildSession session;
    const PlanLevelBuild b = BuildPlanLevel(*s.project, files, &s.objects, s.dir.path().string(), *level, session);
    EXPECT_FALSE(b.boxes);
    EXPECT_FALSE(b.built);
    ASSERT_FALSE(b.messages.empty());
    EXPECT_EQ(b.messages[0], BaseLevelNotFoundMessage(files.base_level));
}

TEST(PlanBuild, ACopyOfTheProjectHoldsItsSettingsAndRooms) {
    DoorwaySetup s;
    s.project->base_level_path.set("base.tr2");
    const ProjectPtr copy = CopyOfProject(*s.project);
    EXPECT_EQ(copy->room_count, 2);
    EXPECT_EQ(copy->current_room, 1);
    EXPECT_EQ(copy->base_level_path.str(), "base.tr2");
    const EditorRoom &a = copy->room(2), &b = s.project->room(2);
    EXPECT_EQ(a.num_x_sectors, 6);
    EXPECT_EQ(a.pos_x, b.pos_x);
    EXPECT_EQ(a.num_portal_views, b.num_portal_views);
    EXPECT_GT(a.num_portal_views, 0);
    EXPECT_EQ(std::memcmp(&a.portal_views, &b.portal_views, sizeof a.portal_views), 0);
    EXPECT_EQ(std::memcmp(&a.sectors, &b.sectors, sizeof(EditorSector) * 48), 0);
    EXPECT_EQ(std::memcmp(&a.tr_sectors, &b.tr_sectors, sizeof(TrSector) * 48), 0);
    EXPECT_EQ(a.name.str(), b.name.str());
    EXPECT_EQ(copy->room(3).num_x_sectors, 0);
}

PlanLevelWorker::Request RequestOf(const DoorwaySetup& s, uint64_t generation) {
    PlanLevelWorker::Request q;
    q.project = CopyOfProject(*s.project);
    q.files = s.files;
    q.objects = s.objects;
    q.program_dir = s.dir.path().string();
    q.generation = generation;
    return q;
}

TEST(PlanLevelWorker, BuildsOffTheCallersThreadAndKeepsTheLevelItHandedOut) {
    DoorwaySetup s(kKindTr2, 0, false);
    int ready_calls = 0;
    std::mutex m;
    auto owned = std::make_unique<PlanLevelWorker>([&] {
        std::lock_guard<std::mutex> lock(m);
        ++ready_calls;
    });
    PlanLevelWorker& worker = *owned;
    EXPECT_FALSE(worker.Take().has_value());
    worker.Ask(RequestOf(s, 1));
    auto first = worker.WaitAndTake(20000);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->generation, 1u);
    ASSERT_TRUE(first->build.boxes) << (first->build.messages.empty() ? "" : first->build.messages[0]);
    ASSERT_NE(first->level, nullptr);
    EXPECT_EQ(first->boxes, BoxesOfBuiltProject(*first->level));
    const PlanBoxes first_boxes = first->boxes;
    // An edit: room 2 a block higher, beyond every creature's step in the default class.
    s.project->room(2).pos_y = 33;
    worker.Ask(RequestOf(s, 2));
    for (int i = 0; i < 2000 && worker.Busy(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(worker.Busy());
    // Built, not taken yet: the level handed out is as it was.
    EXPECT_EQ(BoxesOfBuiltProject(*first->level), first_boxes);
    auto second = worker.Take();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->generation, 2u);
    EXPECT_NE(second->level, first->level);
    EXPECT_NE(second->boxes, first_boxes);
    // Room 2's floor is a block higher in its boxes.
    const int b1 = first_boxes.cells[1][std::size_t(SectorOffset(8, 3, 3))];
    const int b2 = second->boxes.cells[1][std::size_t(SectorOffset(8, 3, 3))];
    EXPECT_EQ(second->boxes.boxes[std::size_t(b2)].floor, first_boxes.boxes[std::size_t(b1)].floor + 4);
    EXPECT_FALSE(worker.Take().has_value());
    // Several requests at once: the newest is what comes out last.
    for (uint64_t g = 3; g <= 6; ++g) worker.Ask(RequestOf(s, g));
    auto last = worker.WaitAndTake(20000);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->generation, 6u);
    // Once the worker has ended, it has said so after every build it made.
    owned.reset();
    EXPECT_GE(ready_calls, 3);
}

// One build serves the plan and the problems list: the worker's result carries the check, and a
// refusal (an item in a wall) leaves the plan its boxes; the project it built from is handed back
// as the next copy's buffer.
TEST(PlanLevelWorker, ItsResultCarriesTheCheckAndKeepsTheBoxesPastARefusal) {
    DoorwaySetup s(kKindTr2, 0, false);
    s.objects.objects.push_back(ObjectOnSector(s.objects, *s.project, ObjectKind::Item, 1, 1, 3, 0));  // a second Lara, in a wall
    PlanLevelWorker worker;
    PlanLevelWorker::Request q = RequestOf(s, 1);
    const EditorProject* asked = q.project.get();
    worker.Ask(std::move(q));
    auto r = worker.WaitAndTake(20000);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->build.boxes) << (r->build.messages.empty() ? "" : r->build.messages[0]);
    EXPECT_FALSE(r->build.built);
    EXPECT_FALSE(r->boxes.Empty());
    std::vector<std::string> codes;
    for (const Problem& p : r->check.problems) codes.push_back(p.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"two-laras", "item-in-wall"}));
    const ProjectPtr buffer = worker.TakeProjectBuffer();
    EXPECT_EQ(buffer.get(), asked);
    EXPECT_NE(worker.TakeProjectBuffer().get(), asked);  // none left: a new one
}

}  // namespace
}  // namespace vm::plan
