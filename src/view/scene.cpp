#include "scene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "project/shapes.h"

namespace vm::view {

namespace {

constexpr uint8_t kGreen[3] = {0, 255, 0};
constexpr uint8_t kWhite[3] = {255, 255, 255};
constexpr uint8_t kMagenta[3] = {255, 0, 255};
constexpr uint8_t kCyan[3] = {0, 255, 255};
constexpr uint8_t kOrange[3] = {255, 160, 0};

// Box face slots: row-start, row-end, column-start, column-end, cap.
enum Face { kRowStart = 0, kRowEnd = 1, kColumnStart = 2, kColumnEnd = 3, kCap = 4 };
// The sector's texture slot that feeds each box face.
constexpr int kSlotOfFace[5] = {0, 1, 3, 4, 2};

void SetColour(uint8_t* dst, const uint8_t* src) {
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

// A shape number as stored; numbers beyond the table are drawn as the flat shape 0.
const ShapeRecord& Shape(uint8_t shape) { return ShapeOf(shape); }

void ShapeHeights(SectorBox& box, uint8_t shape) {
    const ShapeRecord& s = Shape(shape);
    for (int i = 0; i < 8; ++i) box.heights[i] = s.face_corner_heights[i] / 1024.0;
}

void FlatHeights(SectorBox& box, double h) {
    for (double& v : box.heights) v = h;
}

// Height of the solid above a sector's ceiling; a ceiling above the room's top has none.
int CeilingDepth(const EditorRoom& room, const TrSector& sec) {
    int d = int(room.height) - int(sec.ceiling);
    return d > 0 ? d : 0;
}

// Vertex of a box face.
inline void V(double x, double y, double z) { glVertex3d(x, y, z); }

}  // namespace

void tr_scene::Reset() {
    tglfigure::Reset();
    project = nullptr;
    current_room = 1;
    neighbour_room = 1;
    solid_texture = 0;
    draw_mode = kDrawWireframe;
    selected_height = 0;
    textures_loaded = false;
    hide_portal_views = false;
    first_column = 1;
    first_row = 1;
}

void tr_scene::OpenQuads() {
    if (!quads_open_) glBegin(GL_QUADS);
    quads_open_ = true;
}

void tr_scene::CloseQuads() {
    if (quads_open_) glEnd();
    quads_open_ = false;
}

void tr_scene::LoadName(unsigned name) {
    spec_name_ = name;
    // Names matter to a pick only; the picture's list goes without them.
    if (picking_ && loaded_name_ != name) {
        CloseQuads();
        glLoadName(name);
        loaded_name_ = name;
    }
}

void tr_scene::SyncName() {
    if (picking_ && loaded_name_ != spec_name_) {
        CloseQuads();
        glLoadName(spec_name_);
        loaded_name_ = spec_name_;
    }
}

bool tr_scene::OutsidePick(double x0, double x1, double y0, double y1, double z0, double z1) const {
    if (!picking_) return false;
    // The box is outside when all its corners lie beyond one and the same clip plane.
    constexpr double kMargin = 0.01;
    x0 -= kMargin, y0 -= kMargin, z0 -= kMargin;
    x1 += kMargin, y1 += kMargin, z1 += kMargin;
    unsigned all_outside = 0x3F;
    for (int i = 0; i < 8; ++i) {
        const double p[3] = {i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0};
        double c[4];
        for (int r = 0; r < 4; ++r)
            c[r] = pick_clip_[r] * p[0] + pick_clip_[4 + r] * p[1] + pick_clip_[8 + r] * p[2] + pick_clip_[12 + r];
        unsigned outside = 0;
        if (c[0] < -c[3]) outside |= 1;
        if (c[0] > c[3]) outside |= 2;
        if (c[1] < -c[3]) outside |= 4;
        if (c[1] > c[3]) outside |= 8;
        if (c[2] < -c[3]) outside |= 16;
        if (c[2] > c[3]) outside |= 32;
        all_outside &= outside;
        if (!all_outside) return false;
    }
    return true;
}

void tr_scene::DrawRoomFlags(const EditorRoom& room, bool wire) {
    if (picking_ || (!room.water && !room.swamp && !room.sky && !room.wind) || room.num_z_sectors < 1) return;
    CloseQuads();
    const double x0 = room.pos_x, x1 = double(room.pos_x) + room.num_x_sectors;
    const double z0 = -double(room.pos_z), z1 = -(double(room.pos_z) + room.num_z_sectors);
    const double top = double(room.pos_y) + room.height - 0.02;
    glDisable(GL_TEXTURE_2D);
    if (room.water || room.swamp) {
        // A see-through surface at the room's top, blue for water, olive for a swamp: the room
        // below it looks tinted as the games tint it, and what is drawn later stays whole.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        if (room.swamp) glColor4ub(110, 120, 40, 110);
        else glColor4ub(40, 110, 255, 90);
        glBegin(GL_QUADS);
        glVertex3d(x0, top, z0), glVertex3d(x1, top, z0), glVertex3d(x1, top, z1), glVertex3d(x0, top, z1);
        glEnd();
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, wire ? GL_LINE : GL_FILL);
    }
    if (room.sky) {
        // Under the sky: its top framed in sky blue.
        glColor3ub(150, 210, 255);
        glLineWidth(2.0f);
        glBegin(GL_LINE_LOOP);
        glVertex3d(x0, top, z0), glVertex3d(x1, top, z0), glVertex3d(x1, top, z1), glVertex3d(x0, top, z1);
        glEnd();
        glLineWidth(1.0f);
    }
    if (room.wind) {
        // Wind: a near-white frame a tenth of a sector inside the top's edge, as the plan frames it.
        const double in = 0.1;
        glColor3ub(235, 235, 235);
        glLineWidth(2.0f);
        glBegin(GL_LINE_LOOP);
        glVertex3d(x0 + in, top, z0 - in), glVertex3d(x1 - in, top, z0 - in), glVertex3d(x1 - in, top, z1 + in),
            glVertex3d(x0 + in, top, z1 + in);
        glEnd();
        glLineWidth(1.0f);
    }
}

void tr_scene::PolygonMode(unsigned mode) {
    // Selection tests a polygon drawn as lines only along its edges; a pick must find a face
    // anywhere inside it, so the pick pass draws every polygon filled.
    CloseQuads();
    glPolygonMode(GL_FRONT_AND_BACK, picking_ ? GL_FILL : GLenum(mode));
}

bool tr_scene::Drawable() const {
    if (!project || current_room <= 0 || current_room > kMaxRooms || project->room_count < current_room) return false;
    if (draw_mode == kDrawTextured) return textures_loaded;
    return draw_mode == kDrawWireframe || draw_mode == kDrawSolid;
}

void tr_scene::Draw() {
    if (!project || current_room <= 0 || current_room > kMaxRooms || project->room_count < current_room) return;
    GLint render_mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &render_mode);
    picking_ = render_mode == GL_SELECT;
    if (picking_) {
        // Clip-space transform of the pick: projection (with the pick window) times model-view.
        double projection[16], model[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                double v = 0;
                for (int k = 0; k < 4; ++k) v += projection[k * 4 + r] * model[c * 4 + k];
                pick_clip_[c * 4 + r] = v;
            }
    }
    loaded_name_ = spec_name_ = 0;  // the pick pushes name 0 before drawing
    if (picking_ || !list_base_) {
        DrawFrame(draw_mode, current_room, neighbour_room);
    } else if (Drawable()) {
        KeepSelectedHeightInRoom();
        for (int s = 0; s < kSegmentCount; ++s) {
            if (ListCurrent(s)) glCallList(list_base_ + unsigned(s));
            else DrawSegment(s, draw_mode, current_room, neighbour_room);
        }
    }
    picking_ = false;
}

