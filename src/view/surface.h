#pragma once
// What the viewport needs from the thing that shows its pictures: a GL context to make
// current, a way to show a finished frame, and the drawable size in pixels.
namespace vm::view {

class ViewSurface {
public:
    virtual ~ViewSurface() = default;
    // Makes the surface's GL context current; false when it cannot.
    virtual bool MakeCurrent() = 0;
    // Shows the frame just drawn (swap, or nothing for a surface that is read back).
    virtual void Present() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // A window system that paints in its own cycle answers true: the viewport then asks for a
    // frame with ScheduleFrame and draws it when the surface calls TGLViewport::PaintFrame.
    virtual bool SchedulesFrames() const { return false; }
    virtual void ScheduleFrame() {}
};

}  // namespace vm::view
