// Undo and redo in the main window (offscreen): the room a step was made in is shown again, the
// unsaved-changes mark follows the saved state, the status tips name the next step, and a
// field with the keyboard takes Ctrl+Z and Ctrl+Y for its own typing.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QListWidget>
#include <QTest>

#include "objects/objects.h"
#include "objects/project_save.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"
#include "project/text.h"
#include "shell/main_window.h"
#include "shell/spin_edit.h"
#include "shell/tool_window.h"
#include "shell_support.h"

namespace vm::shell {
namespace {

class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        path = test::WriteGridProject(dir, "three.vlt", 3);
        ASSERT_TRUE(w.OpenProjectFile(path));
    }
    // A click of the click editor on sector s of the current room, as the panel makes it.
    void Click(int s, int shape) {
        ClickSettings settings = w.Form2->Settings();
        ChooseShape(settings, shape);  // as a shape button chooses it
        w.Apply(SectorClick(w.Project(), w.State(), w.Buffers(), settings, PortalViewSettings{}, ClickModifiers{}, s));
    }
    void Select(int room) { w.Form2->ListBox2->setCurrentRow(room - 1); }
    void Key(int key, Qt::KeyboardModifiers mods) { QTest::keyClick(w.Panel1, Qt::Key(key), mods); }

    QApplication& app = test::App("shell_history_tests");
    test::TempDir dir;
    test::ConfigDir config{dir};
    test::RecordingPrompts prompts;
    TForm1 w;
    QString path;
};

TEST_F(HistoryWindowTest, UndoAcrossRoomsShowsTheRoomOfEachStep) {
    Select(1);
    Click(45, 3);
    Select(3);
    // Three changes of Poz.X, typed or spun, are one step.
    w.Form2->SpinEdit5->setValue(50);
    w.Form2->SpinEdit5->stepUp();
    w.Form2->SpinEdit5->stepUp();
    Select(2);
    ASSERT_EQ(w.Project().room(3).pos_x, 52);
    EXPECT_EQ(w.Steps().UndoCount(), 2u);
    EXPECT_EQ(w.UndoAction->statusTip(), QString::fromUtf8("Cofa: Poz.X pomieszczenia 3"));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Project().room(3).pos_x, 160);
    EXPECT_EQ(w.Project().current_room, 3);
    EXPECT_EQ(w.State().current_room, 3);
    EXPECT_EQ(w.Form2->ListBox2->currentRow(), 2);
    EXPECT_EQ(w.Label2->text(), "Room #3");
    EXPECT_EQ(w.Form2->SpinEdit5->value(), 160);
    EXPECT_EQ(w.RedoAction->statusTip(), QString::fromUtf8("Ponawia: Poz.X pomieszczenia 3"));

    Key(Qt::Key_U, Qt::ControlModifier);  // the old key still undoes
    EXPECT_EQ(w.Project().room(1).sectors[44].floor_shape, 0);
    EXPECT_EQ(w.Project().current_room, 1);
    EXPECT_EQ(w.Label2->text(), "Room #1");
    EXPECT_EQ(w.Form2->ListBox2->currentRow(), 0);
    EXPECT_EQ(w.UndoAction->statusTip(), QString::fromUtf8("Nie ma czego cofnąć"));
    EXPECT_FALSE(w.HasUnsavedChanges());

    // The neighbour room stays through undo and redo.
    w.Form2->SetNeighbourSpin(2);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.Project().room(1).sectors[44].floor_shape, 3);
    EXPECT_EQ(w.State().neighbour_room, 2);
    EXPECT_EQ(w.Form2->NeighbourSpin(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.Project().room(3).pos_x, 52);
    EXPECT_EQ(w.Project().current_room, 3);
    EXPECT_EQ(w.Form2->SpinEdit5->value(), 52);
    EXPECT_FALSE(w.Steps().CanRedo());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HistoryWindowTest, UndoingBackToTheSavedStateClearsTheUnsavedMark) {
    Click(12, 2);
    EXPECT_TRUE(w.HasUnsavedChanges());
    ASSERT_TRUE(w.Save1Click());
    EXPECT_FALSE(w.HasUnsavedChanges());
    Click(13, 4);
    EXPECT_TRUE(w.HasUnsavedChanges());
    w.Undo1Click();
    EXPECT_FALSE(w.HasUnsavedChanges());
    EXPECT_TRUE(w.Steps().AtSavedState());
    w.Undo1Click();
    EXPECT_TRUE(w.HasUnsavedChanges());
    // Closing asks about the change; nothing is asked back at the saved state.
    w.Redo1Click();
    prompts.questions.clear();
    EXPECT_TRUE(w.ConfirmDiscard());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(HistoryWindowTest, AFieldWithTheKeyboardTakesItsOwnUndoKeys) {
    Click(12, 2);
    w.Form2->show();
    QApplication::setActiveWindow(w.Form2);
    w.Form2->PageControl1->setCurrentIndex(0);
    SpinEdit* x = w.Form2->SpinEdit5;
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, "77");
    ASSERT_EQ(w.Project().room(1).pos_x, 77);
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
    // The field took the typing back (and stored what it shows); the click stays.
    EXPECT_EQ(x->value(), 120);
    EXPECT_EQ(w.Project().room(1).pos_x, 120);
    EXPECT_EQ(w.Project().room(1).sectors[11].floor_shape, 2);
    QTest::keyClick(x, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(x->value(), 77);
    EXPECT_EQ(w.Project().room(1).pos_x, 77);
    EXPECT_EQ(w.Project().room(1).sectors[11].floor_shape, 2);
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(x->value(), 77);
    EXPECT_EQ(w.Project().room(1).sectors[11].floor_shape, 2);
    // The whole typing is one step of the project.
    w.Undo1Click();
    EXPECT_EQ(w.Project().room(1).pos_x, 120);
    EXPECT_EQ(w.Project().room(1).sectors[11].floor_shape, 2);
}

// The position fields and the room moves carry a room's alternate, one undo step each.
TEST_F(HistoryWindowTest, ARoomAndItsAlternateMoveAndComeBackAsOne) {
    ASSERT_TRUE(LinkAlternate(w.Objects().level, w.Project(), 1, 3).done);
    w.RecordStep("alternatywa");
    const int x = w.Project().room(1).pos_x;
    w.Project().room(3).pos_x = x;
    w.Project().room(3).pos_z = w.Project().room(1).pos_z;
    w.RecordStep("w miejscu");
    Select(1);
    w.Form2->SpinEdit5->setValue(x + 5);
    w.Form2->SpinEdit5->stepUp();
    EXPECT_EQ(w.Project().room(1).pos_x, x + 6);
    EXPECT_EQ(w.Project().room(3).pos_x, x + 6);
    EXPECT_EQ(w.Steps().UndoCount(), 3u);
    EXPECT_EQ(w.UndoAction->statusTip(), QString::fromUtf8("Cofa: Poz.X pomieszczeń 1, 3"));
    EXPECT_EQ(w.StatusMessage->text(),
              QString::fromUtf8("Razem z pomieszczeniem przesunięto jego alternatywę (pomieszczenie 3): gry zamieniają "
                                "je w miejscu"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Project().room(1).pos_x, x);
    EXPECT_EQ(w.Project().room(3).pos_x, x);
    EXPECT_EQ(w.Form2->SpinEdit5->value(), x);

    // The alternate moved by the rooms menu against room 2 takes its base along.
    Select(3);
    w.Form2->SetNeighbourSpin(2);
    QList<QAction*> moves;  // the six moves of the rooms menu, in its order
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text().startsWith(QString::fromUtf8("Przesuń"))) moves.push_back(a);
    ASSERT_EQ(moves.size(), 6);
    moves[int(MoveDirection::Up)]->trigger();
    const EditorRoom &base = w.Project().room(1), &alternate = w.Project().room(3);
    EXPECT_EQ(alternate.pos_y, w.Project().room(2).pos_y + w.Project().room(2).height);
    EXPECT_EQ(base.pos_y, alternate.pos_y);
    EXPECT_EQ(base.pos_x, alternate.pos_x);
    EXPECT_EQ(w.Steps().UndoCount(), 3u);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Project().room(1).pos_x, x);
    EXPECT_EQ(w.Project().room(3).pos_x, x);
    EXPECT_EQ(w.Project().room(1).pos_y, w.Project().room(3).pos_y);
}

