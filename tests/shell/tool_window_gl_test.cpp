// The tool window's view options on the real GL panel (run under xvfb-run).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSurfaceFormat>
#include <QTest>
#include <QWheelEvent>

#include "gl_editor_fixture.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::shell {
namespace {

struct Counts {
    int green = 0;  // the wire frame's lines
    int white = 0;  // lit faces of the solid mode
    int lit = 0;    // anything but the black background
};

Counts Count(const QImage& image) {
    Counts c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (r == 0 && g == 255 && b == 0) ++c.green;
            if (r > 150 && g > 150 && b > 150) ++c.white;
            if (r + g + b > 0) ++c.lit;
        }
    return c;
}

class ToolWindowGl : public test::GlEditorTest {
protected:
    void SetUp() override {
        GlEditorTest::SetUp();
        if (IsSkipped()) return;
        OpenEditor(500, 450);
    }
    Counts Frame() {
        QCoreApplication::processEvents();
        return Count(panel->grabFramebuffer());
    }
};

TEST_F(ToolWindowGl, DrawModeRadiosChangeThePicture) {
    AddRoom(100, 100);
    const Counts wire = Frame();
    f->RadioButton4->click();  // "Pełny"
    const Counts solid = Frame();
    f->RadioButton3->click();  // "Siatka" again
    const Counts back = Frame();
    EXPECT_GT(wire.green, 300);
    EXPECT_LT(wire.white, wire.green / 10);
    EXPECT_GT(solid.white, 5 * wire.white + 1000);
    EXPECT_LT(solid.green, wire.green / 2);
    EXPECT_EQ(back.green, wire.green);
}

TEST_F(ToolWindowGl, TheSolidModeShowsTheEdgesOfFacesAndSlopes) {
    AddRoom(100, 100);
    // A row of slopes across the room.
    EditorRoom& room = w->Project().room(1);
    for (int i = 0; i < room.num_z_sectors; ++i) room.sectors[4 * room.num_z_sectors + i].floor_shape = 6;
    f->RadioButton4->click();  // "Pełny"
    QCoreApplication::processEvents();
    const QImage picture = panel->grabFramebuffer();
    // The faces' light grey, their darker borders and the inner grid, not one plain colour.
    QSet<QRgb> colours;
    int light = 0, border = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
            if (p == 0) continue;
            colours.insert(p);
            if (qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) > 150) ++light;
            else if (qRed(p) > 40 && qRed(p) < 140) ++border;
        }
    EXPECT_GT(colours.size(), 2);
    EXPECT_GT(light, 5000);
    EXPECT_GT(border, 300);
}

// A mouse event on the panel with the buttons and keys held.
void SendMouse(QWidget* panel, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys) {
    QMouseEvent e(type, QPointF(at), panel->mapToGlobal(QPointF(at)), button, held, keys);
    QApplication::sendEvent(panel, &e);
}

TEST_F(ToolWindowGl, ZoomAndPanCannotLoseTheRoomAndHomeCentresIt) {
    AddRoom(100, 100);
    const Counts framed = Frame();
    const double fit = w->Viewport().scale_x;
    // Drag far with Ctrl (zoom out), then with Shift (pan away), as the right button does.
    for (Qt::KeyboardModifier key : {Qt::ControlModifier, Qt::ShiftModifier}) {
        SendMouse(panel, QEvent::MouseButtonPress, {250, 300}, Qt::RightButton, Qt::RightButton, key);
        for (int step = 1; step <= 10; ++step)
            SendMouse(panel, QEvent::MouseMove, {250 + step * 300, 300 - step * 300}, Qt::NoButton, Qt::RightButton, key);
        SendMouse(panel, QEvent::MouseButtonRelease, {3250, -2700}, Qt::RightButton, Qt::NoButton, key);
        const Counts far = Frame();
        EXPECT_GT(far.green, 20) << "after the drag with " << int(key);
    }
    EXPECT_GT(w->Viewport().scale_x, 0);
    // The wheel zooms in by steps: the room grows back.
    const double small = w->Viewport().scale_x;
    QWheelEvent wheel(QPointF(250, 200), panel->mapToGlobal(QPointF(250, 200)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel, &wheel);
    EXPECT_DOUBLE_EQ(w->Viewport().scale_x, small * view::kWheelZoomStep * view::kWheelZoomStep);
    // Home, typed into the main window, frames the room again as "Wyśrodkuj widok" does.
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(w->Viewport().scale_x, fit);
    EXPECT_EQ(Frame().green, framed.green);
    // Typed into the tool window it stays there.
    w->Viewport().WheelZoom(3);
    f->activateWindow();
    QTRY_VERIFY(f->isActiveWindow());
    f->SpinEdit5->setFocus();
    QTest::keyClick(f->SpinEdit5, Qt::Key_Home);
    EXPECT_NE(w->Viewport().scale_x, fit);
}

TEST_F(ToolWindowGl, NeighbourSpinShowsTheNeighbourRoom) {
    AddRoom(100, 100);
    AddRoom(112, 100);  // beside room 1 along X, clear of it
    f->ListBox2->setCurrentRow(0);
    f->Button4->click();
    const Counts alone = Frame();
    f->SpinEdit11->setValue(2);
    EXPECT_EQ(w->State().neighbour_room, 2);
    const Counts with = Frame();
    f->CheckBox1->click();  // "Aktualne": the current room alone
    const Counts current_only = Frame();
    EXPECT_GT(with.lit, alone.lit + 200);
    EXPECT_EQ(current_only.lit, alone.lit);
}

}  // namespace
}  // namespace vm::shell