void tr_scene::KeepSelectedHeightInRoom() {
    const EditorRoom& room = project->room(current_room);
    if (selected_height > room.height - 1) selected_height = room.height - 1;
    if (selected_height < 0) selected_height = 0;
}

SceneLayer tr_scene::LayerOf(int segment) {
    switch (segment) {
        case kSegNeighbourTriggers:
        case kSegTriggers: return kLayerTriggers;
        case kSegNeighbourMarkers:
        case kSegMarkers: return kLayerObjects;
        case kSegNeighbourSelection:
        case kSegSelection: return kLayerSelection;
        case kSegNeighbour: return kLayerNeighbour;
        default: return kLayerRooms;
    }
}

void tr_scene::InvalidateParts(unsigned parts) {
    for (int s = 0; s < kSegmentCount; ++s) {
        const SceneLayer layer = LayerOf(s);
        // The objects stand in their rooms and the trigger overlay lies on the floors: a room
        // change moves them all. The overlay's colours and the frame follow the objects' order
        // and places, and the overlay's colours the selection.
        bool stale = parts & kRedrawRooms;
        if (parts & kRedrawObjects) stale |= layer != kLayerRooms && layer != kLayerNeighbour;
        if (parts & kRedrawTriggers) stale |= layer == kLayerTriggers;
        if (parts & kRedrawSelection) stale |= layer == kLayerTriggers || layer == kLayerSelection;
        if (stale) stale_[std::size_t(s)] = true;
    }
}

void tr_scene::ForgetLists(bool delete_them) {
    if (list_base_ && delete_them) glDeleteLists(list_base_, kSegmentCount);
    list_base_ = 0;
    stale_.fill(true);
}

namespace {
// FNV-1a over the values a part's picture depends on.
struct KeyHash {
    uint64_t h = 1469598103934665603ull;
    KeyHash& operator<<(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= uint8_t(uint64_t(v) >> (8 * i));
            h *= 1099511628211ull;
        }
        return *this;
    }
    KeyHash& operator<<(double v) {
        int64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return *this << bits;
    }
};
}  // namespace

