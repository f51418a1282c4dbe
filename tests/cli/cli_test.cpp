#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "cli/png.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/cli_run.h"
#include "support/level_fixture.h"
#include "support/png_decode.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Outcome;
using test::RunCli;

TEST(CliInfo, DescribesAProject) {
    test::TempDir dir;
    auto p = NewProject();
    // The d is written as \x64 because a plain d right after \xF3 would be taken as one more digit
    // of that escape.
    p->level_description.set("Opis \xB3\xF3\x64ki");  // "Opis łódki" in code page 1250
    p->script_file_path.set("x.scp");
    test::FillRoom(*p, 1, 10, 12, "Hall");
    test::AddView(test::FillRoom(*p, 2, 3, 4, "Side"), 1, 1, 1, 1, 2, 3);
    p->current_room = 2;
    const std::string path = dir.file("p.vlt");
    SaveProject(*p, path);

    Outcome o = RunCli({"info", path});
    EXPECT_EQ(o.code, 0) << o.err;
    // The project holds code page 1250 bytes, while info prints UTF-8.
    EXPECT_NE(o.out.find("level_description: \"Opis łódki\"\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("script_file_path: \"x.scp\"\n"), std::string::npos);
    EXPECT_NE(o.out.find("current_room: 2\nroom_count: 2\n"), std::string::npos);
    // The size is printed in the opposite order to FillRoom's arguments: 10, 12 comes out as
    // 12x10.
    EXPECT_NE(o.out.find("room 1: \"Hall\" pos 101,32,89 size 12x10 height 3 views 0\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("room 2: \"Side\" pos 102,32,88 size 4x3 height 3 views 1\n"), std::string::npos) << o.out;
}

TEST(CliInfo, FailuresExitNonZeroWithTheMessage) {
    test::TempDir dir;
    std::vector<uint8_t> old = EncodeProject(*NewProject());
    // One changed byte in an otherwise valid project gives the old-format message; the file of 100
    // j's below is refused as no project at all.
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
        {{"info", dir.file("junk.vlt")}, "junk.vlt: Invalid Vlt file format"},
        {{"info"}, "usage"},
        {{"frobnicate"}, "unknown command"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCli(c.args);
        EXPECT_NE(o.code, 0) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

TEST(CliInfo, DescribesALevel) {
    test::TempDir dir;
    const std::string path = dir.file("small.tr2");
    WriteFileReplacing(path, test::MakeLevelFixture(3).bytes);
    Outcome o = RunCli({"info", path});
    EXPECT_EQ(o.code, 0) << o.err;
    // The fixture's two rooms explain the paired figures: 4 vertices in the largest and 7 in all
    // leave 3 for the other, and 6 of 12 sectors means the rooms are equal in size.
    for (const char* line : {"level: ", "kind: 3 (Tomb Raider 2)\n", "version: 0x0000002D\n", "textiles: 1\n",
                             "rooms: 2 / 200\n", "vertices: 4 / 2000 in the largest room, 7 in all\n",
                             "sectors: 6 / 1024 in the largest room, 12 in all\n", "object_textures: 20 / 3100\n",
                             "zones: 2 / 5000\n", "entities: 2 / 300\n", "sample_indices: 2 / 255\n"})
        EXPECT_NE(o.out.find(line), std::string::npos) << line << "\n" << o.out;
}

TEST(CliConvert, WritesTheKindOfTheOutputName) {
    test::TempDir dir;
    const std::string in = dir.file("small.phd"), out = dir.file("SMALL.TUB");
    WriteFileReplacing(in, test::MakeLevelFixture(1).bytes);
    Outcome o = RunCli({"convert", in, out});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("(Unfinished Business)"), std::string::npos) << o.out;
    // The input is kind 1, but the .TUB name asks for kind 2, so the result must equal the fixture
    // built as kind 2, not a copy of the input.
    EXPECT_EQ(ReadWholeFile(out), test::MakeLevelFixture(2).bytes);
}

// The name chooses between the Tomb Raider 1 and Unfinished Business layouts; a name of another
// kind is refused before anything is written, as the help says.
TEST(CliConvert, ANameOfAnotherKindIsRefused) {
    test::TempDir dir;
    struct Case {
        int kind;  // of the level read
        const char* out;
        int written;  // the kind written, 0 when refused
    } cases[] = {
        {kKindTr1, "a.PHD", kKindTr1},  {kKindTr1, "b.tub", kKindTub},   {kKindTub, "c.phd", kKindTr1},
        {kKindTr2, "d.TR2", kKindTr2},  {kKindTr3, "e.tr2", kKindTr3},   {kKindTr2, "f.phd", 0},
        {kKindTr3, "g.PHD", 0},         {kKindTr3, "h.tub", 0},          {kKindTr1, "i.tr2", 0},
        {kKindTub, "j.tr2", 0},         {kKindTr1, "k.Tub", 0},          {kKindTr1, "l", 0},
        {kKindTr2, "m.tr3", 0},         {kKindTr1, "n.tub.phd", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LevelKindName(c.kind)) + " to " + c.out);
        const std::string in = dir.file(c.kind == kKindTub ? "in.tub" : c.kind >= kKindTr2 ? "in.tr2" : "in.phd");
        WriteFileReplacing(in, test::MakeLevelFixture(c.kind).bytes);
        const std::string out = dir.file(c.out);
        Outcome o = RunCli({"convert", in, out});
        if (c.written) {
            EXPECT_EQ(o.code, 0) << o.err;
            EXPECT_EQ(ReadWholeFile(out), test::MakeLevelFixture(c.written).bytes);
            EXPECT_NE(o.out.find(std::string("(") + LevelKindName(c.written) + ")"), std::string::npos) << o.out;
        } else {
            EXPECT_EQ(o.code, 1);
            EXPECT_NE(o.err.find(out + ": a " + LevelKindName(c.kind) + " level is written under a ."), std::string::npos)
                << o.err;
            EXPECT_FALSE(FileExists(out));
        }
    }
}

