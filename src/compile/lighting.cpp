#include "compile/lighting.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "compile/build_error.h"
#include "compile/room_compiler.h"
#include "project/binio.h"

namespace vm {
namespace {

constexpr double kCell = 1024.0;

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

struct Vec {
    double x, y, z;
};
Vec Sub(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Where segment a..b meets triangle t0 t1 t2 (either side), as the share of the way from a;
// -1 where it does not, ends excluded.
double SegmentHitAt(const Vec& t0, const Vec& t1, const Vec& t2, const Vec& a, const Vec& b) {
    const Vec d = Sub(b, a), e1 = Sub(t1, t0), e2 = Sub(t2, t0);
    const Vec p = Cross(d, e2);
    const double det = Dot(e1, p);
    if (std::abs(det) < 1e-9) return -1;
    const double inv = 1 / det;
    const Vec s = Sub(a, t0);
    const double u = Dot(s, p) * inv;
    if (u < 0 || u > 1) return -1;
    const Vec q = Cross(s, e1);
    const double v = Dot(d, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    const double w = Dot(e2, q) * inv;
    return w > 1e-6 && w < 1 - 1e-6 ? w : -1;
}
bool SegmentHits(const Vec& t0, const Vec& t1, const Vec& t2, const Vec& a, const Vec& b) {
    return SegmentHitAt(t0, t1, t2, a, b) >= 0;
}

class ShadowGrid;

// A light of another room seen through a portal (absolute corners) of the room lit; with
// shadows, the faces of the light's room (`far`, its corner `far_corner`) may hide it too.
struct GatedLight {
    PointLight light;
    Vec quad[4];
    int from = -1;  // the light's room, 0-based
    const ShadowGrid* far = nullptr;
    Vec far_corner{0, 0, 0};
};

// How much of a light reaches a point at distance d of a face turned by cos_angle to it.
double Reach(const PointLight& l, double d, double cos_angle) {
    if (l.fade <= 0 || d >= l.fade || cos_angle <= 0) return 0;
    return l.intensity * (1.0 - d / l.fade) * cos_angle;
}

// The room's faces as triangles, bucketed by the sectors their outline touches, for the shadow
// rays: a ray visits only the sectors it crosses.
class ShadowGrid {
public:
    ShadowGrid(const TrRoom& room) : nx_(std::max<int>(1, room.num_x_sectors)), nz_(std::max<int>(1, room.num_z_sectors)) {
        auto vertex = [&](uint16_t i) {
            const TrVertex8& v = room.vertices8[std::min<std::size_t>(i, kMaxRoomVertices - 1)];
            return Vec{double(v.x), double(v.y), double(v.z)};
        };
        const int rects = std::min<int>(room.num_rectangles, kMaxRoomRectangles);
        const int tris = std::min<int>(room.num_triangles, kMaxRoomTriangles);
        for (int i = 0; i < rects; ++i) {
            const auto& q = room.rectangles[std::size_t(i)].vertices;
            Add({vertex(q[0]), vertex(q[1]), vertex(q[2])});
            Add({vertex(q[0]), vertex(q[2]), vertex(q[3])});
        }
        for (int i = 0; i < tris; ++i) {
            const auto& t = room.triangles[std::size_t(i)].vertices;
            Add({vertex(t[0]), vertex(t[1]), vertex(t[2])});
        }
        cells_.assign(std::size_t(nx_) * std::size_t(nz_), {});
        for (std::size_t i = 0; i < triangles_.size(); ++i) {
            const Triangle& t = triangles_[i];
            const double lo_x = std::min({t.a.x, t.b.x, t.c.x}) - 1, hi_x = std::max({t.a.x, t.b.x, t.c.x}) + 1;
            const double lo_z = std::min({t.a.z, t.b.z, t.c.z}) - 1, hi_z = std::max({t.a.z, t.b.z, t.c.z}) + 1;
            const int x0 = CellX(lo_x), x1 = CellX(hi_x), z0 = CellZ(lo_z), z1 = CellZ(hi_z);
            for (int cx = x0; cx <= x1; ++cx)
                for (int cz = z0; cz <= z1; ++cz) cells_[std::size_t(cx) * std::size_t(nz_) + std::size_t(cz)].push_back(int(i));
        }
    }

    // Whether a face of the room lies between a and b (room-relative coordinates).
    bool Blocked(const Vec& a, const Vec& b) const {
        const double ax = a.x / kCell, az = a.z / kCell, bx = b.x / kCell, bz = b.z / kCell;
        int cx = int(std::floor(ax)), cz = int(std::floor(az));
        const int ex = int(std::floor(bx)), ez = int(std::floor(bz));
        const double dx = bx - ax, dz = bz - az;
        const int sx = dx > 0 ? 1 : -1, sz = dz > 0 ? 1 : -1;
        constexpr double kInf = std::numeric_limits<double>::infinity();
        double tx = dx != 0 ? ((sx > 0 ? cx + 1 : cx) - ax) / dx : kInf;
        double tz = dz != 0 ? ((sz > 0 ? cz + 1 : cz) - az) / dz : kInf;
        const double step_x = dx != 0 ? std::abs(1 / dx) : kInf, step_z = dz != 0 ? std::abs(1 / dz) : kInf;
        // A ray leaves the grid for good once it is out (the grid is convex): a light placed far
        // outside its room costs no more than one inside.
        const int steps = std::min(std::abs(ex - cx) + std::abs(ez - cz) + 1, nx_ + nz_ + 4);
        bool entered = false;
        for (int s = 0; s < steps; ++s) {
            if (cx >= 0 && cz >= 0 && cx < nx_ && cz < nz_) {
                entered = true;
                for (int i : cells_[std::size_t(cx) * std::size_t(nz_) + std::size_t(cz)])
                    if (Hits(triangles_[std::size_t(i)], a, b)) return true;
            } else if (entered) {
                break;
            }
            if (tx < tz) {
                cx += sx;
                tx += step_x;
            } else {
                cz += sz;
                tz += step_z;
            }
        }
        return false;
    }

private:
    struct Triangle {
        Vec a, b, c;
        Vec lo{}, hi{};  // bounds, for a cheap miss
    };
    void Add(Triangle t) {
        if (!(Dot(Cross(Sub(t.b, t.a), Sub(t.c, t.a)), Cross(Sub(t.b, t.a), Sub(t.c, t.a))) > 0)) return;
        t.lo = {std::min({t.a.x, t.b.x, t.c.x}), std::min({t.a.y, t.b.y, t.c.y}), std::min({t.a.z, t.b.z, t.c.z})};
        t.hi = {std::max({t.a.x, t.b.x, t.c.x}), std::max({t.a.y, t.b.y, t.c.y}), std::max({t.a.z, t.b.z, t.c.z})};
        triangles_.push_back(t);
    }
    int CellX(double x) const { return std::clamp(int(std::floor(x / kCell)), 0, nx_ - 1); }
    int CellZ(double z) const { return std::clamp(int(std::floor(z / kCell)), 0, nz_ - 1); }

    static bool Hits(const Triangle& t, const Vec& a, const Vec& b) {
        if (std::max(a.y, b.y) < t.lo.y || std::min(a.y, b.y) > t.hi.y || std::max(a.x, b.x) < t.lo.x ||
            std::min(a.x, b.x) > t.hi.x || std::max(a.z, b.z) < t.lo.z || std::min(a.z, b.z) > t.hi.z)
            return false;
        return SegmentHits(t.a, t.b, t.c, a, b);
    }

    int nx_, nz_;
    std::vector<Triangle> triangles_;
    std::vector<std::vector<int>> cells_;
};

// The share of rays from p over the half space in front of normal n that no face of the room
// stops within a block (room-relative p; rays leaving the room count as open).
double Openness(const ShadowGrid& grid, const Vec& p, const Vec& n) {
    // Two unit vectors across the normal, then 8 directions: 3 near the normal, 5 lower.
    const Vec a = std::abs(n.y) < 0.9 ? Vec{0, 1, 0} : Vec{1, 0, 0};
    Vec u = Cross(n, a);
    const double lu = std::sqrt(Dot(u, u));
    u = {u.x / lu, u.y / lu, u.z / lu};
    const Vec v = Cross(n, u);
    static constexpr struct {
        double up, around;
    } kRays[] = {{0.85, 0.0}, {0.85, 2.0944}, {0.85, 4.1888}, {0.3, 0.6283},
                 {0.3, 1.8850}, {0.3, 3.1416}, {0.3, 4.3982}, {0.3, 5.6549}};
    int free = 0;
    for (const auto& r : kRays) {
        const double side = std::sqrt(1 - r.up * r.up), cu = std::cos(r.around) * side, cv = std::sin(r.around) * side;
        const Vec d = {n.x * r.up + u.x * cu + v.x * cv, n.y * r.up + u.y * cu + v.y * cv, n.z * r.up + u.z * cu + v.z * cv};
        if (!grid.Blocked(p, {p.x + d.x * kCell, p.y + d.y * kCell, p.z + d.z * kCell})) ++free;
    }
    return double(free) / double(std::size(kRays));
}

// What the lights add at p on a face of normal n; `inset` is a point a little inside the face
// and off it, from which shadow rays start (room-relative, with the room's corner `corner`).
LightColour Gather(const std::vector<PointLight>& lights, const Vec& p, const Vec& n, const ShadowGrid* shadows,
                   const Vec& inset, const Vec& corner, const std::vector<GatedLight>& gated = {}) {
    LightColour c;
    for (const GatedLight& g : gated) {
        const PointLight& l = g.light;
        const Vec to = {l.x - p.x, l.y - p.y, l.z - p.z};
        const double d = std::sqrt(Dot(to, to));
        const double k = Reach(l, d, d > 0 ? Dot(to, n) / d : 1);
        if (k <= 0) continue;
        const Vec at = {l.x, l.y, l.z};
        double w = SegmentHitAt(g.quad[0], g.quad[1], g.quad[2], p, at);
        if (w < 0) w = SegmentHitAt(g.quad[0], g.quad[2], g.quad[3], p, at);
        if (w < 0) continue;
        if (shadows && shadows->Blocked(inset, Sub(at, corner))) continue;
        // Past the portal the light's own room may hide it: from just beyond the doorway on.
        if (shadows && g.far) {
            const Vec from = {p.x + (at.x - p.x) * w, p.y + (at.y - p.y) * w, p.z + (at.z - p.z) * w};
            const Vec to = Sub(at, from);
            const double len = std::sqrt(Dot(to, to));
            const double step = len > 2 ? 2 / len : 0;
            const Vec start = {from.x + to.x * step, from.y + to.y * step, from.z + to.z * step};
            if (g.far->Blocked(Sub(start, g.far_corner), Sub(at, g.far_corner))) continue;
        }
        c.r += k * l.r;
        c.g += k * l.g;
        c.b += k * l.b;
    }
    for (const PointLight& l : lights) {
        const Vec to = {l.x - p.x, l.y - p.y, l.z - p.z};
        const double d = std::sqrt(Dot(to, to));
        const double cos_angle = d > 0 ? Dot(to, n) / d : 1;
        const double k = Reach(l, d, cos_angle);
        if (k <= 0) continue;
        if (shadows && shadows->Blocked(inset, Sub({l.x, l.y, l.z}, corner))) continue;
        c.r += k * l.r;
        c.g += k * l.g;
        c.b += k * l.b;
    }
    return c;
}

}  // namespace

// Brightness b maps to the word (1 - b) * 8192 and to the 5-bit colour 32 b - 1, so that a flat
// light L gives back its own word L * 256 and the grey 31 - L of an unlit room.
double FlatBrightness(int light) { return Clamp01(1.0 - double(light) / 32.0); }

int16_t VertexLightWord(double brightness) {
    return int16_t(std::min<long>(std::lround((1.0 - Clamp01(brightness)) * 8192.0), kDarkestVertex));
}

uint16_t VertexColour15(const LightColour& c) {
    auto five = [](double v) { return uint16_t(std::clamp<long>(std::lround(Clamp01(v) * 32.0 - 1.0), 0, 31)); };
    return uint16_t(five(c.r) << 10 | five(c.g) << 5 | five(c.b));
}

VertexLight LitVertex(double flat_brightness, const LightColour& added) {
    const double base = Clamp01(flat_brightness);
    const LightColour c = {Clamp01(base + added.r), Clamp01(base + added.g), Clamp01(base + added.b)};
    return {VertexLightWord((c.r + c.g + c.b) / 3), VertexColour15(c)};
}

LightColour GameBrightness(int kind, const VertexLight& v) {
    if (kind == kKindTr3) {
        auto widen = [](int c) { return 2.0 * double((c << 3) | (c >> 2)) / 255.0; };
        return {widen(v.colour15 >> 10 & 31), widen(v.colour15 >> 5 & 31), widen(v.colour15 & 31)};
    }
    const int word = uint16_t(v.word);
    const double k = word > 0x1FFF ? 2.0 : 2.0 * double(255 - (word >> 5)) / 255.0;
    return {k, k, k};
}

// The fields of a light record after its place: colour, how much it shines and its fade. A
// dark light and a Tomb Raider 3 sun light no point here (intensity 0).
static void ReadLightFields(const uint8_t* tail, int kind, PointLight& l) {
    const LightValues v = ReadLightTail(tail, kind);
    l.r = v.colour[0] / 255.0;
    l.g = v.colour[1] / 255.0;
    l.b = v.colour[2] / 255.0;
    l.intensity = LightShare(v, kind);
    l.fade = l.intensity > 0 ? LightReach(v, kind) : 0;
}

// Those the room's own_room_lights names are kept to it.
std::vector<PointLight> LightsOfRoom(const TrRoom& room, int kind) {
    std::vector<PointLight> lights;
    const int n = std::min<int>(room.num_lights, kMaxRoomLights);
    for (int i = 0; i < n; ++i) {
        const uint8_t* rec = RoomLightRecord(room, kind, i);
        PointLight l;
        l.x = int32_t(LoadU32(rec));
        l.y = int32_t(LoadU32(rec + 4));
        l.z = int32_t(LoadU32(rec + 8));
        ReadLightFields(LightTail(rec), kind, l);
        l.own_room = room.own_room_lights >> i & 1;
        if (l.intensity > 0 && l.fade > 0) lights.push_back(l);
    }
    return lights;
}


PointLight LightOfObject(const LevelObject& o, int kind, const RoomOrigin& origin) {
    PointLight l;
    l.x = double(origin.x + o.x);
    l.y = double(origin.y + o.y);
    l.z = double(origin.z + o.z);
    ReadLightFields(o.light.data(), kind, l);
    return l;
}

LightColour LightsAt(const std::vector<PointLight>& lights, const double p[3], const double n[3]) {
    return Gather(lights, {p[0], p[1], p[2]}, {n[0], n[1], n[2]}, nullptr, {}, {});
}

namespace {
// Lights the room's vertices from its own lights and those seen through its portals; `grid`: the
// room's faces, made here when null and needed. `always`: a room nothing lights still gets its
// vertices written (from their flat values, the words they hold), for a preview.
bool LightRoomWith(TrRoom& room, int kind, const LightingOptions& options, const std::vector<PointLight>& lights,
                   const std::vector<GatedLight>& gated, const ShadowGrid* given_grid, bool always);
}

bool LightRoom(TrRoom& room, int kind, const LightingOptions& options) {
    return LightRoomWith(room, kind, options, LightsOfRoom(room, kind), {}, nullptr, false);
}

namespace {
bool LightRoomWith(TrRoom& room, int kind, const LightingOptions& options, const std::vector<PointLight>& lights,
                   const std::vector<GatedLight>& gated, const ShadowGrid* given_grid, bool always) {
    const double occlusion = std::clamp(options.occlusion, 0.0, 1.0);
    if (lights.empty() && gated.empty() && occlusion <= 0 && !always) return false;
    const int nv = std::min<int>(room.num_vertices, kMaxRoomVertices);
    std::vector<LightColour> sum(static_cast<std::size_t>(nv));
    std::vector<int> uses(static_cast<std::size_t>(nv), 0);
    // For occlusion: the sum of each vertex's faces' normals and a start point off its first face.
    std::vector<Vec> normals(occlusion > 0 ? static_cast<std::size_t>(nv) : 0, Vec{0, 0, 0});
    std::vector<Vec> starts(normals.size(), Vec{0, 0, 0});
    std::unique_ptr<ShadowGrid> own_grid;
    const ShadowGrid* grid = given_grid;
    if (!grid && (options.shadows || occlusion > 0)) {
        own_grid = std::make_unique<ShadowGrid>(room);
        grid = own_grid.get();
    }
    const ShadowGrid* shadow_grid = options.shadows ? grid : nullptr;
    const Vec corner = {double(room.x), 0, double(room.z)};

    auto face = [&](const uint16_t* ids, int count) {
        Vec p[4];
        for (int k = 0; k < count; ++k) {
            if (ids[k] >= nv) return;
            const TrVertex8& v = room.vertices8[ids[k]];
            p[k] = {double(v.x), double(v.y), double(v.z)};
        }
        // Newell's normal; the faces are wound so that their front is its opposite.
        Vec n = {0, 0, 0};
        Vec centre = {0, 0, 0};
        for (int k = 0; k < count; ++k) {
            const Vec& a = p[k];
            const Vec& b = p[(k + 1) % count];
            n.x -= (a.y - b.y) * (a.z + b.z);
            n.y -= (a.z - b.z) * (a.x + b.x);
            n.z -= (a.x - b.x) * (a.y + b.y);
            centre = {centre.x + a.x / count, centre.y + a.y / count, centre.z + a.z / count};
        }
        const double len = std::sqrt(Dot(n, n));
        if (len == 0) return;
        n = {n.x / len, n.y / len, n.z / len};
        for (int k = 0; k < count; ++k) {
            const Vec world = {p[k].x + corner.x, p[k].y, p[k].z + corner.z};
            // Shadow rays start a little inside the face and off its front, so that the face
            // itself and the faces meeting it at this corner do not hide the light.
            const Vec inset = {p[k].x + (centre.x - p[k].x) * 0.02 + n.x * 4, p[k].y + (centre.y - p[k].y) * 0.02 + n.y * 4,
                               p[k].z + (centre.z - p[k].z) * 0.02 + n.z * 4};
            const LightColour c = Gather(lights, world, n, shadow_grid, inset, corner, gated);
            if (occlusion > 0) {
                Vec& s = normals[ids[k]];
                if (uses[ids[k]] == 0) starts[ids[k]] = inset;
                s = {s.x + n.x, s.y + n.y, s.z + n.z};
            }
            LightColour& s = sum[ids[k]];
            s.r += c.r;
            s.g += c.g;
            s.b += c.b;
            ++uses[ids[k]];
        }
    };
    const int rects = std::min<int>(room.num_rectangles, kMaxRoomRectangles);
    const int tris = std::min<int>(room.num_triangles, kMaxRoomTriangles);
    for (int i = 0; i < rects; ++i) face(room.rectangles[std::size_t(i)].vertices, 4);
    for (int i = 0; i < tris; ++i) face(room.triangles[std::size_t(i)].vertices, 3);

    for (int i = 0; i < nv; ++i) {
        if (uses[std::size_t(i)] == 0) continue;
        TrVertex8& v8 = room.vertices8[std::size_t(i)];
        TrVertex12& v12 = room.vertices12[std::size_t(i)];
        const double k = 1.0 / uses[std::size_t(i)];
        const LightColour& s = sum[std::size_t(i)];
        // Occlusion darkens what the vertex would show: its flat value and its lights alike.
        double keep = 1.0;
        if (occlusion > 0) {
            const Vec& s = normals[std::size_t(i)];
            const double len = std::sqrt(Dot(s, s));
            const Vec n = len > 0 ? Vec{s.x / len, s.y / len, s.z / len} : Vec{0, -1, 0};
            keep = 1.0 - occlusion * (1.0 - Openness(*grid, starts[std::size_t(i)], n));
        }
        const VertexLight lit = LitVertex(FlatBrightness(uint8_t(uint16_t(v8.lighting) >> 8)) * keep,
                                          {s.r * k * keep, s.g * k * keep, s.b * k * keep});
        v8.lighting = lit.word;
        v12.lighting = lit.word;
        v12.lighting2 = SecondLightWord(kind, lit.word, lit.colour15);
    }
    return true;
}

// The lights of the rooms room r's portals open on that may reach through them: within their
// fade of the portal's box; a light kept to its own room does not. lights_of(m): the lights of
// room m (0-based), rooms: how many rooms there are.
template <class LightsOf>
std::vector<GatedLight> LightsThroughPortals(const TrRoom& room, int r, int rooms, const LightsOf& lights_of) {
    std::vector<GatedLight> gated;
    const int portals = std::min<int>(room.num_portals, kMaxRoomPortals);
    for (int i = 0; i < portals; ++i) {
        const TrPortal& p = room.portals[std::size_t(i)];
        if (p.adjoining_room >= rooms || p.adjoining_room == r) continue;
        GatedLight g;
        g.from = p.adjoining_room;
        Vec lo = {1e30, 1e30, 1e30}, hi = {-1e30, -1e30, -1e30};
        for (int k = 0; k < 4; ++k) {
            g.quad[k] = {double(room.x + p.vertices[k].x), double(p.vertices[k].y), double(room.z + p.vertices[k].z)};
            lo = {std::min(lo.x, g.quad[k].x), std::min(lo.y, g.quad[k].y), std::min(lo.z, g.quad[k].z)};
            hi = {std::max(hi.x, g.quad[k].x), std::max(hi.y, g.quad[k].y), std::max(hi.z, g.quad[k].z)};
        }
        for (const PointLight& l : lights_of(int(p.adjoining_room))) {
            if (l.own_room) continue;
            const double dx = std::max({lo.x - l.x, 0.0, l.x - hi.x}), dy = std::max({lo.y - l.y, 0.0, l.y - hi.y}),
                         dz = std::max({lo.z - l.z, 0.0, l.z - hi.z});
            if (dx * dx + dy * dy + dz * dz >= l.fade * l.fade) continue;
            g.light = l;
            gated.push_back(g);
        }
    }
    return gated;
}
}  // namespace

LightingSummary LightLevel(TrLevel& level, const LightingOptions& options) {
    LightingSummary s;
    const auto start = std::chrono::steady_clock::now();
    const int rooms = std::max(0, std::min<int>(level.num_rooms, kMaxLevelRooms));
    // Every room's lights and faces are read before any room is lit: lighting writes only vertices.
    std::vector<std::vector<PointLight>> lights(static_cast<std::size_t>(rooms));
    for (int r = 0; r < rooms; ++r) lights[std::size_t(r)] = LightsOfRoom(level.rooms[std::size_t(r)], level.kind);
    std::vector<std::unique_ptr<ShadowGrid>> grids(static_cast<std::size_t>(rooms));
    if (options.shadows || options.occlusion > 0)
        for (int r = 0; r < rooms; ++r) grids[std::size_t(r)] = std::make_unique<ShadowGrid>(level.rooms[std::size_t(r)]);
    std::vector<std::vector<GatedLight>> gated(static_cast<std::size_t>(rooms));
    if (options.through_portals) {
        for (int r = 0; r < rooms; ++r) {
            TrRoom& room = level.rooms[std::size_t(r)];
            gated[std::size_t(r)] = LightsThroughPortals(room, r, rooms, [&](int m) -> const std::vector<PointLight>& {
                return lights[std::size_t(m)];
            });
            if (!options.shadows) continue;
            for (GatedLight& g : gated[std::size_t(r)]) {
                const TrRoom& far = level.rooms[std::size_t(g.from)];
                g.far = grids[std::size_t(g.from)].get();
                g.far_corner = {double(far.x), 0, double(far.z)};
            }
        }
    }
    for (int r = 0; r < rooms; ++r)
        if (LightRoomWith(level.rooms[std::size_t(r)], level.kind, options, lights[std::size_t(r)], gated[std::size_t(r)],
                          grids[std::size_t(r)].get(), false))
            ++s.rooms_lit;
    s.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return s;
}

RoomVertexLights ProjectRoomVertexLights(const EditorProject& project, const LevelObjects& objects, int n, int kind,
                                         const LightingOptions& options) {
    RoomVertexLights out;
    out.kind = kind;
    const int rooms = std::min<int>(project.room_count, kMaxLevelRooms);
    if (n < 1 || n > rooms) return out;
    auto work = std::make_unique<FaceList>();
    // As the build compiles a room; the textures are the build's to check.
    auto compile = [&](int m, TrRoom& room) {
        try {
            CompileRoomInto(project, m, room, kind, -1, *work);
            return true;
        } catch (const BuildError&) {
            return false;
        }
    };
    auto room = std::make_unique<TrRoom>();
    if (!compile(n, *room)) return out;
    out.compiled = true;

    // The lights of room m (0-based) as the items file gives them to the build.
    std::unordered_map<int, std::vector<PointLight>> lights;
    auto lights_of = [&](int m) -> const std::vector<PointLight>& {
        auto [it, made] = lights.try_emplace(m);
        if (!made) return it->second;
        const RoomOrigin origin = OriginOfRoom(project.room(m + 1));
        int records = 0;
        for (const LevelObject& o : objects.objects) {
            if (o.kind != ObjectKind::Light || o.room != m + 1 || records++ >= kMaxRoomLights) continue;
            PointLight l = LightOfObject(o, kind, origin);
            l.own_room = o.own_room;
            if (l.intensity > 0 && l.fade > 0) it->second.push_back(l);
        }
        return it->second;
    };
    std::vector<GatedLight> gated;
    std::unordered_map<int, std::pair<std::unique_ptr<TrRoom>, std::unique_ptr<ShadowGrid>>> far;
    if (options.through_portals) {
        gated = LightsThroughPortals(*room, n - 1, rooms, lights_of);
        for (GatedLight& g : gated) {
            if (!options.shadows) break;
            auto [it, made] = far.try_emplace(g.from);
            if (made) {
                it->second.first = std::make_unique<TrRoom>();
                if (compile(g.from + 1, *it->second.first))
                    it->second.second = std::make_unique<ShadowGrid>(*it->second.first);
            }
            if (!it->second.second) continue;
            g.far = it->second.second.get();
            g.far_corner = {double(it->second.first->x), 0, double(it->second.first->z)};
        }
    }
    LightRoomWith(*room, kind, options, lights_of(n - 1), gated, nullptr, true);
    const int nv = std::min<int>(room->num_vertices, kMaxRoomVertices);
    out.at.reserve(std::size_t(nv));
    for (int i = 0; i < nv; ++i) {
        const TrVertex8& v = room->vertices8[std::size_t(i)];
        const uint16_t second = room->vertices12[std::size_t(i)].lighting2;
        out.at[{int64_t(room->x) + v.x, v.y, int64_t(room->z) + v.z}] = {v.lighting, kind == kKindTr3 ? second : uint16_t(0)};
    }
    return out;
}

}  // namespace vm
