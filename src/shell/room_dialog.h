#pragma once
// The room dialog (size, properties and default textures of a room) and the warning shown
// before a room's grid is rebuilt. Both are created once and keep their values between uses.
#include <QDialog>

#include "project/room_commands.h"
#include "project/room_placement.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::shell {

class SpinEdit;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent);

    // Add: the name field gets `name` (code page 1250); every other control keeps its value.
    void PrepareAdd(const std::string& name);
    // A new room's four texture fields start at texture n (as shown, 1-based); n = 0 leaves them.
    void SetNewRoomTexture(int n);
    // Add: "Obok aktualnego" is enabled and ticked when a room exists (disabled otherwise); while
    // ticked the position fields show `place`. Without a place (X past 200) the box is cleared and
    // the note under it says why.
    void OfferBeside(bool room_exists, const BesidePlace& place);
    // Edit: the controls show `v`, "Przebuduj" is shown and the caption is "Edit Room Properties".
    void PrepareEdit(const RoomDialogValues& v);
    // After Edit, whatever its outcome: caption "Add New Room", "Przebuduj" hidden and unticked.
    void EndEdit();
    // The values the controls show; the name in code page 1250.
    RoomDialogValues Values() const;

    SpinEdit* SpinEdit1;   // "Długość"
    SpinEdit* SpinEdit2;   // "Szerokość"
    QLineEdit* Edit1;      // "Nazwa pomieszczenia"
    SpinEdit* SpinEdit10;  // "Pozycja-X"
    SpinEdit* SpinEdit3;   // "Pozycja-Y"
    SpinEdit* SpinEdit11;  // "Pozycja-Z"
    SpinEdit* SpinEdit4;   // "Wys. pom. "
    QCheckBox* CheckBox1;  // "Woda"
    QCheckBox* CheckBox2;  // "Niebo"
    QCheckBox* CheckBox3;  // "Wiatr/Deszcz"
    QCheckBox* CheckBox4;  // "Bagno"
    SpinEdit* SpinEdit5;   // "Oświetlenie otoczenia"
    QLabel* AmbientInGame = nullptr;  // the ambient as the game's light word
    SpinEdit* SpinEdit6;   // floor "Wierzch"
    SpinEdit* SpinEdit8;   // floor "Ściana"
    SpinEdit* SpinEdit7;   // ceiling "Wierzch"
    SpinEdit* SpinEdit9;   // ceiling "Ściana"
    QCheckBox* CheckBox5;  // "Przebuduj"
    QCheckBox* CheckBox6;  // "Obok aktualnego" (Add only)
    QLabel* NameNote;      // how many characters the name field holds
    QLabel* BesideNote;    // why the new room cannot go beside the current one
    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "ODWOŁAJ"

private:
    void BesideToggled(bool on);
    // "Pozycja-Y" and "Wys. pom. " together keep the room's top within the level.
    void LimitBottomAndHeight();

    BesidePlace beside_;
    int typed_x_ = 100, typed_y_ = 32, typed_z_ = 100;  // the fields before the box was ticked
};

// "UWAGA !!!": asks before a rebuild throws away the work done on a room's sectors.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent);

    QPushButton* Button1;  // "OK."
    QPushButton* Button2;  // "ODWOŁAJ"
};

}  // namespace vm::shell
