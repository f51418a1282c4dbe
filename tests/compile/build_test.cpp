#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "compile/base_level.h"
#include "compile/build.h"
#include "level/boxes.h"
#include "level/level_check.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/side_files_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

std::string BaseName(int kind) { return kind == kKindTub ? "base.TUB" : kind == kKindTr2 || kind == kKindTr3 ? "base.TR2" : "base.PHD"; }
std::string OutName(int kind) { return kind == kKindTub ? "out.TUB" : kind == kKindTr2 || kind == kKindTr3 ? "out.TR2" : "out.PHD"; }

// A folder with floor.dat and a base level, and a project of three rooms.
struct BuildSetup {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    BuildSession session;
    BuildFiles files;
    int kind;

    explicit BuildSetup(int k = kKindTr1) : kind(k) {
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kind, dir.file(BaseName(kind)));
        files.base_level = dir.file(BaseName(kind));
        files.output = dir.file(OutName(kind));
        EditorRoom& r1 = MakeBuildRoom(*project, 1, 5, 6);
        EditorRoom& r2 = MakeBuildRoom(*project, 2, 4, 4, 30, 4);
        MakeBuildRoom(*project, 3, 3, 3);
        // Room 1: a passage into room 2, room 3 below one sector, a view of room 2, a slope.
        Ed(r1, 2, 2).portal_mark = 2;
        Tr(r1, 2, 2).room_above = 1;
        Tr(r1, 3, 3).room_below = 2;
        Ed(r1, 4, 3).floor_shape = 6;
        Tr(r1, 4, 3).floor_data_index = SlopeIndexFor(6, 0);
        test::AddView(r1, 2, 2, 2, 3, 2, 3);
        test::AddView(r2, 1, 1, 1, 2, 2, 2);
        r2.water = 1;
        project->current_room = 2;
    }
    BuildResult Build(const BuildHooks& hooks = {}) {
        return BuildLevel(*project, *level, session, files, dir.path().string(), hooks);
    }
};

std::string Joined(const BuildResult& r) {
    std::string s;
    for (const std::string& m : r.messages) s += m + "\n";
    return s;
}

TEST(BuildLevel, WritesALevelOfTheBaseKindThatReadsBackWhole) {
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        BuildSetup s(kind);
        const BuildResult r = s.Build();
        ASSERT_TRUE(r.written) << Joined(r);
        EXPECT_TRUE(r.messages.empty()) << Joined(r);
        EXPECT_TRUE(r.check.ok());
        auto back = NewLevel();
        ASSERT_EQ(LoadLevel(s.files.output, *back), kLevelDone);
        EXPECT_EQ(back->kind, kind);
        const LevelCheck check = CheckLevel(*back);
        EXPECT_TRUE(check.ok()) << (check.problems.empty() ? "" : check.problems[0]);
        ASSERT_EQ(back->num_rooms, 3);
        EXPECT_EQ(back->num_cameras, 0u);
        EXPECT_EQ(back->num_mesh_data, 2u);  // kept from the base level
        EXPECT_EQ(back->rooms[0].num_portals, 1);
        EXPECT_EQ(back->rooms[1].flags & 0x01, 0x01);
        EXPECT_GT(back->num_boxes, 0u);
        EXPECT_EQ(back->num_zone_boxes, back->num_boxes);
        EXPECT_EQ(back->num_floor_data, s.level->num_floor_data);
        // Lara in the current room (4 x 4 with a solid ring), on the open sector nearest column 4,
        // row 2: column 3, row 2, in its centre and on its floor.
        ASSERT_EQ(back->num_entities, 1u);
        const TrEntity22 lara = kind >= kKindTr2 ? NarrowEntity(back->entities24[0]) : back->entities22[0];
        EXPECT_EQ(lara.type, 0);
        EXPECT_EQ(lara.room, 1);
        EXPECT_EQ(lara.x, 20 * 1024 + 2 * 1024 + 512);
        EXPECT_EQ(lara.y, back->rooms[1].sectors[std::size_t(SectorOffset(4, 3, 2))].floor * 256);
        EXPECT_EQ(lara.z, 20 * 1024 + 1024 + 512);
        EXPECT_EQ(lara.intensity, -1);
        EXPECT_EQ(lara.angle & 0xFF00, 0);
        // The passage became a floor-data portal into room 2.
        const TrSector& passage = back->rooms[0].sectors[std::size_t(SectorOffset(5, 2, 2))];
        EXPECT_EQ(passage.room_above, kNoRoom);
        EXPECT_EQ(back->floor_data[passage.floor_data_index], 0x8001);
        EXPECT_EQ(back->floor_data[passage.floor_data_index + 1], 1);
        EXPECT_EQ(back->rooms[0].sectors[std::size_t(SectorOffset(5, 3, 3))].room_below, 2);
    }
}

