#include "object_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "main_window.h"
#include "spin_edit.h"
#include "trigger_panel.h"

namespace vm::shell {

namespace {

// Category captions of the type list, in the order of ObjectCategory.
const char* const kCategoryCaptions[kObjectCategories] = {
    QT_TRANSLATE_NOOP("ObjectPage", "Lara"),    QT_TRANSLATE_NOOP("ObjectPage", "Stwory"),
    QT_TRANSLATE_NOOP("ObjectPage", "Przedmioty"), QT_TRANSLATE_NOOP("ObjectPage", "Przełączniki i drzwi"),
    QT_TRANSLATE_NOOP("ObjectPage", "Pułapki"), QT_TRANSLATE_NOOP("ObjectPage", "Inne")};
constexpr int kTypeRole = Qt::UserRole;
// Entries of the static mesh and sound groups: the ObjectKind they place (kTypeRole their number).
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kIndexRole = Qt::UserRole;

QPushButton* SmallButton(const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

ObjectPage::ObjectPage(TForm1* main) : main_(main) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(2);

    Filter = new QLineEdit;
    Filter->setPlaceholderText(tr("Szukaj typu"));
    Filter->setToolTip(tr("Wpisz kilka liter nazwy typu"));
    Filter->setClearButtonEnabled(true);
    v->addWidget(Filter);
    Types = new QTreeWidget;
    Types->setHeaderHidden(true);
    Types->setRootIsDecorated(true);
    Types->setIndentation(8);
    Types->setToolTip(tr("Typy levelu bazowego; wybrany kładzie Insert i „Połóż”"));
    Types->setFixedHeight(120);  // the page scrolls; the lists keep a height that leaves the fields in sight
    v->addWidget(Types, 3);
    ChosenType = new QLabel(tr("Typ: -"));
    v->addWidget(ChosenType);

    ObjectList = new QListWidget;
    ObjectList->setToolTip(tr("Obiekty aktualnego pomieszczenia"));
    ObjectList->setFixedHeight(80);
    v->addWidget(ObjectList, 2);

    auto* angles = new QHBoxLayout;
    angles->setSpacing(1);
    Angle0 = SmallButton("0", tr("Kąt 0°"));
    Angle90 = SmallButton("90", tr("Kąt 90°"));
    Angle180 = SmallButton("180", tr("Kąt 180°"));
    Angle270 = SmallButton("270", tr("Kąt 270°"));
    for (QPushButton* b : {Angle0, Angle90, Angle180, Angle270}) {
        b->setFixedWidth(30);
        angles->addWidget(b);
    }
    AngleEdit = new SpinEdit(0, 359, 0);
    AngleEdit->setToolTip(tr("Kąt w stopniach"));
    angles->addWidget(AngleEdit);
    v->addLayout(angles);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    HeightEdit = new SpinEdit(-32768, 32767, 0);
    HeightEdit->setSingleStep(256);
    HeightEdit->setToolTip(tr("Wysokość nad podłogą sektora (256 = jeden klik)"));
    grid->addWidget(new QLabel(tr("Wys.")), 0, 0);
    grid->addWidget(HeightEdit, 0, 1, 1, 2);
    Invisible = new QCheckBox(tr("Niewidoczny"));
    ClearBody = new QCheckBox(tr("Usuń ciało"));
    grid->addWidget(Invisible, 1, 0, 1, 2);
    grid->addWidget(ClearBody, 1, 2);
    auto* bits = new QHBoxLayout;
    bits->setSpacing(0);
    bits->addWidget(new QLabel(tr("Akt.")));
    for (int i = 0; i < 5; ++i) {
        Activation[i] = new QCheckBox;
        Activation[i]->setToolTip(tr("Bit aktywacji %1").arg(i + 1));
        bits->addWidget(Activation[i]);
    }
    grid->addLayout(bits, 2, 0, 1, 3);
    LightIntensity = new SpinEdit(0, 65535, 0);
    LightIntensity->setToolTip(tr("Jasność światła"));
    LightFade = new SpinEdit(0, 0x7FFFFFFF, 0);
    LightFade->setToolTip(tr("Zanik światła"));
    grid->addWidget(new QLabel(tr("Jasn.")), 3, 0);
    grid->addWidget(LightIntensity, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Zanik")), 4, 0);
    grid->addWidget(LightFade, 4, 1, 1, 2);
    auto* colour = new QHBoxLayout;
    colour->setSpacing(1);
    colour->addWidget(new QLabel(tr("Kolor")));
    static const char* const kChannel[3] = {QT_TR_NOOP("Czerwony"), QT_TR_NOOP("Zielony"), QT_TR_NOOP("Niebieski")};
    for (int c = 0; c < 3; ++c) {
        LightColour[c] = new SpinEdit(0, 255, 255);
        LightColour[c]->setToolTip(tr("%1 składnik koloru światła (Tomb Raider 3)").arg(tr(kChannel[c])));
        colour->addWidget(LightColour[c]);
    }
    grid->addLayout(colour, 5, 0, 1, 3);
    LightOwnRoom = new QCheckBox(tr("tylko to pomieszczenie"));
    LightOwnRoom->setObjectName(QStringLiteral("LightOwnRoom"));
    LightOwnRoom->setToolTip(tr("Światło oświetla tylko swoje pomieszczenie, nie sięga przez przejścia do sąsiednich"));
    grid->addWidget(LightOwnRoom, 6, 0, 1, 3);
    CameraFlags = new SpinEdit(0, 65535, 0);
    CameraFlags->setToolTip(tr("Flagi kamery"));
    grid->addWidget(new QLabel(tr("Flagi")), 7, 0);
    grid->addWidget(CameraFlags, 7, 1, 1, 2);
    StaticIntensity = new SpinEdit(0, 65535, 0);
    StaticIntensity->setToolTip(tr("Jasność statycznego obiektu (0 jasny .. 8191 ciemny)"));
    StaticIntensity2 = new SpinEdit(0, 65535, 0);
    StaticIntensity2->setToolTip(tr("Druga jasność statycznego obiektu (Tomb Raider 2)"));
    grid->addWidget(new QLabel(tr("Stat.")), 8, 0);
    grid->addWidget(StaticIntensity, 8, 1);
    grid->addWidget(StaticIntensity2, 8, 2);
    auto* static_colour = new QHBoxLayout;
    static_colour->setSpacing(1);
    static_colour->addWidget(new QLabel(tr("Kol. st.")));
    for (int c = 0; c < 3; ++c) {
        StaticColour[c] = new SpinEdit(0, 31, 16);
        static_colour->addWidget(StaticColour[c]);
    }
    StaticColour[0]->setToolTip(tr("Czerwony składnik koloru statycznego obiektu (Tomb Raider 3, 0..31)"));
    StaticColour[1]->setToolTip(tr("Zielony składnik koloru statycznego obiektu (Tomb Raider 3, 0..31)"));
    StaticColour[2]->setToolTip(tr("Niebieski składnik koloru statycznego obiektu (Tomb Raider 3, 0..31)"));
    grid->addLayout(static_colour, 9, 0, 1, 3);
    SoundUnflipped = new QCheckBox(tr("Gra zwykle"));
    SoundUnflipped->setToolTip(tr("Źródło dźwięku gra, gdy mapa nie jest przełączona"));
    SoundFlipped = new QCheckBox(tr("Gra po przełączeniu"));
    SoundFlipped->setToolTip(tr("Źródło dźwięku gra, gdy mapa jest przełączona (alternatywy pomieszczeń)"));
    grid->addWidget(SoundUnflipped, 10, 0, 1, 3);
    grid->addWidget(SoundFlipped, 11, 0, 1, 3);
    v->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    PlaceButton = SmallButton(tr("Połóż"), tr("Połóż wybrany typ na ostatnio klikniętym sektorze (jak Insert)"));
    DeleteButton = SmallButton(tr("Usuń"), tr("Usuń zaznaczony obiekt (jak Delete)"));
    buttons->addWidget(PlaceButton);
    buttons->addWidget(DeleteButton);
    v->addLayout(buttons);
    HideObjects = new QCheckBox(tr("Ukryj obiekty"));
    HideObjects->setToolTip(tr("Nie rysuj obiektów, by kliknąć sektory pod nimi"));
    v->addWidget(HideObjects);
    ShowLighting = new QCheckBox(tr("Pokaż oświetlenie"));
    ShowLighting->setChecked(true);
    ShowLighting->setToolTip(tr("Widoki bryłowy i teksturowany oświetlają pomieszczenie jego światłami; "
                               "bez zaznaczenia pokazują własne światło każdej ściany"));
    v->addWidget(ShowLighting);
    auto* triggers_caption = new QLabel(tr("Wyzwalacze (T: sektor pod myszą lub zaznaczony obszar wyzwala zaznaczony)"));
    triggers_caption->setWordWrap(true);
    v->addWidget(triggers_caption);
    TriggerEditor = new TriggerPanel(main);
    v->addWidget(TriggerEditor);
    Triggers = new QLabel;
    Triggers->setWordWrap(true);
    Triggers->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(Triggers);

    connect(Filter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(Types, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (showing_ || !item || !item->parent()) return;
        const QVariant kind = item->data(0, kKindRole);
        if (kind.isValid()) main_->ChooseObjectNumber(ObjectKind(kind.toInt()), item->data(0, kTypeRole).toInt());
        else main_->ChooseObjectType(item->data(0, kTypeRole).toInt());
    });
    connect(ObjectList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0) return;
        main_->SelectObjectIndex(ObjectList->item(row)->data(kIndexRole).toInt());
    });
    const std::pair<QPushButton*, int> angle_buttons[] = {{Angle0, 0}, {Angle90, 90}, {Angle180, 180}, {Angle270, 270}};
    for (auto [b, degrees] : angle_buttons)
        connect(b, &QPushButton::clicked, this, [this, degrees] { AngleEdit->setValue(degrees); });
    for (SpinEdit* s : {AngleEdit, HeightEdit, LightIntensity, LightFade, LightColour[0], LightColour[1], LightColour[2],
                        CameraFlags, StaticIntensity, StaticIntensity2, StaticColour[0], StaticColour[1], StaticColour[2]})
        connect(s, &SpinEdit::valueChanged, this, [this] { FieldsEdited(); });
    for (QCheckBox* c : {Invisible, ClearBody, Activation[0], Activation[1], Activation[2], Activation[3], Activation[4],
                         LightOwnRoom, SoundUnflipped, SoundFlipped})
        connect(c, &QCheckBox::toggled, this, [this] { FieldsEdited(); });
    connect(PlaceButton, &QPushButton::clicked, this, [this] { main_->PlaceObjectClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { main_->DeleteObjectClick(); });
    connect(HideObjects, &QCheckBox::toggled, this, [this](bool on) { main_->SetObjectsHidden(on); });
    connect(ShowLighting, &QCheckBox::toggled, this, [this](bool on) { main_->SetLightingShown(on); });
}

void ObjectPage::SetTypes(const std::vector<PlaceableType>& types, const std::vector<int>& statics,
                          const std::vector<int>& sounds, int kind) {
    showing_ = true;
    Types->clear();
    QTreeWidgetItem* categories[kObjectCategories];
    for (int c = 0; c < kObjectCategories; ++c) {
        categories[c] = new QTreeWidgetItem(Types, QStringList(QCoreApplication::translate("ObjectPage", kCategoryCaptions[c])));
        categories[c]->setFlags(Qt::ItemIsEnabled);
    }
    for (const PlaceableType& t : types) {
        auto* item = new QTreeWidgetItem(categories[int(t.category)],
                                         QStringList(QStringLiteral("%1 (%2)").arg(QString::fromStdString(t.name)).arg(t.type)));
        item->setData(0, kTypeRole, t.type);
    }
    // Lights and cameras are placed from the same list, in a group of their own.
    if (!types.empty()) {
        auto* group = new QTreeWidgetItem(Types, QStringList(tr("Światła i kamery")));
        group->setFlags(Qt::ItemIsEnabled);
        (new QTreeWidgetItem(group, QStringList(tr("Światło"))))->setData(0, kTypeRole, kChooseLight);
        (new QTreeWidgetItem(group, QStringList(tr("Kamera"))))->setData(0, kTypeRole, kChooseCamera);
        group->setExpanded(true);
    }
    // The static meshes and the sounds, named by their numbers; placed like the rest.
    auto numbered = [this](const QString& caption, const std::vector<int>& numbers, ObjectKind kind, auto text) {
        if (numbers.empty()) return;
        auto* group = new QTreeWidgetItem(Types, QStringList(caption));
        group->setFlags(Qt::ItemIsEnabled);
        for (int n : numbers) {
            auto* item = new QTreeWidgetItem(group, QStringList(text(n)));
            item->setData(0, kTypeRole, n);
            item->setData(0, kKindRole, int(kind));
        }
    };
    numbered(tr("Statyczne"), statics, ObjectKind::Static, [this](int n) { return tr("Statyczny %1").arg(n); });
    numbered(tr("Dźwięki"), sounds, ObjectKind::Sound, [this, kind](int n) {
        const std::string name = SoundName(kind, n);
        return name.empty() ? tr("Dźwięk %1").arg(n) : tr("Dźwięk %1 (%2)").arg(n).arg(QString::fromStdString(name));
    });
    for (QTreeWidgetItem* c : categories) c->setExpanded(c != categories[int(ObjectCategory::Other)]);
    showing_ = false;
    ApplyFilter();
}

// Hides the rows whose text lacks the filter text, then the groups left with no visible row. The
// text compared is "name (number)", so typing "(12" finds the types whose number begins with 12. A
// filter of blanks alone counts as empty and shows every row. Groups opened by filtering stay open
// when the field is cleared.
void ObjectPage::ApplyFilter() {
    const QString text = Filter->text().trimmed();
    for (int c = 0; c < Types->topLevelItemCount(); ++c) {
        QTreeWidgetItem* category = Types->topLevelItem(c);
        int shown = 0;
        for (int i = 0; i < category->childCount(); ++i) {
            QTreeWidgetItem* item = category->child(i);
            const bool match = text.isEmpty() || item->text(0).contains(text, Qt::CaseInsensitive);
            item->setHidden(!match);
            // Adds 1 for a match and 0 otherwise.
            shown += match;
        }
        category->setHidden(shown == 0);
        // While filtering every category with a match is open.
        if (!text.isEmpty() && shown) category->setExpanded(true);
    }
}

void ObjectPage::ShowChosenType(int type, const QString& name) {
    ChosenType->setText(type < 0 ? tr("Typ: -") : tr("Typ: %1 (%2)").arg(name).arg(type));
}

void ObjectPage::ShowChosenKind(ObjectKind kind, int number, const QString& name) {
    switch (kind) {
        case ObjectKind::Light: ChosenType->setText(tr("Typ: Światło")); break;
        case ObjectKind::Camera: ChosenType->setText(tr("Typ: Kamera")); break;
        case ObjectKind::Static: ChosenType->setText(tr("Typ: Statyczny %1").arg(number)); break;
        case ObjectKind::Sound:
            ChosenType->setText(name.isEmpty() ? tr("Typ: Dźwięk %1").arg(number)
                                               : tr("Typ: Dźwięk %1 (%2)").arg(number).arg(name));
            break;
        case ObjectKind::Item: break;
    }
}

void ObjectPage::ShowObjects(const std::vector<ObjectEntry>& entries, int selected, const ObjectFields& f,
                             int selected_kind, const LightFieldUse& light, bool second_intensity,
                             bool static_colour) {
    showing_ = true;
    const QSignalBlocker block(ObjectList);
    ObjectList->clear();
    for (const ObjectEntry& e : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.text), ObjectList);
        item->setData(kIndexRole, e.index);
        if (e.index == selected) ObjectList->setCurrentItem(item);
    }
    AngleEdit->setValue(f.angle_degrees);
    HeightEdit->setValue(f.height);
    Invisible->setChecked(f.invisible);
    ClearBody->setChecked(f.clear_body);
    for (int i = 0; i < 5; ++i) Activation[i]->setChecked(f.activation & (1 << i));
    LightIntensity->setValue(f.light_intensity);
    LightFade->setValue(f.light_fade);
    for (int c = 0; c < 3; ++c) LightColour[c]->setValue(f.light_colour[c]);
    LightOwnRoom->setChecked(f.light_own_room);
    CameraFlags->setValue(f.camera_flags);
    StaticIntensity->setValue(f.intensity);
    StaticIntensity2->setValue(f.intensity2);
    for (int c = 0; c < 3; ++c) StaticColour[c]->setValue(f.static_colour[c]);
    sound_flags_ = f.sound_flags;
    SoundUnflipped->setChecked(f.sound_flags & kSoundPlaysUnflipped);
    SoundFlipped->setChecked(f.sound_flags & kSoundPlaysFlipped);
    const bool any = selected >= 0;
    const bool item = any && selected_kind == int(ObjectKind::Item);
    const bool mesh = any && selected_kind == int(ObjectKind::Static);
    const bool sound = any && selected_kind == int(ObjectKind::Sound);
    // Items turn by degrees, static meshes by quarter turns.
    for (QWidget* w : {static_cast<QWidget*>(Angle0), static_cast<QWidget*>(Angle90), static_cast<QWidget*>(Angle180),
                       static_cast<QWidget*>(Angle270), static_cast<QWidget*>(AngleEdit)})
        w->setEnabled(item || mesh);
    AngleEdit->setSingleStep(mesh ? 90 : 1);
    for (QWidget* w : {static_cast<QWidget*>(Invisible), static_cast<QWidget*>(ClearBody)}) w->setEnabled(item);
    for (QCheckBox* c : Activation) c->setEnabled(item);
    StaticIntensity->setEnabled(mesh && !static_colour);
    StaticIntensity2->setEnabled(mesh && second_intensity);
    for (SpinEdit* c : StaticColour) c->setEnabled(mesh && static_colour);
    SoundUnflipped->setEnabled(sound);
    SoundFlipped->setEnabled(sound);
    HeightEdit->setEnabled(any);
    LightIntensity->setEnabled(any && light.reach);
    LightFade->setEnabled(any && light.reach);
    for (SpinEdit* s : LightColour) s->setEnabled(any && light.colour);
    LightOwnRoom->setEnabled(any && light.reach);
    CameraFlags->setEnabled(any && selected_kind == int(ObjectKind::Camera));
    DeleteButton->setEnabled(any);
    showing_ = false;
}

