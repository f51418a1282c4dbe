// The tool window, its dialogs and its controls driven as a user drives them (offscreen).
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "i18n/translator.h"
#include "level/level_file.h"
#include "project/project_file.h"
#include "project/sector_editing.h"
#include "project/shapes.h"
#include "project/text.h"
#include "shell/list_adapter.h"
#include "shell/main_window.h"
#include "shell/merge_extract_dialogs.h"
#include "shell/room_dialog.h"
#include "shell/shape_glyphs.h"
#include "shell/spin_edit.h"
#include "shell/tool_window.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"
#include "tool_window_fixture.h"
#include "view/scene.h"

namespace vm::shell {
namespace {

using test::App;
using test::RecordingPrompts;
using test::WhenShown;

// Decodes a literal as UTF-8, which the Polish captions need: read as Latin-1, "Bł" would become
// three wrong characters. Tables below that hold a null caption test the pointer before they call
// this.
QString U(const char* s) { return QString::fromUtf8(s); }

class ToolWindow : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        w = std::make_unique<TForm1>();
        f = w->Form2;
    }
    // "Dodaj" through the room dialog; fill changes the dialog before OK.
    void AddRoom(std::function<void(TForm3*)> fill = {}) {
        TForm3* d = f->Form3;
        WhenShown(d, [d, fill] {
            if (fill) fill(d);
            if (d->isVisible()) d->Button1->click();
        });
        f->SpeedButton19->click();
    }
    EditorProject& P() { return w->Project(); }
    void ExpectEveryControlFits();

    // Declared before w on purpose. Members are destroyed in reverse order, so the window goes
    // first and the recording prompts are still installed while it is torn down.
    RecordingPrompts prompts;
    std::unique_ptr<TForm1> w;
    TForm2* f = nullptr;
};

// The signal must carry the value after limiting, not the one asked for: 250 on a 0..200 field
// reports 200 once. Setting 200 again changes nothing, so the count stays at 1.
TEST(SpinEditControl, KeepsToItsRangeAndFiresOnlyOnAChange) {
    App();
    SpinEdit s(0, 200, 5);
    int fired = 0, last = -1;
    QObject::connect(&s, &SpinEdit::valueChanged, [&](int v) { ++fired, last = v; });
    s.setValue(250);
    EXPECT_EQ(s.value(), 200);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(last, 200);
    s.setValue(200);
    EXPECT_EQ(fired, 1);
    s.setValue(-3);
    EXPECT_EQ(s.value(), 0);
    // A typed value outside the range is brought into it when the typing ends.
    QString typed = QStringLiteral("999");
    // The cursor stands after the three typed digits. Intermediate, unlike Invalid, lets the text
    // stay in the field while the user is still typing; fixup then turns 999 into the upper limit,
    // 200.
    int pos = 3;
    EXPECT_EQ(s.validate(typed, pos), QValidator::Intermediate);
    s.fixup(typed);
    EXPECT_EQ(typed, QStringLiteral("200"));

    // Equal minimum and maximum mean no limit at all, not a field stuck on one value. The texture
    // fields of the room dialog rely on this.
    SpinEdit unlimited(0, 0, 1);
    EXPECT_TRUE(unlimited.Unlimited());
    unlimited.setValue(123456);
    EXPECT_EQ(unlimited.value(), 123456);
    unlimited.setValue(-50);
    EXPECT_EQ(unlimited.value(), -50);
}

// The steps of an update have a fixed order. From a, b, c with row 1 selected, "c" goes, row 1
// becomes "Bł", "d" is appended as row 2 and row 2 is selected. Appending before the removal would
// drop "d" and leave "c".
TEST(ListAdapter, RemovesReplacesAppendsAndSelectsWithoutFiringTheListHandler) {
    App();
    QListWidget list;
    int fired = 0;
    // Connected before the list is filled, so the filling is counted too. The current row moves to
    // 1, then 2, then -1, and the count must still be 0: a handler that ran here would take the
    // program's own updates for choices by the user.
    QObject::connect(&list, &QListWidget::currentRowChanged, [&] { ++fired; });
    FillList(&list, {"a", "b", "c"}, 1);
    ListUpdate u;
    u.remove_last = true;
    u.replace_selected = "B\xB3";  // "Bł" in code page 1250
    u.append = {"d"};
    u.select = 2;
    ApplyListUpdate(&list, u);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(list.item(1)->text(), U("Bł"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("d"));
    EXPECT_EQ(list.currentRow(), 2);
    ListUpdate none;
    // -1 clears the selection, which is what a list with nothing chosen needs.
    none.select = -1;
    ApplyListUpdate(&list, none);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(fired, 0);
}

// Each pair is compared once, since b starts after a; n shapes give n(n-1)/2 comparisons. The
// pictures are converted to QImage first because QImage has a comparison by content, which QPixmap
// lacks.
TEST(ShapeGlyphs, EachShapeHasItsOwnPicture) {
    App();
    std::vector<QImage> images;
    for (int k = 0; k < kShapeCount; ++k) images.push_back(ShapeGlyph(k).toImage());
    for (int a = 0; a < kShapeCount; ++a)
        for (int b = a + 1; b < kShapeCount; ++b) EXPECT_NE(images[a], images[b]) << "shapes " << a << " and " << b;
}

TEST_F(ToolWindow, IsAToolWindowOfTheMainWindowPlacedBesideIt) {
    EXPECT_EQ(f->windowTitle(), U("Listwa Narzędziowa"));
    EXPECT_EQ(f->size(), QSize(204, 429));
    EXPECT_EQ(f->parentWidget(), w.get());
    EXPECT_EQ(f->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    w->move(50, 60);
    w->show();
    f->PlaceBesideMain();
    EXPECT_EQ(f->pos(), QPoint(w->frameGeometry().right() + 1, w->frameGeometry().top()));
    // Closed by the user, shown again from the Room menu.
    f->show();
    f->close();
    EXPECT_FALSE(f->isVisible());
    f->show();
    EXPECT_TRUE(f->isVisible());

    const char* pages[] = {"Pomieszczenie", "Edycja", "Tekstury", "Portale", "Obiekty"};
    ASSERT_EQ(f->PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->PageControl1->tabText(i), U(pages[i]));
        EXPECT_FALSE(f->PageControl1->tabToolTip(i).isEmpty());
    }
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
}

// Every control of every page, the scrolling objects page too, lies whole inside the window's
// 204 pixels: a control cut at the right edge cannot be reached. In Polish and in English.
TEST_F(ToolWindow, EveryControlOfEveryPageFitsTheWindowsWidth) { ExpectEveryControlFits(); }

TEST_F(ToolWindow, EveryControlOfEveryPageFitsTheWindowsWidthInEnglish) {
    ASSERT_TRUE(i18n::InstallLanguage(Language::kEnglish));
    w = std::make_unique<TForm1>();  // the windows take their texts as they are made
    f = w->Form2;
    ExpectEveryControlFits();
    // Longer texts would have widened the window past its first 204 pixels.
    EXPECT_EQ(f->width(), 204);
    i18n::InstallLanguage(Language::kPolish);
}

void ToolWindow::ExpectEveryControlFits() {
    w->ShowTriggerPanel();  // the panel's texts as a project shows them
    w->show();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (int page = 0; page < f->PageControl1->count(); ++page) {
        f->PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* shown = f->PageControl1->currentWidget();
        for (QWidget* c : shown->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(shown) || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                                            qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c)))
                continue;
            if (qobject_cast<QAbstractSpinBox*>(c->parentWidget()) || qobject_cast<QComboBox*>(c->parentWidget())) continue;
            const QRect r(c->mapTo(f, QPoint(0, 0)), c->size());
            EXPECT_LE(r.right(), f->width() - 1)
                << f->PageControl1->tabText(page).toStdString() << ": " << c->metaObject()->className() << " \""
                << (qobject_cast<QAbstractButton*>(c) ? qobject_cast<QAbstractButton*>(c)->text().toStdString() : "")
                << "\" at " << r.left() << ".." << r.right();
        }
        // The layout squeezes a control whose text is too long rather than widen the window:
        // every caption is as wide as its text needs.
        for (QWidget* c : shown->findChildren<QWidget*>()) {
            auto* b = qobject_cast<QAbstractButton*>(c);
            auto* l = qobject_cast<QLabel*>(c);
            if (!c->isVisibleTo(shown) || !((b && !b->text().isEmpty()) || (l && !l->wordWrap() && !l->text().isEmpty())))
                continue;
            // A push button's style margins may go (the small buttons are narrower): its text may not.
            const int needs = qobject_cast<QPushButton*>(c)
                                  ? c->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 2
                                  : c->minimumSizeHint().width();
            EXPECT_GE(c->width(), needs)
                << f->PageControl1->tabText(page).toStdString() << ": " << c->metaObject()->className() << " \""
                << (b ? b->text() : l->text()).toStdString() << "\" cut";
        }
        // A wrapped line of a fixed height (the trigger panel's area) holds its text as shown at start.
        for (QLabel* l : shown->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(shown) || !l->wordWrap() || l->minimumHeight() != l->maximumHeight()) continue;
            EXPECT_LE(l->heightForWidth(l->width()), l->height())
                << f->PageControl1->tabText(page).toStdString() << ": \"" << l->text().toStdString() << "\" cut";
        }
    }
}

