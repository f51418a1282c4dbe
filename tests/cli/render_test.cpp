// vaultmason-cli render: a headless picture of one room, written as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "cli/commands.h"
#include "cli/render_room.h"
#include "level/level.h"
#include "objects/items_file.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/cli_run.h"
#include "support/level_fixture.h"
#include "support/png_decode.h"
#include "support/temp_dir.h"
#include "textures/texture_pixels.h"
#include "view/headless_surface.h"
#include "view/room_builder.h"

namespace vm {
namespace {

using test::Outcome;
using test::RunCli;

// Gives each test its own folder with a saved project whose only room is room 1. Tests that change
// p must save it again, since the command reads the file and not this object.
class CliRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // The small surface is dropped at once; it only shows whether drawing is possible here. A
        // skip in SetUp also keeps the test body from running, so p is not used while null.
        if (!view::HeadlessSurface::Create(8, 8, &why)) GTEST_SKIP() << "no headless GL context (EGL): " << why;
        p = NewProject();
        test::GridRoom(*p, 1, 10, 10, 100, 100);
        project = dir.file("room.vlt");
        SaveProject(*p, project);
    }
    test::TempDir dir;
    ProjectPtr p;
    std::string project;
};

TEST_F(CliRender, DrawsTheRoomInBothModes) {
    const std::string wire = dir.file("wire.png"), solid = dir.file("solid.png");
    // Without --mode the wire picture is expected, so this run also covers the default.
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
    // 320 * 240 / 2 = 38400 pixels: in a line drawing more than half of the picture stays black.
    EXPECT_GT(w.Count(0, 0, 0), 320 * 240 / 2);

    test::Picture s = test::DecodePng(ReadWholeFile(solid));
    // Faces wear the editor's solid tile: light grey, a darker grid and border; nothing plain white.
    EXPECT_GT(s.Count(208, 208, 208), 320 * 240 / 8);
    // The two darker greys are added up, so the check does not depend on how many pixels each of
    // them gets at this size.
    EXPECT_GT(s.Count(184, 184, 184) + s.Count(96, 96, 96), 200);
    EXPECT_EQ(s.Count(255, 255, 255), 0);
    EXPECT_EQ(s.Count(0, 255, 0), 0);
}

TEST_F(CliRender, RefusesBadArguments) {
    struct Case {
        cli::Args args;
        const char* message;
    };
    const std::string out = dir.file("x.png");
    // Room numbers count from 1 and the project has one room, so both 0 and 2 lie outside. The
    // sizes fail for a zero width, a missing height and a missing value.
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
    // All cases share one output path, so this single check covers them all: no refused command
    // left a picture.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The tile the command line draws solid faces with is the picture of the editor's solid.bmp.
TEST(CliRenderSolidTile, IsTheEditorsSolidBitmap) {
    const std::string path = std::string(VM_BIN_DIR) + "/solid.bmp";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not built (no editor in this build)";
    const std::vector<uint8_t> bmp = ReadWholeFile(path);
    // The headers take 14 + 40 = 54 bytes and the pixels 64 * 64 * 3 = 12288, together 12342. A
    // row of 192 bytes is a multiple of four, so the format adds no padding and the offsets below
    // need none.
    ASSERT_EQ(bmp.size(), 54u + 64 * 64 * 3);
    const textures::Bitmap24 tile = textures::SolidTile(64);
    int differ = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Row 0 of the tile is the last row in the file: for x = 0 and y = 0 this is byte 54 +
            // 63 * 192 = 12150.
            const uint8_t* file = &bmp[54 + std::size_t(63 - y) * 64 * 3 + std::size_t(x) * 3];  // rows from the bottom, BGR
            const uint8_t* p = tile.pixel(x, y);
            // The tile keeps red first and the file blue first, so the outer two bytes are
            // compared crosswise. Each pixel adds at most 1, and a mismatch shows as one count
            // instead of thousands of failures.
            differ += file[0] != p[2] || file[1] != p[1] || file[2] != p[0];
        }
    EXPECT_EQ(differ, 0);
    EXPECT_NE(tile.pixel(0, 0)[0], tile.pixel(20, 20)[0]);  // a border, not a plain tile
}

