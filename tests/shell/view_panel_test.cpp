// The main window's 3D panel on a real window system (run under xvfb-run): a project named on
// the command line is shown, the mouse reaches the viewport first and the window's handler next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QImage>
#include <QLabel>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QTest>

#include <QScreen>

#include "project/project_file.h"
#include "shell/main_window.h"
#include "shell/tool_window.h"
#include "shell/view_panel.h"
#include "shell_support.h"
#include "support/temp_dir.h"
#include "view/room_builder.h"
#include "view/scene.h"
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

// Moves the mouse over the panel to p, waits until the viewport saw it there and picks:
// the sector number, or -1 when the move never arrived. (A move to where the pointer already
// is gives no event, so the pointer goes elsewhere first.)
int PickAt(TForm1& w, QWidget* panel, QPoint p) {
    QTest::mouseMove(panel, QPoint(5, 5));
    QTest::mouseMove(panel, p);
    const int x = int(p.x() * panel->devicePixelRatioF());
    if (!QTest::qWaitFor([&] { return w.Viewport().last_mouse_x == x; })) return -1;
    w.Viewport().Pick();
    return w.Viewport().picked_name;
}

// The application with the compatibility context the view draws in, made once.
void GlApp() {
    static bool made = false;
    if (!made) {
        vm::shell::UseViewGLFormat();
        made = true;
    }
    test::App("shell_view_tests");
}

TEST(ViewPanel, ShowsTheOpenedRoomAndPassesTheMouseOn) {
    GlApp();
    test::RecordingPrompts prompts;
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Viewport().context_ready; }));

    auto* panel = qobject_cast<QOpenGLWidget*>(w.Panel1);
    const QImage frame = panel->grabFramebuffer();
    EXPECT_GT(CountColour(frame, qRgb(0, 255, 0)), 300);  // the wire frame of the room
    EXPECT_GT(CountColour(frame, qRgb(0, 0, 255)), 100);  // the floor grid

    // A move over the panel is seen by the viewport; a pick there finds the back wall (row 10).
    const QPoint middle(panel->width() / 2 + 15, panel->height() / 2);
    const int picked = PickAt(w, panel, middle);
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

// The click editor as a user reaches it: the mouse moves over a sector, a left press lays the
// tool window's shape there, Ctrl+S writes the project and Ctrl+U takes the click back.
TEST(ViewPanel, AClickOnASectorChangesItAndCtrlSWritesIt) {
    GlApp();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    test::TempDir dir;
    test::ConfigDir config(dir);
    test::RecordingPrompts prompts;
    const QString path = test::WriteGridProject(dir, "room.vlt");

    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();  // no window manager gives the focus here
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.OpenProjectFile(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Viewport().context_ready; }));
    auto* panel = qobject_cast<QOpenGLWidget*>(w.Panel1);
    ASSERT_NE(panel, nullptr);

    // Where a sector lies on the screen: the pick at the middle of the panel.
    const QPoint middle(panel->width() / 2 + 15, panel->height() / 2);
    const int s = PickAt(w, panel, middle);
    ASSERT_GE(s, 1);
    ASSERT_LE(s, 100);
    const ColumnRow cr = SectorColumnRow(10, s);
    const EditorSector before = w.Project().room(1).sectors[s - 1];
    const TrSector tr_before = w.Project().room(1).tr_sectors[s - 1];
    ASSERT_EQ(before.floor_shape, 0);

    // Space takes the sector under the mouse and names it in the status bar.
    w.StatusPanel0->clear();
    QTest::keyClick(w.Panel1, Qt::Key_Space);
    EXPECT_EQ(w.StatusPanel0->text(), QStringLiteral(" Column:%1 Row:%2").arg(cr.column).arg(cr.row));
    EXPECT_EQ(w.Project().room(1).sectors[s - 1].floor_shape, 0);  // and changes nothing

    QTest::keyClick(w.Panel1, Qt::Key_Up);  // lay it one block up
    // At start-up no shape is chosen: the click changes no height and says so.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(w.Project().room(1).sectors[s - 1].floor_shape, 0);
    EXPECT_EQ(w.Project().room(1).tr_sectors[s - 1].floor, tr_before.floor);
    const QString where = QStringLiteral("K%1 R%2: ").arg(cr.column).arg(cr.row);
    EXPECT_TRUE(w.StatusMessage->text().startsWith(where)) << w.StatusMessage->text().toStdString();
    EXPECT_FALSE(w.StatusMessage->text().contains(QString::fromUtf8("podłoga")));
    w.Undo1Click();  // the textures it laid
    // The cube chosen, the click lays it and the status bar and the log say what it did.
    w.Form2->SpeedButton5->click();
    EXPECT_TRUE(w.Form2->CheckBox2->isChecked());
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_TRUE(w.StatusMessage->text().startsWith(where + QString::fromUtf8("podłoga "))) << w.StatusMessage->text().toStdString();
    ASSERT_FALSE(w.Messages().Lines().empty());
    EXPECT_NE(w.Messages().Lines().back().find((where + QString::fromUtf8("podłoga ")).toStdString()), std::string::npos);
    EXPECT_EQ(w.Scene().changed_sectors, std::vector<int>{s});  // outlined for a moment
    const EditorRoom& room = w.Project().room(1);
    EXPECT_EQ(room.sectors[s - 1].floor_shape, w.Form2->Settings().selected_shape);
    EXPECT_EQ(room.tr_sectors[s - 1].floor, 1);
    EXPECT_EQ(w.StatusPanel0->text(), QStringLiteral(" Column:%1 Row:%2").arg(cr.column).arg(cr.row));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();

    QTest::keyClick(w.Panel1, Qt::Key_S, Qt::ControlModifier);
    auto saved = NewProject();
    ASSERT_EQ(OpenProject(path.toStdString(), *saved), OpenResult::Opened);
    EXPECT_EQ(saved->room(1).sectors[s - 1].floor_shape, room.sectors[s - 1].floor_shape);
    EXPECT_EQ(saved->room(1).tr_sectors[s - 1].floor, 1);
    EXPECT_FALSE(w.HasUnsavedChanges());

    QTest::keyClick(w.Panel1, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(room.sectors[s - 1].floor_shape, 0);
    EXPECT_EQ(room.tr_sectors[s - 1].floor, tr_before.floor);
    EXPECT_TRUE(w.HasUnsavedChanges());

    // A picture of the editor as the user sees it: main window, menu bar and tool window.
    w.Form2->PlaceBesideMain();
    QTest::qWait(200);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect both = w.frameGeometry().united(w.Form2->frameGeometry());
    const QImage picture = shot.copy(both);
    EXPECT_TRUE(picture.save(QStringLiteral("main_window.png")));
    EXPECT_GT(CountColour(picture, qRgb(0, 255, 0)), 300);  // the room in the panel
    prompts.answer = Answer::No;
}

}  // namespace
}  // namespace vm::shell
