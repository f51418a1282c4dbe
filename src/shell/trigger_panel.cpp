#include "trigger_panel.h"

#include "level/level_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "level/level_check.h"
#include "main_window.h"
#include "spin_edit.h"

namespace vm::shell {

namespace {

QPushButton* SmallButton(const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Camera and secret numbers are shown from 1, as the trigger lines and the script count them.
int Shown(int action) { return action == kActionCamera || action == kActionSecret ? 1 : 0; }

// Puts the action alone into a temporary trigger, so that TriggerText does the wording, and then
// cuts off the trigger's own part. The lookup gives TriggerText an item's name, "3: Wolf" becoming
// "Wolf", or an empty string for a number not in the list.
QString ActionLine(const TriggerAction& a, const std::vector<std::pair<int, QString>>& items) {
    Trigger t;
    t.actions = {a};
    const std::string text = TriggerText(t, [&](int n) {
        for (const auto& [number, label] : items)
            if (number == n) return label.section(QStringLiteral(": "), 1).toStdString();  // the name of "N: name"
        return std::string();
    });
    // "plain timer 0 mask 31: activate item 3 [Wolf]" -> "activate item 3 [Wolf]"
    const std::size_t colon = text.find(": ");
    // The cut is made at the first ": ", so a later one inside an item's name survives; text
    // without any is returned whole.
    return QString::fromStdString(colon == std::string::npos ? text : text.substr(colon + 2));
}
// A row of buttons sharing the panel's width.
void AddButtonRow(QVBoxLayout* v, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    for (QPushButton* b : buttons) row->addWidget(b);
    v->addLayout(row);
}
}  // namespace

TriggerPanel::TriggerPanel(TForm1* main) : main_(main) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    Area = new QLabel(tr("Obszar: -"));
    Area->setWordWrap(true);
    // Three lines whatever the text (the empty area's hint takes three at the window's first
    // width): the controls below stay where the mouse expects them.
    Area->setFixedHeight(3 * Area->fontMetrics().lineSpacing() + 2);
    Area->setToolTip(tr("Kliknięcie zaznacza sektor, SHIFT+kliknięcie prostokąt od pierwszego, CTRL+kliknięcie "
                       "dodaje lub zdejmuje sektor"));
    v->addWidget(Area);
    TriggerList = new QListWidget;
    TriggerList->setToolTip(tr("Wyzwalacze pierwszego zaznaczonego sektora; gry wykonują tylko pierwszy"));
    TriggerList->setFixedHeight(54);
    v->addWidget(TriggerList);
    AddTrigger = SmallButton(tr("Dodaj"), tr("Dodaje wyzwalacz z pól poniżej do zaznaczonych sektorów"));
    DeleteTrigger = SmallButton(tr("Usuń"), tr("Usuwa wybrany wyzwalacz z zaznaczonych sektorów"));
    CopyTriggers = SmallButton(tr("Kopiuj"), tr("Kopiuje wyzwalacze pierwszego zaznaczonego sektora"));
    PasteTriggers = SmallButton(tr("Wklej"), tr("Wkleja skopiowane wyzwalacze do zaznaczonych sektorów"));
    AddButtonRow(v, {AddTrigger, DeleteTrigger, CopyTriggers, PasteTriggers});

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    Type = new QComboBox;
    Type->setToolTip(tr("Typ wyzwalacza"));
    grid->addWidget(new QLabel(tr("Typ")), 0, 0);
    grid->addWidget(Type, 0, 1, 1, 3);
    SwitchItem = new QComboBox;
    SwitchItem->setToolTip(tr("Przełącznik, zamek lub przedmiot, na który czeka wyzwalacz"));
    grid->addWidget(new QLabel(tr("Obiekt")), 1, 0);
    grid->addWidget(SwitchItem, 1, 1, 1, 3);
    Timer = new SpinEdit(0, 255, 0);
    Timer->setToolTip(tr("Czas w sekundach (0: bez końca)"));
    Once = new QCheckBox(tr("Raz"));
    Once->setToolTip(tr("Wyzwalacz działa tylko raz"));
    grid->addWidget(new QLabel(tr("Czas")), 2, 0);
    grid->addWidget(Timer, 2, 1);
    grid->addWidget(Once, 2, 2, 1, 2);
    auto* bits = new QHBoxLayout;
    bits->setSpacing(0);
    bits->addWidget(new QLabel(tr("Maska")));
    for (int i = 0; i < 5; ++i) {
        Mask[i] = new QCheckBox;
        Mask[i]->setToolTip(tr("Bit maski aktywacji %1").arg(i + 1));
        bits->addWidget(Mask[i]);
    }
    grid->addLayout(bits, 3, 0, 1, 4);
    v->addLayout(grid);