TEST_F(ToolWindow, EveryFieldHasItsRangeAndStartValue) {
    struct Field {
        const char* name;
        SpinEdit* spin;
        int min, max, start;
    };
    TForm3* d = f->Form3;
    const Field fields[] = {
        {"Poz.X", f->SpinEdit5, 0, 200, 0},          {"Poz.Y", f->SpinEdit6, 1, 62, 1},
        {"Poz.Z", f->SpinEdit7, 0, 200, 0},          {"Sąsiednie", f->SpinEdit11, 0, 128, 0},
        {"Powtórz", f->SpinEdit12, 1, 1000, 1},      {"Podłoga", f->SpinEdit1, 0, 3500, 1},
        {"Ściana podłogi", f->SpinEdit2, 0, 3500, 1}, {"Sufit", f->SpinEdit3, 0, 3500, 1},
        {"Ściana sufitu", f->SpinEdit4, 0, 3500, 1}, {"Pom. powyżej", f->SpinEdit13, 0, 128, 0},
        {"Pom. z boku", f->SpinEdit14, 0, 128, 0},   {"Pom. poniżej", f->SpinEdit15, 0, 128, 0},
        {"Kolumna", f->SpinEdit16, 1, 32, 1},        {"Rząd", f->SpinEdit17, 1, 32, 1},
        {"Pom. #", f->SpinEdit9, 1, 128, 1},         {"Szer.", f->SpinEdit8, 1, 32, 1},
        {"Wys.", f->SpinEdit10, 1, 32, 1},           {"Długość", d->SpinEdit1, 1, 31, 10},
        {"Szerokość", d->SpinEdit2, 1, 31, 10},      {"Pozycja-X", d->SpinEdit10, 0, 200, 100},
        {"Pozycja-Y", d->SpinEdit3, 1, 60, 32},      {"Pozycja-Z", d->SpinEdit11, 0, 200, 100},
        {"Wys. pom. ", d->SpinEdit4, 1, 31, 3},      {"Oświetlenie otoczenia", d->SpinEdit5, 0, 31, 16},
        {"Z pom.", f->Form11->SpinEdit1, 1, 255, 1}, {"Do pom.", f->Form11->SpinEdit2, 1, 255, 1},
    };
    for (const Field& x : fields) {
        SCOPED_TRACE(x.name);
        EXPECT_FALSE(x.spin->Unlimited());
        EXPECT_EQ(x.spin->minimum(), x.min);
        EXPECT_EQ(x.spin->maximum(), x.max);
        EXPECT_EQ(x.spin->value(), x.start);
    }
    for (SpinEdit* texture : {d->SpinEdit6, d->SpinEdit8, d->SpinEdit7, d->SpinEdit9}) {
        EXPECT_TRUE(texture->Unlimited());
        EXPECT_EQ(texture->value(), 1);
    }
    // The ambient also in the game's units, following the field.
    EXPECT_EQ(d->AmbientInGame->text().toStdString(), "w grze 4096 (0 jasno .. 8191 ciemno; 4096: textura bez zmian)");
    d->SpinEdit5->setValue(31);
    EXPECT_EQ(d->AmbientInGame->text().left(13).toStdString(), "w grze 7936 (");
    d->SpinEdit5->setValue(16);

    struct Check {
        QAbstractButton* box;
        const char* caption;
        bool checked;
    };
    const Check checks[] = {
        {f->RadioButton3, "Siatka", true},    {f->RadioButton4, "Pełny", false},
        {f->RadioButton5, "Teksturowany", false}, {f->CheckBox1, "Aktualne", false},
        {f->RadioButton1, "Tył-Przód", true}, {f->RadioButton2, "Lewa-prawa", false},
        {f->CheckBox2, "Kształty", false},    {f->CheckBox3, "Tekstury", true},
        {f->CheckBox4, "Portale", true},      {f->CheckBox5, "Ukryj portal", false},
        {d->CheckBox1, "Woda", false},        {d->CheckBox2, "Niebo", false},
        {d->CheckBox3, "Wiatr/Deszcz", false}, {d->CheckBox4, "Bagno", false},
        {d->CheckBox5, "Przebuduj", false},   {f->SpeedButton5, "", true},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.box->text(), U(c.caption));
        EXPECT_EQ(c.box->isChecked(), c.checked);
    }
    EXPECT_TRUE(d->CheckBox5->isHidden());

    struct Hint {
        QWidget* control;
        const char* caption;
        const char* hint;
    };
    const Hint hints[] = {
        {f->SpeedButton19, "Dodaj", "Dodaj pomieszczenie"},
        {f->SpeedButton20, "Właściw.", "Edytuj właściwości pomieszczenia"},
        {f->SpeedButton21, "Usuń", "Usuń ostatnie pomieszczenie"},
        {f->SpeedButton22, "Klonuj", "Klonuj zaznaczone pomieszczenie"},
        {f->Button4, "Wyśrodkuj widok", "Wyśrodkuj widok na bieżącym pomieszczeniu"},
        {f->Button1, "Dodaj", "Dodaj nowy widok z portalu"},
        {f->Button2, "Zamień", "Zamień aktualny widok z portalu"},
        {f->Button3, "Usuń", "Usuń ostatni widok z portalu"},
        {f->CheckBox1, "Aktualne", "Pokaż tylko zaznaczone pomieszczenie"},
        {f->RadioButton1, "Tył-Przód", "Powtórz rząd"},
        {f->RadioButton2, "Lewa-prawa", "Powtórz kolumnę"},
        {f->ListBox2, nullptr, "Edytuj zaznaczone pomieszczenie"},
        {f->ListBox1, nullptr, "Wybierz widok z portalu"},
        {f->ComboBox1, nullptr, "Gdzie postawić widok z portalu"},
        {f->SpinEdit5, nullptr, "Pozycja X pomieszczenia"},
        {f->SpinEdit6, nullptr, "Pozycja Y pomieszczenia"},
        {f->SpinEdit7, nullptr, "Pozycja Z pomieszczenia"},
        {f->SpinEdit11, nullptr, "Pokaż sąsiednie pomieszczenie."},
        {f->SpinEdit12, nullptr, "Ile do powtórzenia"},
        {f->SpinEdit9, nullptr, "Które pomieszczenie ma pokazać portal"},
        {f->SpinEdit8, nullptr, "szerokość dla widoku z portalu"},
        {f->SpinEdit10, nullptr, "Wysokość lub długość widoku z portalu"},
    };
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.hint);
        if (auto* b = qobject_cast<QAbstractButton*>(h.control); b && h.caption) EXPECT_EQ(b->text(), U(h.caption));
        EXPECT_EQ(h.control->toolTip(), U(h.hint));
    }
    const char* sides[] = {"Z przodu", "Z tyłu", "Z lewej", "Z prawej", "W suficie", "W podłodze"};
    ASSERT_EQ(f->ComboBox1->count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f->ComboBox1->itemText(i), U(sides[i]));
    EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(f->TexturePreview(k)->size(), QSize(73, 66));
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Image%1").arg(k)), f->TexturePreview(k));
    }
    EXPECT_EQ(f->Form3->windowTitle(), U("Dodaj nowe pomieszczenie"));
    EXPECT_EQ(f->Form4->windowTitle(), U("UWAGA !!!"));
    EXPECT_EQ(f->Form10->windowTitle(), U("Łącz pliki Vlt"));
    EXPECT_EQ(f->Form11->windowTitle(), U("Rozpakuj pomieszczenia"));
    const char* directions[] = {"Przodu", "Tyłu", "Lewej", "Prawej", "Góry", "Dołu"};
    ASSERT_EQ(f->Form10->ComboBox1->count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f->Form10->ComboBox1->itemText(i), U(directions[i]));
}