ObjectFields ObjectPage::Fields() const {
    ObjectFields f;
    f.angle_degrees = AngleEdit->value();
    f.height = HeightEdit->value();
    f.invisible = Invisible->isChecked();
    f.clear_body = ClearBody->isChecked();
    for (int i = 0; i < 5; ++i)
        if (Activation[i]->isChecked()) f.activation |= 1 << i;
    f.light_intensity = LightIntensity->value();
    f.light_fade = LightFade->value();
    for (int c = 0; c < 3; ++c) f.light_colour[c] = LightColour[c]->value();
    f.light_own_room = LightOwnRoom->isChecked();
    f.camera_flags = CameraFlags->value();
    f.intensity = StaticIntensity->value();
    f.intensity2 = StaticIntensity2->value();
    for (int c = 0; c < 3; ++c) f.static_colour[c] = StaticColour[c]->value();
    f.sound_flags = sound_flags_ & ~(kSoundPlaysUnflipped | kSoundPlaysFlipped);
    if (SoundUnflipped->isChecked()) f.sound_flags |= kSoundPlaysUnflipped;
    if (SoundFlipped->isChecked()) f.sound_flags |= kSoundPlaysFlipped;
    return f;
}

void ObjectPage::FieldsEdited() {
    // Without this test ShowObjects would send half-filled sets while it works, for example the
    // new object's angle with the previous object's height, and so overwrite the object being
    // shown.
    if (showing_) return;
    main_->SetObjectFields(Fields());
}

void ObjectPage::ShowTriggers(const QString& text) { Triggers->setText(text); }

}  // namespace vm::shell
