// Items files made of the objects of real levels, with the level's floor data and a link for every
// sector that has a list: read for a project with the level's rooms and written back, they give
// the same bytes; their triggers encoded anew read back as the same triggers.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level_file.h"
#include "objects/items_file.h"
#include "project/binio.h"

namespace vm {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

// The level's items, cameras and per room its sprites, lights, static meshes, alternate room and
// flags, in the items file's layout of the level's kind.
std::vector<uint8_t> ItemsFileOfLevel(const TrLevel& lv) {
    const bool wide = lv.kind >= kKindTr2;
    ByteWriter w;
    w.u8(7);
    w.bytes("VORLUND", 7);
    w.u32(lv.num_entities);
    for (uint32_t i = 0; i < lv.num_entities; ++i) {
        const TrEntity24 e = wide ? lv.entities24[i] : WidenEntity(lv.entities22[i]);
        w.i16(e.type);
        w.i16(e.room);
        w.i32(e.x);
        w.i32(e.y);
        w.i32(e.z);
        w.i16(e.angle);
        w.i16(e.intensity);
        if (wide) w.i16(e.intensity2);
        w.u16(e.flags);
    }
    const uint32_t words = std::min<uint32_t>(lv.num_floor_data, 0xFFFF);
    w.u16(uint16_t(words));
    for (uint32_t i = 0; i < words; ++i) w.u16(lv.floor_data[i]);
    w.u32(lv.num_cameras);
    for (uint32_t i = 0; i < lv.num_cameras; ++i) w.bytes(lv.cameras[i].data(), 16);
    w.u16(lv.num_rooms);
    for (int r = 0; r < lv.num_rooms; ++r) {
        const TrRoom& room = lv.rooms[std::size_t(r)];
        w.u16(room.num_sprites);
        for (int i = 0; i < room.num_sprites; ++i) {
            w.i16(room.sprites[std::size_t(i)].vertex);
            w.i16(room.sprites[std::size_t(i)].texture);
        }
        w.u16(room.num_lights);
        for (int i = 0; i < room.num_lights; ++i) {
            if (wide) w.bytes(room.lights24[std::size_t(i)].data(), 24);
            else w.bytes(room.lights18[std::size_t(i)].data(), 18);
        }
        w.u16(room.num_room_statics);
        for (int i = 0; i < room.num_room_statics; ++i) {
            if (wide) w.bytes(room.room_statics20[std::size_t(i)].data(), 20);
            else w.bytes(room.room_statics18[std::size_t(i)].data(), 18);
        }
        w.i16(room.alternate_room);
        w.u16(room.flags);
    }
    for (int r = 0; r < lv.num_rooms; ++r) {
        const TrRoom& room = lv.rooms[std::size_t(r)];
        for (int k = 0; k < room.num_x_sectors * room.num_z_sectors && k < kMaxRoomSectors; ++k) {
            const uint16_t at = room.sectors[std::size_t(k)].floor_data_index;
            if (at == 0 || at >= words) continue;
            w.u16(uint16_t(r + 1));
            w.u16(uint16_t(k + 1));
            w.u16(at);
        }
    }
    return w.data();
}

class RealItemsFiles : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Shared, RealItemsFiles,
                         testing::Values("TR1_TEST1.PHD", "DEMO2.TUB", "TR2_TEST1.TR2", "TR3_TEST1.TR2"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

TEST_P(RealItemsFiles, ObjectsOfARealLevelComeBackByteForByte) {
    const std::string path = RealLevel(GetParam());
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "real level file " << path << " is not present";
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(path, *lv), kLevelDone);
    ASSERT_LE(lv->num_rooms, kMaxRooms);
    // A project with the level's rooms, each at the level room's place and size.
    auto p = NewProject();
    p->room_count = uint8_t(lv->num_rooms);
    for (int r = 1; r <= lv->num_rooms; ++r) {
        const TrRoom& t = lv->rooms[std::size_t(r - 1)];
        EditorRoom& room = p->room(r);
        room.pos_x = t.x / 1024;
        room.pos_z = t.z / 1024;
        room.pos_y = uint8_t(32 - t.y_bottom / 1024);
        room.num_z_sectors = t.num_z_sectors;
        room.num_x_sectors = t.num_x_sectors;
    }
    const std::vector<uint8_t> bytes = ItemsFileOfLevel(*lv);
    const LevelObjects objects = ReadItemsFile(bytes, path, *p, lv->kind);
    EXPECT_EQ(CountObjects(objects, ObjectKind::Item), int(lv->num_entities));
    EXPECT_GE(CountLaras(objects), 1);
    EXPECT_EQ(WriteItemsFile(objects, *p, lv->kind), bytes);

    // Every list of a real level reads as entries; the level has triggers.
    std::size_t triggers = 0, actions = 0;
    for (const SectorTriggers& s : objects.triggers) {
        EXPECT_TRUE(s.verbatim.empty()) << "room " << s.room << " (" << s.column << ", " << s.row << ")";
        triggers += s.triggers.size();
        for (const Trigger& t : s.triggers) actions += t.actions.size();
    }
    EXPECT_GT(triggers, 0u);
    EXPECT_GE(actions, triggers);

    // Encoded anew (shared lists once), the triggers read back the same.
    std::vector<uint16_t> words;
    std::vector<SectorLink> links;
    EncodeLinkedLists(objects.triggers, *p, words, links);
    EXPECT_LE(words.size(), objects.floor_data.size());
    EXPECT_EQ(DecodeLinkedLists(words, links, *p), objects.triggers);
}

}  // namespace
}  // namespace vm
