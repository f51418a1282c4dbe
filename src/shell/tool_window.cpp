#include "tool_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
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
}  // namespace

TForm2::TForm2(TForm1* main) : QWidget(main, Qt::Tool), main_(main) {
    setWindowTitle(tr("Listwa Narzędziowa"));
    // 204 × 429 at first and at least; larger when the user makes it so (the pages then show more).
    setMinimumSize(204, 429);
    resize(204, 429);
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
    PageControl1->addTab(BuildRoomPage(), tr("Pomieszczenie"));
    PageControl1->setTabToolTip(0, tr("Pomieszczenia projektu i tryb wyświetlania"));
    PageControl1->addTab(BuildEditPage(), tr("Edycja"));
    PageControl1->setTabToolTip(1, tr("Kształty i atrybuty portali"));
    PageControl1->addTab(BuildTexturePage(), tr("Tekstury"));
    PageControl1->setTabToolTip(2, tr("Tekstury podłóg i sufitów"));
    PageControl1->addTab(BuildPortalPage(), tr("Portale"));
    PageControl1->setTabToolTip(3, tr("Widoki z portali"));
    Objects = new ObjectPage(main);
    // The page's rows share the window's width: buttons and lists shrink to it instead of
    // taking their usual widths and running off the right edge.
    for (QPushButton* b : Objects->findChildren<QPushButton*>()) {
        b->setMinimumWidth(24);
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
    }
    for (QComboBox* c : Objects->findChildren<QComboBox*>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(6);
    }
    // The objects page holds more fields than the fixed window's height: it scrolls.
    auto* objects_scroll = new QScrollArea;
    objects_scroll->setWidget(Objects);
    objects_scroll->setWidgetResizable(true);
    objects_scroll->setFrameShape(QFrame::NoFrame);
    objects_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ObjectsTab = objects_scroll;
    PageControl1->addTab(objects_scroll, tr("Obiekty"));
    PageControl1->setTabToolTip(4, tr("Lara, stwory, przedmioty i światła"));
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

void TForm2::WireControls() {
    // "Pomieszczenie"
    connect(SpeedButton19, &QPushButton::clicked, this, &TForm2::AddRoomClick);
    connect(SpeedButton20, &QPushButton::clicked, this, &TForm2::EditRoomClick);
    connect(SpeedButton21, &QPushButton::clicked, this, &TForm2::DeleteRoomClick);
    connect(SpeedButton22, &QPushButton::clicked, this, &TForm2::CloneRoomClick);
    connect(AlternateButton, &QPushButton::clicked, this, &TForm2::AlternateClick);
    connect(LinkAlternateButton, &QPushButton::clicked, this, &TForm2::LinkAlternateClick);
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
                    Run(SetRoomPosition(main_->Project(), axis, v, main_->Objects()));
                });
    connect(SpinEdit11, &SpinEdit::valueChanged, this,
            [this](int v) { Run(NeighbourSpinChanged(main_->State(), v, CheckBox1->isChecked())); });
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { Run(CurrentOnlyToggled(main_->State(), on, SpinEdit11->value())); });
    connect(Button4, &QPushButton::clicked, this, [this] { main_->CenterView(); });

    // "Edycja"
    connect(ShapeButtons, &QButtonGroup::idClicked, this, [this](int shape) {
        ChooseShape(settings_, shape);
        CheckBox2->setChecked(settings_.lay_shapes);
    });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) settings_.direction = RunDirection::BackFront; });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) settings_.direction = RunDirection::LeftRight; });
    connect(SpinEdit12, &SpinEdit::valueChanged, this, [this](int v) { settings_.repeat_count = v; });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { settings_.lay_shapes = on; });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { settings_.lay_textures = on; });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        settings_.lay_portals = on;
        ShowPortalsArmed();
    });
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

    // "Tekstury"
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
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm2::ShowPortalView);
    connect(Button1, &QPushButton::clicked, this, [this] { Run(AddPortalView(main_->Project(), PortalViews())); });
    connect(Button2, &QPushButton::clicked, this, [this] { Run(ReplacePortalView(main_->Project(), PortalViews())); });
    connect(Button3, &QPushButton::clicked, this, [this] { Run(DeleteLastPortalView(main_->Project())); });
    connect(PlaceViewButton, &QPushButton::clicked, this, &TForm2::PlaceViewClick);
    connect(DoorwayButton, &QPushButton::clicked, this, &TForm2::DoorwayClick);
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        main_->Scene().hide_portal_views = on;
        Redraw();
    });
}

