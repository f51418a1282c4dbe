// Builds on the real base levels of the shared levels folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"
#include "trunit/build.h"
#include "trunit/level_check.h"
#include "trunit/level_file.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::Tr;

struct RealBase {
    const char* name;
    int kind;
};
const RealBase kBases[] = {
    {"TR1_TEST1.PHD", kKindTr1}, {"TR2_TEST1.TR2", kKindTr2}, {"TR3_TEST1.TR2", kKindTr3}, {"DEMO2.TUB", kKindTub}};

// googletest finds this overload by argument-dependent lookup and prints the level's name for a
// parameter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const RealBase& b, std::ostream* os) { *os << b.name; }

class BuildOnRealBase : public testing::TestWithParam<RealBase> {};
INSTANTIATE_TEST_SUITE_P(Shared, BuildOnRealBase, testing::ValuesIn(kBases), [](const auto& info) {
    std::string n = info.param.name;
    // A parameterised test name may hold only letters, digits and underscores, so TR1_TEST1.PHD
    // becomes TR1_TEST1_PHD.
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
});

// Six rooms with slopes on floors and ceilings, steps, passages, vertical links and views.
void MakeProject(EditorProject& p) {
    for (int n = 1; n <= 6; ++n) {
        EditorRoom& r = MakeBuildRoom(p, n, 8 + n, 10 - n, 20 + n, 4);
        r.water = n == 3;
        r.swamp = n == 5;
        for (int x = 2; x < r.num_x_sectors; ++x)
            for (int z = 2; z < r.num_z_sectors; ++z) {
                // Spreads the shapes over the inner sectors in a repeatable way. Room 2, sector
                // (2, 2) gives k = 14 + 6 + 2 = 22: floor shape 5, ceiling shape 5 + 10 = 15
                // because 22 is a multiple of 11, and floor 0 because it is no multiple of 5.
                const int k = x * 7 + z * 3 + n;
                Ed(r, x, z).floor_shape = uint8_t(k % 17);
                Ed(r, x, z).ceiling_shape = uint8_t(k % 11 == 0 ? 5 + k % 12 : 0);
                Tr(r, x, z).floor = int8_t(k % 5 == 0 ? 1 : 0);
                // The index is derived from both shapes, so it has to be set after them.
                Tr(r, x, z).floor_data_index = SlopeIndexFor(Ed(r, x, z).floor_shape, Ed(r, x, z).ceiling_shape);
            }
        // Room 6 has no successor and gets no link and no view, hence the one portal expected in
        // each of the first five rooms and none in the last.
        if (n < 6) {
            Ed(r, 2, 2).portal_mark = 2;
            Tr(r, 2, 2).room_above = uint8_t(n);  // room n + 1
            Tr(r, 3, 2).room_below = uint8_t(n);
            test::AddView(r, uint8_t(1 + n % 6), uint16_t(n + 1), 2, 2, 2, 2);
        }
    }
    p.current_room = 4;
}

TEST_P(BuildOnRealBase, ReadsBackWithEveryReferenceValid) {
    const std::string base = std::string(VM_LEVELS_DIR) + "/" + GetParam().name;
    if (!std::filesystem::exists(base)) GTEST_SKIP() << "real level file " << base << " is not present";
    test::TempDir dir;
    auto project = NewProject();
    MakeProject(*project);
    auto level = NewLevel();
    BuildSession session;
    BuildFiles files;
    files.base_level = base;
    // The output keeps the extension of the base, so TR2_TEST1.TR2 is built as built.TR2.
    files.output = dir.file(std::string("built") + std::filesystem::path(base).extension().string());
    const BuildResult r = BuildLevel(*project, *level, session, files, VM_BIN_DIR);
    ASSERT_TRUE(r.written) << (r.messages.empty() ? "" : r.messages[0]);
    EXPECT_TRUE(r.messages.empty());

    // The base is loaded again into a level of its own, so the comparison uses counts the build
    // has not touched.
    auto original = NewLevel();
    ASSERT_EQ(LoadLevel(base, *original), kLevelDone);
    auto back = NewLevel();
    ASSERT_EQ(LoadLevel(files.output, *back), kLevelDone);
    EXPECT_EQ(back->kind, GetParam().kind);
    const LevelCheck check = CheckLevel(*back);
    EXPECT_TRUE(check.ok()) << check.total << " problems, first: " << (check.problems.empty() ? "" : check.problems[0]);
    ASSERT_EQ(back->num_rooms, 6);
    EXPECT_EQ(back->num_entities, 1u);
    int vertices = 0;
    for (int i = 0; i < 6; ++i) {
        vertices += back->rooms[std::size_t(i)].num_vertices;
        EXPECT_EQ(back->rooms[std::size_t(i)].num_portals, i < 5 ? 1 : 0);
    }
    EXPECT_GT(vertices, 500);
    // The inner sectors of the six rooms number 49 + 48 + 45 + 40 + 33 + 24 = 239, so at one box
    // per open sector the bound asks for nearly all of them to be open.
    EXPECT_GT(back->num_boxes, 200u);
    // What the build does not replace comes from the base level unchanged.
    EXPECT_EQ(back->num_mesh_data, original->num_mesh_data);
    EXPECT_EQ(back->num_moveables, original->num_moveables);
    EXPECT_EQ(back->num_object_textures, original->num_object_textures);
    EXPECT_EQ(back->num_sound_details, original->num_sound_details);
    EXPECT_EQ(back->num_textiles, original->num_textiles);
    EXPECT_EQ(0, std::memcmp(back->textile8.data(), original->textile8.data(), original->textile8.size()));
}

}  // namespace
}  // namespace vm
