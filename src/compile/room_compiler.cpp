#include "compile/room_compiler.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "compile/build_error.h"
#include "project/shapes.h"
#include "project/text.h"

namespace vm {
namespace {

constexpr int kSector = 1024;

// Sides of a sector in the order faces are generated.
enum Side { kZ0 = 0, kZ1 = 1, kX0 = 2, kX1 = 3 };
// Texture slot and light slot of each side's wall.
constexpr int kWallTexture[4] = {0, 1, 3, 4};
constexpr int kWallLight[4] = {0, 1, 2, 3};
constexpr int kSurfaceTexture = 2;
constexpr int kSurfaceLight = 4;

struct Corners {
    int c00, c10, c11, c01;  // (x0,z0), (x1,z0), (x1,z1), (x0,z1)
};

Corners CornersOf(int shape) {
    const auto& h = ShapeTable[shape].face_corner_heights;
    return {h[0], h[1], h[2], h[3]};
}

// A shape's two corners on one side of its own sector, in the order the neighbour's facing edge
// is compared with: along x (x0 then x1) on the z sides, along z (z0 then z1) on the x sides.
struct Pair {
    int a, b;
};
Pair OwnEdge(const Corners& c, int side) {
    switch (side) {
        case kZ0: return {c.c00, c.c10};
        case kZ1: return {c.c01, c.c11};
        case kX0: return {c.c00, c.c01};
        default: return {c.c10, c.c11};
    }
}
// The neighbour's corners on the edge it shares with this sector, at the same positions.
Pair FacingEdge(const Corners& n, int side) {
    switch (side) {
        case kZ0: return {n.c01, n.c11};
        case kZ1: return {n.c00, n.c10};
        case kX0: return {n.c10, n.c11};
        default: return {n.c00, n.c01};
    }
}

// Whether a neighbour's shape leaves part of the shared edge of its top block open: a corner
// short of the full block. A slope's low edge has equal corners (0, or 512 for a two-click slope
// on a raised block), and the block beside it still needs its wall.
bool BelowFullBlock(const Pair& facing) { return facing.a < kSector || facing.b < kSector; }

TrVertex3 V(int x, int y, int z) { return {int16_t(x), int16_t(y), int16_t(z)}; }

// The room's grid with the shapes the geometry draws: shape 0 is drawn as a full block.
struct ShapeGrid {
    uint8_t floor[kMaxSectors];
    uint8_t ceiling[kMaxSectors];
};

class GeometryBuilder {
public:
    GeometryBuilder(FaceList& faces, const TrRoom& room, const EditorRoom& src, int texture_count)
        : faces_(faces), room_(room), src_(src), nz_(room.num_z_sectors), nx_(room.num_x_sectors),
          texture_count_(texture_count) {
        const int n = std::min(nz_ * nx_, kMaxSectors);
        for (int k = 0; k < n; ++k) {
            const EditorSector& e = src.sectors[k];
            shapes_.floor[k] = e.floor_shape == 0 ? 1 : e.floor_shape;
            shapes_.ceiling[k] = e.ceiling_shape == 0 ? 1 : e.ceiling_shape;
        }
    }

    GeometryFault Run(bool double_sided) {
        for (int x = 1; x <= nx_; ++x)
            for (int z = 1; z <= nz_; ++z) FloorSector(x, z);
        for (int x = 1; x <= nx_; ++x)
            for (int z = 1; z <= nz_; ++z) CeilingSector(x, z, double_sided);
        return fault_;
    }

private:
    // A vertex; a y outside 16 bits is noted so that the face using it is refused, not wrapped.
    TrVertex3 P(int x, int y, int z) {
        if (y < INT16_MIN || y > INT16_MAX) {
            wrapped_ = true;
            wrapped_y_ = y;
        }
        return V(x, y, z);
    }

