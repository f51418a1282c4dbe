// vaultmason-cli items: the objects of an items file, one a line, and a refused file's reason.
#include <gtest/gtest.h>

#include "level/level.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/cli_run.h"
#include "support/level_fixture.h"
#include "support/project_fixture.h"
#include "support/side_files_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::RunCli;

struct CliItems : ::testing::Test {
    test::TempDir dir;
    ProjectPtr p = NewProject();
    std::string project_path = dir.file("p.vlt");
    std::string base = dir.file("base.tr2");
    std::string items = dir.file("objects.itm");

    void SetUp() override {
        WriteFileReplacing(base, test::MakeLevelFixture(kKindTr2).bytes);
        test::FillRoom(*p, 1, 6, 8, "Hall");
        test::FillRoom(*p, 2, 4, 4, "Side");
        p->base_level_path.set(base);
        p->items_file_path.set(items);
        SaveProject(*p, project_path);
    }
};

TEST_F(CliItems, ListsItemsLightsAndCameras) {
    // Flat rooms three blocks high; Lara's sector one block up.
    for (int n = 1; n <= 2; ++n)
        for (int k = 0; k < p->room(n).sector_count(); ++k) {
            p->room(n).tr_sectors[k].floor = 0;
            p->room(n).sectors[k].floor_shape = p->room(n).sectors[k].ceiling_shape = 0;
        }
    p->room(1).tr_sectors[SectorOffset(6, 4, 2)].floor = 1;
    SaveProject(*p, project_path);
    LevelObjects o;
    o.kind = kKindTr2;
    LevelObject lara = ObjectOnSector(o, *p, ObjectKind::Item, 1, 4, 2, 0);
    lara.angle = AngleFromDegrees(90);
    lara.flags = kItemActivationMask | kItemInvisible;
    ASSERT_TRUE(PlaceObject(o, *p, lara).done);
    LevelObject wolf = ObjectOnSector(o, *p, ObjectKind::Item, 2, 2, 3, 999);
    wolf.y -= 256;
    ASSERT_TRUE(PlaceObject(o, *p, wolf).done);
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Light, 2, 2, 2)).done);
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Camera, 1, 3, 3)).done);
    SaveItemsFileObjects(items, o, *p, kKindTr2);

    const test::Outcome r = RunCli({"items", project_path});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        items + " (Tomb Raider 2): 2 items, 1 lights, 1 cameras\n"
        "1  type 0 Lara  room 1  column 4 row 2  height 0  angle 90  flags 0x3F00 (activation 31, invisible)\n"
        "2  type 999 Obiekt #999  room 2  column 2 row 3  height 256  angle 0  flags 0x0000\n"
        "lights:\n"
        "1  room 2  column 2 row 2  height 1536  intensity 8191  fade 4096\n"
        "cameras:\n"
        "1  room 1  column 3 row 3  height 1536  flags 0x0000\n";
    EXPECT_EQ(r.out, expected);
}

// Tomb Raider 3 lights are listed with their intensity and fade (a point light's 32-bit words at
// record offsets 16 and 20) and their colour; a sun with its direction instead.
TEST_F(CliItems, ListsTombRaider3LightsWithIntensityFadeAndColour) {
    const std::string base3 = dir.file("base3.tr2");
    WriteFileReplacing(base3, test::MakeLevelFixture(kKindTr3).bytes);
    p->base_level_path.set(base3);
    for (int k = 0; k < p->room(2).sector_count(); ++k) {
        p->room(2).tr_sectors[k].floor = 0;
        p->room(2).sectors[k].floor_shape = p->room(2).sectors[k].ceiling_shape = 0;
    }
    SaveProject(*p, project_path);
    LevelObjects o;
    o.kind = kKindTr3;
    LevelObject point = ObjectOnSector(o, *p, ObjectKind::Light, 2, 2, 2);
    point.light = {255, 129, 0, 0, 0x84, 0x1B, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00};  // 7044, 2560
    ASSERT_TRUE(PlaceObject(o, *p, point).done);
    LevelObject sun = ObjectOnSector(o, *p, ObjectKind::Light, 2, 3, 3);
    sun.light = {10, 20, 30, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0x00, 0x00};  // 4096, -16384, 2048
    ASSERT_TRUE(PlaceObject(o, *p, sun).done);
    SaveItemsFileObjects(items, o, *p, kKindTr3);

    const test::Outcome r = RunCli({"items", project_path});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        items + " (Tomb Raider 3): 0 items, 2 lights, 0 cameras\n"
        "lights:\n"
        "1  room 2  column 2 row 2  height 1536  intensity 7044  fade 2560  colour 255,129,0\n"
        "2  room 2  column 3 row 3  height 1536  sun, direction 4096,-16384,2048  colour 10,20,30\n"
        "cameras:\n";
    EXPECT_EQ(r.out, expected);
}

