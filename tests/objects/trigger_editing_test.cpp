// The trigger commands: what each does to the sectors' triggers, refusals that change nothing, and
// undo through the objects' part of the history.
#include <functional>

#include <gtest/gtest.h>

#include "objects/items_file.h"
#include "objects/objects_history.h"
#include "objects/trigger_editing.h"
#include "support/project_fixture.h"
#include "support/side_files_fixture.h"

namespace vm {
namespace {

struct TriggerCommands : ::testing::Test {
    ProjectPtr p = NewProject();
    LevelObjects objects;
    ObjectEditState state;

    void SetUp() override {
        for (int n = 1; n <= 2; ++n) test::FillRoom(*p, n, 8, 6, "r" + std::to_string(n));
        objects = ReadItemsFile(test::MakeItemsFile(kKindTr2, {}), "x.itm", *p, kKindTr2);  // items 1, 2; camera 1
        objects.triggers.clear();
    }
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
        MarkSector(*p, area, s.room, s.column > 8 ? 49 : Sector(s.column, s.row), s.mode);
        std::vector<int> want;
        for (auto [c, r] : s.want) want.push_back(Sector(c, r));
        EXPECT_EQ(area.sectors, want);
        EXPECT_EQ(area.anchor, want.empty() ? 0 : want.front());
        if (!want.empty()) EXPECT_EQ(area.room, s.room);
    }
    MarkSector(*p, area, 2, Sector(1, 1), MarkMode::kOnly);
    MarkSector(*p, area, 2, Sector(2, 2), MarkMode::kRectangle);
    EXPECT_EQ(SectorsToEdit(area, 2, Sector(2, 1)).size(), 4u);
    EXPECT_EQ(SectorsToEdit(area, 2, Sector(5, 5)), std::vector<int>{Sector(5, 5)});
    EXPECT_EQ(SectorsToEdit(area, 1, Sector(2, 1)), std::vector<int>{Sector(2, 1)});
    EXPECT_TRUE(SectorsToEdit(area, 2, 0).empty());
    // "Trigger the selected object" over the area is one change of the four sectors.
    state.selected = 0;
    EXPECT_TRUE(TriggerSelectedObject(*p, objects, state, 2, SectorsToEdit(area, 2, Sector(2, 2))).changed);
    EXPECT_EQ(TriggersOfObject(objects, 0).size(), 4u);
}

}  // namespace
}  // namespace vm
