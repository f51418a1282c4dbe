#pragma once
// What the editing commands share: the scene's copies of the room numbers and the selected
// height, the undo and clipboard rooms, and the result a command hands back to the windows.
//
// A command changes the model and reports what the windows must show. Texts that come from the
// project (room names, list entries) are code page 1250 bytes; the window layer converts them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model.h"
#include "redraw_parts.h"

namespace vm {

// The scene's editing state. current_room is kept equal to the project's by every command.
struct SceneState {
    int current_room = 1;
    int neighbour_room = 0;   // 0 = none
    int selected_height = 0;  // blocks; the view keeps it within 0 .. height - 1
};

// One level of undo for the current room and a one-room clipboard. Each EditorRoom is a full
// fixed-capacity record (about 125 KB): create the buffers once with NewEditBuffers, which puts
// them in zeroed memory that takes storage only once a room is copied in.
struct EditBuffers {
    EditorRoom undo_room;
    bool undo_valid;
    EditorRoom clipboard_room;
    bool clipboard_valid;
};
using EditBuffersPtr = ZeroedPtr<EditBuffers>;
EditBuffersPtr NewEditBuffers();

// A change to a list box of the tool window (the room list or the portal-view list).
struct ListUpdate {
    bool remove_last = false;                     // applied first
    std::optional<std::string> replace_selected;  // new text of the selected entry
    std::vector<std::string> append;              // entries added at the end, in order
    std::optional<int> select;                    // 0-based entry to select; -1 = none

    bool empty() const { return !remove_last && !replace_selected && append.empty() && !select; }
};

// What the tool window, the current-room label and the status bar show for the current room.
struct CurrentRoomPanel {
    int pos_x = 0, pos_y = 0, pos_z = 0;
    std::string dimension_text;             // status-bar panel 1
    std::vector<std::string> portal_views;  // "Door #1" ...; entry 0 selected when not empty
    int view_room = 0, view_width = 0, view_length = 0;  // from the first view record
    std::optional<int> view_side_index;     // side list entry of the first view, when there is one
    int pos_y_max = kHighestLevelBlock - 1;  // the highest "Poz.Y" that keeps the room's top in the level
    int room_count = 0;                     // the highest room a link or a portal view may name
};

// The highest bottom a room of `height` blocks can have and still build (its top at block 63 or
// below); 1 for a room too high to fit at all.
inline int HighestBottom(int height) { return std::max(1, kHighestLevelBlock - height); }

struct CommandResult {
    std::string message;       // message box text; empty when there is none
    std::string status_text;   // status-bar panel 0; empty leaves it as it is
    std::string notice;        // the status bar's message panel; empty leaves it as it is
    ListUpdate room_list;
    ListUpdate portal_list;
    std::optional<CurrentRoomPanel> refresh;  // the current room changed: show this panel
    std::optional<int> neighbour_spin;        // new value of the neighbour-room control
    std::optional<std::string> height_label;  // new text of the selected-height label
    std::optional<std::string> dimension_text;  // new text of status-bar panel 1
    bool redraw = false;
    bool center_view = false;
    // With redraw: what the command changed (kRedraw* bits); everything unless it says less.
    unsigned redraw_parts = kRedrawAll;
    // Sectors of the current room (1-based) the command changed, for the view to outline a moment.
    std::vector<int> changed_sectors;
};

inline constexpr char kTooManyRoomsMessage[] = "Too many rooms! A project holds at most 128 rooms.";

// True when the project's current_room names one of its rooms.
inline bool HasCurrentRoom(const EditorProject& p) { return p.current_room >= 1 && p.current_room <= p.room_count; }

// Sets the project's current room and the scene's copy together.
void SetCurrentRoom(EditorProject& p, SceneState& scene, int n);

// " Column:" c " Row:" r for the 1-based sector number s of a room with num_z rows.
std::string SectorStatusText(int num_z_sectors, int s);
// "Dimension:" rows "x" columns "x" height.
std::string DimensionText(const EditorRoom& room);
// "Door #1" .. "Door #n" for the room's portal views.
std::vector<std::string> PortalViewEntries(const EditorRoom& room);

// The model side of bringing the windows in line with the current room: the room's position is
// brought into the ranges of the position controls (X and Z 0..200, Y 1..63; the Y field then
// keeps the room's top within the level by pos_y_max) and the undo
// snapshot is dropped. Returns what the windows show, or nothing when current_room is 0.
std::optional<CurrentRoomPanel> RefreshCurrentRoom(EditorProject& p, EditBuffers& buffers);

// A room position worked out in 64 bits, kept to 0 .. the largest i32. Positions read from a
// file may lie anywhere in the i32 range, so the room moves add them up in 64 bits.
inline int32_t ClampPosition(int64_t v) { return int32_t(std::clamp<int64_t>(v, 0, INT32_MAX)); }

void TakeUndoSnapshot(const EditorProject& p, EditBuffers& buffers);
inline void DropUndoSnapshot(EditBuffers& buffers) { buffers.undo_valid = false; }

// Rewrites every room reference held by a room: sector links (0-based, 255 = none) and portal
// views (1-based, 0 = none). map takes a 1-based room number and gives the new number, or 0 when
// the reference is to name no room: such a sector link becomes 255 and such a view shows room 0.
// Numbers past max_room, or past what the field holds, also become none, so an 8-bit link never
// wraps onto a real room.
template <typename Map>
void RemapRoomReferences(EditorRoom& room, Map map, int max_room = kMaxRooms) {
    const int n = room.sector_count() <= kMaxSectors ? room.sector_count() : kMaxSectors;
    auto remap_link = [&](uint8_t& link) {
        if (link == kNoRoom) return;
        const int to = map(int(link) + 1);
        link = to >= 1 && to <= max_room && to <= kNoRoom ? uint8_t(to - 1) : kNoRoom;
    };
    for (int i = 0; i < n; ++i) {
        remap_link(room.tr_sectors[i].room_below);
        remap_link(room.tr_sectors[i].room_above);
    }
    const int views = room.num_portal_views < 0 ? 0 : room.num_portal_views > kMaxPortalViews ? kMaxPortalViews
                                                                                             : room.num_portal_views;
    for (int v = 0; v < views; ++v) {
        PortalView& view = room.portal_views[v];
        const int to = map(int(view.room));
        view.room = uint16_t(to >= 1 && to <= max_room && to <= 0xFFFF ? to : 0);
    }
}

}  // namespace vm