TEST_F(CliItems, TriggersListsEachTriggerWithItsActions) {
    for (int n = 1; n <= 2; ++n)
        for (int k = 0; k < p->room(n).sector_count(); ++k) {
            p->room(n).tr_sectors[k].floor = 0;
            p->room(n).sectors[k].floor_shape = p->room(n).sectors[k].ceiling_shape = 0;
        }
    SaveProject(*p, project_path);
    LevelObjects o;
    o.kind = kKindTr2;
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 1, 4, 2, 0)).done);
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 2, 2, 3, 999)).done);
    SectorTriggers wake;
    wake.room = 2, wake.column = 1, wake.row = 2;
    Trigger pad;
    pad.type = kTriggerPad;
    pad.once = true;
    pad.actions = {{kActionItem, 1, 0}, {kActionCamera, 0, 0x0105}};
    wake.triggers = {pad};
    SectorTriggers end;
    end.room = 1, end.column = 3, end.row = 4;
    end.kept = {{0x0005}};
    Trigger sw;
    sw.type = kTriggerSwitch;
    sw.timer = 30;
    sw.mask = 0x1F;
    sw.item = 0;
    sw.actions = {{kActionEndLevel, 0, 0}};
    end.triggers = {sw};
    o.triggers = {wake, end};
    SaveItemsFileObjects(items, o, *p, kKindTr2);

    const test::Outcome r = RunCli({"triggers", project_path});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        items + " (Tomb Raider 2): 2 triggers on 2 sectors\n"
        "room 2  column 1 row 2  pad timer 0 once mask 31: activate item 2 [Obiekt #999], camera 1 (timer 5 once)\n"
        "room 1  column 3 row 4  switch item 1 [Lara] timer 30 mask 31: end level\n"
        "room 1  column 3 row 4  kept: 1 other floor-data entries\n";
    EXPECT_EQ(r.out, expected);

    // A refused file: exit 1 with the reason.
    test::ItemsSpec contents;
    contents.items = 3;
    const std::string other = dir.file("other.itm");
    WriteFileReplacing(other, test::MakeItemsFile(kKindTr2, contents));
    const test::Outcome bad = RunCli({"triggers", project_path, other});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("item 3 lies in room 3"), std::string::npos) << bad.err;
}

TEST_F(CliItems, ARefusedFileExitsWithTheReason) {
    test::ItemsSpec contents;
    contents.items = 3;  // the third item lies in room 3, which the project lacks
    const std::string other = dir.file("other.itm");
    WriteFileReplacing(other, test::MakeItemsFile(kKindTr2, contents));
    struct Case {
        cli::Args args;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {{"items", project_path, other}, 1, "item 3 lies in room 3, the project has rooms 1 to 2"},
        {{"items", project_path, dir.file("none.itm")}, 1, "none.itm"},
        {{"items", project_path, other, "--base", dir.file("nobase.tr2")}, 1, "nobase.tr2: file not found"},
        {{"items"}, 2, "usage"},
    };
    for (const Case& c : cases) {
        const test::Outcome r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.text), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace vm
