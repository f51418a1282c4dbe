// "Problemy": the list after an edit, checked off the window thread; Enter jumps to the problem's
// room and object; "Napraw" fixes it as one undo step and the counts go to zero.
#include <gtest/gtest.h>

#include <tuple>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QHeaderView>
#include <QTreeWidget>

#include "level/level_file.h"
#include "objects/trigger_editing.h"
#include "objects/items_file.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "shell/tool_window.h"
#include "shell/main_window.h"
#include "shell/plan_panel.h"
#include "shell/problems_window.h"
#include "shell/prompts.h"
#include "shell_support.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm::shell {
namespace {

class ProblemsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A Tomb Raider 2 base level that holds Lara's and the dog's models.
        test::WriteBaseLevel(kKindTr2, dir.file("fixture.tr2"));
        auto base = NewLevel();
        ASSERT_EQ(LoadLevel(dir.file("fixture.tr2"), *base), kLevelDone);
        base->moveables[1] = base->moveables[0];
        StoreU32(base->moveables[1].data(), 15);
        base->num_moveables = 2;
        ASSERT_EQ(SaveLevel(*base, dir.file("base.tr2")), kLevelDone);
        // A project of two rooms with Lara in its items file, opened as the editor opens one.
        auto p = NewProject();
        test::MakeBuildRoom(*p, 1, 6, 6);
        test::MakeBuildRoom(*p, 2, 6, 6);
        p->current_room = 1;
        p->base_level_path.set(dir.file("base.tr2"));
        p->items_file_path.set(dir.file("objects.itm"));
        LevelObjects o;
        o.kind = kKindTr2;
        ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 1, 3, 3, 0)).done);
        SaveItemsFileObjects(dir.file("objects.itm"), o, *p, kKindTr2);
        SaveProject(*p, dir.file("p.vlt"));
        ASSERT_TRUE(w.OpenProjectFile(QString::fromStdString(dir.file("p.vlt"))));
        ASSERT_EQ(w.Objects().level.objects.size(), 1u);
    }
    // Until the check after the last edit has come back.
    void WaitForCheck() {
        for (int i = 0; i < 500 && w.ProblemsBusy(); ++i) QTest::qWait(10);
        ASSERT_FALSE(w.ProblemsBusy());
        QApplication::processEvents();
    }
    std::vector<std::string> Codes() {
        std::vector<std::string> codes;
        for (const Problem& p : w.Problems->Problems()) codes.push_back(p.code);
        return codes;
    }

    test::TempDir dir;
    bool prepared = [this] {
        qputenv("VM_DATA_DIR", VM_BIN_DIR);
        qputenv("VM_CONFIG_DIR", dir.path().string().c_str());
        return true;
    }();
    QApplication& app = test::App("shell_problems_tests");
    test::RecordingPrompts prompts;
    TForm1 w;
};

TEST_F(ProblemsWindowTest, AProblemAppearsIsJumpedToAndFixedAsOneUndoStep) {
    w.ShowProblemsWindow();
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{});
    EXPECT_EQ(w.ProblemCountsPanel->text(), QString::fromUtf8("Błędy: 0  Ostrzeżenia: 0"));

    // Room 2 shown; a dog pushed into room 1's wall (as an items file may hold one), then an edit.
    w.Form2->ListBox2->setCurrentRow(1);
    ASSERT_EQ(w.Project().current_room, 2);
    LevelObjects& o = w.Objects().level;
    o.objects.push_back(ObjectOnSector(o, w.Project(), ObjectKind::Item, 1, 1, 2, 15));
    w.ProblemsChanged();
    WaitForCheck();
    ASSERT_EQ(Codes(), std::vector<std::string>{"item-in-wall"});
    EXPECT_EQ(w.ProblemCountsPanel->text(), QString::fromUtf8("Błędy: 1  Ostrzeżenia: 0"));
    QTreeWidget* list = w.Problems->List;
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("błąd"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QString::fromUtf8("pom. 1 K1 R2, obiekt 2"));
    // The place stands whole beside the text.
    EXPECT_GE(list->header()->sectionSize(2), list->fontMetrics().horizontalAdvance(list->topLevelItem(0)->text(2)));
    // What is wrong in the window's words first, the build's detail after it.
    EXPECT_TRUE(list->topLevelItem(0)->text(1).startsWith(QString::fromUtf8("Przedmiot stoi w ścianie — The level was not built: item 2 (Dog) ")))
        << list->topLevelItem(0)->text(1).toStdString();

    // Enter on the line: room 1 becomes current, the dog is selected, its sector marked.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(w.Problems->FixButton->isEnabled());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.Problems, &enter);
    EXPECT_EQ(w.Project().current_room, 1);
    EXPECT_EQ(w.ObjectState().selected, 1);
    EXPECT_EQ(w.MarkedSectors().room, 1);

    // "Napraw": the dog stands on the nearest open sector, where it reaches Lara; one undo step;
    // the counts go to zero.
    w.Problems->FixButton->click();
    const LevelObject& dog = w.Objects().level.objects[1];
    EXPECT_EQ(SectorOfPlace(w.Project().room(1), dog.x, dog.z), SectorOffset(6, 2, 2));
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{});
    EXPECT_EQ(w.ProblemCountsPanel->text(), QString::fromUtf8("Błędy: 0  Ostrzeżenia: 0"));
    EXPECT_EQ(w.Problems->Summary->text(), QString::fromUtf8("Brak problemów"));
    w.Undo1Click();
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{"item-in-wall"});
}

