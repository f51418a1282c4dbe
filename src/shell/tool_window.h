#pragma once
// The tool window "Listwa Narzędziowa": a tool window of the main window with the room, editing,
// texture and portal-view pages. It runs the commands of its controls on the main window's
// project and hands each result to TForm1::Apply; the main window hands it the parts of a result
// that live here (lists, the room panel, the neighbour spin).
#include <QWidget>

#include "project/editing.h"
#include "project/sector_editing.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vm::shell {

class ObjectPage;
class SpinEdit;
class TForm1;
class TForm3;
class TForm4;
class TForm10;
class TForm11;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1* main);

    // What a click on the 3D panel reads: shape, orientation, repeat count, the "Kliknięcie
    // kładzie" boxes, the four textures and the portal attributes, as the controls show them.
    const ClickSettings& Settings() const { return settings_; }
    // Written by the space key's pick-up of a sector; ShowSettings then puts it into the controls.
    ClickSettings& Settings() { return settings_; }
    // Puts settings into the controls; the controls' handlers keep Settings() in step, the
    // portal-attribute exclusions included.
    void SetSettings(const ClickSettings& s);
    // The selected line of the portal-view list, 0-based; -1 when none is selected.
    int SelectedPortalView() const;
    // The "Portale" page's controls as the view commands read them.
    PortalViewSettings PortalViews() const;
    // The sector last clicked in the current room (1-based sector number; 0 or 999 for none),
    // which "Połóż widok" anchors the selected portal view at.
    void SetLastPickedSector(int picked_name);
    int LastPickedSector() const { return last_picked_; }

    // The parts of a command's result shown in this window.
    void ApplyRoomList(const ListUpdate& u);
    void ApplyPortalList(const ListUpdate& u);
    void ShowRoomPanel(const CurrentRoomPanel& panel);
    // The "Portale" page's fields from view `row` of the current room (nothing for no such view).
    void ShowPortalView(int row);
    void SetNeighbourSpin(int value);
    // Sets texture spin edit 1..4 (the texture window's keys 1-4); clamped to its range.
    void SetTextureSpin(int which, int value);
    int TextureSpin(int which) const;
    // The 73 × 66 preview of texture spin edit 1..4.
    QLabel* TexturePreview(int which) const;
    // Refills every list from the project after it was replaced (New, Open, a recent file).
    void Reload();
    // Shows Settings() in the controls after code changed it (the space key's pick-up).
    void ShowSettings();
    // The value of "Sąsiednie", the neighbour room the room moves place the current room against.
    int NeighbourSpin() const;
    // Puts the window beside the main window's right edge (nothing else places it without a
    // window manager).
    void PlaceBesideMain();
    // "Kliknięcie kładzie łącza: z boku 3" while a click lays links; empty otherwise.
    QString ArmedLinksText() const;

    // Pages and controls, under the names the handlers use.
    QTabWidget* PageControl1;
    // "Pomieszczenie"
    QPushButton *SpeedButton19, *SpeedButton20, *SpeedButton21, *SpeedButton22;
    // "Alternatywa" (makes the current room's alternate), "Połącz alt." (links a room as it), and
    // what the current room is in a flipmap.
    QPushButton *AlternateButton, *LinkAlternateButton;
    QLabel* AlternateLabel;
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton5;
    QListWidget* ListBox2;
    SpinEdit *SpinEdit5, *SpinEdit6, *SpinEdit7, *SpinEdit11;
    QCheckBox* CheckBox1;
    QPushButton* Button4;
    // "Edycja"
    QToolButton *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton13,
        *SpeedButton14, *SpeedButton15, *SpeedButton16, *SpeedButton17, *SpeedButton18;
    QButtonGroup* ShapeButtons;  // id = the shape a button selects
    QRadioButton *RadioButton1, *RadioButton2;
    SpinEdit* SpinEdit12;
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4;
    SpinEdit *SpinEdit13, *SpinEdit14, *SpinEdit15;
    SpinEdit *SpinEdit16, *SpinEdit17;
    // "Tekstury"
    SpinEdit *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4;
    QLabel *Image1, *Image2, *Image3, *Image4;
    // "Portale"
    QListWidget* ListBox1;
    QComboBox* ComboBox1;
    SpinEdit *SpinEdit9, *SpinEdit8, *SpinEdit10;
    QPushButton *Button1, *Button2, *Button3;
    QPushButton* PlaceViewButton;  // "Połóż widok": the Alt+click of the selected view
    QPushButton* DoorwayButton;    // "Przejście": links and views both ways from the last clicked wall sector
    QCheckBox* CheckBox5;
    // "Obiekty"
    ObjectPage* Objects;
    QWidget* ObjectsTab = nullptr;  // the page "Obiekty" as the tabs hold it: Objects in a scroll area

    // The dialogs the room buttons and the Room menu open, created once.
    TForm3* Form3;
    TForm4* Form4;
    TForm10* Form10;
    TForm11* Form11;

signals:
    // Texture spin edit 1..4 shows a new texture number (the previews follow it).
    void textureSpinChanged(int which, int value);

public slots:
    // The room buttons "Dodaj", "Właściw.", "Usuń", "Klonuj" (also reached from the Room menu)
    // and the extract and merge dialogs.
    void AddRoomClick();
    void EditRoomClick();
    void DeleteRoomClick();
    void CloneRoomClick();
    void AlternateClick();
    void LinkAlternateClick();
    // What the current room is in a flipmap: "Alternatywa: pomieszczenie N", "Alternatywa
    // pomieszczenia N" or "Bez alternatywy".
    void ShowAlternate(int alternate, int base);
    void ExtractClick();
    void MergeClick();
    // "Połóż widok".
    void PlaceViewClick();
    // "Przejście".
    void DoorwayClick();

private:
    QWidget* BuildRoomPage();
    QWidget* BuildEditPage();
    QWidget* BuildTexturePage();
    QWidget* BuildPortalPage();
    void WireControls();
    // Hands a result to the main window.
    void Run(const CommandResult& r);
    void SetDrawMode(int mode);
    void Redraw();
    void ShowPortalAttributes();
    // The tab and the status bar while portal attributes are laid by a click.
    void ShowPortalsArmed();

    TForm1* main_;
    ClickSettings settings_ = StartClickSettings();
    int last_picked_ = 0;
};

}  // namespace vm::shell
