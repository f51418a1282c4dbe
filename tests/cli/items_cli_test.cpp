// vaultmason-cli items: the objects of an items file, one a line, and a refused file's reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "level/level.h"
#include "level/level_file.h"
#include "cli/commands.h"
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

// Gives each test a saved project with two rooms, a base level and the path of an items file.
// `dir` comes first because the paths below it are built from it.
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
        // Only the name is set here; a test that wants this file has to write it. A test that
        // changes `p` must also save the project again, since the commands read it from disk.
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
        items + " (Tomb Raider 2): 2 items, 1 lights, 1 cameras, 0 static meshes, 0 sound sources\n"
        "1  type 0 Lara  room 1  column 4 row 2  height 0  angle 90  flags 0x3F00 (activation 31, invisible)\n"
        "2  type 999 Obiekt #999  room 2  column 2 row 3  height 256  angle 0  flags 0x0000\n"
        "lights:\n"
        "1  room 2  column 2 row 2  height 1536  intensity 8191  fade 4096\n"
        "cameras:\n"
        "1  room 1  column 3 row 3  height 1536  flags 0x0000\n"
        "static meshes:\n"
        "sound sources:\n";
    EXPECT_EQ(r.out, expected);

    // A light kept to its own room says so.
    for (LevelObject& x : o.objects) x.own_room = x.kind == ObjectKind::Light;
    SaveItemsFileObjects(items, o, *p, kKindTr2);
    const test::Outcome kept = RunCli({"items", project_path});
    ASSERT_EQ(kept.code, 0) << kept.err;
    EXPECT_NE(kept.out.find("1  room 2  column 2 row 2  height 1536  intensity 8191  fade 4096  own room only\n"),
              std::string::npos)
        << kept.out;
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
        items + " (Tomb Raider 3): 0 items, 2 lights, 0 cameras, 0 static meshes, 0 sound sources\n"
        "lights:\n"
        "1  room 2  column 2 row 2  height 1536  intensity 7044  fade 2560  colour 255,129,0\n"
        "2  room 2  column 3 row 3  height 1536  sun, direction 4096,-16384,2048  colour 10,20,30\n"
        "cameras:\n"
        "static meshes:\n"
        "sound sources:\n";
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
    // Kept whole: a trigger before a kill (read, in an order the editor does not write), and a
    // function no game reads.
    SectorTriggers order;
    order.room = 2, order.column = 2, order.row = 2;
    order.verbatim = KeptWords({0x0004, 0x3E00, 0x9C00, 0x8005});
    SectorTriggers unread;
    unread.room = 2, unread.column = 3, unread.row = 2;
    unread.verbatim = KeptWords({0x801F, 0x0000});
    o.triggers = {wake, end, order, unread};
    SaveItemsFileObjects(items, o, *p, kKindTr2);

    const test::Outcome r = RunCli({"triggers", project_path});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        items + " (Tomb Raider 2): 2 triggers on 4 sectors\n"
        "room 2  column 1 row 2  pad timer 0 once mask 31: activate item 2 [Obiekt #999], camera 1 (timer 5 once)\n"
        "room 1  column 3 row 4  switch item 1 [Lara] timer 30 mask 31: end level\n"
        "room 1  column 3 row 4  kept: 1 other floor-data entries\n"
        "room 2  column 2 row 2  kept as read: 4 words, entries in an order the editor does not write (a trigger "
        "before other entries)\n"
        "room 2  column 3 row 2  kept as read: 2 words the editor cannot read\n";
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
    // The third case passes the same bad items file, yet the missing base level is what gets
    // reported, so the base is looked for before the items' rooms are checked. Refused files give
    // 1 and a missing argument gives 2.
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

