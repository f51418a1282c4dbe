// vaultmason-cli render: a headless picture of one room, written as PNG.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "support/cli_run.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/png_decode.h"
#include "support/temp_dir.h"
#include "view/headless_surface.h"
#include "view/room_builder.h"

namespace vm {
namespace {

using test::Outcome;
using test::RunCli;

class CliRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!view::HeadlessSurface::Create(8, 8, &why)) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        auto p = NewProject();
        test::GridRoom(*p, 1, 10, 10, 100, 100);
        project = dir.file("room.vlt");
        SaveProject(*p, project);
    }
    test::TempDir dir;
    std::string project;
};

TEST_F(CliRender, DrawsTheRoomInBothModes) {
    const std::string wire = dir.file("wire.png"), solid = dir.file("solid.png");
    Outcome o = RunCli({"render", project, "1", wire, "--size", "320x240"});
    ASSERT_EQ(o.code, 0) << o.err;
    o = RunCli({"render", project, "1", solid, "--mode", "solid", "--size", "320x240"});
    ASSERT_EQ(o.code, 0) << o.err;

    test::Picture w = test::DecodePng(ReadWholeFile(wire));
    EXPECT_EQ(w.width, 320);
    EXPECT_EQ(w.height, 240);
    EXPECT_GT(w.Count(0, 255, 0), 300);    // green room lines
    EXPECT_GT(w.Count(0, 0, 255), 100);    // blue floor grid
    EXPECT_EQ(w.Count(255, 255, 255), 0);  // nothing filled
    EXPECT_GT(w.Count(0, 0, 0), 320 * 240 / 2);

    test::Picture s = test::DecodePng(ReadWholeFile(solid));
    EXPECT_GT(s.Count(255, 255, 255), 320 * 240 / 6);  // white faces
    EXPECT_EQ(s.Count(0, 255, 0), 0);
}

TEST_F(CliRender, RefusesBadArguments) {
    struct Case {
        cli::Args args;
        const char* message;
    };
    const std::string out = dir.file("x.png");
    const Case cases[] = {
        {{"render", project, "2", out}, "room 2 does not exist"},
        {{"render", project, "0", out}, "room 0 does not exist"},
        {{"render", project, "one", out}, "bad room number"},
        {{"render", project, "1", out, "--mode", "dotted"}, "unknown mode"},
        {{"render", project, "1", out, "--mode", "textured"}, "needs a base level"},
        {{"render", project, "1", out, "--mode", "textured", "--base", dir.file("none.phd")}, "none.phd: file not found"},
        {{"render", project, "1", out, "--size", "0x10"}, "bad size"},
        {{"render", project, "1", out, "--size", "100"}, "bad size"},
        {{"render", project, "1", out, "--size"}, "needs a value"},
        {{"render", project, "1"}, "usage"},
        {{"render", dir.file("missing.vlt"), "1", out}, "missing.vlt: cannot open"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCli(c.args);
        EXPECT_NE(o.code, 0) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace vm