TEST_F(ToolWindow, SettingsFollowTheEditingControls) {
    // The pairs are spelled out because the shape numbers do not follow the button order:
    // SpeedButton9 is shape 8 and SpeedButton18 is shape 0. SpeedButton5 is already down at the
    // start, so its click also shows that pressing the chosen shape again does not release it.
    const std::pair<QToolButton*, int> buttons[] = {
        {f->SpeedButton5, 1},  {f->SpeedButton6, 2},  {f->SpeedButton7, 3},  {f->SpeedButton8, 4},
        {f->SpeedButton9, 8},  {f->SpeedButton13, 7}, {f->SpeedButton14, 6}, {f->SpeedButton15, 5},
        {f->SpeedButton16, 10}, {f->SpeedButton17, 9}, {f->SpeedButton18, 0},
    };
    for (auto [button, shape] : buttons) {
        button->click();
        EXPECT_EQ(f->Settings().selected_shape, shape);
        EXPECT_TRUE(button->isChecked());
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(f->Settings().direction, RunDirection::BackFront);
    f->RadioButton2->click();
    EXPECT_EQ(f->Settings().direction, RunDirection::LeftRight);
    f->SpinEdit12->setValue(7);
    f->CheckBox3->click();
    // 4000 lies above the field's limit, so 3500 must arrive in the settings. Number 2 is the
    // floor wall texture, which goes with SpinEdit2.
    f->SetTextureSpin(2, 4000);
    f->SpinEdit3->setValue(12);
    EXPECT_EQ(f->Settings().repeat_count, 7);
    EXPECT_FALSE(f->Settings().lay_textures);
    EXPECT_EQ(f->Settings().floor_wall_texture, 3500);
    EXPECT_EQ(f->Settings().ceiling_texture, 12);

    // The space key's pick-up puts its values into the controls.
    ClickSettings s = f->Settings();
    s.floor_texture = 5;
    s.room_above = 0;
    s.room_side = 3;
    s.room_below = 0;
    f->SetSettings(s);
    EXPECT_EQ(f->SpinEdit1->value(), 5);
    EXPECT_EQ(f->SpinEdit14->value(), 3);
    EXPECT_EQ(f->Settings().room_side, 3);
    // Here the stored settings are changed in place, through the reference Settings() returns. The
    // controls learn of it when ShowSettings runs.
    f->Settings().ceiling_wall_texture = 44;
    f->Settings().room_above = 2;
    f->Settings().room_side = 0;
    f->ShowSettings();
    EXPECT_EQ(f->SpinEdit4->value(), 44);
    EXPECT_EQ(f->SpinEdit13->value(), 2);
    EXPECT_EQ(f->SpinEdit14->value(), 0);
    // Filling the controls must not trigger the rule that side and above exclude each other. The
    // side field falls from 3 to 0 while the above field rises from 0 to 2, and the 2 has to
    // survive whichever is written first.
    EXPECT_EQ(f->Settings().room_above, 2);
}

// A sector links either to the side or up and down, while above and below may be set together.
// With no room in the project the fields still reach 128, so room numbers such as 4 and 6 are
// accepted here.
TEST_F(ToolWindow, PortalAttributesExcludeEachOther) {
    f->SpinEdit13->setValue(4);
    f->SpinEdit15->setValue(5);
    f->SpinEdit14->setValue(2);  // a side room clears above and below
    EXPECT_EQ(f->SpinEdit13->value(), 0);
    EXPECT_EQ(f->SpinEdit15->value(), 0);
    EXPECT_EQ(f->SpinEdit14->value(), 2);
    f->SpinEdit15->setValue(2);  // a room below clears the side only
    EXPECT_EQ(f->SpinEdit14->value(), 0);
    // Above 6 joins below 2 and neither clears the other. The side value set next wipes both, and
    // the settings must end as 0, 1, 0 just like the fields.
    f->SpinEdit13->setValue(6);
    EXPECT_EQ(f->SpinEdit15->value(), 2);
    EXPECT_EQ(f->SpinEdit14->value(), 0);
    f->SpinEdit14->setValue(1);
    EXPECT_EQ(f->SpinEdit13->value(), 0);
    const ClickSettings& s = f->Settings();
    EXPECT_EQ(s.room_above, 0);
    EXPECT_EQ(s.room_side, 1);
    EXPECT_EQ(s.room_below, 0);
}

TEST_F(ToolWindow, EveryShapeButtonNamesItsShape) {
    QStringList hints;
    for (QAbstractButton* b : f->ShapeButtons->buttons()) {
        // The group's button id is the shape number, so the tooltip can be checked against the
        // shape the button really selects.
        const int shape = f->ShapeButtons->id(b);
        EXPECT_TRUE(b->toolTip().startsWith(U("Kształt %1 – ").arg(shape))) << b->toolTip().toStdString();
        hints << b->toolTip();
    }
    ASSERT_EQ(hints.size(), 11);
    // Eleven tooltips go in and eleven must remain after duplicates are dropped. Since each one
    // begins with its shape number, this also shows that no two buttons share a shape.
    hints.removeDuplicates();
    EXPECT_EQ(hints.size(), 11);
    EXPECT_EQ(f->SpeedButton5->toolTip(), U("Kształt 1 – blok na 4 kliki"));
    EXPECT_EQ(f->SpeedButton16->toolTip(), U("Kształt 10 – skos z 0 do 4 klików"));
}

TEST_F(ToolWindow, ANewRoomGoesBesideTheCurrentOneWhenTheBoxIsTicked) {
    // No room yet: the box is off and cannot be ticked.
    AddRoom([](TForm3* d) {
        EXPECT_FALSE(d->CheckBox6->isEnabled());
        EXPECT_FALSE(d->CheckBox6->isChecked());
        EXPECT_EQ(d->CheckBox6->text(), U("Obok aktualnego"));
        // These 7 columns matter twice: room 1 gets them, and the dialog keeps its values, so room
        // 2 is 7 columns wide as well. The X positions 105 and 203 below are both worked out from
        // that width.
        d->SpinEdit2->setValue(7);  // 7 columns along X
        d->SpinEdit3->setValue(20);
    });
    ASSERT_EQ(P().room_count, 1);
    // Then it is on: the fields show the place beside room 1 before OK (100 + 7 - 2, same Y and Z).
    AddRoom([](TForm3* d) {
        EXPECT_TRUE(d->CheckBox6->isEnabled());
        EXPECT_TRUE(d->CheckBox6->isChecked());
        EXPECT_EQ(d->SpinEdit10->value(), 105);
        EXPECT_EQ(d->SpinEdit3->value(), 20);
        EXPECT_EQ(d->SpinEdit11->value(), 100);
        // Unticked, the fields go back to what they held; ticked again, beside once more.
        d->CheckBox6->setChecked(false);
        EXPECT_EQ(d->SpinEdit10->value(), 100);
        d->CheckBox6->setChecked(true);
        EXPECT_EQ(d->SpinEdit10->value(), 105);
    });
    ASSERT_EQ(P().room_count, 2);
    EXPECT_EQ(P().room(2).pos_x, 105);
    EXPECT_EQ(P().room(2).pos_y, 20);
    EXPECT_EQ(P().room(2).pos_z, 100);
    // Past X 200 the box clears itself and says why; the fields keep what was typed.
    f->SpinEdit5->setValue(198);
    AddRoom([](TForm3* d) {
        EXPECT_FALSE(d->CheckBox6->isChecked());
        EXPECT_TRUE(d->BesideNote->isVisibleTo(d));
        EXPECT_EQ(d->BesideNote->text(), U("Brak miejsca obok aktualnego pomieszczenia: jego X wyniosłoby 203, więcej niż 200"));
        EXPECT_EQ(d->SpinEdit10->value(), 100);
        // Ticking the box by hand has to fail in the same way as the automatic tick, or a room
        // could be placed outside the allowed range.
        d->CheckBox6->setChecked(true);
        EXPECT_FALSE(d->CheckBox6->isChecked());
        d->Button2->click();
    });
    EXPECT_EQ(P().room_count, 2);
    // Edit shows no such box.
    WhenShown(f->Form3, [d = f->Form3] {
        EXPECT_FALSE(d->CheckBox6->isVisibleTo(d));
        d->Button2->click();
    });
    f->SpeedButton20->click();
}

TEST_F(ToolWindow, AddThroughTheDialogListsSelectsAndShowsTheRoom) {
    AddRoom();
    ASSERT_EQ(P().room_count, 1);
    ASSERT_EQ(f->ListBox2->count(), 1);
    EXPECT_EQ(f->ListBox2->item(0)->text(), QStringLiteral("Room #1"));
    EXPECT_EQ(f->ListBox2->currentRow(), 0);
    EXPECT_EQ(w->StatusPanel1->text(), QStringLiteral("Dimension:10x10x3"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Room #1"));
    EXPECT_EQ(f->SpinEdit5->value(), 100);
    EXPECT_EQ(f->SpinEdit6->value(), 32);
    EXPECT_EQ(f->SpinEdit7->value(), 100);

    // The second opening keeps the values of the last one, but the name.
    AddRoom([](TForm3* d) {
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("Room #2"));
        EXPECT_EQ(d->SpinEdit1->value(), 10);
        d->SpinEdit1->setValue(6);
        d->SpinEdit2->setValue(4);
        d->SpinEdit4->setValue(5);
        d->SpinEdit5->setValue(20);
        d->CheckBox1->setChecked(true);
        d->Edit1->setText(U("Jaskinia"));
    });
    AddRoom([](TForm3* d) {
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("Room #3"));
        EXPECT_EQ(d->SpinEdit1->value(), 6);
        EXPECT_EQ(d->SpinEdit2->value(), 4);
        EXPECT_EQ(d->SpinEdit4->value(), 5);
        EXPECT_EQ(d->SpinEdit5->value(), 20);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        d->Button2->click();  // cancelled: nothing is added
    });
    ASSERT_EQ(P().room_count, 2);
    EXPECT_EQ(f->ListBox2->item(1)->text(), U("Jaskinia"));
    EXPECT_EQ(f->ListBox2->currentRow(), 1);
    EXPECT_EQ(w->StatusPanel1->text(), QStringLiteral("Dimension:6x4x5"));
    EXPECT_EQ(P().room(2).water, 1);

    // The room list chooses the current room.
    f->ListBox2->setCurrentRow(0);
    // Rows count from 0 and rooms from 1, so row 0 is room 1. The project and the scene state each
    // hold the current room, and both must follow the list.
    EXPECT_EQ(P().current_room, 1);
    EXPECT_EQ(w->State().current_room, 1);
    EXPECT_EQ(w->StatusPanel1->text(), QStringLiteral("Dimension:10x10x3"));

    // Clone appends without changing the current room; Delete removes the last room.
    f->SpeedButton22->click();
    ASSERT_EQ(P().room_count, 3);
    EXPECT_EQ(f->ListBox2->count(), 3);
    EXPECT_EQ(P().current_room, 1);
    EXPECT_EQ(P().room(3).pos_x, 101);
    // Delete takes the last room whatever is selected, so two clicks remove rooms 3 and 2. Room 1,
    // the current one, stays, and the selection with it.
    f->SpeedButton21->click();
    f->SpeedButton21->click();
    EXPECT_EQ(P().room_count, 1);
    EXPECT_EQ(f->ListBox2->count(), 1);
    EXPECT_EQ(f->ListBox2->currentRow(), 0);
    EXPECT_EQ(P().current_room, 1);
}

TEST_F(ToolWindow, EditAsksBeforeARebuildAndRebuildsOnlyAfterOk) {
    AddRoom();
    EditorRoom& room = P().room(1);
    // Sectors are stored column by column, each column as long as the room's Z size. Offset 6 is
    // column 0, row 6 of a 10-row grid, which is wall, but column 1, row 1 of a 5-row grid, which
    // is inside. The 2 written here therefore shows whether the grid was rebuilt.
    room.tr_sectors[6].floor = 2;  // a wall sector of the 10 x 10 grid, an inner one of 5 x 10
    TForm3* d = f->Form3;
    TForm4* warn = f->Form4;
    int warnings = 0;

    // "Przebuduj" with the warning cancelled: the grid stays, the new name is kept.
    WhenShown(d, [&] {
        EXPECT_EQ(d->windowTitle(), U("Edit Room Properties"));
        EXPECT_TRUE(d->CheckBox5->isVisibleTo(d));
        d->Edit1->setText(QStringLiteral("Hall"));
        d->CheckBox5->setChecked(true);
        // The warning opens while the dialog's OK click is still running, so its answer has to be
        // queued before that click. Queued afterwards it would come too late, because the click
        // waits for the warning to close.
        WhenShown(warn, [&] {
            ++warnings;
            warn->Button2->click();
        });
        d->Button1->click();
    });
    f->SpeedButton20->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(room.tr_sectors[6].floor, 2);
    EXPECT_EQ(f->ListBox2->item(0)->text(), QStringLiteral("Hall"));
    // The same dialog serves adding and editing, so after an edit it must be back in its adding
    // state: title, rebuild box cleared and box hidden. A tick left over would ask for a rebuild
    // on the next edit.
    EXPECT_EQ(d->windowTitle(), U("Add New Room"));
    EXPECT_FALSE(d->CheckBox5->isChecked());
    EXPECT_TRUE(d->CheckBox5->isHidden());

    // An unchanged size without "Przebuduj" never asks.
    WhenShown(d, [&] { d->Button1->click(); });
    f->SpeedButton20->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(room.tr_sectors[6].floor, 2);

    // A new size with the warning confirmed rebuilds the grid.
    WhenShown(d, [&] {
        d->SpinEdit1->setValue(5);
        WhenShown(warn, [&] {
            ++warnings;
            warn->Button1->click();
        });
        d->Button1->click();
    });
    f->SpeedButton20->click();
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(room.num_z_sectors, 5);
    // The marked floor is gone, so the grid was really built again for the new size rather than
    // just relabelled.
    EXPECT_EQ(room.tr_sectors[6].floor, 0);
    EXPECT_EQ(w->StatusPanel1->text(), QStringLiteral("Dimension:5x10x3"));
}

TEST_F(ToolWindow, TheNameFieldTakesWhatTheFileHoldsAndTheRoomBoxFollowsIt) {
    AddRoom();
    TForm3* d = f->Form3;
    WhenShown(d, [&] {
        d->Edit1->clear();
        // insert() runs the field's validator and length limit as a paste does. setText() skips
        // the validator, so it could not show that a character was refused.
        d->Edit1->insert(QString(347, QLatin1Char('a')));  // a paste longer than the file's 40 bytes
        EXPECT_EQ(d->Edit1->text().size(), 40);
        EXPECT_TRUE(d->NameNote->text().startsWith(QStringLiteral("40 / 40"))) << d->NameNote->text().toStdString();
        d->Edit1->clear();
        d->Edit1->insert(U("Sala Żółwia"));  // Polish letters are in code page 1250
        EXPECT_EQ(d->Edit1->text(), U("Sala Żółwia"));
        // The whole insertion is turned down and the earlier text stays. The file stores one byte
        // per character in code page 1250, which also makes 40 characters equal to 40 bytes even
        // with Polish letters.
        d->Edit1->insert(U("жук"));  // Cyrillic is not: refused, and the note says why
        EXPECT_EQ(d->Edit1->text(), U("Sala Żółwia"));
        EXPECT_TRUE(d->NameNote->text().contains(U("stronie kodowej 1250"))) << d->NameNote->text().toStdString();
        d->Button1->click();
    });
    f->SpeedButton20->click();
    EXPECT_EQ(Cp1250ToUtf8(P().room(1).name.view()), "Sala Żółwia");
    // "Aktualne pomieszczenie" shows the new name at once.
    EXPECT_EQ(w->Label2->text(), U("Sala Żółwia"));
}

TEST_F(ToolWindow, PositionFieldsKeepToTheirRangesAndMoveTheRoom) {
    AddRoom();
    f->SpinEdit5->setValue(150);
    // The top may reach block 63, so a room 3 high can have its bottom at 63 - 3 = 60 at most.
    // Both the field and the room end at 60, not at the 99 that was asked for.
    f->SpinEdit6->setValue(99);
    f->SpinEdit7->setValue(-4);
    const EditorRoom& room = P().room(1);
    EXPECT_EQ(room.pos_x, 150);
    EXPECT_EQ(room.pos_y, 60) << "the highest bottom a room 3 blocks high can have";
    EXPECT_EQ(room.pos_z, 0);
    EXPECT_EQ(f->SpinEdit6->value(), 60);

    // A room placed outside the ranges is brought into them when it becomes current.
    P().room(1).pos_x = 250;
    f->SpeedButton22->click();
    f->ListBox2->setCurrentRow(1);
    EXPECT_EQ(P().room(2).pos_x, 200);
    EXPECT_EQ(f->SpinEdit5->value(), 200);
}

// Fields take only what builds: the room's top (bottom plus height) at block 63 or below, links
// and portal views naming rooms of the project.
TEST_F(ToolWindow, BottomHeightLinksAndViewRoomTakeOnlyWhatBuilds) {
    TForm3* d = f->Form3;
    AddRoom([](TForm3* d) {
        // Bottom and height limit each other, with a sum of at most 63. Height 20 leaves 43 for
        // the bottom; with the bottom at 43 the height cannot pass 20. Lowering the bottom to 10
        // raises the height's limit to 53, so 50 is accepted.
        d->SpinEdit4->setValue(20);  // height: the bottom may reach 43
        EXPECT_EQ(d->SpinEdit3->maximum(), 43);
        d->SpinEdit3->setValue(50);
        EXPECT_EQ(d->SpinEdit3->value(), 43);
        EXPECT_EQ(d->SpinEdit4->maximum(), 20);
        d->SpinEdit4->setValue(30);
        EXPECT_EQ(d->SpinEdit4->value(), 20);
        d->SpinEdit3->setValue(10);
        d->SpinEdit4->setValue(50);
        EXPECT_EQ(d->SpinEdit4->value(), 50);
    });
    const EditorRoom& room = P().room(1);
    EXPECT_EQ(room.pos_y, 10);
    EXPECT_EQ(room.height, 50);
    // "Poz.Y" of a room 50 blocks high reaches 13.
    EXPECT_EQ(f->SpinEdit6->maximum(), 13);
    f->SpinEdit6->setValue(40);
    EXPECT_EQ(room.pos_y, 13);

    // The dialog shows a room as it is, whatever the fields held before.
    AddRoom([](TForm3* d) {
        // The height goes first. The dialog still holds height 50, which would stop the bottom at
        // 13; with height 3 it can take 60.
        d->SpinEdit4->setValue(3);
        d->SpinEdit3->setValue(60);
    });
    EXPECT_EQ(P().room(2).pos_y, 60);
    EXPECT_EQ(f->SpinEdit6->maximum(), 60);
    f->ListBox2->setCurrentRow(0);
    EXPECT_EQ(f->SpinEdit6->maximum(), 13);
    EXPECT_EQ(f->SpinEdit6->value(), 13);
    // The fields still hold bottom 60 and height 3 from the last room. Loaded one at a time under
    // those old limits, height 50 would be cut to 3, so the dialog has to free the limits before
    // it fills in room 1.
    WhenShown(d, [&] {
        EXPECT_EQ(d->SpinEdit3->value(), 13);
        EXPECT_EQ(d->SpinEdit4->value(), 50);
        EXPECT_EQ(d->SpinEdit4->maximum(), 50);
        d->Button2->click();
    });
    f->SpeedButton20->click();

    // Two rooms: links and the portal view's room name room 2 at most.
    for (SpinEdit* spin : {f->SpinEdit13, f->SpinEdit14, f->SpinEdit15, f->SpinEdit9}) {
        EXPECT_EQ(spin->maximum(), 2);
        spin->setValue(7);
        EXPECT_EQ(spin->value(), 2);
    }
    AddRoom();
    EXPECT_EQ(f->SpinEdit13->maximum(), 3);
    EXPECT_EQ(f->SpinEdit9->maximum(), 3);

    // A room whose top lies at block 64 (moved up against a high neighbour): shown, it is brought
    // down to 63, also when the field showed that bottom already.
    P().room(3).height = 3;
    P().room(3).pos_y = 61;
    // Room 3 is already current, and choosing a selected row fires no change, so the test goes to
    // room 2 and back. Room 2's bottom is 60 as well: the field then shows 60 before and after,
    // sends no signal, and the corrected bottom must still be written to room 3.
    f->ListBox2->setCurrentRow(1);
    f->ListBox2->setCurrentRow(2);
    EXPECT_EQ(P().room(3).pos_y, 60);
    EXPECT_EQ(f->SpinEdit6->value(), 60);
}

TEST_F(ToolWindow, ViewOptionsReachTheScene) {
    AddRoom();
    AddRoom();
    view::tr_scene& scene = w->Scene();
    const SceneState& state = w->State();
    f->SpinEdit11->setValue(1);
    EXPECT_EQ(state.neighbour_room, 1);
    // Ticking "Aktualne" hides the neighbour but must not forget its number. The field moves on to
    // 2 while the box is ticked, the scene state stays at 0, and the 2 takes effect when the box
    // is cleared.
    f->CheckBox1->click();
    EXPECT_EQ(state.neighbour_room, 0);
    f->SpinEdit11->setValue(2);
    EXPECT_EQ(state.neighbour_room, 0);
    f->CheckBox1->click();
    EXPECT_EQ(state.neighbour_room, 2);
    EXPECT_EQ(f->NeighbourSpin(), 2);
    f->RadioButton4->click();
    EXPECT_EQ(scene.draw_mode, view::kDrawSolid);
    f->RadioButton5->click();
    EXPECT_EQ(scene.draw_mode, view::kDrawTextured);
    f->RadioButton3->click();
    EXPECT_EQ(scene.draw_mode, view::kDrawWireframe);
    f->CheckBox5->click();
    EXPECT_TRUE(scene.hide_portal_views);
    f->SpinEdit16->setValue(3);
    // Rows end at 32, so the scene must receive the limited value and not the 40 that was set.
    f->SpinEdit17->setValue(40);
    EXPECT_EQ(scene.first_column, 3);
    EXPECT_EQ(scene.first_row, 32);
}

TEST_F(ToolWindow, AClickWithRepeatThreeChangesThreeSectors) {
    AddRoom();
    f->SpeedButton6->click();  // shape 2
    f->SpinEdit12->setValue(3);
    f->SpinEdit1->setValue(7);
    // Sector numbers passed to a click count from 1: (2 - 1) * 10 + 2 = 12. The arrays count from
    // 0, so the three sectors of the run are offsets 11, 12 and 13, which are rows 2 to 4 of
    // column 2.
    const int s = 12;  // column 2, row 2 of the 10-row room
    const CommandResult r = SectorClick(P(), w->State(), w->Buffers(), f->Settings(), f->PortalViews(),
                                        ClickModifiers{}, s);
    w->Apply(r);
    const EditorRoom& room = P().room(1);
    for (int i = 0; i < 100; ++i) {
        const bool in_run = i >= s - 1 && i < s + 2;
        EXPECT_EQ(room.sectors[i].floor_shape, in_run ? 2 : 0) << i;
        // The texture field counts from 1 and the sector stores from 0, so 7 in the field becomes
        // 6. Sectors outside the run must keep 0, which catches a run that is too long or starts
        // in the wrong place.
        EXPECT_EQ(room.sectors[i].floor_textures[2], in_run ? 6 : 0) << i;
    }
    EXPECT_EQ(w->StatusPanel0->text(), QStringLiteral(" Column:2 Row:2"));
}

TEST_F(ToolWindow, TheDoorwayButtonLinksBothRoomsInOneUndoStep) {
    AddRoom();
    AddRoom();
    // Room 2 continues room 1 towards +Z, the two walls overlapping by two rows.
    P().room(2).pos_x = P().room(1).pos_x;
    // The dialog put room 2 beside room 1 along X, so both coordinates are set by hand. With the
    // default size Z becomes 100 + 10 - 2 = 108.
    P().room(2).pos_z = P().room(1).pos_z + P().room(1).num_z_sectors - 2;
    // Closes the step that holds the rooms and the edits made by hand. Without it they could fall
    // into the doorway's step, and the undo at the end would take back more than the doorway.
    w->Steps().Commit();
    f->ListBox2->setCurrentRow(0);
    const EditorRoom& a = P().room(1);
    const EditorRoom& b = P().room(2);
    const std::size_t steps = w->Steps().UndoCount();

    // An interior sector: refused with the reason, nothing changed.
    f->SetLastPickedSector(SectorIndex(a.num_z_sectors, 4, 4));
    f->DoorwayButton->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(U("nie leży w ścianie"))) << prompts.messages[0].toStdString();
    EXPECT_EQ(a.num_portal_views, 0);
    EXPECT_EQ(w->Steps().UndoCount(), steps);

    f->SpinEdit8->setValue(2);  // "Szer."
    // Row 10 is the last of the room and lies in the wall shared with room 2. Its counterpart
    // there is row 1 of the same column.
    f->SetLastPickedSector(SectorIndex(a.num_z_sectors, 4, a.num_z_sectors));
    f->DoorwayButton->click();
    EXPECT_EQ(prompts.messages.size(), 1) << prompts.messages.join(QLatin1Char(10)).toStdString();
    // Width 2 from column 4 opens columns 4 and 5. The stored links count rooms from 0: room 1's
    // sectors hold 1 for room 2, and room 2's hold 0 for room 1. Since 0 is a real room, an empty
    // link needs the separate value kNoRoom, checked after the undo.
    for (int c : {4, 5}) {
        EXPECT_EQ(a.tr_sectors[SectorOffset(a.num_z_sectors, c, a.num_z_sectors)].room_above, 1);
        EXPECT_EQ(b.tr_sectors[SectorOffset(b.num_z_sectors, c, 1)].room_above, 0);
    }
    ASSERT_EQ(a.num_portal_views, 1);
    ASSERT_EQ(b.num_portal_views, 1);
    EXPECT_EQ(a.portal_views[0].width, 2);
    EXPECT_EQ(f->ListBox1->count(), 1);
    EXPECT_EQ(f->ListBox1->currentRow(), 0);
    // The new view is selected with its own fields shown.
    EXPECT_EQ(f->SpinEdit9->value(), a.portal_views[0].room);
    EXPECT_EQ(f->SpinEdit8->value(), a.portal_views[0].width);
    EXPECT_EQ(f->SpinEdit10->value(), a.portal_views[0].length);
    // A view stores its side from 1 to 6 and the combo box counts from 0, hence the 1 taken off.
    EXPECT_EQ(f->ComboBox1->currentIndex(), a.portal_views[0].side - 1);
    EXPECT_TRUE(w->StatusMessage->text().contains(U("Przejście do pomieszczenia 2"))) << w->StatusMessage->text().toStdString();
    EXPECT_EQ(w->Steps().UndoCount(), steps + 1);

    // One undo takes back both rooms.
    w->Undo1Click();
    EXPECT_EQ(a.num_portal_views, 0);
    EXPECT_EQ(b.num_portal_views, 0);
    EXPECT_EQ(a.tr_sectors[SectorOffset(a.num_z_sectors, 4, a.num_z_sectors)].room_above, kNoRoom);
    EXPECT_EQ(b.tr_sectors[SectorOffset(b.num_z_sectors, 4, 1)].room_above, kNoRoom);
}

