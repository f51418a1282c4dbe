// The build commands of the main window: the build-file dialog, F10's steps and messages, Open
// Base, and the build report, driven as a user would through the dialog's buttons.
#include <gtest/gtest.h>


#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>

#include "level/level_check.h"
#include "level/light_records.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "project/text.h"
#include "shell/build_dialog.h"
#include "shell/main_window.h"
#include "shell/prompts.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm::shell {
namespace {

// Drives the main window's build commands through a fixture that owns a fresh window, a temporary
// folder with a base level, and a project of two rooms. A test types into the modal dialog from a
// zero-delay timer, clicks one of its buttons, then checks the written file, the recorded
// messages, the project's fields and the report. The prompts are replaced by a recorder, installed
// before the window is built and removed in TearDown. One QApplication, made on first use, serves
// the window tests; its argc and argv are static because Qt refers to them for as long as the
// application lives.
QApplication& App() {
    static int argc = 1;
    static char name[] = "shell_build_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Answers file dialogs from a queue and records messages, file-dialog filters and the cursor.
struct RecordingPrompts : Prompts {
    std::vector<QString> messages;
    std::vector<QString> filters;
    std::deque<QString> answers;
    // `wait` rises at BeginWait and falls at EndWait, so 0 means that the calls balance.
    // `deepest_wait` keeps the peak: after one finished wait it reads 1, after two in a row still
    // 1, and it stays 0 if none began.
    int wait = 0, deepest_wait = 0;

    void Message(QWidget*, const QString&, const QString& text) override { messages.push_back(text); }
    Answer answer = Answer::Cancel;  // to every question
    std::vector<QString> questions;
    Answer AskYesNoCancel(QWidget*, const QString&, const QString& text) override {
        questions.push_back(text);
        return answer;
    }
    Answer AskOkCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString& filter) override { return Next(filter); }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString& filter) override { return Next(filter); }
    void BeginWait() override { deepest_wait = std::max(deepest_wait, ++wait); }
    void EndWait() override { --wait; }

