#include "room_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "cp1250_field.h"
#include "project/text.h"
#include "spin_edit.h"

namespace vm::shell {

namespace {

SpinEdit* Spin(int min, int max, int start, QWidget* parent) {
    auto* s = new SpinEdit(min, max, start, parent);
    s->setMinimumWidth(64);
    // The fixed width replaces the minimum set just before.
    if (s->Unlimited()) s->setFixedWidth(80);
    return s;
}

// A row of label and field in a grid.
void Row(QGridLayout* g, int row, int column, const QString& label, QWidget* field) {
    g->addWidget(new QLabel(label), row, column);
    g->addWidget(field, row, column + 1);
}
}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Dodaj nowe pomieszczenie"));
    setModal(true);

    SpinEdit1 = Spin(1, kMaxGridSide, 10, this);
    SpinEdit2 = Spin(1, kMaxGridSide, 10, this);
    Edit1 = new QLineEdit(this);
    SpinEdit10 = Spin(0, 200, 100, this);
    SpinEdit3 = Spin(1, kHighestLevelBlock - 1, 32, this);
    SpinEdit11 = Spin(0, 200, 100, this);
    SpinEdit4 = Spin(1, kHighestLevelBlock - 1, 3, this);
    LimitBottomAndHeight();
    connect(SpinEdit3, &SpinEdit::valueChanged, this, &TForm3::LimitBottomAndHeight);
    connect(SpinEdit4, &SpinEdit::valueChanged, this, &TForm3::LimitBottomAndHeight);
    CheckBox1 = new QCheckBox(tr("Woda"), this);
    CheckBox2 = new QCheckBox(tr("Niebo"), this);
    CheckBox3 = new QCheckBox(tr("Wiatr/Deszcz"), this);
    CheckBox4 = new QCheckBox(tr("Bagno"), this);
    SpinEdit5 = Spin(0, 31, 16, this);
    SpinEdit6 = Spin(0, 0, 1, this);
    SpinEdit8 = Spin(0, 0, 1, this);
    SpinEdit7 = Spin(0, 0, 1, this);
    SpinEdit9 = Spin(0, 0, 1, this);
    CheckBox5 = new QCheckBox(tr("Przebuduj"), this);
    CheckBox5->hide();
    CheckBox6 = new QCheckBox(tr("Obok aktualnego"), this);
    CheckBox6->setToolTip(tr("Stawia nowe pomieszczenie obok aktualnego (wspólna ściana), na tej samej wysokości"));
    CheckBox6->setEnabled(false);
    BesideNote = new QLabel(this);
    BesideNote->setWordWrap(true);
    BesideNote->hide();
    connect(CheckBox6, &QCheckBox::toggled, this, &TForm3::BesideToggled);
    Button1 = new QPushButton(tr("OK"), this);
    Button2 = new QPushButton(tr("ODWOŁAJ"), this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* size_box = new QGroupBox(tr("Rozmiary pomieszczenia"), this);
    auto* size = new QGridLayout(size_box);
    Row(size, 0, 0, tr("Długość"), SpinEdit1);
    Row(size, 0, 2, tr("Szerokość"), SpinEdit2);
    size->addWidget(new QLabel(tr("Nazwa pomieszczenia")), 1, 0, 1, 4);
    NameNote = new QLabel(this);
    NameNote->setObjectName(QStringLiteral("NameNote"));
    NameNote->setWordWrap(true);
    LimitToCp1250(Edit1, int(decltype(EditorRoom::name)::capacity), NameNote);
    auto* name = new QVBoxLayout;
    name->setSpacing(1);
    name->addWidget(Edit1);
    name->addWidget(NameNote);
    size->addLayout(name, 2, 0, 1, 4);
    Row(size, 3, 0, tr("Pozycja-X"), SpinEdit10);
    Row(size, 3, 2, tr("Pozycja-Y"), SpinEdit3);
    Row(size, 4, 0, tr("Pozycja-Z"), SpinEdit11);
    Row(size, 4, 2, tr("Wys. pom. "), SpinEdit4);
    size->addWidget(CheckBox6, 5, 0, 1, 4);
    size->addWidget(BesideNote, 6, 0, 1, 4);

    auto* props_box = new QGroupBox(tr("Właściwości"), this);
    auto* props = new QGridLayout(props_box);
    props->addWidget(CheckBox1, 0, 0);
    props->addWidget(CheckBox2, 0, 1);
    props->addWidget(CheckBox3, 1, 0);
    props->addWidget(CheckBox4, 1, 1);
    props->addWidget(new QLabel(tr("Oświetlenie otoczenia")), 2, 0);
    props->addWidget(SpinEdit5, 2, 1);
    // The value in the game's units: the room's ambient word and its faces' light, value × 256.
    AmbientInGame = new QLabel(props_box);
    AmbientInGame->setObjectName(QStringLiteral("AmbientInGame"));
    auto show_ambient = [this](int v) {
        AmbientInGame->setText(tr("w grze %1 (0 jasno .. 8191 ciemno; 4096: textura bez zmian)").arg(v * 256));
    };
    show_ambient(SpinEdit5->value());
    connect(SpinEdit5, &QSpinBox::valueChanged, this, show_ambient);
    props->addWidget(AmbientInGame, 3, 0, 1, 2);

    auto* tex_box = new QGroupBox(tr("Wartości standardowe"), this);
    auto* tex = new QGridLayout(tex_box);
    tex->addWidget(new QLabel(tr("Tekstura podłogi")), 0, 1);
    tex->addWidget(new QLabel(tr("Tekstura sufitu")), 0, 2);
    tex->addWidget(new QLabel(tr("Wierzch")), 1, 0);
    tex->addWidget(SpinEdit6, 1, 1);
    tex->addWidget(SpinEdit7, 1, 2);
    tex->addWidget(new QLabel(tr("Ściana")), 2, 0);
    tex->addWidget(SpinEdit8, 2, 1);
    tex->addWidget(SpinEdit9, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox5);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(size_box);
    layout->addWidget(props_box);
    layout->addWidget(tex_box);
    layout->addLayout(buttons);
    // At least what the fields need; larger when the user makes it so, and kept so (PlaceDialog).
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

// Each maximum comes from the other field's value. A maximum below the current value pulls that
// value down, and the resulting valueChanged runs this method again inside the outer call. The
// bottom is limited first, so it is the one that gives way when the two do not fit together.
void TForm3::LimitBottomAndHeight() {
    SpinEdit3->setMaximum(HighestBottom(SpinEdit4->value()));
    SpinEdit4->setMaximum(HighestBottom(SpinEdit3->value()));
}

void TForm3::PrepareAdd(const std::string& name) { Edit1->setText(QString::fromStdString(Cp1250ToUtf8(name))); }

void TForm3::SetNewRoomTexture(int n) {
    // Zero or less leaves the four texture numbers as they are.
    if (n <= 0) return;
    for (QSpinBox* spin : {SpinEdit6, SpinEdit7, SpinEdit8, SpinEdit9}) spin->setValue(n);
}

void TForm3::OfferBeside(bool room_exists, const BesidePlace& place) {
    CheckBox6->show();
    // Untick first, so the fields go back to what was typed before a new place is shown.
    CheckBox6->setChecked(false);
    // Must be stored before the box is ticked below, because BesideToggled reads the position from
    // here. It must also come after the untick above, which still belongs to the previous offer.
    beside_ = place;
    // Depends only on there being a room, not on a place being found.
    CheckBox6->setEnabled(room_exists);
    BesideNote->setText(QString::fromStdString(place.message));
    BesideNote->setVisible(!place.message.empty());
    if (room_exists && place.ok) CheckBox6->setChecked(true);
}

void TForm3::BesideToggled(bool on) {
    if (on && !beside_.ok) {
        // No place beside the current room: the box clears itself and the note says why.
        CheckBox6->setChecked(false);
        BesideNote->setVisible(!beside_.message.empty());
        return;
    }
    if (on) {
        // Saves the position before replacing it: with 100 typed for X and 110 offered, ticking
        // shows 110 and unticking brings 100 back. Changes made to the position while the box is
        // ticked are lost on unticking.
        typed_x_ = SpinEdit10->value();
        typed_y_ = SpinEdit3->value();
        typed_z_ = SpinEdit11->value();
        SpinEdit10->setValue(beside_.pos_x);
        SpinEdit3->setValue(beside_.pos_y);
        SpinEdit11->setValue(beside_.pos_z);
    } else {
        SpinEdit10->setValue(typed_x_);
        SpinEdit3->setValue(typed_y_);
        SpinEdit11->setValue(typed_z_);
    }
}

void TForm3::PrepareEdit(const RoomDialogValues& v) {
    // Edit keeps the room where it is: the box is for a new room only.
    {
        const QSignalBlocker quiet(CheckBox6);
        CheckBox6->setChecked(false);
    }
    CheckBox6->hide();
    BesideNote->hide();
    SpinEdit1->setValue(v.num_z);
    SpinEdit2->setValue(v.num_x);
    SpinEdit10->setValue(v.pos_x);
    SpinEdit11->setValue(v.pos_z);
    Edit1->setText(QString::fromStdString(Cp1250ToUtf8(v.name)));
    {
        // The room's own bottom and height, each limited by the other only once both are in.
        const QSignalBlocker quiet_bottom(SpinEdit3), quiet_height(SpinEdit4);
        SpinEdit3->setMaximum(kHighestLevelBlock - 1);
        SpinEdit4->setMaximum(kHighestLevelBlock - 1);
        SpinEdit3->setValue(v.pos_y);
        SpinEdit4->setValue(v.height);
    }
    LimitBottomAndHeight();
    SpinEdit5->setValue(v.ambient_light);
    CheckBox1->setChecked(v.water);
    CheckBox2->setChecked(v.sky);
    CheckBox3->setChecked(v.wind);
    CheckBox4->setChecked(v.swamp);
    SpinEdit8->setValue(v.floor_wall_texture);
    SpinEdit6->setValue(v.floor_texture);
    SpinEdit9->setValue(v.ceiling_wall_texture);
    SpinEdit7->setValue(v.ceiling_texture);
    CheckBox5->show();
    setWindowTitle(tr("Edit Room Properties"));
}

void TForm3::EndEdit() {
    setWindowTitle(tr("Add New Room"));
    CheckBox5->hide();
    CheckBox5->setChecked(false);
}

// The counterpart of PrepareEdit, with the same pairing of fields and controls: SpinEdit1 is num_z
// and SpinEdit2 is num_x. The name goes back from the edit field's Unicode text to the CP1250
// bytes that the room stores.
RoomDialogValues TForm3::Values() const {
    RoomDialogValues v;
    v.num_z = SpinEdit1->value();
    v.num_x = SpinEdit2->value();
    v.name = Utf8ToCp1250(Edit1->text().toStdString());
    v.pos_x = SpinEdit10->value();
    v.pos_y = SpinEdit3->value();
    v.pos_z = SpinEdit11->value();
    v.height = SpinEdit4->value();
    v.water = CheckBox1->isChecked();
    v.sky = CheckBox2->isChecked();
    v.wind = CheckBox3->isChecked();
    v.swamp = CheckBox4->isChecked();
    v.ambient_light = SpinEdit5->value();
    v.floor_texture = SpinEdit6->value();
    v.floor_wall_texture = SpinEdit8->value();
    v.ceiling_texture = SpinEdit7->value();
    v.ceiling_wall_texture = SpinEdit9->value();
    v.rebuild = CheckBox5->isChecked();
    return v;
}

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("UWAGA !!!"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (const char* line : {QT_TR_NOOP("UWAGA : CAŁA PRACA KTÓRĄ WYKONAŁEŚ"), QT_TR_NOOP("PRZY POMIESZCZENIU BĘDZIE UTRACONA !!"),
                             QT_TR_NOOP("CHCESZ PRZEBUDOWAĆ MIMO TO ?")}) {
        auto* label = new QLabel(tr(line), this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    Button1 = new QPushButton(tr("OK."), this);
    Button2 = new QPushButton(tr("ODWOŁAJ"), this);
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vm::shell