TEST_F(ToolWindow, ArmedPortalAttributesShowOnTheTabAndTheStatusBar) {
    AddRoom();
    AddRoom();
    EXPECT_EQ(f->PageControl1->tabText(1), U("Edycja"));
    EXPECT_TRUE(f->ArmedLinksText().isEmpty());
    f->SpinEdit14->setValue(2);
    EXPECT_EQ(f->PageControl1->tabText(1), U("Edycja!"));
    ASSERT_NE(w->ArmedLinksPanel, nullptr);
    EXPECT_EQ(w->ArmedLinksPanel->text(), U("Kliknięcie kładzie łącza: z boku 2"));
    // Asked relative to the main window, because this test never shows it and plain isVisible
    // would be false in both states.
    EXPECT_TRUE(w->ArmedLinksPanel->isVisibleTo(w.get()));
    // The side link is still 2 in its field, but links are not laid while this box is off. The
    // mark on the tab has to tell what a click would do, not merely what the fields hold.
    f->CheckBox4->setChecked(false);  // "Portale" not laid: nothing armed
    EXPECT_EQ(f->PageControl1->tabText(1), U("Edycja"));
    EXPECT_FALSE(w->ArmedLinksPanel->isVisibleTo(w.get()));
    f->CheckBox4->setChecked(true);
    f->SpinEdit14->setValue(0);
    EXPECT_FALSE(w->ArmedLinksPanel->isVisibleTo(w.get()));
}