    // Notes the filter first, so it is recorded even when nothing is queued. An empty queue gives
    // a null string, the same as a cancelled file dialog.
    QString Next(const QString& filter) {
        filters.push_back(filter);
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

class BuildWindow : public ::testing::Test {
protected:
    // The window already exists here, being a member, so the build's data folder is redirected on
    // the live object to the folder that has just received the floor data.
    void SetUp() override {
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kKindTr1, base);
        w.Build().data_dir = dir.path().string();
        test::MakeBuildRoom(w.Project(), 1, 4, 5);
        test::MakeBuildRoom(w.Project(), 2, 3, 3);
        w.Project().current_room = 1;
    }
    // Runs before the members are destroyed, so the recorder is uninstalled while it still exists.
    // The wait check applies to every test of the fixture.
    void TearDown() override {
        EXPECT_EQ(prompts.wait, 0) << "the wait cursor is restored";
        SetPrompts(nullptr);
    }

    TForm7& Dialog() { return *w.Build().Form7; }

    // Presses F10; when the dialog shows, `fill` types into it and "Buduj level" (or "Odwołaj") is
    // clicked. A dialog still open after that is cancelled so that the test ends.
    void F10(const std::function<void(TForm7&)>& fill, bool build = true) {
        bool shown = false;
        // Queued before BuildLevel1Click because that call does not return while the dialog is
        // open; the timer then fires inside the dialog's event loop, where the lambda can type and
        // click.
        QTimer::singleShot(0, [&] {
            TForm7& d = Dialog();
            // Sampled before `fill`, which may itself click a button and close the dialog.
            shown = d.isVisible();
            fill(d);
            (build ? d.Button1 : d.Button2)->click();
            if (d.isVisible()) {
                still_open = true;
                d.reject();
            }
        });
        // Cleared before the call, as the lambda above runs during it and may set the flag.
        still_open = false;
        w.BuildLevel1Click();
        EXPECT_TRUE(shown) << "F10 shows the build-file dialog";
    }
    // The usual texts: this folder's base level and output.
    void F10(const std::string& output) {
        F10([&](TForm7& d) {
            d.Edit3->setText(Q(base));
            d.Edit4->setText(Q(output));
        });
    }

    std::string Report() { return w.Build().Report->Text->toPlainText().toStdString(); }
    bool Has(const std::string& text, const std::string& part) const { return text.find(part) != std::string::npos; }

    QApplication& app = App();  // before any window
    RecordingPrompts prompts;
    test::TempDir dir;
    // Before the main window: its data files from the program folder, its recent list in this
    // test's folder, and what it says recorded.
    bool prepared = [this] {
        qputenv("VM_DATA_DIR", VM_BIN_DIR);
        qputenv("VM_CONFIG_DIR", dir.path().string().c_str());
        qputenv("XDG_DATA_HOME", dir.file("data").c_str());  // the record of builds
        SetPrompts(&prompts);
        return true;
    }();
    std::string base = dir.file("base.phd");
    std::string out = dir.file("out.phd");
    TForm1 w;
    bool still_open = false;
};

TEST_F(BuildWindow, TheDialogCarriesItsCaptionFieldsAndButtons) {
    // The window owns its dialog from the start, so the captions can be read without F10 and
    // without an event loop.
    TForm7& d = Dialog();
    EXPECT_EQ(d.windowTitle().toStdString(), "Plik Budowy Levelu");
    EXPECT_EQ(d.Button1->text().toStdString(), "Buduj level");
    EXPECT_TRUE(d.Button1->isDefault());
    EXPECT_EQ(d.Button2->text().toStdString(), "Odwołaj");
    EXPECT_EQ(d.SearchBase->text().toStdString(), "Szukaj");
}

// The dialog's lighting switches reach the build: without shadows and through portals unless
// changed, as the command line builds.
TEST_F(BuildWindow, TheLightingSwitchesGoIntoTheBuild) {
    EXPECT_FALSE(Dialog().Shadows->isChecked());
    EXPECT_TRUE(Dialog().ThroughPortals->isChecked());
    EXPECT_FALSE(Dialog().Occlusion->isChecked());
    LevelObjects objects;
    objects.kind = kKindTr1;
    LevelObject light;
    light.kind = ObjectKind::Light;
    light.room = 1;
    light.x = 1536;
    light.z = 1536;
    light.y = -512;
    light.light = NewLightTail(kKindTr1, 8191, 4096);
    objects.objects.push_back(light);
    const std::string items = dir.file("lights.itm");
    SaveItemsFileObjects(items, objects, w.Project(), kKindTr1);
    struct Case {
        bool shadows, through, occlusion;
        const char* lit;  // occlusion darkens the room without lights too
        const char* says;
    } cases[] = {{false, true, false, "1 room lit by its lights in ", ", no shadows, through portals\n"},
                 {true, false, false, "1 room lit by its lights in ", ", hard shadows, each light in its own room\n"},
                 {false, true, true, "2 rooms lit by their lights in ", ", no shadows, through portals, ambient occlusion 0.50\n"}};
    for (const Case& c : cases) {
        F10([&](TForm7& d) {
            d.Edit3->setText(Q(base));
            d.Edit4->setText(Q(out));
            d.Edit5->setText(Q(items));
            d.Shadows->setChecked(c.shadows);
            d.ThroughPortals->setChecked(c.through);
            d.Occlusion->setChecked(c.occlusion);
        });
        const std::string report = Report();
        EXPECT_TRUE(Has(report, std::string("lighting: ") + c.lit)) << report;
        EXPECT_TRUE(Has(report, c.says)) << report;
    }
}

// The dialog's lighting, with the occlusion's strength (enabled with occlusion), goes into the
// project with its texts: the next build and the dialog opened again take it from there.
TEST_F(BuildWindow, TheLightingAndTheOcclusionStrengthAreKeptInTheProject) {
    EXPECT_EQ(w.Project().lighting_flags, 0);
    bool enabled_before = true, enabled_after = false;
    F10([&](TForm7& d) {
        d.Edit3->setText(Q(base));
        d.Edit4->setText(Q(out));
        enabled_before = d.OcclusionStrength->isEnabled();
        d.Shadows->setChecked(true);
        d.Occlusion->setChecked(true);
        enabled_after = d.OcclusionStrength->isEnabled();
        d.OcclusionStrength->setValue(30);
    });
    EXPECT_FALSE(enabled_before);
    EXPECT_TRUE(enabled_after);
    EXPECT_TRUE(Has(Report(), ", hard shadows, through portals, ambient occlusion 0.30\n")) << Report();
    EXPECT_EQ(w.Project().lighting_flags, kLightingShadows | kLightingOcclusion);
    EXPECT_EQ(w.Project().occlusion_percent, 30);
    // The dialog's step is undone with its lighting, and redone.
    w.Undo1Click();
    EXPECT_EQ(w.Project().lighting_flags, 0);
    EXPECT_EQ(w.Project().occlusion_percent, 0);
    w.Redo1Click();
    EXPECT_EQ(w.Project().lighting_flags, kLightingShadows | kLightingOcclusion);
    // Changed in the project (as an undo or an opened file does), the dialog shows it.
    w.Project().lighting_flags = kLightingOwnRooms;
    bool shadows = true, through = true, occlusion = true;
    int strength = 0;
    F10([&](TForm7& d) {
        shadows = d.Shadows->isChecked();
        through = d.ThroughPortals->isChecked();
        occlusion = d.Occlusion->isChecked();
        strength = d.OcclusionStrength->value();
    }, false);
    EXPECT_FALSE(shadows);
    EXPECT_FALSE(through);
    EXPECT_FALSE(occlusion);
    EXPECT_EQ(strength, 30);
}

// The callback makes the first click itself, with three spaces that count as no name, and then
// types a real one. The click made by F10 afterwards is the second press, and that one builds.
TEST_F(BuildWindow, BuildWithoutAnOutputNameKeepsTheDialogOpen) {
    bool open_after_click = false;
    F10([&](TForm7& d) {
        d.Edit3->setText(Q(base));
        d.Edit4->setText(QStringLiteral("   "));
        d.Button1->click();
        open_after_click = d.isVisible();
        d.Edit4->setText(Q(out));
    });
    EXPECT_TRUE(open_after_click);
    // It says why it stays open.
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages[0].toStdString(), "Please type the name of the level file to build");
    EXPECT_FALSE(still_open) << "with a name, Buduj level closes it";
    EXPECT_TRUE(FileExists(out));
}

