// The trigger commands: what each does to the sectors' triggers, refusals that change nothing, and
// undo through the objects' part of the history.
#include <functional>

#include <gtest/gtest.h>

#include "objects/items_file.h"
#include "objects/object_names.h"
#include "objects/objects_history.h"
#include "objects/trigger_editing.h"
#include "support/project_fixture.h"
#include "support/side_files_fixture.h"

namespace vm {
namespace {

// Runs the trigger commands on two filled rooms and the objects read from a small items file, and
// checks the whole object list after each one. Commands take a room number and sector numbers,
// change the objects in place and report through changed and a message. The first test keeps one
// state through all its cases, stepping back and forward through history snapshots. The second
// expects a refusal, a fragment of its message and untouched objects. The last follows a marked
// area from step to step, then hands its sectors to a command.
struct TriggerCommands : ::testing::Test {
    ProjectPtr p = NewProject();
    LevelObjects objects;
    ObjectEditState state;

    void SetUp() override {
        for (int n = 1; n <= 2; ++n) test::FillRoom(*p, n, 8, 6, "r" + std::to_string(n));
        objects = ReadItemsFile(test::MakeItemsFile(kKindTr2, {}), "x.itm", *p, kKindTr2);  // items 1, 2; camera 1
        // The counts below start from zero, so whatever triggers the items file brought must go
        // first.
        objects.triggers.clear();
    }
    // Lets the tests name a sector by column and row. These rooms have 48 sectors: (1, 1) is
    // number 1, (6, 8) is still inside, and 49 is the first number outside.
    int Sector(int column, int row) const { return SectorIndex(8, column, row); }
};

TEST_F(TriggerCommands, EachCommandDoesItsPartAndUndoGivesTheObjectsBack) {
    Trigger end;
    end.actions = {{kActionEndLevel, 0, 0}};
    KeptTriggers clipboard;
    struct Case {
        const char* name;
        std::function<ObjectCommandResult()> run;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"trigger the selected item from a 2 x 2 area",
         [&] {
             state.selected = 1;  // the second item
             return TriggerSelectedObject(*p, objects, state, 2, {Sector(1, 1), Sector(1, 2), Sector(2, 1), Sector(2, 2)});
         },
         [&] {
             ASSERT_EQ(objects.triggers.size(), 4u);
             for (const SectorTriggers& s : objects.triggers) {
                 EXPECT_EQ(s.room, 2);
                 ASSERT_EQ(s.triggers.size(), 1u);
                 EXPECT_EQ(s.triggers[0].type, kTriggerPlain);
                 EXPECT_EQ(s.triggers[0].mask, 0x1F);
                 EXPECT_EQ(s.triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 1, 0}}));
             }
             EXPECT_EQ(TriggersOfObject(objects, 1).size(), 4u);
             EXPECT_TRUE(TriggersOfObject(objects, 0).empty());
         }},
        {"trigger the selected camera where a trigger is",
         [&] {
             state.selected = 2;  // the camera
             return TriggerSelectedObject(*p, objects, state, 2, {Sector(1, 1)});
         },
         [&] {
             const SectorTriggers* s = FindSectorTriggers(objects, 2, 1, 1);
             ASSERT_TRUE(s);
             EXPECT_EQ(s->triggers[0].actions.back(), (TriggerAction{kActionCamera, 0, 0}));
         }},
        {"add an end-level trigger", [&] { return AddTriggerToSectors(*p, objects, 1, {Sector(3, 3)}, end); },
         [&] {
             const SectorTriggers* s = FindSectorTriggers(objects, 1, 3, 3);
             ASSERT_TRUE(s);
             EXPECT_EQ(s->triggers, std::vector<Trigger>{end});
         }},
        {"edit a sector's triggers",
         [&] {
             Trigger pad = end;
             pad.type = kTriggerPad;
             pad.timer = 4;
             return SetSectorTriggers(*p, objects, 2, Sector(1, 2), {pad});
         },
         [&] {
             const SectorTriggers* s = FindSectorTriggers(objects, 2, 1, 2);
             ASSERT_TRUE(s);
             EXPECT_EQ(s->triggers[0].type, kTriggerPad);
             EXPECT_EQ(s->triggers[0].timer, 4);
         }},
        {"paste the copied triggers",
         [&] {
             EXPECT_TRUE(CopySectorTriggers(*p, objects, 1, Sector(3, 3), clipboard).result.message.empty());
             return PasteSectorTriggers(*p, objects, 2, {Sector(5, 5), Sector(6, 8)}, clipboard);
         },
         [&] {
             EXPECT_EQ(FindSectorTriggers(objects, 2, 5, 5)->triggers, std::vector<Trigger>{end});
             EXPECT_EQ(FindSectorTriggers(objects, 2, 6, 8)->triggers, std::vector<Trigger>{end});
         }},
        {"edit the area's shared trigger: a switch trigger with its item word and three actions",
         [&] {
             Trigger sw = end;
             sw.type = kTriggerSwitch;
             sw.item = 1;
             sw.timer = 7;
             sw.once = true;
             sw.mask = 0x15;
             sw.actions = {{kActionItem, 0, 0}, {kActionTrack, 12, 0}, {kActionEndLevel, 0, 0}};
             // (5, 5) and (6, 8) hold the pasted end-level trigger; (1, 2) another one, left alone.
             return ReplaceTriggerInSectors(*p, objects, 2, {Sector(5, 5), Sector(6, 8), Sector(1, 2)}, 0, end, sw);
         },
         [&] {
             for (const SectorTriggers* s : {FindSectorTriggers(objects, 2, 5, 5), FindSectorTriggers(objects, 2, 6, 8)}) {
                 ASSERT_TRUE(s);
                 ASSERT_EQ(s->triggers.size(), 1u);
                 EXPECT_EQ(s->triggers[0].type, kTriggerSwitch);
                 EXPECT_EQ(s->triggers[0].item, 1);
                 EXPECT_EQ(s->triggers[0].mask, 0x15);
                 EXPECT_EQ(s->triggers[0].actions.size(), 3u);
             }
             EXPECT_EQ(FindSectorTriggers(objects, 2, 1, 2)->triggers[0].type, kTriggerPad);
         }},
        {"add a second trigger to a 2 x 2 area, then delete it from the area alone",
         [&] {
             const std::vector<int> area = SectorRectangle(*p, 2, Sector(1, 2), Sector(2, 1));
             EXPECT_EQ(area, (std::vector<int>{Sector(1, 1), Sector(1, 2), Sector(2, 1), Sector(2, 2)}));
             EXPECT_TRUE(AddTriggerToSectors(*p, objects, 2, area, end).changed);
             EXPECT_EQ(SeveralTriggerWarnings(objects, 2).size(), 4u);  // each had one already
             EXPECT_EQ(SeveralTriggerWarnings(objects, 1).size(), 0u);
             return DeleteTriggerInSectors(*p, objects, 2, area, 1, end);
         },
         [&] {
             EXPECT_TRUE(SeveralTriggerWarnings(objects).empty());
             // Each keeps its first trigger: (1, 2) the pad trigger, the others their activate-item one.
             EXPECT_EQ(FindSectorTriggers(objects, 2, 1, 2)->triggers[0].type, kTriggerPad);
             for (const SectorTriggers* s : {FindSectorTriggers(objects, 2, 1, 1), FindSectorTriggers(objects, 2, 2, 2)}) {
                 ASSERT_EQ(s->triggers.size(), 1u);
                 EXPECT_EQ(s->triggers[0].actions[0].action, kActionItem);
             }
         }},
        {"delete triggers", [&] { return DeleteSectorTriggers(*p, objects, 2, {Sector(1, 1), Sector(5, 5)}); },
         [&] {
             EXPECT_EQ(FindSectorTriggers(objects, 2, 1, 1), nullptr);
             EXPECT_EQ(FindSectorTriggers(objects, 2, 5, 5), nullptr);
             EXPECT_NE(FindSectorTriggers(objects, 2, 1, 2), nullptr);
         }},
    };
    ObjectsHistoryPart history(objects);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = history.Snapshot();
        const LevelObjects was = objects;
        const ObjectCommandResult r = c.run();
        ASSERT_TRUE(r.changed) << r.result.message;
        c.check();
        const std::vector<uint8_t> after = history.Snapshot();
        history.Restore(before);  // undo
        EXPECT_EQ(objects, was);
        history.Restore(after);  // redo
        c.check();
    }
}

