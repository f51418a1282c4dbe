#include "orientation_cue.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "project/translate.h"
#include "viewport.h"

namespace vm::view {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The view's turn as the frame applies it: about x, then about y (v' = Rx · Ry · v).
void Turn(double rx, double ry, const double v[3], double out[3]) {
    const double cx = std::cos(rx * kPi / 180), sx = std::sin(rx * kPi / 180);
    const double cy = std::cos(ry * kPi / 180), sy = std::sin(ry * kPi / 180);
    const double x1 = cy * v[0] + sy * v[2], y1 = v[1], z1 = -sy * v[0] + cy * v[2];
    out[0] = x1;
    out[1] = cx * y1 - sx * z1;
    out[2] = sx * y1 + cx * z1;
}

// Stroke letters in a unit square (x right, y up): pairs of points.
constexpr double kLetterK[] = {0, 0, 0, 1, 0, 0.5, 1, 1, 0, 0.5, 1, 0};
constexpr double kLetterC[] = {1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0};
constexpr double kLetterR[] = {0, 0, 0, 1, 0, 1, 0.8, 1, 0.8, 1, 1, 0.8, 1, 0.8, 1, 0.65, 1, 0.65, 0.8, 0.5,
                               0.8, 0.5, 0, 0.5, 0.4, 0.5, 1, 0};

void Letter(const double* strokes, int numbers, double x, double y, double size) {
    for (int i = 0; i + 3 < numbers; i += 4) {
        glVertex2d(x + (strokes[i] - 0.5) * size * 0.7, y + (strokes[i + 1] - 0.5) * size);
        glVertex2d(x + (strokes[i + 2] - 0.5) * size * 0.7, y + (strokes[i + 3] - 0.5) * size);
    }
}

}  // namespace

CueAxes CueAxesOf(double rotation_x, double rotation_y) {
    CueAxes a{};
    // Columns run along +x, rows along -z, up along +y in the scene.
    const double column[3] = {1, 0, 0}, row[3] = {0, 0, -1}, up[3] = {0, 1, 0};
    Turn(rotation_x, rotation_y, column, a.column);
    Turn(rotation_x, rotation_y, row, a.row);
    Turn(rotation_x, rotation_y, up, a.up);
    // The eye looks down -z: the floor's upper side faces it while up points towards it.
    a.from_below = a.up[2] < -1e-9;
    return a;
}

char CueColumnLetter() {
    //: The columns' letter of the 3D view's orientation cue, as in the texts' "K%1 R%2": K or C.
    const std::string letter = Tr("orientation_cue", "K");
    return letter == "C" ? 'C' : 'K';
}

void DrawOrientationCue(const TGLViewport& viewport) {
    const CueAxes a = CueAxesOf(viewport.rotation_x, viewport.rotation_y);
    const char column = CueColumnLetter();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_VIEWPORT_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glViewport(kCueMargin, kCueMargin, kCueSize, kCueSize);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1.5, 1.5, -1.5, 1.5, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    // A square of floor round the middle: green from above, red from below.
    const double corners[4][3] = {{-0.55, 0, 0.55}, {0.55, 0, 0.55}, {0.55, 0, -0.55}, {-0.55, 0, -0.55}};
    glLineWidth(1.5f);
    if (a.from_below) glColor3ub(220, 50, 50);
    else glColor3ub(60, 200, 90);
    glBegin(GL_LINE_LOOP);
    for (const auto& c : corners) {
        double p[3];
        Turn(viewport.rotation_x, viewport.rotation_y, c, p);
        glVertex2d(p[0], p[1]);
    }
    glEnd();

    // The three directions, farthest first, each with its mark at the tip.
    struct Axis {
        const double* v;
        unsigned char r, g, b;
        int mark;  // 0 up arrow, 1 K, 2 R
    } axes[] = {{a.up, 0, 255, 255, 0}, {a.column, 255, 0, 255, 1}, {a.row, 255, 0, 0, 2}};
    std::sort(std::begin(axes), std::end(axes), [](const Axis& l, const Axis& r) { return l.v[2] < r.v[2]; });
    glLineWidth(2.0f);
    for (const Axis& ax : axes) {
        glColor3ub(ax.r, ax.g, ax.b);
        const double x = ax.v[0], y = ax.v[1];
        glBegin(GL_LINES);
        glVertex2d(0, 0);
        glVertex2d(x, y);
        const double len = std::hypot(x, y);
        if (ax.mark == 0 && len > 0.15) {
            // An arrow head along the drawn line.
            const double ux = x / len, uy = y / len;
            glVertex2d(x, y);
            glVertex2d(x - 0.3 * ux + 0.18 * uy, y - 0.3 * uy - 0.18 * ux);
            glVertex2d(x, y);
            glVertex2d(x - 0.3 * ux - 0.18 * uy, y - 0.3 * uy + 0.18 * ux);
        }
        if (ax.mark == 0 && len <= 0.3) {
            // Up points at the eye (or away): a ring round the middle.
            for (int i = 0; i < 8; ++i) {
                const double a0 = i * kPi / 4, a1 = (i + 1) * kPi / 4;
                glVertex2d(0.2 * std::cos(a0), 0.2 * std::sin(a0));
                glVertex2d(0.2 * std::cos(a1), 0.2 * std::sin(a1));
            }
        }
        // The letter beyond the tip (in the middle when the direction points at the eye).
        const double lx = len > 0.15 ? x / len * (len + 0.3) : 0.3, ly = len > 0.15 ? y / len * (len + 0.3) : 0.3;
        if (ax.mark == 1 && column == 'C') Letter(kLetterC, int(std::size(kLetterC)), lx, ly, 0.35);
        if (ax.mark == 1 && column != 'C') Letter(kLetterK, int(std::size(kLetterK)), lx, ly, 0.35);
        if (ax.mark == 2) Letter(kLetterR, int(std::size(kLetterR)), lx, ly, 0.35);
        glEnd();
    }

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace vm::view
