// Recovery after a crash, on a private X server: an editor (this program started again as a
// child) opens a project, changes it and waits for its automatic copy (interval shortened by
// VM_AUTOSAVE_SECONDS); then it is killed with SIGKILL, or closed normally. The next editor asks
// about the copy after the kill only.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "project/autosave.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "project/sector_editing.h"
#include "shell/main_window.h"
#include "shell_support.h"

namespace vm::shell {
namespace {

// The child: opens the project, makes one click edit, waits for its copy, says "saved" and then
// either closes normally or waits to be killed.
int RunChild(const QString& project, const QString& mode) {
    static int argc = 1;
    static char arg0[] = "recovery_child";
    static char* argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    TForm1 w;
    w.show();
    if (!w.OpenProjectFile(project)) return 2;
    ClickSettings settings;
    settings.selected_shape = 3;
    w.Apply(SectorClick(w.Project(), w.State(), w.Buffers(), settings, PortalViewSettings{}, ClickModifiers{}, 34));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (w.Autosaves() && w.Autosaves()->List().empty()) {
        if (std::chrono::steady_clock::now() > deadline) return 3;
        QTest::qWait(50);
    }
    std::printf("saved\n");
    std::fflush(stdout);
    // A normal end: the window goes as it does when the event loop ends.
    if (mode == QLatin1String("exit")) return 0;
    return app.exec();
}

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::App("recovery_xvfb_tests");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("data")));
        qputenv("VM_AUTOSAVE_SECONDS", "1");
    }
    void TearDown() override { qunsetenv("VM_AUTOSAVE_SECONDS"); }

    // Runs the child until it has written its copy, then ends it the given way.
    void RunEditor(const QString& project, bool kill) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("--child"), project, kill ? QStringLiteral("hang") : QStringLiteral("exit")});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("saved") && child.state() == QProcess::Running) {
            child.waitForReadyRead(500);
            out += child.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("saved")) << "the child ended with " << child.exitCode();
        if (kill) {
            child.kill();  // SIGKILL: no destructor runs, the lock file stays
            ASSERT_TRUE(child.waitForFinished(10000));
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        } else {
            ASSERT_TRUE(child.waitForFinished(30000));
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 0);
        }
    }

    test::TempDir dir;
    test::ConfigDir config{dir};
};

TEST_F(RecoveryTest, AfterAKillTheNextEditorOffersTheCopyOnce) {
    const QString project = test::WriteGridProject(dir, "level.vlt", 2);
    const std::vector<uint8_t> on_disk = ReadWholeFile(project.toStdString());
    RunEditor(project, true);

    test::RecordingPrompts prompts;
    prompts.answer = Answer::Yes;
    {
        TForm1 w;
        w.show();
        ASSERT_TRUE(w.OfferRecovery());
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^Przywrócić automatyczną kopię projektu z \\d\\d:\\d\\d\\?$"))
                        .match(prompts.questions[0])
                        .hasMatch())
            << prompts.questions[0].toStdString();
        EXPECT_EQ(w.ProjectPath(), project);
        EXPECT_EQ(w.Project().room(1).sectors[33].floor_shape, 3);
        EXPECT_TRUE(w.HasUnsavedChanges());
        EXPECT_EQ(ReadWholeFile(project.toStdString()), on_disk);
    }
    // Asked once: the crash is forgotten, its copy is kept for "Odzyskaj kopię…".
    prompts.questions.clear();
    TForm1 again;
    EXPECT_FALSE(again.OfferRecovery());
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(again.Autosaves()->List().size(), 1u);
}

TEST_F(RecoveryTest, AnsweringNoKeepsTheCopy) {
    const QString project = test::WriteGridProject(dir, "level.vlt", 2);
    RunEditor(project, true);
    test::RecordingPrompts prompts;
    prompts.answer = Answer::No;
    TForm1 w;
    EXPECT_FALSE(w.OfferRecovery());
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(w.ProjectPath().isEmpty());
    EXPECT_EQ(w.Autosaves()->List().size(), 1u);
}

TEST_F(RecoveryTest, AfterANormalExitNothingIsOffered) {
    const QString project = test::WriteGridProject(dir, "level.vlt", 2);
    RunEditor(project, false);
    test::RecordingPrompts prompts;
    prompts.answer = Answer::Yes;
    TForm1 w;
    EXPECT_FALSE(w.OfferRecovery());
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(SessionLock::CrashedSessions(w.Autosaves()->Root()).empty());
    // The copy itself is still there to be opened by hand.
    EXPECT_EQ(w.Autosaves()->List().size(), 1u);
}

}  // namespace
}  // namespace vm::shell

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return vm::shell::RunChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
