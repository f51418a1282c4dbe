#pragma once
// Where a world point lands in the view's window, through the same transforms as a frame (needs
// the view's GL context current).
#include <GL/gl.h>
#include <GL/glu.h>

#include "view/editor_view.h"

namespace vm::test {

// Window position (y downward) of (x, y, z) in a size × size view; false when the point does not
// project or lies outside the window.
inline bool WindowPoint(const view::EditorView& view, int size, double x, double y, double z, int& wx, int& wy) {
    const view::TGLViewport& v = view.viewport;
    const view::tr_scene& s = view.scene;
    GLdouble projection[16], model[16];
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 0.1, 100.0);
    glTranslated(-view.camera.x, -view.camera.y, -view.camera.z);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glScaled(v.scale_x, v.scale_y, v.scale_z);
    glRotated(v.rotation_x, 1, 0, 0);
    glRotated(v.rotation_y, 0, 1, 0);
    glTranslated(s.position_x, s.position_y, s.position_z);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glPopMatrix();
    const GLint viewport[4] = {0, 0, size, size};
    GLdouble px, py, pz;
    if (!gluProject(x, y, z, model, projection, viewport, &px, &py, &pz)) return false;
    wx = int(px);
    wy = size - 1 - int(py);
    return wx >= 0 && wx < size && wy >= 0 && wy < size;
}

}  // namespace vm::test