TEST(BuildLevel, MessagesOfTheBuild) {
    struct Case {
        const char* name;
        void (*change)(BuildFiles&, const std::string& dir);
        const char* message;  // "" = no message
        bool written;
    };
    const Case cases[] = {
        {"blank base", [](BuildFiles& f, const std::string&) { f.base_level = "   "; }, " Please type the Base Level name ", false},
        {"missing base", [](BuildFiles& f, const std::string& d) { f.base_level = d + "/nope.phd"; }, "Base Level file {dir}/nope.phd not found", false},
        {"blank output", [](BuildFiles& f, const std::string&) { f.output = " "; }, "Please type the name of the level file to build", false},
        {"missing items", [](BuildFiles& f, const std::string& d) { f.items = d + "/x.itm"; }, "Items file {dir}/x.itm not found", true},
        {"missing meshes", [](BuildFiles& f, const std::string& d) { f.meshes = d + "/x.msh"; }, "Meshes file {dir}/x.msh not found", true},
        {"missing script", [](BuildFiles& f, const std::string& d) { f.script = d + "/x.scp"; }, "Scripting file {dir}/x.scp not found", true},
        {"blank side files", [](BuildFiles& f, const std::string&) { f.items = " "; f.meshes = "\t"; f.script = ""; }, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSetup s;
        const std::string dir = s.dir.path().string();
        c.change(s.files, dir);
        const BuildResult r = s.Build();
        std::string expect = c.message;
        if (auto at = expect.find("{dir}"); at != std::string::npos) expect.replace(at, 5, dir);
        if (expect.empty()) EXPECT_TRUE(r.messages.empty()) << Joined(r);
        else EXPECT_EQ(r.messages, std::vector<std::string>{expect});
        EXPECT_EQ(r.written, c.written);
        EXPECT_EQ(std::filesystem::exists(s.files.output), c.written);
    }
}

TEST(BuildLevel, SideFilesAndScriptGoThroughTheirSteps) {
    BuildSetup s;
    for (const char* name : {"a.itm", "a.msh", "a.scp"}) WriteFileReplacing(s.dir.file(name), std::vector<uint8_t>{1});
    s.files.items = s.dir.file("a.itm");
    s.files.meshes = s.dir.file("a.msh");
    s.files.script = s.dir.file("a.scp");

    // The real readers find no side files there; the build says so and goes on. Without a script
    // step the script is named as unused.
    BuildResult r = s.Build();
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "Items file " + s.files.items + " is not an items file; the level is built without it",
                              "Meshes file " + s.files.meshes + " is not a meshes file; the level is built without it",
                              "Scripting file " + s.files.script + " was not used: this build cannot run scripts"}));

    std::vector<std::string> calls;
    BuildHooks hooks;
    hooks.load_items = [&](TrLevel& lv, const std::string& f) {
        calls.push_back("items " + f);
        EXPECT_EQ(lv.num_cameras, 0u);  // after the build's own tables
        return 0;
    };
    hooks.load_meshes = [&](TrLevel&, const std::string& f) {
        calls.push_back("meshes " + f);
        return 1;
    };
    hooks.run_script = [&](TrLevel&, const EditorProject&, const std::string& f) {
        calls.push_back("script " + f);
        return ScriptOutcome{false, 12, "Invalid Command:->FOO(1)"};
    };
    r = s.Build(hooks);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "Meshes file " + s.files.meshes + " is not a meshes file; the level is built without it",
                              "Error at Line 12:Invalid Command:->FOO(1)"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"items " + s.files.items, "meshes " + s.files.meshes, "script " + s.files.script}));
}

TEST(BuildLevel, ReadsTheBaseLevelOnlyWhenItsNameChanges) {
    BuildSetup s;
    int reads = 0;
    BuildHooks hooks;
    hooks.base_level_read = [&](const TrLevel&) { ++reads; };
    ASSERT_TRUE(s.Build(hooks).written);
    EXPECT_EQ(reads, 1);
    s.level->num_sound_sources = 0;  // a change the build itself does not make
    // Lara's slot keeps what the build does not set: the angle's low byte and the flags.
    s.level->entities22[0].angle = int16_t(0x5A7F);
    s.level->entities22[0].flags = 0x1234;
    ASSERT_TRUE(s.Build(hooks).written);
    EXPECT_EQ(reads, 1);
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(s.files.output, *back), kLevelDone);
    EXPECT_EQ(back->num_sound_sources, 0u);
    EXPECT_EQ(back->entities22[0].angle, 0x007F);
    EXPECT_EQ(back->entities22[0].flags, 0x1234);

    std::filesystem::copy_file(s.files.base_level, s.dir.file("other.PHD"));
    s.files.base_level = s.dir.file("other.PHD");
    ASSERT_TRUE(s.Build(hooks).written);
    EXPECT_EQ(reads, 2);
    ASSERT_EQ(LoadLevel(s.files.output, *back), kLevelDone);
    EXPECT_EQ(back->num_sound_sources, 1u);
}

TEST(BuildLevel, ABaseLevelThatIsNoLevelIsNotRemembered) {
    BuildSetup s;
    std::vector<std::string> failures;
    BuildHooks hooks;
    hooks.base_level_failed = [&](const std::string& m) { failures.push_back(m); };
    ASSERT_TRUE(ReadBaseLevel(s.files.base_level, *s.level, s.session).ok);
    ASSERT_EQ(s.level->kind, kKindTr1);
    WriteFileReplacing(s.dir.file("junk.PHD"), std::vector<uint8_t>(64, 0x11));
    const std::string good = s.files.base_level;
    s.files.base_level = s.dir.file("junk.PHD");
    BuildResult r = s.Build(hooks);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.messages, std::vector<std::string>{"Base Level file " + s.files.base_level + " is not a Tomb Raider level file"});
    EXPECT_EQ(s.session.last_base_level, "");
    EXPECT_EQ(failures, r.messages);
    EXPECT_EQ(s.level->kind, 0);  // nothing of the previous base level stays

    // Cut short: the read fails with the file's name, and the next build reads it again.
    std::vector<uint8_t> bytes = ReadWholeFile(good);
    bytes.resize(bytes.size() / 2);
    WriteFileReplacing(s.dir.file("short.PHD"), bytes);
    s.files.base_level = s.dir.file("short.PHD");
    ASSERT_EQ(ReadBaseLevel(good, *s.level, s.session).message, "");
    r = s.Build(hooks);
    EXPECT_FALSE(r.written);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("short.PHD"), std::string::npos) << r.messages[0];
    EXPECT_EQ(s.session.last_base_level, "");
    // The tables read before the cut are dropped with the rest.
    EXPECT_EQ(s.level->kind, 0);
    EXPECT_EQ(s.level->num_textiles, 0u);
    EXPECT_EQ(failures.size(), 2u);
    // A name that names no file at all: the same read says so.
    const BaseLevelRead missing = ReadBaseLevel(s.dir.file("none.PHD"), *s.level, s.session);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, BaseLevelNotFoundMessage(s.dir.file("none.PHD")));
    EXPECT_FALSE(std::filesystem::exists(s.files.output));
}