uint64_t tr_scene::SegmentKey(int segment) {
    auto id = [](const void* p) { return int64_t(reinterpret_cast<std::uintptr_t>(p)); };
    KeyHash k;
    // Every part: the room shown and how the frame draws.
    k << id(project) << int64_t(current_room) << int64_t(draw_mode) << int64_t(textures_loaded);
    switch (segment) {
        case kSegRoom:
        case kSegNeighbour: {
            k << int64_t(solid_texture) << int64_t(lighting) << id(light_objects) << int64_t(objects_kind);
            if (segment == kSegRoom) k << int64_t(first_column) << int64_t(first_row);
            else k << int64_t(neighbour_room);
            // The lights that light the room's faces: its own and those of the rooms its portal
            // views open on, and how the build lights.
            const int n = segment == kSegRoom ? current_room : neighbour_room;
            if (n > 0 && n <= kMaxRooms && n <= project->room_count) {
                k << int64_t(light_options.shadows) << int64_t(light_options.through_portals) << light_options.occlusion;
                auto lights_of = [&](int m) {
                    if (!light_objects || m < 1 || m > project->room_count) return;
                    const RoomOrigin origin = OriginOfRoom(project->room(m));
                    for (const LevelObject& o : light_objects->objects) {
                        if (o.kind != ObjectKind::Light || o.room != m) continue;
                        const PointLight l = LightOfObject(o, objects_kind, origin);
                        k << int64_t(m) << l.x << l.y << l.z << l.intensity << l.fade << l.r << l.g << l.b
                          << int64_t(o.own_room);
                    }
                };
                lights_of(n);
                const EditorRoom& m = project->room(n);
                const int views = std::clamp(int(m.num_portal_views), 0, kMaxPortalViews);
                for (int v = 0; v < views && light_options.through_portals; ++v) lights_of(m.portal_views[v].room);
            }
            break;
        }
        case kSegPortalViews: k << int64_t(hide_portal_views); break;
        default:
            k << id(objects) << int64_t(objects_kind) << id(models);
            if (segment <= kSegNeighbourSelection) k << int64_t(neighbour_room);
            // The texturing the current room's trigger overlay leaves follows the portal views.
            if (segment == kSegTriggers) k << int64_t(hide_portal_views);
            if (LayerOf(segment) != kLayerObjects) k << int64_t(selected_object);
            if (segment == kSegSelection) {
                k << int64_t(marked_sectors.size());
                for (int m : marked_sectors) k << int64_t(m);
                k << int64_t(changed_sectors.size());
                for (int m : changed_sectors) k << int64_t(m);
            }
            break;
    }
    return k.h;
}

bool tr_scene::ListCurrent(int segment) {
    return list_base_ && !stale_[std::size_t(segment)] && keys_[std::size_t(segment)] == SegmentKey(segment);
}

void tr_scene::CompileLists() {
    if (!Drawable()) {
        // Nothing is drawn; whatever comes next is compiled from the model as it is then.
        stale_.fill(true);
        return;
    }
    if (!list_base_) {
        list_base_ = glGenLists(kSegmentCount);
        if (!list_base_) return;  // no lists: the parts are drawn straight
        stale_.fill(true);
    }
    picking_ = false;
    for (int s = 0; s < kSegmentCount; ++s) {
        const uint64_t key = SegmentKey(s);
        if (!stale_[std::size_t(s)] && keys_[std::size_t(s)] == key) continue;
        glNewList(list_base_ + unsigned(s), GL_COMPILE);
        DrawSegment(s, draw_mode, current_room, neighbour_room);
        glEndList();
        keys_[std::size_t(s)] = key;
        stale_[std::size_t(s)] = false;
        ++rebuilds[std::size_t(LayerOf(s))];
    }
}

namespace {
// Object-linear texture planes (S and T) of each face orientation: a texture covers one unit
// square of a face, aligned to the world grid and upright on walls.
constexpr double kTexPlanes[6][2][4] = {
    {{1, 0, 0, 0}, {0, -1, 0, 0}},   // 0 row-start: s = x, t = -y
    {{-1, 0, 0, 0}, {0, -1, 0, 0}},  // 1 row-end: s = -x, t = -y
    {{0, 0, 1, 0}, {0, -1, 0, 0}},   // 2 column-start: s = z, t = -y
    {{0, 0, -1, 0}, {0, -1, 0, 0}},  // 3 column-end: s = -z, t = -y
    {{1, 0, 0, 0}, {0, 0, 1, 0}},    // 4 floor cap: s = x, t = z
    {{1, 0, 0, 0}, {0, 0, -1, 0}},   // 5 ceiling cap: s = x, t = -z
};
}  // namespace

void tr_scene::FaceTexCoord(int orientation, double x, double y, double z, double& s, double& t) {
    const double(*p)[4] = kTexPlanes[orientation < 0 || orientation > 5 ? 0 : orientation];
    s = p[0][0] * x + p[0][1] * y + p[0][2] * z + p[0][3];
    t = p[1][0] * x + p[1][1] * y + p[1][2] * z + p[1][3];
}

