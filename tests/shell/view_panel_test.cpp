// The main window's 3D panel on a real window system (run under xvfb-run): a project named on
// the command line is shown, the mouse reaches the viewport first and the window's handler next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTest>

#include "project/project_file.h"
#include "shell/main_window.h"
#include "support/temp_dir.h"
#include "view/room_builder.h"
#include "view/viewport.h"

namespace vm::shell {
namespace {

int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

TEST(ViewPanel, ShowsTheOpenedRoomAndPassesTheMouseOn) {
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    int argc = 1;
    char name[] = "shell_view_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";

    test::TempDir dir;
    auto p = NewProject();
    test::GridRoom(*p, 1, 10, 10, 100, 100);
    const std::string path = dir.file("room.vlt");
    SaveProject(*p, path);

    TForm1 w;
    ASSERT_TRUE(w.PanelHasGL());
    ASSERT_NE(qobject_cast<QOpenGLWidget*>(w.Panel1), nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.OpenFromCommandLine(QString::fromStdString(path)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vorlund's Vaultmason - ") + QString::fromStdString(path));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Room #1"));
    EXPECT_EQ(w.StatusPanel1->text(), QStringLiteral("Dimension:10x10x3"));
    QTRY_VERIFY(w.Viewport().context_ready);

    auto* panel = qobject_cast<QOpenGLWidget*>(w.Panel1);
    const QImage frame = panel->grabFramebuffer();
    EXPECT_GT(CountColour(frame, qRgb(0, 255, 0)), 300);  // the wire frame of the room
    EXPECT_GT(CountColour(frame, qRgb(0, 0, 255)), 100);  // the floor grid

    // A move over the panel is seen by the viewport; a pick there finds the back wall (row 10).
    const QPoint middle(panel->width() / 2 + 15, panel->height() / 2);
    QTest::mouseMove(panel, middle);
    QTRY_COMPARE(w.Viewport().last_mouse_x, int(middle.x() * panel->devicePixelRatioF()));
    w.Viewport().Pick();
    const int picked = w.Viewport().picked_name;
    ASSERT_GE(picked, 1);
    EXPECT_EQ(SectorColumnRow(10, picked).row, 10);

    // A press reaches the viewport first (a right press starts a turn) and then the window.
    QSignalSpy downs(&w, &TForm1::panelMouseDown);
    QTest::mousePress(panel, Qt::RightButton, Qt::NoModifier, middle);
    EXPECT_TRUE(w.Viewport().rotating);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), int(Qt::RightButton));
    EXPECT_TRUE(downs.at(0).at(1).toUInt() & view::kRight);
    QTest::mouseRelease(panel, Qt::RightButton, Qt::NoModifier, middle);
    EXPECT_FALSE(w.Viewport().rotating);
}

}  // namespace
}  // namespace vm::shell
