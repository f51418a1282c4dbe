// The texture window, the tool window's previews and the texture refresh after a base level
// was read (run under xvfb-run: the texture set needs the 3D panel's GL context).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <vector>

#include "level/level_file.h"
#include "shell/main_window.h"
#include "shell/prompts.h"
#include "shell/room_dialog.h"
#include "shell/spin_edit.h"
#include "shell/texture_window.h"
#include "shell/tool_window.h"
#include "shell/view_panel.h"
#include "support/temp_dir.h"
#include "textures/texture_level.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::shell {
namespace {

// Textures 1..7: 64 × 32, 64 × 64, 64 × 32, 64 × 32, 64 × 32, 64 × 16, 40 × 20.
void FillLevel(TrLevel& level) {
    test::FillTextureLevel(level, 2);
    test::AddRectTexture(level, 0, 0, 0, 64, 32);
    test::AddRectTexture(level, 1, 64, 64, 64, 64);
    test::AddRectTexture(level, 0, 0, 32, 64, 32);
    test::AddRectTexture(level, 0, 0, 64, 64, 32);
    test::AddRectTexture(level, 0, 0, 96, 64, 32);
    test::AddRectTexture(level, 0, 128, 0, 64, 16);
    test::AddRectTexture(level, 0, 10, 200, 40, 20);
}

void MoveOver(QWidget* image, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, y), image->mapToGlobal(QPointF(20, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &move);
}

bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

TEST(TextureWindow, FillsThreeColumnsAndChoosesTheFirst64x64) {
    TForm1 w;
    FillLevel(w.Level());
    w.AfterBaseLevelRead();
    TForm8& f = *w.Form8;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEKSTURY"));
    EXPECT_EQ(f.strips[0].count, 1);
    EXPECT_EQ(f.strips[1].count, 4);
    EXPECT_EQ(f.strips[2].count, 1);
    EXPECT_EQ(f.hovered_texture, 2);
    EXPECT_EQ(f.hovered_tile, 1);
    // Tiles at one and a half times their size, one tile per scroll step.
    EXPECT_EQ(f.Image[0]->size(), QSize(96, 96));
    EXPECT_EQ(f.Image[1]->size(), QSize(96, 4 * 48));
    EXPECT_EQ(f.Image[2]->size(), QSize(96, 24));
    EXPECT_EQ(f.ScrollBox[1]->verticalScrollBar()->singleStep(), 48);
    EXPECT_EQ(f.ScrollBox[2]->verticalScrollBar()->singleStep(), 24);
    EXPECT_EQ(f.SizeLabel[1]->text(), QStringLiteral("64x32"));
}

TEST(TextureWindow, HoverNamesTheTileAndKeysHandItOn) {
    TForm1 w;
    FillLevel(w.Level());
    w.AfterBaseLevelRead();
    TForm8& f = *w.Form8;
    QSignalSpy chosen(&f, &TForm8::textureChosen);

    // Before the mouse was over any column, 1 changes nothing.
    const int spin1 = w.Form2->TextureSpin(1);
    QTest::keyClick(&f, Qt::Key_1);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(w.Form2->TextureSpin(1), spin1);

    // The third tile of the 64 × 32 column shows texture 4.
    MoveOver(f.Image[1], 2 * 48 + 10);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEXTURA# 4"));
    EXPECT_EQ(f.hovered_tile, 3);
    EXPECT_EQ(f.hovered_tile_height, 32);
    QTest::keyClick(&f, Qt::Key_3);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 3);
    EXPECT_EQ(chosen.at(0).at(1).toInt(), 4);
    // The key sets the tool window's third texture field, which the next click lays.
    EXPECT_EQ(w.Form2->TextureSpin(3), 4);
    EXPECT_EQ(w.Form2->Settings().ceiling_texture, 4);
    QTest::keyClick(&f, Qt::Key_5);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(w.Form2->TextureSpin(3), 4);

    MoveOver(f.Image[0], 5);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEXTURE# 2"));
    MoveOver(f.Image[2], 23);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEXTURA# 6"));
    QTest::keyClick(&f, Qt::Key_4);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 4);
    EXPECT_EQ(chosen.at(1).at(1).toInt(), 6);
    EXPECT_EQ(w.Form2->TextureSpin(4), 6);

    // A new level resets the choice but not the column last pointed at.
    w.AfterBaseLevelRead();
    EXPECT_EQ(f.hovered_texture, 2);
    EXPECT_EQ(f.hovered_tile_height, 16);
}