    // A wall spanning top..bottom along one side of the sector at (x0, z0).
    void WallFace(RoomFace& f, int side, int x0, int z0, int top, int bottom) {
        const int x1 = x0 + kSector, z1 = z0 + kSector;
        switch (side) {
            case kZ0: f.v[0] = P(x0, top, z0); f.v[1] = P(x1, top, z0); f.v[2] = P(x1, bottom, z0); f.v[3] = P(x0, bottom, z0); break;
            case kZ1: f.v[0] = P(x1, top, z1); f.v[1] = P(x0, top, z1); f.v[2] = P(x0, bottom, z1); f.v[3] = P(x1, bottom, z1); break;
            case kX0: f.v[0] = P(x0, top, z1); f.v[1] = P(x0, top, z0); f.v[2] = P(x0, bottom, z0); f.v[3] = P(x0, bottom, z1); break;
            default:  f.v[0] = P(x1, top, z0); f.v[1] = P(x1, top, z1); f.v[2] = P(x1, bottom, z1); f.v[3] = P(x1, bottom, z0); break;
        }
    }


    int Index(int x, int z) const { return (x - 1) * nz_ + (z - 1); }
    // Sector index of the neighbour on a side, or -1 outside the grid.
    int Neighbour(int x, int z, int side) const {
        switch (side) {
            case kZ0: return z > 1 ? Index(x, z - 1) : -1;
            case kZ1: return z < nz_ ? Index(x, z + 1) : -1;
            case kX0: return x > 1 ? Index(x - 1, z) : -1;
            default: return x < nx_ ? Index(x + 1, z) : -1;
        }
    }
    int FloorClicks(int k) const { return 127 - room_.sectors[k].floor; }
    int CeilingClicks(int k) const { return 127 - room_.sectors[k].ceiling; }

    // Every face's texture and vertices pass here: a texture beyond the base level's textures or a
    // coordinate outside 16 bits is recorded (the first one) instead of being written.
    void Add(RoomFace f, int k, bool ceiling, int slot) {
        if (fault_.kind != GeometryFault::kNone) return;
        const int32_t texture = (ceiling ? src_.sectors[k].ceiling_textures : src_.sectors[k].floor_textures)[slot];
        if (texture_count_ >= 0 && texture >= texture_count_) {
            fault_ = {GeometryFault::kTexture, k, ceiling, slot, texture};
            return;
        }
        if (wrapped_) {
            fault_ = {GeometryFault::kCoordinate, k, ceiling, slot, wrapped_y_};
            return;
        }
        f.texture = int16_t(texture);
        faces_.add(f);
        wrapped_ = false;
    }

    bool SurfaceWanted(int k) const {
        const TrSector& s = room_.sectors[k];
        return s.floor != s.ceiling || ShapeTable[shapes_.floor[k]].slope_class != 0 ||
               ShapeTable[shapes_.ceiling[k]].slope_class != 0;
    }