TEST_F(ToolWindow, PortalViewsAreAddedReplacedPlacedAndDeleted) {
    AddRoom();
    AddRoom();
    // The room added last is current, so room 1 has to be chosen again. Otherwise the views would
    // go into room 2, and number 1 would not be the current room itself.
    f->ListBox2->setCurrentRow(0);
    const EditorRoom& room = P().room(1);

    f->SpinEdit9->setValue(1);  // the current room itself
    f->Button1->click();
    EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Invalid Portal View Room number!")) << prompts.messages.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(room.num_portal_views, 0);

    f->SpinEdit9->setValue(2);
    f->SpinEdit8->setValue(3);
    f->SpinEdit10->setValue(4);
    // Index 4 is "W suficie" and is stored as side 5. The two views added after it use index 1, so
    // the first view differs from the others and a mix-up of lines would show.
    f->ComboBox1->setCurrentIndex(4);
    f->Button1->click();
    f->ComboBox1->setCurrentIndex(1);
    f->Button1->click();
    f->Button1->click();
    ASSERT_EQ(room.num_portal_views, 3);
    ASSERT_EQ(f->ListBox1->count(), 3);
    EXPECT_EQ(f->ListBox1->item(2)->text(), QStringLiteral("Door #3"));
    EXPECT_EQ(f->ListBox1->currentRow(), 2);
    EXPECT_EQ(room.portal_views[0].side, 5);
    EXPECT_EQ(room.portal_views[0].width, 3);
    EXPECT_EQ(room.portal_views[0].length, 4);
    EXPECT_EQ(room.portal_views[0].row, 2);
    EXPECT_EQ(room.portal_views[0].column, 3);

    // Choosing a line loads its view; "Zamień" rewrites the view on the chosen line.
    f->ListBox1->setCurrentRow(0);
    EXPECT_EQ(f->ComboBox1->currentIndex(), 4);
    EXPECT_EQ(f->SpinEdit8->value(), 3);
    f->SpinEdit8->setValue(9);
    // Replacing acts on the chosen line: view 1 takes width 9 and view 2 keeps 3. Writing to the
    // last line, as removal does, would fail here.
    f->Button2->click();
    EXPECT_EQ(room.portal_views[0].width, 9);
    EXPECT_EQ(room.portal_views[1].width, 3);

    // "Połóż widok" anchors the chosen view at the sector last clicked.
    f->ListBox1->setCurrentRow(1);
    f->PlaceViewButton->click();
    // One message came from the refused room number and the second says that there is no picked
    // sector. The view can be placed once a sector has been set.
    EXPECT_EQ(prompts.messages.size(), 2);  // no sector clicked yet
    // Numbered from 1 like a click: (3 - 1) * 10 + 5 = 25.
    f->SetLastPickedSector(2 * 10 + 5);     // column 3, row 5
    f->PlaceViewButton->click();
    EXPECT_EQ(room.portal_views[1].row, 5);
    EXPECT_EQ(room.portal_views[1].column, 3);
    EXPECT_EQ(w->StatusPanel0->text(), QStringLiteral(" Column:3 Row:5"));

    // Removal takes the last view, not the chosen one, so views 3 and 2 go. The selection cannot
    // stay on row 1, which no longer exists, and ends on row 0.
    f->Button3->click();
    f->Button3->click();
    EXPECT_EQ(room.num_portal_views, 1);
    ASSERT_EQ(f->ListBox1->count(), 1);
    EXPECT_EQ(f->ListBox1->currentRow(), 0);

    // The list follows the current room.
    f->ListBox2->setCurrentRow(1);
    EXPECT_EQ(f->ListBox1->count(), 0);
    f->ListBox2->setCurrentRow(0);
    EXPECT_EQ(f->ListBox1->count(), 1);
}