TEST_F(TriggerCommands, RefusalsChangeNothing) {
    Trigger none;  // no actions
    Trigger end;
    end.actions = {{kActionEndLevel, 0, 0}};
    SectorTriggers odd;
    odd.room = 1, odd.column = 1, odd.row = 1;
    odd.verbatim = KeptWords({0x001F, 0x0000});
    objects.triggers = {odd};
    KeptTriggers clipboard;
    auto end2 = [&] {
        Trigger t = end;
        t.timer = 3;
        return t;
    };
    struct Case {
        const char* name;
        std::function<ObjectCommandResult()> run;
        const char* message;
    };
    const Case cases[] = {
        {"no actions", [&] { return AddTriggerToSectors(*p, objects, 1, {2}, none); }, "co najmniej jednej akcji"},
        {"no sectors", [&] { return AddTriggerToSectors(*p, objects, 1, {}, end); }, "Najpierw zaznacz sektory"},
        {"sector outside", [&] { return AddTriggerToSectors(*p, objects, 1, {49}, end); }, "Sektor 49 nie należy"},
        {"room outside", [&] { return AddTriggerToSectors(*p, objects, 3, {1}, end); }, "Pomieszczenie 3 nie należy"},
        {"unreadable list", [&] { return AddTriggerToSectors(*p, objects, 1, {1}, end); }, "nie odczytuje"},
        {"nothing selected", [&] { state.selected = -1; return TriggerSelectedObject(*p, objects, state, 1, {2}); }, "Nie zaznaczono obiektu"},
        {"nothing to copy", [&] { return CopySectorTriggers(*p, objects, 1, 2, clipboard); }, "nie ma wyzwalaczy do skopiowania"},
        {"empty clipboard", [&] { return PasteSectorTriggers(*p, objects, 1, {2}, clipboard); }, "Najpierw skopiuj"},
        {"nothing to delete", [&] { return DeleteSectorTriggers(*p, objects, 1, {2}); }, "nie mają wyzwalaczy"},
        {"edit a trigger the sectors do not have",
         [&] { return ReplaceTriggerInSectors(*p, objects, 1, {2, 3}, 0, end, end2()); }, "nie mają tego wyzwalacza"},
        {"edit to no actions", [&] { return ReplaceTriggerInSectors(*p, objects, 1, {2}, 0, end, none); }, "co najmniej jednej"},
        {"operand past ten bits",
         [&] {
             Trigger big = end;
             big.actions[0] = {kActionTrack, 1024, 0};
             return AddTriggerToSectors(*p, objects, 1, {2}, big);
         },
         "0 do 1023"},
        {"mask past five bits",
         [&] {
             Trigger big = end;
             big.mask = 0x3F;
             return AddTriggerToSectors(*p, objects, 1, {2}, big);
         },
         "pięć bitów"},
        {"delete a trigger the sectors do not have", [&] { return DeleteTriggerInSectors(*p, objects, 1, {2}, 0, end); },
         "nie mają tego wyzwalacza"},
        {"area corner outside the room", [&] { return AddTriggerToSectors(*p, objects, 1, SectorRectangle(*p, 1, 2, 49), end); },
         "Najpierw zaznacz sektory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelObjects was = objects;
        const ObjectCommandResult r = c.run();
        EXPECT_FALSE(r.changed);
        EXPECT_NE(r.result.message.find(c.message), std::string::npos) << r.result.message;
        EXPECT_EQ(objects, was);
    }
}

// Marking an area: a click marks one sector, Shift the rectangle from the anchor, Ctrl toggles one;
// T and the editor's commands take the whole area when the sector under the mouse is in it.
TEST_F(TriggerCommands, MarkingAnAreaOfSectors) {
    SectorArea area;
    struct Step {
        const char* name;
        int room, column, row;
        MarkMode mode;
        std::vector<std::pair<int, int>> want;  // columns and rows, anchor first
    };
    // The area carries over from step to step. After the first click the anchor is (3, 2); the
    // second shift drops the rectangle to (4, 3) and measures again from that anchor. When Ctrl
    // removes the anchor, the next marked sector, (2, 2), takes its place.
    const Step steps[] = {
        {"a click", 2, 3, 2, MarkMode::kOnly, {{3, 2}}},
        {"shift: the rectangle to (4, 3)", 2, 4, 3, MarkMode::kRectangle, {{3, 2}, {3, 3}, {4, 2}, {4, 3}}},
        {"shift again: from the same anchor", 2, 2, 2, MarkMode::kRectangle, {{3, 2}, {2, 2}}},
        {"ctrl adds one", 2, 6, 8, MarkMode::kToggle, {{3, 2}, {2, 2}, {6, 8}}},
        {"ctrl takes the anchor away", 2, 3, 2, MarkMode::kToggle, {{2, 2}, {6, 8}}},
        {"shift in another room starts anew", 1, 1, 1, MarkMode::kRectangle, {{1, 1}}},
        {"a sector outside the room clears it", 1, 9, 1, MarkMode::kOnly, {}},
        {"ctrl with nothing marked marks one", 1, 2, 2, MarkMode::kToggle, {{2, 2}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Column 9 stands for a sector outside the room and is turned into number 49.
        MarkSector(*p, area, s.room, s.column > 8 ? 49 : Sector(s.column, s.row), s.mode);
        std::vector<int> want;
        for (auto [c, r] : s.want) want.push_back(Sector(c, r));
        EXPECT_EQ(area.sectors, want);
        // Sector numbers start at 1, so 0 means no anchor.
        EXPECT_EQ(area.anchor, want.empty() ? 0 : want.front());
        if (!want.empty()) EXPECT_EQ(area.room, s.room);
    }
    MarkSector(*p, area, 2, Sector(1, 1), MarkMode::kOnly);
    MarkSector(*p, area, 2, Sector(2, 2), MarkMode::kRectangle);
    // (2, 1) was never clicked but lies in the marked square, so the whole area is taken.
    EXPECT_EQ(SectorsToEdit(area, 2, Sector(2, 1)).size(), 4u);
    EXPECT_EQ(SectorsToEdit(area, 2, Sector(5, 5)), std::vector<int>{Sector(5, 5)});
    // The same sector number in another room is not part of the area and stands alone.
    EXPECT_EQ(SectorsToEdit(area, 1, Sector(2, 1)), std::vector<int>{Sector(2, 1)});
    // Sector 0 is no sector, so there is nothing to edit, even with an area marked.
    EXPECT_TRUE(SectorsToEdit(area, 2, 0).empty());
    // "Trigger the selected object" over the area is one change of the four sectors.
    state.selected = 0;
    EXPECT_TRUE(TriggerSelectedObject(*p, objects, state, 2, SectorsToEdit(area, 2, Sector(2, 2))).changed);
    EXPECT_EQ(TriggersOfObject(objects, 0).size(), 4u);
}

// T in one room for an object of another; on a switch's sector with a door selected the new
// trigger is a switch trigger waiting on that switch, in one command.
TEST(TriggerAcrossRooms, TOnASwitchSectorMakesASwitchTriggerForTheSelectedDoor) {
    ProjectPtr p = NewProject();
    for (int n = 1; n <= 3; ++n) test::FillRoom(*p, n, 8, 6, "r" + std::to_string(n));
    LevelObjects objects;
    objects.kind = kKindTr1;
    auto place = [&](int room, int column, int row, int16_t type) {
        const ObjectResult r = PlaceObject(objects, *p, ObjectOnSector(objects, *p, ObjectKind::Item, room, column, row, type));
        EXPECT_TRUE(r.done) << r.message;
        return r.index;
    };
    place(1, 2, 2, 0);                       // Lara, item 1
    const int sw = place(2, 3, 3, 55);       // a switch in room 2, item 2
    const int door = place(3, 2, 3, 57);     // a door in room 3, item 3
    const int wolf = place(3, 3, 2, 7);      // a wolf in room 3, item 4
    const int s33 = SectorIndex(8, 3, 3), s23 = SectorIndex(8, 2, 3);
    ObjectEditState state;

    state.selected = door;
    ObjectCommandResult r = TriggerSelectedObject(*p, objects, state, 2, {s33});
    ASSERT_TRUE(r.changed) << r.result.message;
    const SectorTriggers* s = FindSectorTriggers(objects, 2, 3, 3);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->triggers.size(), 1u);
    EXPECT_EQ(s->triggers[0].type, kTriggerSwitch);
    EXPECT_EQ(s->triggers[0].item, ItemNumber(objects, sw));
    EXPECT_EQ(s->triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, uint16_t(ItemNumber(objects, door)), 0}}));
    EXPECT_EQ(r.result.notice, "Pom. 2 K3 R3: switch item 2 [Switch] timer 0 mask 31: activate item 3 [Door 1]");

    // The sector's trigger then also wakes the wolf of room 3: the switch trigger stays.
    state.selected = wolf;
    r = TriggerSelectedObject(*p, objects, state, 2, {s33});
    ASSERT_TRUE(r.changed);
    s = FindSectorTriggers(objects, 2, 3, 3);
    EXPECT_EQ(s->triggers[0].type, kTriggerSwitch);
    EXPECT_EQ(s->triggers[0].actions.size(), 2u);

    // The switch itself selected on its own sector: a plain trigger (it waits on nothing).
    state.selected = sw;
    ASSERT_TRUE(TriggerSelectedObject(*p, objects, state, 2, {SectorIndex(8, 2, 2)}).changed);
    EXPECT_EQ(FindSectorTriggers(objects, 2, 2, 2)->triggers[0].type, kTriggerPlain);
    EXPECT_FALSE(ItemWordOnSector(*p, objects, 2, s33, sw).has_value());
    // A door's sector waits on nothing either.
    state.selected = wolf;
    ASSERT_TRUE(TriggerSelectedObject(*p, objects, state, 3, {s23}).changed);
    EXPECT_EQ(FindSectorTriggers(objects, 3, 2, 3)->triggers[0].type, kTriggerPlain);

    // The action "Dodaj" starts from: the selection's, wherever it stands.
    EXPECT_EQ(ActionOfSelected(objects, state), (TriggerAction{kActionItem, uint16_t(ItemNumber(objects, wolf)), 0}));
    state.selected = -1;
    std::string why;
    EXPECT_FALSE(ActionOfSelected(objects, state, &why).has_value());
    EXPECT_EQ(why, "Nie zaznaczono obiektu: najpierw kliknij obiekt.");
}

