// The level's objects in the editor on the real GL panel (run under xvfb-run): Insert places Lara
// under the mouse, a click selects an object, M, R and Delete change it, Save writes the items file
// with the project and vaultmason-cli lists what the window did; a room move carries its objects;
// a refused items file is told and never written over; a failed save says which file failed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QListWidget>
#include <QOpenGLWidget>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <vector>

#include "gl_editor_fixture.h"
#include "objects/items_file.h"
#include "objects/object_names.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "project/text.h"
#include "shell/build_dialog.h"
#include "shell/object_page.h"
#include "shell/panel_keys.h"
#include "shell/plan_panel.h"
#include "shell/tool_window.h"
#include "shell/room_dialog.h"
#include "shell/trigger_panel.h"
#include "support/temp_dir.h"
#include "view/scene.h"

namespace vm::shell {
namespace {

// Prompts that answer Yes to a question (or from `answers` first, in order).
struct AnsweringPrompts : test::RecordingPrompts {
    Answer AskYesNoCancel(QWidget*, const QString&, const QString& text) override {
        questions << text;
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return answer;
    }
    // Save dialogs answer from `saves` first, in order, then file_to_choose.
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override {
        if (!saves.isEmpty()) {
            dialogs << caption;
            return saves.takeFirst();
        }
        return RecordingPrompts::SaveFileName(parent, caption, dir, filter);
    }
    // A list answers with entry `choice`, or cancels when it has none such.
    int ChooseFromList(QWidget*, const QString&, const QString&, const QStringList& entries) override {
        lists << entries;
        return choice < entries.size() ? choice : -1;
    }
    QStringList questions;
    QStringList saves;
    QList<QStringList> lists;
    int choice = -1;
    Answer answer = Answer::Yes;
    std::deque<Answer> answers;
};

// The process's current folder for the object's lifetime.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

class ObjectsWindow : public test::GlEditorTest {
protected:
    void SetUp() override {
        GlEditorTest::SetUp();
        if (IsSkipped()) return;
        base_ = std::string(VM_LEVELS_DIR) + "/TR1_TEST1.PHD";
        if (!QFile::exists(QString::fromStdString(base_))) GTEST_SKIP() << "no " << base_ << " (real levels absent)";
        OpenEditor(600, 500);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        AddRoom(100);
        prompts.file_to_choose = QString::fromStdString(base_);
        w->OpenBase1Click();
        ASSERT_EQ(w->Level().kind, 1) << prompts.messages.join(QLatin1Char('\n')).toStdString();
        LookDown();
    }

    QPoint Find(int name) { return FindPicked(name, 2); }
    // A key typed on the panel while the main window has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        w->raise();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        panel->setFocus();
        QTRY_VERIFY(w->Keys()->WindowHasKeyboard());
        QTest::keyClick(panel, key, mods);
    }
    // The same with the mouse over `at`.
    void KeyAt(QPoint at, Qt::Key key) {
        // A move to where the pointer already is sends no event: step beside it first.
        QTest::mouseMove(panel, at + QPoint(3, 0));
        QTest::mouseMove(panel, at);
        Key(key);
    }
    int Sector(int column, int row) const { return SectorIndex(w->Project().current().num_z_sectors, column, row); }
    // Chooses the type list's entry of this caption (the last one, searched through the groups).
    bool ChooseType(const QString& caption) {
        const QList<QTreeWidgetItem*> found = f->Objects->Types->findItems(caption, Qt::MatchRecursive);
        if (found.isEmpty()) return false;
        f->Objects->Types->setCurrentItem(found.back());
        return true;
    }
    // vaultmason-cli items on the saved project: its standard output.
    QString CliItems(const QString& project) {
        QProcess cli;
        cli.start(QStringLiteral(VM_BIN_DIR "/vaultmason-cli"), {QStringLiteral("items"), project});
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return QString::fromUtf8(cli.readAllStandardOutput());
    }
    bool SaveAs(const QString& path) {
        prompts.file_to_choose = path;
        return w->SaveAs1Click();
    }
    // F10 with the build-file dialog accepted as it stands.
    void BuildLevel() {
        TForm7* form = w->Build().Form7;
        QTimer::singleShot(0, [form] {
            form->Button1->click();
            if (form->isVisible()) form->reject();
        });
        w->BuildLevel1Click();
    }

