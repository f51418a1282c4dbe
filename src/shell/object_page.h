#pragma once
// The tool window's page "Obiekty": the base level's placeable types grouped by category with a
// filter field, the chosen type, the current room's objects, the selected object's fields and
// the buttons "Połóż" and "Usuń". It gathers values and hands them to the main window's object
// commands; the main window tells it what to show.
#include <QWidget>
#include <vector>

#include "objects/object_editing.h"
#include "objects/object_names.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vm::shell {

class SpinEdit;
class TForm1;
class TriggerPanel;

class ObjectPage : public QWidget {
    Q_OBJECT
public:
    explicit ObjectPage(TForm1* main);

    // The base level's types (after a base level was read), its static meshes by mesh number and
    // its sounds with a sample by sound number.
    void SetTypes(const std::vector<PlaceableType>& types, const std::vector<int>& statics = {},
                  const std::vector<int>& sounds = {}, int kind = 0);
    // The chosen type's name and number ("Typ: -" for none).
    void ShowChosenType(int type, const QString& name);
    // A light, a camera, a static mesh or a sound source (by its number) chosen to place.
    void ShowChosenKind(ObjectKind kind, int number, const QString& name = {});
    // The room's objects, the selection and its fields; `light` says which light fields it edits,
    // `second_intensity` whether a static mesh's second intensity is edited.
    void ShowObjects(const std::vector<ObjectEntry>& entries, int selected, const ObjectFields& fields,
                     int selected_kind, const LightFieldUse& light, bool second_intensity = false,
                     bool static_colour = false);
    // The fields as the controls show them.
    ObjectFields Fields() const;
    // The "Wyzwalacze" part: the picked sector's triggers and those of the selected object.
    void ShowTriggers(const QString& text);

    QLineEdit* Filter;
    QTreeWidget* Types;
    QLabel* ChosenType;
    QListWidget* ObjectList;
    QPushButton *Angle0, *Angle90, *Angle180, *Angle270;
    SpinEdit* AngleEdit;
    SpinEdit* HeightEdit;
    QCheckBox *Invisible, *ClearBody;
    QCheckBox* Activation[5];
    SpinEdit *LightIntensity, *LightFade;
    SpinEdit* LightColour[3];  // Tomb Raider 3 lights
    QCheckBox* LightOwnRoom;   // "tylko to pomieszczenie": the light does not reach through portals
    SpinEdit* CameraFlags;
    SpinEdit *StaticIntensity, *StaticIntensity2;  // static meshes
    SpinEdit* StaticColour[3];                     // Tomb Raider 3 static meshes: red, green, blue 0..31
    QCheckBox *SoundUnflipped, *SoundFlipped;      // sound sources: when they play
    QPushButton *PlaceButton, *DeleteButton;
    QCheckBox* HideObjects;
    QCheckBox* ShowLighting;
    TriggerPanel* TriggerEditor;  // the marked sectors' triggers and their fields
    QLabel* Triggers;             // the sectors that trigger the selected object

private:
    void ApplyFilter();
    void FieldsEdited();

    TForm1* main_;
    bool showing_ = false;  // the controls are being filled: their change events are not edits
    int sound_flags_ = 0;   // the selected sound source's flags as shown, for the bits without a box
};

}  // namespace vm::shell