    ActionList = new QListWidget;
    ActionList->setToolTip(tr("Akcje wybranego wyzwalacza, po kolei"));
    ActionList->setFixedHeight(54);
    v->addWidget(ActionList);
    auto* action = new QGridLayout;
    action->setSpacing(1);
    Action = new QComboBox;
    Action->setToolTip(tr("Rodzaj akcji"));
    action->addWidget(Action, 0, 0, 1, 4);
    OperandItem = new QComboBox;
    OperandItem->setToolTip(tr("Obiekt akcji (numer i nazwa)"));
    action->addWidget(OperandItem, 1, 0, 1, 4);
    Operand = new SpinEdit(0, 1024, 0);
    Operand->setToolTip(tr("Liczba akcji: kamera, efekt, ścieżka, sekret, mapa..."));
    action->addWidget(Operand, 2, 0, 1, 2);
    CameraTimer = new SpinEdit(0, 255, 0);
    CameraTimer->setToolTip(tr("Czas kamery w sekundach"));
    CameraOnce = new QCheckBox(tr("Raz"));
    CameraOnce->setToolTip(tr("Kamera tylko raz"));
    action->addWidget(CameraTimer, 2, 2);
    action->addWidget(CameraOnce, 2, 3);
    // A kind of action without some of the fields keeps their room: the buttons below do not jump.
    for (QWidget* w : {static_cast<QWidget*>(OperandItem), static_cast<QWidget*>(Operand),
                       static_cast<QWidget*>(CameraTimer), static_cast<QWidget*>(CameraOnce)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    v->addLayout(action);
    AddAction = SmallButton("+", tr("Dodaje akcję z pól powyżej na koniec listy"));
    RemoveAction = SmallButton("-", tr("Usuwa wybraną akcję"));
    ActionUp = SmallButton(tr("W górę"), tr("Przesuwa wybraną akcję wyżej"));
    ActionDown = SmallButton(tr("W dół"), tr("Przesuwa wybraną akcję niżej"));
    AddButtonRow(v, {AddAction, RemoveAction, ActionUp, ActionDown});
    Warnings = new QLabel;
    Warnings->setWordWrap(true);
    Warnings->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    v->addWidget(Warnings);

    connect(TriggerList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0) main_->ChooseTrigger(row);
    });
    connect(Type, &QComboBox::currentIndexChanged, this, [this] { TriggerFieldsEdited(); });
    connect(SwitchItem, &QComboBox::currentIndexChanged, this, [this] { TriggerFieldsEdited(); });
    connect(Timer, &SpinEdit::valueChanged, this, [this] { TriggerFieldsEdited(); });
    for (QCheckBox* c : {Once, Mask[0], Mask[1], Mask[2], Mask[3], Mask[4]})
        connect(c, &QCheckBox::toggled, this, [this] { TriggerFieldsEdited(); });
    connect(ActionList, &QListWidget::currentRowChanged, this, [this] {
        if (!showing_) ShowActionFields();
    });
    connect(Action, &QComboBox::currentIndexChanged, this, [this] {
        if (showing_) return;
        // Another kind: its own operand fields.
        const bool was = showing_;
        showing_ = true;
        const int action = Action->currentData().toInt();
        OperandItem->setVisible(ActionNamesItem(action));
        Operand->setVisible(!ActionNamesItem(action));
        CameraTimer->setVisible(action == kActionCamera);
        CameraOnce->setVisible(action == kActionCamera);
        LimitOperand(action);
        Operand->setValue(Shown(action));  // another kind's number means nothing here
        showing_ = was;
        ActionFieldsEdited();
    });
    connect(OperandItem, &QComboBox::currentIndexChanged, this, [this] { ActionFieldsEdited(); });
    connect(Operand, &SpinEdit::valueChanged, this, [this] { ActionFieldsEdited(); });
    connect(CameraTimer, &SpinEdit::valueChanged, this, [this] { ActionFieldsEdited(); });
    connect(CameraOnce, &QCheckBox::toggled, this, [this] { ActionFieldsEdited(); });

