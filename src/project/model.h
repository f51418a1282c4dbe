#pragma once
// src/project: the project — model, project file, shape tables, room and sector commands, undo
// history, automatic copies.
//
// The project held in memory: build-setting texts and up to 128 box rooms, each with its sector
// grid kept twice (editor records and level-format records) and its portal views. Every table
// has a fixed capacity so that rooms are copied as whole records and editing never allocates.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "zeroed_memory.h"

namespace vm {

constexpr int kMaxRooms = 128;
constexpr int kMaxSectors = 1024;      // per room
constexpr int kMaxPortalViews = 20;    // per room
constexpr int kMaxGridSide = 31;       // what the room dialogs allow
constexpr int kMaxRoomTop = 64;        // pos_y + height may not exceed this (blocks)
constexpr int kHighestLevelBlock = 63; // a built room lies between blocks 1 and this one
constexpr uint8_t kNoRoom = 255;       // room_below / room_above: no link
// The project height (in blocks, a room's pos_y) that lies at the built level's y 0: a room's
// bottom at pos_y lies at level y (kLevelOriginBlock - pos_y) * 1024.
constexpr int kLevelOriginBlock = 32;

// A length byte and N character bytes (Windows code page 1250). Only the first `length`
// characters count; the bytes behind them are kept as they are.
template <std::size_t N>
struct ShortString {
    uint8_t length;
    char chars[N];

    static constexpr std::size_t capacity = N;
    std::string_view view() const { return {chars, length <= N ? length : N}; }
    std::string str() const { return std::string(view()); }
    // Cuts the text to the capacity; the bytes behind the new length stay as they were.
    void set(std::string_view text) {
        std::size_t n = text.size() < N ? text.size() : N;
        std::memcpy(chars, text.data(), n);
        length = uint8_t(n);
    }
};

// The level-format sector record (8 bytes in files).
struct TrSector {
    uint16_t floor_data_index;
    uint16_t box_index;
    uint8_t room_below;   // 0-based room index, 255 = none
    int8_t floor;         // blocks above the room's bottom
    uint8_t room_above;   // 0-based room index (or the room beside when portal_mark is 2), 255 = none
    int8_t ceiling;
};

// Editor data of one sector (102 bytes in files). Reserved bytes are kept as read.
struct EditorSector {
    uint8_t floor_shape;
    uint8_t ceiling_shape;
    uint8_t reserved_a[2];
    int32_t floor_textures[5];    // z0 wall, z1 wall, top, x0 wall, x1 wall
    uint8_t floor_lights[5];      // z0 wall, z1 wall, x0 wall, x1 wall, top
    int32_t ceiling_textures[5];  // as floor_textures; slot 2 is the ceiling surface
    uint8_t ceiling_lights[5];    // as floor_lights; slot 4 is the ceiling surface
    uint8_t reserved_b[4];
    int32_t portal_mark;          // 1 = room_above names the room above, 2 = the room beside
    uint8_t reserved_c[40];
};

struct PortalView {
    uint8_t side;       // 1..6
    uint8_t reserved;
    uint16_t room;      // 1-based room shown
    int32_t width;
    int32_t length;
    int32_t row;        // 1-based Z
    int32_t column;     // 1-based X
};

struct EditorRoom {
    int32_t pos_x;
    int32_t pos_z;
    ShortString<40> name;
    uint8_t pos_y;
    uint8_t height;
    int32_t default_floor_wall_texture[4];
    int32_t default_floor_texture;
    int32_t default_ceiling_wall_texture[4];
    int32_t default_ceiling_texture;
    uint8_t ambient_light;
    int32_t room_ambient;
    uint8_t water;
    uint8_t wind;
    uint8_t swamp;
    uint8_t sky;
    uint8_t reserved_flags[2];
    EditorSector sectors[kMaxSectors];
    uint16_t num_z_sectors;
    uint16_t num_x_sectors;
    TrSector tr_sectors[kMaxSectors];
    int32_t num_portal_views;
    PortalView portal_views[kMaxPortalViews];