// The `false` clicks Button2. Cancelling still copies the texts into the project, so
// output_level_path is set although no wait began and no file was written.
TEST_F(BuildWindow, CancelBuildsNothingButKeepsTheTexts) {
    F10([&](TForm7& d) {
        d.Edit3->setText(Q(base));
        d.Edit4->setText(Q(out));
    }, false);
    EXPECT_FALSE(FileExists(out));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.deepest_wait, 0);
    EXPECT_EQ(w.Project().output_level_path.str(), out);
    EXPECT_EQ(Dialog().Edit4->text().toStdString(), out);
}

// These refusals come after the dialog has closed and the wait has begun, hence a deepest wait of
// 1 with `wait` back at 0. A blank output name is different: it is refused while the dialog is
// still open.
TEST_F(BuildWindow, BaseLevelRefusalsShowTheirMessageAndWriteNothing) {
    struct Case {
        std::string base_text, message;
    } cases[] = {
        {"    ", " Please type the Base Level name "},
        {dir.file("none.phd"), "Base Level file " + dir.file("none.phd") + " not found"},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        F10([&](TForm7& d) {
            d.Edit3->setText(Q(c.base_text));
            d.Edit4->setText(Q(out));
        });
        // Asserted rather than expected, since messages[0] below needs an element.
        ASSERT_EQ(prompts.messages.size(), 1u) << c.base_text;
        EXPECT_EQ(prompts.messages[0].toStdString(), c.message);
        EXPECT_FALSE(FileExists(out));
        EXPECT_EQ(prompts.wait, 0);
        EXPECT_EQ(prompts.deepest_wait, 1);
    }
}