    std::string base_;
    AnsweringPrompts prompts;
    vm::test::TempDir dir;
};

TEST_F(ObjectsWindow, InsertPlacesLaraUnderTheMouseAndSaveWritesTheItemsFile) {
    // The first Insert of a project places Lara, on the sector under the mouse.
    EXPECT_EQ(w->StatusPanel2->text(), QStringLiteral("Brak Lary"));
    KeyAt(Find(Sector(4, 6)), Qt::Key_Insert);
    const LevelObjects& objects = w->Objects().level;
    ASSERT_EQ(objects.objects.size(), 1u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(objects.objects[0].type, 0);
    EXPECT_EQ(w->StatusPanel2->text(), QStringLiteral("Lara: pom. 1 K4 R6 0°"));
    EXPECT_EQ(f->Objects->ObjectList->count(), 1);
    EXPECT_TRUE(w->HasUnsavedChanges());
    // Shift+Ins stays the Room menu's: it opens the room dialog and places nothing.
    bool dialog = false;
    test::WhenShown(f->Form3, [&] {
        dialog = true;
        f->Form3->reject();
    });
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(w->Objects().level.objects.size(), 1u);

    const QString project = QString::fromStdString(dir.file("lara.vlt"));
    ASSERT_TRUE(SaveAs(project)) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    const QString items = QString::fromStdString(dir.file("lara.itm"));
    EXPECT_TRUE(QFile::exists(items));
    EXPECT_EQ(w->Build().Form7->Edit5->text(), items);
    EXPECT_FALSE(w->HasUnsavedChanges());
    const QString listed = CliItems(project);
    EXPECT_TRUE(listed.contains(QStringLiteral("1  type 0 Lara  room 1  column 4 row 6  height 0  angle 0")))
        << listed.toStdString();
}

TEST_F(ObjectsWindow, SelectMoveTurnAndDeleteChangeTheFile) {
    KeyAt(Find(Sector(3, 3)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    // A chosen type: a wolf on another sector.
    ASSERT_TRUE(ChooseType(QStringLiteral("Wolf (7)")));
    KeyAt(Find(Sector(7, 7)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 2u);
    Key(Qt::Key_Escape);
    EXPECT_EQ(w->ObjectState().selected, -1);

    // A click on Lara selects her; the click lays no shape.
    const EditorRoom before = w->Project().current();
    const QPoint lara = Find(int(view::kObjectNameBase) + 0);
    QTest::mouseMove(panel, lara);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, lara);
    EXPECT_EQ(w->ObjectState().selected, 0);
    EXPECT_EQ(std::memcmp(&before, &w->Project().current(), sizeof before), 0);
    EXPECT_TRUE(w->StatusPanel2->text().startsWith(QStringLiteral("Lara: pom. 1 K3 R3"))) << w->StatusPanel2->text().toStdString();

    // M to another sector, R twice.
    KeyAt(Find(Sector(5, 8)), Qt::Key_M);
    Key(Qt::Key_R);
    Key(Qt::Key_R);
    const QString project = QString::fromStdString(dir.file("moved.vlt"));
    ASSERT_TRUE(SaveAs(project));
    QString listed = CliItems(project);
    EXPECT_TRUE(listed.contains(QStringLiteral("type 0 Lara  room 1  column 5 row 8  height 0  angle 180")))
        << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("type 7 Wolf  room 1  column 7 row 7"))) << listed.toStdString();

    // Delete removes the wolf once it is selected; Ctrl+S writes the file again.
    const QPoint at_wolf = Find(int(view::kObjectNameBase) + 1);
    QTest::mouseMove(panel, at_wolf);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at_wolf);
    ASSERT_EQ(w->ObjectState().selected, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(w->Objects().level.objects.size(), 1u);
    Key(Qt::Key_S, Qt::ControlModifier);
    listed = CliItems(project);
    EXPECT_FALSE(listed.contains(QStringLiteral("Wolf"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral(": 1 items"))) << listed.toStdString();
}

TEST_F(ObjectsWindow, ARoomMoveCarriesItsObjectsAndHidingThemFreesTheSector) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    const LevelObject placed = w->Objects().level.objects[0];
    f->SpinEdit5->setValue(103);  // "Poz.X"
    EXPECT_EQ(w->Objects().level.objects[0], placed);  // kept relative to the room
    const QString project = QString::fromStdString(dir.file("moved_room.vlt"));
    ASSERT_TRUE(SaveAs(project));
    EXPECT_TRUE(CliItems(project).contains(QStringLiteral("type 0 Lara  room 1  column 4 row 4")));
    // The marker went with the room: it is picked where the room now is.
    w->CenterView();
    LookDown();
    const QPoint lara = Find(int(view::kObjectNameBase));
    // Hidden, the sector under it answers the pick.
    f->Objects->HideObjects->setChecked(true);
    view::TGLViewport& vp = w->Viewport();
    vp.last_mouse_x = lara.x();
    vp.last_mouse_y = lara.y();
    vp.Pick();
    EXPECT_EQ(vp.picked_name, Sector(4, 4));
}

// The trigger part: a 2 x 2 area marked by a click and a Shift+click, T makes it wake the wolf,
// an edit of the trigger reaches the whole area in one undo step, a second trigger is warned
// about, and the file lists what the window made.
TEST_F(ObjectsWindow, AMarkedAreaTriggersTheWolfAndItsTriggerIsEditedAsOne) {
    f->PageControl1->setCurrentWidget(f->ObjectsTab);
    KeyAt(Find(Sector(7, 7)), Qt::Key_Insert);  // Lara
    ASSERT_TRUE(ChooseType(QStringLiteral("Wolf (7)")));
    KeyAt(Find(Sector(3, 8)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 2u);
    ASSERT_EQ(w->ObjectState().selected, 1);

    auto click = [&](int column, int row, Qt::KeyboardModifiers mods) {
        const QPoint at = Find(Sector(column, row));
        QTest::mouseMove(panel, at + QPoint(3, 0));
        QTest::mouseMove(panel, at);
        QTest::mouseClick(panel, Qt::LeftButton, mods, at);
    };
    click(4, 4, Qt::NoModifier);
    click(5, 5, Qt::ShiftModifier);
    const std::vector<int> area = {Sector(4, 4), Sector(4, 5), Sector(5, 4), Sector(5, 5)};
    EXPECT_EQ(w->MarkedSectors().sectors, area);
    EXPECT_EQ(w->Scene().marked_sectors, area);
    EXPECT_EQ(w->ObjectState().selected, 1);  // the clicks kept the wolf selected

    KeyAt(Find(Sector(5, 4)), Qt::Key_T);
    ASSERT_EQ(TriggersOfObject(w->Objects().level, 1).size(), 4u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    TriggerPanel& panel_part = *f->Objects->TriggerEditor;
    ASSERT_EQ(panel_part.TriggerList->count(), 1);
    EXPECT_TRUE(panel_part.TriggerList->item(0)->text().contains(QStringLiteral("activate item 2 [Wolf]")));

    // The type field edits the area's trigger: all four become pad triggers, one undo step.
    panel_part.Type->setCurrentIndex(panel_part.Type->findData(int(kTriggerPad)));
    for (const SectorTriggers& s : w->Objects().level.triggers) EXPECT_EQ(s.triggers[0].type, kTriggerPad);
    w->Undo1Click();
    for (const SectorTriggers& s : w->Objects().level.triggers) EXPECT_EQ(s.triggers[0].type, kTriggerPlain);
    w->Redo1Click();

    // A second trigger: end level, added to the area from the action fields, and warned about.
    panel_part.Action->setCurrentIndex(panel_part.Action->findData(int(kActionEndLevel)));
    panel_part.AddTrigger->click();
    const SectorTriggers* s = FindSectorTriggers(w->Objects().level, 1, 5, 5);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->triggers.size(), 2u);
    EXPECT_EQ(s->triggers[1].actions, (std::vector<TriggerAction>{{kActionEndLevel, 0, 0}}));
    EXPECT_TRUE(panel_part.Warnings->text().contains(QString::fromUtf8("gry wykonują tylko pierwszy")));
    EXPECT_FALSE(panel_part.Warnings->isHidden());
    panel_part.DeleteTrigger->click();  // the chosen one: the new trigger
    EXPECT_EQ(FindSectorTriggers(w->Objects().level, 1, 5, 5)->triggers.size(), 1u);
    EXPECT_TRUE(panel_part.Warnings->isHidden());

    const QString project = QString::fromStdString(dir.file("triggers.vlt"));
    ASSERT_TRUE(SaveAs(project));
    QProcess cli;
    cli.start(QStringLiteral(VM_BIN_DIR "/vaultmason-cli"), {QStringLiteral("triggers"), project});
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString listed = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_EQ(listed.count(QStringLiteral("pad timer 0 mask 31: activate item 2 [Wolf]")), 4) << listed.toStdString();

    // Deleting the wolf drops the actions and tells which.
    prompts.messages.clear();
    w->ObjectState().selected = 1;
    f->Objects->DeleteButton->click();
    EXPECT_TRUE(w->Objects().level.triggers.empty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("pom. 1 K4 R4: activate item 2"))) << prompts.messages[0].toStdString();
    // Polish letters reach the message whole, not as their UTF-8 bytes read in another code page.
    EXPECT_TRUE(prompts.messages[0].startsWith(QString::fromUtf8("Usunięto akcje wyzwalaczy wskazujące usunięty obiekt:")))
        << prompts.messages[0].toStdString();

    // A refusal in Polish, as the window shows it.
    prompts.messages.clear();
    w->ObjectState().selected = -1;
    KeyAt(Find(Sector(4, 4)), Qt::Key_T);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], QString::fromUtf8("Nie zaznaczono obiektu: najpierw kliknij obiekt."));
}

