// The tool window's pages and their controls: "Pomieszczenie", "Edycja", "Tekstury" and "Portale".
#include "tool_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "list_adapter.h"
#include "main_window.h"
#include "merge_extract_dialogs.h"
#include "object_page.h"
#include "objects/object_room_commands.h"
#include "project/file_error.h"
#include "project/merge_extract.h"
#include "project/room_commands.h"
#include "project/text.h"
#include "prompts.h"
#include "room_dialog.h"
#include "shape_glyphs.h"
#include "spin_edit.h"
#include "texture_window.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::shell {

namespace {

template <typename W>
W* Hinted(W* w, const QString& hint) {
    w->setToolTip(hint);
    return w;
}

SpinEdit* Spin(int min, int max, int start, const QString& hint) {
    auto* s = new SpinEdit(min, max, start);
    if (!hint.isEmpty()) s->setToolTip(hint);
    return s;
}

// A label over its field, as one cell of a grid.
QWidget* Labelled(const QString& label, QWidget* field) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(label));
    l->addWidget(field);
    return w;
}

QGroupBox* Group(const QString& caption, const QString& hint = QString()) {
    auto* g = new QGroupBox(caption);
    if (!hint.isEmpty()) g->setToolTip(hint);
    return g;
}

// The shape buttons of the group "Kształty", in their three rows, and the shape each selects.
struct ShapeButtonPlace {
    // A pointer to member names the button without needing a window, so the table can be constant;
    // BuildEditPage applies it to the window being built.
    QToolButton* TForm2::*button;
    int shape;
};
// The shape becomes the id of the button in ShapeButtons, so each number may occur only once among
// the real buttons. The second row counts down from 8 to 5. The last cell is empty, which shows by
// its null pointer and not by its 0, as shape 0 has a button of its own.
constexpr ShapeButtonPlace kShapeButtons[3][4] = {
    {{&TForm2::SpeedButton5, 1}, {&TForm2::SpeedButton6, 2}, {&TForm2::SpeedButton7, 3}, {&TForm2::SpeedButton8, 4}},
    {{&TForm2::SpeedButton9, 8}, {&TForm2::SpeedButton13, 7}, {&TForm2::SpeedButton14, 6}, {&TForm2::SpeedButton15, 5}},
    {{&TForm2::SpeedButton16, 10}, {&TForm2::SpeedButton17, 9}, {&TForm2::SpeedButton18, 0}, {nullptr, 0}},
};
}  // namespace

