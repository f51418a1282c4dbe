// The large records live in zeroed memory and are cleared by handing their pages back: whatever
// was in them before reads zero afterwards, past every count.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "project/binio.h"
#include "project/editing.h"
#include "project/project_file.h"
#include "project/zeroed_memory.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::AddView;
using test::FillRoom;
using test::TempDir;

std::size_t Page() { return std::size_t(::sysconf(_SC_PAGESIZE)); }

bool AllZero(const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

// How many of the n bytes' pages at the page-aligned p are in memory.
std::size_t ResidentPages(const void* p, std::size_t n) {
    std::vector<unsigned char> in((n + Page() - 1) / Page());
    if (::mincore(const_cast<void*>(p), n, in.data()) != 0) return SIZE_MAX;
    std::size_t count = 0;
    for (unsigned char c : in) count += c & 1;
    return count;
}

TEST(ZeroedMemory, NewRecordsReadZeroAndTakeNoStorage) {
    auto p = NewProject();
    EXPECT_EQ(p->current_room, 1);
    p->current_room = 0;
    EXPECT_TRUE(AllZero(p.get(), sizeof *p));
    auto b = NewEditBuffers();
    EXPECT_TRUE(AllZero(b.get(), sizeof *b));
    // Reading a page may give it storage; a record nobody looked at has next to none.
    auto untouched = NewProject();
    EXPECT_LE(ResidentPages(untouched.get(), sizeof(EditorProject)), 1u);
}

// ZeroBytes on a filled block: only the range becomes zero, whatever its alignment.
TEST(ZeroedMemory, ZeroBytesClearsExactlyTheRange) {
    const std::size_t page = Page();
    struct Case {
        std::size_t offset, length;
    };
    const Case cases[] = {
        {0, 0}, {5, 100}, {page - 3, 6}, {0, page}, {1, 3 * page}, {page / 2, 5 * page + 7}, {0, 8 * page},
    };
    for (const Case& c : cases) {
        const std::size_t size = 8 * page;
        auto* block = static_cast<uint8_t*>(MapZeroed(size));
        std::memset(block, 0xAB, size);
        ZeroBytes(block + c.offset, c.length);
        for (std::size_t i = 0; i < size; ++i) {
            const bool inside = i >= c.offset && i < c.offset + c.length;
            ASSERT_EQ(block[i], inside ? 0 : 0xAB) << "offset " << c.offset << " length " << c.length << " byte " << i;
        }
        UnmapZeroed(block, size);
    }
}

TEST(ZeroedMemory, ClearingHandsTheWholePagesBack) {
    auto p = NewProject();
    std::memset(static_cast<void*>(p.get()), 0x5A, sizeof *p);
    const std::size_t pages = (sizeof(EditorProject) + Page() - 1) / Page();
    EXPECT_EQ(ResidentPages(p.get(), sizeof *p), pages);
    ClearProject(*p);
    EXPECT_LE(ResidentPages(p.get(), sizeof *p), 2u);  // the first page (current_room) and the last part
    EXPECT_EQ(p->current_room, 1);
    p->current_room = 0;
    EXPECT_TRUE(AllZero(p.get(), sizeof *p));
}

// Project A leaves texts, rooms, views and sector bytes behind every count of project B.
ProjectPtr ProjectA() {
    auto a = NewProject();
    a->level_description.set("a long description that B does not have");
    a->script_file_path.set("a.scp");
    a->output_level_path.set("a-output.phd");
    for (int n = 1; n <= kMaxRooms; ++n) {
        EditorRoom& r = FillRoom(*a, n, 31, 31, "A room " + std::to_string(n));
        for (int v = 0; v < kMaxPortalViews; ++v) AddView(r, uint8_t(1 + v % 6), uint16_t(n), 2, 3, 1 + v, 1 + v);
    }
    a->current_room = 77;
    return a;
}

// B: a version 4 file (no script text) of two small rooms, the first without portal views.
std::vector<uint8_t> ProjectBFile() {
    auto b = NewProject();
    b->level_description.set("B");
    b->output_level_path.set("b.phd");
    FillRoom(*b, 1, 2, 3, "b1");
    EditorRoom& r2 = FillRoom(*b, 2, 4, 1, "b2");
    AddView(r2, 2, 1, 1, 1, 1, 1);
    std::vector<uint8_t> bytes = EncodeProject(*b);
    bytes[17] = 4;
    bytes.erase(bytes.begin() + 673, bytes.begin() + 774);
    return bytes;
}

TEST(ZeroedMemory, OpeningBAfterASavesWhatAFreshOpenOfBSaves) {
    TempDir dir;
    SaveProject(*ProjectA(), dir.file("a.vlt"));
    WriteFileReplacing(dir.file("b.vlt"), ProjectBFile());

    auto fresh = NewProject();
    ASSERT_EQ(OpenProject(dir.file("b.vlt"), *fresh), OpenResult::Opened);
    SaveProject(*fresh, dir.file("fresh.vlt"));

    auto reused = NewProject();
    auto buffers = NewEditBuffers();
    ASSERT_EQ(OpenProject(dir.file("a.vlt"), *reused), OpenResult::Opened);
    TakeUndoSnapshot(*reused, *buffers);
    ASSERT_EQ(OpenProject(dir.file("b.vlt"), *reused), OpenResult::Opened);
    SaveProject(*reused, dir.file("reused.vlt"));

    EXPECT_TRUE(ReadWholeFile(dir.file("reused.vlt")) == ReadWholeFile(dir.file("fresh.vlt")));
    EXPECT_TRUE(SameBytes(*reused, *fresh)) << "bytes of A are left in the project record";
    // Room 1 of B has no views: the panel shows the (zero) first view record, as after a fresh open.
    auto fresh_buffers = NewEditBuffers();
    const auto panel = RefreshCurrentRoom(*reused, *buffers);
    const auto fresh_panel = RefreshCurrentRoom(*fresh, *fresh_buffers);
    ASSERT_TRUE(panel && fresh_panel);
    EXPECT_EQ(panel->view_room, fresh_panel->view_room);
    EXPECT_EQ(panel->view_width, fresh_panel->view_width);
}

}  // namespace
}  // namespace vm
