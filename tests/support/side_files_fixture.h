#pragma once
// Items and meshes files written byte by byte for the kinds' layouts, with values that tell their
// records apart.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "level/level.h"
#include "project/binio.h"

namespace vm::test {

inline bool WideSideFile(int kind) { return kind >= kKindTr2; }

// One length byte, then the characters with no terminator, so the text can have at most 255
// characters.
inline void ShortString(ByteWriter& w, std::string_view s) {
    w.u8(uint8_t(s.size()));
    w.bytes(s.data(), s.size());
}

// Raw record bytes that tell records apart: tag, then counting up.
inline void Filler(ByteWriter& w, int tag, std::size_t n) {
    // Tag 3 gives 0x30, 0x31 and so on. Runs longer than 16 bytes go on into the next tag's
    // values, but their first bytes still differ.
    for (std::size_t i = 0; i < n; ++i) w.u8(uint8_t(tag * 16 + i));
}

struct RoomBlock {
    int sprites, lights, statics;
    int16_t alternate;
    uint16_t flags;
};

// The defaults give two unlike rooms, one with a sprite, a light and a static, the other with two
// lights only. Links are written last and without a count, unlike the other lists.
struct ItemsSpec {
    uint32_t items = 2;
    int16_t type = 100;         // item i has type + i, room i, x + i and z + i
    int32_t x = 1000, z = 3000;
    std::vector<uint16_t> words = {0x0011, 0x0022, 0x0033, 0x8044};
    uint32_t cameras = 1;
    std::vector<RoomBlock> rooms = {{1, 1, 1, 2, 0x0109}, {0, 2, 0, -1, 0x0001}};
    std::vector<std::array<uint16_t, 3>> links = {{2, 7, 3}};
    std::size_t cut = 0;  // bytes left off the end
};

inline std::vector<uint8_t> MakeItemsFile(int kind, const ItemsSpec& s) {
    ByteWriter w;
    ShortString(w, "VORLUND");
    w.u32(s.items);
    for (uint32_t i = 0; i < s.items; ++i) {
        w.i16(int16_t(s.type + i));  // type
        w.i16(int16_t(i));           // room
        w.i32(int32_t(s.x + i));     // x, y, z
        // The sum is done in unsigned arithmetic and wraps back on the cast: item 1 gets -2001.
        w.i32(int32_t(-2000 - i));
        w.i32(int32_t(s.z + i));
        w.i16(0x4000);              // angle
        w.i16(int16_t(0x1111 * (i + 1)));
        if (WideSideFile(kind)) w.i16(0x0F0F);
        w.u16(uint16_t(0x0100 + i));  // flags
    }
    w.u16(uint16_t(s.words.size()));
    for (uint16_t v : s.words) w.u16(v);
    w.u32(s.cameras);
    Filler(w, 3, std::size_t(s.cameras) * 16);
    w.u16(uint16_t(s.rooms.size()));
    for (std::size_t b = 0; b < s.rooms.size(); ++b) {
        const RoomBlock& rb = s.rooms[b];
        w.u16(uint16_t(rb.sprites));
        for (int i = 0; i < rb.sprites; ++i) {
            w.i16(int16_t(10 + i));
            w.i16(int16_t(20 + b));
        }
        w.u16(uint16_t(rb.lights));
        // Tags 4 and 5 mark the lights of two rooms and 6 and 7 their statics. With a third room,
        // its lights would share tag 6 with the first room's statics.
        Filler(w, 4 + int(b), std::size_t(rb.lights) * (WideSideFile(kind) ? 24 : 18));
        w.u16(uint16_t(rb.statics));
        Filler(w, 6 + int(b), std::size_t(rb.statics) * (WideSideFile(kind) ? 20 : 18));
        w.i16(rb.alternate);
        // Low byte first: 0x0109 is written as 09, 01.
        w.u8(uint8_t(rb.flags));
        w.u8(uint8_t(rb.flags >> 8));
    }
    for (const auto& link : s.links)
        for (uint16_t v : link) w.u16(v);
    std::vector<uint8_t> bytes = w.data();
    // The cut must not be larger than the file, because the subtraction is unsigned.
    bytes.resize(bytes.size() - s.cut);
    return bytes;
}

struct MeshBlock {
    int vertices, rectangles, triangles;
};

// The kind in the header and the kind that sets the layout are separate, so a test can make them
// disagree. Negative zone_entries leaves out the zone part altogether, while 0 writes a count with
// no entries after it.
inline std::vector<uint8_t> MakeMeshesFile(uint32_t file_kind, int layout_kind, const std::vector<MeshBlock>& blocks,
                                    int zone_entries = -1, std::size_t cut = 0) {
    ByteWriter w;
    ShortString(w, "Vorlund MSH file");
    w.u32(file_kind);
    w.u16(uint16_t(blocks.size()));
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        w.u16(uint16_t(blocks[b].vertices));
        for (int i = 0; i < blocks[b].vertices; ++i) {
            w.i16(int16_t(100 * b + i));  // x, y, z
            w.i16(int16_t(-i));
            w.i16(int16_t(7));
            w.i16(int16_t(0x1000 + i));   // lighting
            if (WideSideFile(layout_kind)) {
                w.u16(0x2010);
                w.u16(uint16_t(0x7C00 + i));
            }
        }
        w.u16(uint16_t(blocks[b].rectangles));
        for (int i = 0; i < blocks[b].rectangles; ++i) {
            // The corner indices are fixed whatever the block's vertex count; a rectangle needs at
            // least 4 vertices for them to be in range.
            for (uint16_t v : {0, 1, 2, 3}) w.u16(v);
            w.u16(uint16_t(50 + i));
        }
        w.u16(uint16_t(blocks[b].triangles));
        for (int i = 0; i < blocks[b].triangles; ++i) {
            for (uint16_t v : {2, 1, 0}) w.u16(v);
            w.u16(uint16_t(60 + i));
        }
    }
    if (zone_entries >= 0) {
        w.u32(uint32_t(zone_entries));
        // Each array starts at its own multiple of 0x100, so entry 2 of the third array is 0x302.
        // Up to 256 entries the arrays share no value.
        const int arrays = WideSideFile(layout_kind) ? 5 : 3;
        for (int a = 0; a < arrays; ++a)
            for (int i = 0; i < zone_entries; ++i) w.u16(uint16_t(0x100 * (a + 1) + i));
    }
    std::vector<uint8_t> bytes = w.data();
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// The version-2 form of a version-1 file: the versioned start and, before its one sector link,
// the sound sources.
inline std::vector<uint8_t> Version2(std::vector<uint8_t> v1, uint16_t version, const std::vector<std::array<int32_t, 5>>& sounds) {
    ByteWriter w;
    ShortString(w, "VORLUNDV");
    w.u16(version);
    w.bytes(v1.data() + 8, v1.size() - 8 - 6);
    w.u16(uint16_t(sounds.size()));
    for (const auto& s : sounds) {
        w.i16(int16_t(s[0]));
        w.i32(s[1]), w.i32(s[2]), w.i32(s[3]);
        w.u16(uint16_t(s[4])), w.u16(0x00C0);
    }
    w.bytes(v1.data() + v1.size() - 6, 6);
    return std::move(w.data());
}

}  // namespace vm::test
