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
#include "project/file_error.h"
#include "project/merge_extract.h"
#include "project/object_room_commands.h"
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
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* Hinted(W* w, const char* hint) {
    w->setToolTip(U(hint));
    return w;
}

SpinEdit* Spin(int min, int max, int start, const char* hint) {
    auto* s = new SpinEdit(min, max, start);
    if (hint) s->setToolTip(U(hint));
    return s;
}

// A label over its field, as one cell of a grid.
QWidget* Labelled(const char* label, QWidget* field) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(U(label)));
    l->addWidget(field);
    return w;
}

QGroupBox* Group(const char* caption, const char* hint = nullptr) {
    auto* g = new QGroupBox(U(caption));
    if (hint) g->setToolTip(U(hint));
    return g;
}

// The shape buttons of the group "Kształty", in their three rows, and the shape each selects.
struct ShapeButtonPlace {
    QToolButton* TForm2::*button;
    int shape;
};
constexpr ShapeButtonPlace kShapeButtons[3][4] = {
    {{&TForm2::SpeedButton5, 1}, {&TForm2::SpeedButton6, 2}, {&TForm2::SpeedButton7, 3}, {&TForm2::SpeedButton8, 4}},
    {{&TForm2::SpeedButton9, 8}, {&TForm2::SpeedButton13, 7}, {&TForm2::SpeedButton14, 6}, {&TForm2::SpeedButton15, 5}},
    {{&TForm2::SpeedButton16, 10}, {&TForm2::SpeedButton17, 9}, {&TForm2::SpeedButton18, 0}, {nullptr, 0}},
};
}  // namespace

TForm2::TForm2(TForm1* main) : QWidget(main, Qt::Tool), main_(main) {
    setWindowTitle(U("Listwa Narzędziowa"));
    setFixedSize(204, 429);
    // The small type of a tool window, so that every control fits its 204 pixels.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    PageControl1 = new QTabWidget(this);
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setDocumentMode(true);
    // Four page tabs in 200 pixels: narrow tabs in a slightly smaller type.
    QFont tab_font = small;
    tab_font.setPointSizeF(7.5);
    PageControl1->tabBar()->setFont(tab_font);
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 2px; margin: 0px; }"));
    PageControl1->tabBar()->setExpanding(true);
    PageControl1->addTab(BuildRoomPage(), U("Pomieszczenie"));
    PageControl1->setTabToolTip(0, U("Pomieszczenia projektu i tryb wyświetlania"));
    PageControl1->addTab(BuildEditPage(), U("Edycja"));
    PageControl1->setTabToolTip(1, U("Kształty i atrybuty portali"));
    PageControl1->addTab(BuildTexturePage(), U("Textury"));
    PageControl1->setTabToolTip(2, U("Textury podłóg i sufitów"));
    PageControl1->addTab(BuildPortalPage(), U("Portale"));
    PageControl1->setTabToolTip(3, U("Widoki z portali"));
    Objects = new ObjectPage(main);
    PageControl1->addTab(Objects, U("Obiekty"));
    PageControl1->setTabToolTip(4, U("Lara, stwory, przedmioty i światła"));
    // Five tabs in 200 pixels: the type gets smaller until their captions fit.
    for (qreal size = tab_font.pointSizeF(); size > 5.0 && PageControl1->tabBar()->sizeHint().width() > 198; size -= 0.25) {
        tab_font.setPointSizeF(size - 0.25);
        PageControl1->tabBar()->setFont(tab_font);
        PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 1px; margin: 0px; }"));
    }
    PageControl1->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PageControl1);

    Form3 = new TForm3(main);
    Form4 = new TForm4(main);
    Form10 = new TForm10(main);
    Form11 = new TForm11(main);
    WireControls();
}