// The problem of the list with this code, chosen as a click chooses it.
const Problem* Choose(ProblemsWindow& window, const std::string& code) {
    for (int i = 0; i < window.List->topLevelItemCount(); ++i)
        if (window.Problems()[std::size_t(i)].code == code) {
            window.List->setCurrentItem(window.List->topLevelItem(i));
            return window.Current();
        }
    return nullptr;
}

TEST_F(ProblemsWindowTest, OneLevelBuiltInMemoryServesThePlanAndTheList) {
    w.resize(1000, 600);
    w.show();
    w.ShowProblemsWindow();
    w.Plan().overlay_boxes->trigger();  // the plan shows the boxes of the level built in memory
    ASSERT_TRUE(w.Plan().panel->isVisible());
    WaitForCheck();
    ASSERT_NE(w.InMemoryLevel()->Last(), nullptr);
    EXPECT_EQ(w.Plan().view.Level(), w.InMemoryLevel()->Last()->level);
    // A dog in room 1's wall: the build refuses it, yet the plan still has the level's boxes.
    LevelObjects& o = w.Objects().level;
    o.objects.push_back(ObjectOnSector(o, w.Project(), ObjectKind::Item, 1, 1, 2, 15));
    w.ProblemsChanged();
    w.PlanChanged();
    WaitForCheck();
    ASSERT_EQ(Codes(), std::vector<std::string>{"item-in-wall"});
    EXPECT_FALSE(w.Plan().view.Boxes().Empty());
    EXPECT_EQ(w.Plan().view.Level(), w.InMemoryLevel()->Last()->level);
    // "Napraw", an edit that both the plan and the list follow: one build for the two.
    const uint64_t asked = w.InMemoryLevel()->Asked();
    ASSERT_NE(Choose(*w.Problems, "item-in-wall"), nullptr);
    w.Problems->FixButton->click();
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{});
    EXPECT_EQ(w.InMemoryLevel()->Asked(), asked + 1);
    EXPECT_EQ(w.Plan().view.Level(), w.InMemoryLevel()->Last()->level);
    EXPECT_EQ(w.InMemoryLevel()->Last()->generation, w.InMemoryLevel()->Asked());
}

TEST_F(ProblemsWindowTest, AnActionNamingAMissingItemIsJumpedToAndRemoved) {
    w.ShowProblemsWindow();
    WaitForCheck();
    w.Form2->ListBox2->setCurrentRow(1);
    SectorTriggers s;
    s.room = 1, s.column = 4, s.row = 2;
    Trigger t;
    t.type = kTriggerPad;
    t.actions = {{kActionItem, 0, 0}, {kActionItem, 7, 0}};
    s.triggers = {t};
    w.Objects().level.triggers.push_back(s);
    w.ProblemsChanged();
    WaitForCheck();
    ASSERT_EQ(Codes(), std::vector<std::string>{"missing-item"});
    EXPECT_EQ(w.Problems->List->topLevelItem(0)->text(2), QString::fromUtf8("pom. 1 K4 R2, obiekt 8"));
    ASSERT_NE(Choose(*w.Problems, "missing-item"), nullptr);
    EXPECT_TRUE(w.Problems->FixButton->isEnabled());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.Problems, &enter);
    EXPECT_EQ(w.Project().current_room, 1);
    EXPECT_EQ(w.MarkedSectors().room, 1);
    w.Problems->FixButton->click();
    const SectorTriggers* after = FindSectorTriggers(w.Objects().level, 1, 4, 2);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->triggers.size(), 1u);
    EXPECT_EQ(after->triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 0, 0}}));
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{});
    w.Undo1Click();
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{"missing-item"});
}

TEST_F(ProblemsWindowTest, ALinkWithoutAViewGetsItsDoorwayAsOneUndoStep) {
    w.ShowProblemsWindow();
    WaitForCheck();
    // Room 2 overlapping room 1's right wall by two sectors, as "Przesuń" places rooms; a side
    // link through room 1's wall at row 3 with no portal view either way.
    EditorProject& p = w.Project();
    p.room(2).pos_x = p.room(1).pos_x + 4;
    p.room(2).pos_z = p.room(1).pos_z;
    for (auto [room, column, to] : {std::tuple{1, 6, 1}, std::tuple{2, 1, 0}}) {
        EditorRoom& r = p.room(room);
        r.sectors[SectorOffset(6, column, 3)].portal_mark = 2;
        TrSector& t = r.tr_sectors[SectorOffset(6, column, 3)];
        t.room_above = uint8_t(to);
        t.floor = 0;
        t.ceiling = 3;
    }
    w.Form2->ListBox2->setCurrentRow(1);
    w.ProblemsChanged();
    WaitForCheck();
    ASSERT_EQ(Codes(), (std::vector<std::string>{"link-without-view", "link-without-view"}));
    const Problem* link = Choose(*w.Problems, "link-without-view");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->room, 1);
    EXPECT_TRUE(w.Problems->FixButton->isEnabled());
    // "Napraw" from room 2: room 1 becomes current, the doorway gives both rooms their views.
    w.Problems->FixButton->click();
    EXPECT_EQ(w.Project().current_room, 1);
    EXPECT_EQ(w.Project().room(1).num_portal_views, 1);
    EXPECT_EQ(w.Project().room(2).num_portal_views, 1);
    EXPECT_EQ(w.Form2->ListBox1->count(), 1);  // room 1's portal list shows its view
    WaitForCheck();
    EXPECT_EQ(Codes(), std::vector<std::string>{});
    EXPECT_EQ(w.ProblemCountsPanel->text(), QString::fromUtf8("Błędy: 0  Ostrzeżenia: 0"));
    w.Undo1Click();
    WaitForCheck();
    EXPECT_EQ(Codes(), (std::vector<std::string>{"link-without-view", "link-without-view"}));
}

}  // namespace
}  // namespace vm::shell
