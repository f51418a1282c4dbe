// The late build steps in the order a build runs them (items file, meshes file, script) on a level
// read from a file of each kind, then written and read back: what they put in survives the file.
#include <gtest/gtest.h>

#include "compile/side_files.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "script/commands.h"
#include "support/level_fixture.h"
#include "support/side_files_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

TEST(BuildSteps, SideFilesAndScriptSurviveWritingTheLevel) {
    struct Case {
        int kind;
        const char* name;
    };
    for (const Case c : {Case{kKindTr1, "base.phd"}, Case{kKindTub, "base.tub"}, Case{kKindTr2, "base.tr2"},
                         Case{kKindTr3, "base3.tr2"}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string base = dir.file(c.name);
        WriteFileReplacing(base, test::MakeLevelFixture(c.kind).bytes);
        auto lv = NewLevel();
        ASSERT_EQ(LoadLevel(base, *lv), kLevelDone);
        ASSERT_EQ(lv->kind, c.kind);
        const uint32_t floor_words = lv->num_floor_data;

        test::ItemsSpec items;
        items.items = 1;
        // A stale floor slope (the compiled list wins) and a plain trigger waking item 1.
        items.words = {0x0002, 0x0010, 0x8004, 0x3E00, 0x8000};
        items.rooms = {{0, 1, 0, -1, 0x0001}};
        items.links = {{1, 2, 0}};  // room 1, column 1, row 2
        const std::string items_path = dir.file("x.itm");
        WriteFileReplacing(items_path, test::MakeItemsFile(c.kind, items));
        ASSERT_EQ(LoadItemsFile(items_path, *lv), kItemsDone);

        const std::string meshes_path = dir.file("x.msh");
        WriteFileReplacing(meshes_path, test::MakeMeshesFile(uint32_t(c.kind), c.kind, {{3, 1, 1}}));
        ASSERT_EQ(LoadMeshesFile(meshes_path, *lv), kMeshesDone);

        const std::string script = "Kill_Lara(1,1,2)\nPut_Spot_Light(2,3,2,0,8,3)\nPut_Item(2,1,1,0,150,1,0)\n"
                                   "Add_Camera(1,1,1,0)\nPut_Static_Mesh(2,1,1,0,3,0)\nPut_Alternate(1,2)\n";
        const std::string script_path = dir.file("x.scp");
        WriteFileReplacing(script_path, script.data(), script.size());
        script::ScriptState state;
        ASSERT_EQ(script::RunScript(script_path, *lv, state), 0) << script::ScriptErrorMessage(state);

        const std::string out = dir.file(std::string("out") + c.name);
        ASSERT_EQ(SaveLevel(*lv, out), kLevelDone);
        auto back = NewLevel();
        ASSERT_EQ(LoadLevel(out, *back), kLevelDone);

        ASSERT_EQ(back->num_entities, 2u);
        EXPECT_EQ(back->entities24[0].type, 100);
        EXPECT_EQ(back->entities24[1].type, int16_t(test::kFixtureSprite));
        EXPECT_EQ(back->entities24[1].room, 1);
        EXPECT_EQ(back->entities24[1].y, -2 * 256);
        EXPECT_EQ(back->entities24[1].intensity, 0x10FF);

        EXPECT_EQ(back->rooms[0].num_vertices, 3);
        EXPECT_EQ(back->rooms[0].vertices8[2].lighting, 0x1002);
        EXPECT_EQ(back->rooms[0].num_rectangles, 1);

        const uint16_t list = back->rooms[0].sectors[1].floor_data_index;
        // The items file's trigger on top of the flat sector, then the script's kill on top of it,
        // before the trigger: the games' trigger test starts at the kill and reads the trigger after it.
        EXPECT_EQ(list, floor_words + 3);
        EXPECT_EQ(back->num_floor_data, floor_words + 7);
        EXPECT_EQ(back->floor_data[list], 0x0005);
        EXPECT_EQ(back->floor_data[list + 1], 0x8004);
        EXPECT_EQ(back->floor_data[list + 2], 0x3E00);
        EXPECT_EQ(back->floor_data[list + 3], 0x8000);

        EXPECT_EQ(back->num_cameras, 2u);
        EXPECT_EQ(back->rooms[0].num_lights, 1);
        EXPECT_EQ(back->rooms[0].flags, 0x0001);
        EXPECT_EQ(back->rooms[1].flags, 0x0201);  // no block: the room keeps its own
        EXPECT_EQ(back->rooms[0].alternate_room, 1);
        EXPECT_EQ(back->rooms[1].alternate_room, 0);
        EXPECT_EQ(back->rooms[1].num_room_statics, 2);

        const TrRoom& room2 = back->rooms[1];
        ASSERT_EQ(room2.num_lights, 2);
        const uint8_t* l = c.kind >= kKindTr2 ? room2.lights24[1].data() : room2.lights18[1].data();
        EXPECT_EQ(int32_t(LoadU32(l)), room2.x + 2 * 1024 + 512);
        EXPECT_EQ(int32_t(LoadU32(l + 8)), room2.z + 1024 + 512);
        if (c.kind <= kKindTub) {
            EXPECT_EQ(LoadU16(l + 12), 23 * 256);
            EXPECT_EQ(LoadU32(l + 14), 3u * 256);
        } else if (c.kind == kKindTr2) {
            EXPECT_EQ(LoadU16(l + 14), 23 * 256);
            EXPECT_EQ(LoadU32(l + 16), 3u * 256);
        } else {
            EXPECT_EQ(l[15], 0);  // point light
            EXPECT_EQ(LoadU32(l + 16), 23u * 256);
            EXPECT_EQ(LoadU32(l + 20), 3u * 256);
        }
    }
}

}  // namespace
}  // namespace vm