QWidget* TForm2::BuildRoomPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);

    SpeedButton19 = Hinted(new QPushButton(U("Dodaj")), "Dodaj pomieszczenie");
    SpeedButton20 = Hinted(new QPushButton(U("Właściw.")), "Edytuj właściwości pomieszczenia");
    SpeedButton21 = Hinted(new QPushButton(U("Usuń")), "Usuń ostatnie pomieszczenie");
    SpeedButton22 = Hinted(new QPushButton(U("Klonuj")), "Klonuj zaznaczone pomieszczenie");
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    buttons->addWidget(SpeedButton19, 0, 0);
    buttons->addWidget(SpeedButton20, 0, 1);
    buttons->addWidget(SpeedButton21, 1, 0);
    buttons->addWidget(SpeedButton22, 1, 1);
    v->addLayout(buttons);

    auto* mode = Group("Tryb wyświetlania", "Wybierz tryb wyświetlania");
    RadioButton3 = new QRadioButton(U("Siatka"));
    RadioButton4 = new QRadioButton(U("Pełny"));
    RadioButton5 = new QRadioButton(U("Texturowany"));
    RadioButton3->setChecked(true);
    auto* mg = new QGridLayout(mode);
    mg->setContentsMargins(4, 2, 4, 2);
    mg->addWidget(RadioButton3, 0, 0);
    mg->addWidget(RadioButton4, 0, 1);
    mg->addWidget(RadioButton5, 1, 0, 1, 2);
    v->addWidget(mode);

    auto* rooms = Group("Dostępne pomieszczenia");
    ListBox2 = Hinted(new QListWidget, "Edytuj zaznaczone pomieszczenie");
    auto* rl = new QVBoxLayout(rooms);
    rl->setContentsMargins(4, 2, 4, 4);
    rl->addWidget(ListBox2);
    v->addWidget(rooms, 1);

    SpinEdit5 = Spin(0, 200, 0, "Pozycja X pomieszczenia");
    SpinEdit6 = Spin(1, 64, 1, "Pozycja Y pomieszczenia");
    SpinEdit7 = Spin(0, 200, 0, "Pozycja Z pomieszczenia");
    SpinEdit11 = Spin(0, kMaxRooms, 0, "Pokaż sąsiednie pomieszczenie.");
    auto* pos = new QGridLayout;
    pos->setSpacing(2);
    pos->addWidget(Labelled("Poz.X", SpinEdit5), 0, 0);
    pos->addWidget(Labelled("Poz.Y", SpinEdit6), 0, 1);
    pos->addWidget(Labelled("Poz.Z", SpinEdit7), 1, 0);
    pos->addWidget(Labelled("Sąsiednie", SpinEdit11), 1, 1);
    v->addLayout(pos);

    CheckBox1 = Hinted(new QCheckBox(U("Aktualne")), "Pokaż tylko zaznaczone pomieszczenie");
    v->addWidget(CheckBox1);
    Button4 = Hinted(new QPushButton(U("Wyśrodkuj widok")), "Wyśrodkuj widok na bieżącym pomieszczeniu");
    v->addWidget(Button4);
    return page;
}

