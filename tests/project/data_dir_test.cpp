// Where the programs look for their data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "project/data_dir.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// A tree laid out as an install: prefix/bin and prefix/share/vaultmason.
struct Tree {
    test::TempDir dir;
    // The member order matters: bin and share are built from dir, so dir must be declared, and
    // thus created, before them.
    std::string bin = dir.file("bin");
    std::string share = dir.file("share/vaultmason");
    // Both folders exist from the start and are empty, so a case differs from the others by which
    // of them holds the file, not by a missing folder.
    Tree() {
        fs::create_directories(bin);
        fs::create_directories(share);
    }
};

// Each case gets a fresh Tree, so a file touched for one row can't satisfy the next. The chosen
// path isn't created here, and it must come back unchanged even when the file is in neither
// folder.
TEST(DataDir, ChosenFolderThenProgramFolderThenInstalledFolder) {
    struct Case {
        const char* what;
        std::string chosen;
        bool in_bin, in_share;
        enum { kChosen, kBin, kShare } expect;
    };
    const Case cases[] = {
        {"a chosen folder wins over both", "/somewhere/else", true, true, Case::kChosen},
        {"a chosen folder is kept without the file", "/somewhere/else", false, false, Case::kChosen},
        {"the program's folder before the installed one", "", true, true, Case::kBin},
        {"the program's folder alone", "", true, false, Case::kBin},
        {"the installed folder when the program's lacks the file", "", false, true, Case::kShare},
        {"the program's folder when neither holds it", "", false, false, Case::kBin},
    };
    for (const Case& c : cases) {
        Tree t;
        if (c.in_bin) Touch(fs::path(t.bin) / "floor.dat");
        if (c.in_share) Touch(fs::path(t.share) / "floor.dat");
        const std::string expect = c.expect == Case::kChosen ? c.chosen : c.expect == Case::kBin ? t.bin : t.share;
        EXPECT_EQ(FindDataDir(c.chosen, "floor.dat", t.bin), expect) << c.what;
    }
}

// Three lookups with the same folders give different answers, so the result depends on the file
// name. For vaultmason.jpg the program's folder holds a directory of that name, and the search
// must pass over it to the regular file in share.
TEST(DataDir, EachFileIsLookedForOnItsOwn) {
    Tree t;
    Touch(fs::path(t.bin) / "floor.dat");
    Touch(fs::path(t.share) / "solid.bmp");
    fs::create_directories(fs::path(t.bin) / "vaultmason.jpg");  // a folder is not the file
    Touch(fs::path(t.share) / "vaultmason.jpg");
    EXPECT_EQ(FindDataDir("", "floor.dat", t.bin), t.bin);
    EXPECT_EQ(FindDataDir("", "solid.bmp", t.bin), t.share);
    EXPECT_EQ(FindDataDir("", "vaultmason.jpg", t.bin), t.share);
}

// /proc/self/exe is a link to the running binary, and canonical resolves it, so the expected
// folder has no links left in it.
TEST(DataDir, ProgramFolderIsTheRealFolderOfTheRunningProgram) {
    const fs::path exe = fs::canonical("/proc/self/exe");
    EXPECT_EQ(ProgramFolder(), exe.parent_path().string());
    // Without a chosen folder, the running program's folder is the one searched.
    EXPECT_EQ(FindDataDir("", "no-such-data-file.dat"), exe.parent_path().string());
}

}  // namespace
}  // namespace vm