// T in room 2 for a wolf of room 1: the selection outlives the change of room and the status bar
// names it; T says what it made; "Dodaj" starts from the selected wolf; SHIFT+CTRL marks the
// sector under Lara alone without selecting her.
TEST_F(ObjectsWindow, TheSelectionCrossesRoomsForTAndDodaj) {
    f->PageControl1->setCurrentWidget(f->ObjectsTab);
    KeyAt(Find(Sector(7, 7)), Qt::Key_Insert);  // Lara
    ASSERT_TRUE(ChooseType(QStringLiteral("Wolf (7)")));
    KeyAt(Find(Sector(3, 8)), Qt::Key_Insert);
    ASSERT_EQ(w->ObjectState().selected, 1);

    // SHIFT+CTRL on Lara marks her sector alone; the wolf stays selected.
    const QPoint lara = Find(int(view::kObjectNameBase) + 0);
    QTest::mouseMove(panel, lara + QPoint(3, 0));
    QTest::mouseMove(panel, lara);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, lara);
    EXPECT_EQ(w->ObjectState().selected, 1);
    ASSERT_EQ(w->MarkedSectors().sectors.size(), 1u);
    EXPECT_EQ(w->MarkedSectors().room, 1);

    AddRoom(140);
    ASSERT_EQ(w->Project().room_count, 2);
    f->ListBox2->setCurrentRow(1);
    ASSERT_EQ(w->Project().current_room, 2);
    EXPECT_EQ(w->ObjectState().selected, 1);
    EXPECT_TRUE(w->StatusPanel2->text().startsWith(QStringLiteral("Wolf: pom. 1"))) << w->StatusPanel2->text().toStdString();
    w->CenterView();
    LookDown();

    KeyAt(Find(Sector(4, 4)), Qt::Key_T);
    const SectorTriggers* s = FindSectorTriggers(w->Objects().level, 2, 4, 4);
    ASSERT_TRUE(s) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(s->triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 1, 0}}));
    EXPECT_TRUE(w->StatusMessage->text().startsWith(QStringLiteral("Pom. 2 K4 R4: plain"))) << w->StatusMessage->text().toStdString();

    // A click marks another sector; "Dodaj" adds what wakes the selected wolf.
    const QPoint at = Find(Sector(5, 5));
    QTest::mouseMove(panel, at + QPoint(3, 0));
    QTest::mouseMove(panel, at);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
    TriggerPanel& part = *f->Objects->TriggerEditor;
    EXPECT_EQ(part.Action->currentData().toInt(), int(kActionItem));
    EXPECT_EQ(part.OperandItem->currentData().toInt(), 1);
    part.AddTrigger->click();
    s = FindSectorTriggers(w->Objects().level, 2, 5, 5);
    ASSERT_TRUE(s) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(s->triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 1, 0}}));
}

// The camera fields edit a camera action's timer and one-shot bit; the word's other bits (the
// glide speed of bits 9..13, which engines read) stay as the file or the script gave them.
TEST_F(ObjectsWindow, TheCameraTimerFieldKeepsTheCamerasOtherBits) {
    f->PageControl1->setCurrentWidget(f->ObjectsTab);
    KeyAt(Find(Sector(7, 7)), Qt::Key_Insert);  // Lara
    ASSERT_TRUE(ChooseType(QStringLiteral("Kamera")));
    KeyAt(Find(Sector(3, 8)), Qt::Key_Insert);
    ASSERT_EQ(w->ObjectState().selected, 1);
    const QPoint at = Find(Sector(4, 4));
    QTest::mouseMove(panel, at + QPoint(3, 0));
    QTest::mouseMove(panel, at);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
    KeyAt(at, Qt::Key_T);
    ASSERT_EQ(TriggersOfObject(w->Objects().level, 1).size(), 1u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    // Timer 5, once, glide 8 (bit 12), as an items file may carry it.
    SectorTriggers* s = FindSectorTriggers(w->Objects().level, 1, 4, 4);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->triggers.size(), 1u);
    ASSERT_EQ(s->triggers[0].actions.size(), 1u);
    ASSERT_EQ(s->triggers[0].actions[0].action, kActionCamera);
    s->triggers[0].actions[0].camera_word = 0x1105;
    w->ShowObjects();

    TriggerPanel& panel_part = *f->Objects->TriggerEditor;
    panel_part.ActionList->setCurrentRow(0);
    ASSERT_FALSE(panel_part.CameraTimer->isHidden());
    EXPECT_EQ(panel_part.CameraTimer->value(), 5);
    EXPECT_TRUE(panel_part.CameraOnce->isChecked());
    panel_part.CameraTimer->setValue(6);
    EXPECT_EQ(FindSectorTriggers(w->Objects().level, 1, 4, 4)->triggers[0].actions[0].camera_word, 0x1106);
    panel_part.CameraOnce->setChecked(false);
    EXPECT_EQ(FindSectorTriggers(w->Objects().level, 1, 4, 4)->triggers[0].actions[0].camera_word, 0x1006);
    w->Undo1Click();
    EXPECT_EQ(FindSectorTriggers(w->Objects().level, 1, 4, 4)->triggers[0].actions[0].camera_word, 0x1106);
}

