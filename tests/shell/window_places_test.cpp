// The windows open where they were when the editor last ended, never over the main window's menu
// bar, and the first window is wide enough for the status bar (run under xvfb-run).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "gl_editor_fixture.h"
#include "project/editing.h"
#include "shell/help_windows.h"
#include "shell/texture_window.h"
#include "shell/merge_extract_dialogs.h"
#include "shell/room_dialog.h"
#include "shell/status_label.h"
#include "shell/tool_window.h"
#include "support/temp_dir.h"

namespace vm::shell {
namespace {

QRect Global(const PlaceRect& r) { return {r.x, r.y, r.width, r.height}; }

class WindowPlacesTest : public test::GlEditorTest {
protected:
    void SetUp() override {
        GlEditorTest::SetUp();
        if (IsSkipped()) return;
        screen = QGuiApplication::primaryScreen()->availableGeometry();
    }
    // An editor started as the program starts: the saved places first, then shown.
    std::unique_ptr<TForm1> Start(const std::string& file) {
        auto w = std::make_unique<TForm1>();
        w->RestoreWindowPlaces(ReadWindowPlaces(file));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // Ended as the program ends: closed, then the places written.
    void Quit(std::unique_ptr<TForm1> w, const std::string& file) {
        EXPECT_TRUE(w->close());
        WriteWindowPlaces(file, w->CurrentWindowPlaces());
    }
    vm::test::TempDir dir;
    QRect screen;
};

TEST_F(WindowPlacesTest, StartMoveQuitStartAgainKeepsThePlaces) {
    const std::string file = dir.file("config/windows.cnf");
    auto w = Start(file);
    // First start: the defaults, the tool window shown beside the main window.
    EXPECT_EQ(w->size(), QSize(TForm1::kDefaultWidth, TForm1::kDefaultHeight));
    QTRY_VERIFY(w->Form2->isVisible());
    EXPECT_FALSE(w->Form8->isVisible());
    // The user moves and resizes them, opens the textures and the solid mode, hides the tool window.
    w->move(40, 60);
    w->resize(640, 470);
    w->ShowTextureWindow();
    w->Form8->move(300, 200);
    w->Form2->RadioButton4->click();
    w->Form2->hide();
    QTRY_COMPARE(w->pos(), QPoint(40, 60));
    QTRY_COMPARE(w->Form8->pos(), QPoint(300, 200));
    Quit(std::move(w), file);

    w = Start(file);
    QTRY_COMPARE(w->pos(), QPoint(40, 60));
    EXPECT_EQ(w->size(), QSize(640, 470));
    QTRY_VERIFY(w->Form8->isVisible());
    QTRY_COMPARE(w->Form8->pos(), QPoint(300, 200));
    EXPECT_FALSE(w->Form2->isVisible());
    EXPECT_TRUE(w->Form2->RadioButton4->isChecked());
    // The hidden tool window comes back at its own place when asked for.
    const QPoint tool_was = QPoint(ReadWindowPlaces(file).tool.rect.x, ReadWindowPlaces(file).tool.rect.y);
    w->ShowToolWindow();
    QTRY_VERIFY(w->Form2->isVisible());
    EXPECT_EQ(w->Form2->pos(), tool_was);
    // Maximized: the state is kept, and the normal place under it.
    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    Quit(std::move(w), file);
    const WindowPlaces saved = ReadWindowPlaces(file);
    EXPECT_TRUE(saved.tool.shown);
    EXPECT_EQ(saved.main_state, MainWindowState::kMaximized);
    EXPECT_EQ(Global(saved.main.rect), QRect(40, 60, 640, 470));
    w = Start(file);
    QTRY_VERIFY(w->isMaximized());
    Quit(std::move(w), file);
}

TEST_F(WindowPlacesTest, BrokenOrOffScreenPlacesOpenOnTheScreen) {
    const std::string file = dir.file("windows.cnf");
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"off every screen", "main=90000,-90000,700,480\ntool=-90000,5,204,429,shown\ntexture=90000,90000,568,442,shown\n"},
        {"larger than the screen", "main=-10,-10,99999,99999\n"},
        {"garbage", std::string("main=1,2\n\xff\xfe") + '\0' + "tool=,,,,\ntexture=a,b,c,d,shown\nview_mode=9\n"},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        auto w = Start(file);
        QTRY_VERIFY(w->Form2->isVisible());
        for (QWidget* window : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(w->Form2),
                                static_cast<QWidget*>(w->Form8)}) {
            if (!window->isVisible()) continue;
            EXPECT_TRUE(screen.contains(QRect(window->pos(), window->size()))) << c.what << ": " << window->windowTitle().toStdString();
        }
        Quit(std::move(w), file);
    }
}