    void FloorSector(int x, int z) {
        const int k = Index(x, z);
        const EditorSector& e = src_.sectors[k];
        const int x0 = (x - 1) * kSector, z0 = (z - 1) * kSector;
        const int h = FloorClicks(k);
        const int m = h / 4;
        int nb[4];
        for (int side = 0; side < 4; ++side) nb[side] = Neighbour(x, z, side);

        // Whole-block walls where a neighbour's floor lies lower.
        int y = 32767;
        int off = 3;
        for (int i = 0; i < m; ++i) {
            for (int side = 0; side < 4; ++side) {
                const int n = nb[side];
                if (n < 0 || e.floor_textures[kWallTexture[side]] < 0) continue;
                const int hn = FloorClicks(n);
                const Pair facing = FacingEdge(CornersOf(shapes_.floor[n]), side);
                if (off > hn || (off == hn && BelowFullBlock(facing))) {
                    RoomFace f;
                    WallFace(f, side, x0, z0, y - kSector, y);
                    f.light = e.floor_lights[kWallLight[side]];
                    Add(f, k, false, kWallTexture[side]);
                }
            }
            off += 4;
            y -= kSector;
        }

        // The walls of the shape's own top block.
        const int top = y;
        const int level = m + 1;
        const Corners own = CornersOf(shapes_.floor[k]);
        for (int side = 0; side < 4; ++side) {
            const int n = nb[side];
            if (n < 0 || e.floor_textures[kWallTexture[side]] < 0) continue;
            Pair other = FacingEdge(CornersOf(shapes_.floor[n]), side);
            const int level_n = FloorClicks(n) / 4 + 1;
            if (level_n > level) other = {kSector, kSector};
            else if (level_n < level) other = {0, 0};
            const Pair mine = OwnEdge(own, side);
            if (mine.a <= other.a && mine.b <= other.b) continue;
            RoomFace f;
            const int x1 = x0 + kSector, z1 = z0 + kSector;
            switch (side) {
                case kZ0: f.v[0] = P(x0, top - own.c00, z0); f.v[1] = P(x1, top - own.c10, z0); f.v[2] = P(x1, top, z0); f.v[3] = P(x0, top, z0); break;
                case kZ1: f.v[0] = P(x1, top - own.c11, z1); f.v[1] = P(x0, top - own.c01, z1); f.v[2] = P(x0, top, z1); f.v[3] = P(x1, top, z1); break;
                case kX0: f.v[0] = P(x0, top - own.c01, z1); f.v[1] = P(x0, top - own.c00, z0); f.v[2] = P(x0, top, z0); f.v[3] = P(x0, top, z1); break;
                default:  f.v[0] = P(x1, top - own.c10, z0); f.v[1] = P(x1, top - own.c11, z1); f.v[2] = P(x1, top, z1); f.v[3] = P(x1, top, z0); break;
            }
            f.light = e.floor_lights[kWallLight[side]];
            Add(f, k, false, kWallTexture[side]);
        }

        // The floor surface.
        if (SurfaceWanted(k) && e.floor_textures[kSurfaceTexture] >= 0) {
            const int x1 = x0 + kSector, z1 = z0 + kSector;
            RoomFace f;
            f.v[0] = P(x0, top - own.c01, z1);
            f.v[1] = P(x1, top - own.c11, z1);
            f.v[2] = P(x1, top - own.c10, z0);
            f.v[3] = P(x0, top - own.c00, z0);
            f.light = e.floor_lights[kSurfaceLight];
            Add(f, k, false, kSurfaceTexture);
        }
    }

    void CeilingSector(int x, int z, bool double_sided) {
        const int k = Index(x, z);
        const EditorSector& e = src_.sectors[k];
        const int x0 = (x - 1) * kSector, z0 = (z - 1) * kSector;
        const int x1 = x0 + kSector, z1 = z0 + kSector;
        const int hc = CeilingClicks(k);
        const int q = (hc + 1) / 4;
        int nb[4];
        for (int side = 0; side < 4; ++side) nb[side] = Neighbour(x, z, side);

        // Whole-block walls where a neighbour's ceiling lies higher.
        int y = -32768;
        int off = 255;
        for (int i = 0; i < 64 - q; ++i) {
            for (int side = 0; side < 4; ++side) {
                const int n = nb[side];
                if (n < 0 || e.ceiling_textures[kWallTexture[side]] < 0) continue;
                const int hn = CeilingClicks(n);
                const Pair facing = FacingEdge(CornersOf(shapes_.ceiling[n]), side);
                if (off < hn || (off == hn && BelowFullBlock(facing))) {
                    RoomFace f;
                    WallFace(f, side, x0, z0, y - kSector, y);
                    f.light = e.ceiling_lights[kWallLight[side]];
                    Add(f, k, true, kWallTexture[side]);
                }
            }
            off -= 4;
            y += kSector;
        }

        // The walls of the shape hanging from the ceiling.
        const int top = y - kSector;
        const int level = q + 1;
        const Corners own = CornersOf(shapes_.ceiling[k]);
        for (int side = 0; side < 4; ++side) {
            const int n = nb[side];
            if (n < 0 || e.ceiling_textures[kWallTexture[side]] < 0) continue;
            Pair other = FacingEdge(CornersOf(shapes_.ceiling[n]), side);
            const int level_n = (128 - room_.sectors[n].ceiling) / 4 + 1;
            if (level_n < level) other = {kSector, kSector};
            else if (level_n > level) other = {0, 0};
            const Pair mine = OwnEdge(own, side);
            if (mine.a <= other.a && mine.b <= other.b) continue;
            RoomFace f;
            switch (side) {
                case kZ0: f.v[0] = P(x0, top, z0); f.v[1] = P(x1, top, z0); f.v[2] = P(x1, top + own.c10, z0); f.v[3] = P(x0, top + own.c00, z0); break;
                case kZ1: f.v[0] = P(x1, top, z1); f.v[1] = P(x0, top, z1); f.v[2] = P(x0, top + own.c01, z1); f.v[3] = P(x1, top + own.c11, z1); break;
                case kX0: f.v[0] = P(x0, top, z1); f.v[1] = P(x0, top, z0); f.v[2] = P(x0, top + own.c00, z0); f.v[3] = P(x0, top + own.c01, z1); break;
                default:  f.v[0] = P(x1, top, z0); f.v[1] = P(x1, top, z1); f.v[2] = P(x1, top + own.c11, z1); f.v[3] = P(x1, top + own.c10, z0); break;
            }
            f.light = e.ceiling_lights[kWallLight[side]];
            Add(f, k, true, kWallTexture[side]);
        }

        // The ceiling surface, seen from below; water and swamp rooms also get it seen from above.
        if (SurfaceWanted(k) && e.ceiling_textures[kSurfaceTexture] >= 0) {
            Corners c = own;
            if (shapes_.ceiling[k] <= 10) {
                std::swap(c.c00, c.c10);
                std::swap(c.c01, c.c11);
            } else {
                std::swap(c.c00, c.c01);
                std::swap(c.c10, c.c11);
            }
            RoomFace f;
            f.light = e.ceiling_lights[kSurfaceLight];
            if (double_sided) {
                f.v[0] = P(x0, top + c.c01, z1);
                f.v[1] = P(x1, top + c.c11, z1);
                f.v[2] = P(x1, top + c.c10, z0);
                f.v[3] = P(x0, top + c.c00, z0);
                Add(f, k, true, kSurfaceTexture);
            }
            f.v[0] = P(x0, top + c.c00, z0);
            f.v[1] = P(x1, top + c.c10, z0);
            f.v[2] = P(x1, top + c.c11, z1);
            f.v[3] = P(x0, top + c.c01, z1);
            Add(f, k, true, kSurfaceTexture);
        }
    }

