#include "sector_marks.h"

#include <GL/gl.h>

#include <algorithm>

namespace vm::view {

void DrawSectorMarks(const tglfigure& f, const EditorRoom& room, const std::vector<SectorMark>& marks) {
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    if (mode != GL_RENDER || marks.empty()) return;
    const int nz = room.num_z_sectors, nx = room.num_x_sectors;
    const int n = std::min<int>(nz * nx, int(marks.size()));
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT |
                 GL_LINE_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(f.position_x, f.position_y, f.position_z);
    glScaled(f.scale_x, f.scale_y, f.scale_z);
    glRotated(f.rotation_x, 1, 0, 0);
    glRotated(f.rotation_y, 0, 1, 0);
    glRotated(f.rotation_z, 0, 0, 1);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // A hair above the floor, so that the floor's own faces do not hide them.
    constexpr double kLift = 0.02;
    auto corner = [&](int k, double& x0, double& z0, double& y) {
        const int c = k / nz, r = k % nz;
        x0 = double(room.pos_x) + c;
        z0 = -(double(room.pos_z) + r);
        y = marks[std::size_t(k)].floor_clicks / 4.0 + kLift;
    };
    glBegin(GL_QUADS);
    for (int k = 0; k < n; ++k) {
        const SectorMark& m = marks[std::size_t(k)];
        if (!m.shown) continue;
        double x, z, y;
        corner(k, x, z, y);
        glColor4ub(m.rgb[0], m.rgb[1], m.rgb[2], 120);
        glVertex3d(x, y, z);
        glVertex3d(x + 1, y, z);
        glVertex3d(x + 1, y, z - 1);
        glVertex3d(x, y, z - 1);
    }
    glEnd();
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    auto differs = [&](int k, int other) {
        if (other < 0 || other >= n) return true;
        const SectorMark &a = marks[std::size_t(k)], &b = marks[std::size_t(other)];
        return !b.shown || a.floor_clicks != b.floor_clicks || a.rgb[0] != b.rgb[0] || a.rgb[1] != b.rgb[1] ||
               a.rgb[2] != b.rgb[2];
    };
    for (int k = 0; k < n; ++k) {
        const SectorMark& m = marks[std::size_t(k)];
        if (!m.shown) continue;
        double x, z, y;
        corner(k, x, z, y);
        const int c = k / nz, r = k % nz;
        glColor4ub(20, 20, 20, 220);
        // The edges where the next sector shows another mark: towards the next row, the next column.
        if (r + 1 >= nz || differs(k, k + 1)) glVertex3d(x, y, z - 1), glVertex3d(x + 1, y, z - 1);
        if (r == 0 || differs(k, k - 1)) glVertex3d(x, y, z), glVertex3d(x + 1, y, z);
        if (c + 1 >= nx || differs(k, k + nz)) glVertex3d(x + 1, y, z), glVertex3d(x + 1, y, z - 1);
        if (c == 0 || differs(k, k - nz)) glVertex3d(x, y, z), glVertex3d(x, y, z - 1);
        if (m.crossed) {
            glColor4ub(255, 40, 40, 255);
            glVertex3d(x + 0.1, y, z - 0.1), glVertex3d(x + 0.9, y, z - 0.9);
            glVertex3d(x + 0.9, y, z - 0.1), glVertex3d(x + 0.1, y, z - 0.9);
        }
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

}  // namespace vm::view
