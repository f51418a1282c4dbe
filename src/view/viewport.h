#pragma once
// The 3D view: projection, the user's turn and zoom, the display list that holds the scene,
// mouse control and selection-mode picking. It draws on a ViewSurface, not on a window.
// A scene may keep parts of itself in display lists of its own (PartLists): the frame's list
// then calls them, and a change rebuilds only the parts it left stale.
#include <cstdint>
#include <functional>
#include <vector>

#include "figure.h"
#include "project/redraw_parts.h"
#include "surface.h"

namespace vm::view {

// The shift state of a mouse event: modifier keys and the buttons held.
enum ShiftFlag : unsigned {
    kShift = 1,
    kAlt = 2,
    kCtrl = 4,
    kLeft = 8,
    kRight = 16,
    kMiddle = 32,
};

// Field of view, near and far plane of the projection.
constexpr double kFieldOfView = 45.0;
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100.0;

// The zoom limits, as multiples of the scale that frames the room, and one wheel notch's step.
constexpr double kMinZoom = 1.0 / 8;
constexpr double kMaxZoom = 8.0;
constexpr double kWheelZoomStep = 1.25;

// Names a pick can give besides a sector number.
constexpr int kPickedNothing = 0;
constexpr int kPickedNeighbour = 999;

// A drawing that keeps its parts in display lists of its own, compiled before the frame's list
// (which may only call them: lists do not nest while they are compiled).
class PartLists {
public:
    virtual ~PartLists() = default;
    // Marks the parts (kRedraw* bits) stale: they are compiled anew before the next frame.
    virtual void InvalidateParts(unsigned parts) = 0;
    // The lists of the context are gone: deleted now when `delete_them` (the context is current),
    // or lost with a context that was replaced.
    virtual void ForgetLists(bool delete_them) = 0;
};

class TGLViewport {
public:
    TGLViewport() = default;
    ~TGLViewport();
    TGLViewport(const TGLViewport&) = delete;
    TGLViewport& operator=(const TGLViewport&) = delete;

    // Makes the surface the home of the view: makes its context current, sets the fixed GL
    // state and the projection.
    void AttachSurface(ViewSurface* surface);
    // Forgets the surface; GL is not touched afterwards.
    void ReleaseContext();
    ViewSurface* Surface() const { return surface_; }

    void SetCamera(TGLCamera* camera) { camera_ = camera; }
    TGLCamera* Camera() const { return camera_; }

    // Perspective for the surface's aspect ratio and the GL viewport over the whole surface.
    void SetupProjection();
    // Shows one frame: drawn at once, or asked of the surface's paint cycle.
    void Repaint();
    // Draws one frame now, replaying the frame's display list or compiling it when it is stale
    // (after prepare_procedure, which compiles the stale parts of a scene that keeps lists).
    void PaintFrame();
    // The scene changed: compile the list anew with the next frame, and the parts of `parts`
    // (kRedraw* bits) of the part lists; kRedrawNothing still takes the scene's settings anew.
    void Redraw(unsigned parts = kRedrawAll);

    // Takes the figure's box, moved by the figure's position, as the box FitView frames.
    void FitToFigure(const tglfigure& figure);
    // Shrinks the box to fit 6 × 4 units, puts the eye in front of it and clears the drag state.
    void FitView();

    // Draws the scene in selection mode through a tiny window around the last mouse position
    // and leaves the nearest hit's name in picked_name (0 for nothing).
    void Pick();

    // Mouse control: right button turns, Ctrl + right button zooms, Shift + right button pans.
    // Once FitView has framed a room, zoom and pan stay within limits that keep some of it in
    // view (KeepRoomInView).
    void BeginDrag(unsigned shift, int x, int y);
    void Drag(unsigned shift, int x, int y);
    void EndDrag();

    // Hooks of the panel's events; the window's own handler runs after each of them.
    void PanelMouseDown(unsigned shift, int x, int y) { BeginDrag(shift, x, y); }
    void PanelMouseUp() { EndDrag(); }
    void PanelMouseMove(unsigned shift, int x, int y) { Drag(shift, x, y); }
    void PanelClick() {
        if (!click_pick_disabled) Pick();
    }
    // The mouse wheel: `steps` notches (positive away from the user) zoom in or out by
    // kWheelZoomStep each, within the same limits as the Ctrl + right-button zoom.
    void WheelZoom(int steps);
    // Brings scale and camera back within the limits of the framed room: the scale within
    // kMinZoom .. kMaxZoom times the framing scale, the camera no further off the room's middle
    // than the view's half width (half height) at the room plus the room's smallest half side.
    // Nothing happens before FitView framed a room.
    void KeepRoomInView();
    void PanelResize() {
        SetupProjection();
        Repaint();
    }

    bool context_ready = false;
    bool list_valid = false;
    uint8_t background[3] = {0, 0, 0};
    int rotate_start_x = 0, rotate_start_y = 0;
    int pan_start_x = 0, pan_start_y = 0;
    int zoom_start_x = 0, zoom_start_y = 0;
    bool rotating = false;
    bool zooming = false;
    double saved_rotation_x = 0, saved_rotation_y = 0, saved_rotation_z = 0;
    double saved_camera_x = 0, saved_camera_y = 0;
    double saved_scale_x = 0, saved_scale_y = 0, saved_scale_z = 0;
    double rotation_x = 0, rotation_y = 0, rotation_z = 0;
    double scale_x = 1, scale_y = 1, scale_z = 1;
    int picked_name = 0;
    double bounds_min_x = kEmptyBoxMin, bounds_min_y = kEmptyBoxMin, bounds_min_z = kEmptyBoxMin;
    double bounds_max_x = kEmptyBoxMax, bounds_max_y = kEmptyBoxMax, bounds_max_z = kEmptyBoxMax;
    int last_mouse_x = 0, last_mouse_y = 0;
    bool click_pick_disabled = false;
    // Names from this one up (the objects) win a pick over lower names wherever they lie: a
    // marker seen through the room's ceiling or a wall is what the user points at. 0: none.
    unsigned first_preferred_name = 0;
    // The scale FitView chose for the framed room; 0 before a room was framed.
    double fit_scale = 0;
    std::function<void()> draw_procedure = [] {};
    // Runs before draw_procedure is compiled into the frame's list, outside any list.
    std::function<void()> prepare_procedure;
    // Drawn over every frame after the scene, outside its list and never in a pick (the
    // orientation cue); none for none.
    std::function<void()> overlay_procedure;
    // The scene's own lists, told what changed and dropped with the context; null for none.
    PartLists* part_lists = nullptr;

    // Picks the nearest of n hit records (count, min depth, max depth, name): the smallest
    // upper 16 bits of the minimum depth wins, the earlier record on a tie; 0 when n is 0.
    static int NearestHit(const uint32_t* records, int n);
    // The same among the records of names from first_preferred up when there are any.
    static int NearestHit(const uint32_t* records, int n, unsigned first_preferred);

private:
    // The camera into the projection, then the user's scale and turn into the model-view.
    void PushFrameTransforms();
    void PopFrameTransforms();
    double Aspect() const;

    ViewSurface* surface_ = nullptr;
    TGLCamera* camera_ = nullptr;
    unsigned scene_list_ = 0;  // the frame's display list; 0 before one was made
    std::vector<uint32_t> select_buffer_;
};

}  // namespace vm::view