QWidget* TForm2::BuildEditPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);

    auto* shapes = Group("Kształty");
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

    RadioButton1 = Hinted(new QRadioButton(U("Tył-Przód")), "Powtórz rząd");
    RadioButton2 = Hinted(new QRadioButton(U("Lewa-prawa")), "Powtórz kolumnę");
    RadioButton1->setChecked(true);
    SpinEdit12 = Spin(1, 1000, 1, "Ile do powtórzenia");
    auto* dir = new QGridLayout;
    dir->setSpacing(2);
    dir->addWidget(RadioButton1, 0, 0);
    dir->addWidget(RadioButton2, 1, 0);
    dir->addWidget(Labelled("Powtórz", SpinEdit12), 0, 1, 2, 1);
    v->addLayout(dir);

    auto* lays = Group("Kliknięcie kładzie");
    CheckBox2 = new QCheckBox(U("Kształty"));
    CheckBox3 = new QCheckBox(U("Textury"));
    CheckBox4 = new QCheckBox(U("Portale"));
    for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4}) c->setChecked(true);
    auto* lg = new QGridLayout(lays);
    lg->setContentsMargins(4, 2, 4, 2);
    lg->addWidget(CheckBox2, 0, 0);
    lg->addWidget(CheckBox3, 0, 1);
    lg->addWidget(CheckBox4, 1, 0);
    v->addWidget(lays);

    auto* attrs = Group("Atryb. portali", "Zaznacz atrybuty portali");
    SpinEdit13 = Spin(0, kMaxRooms, 0, nullptr);
    SpinEdit14 = Spin(0, kMaxRooms, 0, nullptr);
    SpinEdit15 = Spin(0, kMaxRooms, 0, nullptr);
    auto* ag = new QGridLayout(attrs);
    ag->setContentsMargins(4, 2, 4, 2);
    ag->setVerticalSpacing(1);
    ag->addWidget(new QLabel(U("Pom. powyżej")), 0, 0);
    ag->addWidget(SpinEdit13, 0, 1);
    ag->addWidget(new QLabel(U("Pom. z boku")), 1, 0);
    ag->addWidget(SpinEdit14, 1, 1);
    ag->addWidget(new QLabel(U("Pom. poniżej")), 2, 0);
    ag->addWidget(SpinEdit15, 2, 1);
    v->addWidget(attrs);

    auto* show = Group("Pokaż");
    SpinEdit16 = Spin(1, 32, 1, nullptr);
    SpinEdit17 = Spin(1, 32, 1, nullptr);
    auto* pg = new QGridLayout(show);
    pg->setContentsMargins(4, 2, 4, 2);
    pg->addWidget(Labelled("Kolumna", SpinEdit16), 0, 0);
    pg->addWidget(Labelled("Rząd", SpinEdit17), 0, 1);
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
    auto group = [&](const char* caption, const char* hint, const char* first, SpinEdit*& a, QLabel*& ia,
                     SpinEdit*& b, QLabel*& ib) {
        auto* g = Group(caption, hint);
        a = Spin(0, 3500, 1, nullptr);
        b = Spin(0, 3500, 1, nullptr);
        ia = preview();
        ib = preview();
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->addWidget(Labelled(first, a), 0, 0);
        grid->addWidget(Labelled("Ściana", b), 0, 1);
        grid->addWidget(ia, 1, 0);
        grid->addWidget(ib, 1, 1);
        v->addWidget(g);
    };
    group("Podłogi", "Textury dla podłogi", "Podłoga", SpinEdit1, Image1, SpinEdit2, Image2);
    group("Sufity", "Textury dla sufitu", "Sufit", SpinEdit3, Image3, SpinEdit4, Image4);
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
    auto* views = Group("Widok portali");
    auto* g = new QGridLayout(views);
    g->setContentsMargins(4, 2, 4, 4);
    g->setSpacing(2);
    ListBox1 = Hinted(new QListWidget, "Wybierz widok z portalu");
    g->addWidget(ListBox1, 0, 0, 1, 3);
    ComboBox1 = Hinted(new QComboBox, "Gdzie postawić widok z portalu");
    ComboBox1->addItems({U("Z przodu"), U("Z tyłu"), U("Z lewej"), U("Z prawej"), U("W suficie"), U("W podłodze")});
    ComboBox1->setCurrentIndex(0);
    g->addWidget(Labelled("Rodzaj", ComboBox1), 1, 0, 1, 3);
    SpinEdit9 = Spin(1, kMaxRooms, 1, "Które pomieszczenie ma pokazać portal");
    SpinEdit8 = Spin(1, 32, 1, "szerokość dla widoku z portalu");
    SpinEdit10 = Spin(1, 32, 1, "Wysokość lub długość widoku z portalu");
    g->addWidget(Labelled("Pom. #", SpinEdit9), 2, 0);
    g->addWidget(Labelled("Szer.", SpinEdit8), 2, 1);
    g->addWidget(Labelled("Wys.", SpinEdit10), 2, 2);
    Button1 = Hinted(new QPushButton(U("Dodaj")), "Dodaj nowy widok z portalu");
    Button2 = Hinted(new QPushButton(U("Zamień")), "Zamień aktualny widok z portalu");
    Button3 = Hinted(new QPushButton(U("Usuń")), "Usuń ostatni widok z portalu");
    g->addWidget(Button1, 3, 0);
    g->addWidget(Button2, 3, 1);
    g->addWidget(Button3, 3, 2);
    PlaceViewButton = Hinted(new QPushButton(U("Połóż widok")),
                             "Połóż zaznaczony widok z portalu na ostatnio klikniętym sektorze (jak Alt+kliknięcie)");
    g->addWidget(PlaceViewButton, 4, 0, 1, 3);
    CheckBox5 = new QCheckBox(U("Ukryj portal"));
    g->addWidget(CheckBox5, 5, 0, 1, 3);
    v->addWidget(views, 1);
    return page;
}