    FaceList& faces_;
    const TrRoom& room_;
    const EditorRoom& src_;
    const int nz_, nx_;
    const int texture_count_;
    ShapeGrid shapes_;
    GeometryFault fault_;
    bool wrapped_ = false;
    int wrapped_y_ = 0;
};

bool SameVertex(const TrVertex3& a, const TrVertex3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

uint64_t VertexKey(const TrVertex3& v) {
    return uint64_t(uint16_t(v.x)) | (uint64_t(uint16_t(v.y)) << 16) | (uint64_t(uint16_t(v.z)) << 32);
}

// Position -> vertex index, open addressing over a table twice the room's vertex capacity.
class VertexIndex {
public:
    VertexIndex() { slots_.fill(-1); }
    // The slot where the key lies or would go.
    int16_t& Find(uint64_t key, const std::array<TrVertex8, kMaxRoomVertices>& table) {
        std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
        for (;;) {
            int16_t& s = slots_[i];
            if (s < 0) return s;
            const TrVertex8& v = table[std::size_t(s)];
            if (VertexKey({v.x, v.y, v.z}) == key) return s;
            i = (i + 1) & (kSize - 1);
        }
    }

private:
    static constexpr int kBits = 12;
    static constexpr std::size_t kSize = std::size_t(1) << kBits;
    static_assert(kSize >= 2 * kMaxRoomVertices);
    std::array<int16_t, kSize> slots_;
};

int16_t LightingWord(int light) { return int16_t(uint16_t(light) << 8); }

}  // namespace

GeometryFault CompileRoomGeometry(FaceList& faces, const TrRoom& room, const EditorRoom& source,
                                  bool double_sided_ceilings, int texture_count) {
    return GeometryBuilder(faces, room, source, texture_count).Run(double_sided_ceilings);
}

SplitResult SplitFaces(const FaceList& faces, TrRoom& room) {
    SplitResult r;
    VertexIndex index;
    std::unordered_set<uint64_t> beyond;  // distinct vertices past the table's capacity
    std::array<uint16_t, 4> ids{};
    room.num_vertices = 0;
    room.num_rectangles = 0;
    room.num_triangles = 0;
    // Vertex indices of each face, kept while the tables are filled.
    auto faces_ids = std::make_unique<std::array<uint16_t, 4>[]>(std::size_t(faces.count));
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        for (int c = 0; c < 4; ++c) {
            const uint64_t key = VertexKey(f.v[c]);
            int16_t& slot = index.Find(key, room.vertices8);
            if (slot >= 0) {
                TrVertex8& v = room.vertices8[std::size_t(slot)];
                const int old = uint8_t(uint16_t(v.lighting) >> 8);
                v.lighting = int16_t((uint16_t(v.lighting) & 0x00FF) | (uint16_t((old + f.light) / 2) << 8));
                ids[c] = uint16_t(slot);
            } else if (room.num_vertices < kMaxRoomVertices) {
                slot = int16_t(room.num_vertices);
                room.vertices8[room.num_vertices] = {f.v[c].x, f.v[c].y, f.v[c].z, LightingWord(f.light)};
                ids[c] = room.num_vertices++;
            } else {
                beyond.insert(key);
                ids[c] = 0;
            }
        }
        faces_ids[std::size_t(i)] = ids;
    }
    r.vertices = room.num_vertices + int(beyond.size());
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        if (SameVertex(f.v[3], f.v[0]) || SameVertex(f.v[2], f.v[1])) ++r.triangles;
        else ++r.rectangles;
    }
    if (!r.fits()) return r;
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        const auto& id = faces_ids[std::size_t(i)];
        const uint16_t texture = uint16_t(f.texture);
        if (SameVertex(f.v[3], f.v[0])) room.triangles[room.num_triangles++] = {{id[0], id[1], id[2]}, texture};
        else if (SameVertex(f.v[2], f.v[1])) room.triangles[room.num_triangles++] = {{id[0], id[1], id[3]}, texture};
        else room.rectangles[room.num_rectangles++] = {{id[0], id[1], id[2], id[3]}, texture};
    }
    return r;
}

