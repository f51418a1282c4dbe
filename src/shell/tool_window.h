#pragma once
// The tool window "Listwa Narzędziowa": a tool window of the main window with the room, editing,
// portal and texture pages. It runs the commands of its controls on the main window's project
// and hands each result to TForm1::Apply; the main window hands it the parts of a result that
// live here (lists, the room panel, the neighbour spin).
#include <QWidget>

#include "project/editing.h"
#include "project/sector_editing.h"

namespace vm::shell {

class TForm1;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1* main);

    // What a click on the 3D panel reads: shape, orientation, repeat count, the "Kliknięcie
    // kładzie" boxes, the four textures and the portal attributes, as the controls show them.
    const ClickSettings& Settings() const { return settings_; }
    ClickSettings& Settings() { return settings_; }
    // The selected line of the portal-view list, 0-based; -1 when none is selected.
    int SelectedPortalView() const { return selected_view_; }

    // The parts of a command's result shown in this window.
    void ApplyRoomList(const ListUpdate& u);
    void ApplyPortalList(const ListUpdate& u);
    void ShowRoomPanel(const CurrentRoomPanel& panel);
    void SetNeighbourSpin(int value);
    // Sets texture spin edit 1..4 (the texture window's keys 1-4); clamped to its range.
    void SetTextureSpin(int which, int value);
    // Refills every list from the project after it was replaced (New, Open, a recent file).
    void Reload();
    // Shows Settings() in the controls after code changed it (the space key's pick-up).
    void ShowSettings();
    // The value of "Sąsiednie", the neighbour room the room moves place the current room against.
    int NeighbourSpin() const;
    // Puts the window beside the main window's right edge (nothing else places it without a
    // window manager).
    void PlaceBesideMain();

public slots:
    // The room buttons "Dodaj", "Właściw.", "Usuń", "Klonuj" (also reached from the Room menu)
    // and the extract and merge dialogs.
    void AddRoomClick();
    void EditRoomClick();
    void DeleteRoomClick();
    void CloneRoomClick();
    void ExtractClick();
    void MergeClick();

private:
    TForm1* main_;
    ClickSettings settings_;
    int selected_view_ = -1;
};

}  // namespace vm::shell