// The tool window comes back at the size it was left at (within the screen), and Ctrl+T shows and
// hides the texture window.
TEST_F(WindowPlacesTest, TheToolWindowKeepsItsSizeAndCtrlTTogglesTheTextures) {
    const std::string file = dir.file("windows.cnf");
    const int tool_h = std::min(1000, screen.height()), tool_w = std::min(475, screen.width());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "main=0,0,800,520\ntool=" << screen.x() << "," << screen.y() << ",475,1000,shown\ntexture=" << screen.x()
        << "," << screen.y() << ",782,442,shown\n";
    auto w = Start(file);
    QTRY_VERIFY(w->Form2->isVisible());
    EXPECT_EQ(w->Form2->size(), QSize(tool_w, tool_h));
    QTRY_VERIFY(w->Form8->isVisible());
    w->ToggleTextureWindow();
    EXPECT_FALSE(w->Form8->isVisible());
    w->ToggleTextureWindow();
    EXPECT_TRUE(w->Form8->isVisible());
    Quit(std::move(w), file);
}

// F1 opens as large as its text (within the screen), and the new-room dialog at the size the user
// left it at.
TEST_F(WindowPlacesTest, F1FitsItsTextAndTheRoomDialogKeepsItsSize) {
    const std::string file = dir.file("windows.cnf");
    auto w = Start(file);
    QSize memo_room, memo_text;
    bool scrolls_across = true;
    QTimer::singleShot(0, w->Form6, [&] {
        QTRY_VERIFY(w->Form6->isVisible());
        QPlainTextEdit* memo = w->Form6->Memo1;
        scrolls_across = memo->horizontalScrollBar()->maximum() > 0;
        memo_room = memo->size();
        w->Form6->accept();
    });
    w->KeyGuide1Click();
    EXPECT_FALSE(memo_room.isEmpty());
    EXPECT_TRUE(screen.width() < 900 || !scrolls_across) << memo_room.width();
    // As tall as the screen lets it be (the guide is longer than any screen here).
    EXPECT_TRUE(screen.height() < 600 || memo_room.height() > screen.height() / 2) << memo_room.height();
    EXPECT_LE(w->Form6->width(), screen.width());
    EXPECT_LE(w->Form6->height(), screen.height());

    TForm3* d = w->Form2->Form3;
    QSize first, again;
    QTimer::singleShot(0, d, [&] {
        QTRY_VERIFY(d->isVisible());
        first = d->size();
        d->resize(first + QSize(60, 40));  // the user makes it larger
        d->reject();
    });
    w->Form2->AddRoomClick();
    QTimer::singleShot(0, d, [&] {
        QTRY_VERIFY(d->isVisible());
        again = d->size();
        d->reject();
    });
    w->Form2->AddRoomClick();
    EXPECT_EQ(again, first + QSize(60, 40));
    Quit(std::move(w), file);
}

