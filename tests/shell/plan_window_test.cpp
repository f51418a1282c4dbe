// The plan in the main window (offscreen): its key shows it beside the 3D panel, a click makes a
// room current (the 3D view follows), a click on a creature selects it, and "Czy dojdzie?" draws
// its way on the level built in memory: where and why it breaks, and the way once that is fixed.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "objects/items_file.h"
#include "plan/plan_texts.h"
#include "project/doorway.h"
#include "shell/build_dialog.h"
#include "shell/main_window.h"
#include "shell/plan_panel.h"
#include "shell/tool_window.h"
#include "shell_support.h"
#include "support/build_fixture.h"
#include "view/scene.h"

namespace vm::shell {
namespace {

// A wolf in room 1, Lara in room 2 beyond a doorway; room 2's floor two clicks up.
struct WolfProject {
    test::TempDir dir;
    std::string path = dir.file("wolf.vlt");
    ProjectPtr project = NewProject();
    WolfProject() {
        test::WriteBaseLevel(kKindTr1, dir.file("base.phd"));
        test::MakeBuildRoom(*project, 1, 8, 7);
        EditorRoom& r2 = test::MakeBuildRoom(*project, 2, 8, 7);
        r2.pos_x = project->room(1).pos_x + 5;
        project->current_room = 1;
        DoorwayRequest q;
        q.picked_name = SectorIndex(8, 7, 4);
        q.width = 2;
        EXPECT_TRUE(MakeDoorway(*project, q).message.empty());
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 8; ++r)
                if (test::Tr(r2, c, r).floor != test::Tr(r2, c, r).ceiling) test::Ed(r2, c, r).floor_shape = 3;
        project->base_level_path.set(dir.file("base.phd"));
        project->items_file_path.set("wolf.itm");
        LevelObjects o;
        o.kind = kKindTr1;
        o.objects.push_back(ObjectOnSector(o, *project, ObjectKind::Item, 1, 3, 3, 7));  // the wolf
        o.objects.push_back(ObjectOnSector(o, *project, ObjectKind::Item, 2, 5, 5, 0));  // Lara
        SaveItemsFileObjects(dir.file("wolf.itm"), o, *project, kKindTr1);
        SaveProject(*project, path);
    }
};

class PlanWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::App("shell_plan_tests");
        w = std::make_unique<TForm1>();
        w->resize(1000, 600);
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        ASSERT_TRUE(w->OpenProjectFile(QString::fromStdString(wolf.path)));
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override { w.reset(); }
    // The panel pixel of the middle of sector (column, row) of a room, all 1-based.
    QPoint Sector(int room, int column, int row) {
        const plan::PlanView& v = w->Plan().view;
        const plan::PlanRoom& r = v.Model().rooms[std::size_t(room - 1)];
        return {int(v.Camera().ScreenX(double(r.x0) + column - 0.5)), int(v.Camera().ScreenY(double(r.z0) + row - 0.5))};
    }
    void Key(int key) { QTest::keyClick(w.get(), Qt::Key(key)); }
    QString Answer() { return w->Plan().panel->AnswerLine->text(); }

    test::TempDir config_dir;
    test::ConfigDir config{config_dir};
    test::RecordingPrompts prompts;
    WolfProject wolf;
    std::unique_ptr<TForm1> w;
};

TEST_F(PlanWindowTest, ItsKeyShowsThePlanAndAClickMakesARoomCurrent) {
    PlanPanel* panel = w->Plan().panel;
    EXPECT_FALSE(panel->isVisible());
    Key(Qt::Key_F4);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(w->Panel1->isVisible());
    EXPECT_TRUE(w->Plan().show_plan->isChecked());
    EXPECT_GT(panel->width(), 300);  // beside the 3D panel, half the width
    ASSERT_EQ(w->Plan().view.Model().rooms.size(), 2u);
    EXPECT_EQ(w->Plan().view.Model().current_room, 1);
    // Names on hover.
    QTest::mouseMove(panel, Sector(2, 5, 5));
    EXPECT_EQ(panel->HoverLine->text().toStdString(), "Pomieszczenie 2 \u201ERoom 2\u201D, K5 R5, podłoga 130 klików");
    // A click on room 2 makes it current: the room list, the label, the plan and the 3D view follow.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, Sector(2, 5, 5));
    EXPECT_EQ(w->Project().current_room, 2);
    EXPECT_EQ(w->Form2->ListBox2->currentRow(), 1);
    EXPECT_EQ(w->Label2->text().toStdString(), "Room 2");
    EXPECT_EQ(w->Plan().view.Model().current_room, 2);
    const EditorRoom& r2 = w->Project().room(2);
    EXPECT_DOUBLE_EQ(w->Scene().position_x, -(r2.pos_x + r2.num_x_sectors / 2.0));  // framed on room 2
    // A drag pans and clicks nothing.
    const double cx = w->Plan().view.Camera().cx;
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, Sector(1, 3, 3));
    QTest::mouseMove(panel, Sector(1, 3, 3) + QPoint(60, 0));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, Sector(1, 3, 3) + QPoint(60, 0));
    EXPECT_LT(w->Plan().view.Camera().cx, cx);
    EXPECT_EQ(w->Project().current_room, 2);
    // "Plan zamiast widoku 3D" hides the 3D panel; F4 again hides the plan and brings it back.
    w->Plan().plan_only->setChecked(true);
    EXPECT_FALSE(w->Panel1->isVisible());
    Key(Qt::Key_F4);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(w->Panel1->isVisible());
}