QWidget* TForm2::BuildRoomPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);

    SpeedButton19 = Hinted(new QPushButton(tr("Dodaj")), tr("Dodaj pomieszczenie"));
    SpeedButton20 = Hinted(new QPushButton(tr("Właściw.")), tr("Edytuj właściwości pomieszczenia"));
    SpeedButton21 = Hinted(new QPushButton(tr("Usuń")), tr("Usuń ostatnie pomieszczenie"));
    SpeedButton22 = Hinted(new QPushButton(tr("Klonuj")), tr("Klonuj zaznaczone pomieszczenie"));
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    buttons->addWidget(SpeedButton19, 0, 0);
    buttons->addWidget(SpeedButton20, 0, 1);
    buttons->addWidget(SpeedButton21, 1, 0);
    buttons->addWidget(SpeedButton22, 1, 1);
    AlternateButton = new QPushButton(tr("Alternatywa"));
    AlternateButton->setToolTip(tr("Zrób alternatywę pomieszczenia: kopię w tym samym miejscu, którą gra pokazuje "
                                   "po przełączeniu mapy"));
    LinkAlternateButton = new QPushButton(tr("Połącz alt."));
    LinkAlternateButton->setToolTip(tr("Wybierz istniejące pomieszczenie jako alternatywę aktualnego"));
    buttons->addWidget(AlternateButton, 2, 0);
    buttons->addWidget(LinkAlternateButton, 2, 1);
    v->addLayout(buttons);
    AlternateLabel = new QLabel;
    AlternateLabel->setWordWrap(true);
    v->addWidget(AlternateLabel);

    auto* mode = Group(tr("Tryb wyświetlania"), tr("Wybierz tryb wyświetlania"));
    RadioButton3 = new QRadioButton(tr("Siatka"));
    RadioButton4 = new QRadioButton(tr("Pełny"));
    RadioButton5 = new QRadioButton(tr("Teksturowany"));
    RadioButton3->setChecked(true);
    auto* mg = new QGridLayout(mode);
    mg->setContentsMargins(4, 2, 4, 2);
    mg->addWidget(RadioButton3, 0, 0);
    mg->addWidget(RadioButton4, 0, 1);
    mg->addWidget(RadioButton5, 1, 0, 1, 2);
    v->addWidget(mode);

    auto* rooms = Group(tr("Dostępne pomieszczenia"));
    ListBox2 = Hinted(new QListWidget, tr("Edytuj zaznaczone pomieszczenie"));
    auto* rl = new QVBoxLayout(rooms);
    rl->setContentsMargins(4, 2, 4, 4);
    rl->addWidget(ListBox2);
    v->addWidget(rooms, 1);

    SpinEdit5 = Spin(0, 200, 0, tr("Pozycja X pomieszczenia"));
    SpinEdit6 = Spin(1, kHighestLevelBlock - 1, 1, tr("Pozycja Y pomieszczenia"));
    SpinEdit7 = Spin(0, 200, 0, tr("Pozycja Z pomieszczenia"));
    SpinEdit11 = Spin(0, kMaxRooms, 0, tr("Pokaż sąsiednie pomieszczenie."));
    auto* pos = new QGridLayout;
    pos->setSpacing(2);
    pos->addWidget(Labelled(tr("Poz.X"), SpinEdit5), 0, 0);
    pos->addWidget(Labelled(tr("Poz.Y"), SpinEdit6), 0, 1);
    pos->addWidget(Labelled(tr("Poz.Z"), SpinEdit7), 1, 0);
    pos->addWidget(Labelled(tr("Sąsiednie"), SpinEdit11), 1, 1);
    v->addLayout(pos);

    CheckBox1 = Hinted(new QCheckBox(tr("Aktualne")), tr("Pokaż tylko zaznaczone pomieszczenie"));
    v->addWidget(CheckBox1);
    Button4 = Hinted(new QPushButton(tr("Wyśrodkuj widok")), tr("Wyśrodkuj widok na bieżącym pomieszczeniu"));
    v->addWidget(Button4);
    return page;
}

