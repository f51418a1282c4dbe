#include "viewport.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "objects/objects.h"
#include "project/model.h"

namespace vm::view {

namespace {
// Every drawn sector of the current room and every grid cell loads its own name, besides 0 and
// 999, and so does every object the room can hold: room for one hit record (4 values) per name,
// so the buffer never overflows.
constexpr int kSelectBufferSize =
    4 * (2 * kMaxSectors + 8 + kMaxLevelItems + kMaxLevelCameras + kMaxLightsPerRoom);
}  // namespace

TGLViewport::~TGLViewport() {
    if (context_ready) ReleaseContext();
}

void TGLViewport::AttachSurface(ViewSurface* surface) {
    surface_ = surface;
    if (!surface_ || !surface_->MakeCurrent()) {
        surface_ = nullptr;
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glFrontFace(GL_CW);
    // A new context holds none of the lists made in another.
    if (part_lists) part_lists->ForgetLists(false);
    scene_list_ = glGenLists(1);
    context_ready = true;
    list_valid = false;
    SetupProjection();
}

void TGLViewport::ReleaseContext() {
    if (context_ready && surface_ && surface_->MakeCurrent()) {
        if (scene_list_) glDeleteLists(scene_list_, 1);
        if (part_lists) part_lists->ForgetLists(true);
    } else if (part_lists) {
        part_lists->ForgetLists(false);
    }
    scene_list_ = 0;
    surface_ = nullptr;
    context_ready = false;
    list_valid = false;
}

double TGLViewport::Aspect() const {
    // A panel of no height gets the aspect of a square rather than a division by zero.
    int w = surface_->Width(), h = surface_->Height();
    return h > 0 ? double(w) / double(h) : 1.0;
}

void TGLViewport::SetupProjection() {
    if (!context_ready || !surface_->MakeCurrent()) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, Aspect(), kNearPlane, kFarPlane);
    glViewport(0, 0, surface_->Width(), surface_->Height());
}

void TGLViewport::PushFrameTransforms() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    if (camera_) camera_->Apply();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glScaled(scale_x, scale_y, scale_z);
    glRotated(rotation_x, 1, 0, 0);
    glRotated(rotation_y, 0, 1, 0);
    glRotated(rotation_z, 0, 0, 1);
}

void TGLViewport::PopFrameTransforms() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
}

void TGLViewport::Repaint() {
    if (!context_ready) return;
    if (surface_->SchedulesFrames()) {
        surface_->ScheduleFrame();
        return;
    }
    PaintFrame();
}