void TForm2::WireControls() {
    // "Pomieszczenie"
    connect(SpeedButton19, &QPushButton::clicked, this, &TForm2::AddRoomClick);
    connect(SpeedButton20, &QPushButton::clicked, this, &TForm2::EditRoomClick);
    connect(SpeedButton21, &QPushButton::clicked, this, &TForm2::DeleteRoomClick);
    connect(SpeedButton22, &QPushButton::clicked, this, &TForm2::CloneRoomClick);
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) SetDrawMode(view::kDrawWireframe); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) { if (on) SetDrawMode(view::kDrawSolid); });
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool on) { if (on) SetDrawMode(view::kDrawTextured); });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Run(SelectRoom(main_->Project(), main_->State(), main_->Buffers(), row));
    });
    // A click on the room already selected refreshes it as well (no row change fires then).
    connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = ListBox2->row(item);
        if (row == main_->Project().current_room - 1)
            Run(SelectRoom(main_->Project(), main_->State(), main_->Buffers(), row));
    });
    const std::pair<SpinEdit*, Axis> positions[] = {{SpinEdit5, Axis::X}, {SpinEdit6, Axis::Y}, {SpinEdit7, Axis::Z}};
    for (auto [spin, axis] : positions)
        connect(spin, &SpinEdit::valueChanged, this,
                [this, axis](int v) {
                    main_->NextStepIsPositionField();
                    Run(SetRoomPosition(main_->Project(), axis, v));
                });
    connect(SpinEdit11, &SpinEdit::valueChanged, this,
            [this](int v) { Run(NeighbourSpinChanged(main_->State(), v, CheckBox1->isChecked())); });
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { Run(CurrentOnlyToggled(main_->State(), on, SpinEdit11->value())); });
    connect(Button4, &QPushButton::clicked, this, [this] { main_->CenterView(); });

    // "Edycja"
    connect(ShapeButtons, &QButtonGroup::idClicked, this, [this](int shape) { settings_.selected_shape = shape; });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) settings_.direction = RunDirection::BackFront; });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) settings_.direction = RunDirection::LeftRight; });
    connect(SpinEdit12, &SpinEdit::valueChanged, this, [this](int v) { settings_.repeat_count = v; });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { settings_.lay_shapes = on; });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { settings_.lay_textures = on; });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) { settings_.lay_portals = on; });
    connect(SpinEdit13, &SpinEdit::valueChanged, this, [this](int v) {
        SetRoomAboveAttribute(settings_, v);
        ShowPortalAttributes();
    });
    connect(SpinEdit14, &SpinEdit::valueChanged, this, [this](int v) {
        SetRoomSideAttribute(settings_, v);
        ShowPortalAttributes();
    });
    connect(SpinEdit15, &SpinEdit::valueChanged, this, [this](int v) {
        SetRoomBelowAttribute(settings_, v);
        ShowPortalAttributes();
    });
    connect(SpinEdit16, &SpinEdit::valueChanged, this, [this](int v) {
        main_->Scene().first_column = v;
        Redraw();
    });
    connect(SpinEdit17, &SpinEdit::valueChanged, this, [this](int v) {
        main_->Scene().first_row = v;
        Redraw();
    });

    // "Textury"
    SpinEdit* textures[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    for (int k = 0; k < 4; ++k)
        connect(textures[k], &SpinEdit::valueChanged, this, [this, k](int v) {
            // The preview shows the texture; a number past the base level's textures is brought
            // back to the last one, which runs this handler again.
            const int shown = vm::shell::TexturePreview(main_->Level(), v, this->TexturePreview(k + 1));
            if (shown != v) {
                SetTextureSpin(k + 1, shown);
                return;
            }
            int* field[] = {&settings_.floor_texture, &settings_.floor_wall_texture, &settings_.ceiling_texture,
                            &settings_.ceiling_wall_texture};
            *field[k] = v;
            emit textureSpinChanged(k + 1, v);
        });

    // "Portale"
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (const auto view = LoadPortalView(main_->Project(), row)) {
            SpinEdit9->setValue(view->room);
            SpinEdit8->setValue(view->width);
            SpinEdit10->setValue(view->length);
            ComboBox1->setCurrentIndex(view->side_index);
        }
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Run(AddPortalView(main_->Project(), PortalViews())); });
    connect(Button2, &QPushButton::clicked, this, [this] { Run(ReplacePortalView(main_->Project(), PortalViews())); });
    connect(Button3, &QPushButton::clicked, this, [this] { Run(DeleteLastPortalView(main_->Project())); });
    connect(PlaceViewButton, &QPushButton::clicked, this, &TForm2::PlaceViewClick);
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        main_->Scene().hide_portal_views = on;
        Redraw();
    });
}