// "Kopiuj" of the trigger part keeps the wolf its trigger wakes, not its number: pasted after a
// wolf before it is deleted, and again after that delete is undone, it wakes the same wolf.
TEST_F(ObjectsWindow, CopiedTriggersWakeTheSameWolfAfterADeleteAndItsUndo) {
    f->PageControl1->setCurrentWidget(f->ObjectsTab);
    KeyAt(Find(Sector(7, 7)), Qt::Key_Insert);  // Lara
    ASSERT_TRUE(ChooseType(QStringLiteral("Wolf (7)")));
    KeyAt(Find(Sector(3, 8)), Qt::Key_Insert);
    KeyAt(Find(Sector(5, 8)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 3u);
    ASSERT_EQ(w->ObjectState().selected, 2);
    const LevelObject second = w->Objects().level.objects[2];

    auto mark = [&](int column, int row) {
        const QPoint at = Find(Sector(column, row));
        QTest::mouseMove(panel, at + QPoint(3, 0));
        QTest::mouseMove(panel, at);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
    };
    mark(4, 4);
    KeyAt(Find(Sector(4, 4)), Qt::Key_T);  // wakes the second wolf, item 3
    TriggerPanel& panel_part = *f->Objects->TriggerEditor;
    ASSERT_EQ(panel_part.TriggerList->count(), 1);
    panel_part.CopyTriggers->click();

    auto woken = [&](int column, int row) {
        const SectorTriggers* s = FindSectorTriggers(w->Objects().level, 1, column, row);
        if (!s || s->triggers.empty() || s->triggers[0].actions.empty()) return LevelObject{};
        const int index = ObjectOfItem(w->Objects().level, s->triggers[0].actions[0].operand);
        return index < 0 ? LevelObject{} : w->Objects().level.objects[std::size_t(index)];
    };
    w->ObjectState().selected = 1;  // the first wolf
    f->Objects->DeleteButton->click();
    ASSERT_EQ(w->Objects().level.objects.size(), 2u);
    mark(6, 6);
    panel_part.PasteTriggers->click();
    EXPECT_EQ(woken(6, 6), second);
    EXPECT_TRUE(panel_part.TriggerList->item(0)->text().contains(QStringLiteral("activate item 2 [Wolf]")))
        << panel_part.TriggerList->item(0)->text().toStdString();

    w->Undo1Click();  // the paste
    w->Undo1Click();  // the delete: the second wolf is item 3 again
    ASSERT_EQ(w->Objects().level.objects.size(), 3u);
    mark(6, 6);
    panel_part.PasteTriggers->click();
    EXPECT_EQ(woken(6, 6), second);
    EXPECT_EQ(FindSectorTriggers(w->Objects().level, 1, 6, 6)->triggers[0].actions[0].operand, 2);
}

TEST_F(ObjectsWindow, ARefusedItemsFileIsToldAndNotWrittenOver) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    const QString project = QString::fromStdString(dir.file("refused.vlt"));
    ASSERT_TRUE(SaveAs(project));
    // The items file spoilt behind the editor's back.
    const std::string items = dir.file("refused.itm");
    const std::vector<uint8_t> junk = {1, 2, 3};
    WriteFileReplacing(items, junk);
    prompts.messages.clear();
    ASSERT_TRUE(w->OpenProjectFile(project));
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages.join(QLatin1Char('\n')).contains(QString::fromUtf8("odrzucono"))) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w->Objects().level.objects.empty());
    EXPECT_EQ(w->Project().room_count, 1);  // the project is open

    // A new Lara: Save asks, and with Cancel writes nothing.
    LookDown();
    KeyAt(Find(Sector(5, 5)), Qt::Key_Insert);
    prompts.answer = Answer::Cancel;
    prompts.file_to_choose.clear();  // the dialog for another name is cancelled too
    EXPECT_FALSE(w->Save1Click());
    EXPECT_EQ(ReadWholeFile(items), junk);
    // Yes saves the objects to <project>.itm... which is the refused file: another name is asked.
    prompts.answer = Answer::Yes;
    prompts.file_to_choose = QString::fromStdString(dir.file("other.itm"));
    ASSERT_TRUE(w->Save1Click()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadWholeFile(items), junk);
    EXPECT_TRUE(CliItems(project).contains(QStringLiteral("type 0 Lara  room 1  column 5 row 5")));
}

TEST_F(ObjectsWindow, AnItemsFileNameLongerThanTheProjectKeepsIsAskedAgain) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    // <project>.itm is longer than the 100 characters the project keeps for it.
    const QString project = QString::fromStdString(dir.file(std::string(100, 'p') + ".vlt"));
    const QString shorter = QString::fromStdString(dir.file("short.itm"));
    prompts.saves = {project, QString(project).replace(QStringLiteral(".vlt"), QStringLiteral("x.itm")), shorter};
    ASSERT_TRUE(w->SaveAs1Click()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(prompts.messages.size(), 2);  // once for <project>.itm, once for the second long name
    EXPECT_TRUE(prompts.messages[0].contains(QString::fromUtf8("nie mieści się w 100 znakach projektu")));
    EXPECT_EQ(w->Build().Form7->Edit5->text(), shorter);
    EXPECT_EQ(Cp1250ToUtf8(w->Project().items_file_path.view()), shorter.toStdString());
    EXPECT_TRUE(CliItems(project).contains(QStringLiteral("type 0 Lara  room 1  column 4 row 4")));
}

TEST_F(ObjectsWindow, BuildAsksToSaveObjectChangesTheItemsFileDoesNotHold) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    TForm7* form = w->Build().Form7;
    form->Edit4->setText(QString::fromStdString(dir.file("built.phd")));
    const auto build = [&] {
        QTimer::singleShot(0, [form] {
            form->Button1->click();
            if (form->isVisible()) form->reject();
        });
        w->BuildLevel1Click();
    };
    prompts.answer = Answer::Cancel;
    build();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains(QString::fromUtf8("budowa czyta plik obiektów")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("built.itm"))));
    // Yes saves first (Save As for a new project), then builds from the saved file.
    prompts.answer = Answer::Yes;
    prompts.file_to_choose = QString::fromStdString(dir.file("built.vlt"));
    build();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file("built.itm"))));
    EXPECT_FALSE(w->HasUnsavedChanges());
    // Nothing new: no question.
    build();
    EXPECT_EQ(prompts.questions.size(), 2);
}

