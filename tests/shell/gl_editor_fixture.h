#pragma once
// The editor on a real X display with its GL panel (tests run under xvfb-run): the compatibility
// context the 3D view draws in, the main window shown and its panel ready.
#include <gtest/gtest.h>

#include <QLineF>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "shell/main_window.h"
#include "shell/room_dialog.h"
#include "shell/spin_edit.h"
#include "shell/tool_window.h"
#include "shell/view_panel.h"
#include "tool_window_fixture.h"
#include "view/viewport.h"

namespace vm::shell::test {

class GlEditorTest : public ::testing::Test {
protected:
    // Skips the test where there is no X display.
    void SetUp() override {
        UseViewGLFormat();
        App();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }
    // Shows the editor at the given size and waits for its GL panel.
    void OpenEditor(int width, int height) {
        w = std::make_unique<TForm1>();
        f = w->Form2;
        w->resize(width, height);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(w->Viewport().context_ready);
        panel = qobject_cast<QOpenGLWidget*>(w->Panel1);
        ASSERT_NE(panel, nullptr);
    }
    // "Dodaj" through the room dialog, the room at the given X and Z.
    void AddRoom(int pos_x, int pos_z = 100) {
        TForm3* d = f->Form3;
        WhenShown(d, [d, pos_x, pos_z] {
            d->SpinEdit10->setValue(pos_x);
            d->SpinEdit11->setValue(pos_z);
            d->Button1->click();
        });
        f->SpeedButton19->click();
    }
    // Turns the view with the right button so that it looks down onto the rooms.
    void LookDown() {
        const QPoint c(panel->width() / 2, panel->height() / 2);
        QTest::mousePress(panel, Qt::RightButton, Qt::NoModifier, c);
        for (int i = 1; i <= 10; ++i) QTest::mouseMove(panel, c - QPoint(0, 6 * i));
        QTest::mouseRelease(panel, Qt::RightButton, Qt::NoModifier, c - QPoint(0, 60));
    }
    // Where on the panel `name` (a sector or an object) is: of the pixels on a grid of `step` that
    // pick it, the one nearest their middle. Finding the place reads the picking directly; clicks
    // and keys then go through the panel.
    QPoint FindPicked(int name, int step) {
        view::TGLViewport& vp = w->Viewport();
        std::vector<QPoint> hits;
        for (int y = 0; y < panel->height(); y += step)
            for (int x = 0; x < panel->width(); x += step) {
                vp.last_mouse_x = x;
                vp.last_mouse_y = y;
                vp.Pick();
                if (vp.picked_name == name) hits.push_back({x, y});
            }
        EXPECT_FALSE(hits.empty()) << "name " << name << " is not in the picture";
        if (hits.empty()) return {};
        QPointF middle;
        for (const QPoint& h : hits) middle += QPointF(h) / double(hits.size());
        return *std::min_element(hits.begin(), hits.end(), [&](const QPoint& a, const QPoint& b) {
            return QLineF(a, middle).length() < QLineF(b, middle).length();
        });
    }

    std::unique_ptr<TForm1> w;
    TForm2* f = nullptr;
    QOpenGLWidget* panel = nullptr;
};

}  // namespace vm::shell::test
