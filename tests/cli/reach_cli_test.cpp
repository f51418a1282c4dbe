// vaultmason-cli reach on a project built in memory: the answer, its JSON, and wrong calls.
#include <gtest/gtest.h>

#include <filesystem>

#include "project/doorway.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::RunCli;

// Two rooms side by side joined by the editor's doorway command, room 2 `higher` blocks up.
struct ReachSetup {
    test::TempDir dir;
    std::string project_path = dir.file("p.vlt");
    explicit ReachSetup(int higher = 0) {
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kKindTr2, dir.file("base.tr2"));
        auto p = NewProject();
        test::MakeBuildRoom(*p, 1, 8, 6);
        EditorRoom& r2 = test::MakeBuildRoom(*p, 2, 8, 6, 32 + higher, 3);
        r2.pos_x = p->room(1).pos_x + 4;
        p->current_room = 1;
        DoorwayRequest q;
        q.picked_name = SectorIndex(8, 6, 4);  // room 1's right wall, rows 4 and 5
        q.width = 2;
        const CommandResult made = MakeDoorway(*p, q);
        EXPECT_TRUE(made.message.empty()) << made.message;
        p->base_level_path.set(dir.file("base.tr2"));
        p->output_level_path.set(dir.file("out.tr2"));
        SaveProject(*p, project_path);
    }
    test::Outcome Reach(std::vector<std::string> more) {
        cli::Args a = {"reach", project_path};
        a.insert(a.end(), more.begin(), more.end());
        a.push_back("--data-dir");
        a.push_back(dir.path().string());
        return RunCli(a);
    }
};

TEST(CliReach, AProjectBuiltInMemory) {
    ReachSetup s;
    const test::Outcome o = s.Reach({"1:2:2", "2:4:7"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, 10), "reachable\n") << o.out;
    EXPECT_NE(o.out.find("path: "), std::string::npos) << o.out;
    EXPECT_FALSE(std::filesystem::exists(s.dir.file("out.tr2")));  // nothing written
}

TEST(CliReach, AStepTooHighIsUnreachableWithItsClicks) {
    ReachSetup s(1);  // a block, 4 clicks
    test::Outcome o = s.Reach({"1:2:2", "2:4:7"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, 12), "unreachable\n") << o.out;
    EXPECT_NE(o.out.find("reason: a step of 4 clicks up"), std::string::npos) << o.out;
    o = s.Reach({"1:2:2", "2:4:7", "--json"});
    EXPECT_EQ(o.code, 0);
    EXPECT_NE(o.out.find("\"reachable\": false, \"reason\": \"step\""), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"clicks\": 4}"), std::string::npos) << o.out;
    // The yeti climbs a block.
    o = s.Reach({"1:2:2", "2:4:7", "--creature", "yeti"});
    EXPECT_EQ(o.out.substr(0, 10), "reachable\n") << o.out;
    EXPECT_NE(o.out.find("creature: Yeti (steps up 4 clicks"), std::string::npos) << o.out;
}

TEST(CliReach, WrongCallsExitTwo) {
    ReachSetup s;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"1:2:2"}, "usage"},
        {{"1:2", "2:4:7"}, "usage"},
        {{"1:0:2", "2:4:7"}, "usage"},
        {{"1:2:2", "2:x:7"}, "usage"},
        {{"1:2:2", "2:4:7", "--frob"}, "usage"},
        {{"1:2:2", "9:1:1"}, "there is no room 9"},
        {{"1:2:2", "2:40:1"}, "room 2 has no sector at column 40, row 1"},
        {{"1:2:2", "2:4:7", "--creature", "Dragonfly"}, "is no creature type of a Tomb Raider 2 level"},
    };
    for (const Case& c : cases) {
        const test::Outcome o = s.Reach(c.args);
        EXPECT_EQ(o.code, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    const test::Outcome missing = RunCli({"reach", s.dir.file("none.vlt"), "1:1:1", "1:1:1"});
    EXPECT_EQ(missing.code, 1);
}

}  // namespace
}  // namespace vm
