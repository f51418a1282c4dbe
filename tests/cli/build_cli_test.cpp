#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

#include "cli/commands.h"
#include "level/level_check.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/cli_run.h"
#include "support/side_files_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Outcome;
using test::RunCli;

// A project of two rooms whose build texts name a base level and an output in the folder.
struct CliSetup {
    // Must stay the first member: members are initialised in declaration order, and project_path
    // calls dir.file().
    test::TempDir dir;
    std::string project_path = dir.file("p.vlt");
    // With `texts` false both path texts stay unset, so a build has to get them from --base and
    // -o, or fail for want of a base level.
    CliSetup(bool texts = true) {
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kKindTr2, dir.file("base.tr2"));
        auto p = NewProject();
        test::MakeBuildRoom(*p, 1, 4, 5);
        test::MakeBuildRoom(*p, 2, 3, 3);
        if (texts) {
            p->base_level_path.set(dir.file("base.tr2"));
            p->output_level_path.set(dir.file("out.tr2"));
        }
        // The in-memory project ends with the constructor, so the commands see only what is saved
        // here.
        SaveProject(*p, project_path);
    }
    std::string data() const { return dir.path().string(); }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CliBuild, BuildsFromTheProjectsTextsAndReports) {
    CliSetup s;
    Outcome o = RunCli({"build", s.project_path, "--data-dir", s.data()});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    // Vertex and rectangle counts are left open: their lines are split around the number, so only
    // the label and the limit are checked. The other pieces pin exact figures for rooms of 4 by 5
    // and 3 by 3, and change whenever those sizes do.
    for (const std::string& line : std::vector<std::string>
         {"rooms: 2 / 200\n", "vertices: ", " / 2000 in the largest room, ", "rectangles: ", " / 3000 in the largest room",
          "triangles: 0 / 1250", "floor_data: 290 / 20001\n", "boxes: 2 / 5000\n", "overlaps: 2 / 15000\n",
          "zones: 2 / 5000 boxes, flipped the same\n  ground 1: 2, ground 2: 2, ground 3: 2, ground 4: 2, fly: 2 zones\n",
          "box rules: 7 floor pairs, 2 overlap lists, 10 zone arrays checked, 0 problems\n",
          "box edges: 0 linked pairs meet along an edge, 0 of them closed in part\n",
          "check: every cross-reference is valid\n", "wrote " + s.dir.file("out.tr2") + " (Tomb Raider 2)\n"})
        EXPECT_TRUE(Has(o.out, line)) << line << "\n" << o.out;
    // A correct report does not prove a correct file, so the level is read back and its
    // cross-references are checked again from the loaded data.
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(s.dir.file("out.tr2"), *back), kLevelDone);
    EXPECT_EQ(back->num_rooms, 2);
    EXPECT_TRUE(CheckLevel(*back).ok());
}

// --occlusion darkens the rooms' vertices, lights or not, and says so; without it the level is
// the same bytes as a build that never had the option; --lights-own-room is told in the report.
TEST(CliBuild, OcclusionDarkensTheRoomsAndIsOffUnlessAsked) {
    CliSetup s;
    const std::string plain = s.dir.file("plain.tr2"), again = s.dir.file("again.tr2"), dark = s.dir.file("dark.tr2");
    Outcome o = RunCli({"build", s.project_path, "-o", plain, "--data-dir", s.data()});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, "lighting: 0 rooms lit by their lights\n")) << o.out;
    ASSERT_EQ(RunCli({"build", s.project_path, "-o", again, "--data-dir", s.data(), "--lights-own-room"}).code, 0);
    EXPECT_EQ(ReadWholeFile(plain), ReadWholeFile(again));
    o = RunCli({"build", s.project_path, "-o", dark, "--data-dir", s.data(), "--occlusion", "--lights-own-room"});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, "lighting: 2 rooms lit by their lights in ")) << o.out;
    EXPECT_TRUE(Has(o.out, ", no shadows, each light in its own room, ambient occlusion 0.50\n")) << o.out;
    auto a = NewLevel(), b = NewLevel();
    ASSERT_EQ(LoadLevel(plain, *a), kLevelDone);
    ASSERT_EQ(LoadLevel(dark, *b), kLevelDone);
    // Every vertex as dark or darker (larger words), some darker.
    int darker = 0;
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < a->rooms[std::size_t(r)].num_vertices; ++i) {
            const int before = a->rooms[std::size_t(r)].vertices12[std::size_t(i)].lighting;
            const int after = b->rooms[std::size_t(r)].vertices12[std::size_t(i)].lighting;
            EXPECT_GE(after, before);
            darker += after > before;
        }
    EXPECT_GT(darker, 0);
}

