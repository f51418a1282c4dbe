/*
 * Builds a whole level file in memory for one of four kinds by appending each field, in file
 * order, to a single byte writer. The format has no directory, so the order of the writes is the
 * layout, and a moved or resized write shifts all that follows. While writing, the code notes
 * where named counts and blocks begin, so a test can find or patch a field without parsing the
 * file. The value functions are shared, so a test can work out what a reader should return for a
 * given room and index.
 */
#pragma once
// Small level files of the four kinds written byte by byte, independently of the level writer:
// one texture page, two rooms and one or two entries in every table, each with values that tell
// it apart from its neighbours.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "project/binio.h"

namespace vm::test {

// For a table, the offset points at its count, so the records begin 4 bytes later where the count
// is 32-bit. Room entries carry a prefix counted from 0, as in "room1.num_vertices".
struct LevelFixture {
    std::vector<uint8_t> bytes;
    std::map<std::string, std::size_t> offsets;  // where named counts and blocks start
};

// The byte at position i of a filler block tagged `tag`.
inline uint8_t Fill(int tag, std::size_t i) { return uint8_t(tag * 31 + i * 7 + (i >> 8)); }

// Fixture values shared with the tests.
inline int16_t FixtureVertexX(int room, int i) { return int16_t(1024 * i + room); }
// Y runs downwards into negative values and also differs by room: vertex 2 of room 1 gets -512 - 1
// = -513.
inline int16_t FixtureVertexY(int room, int i) { return int16_t(-256 * i - room); }
inline int16_t FixtureVertexZ(int room, int i) { return int16_t(512 + i + 10 * room); }
// Each room has a span of 16 values, so vertex 2 of room 1 gives 0x1012. Rooms stay distinct as
// long as none has more than 16 vertices.
inline int16_t FixtureLighting(int room, int i) { return int16_t(0x1000 + 16 * room + i); }
inline uint16_t FixtureAttributes(int room, int i) { return uint16_t(0x8000 + 16 * room + i); }
inline uint16_t FixtureLighting2(int room, int i) { return uint16_t(0x7C00 + 16 * room + i); }
// Room 0 gets 3 vertices and room 1 gets 4. Three is the least that works, because the faces
// written below use indices 0 to 2.
inline int FixtureVertexCount(int room) { return 3 + room; }
constexpr int kFixtureEntities = 2;
constexpr int kFixtureBoxes = 2;
constexpr uint32_t kFixtureObjectTextures = 20;
constexpr uint32_t kFixtureModel = 0;         // the moveable's id: Lara
constexpr uint32_t kFixtureStaticMesh = 3;    // the static mesh's id
constexpr uint32_t kFixtureSprite = 150;      // the sprite sequence's id

inline LevelFixture MakeLevelFixture(int kind) {
    const bool wide = kind >= 3;  // Tomb Raider 2/3 forms
    LevelFixture f;
    ByteWriter w;
    // Records the current end of the output, so it must run just before the write it names.
    auto mark = [&](const std::string& name) { f.offsets[name] = w.size(); };
    auto filler = [&](int tag, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) w.u8(Fill(tag, i));
    };
    // A count and `count` filler records of `size` bytes.
    auto table32 = [&](const std::string& name, int tag, uint32_t count, std::size_t size) {
        mark(name);
        w.u32(count);
        filler(tag, count * size);
    };

