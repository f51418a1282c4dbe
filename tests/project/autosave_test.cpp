#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <atomic>
#include <barrier>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "project/autosave.h"
#include "project/binio.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Sets a file's time seconds_ago before now.
void Age(const std::string& path, int seconds_ago) {
    struct timeval tv[2];
    gettimeofday(&tv[0], nullptr);
    tv[0].tv_sec -= seconds_ago;
    tv[1] = tv[0];
    ASSERT_EQ(utimes(path.c_str(), tv), 0) << path;
}

TEST(AutosaveSettings, TheVariableWinsOverTheSettingsFileOverFiveMinutes) {
    const struct {
        const char* text;
        const char* env;
        int seconds;
    } cases[] = {
        {"", nullptr, 300},
        {"interval_seconds=60\n", nullptr, 60},
        {"# comment\ninterval_seconds=0\r\n", nullptr, 0},
        {"interval_seconds=60\n", "2", 2},
        {"interval_seconds=60\n", "", 60},
        {"interval_seconds=60\n", "-5", 60},
        {"interval_seconds=ten\n", "x1", 300},
        {"interval_seconds=99999999999\n", nullptr, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAutosaveSeconds(c.text, c.env), c.seconds) << c.text << " / " << (c.env ? c.env : "(unset)");
}

TEST(AutosaveStore, OneFolderPerProjectPathAndOneForUnsavedProjects) {
    test::TempDir dir;
    AutosaveStore store(dir.file("auto"));
    const std::string a = store.FolderFor("/levels/one/level.vlt");
    const std::string b = store.FolderFor("/levels/two/level.vlt");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, store.FolderFor("/levels/one/../one/level.vlt"));
    EXPECT_EQ(fs::path(a).parent_path(), fs::path(dir.file("auto")));
    EXPECT_EQ(fs::path(a).filename().string().rfind("level-", 0), 0u) << a;
    EXPECT_EQ(fs::path(store.FolderFor("")).filename(), "unsaved");
    EXPECT_EQ(fs::path(store.FolderFor("/x/zły plik!.vlt")).filename().string().rfind("z__y_plik_-", 0), 0u);
}

TEST(AutosaveStore, WritesCopiesBesideTheProjectFileNeverOverIt) {
    test::TempDir dir;
    const std::string project = dir.file("level.vlt");
    WriteFileReplacing(project, Bytes("saved"));
    AutosaveStore store(dir.file("auto"), 4100);
    const std::string copy = store.Write(project, Bytes("changed"), {{".itm", Bytes("items")}});
    EXPECT_EQ(ReadWholeFile(project), Bytes("saved"));
    EXPECT_EQ(ReadWholeFile(copy), Bytes("changed"));
    EXPECT_EQ(fs::path(copy).parent_path().string(), store.FolderFor(project));
    const std::vector<AutosaveCopy> copies = store.List();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].file, copy);
    EXPECT_EQ(copies[0].project_path, project);
    EXPECT_EQ(copies[0].pid, 4100);
    ASSERT_EQ(copies[0].extras.size(), 1u);
    EXPECT_EQ(ReadWholeFile(copies[0].extras[0]), Bytes("items"));
    // Nothing half-written stays behind.
    for (const auto& f : fs::directory_iterator(store.FolderFor(project)))
        EXPECT_EQ(f.path().string().find(".tmp"), std::string::npos) << f.path();

    // A data folder that would put the copy onto the project itself is refused.
    AutosaveStore unsaved(dir.file("auto"), 4100);
    EXPECT_EQ(fs::path(unsaved.Write("", Bytes("new"))).parent_path().filename(), "unsaved");
    EXPECT_THROW(AutosaveStore("", 1).Write(project, Bytes("x")), FileError);
}

