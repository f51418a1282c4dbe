// F5 "Graj", Shift+F5 "Graj od widoku" and "Ustawienia gry" in the editor on its GL panel (run
// under xvfb-run), with the tests' stub engine recording what it was started with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "gl_editor_fixture.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "project/shapes.h"
#include "play/engine_launch.h"
#include "shell/build_dialog.h"
#include "shell/engine_dialog.h"
#include "shell_support.h"
#include "support/build_fixture.h"
#include "support/stub_engine.h"

namespace vm::shell {
namespace {

namespace fs = std::filesystem;
using vm::test::Ed;
using vm::test::Tr;

// Fixture that runs the editor against a stub engine, with the settings, base level and output all
// kept in a temporary folder. SetUp lays out the files and a project of two rooms. A test then
// writes a profile, presses the key and looks at what came out: the level file, the prompts, the
// report, and the record the stub leaves of its arguments and working folder. The engine is a
// separate process, so its record is polled for, and WaitForOutcome lets the watch on it end.
class PlayWindow : public test::GlEditorTest {
protected:
    void SetUp() override {
        GlEditorTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself.
        if (IsSkipped()) return;
        // Profile() writes engines.cnf to this same folder; it is set before the editor opens so
        // that no user's own settings are read.
        qputenv("VM_CONFIG_DIR", QByteArray::fromStdString(dir.file("config")));
        fs::create_directories(out_dir);
        fs::create_directories(engine_dir);
        fs::copy_file(VM_STUB_ENGINE, stub);
        vm::test::SetStub(record);
        vm::test::WriteFloorDat(dir.path().string());
        vm::test::WriteBaseLevel(kKindTr1, base);

        OpenEditor(600, 500);
        // No window manager: the window asks for the keyboard itself.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Build().data_dir = dir.path().string();
        EditorProject& p = w->Project();
        // The sizes are given rows first: 5, 6 makes room 2 six columns by five rows.
        vm::test::MakeBuildRoom(p, 1, 4, 4);
        vm::test::OpenAllSectors(vm::test::MakeBuildRoom(p, 2, 5, 6));
        // The current room is set both in the project and in State(); CenterView comes last so
        // that it frames room 2.
        p.current_room = 2;
        w->RefreshCurrentRoom();
        w->State().current_room = 2;
        w->CenterView();
        Dialog().Edit3->setText(QString::fromStdString(base));
        Dialog().Edit4->setText(QString::fromStdString(output));
    }

    TForm7& Dialog() { return *w->Build().Form7; }
    // Replaces the whole file on each call, so a test can change profiles midway. The temporary
    // stream closes at the end of its statement, which puts the text on disk before the key is
    // pressed.
    void Profile(const std::string& text) {
        fs::create_directories(dir.file("config"));
        std::ofstream(dir.file("config/engines.cnf")) << text;
    }
    // {level} stands without quotes although the path has blanks and quotes in it; the tests
    // expect it to arrive as one argument all the same.
    std::string StubProfile() const { return "[tr1]\nprogram=" + stub + "\narguments=--level {level} \"{name}\"\nworkdir={dir}\n"; }
    // F5 or Shift+F5 as a key press on the window.
    void Press(Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The press is handled before keyClick returns, so a test can look for the built level
        // straight after Press().
        w->Panel1->setFocus();
        QTest::keyClick(w->Panel1, Qt::Key_F5, mods);
    }
    // True while an engine's first seconds are watched.
    bool Watching() const { return !w->findChildren<QSocketNotifier*>().isEmpty(); }
    // Waits for the end of the watch and what it showed.
    void WaitForOutcome() {
        // Both halves are needed: no watch is running before an engine starts either, and a text
        // alone could appear while the watch still goes on.
        QTRY_VERIFY_WITH_TIMEOUT(!Watching() && (!w->StatusMessage->text().isEmpty() || !prompts.messages.isEmpty()),
                                 10000);
    }

