#pragma once
// The "Wyzwalacze" part of the objects page: the marked sectors, the anchor sector's triggers, the
// chosen trigger's type, item, timer, one-shot flag, mask and ordered actions, and the buttons
// that add, delete, copy and paste triggers. It gathers values and hands them to the main window's
// trigger commands; the main window tells it what to show.
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "objects/triggers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vm::shell {

class SpinEdit;
class TForm1;

// What the panel shows.
struct TriggerPanelView {
    QString area;                   // "Obszar: ..." line
    std::vector<QString> triggers;  // the anchor sector's triggers, one line each
    int chosen = -1;                // the trigger whose fields show, -1 for the draft of a new one
    Trigger trigger;                // its fields (the draft when chosen is -1)
    int kind = 0;                   // the level kind: which types and actions the games read
    std::vector<std::pair<int, QString>> items;  // 0-based item number and label, for the item fields
    QString warnings;               // sectors with more than one trigger
    bool can_edit = false;          // some sector is marked
    bool unread = false;            // the anchor sector's floor data cannot be read ("Usuń" removes it)
    // The action that wakes the selected object: the action fields take it when it changes.
    std::optional<TriggerAction> selected_action;
};

class TriggerPanel : public QWidget {
    Q_OBJECT
public:
    explicit TriggerPanel(TForm1* main);
    void Show(const TriggerPanelView& v);
    // The trigger as the fields show it (the chosen one or the draft).
    Trigger Edited() const { return trigger_; }
    // The action the action fields describe.
    TriggerAction ActionFromFields() const;

    QLabel* Area;
    QListWidget* TriggerList;
    QPushButton *AddTrigger, *DeleteTrigger, *CopyTriggers, *PasteTriggers;
    QComboBox* Type;
    QComboBox* SwitchItem;  // switch, key and pickup: the item they wait on
    SpinEdit* Timer;
    QCheckBox* Once;
    QCheckBox* Mask[5];
    QListWidget* ActionList;
    QComboBox* Action;
    QComboBox* OperandItem;  // activate item, look at item
    SpinEdit* Operand;       // the others' number
    SpinEdit* CameraTimer;
    QCheckBox* CameraOnce;
    QPushButton *AddAction, *RemoveAction, *ActionUp, *ActionDown;
    QLabel* Warnings;

private:
    void FillItems(QComboBox* box, const std::vector<std::pair<int, QString>>& items, int current);
    // The chosen action's fields, or `typed` (else what the fields hold) when no action is chosen.
    void ShowActionFields(std::optional<TriggerAction> typed = {});
    void TriggerFieldsEdited();
    void ActionFieldsEdited();
    void Commit(const Trigger& t);  // an edit of the chosen trigger, or of the draft

    TForm1* main_;
    Trigger trigger_;
    int chosen_ = -1;
    int kind_ = 0;
    // The operand field's range and hint for `action` in the level's kind.
    void LimitOperand(int action);
    std::vector<std::pair<int, QString>> items_;
    bool showing_ = false;
    uint16_t camera_word_ = 0;  // the camera word of the action the fields show
    std::optional<TriggerAction> selected_action_;  // as last shown
};

}  // namespace vm::shell