// The lighting the project keeps (the build dialog's) applies to a build from the command line;
// --occlusion=S sets the strength over it, and a strength outside 0 .. 1 is a usage error.
TEST(CliBuild, TheProjectsLightingAppliesAndOcclusionTakesAStrength) {
    CliSetup s;
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"build", s.project_path, "-o", s.dir.file("o.tr2"), "--data-dir", s.data()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args);
    };
    Outcome o = run({"--occlusion=0.3"});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, ", no shadows, through portals, ambient occlusion 0.30\n")) << o.out;
    const std::vector<uint8_t> weak = ReadWholeFile(s.dir.file("o.tr2"));
    ASSERT_EQ(run({"--occlusion"}).code, 0);
    EXPECT_NE(ReadWholeFile(s.dir.file("o.tr2")), weak);
    for (const char* bad : {"--occlusion=2", "--occlusion=-0.5", "--occlusion=x", "--occlusion=", "--occlusion=0.5x"}) {
        o = run({bad});
        EXPECT_EQ(o.code, 2) << bad;
        EXPECT_TRUE(Has(o.err, "--occlusion=S takes a strength from 0 (off) to 1")) << bad << o.err;
    }
    // The project's own lighting: shadows, own rooms, occlusion at 30 percent.
    auto p = NewProject();
    ASSERT_EQ(OpenProject(s.project_path, *p), OpenResult::Opened);
    p->lighting_flags = kLightingShadows | kLightingOwnRooms | kLightingOcclusion;
    p->occlusion_percent = 30;
    SaveProject(*p, s.project_path);
    o = run({});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, ", hard shadows, each light in its own room, ambient occlusion 0.30\n")) << o.out;
    o = run({"--occlusion=0.8"});
    EXPECT_TRUE(Has(o.out, ", hard shadows, each light in its own room, ambient occlusion 0.80\n")) << o.out;
}

TEST(CliBuild, OptionsReplaceTheProjectsTexts) {
    CliSetup s(false);
    test::WriteBaseLevel(kKindTr1, s.dir.file("base.phd"));
    // x.itm is never created. A missing items file is reported in the output, but the build still
    // ends with 0 and writes the level.
    Outcome o = RunCli({"build", s.project_path, "-o", s.dir.file("o.phd"), "--base", s.dir.file("base.phd"),
                        "--items", s.dir.file("x.itm"), "--data-dir", s.data()});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, "Items file " + s.dir.file("x.itm") + " not found\n")) << o.out;
    EXPECT_TRUE(Has(o.out, "wrote " + s.dir.file("o.phd") + " (Tomb Raider 1)\n")) << o.out;
    EXPECT_TRUE(FileExists(s.dir.file("o.phd")));
}