TEST(TriggerAcrossRooms, SwitchesKeyholesAndOtherTypesOfEveryGame) {
    const struct {
        int kind, type, want;
    } cases[] = {
        {kKindTr1, 55, kTriggerSwitch}, {kKindTr1, 56, kTriggerSwitch}, {kKindTr1, 137, kTriggerKey},
        {kKindTr1, 118, kTriggerKey},   {kKindTr1, 57, -1},             {kKindTr1, 7, -1},
        {kKindTr2, 104, kTriggerSwitch}, {kKindTr2, 103, kTriggerSwitch}, {kKindTr2, 93, kTriggerSwitch},
        {kKindTr2, 106, -1},             {kKindTr2, 201, kTriggerKey},    {kKindTr1, 9999, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemWordTriggerOfType(c.kind, c.type), c.want) << c.kind << " " << c.type;
}

TEST(TriggerAcrossRooms, ShiftAndCtrlTogetherMarkTheSectorAlone) {
    EXPECT_EQ(MarkModeOfClick(false, false), MarkMode::kOnly);
    EXPECT_EQ(MarkModeOfClick(true, false), MarkMode::kRectangle);
    EXPECT_EQ(MarkModeOfClick(false, true), MarkMode::kToggle);
    EXPECT_EQ(MarkModeOfClick(true, true), MarkMode::kOnly);
}

}  // namespace
}  // namespace vm
