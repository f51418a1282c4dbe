#pragma once
// Turning faces into vertex and face tables with a plain linear search for equal vertices: the
// reference the hashed search of the room compiler must match.
#include "compile/room_compiler.h"

namespace vm::test {

inline SplitResult SplitFacesLinear(const FaceList& faces, TrRoom& room) {
    SplitResult r;
    room.num_vertices = room.num_rectangles = room.num_triangles = 0;
    bool overflow = false;
    auto same = [](const TrVertex3& a, const TrVertex3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    auto find = [&](const TrVertex3& p) {
        for (int i = 0; i < room.num_vertices; ++i) {
            const TrVertex8& v = room.vertices8[std::size_t(i)];
            if (v.x == p.x && v.y == p.y && v.z == p.z) return i;
        }
        return -1;
    };
    for (int i = 0; i < faces.count && !overflow; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        for (const TrVertex3& p : f.v) {
            const int at = find(p);
            if (at >= 0) {
                TrVertex8& v = room.vertices8[std::size_t(at)];
                // The light is a running average held in the high byte, so the order of faces
                // matters: 10, 20, 30 gives 15 and then 22, not 20. The low byte is kept.
                const int old = uint8_t(uint16_t(v.lighting) >> 8);
                v.lighting = int16_t((uint16_t(v.lighting) & 0xFF) | (uint16_t((old + f.light) / 2) << 8));
            } else if (room.num_vertices < kMaxRoomVertices) {
                room.vertices8[room.num_vertices++] = {p.x, p.y, p.z, int16_t(uint16_t(f.light) << 8)};
            } else {
                // The remaining corners of this face are still looked up and blended before the
                // outer loop stops.
                overflow = true;
            }
        }
    }
    // Counts the whole list even after an overflow, so the face totals in the result are complete.
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        (same(f.v[3], f.v[0]) || same(f.v[2], f.v[1]) ? r.triangles : r.rectangles)++;
    }
    // One past the limit stands for "too many", since the real number was never worked out.
    r.vertices = overflow ? kMaxRoomVertices + 1 : room.num_vertices;
    if (!r.fits()) {
        room.num_rectangles = room.num_triangles = 0;
        return r;
    }
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        uint16_t id[4];
        for (int c = 0; c < 4; ++c) id[c] = uint16_t(find(f.v[c]));
        const uint16_t t = uint16_t(f.texture);
        // A face with a repeated corner is a triangle: if corner 3 equals corner 0 it keeps 0, 1,
        // 2; if corner 2 equals corner 1 it keeps 0, 1, 3.
        if (same(f.v[3], f.v[0])) room.triangles[room.num_triangles++] = {{id[0], id[1], id[2]}, t};
        else if (same(f.v[2], f.v[1])) room.triangles[room.num_triangles++] = {{id[0], id[1], id[3]}, t};
        else room.rectangles[room.num_rectangles++] = {{id[0], id[1], id[2], id[3]}, t};
    }
    return r;
}

}  // namespace vm::test