std::string RoomLabel(const EditorProject& project, int n) {
    return "Room " + std::to_string(n) + " \"" + Cp1250ToUtf8(project.room(n).name.view()) + "\"";
}

std::string SectorLabel(const EditorProject& project, int n, int k) {
    const ColumnRow cr = SectorColumnRow(project.room(n).num_z_sectors, k + 1);
    return RoomLabel(project, n) + ", sector column " + std::to_string(cr.column) + " row " + std::to_string(cr.row);
}

void CompileRoom(const EditorProject& project, int n, TrLevel& level, FaceList& work, SplitFacesFn split) {
    // Faces are checked against the base level's textures when one is loaded.
    const int texture_count = level.kind != kKindNone ? int(level.num_object_textures) : -1;
    CompileRoomInto(project, n, level.rooms[std::size_t(n - 1)], level.kind, texture_count, work, split);
}

void CompileRoomInto(const EditorProject& project, int n, TrRoom& room, int kind, int texture_count, FaceList& work,
                     SplitFacesFn split) {
    const EditorRoom& src = project.room(n);
    const int nz = src.num_z_sectors, nx = src.num_x_sectors;
    const int sectors = nz * nx;
    if (sectors > kMaxSectors)
        throw BuildError(RoomLabel(project, n) + " has " + std::to_string(nx) + " x " + std::to_string(nz) +
                         " sectors, more than the " + std::to_string(kMaxSectors) + " a room can hold");
    for (int k = 0; k < sectors; ++k) {
        const EditorSector& e = src.sectors[k];
        if (e.floor_shape >= kShapeCount || e.ceiling_shape >= kShapeCount) {
            throw BuildError(SectorLabel(project, n, k) + ": shape " +
                             std::to_string(e.floor_shape >= kShapeCount ? e.floor_shape : e.ceiling_shape) +
                             " is not one of the shapes 0 to 16");
        }
    }
    // Heights are 8-bit clicks in a level: a room must lie between blocks 1 and 63. Positions on the
    // ground must leave the room's far corner inside 32 bits.
    if (src.pos_y < kLowestRoomBottom || src.pos_y > kHighestRoomTop)
        throw BuildError(RoomLabel(project, n) + ": its bottom \"Poz.Y\" " + std::to_string(src.pos_y) +
                         " lies outside blocks " + std::to_string(kLowestRoomBottom) + " to " +
                         std::to_string(kHighestRoomTop) + " a level can hold");
    if (src.height < 1 || src.pos_y + src.height > kHighestRoomTop)
        throw BuildError(RoomLabel(project, n) + ": its top lies at block " + std::to_string(src.pos_y + src.height) +
                         " (bottom " + std::to_string(src.pos_y) + ", height " + std::to_string(src.height) +
                         "); a level room's top must lie between its bottom and block " + std::to_string(kHighestRoomTop));
    for (const int64_t p : {int64_t(src.pos_x), int64_t(src.pos_z)}) {
        if (p * kSector < INT32_MIN || (p + kMaxGridSide + 1) * kSector > INT32_MAX)
            throw BuildError(RoomLabel(project, n) + ": its position " + std::to_string(src.pos_x) + ", " +
                             std::to_string(src.pos_z) + " lies beyond the level's coordinates");
    }
    const int views = std::clamp(int(src.num_portal_views), 0, kMaxPortalViews);
    for (int i = 0; i < views; ++i) {
        const PortalView& v = src.portal_views[i];
        if (v.column < 1 || v.column > nx || v.row < 1 || v.row > nz)
            throw BuildError(RoomLabel(project, n) + ", portal view " + std::to_string(i + 1) + ": column " +
                             std::to_string(v.column) + " row " + std::to_string(v.row) +
                             " lies outside the room's grid");
    }

    // Header.
    // Wide arithmetic: positions from a project file are not bounded, and wrap rather than overflow.
    room.x = int32_t(int64_t(src.pos_x) * kSector);
    room.z = int32_t(int64_t(src.pos_z) * kSector);
    room.y_bottom = (kLevelOriginBlock - src.pos_y) * kSector;
    room.y_top = (kLevelOriginBlock - src.pos_y - src.height) * kSector;
    room.num_sprites = 0;
    room.num_portals = 0;
    room.num_z_sectors = src.num_z_sectors;
    room.num_x_sectors = src.num_x_sectors;
    std::copy(std::begin(src.tr_sectors), std::end(src.tr_sectors), room.sectors.begin());
    room.ambient = int16_t(uint16_t(uint8_t(src.room_ambient)) << 8);
    room.ambient2 = 0;
    room.light_mode = 0;
    room.num_lights = 0;
    room.own_room_lights = 0;
    room.num_room_statics = 0;
    room.alternate_room = -1;
    room.flags = ProjectRoomFlags(src);
    room.num_vertices = 0;
    room.num_rectangles = 0;
    room.num_triangles = 0;
    work.clear();

    // Sector heights in clicks: the level byte holds 127 - clicks above the lowest level, which must
    // lie in 0..254 (the byte's -127..127; -128 would wrap the height to the other end).
    for (int k = 0; k < sectors; ++k) {
        const EditorSector& e = src.sectors[k];
        TrSector& t = room.sectors[std::size_t(k)];
        const int L = src.pos_y;
        const int floor = (L + uint8_t(t.floor)) * 4 - 1 + ShapeTable[e.floor_shape].height_clicks;
        const int ceiling = (L + uint8_t(t.ceiling)) * 4 - 1 - ShapeTable[e.ceiling_shape].height_clicks;
        for (const int clicks : {floor, ceiling}) {
            if (clicks < 0 || clicks > 254)
                throw BuildError(SectorLabel(project, n, k) + ": its " + (clicks == floor ? "floor" : "ceiling") +
                                 " lies " + std::to_string(clicks) + " clicks above the lowest level, outside the " +
                                 "0 to 254 a level can hold");
        }
        t.floor = int8_t(127 - floor);
        t.ceiling = int8_t(127 - ceiling);
    }

    const GeometryFault fault =
        CompileRoomGeometry(work, room, src, (src.water || src.swamp) && kind != kKindNone, texture_count);
    if (fault.kind != GeometryFault::kNone) {
        static const char* const kSlotNames[5] = {"z0 wall", "z1 wall", "surface", "x0 wall", "x1 wall"};
        const std::string slot = std::string(fault.ceiling ? "ceiling" : "floor") + " texture slot " +
                                 std::to_string(fault.slot) + " (" + kSlotNames[fault.slot] + ")";
        if (fault.kind == GeometryFault::kTexture)
            throw BuildError(SectorLabel(project, n, fault.sector) + ": " + slot + " holds texture " +
                             std::to_string(int64_t(fault.value) + 1) + ", but the base level has " +
                             std::to_string(texture_count) + " textures");
        throw BuildError(SectorLabel(project, n, fault.sector) + ": a face of " + slot + " would reach height " +
                         std::to_string(fault.value) + ", beyond the 16 bits of a level vertex");
    }
    if (work.overflowed())
        throw BuildError(RoomLabel(project, n) + " needs " + std::to_string(work.wanted) + " faces, more than the " +
                         std::to_string(kMaxRoomFaces) + " a room can have");
    const SplitResult r = split(work, room);
    if (r.vertices > kMaxRoomVertices)
        throw BuildError(RoomLabel(project, n) + " needs " + std::to_string(r.vertices) + " vertices, more than the " +
                         std::to_string(kMaxRoomVertices) + " a level room can hold");
    if (r.rectangles > kMaxRoomRectangles)
        throw BuildError(RoomLabel(project, n) + " needs " + std::to_string(r.rectangles) +
                         " rectangles, more than the " + std::to_string(kMaxRoomRectangles) + " a level room can hold");
    if (r.triangles > kMaxRoomTriangles)
        throw BuildError(RoomLabel(project, n) + " needs " + std::to_string(r.triangles) + " triangles, more than the " +
                         std::to_string(kMaxRoomTriangles) + " a level room can hold");

    // Portals.
    room.num_portals = uint16_t(views);
    for (int i = 0; i < views; ++i) {
        const PortalView& v = src.portal_views[i];
        TrPortal& p = room.portals[std::size_t(i)];
        p.adjoining_room = uint16_t(v.room - 1);
        // Portal coordinates are 16-bit. Width and length come unbounded from the project file;
        // working modulo 2^16 from the start gives the same coordinates without overflow.
        const int x0 = (v.column - 1) * kSector, z0 = (v.row - 1) * kSector;
        const int w = int16_t(uint32_t(v.width) * kSector), d = int16_t(uint32_t(v.length) * kSector);
        const int y = 256 * room.sectors[std::size_t(SectorOffset(nz, v.column, v.row))].floor;
        const int x1 = x0 + kSector, z1 = z0 + kSector;
        auto set = [&](TrVertex3 normal, TrVertex3 a, TrVertex3 b, TrVertex3 c, TrVertex3 e) {
            p.normal = normal;
            p.vertices[0] = a;
            p.vertices[1] = b;
            p.vertices[2] = c;
            p.vertices[3] = e;
        };
        switch (v.side) {
            case 1: set(V(0, 0, -1), V(x0, y, z0), V(x0, y - d, z0), V(x0 + w, y - d, z0), V(x0 + w, y, z0)); break;
            case 2: set(V(0, 0, 1), V(x0 + w, y, z1), V(x0 + w, y - d, z1), V(x0, y - d, z1), V(x0, y, z1)); break;
            case 3: set(V(1, 0, 0), V(x1, y, z0), V(x1, y - d, z0), V(x1, y - d, z0 + w), V(x1, y, z0 + w)); break;
            case 4: set(V(-1, 0, 0), V(x0, y, z1), V(x0, y - d, z1), V(x0, y - d, z1 - w), V(x0, y, z1 - w)); break;
            case 5:
            case 6: {
                const int yy = v.side == 5 ? room.y_top : room.y_bottom;
                set(V(0, v.side == 5 ? 1 : -1, 0), V(x0, yy, z1 - d), V(x0, yy, z1), V(x0 + w, yy, z1), V(x0 + w, yy, z1 - d));
                break;
            }
            default: p.normal = V(0, 0, 0); break;
        }
    }
}

}  // namespace vm