namespace vm {
namespace {

// place and alternate: one object added through the editor's commands, a room's alternate made.
struct CliPlace : CliItems {
    void SetUp() override {
        CliItems::SetUp();
        // A base whose sound 5 has a sample (the fixture's map names none).
        auto level = NewLevel();
        ASSERT_EQ(LoadLevel(base, *level), kLevelDone);
        StoreU16(level->sound_map.data() + 10, 0);
        WriteFileReplacing(base, EncodeLevel(*level, kKindTr2, base));
        for (int n = 1; n <= 2; ++n)
            for (int k = 0; k < p->room(n).sector_count(); ++k) {
                p->room(n).tr_sectors[k].floor = 0;
                p->room(n).tr_sectors[k].ceiling = 3;
                p->room(n).sectors[k].floor_shape = p->room(n).sectors[k].ceiling_shape = 0;
            }
        p->room(1).tr_sectors[SectorOffset(6, 5, 5)].floor = 3;  // a wall
        SaveProject(*p, project_path);
    }
};

TEST_F(CliPlace, PlacesEachKindAndPrintsItsLine) {
    struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"static:3", "1:3:3"}, "1  mesh 3  room 1  column 3 row 3  height 0  angle 0  intensity 4096,4096\n"},
        {{"static:3", "1:3:4", "--angle", "270", "--height", "1"},
         "2  mesh 3  room 1  column 3 row 4  height 256  angle 270  intensity 4096,4096\n"},
        {{"sound:5", "2:2:2"}, "1  sound 5  room 2  column 2 row 2  height 1536  flags 0x00C0 (plays unflipped, flipped)\n"},
        {{"light", "2:3:3"}, "1  room 2  column 3 row 3  height 1536  intensity 8191  fade 4096\n"},
        {{"camera", "1:2:2", "--height", "2"}, "1  room 1  column 2 row 2  height 512  flags 0x0000\n"},
        {{"item:Lara", "1:4:2", "--angle", "90"}, "1  type 0 Lara  room 1  column 4 row 2  height 0  angle 90  flags 0x0000\n"},
    };
    for (const auto& c : cases) {
        cli::Args args = {"place", project_path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::Outcome r = RunCli(args);
        EXPECT_EQ(r.code, 0) << c.args[0] << ": " << r.err;
        EXPECT_EQ(r.out, c.line);
    }
    const test::Outcome listed = RunCli({"items", project_path});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.out.find("1 items, 1 lights, 1 cameras, 2 static meshes, 1 sound sources\n"), std::string::npos)
        << listed.out;
    EXPECT_NE(listed.out.find("static meshes:\n1  mesh 3  room 1  column 3 row 3"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("sound sources:\n1  sound 5  room 2"), std::string::npos) << listed.out;
    EXPECT_EQ(ItemsFileVersion(ReadWholeFile(items)), 2);
}

TEST_F(CliPlace, RefusesWhatTheEditorRefusesAndChangesNothing) {
    ASSERT_EQ(RunCli({"place", project_path, "static:3", "1:3:3"}).code, 0);
    const std::vector<uint8_t> before = ReadWholeFile(items);
    struct {
        std::vector<std::string> args;
        int code;
        std::string says;
    } cases[] = {
        {{"static:4", "1:3:3"}, 1, "numerze 4"},
        {{"sound:6", "1:3:3"}, 1, "dźwięku o numerze 6"},
        {{"static:3", "1:3:3", "--angle", "45"}, 1, "90°"},
        {{"light", "1:3:3", "--angle", "90"}, 1, "only items and static meshes"},
        {{"static:3", "1:5:5"}, 1, "ściana"},
        {{"item:999", "1:3:3"}, 1, "nie jest modelem"},
        {{"item:Nobody", "1:3:3"}, 2, "no type"},
        {{"tree", "1:3:3"}, 2, "not an object"},
        {{"static:3", "9:1:1"}, 2, "rooms 1 to 2"},
        {{"static:3", "1:99:1"}, 2, "columns 1 to"},
        {{"static:3", "1-3-3"}, 2, "ROOM:COLUMN:ROW"},
        {{"static:3", "1:3:3", "--height", "x"}, 2, "whole number"},
    };
    for (const auto& c : cases) {
        cli::Args args = {"place", project_path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::Outcome r = RunCli(args);
        EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args[1];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(ReadWholeFile(items), before) << c.args[0];
    }
}

TEST_F(CliPlace, AnItemsFileGivenIsMadeWhenMissing) {
    const std::string other = dir.file("other.itm");
    const test::Outcome r = RunCli({"place", project_path, "light", "1:2:2", "--items", other});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(items));
    EXPECT_EQ(ItemsFileVersion(ReadWholeFile(other)), 1);  // no sound sources: the original layout
}

TEST_F(CliPlace, AlternateCopiesTheRoomAndRefusesAnAlternatesAlternate) {
    ASSERT_EQ(RunCli({"place", project_path, "static:3", "1:3:3"}).code, 0);
    const std::string out_path = dir.file("flip.vlt");
    const test::Outcome r = RunCli({"alternate", project_path, "1", out_path});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("room 3 is room 1's alternate"), std::string::npos) << r.out;
    auto flipped = cli::ReadProject(out_path, std::cerr);
    ASSERT_TRUE(flipped);
    ASSERT_EQ(flipped->room_count, 3);
    EXPECT_EQ(flipped->room(3).pos_x, flipped->room(1).pos_x);
    EXPECT_EQ(flipped->room(3).pos_z, flipped->room(1).pos_z);
    const LevelObjects o = LoadItemsFileObjects(dir.file("flip.itm"), *flipped, kKindTr2);
    EXPECT_EQ(AlternateOf(o, 1), 3);
    EXPECT_EQ(AlternateOf(o, 3), 0);
    EXPECT_EQ(CountStatics(o, 3), 1);
    // The input project and its items file are left as they were.
    EXPECT_EQ(cli::ReadProject(project_path, std::cerr)->room_count, 2);

    const test::Outcome again = RunCli({"alternate", out_path, "3", dir.file("flip2.vlt")});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("alternatywą pomieszczenia 1"), std::string::npos) << again.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("flip2.vlt")));
    EXPECT_EQ(RunCli({"alternate", project_path, "7", dir.file("x.vlt")}).code, 2);
    EXPECT_EQ(RunCli({"alternate", project_path, "1", project_path}).code, 1);
}

}  // namespace
}  // namespace vm
