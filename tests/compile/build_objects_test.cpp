// The build with the objects of an items file: Lara's rules, item places and the limits.
#include <gtest/gtest.h>

#include "compile/build.h"
#include "compile/build_objects.h"
#include "compile/build_report.h"
#include "objects/items_file.h"
#include "objects/object_names.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

constexpr int16_t kOther = int16_t(test::kFixtureSprite);  // a type the fixture level has

struct ObjectsBuild : ::testing::TestWithParam<int> {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    BuildSession session;
    BuildFiles files;
    LevelObjects objects;

    void SetUp() override {
        const int kind = GetParam();
        const std::string ext = kind == kKindTub ? ".TUB" : kind >= kKindTr2 ? ".TR2" : ".PHD";
        test::WriteFloorDat(dir.path().string());
        test::WriteBaseLevel(kind, dir.file("base" + ext));
        files.base_level = dir.file("base" + ext);
        files.output = dir.file("out" + ext);
        files.items = dir.file("objects.itm");
        test::MakeBuildRoom(*project, 1, 5, 6);  // solid outer ring, open 3 x 4 inside
        project->current_room = 1;
        objects.kind = kind;
    }
    void Put(int column, int row, int16_t type) {
        const ObjectResult r = PlaceObject(objects, *project, ObjectOnSector(objects, *project, ObjectKind::Item, 1,
                                                                             column, row, type));
        ASSERT_TRUE(r.done) << r.message;
    }
    BuildResult Build() {
        SaveItemsFileObjects(files.items, objects, *project, GetParam());
        session = {};
        return BuildLevel(*project, *level, session, files, dir.path().string());
    }
    TrEntity24 Item(uint32_t i) const { return LevelItem(*level, i); }
};
INSTANTIATE_TEST_SUITE_P(Kinds, ObjectsBuild, ::testing::Values(kKindTr1, kKindTub, kKindTr2, kKindTr3));

std::string Joined(const BuildResult& r) {
    std::string s;
    for (const std::string& m : r.messages) s += m + "\n";
    return s;
}

TEST_P(ObjectsBuild, WithoutLaraTheAutomaticLaraGoesBehindTheFilesItems) {
    Put(3, 3, kOther);
    Put(2, 4, kOther);
    const BuildResult r = Build();
    ASSERT_TRUE(r.written) << Joined(r);
    ASSERT_EQ(level->num_entities, 3u);
    EXPECT_EQ(Item(0).type, kOther);
    EXPECT_EQ(Item(1).type, kOther);
    EXPECT_EQ(Item(2).type, 0);
    EXPECT_EQ(Item(2).room, 0);
    EXPECT_EQ(Item(2).x, level->rooms[0].x + 3 * 1024 + 512);  // column 4 row 2, her usual start
    // Type 150 is a large medipack in Tomb Raider 2, a type without name in the others.
    const bool pickup = GetParam() == kKindTr2;
    const std::string counts = std::string("items: 3 / 256 (the table holds 300): Lara 1, creatures 0, pickups ") +
                               (pickup ? "2" : "0") + ", switches and doors 0, traps 0, other " + (pickup ? "0" : "2") +
                               "\nlights: 0 / 15 in the largest room, 0 in all\ncameras: 0 / 100\n";
    EXPECT_NE(BuildCountsText(*level, r).find(counts), std::string::npos) << BuildCountsText(*level, r);
    EXPECT_NE(BuildCountsText(*level, r).find("\nstatic meshes: 0 / 50 in the fullest room, 0 in all\nsound sources: "),
              std::string::npos);

    // An items file with no item at all no longer leaves the level without Lara.
    objects.objects.clear();
    const BuildResult empty = Build();
    ASSERT_TRUE(empty.written) << Joined(empty);
    ASSERT_EQ(level->num_entities, 1u);
    EXPECT_EQ(Item(0).type, 0);
}

TEST_P(ObjectsBuild, OneLaraOfTheFileIsKeptTwoAreRefused) {
    Put(2, 3, 0);
    Put(3, 3, kOther);
    BuildResult r = Build();
    ASSERT_TRUE(r.written) << Joined(r);
    ASSERT_EQ(level->num_entities, 2u);
    EXPECT_EQ(Item(0).type, 0);
    EXPECT_EQ(Item(0).x, level->rooms[0].x + 1024 + 512);
    EXPECT_EQ(Item(0).z, level->rooms[0].z + 2 * 1024 + 512);

    Put(4, 4, 0);
    std::filesystem::remove(files.output);
    r = Build();
    EXPECT_FALSE(r.written);
    EXPECT_NE(Joined(r).find("the items file places 2 Laras (items 1, 3); a level has one Lara"), std::string::npos)
        << Joined(r);
    EXPECT_FALSE(std::filesystem::exists(files.output));
}

TEST_P(ObjectsBuild, ItemsInAWallOrOutsideTheirRoomAreRefusedWithRoomAndSector) {
    Put(3, 3, kOther);
    objects.objects.push_back(objects.objects[0]);
    objects.objects.back().x = 512;  // column 1: the solid ring
    objects.objects.push_back(objects.objects[0]);
    objects.objects.back().z = 5 * 1024 + 10;  // row 6 of a room of 5 rows
    const BuildResult r = Build();
    EXPECT_FALSE(r.written);
    const std::string m = Joined(r);
    const std::string name = ObjectTypeLabel(GetParam(), kOther);
    EXPECT_NE(m.find("item 2 (" + name + ") stands in a wall: Room 1 \"Room 1\", sector column 1 row 3"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("item 3 (" + name + ") lies outside the floor plan of Room 1 \"Room 1\", sector column 3 row 6"),
              std::string::npos)
        << m;
}

TEST_P(ObjectsBuild, MoreItemsThanTheGamesAllowIsAWarning) {
    Put(2, 2, 0);
    for (int i = 0; i < 256; ++i) objects.objects.push_back({ObjectKind::Item, 1, 2048 + i, 0, 2048, kOther});
    const BuildResult r = Build();
    ASSERT_TRUE(r.written) << Joined(r);
    EXPECT_NE(Joined(r).find("Warning: the level has 257 items, more than the 256 the original games allow"),
              std::string::npos);
    EXPECT_FALSE(r.errors) << "a warning alone";
    EXPECT_TRUE(r.Playable());
}

// A named items file that is missing, or is no items file, leaves the level built without the
// user's objects: written, but an error that holds back playing it.
TEST_P(ObjectsBuild, AMissingOrUnusableItemsFileIsAnError) {
    Put(2, 2, 0);
    SaveItemsFileObjects(files.items, objects, *project, GetParam());
    const std::string items = files.items;
    WriteFileReplacing(dir.file("not items.itm"), std::vector<uint8_t>(64, 'x'));
    for (const std::string& named : {dir.file("gone.itm"), dir.file("not items.itm")}) {
        SCOPED_TRACE(named);
        files.items = named;
        session = {};
        const BuildResult r = BuildLevel(*project, *level, session, files, dir.path().string());
        EXPECT_TRUE(r.written) << Joined(r);
        EXPECT_TRUE(r.errors);
        EXPECT_FALSE(r.Playable());
        EXPECT_NE(Joined(r).find(named), std::string::npos) << Joined(r);
    }
    files.items = items;
    session = {};
    EXPECT_TRUE(BuildLevel(*project, *level, session, files, dir.path().string()).Playable());
}

}  // namespace
}  // namespace vm