TEST(CliConvert, FailuresExitNonZeroWithTheMessage) {
    test::TempDir dir;
    std::vector<uint8_t> odd = test::MakeLevelFixture(1).bytes;
    // The file begins with its version number, so changing the first byte makes the version
    // unknown.
    odd[0] = 0x33;
    WriteFileReplacing(dir.file("odd.phd"), odd);
    test::LevelFixture big = test::MakeLevelFixture(4);
    // Only the count is raised, far above the limit of 300 entities that info prints; no entries
    // are added.
    StoreU32(&big.bytes[big.offsets.at("num_entities")], 5000);
    WriteFileReplacing(dir.file("big.tr2"), big.bytes);
    // Cut from the same bytes, but so early that the reader runs out of data before it meets the
    // count of 5000.
    WriteFileReplacing(dir.file("short.tr2"), big.bytes.data(), 1000);

    struct Case {
        cli::Args args;
        const char* message;
    };
    const Case cases[] = {
        {{"convert", dir.file("missing.phd"), dir.file("o.phd")}, "missing.phd: file not found"},
        {{"convert", dir.file("odd.phd"), dir.file("o.phd")}, "odd.phd: unknown level version"},
        {{"convert", dir.file("big.tr2"), dir.file("o.tr2")}, "big.tr2: table 'entities' holds 5000 entries"},
        {{"info", dir.file("big.tr2")}, "big.tr2: table 'entities' holds 5000 entries"},
        {{"convert", dir.file("short.tr2"), dir.file("o.tr2")}, "short.tr2: unexpected end of file"},
        {{"convert", dir.file("odd.phd")}, "usage"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCli(c.args);
        EXPECT_NE(o.code, 0) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // The failing converts write to one of these two names, so two checks cover them all.
    EXPECT_FALSE(FileExists(dir.file("o.phd")));
    EXPECT_FALSE(FileExists(dir.file("o.tr2")));
}

TEST(CliPng, EncodesPixelsThatDecodeBack) {
    std::vector<uint8_t> rgba;
    // Red rises by 40 a pixel (0 to 200), green falls from 255 and blue counts up from 0, so a
    // swapped channel or misplaced pixel shows.
    for (int i = 0; i < 3 * 2; ++i) rgba.insert(rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), uint8_t(i), 255});
    test::Picture p = test::DecodePng(cli::EncodePng(3, 2, rgba));
    ASSERT_EQ(p.width, 3);
    ASSERT_EQ(p.height, 2);
    for (int i = 0; i < 6; ++i) {
        // Four bytes a pixel go in and three come out, as alpha is dropped: pixel 5 starts at
        // rgba[20] and at rgb[15].
        EXPECT_EQ(p.rgb[i * 3], rgba[i * 4]);
        EXPECT_EQ(p.rgb[i * 3 + 1], rgba[i * 4 + 1]);
        EXPECT_EQ(p.rgb[i * 3 + 2], rgba[i * 4 + 2]);
    }
}

}  // namespace
}  // namespace vm