    // Must stay ahead of the paths below: members are initialised in the order of declaration, and
    // each path is built from dir or from a path above it.
    vm::test::TempDir dir;
    vm::test::RecordingPrompts prompts;
    // Folders with blanks, quotes, ';', "$()" and non-ASCII letters.
    const std::string out_dir = dir.file("out \"dir\"; $(touch X) źle");
    const std::string engine_dir = dir.file("my engine");
    const std::string stub = engine_dir + "/run engine";
    const std::string record = dir.file("record");
    const std::string base = dir.file("base.phd");
    const std::string output = out_dir + "/my level.phd";
};

TEST_F(PlayWindow, F5BuildsWithoutTheDialogAndStartsTheProfileEngine) {
    Profile(StubProfile());
    bool dialog_shown = false;
    // A modal dialog would hold Press() in its own event loop and hang the test. The timer still
    // fires in that loop, notes the dialog and rejects it.
    auto* guard = new QTimer(w.get());  // ends with the window
    QObject::connect(guard, &QTimer::timeout, w.get(), [&] {
        if (!Dialog().isVisible()) return;
        dialog_shown = true;
        Dialog().reject();
    });
    guard->start(5);
    Press();
    EXPECT_FALSE(dialog_shown) << "the output name and the base level are set";
    ASSERT_TRUE(FileExists(output));
    QTRY_VERIFY_WITH_TIMEOUT(vm::test::ReadStubRecord(record).found, 10000);
    const vm::test::StubRecord r = vm::test::ReadStubRecord(record);
    EXPECT_EQ(r.args, (std::vector<std::string>{"--level", output, "my level.phd"}));
    EXPECT_EQ(r.cwd, out_dir);
    // A shell given this path would run the "touch X" in the folder's name and leave X in the
    // working folder, which is out_dir here.
    EXPECT_FALSE(fs::exists(out_dir + "/X"));
    WaitForOutcome();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    EXPECT_TRUE(w->StatusMessage->text().contains(QString::fromStdString(stub)));
    EXPECT_FALSE(w->Build().Report->isVisible()) << "a clean build plays without its report";
}

TEST_F(PlayWindow, F5WithoutAnOutputNameAsksForItFirst) {
    Profile(StubProfile());
    Dialog().Edit4->clear();
    bool dialog_shown = false;
    // Set up before the key press, because Press() does not return until the dialog has been
    // answered.
    test::WhenShown(&Dialog(), [&] {
        dialog_shown = true;
        Dialog().Edit4->setText(QString::fromStdString(output));
        Dialog().Button1->click();
    });
    Press();
    EXPECT_TRUE(dialog_shown);
    ASSERT_TRUE(FileExists(output));
    QTRY_VERIFY_WITH_TIMEOUT(vm::test::ReadStubRecord(record).found, 10000);
    WaitForOutcome();
}

TEST_F(PlayWindow, ABuildWithAMessageShowsItsReportAndDoesNotPlay) {
    Profile(StubProfile());
    const std::string items = dir.file("gone.itm");
    // Nothing creates this file, so the build writes the level but has a message to give, and that
    // message is what keeps the engine from starting.
    Dialog().Edit5->setText(QString::fromStdString(items));
    Press();
    EXPECT_TRUE(FileExists(output)) << "a missing items file still writes the level";
    EXPECT_EQ(prompts.messages, QStringList{QString::fromStdString("Items file " + items + " not found")});
    EXPECT_TRUE(w->Build().Report->isVisible());
    EXPECT_FALSE(Watching()) << "no engine was started";
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(record));
}

// A build that only warns (more items than the games allow) shows its report and plays.
TEST_F(PlayWindow, ABuildWithOnlyAWarningShowsItsReportAndPlays) {
    Profile(StubProfile());
    LevelObjects many;
    many.kind = kKindTr1;
    // 257 is one above the limit of 256. The x values run from 2048 to 2560 in steps of 2, so all
    // the items stay within one sector of 1024 units.
    for (int i = 0; i < 257; ++i)
        many.objects.push_back({ObjectKind::Item, 2, 2048 + 2 * i, 0, 2048 + 512, int16_t(vm::test::kFixtureSprite)});
    const std::string items = dir.file("many.itm");
    SaveItemsFileObjects(items, many, w->Project(), kKindTr1);
    Dialog().Edit5->setText(QString::fromStdString(items));
    Press();
    ASSERT_TRUE(FileExists(output));
    QTRY_VERIFY_WITH_TIMEOUT(vm::test::ReadStubRecord(record).found, 10000);
    WaitForOutcome();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    EXPECT_TRUE(w->Build().Report->isVisible()) << "the warning is in the report";
    EXPECT_TRUE(w->Build().Report->Text->toPlainText().contains(QStringLiteral("more than the 256")));
}

TEST_F(PlayWindow, WithoutAProfileTheSettingsComeFirstAndAreSaved) {
    // The comment, the other game's section and the unknown key are there to show that saving
    // keeps them; the new [tr1] section is expected after them.
    Profile("; mine\n[tr2]\nprogram=/somewhere/else\nextra=kept\n");
    TEngineForm* form = nullptr;
    QTimer* poll = new QTimer(w.get());
    // The form is looked for on every tick, as it may not exist until F5 asks for it.
    QObject::connect(poll, &QTimer::timeout, w.get(), [&] {
        form = w->findChild<TEngineForm*>();
        if (!form || !form->isVisible()) return;
        // Stopped before the clicks below, which may run events and so enter this handler a second
        // time.
        poll->stop();
        EXPECT_EQ(form->windowTitle(), "Ustawienia gry");
        EXPECT_EQ(form->KindBox->currentText(), "Tomb Raider 1 [tr1]");
        EXPECT_TRUE(form->ProgramEdit->text().isEmpty());
        // Queued first: it is the answer to the file dialog that SearchProgram opens.
        prompts.file_names.push_back(QString::fromStdString(stub));
        form->SearchProgram->click();
        EXPECT_EQ(form->ProgramEdit->text().toStdString(), stub);
        form->ArgumentsEdit->setText(QStringLiteral("{level}"));
        form->SaveButton->click();
    });
    poll->start(5);
    Press();
    ASSERT_NE(form, nullptr) << "Ustawienia gry was shown";
    EXPECT_TRUE(form->isHidden());
    std::ifstream in(dir.file("config/engines.cnf"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "; mine\n[tr2]\nprogram=/somewhere/else\nextra=kept\n\n[tr1]\nprogram=" + stub +
                        "\narguments={level}\nworkdir=\n");
    QTRY_VERIFY_WITH_TIMEOUT(vm::test::ReadStubRecord(record).found, 10000);
    EXPECT_EQ(vm::test::ReadStubRecord(record).args, std::vector<std::string>{output});
    // The saved workdir is empty, so the engine starts in the folder that holds the program.
    EXPECT_EQ(vm::test::ReadStubRecord(record).cwd, engine_dir) << "the program's folder";
    WaitForOutcome();
}

TEST_F(PlayWindow, EnginesThatCannotStartOrEndWithAnErrorAreReported) {
    Profile("[tr1]\nprogram=" + dir.file("no engine") + "\n");
    Press();
    WaitForOutcome();
    // In the window's language; the command line says the same in English.
    EXPECT_EQ(prompts.messages, QStringList{QString::fromUtf8("Program silnika „" + dir.file("no engine") +
                                                              "” (profil Tomb Raider 1 [tr1]) nie istnieje.")});

    // An old message would satisfy half of WaitForOutcome's condition and spoil the count of one
    // below.
    prompts.messages.clear();
    Profile(StubProfile());
    vm::test::SetStub(record, "fail");
    Press();
    WaitForOutcome();
    ASSERT_EQ(prompts.messages.size(), 1);
    const std::string m = prompts.messages[0].toStdString();
    EXPECT_EQ(m.rfind("Silnik „" + stub + "” (profil Tomb Raider 1 [tr1]) zakończył pracę ze stanem 7 w pierwszych dwóch sekundach", 0), 0u)
        << m;
    EXPECT_NE(m.find("log line 30\nstub: cannot find the game data\n"), std::string::npos) << m;
    EXPECT_EQ(m.find("log line 11\n"), std::string::npos) << "the last 20 lines only";
}

// "Dziennik gry" shows the engine's log of the last F5, whole and read again while it shows.
TEST_F(PlayWindow, TheGameLogShowsTheLastStartsLog) {
    Profile(StubProfile());
    vm::test::SetStub(record, "fail");
    Press();
    WaitForOutcome();
    w->GameLog1Click();
    auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("GameLogText"));
    ASSERT_NE(text, nullptr);
    const std::string shown = text->toPlainText().toStdString();
    EXPECT_NE(shown.find("log line 1\nlog line 2\n"), std::string::npos) << shown;  // all of it, not the last lines
    EXPECT_NE(shown.find("stub: cannot find the game data"), std::string::npos) << shown;
    // The next second's reading shows what the engine wrote since.
    const std::string log = DefaultEngineLog();
    std::ofstream(log, std::ios::app) << "written later\n";
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(QStringLiteral("written later")), 3000);
}