TEST(TextureWindow, OtherSizesGoIntoTheFourthColumnAndKeysTakeThem) {
    TForm1 w;
    // Textures 1..4: 40 × 20, 64 × 64, 32 × 32, a 64 × 48 triangle.
    test::FillTextureLevel(w.Level(), 2);
    test::AddRectTexture(w.Level(), 0, 10, 200, 40, 20);
    test::AddRectTexture(w.Level(), 1, 64, 64, 64, 64);
    test::AddRectTexture(w.Level(), 0, 128, 0, 32, 32);
    const int triangle[4][2] = {{0, 100}, {63, 100}, {63, 147}, {0, 0}};
    test::AddObjectTexture(w.Level(), 0, triangle);
    w.AfterBaseLevelRead();
    TForm8& f = *w.Form8;
    EXPECT_EQ(f.SizeLabel[TForm8::kOtherColumn]->text(), QStringLiteral("Inne"));
    ASSERT_EQ(f.other.tiles.size(), 3u);
    EXPECT_EQ(f.other.tiles[0].number, 1);
    EXPECT_EQ(f.other.tiles[1].number, 3);
    EXPECT_EQ(f.other.tiles[2].number, 4);
    // 64 wide, each at its own height, shown at one and a half times.
    EXPECT_EQ(f.other.image.width, 64);
    EXPECT_EQ(f.other.image.height, 20 + 32 + 48);
    EXPECT_EQ(f.Image[TForm8::kOtherColumn]->size(), QSize(96, 150));
    // The first tile is the 40 × 20 texture stretched: its left and right texels at the ends.
    EXPECT_EQ(f.other.image.pixels[0], test::AtlasTexel(10, 200));
    EXPECT_EQ(f.other.image.pixels[63], test::AtlasTexel(10 + 63 * 40 / 64, 200));
    EXPECT_EQ(f.other.image.pixels[5 * 64 + 32], test::AtlasTexel(10 + 32 * 40 / 64, 205));

    QSignalSpy chosen(&f, &TForm8::textureChosen);
    MoveOver(f.Image[TForm8::kOtherColumn], (20 + 5) * 3 / 2);  // the second tile, texture 3
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEXTURA# 3"));
    EXPECT_EQ(f.hovered_tile, 2);
    EXPECT_EQ(f.hovered_tile_height, 32);
    QTest::keyClick(&f, Qt::Key_2);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(w.Form2->TextureSpin(2), 3);
    MoveOver(f.Image[TForm8::kOtherColumn], (20 + 32 + 40) * 3 / 2);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEXTURA# 4"));
    QTest::keyClick(&f, Qt::Key_1);
    EXPECT_EQ(w.Form2->TextureSpin(1), 4);
    // Below the last tile nothing changes.
    MoveOver(f.Image[TForm8::kOtherColumn], 149);
    EXPECT_EQ(f.hovered_texture, 4);
    // The 64 × 32 and 64 × 16 columns hold nothing and say so.
    EXPECT_EQ(f.strips[1].count, 0);
    EXPECT_EQ(f.Image[1]->size(), QSize(96, 72));
}

TEST(TextureWindow, SaysHowManyTexturesALongColumnLeavesOut) {
    TForm1 w;
    test::FillTextureLevel(w.Level(), 1);
    for (int i = 0; i < 1001; ++i) test::AddRectTexture(w.Level(), 0, 0, (i % 16) * 16, 64, 16);
    w.AfterBaseLevelRead();
    EXPECT_EQ(w.Form8->strips[2].count, 999);
    EXPECT_EQ(w.Form8->SizeLabel[2]->text(), QStringLiteral("64x16 (pominięto 2)"));
    // No 64 × 64 and no 64 × 32 texture: the first of the 64 × 16 column.
    EXPECT_EQ(w.Form8->hovered_texture, 1);
}

// The mouse over atlas pixel (x, y) of the pages view, or a click there.
void OverPage(TForm8& f, int x, int y) {
    const QPointF at((x + 0.5) * TForm8::kPageScale, (y + 0.5) * TForm8::kPageScale);
    QMouseEvent move(QEvent::MouseMove, at, f.PagesImage->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.PagesImage, &move);
}
void ClickPage(TForm8& f, int x, int y, Qt::MouseButton button) {
    // Whole screen pixels inside atlas pixel (x, y), whatever the scale.
    const int k = TForm8::kPageScale;
    QTest::mouseClick(f.PagesImage, button, Qt::NoModifier, QPoint(x * k + k / 2, y * k + k / 2));
}