TEST(CliBuild, AppliesTheItemsFileAndTheScript) {
    CliSetup s;
    // One item, Lara, inside room 1; a light for room 1, no sprites, statics or sector links.
    test::ItemsSpec items;
    items.items = 1;
    items.type = int16_t(test::kFixtureModel);
    items.x = 12000;
    items.z = 22000;
    items.cameras = 0;
    items.rooms = {{0, 1, 0, -1, 0x0001}};
    items.links = {};
    WriteFileReplacing(s.dir.file("a.itm"), test::MakeItemsFile(kKindTr2, items));
    const std::string script =
        "; a trigger on room 1, sector (2, 2)\r\n"
        "Start_Trigger(1,2,2)\r\n"
        "Do_with_Activate(62,0,0)\r\n"
        "Item(1)\r\n"
        "End()\r\n"
        "End_Trigger()\r\n"
        "FOO(1)\r\n";
    WriteFileReplacing(s.dir.file("a.scp"), std::vector<uint8_t>(script.begin(), script.end()));

    Outcome o = RunCli({"build", s.project_path, "--items", s.dir.file("a.itm"), "--script", s.dir.file("a.scp"),
                        "--data-dir", s.data()});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, "Error at Line 7:Invalid Command:->FOO(1)\n")) << o.out;
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(s.dir.file("out.tr2"), *back), kLevelDone);
    EXPECT_EQ(back->num_entities, 1u) << "the items file's items replace Lara";
    EXPECT_EQ(back->entities24[0].x, 12000);
    // Rooms count from 1 in the project and in scripts but from 0 in the level, so room 1 is
    // rooms[0].
    const TrRoom& room = back->rooms[0];
    const uint16_t at = room.sectors[SectorOffset(room.num_z_sectors, 2, 2)].floor_data_index;
    // Index 0 means a sector without floor data; stopping here keeps the slice below from reading
    // an unrelated entry.
    ASSERT_GT(at, 0);
    std::vector<uint16_t> list(back->floor_data.begin() + at, back->floor_data.begin() + at + 3);
    // 0x8004 is a trigger function with the end bit set. 0x3E00 carries the script's 62 in its
    // high byte (62 * 256), which is activation mask 31 shifted left by 9. 0x8000 is the last
    // action, on item index 0: the script's Item(1) counts from 1.
    EXPECT_EQ(list, (std::vector<uint16_t>{0x8004, 0x3E00, 0x8000}));

    // Two triggers on one sector: the report warns that the games run only the first.
    const std::string twice =
        "Start_Trigger(1,3,3)\r\nDo_with_Activate(62,0,0)\r\nItem(1)\r\nEnd()\r\nEnd_Trigger()\r\n"
        "Start_Trigger(1,3,3)\r\nDo_with_Activate(62,0,0)\r\nEnd_Level()\r\nEnd()\r\nEnd_Trigger()\r\n";
    WriteFileReplacing(s.dir.file("twice.scp"), std::vector<uint8_t>(twice.begin(), twice.end()));
    // Only -o is given, so the base level still comes from the project's text.
    o = RunCli({"build", s.project_path, "-o", s.dir.file("twice.tr2"), "--script", s.dir.file("twice.scp"),
                "--data-dir", s.data()});
    ASSERT_EQ(o.code, 0) << o.err << o.out;
    EXPECT_TRUE(Has(o.out, "warning: room 1 (3, 3) has 2 triggers: the games run only the first\n")) << o.out;

    // A parameter that is not a number ends the build with nothing written.
    const std::string bad = "Put_Item(1,2,2,0,abc,0,0)\n";
    WriteFileReplacing(s.dir.file("bad.scp"), std::vector<uint8_t>(bad.begin(), bad.end()));
    o = RunCli({"build", s.project_path, "-o", s.dir.file("bad.tr2"), "--script", s.dir.file("bad.scp"), "--data-dir",
                s.data()});
    EXPECT_EQ(o.code, 1);
    // The message quotes the parameter in capitals although the script has it in lower case.
    EXPECT_TRUE(Has(o.out, "'ABC' is not a valid integer value")) << o.out;
    EXPECT_FALSE(FileExists(s.dir.file("bad.tr2")));
}