// The "Portale" fields show the view a command selects, and keep what the user set where a room has
// no view to show ("Szer." is also the doorway's width).
TEST_F(ToolWindow, PortalFieldsFollowTheSelectedViewAndKeepTheirValuesOtherwise) {
    AddRoom();
    AddRoom();
    f->ListBox2->setCurrentRow(0);  // room 1, no views yet
    f->SpinEdit9->setValue(2);
    f->SpinEdit8->setValue(3);
    f->SpinEdit10->setValue(5);
    f->ComboBox1->setCurrentIndex(2);
    // Neither room has a view, so going to room 2 and back must leave all four fields alone.
    // Clearing them would lose the width the user had set for the next doorway.
    for (int room : {1, 0}) {
        f->ListBox2->setCurrentRow(room);
        EXPECT_EQ(f->SpinEdit9->value(), 2);
        EXPECT_EQ(f->SpinEdit8->value(), 3);
        EXPECT_EQ(f->SpinEdit10->value(), 5);
        EXPECT_EQ(f->ComboBox1->currentIndex(), 2);
    }
    f->Button1->click();  // view 1: room 2, side 3, 3 x 5
    f->SpinEdit8->setValue(7);
    f->SpinEdit10->setValue(1);
    f->ComboBox1->setCurrentIndex(0);
    f->Button1->click();  // view 2
    ASSERT_EQ(P().room(1).num_portal_views, 2);
    EXPECT_EQ(f->ListBox1->currentRow(), 1);
    // Removing the last view selects view 1 and shows its fields.
    f->Button3->click();
    EXPECT_EQ(f->ListBox1->currentRow(), 0);
    EXPECT_EQ(f->SpinEdit8->value(), 3);
    EXPECT_EQ(f->SpinEdit10->value(), 5);
    EXPECT_EQ(f->ComboBox1->currentIndex(), 2);
    // A room with views shows its first view when it becomes current.
    f->ListBox2->setCurrentRow(1);
    // Room 2 has no view, so this 6 stays in the field there. Back in room 1 the first view's 3
    // replaces it, which proves that the field was loaded and not simply left over.
    f->SpinEdit8->setValue(6);
    f->ListBox2->setCurrentRow(0);
    EXPECT_EQ(f->SpinEdit8->value(), 3);
}

