// Engine profiles, the splitting of their arguments, and starting an engine detached, with the
// tests' stub engine (stub_engine.sh) recording what it received.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "level/level.h"
#include "play/engine_command.h"
#include "play/engine_launch.h"
#include "play/engine_profiles.h"
#include "project/autosave.h"
#include "project/binio.h"
#include "project/window_places.h"
#include "project/user_dirs.h"
#include "support/level_fixture.h"
#include "support/stub_engine.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable for the scope, then restores it.
class EnvVar {
public:
    // Keeps only the pointer to the name, so the name must outlive the object; the tests pass
    // string literals.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the variable changes, because the text getenv points to
        // may not survive setenv. No value at all is kept apart from an empty one.
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // A variable that was not set before is unset again, not left as an empty string, since code
    // may treat the two differently.
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Binary mode keeps carriage returns, so the tests can compare line ends exactly. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// Replaces earlier content. The temporary stream closes at the end of the statement, so the text
// is in the file before the next line reads it.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The home of the user the tests run as, from the password database.
std::string PasswordHome() {
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

TEST(UserDirs, ConfigAndCacheFolders) {
    // Without $HOME (or with "/") the home is the password database's, never the root folder.
    const std::string home = HomeFolder("", PasswordHome());
    ASSERT_FALSE(home.empty()) << "the user the tests run as has no home folder";
    struct Case {
        std::optional<std::string> vm_config, xdg_config, xdg_cache, home;
        std::string config, cache;
    } cases[] = {
        {"/v", "/x", "/c", "/h", "/v", "/c/vaultmason"},
        {std::nullopt, "/x", std::nullopt, "/h", "/x/vaultmason", "/h/.cache/vaultmason"},
        {"", "", "", "/h/", "/h/.config/vaultmason", "/h/.cache/vaultmason"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, home + "/.config/vaultmason", home + "/.cache/vaultmason"},
        {std::nullopt, "relative", std::nullopt, "/", home + "/.config/vaultmason", home + "/.cache/vaultmason"},
        {std::nullopt, std::nullopt, std::nullopt, "//", home + "/.config/vaultmason", home + "/.cache/vaultmason"},
        {std::nullopt, std::nullopt, std::nullopt, "h", home + "/.config/vaultmason", home + "/.cache/vaultmason"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home.value_or("(no HOME)"));
        EnvVar a("VM_CONFIG_DIR", c.vm_config), b("XDG_CONFIG_HOME", c.xdg_config), d("XDG_CACHE_HOME", c.xdg_cache),
            e("HOME", c.home);
        EXPECT_EQ(UserConfigDir(), c.config);
        EXPECT_EQ(UserCacheDir(), c.cache);
        EXPECT_EQ(DefaultEnginesFile(), c.config + "/engines.cnf");
        EXPECT_EQ(DefaultEngineLog(), c.cache + "/engine.log");
    }
}

// The rule of the home: $HOME when it names an absolute folder other than the root, else the
// password database's entry by the same rule, else none; with none the settings have no folder
// and their files no names (nothing is read or written under the root).
TEST(UserDirs, NoHomeMeansNoFolderRatherThanTheRoot) {
    struct Case {
        std::string env, password, home;
    } cases[] = {
        {"/h", "/p", "/h"},      {"/h//", "/p", "/h"}, {"", "/p", "/p"},  {"/", "/p", "/p"},
        {"rel", "/p/", "/p"},    {"", "/", ""},        {"/", "", ""},     {"", "", ""},
        {"//", "relative", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HomeFolder(c.env, c.password), c.home) << c.env << " | " << c.password;
    EXPECT_EQ(FileInFolder("", "engines.cnf"), "");
    EXPECT_EQ(FileInFolder("/v", "engines.cnf"), "/v/engines.cnf");
    // A settings file without a name is missing, never one in the current folder.
    EXPECT_FALSE(ReadOwnFile("").has_value());
    EngineProfiles none("");
    EXPECT_TRUE(none.Load());
    std::string error;
    EXPECT_FALSE(none.Save(&error));
    EXPECT_NE(error.find("no folder for the settings"), std::string::npos) << error;
    EXPECT_THROW(WriteWindowPlaces("", WindowPlaces{}), FileError);
}

// The automatic copies' folder comes from the same per-user folders as the settings: an absolute
// $XDG_DATA_HOME, else the home ($HOME, else the password database's).
TEST(UserDirs, DataFolderAndTheAutomaticCopies) {
    const std::string home = HomeFolder("", PasswordHome());
    struct Case {
        std::optional<std::string> xdg_data, home;
        std::string data;
    } cases[] = {
        {"/d", "/h", "/d/vaultmason"},
        {std::nullopt, "/h/", "/h/.local/share/vaultmason"},
        {"relative", "/h", "/h/.local/share/vaultmason"},
        {"", std::nullopt, home + "/.local/share/vaultmason"},
        {"relative", "also-relative", home + "/.local/share/vaultmason"},
        {std::nullopt, "/", home + "/.local/share/vaultmason"},
    };
    for (const Case& c : cases) {
        EnvVar a("XDG_DATA_HOME", c.xdg_data), b("HOME", c.home), d("VM_CONFIG_DIR", std::string("/v"));
        EXPECT_EQ(UserDataDir(), c.data);
        EXPECT_EQ(AutosaveRoot(), c.data + "/autosave");
        EXPECT_EQ(AutosaveSettingsFile(), "/v/autosave.cnf");
    }
}

// The engine of a built level: its kind's profile made into a command, or why not.
TEST(EngineCommand, TheProfileOfTheLevelsKind) {
    test::TempDir dir;
    const std::string file = dir.file("engines.cnf");
    const std::string level = dir.file("built.tr2");
    WriteFileReplacing(level, test::MakeLevelFixture(kKindTr2).bytes);
    WriteFileReplacing(dir.file("built.phd"), test::MakeLevelFixture(kKindTr1).bytes);
    EXPECT_EQ(EngineForLevel(level, file).status, LevelEngine::Status::kNoProfile);  // no file yet
    // The tr1 profile has an unclosed quote on purpose. It must not disturb the tr2 profile, and
    // shows up only when a tr1 level asks for it.
    WriteText(file, "[tr2]\nprogram=/opt/e/run\narguments=-l {level}\nworkdir=/opt/e\n[tr1]\nprogram=/x\n"
                    "arguments=\"unclosed\n");
    LevelEngine e = EngineForLevel(level, file);
    ASSERT_EQ(e.status, LevelEngine::Status::kReady) << e.message;
    EXPECT_EQ(e.kind, kKindTr2);
    EXPECT_EQ(e.label, ProfileLabel(kKindTr2));
    EXPECT_EQ(e.command.program, "/opt/e/run");
    EXPECT_EQ(e.command.args, (std::vector<std::string>{"-l", level}));
    EXPECT_EQ(e.command.workdir, "/opt/e");
    // The name ends in .tr2 and a tr2 profile exists, yet none is found: the ending alone does not
    // decide the kind.
    e = EngineForLevel(dir.file("missing.tr2"), file);  // no level file, no kind, no profile
    EXPECT_EQ(e.status, LevelEngine::Status::kNoProfile);
    EXPECT_NE(e.message.find("No engine profile"), std::string::npos) << e.message;
    // Here a profile exists but cannot be made into a command, so the status is kFailed and not
    // kNoProfile.
    e = EngineForLevel(dir.file("built.phd"), file);
    EXPECT_EQ(e.status, LevelEngine::Status::kFailed);
    EXPECT_NE(e.message.find("The arguments of the profile " + ProfileLabel(kKindTr1)), std::string::npos)
        << e.message;
}

TEST(EngineProfiles, ReadsAHandWrittenFileAndKeepsWhatItDoesNotKnow) {
    test::TempDir dir;
    const std::string file = dir.file("engines.cnf");
    // Mixes what a hand-edited file may hold: CRLF line ends, a section name in capitals, blanks
    // around a key and value, and a section and key the program does not know.
    WriteText(file,
              "; written by hand\r\n"
              "[general]\r\n"
              "colour=blue\r\n"
              "\r\n"
              "[TR2]\r\n"
              "  Program = /opt/e/run \r\n"
              "arguments=--level \"{level}\" ; not a comment\r\n"
              "fullscreen=1\r\n"
              "\r\n"
              "[tr1]\r\n"
              "# nothing yet\r\n");
    EngineProfiles p(file);
    ASSERT_TRUE(p.Load());
    EXPECT_EQ(p.Get(kKindTr2).program, "/opt/e/run");
    // A semicolon inside a value belongs to it, and the quotes stay, since splitting into words
    // happens later.
    EXPECT_EQ(p.Get(kKindTr2).arguments, "--level \"{level}\" ; not a comment");
    EXPECT_EQ(p.Get(kKindTr2).workdir, "");
    // A section with only a comment in it counts as an empty profile.
    EXPECT_TRUE(p.Get(kKindTr1).empty());
    EXPECT_TRUE(p.Get(kKindTr3).empty());
    EXPECT_TRUE(p.Get(kKindNone).empty());

    p.Set(kKindTr2, {"/opt/e/run2", "{name}", "{dir}"});
    // A line break inside a value would split it over two lines of the file, so it is saved as a
    // blank: the arguments come out as -l {level}.
    p.Set(kKindTr1, {"tr1x", "-l\n{level}", ""});
    // The file has no tub section yet, so this one is added at the end.
    p.Set(kKindTub, {"ub", "", ""});
    std::string error;
    ASSERT_TRUE(p.Save(&error)) << error;
    // Known keys are rewritten where they stood, and missing ones follow the section's last line,
    // before the blank line. The header [TR2] keeps its capitals and fullscreen=1 stays, while
    // line ends become plain newlines.
    EXPECT_EQ(ReadText(file),
              "; written by hand\n"
              "[general]\n"
              "colour=blue\n"
              "\n"
              "[TR2]\n"
              "program=/opt/e/run2\n"
              "arguments={name}\n"
              "fullscreen=1\n"
              "workdir={dir}\n"
              "\n"
              "[tr1]\n"
              "# nothing yet\n"
              "program=tr1x\n"
              "arguments=-l {level}\n"
              "workdir=\n"
              "\n"
              "[tub]\n"
              "program=ub\n"
              "arguments=\n"
              "workdir=\n");
    EngineProfiles again(file);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Get(kKindTr2).workdir, "{dir}");
    EXPECT_EQ(again.Get(kKindTub).program, "ub");
}

TEST(EngineProfiles, AMissingFileHasNoProfilesAndIsMadeWithItsFolder) {
    test::TempDir dir;
    const std::string file = dir.file("new/sub/engines.cnf");
    EngineProfiles p(file);
    // A missing file is not an error: loading succeeds with no profiles, as on a first start.
    EXPECT_TRUE(p.Load());
    EXPECT_TRUE(p.Get(kKindTr3).empty());
    p.Set(kKindTr3, {"/x", "{level}", ""});
    // Neither new nor new/sub exists yet, so saving has to make both folders.
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(ReadText(file), "[tr3]\nprogram=/x\narguments={level}\nworkdir=\n");
    EXPECT_EQ(ProfileLabel(kKindTub), "Unfinished Business [tub]");
}

TEST(EngineCommand, SplitsWordsWithDoubleQuotesOnly) {
    // Quotes may open and close inside a word: --level="x y"z is the single word --level=x yz. An
    // empty pair gives an empty word. A backslash escapes only a quote or another backslash, and
    // only inside quotes, so \n stays two characters. Shell signs and single quotes are ordinary
    // text.
    struct Case {
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"  a   b\tc ", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"--level=\"x y\"z", {"--level=x yz"}},
        {"\"\" a", {"", "a"}},
        {"\"say \\\"hi\\\" \\\\ \\n\"", {"say \"hi\" \\ \\n"}},
        {"a;b $(rm -rf x) `id` 'q r' | >o", {"a;b", "$(rm", "-rf", "x)", "`id`", "'q", "r'", "|", ">o"}},
        {"back\\slash", {"back\\slash"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        ASSERT_TRUE(SplitArguments(c.text, words)) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
    }
    // Starts with an old word in the list to show that a failed split empties it and leaves no
    // partial result.
    std::vector<std::string> words{"x"};
    std::string error;
    EXPECT_FALSE(SplitArguments("a \"b c", words, &error));
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(error, "a double quote is not closed in: a \"b c");
}

// A folder name with blanks, quotes, ';', "$()", a backquote and non-ASCII letters.
const char kAwkward[] = "lev els \"q\" it's; $(touch PWNED) `id` źółć";

TEST(EngineCommand, PlaceholdersAreOneWordWhateverTheyHold) {
    const std::string dir = std::string("/tmp/") + kAwkward;
    const std::string level = dir + "/my level.tr2";
    EngineCommand c;
    ASSERT_TRUE(MakeEngineCommand({"/opt/e/run", "-l {level} --dir={dir} \"{name}\" {other} {level", ""}, level, c));
    EXPECT_EQ(c.program, "/opt/e/run");
    EXPECT_EQ(c.args, (std::vector<std::string>{"-l", level, "--dir=" + dir, "my level.tr2", "{other}", "{level"}));
    EXPECT_EQ(c.workdir, "/opt/e") << "no working folder: the program's";
    ASSERT_TRUE(MakeEngineCommand({"run", "", "{dir}/data"}, level, c));
    EXPECT_EQ(c.workdir, dir + "/data");
    ASSERT_TRUE(MakeEngineCommand({"run", "", ""}, level, c));
    EXPECT_EQ(c.workdir, "") << "a program from PATH runs in the current folder";

    // A relative level path becomes absolute.
    ASSERT_TRUE(MakeEngineCommand({"/e", "{level}", ""}, "sub/../x.phd", c));
    EXPECT_EQ(c.args, std::vector<std::string>{(fs::current_path() / "x.phd").string()});

    // A level whose name begins with '-' reaches the engine as a path, never as an option.
    ASSERT_TRUE(MakeEngineCommand({"/e", "{name} --x={name} {level} {dir}", "{dir}"}, "/l/-v.phd", c));
    EXPECT_EQ(c.args, (std::vector<std::string>{"./-v.phd", "--x=./-v.phd", "/l/-v.phd", "/l"}));
    EXPECT_EQ(c.workdir, "/l");
    ASSERT_TRUE(MakeEngineCommand({"/e", "{name}", ""}, "/l/--help", c));
    EXPECT_EQ(c.args, std::vector<std::string>{"./--help"});
    ASSERT_TRUE(MakeEngineCommand({"/e", "{name}", ""}, "/l/x-.phd", c));
    EXPECT_EQ(c.args, std::vector<std::string>{"x-.phd"});

    ASSERT_TRUE(ParseEngineCommandLine("\"/opt/my engine/run\" --level {level}", level, c));
    EXPECT_EQ(c.program, "/opt/my engine/run");
    EXPECT_EQ(c.args, (std::vector<std::string>{"--level", level}));
    EXPECT_EQ(c.workdir, "/opt/my engine");
    std::string error;
    EXPECT_FALSE(ParseEngineCommandLine("   ", level, c, &error));
    EXPECT_EQ(error, "no engine program given");
}

// Gives each launch test its own copy of the stub engine in an awkwardly named folder, so blanks,
// quotes and shell signs are in the program's path as well as in the arguments. The stub is told
// where to write down what it received.
class EngineLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(awkward);
        fs::copy_file(VM_STUB_ENGINE, stub);
        test::SetStub(record);
    }
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    test::TempDir dir;
    const std::string awkward = dir.file(kAwkward);
    const std::string stub = awkward + "/stub engine";
    const std::string record = dir.file("record");
    // The cache folder is not made here, since the launch has to create it.
    const std::string log = dir.file("cache/engine.log");
};

TEST_F(EngineLaunch, TheStubGetsEveryWordWholeInItsFolderDetached) {
    const std::string level = awkward + "/my level.phd";
    EngineCommand c;
    // The arguments end with text a shell would act on: a semicolon, a command substitution and an
    // empty pair of single quotes. All must arrive as plain words.
    ASSERT_TRUE(MakeEngineCommand({stub, "-l {level} \"{name}\" --data={dir}/data ; $(touch PWNED2) ''", "{dir}"},
                                  level, c));
    const EngineOutcome o = LaunchEngine(c, ProfileLabel(kKindTr1), log);
    EXPECT_TRUE(o.ok) << o.message;
    // The engine runs on its own, so its record may come after LaunchEngine returns; reading it
    // without waiting would be a race.
    const test::StubRecord r = test::WaitForStubRecord(record);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.cwd, awkward);
    EXPECT_EQ(r.args, (std::vector<std::string>{"-l", level, "my level.phd", "--data=" + awkward + "/data", ";",
                                                "$(touch", "PWNED2)", "''"}));
    // PWNED would come from the folder's name and PWNED2 from the arguments. The second is looked
    // for in both the engine's folder and the test's, as a shell could have run in either.
    EXPECT_FALSE(fs::exists(awkward + "/PWNED") || fs::exists(awkward + "/PWNED2") || fs::exists("PWNED2"))
        << "no shell ran anything";
    // getsid(0) is the test's own session; an engine sharing it could be ended along with the
    // editor's terminal.
    EXPECT_NE(r.session, long(getsid(0))) << "the engine has a session of its own";
    EXPECT_NE(r.parent, long(getpid())) << "the engine is not the starter's child";
    EXPECT_TRUE(fs::exists(log)) << "the log's folder is made";
}