TEST(AutosaveStore, KeepsTheNewestTenButNotAnotherRunningEditorsCopies) {
    test::TempDir dir;
    const std::string root = dir.file("auto");
    const std::string project = dir.file("level.vlt");
    // Another editor, still running, wrote two copies first.
    SessionLock other(root, 999001);
    ASSERT_TRUE(other.Held());
    AutosaveStore theirs(root, 999001);
    std::vector<std::string> their_copies{theirs.Write(project, Bytes("t1")), theirs.Write(project, Bytes("t2"))};
    for (const std::string& t : their_copies) Age(t, 500);
    AutosaveStore mine(root, 999002);
    std::vector<std::string> written;
    for (int i = 0; i < 14; ++i) {
        written.push_back(mine.Write(project, Bytes("m" + std::to_string(i))));
        Age(written.back(), 100 - i);  // each copy a second newer than the one before
    }
    mine.Write(project, Bytes("last"));
    std::vector<AutosaveCopy> copies = mine.List();
    // Ten newest of mine plus the other editor's two, which are past the ten but its own.
    ASSERT_EQ(copies.size(), 12u);
    EXPECT_EQ(ReadWholeFile(copies[0].file), Bytes("last"));
    EXPECT_EQ(ReadWholeFile(copies[9].file), Bytes("m5"));
    EXPECT_TRUE(fs::exists(their_copies[0]));
    EXPECT_TRUE(fs::exists(their_copies[1]));
    EXPECT_FALSE(fs::exists(written[4]));
}

// A disk that fills while a copy is written: the copy's side file goes with it, and side files
// left without their copy (an editor killed while writing) are pruned unless their editor runs.
TEST(AutosaveStore, AnUnfinishedCopyLeavesNoSideFileAndLeftoversArePruned) {
    test::TempDir dir;
    const std::string root = dir.file("auto");
    const std::string project = dir.file("level.vlt");
    AutosaveStore store(root, 4500);
    const std::string folder = store.FolderFor(project);
    auto names = [&] {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    };
    {
        // Files past 16 KiB cannot be written, as on a full disk: the side file fits, the copy not.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 16384;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_THROW(store.Write(project, std::vector<uint8_t>(65536, 7), {{".itm", Bytes("items")}}), FileError);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"source.txt"});

    SessionLock running(root, 4502);
    ASSERT_TRUE(running.Held());
    const std::string dead = folder + "/20200101-000000-4501-0.itm";
    const std::string alive = folder + "/20200101-000000-4502-0.itm";
    std::ofstream(dead) << "x";
    std::ofstream(alive) << "x";
    const std::string copy = store.Write(project, Bytes("p"), {{".itm", Bytes("i")}});
    EXPECT_FALSE(fs::exists(dead)) << "a dead editor's lone side file is pruned";
    EXPECT_TRUE(fs::exists(alive)) << "a running editor's may still get its copy";
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(fs::path(copy).replace_extension(".itm")));
}

TEST(SessionLock, ALockNobodyHoldsIsACrashedSession) {
    test::TempDir dir;
    const std::string root = dir.file("auto");
    {
        SessionLock running(root, 4200);
        ASSERT_TRUE(running.Held());
        EXPECT_TRUE(SessionLock::Running(root, 4200));
        EXPECT_TRUE(SessionLock::CrashedSessions(root).empty());
    }
    // A normal end removes the lock.
    EXPECT_FALSE(fs::exists(dir.file("auto/sessions/4200.lock")));
    EXPECT_TRUE(SessionLock::CrashedSessions(root).empty());
    // A lock file left by a killed editor is held by nobody.
    std::ofstream(dir.file("auto/sessions/4300.lock")) << "4300\n";
    std::ofstream(dir.file("auto/sessions/notes.txt")) << "x";
    EXPECT_EQ(SessionLock::CrashedSessions(root), std::vector<int>{4300});
    EXPECT_FALSE(SessionLock::Running(root, 4300));
    SessionLock::Forget(root, 4300);
    EXPECT_TRUE(SessionLock::CrashedSessions(root).empty());
}