TEST_F(ObjectsWindow, PlaceButtonUsesTheSectorLastClickedAndTheFieldsEditTheSelection) {
    // Before any click "Połóż" asks for one.
    f->Objects->PlaceButton->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(w->Objects().level.objects.empty());
    // A click on a sector lays its shape as before, and "Połóż" places Lara there.
    const QPoint at = Find(Sector(6, 5));
    QTest::mouseMove(panel, at + QPoint(3, 0));
    QTest::mouseMove(panel, at);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(w->StatusPanel0->text(), QStringLiteral(" Column:6 Row:5"));
    f->Objects->PlaceButton->click();
    ASSERT_EQ(w->Objects().level.objects.size(), 1u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    const LevelObject& lara = w->Objects().level.objects[0];
    EXPECT_EQ(SectorOfPlace(w->Project().current(), lara.x, lara.z), SectorOffset(10, 6, 5));
    // The page's fields change the selected object.
    f->Objects->Angle270->click();
    f->Objects->HeightEdit->setValue(512);
    f->Objects->Invisible->setChecked(true);
    EXPECT_EQ(AngleDegrees(lara.angle), 270);
    EXPECT_EQ(HeightAboveFloor(w->Project().current(), lara), 512);
    EXPECT_EQ(lara.flags, kItemInvisible);
    f->Objects->DeleteButton->click();
    EXPECT_TRUE(w->Objects().level.objects.empty());
}

// The type list's group of the base level's static meshes and of its sounds: chosen, each is
// placed by "Połóż" on the sector last clicked, turned by quarter turns, tinted, told when
// played, listed, deleted and given back by undo.
TEST_F(ObjectsWindow, StaticMeshesAndSoundsArePlacedFromTheTypeList) {
    auto group = [&](const QString& caption) -> QTreeWidgetItem* {
        for (int i = 0; i < f->Objects->Types->topLevelItemCount(); ++i)
            if (f->Objects->Types->topLevelItem(i)->text(0) == caption) return f->Objects->Types->topLevelItem(i);
        return nullptr;
    };
    QTreeWidgetItem* statics = group(QStringLiteral("Statyczne"));
    ASSERT_TRUE(statics);
    ASSERT_EQ(statics->childCount(), int(PlaceableStatics(w->Level()).size()));
    ASSERT_GT(statics->childCount(), 0);
    const int mesh = PlaceableStatics(w->Level()).front();
    EXPECT_EQ(statics->child(0)->text(0), QStringLiteral("Statyczny %1").arg(mesh));
    f->Objects->Types->setCurrentItem(statics->child(0));
    EXPECT_EQ(f->Objects->ChosenType->text(), QStringLiteral("Typ: Statyczny %1").arg(mesh));

    const QPoint at = Find(Sector(5, 5));
    QTest::mouseMove(panel, at + QPoint(3, 0));
    QTest::mouseMove(panel, at);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
    f->Objects->PlaceButton->click();
    const LevelObjects& level = w->Objects().level;
    ASSERT_EQ(level.objects.size(), 1u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(level.objects[0].kind, ObjectKind::Static);
    EXPECT_EQ(level.objects[0].type, mesh);
    EXPECT_EQ(w->StatusPanel2->text().left(QStringLiteral("Statyczny %1: pom. 1 K5 R5 0°").arg(mesh).size()),
              QStringLiteral("Statyczny %1: pom. 1 K5 R5 0°").arg(mesh));
    // Turned by R and by the page, tinted by its field; the fields that are not its own are off.
    Key(Qt::Key_R);
    EXPECT_EQ(AngleDegrees(level.objects[0].angle), 90);
    EXPECT_TRUE(f->Objects->AngleEdit->isEnabled());
    EXPECT_TRUE(f->Objects->StaticIntensity->isEnabled());
    EXPECT_FALSE(f->Objects->StaticIntensity2->isEnabled());  // Tomb Raider 1 keeps one
    EXPECT_FALSE(f->Objects->StaticColour[0]->isEnabled());   // and no colour
    EXPECT_FALSE(f->Objects->Invisible->isEnabled());
    EXPECT_FALSE(f->Objects->SoundFlipped->isEnabled());
    f->Objects->Angle270->click();
    EXPECT_EQ(AngleDegrees(level.objects[0].angle), 270);
    f->Objects->StaticIntensity->setValue(1200);
    EXPECT_EQ(level.objects[0].intensity, 1200);
    ASSERT_EQ(f->Objects->ObjectList->count(), 1);
    EXPECT_TRUE(f->Objects->ObjectList->item(0)->text().endsWith(QStringLiteral("270°")))
        << f->Objects->ObjectList->item(0)->text().toStdString();

    QTreeWidgetItem* sounds = group(QStringLiteral("Dźwięki"));
    ASSERT_TRUE(sounds);
    ASSERT_EQ(sounds->childCount(), int(PlaceableSounds(w->Level()).size()));
    const int sound = PlaceableSounds(w->Level()).front();
    f->Objects->Types->setCurrentItem(sounds->child(0));
    const QString named = QString::fromStdString(SoundName(w->Level().kind, sound));
    EXPECT_EQ(f->Objects->ChosenType->text(), named.isEmpty() ? QStringLiteral("Typ: Dźwięk %1").arg(sound)
                                                               : QStringLiteral("Typ: Dźwięk %1 (%2)").arg(sound).arg(named));
    // The sounds the engines name are listed with their names.
    const std::vector<int> offered = PlaceableSounds(w->Level());
    int named_entries = 0;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const std::string n = SoundName(w->Level().kind, offered[i]);
        if (n.empty()) continue;
        ++named_entries;
        EXPECT_EQ(sounds->child(int(i))->text(0), QStringLiteral("Dźwięk %1 (%2)").arg(offered[i]).arg(QString::fromStdString(n)));
    }
    EXPECT_GT(named_entries, 0);
    KeyAt(Find(Sector(3, 3)), Qt::Key_Insert);
    ASSERT_EQ(level.objects.size(), 2u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    const LevelObject& placed = level.objects.back();
    EXPECT_EQ(placed.kind, ObjectKind::Sound);
    EXPECT_EQ(placed.type, sound);
    EXPECT_TRUE(f->Objects->SoundFlipped->isChecked());
    f->Objects->SoundFlipped->setChecked(false);
    EXPECT_EQ(level.objects.back().flags, kSoundPlaysUnflipped);
    EXPECT_EQ(f->Objects->ObjectList->count(), 2);
    // Moved by M to another sector, deleted, and back by undo.
    KeyAt(Find(Sector(7, 3)), Qt::Key_M);
    EXPECT_EQ(SectorOfPlace(w->Project().current(), level.objects.back().x, level.objects.back().z), SectorOffset(10, 7, 3));
    Key(Qt::Key_Delete);
    ASSERT_EQ(level.objects.size(), 1u);
    w->Undo1Click();
    ASSERT_EQ(w->Objects().level.objects.size(), 2u);
    EXPECT_EQ(w->Objects().level.objects.back().kind, ObjectKind::Sound);
}

// "Alternatywa" on the room page makes the current room's alternate in one undo step; "Połącz
// alt." links a room chosen from the list, refused with the reason; "Stan odwrócony" (F8) shows
// the alternate in its room's place in the 3D view.
TEST_F(ObjectsWindow, TheRoomPageMakesAndLinksAlternatesAndF8ShowsThemFlipped) {
    EXPECT_EQ(f->AlternateLabel->text(), QStringLiteral("Bez alternatywy"));
    const int x = w->Project().current().pos_x, z = w->Project().current().pos_z;
    f->AlternateButton->click();
    ASSERT_EQ(w->Project().room_count, 2) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(AlternateOf(w->Objects().level, 1), 2);
    EXPECT_EQ(w->Project().current_room, 2);
    EXPECT_EQ(f->ListBox2->currentRow(), 1);
    EXPECT_EQ(w->Project().current().pos_x, x);
    EXPECT_EQ(w->Project().current().pos_z, z);
    EXPECT_EQ(f->AlternateLabel->text(), QStringLiteral("Alternatywa pomieszczenia 1"));
    EXPECT_FALSE(f->AlternateButton->isEnabled());
    w->Undo1Click();
    EXPECT_EQ(w->Project().room_count, 1);
    EXPECT_EQ(AlternateOf(w->Objects().level, 1), 0);
    EXPECT_EQ(f->AlternateLabel->text(), QStringLiteral("Bez alternatywy"));
    w->Redo1Click();
    ASSERT_EQ(w->Project().room_count, 2);
    EXPECT_EQ(AlternateOf(w->Objects().level, 1), 2);

    // Room 3 cannot take room 1, which has an alternate: told with the reason, nothing linked.
    AddRoom(140);
    ASSERT_EQ(w->Project().room_count, 3);
    ASSERT_EQ(w->Project().current_room, 3);
    prompts.choice = 0;  // the first room of the list: room 1
    prompts.messages.clear();
    f->LinkAlternateButton->click();
    ASSERT_FALSE(prompts.lists.empty());
    EXPECT_TRUE(prompts.lists.back().front().startsWith(QStringLiteral("1: "))) << prompts.lists.back().front().toStdString();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("ma własną alternatywę"))) << prompts.messages[0].toStdString();
    EXPECT_EQ(AlternateOf(w->Objects().level, 3), 0);

    // Flipped, the view shows room 1's alternate where room 1 stands; back, room 1.
    f->ListBox2->setCurrentRow(0);
    ASSERT_EQ(w->Project().current_room, 1);
    Key(Qt::Key_F8);
    EXPECT_TRUE(w->ShowsFlipped());
    EXPECT_EQ(w->Project().current_room, 2);
    EXPECT_EQ(w->Scene().current_room, 2);
    EXPECT_TRUE(f->ListBox2->item(1)->text().endsWith(QStringLiteral(" alt."))) << f->ListBox2->item(1)->text().toStdString();
    // The neighbour room is drawn as the flipped level has it: room 1's alternate.
    f->SpinEdit11->setValue(1);
    EXPECT_EQ(w->Scene().neighbour_room, 2);
    EXPECT_EQ(f->ListBox2->currentRow(), 1);
    Key(Qt::Key_F8);
    EXPECT_FALSE(w->ShowsFlipped());
    EXPECT_EQ(w->Project().current_room, 1);
    EXPECT_EQ(w->Scene().current_room, 1);
    EXPECT_EQ(f->ListBox2->currentRow(), 0);
}

