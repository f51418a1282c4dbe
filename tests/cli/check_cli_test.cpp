// vaultmason-cli check: a table of projects with one known problem each, and a clean one, checked
// through the command line; the JSON form; nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "compile/problem.h"
#include "level/level.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Ed;
using test::RunCli;
using test::Tr;

constexpr int16_t kDog = 15, kSwitch = 104;

// Two rooms of 6 x 6 sectors apart from each other (the outer ring wall, the inside open, three
// blocks high), a Tomb Raider 2 base level with Lara's, the dog's and the switch's models, and an
// items file with Lara in room 1 at column 3, row 3, where the check's case adds its own.
struct CheckSetup {
    test::TempDir dir;
    std::string project_path = dir.file("p.vlt");
    std::string items = dir.file("objects.itm");
    ProjectPtr p = NewProject();
    LevelObjects o;

    CheckSetup() {
        test::WriteFloorDat(dir.path().string());
        auto base = NewLevel();
        test::WriteBaseLevel(kKindTr2, dir.file("fixture.tr2"));
        EXPECT_EQ(LoadLevel(dir.file("fixture.tr2"), *base), kLevelDone);
        for (const int16_t type : {kDog, kSwitch}) {
            base->moveables[base->num_moveables] = base->moveables[0];
            StoreU32(base->moveables[base->num_moveables].data(), uint32_t(type));
            ++base->num_moveables;
        }
        EXPECT_EQ(SaveLevel(*base, dir.file("base.tr2")), kLevelDone);
        test::MakeBuildRoom(*p, 1, 6, 6);
        test::MakeBuildRoom(*p, 2, 6, 6);
        p->current_room = 1;
        p->base_level_path.set(dir.file("base.tr2"));
        p->output_level_path.set(dir.file("out.tr2"));
        p->items_file_path.set(items);
        o.kind = kKindTr2;
        EXPECT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 1, 3, 3, 0)).done);
    }
    test::Outcome Check(std::vector<std::string> more = {}) {
        SaveProject(*p, project_path);
        SaveItemsFileObjects(items, o, *p, kKindTr2);
        cli::Args a = {"check", project_path, "--data-dir", dir.path().string()};
        a.insert(a.end(), more.begin(), more.end());
        return RunCli(a);
    }
};

Trigger EndLevel(uint8_t type, uint16_t item = 0) {
    Trigger t;
    t.type = type;
    t.item = item;
    t.actions = {{kActionEndLevel, 0, 0}};
    return t;
}

void AddTriggers(LevelObjects& o, int room, int column, int row, std::vector<Trigger> triggers) {
    SectorTriggers s;
    s.room = room, s.column = column, s.row = row;
    s.triggers = std::move(triggers);
    o.triggers.push_back(s);
}

// The codes of the check's lines, in order.
std::vector<std::string> LineCodes(const std::string& out) {
    std::vector<std::string> codes;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        const std::size_t from = line.find("  ") + 2;
        codes.push_back(line.substr(from, line.find("  ", from) - from));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return codes;
}

