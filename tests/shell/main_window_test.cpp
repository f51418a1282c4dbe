// The main window without GL (offscreen): captions, menus, File commands, recent files, the
// unsaved-changes question, keys and the help windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "level/level_file.h"
#include "project/room_commands.h"
#include "project/window_places.h"
#include "shell/help_windows.h"
#include "shell/main_window.h"
#include "shell/panel_keys.h"
#include "shell/plan_panel.h"
#include "shell/spin_edit.h"
#include "shell/tool_window.h"
#include "shell_support.h"
#include "support/project_fixture.h"
#include "support/small_level.h"

namespace vm::shell {
namespace {

using test::RecordingPrompts;

QString Caption(const char* utf8) { return QString::fromUtf8(utf8); }

// "caption|shortcut" for every item of a menu, "-" for a separator.
QStringList Items(const QMenu* menu) {
    QStringList out;
    // The text keeps its ampersands, so the comparison covers the access letters too. An item with
    // no shortcut ends in a bare bar, as in "&Nowy|". shortcut() returns only the first of an
    // action's shortcuts, so further ones have to be checked through shortcuts().
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-")
                                 : a->text() + QLatin1Char('|') + a->shortcut().toString(QKeySequence::PortableText));
    return out;
}

// Same "caption|shortcut" form as Items, but taken from RecentActions(), so the other File items
// and the separators stay out. A first entry reads "&1 <path>|", the number being its place in the
// list.
QStringList RecentItems(const TForm1& w) {
    QStringList out;
    for (const QAction* a : w.RecentActions()) out << a->text() + QLatin1Char('|') + a->shortcut().toString();
    return out;
}

// Opens without the Text flag, so CR LF pairs reach the comparison unchanged. A file that can't be
// opened gives an empty string, the same as an empty file does.
QString FileText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The members depend on their order: config is built from dir, so dir is declared first and
// destroyed last. Each test makes its TForm1 as a local, so the window is gone before prompts,
// config and dir are. Tests queue file names and an answer in prompts, then read back the
// messages, questions and dialogs it recorded.
class MainWindowTest : public ::testing::Test {
protected:
    // Qt needs the application object before the first widget exists. SetUp runs ahead of the test
    // body, where the windows are made, but after the fixture's members are built.
    void SetUp() override { test::App("shell_tests"); }
    test::TempDir dir;
    test::ConfigDir config{dir};
    RecordingPrompts prompts;
    // The recent files list of the main window. It lies in the test's own directory, so a test can
    // write it before making the window or read it after a save.
    QString rconfig() const { return QString::fromStdString(dir.file("rconfig.cnf")); }
};

TEST_F(MainWindowTest, StartsWithItsCaptionAndInfoBoxes) {
    TForm1 w;
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Vorlund's Vaultmason v.PL");
    EXPECT_EQ(w.Label1->text().toStdString(), "1");
    EXPECT_TRUE(w.Label1->font().bold());
    EXPECT_EQ(w.Label2->text().toStdString(), "Brak");
    QStringList boxes;
    for (auto* b : w.Panel1->findChildren<QGroupBox*>()) boxes << b->title();
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("Wybrana wysokość")));
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("Aktualne pomieszczenie")));
    // The 3D panel fills the client area; the plan beside it is hidden.
    EXPECT_EQ(w.Panel1->parentWidget(), w.centralWidget());
    EXPECT_EQ(w.Panel1->size(), w.centralWidget()->size());
    EXPECT_FALSE(w.Plan().panel->isVisible());
    EXPECT_TRUE(w.Form2->isVisible());  // the tool window comes with the main window
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsShortcutsAndSeparators) {
    TForm1 w;
    QStringList menus;
    for (const QAction* a : w.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Plik", "&Edycja", "P&omieszczenia", "&Tekstury", "&Widok", "Po&moc"}));
    const struct {
        QMenu* menu;
        QStringList items;
    } table[] = {
        {w.File1,
         {"&Nowy|", Caption("&Otwórz|F3"), "&Zapisz|Ctrl+S", "Zapisz &jako|", Caption("Odzyskaj kopię…|"), "-", Caption("Otwórz &Bazowy|Ctrl+B"),
          "Buduj &Level|F10", "&Graj|F5", "Graj od widoku|Shift+F5", "Ustawienia gry|", "Dziennik gry|", Caption("Języ&k|"), "-", Caption("&Wyjście|"),
          "-"}},
        {w.Edit1, {"&Cofnij|Ctrl+U", Caption("&Ponów|Ctrl+Y"), "-", "&Kopiuj|Ctrl+C", "&Wklej|Ctrl+V"}},
        {w.Rooms1,
         {"&Dodaj pomieszczenie|Shift+Ins", Caption("&Edytuj właściwości|Ctrl+Ins"),
          Caption("&Usuń pomieszczenie|Ctrl+Del"), "&Klonuj pomieszczenie|Ctrl+L", "-",
          Caption("Przesuń do Pr&zodu|"), Caption("Przesuń do &Tyłu|"), Caption("Przesuń w &Lewo|"),
          Caption("Przesuń w P&rawo|"), Caption("Przesuń w D&ół|"), Caption("Przesuń w &Góre|"), "-",
          Caption("&Pokaż listwę narzędziową|"), Caption("Pokaż pro&blemy|F9"), "-", "R&ozpakuj pomeszczenie|", Caption("&Łącz pomieszczenia|")}},
        {w.Textures1, {Caption("&Pokaż tekstury|Ctrl+T")}},
        {w.Plan().menu,
         {"&Plan poziomu|F4", "Plan &zamiast widoku 3D|", Caption("Widok z &góry|F6"), "-", Caption("&Bez nakładki|Ctrl+1"),
          Caption("Na&kładka: boksy|Ctrl+2"), Caption("Nakładka: &strefy|Ctrl+3"), "Strefy &dla|", Caption("Stan &odwrócony|F8"),
          "-", "&Czy dojdzie?|F7", "S&tworzenie|"}},
        {w.Help1, {"Opis &klawiszy|F1", "Komu&nikaty|", "&Informacje|"}},
    };
    for (const auto& row : table) EXPECT_EQ(Items(row.menu), row.items) << row.menu->title().toStdString();
    // Undo keeps Ctrl+U and also takes Ctrl+Z; redo takes Ctrl+Y and Ctrl+Shift+Z.
    EXPECT_EQ(w.UndoAction->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    EXPECT_EQ(w.RedoAction->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

TEST_F(MainWindowTest, RecentFilesGrowToFiveNewestFirst) {
    TForm1 w;
    // No rconfig.cnf: the File menu ends with its separator.
    EXPECT_FALSE(QFile::exists(rconfig()));
    EXPECT_TRUE(RecentItems(w).isEmpty());
    EXPECT_EQ(Items(w.File1).last(), "-");

    QStringList paths;
    // Each SaveAs1Click takes the one name queued just before it. The sixth save puts p6 in front
    // of p5, p4, p3, p2 and p1, and p1 falls off the end.
    for (int i = 1; i <= 6; ++i) {
        paths << QString::fromStdString(dir.file("p" + std::to_string(i) + ".vlt"));
        prompts.file_names.push_back(paths.last());
        ASSERT_TRUE(w.SaveAs1Click());
        if (i == 1) EXPECT_EQ(RecentItems(w), QStringList{"&1 " + paths[0] + "|"});
    }
    // Six saves leave five, the oldest dropped, newest first, one path a line with CR LF.
    EXPECT_EQ(FileText(rconfig()), paths[5] + "\r\n" + paths[4] + "\r\n" + paths[3] + "\r\n" + paths[2] + "\r\n" +
                                       paths[1] + "\r\n");
    EXPECT_EQ(RecentItems(w), (QStringList{"&1 " + paths[5] + "|", "&2 " + paths[4] + "|", "&3 " + paths[3] + "|",
                                           "&4 " + paths[2] + "|", "&5 " + paths[1] + "|"}));

    // Opening a listed file moves it to the front and renumbers; each item opens what it names.
    ASSERT_TRUE(w.OpenProjectFile(paths[2]));
    // Before the open the list was p6, p5, p4, p3, p2. Opening p3 lifts it from fourth place to
    // the front and gives p3, p6, p5, p4, p2, still five entries because p3 was moved and not
    // added again.
    EXPECT_EQ(RecentItems(w).first(), "&1 " + paths[2] + "|");
    EXPECT_EQ(RecentItems(w).at(1), "&2 " + paths[5] + "|");
    EXPECT_EQ(w.Recent().Entries().size(), 5);
    // The recent items stand after the File menu's own, the play items included.
    const QList<QAction*> items = w.RecentActions();
    ASSERT_EQ(items.size(), 5);
    // The last five actions of the menu must be the very same QAction objects that RecentActions()
    // returns, in the same order, and the one before them the separator.
    EXPECT_EQ(w.File1->actions().mid(w.File1->actions().size() - 5), items);
    EXPECT_EQ(w.File1->actions().at(w.File1->actions().size() - 6)->isSeparator(), true);
    // With the list at p3, p6, p5, p4, p2, index 3 is p4, which is paths[3]. Triggering it opens
    // that file and brings it to the front in turn.
    items.at(3)->trigger();  // "&4 " + paths[3]
    EXPECT_EQ(w.ProjectPath(), paths[3]);
    EXPECT_EQ(w.Recent().Entries().first(), paths[3]);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, AHandWrittenLongerListIsKeptAndLosesOnlyItsSixthEntry) {
    QStringList lines;
    for (int i = 1; i <= 7; ++i) lines << QStringLiteral("/nowhere/h%1.vlt").arg(i);
    {
        // The block closes the stream, so the whole list is on disk before the window below is
        // made and reads it.
        std::ofstream f(dir.file("rconfig.cnf"), std::ios::binary);
        f << lines.join(QStringLiteral("\r\n")).toStdString() << "\r\n";
    }
    TForm1 w;
    // All seven entries are read and shown: the limit of five that the saves keep to does not
    // shorten a longer list on reading.
    ASSERT_EQ(RecentItems(w).size(), 7);
    EXPECT_EQ(RecentItems(w).at(6), "&7 /nowhere/h7.vlt|");

    const QString fresh = QString::fromStdString(dir.file("new.vlt"));
    prompts.file_names.push_back(fresh);
    ASSERT_TRUE(w.Save1Click());  // a new project asks for its name first
    // Putting the new path in front makes eight entries: new, h1, h2, h3, h4, h5, h6, h7. Only the
    // sixth, h5 (lines[4]), is dropped, so h6 and h7 stay and the list is seven long again. That
    // is why the loop leaves out index 4.
    QStringList expected{fresh};
    for (int i : {0, 1, 2, 3, 5, 6}) expected << lines[i];
    EXPECT_EQ(w.Recent().Entries(), expected);
    ASSERT_EQ(RecentItems(w).size(), 7);
    EXPECT_EQ(RecentItems(w).at(5), "&6 /nowhere/h6.vlt|");
    EXPECT_EQ(RecentItems(w).at(6), "&7 /nowhere/h7.vlt|");

    // A listed file that is gone: " File not Found! ", and the entry stays.
    w.RecentActions().at(2)->trigger();
    EXPECT_EQ(prompts.messages, QStringList{" File not Found! "});
    EXPECT_EQ(w.ProjectPath(), fresh);
    EXPECT_EQ(w.Recent().Entries().size(), 7);
}

// Follows one window through open, save under another name and new, checking the caption each time
// together with the state behind it. The file names come from the queue in prompts, one for each
// dialog.
TEST_F(MainWindowTest, CaptionFollowsOpenSaveAndNew) {
    const QString a = test::WriteGridProject(dir, "a.vlt", 2);
    const QString b = QString::fromStdString(dir.file("b.vlt"));
    TForm1 w;
    prompts.file_names.push_back(a);
    w.Open1Click();
    EXPECT_EQ(prompts.dialogs, QStringList{"Otwórz plik VLT | Vaultmason's File  (*.VLT)"});
    EXPECT_EQ(w.windowTitle(), "Vorlund's Vaultmason - " + a);
    EXPECT_EQ(w.Label2->text(), "Room #1");
    EXPECT_EQ(w.StatusPanel1->text(), "Dimension:10x10x3");
    EXPECT_EQ(prompts.waits, 0);  // every hourglass was taken back

    prompts.file_names.push_back(b);
    ASSERT_TRUE(w.SaveAs1Click());
    EXPECT_EQ(w.windowTitle(), "Vorlund's Vaultmason - " + b);
    EXPECT_TRUE(QFile::exists(b));

    w.New1Click();
    // The caption after New is not the one the program starts with: it has no "v.PL" and ends in a
    // blank.
    EXPECT_EQ(w.windowTitle(), "Vorlund's Vaultmason ");
    EXPECT_EQ(w.Project().room_count, 0);
    EXPECT_TRUE(w.ProjectPath().isEmpty());
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_TRUE(prompts.questions.isEmpty());  // nothing was changed
}

// Tries two bad files on top of an open project: one with the wrong contents and one that is a
// true project cut short. After both, the path, caption, rooms and recent list must still be those
// of a.vlt.
TEST_F(MainWindowTest, AFailedOpenKeepsTheProjectAndLeavesTheRecentList) {
    const QString a = test::WriteGridProject(dir, "a.vlt");
    const QString junk = QString::fromStdString(dir.file("junk.vlt"));
    {
        std::ofstream f(junk.toStdString(), std::ios::binary);
        // 17 + 1 + 900 = 918 bytes, three times the length of the cut file below. This one is
        // refused for its format, with a fixed text.
        f << std::string(17, 'x') << char(5) << std::string(900, '\0');
    }
    TForm1 w;
    ASSERT_TRUE(w.OpenProjectFile(a));
    EXPECT_FALSE(w.OpenProjectFile(junk));
    // The reason comes on a second line.
    EXPECT_EQ(prompts.messages, QStringList{"Error Opening the file!\nInvalid Vlt file format"});
    EXPECT_EQ(w.ProjectPath(), a);
    // A project file cut short names what is missing.
    const QString cut = QString::fromStdString(dir.file("cut.vlt"));
    {
        std::ifstream in(a.toStdString(), std::ios::binary);
        // The extra parentheses around the first argument are needed: without them the line would
        // declare a function named bytes instead of reading the file.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream out(cut.toStdString(), std::ios::binary);
        out << bytes.substr(0, 300);
    }
    EXPECT_FALSE(w.OpenProjectFile(cut));
    ASSERT_EQ(prompts.messages.size(), 2);
    // The message must be exactly two lines. The first is fixed; the second, the reason, only has
    // to be there, so its wording can change without breaking the test.
    const QStringList reason = prompts.messages[1].split(QLatin1Char('\n'));
    ASSERT_EQ(reason.size(), 2) << prompts.messages[1].toStdString();
    EXPECT_EQ(reason[0], "Error Opening the file!");
    EXPECT_FALSE(reason[1].isEmpty());
    EXPECT_EQ(w.windowTitle(), "Vorlund's Vaultmason - " + a);
    EXPECT_EQ(w.Project().room_count, 1);
    // Only files that opened are listed.
    EXPECT_EQ(w.Recent().Entries(), (QStringList{a}));
    EXPECT_EQ(RecentItems(w).size(), 1);
}

TEST_F(MainWindowTest, OpenReadsTheBaseLevelAndNewKeepsIt) {
    const std::string base = dir.file("base.phd");
    auto level = test::MakeSmallLevel(kKindTr1);
    ASSERT_EQ(SaveLevel(*level, base), kLevelDone);
    // The project file carries the path of the base level, so the level has to be saved before the
    // project is opened. Opening the project then loads both.
    const QString a = test::WriteGridProject(dir, "a.vlt", 1, base);
    TForm1 w;
    ASSERT_TRUE(w.OpenProjectFile(a));
    EXPECT_EQ(w.Session().last_base_level, base);
    EXPECT_EQ(w.Level().num_rooms, test::kSmallRooms);
    // New empties the project but leaves the loaded level and the remembered path alone, so the
    // next project starts on the same base level.
    w.New1Click();
    EXPECT_EQ(w.Level().num_rooms, test::kSmallRooms);
    EXPECT_EQ(w.Session().last_base_level, base);
}

TEST_F(MainWindowTest, AsksToSaveOnlyAfterAChange) {
    const QString a = test::WriteGridProject(dir, "a.vlt", 2);
    TForm1 w;
    ASSERT_TRUE(w.OpenProjectFile(a));
    EXPECT_FALSE(w.HasUnsavedChanges());
    w.New1Click();
    EXPECT_TRUE(prompts.questions.isEmpty());

    ASSERT_TRUE(w.OpenProjectFile(a));
    // The change goes through Apply, as the editor's own commands do, and so counts as unsaved.
    // Position 7 is the value looked for later in the saved file.
    w.Apply(SetRoomPosition(w.Project(), Axis::X, 7));
    ASSERT_TRUE(w.HasUnsavedChanges());
    prompts.answer = Answer::Cancel;
    w.New1Click();  // cancelled: nothing is lost
    EXPECT_EQ(prompts.questions, QStringList{QString::fromUtf8("Zapisać zmiany w projekcie?")});
    EXPECT_EQ(w.Project().room(1).pos_x, 7);
    // The answer is still Cancel here, so close() is refused and returns false, and the window can
    // be used further.
    EXPECT_FALSE(w.close());  // closing the window asks too

    prompts.answer = Answer::Yes;  // saved under its name, then cleared
    w.New1Click();
    EXPECT_EQ(w.Project().room_count, 0);
    // A second window reads the file from disk, so finding 7 there proves that the answer Yes
    // really saved before the project was cleared.
    TForm1 again;
    ASSERT_TRUE(again.OpenProjectFile(a));
    EXPECT_EQ(again.Project().room(1).pos_x, 7);

    // Edited build texts count as a change although the project does not hold them yet.
    prompts.questions.clear();
    // Sets the mark without touching the project. With the answer No the window closes all the
    // same, after exactly one question, counted from the clear above.
    again.MarkChanged();
    prompts.answer = Answer::No;
    EXPECT_TRUE(again.close());
    EXPECT_EQ(prompts.questions.size(), 1);
}

TEST_F(MainWindowTest, UpAndDownChangeTheSelectedHeightWhicheverChildHasTheFocus) {
    const QString a = test::WriteGridProject(dir, "a.vlt");
    TForm1 w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.OpenProjectFile(a));
    w.Panel1->setFocus();
    QTest::keyClick(w.Panel1, Qt::Key_Up);
    // The label shows selected_height + 1: height 0 reads "1", and one step up gives height 1 and
    // "2".
    EXPECT_EQ(w.Label1->text(), "2");
    EXPECT_EQ(w.State().selected_height, 1);
    // The keys go to Label2, a different child from Panel1, and still change the height. Shift+Up
    // moves from "2" to "3"; the second Up would pass the room's top and changes nothing.
    QTest::keyClick(w.Label2, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(w.Label2, Qt::Key_Up);
    EXPECT_EQ(w.Label1->text(), "3");  // the room is 3 high
    QTest::keyClick(w.Panel1, Qt::Key_Down);
    EXPECT_EQ(w.Label1->text(), "2");
    EXPECT_FALSE(w.HasUnsavedChanges());  // the selected height is no part of the project
}

TEST_F(MainWindowTest, KeysTypedIntoTheToolWindowReachItsControlsNotTheMainWindow) {
    const QString a = test::WriteGridProject(dir, "a.vlt", 2);
    TForm1 w;
    w.show();
    ASSERT_TRUE(w.OpenProjectFile(a));
    TForm2* f = w.Form2;
    QApplication::setActiveWindow(f);
    // The change of active window can arrive later, so the test polls for it. Keys sent earlier
    // might still be handled as the main window's.
    QTRY_COMPARE(QApplication::activeWindow(), f);
    // Each control, on its page, takes the key as its own.
    f->PageControl1->setCurrentIndex(2);
    // The page has to be in front before its control is given the focus, since a control on a
    // hidden page does not get the keyboard. The same order is kept for each control below.
    f->SpinEdit1->setFocus();
    const int texture = f->SpinEdit1->value();
    QTest::keyClick(f->SpinEdit1, Qt::Key_Up);
    QTest::keyClick(f->SpinEdit1, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f->SpinEdit1->value(), texture + 2);
    f->PageControl1->setCurrentIndex(0);
    f->SpinEdit5->setFocus();
    const int x = f->SpinEdit5->value();
    QTest::keyClick(f->SpinEdit5, Qt::Key_Down);
    EXPECT_EQ(f->SpinEdit5->value(), x - 1);
    f->ListBox2->setFocus();
    f->ListBox2->setCurrentRow(0);
    QTest::keyClick(f->ListBox2, Qt::Key_Down);
    EXPECT_EQ(f->ListBox2->currentRow(), 1);
    f->PageControl1->setCurrentIndex(1);
    f->CheckBox2->setFocus();
    const bool checked = f->CheckBox2->isChecked();
    QTest::keyClick(f->CheckBox2, Qt::Key_Space);
    EXPECT_NE(f->CheckBox2->isChecked(), checked);
    f->PageControl1->setCurrentIndex(3);
    f->ComboBox1->setFocus();
    const int side = f->ComboBox1->currentIndex();
    QTest::keyClick(f->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(f->ComboBox1->currentIndex(), side + 1);
    // After all the Up and Down keys above, the selected height is still the first block: none of
    // them leaked through to the main window.
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_EQ(w.State().selected_height, 0);

    // Back in the main window the height keys act with any shift state.
    QApplication::setActiveWindow(&w);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    w.Panel1->setFocus();
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier)})
        QTest::keyClick(w.Panel1, Qt::Key_Up, m);
    // From "1", Shift+Up and Ctrl+Up make one step each, giving "3"; Down with both modifiers then
    // goes back to "2".
    EXPECT_EQ(w.Label1->text(), "3");
    QTest::keyClick(w.Panel1, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w.Label1->text(), "2");
}

// Binds M twice, to a menu action and to a panel key, and counts the calls of each. M adds 1 to
// panel and Ctrl+Home adds 10, so the sum tells which ran: 11 means each once. The action must
// stay at 0.
TEST(PanelKeysTest, APanelKeyBeatsAWindowShortcutOnlyWhileItsWindowHasTheKeyboard) {
    test::App("shell_tests");
    QWidget window;
    int panel = 0, action = 0;
    auto* menu_item = new QAction(&window);
    menu_item->setShortcut(QKeySequence(Qt::Key_M));
    window.addAction(menu_item);
    QObject::connect(menu_item, &QAction::triggered, [&] { ++action; });
    // Declared after window, so it is destroyed before the window it was made for. The action, the
    // tool window and its field are children of window, which deletes them.
    PanelKeys keys(&window);
    keys.Add(Qt::Key_M, [&] { ++panel; });
    keys.Add(Qt::Key_Home, [&] { panel += 10; }, Qt::ControlModifier);
    // The Qt::Tool flag makes this child a window of its own, which can be active while the main
    // window is not. The last part of the test rests on that.
    auto* tool = new QWidget(&window, Qt::Tool);
    auto* field = new QLineEdit(tool);
    window.show();
    tool->show();
    // The tool window takes the activation it asked for when shown; then the main window's turn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
    QTest::qWait(20);
    QApplication::setActiveWindow(&window);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTest::keyClick(&window, Qt::Key_M);
    EXPECT_EQ(panel, 1);
    EXPECT_EQ(action, 0);
    // Exact modifiers: Home alone is not the Ctrl+Home key.
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(panel, 1);
    QTest::keyClick(&window, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(panel, 11);

    // Typed into a field of the tool window, the key is the field's.
    QApplication::setActiveWindow(tool);
    QTRY_COMPARE(QApplication::activeWindow(), tool);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_M);
    EXPECT_EQ(field->text(), "m");
    EXPECT_EQ(panel, 11);
}

TEST_F(MainWindowTest, UndoRestoresTheRoomAfterAPaste) {
    const QString a = test::WriteGridProject(dir, "a.vlt", 2);
    TForm1 w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.OpenProjectFile(a));
    // Index 44 is the sector numbered 45. Without this difference the rooms would match there, and
    // neither the paste nor the undo could be seen.
    w.Project().room(1).tr_sectors[44].floor = 2;  // room 1 differs from room 2 here
    w.Copy1Click();
    // SelectRoom counts from 0 while current_room counts from 1, so the argument 1 chooses room 2,
    // as the next line checks.
    w.Apply(SelectRoom(w.Project(), w.State(), w.Buffers(), 1));
    ASSERT_EQ(w.Project().current_room, 2);
    QTest::keyClick(w.Panel1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Project().room(2).tr_sectors[44].floor, 2);
    QTest::keyClick(w.Panel1, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w.Project().room(2).tr_sectors[44].floor, 0);
    // The undo has to bring back the whole room, the name included, not just the sector that was
    // looked at.
    EXPECT_EQ(w.Project().room(2).name.str(), "Room #2");
}

TEST_F(MainWindowTest, UndoOfAPasteBringsThePortalViewListBackInLine) {
    const QString a = test::WriteGridProject(dir, "a.vlt", 2);
    TForm1 w;
    w.show();
    ASSERT_TRUE(w.OpenProjectFile(a));
    test::AddView(w.Project().room(1), 2, 3, 3, 1, 1, 1);
    test::AddView(w.Project().room(1), 2, 4, 4, 1, 1, 1);
    w.Copy1Click();
    w.Apply(SelectRoom(w.Project(), w.State(), w.Buffers(), 1));
    // Room 2 starts with no views, so the count of 2 after the paste comes from room 1 alone, and
    // the undo must bring both the room and the list back to 0.
    ASSERT_EQ(w.Form2->ListBox1->count(), 0);
    w.Paste1Click();
    EXPECT_EQ(w.Form2->ListBox1->count(), 2);
    w.Undo1Click();
    EXPECT_EQ(w.Project().room(2).num_portal_views, 0);
    EXPECT_EQ(w.Form2->ListBox1->count(), 0);
    // "Dodaj" numbers the next view from the room, as the list shows it.
    w.Form2->SpinEdit9->setValue(1);
    w.Form2->Button1->click();
    ASSERT_EQ(w.Form2->ListBox1->count(), 1);
    // The number restarts at 1. A list or counter left over from the undone paste would give a
    // higher one.
    EXPECT_EQ(w.Form2->ListBox1->item(0)->text(), "Door #1");
}

TEST_F(MainWindowTest, WithoutARoomTheSelectedHeightStaysAtTheFirstBlock) {
    TForm1 w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (int i = 0; i < 3; ++i) QTest::keyClick(w.Panel1, Qt::Key_Up);
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_EQ(w.State().selected_height, 0);
    // A room of height 3, chosen at its top; then a room of height 1 is shown: the label follows.
    ASSERT_TRUE(w.OpenProjectFile(test::WriteGridProject(dir, "a.vlt", 2)));
    // Lowered directly in the project while room 1 is still shown, so the selected height is first
    // tested against it when room 2 is chosen.
    w.Project().room(2).height = 1;
    for (int i = 0; i < 3; ++i) QTest::keyClick(w.Panel1, Qt::Key_Up);
    EXPECT_EQ(w.Label1->text(), "3");
    // Argument 1 chooses room 2. The selected height was 2, the top of a room 3 high; in a room 1
    // high only height 0 exists, so it drops to 0 and the label to "1".
    w.Apply(SelectRoom(w.Project(), w.State(), w.Buffers(), 1));
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_EQ(w.State().selected_height, 0);
}

TEST_F(MainWindowTest, AMissingOrUnreadableSolidBitmapIsReportedOnceAndTheEditorGoesOn) {
    const QByteArray old = qgetenv("VM_DATA_DIR");
    // Must come before the window is made, which looks for solid.bmp in this directory. The first
    // round finds no file, the second one that is no bitmap.
    qputenv("VM_DATA_DIR", QByteArray::fromStdString(dir.path().string()));
    const QString solid = QString::fromStdString(dir.file("solid.bmp"));
    for (bool present : {false, true}) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the window reads it.
        if (present) std::ofstream(solid.toStdString(), std::ios::binary) << "not a bitmap";
        prompts.messages.clear();
        TForm1 w;
        w.show();
        ASSERT_EQ(prompts.messages.size(), 1) << present;
        EXPECT_TRUE(prompts.messages[0].contains(solid)) << prompts.messages[0].toStdString();
        EXPECT_TRUE(w.OpenProjectFile(test::WriteGridProject(dir, "a.vlt")));
        // Still 1 after opening a project: the report belongs to the start of the window and is
        // not repeated.
        EXPECT_EQ(prompts.messages.size(), 1);
    }
    qputenv("VM_DATA_DIR", old);
    // qgetenv returns an empty value for an unset variable too, so an empty one is removed again
    // instead of being left set to nothing.
    if (old.isEmpty()) qunsetenv("VM_DATA_DIR");
}

