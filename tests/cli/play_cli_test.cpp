// vaultmason-cli build --play and --engine, with the tests' stub engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "level/level.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/cli_run.h"
#include "support/stub_engine.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunCli;

// A two-room project building a Tomb Raider 2 level into an awkward folder, the settings and
// cache folders of this test, and the stub engine in a folder with a blank.
class CliPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The old values are saved before setenv replaces them. nullopt stands for a variable that
        // was not set, which TearDown has to tell from one set to an empty text.
        for (const char* name : {"VM_CONFIG_DIR", "XDG_CACHE_HOME"})
            saved.emplace_back(name, getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt);
        // Profiles and the engine log then fall in this test's folder; the expected messages below
        // name config/engines.cnf and cache/vaultmason/engine.log under it.
        setenv("VM_CONFIG_DIR", dir.file("config").c_str(), 1);
        setenv("XDG_CACHE_HOME", dir.file("cache").c_str(), 1);
        fs::create_directories(out_dir);
        fs::create_directories(dir.file("my engine"));
        fs::copy_file(VM_STUB_ENGINE, stub);
        test::SetStub(record);
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kKindTr2, dir.file("base.tr2"));
        // An alias of the member, not a second project: the items test later passes the same rooms
        // through made.
        ProjectPtr& p = made;
        test::MakeBuildRoom(*p, 1, 4, 5);
        test::MakeBuildRoom(*p, 2, 3, 3);
        p->base_level_path.set(dir.file("base.tr2"));
        SaveProject(*p, project);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so without this later tests would go on
        // using this test's folders.
        for (auto& [name, value] : saved)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }
    Outcome Build(std::vector<std::string> extra) {
        std::vector<std::string> args{"build", project, "-o", output, "--data-dir", dir.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args);
    }
    void Profile(const std::string& text) {
        fs::create_directories(dir.file("config"));
        // Opening the stream truncates the file, so each call replaces all profiles. The temporary
        // closes at the end of the statement, which puts the text on disk before a build reads it.
        std::ofstream(dir.file("config/engines.cnf")) << text;
    }

    // dir has to stay the first member: the paths below are initialised from it in order of
    // declaration, and output also needs out_dir.
    test::TempDir dir;
    ProjectPtr made = NewProject();
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    // Blanks, quotes, a semicolon, a $(...) and non-ASCII letters: a command line pasted together
    // for a shell would split this path or run part of it.
    const std::string out_dir = dir.file("levels; $(touch X) \"q\" żółw");
    const std::string output = out_dir + "/my level.tr2";
    const std::string stub = dir.file("my engine/run");
    const std::string record = dir.file("record");
    const std::string project = dir.file("p.vlt");
};

TEST_F(CliPlay, EngineRunsTheCommandGivenWithThePlaceholdersAsWholeWords) {
    // The quotes keep the stub's path, which has a blank, one word. {level} has blanks too but
    // must arrive as one argument, and {dir}/x joins to a single one, while ; and $(id) arrive as
    // plain text.
    const Outcome o = Build({"--engine", "\"" + stub + "\" --level {level} \"{name}\" {dir}/x ; $(id)"});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    const test::StubRecord r = test::WaitForStubRecord(record);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.args, (std::vector<std::string>{"--level", output, "my level.tr2", out_dir + "/x", ";", "$(id)"}));
    // No working folder comes with --engine, so the stub's own is expected; the next test sets
    // workdir={dir} and expects the level's folder.
    EXPECT_EQ(r.cwd, dir.file("my engine")) << "the program's folder";
    EXPECT_FALSE(fs::exists(out_dir + "/X"));
    EXPECT_NE(o.out.find("wrote " + output), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"" + stub + "\" (profile given by --engine) ended at once without an error"),
              std::string::npos) << o.out;
}

TEST_F(CliPlay, PlayRunsTheProfileOfTheLevelsKind) {
    // The [tr1] program does not exist, so taking the first profile instead of the one for the
    // level's kind would fail.
    Profile("[tr1]\nprogram=/nowhere\n[tr2]\nprogram=" + stub + "\narguments={name}\nworkdir={dir}\n");
    const Outcome o = Build({"--play"});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    const test::StubRecord r = test::WaitForStubRecord(record);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.args, std::vector<std::string>{"my level.tr2"});
    EXPECT_EQ(r.cwd, out_dir);
}

