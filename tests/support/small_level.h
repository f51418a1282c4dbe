#pragma once
// A small built level in memory: a few rooms with sector grids, floors and ambient light, and a
// short floor-data table, for the steps that run after the rooms are compiled.
#include <cstring>
#include <memory>

#include "level/level.h"
#include "project/binio.h"

namespace vm::test {

constexpr int kSmallRooms = 3;
constexpr int kSmallColumns = 4;  // num_x_sectors
constexpr int kSmallRows = 5;     // num_z_sectors
constexpr uint32_t kSmallFloorData = 12;

inline int32_t SmallRoomX(int room) { return 10240 * room; }  // room from 1
inline int32_t SmallRoomZ(int room) { return 2048 * room; }
inline int8_t SmallFloor(int room, int column, int row) { return int8_t(-room - column - row); }

inline LevelPtr MakeSmallLevel(int kind) {
    auto lv = NewLevel();
    lv->marker.set("Vorlund");
    lv->kind = kind;
    lv->version = kind <= kKindTub ? kVersionTr1 : kind == kKindTr2 ? kVersionTr2 : kVersionTr3b;
    lv->num_rooms = kSmallRooms;
    for (int r = 1; r <= kSmallRooms; ++r) {
        TrRoom& room = lv->rooms[r - 1];
        room.x = SmallRoomX(r);
        room.z = SmallRoomZ(r);
        room.num_x_sectors = kSmallColumns;
        room.num_z_sectors = kSmallRows;
        for (int x = 1; x <= kSmallColumns; ++x)
            for (int z = 1; z <= kSmallRows; ++z) {
                TrSector& s = room.sectors[(x - 1) * kSmallRows + (z - 1)];
                s.room_below = 255;
                s.room_above = 255;
                s.floor = SmallFloor(r, x, z);
                s.ceiling = -40;
            }
        room.ambient = int16_t(0x1200 + r);
        room.alternate_room = -1;
        room.flags = uint16_t(0x40 + r);
        room.num_vertices = 1;
        room.vertices8[0] = {1, 2, 3, 4};
        room.vertices12[0] = WidenVertex(room.vertices8[0]);
    }
    // A table in the shape the build leaves: word 0 holds the count, then slope entries.
    lv->num_floor_data = kSmallFloorData;
    for (uint32_t i = 0; i < kSmallFloorData; ++i) lv->floor_data[i] = uint16_t(0x0100 + i);
    lv->floor_data[0] = uint16_t(kSmallFloorData);
    lv->floor_data[4] = 0x8002;  // a floor slope, the only entry of its list
    lv->floor_data[5] = 0x0003;
    lv->num_boxes = 2;
    lv->num_zone_boxes = 2;
    // Models 0 (Lara) and 7, static meshes 0, 9 and 10: what the scripts of the tests name.
    lv->num_moveables = 2;
    StoreU32(lv->moveables[0].data(), 0);
    StoreU32(lv->moveables[1].data(), 7);
    lv->num_static_meshes = 3;
    StoreU32(lv->static_meshes[0].data(), 0);
    StoreU32(lv->static_meshes[1].data(), 9);
    StoreU32(lv->static_meshes[2].data(), 10);
    lv->num_entities = 1;
    lv->entities22[0] = {0, 0, 3072, 16000, 1536, 0, -1, 0};
    lv->entities24[0] = WidenEntity(lv->entities22[0]);
    return lv;
}

// A copy of the fixed tables, to show that a refused step changed nothing.
inline std::unique_ptr<TrLevelTables> Snapshot(const TrLevel& lv) {
    auto copy = std::make_unique_for_overwrite<TrLevelTables>();
    std::memcpy(static_cast<void*>(copy.get()), static_cast<const TrLevelTables*>(&lv), sizeof(TrLevelTables));
    return copy;
}

inline bool SameTables(const TrLevelTables& a, const TrLevel& lv) {
    return std::memcmp(&a, static_cast<const TrLevelTables*>(&lv), sizeof(TrLevelTables)) == 0;
}

}  // namespace vm::test