// FIFOs in place of every settings file and picture the editor reads at its start: it starts,
// reads none of them, says which picture it could not read, and a save puts a regular list file
// in the FIFO's place. The alarm turns a start that would wait into a failure instead of a hang.
TEST_F(MainWindowTest, FifosInPlaceOfTheSettingsAndPicturesDoNotHoldTheStartUp) {
    ::alarm(60);
    const QByteArray old = qgetenv("VM_DATA_DIR");
    qputenv("VM_DATA_DIR", QByteArray::fromStdString(dir.path().string()));
    for (const char* name : {"rconfig.cnf", "windows.cnf", "engines.cnf", "autosave.cnf", "solid.bmp", "vaultmason.jpg"})
        ASSERT_EQ(::mkfifo(dir.file(name).c_str(), 0600), 0) << name;
    {
        TForm1 w;
        w.RestoreWindowPlaces(ReadWindowPlaces(WindowPlacesFile()));
        w.show();
        w.OpenAtStart({});
        EXPECT_TRUE(w.Recent().Entries().isEmpty());
        ASSERT_EQ(prompts.messages.size(), 1) << prompts.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(prompts.messages[0].contains(QString::fromStdString(dir.file("solid.bmp")) +
                                                 QStringLiteral(": is not a regular file")))
            << prompts.messages[0].toStdString();
        const QString project = QString::fromStdString(dir.file("p.vlt"));
        prompts.file_names.push_back(project);
        ASSERT_TRUE(w.SaveAs1Click());
        EXPECT_EQ(FileText(rconfig()), project + "\r\n");
    }
    qputenv("VM_DATA_DIR", old);
    if (old.isEmpty()) qunsetenv("VM_DATA_DIR");
    ::alarm(0);
}