    connect(AddTrigger, &QPushButton::clicked, this, [this] {
        Trigger t = trigger_;
        if (chosen_ >= 0 || t.actions.empty()) t.actions = {ActionFromFields()};
        main_->AddTriggerClick(t);
    });
    connect(DeleteTrigger, &QPushButton::clicked, this, [this] { main_->DeleteTriggerClick(); });
    connect(CopyTriggers, &QPushButton::clicked, this, [this] { main_->CopyTriggersClick(); });
    connect(PasteTriggers, &QPushButton::clicked, this, [this] { main_->PasteTriggersClick(); });
    connect(AddAction, &QPushButton::clicked, this, [this] {
        Trigger t = trigger_;
        t.actions.push_back(ActionFromFields());
        Commit(t);
    });
    connect(RemoveAction, &QPushButton::clicked, this, [this] {
        const int row = ActionList->currentRow();
        if (row < 0 || std::size_t(row) >= trigger_.actions.size()) return;
        Trigger t = trigger_;
        t.actions.erase(t.actions.begin() + row);
        Commit(t);
    });
    auto move = [this](int by) {
        const int row = ActionList->currentRow(), to = row + by;
        if (row < 0 || to < 0 || std::size_t(row) >= trigger_.actions.size() || std::size_t(to) >= trigger_.actions.size())
            return;
        Trigger t = trigger_;
        std::swap(t.actions[std::size_t(row)], t.actions[std::size_t(to)]);
        Commit(t);
        ActionList->setCurrentRow(to);
    };
    connect(ActionUp, &QPushButton::clicked, this, [move] { move(-1); });
    connect(ActionDown, &QPushButton::clicked, this, [move] { move(1); });
}

void TriggerPanel::FillItems(QComboBox* box, const std::vector<std::pair<int, QString>>& items, int current) {
    box->clear();
    bool found = false;
    for (const auto& [number, label] : items) {
        box->addItem(label, number);
        found |= number == current;
    }
    // A number the project has no item for stays shown as it is.
    if (!found) box->addItem(tr("%1 (brak obiektu)").arg(current + 1), current);
    box->setCurrentIndex(box->findData(current));
}

void TriggerPanel::Show(const TriggerPanelView& v) {
    showing_ = true;
    const QSignalBlocker b1(TriggerList), b2(ActionList), b3(Type), b4(Action), b5(SwitchItem), b6(OperandItem);
    trigger_ = v.trigger;
    chosen_ = v.chosen;
    kind_ = v.kind;
    items_ = v.items;
    Area->setText(v.area);
    TriggerList->clear();
    for (const QString& line : v.triggers) TriggerList->addItem(line);
    if (v.chosen >= 0 && v.chosen < TriggerList->count()) TriggerList->setCurrentRow(v.chosen);
    Type->clear();
    for (int t = 0; t < kTriggerTypeCount; ++t)
        if (TriggerTypeInKind(t, v.kind) || t == trigger_.type) Type->addItem(QString::fromStdString(TriggerTypeName(t)), t);
    if (Type->findData(int(trigger_.type)) < 0)
        Type->addItem(QString::fromStdString(TriggerTypeName(trigger_.type)), int(trigger_.type));
    Type->setCurrentIndex(Type->findData(int(trigger_.type)));
    FillItems(SwitchItem, v.items, trigger_.item);
    SwitchItem->setEnabled(TriggerHasItemWord(trigger_.type));
    Timer->setValue(trigger_.timer);
    Once->setChecked(trigger_.once);
    for (int i = 0; i < 5; ++i) Mask[i]->setChecked(trigger_.mask & (1 << i));
    const int row = ActionList->currentRow();
    ActionList->clear();
    for (const TriggerAction& a : trigger_.actions) ActionList->addItem(ActionLine(a, v.items));
    if (row >= 0 && row < ActionList->count()) ActionList->setCurrentRow(row);
    // The action fields keep what they held for "+" and "Dodaj", until another object is selected:
    // then they name it.
    TriggerAction typed = ActionFromFields();
    const bool follow = v.selected_action && v.selected_action != selected_action_;
    if (follow) typed = *v.selected_action;
    selected_action_ = v.selected_action;
    Action->clear();
    for (int a = 0; a < kTriggerActionCount; ++a)
        if (TriggerActionInKind(a, v.kind)) Action->addItem(QString::fromStdString(TriggerActionName(a)), a);
    if (Action->findData(int(typed.action)) >= 0) Action->setCurrentIndex(Action->findData(int(typed.action)));
    Warnings->setText(v.warnings);
    Warnings->setVisible(!v.warnings.isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(AddTrigger), static_cast<QWidget*>(PasteTriggers)}) w->setEnabled(v.can_edit);
    DeleteTrigger->setEnabled(v.can_edit && (v.chosen >= 0 || v.unread));
    CopyTriggers->setEnabled(!v.triggers.empty());
    showing_ = false;
    ShowActionFields(typed);
}

