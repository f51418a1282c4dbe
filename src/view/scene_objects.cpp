// The markers of the current room's objects.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <numbers>
#include <vector>

#include "level/level_check.h"
#include "objects/object_names.h"
#include "scene.h"

namespace vm::view {
namespace {

constexpr double kHalfWidth = 0.125;   // a quarter block across
constexpr double kMarkerHeight = 0.5;  // half a block tall
constexpr double kDiamond = 0.12;
constexpr double kFacingLength = 0.45;

// Colours by category; Lara is always orange.
void CategoryColour(ObjectCategory c) {
    switch (c) {
        case ObjectCategory::Lara: glColor3ub(255, 140, 0); break;
        case ObjectCategory::Creature: glColor3ub(230, 30, 30); break;
        case ObjectCategory::Pickup: glColor3ub(40, 200, 255); break;
        case ObjectCategory::SwitchDoor: glColor3ub(160, 80, 255); break;
        case ObjectCategory::Trap: glColor3ub(150, 75, 20); break;
        case ObjectCategory::Other: glColor3ub(180, 180, 180); break;
    }
}

// The six faces of a marker box, inside a glBegin(GL_QUADS).
void BoxQuads(double x, double y, double z) {
    const double x0 = x - kHalfWidth, x1 = x + kHalfWidth, z0 = z - kHalfWidth, z1 = z + kHalfWidth;
    const double y0 = y, y1 = y + kMarkerHeight;
    glVertex3d(x0, y0, z0), glVertex3d(x1, y0, z0), glVertex3d(x1, y1, z0), glVertex3d(x0, y1, z0);
    glVertex3d(x0, y0, z1), glVertex3d(x0, y1, z1), glVertex3d(x1, y1, z1), glVertex3d(x1, y0, z1);
    glVertex3d(x0, y0, z0), glVertex3d(x0, y1, z0), glVertex3d(x0, y1, z1), glVertex3d(x0, y0, z1);
    glVertex3d(x1, y0, z0), glVertex3d(x1, y0, z1), glVertex3d(x1, y1, z1), glVertex3d(x1, y1, z0);
    glVertex3d(x0, y1, z0), glVertex3d(x1, y1, z0), glVertex3d(x1, y1, z1), glVertex3d(x0, y1, z1);
    glVertex3d(x0, y0, z0), glVertex3d(x0, y0, z1), glVertex3d(x1, y0, z1), glVertex3d(x1, y0, z0);
}

// The eight faces of a diamond, inside a glBegin(GL_TRIANGLES).
void DiamondTriangles(double x, double y, double z) {
    const double d = kDiamond;
    const double ring[4][2] = {{d, 0}, {0, d}, {-d, 0}, {0, -d}};
    for (int i = 0; i < 4; ++i) {
        const double* a = ring[i];
        const double* b = ring[(i + 1) % 4];
        for (double tip : {d, -d}) {
            glVertex3d(x, y + tip, z);
            glVertex3d(x + a[0], y, z + a[1]);
            glVertex3d(x + b[0], y, z + b[1]);
        }
    }
}

// A yellow frame around the selected object's bounds and a pole above it, seen from afar in every mode.
void SelectionFrame(const double (&b)[6]) {
    const double xs[2] = {b[0], b[1]}, ys[2] = {b[2], b[3]}, zs[2] = {b[4], b[5]};
    const double x = (b[0] + b[1]) / 2, z = (b[4] + b[5]) / 2;
    glColor3ub(255, 255, 0);
    glBegin(GL_LINES);
    for (int a = 0; a < 2; ++a)
        for (int c = 0; c < 2; ++c) {
            glVertex3d(xs[0], ys[a], zs[c]), glVertex3d(xs[1], ys[a], zs[c]);
            glVertex3d(xs[a], ys[0], zs[c]), glVertex3d(xs[a], ys[1], zs[c]);
            glVertex3d(xs[a], ys[c], zs[0]), glVertex3d(xs[a], ys[c], zs[1]);
        }
    glVertex3d(x, b[3], z), glVertex3d(x, b[3] + 0.5, z);
    glEnd();
}

// The eight corners of a static mesh's box (level units about the object, minimum and maximum x,
// y, z as the table keeps them) turned by the object's angle and placed at (x, y, z) of the view,
// as the model is drawn: corner i takes the maximum of x, y, z for bits 1, 2, 4.
void TurnedBox(const std::array<int16_t, 6>& box, int16_t angle, double x, double y, double z, double (&corners)[8][3]) {
    const double a = double(uint16_t(angle)) * (2 * M_PI / 65536.0);
    // Quarter turns exactly, so that a turned box keeps its edges on the grid.
    double c = std::cos(a), s = std::sin(a);
    if (uint16_t(angle) % 16384 == 0) c = std::round(c), s = std::round(s);
    for (int i = 0; i < 8; ++i) {
        const double px = box[i & 1 ? 1 : 0], py = box[i & 2 ? 3 : 2], pz = box[i & 4 ? 5 : 4];
        const double rx = px * c + pz * s, rz = -px * s + pz * c;
        corners[i][0] = x + rx / 1024.0;
        corners[i][1] = y - py / 1024.0;
        corners[i][2] = z - rz / 1024.0;
    }
}

// The six faces of a box given by its corners (TurnedBox's order), inside a glBegin(GL_QUADS).
void CornerQuads(const double (&c)[8][3]) {
    static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    for (const auto& f : kFaces)
        for (int v : f) glVertex3d(c[v][0], c[v][1], c[v][2]);
}

// The box a static mesh is drawn and picked by: the table's collision box, else (a mesh Lara
// walks through) its visibility box, else a marker's size.
std::array<int16_t, 6> StaticBox(const TrLevel* level, int mesh) {
    if (level)
        if (const std::optional<StaticMeshInfo> info = FindStaticMesh(*level, uint16_t(mesh))) {
            auto empty = [](const std::array<int16_t, 6>& b) { return b[0] >= b[1] && b[2] >= b[3] && b[4] >= b[5]; };
            if (!empty(info->collision)) return info->collision;
            if (!empty(info->visibility)) return info->visibility;
        }
    constexpr int16_t h = int16_t(kHalfWidth * 1024), t = int16_t(kMarkerHeight * 1024);
    return {int16_t(-h), h, int16_t(-t), 0, int16_t(-h), h};
}

struct Marker {
    double x, y, z;
    const LevelObject* object;
    unsigned name;
    bool model = false;  // drawn as the base level's model
    double corners[8][3] = {};  // a static mesh's box
};

// The bounds of an object's marker in the view: minimum and maximum x, y, z.
void MarkerBounds(const LevelObject& o, double x, double y, double z, const TrLevel* level, double (&b)[6]) {
    if (o.kind == ObjectKind::Static) {
        double c[8][3];
        TurnedBox(StaticBox(level, o.type), o.angle, x, y, z, c);
        for (int k = 0; k < 3; ++k) {
            b[2 * k] = b[2 * k + 1] = c[0][k];
            for (const auto& p : c) b[2 * k] = std::min(b[2 * k], p[k]), b[2 * k + 1] = std::max(b[2 * k + 1], p[k]);
        }
    } else if (o.kind == ObjectKind::Item) {
        const double v[6] = {x - kHalfWidth, x + kHalfWidth, y, y + kMarkerHeight, z - kHalfWidth, z + kHalfWidth};
        std::copy(v, v + 6, b);
    } else {
        const double v[6] = {x - kDiamond, x + kDiamond, y - kDiamond, y + kDiamond, z - kDiamond, z + kDiamond};
        std::copy(v, v + 6, b);
    }
}

}  // namespace

// Sectors with triggers: a magenta frame and cross just above the floor, in every mode and never
// picked; those whose triggers act on the selected object in yellow.
void tr_scene::DrawTriggerSectors(const EditorRoom& room, int room_number, bool texture_after) {
    if (picking_ || room.num_z_sectors < 1) return;
    int selected_number = -1;
    ObjectKind selected_kind = ObjectKind::Light;
    if (selected_object >= 0 && std::size_t(selected_object) < objects->objects.size()) {
        selected_kind = objects->objects[std::size_t(selected_object)].kind;
        selected_number = 0;
        for (int i = 0; i < selected_object; ++i) selected_number += objects->objects[std::size_t(i)].kind == selected_kind;
    }
    bool any = false;
    for (const SectorTriggers& s : objects->triggers) any |= s.room == room_number && !s.triggers.empty();
    if (!any) return;
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    for (const SectorTriggers& s : objects->triggers) {
        if (s.room != room_number || s.triggers.empty() || s.column > room.num_x_sectors || s.row > room.num_z_sectors)
            continue;
        bool acts = false;
        for (const Trigger& t : s.triggers) {
            if (selected_kind == ObjectKind::Item && TriggerHasItemWord(t.type) && t.item == selected_number) acts = true;
            for (const TriggerAction& a : t.actions)
                if (a.operand == selected_number &&
                    (selected_kind == ObjectKind::Item ? ActionNamesItem(a.action)
                                                       : selected_kind == ObjectKind::Camera && ActionNamesCamera(a.action)))
                    acts = true;
        }
        if (acts) glColor3ub(255, 255, 0);
        else glColor3ub(255, 0, 255);
        const int k = SectorOffset(room.num_z_sectors, s.column, s.row);
        const double y = room.pos_y - SectorFloorY(room, k) / 1024.0 + 0.02;
        const double x0 = room.pos_x + s.column - 1 + 0.08, x1 = room.pos_x + s.column - 0.08;
        const double z0 = -(room.pos_z + s.row - 1 + 0.08), z1 = -(room.pos_z + s.row - 0.08);
        const double corners[4][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
        for (int i = 0; i < 4; ++i) {
            glVertex3d(corners[i][0], y, corners[i][1]);
            glVertex3d(corners[(i + 1) % 4][0], y, corners[(i + 1) % 4][1]);
        }
        glVertex3d(x0, y, z0);
        glVertex3d(x1, y, z1);
        glVertex3d(x1, y, z0);
        glVertex3d(x0, y, z1);
    }
    glEnd();
    if (texture_after) glEnable(GL_TEXTURE_2D);
}

void tr_scene::DrawMarkers(const EditorRoom& room, int room_number, bool named) {
    CloseQuads();
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < objects->objects.size(); ++i) {
        const LevelObject& o = objects->objects[i];
        if (o.room != room_number) continue;
        // Places are level units from the room's corner, y downwards from its bottom.
        const double x = room.pos_x + o.x / 1024.0;
        const double y = room.pos_y - o.y / 1024.0;
        const double z = -(room.pos_z + o.z / 1024.0);
        double b[6];
        MarkerBounds(o, x, y, z, models, b);
        if (OutsidePick(b[0], b[1], b[2], b[3], b[4], b[5])) continue;
        Marker& m = markers.emplace_back(Marker{x, y, z, &o, kObjectNameBase + unsigned(i)});
        if (o.kind == ObjectKind::Static) TurnedBox(StaticBox(models, o.type), o.angle, x, y, z, m.corners);
    }
    if (markers.empty()) return;
    // Markers are seen from every side and filled in every mode.
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    PolygonMode(GL_FILL);
    // The textured mode shows the items whose type is a model of the base level as that model; a
    // pick still finds them by their box.
    if (!picking_ && models && draw_mode == kDrawTextured) {
        for (Marker& m : markers) {
            if (m.object->kind == ObjectKind::Item) m.model = DrawModel(m.object->type, m.object->angle, m.x, m.y, m.z);
            else if (m.object->kind == ObjectKind::Static)
                m.model = DrawStaticModel(m.object->type, m.object->angle, m.x, m.y, m.z);
        }
        PolygonMode(GL_FILL);
        glDisable(GL_TEXTURE_2D);
    }
    // A pick needs each marker under its own name; the picture draws them all in a few primitives.
    // Items and static meshes are boxes, the rest diamonds.
    auto boxed = [](const Marker& m) { return m.object->kind == ObjectKind::Item || m.object->kind == ObjectKind::Static; };
    auto each = [&](GLenum primitive, bool boxes, auto draw) {
        if (!picking_) glBegin(primitive);
        for (const Marker& m : markers) {
            if (boxed(m) != boxes || m.model) continue;
            if (picking_) {
                if (named) LoadName(m.name);
                else SyncName();
                glBegin(primitive);
            }
            draw(m);
            if (picking_) glEnd();
        }
        if (!picking_) glEnd();
    };
    each(GL_QUADS, true, [&](const Marker& m) {
        if (m.object->kind == ObjectKind::Static) {
            // A static mesh: a stone-coloured box of its collision size.
            glColor3ub(150, 140, 120);
            CornerQuads(m.corners);
            return;
        }
        CategoryColour(CategoryOfType(objects_kind, m.object->type));
        BoxQuads(m.x, m.y, m.z);
    });
    each(GL_TRIANGLES, false, [&](const Marker& m) {
        if (m.object->kind == ObjectKind::Light) glColor3ub(255, 255, 150);
        else if (m.object->kind == ObjectKind::Sound) glColor3ub(60, 120, 255);
        else glColor3ub(0, 200, 120);
        DiamondTriangles(m.x, m.y, m.z);
    });
    if (!picking_) {
        // The static meshes' boxes get dark edges, so that boxes side by side stay apart.
        glColor3ub(60, 55, 45);
        glBegin(GL_LINES);
        static const int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const Marker& m : markers) {
            if (m.object->kind != ObjectKind::Static || m.model) continue;
            for (const auto& e : kEdges)
                for (int v : e) glVertex3d(m.corners[v][0], m.corners[v][1], m.corners[v][2]);
        }
        glEnd();
    }
    if (!picking_) {
        // Facing: angle 0 looks along the level's +z, which the view draws towards -z.
        glColor3ub(255, 255, 255);
        glBegin(GL_LINES);
        for (const Marker& m : markers) {
            if (m.object->kind != ObjectKind::Item || m.model) continue;
            const double a = double(uint16_t(m.object->angle)) * (2 * M_PI / 65536.0);
            const double h = m.y + kMarkerHeight * 0.5;
            glVertex3d(m.x, h, m.z);
            glVertex3d(m.x + std::sin(a) * kFacingLength, h, m.z - std::cos(a) * kFacingLength);
        }
        glEnd();
    }
    // The scene culls back faces everywhere else (the viewport turns culling on).
    glEnable(GL_CULL_FACE);
}

