#pragma once
// Rooms with the default grid for view tests: floor 0 and ceiling = height in every sector, the
// outer ring a solid wall (floor = ceiling = height), flat shapes, no links, texture 0.
#include <cstring>

#include "project/model.h"

namespace vm::test {

inline EditorRoom& GridRoom(EditorProject& p, int n, int nz, int nx, int pos_x, int pos_z, int pos_y = 32,
                            int height = 3) {
    EditorRoom& r = p.room(n);
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.pos_x = pos_x;
    r.pos_z = pos_z;
    r.pos_y = uint8_t(pos_y);
    r.height = uint8_t(height);
    r.name.set("Room #" + std::to_string(n));
    r.ambient_light = 16;
    r.room_ambient = 16;
    r.num_z_sectors = uint16_t(nz);
    r.num_x_sectors = uint16_t(nx);
    for (int x = 1; x <= nx; ++x)
        for (int z = 1; z <= nz; ++z) {
            const int i = SectorOffset(nz, x, z);
            const bool ring = x == 1 || z == 1 || x == nx || z == nz;
            r.tr_sectors[i] = TrSector{0, 0xFFFF, kNoRoom, int8_t(ring ? height : 0), kNoRoom, int8_t(height)};
            EditorSector& s = r.sectors[i];
            for (int k = 0; k < 5; ++k) {
                s.floor_lights[k] = 16;
                s.ceiling_lights[k] = 16;
            }
        }
    if (p.room_count < n) p.room_count = uint8_t(n);
    return r;
}

}  // namespace vm::test