TEST_F(BuildWindow, BuildsFromTheCurrentRoomAndReportsTheCounts) {
    // Project rooms count from 1 and level rooms from 0, so current room 2 is index 1 both in
    // lv.rooms and in lara.room.
    w.Project().current_room = 2;
    F10(out);
    // The streamed text is evaluated only when the check fails, which is when messages[0] exists.
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].toStdString();
    // Lara: in the current room, in the middle of one of its sectors, standing on its floor.
    const TrLevel& lv = w.Level();
    EXPECT_EQ(lv.num_entities, 1u);
    const TrEntity22& lara = lv.entities22[0];
    const TrRoom& room = lv.rooms[1];
    EXPECT_EQ(lara.room, 1);
    // A sector is 1024 units wide. If lara.x were room.x + 1536, the column would be 1 and the
    // remainder 512, the middle of that sector.
    const int column = (lara.x - room.x) / 1024, row = (lara.z - room.z) / 1024;
    // The lower bounds need their own test because integer division rounds towards zero: an offset
    // of -500 would give column 0 and pass the upper bound. The check stops the test, as both
    // numbers index the sector array below.
    ASSERT_TRUE(lara.x > room.x && column < room.num_x_sectors && lara.z > room.z && row < room.num_z_sectors);
    EXPECT_EQ((lara.x - room.x) % 1024, 512);
    EXPECT_EQ((lara.z - room.z) % 1024, 512);
    // Sectors are stored column after column, num_z_sectors to a column, and floors count in steps
    // of 256 units. With 5 rows, column 2 and row 3 give index 13; a floor of -2 there means y =
    // -512.
    EXPECT_EQ(lara.y, room.sectors[std::size_t(column * room.num_z_sectors + row)].floor * 256);
    // Loaded afresh, so that these checks see the written file and not the level in memory.
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(out, *back), kLevelDone);
    EXPECT_EQ(back->num_rooms, 2);
    EXPECT_TRUE(CheckLevel(*back).ok());
    EXPECT_TRUE(w.Build().Report->isVisible());
    EXPECT_TRUE(w.Build().Report->Text->isReadOnly());
    const std::string report = Report();
    for (const std::string part : {"rooms: 2 / 200\n", "vertices: ", "boxes: ", "check: every cross-reference is valid\n"})
        EXPECT_TRUE(Has(report, part)) << part << "\n" << report;
    EXPECT_TRUE(Has(report, "wrote " + out + " (Tomb Raider 1)")) << report;
    w.Build().Report->CopyButton->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), report);
    EXPECT_EQ(prompts.deepest_wait, 1);
}

TEST_F(BuildWindow, TheSameBaseLevelIsNotReadAgainAChangedNameIs) {
    F10(out);
    ASSERT_EQ(w.Session().last_base_level, base);
    const uint8_t as_read = w.Level().demo_data[0];
    // The complement can never equal the byte it came from: 0x00 becomes 0xFF. The cast is needed
    // because ~ works on int, where ~0 is -1 and not 255.
    w.Level().demo_data[0] = uint8_t(~as_read);  // only a new read of the base level undoes this
    F10(out);
    EXPECT_EQ(w.Level().demo_data[0], uint8_t(~as_read));
    const std::string other = dir.file("other.phd");
    // Same bytes under another name, so only the changed name can cause the new read.
    std::filesystem::copy_file(base, other);
    // Edit4 is left alone because it still holds the output name of the build before.
    F10([&](TForm7& d) { d.Edit3->setText(Q(other)); });
    EXPECT_EQ(w.Level().demo_data[0], as_read);
    EXPECT_EQ(w.Session().last_base_level, other);
    EXPECT_TRUE(FileExists(out));
}

TEST_F(BuildWindow, MissingItemsFileAndScriptErrorAreShownAndTheLevelIsStillWritten) {
    const std::string items = dir.file("x.itm");
    const std::string script = dir.file("s.scp");
    std::string text;
    for (int i = 1; i <= 11; ++i) text += i % 2 ? "; comment\r\n" : "\r\n";
    text += "FOO(1)\r\n";
    WriteFileReplacing(script, std::vector<uint8_t>(text.begin(), text.end()));
    struct Case {
        std::string items, script, message;
    } cases[] = {
        {items, "", "Items file " + items + " not found"},
        {"", script, "Error at Line 12:Invalid Command:->FOO(1)"},
    };
    for (const Case& c : cases) {
        // Without this, the file from the previous case would satisfy the FileExists check below.
        std::filesystem::remove(out);
        prompts.messages.clear();
        F10([&](TForm7& d) {
            d.Edit3->setText(Q(base));
            d.Edit4->setText(Q(out));
            // Both boxes are set in both cases: the second case's empty items name clears the
            // first one's, leaving a single cause for a message.
            d.Edit5->setText(Q(c.items));
            d.Edit7->setText(Q(c.script));
        });
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].toStdString(), c.message);
        EXPECT_TRUE(FileExists(out)) << c.message;
        EXPECT_TRUE(Has(Report(), c.message + "\n")) << Report();
        EXPECT_TRUE(Has(Report(), "wrote " + out)) << Report();
    }
}