// A flip-map action is chosen like the others, its number limited to the games' flip numbers;
// the trigger it makes flips the map.
TEST_F(ObjectsWindow, AFlipMapActionTakesTheGamesFlipNumbers) {
    f->PageControl1->setCurrentWidget(f->ObjectsTab);
    const QPoint at = Find(Sector(4, 4));
    QTest::mouseMove(panel, at + QPoint(3, 0));
    QTest::mouseMove(panel, at);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
    TriggerPanel& t = *f->Objects->TriggerEditor;
    ASSERT_GE(t.Action->findData(int(kActionFlipMap)), 0);
    t.Action->setCurrentIndex(t.Action->findData(int(kActionFlipMap)));
    EXPECT_EQ(t.Operand->maximum(), 9);
    EXPECT_TRUE(t.Operand->toolTip().contains(QStringLiteral("0..9"))) << t.Operand->toolTip().toStdString();
    t.Operand->setValue(3);
    t.AddTrigger->click();
    const SectorTriggers* s = FindSectorTriggers(w->Objects().level, 1, 4, 4);
    ASSERT_TRUE(s) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(s->triggers.size(), 1u);
    EXPECT_EQ(s->triggers[0].actions, (std::vector<TriggerAction>{{kActionFlipMap, 3, 0}}));
    // Another kind of action takes the word's numbers again.
    t.Action->setCurrentIndex(t.Action->findData(int(kActionFlow)));
    EXPECT_EQ(t.Operand->maximum(), 1023);
}

TEST_F(ObjectsWindow, ObjectEditsAreUndoSteps) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    Key(Qt::Key_R);
    EXPECT_EQ(AngleDegrees(w->Objects().level.objects[0].angle), 90);
    w->Undo1Click();
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    EXPECT_EQ(AngleDegrees(w->Objects().level.objects[0].angle), 0);
    w->Undo1Click();
    EXPECT_TRUE(w->Objects().level.objects.empty());
    EXPECT_EQ(w->StatusPanel2->text(), QStringLiteral("Brak Lary"));
    EXPECT_EQ(f->Objects->ObjectList->count(), 0);
    w->Redo1Click();
    EXPECT_EQ(w->Objects().level.objects.size(), 1u);
    EXPECT_EQ(f->Objects->ObjectList->count(), 1);
}