// Apply can call back into this window, for instance into ShowRoomPanel, so a caller should not
// count on controls or last_picked_ being unchanged afterwards.
void TForm2::Run(const CommandResult& r) { main_->Apply(r); }

void TForm2::Redraw() { main_->Viewport().Redraw(); }

void TForm2::SetDrawMode(int mode) {
    main_->Scene().draw_mode = uint8_t(mode);
    Redraw();
}

// Reads settings_ afresh for each field, so a change made by the handler of one field is already
// seen by the next line.
void TForm2::ShowPortalAttributes() {
    SpinEdit13->setValue(settings_.room_above);
    SpinEdit14->setValue(settings_.room_side);
    SpinEdit15->setValue(settings_.room_below);
    ShowPortalsArmed();
}

QString TForm2::ArmedLinksText() const {
    const ClickSettings& s = settings_;
    if (!s.lay_portals || s.room_above + s.room_side + s.room_below < 1) return {};
    QStringList parts;
    if (s.room_above > 0) parts << tr("powyżej %1").arg(s.room_above);
    if (s.room_side > 0) parts << tr("z boku %1").arg(s.room_side);
    if (s.room_below > 0) parts << tr("poniżej %1").arg(s.room_below);
    return tr("Kliknięcie kładzie łącza: %1").arg(parts.join(QStringLiteral(", ")));
}

void TForm2::ShowPortalsArmed() {
    // The "Edycja" tab and the main window's status bar say so while a click lays links.
    const QString armed = ArmedLinksText();
    PageControl1->setTabText(1, armed.isEmpty() ? tr("Edycja") : tr("Edycja!"));
    PageControl1->tabBar()->setTabTextColor(1, armed.isEmpty() ? QColor() : QColor(Qt::red));
    PageControl1->setTabToolTip(1, armed.isEmpty() ? tr("Kształty i atrybuty portali") : armed);
    main_->ShowArmedLinks(armed);
}

// Works through the controls: each changed control runs its handler, which writes settings_. Pass
// a copy and not settings_ itself, because those handlers alter it while `s` is still being read.
void TForm2::SetSettings(const ClickSettings& s) {
    // A shape without a button leaves both the buttons and the stored shape as they were; the
    // buttons cover shapes 0 to 10.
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
    // The copy keeps the values as they were: setting "Pom. powyżej" can change the other
    // attributes in settings_ before their own lines are reached.
    const ClickSettings s = settings_;
    SetSettings(s);
}

int TForm2::NeighbourSpin() const { return SpinEdit11->value(); }

int TForm2::SelectedPortalView() const { return ListBox1->currentRow(); }

PortalViewSettings TForm2::PortalViews() const {
    PortalViewSettings v;
    // The index is the position in the list filled by BuildPortalPage, so the order of its entries
    // is part of what the commands read.
    v.side_index = ComboBox1->currentIndex();
    v.room = SpinEdit9->value();
    v.width = SpinEdit8->value();
    v.length = SpinEdit10->value();
    v.selected_line = SelectedPortalView();
    return v;
}

// The number stays until the next pick, or until ShowRoomPanel or Reload clears it.
void TForm2::SetLastPickedSector(int picked_name) { last_picked_ = picked_name; }

void TForm2::PlaceViewClick() {
    if (last_picked_ == kPickedNothing || last_picked_ == kPickedNeighbour) {
        CurrentPrompts().Message(this, windowTitle(), tr("Najpierw kliknij sektor pomieszczenia."));
        return;
    }
    Run(PlacePortalView(main_->Project(), SelectedPortalView(), last_picked_));
}

void TForm2::DoorwayClick() { main_->MakeDoorwayFrom(last_picked_); }

void TForm2::ApplyRoomList(const ListUpdate& u) { ApplyListUpdate(ListBox2, u); }
void TForm2::ApplyPortalList(const ListUpdate& u) {
    ApplyListUpdate(ListBox1, u);
    // A view selected by a command (added, or the one before a removed one) shows its fields.
    if (u.select) ShowPortalView(ListBox1->currentRow());
}

void TForm2::ShowPortalView(int row) {
    // A row without a view, -1 included, leaves the fields alone. WireControls connects no handler
    // to these four fields, so filling them changes nothing in the project.
    if (const auto view = LoadPortalView(main_->Project(), row)) {
        SpinEdit9->setValue(view->room);
        SpinEdit8->setValue(view->width);
        SpinEdit10->setValue(view->length);
        ComboBox1->setCurrentIndex(view->side_index);
    }
}

