/*
 * Runs the extract and merge commands on small project files and checks the projects they write.
 * SaveRooms builds inputs whose names, positions and links all follow from the room number, so a
 * renumbered or moved room can be recognised. The command then writes a new file, which Load reads
 * back for comparison. Input files are compared byte for byte before and after successful runs,
 * and refused commands must leave no output file.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/cli_run.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::Outcome;
using test::RunCli;

// A project of `count` 3 x 4 rooms named prefix + number; room n links its first sector up to room n - 1.
std::string SaveRooms(const test::TempDir& dir, const std::string& file, int count, const std::string& prefix,
                      int current = 1) {
    auto p = NewProject();
    for (int n = 1; n <= count; ++n) {
        EditorRoom& r = test::FillRoom(*p, n, 3, 4, prefix + std::to_string(n));
        // A 3 x 4 room has 12 sectors. Their links are cleared first, so the only link left is the
        // one set on the next line.
        for (int i = 0; i < 12; ++i) r.tr_sectors[i].room_above = r.tr_sectors[i].room_below = kNoRoom;
        // Links count rooms from 0 while n counts from 1: room 2 stores 0 for room 1. Room 1 has
        // no room before it and keeps kNoRoom.
        if (n > 1) r.tr_sectors[0].room_above = uint8_t(n - 2);
        // X differs for each room and Z is the same for all, so the merge tests can tell a shift
        // along either axis.
        r.pos_x = 10 * n;
        r.pos_z = 100;
    }
    p->current_room = uint8_t(current);
    const std::string path = dir.file(file);
    SaveProject(*p, path);
    return path;
}

ProjectPtr Load(const std::string& path) {
    auto p = NewProject();
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns nothing.
    // After a failure the caller goes on with whatever was read.
    EXPECT_EQ(ReadProjectImage(path, *p), ProjectReadResult::Read);
    return p;
}

TEST(CliExtract, WritesTheRangeRenumbered) {
    test::TempDir dir;
    const std::string in = SaveRooms(dir, "in.vlt", 6, "R");
    const auto before = ReadWholeFile(in);
    Outcome o = RunCli({"extract", in, "3", "5", dir.file("out.vlt")});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("extracted rooms 3..5"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("room 1: \"R3\" (was room 3)"), std::string::npos) << o.out;
    auto p = Load(dir.file("out.vlt"));
    // Rooms 3, 4 and 5 become 1, 2 and 3, and links have to follow: one to a room outside the
    // range is cut, one inside it is renumbered.
    ASSERT_EQ(p->room_count, 3);
    EXPECT_EQ(p->room(1).name.str(), "R3");
    EXPECT_EQ(p->room(1).tr_sectors[0].room_above, kNoRoom);  // room 2 is not in the file
    EXPECT_EQ(p->room(2).tr_sectors[0].room_above, 0);        // room 3 is now room 1
    EXPECT_EQ(ReadWholeFile(in), before);
}

TEST(CliMerge, AddsTheOtherRoomsNextToTheCurrentRoom) {
    test::TempDir dir;
    // The last argument makes room 2 the current room, the one the merged rooms are placed
    // against.
    const std::string in = SaveRooms(dir, "in.vlt", 3, "R", 2);
    const std::string other = SaveRooms(dir, "other.vlt", 2, "Cave");
    const auto in_bytes = ReadWholeFile(in), other_bytes = ReadWholeFile(other);
    Outcome o = RunCli({"merge", in, other, "front", dir.file("out.vlt")});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("merged 2 rooms of " + other + " as rooms 4..5, placed front of room 2"), std::string::npos)
        << o.out;
    auto p = Load(dir.file("out.vlt"));
    ASSERT_EQ(p->room_count, 5);
    EXPECT_EQ(p->current_room, 2);
    EXPECT_EQ(p->room(4).name.str(), "Cave1");
    EXPECT_EQ(p->room(4).pos_x, 20);   // room 2's X
    EXPECT_EQ(p->room(4).pos_z, 101);  // 100 + 3 rows - 2
    EXPECT_EQ(p->room(5).pos_x, 30);   // keeps its distance from the first merged room
    // The link was saved as 0; three rooms now come before the merged ones, so it becomes 0 + 3 =
    // 3.
    EXPECT_EQ(p->room(5).tr_sectors[0].room_above, 3);  // the file's room 1 is room 4
    EXPECT_EQ(ReadWholeFile(in), in_bytes);
    EXPECT_EQ(ReadWholeFile(other), other_bytes);
}

TEST(CliMerge, ReportsWhetherTheRoomsWerePlaced) {
    struct Case {
        int current;
        const char* says;
        int first_z;
    };
    const Case cases[] = {
        {0, "; no current room, so they keep their positions", 100},
        // A current room beyond the project's rooms names the first merged room once it is in.
        {4, ", placed front of room 4", 101},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const std::string in = SaveRooms(dir, "in.vlt", 3, "R", c.current);
        const std::string other = SaveRooms(dir, "other.vlt", 2, "Cave");
        Outcome o = RunCli({"merge", in, other, "front", dir.file("out.vlt")});
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_NE(o.out.find(std::string("as rooms 4..5") + c.says), std::string::npos) << o.out;
        // With current room 4 the first merged room is placed against itself: its own Z of 100 + 3
        // - 2 gives 101. With none it keeps 100.
        EXPECT_EQ(Load(dir.file("out.vlt"))->room(4).pos_z, c.first_z) << c.current;
    }
}

TEST(CliRooms, FailuresExitNonZeroWithAMessage) {
    test::TempDir dir;
    const std::string in = SaveRooms(dir, "in.vlt", 3, "R");
    // 126 rooms are a valid project alone, but with the 3 of in.vlt they make 129, one above the
    // limit of 128 that the message names.
    const std::string big = SaveRooms(dir, "big.vlt", 126, "B");
    std::vector<uint8_t> old = ReadWholeFile(in);
    // This one changed byte turns a valid project into one refused as the old format.
    old[17] = 2;
    WriteFileReplacing(dir.file("old.vlt"), old);
    WriteFileReplacing(dir.file("junk.vlt"), std::vector<uint8_t>(1000, 'j'));
    const std::string out = dir.file("out.vlt");

    struct Case {
        cli::Args args;
        const char* message;
    };
    // The range 4..6 lies wholly beyond the three rooms. Naming an input as the output is refused
    // for extract and also for the second input of merge, which would otherwise be overwritten.
    const Case cases[] = {
        {{"extract", in, "4", "6", out}, "nothing to extract"},
        {{"extract", in, "3", "x", out}, "room numbers"},
        {{"extract", in, "1", "2"}, "usage"},
        {{"extract", dir.file("junk.vlt"), "1", "2", out}, "Invalid Vlt file format"},
        {{"extract", in, "1", "2", in}, "choose another output file"},
        {{"merge", in, dir.file("junk.vlt"), "front", out}, "Invalid Vlt file format"},
        {{"merge", in, dir.file("old.vlt"), "up", out}, "Old 2D file format not supported"},
        {{"merge", in, big, "up", out}, "128"},
        {{"merge", in, in, "sideways", out}, "DIRECTION"},
        {{"merge", in, dir.file("missing.vlt"), "down", out}, "missing.vlt"},
        {{"merge", in, big, "up", big}, "choose another output file"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCli(c.args);
        EXPECT_NE(o.code, 0) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.message << ": " << o.err;
        // Checked after every case, so a command that did write is named by its message.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
    }
}

}  // namespace
}  // namespace vm