// The room dialog's size is kept in windows.cnf: it opens at the size the user left it at in the
// last start, never smaller than its fields need nor larger than the screen.
TEST_F(WindowPlacesTest, TheRoomDialogKeepsItsSizeAcrossStarts) {
    const std::string file = dir.file("windows.cnf");
    TForm3* d = nullptr;
    // The size the dialog opens at for "Dodaj" (closed again at once); `resize_by` then enlarges it.
    auto open_room_dialog = [&](TForm1& w, QSize resize_by) {
        d = w.Form2->Form3;
        QSize shown;
        QTimer::singleShot(0, d, [&] {
            QTRY_VERIFY(d->isVisible());
            shown = d->size();
            if (!resize_by.isEmpty()) d->resize(shown + resize_by);
            d->reject();
        });
        w.Form2->AddRoomClick();
        return shown;
    };
    auto w = Start(file);
    const QSize first = open_room_dialog(*w, QSize(60, 40));
    ASSERT_FALSE(first.isEmpty());
    const QSize least = d->minimumSize();
    Quit(std::move(w), file);
    EXPECT_EQ(ReadWindowPlaces(file).room_dialog, (WindowSize{true, first.width() + 60, first.height() + 40}));

    w = Start(file);
    EXPECT_EQ(open_room_dialog(*w, {}), first + QSize(60, 40));
    Quit(std::move(w), file);

    // A kept size below what the fields need opens at their least; one past the screen at the screen.
    std::ofstream(file) << "room_dialog=10,10\n";
    w = Start(file);
    EXPECT_EQ(open_room_dialog(*w, {}), least);
    Quit(std::move(w), file);
    std::ofstream(file) << "room_dialog=90000,90000\n";
    w = Start(file);
    const QSize huge = open_room_dialog(*w, {});
    EXPECT_LE(huge.width(), screen.width());
    EXPECT_LE(huge.height(), screen.height());
    EXPECT_GT(huge.width(), first.width());
    Quit(std::move(w), file);
}

