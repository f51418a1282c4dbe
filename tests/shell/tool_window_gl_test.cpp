// The tool window's view options on the real GL panel (run under xvfb-run).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSurfaceFormat>
#include <QTest>

#include "gl_editor_fixture.h"
#include "view/scene.h"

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
