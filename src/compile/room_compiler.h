#pragma once
// Turns one project room into one level room: header, sector heights, geometry (vertices,
// rectangles, triangles with texture and light), portals, ambient light and flags.
#include <array>
#include <cstdint>
#include <string>

#include "level/level.h"
#include "project/model.h"

namespace vm {

constexpr int kMaxRoomFaces = 3000;

// One generated face: four vertices (a face whose first and fourth, or second and third, vertices
// coincide becomes a triangle), its texture and its light.
struct RoomFace {
    TrVertex3 v[4];
    int16_t texture;
    uint8_t light;
};

// The faces of one room in generation order. Faces beyond the capacity are counted in `wanted`
// but not stored.
struct FaceList {
    std::array<RoomFace, kMaxRoomFaces> faces;
    int count = 0;
    int wanted = 0;

    void clear() { count = wanted = 0; }
    void add(const RoomFace& f) {
        ++wanted;
        if (count < kMaxRoomFaces) faces[count++] = f;
    }
    bool overflowed() const { return wanted > count; }
};

// What SplitFaces needed and stored. The tables hold only what fits; when anything did not fit,
// no face is stored at all, so no face refers to a vertex that was not stored.
struct SplitResult {
    int vertices = 0;    // distinct vertices the faces use
    int rectangles = 0;
    int triangles = 0;
    bool fits() const {
        return vertices <= kMaxRoomVertices && rectangles <= kMaxRoomRectangles && triangles <= kMaxRoomTriangles;
    }
};

// The first face the geometry could not write: its texture is not one of the base level's, or a
// vertex height lies outside the 16 bits of a level vertex.
struct GeometryFault {
    enum Kind { kNone, kTexture, kCoordinate } kind = kNone;
    int sector = 0;        // 0-based, in sector order
    bool ceiling = false;  // the ceiling group of slots, else the floor group
    int slot = 0;          // texture slot 0..4
    int value = 0;         // the slot's texture value, or the vertex height
};

// Fills the face list from the room's sectors: `room` holds the compiled level heights, `source`
// the project room (shapes, textures, lights). Shape numbers must be 0..16 (CompileRoom checks).
// texture_count: how many textures the base level has (a face's texture must be below it), or -1
// for no limit. The faces up to the first fault are added; the fault is returned.
GeometryFault CompileRoomGeometry(FaceList& faces, const TrRoom& room, const EditorRoom& source,
                                  bool double_sided_ceilings, int texture_count = -1);

// Turns the face list into the room's vertex, rectangle and triangle tables. Equal vertices are
// stored once, the first one found keeping its place and its light becoming the running average
// of the faces' lights; a hash from position to index finds them.
SplitResult SplitFaces(const FaceList& faces, TrRoom& room);

// How a build turns faces into tables; the default is SplitFaces.
using SplitFacesFn = SplitResult (*)(const FaceList&, TrRoom&);

// The room limits a level can hold, in blocks: the bottom at 1 or above, the top at 63 or below.
inline constexpr int kLowestRoomBottom = 1;
inline constexpr int kHighestRoomTop = kHighestLevelBlock;

// Compiles project room n (1-based) into level room slot n. Throws BuildError naming the room
// when its bottom or top lies outside the level's height range, a sector's floor or ceiling or a
// vertex would not fit its level field, a face's texture is not one of the base level's (when a
// base level is loaded), a shape number lies outside the shape table, a portal view anchors
// outside the grid, or the geometry exceeds the face list or the room's tables; the room's counts
// then stay consistent (no face refers to a missing vertex).
void CompileRoom(const EditorProject& project, int n, TrLevel& level, FaceList& work,
                 SplitFacesFn split = SplitFaces);
// The same into `room`, for a level of `kind` (kKindNone: no base level) whose base level has
// texture_count textures (-1: not checked).
void CompileRoomInto(const EditorProject& project, int n, TrRoom& room, int kind, int texture_count, FaceList& work,
                     SplitFacesFn split = SplitFaces);

// "Room 3 "Hall"": how build messages name a room (the name in UTF-8).
std::string RoomLabel(const EditorProject& project, int n);
// "Room 3 "Hall", sector column 2 row 5": sector k (0-based, in sector order) of room n.
std::string SectorLabel(const EditorProject& project, int n, int k);

}  // namespace vm