TEST_F(WindowPlacesTest, TextureAndHelpWindowsNeverOverTheMenuBar) {
    const std::string file = dir.file("windows.cnf");
    // Saved over the menu bar, and with no place saved (beside the tool window, which does not fit).
    for (const char* text : {"main=0,0,800,520\ntexture=0,0,568,442,shown\n", "main=0,0,800,520\n"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        auto w = Start(file);
        w->ShowTextureWindow();
        QTRY_VERIFY(w->Form8->isVisible());
        const QRect bar = Global(w->MenuBarPlace());
        EXPECT_EQ(bar.topLeft(), w->mapToGlobal(w->menuBar()->geometry().topLeft()));
        EXPECT_FALSE(QRect(w->Form8->pos(), w->Form8->size()).intersects(bar)) << text;
        EXPECT_TRUE(screen.contains(QRect(w->Form8->pos(), w->Form8->size()))) << text;
        EXPECT_FALSE(QRect(w->Form8->pos(), w->Form8->size()).intersects(w->Form2->frameGeometry())) << text;
        // F1's key guide and the information window open centred over the main window, below its menu bar.
        for (QDialog* d : {static_cast<QDialog*>(w->Form6), static_cast<QDialog*>(w->Form5)}) {
            QRect shown;
            QTimer::singleShot(0, d, [d, &shown] {
                QTRY_VERIFY(d->isVisible());
                shown = QRect(d->pos(), d->size());
                d->accept();
            });
            if (d == w->Form6) w->KeyGuide1Click();
            else w->About1Click();
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_FALSE(shown.intersects(bar)) << d->windowTitle().toStdString();
            EXPECT_LE(std::abs(shown.center().x() - w->frameGeometry().center().x()), 1);
        }
        // So do the room dialogs of the tool window ("Dodaj", "Wydziel", "Dołącz"), left unanswered.
        const std::pair<QDialog*, std::function<void()>> rooms[] = {
            {w->Form2->Form3, [&] { w->Form2->AddRoomClick(); }},
            {w->Form2->Form11, [&] { w->Form2->ExtractClick(); }},
            {w->Form2->Form10, [&] { w->Form2->MergeClick(); }},
        };
        for (const auto& [d, open] : rooms) {
            QRect shown;
            QTimer::singleShot(0, d, [d, &shown] {
                QTRY_VERIFY(d->isVisible());
                shown = QRect(d->pos(), d->size());
                d->reject();
            });
            open();
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_FALSE(shown.intersects(bar)) << d->windowTitle().toStdString();
        }
        EXPECT_EQ(w->Project().room_count, 0);
        Quit(std::move(w), file);
    }
}

// At the default width the four status panels show their usual texts whole.
TEST_F(WindowPlacesTest, DefaultWidthShowsTheStatusTextsWhole) {
    auto w = Start(dir.file("none.cnf"));
    w->StatusPanel0->setText(QString::fromStdString(SectorStatusText(20, 400)));
    w->StatusPanel1->setText(QStringLiteral("Dimension:20x20x20"));
    w->StatusPanel2->setText(QString::fromUtf8("Lara: pom. 12 K20 R20 315°"));
    w->ShowStatusMessage(QString::fromUtf8("Poziom bazowy TR1_TEST1.PHD: 1234 tekstur"));
    QCoreApplication::processEvents();
    for (QLabel* panel : {w->StatusPanel0, w->StatusPanel1, w->StatusPanel2, w->StatusMessage}) {
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->margin();
        EXPECT_GE(panel->contentsRect().width(), needed) << panel->text().toStdString();
    }
}

// At the first width the base level's text stands whole beside the problem counts, and a text
// too long for its panel is cut with "…", whole on hover and in "Komunikaty".
TEST_F(WindowPlacesTest, TheFirstWidthShowsTheBaseLevelTextBesideTheProblemCounts) {
    auto w = Start(dir.file("none.cnf"));
    ASSERT_EQ(w->width(), TForm1::kDefaultWidth);
    // The check of the empty project fills the counts panel.
    QTRY_VERIFY(!w->ProblemCountsPanel->text().isEmpty());
    auto* message = qobject_cast<StatusLabel*>(w->StatusMessage);
    auto* objects = qobject_cast<StatusLabel*>(w->StatusPanel2);
    ASSERT_TRUE(message && objects);
    w->StatusPanel0->setText(QString::fromStdString(SectorStatusText(20, 400)));
    w->StatusPanel1->setText(QStringLiteral("Dimension:20x20x20"));
    const QString base = QString::fromUtf8("Poziom bazowy TR1_TEST1.PHD: 1234 tekstur");
    w->ShowObjects();  // an empty project: no Lara
    ASSERT_EQ(objects->text(), QString::fromUtf8("Brak Lary"));
    w->ShowStatusMessage(base);
    QCoreApplication::processEvents();
    for (QLabel* panel : {w->StatusPanel0, w->StatusPanel1, w->StatusPanel2, w->StatusMessage, w->ProblemCountsPanel}) {
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->margin();
        EXPECT_GE(panel->contentsRect().width(), needed) << panel->text().toStdString();
    }
    EXPECT_EQ(message->ShownText(), base);
    EXPECT_EQ(objects->ShownText(), objects->text());

    const QString longer =
        QString::fromUtf8("Uruchomiono „/home/user/games/tr1/tomb.exe --level /home/user/levels/nowy/poziom.phd”");
    w->ShowStatusMessage(longer);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->StatusMessage->text(), longer);
    EXPECT_EQ(w->StatusMessage->toolTip(), longer);
    const QString shown = message->ShownText();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longer.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(message->fontMetrics().horizontalAdvance(shown), message->contentsRect().width());
    w->ShowMessageLog();
    auto* log = w->MessageLogWindow->findChild<QPlainTextEdit*>(QStringLiteral("MessageLogText"));
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->toPlainText().contains(longer));
    EXPECT_TRUE(log->toPlainText().contains(base));
}

}  // namespace
}  // namespace vm::shell
