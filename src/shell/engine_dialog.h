#pragma once
// "Ustawienia gry": the engine profiles of engines.cnf, one per level kind: the program (chosen
// with a file dialog or typed), its arguments and its working folder.
#include <QDialog>

#include "play/engine_profiles.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::shell {

class TEngineForm : public QDialog {
    Q_OBJECT
public:
    explicit TEngineForm(QWidget* parent = nullptr);

    // Reads engines.cnf, shows the profile of `kind` (kKindNone: the one shown last) and, when
    // the user saves, writes the file. True when it was written.
    bool Run(int kind);

    QComboBox* KindBox = nullptr;
    QLineEdit* ProgramEdit = nullptr;
    QLineEdit* ArgumentsEdit = nullptr;
    QLineEdit* WorkdirEdit = nullptr;
    QPushButton* SearchProgram = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* HelpLabel = nullptr;

private:
    int ShownKind() const;
    void ShowProfile(int kind);
    // The boxes into the profiles, when they differ from what the file holds.
    void KeepProfile(int kind);
    void SaveClick();

    EngineProfiles profiles_;
    int shown_kind_ = 0;
};

}  // namespace vm::shell
