#pragma once
// The editor on a real X display with its GL panel (tests run under xvfb-run): the compatibility
// context the 3D view draws in, the main window shown and its panel ready.
#include <gtest/gtest.h>

#include <QOpenGLWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "shell/main_window.h"
#include "shell/view_panel.h"
#include "shell/room_dialog.h"
#include "shell/spin_edit.h"
#include "shell/tool_window.h"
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

    std::unique_ptr<TForm1> w;
    TForm2* f = nullptr;
    QOpenGLWidget* panel = nullptr;
};

}  // namespace vm::shell::test