TEST_F(BuildWindow, ARefusedBuildSaysPlainlyThatNothingWasWritten) {
    w.Project().room(2).tr_sectors[0].room_below = 9;  // a link to a room that does not exist
    F10(out);
    // This refusal is told only in the report, unlike a missing base level, which brings up a
    // message.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(FileExists(out));
    const std::string report = Report();
    EXPECT_TRUE(Has(report, "does not exist")) << report;
    EXPECT_TRUE(Has(report, "Nothing was written: " + out + " was not built.")) << report;
}

// The completed name goes back into both the dialog and the project, so the next F10 shows the
// file that was really written. With b.tub as the base, a plain name gains ".tub".
TEST_F(BuildWindow, AnOutputNameWithoutExtensionTakesTheBaseLevelsKind) {
    struct Case {
        int kind;
        std::string base_name, extension;
    } cases[] = {{kKindTr1, "b.phd", ".phd"}, {kKindTub, "b.tub", ".tub"}, {kKindTr2, "b.tr2", ".tr2"}};
    for (const Case& c : cases) {
        const std::string b = dir.file(c.base_name);
        test::WriteBaseLevel(c.kind, b);
        const std::string plain = dir.file("level" + std::to_string(c.kind));
        F10([&](TForm7& d) {
            d.Edit3->setText(Q(b));
            d.Edit4->setText(Q(plain));
        });
        EXPECT_TRUE(FileExists(plain + c.extension)) << c.extension;
        EXPECT_EQ(LevelFileKind(plain + c.extension), c.kind);
        EXPECT_EQ(Dialog().Edit4->text().toStdString(), plain + c.extension);
        EXPECT_EQ(w.Project().output_level_path.str(), plain + c.extension);
    }
}

// The level's description and comment take only what their project-file fields hold (100 and 250
// characters of code page 1250) and say how much; a pasted longer text is cut where it is typed.
// A build whose output name does not fit the base level's kind, or whose output file a build of
// another project wrote last, asks first; No writes nothing. A project's own level, and one it
// built before it had a name, are built over without a question.
TEST_F(BuildWindow, AsksBeforeWritingALevelOfAnotherKindOrOverAnotherProjectsLevel) {
    const std::string tr2 = dir.file("wrong.tr2");
    prompts.answer = Answer::No;
    F10(tr2);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].toStdString(),
              "Nazwa pliku levelu " + tr2 +
                  " nie kończy się na .phd lub .tub, jak level rodzaju poziomu bazowego (Tomb Raider 1).\n"
                  "Zbudować level mimo to?");
    EXPECT_FALSE(FileExists(tr2));
    prompts.answer = Answer::Yes;
    F10(tr2);
    EXPECT_TRUE(FileExists(tr2));
    prompts.questions.clear();
    F10(dir.file("expansion.TUB"));  // Unfinished Business fits a Tomb Raider 1 base
    EXPECT_TRUE(prompts.questions.empty());

    // Project a builds out.phd, and builds it again without a question.
    const std::string a = dir.file("a.vlt");
    prompts.answers = {Q(a)};
    ASSERT_TRUE(w.SaveAs1Click());
    F10(out);
    F10(out);
    EXPECT_TRUE(prompts.questions.empty());
    ASSERT_TRUE(FileExists(out));
    const std::vector<uint8_t> a_level = ReadWholeFile(out);

    // A new project (other rooms) building over a's level is asked; No leaves a's level.
    prompts.answer = Answer::No;
    w.New1Click();
    test::MakeBuildRoom(w.Project(), 1, 3, 3);
    w.Project().current_room = 1;
    F10(out);
    ASSERT_EQ(prompts.questions.size(), 2u);  // New's "save changes?" (No), then the build's
    EXPECT_EQ(prompts.questions[1].toStdString(),
              "Plik " + out + " zapisała ostatnio budowa innego projektu: " + a + ".\nZbudować level mimo to?");
    EXPECT_EQ(ReadWholeFile(out), a_level);
    prompts.answer = Answer::Yes;
    F10(out);
    EXPECT_NE(ReadWholeFile(out), a_level);
    // Its own builds, before and after it gets a name, ask nothing; a's build now is asked.
    prompts.questions.clear();
    F10(out);
    prompts.answers = {Q(dir.file("b.vlt"))};
    ASSERT_TRUE(w.SaveAs1Click());
    F10(out);
    EXPECT_TRUE(prompts.questions.empty()) << prompts.questions[0].toStdString();
    ASSERT_TRUE(w.OpenFromCommandLine(Q(a)));
    prompts.answer = Answer::No;
    F10(out);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions[0].indexOf(Q(dir.file("b.vlt"))), -1) << prompts.questions[0].toStdString();
}

