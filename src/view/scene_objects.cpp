// The markers of the current room's objects.
#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <vector>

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

// A yellow frame around the selected object and a pole above it, seen from afar in every mode.
void SelectionFrame(double x, double y, double z, bool item) {
    const double h = item ? kHalfWidth * 1.5 : kDiamond * 1.5;
    const double y0 = item ? y - 0.02 : y - h, y1 = item ? y + kMarkerHeight + 0.05 : y + h;
    const double xs[2] = {x - h, x + h}, zs[2] = {z - h, z + h}, ys[2] = {y0, y1};
    glColor3ub(255, 255, 0);
    glBegin(GL_LINES);
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            glVertex3d(xs[0], ys[a], zs[b]), glVertex3d(xs[1], ys[a], zs[b]);
            glVertex3d(xs[a], ys[0], zs[b]), glVertex3d(xs[a], ys[1], zs[b]);
            glVertex3d(xs[a], ys[b], zs[0]), glVertex3d(xs[a], ys[b], zs[1]);
        }
    glVertex3d(x, y1, z), glVertex3d(x, y1 + 0.5, z);
    glEnd();
}

struct Marker {
    double x, y, z;
    const LevelObject* object;
    unsigned name;
    bool model = false;  // drawn as the base level's model
};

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
        const bool item = o.kind == ObjectKind::Item;
        if (item ? OutsidePick(x - kHalfWidth, x + kHalfWidth, y, y + kMarkerHeight, z - kHalfWidth, z + kHalfWidth)
                 : OutsidePick(x - kDiamond, x + kDiamond, y - kDiamond, y + kDiamond, z - kDiamond, z + kDiamond))
            continue;
        markers.push_back({x, y, z, &o, kObjectNameBase + unsigned(i)});
    }
    if (markers.empty()) return;
    // Markers are seen from every side and filled in every mode.
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    PolygonMode(GL_FILL);
    // The textured mode shows the items whose type is a model of the base level as that model; a
    // pick still finds them by their box.
    if (!picking_ && models && draw_mode == kDrawTextured) {
        for (Marker& m : markers)
            if (m.object->kind == ObjectKind::Item) m.model = DrawModel(m.object->type, m.object->angle, m.x, m.y, m.z);
        PolygonMode(GL_FILL);
        glDisable(GL_TEXTURE_2D);
    }
    // A pick needs each marker under its own name; the picture draws them all in a few primitives.
    auto each = [&](GLenum primitive, bool items, auto draw) {
        if (!picking_) glBegin(primitive);
        for (const Marker& m : markers) {
            if ((m.object->kind == ObjectKind::Item) != items || m.model) continue;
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
        CategoryColour(CategoryOfType(objects_kind, m.object->type));
        BoxQuads(m.x, m.y, m.z);
    });
    each(GL_TRIANGLES, false, [&](const Marker& m) {
        if (m.object->kind == ObjectKind::Light) glColor3ub(255, 255, 150);
        else glColor3ub(0, 200, 120);
        DiamondTriangles(m.x, m.y, m.z);
    });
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
    SelectionFrame(x, y, z, o.kind == ObjectKind::Item);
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
