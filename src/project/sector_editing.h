#pragma once
// Editing sectors with the mouse and the keyboard: shape, texture and portal-attribute clicks
// over a repeat run, the click on the neighbour room, the portal views of the current room, the
// selected height keys and the space-bar pick-up of a sector's settings.
#include <string>
#include <vector>

#include "editing.h"
#include "model.h"

namespace vm {

inline constexpr char kInvalidHeightMessage[] = " Invalid height!! ";
inline constexpr char kInvalidRoomAboveMessage[] = " Invalid Room Above number ";
inline constexpr char kInvalidRoomSideMessage[] = " Invalid Room Side number ";
inline constexpr char kInvalidRoomBelowMessage[] = " Invalid Room Below number ";
inline constexpr char kInvalidPortalViewRoomMessage[] = "Invalid Portal View Room number!";
inline constexpr char kTooManyPortalViewsMessage[] = "Too many portal views! A room holds at most 20 views.";

// Picking answers: nothing under the mouse, or the neighbour room.
constexpr int kPickedNothing = 0;
constexpr int kPickedNeighbour = 999;

// The repeat direction, which is also the shape orientation: "Tył-Przód" repeats along the rows
// of a column (orientation 0), "Lewa-prawa" along a row across the columns (orientation 6).
enum class RunDirection { BackFront = 0, LeftRight = 6 };

// The tool-window controls a click reads.
struct ClickSettings {
    int selected_shape = 1;  // 0..10, from the shape buttons
    RunDirection direction = RunDirection::BackFront;
    int repeat_count = 1;    // "Powtórz", 1..1000
    // "Kliknięcie kładzie"
    bool lay_shapes = true;
    bool lay_textures = true;
    bool lay_portals = true;
    // Texture numbers as the controls show them: 1-based, 0 = none.
    int floor_texture = 1;
    int floor_wall_texture = 1;
    int ceiling_texture = 1;
    int ceiling_wall_texture = 1;
    // Portal attributes, room numbers 1-based, 0 = none.
    int room_above = 0;
    int room_side = 0;
    int room_below = 0;
};

// The tool state the editor starts with: clicks lay textures and links but change no heights
// until the user picks a shape (ChooseShape).
ClickSettings StartClickSettings();
// A shape button: the shape clicks lay, and from now on they lay shapes.
void ChooseShape(ClickSettings& s, int shape);

// The setters of the three portal-attribute controls with their exclusion rules: a room at the
// side clears the rooms above and below; a room above or below clears the room at the side.
// Values are kept to the controls' range 0..128.
void SetRoomAboveAttribute(ClickSettings& s, int value);
void SetRoomSideAttribute(ClickSettings& s, int value);
void SetRoomBelowAttribute(ClickSettings& s, int value);

struct ClickModifiers {
    bool left = true;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The controls of the "Portale" page that the view commands read.
struct PortalViewSettings {
    int side_index = 0;     // entry of the side list, 0..5 ("Z przodu" .. "W podłodze")
    int room = 1;           // "Pom. #", 1..128
    int width = 1;          // "Szer.", 1..32
    int length = 1;         // "Wys.", 1..32
    int selected_line = -1; // selected line of the view list, -1 = none
};

// The effective shape of a click: slopes 5..10 are turned into 11..16 by the "Lewa-prawa"
// orientation, and Shift swaps the orientation.
int EffectiveShape(int selected_shape, RunDirection direction, bool shift);

// The first failing portal attribute's message, or empty when the click may go on. Checked only
// when portals are laid and the attributes sum to 1 or more; 0 always passes; a room must exist
// and differ from the current room.
std::string CheckPortalAttributes(const EditorProject& p, const ClickSettings& s);
// The status-bar hint for a message of CheckPortalAttributes: which field to change and the
// values it takes (code page 1250); empty for any other message.
std::string PortalAttributeHint(const EditorProject& p, const std::string& message);
// The status-bar message after a click laid links: the rooms they lead to ("Położono łącze do
// pomieszczenia 3 z boku", code page 1250); empty when the click laid none. `ceiling`: a Ctrl
// click, which lays the room above.
std::string LinkLaidNotice(const ClickSettings& s, bool ceiling);
void ApplyFloorPortalAttributes(const ClickSettings& s, EditorSector& e, TrSector& t);
void ApplyCeilingPortalAttributes(const ClickSettings& s, EditorSector& e, TrSector& t);

// Floor or ceiling placement of shape k (0..16) on sector s (1-based) of the current room at the
// selected height sel. False when the shape does not fit between floor and ceiling; the sector
// is then unchanged.
bool FloorPlacement(EditorRoom& room, int s, int k, int sel, const ClickSettings& settings);
bool CeilingPlacement(EditorRoom& room, int s, int k, int sel, const ClickSettings& settings);

// A sector as it was before a click changed it (1-based number of the current room).
struct SectorBefore {
    int sector;
    TrSector tr;
    EditorSector editor;
};
// The sectors whose data differ from what they were.
std::vector<int> ChangedSectors(const EditorRoom& room, const std::vector<SectorBefore>& before);
// What a click did to its run, as the status bar says it (UTF-8): "K4 R6: podłoga +1 blok",
// "K2 R3–K2 R6 (4 sektory): sufit -2 kliki, tekstury", "K4 R6: bez zmian". Heights are those of
// the floor's top and the ceiling's bottom, shapes included; the first sector of the run speaks
// for it. `mention_links`: a change of links is named too ("łącza").
std::string ClickChangeText(const EditorRoom& room, const std::vector<SectorBefore>& before, bool mention_links);

// A mouse-down on the 3D panel. picked_name is the pick result at the mouse (0 nothing,
// 999 the neighbour room, else a sector of the current room). With Alt the view selected in
// views.selected_line is anchored at the picked sector; a click on the neighbour room swaps
// current and neighbour room; otherwise the current room's sectors of the repeat run get shape,
// textures and portal attributes (undo snapshot first). A failing height check ends the click
// at that sector: earlier sectors keep their changes, and no redraw or status text follows. The
// notice says what the click changed (ClickChangeText) and changed_sectors lists the sectors.
CommandResult SectorClick(EditorProject& p, SceneState& scene, EditBuffers& buffers, const ClickSettings& settings,
                          const PortalViewSettings& views, ClickModifiers mods, int picked_name);

// Portal views of the current room.
CommandResult AddPortalView(EditorProject& p, const PortalViewSettings& v);
CommandResult ReplacePortalView(EditorProject& p, const PortalViewSettings& v);
CommandResult DeleteLastPortalView(EditorProject& p);
// The controls' values for the view on the selected line; nothing when no view is selected.
std::optional<PortalViewSettings> LoadPortalView(const EditorProject& p, int selected_line);
// Anchors the view on the selected line at the picked sector (Alt + click). The picked sector's
// status text is given whether or not a view is selected.
CommandResult PlacePortalView(EditorProject& p, int selected_line, int picked_name);

// Up or down arrow: the selected height moves by one and is kept within the current room;
// the label shows it plus 1.
CommandResult ChangeSelectedHeight(const EditorProject& p, SceneState& scene, int delta);
// Keeps the selected height within 0 .. height - 1 of the current room, as every redraw does.
void ClampSelectedHeight(const EditorProject& p, SceneState& scene);

// Space bar: the textures and room links of the picked sector go into the controls.
CommandResult PickUpSector(const EditorProject& p, int picked_name, ClickSettings& settings);

}  // namespace vm