TEST_F(CliPlay, EngineFailuresExitWithThreeAndTheirMessage) {
    // An empty profile means no engines.cnf at all, and mode tells the stub how to end. Exit code
    // 3 keeps engine trouble apart from 1 for a failed build and 2 for wrong usage.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string profile, mode, err;
    } cases[] = {
        {"no profile", {"--play"}, "[tr1]\nprogram=" + stub + "\n", "",
         "No engine profile for Tomb Raider 2 [tr2] in " + dir.file("config/engines.cnf") +
             " (give its program= line, or the command with --engine)\n"},
        {"missing program", {"--play"}, "[tr2]\nprogram=" + dir.file("gone") + "\n", "",
         "The engine program \"" + dir.file("gone") + "\" of the profile Tomb Raider 2 [tr2] does not exist\n"},
        {"unclosed quote", {"--engine", stub + " \"{level}"}, "", "",
         "--engine: a double quote is not closed in: " + stub + " \"{level}\n"},
        {"error exit", {"--engine", "\"" + stub + "\""}, "", "fail",
         "The engine \"" + stub + "\" of the profile given by --engine ended with exit status 7 within its first two "
         "seconds. The last lines of its log " + dir.file("cache/vaultmason/engine.log") + ":\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's profile, or the cases with an empty one would still find it.
        fs::remove(dir.file("config/engines.cnf"));
        if (!c.profile.empty()) Profile(c.profile);
        test::SetStub(record, c.mode);
        const Outcome o = Build(c.options);
        EXPECT_EQ(o.code, 3) << o.err;
        // Only the beginning is compared, because in the error exit case the lines of the engine's
        // log follow the message.
        EXPECT_EQ(o.err.substr(0, c.err.size()), c.err);
        EXPECT_TRUE(FileExists(output)) << "the level was built";
        if (c.mode == "fail") {
            EXPECT_NE(o.err.find("log line 30\nstub: cannot find the game data\n"), std::string::npos);
        }
    }
}

// A warning (more items than the games allow) shows and the level plays; a named items file that
// is missing is an error: the level is written but not played.
TEST_F(CliPlay, WarningsPlayAndAMissingItemsFileDoesNot) {
    Profile("[tr2]\nprogram=" + stub + "\n");
    LevelObjects many;
    many.kind = kKindTr2;
    // 257 is one more than the 256 of the warning. The third value runs from 1024 to 1024 + 2 *
    // 256 = 1536, so no two items are equal.
    for (int i = 0; i < 257; ++i)
        many.objects.push_back({ObjectKind::Item, 1, 1024 + 2 * i, 0, 1024 + 512, int16_t(test::kFixtureSprite)});
    const std::string items = dir.file("many.itm");
    SaveItemsFileObjects(items, many, *made, kKindTr2);
    const Outcome warned = Build({"--items", items, "--play"});
    EXPECT_EQ(warned.code, 0) << warned.err << warned.out;
    EXPECT_NE(warned.out.find("more than the 256 the original games allow"), std::string::npos) << warned.out;
    EXPECT_TRUE(test::WaitForStubRecord(record).found) << "the engine was started";

    test::SetStub(record);
    // With the first build's level gone, the file found at the end must come from the second
    // build.
    fs::remove(output);
    const Outcome missing = Build({"--items", dir.file("gone.itm"), "--play"});
    EXPECT_EQ(missing.code, 1) << missing.err;
    EXPECT_NE(missing.out.find("Items file " + dir.file("gone.itm") + " not found"), std::string::npos) << missing.out;
    EXPECT_NE(missing.err.find("the level was not played"), std::string::npos) << missing.err;
    EXPECT_TRUE(FileExists(output)) << "the level itself was written";
    EXPECT_FALSE(fs::exists(record)) << "no engine was started";
}

TEST_F(CliPlay, AFailedBuildPlaysNothingAndUsageErrorsAreTwo) {
    Profile("[tr2]\nprogram=" + stub + "\n");
    // --base takes the place of the existing base level that the project names, so the build
    // itself fails and the engine must not be reached.
    const Outcome failed = RunCli({"build", project, "-o", output, "--base", dir.file("none.tr2"), "--play"});
    EXPECT_EQ(failed.code, 1);
    EXPECT_FALSE(fs::exists(record));
    EXPECT_EQ(RunCli({"build", project, "--engine"}).code, 2);
}

}  // namespace
}  // namespace vm
