/*
 * Connects Qt's mouse, wheel and OpenGL events to the viewport. PanelEvents turns a mouse event
 * into device pixels and a mask of keys and buttons, lets the viewport act on it and then emits a
 * signal with the same values. GLViewPanel gives the viewport a surface to draw on, and
 * PlainViewPanel is a black widget without OpenGL. The default surface format affects only
 * contexts created later, so UseViewGLFormat has to run before the GL panel gets its context.
 */
#include "view_panel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace vm::shell {

unsigned ShiftOf(const QMouseEvent* e) {
    unsigned s = 0;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier) s |= view::kShift;
    if (m & Qt::ControlModifier) s |= view::kCtrl;
    if (m & Qt::AltModifier) s |= view::kAlt;
    // These are the buttons held after the event, so on release the mask no longer has the
    // released one; the signals therefore pass button() separately.
    const Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton) s |= view::kLeft;
    if (b & Qt::RightButton) s |= view::kRight;
    if (b & Qt::MiddleButton) s |= view::kMiddle;
    return s;
}

namespace {
// Mouse position in the surface's pixels (the GL side counts device pixels).
QPoint PixelPos(const QWidget* panel, const QMouseEvent* e) {
    const qreal ratio = panel->devicePixelRatioF();
    const QPointF p = e->position() * ratio;
    // Fractions are cut off: position 100.5 at a ratio of 1.5 gives 150.75 and so pixel 150.
    return {int(p.x()), int(p.y())};
}
}  // namespace

void PanelEvents::Press(QWidget* panel, QMouseEvent* e) {
    const QPoint p = PixelPos(panel, e);
    const unsigned shift = ShiftOf(e);
    viewport_->PanelMouseDown(shift, p.x(), p.y());
    // Emitted after the viewport's call, so listeners find the press already handled.
    emit mouseDown(int(e->button()), shift, p.x(), p.y());
}

void PanelEvents::Release(QWidget* panel, QMouseEvent* e) {
    const QPoint p = PixelPos(panel, e);
    const unsigned shift = ShiftOf(e);
    viewport_->PanelMouseUp();
    emit mouseUp(int(e->button()), shift, p.x(), p.y());
    // A click counts for the left button only and comes last, after the viewport and the listeners
    // have dealt with the release.
    if (e->button() == Qt::LeftButton) viewport_->PanelClick();
}

void PanelEvents::Move(QWidget* panel, QMouseEvent* e) {
    const QPoint p = PixelPos(panel, e);
    const unsigned shift = ShiftOf(e);
    viewport_->PanelMouseMove(shift, p.x(), p.y());
    emit mouseMove(shift, p.x(), p.y());
}

void PanelEvents::Wheel(QWheelEvent* e) {
    // 120 eighths of a degree make one notch.
    wheel_eighths_ += e->angleDelta().y();
    // Fine wheels and touchpads send parts of a notch, so the remainder is kept: three deltas of
    // 50 make 150, one step with 30 left over. Division cuts towards zero, so turning back works
    // the same way.
    const int steps = wheel_eighths_ / 120;
    wheel_eighths_ -= steps * 120;
    if (steps != 0) viewport_->WheelZoom(steps);
    // Accepted even when no full notch is reached, which keeps a parent widget from scrolling.
    e->accept();
}

GLViewPanel::GLViewPanel(view::TGLViewport* viewport, PanelEvents* events, QWidget* parent)
    : QOpenGLWidget(parent), viewport_(viewport), events_(events) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

// Returns false until the widget has a valid context, so callers must check it before making GL
// calls.
bool GLViewPanel::MakeCurrent() {
    if (!context() || !context()->isValid()) return false;
    makeCurrent();
    return true;
}

int GLViewPanel::Width() const { return int(width() * devicePixelRatioF()); }
int GLViewPanel::Height() const { return int(height() * devicePixelRatioF()); }

void GLViewPanel::initializeGL() {
    // Attached before the signal, so listeners to contextReady find the viewport with its surface.
    viewport_->AttachSurface(this);
    emit contextReady();
}

void GLViewPanel::resizeGL(int, int) { viewport_->PanelResize(); }

void GLViewPanel::paintGL() { viewport_->PaintFrame(); }

PlainViewPanel::PlainViewPanel(PanelEvents* events, QWidget* parent) : QWidget(parent), events_(events) {
    setMouseTracking(true);
    // A plain QWidget paints its palette's background only with this flag, so the black set below
    // depends on it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

// Judges by the platform's name alone and creates no context to try.
bool PlatformHasOpenGL() {
    // Qt's offscreen and minimal platforms give no usable GL context for the panel.
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

void UseViewGLFormat() {
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace vm::shell