TEST_F(PlanWindowTest, ACreaturesWayBreaksAtAStepAndIsDrawnOnceItIsFixed) {
    Key(Qt::Key_F4);
    PlanPanel* panel = w->Plan().panel;
    // A click on the wolf's symbol selects it.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, Sector(1, 3, 3));
    ASSERT_EQ(w->ObjectState().selected, 0);
    // "Czy dojdzie?": a click on Lara's sector is the goal; the level is built in memory.
    Key(Qt::Key_F7);
    ASSERT_TRUE(w->Plan().reach->isChecked());
    EXPECT_TRUE(Answer().startsWith(QString::fromUtf8("Czy dojdzie (Wolf): kliknij sektor celu"))) << Answer().toStdString();
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, Sector(2, 5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Plan().view.Reach().has_value(); }, 20000)) << Answer().toStdString();
    const ReachResult& broken = w->Plan().view.Reach()->result;
    EXPECT_FALSE(broken.reachable);
    EXPECT_EQ(broken.reason, ReachBreak::kStep);
    EXPECT_EQ(broken.clicks, 2);
    EXPECT_TRUE(Answer().startsWith(QString::fromUtf8("Nie dojdzie: stopień 2 kliki w górę"))) << Answer().toStdString();
    EXPECT_TRUE(Answer().endsWith(QStringLiteral("(Wolf)"))) << Answer().toStdString();
    EXPECT_TRUE(panel->AnswerLine->isVisible());
    // The break is drawn in red on the plan.
    const plan::Image& picture = w->Plan().view.Picture();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) red += picture.At(x, y) == plan::kPlanBreak;
    EXPECT_GT(red, 50);
    // The fix: a step of one click inside room 2 at the doorway, as a sector command leaves it;
    // the level is built again and the way found anew, the wolf still the creature asked for.
    w->Form2->ListBox2->setCurrentRow(1);
    ASSERT_EQ(w->Project().current_room, 2);
    for (int r = 4; r <= 5; ++r) test::Ed(w->Project().room(2), 2, r).floor_shape = 4;
    w->PlanChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Plan().view.Reach() && w->Plan().view.Reach()->result.reachable; }, 20000))
        << Answer().toStdString();
    EXPECT_TRUE(Answer().startsWith(QString::fromUtf8("Dojdzie: droga przez 3 boksy"))) << Answer().toStdString();
    EXPECT_EQ(w->Plan().view.Reach()->result.path.size(), 3u);
    // Off, nothing is asked.
    Key(Qt::Key_F7);
    EXPECT_FALSE(w->Plan().view.Reach().has_value());
    EXPECT_FALSE(panel->AnswerLine->isVisible());
}

TEST_F(PlanWindowTest, TheOverlaysComeFromTheLevelBuiltInMemory) {
    Key(Qt::Key_F4);
    QTest::keyClick(w.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w->Plan().view.CurrentOverlay(), plan::Overlay::kBoxes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Plan().view.Boxes().Empty(); }, 20000));
    const plan::PlanBoxes& boxes = w->Plan().view.Boxes();
    // Room 1's floor and room 2's lie in boxes of their own.
    const int b1 = boxes.cells[0][std::size_t(SectorOffset(8, 3, 3))], b2 = boxes.cells[1][std::size_t(SectorOffset(8, 5, 5))];
    EXPECT_GE(b1, 0);
    EXPECT_GE(b2, 0);
    EXPECT_NE(b1, b2);
    const int floor1 = boxes.boxes[std::size_t(b1)].floor;
    EXPECT_EQ(boxes.boxes[std::size_t(b2)].floor, floor1 + 2);
    QTest::mouseMove(w->Plan().panel, Sector(2, 5, 5));
    EXPECT_TRUE(w->Plan().panel->HoverLine->text().endsWith(QStringLiteral(", boks ") + QString::number(b2)))
        << w->Plan().panel->HoverLine->text().toStdString();
    // A change of the rooms builds them again: room 2 one block up.
    w->Form2->ListBox2->setCurrentRow(1);
    w->Project().room(2).pos_y = 33;
    w->PlanChanged();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const plan::PlanBoxes& b = w->Plan().view.Boxes();
            const int n = b.Empty() ? -1 : b.cells[1][std::size_t(SectorOffset(8, 5, 5))];
            return n >= 0 && b.boxes[std::size_t(n)].floor == floor1 + 6;
        },
        20000));
    // Without a base level the answer says why.
    QTest::keyClick(w.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(w->Plan().view.CurrentOverlay(), plan::Overlay::kZones);
    w->Build().Form7->Edit3->setText(QString::fromStdString(wolf.dir.file("gone.phd")));
    w->PlanChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Plan().view.Boxes().Empty(); }, 20000));
    EXPECT_TRUE(w->Plan().panel->AnswerLine->text().contains(QStringLiteral("not found")))
        << w->Plan().panel->AnswerLine->text().toStdString();
}

}  // namespace
}  // namespace vm::shell