    int sector_count() const { return int(num_z_sectors) * int(num_x_sectors); }
};

struct EditorProject {
    ShortString<100> level_description;
    ShortString<250> level_comment;
    ShortString<100> base_level_path;
    ShortString<100> items_file_path;
    ShortString<100> meshes_file_path;
    ShortString<100> script_file_path;
    ShortString<100> output_level_path;
    uint8_t current_room;
    uint8_t room_count;
    // How the build lights the rooms (the build dialog's lighting), kept in the first two of the
    // file's closing bytes, which are 0 in files without it: kLighting... bits, and the ambient
    // occlusion's strength in percent (0: the default). Before the rooms, so that the history's
    // head takes them with the texts.
    uint8_t lighting_flags;
    uint8_t occlusion_percent;
    EditorRoom rooms[kMaxRooms];

    // Room n (1-based). n must be 1..128.
    EditorRoom& room(int n) { return rooms[n - 1]; }
    const EditorRoom& room(int n) const { return rooms[n - 1]; }
    // The room being edited; in an empty project this is the all-zero slot 1. current_room 0
    // (after the last room was deleted) also addresses slot 1.
    EditorRoom& current() { return rooms[current_room > 0 ? current_room - 1 : 0]; }
    const EditorRoom& current() const { return rooms[current_room > 0 ? current_room - 1 : 0]; }
};

// The project's lighting_flags.
constexpr uint8_t kLightingShadows = 1;    // hard shadows
constexpr uint8_t kLightingOwnRooms = 2;   // lights do not reach through portals
constexpr uint8_t kLightingOcclusion = 4;  // ambient occlusion

// The room flags the project keeps (the room dialog's ticks), in the games' bits: water 0x01,
// sky 0x08, wind 0x20, swamp 0x80.
constexpr uint16_t kProjectRoomFlagBits = 0x01 | 0x08 | 0x20 | 0x80;
inline uint16_t ProjectRoomFlags(const EditorRoom& room) {
    return uint16_t((room.water ? 0x01 : 0) | (room.wind ? 0x20 : 0) | (room.swamp ? 0x80 : 0) | (room.sky ? 0x08 : 0));
}

static_assert(std::is_trivially_copyable_v<EditorProject>);
static_assert(std::is_trivially_copyable_v<EditorRoom>);

using ProjectPtr = ZeroedPtr<EditorProject>;
// A cleared project (every byte 0, then current_room 1) in zeroed memory: only the rooms that get
// filled take storage.
ProjectPtr NewProject();
// Every byte of the project becomes 0, then current_room 1. The record's pages are handed back
// rather than written, so clearing costs what the project used, not its capacity.
void ClearProject(EditorProject& p);
// Copies a whole room record.
inline void CopyRoom(EditorRoom& dst, const EditorRoom& src) { std::memcpy(&dst, &src, sizeof dst); }

// Element of sector (x, z), both 1-based, in a room's sector tables.
inline int SectorOffset(int num_z_sectors, int x, int z) { return (x - 1) * num_z_sectors + (z - 1); }
// The 1-based sector number used by picking and drawing: (c - 1) * num_z + r, computed in
// 16 bits, with column 0 taken as column 1.
inline uint16_t SectorIndex(int num_z_sectors, int column, int row) {
    if (column == 0) column = 1;
    return uint16_t((column - 1) * num_z_sectors + row);
}
struct ColumnRow {
    int column;
    int row;
};
// Column and row of a 1-based sector number: column = ceil(s / num_z), row = s - (column - 1) * num_z.
inline ColumnRow SectorColumnRow(int num_z_sectors, int s) {
    if (num_z_sectors <= 0) return {0, 0};
    int column = (s + num_z_sectors - 1) / num_z_sectors;
    return {column, s - (column - 1) * num_z_sectors};
}

}  // namespace vm
