// The tool window's view options on the real GL panel (run under xvfb-run).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSurfaceFormat>
#include <QTest>

#include "shell/main_window.h"
#include "shell/room_dialog.h"
#include "shell/spin_edit.h"
#include "shell/tool_window.h"
#include "tool_window_fixture.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::shell {
namespace {

using test::App;
using test::WhenShown;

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

class ToolWindowGl : public ::testing::Test {
protected:
    void SetUp() override {
        QSurfaceFormat format;
        format.setVersion(2, 1);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setDepthBufferSize(24);
        QSurfaceFormat::setDefaultFormat(format);
        App();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        w = std::make_unique<TForm1>();
        f = w->Form2;
        w->resize(500, 450);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(w->Viewport().context_ready);
        panel = qobject_cast<QOpenGLWidget*>(w->Panel1);
        ASSERT_NE(panel, nullptr);
    }
    void AddRoom(int pos_x, int pos_z) {
        TForm3* d = f->Form3;
        WhenShown(d, [d, pos_x, pos_z] {
            d->SpinEdit10->setValue(pos_x);
            d->SpinEdit11->setValue(pos_z);
            d->Button1->click();
        });
        f->SpeedButton19->click();
    }
    Counts Frame() {
        QCoreApplication::processEvents();
        return Count(panel->grabFramebuffer());
    }

    std::unique_ptr<TForm1> w;
    TForm2* f = nullptr;
    QOpenGLWidget* panel = nullptr;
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