// Marked sectors: a green frame just inside the trigger frame, never picked. Drawn last of the
// room's parts, so texturing stays off after it.
void tr_scene::DrawMarkedSectors(const EditorRoom& room) {
    if (picking_ || room.num_z_sectors < 1) return;
    auto frames = [&](const std::vector<int>& sectors, double inset) {
        const int count = std::min(room.sector_count(), kMaxSectors);
        glBegin(GL_LINES);
        for (int s : sectors) {
            if (s < 1 || s > count) continue;
            const ColumnRow cr = SectorColumnRow(room.num_z_sectors, s);
            const double y = room.pos_y - SectorFloorY(room, s - 1) / 1024.0 + 0.03;
            const double x0 = room.pos_x + cr.column - 1 + inset, x1 = room.pos_x + cr.column - inset;
            const double z0 = -(room.pos_z + cr.row - 1 + inset), z1 = -(room.pos_z + cr.row - inset);
            const double corners[4][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
            for (int i = 0; i < 4; ++i) {
                glVertex3d(corners[i][0], y, corners[i][1]);
                glVertex3d(corners[(i + 1) % 4][0], y, corners[(i + 1) % 4][1]);
            }
        }
        glEnd();
    };
    if (marked_sectors.empty() && changed_sectors.empty()) return;
    glDisable(GL_TEXTURE_2D);
    glColor3ub(0, 255, 64);
    frames(marked_sectors, 0.15);
    // What the last click changed: a broad magenta frame at the sector's edge, seen in every mode.
    if (!changed_sectors.empty()) {
        glLineWidth(3.0f);
        glColor3ub(255, 0, 255);
        frames(changed_sectors, 0.03);
        glLineWidth(1.0f);
    }
}

void tr_scene::DrawSelection(const EditorRoom& room, int room_number) {
    if (picking_ || selected_object < 0 || std::size_t(selected_object) >= objects->objects.size()) return;
    const LevelObject& o = objects->objects[std::size_t(selected_object)];
    if (o.room != room_number) return;
    // Drawn over the markers, whose pass left texturing off; off again in a list of its own.
    glDisable(GL_TEXTURE_2D);
    const double x = room.pos_x + o.x / 1024.0, y = room.pos_y - o.y / 1024.0, z = -(room.pos_z + o.z / 1024.0);
    double b[6];
    MarkerBounds(o, x, y, z, models, b);
    // A little outside the marker, so that the frame is not hidden in its faces.
    const double out = o.kind == ObjectKind::Item ? kHalfWidth * 0.5 : o.kind == ObjectKind::Static ? 0.03 : kDiamond * 0.5;
    const bool item = o.kind == ObjectKind::Item;
    const double f[6] = {b[0] - out, b[1] + out, b[2] - (item ? 0.02 : out), b[3] + (item ? 0.05 : out), b[4] - out, b[5] + out};
    SelectionFrame(f);
    if (o.kind == ObjectKind::Light) LightRange(x, y, z, LightOf(o, objects_kind));
}

void tr_scene::LightRange(double x, double y, double z, const LightValues& light) {
    // How far the light reaches: a circle of its fade in each of the three planes through it.
    const double r = LightReach(light, objects_kind) / 1024.0;
    if (r <= 0) return;
    glColor3ub(light.colour[0], light.colour[1], light.colour[2]);
    constexpr int kSteps = 48;
    for (int plane = 0; plane < 3; ++plane) {
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < kSteps; ++i) {
            const double a = 2 * std::numbers::pi * i / kSteps, c = r * std::cos(a), s = r * std::sin(a);
            if (plane == 0) glVertex3d(x + c, y, z + s);
            else if (plane == 1) glVertex3d(x + c, y + s, z);
            else glVertex3d(x, y + s, z + c);
        }
        glEnd();
    }
}

}  // namespace vm::view