TEST(TextureWindow, PagesViewNamesTheTextureUnderTheMouseAndHandsItOn) {
    TForm1 w;
    FillLevel(w.Level());
    test::AddRectTexture(w.Level(), 0, 4, 4, 16, 16);  // 8: inside texture 1
    w.AfterBaseLevelRead();
    TForm8& f = *w.Form8;
    // Two pages one under the other at the view's scale, each texture's area known.
    EXPECT_EQ(f.PagesImage->size(), QSize(256 * TForm8::kPageScale, 2 * 256 * TForm8::kPageScale));
    ASSERT_EQ(f.areas.size(), 8u);
    EXPECT_EQ(f.PagesLabel->text(), QStringLiteral("Strony"));
    QSignalSpy chosen(&f, &TForm8::textureChosen);

    OverPage(f, 10 + 39, 200 + 19);  // the last pixel of texture 7, 40 × 20
    EXPECT_EQ(f.PagesLabel->text(), QStringLiteral("Tekstura 7: 40×20, strona 0"));
    EXPECT_EQ(f.PagesImage->toolTip(), f.PagesLabel->text());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TEXTURA# 7"));
    EXPECT_EQ(f.hovered_column, TForm8::kPagesColumn);
    QTest::keyClick(&f, Qt::Key_4);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 4);
    EXPECT_EQ(chosen.at(0).at(1).toInt(), 7);
    EXPECT_EQ(w.Form2->TextureSpin(4), 7);

    // Overlapping textures: the smaller one; beside it the larger one.
    OverPage(f, 10, 10);
    EXPECT_EQ(f.hovered_texture, 8);
    EXPECT_EQ(f.PagesLabel->text(), QStringLiteral("Tekstura 8: 16×16, strona 0"));
    OverPage(f, 30, 10);
    EXPECT_EQ(f.hovered_texture, 1);
    // Between textures the last one pointed at stays, as in the columns.
    OverPage(f, 250, 250);
    EXPECT_EQ(f.hovered_texture, 1);
    QTest::keyClick(&f, Qt::Key_2);
    EXPECT_EQ(w.Form2->TextureSpin(2), 1);

    // A left click gives the floor, a right click the floor wall; the second page lies below the first.
    ClickPage(f, 64 + 10, 256 + 64 + 10, Qt::LeftButton);
    EXPECT_EQ(w.Form2->TextureSpin(1), 2);
    EXPECT_EQ(w.Form2->Settings().floor_texture, 2);
    EXPECT_EQ(f.PagesLabel->text(), QStringLiteral("Tekstura 2: 64×64, strona 1"));
    ClickPage(f, 128 + 63, 15, Qt::RightButton);
    EXPECT_EQ(w.Form2->TextureSpin(2), 6);
    EXPECT_EQ(w.Form2->Settings().floor_wall_texture, 6);
    const int spins_before = int(chosen.count());
    ClickPage(f, 10, 10, Qt::MiddleButton);  // no slot of its own
    ClickPage(f, 250, 250, Qt::LeftButton);  // no texture there
    EXPECT_EQ(chosen.count(), spins_before);
    EXPECT_EQ(w.Form2->TextureSpin(1), 2);

    // A failed read (which leaves the record cleared) empties the view.
    ClearLevel(w.Level());
    w.AfterBaseLevelFailed();
    EXPECT_TRUE(f.areas.empty());
    EXPECT_EQ(f.default_texture, 0);
}

TEST(TextureWindow, NewRoomsStartWithTheNeutralTexture) {
    TForm1 w;
    FillLevel(w.Level());
    test::AddRectTexture(w.Level(), 1, 0, 0, 32, 32);  // 8: square, used by the rooms
    TrRoom& room = w.Level().rooms[w.Level().num_rooms++];
    for (int i = 0; i < 3; ++i) room.rectangles[room.num_rectangles++].texture = 7;
    room.rectangles[room.num_rectangles++].texture = 0;  // texture 1, not square
    w.AfterBaseLevelRead();
    EXPECT_EQ(w.Form8->default_texture, 8);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.Form2->TextureSpin(k), 8) << k;

    // "Dodaj": the dialog offers texture 8 in its four fields, and the room takes it.
    TForm3* d = w.Form2->Form3;
    d->SpinEdit6->setValue(1);
    int shown_floor = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!d->isVisible()) return;
        poll.stop();
        shown_floor = d->SpinEdit6->value();
        d->Button1->click();
    });
    poll.start(10);
    w.Form2->AddRoomClick();
    EXPECT_EQ(shown_floor, 8);
    ASSERT_EQ(w.Project().room_count, 1);
    const EditorRoom& added = w.Project().room(1);
    EXPECT_EQ(added.default_floor_texture, 7);
    EXPECT_EQ(added.default_ceiling_texture, 7);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(added.default_floor_wall_texture[s], 7) << s;
}