TEST_F(HistoryWindowTest, NewAndOpenStartAFreshHistory) {
    Click(12, 2);
    EXPECT_TRUE(w.Steps().CanUndo());
    ASSERT_TRUE(w.OpenProjectFile(path));
    EXPECT_FALSE(w.Steps().CanUndo());
    Click(12, 2);
    prompts.answer = Answer::No;
    w.New1Click();
    EXPECT_FALSE(w.Steps().CanUndo());
    EXPECT_FALSE(w.Steps().CanRedo());
}

// Save names the items file in the project's texts; that is part of the save, not a step, so
// the first undo after it takes back the last edit.
TEST_F(HistoryWindowTest, TheItemsFileNameSaveFillsInIsNoStep) {
    w.Level().kind = 3;
    LevelObjects& objects = w.Objects().level;
    objects.kind = 3;
    ASSERT_TRUE(PlaceObject(objects, w.Project(), ObjectOnSector(objects, w.Project(), ObjectKind::Item, 1, 2, 3, 0)).done);
    w.RecordStep("obiekt");
    ASSERT_TRUE(w.Save1Click());
    EXPECT_EQ(Cp1250ToUtf8(w.Project().items_file_path.view()), DefaultItemsPath(path.toStdString()));
    EXPECT_EQ(w.Steps().UndoLabel(), "obiekt");
    EXPECT_TRUE(w.Steps().AtSavedState());
    w.Undo1Click();
    EXPECT_TRUE(objects.objects.empty());
    EXPECT_EQ(Cp1250ToUtf8(w.Project().items_file_path.view()), DefaultItemsPath(path.toStdString()));
}

}  // namespace
}  // namespace vm::shell
