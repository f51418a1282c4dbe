#pragma once
// The 3D panel of the main window. Where the platform has OpenGL it is a QOpenGLWidget that
// the viewport draws on through Qt's paint cycle; elsewhere (offscreen test platforms) a plain
// widget that still passes the mouse to the viewport but shows no picture.
#include <QOpenGLWidget>
#include <QWidget>

#include "view/surface.h"
#include "view/viewport.h"

class QMouseEvent;
class QWheelEvent;

namespace vm::shell {

// Forwards the panel's mouse events to the viewport first, then reports them to the window.
class PanelEvents : public QObject {
    Q_OBJECT
public:
    explicit PanelEvents(view::TGLViewport* viewport, QObject* parent) : QObject(parent), viewport_(viewport) {}
    void Press(QWidget* panel, QMouseEvent* e);
    void Release(QWidget* panel, QMouseEvent* e);
    void Move(QWidget* panel, QMouseEvent* e);
    // The wheel zooms the view by whole notches.
    void Wheel(QWheelEvent* e);

signals:
    // Button (Qt::MouseButton), the event's shift state (view::ShiftFlag bits) and the
    // position in panel pixels.
    void mouseDown(int button, unsigned shift, int x, int y);
    void mouseUp(int button, unsigned shift, int x, int y);
    void mouseMove(unsigned shift, int x, int y);

private:
    view::TGLViewport* viewport_;
    int wheel_eighths_ = 0;  // turned but not yet a whole notch (fine-step wheels, touch pads)
};

// The view's shift state of a mouse event.
unsigned ShiftOf(const QMouseEvent* e);

class GLViewPanel : public QOpenGLWidget, public view::ViewSurface {
    Q_OBJECT
public:
    GLViewPanel(view::TGLViewport* viewport, PanelEvents* events, QWidget* parent);

    bool MakeCurrent() override;
    void Present() override {}
    int Width() const override;
    int Height() const override;
    bool SchedulesFrames() const override { return true; }
    void ScheduleFrame() override { update(); }

signals:
    // The GL context exists and the viewport is attached to it.
    void contextReady();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override { events_->Press(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { events_->Release(this, e); }
    void mouseMoveEvent(QMouseEvent* e) override { events_->Move(this, e); }
    void wheelEvent(QWheelEvent* e) override { events_->Wheel(e); }

private:
    view::TGLViewport* viewport_;
    PanelEvents* events_;
};

class PlainViewPanel : public QWidget {
    Q_OBJECT
public:
    PlainViewPanel(PanelEvents* events, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override { events_->Press(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { events_->Release(this, e); }
    void mouseMoveEvent(QMouseEvent* e) override { events_->Move(this, e); }
    void wheelEvent(QWheelEvent* e) override { events_->Wheel(e); }

private:
    PanelEvents* events_;
};

// True when the running Qt platform can give the panel an OpenGL context.
bool PlatformHasOpenGL();

// Asks for the compatibility context the view draws in (immediate mode); call before the
// application or any GL widget is made.
void UseViewGLFormat();

}  // namespace vm::shell