TEST(CliCheck, EachProjectShowsItsOneProblemWithItsPlace) {
    struct Case {
        const char* name;
        std::function<void(CheckSetup&)> make;
        const char* line;  // the one line expected, up to its text ("" for none)
        int code;
    };
    const Case cases[] = {
        {"clean", [](CheckSetup&) {}, "", 0},
        {"a link to a room that is not there", [](CheckSetup& s) { Tr(s.p->room(1), 3, 4).room_below = 7; },
         "error  link-room  room 1  column 3  row 4  -  ", 1},
        {"a side passage with no portal view",
         [](CheckSetup& s) {
             s.p->room(2).pos_x = s.p->room(1).pos_x + 5;  // room 2's column 1 is room 1's column 6
             Ed(s.p->room(1), 6, 3).portal_mark = 2;
             Tr(s.p->room(1), 6, 3).room_above = 1;
             Ed(s.p->room(2), 1, 3).portal_mark = 2;
             Tr(s.p->room(2), 1, 3).room_above = 0;
             Tr(s.p->room(1), 6, 3).floor = Tr(s.p->room(2), 1, 3).floor = 0;
             Tr(s.p->room(1), 6, 3).ceiling = Tr(s.p->room(2), 1, 3).ceiling = 3;
             test::AddView(s.p->room(2), 3, 1, 1, 1, 3, 1);  // room 2 sees room 1, room 1 not room 2
         },
         "warning  link-without-view  room 1  column 6  row 3  -  ", 0},
        {"an item in a wall",
         [](CheckSetup& s) { s.o.objects.push_back(ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 1, 2, kDog)); },
         "error  item-in-wall  room 2  column 1  row 2  item 2  ", 1},
        {"two Laras",
         [](CheckSetup& s) { ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 3, 3, 0)).done); },
         "error  two-laras  -  -  -  item 2  ", 1},
        {"a dog in a room Lara cannot be reached from",
         [](CheckSetup& s) { ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 4, 3, kDog)).done); },
         "warning  cannot-reach-lara  room 2  column 4  row 3  item 2  ", 0},
        {"a switch trigger away from its switch",
         [](CheckSetup& s) {
             ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 1, 4, 4, kSwitch)).done);
             AddTriggers(s.o, 1, 2, 3, {EndLevel(kTriggerSwitch, 1)});
         },
         "warning  switch-apart  room 1  column 2  row 3  item 2  ", 0},
        {"an item in an alternate room",
         [](CheckSetup& s) {
             ASSERT_TRUE(LinkAlternate(s.o, *s.p, 1, 2).done);
             ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 4, 3, kSwitch)).done);
         },
         "warning  item-in-alternate  room 2  column 4  row 3  item 2  ", 0},
        {"a creature in an alternate room: warned once, not also as unable to reach Lara",
         [](CheckSetup& s) {
             ASSERT_TRUE(LinkAlternate(s.o, *s.p, 1, 2).done);
             ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 4, 3, kDog)).done);
         },
         "warning  item-in-alternate  room 2  column 4  row 3  item 2  ", 0},
        {"a trigger on a wall sector", [](CheckSetup& s) { AddTriggers(s.o, 1, 1, 3, {EndLevel(kTriggerPad)}); },
         "warning  trigger-in-wall  room 1  column 1  row 3  -  ", 0},
        {"two triggers on one sector",
         [](CheckSetup& s) { AddTriggers(s.o, 1, 4, 2, {EndLevel(kTriggerPad), EndLevel(kTriggerPlain)}); },
         "warning  several-triggers  room 1  column 4  row 2  -  ", 0},
        {"rooms in one place without a portal", [](CheckSetup& s) { s.p->room(2).pos_x = s.p->room(1).pos_x + 2; },
         "warning  rooms-overlap  room 1  column 4  row 2  -  ", 0},
        {"a floor through its ceiling",
         [](CheckSetup& s) {
             Ed(s.p->room(1), 4, 4).floor_shape = 1;
             Ed(s.p->room(1), 4, 4).ceiling_shape = 1;
             Tr(s.p->room(1), 4, 4).ceiling = 1;
         },
         "warning  floor-above-ceiling  room 1  column 4  row 4  -  ", 0},
        {"an action naming an item that is not there",
         [](CheckSetup& s) {
             Trigger t = EndLevel(kTriggerPad);
             t.actions = {{kActionItem, 7, 0}};
             AddTriggers(s.o, 1, 4, 2, {t});
         },
         "error  missing-item  room 1  column 4  row 2  item 8  ", 1},
        {"a camera action naming a camera that is not there",
         [](CheckSetup& s) {
             Trigger t = EndLevel(kTriggerPad);
             t.actions = {{kActionCamera, 2, 0}};
             AddTriggers(s.o, 1, 4, 2, {t});
         },
         "error  missing-camera  room 1  column 4  row 2  -  ", 1},
        {"an item of a type the base level has no model for",
         [](CheckSetup& s) { ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 1, 4, 3, 16)).done); },
         "error  missing-model  room 1  column 4  row 3  item 2  ", 1},
        {"fourteen lights of fifteen in a room",
         [](CheckSetup& s) {
             for (int i = 0; i < 14; ++i)
                 ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Light, 1, 2 + i % 4, 2 + i / 4)).done);
         },
         "warning  limit-lights-in-a-room  room 1  -  -  -  lights in a room: 14 / 15 in room 1, near the limit", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckSetup s;
        c.make(s);
        const test::Outcome r = s.Check();
        EXPECT_EQ(r.code, c.code) << r.out << r.err;
        // The problems list names each check in the window's language.
        for (const std::string& code : LineCodes(r.out)) EXPECT_TRUE(ProblemHasTitle(code)) << code;
        if (std::string(c.line).empty()) {
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(r.out.substr(0, std::string(c.line).size()), c.line) << r.out;
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;  // that one problem only
        }
        EXPECT_FALSE(std::filesystem::exists(s.dir.file("out.tr2")));  // nothing written
    }
}