TEST(CliBuild, FailuresExitNonZero) {
    CliSetup s(false);
    struct Case {
        cli::Args args;
        int code;
        const char* out;  // expected in the standard output ("" = nothing)
        const char* err;
    };
    // All the cases that name an output share this path, so the one check after the loop covers
    // them together.
    const std::string out = s.dir.file("o.tr2");
    // Code 1 is a build that was understood but failed; code 2 is a malformed command line,
    // answered with the usage.
    const Case cases[] = {
        {{"build", s.project_path, "-o", out, "--data-dir", s.data()}, 1, " Please type the Base Level name \n", "nothing was written"},
        {{"build", s.project_path, "-o", out, "--base", s.dir.file("base.tr2"), "--data-dir", s.dir.file("none")}, 1,
         "floor.dat", "nothing was written"},
        {{"build", s.dir.file("missing.vlt"), "-o", out}, 1, "", "missing.vlt"},
        {{"build"}, 2, "", "usage"},
        {{"build", s.project_path, "--bogus"}, 2, "", "usage"},
        {{"build", s.project_path, "-o"}, 2, "", "usage"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCli(c.args);
        EXPECT_EQ(o.code, c.code) << c.err;
        if (*c.out) {
            EXPECT_TRUE(Has(o.out, c.out)) << o.out;
        }
        EXPECT_TRUE(Has(o.err, c.err)) << o.err;
    }
    EXPECT_FALSE(FileExists(out));
}

// The record of builds in a folder of the test's.
struct DataFolder {
    explicit DataFolder(const std::string& dir) {
        const char* v = std::getenv("XDG_DATA_HOME");
        if (v) old = v;
        had = v != nullptr;
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~DataFolder() {
        if (had) setenv("XDG_DATA_HOME", old.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
    std::string old;
    bool had = false;
};

// A build is refused, with nothing written, when the output name's extension does not fit the
// base level's kind or when a build of another project wrote the output last; --force builds it.
TEST(CliBuild, RefusesALevelOfAnotherKindOrAnotherProjectsLevelUnlessForced) {
    CliSetup s;  // a Tomb Raider 2 base level; the output out.tr2
    DataFolder data(s.dir.file("data"));
    const std::string wrong = s.dir.file("wrong.phd"), out = s.dir.file("out.tr2");
    Outcome o = RunCli({"build", s.project_path, "-o", wrong, "--data-dir", s.data()});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, wrong + ": the name does not end in .tr2, as a level of the base level's kind (Tomb Raider 2) does\n"
                             "nothing was written (--force builds it all the same)\n");
    EXPECT_FALSE(FileExists(wrong));
    o = RunCli({"build", s.project_path, "-o", wrong, "--data-dir", s.data(), "--force"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(FileExists(wrong));

    // p builds out.tr2, and again; q, a copy of p, is refused there until forced; then p is.
    ASSERT_EQ(RunCli({"build", s.project_path, "--data-dir", s.data()}).code, 0);
    ASSERT_EQ(RunCli({"build", s.project_path, "--data-dir", s.data()}).code, 0);
    const std::string q = s.dir.file("q.vlt");
    std::filesystem::copy_file(s.project_path, q);
    o = RunCli({"build", q, "--data-dir", s.data()});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, out + " was last written by a build of another project (" + s.project_path +
                         ")\nnothing was written (--force builds it all the same)\n");
    o = RunCli({"build", q, "--data-dir", s.data(), "--force"});
    EXPECT_EQ(o.code, 0) << o.err;
    o = RunCli({"build", s.project_path, "--data-dir", s.data()});
    EXPECT_EQ(o.code, 1);
    EXPECT_TRUE(Has(o.err, "(" + q + ")")) << o.err;
    // A level the record does not know, or one that is gone, is built over.
    std::filesystem::remove(out);
    EXPECT_EQ(RunCli({"build", s.project_path, "--data-dir", s.data()}).code, 0);
    EXPECT_EQ(RunCli({"build", s.project_path, "-o", s.dir.file("fresh.tr2"), "--data-dir", s.data()}).code, 0);
}

TEST(CliBuild, TheProgramFindsFloorDatBesideItself) {
    CliSetup s;
    // There is no --data-dir here, so the floor.dat in the temporary folder is not named to the
    // program and it has to find its own. 2>&1 follows the file redirection so that errors land in
    // the log too.
    const std::string command = std::string(VM_BIN_DIR) + "/vaultmason-cli build " + s.project_path + " > " +
                                s.dir.file("log.txt") + " 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; WEXITSTATUS means something only after
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    std::vector<uint8_t> log = ReadWholeFile(s.dir.file("log.txt"));
    EXPECT_EQ(WEXITSTATUS(status), 0) << std::string(log.begin(), log.end());
    EXPECT_TRUE(FileExists(s.dir.file("out.tr2")));
}

}  // namespace
}  // namespace vm