// The level's description and comment take only what their project-file fields hold (100 and 250
// characters of code page 1250) and say how much; a pasted longer text is cut where it is typed.
TEST_F(BuildWindow, DescriptionAndCommentTakeWhatTheFileHolds) {
    struct Case {
        const char* field;
        int capacity;
    };
    for (const Case c : {Case{"Edit1", 100}, Case{"Edit2", 250}}) {
        SCOPED_TRACE(c.field);
        auto* edit = Dialog().findChild<QLineEdit*>(QLatin1String(c.field));
        // The label is found by object name, the field's own name plus "Note", as in Edit1Note.
        auto* note = Dialog().findChild<QLabel*>(QLatin1String(c.field) + QStringLiteral("Note"));
        ASSERT_TRUE(edit && note);
        edit->clear();
        // 247 characters too many: 347 go into Edit1 and 100 stay, 497 into Edit2 and 250 stay.
        // The text is cut, not refused whole.
        edit->insert(QString(c.capacity + 247, QLatin1Char('a')));
        EXPECT_EQ(edit->text().size(), c.capacity);
        // arg() replaces both marks, so the note must begin with "100 / 100" or "250 / 250".
        EXPECT_TRUE(note->text().startsWith(QStringLiteral("%1 / %1").arg(c.capacity))) << note->text().toStdString();
        edit->clear();
        edit->insert(QString::fromUtf8("Grobowiec Łukasza"));
        edit->insert(QString::fromUtf8("жук"));  // not in code page 1250: refused, and the note says why
        EXPECT_EQ(edit->text(), QString::fromUtf8("Grobowiec Łukasza"));
        EXPECT_TRUE(note->text().contains(QString::fromUtf8("stronie kodowej 1250"))) << note->text().toStdString();
    }
    // What the fields took is what the project keeps: no warning at the build.
    F10([&](TForm7& d) {
        d.Edit3->setText(Q(base));
        d.Edit4->setText(Q(dir.file("out.phd")));
    });
    // The project holds code page 1250, where Ł is one byte, so the field is converted before it
    // is compared with UTF-8 text.
    EXPECT_EQ(Cp1250ToUtf8(w.Project().level_description.view()), "Grobowiec Łukasza");
    EXPECT_EQ(Cp1250ToUtf8(w.Project().level_comment.view()), "Grobowiec Łukasza");
    for (const QString& m : prompts.messages) EXPECT_FALSE(m.contains(QString::fromUtf8("nie mieści się"))) << m.toStdString();
}

