/*
 * Checks the project structure in memory: its cleared state, the way between a sector's number and
 * its column and row, and the short strings that carry a length. No files are involved. The
 * cleared-state test looks at raw bytes, so a field added to EditorProject is covered without
 * being named here.
 */
#include <gtest/gtest.h>

#include "project/model.h"

namespace vm {
namespace {

// Bytes other than current_room that are not 0.
std::size_t NonZeroBytes(const EditorProject& p) {
    // Padding counts too, and current_room is left out by its address, which spares a single byte.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
    std::size_t n = 0;
    for (std::size_t i = 0; i < sizeof(EditorProject); ++i)
        if (bytes[i] != 0 && &bytes[i] != &p.current_room) ++n;
    return n;
}

TEST(ProjectModel, NewAndClearedProjectsAreAllZeroButCurrentRoom) {
    auto p = NewProject();
    EXPECT_EQ(p->current_room, 1);
    EXPECT_EQ(p->room_count, 0);
    EXPECT_EQ(NonZeroBytes(*p), 0u);

    p->level_comment.set("abc");
    p->room_count = 5;
    p->current_room = 4;
    p->rooms[127].sectors[1023].portal_mark = 7;
    p->rooms[3].portal_views[19].column = 9;
    ClearProject(*p);
    EXPECT_EQ(NonZeroBytes(*p), 0u);
    EXPECT_EQ(p->current_room, 1);
}

TEST(ProjectModel, SectorAddressing) {
    EXPECT_EQ(SectorOffset(10, 1, 1), 0);
    EXPECT_EQ(SectorOffset(10, 3, 5), 24);
    struct Case {
        int num_z, number, column, row;
    };
    // Numbers run along a column first: (3 - 1) * 10 + 5 = 25. A multiple of num_z is the last row
    // of its column, so 30 is column 3, row 10, not column 4, row 0.
    const Case cases[] = {
        {10, 25, 3, 5}, {10, 30, 3, 10}, {10, 1, 1, 1}, {10, 31, 4, 1}, {1, 7, 7, 1}, {31, 961, 31, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "num_z " << c.num_z << " number " << c.number);
        ColumnRow cr = SectorColumnRow(c.num_z, c.number);
        EXPECT_EQ(cr.column, c.column);
        EXPECT_EQ(cr.row, c.row);
        EXPECT_EQ(SectorIndex(c.num_z, c.column, c.row), c.number);
        EXPECT_EQ(SectorOffset(c.num_z, c.column, c.row), c.number - 1);
    }
    EXPECT_EQ(SectorIndex(10, 0, 4), 4) << "column 0 is taken as column 1";
}

TEST(ProjectModel, ShortStringCutsToCapacityAndKeepsBytesBehind) {
    ShortString<5> s{};
    s.set("abcdefgh");
    EXPECT_EQ(s.length, 5);
    EXPECT_EQ(s.str(), "abcde");
    s.set("xy");
    EXPECT_EQ(s.str(), "xy");
    EXPECT_EQ(s.chars[2], 'c') << "bytes behind the length stay";
    s.length = 200;  // a damaged length never reads past the characters
    EXPECT_EQ(s.str(), "xycde");
}

}  // namespace
}  // namespace vm
