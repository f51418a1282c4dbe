#pragma once
// Projects and files for level-build tests: rooms made the way the editor makes them, the fixed
// floor-data table written into a folder, and small base levels.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "compile/room_compiler.h"
#include "level/level.h"
#include "project/binio.h"
#include "project/floor_table.h"
#include "project/model.h"
#include "project/room_grid.h"
#include "project/shapes.h"
#include "support/level_fixture.h"
#include "support/project_fixture.h"

namespace vm::test {

// Room n (1-based) as the editor adds it: texture slot k of every sector's floor group holds k + 1,
// of its ceiling group k + 11; light 16; a grid of nz rows by nx columns with a solid outer ring,
// at sector position (10 * n, 20). Makes n the current room.
inline EditorRoom& MakeBuildRoom(EditorProject& p, int n, int nz, int nx, int pos_y = 32, int height = 3) {
    EditorRoom& r = p.room(n);
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.name.set("Room " + std::to_string(n));
    r.pos_x = 10 * n;
    r.pos_z = 20;
    for (int i = 0; i < 4; ++i) {
        r.default_floor_wall_texture[i] = i < 2 ? 1 + i : 2 + i;
        r.default_ceiling_wall_texture[i] = i < 2 ? 11 + i : 12 + i;
    }
    r.default_floor_texture = 3;
    r.default_ceiling_texture = 13;
    r.ambient_light = 16;
    r.room_ambient = 16;
    p.room_count = uint8_t(std::max<int>(p.room_count, n));
    InitRoomGrid(p, n, nz, nx, pos_y, height);
    return r;
}

// Opens every sector of the room: floor 0 and ceiling = height, so no outer ring of wall.
inline void OpenAllSectors(EditorRoom& r) {
    for (int k = 0; k < r.sector_count(); ++k) {
        r.tr_sectors[k].floor = 0;
        r.tr_sectors[k].ceiling = int8_t(r.height);
    }
}

// Sector (column x, row z) of a room, both 1-based.
inline TrSector& Tr(EditorRoom& r, int x, int z) { return r.tr_sectors[SectorOffset(r.num_z_sectors, x, z)]; }
inline EditorSector& Ed(EditorRoom& r, int x, int z) { return r.sectors[SectorOffset(r.num_z_sectors, x, z)]; }

// Six rooms with slopes on floors and ceilings, steps, passages, vertical links and views; room 3
// under water, room 5 a swamp. Makes room 4 the current room.
inline void MakeVariedProject(EditorProject& p) {
    for (int n = 1; n <= 6; ++n) {
        EditorRoom& r = MakeBuildRoom(p, n, 8 + n, 10 - n, 20 + n, 4);
        r.water = n == 3;
        r.swamp = n == 5;
        for (int x = 2; x < r.num_x_sectors; ++x)
            for (int z = 2; z < r.num_z_sectors; ++z) {
                const int k = x * 7 + z * 3 + n;
                Ed(r, x, z).floor_shape = uint8_t(k % 17);
                Ed(r, x, z).ceiling_shape = uint8_t(k % 11 == 0 ? 5 + k % 12 : 0);
                Tr(r, x, z).floor = int8_t(k % 5 == 0 ? 1 : 0);
                Tr(r, x, z).floor_data_index = SlopeIndexFor(Ed(r, x, z).floor_shape, Ed(r, x, z).ceiling_shape);
            }
        if (n < 6) {
            Ed(r, 2, 2).portal_mark = 2;
            Tr(r, 2, 2).room_above = uint8_t(n);  // room n + 1
            Tr(r, 3, 2).room_below = uint8_t(n);
            AddView(r, uint8_t(1 + n % 6), uint16_t(n + 1), 2, 2, 2, 2);
        }
    }
    p.current_room = 4;
}

// A project and the level its rooms compile into, of the given kind.
struct CompiledProject {
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    explicit CompiledProject(int kind) {
        level->kind = kind;
        level->num_object_textures = 100;  // the base level's textures the rooms may use
    }
    // Compiles every room of the project.
    void Compile() {
        auto faces = std::make_unique<FaceList>();
        level->num_rooms = project->room_count;
        for (int n = 1; n <= project->room_count; ++n) CompileRoom(*project, n, *level, *faces);
    }
    // Sector (x, z) of compiled room `room` (1-based).
    TrSector& Sector(int room, int x, int z) {
        TrRoom& r = level->rooms[std::size_t(room - 1)];
        return r.sectors[std::size_t(SectorOffset(r.num_z_sectors, x, z))];
    }
};

// Writes the fixed floor-data table as "floor.dat" into a folder.
inline void WriteFloorDat(const std::string& dir) {
    const std::vector<uint16_t> table = MakeFloorTable();
    std::vector<uint8_t> bytes(table.size() * 2);
    for (std::size_t i = 0; i < table.size(); ++i) StoreU16(&bytes[2 * i], table[i]);
    WriteFileReplacing(dir + "/floor.dat", bytes);
}

// A small base level of the kind, written under path.
inline void WriteBaseLevel(int kind, const std::string& path) { WriteFileReplacing(path, MakeLevelFixture(kind).bytes); }

}  // namespace vm::test