void TriggerPanel::LimitOperand(int action) {
    // An action that indexes a table of the games takes no number past it; a value read past it
    // (a level's own) is still shown.
    const int count = ActionOperandCount(kind_, action);
    const int row = ActionList->currentRow();
    int most = count - 1;
    if (row >= 0 && std::size_t(row) < trigger_.actions.size() && trigger_.actions[std::size_t(row)].action == action)
        most = std::max<int>(most, trigger_.actions[std::size_t(row)].operand);
    Operand->setMinimum(Shown(action));
    Operand->setMaximum(most + Shown(action));
    const bool flip = action == kActionFlipMap || action == kActionFlipOn || action == kActionFlipOff;
    Operand->setToolTip(flip ? tr("Numer przełącznika mapy (0..%1): jego bity aktywacji zbierają się jak przedmiotu; "
                                  "gdy są pełne, gra zamienia każde pomieszczenie z jego alternatywą")
                                   .arg(count - 1)
                             : tr("Liczba akcji: kamera, efekt, ścieżka, sekret, mapa..."));
}

void TriggerPanel::ShowActionFields(std::optional<TriggerAction> typed) {
    const bool was = showing_;
    showing_ = true;
    const QSignalBlocker b1(Action), b2(OperandItem);
    const int row = ActionList->currentRow();
    TriggerAction a;
    if (row >= 0 && std::size_t(row) < trigger_.actions.size()) a = trigger_.actions[std::size_t(row)];
    else a = typed ? *typed : ActionFromFields();
    if (Action->findData(int(a.action)) < 0) Action->addItem(QString::fromStdString(TriggerActionName(a.action)), int(a.action));
    Action->setCurrentIndex(Action->findData(int(a.action)));
    OperandItem->setVisible(ActionNamesItem(a.action));
    Operand->setVisible(!ActionNamesItem(a.action));
    CameraTimer->setVisible(a.action == kActionCamera);
    CameraOnce->setVisible(a.action == kActionCamera);
    FillItems(OperandItem, items_, ActionNamesItem(a.action) ? a.operand : (items_.empty() ? 0 : items_.front().first));
    LimitOperand(a.action);
    if (!ActionNamesItem(a.action)) Operand->setValue(a.operand + Shown(a.action));
    camera_word_ = a.camera_word;
    CameraTimer->setValue(a.camera_word & kCameraTimerMask);
    CameraOnce->setChecked(a.camera_word & kCameraOnceBit);
    RemoveAction->setEnabled(row >= 0);
    ActionUp->setEnabled(row > 0);
    ActionDown->setEnabled(row >= 0 && row + 1 < ActionList->count());
    showing_ = was;
}

TriggerAction TriggerPanel::ActionFromFields() const {
    TriggerAction a;
    a.action = uint8_t(Action->count() ? Action->currentData().toInt() : kActionItem);
    if (ActionNamesItem(a.action)) a.operand = uint16_t(std::max(0, OperandItem->currentData().toInt()));
    else a.operand = uint16_t(std::max(0, Operand->value() - Shown(a.action)));
    // The fields edit the timer and one-shot bit; the shown word's other bits (glide) stay.
    if (a.action == kActionCamera) a.camera_word = CameraWordWith(camera_word_, CameraTimer->value(), CameraOnce->isChecked());
    return a;
}

// Starts from a copy of trigger_, so the actions, and the item of a type that doesn't use one,
// pass through unchanged.
void TriggerPanel::TriggerFieldsEdited() {
    if (showing_) return;
    Trigger t = trigger_;
    t.type = uint8_t(Type->currentData().toInt());
    if (TriggerHasItemWord(t.type)) t.item = uint16_t(std::max(0, SwitchItem->currentData().toInt()));
    t.timer = uint8_t(Timer->value());
    t.once = Once->isChecked();
    // Built up from zero, so an unticked box clears its bit: the first and third boxes give 1 + 4
    // = 5.
    t.mask = 0;
    for (int i = 0; i < 5; ++i)
        if (Mask[i]->isChecked()) t.mask |= uint8_t(1 << i);
    Commit(t);
}

void TriggerPanel::ActionFieldsEdited() {
    if (showing_) return;
    const int row = ActionList->currentRow();
    if (row < 0 || std::size_t(row) >= trigger_.actions.size()) return;  // fields for "+" and "Dodaj"
    Trigger t = trigger_;
    // The whole action is replaced, so nothing of the previous kind's operand or camera word is
    // left in it.
    t.actions[std::size_t(row)] = ActionFromFields();
    Commit(t);
}

// Drops edits that change nothing. Callers must pass an altered copy and leave trigger_ alone: if
// they changed it first, the comparison would find both equal and the edit would be lost.
void TriggerPanel::Commit(const Trigger& t) {
    if (t == trigger_) return;
    if (chosen_ >= 0) main_->EditChosenTrigger(t);
    else main_->SetTriggerDraft(t);
}

}  // namespace vm::shell