// "tylko to pomieszczenie" keeps the selected light to its room, as an undo step; for an item
// the box is off.
TEST_F(ObjectsWindow, TheOwnRoomBoxKeepsALightToItsRoom) {
    w->ChooseObjectType(kChooseLight);
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    ASSERT_EQ(w->Objects().level.objects[0].kind, ObjectKind::Light);
    EXPECT_TRUE(f->Objects->LightOwnRoom->isEnabled());
    EXPECT_FALSE(f->Objects->LightOwnRoom->isChecked());
    f->Objects->LightOwnRoom->setChecked(true);
    EXPECT_TRUE(w->Objects().level.objects[0].own_room);
    w->Undo1Click();
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    EXPECT_FALSE(w->Objects().level.objects[0].own_room);
    EXPECT_FALSE(f->Objects->LightOwnRoom->isChecked());
    w->Redo1Click();
    EXPECT_TRUE(w->Objects().level.objects[0].own_room);
    EXPECT_TRUE(f->Objects->LightOwnRoom->isChecked());
}

TEST_F(ObjectsWindow, AFailedSaveSaysWhichFileFailedAndKeepsTheOldPair) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    const QString project = QString::fromStdString(dir.file("pair.vlt"));
    ASSERT_TRUE(SaveAs(project));
    const std::vector<uint8_t> old_project = ReadWholeFile(project.toStdString());
    const std::vector<uint8_t> old_items = ReadWholeFile(dir.file("pair.itm"));
    Key(Qt::Key_R);
    f->SpinEdit5->setValue(101);

    for (int failing : {1, 2}) {
        int calls = 0;
        ProjectSaveHooks hooks;
        hooks.rename_file = [&calls, failing](const std::string& from, const std::string& to) {
            if (++calls == failing) {
                errno = EACCES;
                return -1;
            }
            return std::rename(from.c_str(), to.c_str());
        };
        w->SetSaveHooks(hooks);
        prompts.messages.clear();
        EXPECT_FALSE(w->Save1Click());
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith(failing == 1 ? QString::fromUtf8("Nie udało się zapisać pliku obiektów")
                                                                : QString::fromUtf8("Nie udało się zapisać pliku projektu")))
            << prompts.messages[0].toStdString();
        EXPECT_EQ(ReadWholeFile(project.toStdString()), old_project) << failing;
        EXPECT_EQ(ReadWholeFile(dir.file("pair.itm")), old_items) << failing;
        EXPECT_TRUE(w->HasUnsavedChanges());
    }
    w->SetSaveHooks({});
    EXPECT_TRUE(w->Save1Click());
    EXPECT_NE(ReadWholeFile(dir.file("pair.itm")), old_items);
}

// Save As gives the copy its own items file with the same objects; the original's file is never
// written for the copy, even when its name is typed into the field.
TEST_F(ObjectsWindow, SaveAsGivesTheCopyItsOwnItemsFile) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    const QString p1 = QString::fromStdString(dir.file("p1.vlt")), u2 = QString::fromStdString(dir.file("u2.vlt"));
    const std::string p1_itm = dir.file("p1.itm"), u2_itm = dir.file("u2.itm");
    ASSERT_TRUE(SaveAs(p1));
    ASSERT_TRUE(w->Save1Click());
    const std::vector<uint8_t> p1_items = ReadWholeFile(p1_itm);

    ASSERT_TRUE(SaveAs(u2)) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->Build().Form7->Edit5->text().toStdString(), u2_itm);
    EXPECT_EQ(ReadWholeFile(u2_itm), p1_items) << "the copy's file holds the same objects";
    EXPECT_EQ(w->ItemsFileOwner().project, u2.toStdString());
    // The object moved in the copy and saved: only the copy's file changes.
    KeyAt(Find(Sector(6, 6)), Qt::Key_M);
    ASSERT_TRUE(w->Save1Click());
    EXPECT_EQ(ReadWholeFile(p1_itm), p1_items);
    EXPECT_TRUE(CliItems(u2).contains(QStringLiteral("type 0 Lara  room 1  column 6 row 6")));
    EXPECT_TRUE(CliItems(p1).contains(QStringLiteral("type 0 Lara  room 1  column 4 row 4")));

    // The original's file typed into the field: Save asks for the copy's own instead; No saves the
    // project alone and leaves p1.itm as it was.
    w->Build().Form7->Edit5->setText(QString::fromStdString(p1_itm));
    Key(Qt::Key_R);
    prompts.questions.clear();
    prompts.answer = Answer::No;
    ASSERT_TRUE(w->Save1Click());
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains(QString::fromStdString(u2_itm))) << prompts.questions[0].toStdString();
    EXPECT_EQ(ReadWholeFile(p1_itm), p1_items);
    EXPECT_TRUE(w->HasUnsavedChanges()) << "the turn is in no file";
    // Yes writes the copy's own file.
    prompts.answer = Answer::Yes;
    ASSERT_TRUE(w->Save1Click());
    EXPECT_EQ(ReadWholeFile(p1_itm), p1_items);
    EXPECT_FALSE(w->HasUnsavedChanges());
    EXPECT_TRUE(CliItems(u2).contains(QStringLiteral("column 6 row 6  height 0  angle 90")));
}