void TGLViewport::PaintFrame() {
    if (!context_ready || !surface_->MakeCurrent()) return;
    glClearColor(background[0] / 255.0f, background[1] / 255.0f, background[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PushFrameTransforms();
    if (!list_valid) {
        if (prepare_procedure) prepare_procedure();
        // Compiling first and replaying the list draws the same primitives as compiling and
        // executing at once, but Mesa then runs the scene through its fast list path only.
        glNewList(scene_list_, GL_COMPILE);
        draw_procedure();
        glEndList();
        list_valid = true;
    }
    glCallList(scene_list_);
    PopFrameTransforms();
    if (overlay_procedure) overlay_procedure();
    glFlush();
    surface_->Present();
}

void TGLViewport::Redraw(unsigned parts) {
    if (part_lists) part_lists->InvalidateParts(parts);
    list_valid = false;
    Repaint();
}

void TGLViewport::FitToFigure(const tglfigure& f) {
    bounds_min_x = f.bounds_min_x + f.position_x;
    bounds_min_y = f.bounds_min_y + f.position_y;
    bounds_min_z = f.bounds_min_z + f.position_z;
    bounds_max_x = f.bounds_max_x + f.position_x;
    bounds_max_y = f.bounds_max_y + f.position_y;
    bounds_max_z = f.bounds_max_z + f.position_z;
}

void TGLViewport::FitView() {
    const double mx = bounds_min_x + (bounds_max_x - bounds_min_x) / 2;
    const double my = bounds_min_y + (bounds_max_y - bounds_min_y) / 2;
    const double eye = bounds_max_z + 4;
    const double width = std::fabs(bounds_max_x - bounds_min_x);
    const double height = std::fabs(bounds_max_y - bounds_min_y);
    const double sx = width > 6 ? 6 / width : 1;
    const double sy = height > 4 ? 4 / height : 1;
    const double s = sx < sy ? sx : sy;
    if (camera_) {
        camera_->SetX(float(mx * s));
        camera_->SetY(float(my * s));
        camera_->SetZ(float(eye));
    }
    scale_x = scale_y = scale_z = s;
    // An empty box (nothing to frame) sets no limits.
    fit_scale = bounds_min_x <= bounds_max_x && bounds_min_y <= bounds_max_y ? s : 0;
    rotation_x = rotation_y = rotation_z = 0;

    rotate_start_x = rotate_start_y = 0;
    pan_start_x = pan_start_y = 0;
    zoom_start_x = zoom_start_y = 0;
    rotating = zooming = false;
    saved_rotation_x = saved_rotation_y = saved_rotation_z = 0;
    saved_camera_x = camera_ ? camera_->X() : 0;
    saved_camera_y = camera_ ? camera_->Y() : 0;
    saved_scale_x = saved_scale_y = saved_scale_z = s;
    last_mouse_x = last_mouse_y = 0;
}

void TGLViewport::BeginDrag(unsigned shift, int x, int y) {
    const bool right = shift & kRight;
    if (right && !(shift & (kShift | kCtrl))) {
        rotate_start_x = x;
        rotate_start_y = y;
        rotating = true;
    }
    if (right && (shift & kShift)) {
        pan_start_x = x;
        pan_start_y = y;
    }
}

void TGLViewport::Drag(unsigned shift, int x, int y) {
    last_mouse_x = x;
    last_mouse_y = y;
    const bool right = shift & kRight;
    if (rotating && !(shift & kShift)) {
        rotation_y = saved_rotation_y + (x - rotate_start_x);
        rotation_x = saved_rotation_x + (y - rotate_start_y);
    }
    if (right && (shift & kShift) && camera_) {
        camera_->SetX(float(saved_camera_x - (x - pan_start_x) / 50.0));
        camera_->SetY(float(saved_camera_y + (y - pan_start_y) / 50.0));
    }
    if (right && (shift & kCtrl)) {
        if (!zooming) {
            zooming = true;
            saved_scale_x = scale_x;
            saved_scale_y = scale_y;
            saved_scale_z = scale_z;
            zoom_start_x = x;
            zoom_start_y = y;
        }
        const double step = (y - zoom_start_y) / 100.0;
        scale_x = saved_scale_x + step;
        scale_y = saved_scale_y + step;
        scale_z = saved_scale_z + step;
        if (scale_x < 0) scale_x = 0;
        if (scale_y < 0) scale_y = 0;
        if (scale_z < 0) scale_z = 0;
    }
    if (!(shift & kCtrl)) zooming = false;
    if (right && (shift & (kShift | kCtrl))) KeepRoomInView();
    Repaint();
}

void TGLViewport::WheelZoom(int steps) {
    if (steps == 0) return;
    const double factor = std::pow(kWheelZoomStep, steps);
    // With no framed room there is no limit: keep the scale above 0 all the same.
    const double s = std::max(scale_x * factor, 1e-6);
    scale_x = scale_y = scale_z = s;
    KeepRoomInView();
    // A Ctrl + right-button zoom going on goes on from the new scale.
    saved_scale_x = saved_scale_y = saved_scale_z = scale_x;
    zooming = false;
    Repaint();
}

void TGLViewport::KeepRoomInView() {
    if (fit_scale <= 0) return;
    const double s = std::clamp(scale_x, fit_scale * kMinZoom, fit_scale * kMaxZoom);
    scale_x = scale_y = scale_z = s;
    if (!camera_) return;
    // The eye looks down -Z from the camera's Z at the room, whose middle the scene puts at the origin.
    const double depth = std::max(double(camera_->z), kNearPlane);
    const double half_h = depth * std::tan(kFieldOfView / 2 * M_PI / 180);
    const double half_w = half_h * (surface_ ? Aspect() : 1.0);
    const double half_side = std::min({bounds_max_x - bounds_min_x, bounds_max_y - bounds_min_y,
                                       bounds_max_z - bounds_min_z}) / 2 * s;
    const double limit_x = half_w + half_side, limit_y = half_h + half_side;
    const double mx = (bounds_min_x + bounds_max_x) / 2 * s, my = (bounds_min_y + bounds_max_y) / 2 * s;
    camera_->SetX(float(std::clamp(double(camera_->X()), mx - limit_x, mx + limit_x)));
    camera_->SetY(float(std::clamp(double(camera_->Y()), my - limit_y, my + limit_y)));
}

void TGLViewport::EndDrag() {
    rotating = false;
    zooming = false;
    saved_rotation_x = rotation_x;
    saved_rotation_y = rotation_y;
    if (camera_) {
        saved_camera_x = camera_->X();
        saved_camera_y = camera_->Y();
    }
}

int TGLViewport::NearestHit(const uint32_t* records, int n) {
    if (n <= 0) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if ((records[4 * i + 1] >> 16) < (records[4 * best + 1] >> 16)) best = i;
    return int(records[4 * best + 3]);
}

int TGLViewport::NearestHit(const uint32_t* records, int n, unsigned first_preferred) {
    if (first_preferred == 0 || n <= 0) return NearestHit(records, n);
    // The nearest of the preferred names when one was hit, else the nearest of all.
    int best = -1;
    for (int i = 0; i < n; ++i)
        if (records[4 * i + 3] >= first_preferred &&
            (best < 0 || (records[4 * i + 1] >> 16) < (records[4 * best + 1] >> 16)))
            best = i;
    return best >= 0 ? int(records[4 * best + 3]) : NearestHit(records, n);
}

void TGLViewport::Pick() {
    if (!context_ready || !surface_->MakeCurrent()) return;
    std::vector<GLuint>& buffer = select_buffer_;
    buffer.assign(kSelectBufferSize, 0u);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glSelectBuffer(kSelectBufferSize, buffer.data());

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glRenderMode(GL_SELECT);
    glLoadIdentity();
    gluPickMatrix(last_mouse_x, viewport[3] - last_mouse_y, 0.01, 0.01, viewport);
    gluPerspective(kFieldOfView, Aspect(), kNearPlane, kFarPlane);
    glInitNames();
    glPushName(0);
    // The scene is drawn straight, not into the display list: in selection mode it fills its
    // polygons so that faces are hit over their whole area, which the picture must not keep.
    PushFrameTransforms();
    draw_procedure();
    PopFrameTransforms();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    const GLint hits = glRenderMode(GL_RENDER);
    picked_name = NearestHit(buffer.data(), hits, first_preferred_name);
    SetupProjection();
    // The frame's list takes the scene's settings anew with the next frame; the part lists stay
    // (the caller redraws what its command changed).
    list_valid = false;
    if (surface_->SchedulesFrames()) surface_->ScheduleFrame();
}

}  // namespace vm::view
