/*
 * Moves the eye through the projection matrix and draws each figure under its own model-view
 * transform, restoring the previous matrix afterwards.
 */
#include "figure.h"

#include <GL/gl.h>

namespace vm::view {

void TGLCamera::Apply() const {
    glMatrixMode(GL_PROJECTION);
    // Multiplies onto the projection already loaded, so that must be set afresh before each call
    // or the moves add up.
    glTranslatef(-x, -y, -z);
    glRotatef(angle_x, 1, 0, 0);
    glRotatef(angle_y, 0, 1, 0);
    glRotatef(angle_z, 0, 0, 1);
}

void tglfigure::Reset() {
    position_x = position_y = position_z = 0;
    rotation_x = rotation_y = rotation_z = 0;
    scale_x = scale_y = scale_z = 1;
    bounds_min_x = bounds_min_y = bounds_min_z = kEmptyBoxMin;
    bounds_max_x = bounds_max_y = bounds_max_z = kEmptyBoxMax;
    on_draw = nullptr;
}

void tglfigure::Draw() {
    if (on_draw) on_draw();
}

void tglfigure::Render() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // OpenGL applies the last call first: vertices are turned about z, y, x, then scaled, then
    // moved.
    glTranslated(position_x, position_y, position_z);
    glScaled(scale_x, scale_y, scale_z);
    glRotated(rotation_x, 1, 0, 0);
    glRotated(rotation_y, 0, 1, 0);
    glRotated(rotation_z, 0, 0, 1);
    Draw();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

}  // namespace vm::view