TEST(TexturePreview, ClampsToTheCountAndShowsBlankForZero) {
    auto level = NewLevel();
    QLabel image;
    // No base level yet: nothing happens.
    EXPECT_EQ(TexturePreview(*level, 12, &image), 12);
    EXPECT_TRUE(image.pixmap().isNull());

    FillLevel(*level);
    EXPECT_EQ(TexturePreview(*level, 4000, &image), 7);
    const QImage shown = image.pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(64, 64));
    EXPECT_EQ(shown, TexturePreviewImage(*level, 7).convertToFormat(shown.format()));
    EXPECT_FALSE(AllBlack(shown));
    EXPECT_TRUE(image.hasScaledContents());

    EXPECT_EQ(TexturePreview(*level, 0, &image), 0);
    EXPECT_TRUE(AllBlack(image.pixmap().toImage()));
    EXPECT_EQ(image.pixmap().size(), QSize(64, 64));
}

TEST(TexturePreview, StretchesTheCutTextureWithThePalette) {
    auto level = NewLevel();
    FillLevel(*level);
    // Texture 7: 40 × 20 at (10, 200) of page 0.
    const QImage p = TexturePreviewImage(*level, 7);
    const uint8_t i = test::AtlasTexel(10, 200);
    const QRgb want = qRgb(level->palette[i * 3] * 4, level->palette[i * 3 + 1] * 4, level->palette[i * 3 + 2] * 4);
    // The preview is 16-bit: compare at 5 bits per channel.
    EXPECT_EQ(qRed(p.pixel(0, 0)) >> 3, qRed(want) >> 3);
    EXPECT_EQ(qGreen(p.pixel(0, 0)) >> 3, qGreen(want) >> 3);
    EXPECT_EQ(qBlue(p.pixel(0, 0)) >> 3, qBlue(want) >> 3);
}

TEST(TextureWindow, TheTextureSetFollowsThePanelsContext) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TForm1 w;
    ASSERT_TRUE(w.PanelHasGL());
    FillLevel(w.Level());
    // Read before the panel has a context: the set is made once it has one.
    w.AfterBaseLevelRead();
    EXPECT_FALSE(w.Scene().textures_loaded);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.Viewport().context_ready);
    QTRY_VERIFY(w.Scene().textures_loaded);
}

// Answers "Otwórz Bazowy" with a file and records the messages shown.
class BasePrompts : public Prompts {
public:
    BasePrompts() { SetPrompts(this); }
    ~BasePrompts() override { SetPrompts(nullptr); }
    void Message(QWidget*, const QString&, const QString& text) override { messages << text; }
    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    Answer AskOkCancel(QWidget*, const QString&, const QString&) override { return Answer::Ok; }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return file; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList messages;
    QString file;
};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(TextureWindow, AFailedBaseReadClearsTheWindowPreviewsAndSet) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    test::TempDir dir;
    auto good = NewLevel();
    FillLevel(*good);
    good->version = kVersionTr1;
    const std::vector<uint8_t> bytes = EncodeLevel(*good, kKindTr1, "good.phd");
    const std::string good_path = dir.file("good.phd");
    WriteBytes(good_path, bytes);
    // Cut short after the texture pages: the read has the kind and pages, but no object textures.
    const std::string cut_path = dir.file("cut.phd");
    WriteBytes(cut_path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8 + 2 * 65536 + 10));
    std::vector<uint8_t> unknown = bytes;
    unknown[0] = 0x77;  // no version of any kind
    const std::string unknown_path = dir.file("unknown.phd");
    WriteBytes(unknown_path, unknown);

    BasePrompts prompts;
    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.Viewport().context_ready);
    for (const std::string& bad : {cut_path, unknown_path}) {
        SCOPED_TRACE(bad);
        prompts.messages.clear();
        prompts.file = QString::fromStdString(good_path);
        w.OpenBase1Click();
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
        EXPECT_TRUE(w.Scene().textures_loaded);
        EXPECT_EQ(w.Form8->strips[1].count, 4);
        EXPECT_FALSE(w.Form2->TexturePreview(1)->pixmap().isNull());
        EXPECT_EQ(w.StatusMessage->text(), QString::fromUtf8("Poziom bazowy good.phd: 7 tekstur"));

        prompts.file = QString::fromStdString(bad);
        w.OpenBase1Click();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].contains(prompts.file)) << prompts.messages[0].toStdString();
        // Nothing of the previous level stays: not in the record, the windows or the GL set.
        EXPECT_EQ(w.Level().kind, 0);
        EXPECT_TRUE(w.Session().last_base_level.empty());
        for (const auto& strip : w.Form8->strips) EXPECT_EQ(strip.count, 0);
        EXPECT_TRUE(w.Form8->other.tiles.empty());
        EXPECT_EQ(w.Form8->hovered_texture, 0);
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(w.Form2->TexturePreview(k)->pixmap().isNull()) << k;
        EXPECT_FALSE(w.Scene().textures_loaded);
        EXPECT_EQ(w.StatusMessage->text(), QString::fromUtf8("Brak poziomu bazowego: brak tekstur"));
        // A texture number typed now is kept as typed, not cut to the old level's count of 0.
        w.Form2->SetTextureSpin(1, 5);
        EXPECT_EQ(w.Form2->TextureSpin(1), 5);
    }
}