// The helper program the CLI runs: its picture, its messages and its exit code come back.
TEST_F(CliRender, TheHelperProgramDrawsAndPassesOnItsMessages) {
    const std::string helper = std::string(VM_BIN_DIR) + "/" + cli::kRenderHelperName;
    const std::string png = dir.file("helper.png");
    std::ostringstream out, err;
    // The helper gets the arguments without the word render that the command line starts with.
    ASSERT_EQ(cli::RunRenderHelper(helper, {project, "1", png, "--mode", "solid", "--size", "160x120"}, out, err), 0)
        << err.str();
    EXPECT_NE(out.str().find("wrote " + png + " (160x120, room 1, solid)"), std::string::npos) << out.str();
    const test::Picture pic = test::DecodePng(ReadWholeFile(png));
    EXPECT_EQ(pic.width, 160);
    EXPECT_EQ(pic.height, 120);
    // Every run has its own pair of streams, so a message of an earlier run cannot satisfy a later
    // check.
    std::ostringstream out2, err2;
    EXPECT_EQ(cli::RunRenderHelper(helper, {project, "9", png}, out2, err2), 1);
    EXPECT_NE(err2.str().find("room 9 does not exist"), std::string::npos) << err2.str();
    std::ostringstream out4, err4;
    EXPECT_EQ(cli::RunRenderHelper(helper, {dir.file("missing.vlt"), "1", png}, out4, err4), 1);
    EXPECT_NE(err4.str().find("missing.vlt: cannot open"), std::string::npos) << err4.str();
    std::ostringstream out3, err3;
    // A helper that cannot be started gives the same exit code 1 as a refused room, so only the
    // message tells the two apart.
    EXPECT_EQ(cli::RunRenderHelper(dir.file("no-such-helper"), {project, "1", png}, out3, err3), 1);
    EXPECT_NE(err3.str().find("cannot start"), std::string::npos) << err3.str();
}

TEST_F(CliRender, DrawsMarkersOfTheRoomsObjects) {
    const std::string base = dir.file("base.phd"), items = dir.file("objects.itm");
    WriteFileReplacing(base, test::MakeLevelFixture(kKindTr1).bytes);
    LevelObjects o;
    o.kind = kKindTr1;
    const struct {
        // Light and camera carry type 0 like the first item, so their own colours below show that
        // the kind is looked at before the type.
        ObjectKind kind;
        int column, row, type;
    } placed[] = {{ObjectKind::Item, 3, 3, 0},    {ObjectKind::Item, 7, 7, 7},   {ObjectKind::Item, 5, 2, 93},
                  {ObjectKind::Item, 2, 8, 55},   {ObjectKind::Light, 5, 5, 0},  {ObjectKind::Camera, 8, 3, 0}};
    // Each object is built against the set placed so far and must be accepted, or a missing colour
    // below could mean a refused object instead of a drawing fault.
    for (const auto& x : placed)
        ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, x.kind, 1, x.column, x.row, int16_t(x.type))).done);
    SaveItemsFileObjects(items, o, *p, kKindTr1);

    for (const char* mode : {"wire", "solid"}) {
        SCOPED_TRACE(mode);
        const std::string png = dir.file(std::string(mode) + ".png");
        Outcome r = RunCli({"render", project, "1", png, "--mode", mode, "--size", "320x240", "--items", items,
                            "--base", base});
        ASSERT_EQ(r.code, 0) << r.err;
        const test::Picture pic = test::DecodePng(ReadWholeFile(png));
        EXPECT_GT(pic.Count(255, 140, 0), 20);    // Lara
        EXPECT_GT(pic.Count(230, 30, 30), 20);    // a wolf
        EXPECT_GT(pic.Count(40, 200, 255), 20);   // a medipack
        EXPECT_GT(pic.Count(160, 80, 255), 20);   // a switch
        EXPECT_GT(pic.Count(255, 255, 150), 10);  // the light
        EXPECT_GT(pic.Count(0, 200, 120), 10);    // the camera
    }
    // Without --items nothing of them is drawn.
    const std::string plain = dir.file("plain.png");
    ASSERT_EQ(RunCli({"render", project, "1", plain, "--size", "320x240"}).code, 0);
    // Orange stands for all the markers here; it was present in both pictures made with the items
    // file.
    EXPECT_EQ(test::DecodePng(ReadWholeFile(plain)).Count(255, 140, 0), 0);
    // A refused items file ends the command with its reason.
    WriteFileReplacing(items, std::vector<uint8_t>(30, 'x'));
    Outcome bad = RunCli({"render", project, "1", plain, "--items", items, "--base", base});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("not an items file"), std::string::npos) << bad.err;
}

