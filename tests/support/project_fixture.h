/*
 * Fills a room with values worked out from the sector index, so a sector or slot that lands in the
 * wrong place shows up in a comparison. FillRoom has to come first because it wipes the room;
 * AddView then appends views, and SameRoom compares two such rooms byte by byte.
 */
#pragma once
// Small hand-filled projects for tests.
#include <cstring>
#include <string>

#include "project/model.h"

namespace vm::test {

// Gives room n (1-based) a grid of nz rows by nx columns whose sectors carry distinct values,
// and makes it part of the project.
inline EditorRoom& FillRoom(EditorProject& p, int n, int nz, int nx, const std::string& name) {
    EditorRoom& r = p.room(n);
    // Clears padding as well as fields, which the byte comparison in SameRoom relies on, and sets
    // the view count that AddView appends at to 0.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.pos_x = 100 + n;
    r.pos_z = 90 - n;
    r.name.set(name);
    r.pos_y = 32;
    r.height = 3;
    for (int i = 0; i < 4; ++i) {
        r.default_floor_wall_texture[i] = 10 + i;
        r.default_ceiling_wall_texture[i] = 20 + i;
    }
    r.default_floor_texture = 14;
    r.default_ceiling_texture = 24;
    r.ambient_light = 16;
    r.room_ambient = 16;
    r.water = 1;
    r.num_z_sectors = uint16_t(nz);
    r.num_x_sectors = uint16_t(nx);
    for (int i = 0; i < nz * nx; ++i) {
        EditorSector& s = r.sectors[i];
        // The two shapes cycle through 0 to 16 five steps apart: sector 13 has floor 13 and
        // ceiling 18 % 17 = 1.
        s.floor_shape = uint8_t(i % 17);
        s.ceiling_shape = uint8_t((i + 5) % 17);
        for (int k = 0; k < 5; ++k) {
            // Floor values are zero or more and ceiling values below zero, so the two cannot be
            // mixed up: sector 3, slot 2 holds 32 and -33.
            s.floor_textures[k] = i * 10 + k;
            s.ceiling_textures[k] = -(i * 10 + k) - 1;
            s.floor_lights[k] = uint8_t(k + 1);
            s.ceiling_lights[k] = uint8_t(k + 7);
        }
        s.portal_mark = i % 3;
        TrSector& t = r.tr_sectors[i];
        t.floor_data_index = uint16_t(i);
        t.box_index = 0xFFFF;
        t.room_below = kNoRoom;
        t.floor = int8_t(i % 4);
        t.room_above = uint8_t(i % 2 ? kNoRoom : 0);
        t.ceiling = 3;
    }
    // Only ever raises the count: filling room 5 and then room 2 leaves it at 5.
    if (p.room_count < n) p.room_count = uint8_t(n);
    return r;
}

// Takes the next free slot, so views keep the order of the calls; the caller must stay within the
// array.
inline void AddView(EditorRoom& r, uint8_t side, uint16_t room, int width, int length, int row, int column) {
    PortalView& v = r.portal_views[r.num_portal_views++];
    v.side = side;
    v.room = room;
    v.width = width;
    v.length = length;
    v.row = row;
    v.column = column;
}

// True when the used parts of two rooms hold the same values.
inline bool SameRoom(const EditorRoom& a, const EditorRoom& b) {
    if (std::memcmp(&a, &b, offsetof(EditorRoom, sectors)) != 0) return false;
    if (a.num_z_sectors != b.num_z_sectors || a.num_x_sectors != b.num_x_sectors) return false;
    // Sectors past the grid and views past the count are left out, so leftovers there do not make
    // rooms differ.
    const std::size_t n = std::size_t(a.sector_count());
    if (std::memcmp(a.sectors, b.sectors, n * sizeof(EditorSector)) != 0) return false;
    if (std::memcmp(a.tr_sectors, b.tr_sectors, n * sizeof(TrSector)) != 0) return false;
    if (a.num_portal_views != b.num_portal_views) return false;
    return std::memcmp(a.portal_views, b.portal_views, std::size_t(a.num_portal_views) * sizeof(PortalView)) == 0;
}

}  // namespace vm::test
