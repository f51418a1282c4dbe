#pragma once
// The object commands of the editor's windows: place the chosen type on a clicked sector, select,
// move, turn and delete an object and set its fields, over the objects held beside the project.
// Each returns an ObjectCommandResult whose `result` the main window shows like any other
// command's (message, redraw) and whose `changed` says the objects changed; nothing here knows
// about windows. Also the texts the windows show of objects: list entries and the status text.
#include <string>
#include <vector>

#include "level/level.h"
#include "objects/objects.h"
#include "project/editing.h"

namespace vm {

// What the windows keep beside the objects: the selection and the type Insert places.
struct ObjectEditState {
    int selected = -1;      // index into LevelObjects::objects, -1 for none
    int chosen_type = -1;   // the type chosen in the type list, -1 until the user chooses
    // Light, Camera, Static or Sound: Insert and "Połóż" place one of these instead of an item.
    ObjectKind chosen_kind = ObjectKind::Item;
    // Static: the mesh number, Sound: the sound number to place; -1 until chosen.
    int chosen_number = -1;
};

// The entries of the type list that stand for a light and a camera.
constexpr int kChooseLight = -2;
constexpr int kChooseCamera = -3;
// Takes the type list's choice: an item type, kChooseLight or kChooseCamera.
void ChooseToPlace(ObjectEditState& state, int type);
// Chooses a static mesh (its mesh number) or a sound source (its sound number) to place.
void ChooseNumberToPlace(ObjectEditState& state, ObjectKind kind, int number);

struct ObjectCommandResult {
    CommandResult result;
    bool changed = false;  // the objects changed
};

// What a pick hit: an object (index into the objects), a sector of the current room (1-based
// sector number) or the neighbour room; all unset for nothing.
struct PickTarget {
    int object = -1;
    int sector = 0;
    bool neighbour = false;
};
// Names of a pick: 1.. sectors of the current room, 999 the neighbour room, object i under
// object_base + i.
PickTarget DecodePick(int picked_name, unsigned object_base, const LevelObjects& objects);
// The sector (1-based number of the current room) a pick stands for: the sector itself, or the
// sector an object of the current room stands on; 0 for none (the neighbour room, an object of
// another room, nothing).
int SectorOfPick(const EditorProject& p, const LevelObjects& objects, const PickTarget& target);

// The type Insert and "Połóż" place: the chosen one, or Lara while the objects hold no Lara and
// nothing was chosen; -1 when there is none.
int TypeToPlace(const ObjectEditState& state, const LevelObjects& objects);

// Places the type TypeToPlace names on sector `sector` (1-based number) of the current room. The
// type must be a model or sprite sequence of the base level `level`; the objects take the level's
// kind when they have none yet and must match it otherwise. The new object becomes the selection.
// With a light or a camera chosen, that is placed instead, halfway between floor and ceiling, with
// the usual fields of the level's kind; the room's 15 lights and the level's 100 cameras are the
// limits. A static mesh (on the floor) or a sound source (halfway up) chosen by its number must be
// one the base level has (BaseLevelRefusal); 50 static meshes a room, 200 sound sources a level.
ObjectCommandResult PlaceChosenObject(const EditorProject& p, LevelObjects& objects, ObjectEditState& state,
                                      const TrLevel& level, int sector);
// Selection.
ObjectCommandResult SelectObject(ObjectEditState& state, const LevelObjects& objects, int index);
ObjectCommandResult EndSelection(ObjectEditState& state);
// The selected object to sector `sector` (1-based number) of the current room, which must be
// its room; it keeps its height above the floor.
ObjectCommandResult MoveSelectedObject(const EditorProject& p, LevelObjects& objects, const ObjectEditState& state,
                                       int sector);
// Turns the selected item by `degrees`, a static mesh by quarter turns (PlaceObject).
ObjectCommandResult TurnSelectedObject(LevelObjects& objects, const ObjectEditState& state, int degrees);
ObjectCommandResult DeleteSelectedObject(LevelObjects& objects, ObjectEditState& state);

// The fields of the object page for the selected object.
struct ObjectFields {
    int angle_degrees = 0;
    int height = 0;           // above its sector's floor, level units
    bool invisible = false;
    bool clear_body = false;
    int activation = 0;       // the five activation bits, 0..31
    int light_intensity = 0;  // lights: 0..8191 full, the record's value limited to 0..65535
    int light_fade = 0;       // lights: the distance in level units where the light ends
    int light_colour[3] = {255, 255, 255};  // Tomb Raider 3 lights: red, green, blue
    bool light_own_room = false;  // lights: lights its own room only
    int camera_flags = 0;
    int intensity = 0;        // static meshes: the record's first intensity (Tomb Raider 3: a colour)
    int intensity2 = 0;       // static meshes of Tomb Raider 2: the second
    // Static meshes of Tomb Raider 3: the record's colour as red, green, blue 0..31 (five bits each).
    int static_colour[3] = {16, 16, 16};
    int sound_flags = 0;      // sound sources
};
// The selected object's fields as the page shows them; nothing selected gives the defaults.
ObjectFields FieldsOfSelected(const EditorProject& p, const LevelObjects& objects, const ObjectEditState& state);
// Which light fields the page edits for the selected object: intensity and fade (a light, but
// not a Tomb Raider 3 sun, whose record holds a direction there) and the colour (a light of a
// kind with coloured lights).
struct LightFieldUse {
    bool reach = false;
    bool colour = false;
};
LightFieldUse EditableLightFields(const LevelObjects& objects, const ObjectEditState& state);
// Whether the selected object is a static mesh whose record keeps a second intensity (Tomb
// Raider 2; Tomb Raider 3 keeps a colour in the first and nothing in the second).
bool EditableSecondIntensity(const LevelObjects& objects, const ObjectEditState& state);
// Whether the selected object is a static mesh whose record keeps a colour (Tomb Raider 3), edited
// as static_colour instead of the intensity.
bool EditableStaticColour(const LevelObjects& objects, const ObjectEditState& state);
// Takes the page's fields into the selected object (only those its kind has); unchanged fields
// give a result with changed false. A static mesh's angle must be a multiple of 90° (else refused);
// a Tomb Raider 3 static mesh takes static_colour (its top bit kept), the others intensity.
ObjectCommandResult SetSelectedFields(const EditorProject& p, LevelObjects& objects, const ObjectEditState& state,
                                      const ObjectFields& fields);

// One line of the room's object list: the object's index and "name  K c R r  a°" (kolumna, rząd).
struct ObjectEntry {
    int index;
    std::string text;
};
std::vector<ObjectEntry> RoomObjectEntries(const EditorProject& p, const LevelObjects& objects, int room);
// The object's name: the type's name for an item, "Światło" for a light, "Kamera" for a camera
// (UTF-8).
std::string ObjectName(const LevelObjects& objects, const LevelObject& o);
// The status-bar text of the objects: the selected object's name and place, then Lara missing or
// doubled when the objects hold no Lara or more than one (UTF-8).
std::string ObjectStatusText(const EditorProject& p, const LevelObjects& objects, const ObjectEditState& state);
// The selection follows a change of the objects made elsewhere (a room command): it stays on an
// object equal to `was` (the one at its old index when only its height changed, else one searched
// from there), else it ends.
void FollowSelection(ObjectEditState& state, const LevelObjects& objects, const LevelObject& was);

}  // namespace vm