TEST_F(ToolWindow, MergeAndExtractThroughTheirDialogs) {
    vm::test::TempDir dir;
    auto other = NewProject();
    vm::test::FillRoom(*other, 1, 4, 5, "Cave");
    vm::test::FillRoom(*other, 2, 3, 3, "Pit");
    other->room(1).tr_sectors[0].room_below = 1;  // to the file's room 2
    const std::string source = dir.file("other.vlt");
    SaveProject(*other, source);

    AddRoom();
    TForm10* m = f->Form10;
    EXPECT_FALSE(m->Button2->isEnabled());
    prompts.file_to_choose = QString::fromStdString(source);
    WhenShown(m, [&] {
        // Blanks alone are not a path, so the button that starts the merge must stay off. The file
        // chooser then fills in the real path and turns it on.
        m->Edit1->setText(QStringLiteral("   "));
        EXPECT_FALSE(m->Button2->isEnabled());
        m->Button1->click();  // "Szukaj..."
        EXPECT_EQ(m->Edit1->text(), QString::fromStdString(source));
        EXPECT_TRUE(m->Button2->isEnabled());
        m->ComboBox1->setCurrentIndex(0);  // "Przodu"
        m->Button2->click();
    });
    f->MergeClick();
    EXPECT_EQ(prompts.dialogs.value(0), U("Otwórz plik VLT|Vaultmason's File  (*.VLT) (*.vlt)"));
    EXPECT_GE(prompts.waits, 1);
    ASSERT_EQ(P().room_count, 3);
    ASSERT_EQ(f->ListBox2->count(), 3);
    EXPECT_EQ(f->ListBox2->item(1)->text(), QStringLiteral("Room #2 Cave"));
    EXPECT_EQ(f->ListBox2->item(2)->text(), QStringLiteral("Room #3 Pit"));
    EXPECT_EQ(f->ListBox2->currentRow(), 0);
    // The merged room meets room 1 with two rows overlapping, at 108 along Z. Its link, 1 in the
    // file, becomes 2 because one room already stood before it; without that shift it would point
    // at the room itself.
    EXPECT_EQ(P().room(2).pos_z, 100 + 10 - 2);
    EXPECT_EQ(P().room(2).tr_sectors[0].room_below, 2);

    // A file that is not a project file.
    const std::string junk = dir.file("junk.vlt");
    FILE* out = fopen(junk.c_str(), "wb");
    for (int i = 0; i < 64; ++i) fputs("not a project ", out);
    fclose(out);
    WhenShown(m, [&] {
        m->Edit1->setText(QString::fromStdString(junk));
        m->Button2->click();
    });
    f->MergeClick();
    // value(0) gives an empty string when no message came, so the check fails instead of ending
    // the run. It also shows that the successful merge before it said nothing.
    EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Invalid Vlt file format"));
    EXPECT_EQ(P().room_count, 3);

    // Extract rooms 2..255 (cut to 3) into a new file.
    TForm11* x = f->Form11;
    EXPECT_FALSE(x->Button2->isEnabled());
    const std::string target = dir.file("out.vlt");
    prompts.file_to_choose = QString::fromStdString(target);
    WhenShown(x, [&] {
        // The upper number may exceed the project: 255 is cut to room 3, so two rooms are written.
        // They are renumbered from 1, and the link that was 2 in the merged project must be 1 in
        // the new file.
        x->SpinEdit1->setValue(2);
        x->SpinEdit2->setValue(255);
        x->Button1->click();
        x->Button2->click();
    });
    f->ExtractClick();
    // Entry 1, because the first merge asked for a file and the second took its path from the
    // field.
    EXPECT_EQ(prompts.dialogs.value(1), U("Rozpakuj pomieszczenia|Vaultmason file format (*.vlt)"));
    auto extracted = NewProject();
    ASSERT_EQ(OpenProject(target, *extracted), OpenResult::Opened);
    ASSERT_EQ(extracted->room_count, 2);
    EXPECT_EQ(extracted->room(1).name.str(), "Cave");
    EXPECT_EQ(extracted->room(1).tr_sectors[0].room_below, 1);

    // A path with Polish letters comes back readable in the message.
    const std::string nowhere = dir.file("żółw") + "/out.vlt";
    WhenShown(x, [&] {
        x->Edit1->setText(QString::fromStdString(nowhere));
        x->Button2->click();
    });
    prompts.messages.clear();
    f->ExtractClick();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QString::fromStdString(nowhere))) << prompts.messages[0].toStdString();

    // The current-room label shows the room's list entry, not its stored name.
    f->ListBox2->setCurrentRow(1);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Room #2 Cave"));
    // A click on the room already selected shows it again.
    P().room(2).pos_x = 57;
    f->PageControl1->setCurrentIndex(0);
    f->show();
    const QRect entry = f->ListBox2->visualItemRect(f->ListBox2->item(1));
    // Item views receive the mouse on their viewport, and the rectangle is in its coordinates. The
    // page was made current and the window shown first, so that the entry has a place on screen.
    QTest::mouseClick(f->ListBox2->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(f->ListBox2->currentRow(), 1);
    EXPECT_EQ(f->SpinEdit5->value(), 57);
}