namespace {
// Largest corner height (absolute) of a wall face of a box.
double WallHeights(const SectorBox& b, int face) {
    static constexpr int kCorners[4][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
    const double a = b.heights[kCorners[face][0]], c = b.heights[kCorners[face][1]];
    return std::max(a < 0 ? -a : a, c < 0 ? -c : c);
}
}  // namespace

void tr_scene::DrawSectorBox(const SectorBox& b, double x, double y, double z) {
    const double* h = b.heights;
    for (int face = 0; face < 5; ++face) {
        if (b.face_textures[face] == 0) continue;
        double v[4][3];
        auto set = [&v](int i, double vx, double vy, double vz) {
            v[i][0] = vx;
            v[i][1] = vy;
            v[i][2] = vz;
        };
        if (!b.ceiling_side) {
            switch (face) {
                case kRowStart: set(0, x, y + h[0], z), set(1, x + 1, y + h[1], z), set(2, x + 1, y, z), set(3, x, y, z); break;
                case kRowEnd:
                    set(0, x + 1, y + h[2], z - 1), set(1, x, y + h[3], z - 1), set(2, x, y, z - 1), set(3, x + 1, y, z - 1);
                    break;
                case kColumnStart:
                    set(0, x, y + h[4], z - 1), set(1, x, y + h[5], z), set(2, x, y, z), set(3, x, y, z - 1);
                    break;
                case kColumnEnd:
                    set(0, x + 1, y + h[6], z), set(1, x + 1, y + h[7], z - 1), set(2, x + 1, y, z - 1), set(3, x + 1, y, z);
                    break;
                default:  // cap
                    set(0, x, y + h[3], z - 1), set(1, x + 1, y + h[2], z - 1), set(2, x + 1, y + h[1], z), set(3, x, y + h[0], z);
                    break;
            }
        } else {
            switch (face) {
                case kRowStart: set(0, x, y, z), set(1, x + 1, y, z), set(2, x + 1, y - h[1], z), set(3, x, y - h[0], z); break;
                case kRowEnd:
                    set(0, x + 1, y, z - 1), set(1, x, y, z - 1), set(2, x, y - h[3], z - 1), set(3, x + 1, y - h[2], z - 1);
                    break;
                case kColumnStart:
                    set(0, x, y, z - 1), set(1, x, y, z), set(2, x, y - h[5], z), set(3, x, y - h[4], z - 1);
                    break;
                case kColumnEnd:
                    set(0, x + 1, y, z), set(1, x + 1, y, z - 1), set(2, x + 1, y - h[7], z - 1), set(3, x + 1, y - h[6], z);
                    break;
                default:  // cap
                    set(0, x, y - h[0], z), set(1, x + 1, y - h[1], z), set(2, x + 1, y - h[2], z - 1), set(3, x, y - h[3], z - 1);
                    break;
            }
        }
        // A wall of no height has no area and draws nothing, in a picture or a pick.
        if (face != kCap && WallHeights(b, face) == 0) continue;
        const int orientation = face == kCap ? (b.ceiling_side ? 5 : 4) : face;
        const bool textured = texturing_ && !picking_;
        // Binding only when the name changes keeps runs of faces in one batch of the driver.
        if (textured && bound_texture_ != b.face_textures[face]) {
            CloseQuads();
            glBindTexture(GL_TEXTURE_2D, b.face_textures[face]);
            bound_texture_ = b.face_textures[face];
        }
        OpenQuads();
        // The colour goes inside the run, before its vertices: Mesa's display lists lose a
        // colour set after the last vertex of a run, and the replayed list then draws the next
        // run in a stale colour.
        const bool lit = lit_ != kLightingNone && !picking_;
        // Lit faces show what the game draws: the vertex light the build gives (the faces' flat
        // values plus the lights) through the game's brightness, halved here and doubled by the
        // texture stage (up to twice the painted texel, as the games).
        const double flat = FlatBrightness(b.lights[face]);
        auto colour = [&](double r, double g, double bl) {
            auto c = [](uint8_t base, double k) { return GLubyte(std::lround(base * std::clamp(k, 0.0, 1.0))); };
            glColor3ub(c(b.colour[0], r), c(b.colour[1], g), c(b.colour[2], bl));
        };
        auto shade = [&](const LightColour& added) {
            const LightColour k = GameBrightness(objects_kind, LitVertex(flat, added));
            colour(k.r / 2, k.g / 2, k.b / 2);
        };
        if (lit) shade({});
        else colour(1, 1, 1);
        // The face's front, for the lights: outward from the sector for walls, up for a floor
        // and down for a ceiling; in level coordinates (y and z turned over).
        double normal[3] = {0, 0, 0};
        if (lit && lit_ == kLightingComputed && !lights_.empty() && !vertex_lights_.compiled) {
            static constexpr double kOut[5][3] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
            double e1[3], e2[3], n[3];
            for (int i = 0; i < 3; ++i) e1[i] = v[2][i] - v[0][i], e2[i] = v[3][i] - v[1][i];
            n[0] = e1[1] * e2[2] - e1[2] * e2[1];
            n[1] = e1[2] * e2[0] - e1[0] * e2[2];
            n[2] = e1[0] * e2[1] - e1[1] * e2[0];
            double out[3] = {kOut[face][0], kOut[face][1], kOut[face][2]};
            if (b.ceiling_side && face == kCap) out[1] = -1;
            const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            const double sign = n[0] * out[0] + n[1] * out[1] + n[2] * out[2] < 0 ? -1 : 1;
            if (len > 0) normal[0] = sign * n[0] / len, normal[1] = -sign * n[1] / len, normal[2] = -sign * n[2] / len;
        }
        const bool per_vertex = normal[0] != 0 || normal[1] != 0 || normal[2] != 0;
        const bool built = lit && lit_ == kLightingComputed && vertex_lights_.compiled;
        for (const double* p : v) {
            if (built || per_vertex) {
                const double at[3] = {p[0] * 1024.0, (32.0 - p[1]) * 1024.0, -p[2] * 1024.0};
                const VertexLight* vl =
                    built ? vertex_lights_.Find(std::llround(at[0]), std::llround(at[1]), std::llround(at[2]), b.ceiling_side)
                          : nullptr;
                if (vl) {
                    const LightColour k = GameBrightness(objects_kind, *vl);
                    colour(k.r / 2, k.g / 2, k.b / 2);
                } else {
                    shade(per_vertex ? LightsAt(lights_, at, normal) : LightColour{});
                }
            }
            if (textured) {
                double s, t;
                FaceTexCoord(orientation, p[0], p[1], p[2], s, t);
                glTexCoord2d(s, t);
            }
            glVertex3dv(p);
        }
    }
}

void tr_scene::DrawPasses(uint8_t mode, const EditorRoom& m, bool is_current) {
    if (m.sector_count() > kMaxSectors) return;  // a grid beyond the tables is not drawn
    const int nz = m.num_z_sectors, nx = m.num_x_sectors;
    const bool wire = mode == kDrawWireframe, textured = mode == kDrawTextured;
    const uint8_t* base = is_current && wire ? kGreen : kWhite;
    const uint16_t solid = uint16_t(solid_texture);
    auto sector_at = [&](int c, int r) -> int { return SectorIndex(nz, c, r) - 1; };

    for (int c = 1; c <= nx; ++c) {
        for (int r = 1; r <= nz; ++r) {
            if (is_current && (c < first_column || r < first_row)) continue;
            const int n = SectorIndex(nz, c, r);
            if (n < 1 || n > kMaxSectors) continue;
            const TrSector& sec = m.tr_sectors[n - 1];
            const EditorSector& es = m.sectors[n - 1];
            const double x0 = double(m.pos_x) + c - 1;
            const double z0 = -(double(m.pos_z) + r - 1);
            // A pick skips sectors that cannot lie under the mouse: they would give no hit.
            const int low = std::min({0, int(sec.floor), int(sec.ceiling) - 1});
            const int high = std::max({int(m.height), sec.floor + 1, int(sec.ceiling)});
            const bool skip = OutsidePick(x0, x0 + 1, m.pos_y + low, m.pos_y + high, z0 - 1, z0);
            if (is_current) {
                if (skip) {
                    spec_name_ = n;
                    continue;
                }
                LoadName(n);
            } else if (skip) {
                continue;
            }
            // Which walls lie inside the room (the outline is never drawn).
            const bool inner[4] = {r > 1, r < nz, c > 1, c < nx};
            const int across[4] = {inner[0] ? sector_at(c, r - 1) : -1, inner[1] ? sector_at(c, r + 1) : -1,
                                   inner[2] ? sector_at(c - 1, r) : -1, inner[3] ? sector_at(c + 1, r) : -1};

            auto textures = [&](SectorBox& box, const int32_t* slots) {
                for (int f = 0; f < 5; ++f)
                    box.face_textures[f] = textured ? uint16_t(uint16_t(slots[kSlotOfFace[f]]) + 1) : solid;
                // The light slots follow the faces' order (the texture slots do not).
                const uint8_t* lights = slots == es.floor_textures ? es.floor_lights : es.ceiling_lights;
                for (int f = 0; f < 5; ++f) box.lights[f] = lights[f];
            };
            auto cap_shown = [&](bool floor_cap) {
                if (wire) return sec.floor < sec.ceiling;
                const double hf = sec.floor + Shape(es.floor_shape).height_clicks / 4.0;
                const double hc = sec.ceiling + Shape(es.ceiling_shape).height_clicks / 4.0;
                return !(hf == hc && (floor_cap ? es.floor_shape : es.ceiling_shape) < 5);
            };

            // Pass 1: the solid under the floor; walls only where the sector across is lower.
            SectorBox box;
            box.ceiling_side = false;
            FlatHeights(box, sec.floor);
            textures(box, es.floor_textures);
            for (int f = 0; f < 4; ++f)
                if (!inner[f] || m.tr_sectors[across[f]].floor >= sec.floor) box.face_textures[f] = 0;
            box.face_textures[kCap] = 0;
            SetColour(box.colour, base);
            DrawSectorBox(box, x0, m.pos_y, z0);

            // Pass 2: the floor shape on top of it.
            ShapeHeights(box, es.floor_shape);
            textures(box, es.floor_textures);
            for (int f = 0; f < 4; ++f)
                if (!inner[f]) box.face_textures[f] = 0;
            if (!cap_shown(true)) box.face_textures[kCap] = 0;
            if (is_current) {
                SetColour(box.colour, base);
                if (sec.room_below != kNoRoom) SetColour(box.colour, kMagenta);
                if (sec.room_above != kNoRoom && es.portal_mark == 2) SetColour(box.colour, kCyan);
            } else {
                SetColour(box.colour, kWhite);
                if (!textured && sec.room_below != kNoRoom) SetColour(box.colour, es.portal_mark == 1 ? kMagenta : kCyan);
            }
            DrawSectorBox(box, x0, m.pos_y + sec.floor, z0);

            // Pass 3: the solid above the ceiling; walls only where the sector across is less deep.
            box.ceiling_side = true;
            const int depth = CeilingDepth(m, sec);
            FlatHeights(box, depth);
            textures(box, es.ceiling_textures);
            for (int f = 0; f < 4; ++f)
                if (!inner[f] || CeilingDepth(m, m.tr_sectors[across[f]]) >= depth) box.face_textures[f] = 0;
            box.face_textures[kCap] = 0;
            SetColour(box.colour, base);
            DrawSectorBox(box, x0, m.pos_y + m.height, z0);

            // Pass 4: the ceiling shape hanging from the ceiling.
            ShapeHeights(box, es.ceiling_shape);
            textures(box, es.ceiling_textures);
            for (int f = 0; f < 4; ++f)
                if (!inner[f]) box.face_textures[f] = 0;
            if (!cap_shown(false)) box.face_textures[kCap] = 0;
            if (is_current) {
                SetColour(box.colour, base);
                if (sec.room_above != kNoRoom && es.portal_mark == 1) SetColour(box.colour, kMagenta);
            } else {
                SetColour(box.colour, kWhite);
                if (!textured && sec.room_above != kNoRoom) SetColour(box.colour, kMagenta);
            }
            DrawSectorBox(box, x0, m.pos_y + sec.ceiling, z0);
        }
    }
}

void tr_scene::DrawPortalViews(const EditorRoom& m) {
    const int count = m.num_portal_views < kMaxPortalViews ? m.num_portal_views : kMaxPortalViews;
    for (int k = 0; k < count; ++k) {
        const PortalView& v = m.portal_views[k];
        const double x = double(m.pos_x) + v.column - 1;
        const double z = -(double(m.pos_z) + v.row);
        // The top of the floor shape of the view's sector; a view outside the table stands on 0
        // (so does a view in a room too long for the tables, whose number would not fit an int).
        double top = 0;
        if (v.column >= 0 && v.column <= 0xFFFF && v.row >= 0 && v.row <= 0xFFFF && m.num_z_sectors <= kMaxSectors) {
            const int n = SectorIndex(m.num_z_sectors, v.column, v.row);
            if (n >= 1 && n <= kMaxSectors)
                top = m.tr_sectors[n - 1].floor + Shape(m.sectors[n - 1].floor_shape).height_clicks / 4.0;
        }
        const double yf = m.pos_y + top, yb = m.pos_y, yc = double(m.pos_y) + m.height;
        const double w = v.width, l = v.length;
        if (v.side < 1 || v.side > 6) continue;
        OpenQuads();
        switch (v.side) {
            case 1: V(x, yf + l, z), V(x + w, yf + l, z), V(x + w, yf, z), V(x, yf, z); break;
            case 2: V(x + w, yf + l, z), V(x, yf + l, z), V(x, yf, z), V(x + w, yf, z); break;
            case 3: V(x + 1, yf + l, z + 1), V(x + 1, yf + l, z + 1 - w), V(x + 1, yf, z + 1 - w), V(x + 1, yf, z + 1); break;
            case 4: V(x + 1, yf + l, z), V(x + 1, yf + l, z + w), V(x + 1, yf, z + w), V(x + 1, yf, z); break;
            case 5: V(x, yc, z + l), V(x + w, yc, z + l), V(x + w, yc, z), V(x, yc, z); break;
            case 6: V(x, yb, z), V(x + w, yb, z), V(x + w, yb, z + l), V(x, yb, z + l); break;
        }
    }
    CloseQuads();
}

void tr_scene::DrawLinkOutlines(const EditorRoom& m) {
    if (picking_ || m.sector_count() > kMaxSectors) return;
    const int nz = m.num_z_sectors, nx = m.num_x_sectors;
    // Off the face a little, so the outline is not lost in the face it rims.
    constexpr double kLift = 0.02;
    auto outline = [](const uint8_t* colour, const double (&p)[4][3]) {
        glBegin(GL_LINE_LOOP);
        glColor3ub(colour[0], colour[1], colour[2]);
        for (const auto& v : p) glVertex3dv(v);
        glEnd();
    };
    glLineWidth(3);
    for (int c = 1; c <= nx; ++c) {
        for (int r = 1; r <= nz; ++r) {
            const int n = SectorIndex(nz, c, r);
            if (n < 1 || n > kMaxSectors) continue;
            const TrSector& sec = m.tr_sectors[n - 1];
            const EditorSector& es = m.sectors[n - 1];
            const bool side = sec.room_above != kNoRoom && es.portal_mark == 2;
            const bool above = sec.room_above != kNoRoom && es.portal_mark != 2;
            const bool below = sec.room_below != kNoRoom;
            if (!side && !above && !below) continue;
            const double x = double(m.pos_x) + c - 1, z = -(double(m.pos_z) + r - 1);
            if (side || below) {
                // The floor cap's corners, as the floor shape lays them.
                SectorBox box;
                ShapeHeights(box, es.floor_shape);
                const double* h = box.heights;
                const double y = double(m.pos_y) + sec.floor + kLift;
                const double p[4][3] = {{x, y + h[3], z - 1}, {x + 1, y + h[2], z - 1}, {x + 1, y + h[1], z}, {x, y + h[0], z}};
                outline(side ? kCyan : kMagenta, p);
            }
            if (above) {
                SectorBox box;
                ShapeHeights(box, es.ceiling_shape);
                const double* h = box.heights;
                const double y = double(m.pos_y) + sec.ceiling - kLift;
                const double p[4][3] = {{x, y - h[0], z}, {x + 1, y - h[1], z}, {x + 1, y - h[2], z - 1}, {x, y - h[3], z - 1}};
                outline(kOrange, p);
            }
        }
    }
    glLineWidth(1);
}

void tr_scene::DrawFrame(uint8_t mode, int room_number, int neighbour) {
    if (mode != kDrawWireframe && mode != kDrawSolid && mode != kDrawTextured) return;
    if (mode == kDrawTextured && !textures_loaded) return;
    for (int s = 0; s < kSegmentCount; ++s) DrawSegment(s, mode, room_number, neighbour);
}

void tr_scene::DrawSegment(int segment, uint8_t mode, int room_number, int neighbour) {
    const EditorRoom& room = project->room(room_number);
    const bool wire = mode == kDrawWireframe;
    const bool has_neighbour =
        neighbour != room_number && neighbour > 0 && neighbour <= kMaxRooms && neighbour <= project->room_count;
    // Each part starts from nothing bound and no run open: compiled on its own, it draws as it
    // does after the parts before it.
    CloseQuads();
    bound_texture_ = -1;
    texturing_ = !wire;
    lit_ = kLightingNone;
    switch (segment) {
        case kSegRoom: {
            // 1. Mode set-up. Texture coordinates come with every vertex, from the face's
            // object-linear planes.
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
            if (wire) {
                PolygonMode(GL_LINE);
                glDisable(GL_TEXTURE_2D);
                glShadeModel(GL_FLAT);
            } else {
                PolygonMode(GL_FILL);
                glEnable(GL_TEXTURE_2D);
                glShadeModel(GL_FLAT);
                if (mode == kDrawSolid) {
                    glBindTexture(GL_TEXTURE_2D, GLuint(solid_texture));
                    bound_texture_ = solid_texture;
                }
            }

            // 2. The sectors of the current room, each under its own name.
            PrepareLights(mode, room, room_number);
            if (lit_ == kLightingComputed) glShadeModel(GL_SMOOTH);
            DoubledTexels(lit_ != kLightingNone);
            DrawPasses(mode, room, true);
            CloseQuads();
            DoubledTexels(false);

            glShadeModel(GL_FLAT);
            lit_ = kLightingNone;

            // 3. Axis marker at the room's first corner.
            if (!wire) {
                PolygonMode(GL_LINE);
                glDisable(GL_TEXTURE_2D);
                LoadName(0);
            }
            SyncName();
            const double ox = room.pos_x - 0.1, oy = room.pos_y, oz = -double(room.pos_z) + 0.1;
            glBegin(GL_LINES);
            glColor3f(1, 0, 0);
            V(ox, oy, oz), V(ox, oy, oz - 1);
            glColor3f(1, 0, 1);
            V(ox, oy, oz), V(ox + 1, oy, oz);
            glColor3f(0, 1, 1);
            V(ox, oy, oz), V(ox, oy + 1, oz);
            glEnd();

            // 4. Keep the selected height inside the room.
            if (wire) {
                PolygonMode(GL_LINE);
                glDisable(GL_TEXTURE_2D);
            }
            KeepSelectedHeightInRoom();

            // 5. Floor grid, one cell per sector under its sector's name, wound both ways so that
            // it is hit from above and from below.
            glColor3f(0, 0, 255);
            const int nz = room.num_z_sectors, nx = room.num_x_sectors;
            const double y = room.pos_y;
            // A grid beyond the tables is not drawn.
            const int grid_columns = room.sector_count() <= kMaxSectors ? nx : 0;
            for (int c = 1; c <= grid_columns; ++c) {
                for (int r = 1; r <= nz; ++r) {
                    const int n = SectorIndex(nz, c, r);
                    if (n < 1 || n > kMaxSectors) continue;
                    const double x0 = double(room.pos_x) + c - 1;
                    const double z0 = -(double(room.pos_z) + r - 1);
                    if (OutsidePick(x0, x0 + 1, y, y, z0 - 1, z0)) {
                        spec_name_ = n;
                        continue;
                    }
                    LoadName(n);
                    OpenQuads();
                    V(x0, y, z0 - 1), V(x0 + 1, y, z0 - 1), V(x0 + 1, y, z0), V(x0, y, z0);
                    V(x0, y, z0), V(x0 + 1, y, z0), V(x0 + 1, y, z0 - 1), V(x0, y, z0 - 1);
                }
            }
            CloseQuads();

            // The sectors that lead to other rooms, outlined in every mode.
            DrawLinkOutlines(room);
            // What the room is: water or swamp seen at its top, the sky and the wind framed there.
            DrawRoomFlags(room, wire);

            // The neighbour room's state, whether there is one or not.
            if (!wire) {
                PolygonMode(GL_FILL);
                glEnable(GL_TEXTURE_2D);
                glShadeModel(GL_FLAT);
            }
            break;
        }
        case kSegNeighbour:
            // 6. Neighbour room.
            if (!has_neighbour) break;
            LoadName(999);
            PrepareLights(mode, project->room(neighbour), neighbour);
            if (lit_ == kLightingComputed) glShadeModel(GL_SMOOTH);
            DoubledTexels(lit_ != kLightingNone);
            DrawPasses(mode, project->room(neighbour), false);
            CloseQuads();
            DoubledTexels(false);
            glShadeModel(GL_FLAT);
            lit_ = kLightingNone;
            break;
        case kSegNeighbourTriggers:
            // Texturing is on after the neighbour's faces in the filled modes.
            if (has_neighbour && objects) DrawTriggerSectors(project->room(neighbour), neighbour, !wire);
            break;
        case kSegNeighbourMarkers:
            if (has_neighbour && objects) DrawMarkers(project->room(neighbour), neighbour, false);
            break;
        case kSegNeighbourSelection:
            if (has_neighbour && objects) DrawSelection(project->room(neighbour), neighbour);
            break;
        case kSegPortalViews:
            // 7. Portal views, under the name loaded last.
            if (hide_portal_views) break;
            PolygonMode(GL_FILL);
            glDisable(GL_TEXTURE_2D);
            glShadeModel(GL_FLAT);
            glColor3f(255, 255, 0);
            SyncName();
            DrawPortalViews(room);
            break;
        case kSegTriggers:
            // 8. The room's objects. Texturing is off after the portal views.
            if (objects) DrawTriggerSectors(room, room_number, !wire && hide_portal_views);
            break;
        case kSegMarkers:
            if (objects) DrawMarkers(room, room_number);
            break;
        case kSegSelection:
            if (objects) DrawSelection(room, room_number);
            DrawMarkedSectors(room);
            break;
        default: break;
    }
}

void tr_scene::DoubledTexels(bool on) {
    // The texel times twice the colour, as the games light a face; else the plain product.
    if (on) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 2.0f);
    } else {
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.0f);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
}

