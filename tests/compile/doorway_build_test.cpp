#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compile/build_report.h"
#include "compile/room_compiler.h"
#include "project/doorway.h"
#include "project/room_grid.h"
#include "support/project_fixture.h"

namespace vm {
namespace {

struct TwoRooms {
    ProjectPtr project = NewProject();
    EditorProject& p() { return *project; }
    // Room n of nz rows by nx columns at (x, z), bottom y, h high.
    EditorRoom& Room(int n, int nz, int nx, int x, int z, int y = 32, int h = 3) {
        project->room_count = uint8_t(std::max<int>(project->room_count, n));
        EditorRoom& r = project->room(n);
        r.name.set("Room " + std::to_string(n));
        InitRoomGrid(*project, n, nz, nx, y, h);
        r.pos_x = x;
        r.pos_z = z;
        return r;
    }
    void Doorway(int room, int column, int row, int width) {
        project->current_room = uint8_t(room);
        const EditorRoom& r = project->room(room);
        const CommandResult c = MakeDoorway(*project, {SectorIndex(r.num_z_sectors, column, row), width, 0});
        ASSERT_EQ(c.message, "");
    }
};

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(DoorwayBuild, BothPortalsCoverTheSameOpeningFacingEachOther) {
    struct Case {
        const char* name;
        int b_x, b_z;
        int column, row;
    };
    // Room 1: 8 rows by 6 columns at (10, 10), bottom 32, 3 high; room 2: 5 by 5, bottom 33, 4 high.
    const Case cases[] = {{"front", 11, 16, 3, 8}, {"back", 10, 7, 2, 1}, {"left", 7, 11, 1, 3}, {"right", 14, 11, 6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRooms t;
        t.Room(1, 8, 6, 10, 10, 32, 3);
        t.Room(2, 5, 5, c.b_x, c.b_z, 33, 4);
        t.Doorway(1, c.column, c.row, 2);
        auto level = NewLevel();
        level->kind = kKindTr2;
        level->num_object_textures = 100;
        auto faces = std::make_unique<FaceList>();
        CompileRoom(t.p(), 1, *level, *faces);
        CompileRoom(t.p(), 2, *level, *faces);
        const TrRoom& a = level->rooms[0];
        const TrRoom& b = level->rooms[1];
        ASSERT_EQ(a.num_portals, 1);
        ASSERT_EQ(b.num_portals, 1);
        EXPECT_EQ(a.portals[0].adjoining_room, 1);
        EXPECT_EQ(b.portals[0].adjoining_room, 0);
        // The same four corners in the level's coordinates (room-relative X and Z), in reverse order.
        for (int i = 0; i < 4; ++i) {
            const TrVertex3& va = a.portals[0].vertices[i];
            const TrVertex3& vb = b.portals[0].vertices[3 - i];
            EXPECT_EQ(va.x + a.x, vb.x + b.x) << "corner " << i;
            EXPECT_EQ(va.y, vb.y) << "corner " << i;
            EXPECT_EQ(va.z + a.z, vb.z + b.z) << "corner " << i;
        }
        // The opening: two sectors wide, from the higher bottom (33) to the lower top (35).
        int min_y = 1 << 20, max_y = -(1 << 20);
        for (const TrVertex3& v : a.portals[0].vertices) {
            min_y = std::min<int>(min_y, v.y);
            max_y = std::max<int>(max_y, v.y);
        }
        EXPECT_EQ(max_y, (32 - 33) * 1024);
        EXPECT_EQ(min_y, (32 - 35) * 1024);
        EXPECT_EQ(a.portals[0].normal.x, -b.portals[0].normal.x);
        EXPECT_EQ(a.portals[0].normal.z, -b.portals[0].normal.z);
        // Each portal's normal points into its own room: from the plane towards the room's middle.
        const TrVertex3& p0 = a.portals[0].vertices[0];
        const int mid_x = a.num_x_sectors * 512, mid_z = a.num_z_sectors * 512;
        EXPECT_GT((mid_x - p0.x) * a.portals[0].normal.x + (mid_z - p0.z) * a.portals[0].normal.z, 0);
        EXPECT_TRUE(PortalLinkWarnings(t.p()).empty());
    }
}

TEST(PortalLinkWarnings, NameLinksWithoutViewsAndViewsWithoutLinks) {
    TwoRooms t;
    EditorRoom& a = t.Room(1, 10, 10, 10, 10);
    EditorRoom& b = t.Room(2, 6, 8, 8, 18);
    // A side link laid by hand on room 1's front wall, and nothing on room 2's side.
    for (int c : {4, 5}) {
        const int k = SectorOffset(a.num_z_sectors, c, 10);
        a.tr_sectors[k].room_above = 1;
        a.sectors[k].portal_mark = 2;
    }
    // A floor link down to room 2 without a floor view.
    a.tr_sectors[SectorOffset(a.num_z_sectors, 3, 3)].room_below = 1;
    // Room 2: a view back to room 1 where none of its sectors leads.
    test::AddView(b, 2, 1, 2, 3, 1, 6);
    const std::vector<std::string> w = PortalLinkWarnings(t.p());
    ASSERT_EQ(w.size(), 3u) << ::testing::PrintToString(w);
    EXPECT_TRUE(Contains(w, "Room 1 \"Room 1\", front wall: sectors column 4 row 10, column 5 row 10 lead to room 2 without a portal view"));
    EXPECT_TRUE(Contains(w, "Room 1 \"Room 1\", floor: sector column 3 row 3 leads to room 2 without a portal view"));
    EXPECT_TRUE(Contains(w, "Room 2 \"Room 2\", portal view 1 (back wall) shows room 1 but no sector under it leads there "
                            "(sectors column 6 row 1, column 7 row 1)"));

    // The doorway over the same sectors answers both: only the floor link is left.
    t.Doorway(1, 4, 10, 2);
    const std::vector<std::string> after = PortalLinkWarnings(t.p());
    ASSERT_EQ(after.size(), 1u) << ::testing::PrintToString(after);
    EXPECT_TRUE(Contains(after, "floor: sector column 3 row 3"));
}

TEST(PortalLinkWarnings, TheReportShowsThemAfterTheMessages) {
    BuildResult result;
    result.messages = {"a message"};
    result.warnings = {"Room 1 \"A\", floor: sector column 3 row 3 leads to room 2 without a portal view"};
    auto level = NewLevel();
    const std::string text = BuildReportText(*level, result, "out.tr2");
    EXPECT_EQ(text.rfind("a message\nwarning: Room 1 \"A\", floor:", 0), 0u) << text;
}

}  // namespace
}  // namespace vm