TEST_F(ToolWindow, TextureSpinsShowTheirPreviewsOnceABaseLevelIsRead) {
    // Before any base level the spin edits move and the previews stay empty.
    f->SpinEdit1->setValue(7);
    EXPECT_EQ(f->SpinEdit1->value(), 7);
    EXPECT_TRUE(f->Image1->pixmap().isNull());

    const std::string path = std::string(VM_LEVELS_DIR) + "/TR1_TEST1.PHD";
    // The checks above need no level file and have already run. Where the levels are absent, the
    // rest is skipped instead of reported as failed.
    if (!QFile::exists(QString::fromStdString(path))) GTEST_SKIP() << "no " << path << " (real levels absent)";
    ASSERT_EQ(LoadLevel(path, w->Level()), 0);
    // The low 16 bits hold the count. The test needs more than 12 textures, as 12 must be a valid
    // number in the next step and not be pulled back.
    const int count = int(w->Level().num_object_textures & 0xFFFF);
    ASSERT_GT(count, 12);
    f->SpinEdit3->setValue(12);
    EXPECT_FALSE(f->Image3->pixmap().isNull());
    // Changing one field draws its own preview and leaves the others. Image4 stays empty until its
    // field changes below.
    EXPECT_TRUE(f->Image4->pixmap().isNull());
    EXPECT_EQ(f->Settings().ceiling_texture, 12);
    // A number past the level's textures comes back to the last one.
    f->SpinEdit4->setValue(3500);
    EXPECT_EQ(f->SpinEdit4->value(), count);
    EXPECT_EQ(f->Settings().ceiling_wall_texture, count);
    EXPECT_FALSE(f->Image4->pixmap().isNull());
}

TEST_F(ToolWindow, ReloadShowsTheReplacedProject) {
    AddRoom();
    auto other = NewProject();
    vm::test::FillRoom(*other, 1, 4, 5, "One");
    vm::test::FillRoom(*other, 2, 3, 3, "Two");
    vm::test::AddView(other->room(2), 2, 1, 1, 1, 2, 3);
    other->current_room = 2;
    // Copies the contents into the window's own project, which stays the same object. The widgets
    // know nothing of it until Reload runs.
    P() = *other;
    f->Reload();
    ASSERT_EQ(f->ListBox2->count(), 2);
    // Reload must also follow the new project's current room: room 2 is row 1, and its single view
    // fills the view list.
    EXPECT_EQ(f->ListBox2->item(1)->text(), QStringLiteral("Two"));
    EXPECT_EQ(f->ListBox2->currentRow(), 1);
    EXPECT_EQ(f->ListBox1->count(), 1);
    EXPECT_EQ(f->SpinEdit5->value(), P().room(2).pos_x);
    EXPECT_EQ(f->SpinEdit11->value(), 0);

    *other = *NewProject();
    P() = *other;
    f->Reload();
    EXPECT_EQ(f->ListBox2->count(), 0);
    EXPECT_EQ(f->ListBox1->count(), 0);
    // With no room the fields fall back to their lowest values. That is 1 for Y, whose range
    // starts there, and 0 for X.
    EXPECT_EQ(f->SpinEdit5->value(), 0);
    EXPECT_EQ(f->SpinEdit6->value(), 1);
}

}  // namespace
}  // namespace vm::shell