// Saving the project without its objects (No to the objects' own file) leaves them unsaved:
// closing asks, and a build that asked to save first does not go on to read the old objects.
TEST_F(ObjectsWindow, TheProjectSavedWithoutItsObjectsLeavesThemUnsaved) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    const QString project = Q(dir.file("alone.vlt"));
    const std::string own = dir.file("alone.itm"), other = dir.file("other.itm"), level = dir.file("alone.phd");
    ASSERT_TRUE(SaveAs(project));
    const std::vector<uint8_t> saved = ReadWholeFile(own);
    // A file this editor never read for the project, holding the objects as they were.
    std::filesystem::copy_file(own, other);
    w->Build().Form7->Edit5->setText(Q(other));
    w->Build().Form7->Edit4->setText(Q(level));
    KeyAt(Find(Sector(6, 6)), Qt::Key_M);

    prompts.questions.clear();
    prompts.answers = {Answer::No};
    ASSERT_TRUE(w->Save1Click());
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains(QString::fromUtf8("nie należy do tego projektu"))) << prompts.questions[0].toStdString();
    EXPECT_EQ(ReadWholeFile(own), saved);
    EXPECT_TRUE(w->HasUnsavedChanges()) << "the move is in no file";
    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(w->ConfirmDiscard());
    EXPECT_EQ(prompts.questions.last(), QString::fromUtf8("Zapisać zmiany w projekcie?"));

    // F10 reads other.itm, which lacks the move: "save first?" Yes, the objects' own file No.
    prompts.questions.clear();
    prompts.messages.clear();
    prompts.answers = {Answer::Yes, Answer::No};
    BuildLevel();
    ASSERT_EQ(prompts.questions.size(), 2) << prompts.questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.questions[0].contains(QString::fromUtf8("budowa czyta plik obiektów")));
    EXPECT_FALSE(QFile::exists(Q(level))) << "built from the old objects";
    EXPECT_TRUE(prompts.messages.join(QLatin1Char('\n')).contains(QString::fromUtf8("Obiektów nie zapisano")))
        << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w->HasUnsavedChanges());
    // Yes to both: the objects go into the project's own file and the build reads them there.
    prompts.answers = {Answer::Yes, Answer::Yes};
    BuildLevel();
    EXPECT_TRUE(QFile::exists(Q(level)));
    EXPECT_FALSE(w->HasUnsavedChanges());
    EXPECT_TRUE(CliItems(project).contains(QStringLiteral("type 0 Lara  room 1  column 6 row 6")));
}

// Save As of a project whose items file was not read at Open: the copy keeps no name of the
// original's file, so that opened later it neither takes those objects for its own nor saves
// over them.
TEST_F(ObjectsWindow, ACopyOfAProjectWhoseItemsFileWasNotReadKeepsNoNameOfIt) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    const QString p1 = Q(dir.file("p1.vlt")), u2 = Q(dir.file("u2.vlt"));
    const std::string p1_itm = dir.file("p1.itm"), away = dir.file("away.itm");
    ASSERT_TRUE(SaveAs(p1));
    const std::vector<uint8_t> p1_items = ReadWholeFile(p1_itm);
    // Opened while its items file is away, which comes back after Open.
    std::filesystem::rename(p1_itm, away);
    prompts.messages.clear();
    ASSERT_TRUE(w->OpenProjectFile(p1));
    EXPECT_TRUE(prompts.messages.join(QLatin1Char('\n')).contains(QString::fromUtf8("Nie znaleziono pliku obiektów")));
    EXPECT_TRUE(w->Objects().level.objects.empty());
    std::filesystem::rename(away, p1_itm);

    ASSERT_TRUE(SaveAs(u2)) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w->HasUnsavedChanges());
    auto copy = NewProject();
    ASSERT_EQ(OpenProject(u2.toStdString(), *copy), OpenResult::Opened);
    EXPECT_EQ(Cp1250ToUtf8(copy->items_file_path.view()), "");
    // The copy opened again: p1's objects are not its own, and its save goes to its own file.
    prompts.messages.clear();
    ASSERT_TRUE(w->OpenProjectFile(u2));
    EXPECT_TRUE(w->Objects().level.objects.empty());
    EXPECT_NE(w->ItemsFileOwner().items, p1_itm);
    LookDown();
    KeyAt(Find(Sector(6, 6)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    ASSERT_TRUE(w->Save1Click()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadWholeFile(p1_itm), p1_items);
    EXPECT_TRUE(CliItems(u2).contains(QStringLiteral("type 0 Lara  room 1  column 6 row 6")));
    EXPECT_TRUE(CliItems(p1).contains(QStringLiteral("type 0 Lara  room 1  column 4 row 4")));
}

// A project opened by a relative name (`vaultmason rel.vlt`) names its items file so that it is
// found from any folder, by the editor and by the command line.
TEST_F(ObjectsWindow, AProjectOpenedByARelativeNameFindsItsObjectsFromAnotherFolder) {
    SaveProject(w->Project(), dir.file("rel.vlt"));  // one room, no items file named
    {
        CurrentFolder here(dir.path());
        ASSERT_TRUE(w->OpenFromCommandLine(QStringLiteral("rel.vlt")));
        LookDown();
        KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
        ASSERT_EQ(w->Objects().level.objects.size(), 1u);
        ASSERT_TRUE(w->Save1Click()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    }
    std::filesystem::create_directory(dir.path() / "elsewhere");
    CurrentFolder elsewhere(dir.path() / "elsewhere");
    prompts.messages.clear();
    ASSERT_TRUE(w->OpenFromCommandLine(QStringLiteral("../rel.vlt")));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->Objects().level.objects.size(), 1u);
    EXPECT_TRUE(CliItems(QStringLiteral("../rel.vlt")).contains(QStringLiteral("type 0 Lara  room 1  column 4 row 4")));
}

// A room move keeps its objects relative to the room, but their places in the items file change:
// the build, which reads that file, asks to save first.
TEST_F(ObjectsWindow, ABuildAfterARoomMoveAsksToSaveTheItemsFile) {
    KeyAt(Find(Sector(4, 4)), Qt::Key_Insert);
    ASSERT_EQ(w->Objects().level.objects.size(), 1u);
    ASSERT_TRUE(SaveAs(QString::fromStdString(dir.file("room.vlt"))));
    w->Build().Form7->Edit4->setText(QString::fromStdString(dir.file("room.phd")));
    const std::string items = dir.file("room.itm");
    BuildLevel();
    EXPECT_TRUE(prompts.questions.isEmpty()) << "the items file holds what the window shows";

    const std::vector<uint8_t> before = ReadWholeFile(items);
    f->SpinEdit5->setValue(103);  // "Poz.X"
    prompts.answer = Answer::Yes;
    BuildLevel();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains(QString::fromUtf8("budowa czyta plik obiektów")));
    EXPECT_NE(ReadWholeFile(items), before);
    EXPECT_EQ(ReadWholeFile(items), WriteItemsFile(w->Objects().level, w->Project(), 1));
    BuildLevel();
    EXPECT_EQ(prompts.questions.size(), 1);  // saved: nothing to ask
}

}  // namespace
}  // namespace vm::shell
