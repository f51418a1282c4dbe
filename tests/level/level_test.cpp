#include <gtest/gtest.h>

#include <cstring>

#include "level/level.h"
#include "level/light_records.h"

namespace vm {
namespace {

// The short forms have fewer fields than the long ones, so widening has to supply values and
// narrowing has to drop them. The initialisers are positional and follow the field order of the
// structs.
TEST(Level, VertexAndItemForms) {
    const TrVertex12 wide = WidenVertex(TrVertex8{-1024, -256, 2048, 0x1F00});
    EXPECT_EQ(wide.x, -1024);
    EXPECT_EQ(wide.y, -256);
    EXPECT_EQ(wide.z, 2048);
    EXPECT_EQ(wide.lighting, 0x1F00);
    // The 8 byte form has no source for these two fields; they come from the widening.
    EXPECT_EQ(wide.attributes, 0x0010);
    EXPECT_EQ(wide.lighting2, 0x3DEF);
    // 0x2010 and 0x7FFF have no place in the narrow form and are lost, so widening the result
    // again would not bring them back.
    const TrVertex8 narrow = NarrowVertex(TrVertex12{1, 2, 3, 4, 0x2010, 0x7FFF});
    EXPECT_EQ(narrow.x, 1);
    EXPECT_EQ(narrow.y, 2);
    EXPECT_EQ(narrow.z, 3);
    EXPECT_EQ(narrow.lighting, 4);

    const TrEntity24 e24 = WidenEntity(TrEntity22{7, 3, 100, -200, 300, 0x4000, -1, 0x3E00});
    EXPECT_EQ(e24.type, 7);
    EXPECT_EQ(e24.room, 3);
    EXPECT_EQ(e24.x, 100);
    EXPECT_EQ(e24.y, -200);
    EXPECT_EQ(e24.z, 300);
    EXPECT_EQ(e24.angle, 0x4000);
    EXPECT_EQ(e24.intensity, -1);
    EXPECT_EQ(e24.intensity2, 0);  // the flags move behind a zero second intensity
    EXPECT_EQ(e24.flags, 0x3E00);
    const TrEntity22 e22 = NarrowEntity(TrEntity24{7, 3, 100, -200, 300, 0x4000, 0x1111, 0x2222, 0x0100});
    EXPECT_EQ(e22.intensity, 0x1111);  // the second intensity is dropped
    EXPECT_EQ(e22.flags, 0x0100);
    EXPECT_EQ(e22.z, 300);
}

// The per-kind layout differences, one row per kind.
TEST(Level, KindLayouts) {
    struct Row {
        int kind;
        PalettePlace palette;
        int vertex, light, stat, box, zones, entity, sound_map, extra;
        bool pages16, late_textures, samples, ambient2, light_mode;
    };
    const Row rows[] = {
        {1, PalettePlace::AfterLightMap, 8, 18, 18, 20, 6, 22, 512, 0, false, false, true, false, false},
        {2, PalettePlace::AfterSpriteSequences, 8, 18, 18, 20, 6, 22, 512, 0, false, false, true, false, false},
        {3, PalettePlace::BeforePages, 12, 24, 20, 8, 10, 24, 740, 0, true, false, false, true, true},
        {4, PalettePlace::BeforePages, 12, 24, 20, 8, 10, 24, 740, 3, true, true, false, true, false},
    };
    for (const Row& r : rows) {
        const KindLayout& k = LayoutOfKind(r.kind);
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(k.kind, r.kind);
        EXPECT_EQ(k.palette, r.palette);
        EXPECT_EQ(k.vertex_size, r.vertex);
        EXPECT_EQ(LightRecordOf(r.kind).size, r.light);
        EXPECT_EQ(k.static_size, r.stat);
        EXPECT_EQ(k.box_size, r.box);
        EXPECT_EQ(k.zone_arrays, r.zones);
        EXPECT_EQ(k.entity_size, r.entity);
        EXPECT_EQ(k.sound_map_size, r.sound_map);
        EXPECT_EQ(k.room_extra, r.extra);
        EXPECT_EQ(k.pages16, r.pages16);
        EXPECT_EQ(k.object_textures_late, r.late_textures);
        EXPECT_EQ(k.samples, r.samples);
        EXPECT_EQ(k.ambient2, r.ambient2);
        EXPECT_EQ(k.light_mode, r.light_mode);
    }
    const KindLayout& tr1 = LayoutOfKind(1);
    const std::array<uint8_t, 6> tr1_zones = {kGroundZone1, kGroundZone2, kFlyZone,
                                              kAltGroundZone1, kAltGroundZone2, kAltFlyZone};
    EXPECT_TRUE(std::equal(tr1_zones.begin(), tr1_zones.end(), tr1.zone_order.begin()));
}

// Each of the four lists starts with a one-word count. With 4-word vertices that gives (1 + 400) +
// (1 + 80 * 5) + (1 + 10 * 4) + 1 = 844; the 12 byte vertices of the later kinds take 6 words,
// adding 200 for 1044.
TEST(Level, RoomDataWords) {
    auto lv = NewLevel();
    TrRoom& room = lv->rooms[0];
    room.num_vertices = 100;
    room.num_rectangles = 80;
    room.num_triangles = 10;
    EXPECT_EQ(RoomDataWords(room, kKindTr2), 1044u);
    EXPECT_EQ(RoomDataWords(room, kKindTr3), 1044u);
    EXPECT_EQ(RoomDataWords(room, kKindTr1), 844u);
    EXPECT_EQ(RoomDataWords(room, kKindTub), 844u);
    // A sprite takes two words, so three add 6 to 844.
    room.num_sprites = 3;
    EXPECT_EQ(RoomDataWords(room, kKindTr1), 850u);
}

TEST(Level, ClearingReleasesTheBlocksAndZeroesTheTables) {
    auto lv = NewLevel();
    // The heap blocks lie behind the fixed tables, which clearing overwrites as plain bytes.
    const auto* base = reinterpret_cast<const uint8_t*>(lv.get());
    EXPECT_GE(reinterpret_cast<const uint8_t*>(&lv->textile8) - base, std::ptrdiff_t(sizeof(TrLevelTables)));
    EXPECT_EQ(lv->num_rooms, 0);
    EXPECT_EQ(lv->rooms[199].sectors[1023].box_index, 0);
    // Writing the last byte shows that the block really holds the size asked for.
    lv->textile8.Take(65536)[65535] = 7;
    lv->samples.Assign(reinterpret_cast<const uint8_t*>("abc"), 3);
    // The last entries of a room table and a level table, inside their counts.
    lv->num_rooms = 200;
    // The sector count is the product of the two sides: 32 * 32 = 1024, which makes index 1023 the
    // last one in use.
    lv->rooms[199].num_z_sectors = 32;
    lv->rooms[199].num_x_sectors = 32;
    lv->rooms[199].sectors[1023].box_index = 9;
    lv->num_sample_indices = 255;
    lv->sample_indices[254] = 1;
    lv->light_map[8191] = 3;
    lv->marker.set("Vorlund");
    ClearLevel(*lv);
    EXPECT_EQ(lv->textile8.size(), 0u);
    // A null pointer, not just a zero size, shows that the block was given up.
    EXPECT_EQ(lv->textile8.data(), nullptr);
    EXPECT_EQ(lv->samples.size(), 0u);
    EXPECT_EQ(lv->num_rooms, 0);
    EXPECT_EQ(lv->rooms[199].sectors[1023].box_index, 0);
    EXPECT_EQ(lv->sample_indices[254], 0u);
    EXPECT_EQ(lv->rooms[199].num_z_sectors, 0);
    EXPECT_EQ(lv->num_sample_indices, 0u);
    EXPECT_EQ(lv->light_map[8191], 0);
    EXPECT_EQ(lv->marker.length, 0);
}

// Counts set past their tables' capacities (by a caller, never by a read) clear the whole table
// and nothing behind it.
TEST(Level, ClearingStopsAtEachTablesCapacity) {
    auto lv = NewLevel();
    lv->num_rooms = 1000;
    lv->rooms[0].num_vertices = 60000;
    lv->rooms[0].vertices12[kMaxRoomVertices - 1].x = 5;
    lv->num_sample_indices = 100000;
    lv->sample_indices[kMaxSampleIndices - 1] = 4;
    // Clearing that trusted the counts above would run over this block's own bookkeeping.
    lv->textile8.Take(16)[0] = 1;
    ClearLevel(*lv);
    // An oversized count must be cut to the capacity, not cause the table to be skipped, so the
    // last slot has to be zero.
    EXPECT_EQ(lv->rooms[0].vertices12[kMaxRoomVertices - 1].x, 0);
    EXPECT_EQ(lv->sample_indices[kMaxSampleIndices - 1], 0u);
    EXPECT_EQ(lv->num_rooms, 0);
    EXPECT_EQ(lv->textile8.size(), 0u);  // the block just behind the tables is intact
}

// For a per-room table, count is the largest single room and total is the sum: rooms of 10 and 30
// vertices give 30 and 40.
TEST(Level, TableCountsSummariseTheRooms) {
    auto lv = NewLevel();
    lv->num_rooms = 2;
    lv->rooms[0].num_vertices = 10;
    lv->rooms[1].num_vertices = 30;
    lv->rooms[2].num_vertices = 99;  // beyond num_rooms: not counted
    lv->rooms[1].num_z_sectors = 4;
    lv->rooms[1].num_x_sectors = 5;
    lv->num_entities = 7;
    // These flags make the test fail if a table is absent from the list, since the checks inside
    // the loop would then never run.
    bool vertices = false, sectors = false, entities = false;
    for (const LevelTableCount& t : LevelTableCounts(*lv)) {
        if (std::strcmp(t.name, "vertices") == 0) {
            vertices = true;
            EXPECT_TRUE(t.per_room);
            EXPECT_EQ(t.count, 30u);
            EXPECT_EQ(t.total, 40u);
            EXPECT_EQ(t.capacity, 2000u);
        }
        if (std::strcmp(t.name, "sectors") == 0) {
            sectors = true;
            EXPECT_EQ(t.count, 20u);
            EXPECT_EQ(t.capacity, 1024u);
        }
        if (std::strcmp(t.name, "entities") == 0) {
            entities = true;
            EXPECT_FALSE(t.per_room);
            EXPECT_EQ(t.count, 7u);
            EXPECT_EQ(t.capacity, 300u);
        }
    }
    EXPECT_TRUE(vertices && sectors && entities);
}

}  // namespace
}  // namespace vm