TEST(CliCheck, ARefusalHidesNothingElse) {
    struct Case {
        const char* name;
        std::function<void(CheckSetup&)> make;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"an item in a wall, the lights near their limit and a dog that never reaches Lara",
         [](CheckSetup& s) {
             s.o.objects.push_back(ObjectOnSector(s.o, *s.p, ObjectKind::Item, 1, 1, 2, kDog));
             ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 4, 3, kDog)).done);
             for (int i = 0; i < 14; ++i)
                 ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Light, 1, 2 + i % 4, 2 + i / 4)).done);
         },
         {"item-in-wall", "limit-lights-in-a-room", "cannot-reach-lara"}},
        {"two Laras and an action naming an item that is not there",
         [](CheckSetup& s) {
             ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 3, 3, 0)).done);
             Trigger t = EndLevel(kTriggerPad);
             t.actions = {{kActionItem, 7, 0}};
             AddTriggers(s.o, 1, 4, 2, {t});
         },
         {"two-laras", "missing-item"}},
        {"an action naming an item that is not there and a trigger on a wall",
         [](CheckSetup& s) {
             Trigger t = EndLevel(kTriggerPad);
             t.actions = {{kActionItem, 7, 0}};
             AddTriggers(s.o, 1, 4, 2, {t});
             AddTriggers(s.o, 1, 1, 3, {EndLevel(kTriggerPad)});
         },
         {"missing-item", "trigger-in-wall"}},
        {"no base level, a floor through its ceiling",
         [](CheckSetup& s) {
             s.p->base_level_path.set(s.dir.file("none.tr2"));
             Ed(s.p->room(1), 4, 4).floor_shape = 1;
             Ed(s.p->room(1), 4, 4).ceiling_shape = 1;
             Tr(s.p->room(1), 4, 4).ceiling = 1;
         },
         {"build", "floor-above-ceiling"}},
        {"a link to a room that is not there, a side link with no view",
         [](CheckSetup& s) {
             Tr(s.p->room(1), 3, 4).room_below = 7;
             Ed(s.p->room(1), 6, 3).portal_mark = 2;
             Tr(s.p->room(1), 6, 3).room_above = 1;
         },
         {"link-room"}},  // the links of a project that names rooms it lacks are left to that
        {"no base level, a side link with no view",
         [](CheckSetup& s) {
             s.p->base_level_path.set("");
             Ed(s.p->room(1), 6, 3).portal_mark = 2;
             Tr(s.p->room(1), 6, 3).room_above = 1;
         },
         {"build", "link-without-view"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckSetup s;
        c.make(s);
        const test::Outcome r = s.Check();
        EXPECT_EQ(r.code, 1) << r.out << r.err;
        EXPECT_EQ(LineCodes(r.out), c.codes) << r.out;
        for (const std::string& code : c.codes) EXPECT_TRUE(ProblemHasTitle(code)) << code;
        EXPECT_FALSE(std::filesystem::exists(s.dir.file("out.tr2")));
    }
}

// The build itself still stops at its first refusal and writes nothing.
TEST(CliCheck, TheBuildStillStopsAtARefusal) {
    CheckSetup s;
    s.o.objects.push_back(ObjectOnSector(s.o, *s.p, ObjectKind::Item, 1, 1, 2, kDog));
    ASSERT_TRUE(PlaceObject(s.o, *s.p, ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 4, 3, kDog)).done);
    SaveProject(*s.p, s.project_path);
    SaveItemsFileObjects(s.items, s.o, *s.p, kKindTr2);
    const test::Outcome r = RunCli({"build", s.project_path, "--data-dir", s.dir.path().string()});
    EXPECT_NE(r.code, 0);
    EXPECT_NE((r.out + r.err).find("stands in a wall"), std::string::npos) << r.out << r.err;
    EXPECT_EQ((r.out + r.err).find("can never reach Lara"), std::string::npos) << r.out << r.err;
    EXPECT_FALSE(std::filesystem::exists(s.dir.file("out.tr2")));
}

TEST(CliCheck, JsonGivesTheFieldsAndTheCountsGoToErr) {
    CheckSetup s;
    s.o.objects.push_back(ObjectOnSector(s.o, *s.p, ObjectKind::Item, 2, 1, 2, kDog));
    const test::Outcome r = s.Check({"--json"});
    EXPECT_EQ(r.code, 1);
    const std::string head =
        "[\n {\"severity\": \"error\", \"code\": \"item-in-wall\", \"room\": 2, \"column\": 1, \"row\": 2, \"object\": 2, ";
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_NE(r.out.find("\"text\": \"The level was not built: item 2 (Dog) stands in a wall: Room 2 \\\"Room 2\\\""),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - 4), "}\n]\n");
    EXPECT_NE(r.err.find(": 1 error, 0 warnings, 0 notes"), std::string::npos) << r.err;

    CheckSetup clean;
    const test::Outcome none = clean.Check({"--json"});
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.out, "[]\n");
}

TEST(CliCheck, OptionsAndWrongCalls) {
    CheckSetup s;
    // --items names another file: here one with a dog in a wall.
    LevelObjects other = s.o;
    other.objects.push_back(ObjectOnSector(other, *s.p, ObjectKind::Item, 2, 1, 2, kDog));
    const std::string other_path = s.dir.file("other.itm");
    SaveItemsFileObjects(other_path, other, *s.p, kKindTr2);
    EXPECT_EQ(s.Check().code, 0);
    test::Outcome r = s.Check({"--items", other_path});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("item-in-wall"), std::string::npos) << r.out;
    // --base names a level that is not there: the build's own message.
    r = s.Check({"--base", s.dir.file("none.tr2")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("error  build  -  -  -  -  Base Level file " + s.dir.file("none.tr2") + " not found"), std::string::npos)
        << r.out;
    for (const cli::Args& wrong : {cli::Args{"check"}, cli::Args{"check", s.project_path, "--items"},
                                   cli::Args{"check", s.project_path, "--frob"}}) {
        const test::Outcome o = RunCli(wrong);
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find("usage: vaultmason-cli check"), std::string::npos) << o.err;
    }
    EXPECT_EQ(RunCli({"check", s.dir.file("none.vlt")}).code, 1);
}

}  // namespace
}  // namespace vm