TEST_F(BuildWindow, TextsGoIntoTheProjectAndComeBackWithAnOpenedProject) {
    F10([&](TForm7& d) {
        d.Edit1->setText(QString::fromUtf8("Grobowiec Łukasza"));
        d.Edit2->setText(QStringLiteral("a comment"));
        d.Edit3->setText(Q(base));
        d.Edit4->setText(Q(out));
    });
    EditorProject& p = w.Project();
    EXPECT_EQ(Cp1250ToUtf8(p.level_description.view()), "Grobowiec Łukasza");
    EXPECT_EQ(p.level_comment.str(), "a comment");
    EXPECT_EQ(p.base_level_path.str(), base);
    EXPECT_EQ(p.output_level_path.str(), out);
    // Save writes them; another project opened shows its own texts in the dialog.
    const std::string first = dir.file("first.vlt");
    prompts.answers = {Q(first)};
    ASSERT_TRUE(w.SaveAs1Click());
    auto saved = NewProject();
    ASSERT_EQ(OpenProject(first, *saved), OpenResult::Opened);
    EXPECT_EQ(saved->base_level_path.str(), base);
    EXPECT_EQ(saved->output_level_path.str(), out);
    auto other = NewProject();
    test::MakeBuildRoom(*other, 1, 3, 3);
    other->base_level_path.set(dir.file("elsewhere.phd"));
    other->script_file_path.set(Utf8ToCp1250(dir.file("skrypt ż.scp")));
    const std::string other_path = dir.file("other.vlt");
    SaveProject(*other, other_path);
    prompts.messages.clear();
    ASSERT_TRUE(w.OpenFromCommandLine(Q(other_path)));
    EXPECT_EQ(Dialog().Edit3->text().toStdString(), dir.file("elsewhere.phd"));
    EXPECT_EQ(Dialog().Edit7->text().toStdString(), dir.file("skrypt ż.scp"));
    EXPECT_EQ(Dialog().Edit2->text().toStdString(), "");
    EXPECT_EQ(Dialog().Edit4->text().toStdString(), "");
    // New starts with empty build settings; its base level is the one still in memory, whose
    // textures the new rooms are painted with.
    prompts.answer = Answer::No;
    w.New1Click();
    EXPECT_EQ(Dialog().Edit3->text().toStdString(), base);
    EXPECT_EQ(w.Project().base_level_path.str(), base);
    for (QLineEdit* box : {Dialog().Edit1, Dialog().Edit2, Dialog().Edit4, Dialog().Edit5, Dialog().Edit6, Dialog().Edit7})
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_FALSE(w.HasUnsavedChanges());
}

TEST_F(BuildWindow, APathTheProjectCannotKeepIsReportedOnceAndBuiltAsTyped) {
    // The folder name and "/base.phd" make 99 characters, so with the temporary folder's path in
    // front the whole is longer than the 100 that the project field holds.
    const std::filesystem::path deep = dir.path() / std::string(90, 'd');
    std::filesystem::create_directories(deep);
    const std::string long_base = (deep / "base.phd").string();
    std::filesystem::copy_file(base, long_base);
    const std::string script = dir.file("skrypt_\xD0\x96.scp");  // a Cyrillic letter
    auto fill = [&](TForm7& d) {
        d.Edit3->setText(Q(long_base));
        d.Edit4->setText(Q(out));
        d.Edit7->setText(Q(script));
    };
    F10(fill);
    // At least one, not exactly one: the script file is never created here, so other messages may
    // follow. The warning comes first and names both fields in one text.
    ASSERT_GE(prompts.messages.size(), 1u);
    const std::string warning = prompts.messages[0].toStdString();
    EXPECT_TRUE(Has(warning, "„Level bazowy” nie mieści się w pliku projektu (100 znaków")) << warning;
    // substr(100) is what the project would lose: of a 130-character path, the last 30.
    EXPECT_TRUE(Has(warning, "koniec „" + long_base.substr(100) + "” zostałby obcięty")) << warning;
    EXPECT_TRUE(Has(warning, "„Pliki skryptów”")) << warning;
    EXPECT_TRUE(Has(warning, "znaki „\xD0\x96” zostałyby zapisane jako „?”")) << warning;
    EXPECT_TRUE(FileExists(out)) << "the build used the full name";
    EXPECT_EQ(w.Project().base_level_path.str(), long_base.substr(0, 100));
    prompts.messages.clear();
    F10(fill);
    for (const QString& m : prompts.messages) EXPECT_FALSE(Has(m.toStdString(), "nie mieści się")) << "said once";
}