TEST(BuildLevel, RefusesReferencesToRoomsThatDoNotExist) {
    struct Case {
        const char* name;
        void (*change)(EditorProject&);
        const char* message;
    };
    const Case cases[] = {
        {"room below", [](EditorProject& p) { Tr(p.room(1), 3, 2).room_below = 3; },
         "Room 1 \"Room 1\", sector column 3 row 2: the room below, room 4, does not exist"},
        {"room above", [](EditorProject& p) { Ed(p.room(3), 2, 2).portal_mark = 1; Tr(p.room(3), 2, 2).room_above = 200; },
         "Room 3 \"Room 3\", sector column 2 row 2: the room above, room 201, does not exist"},
        {"room beside", [](EditorProject& p) { Tr(p.room(1), 2, 2).room_above = 5; },
         "Room 1 \"Room 1\", sector column 2 row 2: the room beside, room 6, does not exist"},
        {"passage to none", [](EditorProject& p) { Tr(p.room(1), 2, 2).room_above = kNoRoom; },
         "Room 1 \"Room 1\", sector column 2 row 2: a side passage that names no room"},
        {"view of room 0", [](EditorProject& p) { p.room(2).portal_views[0].room = 0; },
         "Room 2 \"Room 2\", portal view 1: the room it shows, room 0, does not exist"},
        {"view past the rooms", [](EditorProject& p) { p.room(1).portal_views[0].room = 4; },
         "Room 1 \"Room 1\", portal view 1: the room it shows, room 4, does not exist"},
        {"view off the grid", [](EditorProject& p) { p.room(1).portal_views[0].column = 7; },
         "Room 1 \"Room 1\", portal view 1: column 7 row 2 lies outside the room's grid"},
        {"shape", [](EditorProject& p) { Ed(p.room(2), 1, 4).floor_shape = 40; },
         "Room 2 \"Room 2\", sector column 1 row 4: floor shape 40 is not one of the shapes 0 to 16"},
        {"Lara's room", [](EditorProject& p) { p.current_room = 0; },
         "The current room 0, where Lara starts, is not a room of the project"},
        {"no rooms", [](EditorProject& p) { p.room_count = 0; }, "The project has no rooms to build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSetup s;
        c.change(*s.project);
        const BuildResult r = s.Build();
        EXPECT_FALSE(r.written);
        ASSERT_EQ(r.messages.size(), 2u) << Joined(r);
        EXPECT_EQ(r.messages[0], "The level was not built: the project refers to things that do not exist");
        EXPECT_EQ(r.messages[1], c.message);
        EXPECT_FALSE(std::filesystem::exists(s.files.output));
        EXPECT_EQ(s.level->kind, kKindNone);  // refused before the base level was read
    }
}

TEST(BuildLevel, OutlandishNumbersFromAProjectFileDoNotBreakTheBuild) {
    BuildSetup s;
    EditorRoom& r = s.project->room(1);
    r.portal_views[0].width = 0x7FFFFFFF;
    r.portal_views[0].length = -0x7FFFFFFF;
    r.room_ambient = -1;
    s.project->current_room = 1;
    const BuildResult r1 = s.Build();
    EXPECT_TRUE(r1.written) << Joined(r1);
    EXPECT_TRUE(CheckLevel(*s.level).ok());
}

// Lara starts in the centre of the current room's sector at column 4, row 2, or of the nearest open,
// flat sector, at that sector's floor height: inside her room in every case.
TEST(BuildLevel, LaraStandsOnAnOpenFlatSectorOfHerRoom) {
    struct Case {
        const char* name;
        int nz, nx;
        void (*change)(EditorRoom&);
        int column, row;  // where she ends up
    };
    const Case cases[] = {
        {"the usual room", 5, 6, [](EditorRoom& r) { test::OpenAllSectors(r); }, 4, 2},
        {"3 x 3 with a solid ring", 3, 3, [](EditorRoom&) {}, 2, 2},
        {"a raised floor counts", 5, 6, [](EditorRoom& r) { test::OpenAllSectors(r); Tr(r, 4, 2).floor = 1; }, 4, 2},
        {"slope there", 5, 6, [](EditorRoom& r) {
             test::OpenAllSectors(r);
             Ed(r, 4, 2).floor_shape = 6;
             Tr(r, 4, 2).floor_data_index = SlopeIndexFor(6, 0);
         }, 3, 2},  // of the four nearest, the first in sector order
        {"passage and opening", 5, 6, [](EditorRoom& r) {
             test::OpenAllSectors(r);
             Tr(r, 4, 1).room_below = 0;
             Ed(r, 4, 2).portal_mark = 2;
             Tr(r, 4, 2).room_above = 0;
         }, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSetup s;
        EditorRoom& r = MakeBuildRoom(*s.project, 3, c.nz, c.nx);
        c.change(r);
        s.project->current_room = 3;
        const BuildResult b = s.Build();
        ASSERT_TRUE(b.written) << Joined(b);
        const TrRoom& room = s.level->rooms[2];
        const TrEntity22& lara = s.level->entities22[0];
        EXPECT_EQ(lara.room, 2);
        EXPECT_EQ(lara.x, room.x + (c.column - 1) * 1024 + 512);
        EXPECT_EQ(lara.z, room.z + (c.row - 1) * 1024 + 512);
        EXPECT_EQ(lara.y, room.sectors[std::size_t(SectorOffset(c.nz, c.column, c.row))].floor * 256);
        EXPECT_TRUE(b.check.ok());
    }
}

// With no sector to stand on, an items file that places Lara lets the build go on.
TEST(BuildLevel, AnItemsFilePlacingLaraReplacesHerStart) {
    BuildSetup s;
    s.project->current_room = 3;
    Tr(s.project->room(3), 2, 2).room_below = 0;
    WriteFileReplacing(s.dir.file("a.itm"), std::vector<uint8_t>{1});
    s.files.items = s.dir.file("a.itm");
    BuildHooks hooks;
    int placed = 0;
    hooks.load_items = [&](TrLevel& lv, const std::string&) {
        lv.num_entities = uint32_t(placed);
        lv.entities22[0] = {0, 0, 10 * 1024 + 2560, 0, 20 * 1024 + 2560, 0, -1, 0};
        return 0;
    };
    EXPECT_FALSE(s.Build(hooks).written) << "an items file without Lara";
    placed = 1;
    s.session = {};
    const BuildResult r = s.Build(hooks);
    EXPECT_TRUE(r.written) << Joined(r);
}

// Objects held in memory go through load_items whether or not an items file is named; without
// items_in_memory a blank or missing name leaves them out, as before.
TEST(BuildLevel, ObjectsInMemoryNeedNoItemsFile) {
    for (const std::string items : {std::string(), std::string("not-there.itm")}) {
        SCOPED_TRACE(items);
        BuildSetup s;
        s.files.items = items.empty() ? items : s.dir.file(items);
        int calls = 0;
        BuildHooks hooks;
        hooks.load_items = [&](TrLevel& lv, const std::string&) {
            ++calls;
            lv.num_entities = 0;  // no items: the build's own Lara stays
            return 0;
        };
        hooks.items_in_memory = true;
        const BuildResult r = s.Build(hooks);
        EXPECT_TRUE(r.written) << Joined(r);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(s.level->num_entities, 1u);  // Lara
        hooks.items_in_memory = false;
        s.session = {};
        calls = 0;
        const BuildResult without = s.Build(hooks);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(without.errors, !items.empty()) << Joined(without);  // a missing file is an error
    }
}

// A light that an items file brings lights its room's vertices in the written level; the rooms
// without lights keep the vertices of a build without any, and the report counts the lit room.
TEST(BuildLevel, ItemsFileLightsLightTheirRoomOnly) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        BuildSetup plain(kind);
        ASSERT_TRUE(plain.Build().written);
        auto unlit = NewLevel();
        ASSERT_EQ(LoadLevel(plain.files.output, *unlit), kLevelDone);

        BuildSetup s(kind);
        WriteFileReplacing(s.dir.file("a.itm"), std::vector<uint8_t>{1});
        s.files.items = s.dir.file("a.itm");
        BuildHooks hooks;
        hooks.load_items = [&](TrLevel& lv, const std::string&) {
            TrRoom& room = lv.rooms[0];
            uint8_t* rec = kind >= kKindTr2 ? room.lights24[0].data() : room.lights18[0].data();
            StoreU32(rec, uint32_t(room.x + 1536));
            StoreU32(rec + 4, uint32_t(-1536));
            StoreU32(rec + 8, uint32_t(room.z + 1536));
            if (kind == kKindTr3) {
                rec[12] = rec[13] = rec[14] = 255, rec[15] = 0;
                StoreU32(rec + 16, 8191), StoreU32(rec + 20, 1024);  // reaches 4 times its fade
            } else if (kind == kKindTr2) {
                StoreU16(rec + 12, 8191), StoreU16(rec + 14, 8191), StoreU32(rec + 16, 4096), StoreU32(rec + 20, 4096);
            } else {
                StoreU16(rec + 12, 8191), StoreU32(rec + 14, 4096);
            }
            room.num_lights = 1;
            lv.num_entities = 1;
            lv.entities22[0] = {0, 1, 10 * 1024 * 2 + 1536, 0, 20 * 1024 + 1536, 0, -1, 0};
            return 0;
        };
        const BuildResult r = s.Build(hooks);
        ASSERT_TRUE(r.written) << Joined(r);
        EXPECT_EQ(r.rooms_lit, 1);
        auto back = NewLevel();
        ASSERT_EQ(LoadLevel(s.files.output, *back), kLevelDone);
        const TrRoom &lit = back->rooms[0], &was = unlit->rooms[0];
        ASSERT_EQ(lit.num_vertices, was.num_vertices);
        int brighter = 0;
        for (int i = 0; i < lit.num_vertices; ++i) {
            const bool wide = kind >= kKindTr2;
            const int now = wide ? lit.vertices12[std::size_t(i)].lighting : lit.vertices8[std::size_t(i)].lighting;
            const int before = wide ? was.vertices12[std::size_t(i)].lighting : was.vertices8[std::size_t(i)].lighting;
            EXPECT_LE(now, before);
            brighter += now < before;
        }
        EXPECT_GT(brighter, 0);
        for (int room = 1; room < 3; ++room)
            EXPECT_EQ(0, std::memcmp(back->rooms[std::size_t(room)].vertices12.data(),
                                     unlit->rooms[std::size_t(room)].vertices12.data(),
                                     sizeof(TrVertex12) * back->rooms[std::size_t(room)].num_vertices));
    }
}

