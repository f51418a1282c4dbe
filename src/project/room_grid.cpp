/*
 * Lays out a room's sector grid: InitRoomGrid fills it with open sectors, then draws the outer
 * walls with FillSectorLine, which writes through the bounds check in SetSector. The room's size
 * must be stored before any wall is drawn, because SetSector checks positions against it. Default
 * textures and ambient light must already be in the room.
 */
#include "room_grid.h"

namespace vm {

// Columns, rows and the result of SectorIndex count from 1, hence the - 1 for the array. The
// second check guards the array should the stored size exceed its capacity.
bool SetSector(const TrSector& sector, EditorRoom& room, int column, int row) {
    if (column == 0) column = 1;
    if (column < 1 || column > room.num_x_sectors || row < 1 || row > room.num_z_sectors) return false;
    const int index = SectorIndex(room.num_z_sectors, column, row);
    if (index < 1 || index > kMaxSectors) return false;
    room.tr_sectors[index - 1] = sector;
    return true;
}

// The loop writes before it advances, so the end is left to the last call: for columns 1 to 10 it
// writes 1 to 9. A start already at or past the end writes just that sector.
void FillSectorLine(const TrSector& sector, EditorRoom& room, int column, int row, int end_column, int end_row) {
    while (row < end_row || column < end_column) {
        SetSector(sector, room, column, row);
        if (row < end_row) ++row;
        if (column < end_column) ++column;
    }
    SetSector(sector, room, column, row);
}

bool InitRoomGrid(EditorProject& project, int n, int num_z, int num_x, int pos_y, int height) {
    if (n < 1 || n > kMaxRooms) return false;
    // Set ahead of the size checks, so a refused size still changes the current room.
    project.current_room = uint8_t(n);
    if (height < 1 || pos_y < 1 || pos_y + height > kMaxRoomTop) return false;
    if (num_z < 1 || num_z > kMaxGridSide || num_x < 1 || num_x > kMaxGridSide) return false;

    EditorRoom& room = project.room(n);
    room.num_z_sectors = uint16_t(num_z);
    room.num_x_sectors = uint16_t(num_x);
    room.pos_y = uint8_t(pos_y);
    room.height = uint8_t(height);

    const TrSector open{0, 0xFFFF, kNoRoom, 0, kNoRoom, int8_t(height)};
    for (int i = 0; i < num_z * num_x; ++i) {
        room.tr_sectors[i] = open;
        EditorSector& e = room.sectors[i];
        e.floor_shape = 0;
        e.ceiling_shape = 0;
        // Slot 2 holds the floor or ceiling surface itself, so the four wall defaults go around
        // it.
        const int wall_slots[4] = {0, 1, 3, 4};
        for (int w = 0; w < 4; ++w) {
            e.floor_textures[wall_slots[w]] = room.default_floor_wall_texture[w];
            e.ceiling_textures[wall_slots[w]] = room.default_ceiling_wall_texture[w];
        }
        e.floor_textures[2] = room.default_floor_texture;
        e.ceiling_textures[2] = room.default_ceiling_texture;
        for (int k = 0; k < 5; ++k) {
            e.floor_lights[k] = room.ambient_light;
            e.ceiling_lights[k] = room.ambient_light;
        }
    }

    // Floor and ceiling meet at the room's height, which leaves no space: 3 and 3 in a room 3
    // high. The four runs share corners, and a 10 by 10 grid keeps 64 open sectors inside 36 of
    // wall.
    const TrSector wall{0, 0xFFFF, kNoRoom, int8_t(height), kNoRoom, int8_t(height)};
    FillSectorLine(wall, room, 1, 1, num_x, 1);
    FillSectorLine(wall, room, 1, 1, 1, num_z);
    FillSectorLine(wall, room, 1, num_z, num_x, num_z);
    FillSectorLine(wall, room, num_x, 1, num_x, num_z);
    return true;
}

}  // namespace vm