void TForm2::ShowRoomPanel(const CurrentRoomPanel& panel) {
    // A sector number of the room shown before names nothing in this one.
    last_picked_ = kPickedNothing;
    // Each position field stores what it shows into the room, so a position outside its range
    // is brought into it here; "Poz.Y" keeps the room's top within the level.
    SpinEdit5->setValue(panel.pos_x);
    SpinEdit6->setMaximum(panel.pos_y_max);
    SpinEdit6->setValue(panel.pos_y);
    // The field stores only a value it changes to: a room too high for the number it already
    // showed comes down to it here.
    EditorProject& p = main_->Project();
    if (HasCurrentRoom(p) && p.current().pos_y != SpinEdit6->value()) {
        main_->NextStepIsPositionField();
        Run(SetRoomPosition(p, Axis::Y, SpinEdit6->value(), main_->Objects()));
    }
    // Links and portal views name rooms of the project only.
    for (SpinEdit* link : {SpinEdit13, SpinEdit14, SpinEdit15}) link->setMaximum(panel.room_count);
    SpinEdit9->setMaximum(std::max(1, panel.room_count));
    SpinEdit7->setValue(panel.pos_z);
    FillList(ListBox1, panel.portal_views, panel.portal_views.empty() ? -1 : 0);
    // A room without views has no record to show: the fields keep what the user set ("Szer." is
    // also the doorway's width).
    if (panel.portal_views.empty()) return;
    SpinEdit9->setValue(panel.view_room);
    SpinEdit8->setValue(panel.view_width);
    SpinEdit10->setValue(panel.view_length);
    if (panel.view_side_index) ComboBox1->setCurrentIndex(*panel.view_side_index);
}

// A changed value runs the handler of the field and so NeighbourSpinChanged; getting the same
// number again does nothing.
void TForm2::SetNeighbourSpin(int value) { SpinEdit11->setValue(value); }

void TForm2::SetTextureSpin(int which, int value) {
    SpinEdit* spins[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    // Numbers outside 1 to 4 are ignored. A change runs the handler connected in WireControls, so
    // preview, setting and textureSpinChanged follow without further calls.
    if (which >= 1 && which <= 4) spins[which - 1]->setValue(value);
}

int TForm2::TextureSpin(int which) const {
    const SpinEdit* spins[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    return which >= 1 && which <= 4 ? spins[which - 1]->value() : 0;
}

QLabel* TForm2::TexturePreview(int which) const {
    QLabel* images[] = {Image1, Image2, Image3, Image4};
    // Gives null outside 1 to 4, so a caller with an unchecked number has to test the result.
    return which >= 1 && which <= 4 ? images[which - 1] : nullptr;
}

void TForm2::Reload() {
    EditorProject& p = main_->Project();
    // The views listed belong to the project just replaced, so they go before anything is read
    // from the new one.
    FillList(ListBox1, {}, -1);
    std::vector<std::string> names;
    for (int n = 1; n <= p.room_count; ++n) names.push_back(p.room(n).name.str());
    // Names are collected from room 1 up, which makes the list row the room number less one; -1
    // leaves nothing selected when there is no current room.
    FillList(ListBox2, names, HasCurrentRoom(p) ? p.current_room - 1 : -1);
    last_picked_ = kPickedNothing;
    SpinEdit11->setValue(0);
    if (const auto panel = RefreshCurrentRoom(p, main_->Buffers())) {
        ShowRoomPanel(*panel);
    } else {
        // Nothing to store into while there is no room: the fields only show their start values.
        for (auto [spin, v] : {std::pair{SpinEdit5, 0}, {SpinEdit6, 1}, {SpinEdit7, 0}}) {
            // Unlike in ShowRoomPanel, the handlers must not run here: SetRoomPosition would be
            // called without a room. The blocker lasts for one pass of the loop and frees the
            // field at its end.
            const QSignalBlocker block(spin);
            spin->setValue(v);
        }
    }
}

void TForm2::PlaceBesideMain() {
    const QRect frame = main_->frameGeometry();
    // QRect::right() is the last pixel inside the frame: a frame at 100 that is 800 wide gives
    // 899, so the window starts at 900. The frame includes the borders and title bar, which lines
    // up the two tops.
    move(frame.right() + 1, frame.top());
}

}  // namespace vm::shell
