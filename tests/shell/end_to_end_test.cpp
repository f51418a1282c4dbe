// From an empty editor to a built level, only through the windows' controls and clicks on the
// 3D panel (run under xvfb-run): two rooms, a passage between them, a portal view, Save As, and
// the saved project built by vaultmason-cli on a real base level and checked.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QOpenGLWidget>
#include <QProcess>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTest>
#include <QToolButton>
#include <QLineF>
#include <algorithm>
#include <vector>

#include "gl_editor_fixture.h"
#include "project/project_file.h"
#include "support/temp_dir.h"

namespace vm::shell {
namespace {

class EndToEnd : public test::GlEditorTest {
protected:
    void SetUp() override {
        GlEditorTest::SetUp();
        if (IsSkipped()) return;
        base_ = std::string(VM_LEVELS_DIR) + "/TR1_TEST1.PHD";
        if (!QFile::exists(QString::fromStdString(base_))) GTEST_SKIP() << "no " << base_ << " (real levels absent)";
        OpenEditor(600, 500);
    }

    QPoint Find(int s) { return FindPicked(s, 3); }
    void Click(int s, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPoint at = Find(s);
        QTest::mouseMove(panel, at);
        QTest::mouseClick(panel, Qt::LeftButton, mods, at);
    }
    QAction* MenuItem(QMenu* menu, const char* caption) {
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(caption)) return a;
        ADD_FAILURE() << "no menu item " << caption;
        return nullptr;
    }

    std::string base_;
    test::RecordingPrompts prompts;
};

TEST_F(EndToEnd, TwoRoomsWithAPassageAndAViewBuildIntoACheckedLevel) {
    // Two 10 x 10 rooms side by side along X, overlapping by two columns: room 1's wall column 10
    // lies on room 2's column 2, room 2's wall column 1 on room 1's column 9.
    AddRoom(100);
    AddRoom(108);
    ASSERT_EQ(w->Project().room_count, 2);
    LookDown();

    // The passage: shape 0 at height 0 opens the wall sectors, "Pom. z boku" links them to the
    // other room; one click with "Powtórz" 8 does rows 2..9 of the column.
    f->SpeedButton18->click();
    f->SpinEdit12->setValue(8);
    f->SpinEdit14->setValue(1);
    Click(2);  // room 2, column 1, row 2
    f->ListBox2->setCurrentRow(0);
    ASSERT_EQ(w->Project().current_room, 1);
    f->SpinEdit14->setValue(2);
    Click(92);  // room 1, column 10, row 2

    // A portal view in room 1 onto room 2, anchored by Alt+click at column 10, row 5.
    f->ComboBox1->setCurrentIndex(3);  // "Z prawej"
    f->SpinEdit9->setValue(2);
    f->SpinEdit8->setValue(8);
    f->SpinEdit10->setValue(3);
    f->Button1->click();
    f->SpinEdit12->setValue(1);
    Click(95, Qt::AltModifier);
    EXPECT_EQ(w->StatusPanel0->text(), QStringLiteral(" Column:10 Row:5"));

    const EditorProject& p = w->Project();
    for (int row = 2; row <= 9; ++row) {
        const TrSector& t1 = p.room(1).tr_sectors[9 * 10 + row - 1];
        const TrSector& t2 = p.room(2).tr_sectors[row - 1];
        EXPECT_EQ(t1.room_above, 1) << row;
        EXPECT_EQ(t1.floor, 0) << row;
        EXPECT_EQ(t2.room_above, 0) << row;
        EXPECT_EQ(t2.floor, 0) << row;
    }
    EXPECT_EQ(p.room(1).tr_sectors[9 * 10].room_above, kNoRoom);  // row 1 is left a wall
    ASSERT_EQ(p.room(1).num_portal_views, 1);
    EXPECT_EQ(p.room(1).portal_views[0].room, 2);
    EXPECT_EQ(p.room(1).portal_views[0].column, 10);
    EXPECT_EQ(p.room(1).portal_views[0].row, 5);

    // "Zapisz jako" from the File menu.
    vm::test::TempDir dir;
    const QString saved = QString::fromStdString(dir.file("two_rooms.vlt"));
    prompts.file_to_choose = saved;
    QAction* save_as = MenuItem(w->File1, "Zapisz &jako");
    ASSERT_NE(save_as, nullptr);
    save_as->trigger();
    ASSERT_TRUE(QFile::exists(saved)) << prompts.messages.join(QLatin1Char('\n')).toStdString();

    const QString level = QString::fromStdString(dir.file("two_rooms.phd"));
    QProcess cli;
    cli.start(QStringLiteral(VM_BIN_DIR "/vaultmason-cli"),
              {QStringLiteral("build"), saved, QStringLiteral("--base"), QString::fromStdString(base_),
               QStringLiteral("-o"), level});
    ASSERT_TRUE(cli.waitForFinished(120000));
    const std::string out = cli.readAllStandardOutput().toStdString() + cli.readAllStandardError().toStdString();
    EXPECT_EQ(cli.exitCode(), 0) << out;
    EXPECT_NE(out.find("check: every cross-reference is valid"), std::string::npos) << out;
    EXPECT_TRUE(QFile::exists(level)) << out;
}

}  // namespace
}  // namespace vm::shell