// The vertices' two light words of every room of a Tomb Raider 2 file, read at their offsets:
// version, 768 + 1024 palette bytes, the page count and pages (64 KB + 128 KB each), 4 unused
// bytes, the room count; per room a 20-byte header ending in the geometry's word count, the
// geometry (vertex count, 12-byte vertices with the words at 6 and 10, ...), portals (32 each),
// the sector grid (8 each), ambient, second ambient, light mode, lights (24 each), static
// meshes (20 each), alternate room and flags.
struct VertexWords {
    int16_t first;
    uint16_t second;
};
std::vector<std::vector<VertexWords>> Tr2VertexWords(const std::vector<uint8_t>& f) {
    std::size_t at = 4 + 768 + 1024;
    at += 4 + std::size_t(LoadU32(&f[at])) * (65536 + 131072) + 4;
    const int rooms = LoadU16(&f[at]);
    at += 2;
    std::vector<std::vector<VertexWords>> words(static_cast<std::size_t>(rooms));
    for (int r = 0; r < rooms; ++r) {
        const std::size_t geometry = at + 20;
        const int vertices = LoadU16(&f[geometry]);
        for (int i = 0; i < vertices; ++i) {
            const uint8_t* v = &f[geometry + 2 + 12 * std::size_t(i)];
            words[std::size_t(r)].push_back({int16_t(LoadU16(v + 6)), LoadU16(v + 10)});
        }
        at = geometry + 2 * std::size_t(LoadU32(&f[at + 16]));
        at += 2 + 32 * std::size_t(LoadU16(&f[at]));
        at += 4 + 8 * std::size_t(LoadU16(&f[at])) * LoadU16(&f[at + 2]);
        at += 6;
        at += 2 + 24 * std::size_t(LoadU16(&f[at]));
        at += 2 + 20 * std::size_t(LoadU16(&f[at]));
        at += 4;
    }
    EXPECT_LE(at, f.size());
    return words;
}

