// The programs' own files (settings, the automatic copies' notes) are read only when they are
// regular files and never waited on: a FIFO, a device or a folder in their place is not opened.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "project/autosave.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/window_places.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// A read that waits on a FIFO would hang the test: the alarm ends it as a failure instead.
class OwnFiles : public ::testing::Test {
protected:
    void SetUp() override { ::alarm(60); }
    void TearDown() override { ::alarm(0); }
    std::string Fifo(const std::string& name) {
        const std::string path = dir.file(name);
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(dir.file(name)).parent_path());
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }
    test::TempDir dir;
};

TEST_F(OwnFiles, OnlyARegularFileIsRead) {
    Write("a.cnf", "first line\nsecond line\n");
    EXPECT_EQ(ReadOwnFile(dir.file("a.cnf")), "first line\nsecond line\n");
    EXPECT_EQ(ReadOwnFile(dir.file("a.cnf"), 5), "first");
    EXPECT_EQ(ReadOwnFile(dir.file("a.cnf"), 5, true), "line\n");
    EXPECT_EQ(ReadOwnFile(dir.file("a.cnf"), 500, true), "first line\nsecond line\n");
    fs::create_symlink(dir.file("a.cnf"), dir.file("link.cnf"));
    EXPECT_EQ(ReadOwnFile(dir.file("link.cnf")), "first line\nsecond line\n");
    EXPECT_FALSE(ReadOwnFile(dir.file("none.cnf")).has_value());
    EXPECT_FALSE(ReadOwnFile(dir.file("a.cnf/below")).has_value());
    EXPECT_FALSE(ReadOwnFile("").has_value());

    const std::string fifo = Fifo("fifo.cnf");
    fs::create_symlink(fifo, dir.file("fifo-link.cnf"));
    for (const std::string& path : {fifo, dir.file("fifo-link.cnf"), dir.path().string(), std::string("/dev/null")}) {
        try {
            ReadOwnFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_EQ(e.reason(), "is not a regular file; it was not read");
        }
    }
}

// Each reader of the settings and the copies' notes gives what it gives for a missing file.
TEST_F(OwnFiles, AFifoInASettingsFilesPlaceIsPassedOver) {
    EXPECT_EQ(ReadWindowPlaces(Fifo("windows.cnf")), WindowPlaces{});
    EXPECT_EQ(AutosaveSeconds(Fifo("autosave.cnf")), kDefaultAutosaveSeconds);

    // The copies' folder: a project's note and another editor's session lock are FIFOs.
    const std::string root = dir.file("autosave");
    Write("autosave/p/20250101-120000-4242-0.vlt", "copy");
    Fifo("autosave/p/source.txt");
    Fifo("autosave/sessions/4243.lock");
    EXPECT_TRUE(AutosaveStore(root, 1).List().empty());
    EXPECT_FALSE(SessionLock::Running(root, 4243));
    EXPECT_EQ(SessionLock::CrashedSessions(root), std::vector<int>{4243});
}

// Writing a settings file puts a regular file in the FIFO's place.
TEST_F(OwnFiles, WritingReplacesTheFifo) {
    const std::string fifo = Fifo("windows.cnf");
    WindowPlaces p;
    p.main = {true, {10, 20, 300, 200}, true};
    WriteWindowPlaces(fifo, p);
    EXPECT_TRUE(fs::is_regular_file(fifo));
    EXPECT_EQ(ReadWindowPlaces(fifo), p);
}

}  // namespace
}  // namespace vm