TEST_F(EngineLaunch, AnEngineStillRunningAfterTwoSecondsIsLeftToItself) {
    test::SetStub(record, "sleep");
    EngineCommand c{stub, {}, ""};
    // An engine that outlives the first two seconds counts as started, so ok is true while ended
    // stays false.
    const EngineOutcome o = LaunchEngine(c, ProfileLabel(kKindTr2), log);
    EXPECT_TRUE(o.ok) << o.message;
    EXPECT_FALSE(o.ended);
    EXPECT_EQ(o.message, "Started \"" + stub + "\" (profile Tomb Raider 2 [tr2]); its output goes to " + log);
    const test::StubRecord r = test::WaitForStubRecord(record);
    ASSERT_TRUE(r.found);
    // Still running, no child of ours: the init process (or a subreaper) reaps it.
    std::ifstream stat("/proc/" + std::to_string(r.pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // An empty line would mean the process is already gone.
    ASSERT_FALSE(line.empty());
    // The second field is the command name in brackets and may itself hold blanks or brackets, so
    // reading starts after the last closing one. From "42 (a b) S 1" this leaves " S 1": the
    // state, then the parent.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state;
    long parent = 0;
    rest >> state >> parent;
    EXPECT_NE(parent, long(getpid()));
    // Nothing else ends the sleeping stub, so the test does it.
    kill(pid_t(r.pid), SIGTERM);
}

// A program named relative to the current folder (or found through a relative PATH entry) runs
// although the engine changes into another working folder first.
TEST_F(EngineLaunch, ARelativeProgramRunsInAnotherWorkingFolder) {
    fs::create_directories(dir.file("sub"));
    fs::create_directories(dir.file("work"));
    fs::copy_file(VM_STUB_ENGINE, dir.file("sub/stub.sh"));
    const fs::path before = fs::current_path();
    // The relative names in the table are looked up from here, while the engine is to run in work,
    // where none of them exists. The old folder is put back at the end, because the current folder
    // belongs to the whole process.
    fs::current_path(dir.path());
    struct Case {
        const char* program;
        const char* path_env;
    } cases[] = {{"sub/stub.sh", nullptr}, {"./sub/stub.sh", nullptr}, {"stub.sh", "sub:/usr/bin:/bin"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.program);
        // Only the last row changes PATH; an empty optional leaves it alone for the others.
        std::optional<EnvVar> path;
        if (k.path_env) path.emplace("PATH", k.path_env);
        test::SetStub(record);
        const EngineOutcome o = LaunchEngine({k.program, {"x"}, dir.file("work")}, ProfileLabel(kKindTr1), log);
        // PATH is restored as soon as the launch is over, before any check.
        path.reset();
        EXPECT_TRUE(o.ok) << o.message;
        const test::StubRecord r = test::WaitForStubRecord(record);
        EXPECT_TRUE(r.found);
        // The temporary folder may be reached through a symbolic link, so the expected path is
        // resolved first.
        EXPECT_EQ(r.cwd, fs::canonical(dir.file("work")).string());
        EXPECT_EQ(r.args, std::vector<std::string>{"x"});
    }
    fs::current_path(before);
}

TEST_F(EngineLaunch, FailuresNameTheProgramAndTheProfile) {
    const std::string plain = dir.file("plain.txt");
    WriteText(plain, "not a program");
    // The first five rows are refused before anything starts, so ended is false. The last two do
    // start and end within the two seconds, so ended is true. The mode tells the stub how to end.
    struct Case {
        const char* name;
        EngineCommand command;
        std::string mode;
        std::string message;
        bool ended;
        EngineFailure failure;
    } cases[] = {
        {"missing", {dir.file("no such engine"), {}, ""}, "",
         "The engine program \"" + dir.file("no such engine") + "\" of the profile Tomb Raider 3 [tr3] does not exist", false,
         EngineFailure::kNotFound},
        {"not on PATH", {"vm-no-such-engine-anywhere", {}, ""}, "",
         "The engine program \"vm-no-such-engine-anywhere\" of the profile Tomb Raider 3 [tr3] does not exist", false,
         EngineFailure::kNotFound},
        {"not executable", {plain, {}, ""}, "",
         "The engine program \"" + plain + "\" of the profile Tomb Raider 3 [tr3] is not an executable file", false,
         EngineFailure::kNotExecutable},
        {"no program", {"", {}, ""}, "", "The profile Tomb Raider 3 [tr3] names no engine program", false,
         EngineFailure::kNoProgram},
        {"missing folder", {stub, {}, dir.file("gone")}, "",
         "The working folder \"" + dir.file("gone") + "\" of the profile Tomb Raider 3 [tr3] does not exist", false,
         EngineFailure::kNoWorkingFolder},
        {"error exit", {stub, {}, ""}, "fail",
         "The engine \"" + stub + "\" of the profile Tomb Raider 3 [tr3] ended with exit status 7 within its first two "
         "seconds. The last lines of its log " + log + ":\n",
         true, EngineFailure::kEndedBadly},
        {"signal", {stub, {}, ""}, "kill",
         "The engine \"" + stub + "\" of the profile Tomb Raider 3 [tr3] was ended by signal 9", true,
         EngineFailure::kEndedBadly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetStub(record, c.mode);
        const EngineOutcome o = LaunchEngine(c.command, ProfileLabel(kKindTr3), log);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.ended, c.ended);
        // Only the start is compared, because a bad exit adds the log's last lines to the message.
        EXPECT_EQ(o.message.substr(0, c.message.size()), c.message);
        EXPECT_EQ(o.failure, c.failure);
        if (c.mode == "fail") {
            std::string tail;
            for (int i = 12; i <= 30; ++i) tail += "log line " + std::to_string(i) + "\n";
            tail += "stub: cannot find the game data\n";
            EXPECT_EQ(o.message.substr(c.message.size()), tail) << "the last 20 lines of its log";
            EXPECT_EQ(o.detail, tail);
            EXPECT_EQ(o.exit_status, 7);
        }
        if (c.mode == "kill") {
            EXPECT_EQ(o.signal, SIGKILL);
        }
    }
}

TEST(EngineLog, LastLines) {
    test::TempDir dir;
    const std::string f = dir.file("log");
    // A carriage return is dropped, and a last line without a newline gets one. Blank lines count:
    // the last three of the fourth text are two blank ones and b.
    struct Case {
        std::string text;
        int count;
        std::string last;
    } cases[] = {
        {"", 20, ""},
        {"a\nb\nc\n", 2, "b\nc\n"},
        {"a\r\nb\r\nc", 5, "a\nb\nc\n"},
        {"a\n\n\nb\n", 3, "\n\nb\n"},
    };
    for (const Case& c : cases) {
        WriteText(f, c.text);
        EXPECT_EQ(LastLines(f, c.count), c.last);
    }
    // Only the end of a long log is read: its first line is cut at the read's start.
    std::string big(100 * 1024, 'x');
    WriteText(f, big + "\nlast\n");
    // Twenty lines are asked for and only one comes back: reading starts in the middle of the
    // 102400 x signs, and that partial line is left out.
    EXPECT_EQ(LastLines(f, 20), "last\n");
    // A log that does not exist gives an empty text, the same as an empty log.
    EXPECT_EQ(LastLines(dir.file("none"), 20), "");
}

// A FIFO in place of engines.cnf or the engine's log is never waited on: the profiles are not
// read (saying why), the log's last lines are none, and an engine is not started with its output
// going there. The alarm turns a read that would wait into a failure instead of a hang.
TEST_F(EngineLaunch, AFifoInPlaceOfTheSettingsOrTheLogIsNeverWaitedOn) {
    ::alarm(60);
    const std::string engines = dir.file("engines.cnf");
    ASSERT_EQ(::mkfifo(engines.c_str(), 0600), 0);
    EngineProfiles p(engines);
    std::string error;
    EXPECT_FALSE(p.Load(&error));
    EXPECT_EQ(error, "Cannot read " + engines + ": is not a regular file; it was not read");
    const LevelEngine e = EngineForLevel(dir.file("x.phd"), engines);
    EXPECT_EQ(e.status, LevelEngine::Status::kFailed);

    fs::create_directories(fs::path(log).parent_path());
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    EXPECT_EQ(LastLines(log, 20), "");
    const EngineOutcome o = LaunchEngine({stub, {}, ""}, ProfileLabel(kKindTr1), log);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.failure, EngineFailure::kLogNotWritable);
    EXPECT_EQ(o.message.rfind("Cannot write the engine's log " + log + ": ", 0), 0u) << o.message;
    EXPECT_FALSE(test::ReadStubRecord(record).found) << "the engine did not start";
    ::alarm(0);
}

}  // namespace
}  // namespace vm