void TForm2::Run(const CommandResult& r) { main_->Apply(r); }

void TForm2::Redraw() { main_->Viewport().Redraw(); }

void TForm2::SetDrawMode(int mode) {
    main_->Scene().draw_mode = uint8_t(mode);
    Redraw();
}

void TForm2::ShowPortalAttributes() {
    SpinEdit13->setValue(settings_.room_above);
    SpinEdit14->setValue(settings_.room_side);
    SpinEdit15->setValue(settings_.room_below);
}

void TForm2::SetSettings(const ClickSettings& s) {
    if (QAbstractButton* b = ShapeButtons->button(s.selected_shape)) {
        b->setChecked(true);
        settings_.selected_shape = s.selected_shape;
    }
    (s.direction == RunDirection::LeftRight ? RadioButton2 : RadioButton1)->setChecked(true);
    SpinEdit12->setValue(s.repeat_count);
    CheckBox2->setChecked(s.lay_shapes);
    CheckBox3->setChecked(s.lay_textures);
    CheckBox4->setChecked(s.lay_portals);
    SpinEdit1->setValue(s.floor_texture);
    SpinEdit2->setValue(s.floor_wall_texture);
    SpinEdit3->setValue(s.ceiling_texture);
    SpinEdit4->setValue(s.ceiling_wall_texture);
    // In the order the space key loads them; each change applies its exclusion.
    SpinEdit13->setValue(s.room_above);
    SpinEdit14->setValue(s.room_side);
    SpinEdit15->setValue(s.room_below);
}

void TForm2::ShowSettings() {
    const ClickSettings s = settings_;
    SetSettings(s);
}

int TForm2::NeighbourSpin() const { return SpinEdit11->value(); }

int TForm2::SelectedPortalView() const { return ListBox1->currentRow(); }

PortalViewSettings TForm2::PortalViews() const {
    PortalViewSettings v;
    v.side_index = ComboBox1->currentIndex();
    v.room = SpinEdit9->value();
    v.width = SpinEdit8->value();
    v.length = SpinEdit10->value();
    v.selected_line = SelectedPortalView();
    return v;
}

void TForm2::SetLastPickedSector(int picked_name) { last_picked_ = picked_name; }

void TForm2::PlaceViewClick() {
    if (last_picked_ == kPickedNothing || last_picked_ == kPickedNeighbour) {
        CurrentPrompts().Message(this, windowTitle(), U("Najpierw kliknij sektor pomieszczenia."));
        return;
    }
    Run(PlacePortalView(main_->Project(), SelectedPortalView(), last_picked_));
}

void TForm2::ApplyRoomList(const ListUpdate& u) { ApplyListUpdate(ListBox2, u); }
void TForm2::ApplyPortalList(const ListUpdate& u) { ApplyListUpdate(ListBox1, u); }

void TForm2::ShowRoomPanel(const CurrentRoomPanel& panel) {
    // A sector number of the room shown before names nothing in this one.
    last_picked_ = kPickedNothing;
    // Each position field stores what it shows into the room, so a position outside its range
    // is brought into it here.
    SpinEdit5->setValue(panel.pos_x);
    SpinEdit6->setValue(panel.pos_y);
    SpinEdit7->setValue(panel.pos_z);
    FillList(ListBox1, panel.portal_views, panel.portal_views.empty() ? -1 : 0);
    SpinEdit9->setValue(panel.view_room);
    SpinEdit8->setValue(panel.view_width);
    SpinEdit10->setValue(panel.view_length);
    if (panel.view_side_index) ComboBox1->setCurrentIndex(*panel.view_side_index);
}