TEST_F(BuildWindow, SearchButtonsOfferTheirFiltersAndFillTheirBoxes) {
    TForm7& d = Dialog();
    // A base level is named first, so that an output name chosen without an extension has a kind
    // to take: "/x/new" is shown as "/x/new.phd".
    d.Edit3->setText(Q(base));
    struct Case {
        QPushButton* button;
        QLineEdit* box;
        std::string filter, chosen, shown;
    } cases[] = {
        {d.SearchBase, d.Edit3, "All Tomb Raider Files (*.phd *.tub *.tr2)", base, base},
        {d.SearchItems, d.Edit5, "DaxItem file format  (*.itm)", "/x/a.itm", "/x/a.itm"},
        {d.SearchMeshes, d.Edit6, "Glimt file format  (*.msh)", "/x/a.msh", "/x/a.msh"},
        {d.SearchScript, d.Edit7, "Scripting File  (*.scp)", "/x/a.scp", "/x/a.scp"},
        {d.SearchOutput, d.Edit4, "All Tomb Raider Files  (*.phd *.tub *.tr2)", "/x/new", "/x/new.phd"},
    };
    for (const Case& c : cases) {
        prompts.filters.clear();
        // The recorder returns the name at once and without looking at the disk, so the "/x" paths
        // need not exist and click() returns without a timer.
        prompts.answers = {Q(c.chosen)};
        c.button->click();
        ASSERT_EQ(prompts.filters.size(), 1u);
        EXPECT_EQ(prompts.filters[0].toStdString(), c.filter);
        EXPECT_EQ(c.box->text().toStdString(), c.shown);
        prompts.answers = {QString()};  // cancelled: the box keeps its text
        c.button->click();
        EXPECT_EQ(c.box->text().toStdString(), c.shown);
    }
}

TEST_F(BuildWindow, OpenBaseReadsTheLevelAndNamesItInTheDialog) {
    prompts.answers = {Q(base)};
    w.OpenBase1Click();
    ASSERT_EQ(prompts.filters.size(), 1u);
    EXPECT_EQ(prompts.filters[0].toStdString(), "All Tomb Raider Files (*.phd *.tub *.tr2)");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(w.Level().version, kVersionTr1);
    EXPECT_EQ(w.Session().last_base_level, base);
    EXPECT_EQ(Dialog().Edit3->text().toStdString(), base);
    EXPECT_EQ(w.Project().base_level_path.str(), base);
    // Checked before F10 below, which begins a wait of its own.
    EXPECT_EQ(prompts.deepest_wait, 1);
    // The build that follows uses the level already read.
    const uint8_t changed = uint8_t(~w.Level().demo_data[0]);  // only a new read would undo this
    w.Level().demo_data[0] = changed;
    // Only the output is typed, since Open Base has already filled Edit3.
    F10([&](TForm7& d) { d.Edit4->setText(Q(out)); });
    EXPECT_EQ(w.Level().demo_data[0], changed);
    EXPECT_TRUE(FileExists(out));
}

TEST_F(BuildWindow, OpenBaseRefusesAFileThatIsNoLevel) {
    const std::string junk = dir.file("junk.phd");
    WriteFileReplacing(junk, std::vector<uint8_t>(64, 7));
    w.Session().last_base_level = base;
    prompts.answers = {Q(junk)};
    w.OpenBase1Click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    // A Polish sentence first, the detail after it.
    EXPECT_EQ(prompts.messages[0].toStdString(), "To nie jest poziom, który edytor umie czytać: " + junk +
                                                     "\n\nBase Level file " + junk + " is not a Tomb Raider level file");
    EXPECT_EQ(w.Session().last_base_level, "") << "the record no longer holds the earlier level";
    EXPECT_EQ(Dialog().Edit3->text().toStdString(), "");
    prompts.messages.clear();
    prompts.answers = {QString()};  // cancelled
    w.OpenBase1Click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.deepest_wait, 1);
}

// QtFilter puts the pattern in brackets straight after the caption and adds no space: "Plain|*.a"
// becomes "Plain(*.a)". The one or two spaces in the other results therefore belong to the filter
// constants.
TEST(BuildFilters, BecomeQtFilters) {
    EXPECT_EQ(QtFilter(kBaseLevelFilter).toStdString(), "All Tomb Raider Files (*.phd *.tub *.tr2)");
    EXPECT_EQ(QtFilter(kScriptFilter).toStdString(), "Scripting File  (*.scp)");
    EXPECT_EQ(QtFilter("Plain|*.a").toStdString(), "Plain(*.a)");
}

}  // namespace
}  // namespace vm::shell