void tr_scene::PrepareLights(uint8_t mode, const EditorRoom& room, int room_number) {
    lights_.clear();
    vertex_lights_ = {};
    lit_ = mode == kDrawWireframe || picking_ ? kLightingNone : lighting;
    if (lit_ != kLightingComputed) return;
    if (!light_objects) {
        lit_ = kLightingFlat;
        return;
    }
    const RoomOrigin origin = OriginOfRoom(room);
    for (const LevelObject& o : light_objects->objects) {
        if (o.kind != ObjectKind::Light || o.room != room_number) continue;
        const PointLight l = LightOfObject(o, objects_kind, origin);
        if (l.intensity > 0 && l.fade > 0) lights_.push_back(l);
    }
    // The vertices as the build lights them: through doorways, with shadows and occlusion where
    // the build has them, a vertex its faces share at the mean of theirs.
    vertex_lights_ = ProjectRoomVertexLights(*project, *light_objects, room_number, objects_kind, light_options);
    ++rooms_relit;
    // A room that does not compile: its own lights at each face's corners, a room without lights
    // at its faces' own values.
    if (!vertex_lights_.compiled && lights_.empty()) lit_ = kLightingFlat;
}

void tr_scene::CenterOnRoom() {
    if (!project || current_room <= 0 || current_room > kMaxRooms) return;
    const EditorRoom& r = project->room(current_room);
    bounds_min_x = r.pos_x;
    bounds_max_x = double(r.pos_x) + r.num_x_sectors;
    bounds_min_y = r.pos_y;
    bounds_max_y = double(r.pos_y) + r.height;
    bounds_min_z = -double(r.pos_z) - r.num_z_sectors;
    bounds_max_z = -double(r.pos_z);
    auto middle = [](double lo, double hi) { return double(float(lo) + (float(hi) - float(lo)) / 2.0f); };
    position_x = -middle(bounds_min_x, bounds_max_x);
    position_y = -middle(bounds_min_y, bounds_max_y);
    position_z = -middle(bounds_min_z, bounds_max_z);
}

}  // namespace vm::view