void TForm2::SetNeighbourSpin(int value) { SpinEdit11->setValue(value); }

void TForm2::SetTextureSpin(int which, int value) {
    SpinEdit* spins[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    if (which >= 1 && which <= 4) spins[which - 1]->setValue(value);
}

int TForm2::TextureSpin(int which) const {
    const SpinEdit* spins[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    return which >= 1 && which <= 4 ? spins[which - 1]->value() : 0;
}

QLabel* TForm2::TexturePreview(int which) const {
    QLabel* images[] = {Image1, Image2, Image3, Image4};
    return which >= 1 && which <= 4 ? images[which - 1] : nullptr;
}

void TForm2::Reload() {
    EditorProject& p = main_->Project();
    FillList(ListBox1, {}, -1);
    std::vector<std::string> names;
    for (int n = 1; n <= p.room_count; ++n) names.push_back(p.room(n).name.str());
    FillList(ListBox2, names, HasCurrentRoom(p) ? p.current_room - 1 : -1);
    last_picked_ = kPickedNothing;
    SpinEdit11->setValue(0);
    if (const auto panel = RefreshCurrentRoom(p, main_->Buffers())) {
        ShowRoomPanel(*panel);
    } else {
        // Nothing to store into while there is no room: the fields only show their start values.
        for (auto [spin, v] : {std::pair{SpinEdit5, 0}, {SpinEdit6, 1}, {SpinEdit7, 0}}) {
            const QSignalBlocker block(spin);
            spin->setValue(v);
        }
    }
}

void TForm2::PlaceBesideMain() {
    const QRect frame = main_->frameGeometry();
    move(frame.right() + 1, frame.top());
}

void TForm2::AddRoomClick() {
    Form3->PrepareAdd(NextRoomName(main_->Project()));
    Form3->OfferBeside(HasCurrentRoom(main_->Project()), PlaceBesideCurrent(main_->Project()));
    if (Form3->exec() != QDialog::Accepted) return;
    Run(AddRoom(main_->Project(), main_->State(), main_->Buffers(), Form3->Values()));
}

void TForm2::EditRoomClick() {
    if (const auto shown = RoomDialogFromCurrent(main_->Project())) {
        Form3->PrepareEdit(*shown);
        if (Form3->exec() == QDialog::Accepted) {
            const RoomDialogValues values = Form3->Values();
            Run(EditRoomProperties(main_->Project(), *shown, values,
                                   [this] { return Form4->exec() == QDialog::Accepted; }, main_->Objects()));
        }
    }
    Form3->EndEdit();
}

void TForm2::DeleteRoomClick() { Run(DeleteLastRoom(main_->Project(), main_->State(), main_->Buffers(), main_->Objects())); }

void TForm2::CloneRoomClick() { Run(CloneRoom(main_->Project(), main_->Objects())); }

void TForm2::ExtractClick() {
    if (Form11->exec() != QDialog::Accepted) return;
    CommandResult r;
    {
        WaitCursor wait;
        try {
            r = ExtractRoomsToFile(main_->Project(), Form11->SpinEdit1->value(), Form11->SpinEdit2->value(),
                                   Form11->FileName().toStdString())
                    .result;
        } catch (const FileError& e) {
            // The error names the file in UTF-8; the result's texts are code page 1250.
            r.message = Utf8ToCp1250(e.what());
        }
    }
    Run(r);
}

void TForm2::MergeClick() {
    if (Form10->exec() != QDialog::Accepted) return;
    CommandResult r;
    {
        WaitCursor wait;
        try {
            r = MergeRoomsFromFile(main_->Project(), Form10->FileName().toStdString(),
                                   MergeDirection(Form10->ComboBox1->currentIndex()))
                    .result;
        } catch (const FileError& e) {
            // The error names the file in UTF-8; the result's texts are code page 1250.
            r.message = Utf8ToCp1250(e.what());
        }
    }
    Run(r);
}

}  // namespace vm::shell