// OpenLara lights a Tomb Raider 2 room by the vertices' second light word, and every real level
// holds it equal to the first: a room without lights drawn by an 0xFFFF there shows full bright.
TEST(BuildLevel, Tr2VerticesRepeatTheirLightWordInRoomsWithAndWithoutLights) {
    BuildSetup s(kKindTr2);
    WriteFileReplacing(s.dir.file("a.itm"), std::vector<uint8_t>{1});
    s.files.items = s.dir.file("a.itm");
    BuildHooks hooks;
    hooks.load_items = [&](TrLevel& lv, const std::string&) {
        // One light in room 1: x, y, z, intensity 8191 twice, fade 4096 twice.
        uint8_t* rec = lv.rooms[0].lights24[0].data();
        StoreU32(rec, uint32_t(lv.rooms[0].x + 1536));
        StoreU32(rec + 4, uint32_t(-1536));
        StoreU32(rec + 8, uint32_t(lv.rooms[0].z + 1536));
        StoreU16(rec + 12, 8191), StoreU16(rec + 14, 8191), StoreU32(rec + 16, 4096), StoreU32(rec + 20, 4096);
        lv.rooms[0].num_lights = 1;
        lv.num_entities = 1;
        lv.entities22[0] = {0, 1, 10 * 1024 * 2 + 1536, 0, 20 * 1024 + 1536, 0, -1, 0};
        return 0;
    };
    const BuildResult r = s.Build(hooks);
    ASSERT_TRUE(r.written) << Joined(r);
    ASSERT_EQ(r.rooms_lit, 1);
    const auto rooms = Tr2VertexWords(ReadWholeFile(s.files.output));
    ASSERT_EQ(rooms.size(), 3u);
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        SCOPED_TRACE("room " + std::to_string(room + 1));
        ASSERT_FALSE(rooms[room].empty());
        for (const VertexWords& v : rooms[room]) {
            ASSERT_GE(v.first, 0);
            ASSERT_LE(v.first, 0x1FFF);
            ASSERT_EQ(v.second, uint16_t(v.first));
        }
    }
    // The lit room's light words differ from vertex to vertex; the others keep their flat 16.
    bool varied = false;
    for (const VertexWords& v : rooms[0]) varied |= v.first != rooms[0][0].first;
    EXPECT_TRUE(varied);
    for (const VertexWords& v : rooms[2]) EXPECT_EQ(v.first, 16 << 8);
}

// Boxes and zones are made again after the items file, whose alternate rooms part the flipped zones.
TEST(BuildLevel, ZonesFollowTheItemsFile) {
    BuildSetup s;
    WriteFileReplacing(s.dir.file("a.itm"), std::vector<uint8_t>{1});
    s.files.items = s.dir.file("a.itm");
    BuildHooks hooks;
    hooks.load_items = [&](TrLevel& lv, const std::string&) {
        lv.rooms[0].alternate_room = 2;  // room 3 stands in for room 1
        for (auto& zone : lv.zones) std::fill(zone.begin(), zone.end(), uint16_t(0));
        return 0;
    };
    const BuildResult r = s.Build(hooks);
    ASSERT_TRUE(r.written) << Joined(r);
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(s.files.output, *back), kLevelDone);
    EXPECT_EQ(back->rooms[0].alternate_room, 2);
    for (int a : {kGroundZone1, kGroundZone2, kFlyZone, kAltGroundZone1, kAltGroundZone2, kAltFlyZone})
        for (uint32_t b = 0; b < back->num_boxes; ++b) EXPECT_GE(back->zones[std::size_t(a)][b], 1) << a << " " << b;
    EXPECT_EQ(r.check.boxes.problems, 0u);
    EXPECT_EQ(r.check.boxes.zone_arrays, 6u);
}

// An items file whose room block names an alternate room the project lacks is read, but the level
// is not written: every engine that flips would swap the room with a room that is not there.
TEST(BuildLevel, AnAlternateRoomThatDoesNotExistIsNotWritten) {
    struct Case {
        int16_t alternate;
        const char* problem;  // "" when the level is written
    } cases[] = {
        {-1, ""},
        {2, ""},
        {3, "room 1: its alternate room, room 4, does not exist"},
        {127, "room 1: its alternate room, room 128, does not exist"},
        {32767, "room 1: its alternate room, room 32768, does not exist"},
        {-2, "room 1: alternate room -2 is neither a room nor -1 (none)"},
    };
    for (int kind : {kKindTr1, kKindTr3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(kind) + ": alternate " + std::to_string(c.alternate));
            BuildSetup s(kind);
            test::ItemsSpec items_file;
            items_file.items = 0;  // the build's own Lara stays
            items_file.words = {};
            items_file.cameras = 0;
            items_file.rooms = {{0, 0, 0, c.alternate, 0}};
            items_file.links = {};
            s.files.items = s.dir.file("a.itm");
            WriteFileReplacing(s.files.items, test::MakeItemsFile(kind, items_file));
            const BuildResult r = s.Build();
            if (!*c.problem) {
                EXPECT_TRUE(r.written) << Joined(r);
                continue;
            }
            EXPECT_FALSE(r.written);
            EXPECT_FALSE(std::filesystem::exists(s.files.output));
            ASSERT_EQ(r.messages.size(), 2u) << Joined(r);
            EXPECT_EQ(r.messages[0], "The level was not written: it refers to things that do not exist");
            EXPECT_EQ(r.messages[1], c.problem);
        }
    }
}