// Looking straight down with the view panned, Lara starts on the open, flat sector of the current
// room nearest the point under the middle of the view; the project is left as it was.
TEST_F(PlayWindow, ShiftF5PutsLaraOnTheNearestQualifyingSectorUnderTheView) {
    Profile(StubProfile());
    EditorProject& p = w->Project();
    // Room 2: 6 columns by 5 rows, framed at scale 6 / 6 = 1. The middle is column 3, row 2.5.
    EditorRoom& r = p.room(2);
    // The slope goes into both the editor's sector and the level's sector data, so that the two
    // agree.
    Ed(r, 2, 2).floor_shape = 6;  // a slope under the view
    Tr(r, 2, 2).floor_data_index = SlopeIndexFor(6, 0);
    w->CenterView();
    view::TGLViewport& vp = w->Viewport();
    ASSERT_DOUBLE_EQ(vp.scale_x, 1.0);
    vp.rotation_x = 90;
    // At scale 1 a camera unit is one sector: column 3 - 1.5 = 1.5 and row 2.5 - 1.2 = 1.3.
    vp.Camera()->x -= 1.5f;  // column 1.5
    vp.Camera()->y -= 1.2f;  // row 1.3
    vp.Redraw();
    // Taken after the slope is made, so the later comparison shows only what Shift+F5 itself might
    // change.
    const std::vector<uint8_t> before = EncodeProject(p);

    Press(Qt::ShiftModifier);
    ASSERT_TRUE(FileExists(output));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    auto level = NewLevel();
    ASSERT_EQ(LoadLevel(output, *level), kLevelDone);
    const TrRoom& room = level->rooms[1];
    // The project has no objects of its own, so the single entity is the Lara added for this play.
    // Rooms count from 0 in the level, which makes room 2 rooms[1].
    ASSERT_EQ(level->num_entities, 1u);
    const TrEntity22& lara = level->entities22[0];
    EXPECT_EQ(lara.type, 0);
    EXPECT_EQ(lara.room, 1);
    // Of the open sectors the one nearest column 1.5, row 1.3 (sector 2, 2 is a slope): column
    // 2, row 1 (centre 1.5, 0.5) at 0.8, before column 1, row 2 (0.5, 1.5) at about 0.82.
    EXPECT_EQ(lara.x, room.x + 1 * 1024 + 512);
    EXPECT_EQ(lara.z, room.z + 0 * 1024 + 512);
    EXPECT_EQ(EncodeProject(p), before) << "the project is not changed";
    QTRY_VERIFY_WITH_TIMEOUT(vm::test::ReadStubRecord(record).found, 10000);
    WaitForOutcome();

    // The same room with every sector sloped: no place, a message, nothing played.
    fs::remove(record);
    // The first run left a level and a record behind; with both gone, a file found later can only
    // come from the second press.
    fs::remove(output);
    for (int x = 1; x <= 6; ++x)
        for (int z = 1; z <= 5; ++z) {
            Ed(r, x, z).floor_shape = 6;
            Tr(r, x, z).floor_data_index = SlopeIndexFor(6, 0);
        }
    Press(Qt::ShiftModifier);
    EXPECT_FALSE(FileExists(output));
    EXPECT_TRUE(w->Build().Report->isVisible());
    EXPECT_NE(w->Build().Report->Text->toPlainText().indexOf("has no open, flat floor sector for Lara"), -1)
        << w->Build().Report->Text->toPlainText().toStdString();
    EXPECT_FALSE(Watching());
}

}  // namespace
}  // namespace vm::shell