TEST(HelpWindows, KeyGuideShowsItsLinesWithEveryKeyAndTheInformationWindowItsPicture) {
    test::App("shell_tests");
    TForm6 guide(nullptr);
    EXPECT_EQ(guide.windowTitle(), "Opis klawiszy");
    const QStringList lines = guide.Memo1->toPlainText().split(QLatin1Char('\n'));
    // Stops the test on a shorter text, because lines up to index 15 are read below.
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines, KeyGuideLines());
    // Every key of the main window is named, the doorway key among them.
    const QString all = lines.join(QLatin1Char('\n'));
    // The blanks are part of the match: " F5 " is not satisfied by "SHIFT+F5", nor "F1 " by "F10",
    // so each key needs an entry of its own.
    for (const char* key : {" - P ", " - T ", "INSERT", "DELETE", " - M ", " - R ", "ESCAPE", "HOME", "SPACJA", " F5 ", "SHIFT+F5",
                            "F10", "CTRL+Z", "CTRL+Y", "CTRL+U", "F1 ", "F3 ", "CTRL+S", "CTRL+B", "CTRL+T", "CTRL+L"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(key))) << key;
    EXPECT_EQ(lines[10], Caption("-  ALT+KLIKNIĘCIE                                  =    Kładzie zaznaczony widok z portalu."));
    EXPECT_FALSE(all.contains(Caption("Tworzy przejście do tego pomieszczenia")));
    EXPECT_EQ(lines[1], "              Vaultmason Version 1.5 .  December-2000.");
    EXPECT_EQ(lines[6], Caption(" - KLIKNIĘCIE                                        =    Kładzie kształty na podłodze."));
    EXPECT_EQ(lines[15],
              Caption("Najeź w oknie edycyjnym na jakiś sektor i wciśnij Spacje dla zamiany tekstury na zaznaczoną."));

    TForm5 info(nullptr, TForm1::ProgramDir() + "/vaultmason.jpg");
    EXPECT_EQ(info.windowTitle(), "Informacje...");
    EXPECT_TRUE(info.Label1->text().contains("1.5"));
    // A picture that could not be read leaves a null pixmap, so this is checked before its size.
    ASSERT_FALSE(info.Image1->pixmap().isNull());
    EXPECT_EQ(info.Image1->pixmap().size(), QSize(376, 254));
    EXPECT_TRUE(ReadJpegFile(TForm1::ProgramDir() + "/solid.bmp").isNull());  // no JPEG
}

}  // namespace
}  // namespace vm::shell