// With --items a dark room is drawn lit by the file's light: the half of the picture with the light
// (in the room's first columns, on the left of the centred view) is brighter than the other half;
// without the light both halves are alike.
TEST_F(CliRender, TheItemsFilesLightsLightTheRoom) {
    EditorRoom& r = p->room(1);
    for (int k = 0; k < r.sector_count(); ++k) {
        // With the same value on every floor and ceiling corner, a difference between the halves
        // can come only from the items file.
        std::fill(std::begin(r.sectors[k].floor_lights), std::end(r.sectors[k].floor_lights), 28);
        std::fill(std::begin(r.sectors[k].ceiling_lights), std::end(r.sectors[k].ceiling_lights), 28);
    }
    // SetUp saved the room before its lights were changed, and the command reads the file.
    SaveProject(*p, project);
    const std::string base = dir.file("base.phd");
    WriteFileReplacing(base, test::MakeLevelFixture(kKindTr1).bytes);
    // Renders the room and returns the summed grey values of the left and right half. Both calls
    // pass an items file, an empty one when with_light is false, so the light is the only thing
    // that differs between them.
    auto halves = [&](bool with_light) {
        LevelObjects o;
        o.kind = kKindTr1;
        if (with_light) {
            // Column 2 of the room's 10 puts the light well off the middle, which the comparison
            // of the halves needs.
            LevelObject light = ObjectOnSector(o, *p, ObjectKind::Light, 1, 2, 5);
            SetLightIntensity(light, kKindTr1, 8191);
            SetLightFade(light, kKindTr1, 5000);
            EXPECT_TRUE(PlaceObject(o, *p, light).done);
        }
        const std::string items = dir.file("lit.itm"), png = dir.file("lit.png");
        SaveItemsFileObjects(items, o, *p, kKindTr1);
        Outcome out = RunCli({"render", project, "1", png, "--mode", "solid", "--size", "320x240", "--items", items,
                              "--base", base});
        EXPECT_EQ(out.code, 0) << out.err;
        const test::Picture pic = test::DecodePng(ReadWholeFile(png));
        long left = 0, right = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                // Three bytes per pixel, row after row: in a picture 320 wide, x = 10 and y = 2
                // give (2 * 320 + 10) * 3 = 1950.
                const std::size_t i = (std::size_t(y) * std::size_t(pic.width) + std::size_t(x)) * 3;
                // Grey faces only: markers and grid lines are coloured.
                if (pic.rgb[i] != pic.rgb[i + 1] || pic.rgb[i] != pic.rgb[i + 2]) continue;
                (x < pic.width / 2 ? left : right) += pic.rgb[i];
            }
        return std::pair<long, long>(left, right);
    };
    const auto [lit_left, lit_right] = halves(true);
    const auto [dark_left, dark_right] = halves(false);
    // The left half must be more than one and a half times as bright: for 1000 on the right, above
    // 1500.
    EXPECT_GT(lit_left, lit_right * 3 / 2);
    // The halves may differ by up to a quarter of the left sum. The added 1 keeps the limit above
    // zero for an all-black picture, which the next check then reports.
    EXPECT_LT(std::abs(dark_left - dark_right), dark_left / 4 + 1);
    EXPECT_GT(dark_left, 0);
}

// The picture lights the room as the project's lighting builds it: with its ambient occlusion on,
// the grey faces come out darker than without it (and lit by the same light otherwise).
TEST_F(CliRender, TheProjectsLightingLightsThePicture) {
    const std::string base = dir.file("base.phd"), items = dir.file("lit.itm");
    WriteFileReplacing(base, test::MakeLevelFixture(kKindTr1).bytes);
    LevelObjects o;
    o.kind = kKindTr1;
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Light, 1, 5, 5)).done);
    SaveItemsFileObjects(items, o, *p, kKindTr1);
    auto grey_sum = [&](uint8_t flags) {
        p->lighting_flags = flags;
        p->occlusion_percent = 100;
        SaveProject(*p, project);
        const std::string png = dir.file("lit.png");
        Outcome out = RunCli({"render", project, "1", png, "--mode", "solid", "--size", "320x240", "--items", items,
                              "--base", base});
        EXPECT_EQ(out.code, 0) << out.err;
        const test::Picture pic = test::DecodePng(ReadWholeFile(png));
        long sum = 0;
        for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += 3)
            if (pic.rgb[i] == pic.rgb[i + 1] && pic.rgb[i] == pic.rgb[i + 2]) sum += pic.rgb[i];
        return sum;
    };
    const long plain = grey_sum(0), occluded = grey_sum(kLightingOcclusion);
    EXPECT_GT(plain, 0);
    EXPECT_LT(occluded, plain * 95 / 100);
}

}  // namespace
}  // namespace vm