// Zones that join boxes no overlaps join (here from a meshes file) are refused, saying so.
TEST(BuildLevel, ZonesBreakingTheBoxRulesAreNotWritten) {
    BuildSetup s;
    WriteFileReplacing(s.files.output, std::vector<uint8_t>{'o', 'l', 'd'});
    WriteFileReplacing(s.dir.file("a.msh"), std::vector<uint8_t>{1});
    s.files.meshes = s.dir.file("a.msh");
    BuildHooks hooks;
    hooks.load_meshes = [](TrLevel& lv, const std::string&) {
        std::fill(lv.zones[kGroundZone1].begin(), lv.zones[kGroundZone1].end(), uint16_t(1));
        return 0;
    };
    const BuildResult r = s.Build(hooks);
    EXPECT_FALSE(r.written);
    ASSERT_GE(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0],
              "The level was not written: its boxes, overlaps or zones break the rules creatures find their way by");
    EXPECT_NE(r.messages[1].find("ground zone 1 1 joins box 0 and box "), std::string::npos) << r.messages[1];
    EXPECT_EQ(ReadWholeFile(s.files.output), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// Linked boxes whose shared edge a wall closes in part (here walled up by a meshes file) are
// refused, naming them; the old file stays.
TEST(BuildLevel, LinkedBoxesAcrossAWallAreNotWritten) {
    BuildSetup s;
    WriteFileReplacing(s.files.output, std::vector<uint8_t>{'o', 'l', 'd'});
    WriteFileReplacing(s.dir.file("a.msh"), std::vector<uint8_t>{1});
    s.files.meshes = s.dir.file("a.msh");
    BuildHooks hooks;
    bool walled = false;
    hooks.load_meshes = [&](TrLevel& lv, const std::string&) {
        // The first sector beyond the first linked edge becomes a wall.
        const SectorsByPlace index(lv);
        const FlipRooms flips = ReadFlipRooms(lv);
        for (int b = 0; b < int(lv.num_boxes) && !walled; ++b)
            for (int m : OverlapList(lv, b)) {
                const BoxMeeting e = MeetBoxes(lv, index, flips, b, m);
                if (e.kind != BoxMeeting::kEdge || !e.WhollyOpen()) continue;
                const int64_t sx = e.along_z ? e.line : e.from, sz = e.along_z ? e.from : e.line;
                for (int r = 0; r < lv.num_rooms; ++r) {
                    TrRoom& room = lv.rooms[std::size_t(r)];
                    const int64_t i = sx - room.x / 1024, j = sz - room.z / 1024;
                    if (i < 0 || j < 0 || i >= room.num_x_sectors || j >= room.num_z_sectors) continue;
                    TrSector& t = room.sectors[std::size_t(i * room.num_z_sectors + j)];
                    t.floor = t.ceiling;
                    t.floor_data_index = 0;
                    t.room_below = kNoRoom;
                }
                walled = true;
                break;
            }
        return 0;
    };
    const BuildResult r = s.Build(hooks);
    ASSERT_TRUE(walled);
    EXPECT_FALSE(r.written);
    ASSERT_GE(r.messages.size(), 2u) << Joined(r);
    EXPECT_EQ(r.messages[0], "The level was not written: creatures would be led into walls, some linked boxes share an "
                             "edge that is closed in part");
    EXPECT_NE(r.messages[1].find("are linked, but 1 of the "), std::string::npos) << r.messages[1];
    EXPECT_TRUE(r.check.ok());
    EXPECT_GE(r.check.boxes.closed_edges, 1u);
    EXPECT_EQ(ReadWholeFile(s.files.output), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// Boxes are made again after the script: a door it places stands on a blockable box of its own,
// and rooms it makes alternates of each other (both naming the other, as its alternate command
// does) are taken as one pair.
TEST(BuildLevel, BoxesFollowWhatTheScriptAdds) {
    BuildSetup s;
    WriteFileReplacing(s.dir.file("a.scp"), std::vector<uint8_t>{'#'});
    s.files.script = s.dir.file("a.scp");
    BuildHooks hooks;
    hooks.run_script = [](TrLevel& lv, const EditorProject&, const std::string&) {
        lv.rooms[0].alternate_room = 2;
        lv.rooms[2].alternate_room = 0;
        // Door 1 in room 2's column 2 row 3, facing -z: it closes column 2 row 2.
        const TrRoom& room = lv.rooms[1];
        TrEntity22& door = lv.entities22[lv.num_entities++];
        door = {};
        door.type = 57;
        door.room = 1;
        door.x = room.x + 1 * 1024 + 512;
        door.z = room.z + 2 * 1024 + 512;
        lv.entities24[lv.num_entities - 1] = WidenEntity(door);
        return ScriptOutcome{true, 0, ""};
    };
    s.Build(hooks);
    const TrLevel& lv = *s.level;
    const int closed = SectorBoxNumber(lv, lv.rooms[1].sectors[std::size_t(SectorOffset(4, 2, 2))]);
    ASSERT_GE(closed, 0);
    EXPECT_NE(closed, SectorBoxNumber(lv, lv.rooms[1].sectors[std::size_t(SectorOffset(4, 3, 3))]));
    EXPECT_NE(uint16_t(lv.boxes20[std::size_t(closed)].overlap_index) & 0x8000, 0);
    EXPECT_EQ(lv.boxes20[std::size_t(closed)].x_max - lv.boxes20[std::size_t(closed)].x_min, 1023);
    EXPECT_EQ(lv.boxes20[std::size_t(closed)].z_max - lv.boxes20[std::size_t(closed)].z_min, 1023);
    const FlipRooms flips = ReadFlipRooms(lv);
    EXPECT_EQ(flips.in_place, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(flips.is_alternate, (std::vector<bool>{false, false, true}));
}

// Each hostile project is refused with a message naming the room (and sector) and what is wrong,
// and nothing is written.
TEST(BuildLevel, RoomsThatWouldWrapOrNameMissingTexturesAreRefused) {
    struct Case {
        const char* name;
        void (*change)(EditorProject&);
        const char* message;
    };
    const Case cases[] = {
        {"top at 64", [](EditorProject& p) { p.room(1).pos_y = 62; p.room(1).height = 2; },
         "Room 1 \"Room 1\": its top lies at block 64 (bottom 62, height 2); a level room's top must lie between its bottom and block 63"},
        {"bottom 0", [](EditorProject& p) { p.room(3).pos_y = 0; },
         "Room 3 \"Room 3\": its bottom \"Poz.Y\" 0 lies outside blocks 1 to 63 a level can hold"},
        {"height 0", [](EditorProject& p) { p.room(2).height = 0; },
         "Room 2 \"Room 2\": its top lies at block 30 (bottom 30, height 0); a level room's top must lie between its bottom and block 63"},
        {"position", [](EditorProject& p) { p.room(1).pos_x = 0x7FFFFFF0; },
         "Room 1 \"Room 1\": its position 2147483632, 20 lies beyond the level's coordinates"},
        {"floor byte", [](EditorProject& p) { Tr(p.room(3), 2, 2).floor = 40; },
         "Room 3 \"Room 3\", sector column 2 row 2: its floor lies 287 clicks above the lowest level, outside the 0 to 254 a level can hold"},
        {"texture", [](EditorProject& p) { Ed(p.room(2), 2, 3).floor_textures[2] = 4999; },
         "Room 2 \"Room 2\", sector column 2 row 3: floor texture slot 2 (surface) holds texture 5000, but the base level has 20 textures"},
        {"ceiling texture", [](EditorProject& p) { Ed(p.room(3), 2, 2).ceiling_textures[2] = 20; },
         "Room 3 \"Room 3\", sector column 2 row 2: ceiling texture slot 2 (surface) holds texture 21, but the base level has 20 textures"},
        {"no place for Lara", [](EditorProject& p) { p.current_room = 3; Tr(p.room(3), 2, 2).room_below = 0; },
         "The level was not built: Room 3 \"Room 3\", where Lara starts, has no open, flat floor sector for her to stand "
         "on (one with no wall, slope, opening to a room below or side passage)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSetup s;
        c.change(*s.project);
        const BuildResult r = s.Build();
        EXPECT_FALSE(r.written);
        ASSERT_EQ(r.messages.size(), 1u) << Joined(r);
        EXPECT_EQ(r.messages[0], c.message);
        EXPECT_FALSE(std::filesystem::exists(s.files.output));
    }
}

TEST(BuildLevel, ManyProblemsAreListedUpToTwenty) {
    BuildSetup s;
    for (int z = 1; z <= 4; ++z)
        for (int x = 1; x <= 4; ++x) Tr(s.project->room(2), x, z).room_below = 9;
    for (int x = 1; x <= 3; ++x) Tr(s.project->room(3), x, 1).room_below = 9;
    for (int x = 1; x <= 6; ++x) Tr(s.project->room(1), x, 1).room_below = 9;
    const BuildResult r = s.Build();
    ASSERT_EQ(r.messages.size(), 22u);  // the heading, twenty problems and the rest counted
    EXPECT_EQ(r.messages[1], "Room 1 \"Room 1\", sector column 1 row 1: the room below, room 10, does not exist");
    EXPECT_EQ(r.messages.back(), "... and 5 more");
}

TEST(BuildLevel, ARefusedBuildLeavesTheOldOutputFile) {
    struct Case {
        const char* name;
        void (*change)(BuildSetup&);
        const char* fragment;
    };
    const Case cases[] = {
        {"floor.dat missing", [](BuildSetup& s) { std::filesystem::remove(s.dir.file("floor.dat")); }, "floor.dat"},
        {"too many boxes",
         [](BuildSetup& s) {
             // 62 rooms whose 81 floors alternate like a chessboard: a box per sector.
             for (int n = 4; n <= 65; ++n) {
                 EditorRoom& r = MakeBuildRoom(*s.project, n, 9, 9);
                 test::OpenAllSectors(r);
                 for (int k = 0; k < r.sector_count(); ++k) r.tr_sectors[k].floor = int8_t(k % 2);
             }
         },
         "more than the 5000 a Tomb Raider 1 level can hold"},
        {"room too detailed",
         [](BuildSetup& s) {
             EditorRoom& r = MakeBuildRoom(*s.project, 4, 31, 31);
             test::OpenAllSectors(r);
             for (int k = 0; k < r.sector_count(); ++k) r.tr_sectors[k].floor = int8_t(k % 2);
         },
         "Room 4 \"Room 4\" needs "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSetup s;
        WriteFileReplacing(s.files.output, std::vector<uint8_t>{'o', 'l', 'd'});
        c.change(s);
        const BuildResult r = s.Build();
        EXPECT_FALSE(r.written);
        ASSERT_EQ(r.messages.size(), 1u) << Joined(r);
        EXPECT_NE(r.messages[0].find(c.fragment), std::string::npos) << r.messages[0];
        EXPECT_EQ(ReadWholeFile(s.files.output), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

TEST(BuildLevel, ALevelWithBrokenReferencesIsNotWritten) {
    BuildSetup s;
    BuildHooks hooks;
    hooks.load_items = [](TrLevel& lv, const std::string&) {
        lv.rooms[1].rectangles[0].vertices[2] = lv.rooms[1].num_vertices;
        return 0;
    };
    WriteFileReplacing(s.dir.file("a.itm"), std::vector<uint8_t>{1});
    s.files.items = s.dir.file("a.itm");
    const BuildResult r = s.Build(hooks);
    EXPECT_FALSE(r.written);
    ASSERT_EQ(r.messages.size(), 2u) << Joined(r);
    EXPECT_EQ(r.messages[0], "The level was not written: it refers to things that do not exist");
    EXPECT_EQ(r.messages[1], "room 2: rectangle 0 uses vertex " + std::to_string(s.level->rooms[1].num_vertices) + " of " +
                                 std::to_string(s.level->rooms[1].num_vertices));
    EXPECT_FALSE(std::filesystem::exists(s.files.output));
}

// Gives room 3's centre sector (column 2, row 2) a new floor-data list.
void AttachList(TrLevel& lv, std::initializer_list<uint16_t> words) {
    lv.rooms[2].sectors[4].floor_data_index = uint16_t(lv.num_floor_data);
    for (uint16_t w : words) lv.floor_data[lv.num_floor_data++] = w;
}

TEST(CheckLevel, FindsEachBrokenReference) {
    struct Case {
        const char* name;
        int kind;
        void (*breakit)(TrLevel&);
        const char* problem;
    };
    const Case cases[] = {
        {"triangle", kKindTr1, [](TrLevel& lv) { lv.rooms[0].num_triangles = 1; lv.rooms[0].triangles[0] = {{0, 1, 9999}, 0}; },
         "room 1: triangle 0 uses vertex 9999"},
        {"sprite", kKindTr1, [](TrLevel& lv) { lv.rooms[2].num_sprites = 1; lv.rooms[2].sprites[0] = {-1, 0}; },
         "room 3: sprite 0 uses vertex -1"},
        {"portal", kKindTr2, [](TrLevel& lv) { lv.rooms[0].portals[0].adjoining_room = 3; }, "room 1: portal 0 leads to room 4"},
        {"room below", kKindTr1, [](TrLevel& lv) { lv.rooms[2].sectors[4].room_below = 3; }, "room 3, sector column 2 row 2: room below 4"},
        {"floor data index", kKindTr1, [](TrLevel& lv) { lv.rooms[1].sectors[5].floor_data_index = uint16_t(lv.num_floor_data); },
         "room 2, sector column 2 row 2: floor data index"},
        {"floor-data portal", kKindTr1, [](TrLevel& lv) { lv.floor_data[lv.rooms[0].sectors[6].floor_data_index + 1] = 7; },
         "room 1, sector column 2 row 2: floor-data portal to room 8"},
        {"box", kKindTr1, [](TrLevel& lv) { lv.rooms[0].sectors[7].box_index = uint16_t(lv.num_boxes); }, "room 1, sector column 2 row 3: box"},
        {"TR3 box", kKindTr3, [](TrLevel& lv) { lv.rooms[0].sectors[7].box_index = uint16_t(lv.num_boxes * 16 + 3); }, "room 1, sector column 2 row 3: box"},
        {"overlap index", kKindTr2, [](TrLevel& lv) { lv.boxes8[1].overlap_index = int16_t(lv.num_overlaps); }, "box 1: overlap list"},
        {"overlap entry", kKindTr1, [](TrLevel& lv) { lv.overlaps[0] = uint16_t(lv.num_boxes); }, "box 0: overlap"},
        {"zones", kKindTr1, [](TrLevel& lv) { lv.num_zone_boxes = 1; }, "the zones cover 1 boxes"},
        {"item", kKindTr3, [](TrLevel& lv) { lv.entities24[0].room = 3; }, "item 1: lies in room 4"},
        {"camera", kKindTr1, [](TrLevel& lv) { lv.num_cameras = 1; lv.cameras[0][12] = 9; lv.cameras[0][13] = 0; }, "camera 1 lies in room 10"},
        {"face texture", kKindTr2, [](TrLevel& lv) { lv.rooms[1].rectangles[3].texture = 5000; },
         "room 2: rectangle 3 uses texture 5000 of 20"},
        {"TR3 double-sided face", kKindTr3, [](TrLevel& lv) { lv.rooms[1].triangles[0].texture = 0x8000 | 20; lv.rooms[1].num_triangles = std::max<uint16_t>(lv.rooms[1].num_triangles, 1); },
         "room 2: triangle 0 uses texture 20 of 20"},
        {"sprite texture", kKindTr1, [](TrLevel& lv) { lv.rooms[2].num_sprites = 1; lv.rooms[2].sprites[0] = {0, 1}; },
         "room 3: sprite 0 uses sprite texture 1 of 1"},
        {"trigger item", kKindTr1, [](TrLevel& lv) { AttachList(lv, {0x8004, 0x3E00, 0x8000 | 49}); },
         "room 3, sector column 2 row 2: trigger action names item 50, the level has 1 items"},
        {"look-at item", kKindTr2, [](TrLevel& lv) { AttachList(lv, {0x0002, 0, 0x8004, 0x3E00, 0x8000 | 0x1800 | 39}); },
         "room 3, sector column 2 row 2: look-at action names item 40, the level has 1 items"},
        {"switch item", kKindTr1, [](TrLevel& lv) { AttachList(lv, {0x8204, 0x3E00, 7, 0x8000}); },
         "room 3, sector column 2 row 2: trigger names item 8, the level has 1 items"},
        // The games run the actions behind a switch's item word whatever its end bit says.
        {"action behind a switch item word with the end bit", kKindTr1,
         [](TrLevel& lv) { AttachList(lv, {0x8204, 0x3E00, 0x8000, 0x8000 | 49}); },
         "room 3, sector column 2 row 2: trigger action names item 50, the level has 1 items"},
        {"camera action", kKindTr1, [](TrLevel& lv) { AttachList(lv, {0x8004, 0x3E00, 0x0400 | 6, 0x8105}); },
         "room 3, sector column 2 row 2: camera action names camera 7, the level has 0"},
        {"camera's second word", kKindTr3, [](TrLevel& lv) { lv.num_cameras = 1; lv.cameras[0][12] = 0; lv.cameras[0][13] = 0;
                                                            AttachList(lv, {0x8004, 0x3E00, 0x8400}); },
         "room 3, sector column 2 row 2: floor data list at"},
        {"flip map", kKindTr1, [](TrLevel& lv) { AttachList(lv, {0x8004, 0x3E00, 0x8000 | 0x1000 | 12}); },
         "room 3, sector column 2 row 2: flip on 12 is beyond the 10"},
        {"effect", kKindTr2, [](TrLevel& lv) { AttachList(lv, {0x8004, 0x3E00, 0x8000 | 0x2400 | 32}); },
         "room 3, sector column 2 row 2: effect 32 is beyond the 32"},
        {"secret", kKindTr1, [](TrLevel& lv) { AttachList(lv, {0x8004, 0x3E00, 0x8000 | 0x2800 | 16}); },
         "room 3, sector column 2 row 2: secret 16 is beyond the 16"},
        {"unknown action", kKindTr1, [](TrLevel& lv) { AttachList(lv, {0x8004, 0x3E00, 0x8000 | 0x2C00}); },
         "room 3, sector column 2 row 2: trigger action 11 is not one a Tomb Raider 1 level knows"},
        {"climb in TR1", kKindTub, [](TrLevel& lv) { AttachList(lv, {0x8006}); },
         "room 3, sector column 2 row 2: floor-data function 6 is not one a Unfinished Business level reads"},
        {"function past slopes", kKindTr2, [](TrLevel& lv) { AttachList(lv, {0x0002, 0x0101, 0x8013}); },
         "room 3, sector column 2 row 2: floor-data function 19"},
        {"item type", kKindTr1, [](TrLevel& lv) { lv.entities22[0].type = 4464; }, "item 1: type 4464 is neither a model nor a sprite"},
        {"item outside", kKindTr3, [](TrLevel& lv) { lv.entities24[0].x += 4096; }, "item 1: at "},
        // Alternate rooms as an items file's room blocks may name them; the level has 3 rooms.
        {"alternate room", kKindTr1, [](TrLevel& lv) { lv.rooms[1].alternate_room = 3; },
         "room 2: its alternate room, room 4, does not exist"},
        {"alternate room 127", kKindTr2, [](TrLevel& lv) { lv.rooms[0].alternate_room = 127; },
         "room 1: its alternate room, room 128, does not exist"},
        {"alternate room 32767", kKindTr3, [](TrLevel& lv) { lv.rooms[2].alternate_room = 32767; },
         "room 3: its alternate room, room 32768, does not exist"},
        {"alternate room -2", kKindTub, [](TrLevel& lv) { lv.rooms[0].alternate_room = -2; },
         "room 1: alternate room -2 is neither a room nor -1 (none)"},
        {"alternate room -32768", kKindTr1, [](TrLevel& lv) { lv.rooms[2].alternate_room = -32768; },
         "room 3: alternate room -32768 is neither"},
        {"static mesh", kKindTr1, [](TrLevel& lv) { lv.rooms[0].num_room_statics = 1; StoreU16(lv.rooms[0].room_statics18[0].data() + 16, 9999); },
         "room 1: static mesh 1 is mesh 9999, which the level does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSetup s(c.kind);
        ASSERT_TRUE(s.Build().written);
        ASSERT_TRUE(CheckLevel(*s.level).ok());
        c.breakit(*s.level);
        const LevelCheck check = CheckLevel(*s.level);
        ASSERT_FALSE(check.ok());
        EXPECT_EQ(check.problems[0].rfind(c.problem, 0), 0u) << check.problems[0];
    }
}

}  // namespace
}  // namespace vm
