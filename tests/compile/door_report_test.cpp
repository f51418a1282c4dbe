// What the build report says of doors: how many sectors shut doors block, and the doors on their
// room's edge facing out of it, which no box can block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile/build.h"
#include "compile/build_objects.h"
#include "compile/build_report.h"
#include "compile/floor_boxes.h"
#include "level/boxes.h"
#include "project/binio.h"
#include "project/doorway.h"
#include "project/floor_table.h"
#include "project/room_grid.h"
#include "support/build_fixture.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

// Rooms 1 (columns 10..14) and 2 (13..17), 10 rows each, joined by a passage in row 5: room 1's
// column 5 and room 2's column 1.
struct Doorway : test::CompiledProject {
    explicit Doorway(int kind) : CompiledProject(kind) {
        MakeBuildRoom(*project, 1, 10, 5);
        EditorRoom& r2 = MakeBuildRoom(*project, 2, 10, 5);
        r2.pos_x = 13;
        EditorRoom& r1 = project->room(1);
        Ed(r1, 5, 5).portal_mark = 2;
        Tr(r1, 5, 5).room_above = 1;
        Ed(r2, 1, 5).portal_mark = 2;
        Tr(r2, 1, 5).room_above = 0;
        Compile();
    }
    // A door of `type` in room 1's column, row, facing `angle`; then the floor data and boxes.
    void Door(int type, int column, int row, int16_t angle) {
        const TrRoom& r1 = level->rooms[0];
        TrEntity24 door{};
        door.type = int16_t(type);
        door.room = 0;
        door.x = r1.x + (column - 1) * 1024 + 512;
        door.z = r1.z + (row - 1) * 1024 + 512;
        door.angle = angle;
        level->num_entities = 1;
        level->entities24[0] = door;
        level->entities22[0] = NarrowEntity(door);
        BuildFloorData(*level, *project, MakeFloorTable());
        BuildBoxes(*level);
    }
};

constexpr int16_t kFacingPlusX = -0x4000, kFacingMinusX = 0x4000, kFacingMinusZ = 0, kFacingPlusZ = -0x8000;

// A door in front of the passage closes its own sector and the one across: with the passage
// sectors that lead into them, four sectors whose boxes are blockable.
TEST(DoorReport, TheReportCountsTheSectorsShutDoorsBlock) {
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        Doorway d(kind);
        d.Door(kind >= kKindTr3 ? 131 : kind >= kKindTr2 ? 106 : 57, 4, 5, kFacingPlusX);
        EXPECT_EQ(DoorsLine(*d.level), "doors: 1 item, 4 sectors blockable\n");
        EXPECT_TRUE(DoorWarnings(*d.level).empty());
        // Not a door: nothing blockable.
        Doorway other(kind);
        other.Door(0, 4, 5, kFacingPlusX);
        EXPECT_EQ(DoorsLine(*other.level), "doors: 0 items, 0 sectors blockable\n");
    }
}

// A door on its room's edge facing out of the room: the sector it would close lies outside the
// room, no box is blockable, and the report says so, naming the door and its sector.
TEST(DoorReport, ADoorOnItsRoomsEdgeFacingOutIsWarnedAbout) {
    struct Case {
        int column, row;
        int16_t angle;
        bool warned;
    } cases[] = {
        {5, 5, kFacingPlusX, true},  {1, 4, kFacingMinusX, true}, {3, 1, kFacingMinusZ, true},
        {3, 10, kFacingPlusZ, true}, {5, 5, kFacingMinusX, false}, {3, 1, kFacingPlusZ, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row << " angle " << c.angle);
        Doorway d(kKindTr1);
        d.Door(57, c.column, c.row, c.angle);
        const std::vector<std::string> warnings = DoorWarnings(*d.level);
        if (!c.warned) {
            EXPECT_TRUE(warnings.empty()) << warnings[0];
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "item 1 (Door 1) stands on the edge of room 1 (column " + std::to_string(c.column) +
                                   " row " + std::to_string(c.row) +
                                   ") facing out of it: the sector it closes lies outside the room, so no box is "
                                   "blocked and creatures pass the shut door");
        EXPECT_EQ(DoorsLine(*d.level), "doors: 1 item, 0 sectors blockable\n");
    }
}

// The whole build: the door in the doorway itself, facing the room beyond, is written with the
// warning, and the report counts the doors.
TEST(DoorReport, TheBuildWarnsAndReportsTheDoors) {
    test::TempDir dir;
    test::WriteFloorDat(dir.path().string());
    test::WriteBaseLevel(kKindTr1, dir.file("base.PHD"));
    auto project = NewProject();
    for (int n = 1; n <= 2; ++n) {
        EditorRoom& r = project->room(n);
        project->room_count = uint8_t(n);
        r.name.set("Room " + std::to_string(n));
        InitRoomGrid(*project, n, 8, 6, 32, 3);
        r.pos_x = n == 1 ? 10 : 14;
        r.pos_z = 10;
    }
    project->current_room = 1;
    ASSERT_EQ(MakeDoorway(*project, {SectorIndex(8, 6, 4), 1, 0}).message, "");
    BuildFiles files;
    files.base_level = dir.file("base.PHD");
    files.output = dir.file("out.PHD");
    files.items = dir.file("a.itm");
    WriteFileReplacing(files.items, std::vector<uint8_t>{1});
    BuildHooks hooks;
    hooks.load_items = [](TrLevel& lv, const std::string&) {
        StoreU32(lv.moveables[lv.num_moveables++].data(), 57);  // the base level gets a door model
        const TrRoom& r1 = lv.rooms[0];
        lv.num_entities = 2;
        lv.entities22[0] = {0, 0, r1.x + 2 * 1024 + 512, 0, r1.z + 3 * 1024 + 512, 0, -1, 0};
        lv.entities22[1] = {57, 0, r1.x + 5 * 1024 + 512, 0, r1.z + 3 * 1024 + 512, kFacingPlusX, -1, 0};
        return 0;
    };
    auto level = NewLevel();
    BuildSession session;
    const BuildResult r = BuildLevel(*project, *level, session, files, dir.path().string(), hooks);
    std::string report = BuildReportText(*level, r, files.output);
    ASSERT_TRUE(r.written) << report;
    EXPECT_NE(report.find("warning: item 2 (Door 1) stands on the edge of room 1 (column 6 row 4) facing out of it"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\ndoors: 1 item, 0 sectors blockable\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace vm