QWidget* TForm2::BuildEditPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);

    auto* shapes = Group(tr("Kształty"));
    auto* sg = new QGridLayout(shapes);
    sg->setContentsMargins(4, 2, 4, 2);
    sg->setSpacing(2);
    ShapeButtons = new QButtonGroup(this);
    ShapeButtons->setExclusive(true);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const ShapeButtonPlace& place = kShapeButtons[row][col];
            if (!place.button) continue;
            auto* b = new QToolButton;
            b->setCheckable(true);
            b->setAutoRaise(false);
            b->setIcon(QIcon(ShapeGlyph(place.shape)));
            b->setToolTip(ShapeHint(place.shape));
            b->setIconSize(QSize(kShapeGlyphSize, kShapeGlyphSize));
            b->setFixedSize(kShapeGlyphSize + 8, kShapeGlyphSize + 8);
            this->*(place.button) = b;
            ShapeButtons->addButton(b, place.shape);
            sg->addWidget(b, row, col);
        }
    SpeedButton5->setChecked(true);
    v->addWidget(shapes);

    RadioButton1 = Hinted(new QRadioButton(tr("Tył-Przód")), tr("Powtórz rząd"));
    RadioButton2 = Hinted(new QRadioButton(tr("Lewa-prawa")), tr("Powtórz kolumnę"));
    RadioButton1->setChecked(true);
    SpinEdit12 = Spin(1, 1000, 1, tr("Ile do powtórzenia"));
    auto* dir = new QGridLayout;
    dir->setSpacing(2);
    dir->addWidget(RadioButton1, 0, 0);
    dir->addWidget(RadioButton2, 1, 0);
    dir->addWidget(Labelled(tr("Powtórz"), SpinEdit12), 0, 1, 2, 1);
    v->addLayout(dir);

    auto* lays = Group(tr("Kliknięcie kładzie"));
    CheckBox2 = new QCheckBox(tr("Kształty"));
    CheckBox3 = new QCheckBox(tr("Tekstury"));
    CheckBox4 = new QCheckBox(tr("Portale"));
    // As the click settings start: no shapes until a shape button is clicked.
    const ClickSettings start = StartClickSettings();
    CheckBox2->setChecked(start.lay_shapes);
    CheckBox3->setChecked(start.lay_textures);
    CheckBox4->setChecked(start.lay_portals);
    CheckBox2->setToolTip(tr("Kliknięcie kładzie kształt na wybranej wysokości; włącza się po wybraniu kształtu"));
    auto* lg = new QGridLayout(lays);
    lg->setContentsMargins(4, 2, 4, 2);
    lg->addWidget(CheckBox2, 0, 0);
    lg->addWidget(CheckBox3, 0, 1);
    lg->addWidget(CheckBox4, 1, 0);
    v->addWidget(lays);

    auto* attrs = Group(tr("Atryb. portali"), tr("Zaznacz atrybuty portali"));
    SpinEdit13 = Spin(0, kMaxRooms, 0, nullptr);
    SpinEdit14 = Spin(0, kMaxRooms, 0, nullptr);
    SpinEdit15 = Spin(0, kMaxRooms, 0, nullptr);
    auto* ag = new QGridLayout(attrs);
    ag->setContentsMargins(4, 2, 4, 2);
    ag->setVerticalSpacing(1);
    ag->addWidget(new QLabel(tr("Pom. powyżej")), 0, 0);
    ag->addWidget(SpinEdit13, 0, 1);
    ag->addWidget(new QLabel(tr("Pom. z boku")), 1, 0);
    ag->addWidget(SpinEdit14, 1, 1);
    ag->addWidget(new QLabel(tr("Pom. poniżej")), 2, 0);
    ag->addWidget(SpinEdit15, 2, 1);
    v->addWidget(attrs);

    auto* show = Group(tr("Pokaż"));
    SpinEdit16 = Spin(1, 32, 1, nullptr);
    SpinEdit17 = Spin(1, 32, 1, nullptr);
    auto* pg = new QGridLayout(show);
    pg->setContentsMargins(4, 2, 4, 2);
    pg->addWidget(Labelled(tr("Kolumna"), SpinEdit16), 0, 0);
    pg->addWidget(Labelled(tr("Rząd"), SpinEdit17), 0, 1);
    v->addWidget(show);
    v->addStretch(1);
    return page;
}

QWidget* TForm2::BuildTexturePage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    auto preview = [] {
        auto* image = new QLabel;
        image->setFixedSize(73, 66);
        image->setScaledContents(true);
        image->setFrameShape(QFrame::Box);
        return image;
    };
    auto group = [&](const QString& caption, const QString& hint, const QString& first, SpinEdit*& a, QLabel*& ia,
                     SpinEdit*& b, QLabel*& ib) {
        auto* g = Group(caption, hint);
        a = Spin(0, 3500, 1, QString());
        b = Spin(0, 3500, 1, QString());
        ia = preview();
        ib = preview();
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->addWidget(Labelled(first, a), 0, 0);
        grid->addWidget(Labelled(tr("Ściana"), b), 0, 1);
        grid->addWidget(ia, 1, 0);
        grid->addWidget(ib, 1, 1);
        v->addWidget(g);
    };
    group(tr("Podłogi"), tr("Tekstury dla podłogi"), tr("Podłoga"), SpinEdit1, Image1, SpinEdit2, Image2);
    group(tr("Sufity"), tr("Tekstury dla sufitu"), tr("Sufit"), SpinEdit3, Image3, SpinEdit4, Image4);
    // The texture refresh finds the previews by these names.
    SpinEdit* spins[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    QLabel* images[] = {Image1, Image2, Image3, Image4};
    for (int k = 0; k < 4; ++k) {
        spins[k]->setObjectName(QStringLiteral("SpinEdit%1").arg(k + 1));
        images[k]->setObjectName(QStringLiteral("Image%1").arg(k + 1));
    }
    v->addStretch(1);
    return page;
}

