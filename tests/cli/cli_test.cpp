#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "cli/png.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/png_decode.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome RunCli(const cli::Args& args) {
    std::ostringstream out, err;
    int code = cli::Run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(CliInfo, DescribesAProject) {
    test::TempDir dir;
    auto p = NewProject();
    p->level_description.set("Opis \xB3\xF3\x64ki");  // "Opis łódki" in code page 1250
    p->script_file_path.set("x.scp");
    test::FillRoom(*p, 1, 10, 12, "Hall");
    test::AddView(test::FillRoom(*p, 2, 3, 4, "Side"), 1, 1, 1, 1, 2, 3);
    p->current_room = 2;
    const std::string path = dir.file("p.vlt");
    SaveProject(*p, path);

    Outcome o = RunCli({"info", path});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("level_description: \"Opis łódki\"\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("script_file_path: \"x.scp\"\n"), std::string::npos);
    EXPECT_NE(o.out.find("current_room: 2\nroom_count: 2\n"), std::string::npos);
    EXPECT_NE(o.out.find("room 1: \"Hall\" pos 101,32,89 size 12x10 height 3 views 0\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("room 2: \"Side\" pos 102,32,88 size 4x3 height 3 views 1\n"), std::string::npos) << o.out;
}

TEST(CliInfo, FailuresExitNonZeroWithTheMessage) {
    test::TempDir dir;
    std::vector<uint8_t> old = EncodeProject(*NewProject());
    old[17] = 3;
    WriteFileReplacing(dir.file("old.vlt"), old);
    std::vector<uint8_t> junk(100, 'j');
    WriteFileReplacing(dir.file("junk.vlt"), junk);

    struct Case {
        cli::Args args;
        const char* message;
    };
    const Case cases[] = {
        {{"info", dir.file("missing.vlt")}, "missing.vlt: cannot open"},
        {{"info", dir.file("old.vlt")}, "Old 2D file format not supported"},
        {{"info", dir.file("junk.vlt")}, "junk.vlt: not a project file"},
        {{"info"}, "usage"},
        {{"frobnicate"}, "unknown command"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCli(c.args);
        EXPECT_NE(o.code, 0) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

TEST(CliPng, EncodesPixelsThatDecodeBack) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 3 * 2; ++i) rgba.insert(rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), uint8_t(i), 255});
    test::Picture p = test::DecodePng(cli::EncodePng(3, 2, rgba));
    ASSERT_EQ(p.width, 3);
    ASSERT_EQ(p.height, 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.rgb[i * 3], rgba[i * 4]);
        EXPECT_EQ(p.rgb[i * 3 + 1], rgba[i * 4 + 1]);
        EXPECT_EQ(p.rgb[i * 3 + 2], rgba[i * 4 + 2]);
    }
}

}  // namespace
}  // namespace vm
