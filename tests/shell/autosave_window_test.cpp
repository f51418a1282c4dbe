// Automatic copies in the main window (offscreen): written only when the project changed, never
// over the project file, a failure shown once in the status bar, the interval from the settings
// and the variable, and "Odzyskaj kopię…" opening a copy as an unsaved change of its project.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "objects/items_file.h"
#include "level/level.h"
#include "project/autosave.h"
#include "project/binio.h"
#include "project/sector_editing.h"
#include "shell/main_window.h"
#include "shell_support.h"
#include "support/build_fixture.h"

namespace vm::shell {
namespace {

namespace fs = std::filesystem;

// Points the data folder (and the interval variable) at the test's own for its lifetime.
class Env {
public:
    Env(const char* name, const std::string& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~Env() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

class AutosaveWindowTest : public ::testing::Test {
protected:
    QApplication& app = test::App("shell_autosave_tests");
    test::TempDir dir;
    test::ConfigDir config{dir};
    Env data{"XDG_DATA_HOME", dir.file("data")};
    test::RecordingPrompts prompts;

    static void Click(TForm1& w, int s, int shape) {
        ClickSettings settings;
        settings.selected_shape = shape;
        w.Apply(SectorClick(w.Project(), w.State(), w.Buffers(), settings, PortalViewSettings{}, ClickModifiers{}, s));
    }
};

TEST_F(AutosaveWindowTest, ACopyOnlyWhenChangedAndNeverOverTheProject) {
    const QString path = test::WriteGridProject(dir, "level.vlt", 2);
    const std::vector<uint8_t> on_disk = ReadWholeFile(path.toStdString());
    TForm1 w;
    ASSERT_NE(w.Autosaves(), nullptr);
    EXPECT_FALSE(w.AutosaveNow());  // a new project, unchanged
    ASSERT_TRUE(w.OpenProjectFile(path));
    EXPECT_FALSE(w.AutosaveNow());  // just opened
    Click(w, 23, 2);
    EXPECT_TRUE(w.AutosaveNow());
    EXPECT_FALSE(w.AutosaveNow());  // nothing changed since
    std::vector<AutosaveCopy> copies = w.Autosaves()->List();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].project_path, path.toStdString());
    EXPECT_EQ(ReadWholeFile(copies[0].file), EncodeProject(w.Project()));
    EXPECT_EQ(ReadWholeFile(path.toStdString()), on_disk);
    EXPECT_TRUE(fs::path(copies[0].file).string().rfind(dir.file("data/vaultmason/autosave/"), 0) == 0)
        << copies[0].file;

