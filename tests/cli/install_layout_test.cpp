// vaultmason-cli's version and help, and the program finding floor.dat in an installed tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sys/wait.h>

#include "level/level.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"
#include "vm_version.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunCli;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CliVersion, VersionAndHelpGoToStandardOutput) {
    EXPECT_TRUE(std::regex_match(std::string(kVersion), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << kVersion;
    Outcome v = RunCli({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, std::string("vaultmason-cli ") + kVersion + "\n");
    EXPECT_EQ(v.err, "");
    for (const char* help : {"--help", "-h"}) {
        Outcome h = RunCli({help});
        EXPECT_EQ(h.code, 0) << help;
        EXPECT_EQ(h.err, "") << help;
        for (const char* line : {"usage: vaultmason-cli COMMAND ...\n", "  vaultmason-cli build PROJECT.vlt",
                                 "  vaultmason-cli --version\n"})
            EXPECT_TRUE(Has(h.out, line)) << help << ": " << line << "\n" << h.out;
    }
    // Without a command the usage is an error, as before.
    Outcome none = RunCli({});
    EXPECT_EQ(none.code, 2);
    EXPECT_TRUE(Has(none.err, "  vaultmason-cli --version\n")) << none.err;
}

struct Ran {
    int code;
    std::string log;
};

// Runs a command line with `cwd` as the current folder; stdout and stderr together.
Ran RunIn(const std::string& cwd, const std::string& command, const std::string& log_path) {
    const int status = std::system(("cd '" + cwd + "' && " + command + " > '" + log_path + "' 2>&1").c_str());
    std::vector<uint8_t> log = ReadWholeFile(log_path);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(log.begin(), log.end())};
}

// The built program copied into prefix/bin and started through a symbolic link elsewhere, as a
// package's program is: floor.dat is found in prefix/share/vaultmason from the program's real path.
TEST(CliInstallLayout, FloorTableFromTheInstalledDataFolder) {
    test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix", bin = prefix / "bin", share = prefix / "share/vaultmason";
    const fs::path work = dir.path() / "work", links = dir.path() / "links";
    for (const fs::path& p : {bin, share, work, links}) fs::create_directories(p);
    fs::copy_file(fs::path(VM_BIN_DIR) / "vaultmason-cli", bin / "vaultmason-cli");
    fs::create_symlink(bin / "vaultmason-cli", links / "vaultmason-cli");

    test::WriteBaseLevel(kKindTr2, (work / "base.tr2").string());
    auto p = NewProject();
    test::MakeBuildRoom(*p, 1, 4, 5);
    p->base_level_path.set("base.tr2");
    p->output_level_path.set("out.tr2");
    SaveProject(*p, (work / "p.vlt").string());
    const std::string program = (links / "vaultmason-cli").string(), log = dir.file("log.txt");

    // No floor.dat anywhere: the build names the file beside the program and writes nothing.
    Ran missing = RunIn(work.string(), program + " build p.vlt", log);
    EXPECT_EQ(missing.code, 1) << missing.log;
    EXPECT_TRUE(Has(missing.log, (bin / "floor.dat").string())) << missing.log;
    EXPECT_FALSE(fs::exists(work / "out.tr2"));

    test::WriteFloorDat(share.string());
    Ran installed = RunIn(work.string(), program + " build p.vlt", log);
    EXPECT_EQ(installed.code, 0) << installed.log;
    EXPECT_TRUE(Has(installed.log, "wrote out.tr2 (Tomb Raider 2)\n")) << installed.log;
    EXPECT_TRUE(fs::exists(work / "out.tr2"));

    // --data-dir still decides over the installed folder.
    Ran chosen = RunIn(work.string(), program + " build p.vlt -o out2.tr2 --data-dir '" + dir.file("none") + "'", log);
    EXPECT_EQ(chosen.code, 1) << chosen.log;
    EXPECT_TRUE(Has(chosen.log, dir.file("none") + "/floor.dat")) << chosen.log;
    EXPECT_FALSE(fs::exists(work / "out2.tr2"));

    Ran version = RunIn(work.string(), program + " --version", log);
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.log, std::string("vaultmason-cli ") + kVersion + "\n");
}

// `render` runs the helper program from prefix/lib/vaultmason beside the installed program (a bad
// room number is its answer, which needs no GL), and names it when it is missing.
TEST(CliInstallLayout, RenderHelperFromTheInstalledLibraryFolder) {
    test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix", bin = prefix / "bin", lib = prefix / "lib/vaultmason";
    for (const fs::path& p : {bin, lib}) fs::create_directories(p);
    fs::copy_file(fs::path(VM_BIN_DIR) / "vaultmason-cli", bin / "vaultmason-cli");
    auto p = NewProject();
    test::MakeBuildRoom(*p, 1, 4, 5);
    SaveProject(*p, dir.file("p.vlt"));
    const std::string command = (bin / "vaultmason-cli").string() + " render p.vlt one out.png";
    const std::string log = dir.file("log.txt");

    Ran missing = RunIn(dir.path().string(), command, log);
    EXPECT_EQ(missing.code, 1) << missing.log;
    EXPECT_TRUE(Has(missing.log, "the render helper vaultmason-render is missing")) << missing.log;

    fs::copy_file(fs::path(VM_BIN_DIR) / "vaultmason-render", lib / "vaultmason-render");
    fs::permissions(lib / "vaultmason-render", fs::perms::owner_exec, fs::perm_options::add);
    Ran found = RunIn(dir.path().string(), command, log);
    EXPECT_EQ(found.code, 2) << found.log;
    EXPECT_TRUE(Has(found.log, "bad room number 'one'")) << found.log;
}

}  // namespace
}  // namespace vm