QWidget* TForm2::BuildPortalPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    auto* views = Group(tr("Widok portali"));
    auto* g = new QGridLayout(views);
    g->setContentsMargins(4, 2, 4, 4);
    g->setSpacing(2);
    ListBox1 = Hinted(new QListWidget, tr("Wybierz widok z portalu"));
    g->addWidget(ListBox1, 0, 0, 1, 3);
    ComboBox1 = Hinted(new QComboBox, tr("Gdzie postawić widok z portalu"));
    ComboBox1->addItems({tr("Z przodu"), tr("Z tyłu"), tr("Z lewej"), tr("Z prawej"), tr("W suficie"), tr("W podłodze")});
    ComboBox1->setCurrentIndex(0);
    g->addWidget(Labelled(tr("Rodzaj"), ComboBox1), 1, 0, 1, 3);
    SpinEdit9 = Spin(1, kMaxRooms, 1, tr("Które pomieszczenie ma pokazać portal"));
    SpinEdit8 = Spin(1, 32, 1, tr("szerokość dla widoku z portalu"));
    SpinEdit10 = Spin(1, 32, 1, tr("Wysokość lub długość widoku z portalu"));
    g->addWidget(Labelled(tr("Pom. #"), SpinEdit9), 2, 0);
    g->addWidget(Labelled(tr("Szer."), SpinEdit8), 2, 1);
    g->addWidget(Labelled(tr("Wys."), SpinEdit10), 2, 2);
    Button1 = Hinted(new QPushButton(tr("Dodaj")), tr("Dodaj nowy widok z portalu"));
    Button2 = Hinted(new QPushButton(tr("Zamień")), tr("Zamień aktualny widok z portalu"));
    Button3 = Hinted(new QPushButton(tr("Usuń")), tr("Usuń ostatni widok z portalu"));
    g->addWidget(Button1, 3, 0);
    g->addWidget(Button2, 3, 1);
    g->addWidget(Button3, 3, 2);
    PlaceViewButton = Hinted(new QPushButton(tr("Połóż widok")),
                             tr("Połóż zaznaczony widok z portalu na ostatnio klikniętym sektorze (jak Alt+kliknięcie)"));
    g->addWidget(PlaceViewButton, 4, 0, 1, 3);
    CheckBox5 = new QCheckBox(tr("Ukryj portal"));
    g->addWidget(CheckBox5, 5, 0, 1, 3);
    v->addWidget(views, 1);
    auto* doorway = Group(tr("Przejście"));
    auto* d = new QVBoxLayout(doorway);
    d->setContentsMargins(4, 2, 4, 4);
    DoorwayButton = Hinted(new QPushButton(tr("Przejście (P)")),
                           tr("Przejście do pomieszczenia za ścianą: łącza z boku po obu stronach i widoki portali w obie "
                           "strony, od ostatnio klikniętego sektora ściany na szerokość \"Szer.\" (klawisz P: od sektora "
                           "pod myszą)"));
    DoorwayButton->setObjectName(QStringLiteral("DoorwayButton"));
    d->addWidget(DoorwayButton);
    v->addWidget(doorway);
    return page;
}

}  // namespace vm::shell