    // Saving is the newest state: no copy until the next change.
    ASSERT_TRUE(w.Save1Click());
    EXPECT_FALSE(w.AutosaveNow());
    Click(w, 24, 3);
    EXPECT_TRUE(w.AutosaveNow());
    EXPECT_EQ(w.Autosaves()->List().size(), 2u);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AutosaveWindowTest, AFailureIsShownOnceInTheStatusBar) {
    // The data folder is a file: no copy can be made.
    std::ofstream(dir.file("blocked")) << "x";
    Env blocked("XDG_DATA_HOME", dir.file("blocked"));
    TForm1 w;
    ASSERT_TRUE(w.OpenProjectFile(test::WriteGridProject(dir, "level.vlt")));
    Click(w, 23, 2);
    EXPECT_FALSE(w.AutosaveNow());
    EXPECT_TRUE(w.StatusMessage->text().startsWith(QString::fromUtf8("Automatyczna kopia nie powiodła się")))
        << w.StatusMessage->text().toStdString();
    w.ShowStatusMessage({});
    Click(w, 24, 2);
    EXPECT_FALSE(w.AutosaveNow());
    // The click says what it changed; the failure is not told again.
    EXPECT_FALSE(w.StatusMessage->text().startsWith(QString::fromUtf8("Automatyczna kopia")))
        << w.StatusMessage->text().toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(AutosaveWindowTest, TheIntervalComesFromTheVariableOrTheSettingsFile) {
    {
        std::ofstream(dir.file("autosave.cnf")) << "interval_seconds=60\n";
        TForm1 w;
        EXPECT_EQ(w.AutosaveTimer()->interval(), 60000);
        EXPECT_TRUE(w.AutosaveTimer()->isActive());
    }
    {
        Env shorter("VM_AUTOSAVE_SECONDS", "2");
        TForm1 w;
        EXPECT_EQ(w.AutosaveTimer()->interval(), 2000);
    }
    {
        Env off("VM_AUTOSAVE_SECONDS", "0");
        TForm1 w;
        EXPECT_FALSE(w.AutosaveTimer()->isActive());
    }
}

TEST_F(AutosaveWindowTest, AKeptCopyOpensAsAnUnsavedChangeOfItsProject) {
    const QString path = test::WriteGridProject(dir, "level.vlt", 2);
    const std::vector<uint8_t> on_disk = ReadWholeFile(path.toStdString());
    std::vector<uint8_t> changed;
    {
        TForm1 w;
        ASSERT_TRUE(w.OpenProjectFile(path));
        Click(w, 23, 4);
        ASSERT_TRUE(w.AutosaveNow());
        changed = EncodeProject(w.Project());
    }
    TForm1 w;
    prompts.choice = 0;
    w.RecoverCopy1Click();
    ASSERT_EQ(prompts.lists.size(), 1);
    ASSERT_EQ(prompts.lists[0].size(), 1);
    EXPECT_TRUE(prompts.lists[0][0].endsWith(QStringLiteral("  ") + path)) << prompts.lists[0][0].toStdString();
    EXPECT_EQ(w.ProjectPath(), path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vorlund's Vaultmason - ") + path);
    EXPECT_EQ(EncodeProject(w.Project()), changed);
    EXPECT_EQ(w.Project().room(1).sectors[22].floor_shape, 4);
    EXPECT_TRUE(w.HasUnsavedChanges());
    EXPECT_EQ(ReadWholeFile(path.toStdString()), on_disk);
    // Saving writes the recovered state over the project only now.
    ASSERT_TRUE(w.Save1Click());
    EXPECT_EQ(ReadWholeFile(path.toStdString()), changed);
    EXPECT_FALSE(w.HasUnsavedChanges());

    // Cancelling the list opens nothing.
    prompts.choice = -1;
    Click(w, 30, 2);
    w.RecoverCopy1Click();
    EXPECT_EQ(w.Project().room(1).sectors[29].floor_shape, 2);
}

// Object edits alone make a copy; the copy carries them as an items file of its own name and
// brings them back when it is opened.
TEST_F(AutosaveWindowTest, ObjectsGoIntoTheCopyAndComeBackWithIt) {
    const QString path = test::WriteGridProject(dir, "level.vlt", 2);
    LevelObjects placed;
    {
        TForm1 w;
        ASSERT_TRUE(w.OpenProjectFile(path));
        w.Level().kind = 3;
        LevelObjects& objects = w.Objects().level;
        objects.kind = 3;
        ASSERT_TRUE(PlaceObject(objects, w.Project(), ObjectOnSector(objects, w.Project(), ObjectKind::Item, 1, 2, 3, 0)).done);
        ASSERT_TRUE(w.AutosaveNow());
        EXPECT_FALSE(w.AutosaveNow());
        placed = objects;
        const std::vector<AutosaveCopy> copies = w.Autosaves()->List();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadWholeFile(copies[0].file), EncodeProject(w.Project())) << "the rooms did not change";
        const std::string items = fs::path(copies[0].file).replace_extension(".itm").string();
        EXPECT_EQ(ReadWholeFile(items), WriteItemsFile(objects, w.Project(), 3));
    }
    TForm1 w;
    w.Level().kind = 3;
    prompts.choice = 0;
    w.RecoverCopy1Click();
    EXPECT_EQ(w.Objects().level.objects, placed.objects);
    EXPECT_TRUE(w.HasUnsavedChanges());
}

// A copy made after every object was deleted brings back no objects, not those of the project's
// items file.
TEST_F(AutosaveWindowTest, ACopyWithEveryObjectDeletedBringsBackNone) {
    const std::string base = dir.file("base.PHD");
    test::WriteBaseLevel(kKindTr1, base);
    const QString path = test::WriteGridProject(dir, "level.vlt", 1, base);
    {
        TForm1 w;
        ASSERT_TRUE(w.OpenProjectFile(path));
        ASSERT_EQ(w.Level().kind, kKindTr1) << prompts.messages.join(QLatin1Char('\n')).toStdString();
        LevelObjects& objects = w.Objects().level;
        objects.kind = kKindTr1;
        ASSERT_TRUE(PlaceObject(objects, w.Project(), ObjectOnSector(objects, w.Project(), ObjectKind::Item, 1, 2, 3, 0)).done);
        ASSERT_TRUE(w.Save1Click()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    }
    {
        TForm1 w;
        ASSERT_TRUE(w.OpenProjectFile(path));
        ASSERT_EQ(w.Objects().level.objects.size(), 1u) << "read from level.itm";
        w.Objects().level.objects.clear();
        ASSERT_TRUE(w.AutosaveNow());
    }
    TForm1 w;
    prompts.choice = 0;
    w.RecoverCopy1Click();
    EXPECT_EQ(w.ProjectPath(), path);
    EXPECT_TRUE(w.Objects().level.objects.empty());
    EXPECT_TRUE(w.HasUnsavedChanges());
    // Saving it writes the deletion into the project's items file.
    ASSERT_TRUE(w.Save1Click());
    EXPECT_TRUE(LoadItemsFileObjects(dir.file("level.itm"), w.Project(), kKindTr1).objects.empty());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
}

// At start a crashed editor's copy is offered first; when it is taken and the command line named
// another project, the editor says that project was not opened.
TEST_F(AutosaveWindowTest, ARecoveredCopyDoesNotSilentlyDropTheProjectNamedAtStart) {
    const QString crashed = test::WriteGridProject(dir, "crashed.vlt", 2);
    const QString named = test::WriteGridProject(dir, "named.vlt", 1);
    // The copy of an editor (pid 7) whose lock nobody holds: it ended without closing.
    const std::string root = dir.file("data/vaultmason/autosave");
    AutosaveStore(root, 7).Write(crashed.toStdString(), ReadWholeFile(crashed.toStdString()));
    fs::create_directories(root + "/sessions");
    struct Start {
        QStringList files;
        Answer answer;
        QString opened;
        bool told;
    } starts[] = {
        {{named}, Answer::Yes, crashed, true},
        {{crashed}, Answer::Yes, crashed, false},  // the copy is the named project's own
        {{named}, Answer::No, named, false},
        {{}, Answer::Yes, crashed, false},
    };
    for (const Start& s : starts) {
        std::ofstream(root + "/sessions/7.lock") << "7\n";  // offered once per crash: made again each time
        prompts.messages.clear();
        prompts.questions.clear();
        prompts.answer = s.answer;
        TForm1 w;
        w.OpenAtStart(s.files);
        EXPECT_EQ(prompts.questions.size(), 1) << s.files.join(' ').toStdString();
        EXPECT_EQ(w.ProjectPath(), s.opened);
        EXPECT_EQ(prompts.messages.size(), s.told ? 1 : 0) << prompts.messages.join(QLatin1Char('\n')).toStdString();
        if (s.told) {
            EXPECT_TRUE(prompts.messages[0].contains(named)) << prompts.messages[0].toStdString();
            EXPECT_TRUE(w.StatusMessage->text().contains(named)) << w.StatusMessage->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace vm::shell