// Two editors starting at the same moment each look at the other's lock while taking their own:
// neither look may leave the other without its lock.
TEST(SessionLock, TwoEditorsStartingTogetherBothHoldTheirLocks) {
    test::TempDir dir;
    const std::string root = dir.file("auto");
    std::atomic<int> unlocked[2] = {0, 0};
    std::barrier start(2);
    auto editor = [&](int me, int other) {
        for (int round = 0; round < 300; ++round) {
            start.arrive_and_wait();
            SessionLock lock(root, me);
            if (!lock.Held()) ++unlocked[me - 7001];
            for (int look = 0; look < 3; ++look) {
                SessionLock::Running(root, other);
                SessionLock::CrashedSessions(root);
            }
        }
    };
    std::thread a(editor, 7001, 7002), b(editor, 7002, 7001);
    a.join();
    b.join();
    EXPECT_EQ(unlocked[0].load(), 0);
    EXPECT_EQ(unlocked[1].load(), 0);

    // An editor starting while another keeps looking at the lock file its pid already has (left
    // by a crashed editor of the same pid): every start holds its lock.
    std::atomic<bool> stop{false};
    std::thread looker([&] {
        while (!stop) {
            SessionLock::Running(root, 7003);
            SessionLock::CrashedSessions(root);
        }
    });
    int starts_unlocked = 0;
    for (int round = 0; round < 500; ++round) {
        std::ofstream(dir.file("auto/sessions/7003.lock")) << "7003\n";
        SessionLock lock(root, 7003);
        if (!lock.Held()) ++starts_unlocked;
    }
    stop = true;
    looker.join();
    EXPECT_EQ(starts_unlocked, 0);

    // The same start caught in the middle of a look that takes a shared lock for a moment (as
    // looks were made before): the start still holds its lock.
    std::ofstream(dir.file("auto/sessions/7004.lock")) << "7004\n";
    const int look = ::open(dir.file("auto/sessions/7004.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(look, 0);
    ASSERT_EQ(::flock(look, LOCK_SH | LOCK_NB), 0);
    {
        SessionLock caught(root, 7004);
        EXPECT_TRUE(caught.Held());
        EXPECT_TRUE(SessionLock::Running(root, 7004));
    }
    ::close(look);
    // While one holds its lock, the other's look sees it running, and never as crashed.
    SessionLock first(root, 7001);
    ASSERT_TRUE(first.Held());
    EXPECT_TRUE(SessionLock::Running(root, 7001));
    EXPECT_TRUE(SessionLock::CrashedSessions(root).empty());
    SessionLock::Forget(root, 7001);
    EXPECT_TRUE(fs::exists(dir.file("auto/sessions/7001.lock"))) << "a running session's lock stays";
}

TEST(RecoverableCopies, OnlyACrashedSessionsCopyNewerThanItsProject) {
    test::TempDir dir;
    const std::string root = dir.file("auto");
    const std::string older = dir.file("older.vlt"), newer = dir.file("newer.vlt"), gone = dir.file("gone.vlt");
    for (const std::string& p : {older, newer}) WriteFileReplacing(p, Bytes("file"));
    AutosaveStore crashed(root, 4400), running(root, 4500);
    const std::string c_older = crashed.Write(older, Bytes("a1"));
    const std::string c_older2 = crashed.Write(older, Bytes("a2"));
    const std::string c_newer = crashed.Write(newer, Bytes("b"));
    const std::string c_gone = crashed.Write(gone, Bytes("c"));
    const std::string c_unsaved = crashed.Write("", Bytes("d"));
    running.Write(older, Bytes("e"));
    Age(older, 300);
    Age(c_older, 200);
    Age(c_older2, 100);
    Age(c_newer, 300);  // the project was saved after this copy
    Age(newer, 100);
    std::vector<std::string> offered;
    for (const AutosaveCopy& c : RecoverableCopies(crashed, {4400})) offered.push_back(c.file);
    std::sort(offered.begin(), offered.end());
    std::vector<std::string> expected{c_older2, c_gone, c_unsaved};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(RecoverableCopies(crashed, {}).empty());
}

}  // namespace
}  // namespace vm