    // Kinds 1 and 2 start with the same word, so it cannot tell them apart; in this layout the
    // place of the palette differs between them.
    w.u32(kind <= 2 ? 0x20u : kind == 3 ? 0x2Du : 0xFF180038u);
    if (wide) {
        mark("palette");
        filler(1, 768);
        mark("palette16");
        filler(2, 1024);
    }
    mark("num_textiles");
    w.u32(1);
    filler(3, 65536);
    if (wide) filler(4, 131072);
    w.u32(0x01020304);  // pages trailer
    mark("num_rooms");
    w.u16(2);
    for (int r = 0; r < 2; ++r) {
        const std::string room = "room" + std::to_string(r) + ".";
        const int nv = FixtureVertexCount(r);
        w.i32(1024 * (r + 1));
        w.i32(2048 * (r + 1));
        w.i32(0);
        w.i32(-3072 - r);
        mark(room + "num_data_words");
        // Counts the 16-bit words from the vertex count through the last sprite: vertices, one
        // rectangle of 5, one triangle of 4, 2 per sprite, and the 4 count words themselves. Room
        // 0 in the narrow form has 3 * 4 + 5 + 4 + 0 + 4 = 25; room 1 in the wide form has 4 * 6 +
        // 5 + 4 + 2 + 4 = 39. Any change to the lists below must be carried into this sum.
        w.u32(uint32_t(nv * (wide ? 6 : 4) + 1 * 5 + 1 * 4 + r * 2 + 4));
        mark(room + "num_vertices");
        w.u16(uint16_t(nv));
        for (int i = 0; i < nv; ++i) {
            w.i16(FixtureVertexX(r, i));
            w.i16(FixtureVertexY(r, i));
            w.i16(FixtureVertexZ(r, i));
            w.i16(FixtureLighting(r, i));
            if (wide) {
                w.u16(FixtureAttributes(r, i));
                w.u16(FixtureLighting2(r, i));
            }
        }
        mark(room + "num_rectangles");
        w.u16(1);
        for (uint16_t v : {0, 1, 2, 0}) w.u16(v);
        w.u16(uint16_t(5 + r));
        mark(room + "num_triangles");
        w.u16(1);
        for (uint16_t v : {2, 1, 0}) w.u16(v);
        w.u16(uint16_t(7 + r));
        mark(room + "num_sprites");
        // Room 0 has no sprites and room 1 has one, so both the empty and the filled list occur in
        // each file.
        w.u16(uint16_t(r));
        if (r == 1) {
            w.i16(2);
            w.i16(9);
        }
        mark(room + "num_portals");
        w.u16(1);
        w.u16(uint16_t(1 - r));  // the other room
        for (int16_t v : {0, 0, -1}) w.i16(v);
        for (int i = 0; i < 12; ++i) w.i16(int16_t(100 * r + i));
        mark(room + "num_z_sectors");
        // The row count comes before the column count. Their product, 2 * 3 = 6, is the bound of
        // the sector loop and must change with them.
        w.u16(2);
        w.u16(3);
        for (int s = 0; s < 6; ++s) {
            w.u16(uint16_t(40 + s));   // floor_data_index
            w.u16(uint16_t(50 + s));   // box_index
            w.u8(255);                 // room_below
            w.u8(uint8_t(-2 - s));     // floor
            w.u8(uint8_t(r));          // room_above
            w.u8(uint8_t(-10 - s));    // ceiling
        }
        // Split into single bytes to pin the byte order: the value reads as 0x1234 in room 0 and
        // 0x1334 in room 1.
        w.u8(0x34);  // ambient, low byte then high byte
        w.u8(uint8_t(0x12 + r));
        if (wide) w.u16(0x5678);
        if (kind == 3) w.u16(3);
        mark(room + "num_lights");
        w.u16(1);
        // Lights use tags 10 and 11, statics 12 and 13, so no two of these blocks start with the
        // same byte.
        filler(10 + r, wide ? 24 : 18);
        mark(room + "num_room_statics");
        w.u16(1);
        filler(12 + r, wide ? 20 : 18);
        w.i16(-1);  // alternate room
        w.u8(0x01);  // flags, low byte then high byte
        w.u8(0x02);
        if (kind == 4) {
            w.u8(0x0A);
            w.u8(0x0B);
            w.u8(uint8_t(0x0C + r));
        }
    }
    table32("num_floor_data", 20, 3, 2);
    table32("num_mesh_data", 21, 2, 2);
    table32("num_mesh_pointers", 22, 1, 4);
    table32("num_animations", 23, 1, 32);
    table32("num_state_changes", 24, 1, 6);
    table32("num_anim_dispatches", 25, 1, 8);
    table32("num_anim_commands", 26, 2, 2);
    table32("num_mesh_hierarchy", 27, 1, 4);
    table32("num_frames", 28, 3, 2);
    // One moveable (Lara's model, id 0), one static mesh and one sprite sequence of known ids.
    auto with_id = [&](const std::string& name, int tag, uint32_t id, std::size_t size) {
        // The id is part of the record, so the filler is 4 bytes shorter than the record: a
        // moveable of 18 bytes is the id and 14 filler bytes.
        mark(name);
        w.u32(1);
        w.u32(id);
        filler(tag, size - 4);
    };
    with_id("num_moveables", 29, kFixtureModel, 18);
    with_id("num_static_meshes", 30, kFixtureStaticMesh, 32);
    // Kind 4 stores this table after the animated textures instead. Name, tag and count are the
    // same in both places, so tests can look it up without regard to the kind.
    if (kind != 4) table32("num_object_textures", 31, kFixtureObjectTextures, 20);
    table32("num_sprite_textures", 32, 1, 16);
    with_id("num_sprite_sequences", 33, kFixtureSprite, 8);
    if (kind == 2) {
        mark("palette");
        filler(1, 768);
    }
    table32("num_cameras", 34, 1, 16);
    table32("num_sound_sources", 35, 1, 16);
    mark("num_boxes");
    w.u32(kFixtureBoxes);
    for (int b = 0; b < kFixtureBoxes; ++b) {
        // Both forms describe the same bounds: the wide one stores bytes counted in sectors, the
        // narrow one 32-bit values in units of 1024. Box 1 has 5 to 8 in the first and 5120 to
        // 8192 in the second.
        if (wide) {
            for (int c = 0; c < 4; ++c) w.u8(uint8_t(b * 4 + c + 1));
        } else {
            for (int c = 0; c < 4; ++c) w.i32(1024 * (b * 4 + c + 1));
        }
        w.i16(int16_t(-512 * b));
        w.i16(int16_t(b));
    }
    table32("num_overlaps", 36, 3, 2);
    mark("zones");
    // The narrow form has six of the ten arrays but keeps their wide numbers, so a value names the
    // same array in every kind. Array 4, box 1 is 0x501 in both, though it is the third array in a
    // narrow file.
    const std::vector<int> zone_arrays = wide ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                              : std::vector<int>{0, 1, 4, 5, 6, 9};
    for (int z : zone_arrays)
        for (int b = 0; b < kFixtureBoxes; ++b) w.u16(uint16_t(0x100 * (z + 1) + b));
    table32("num_animated_textures", 37, 2, 2);
    if (kind == 4) table32("num_object_textures", 31, kFixtureObjectTextures, 20);
    mark("num_entities");
    w.u32(kFixtureEntities);
    for (int e = 0; e < kFixtureEntities; ++e) {
        w.i16(int16_t(10 + e));        // type
        w.i16(int16_t(e));             // room
        w.i32(1000 * (e + 1));         // x, y, z
        w.i32(-2000 * (e + 1));
        w.i32(3000 * (e + 1));
        w.i16(int16_t(0x4000 + e));    // angle
        w.i16(int16_t(0x1100 + e));    // intensity
        if (wide) w.i16(int16_t(0x2200 + e));
        w.u16(uint16_t(0x3E00 + e));   // flags
    }
    mark("light_map");
    filler(40, 8192);
    // The third possible place of the palette; a kind from 1 to 4 reaches exactly one of them, and
    // the bytes are equal in all.
    if (kind == 1) {
        mark("palette");
        filler(1, 768);
    }
    mark("num_cinematic_frames");
    w.u16(1);
    filler(41, 16);
    mark("num_demo_data");
    w.u16(3);
    filler(42, 3);
    mark("sound_map");
    filler(43, wide ? 740 : 512);
    table32("num_sound_details", 44, 1, 8);
    // Records of size 1 make the count a byte count. The wide kinds go straight on to the sample
    // indices.
    if (!wide) table32("sample_bytes", 45, 5, 1);
    table32("num_sample_indices", 46, 2, 4);
    f.bytes = std::move(w.data());
    return f;
}

}  // namespace vm::test