TEST(TextureWindow, CtrlTShowsIt) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    EXPECT_FALSE(w.Form8->isVisible());
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(w.Form8->isVisible());
    EXPECT_EQ(w.Form8->windowTitle(), QStringLiteral("TEKSTURY"));
}

// Keys typed into a field of the tool window stay in the field while the mouse rests over a tile,
// even when the window manager gives the keyboard to the window under the mouse; 1-4 hand the
// tile on once the keyboard is out of the field (a click on the tiles) or elsewhere.
TEST(TextureWindow, KeysTypedIntoAFieldStayThereWhileTheMouseIsOverATile) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TForm1 w;
    FillLevel(w.Level());
    w.AfterBaseLevelRead();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.ShowToolWindow();
    w.ShowTextureWindow();
    TForm8& f = *w.Form8;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QSignalSpy chosen(&f, &TForm8::textureChosen);
    const int wall = w.Form2->TextureSpin(2);

    // The floor field has the keyboard, its number selected to be typed over.
    w.Form2->activateWindow();
    QTRY_VERIFY(w.Form2->isActiveWindow());
    w.Form2->SpinEdit1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Form2->SpinEdit1));
    w.Form2->SpinEdit1->selectAll();

    // The mouse comes to rest over the third 64 x 32 tile (texture 4).
    const QPoint over = f.Image[1]->mapToGlobal(QPoint(20, 2 * 48 + 10));
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    MoveOver(f.Image[1], 2 * 48 + 10);
    ASSERT_EQ(f.hovered_texture, 4);
    // A window manager whose focus follows the mouse gives the window under it the keyboard.
    f.activateWindow();
    QTest::qWait(200);

    // "3" typed where the keyboard is goes into the floor field, no tile is handed on.
    QTest::keyClicks(nullptr, QStringLiteral("3"));
    EXPECT_EQ(w.Form2->TextureSpin(1), 3);
    EXPECT_EQ(w.Form2->TextureSpin(2), wall);
    EXPECT_EQ(chosen.count(), 0);

    // A click on the tiles takes the keyboard out of the field (its 3 kept): 3 hands texture 4 on.
    QTest::mouseClick(f.Image[1], Qt::LeftButton, Qt::NoModifier, QPoint(20, 2 * 48 + 10));
    QTRY_VERIFY(QApplication::focusWidget() != w.Form2->SpinEdit1);
    QTest::keyClicks(nullptr, QStringLiteral("3"));
    EXPECT_EQ(w.Form2->TextureSpin(3), 4);
    EXPECT_EQ(w.Form2->TextureSpin(1), 3);
    EXPECT_EQ(chosen.count(), 1);

    // The keyboard in the main window: 4 hands the tile on while the mouse is over the window, not
    // once the mouse has left it.
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    const QPoint outside = f.frameGeometry().bottomRight() + QPoint(30, 30);
    QCursor::setPos(outside);
    QTRY_COMPARE(QCursor::pos(), outside);
    QTest::keyClicks(nullptr, QStringLiteral("4"));
    EXPECT_EQ(chosen.count(), 1);
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    QTest::keyClicks(nullptr, QStringLiteral("4"));
    EXPECT_EQ(chosen.count(), 2);
    EXPECT_EQ(w.Form2->TextureSpin(4), 4);
}

}  // namespace
}  // namespace vm::shell

int main(int argc, char** argv) {
    vm::shell::UseViewGLFormat();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
