/*
 * Carries out commands on whole rooms and tells the caller what has to follow. A command checks
 * that it can act, changes the project, the neighbour setting or the edit buffers, and returns a
 * CommandResult with the list changes, refresh and redraw to apply. Rooms in use are numbered from
 * 1 to room_count while list entries count from 0, so room n is entry n - 1. Undo, Copy and Paste
 * share the EditBuffers, whose valid flags tell whether a stored room may be used.
 */
#include "room_commands.h"

#include <algorithm>

#include "room_grid.h"

namespace vm {
namespace {

// Expects clamped values, since bottom, height and light are narrowed to bytes here. The grid size
// is left out: num_z and num_x reach the room only through InitRoomGrid.
void StoreDialogValues(EditorRoom& room, const RoomDialogValues& v) {
    room.pos_x = v.pos_x;
    room.pos_z = v.pos_z;
    room.name.set(v.name);
    room.pos_y = uint8_t(v.pos_y);
    room.height = uint8_t(v.height);
    room.room_ambient = v.ambient_light;
    room.ambient_light = uint8_t(v.ambient_light);
    room.water = v.water;
    room.wind = v.wind;
    room.swamp = v.swamp;
    room.sky = v.sky;
    for (int w = 0; w < 4; ++w) {
        // The dialog has one number for all four walls and counts from 1, so a shown 5 is stored
        // as 4 in each slot.
        room.default_floor_wall_texture[w] = v.floor_wall_texture - 1;
        room.default_ceiling_wall_texture[w] = v.ceiling_wall_texture - 1;
    }
    room.default_floor_texture = v.floor_texture - 1;
    room.default_ceiling_texture = v.ceiling_texture - 1;
}

// Keeps loops inside the sector arrays even if the stored size exceeds their capacity.
int UsedSectors(const EditorRoom& room) { return std::min(room.sector_count(), kMaxSectors); }

}  // namespace

// Name, flags and texture numbers pass through unchanged.
RoomDialogValues ClampToDialogRanges(RoomDialogValues v) {
    v.num_z = std::clamp(v.num_z, 1, kMaxGridSide);
    v.num_x = std::clamp(v.num_x, 1, kMaxGridSide);
    v.pos_x = std::clamp(v.pos_x, 0, 200);
    v.pos_y = std::clamp(v.pos_y, 1, 63);
    v.pos_z = std::clamp(v.pos_z, 0, 200);
    v.height = std::clamp(v.height, 1, 63);
    v.ambient_light = std::clamp(v.ambient_light, 0, 31);
    return v;
}

std::string NextRoomName(const EditorProject& p) { return "Room #" + std::to_string(p.room_count + 1); }

CommandResult AddRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, const RoomDialogValues& values) {
    CommandResult r;
    if (p.room_count >= kMaxRooms) {
        r.message = kTooManyRoomsMessage;
        return r;
    }
    const RoomDialogValues v = ClampToDialogRanges(values);
    const int n = p.room_count + 1;
    p.room_count = uint8_t(n);
    SetCurrentRoom(p, scene, n);
    EditorRoom& room = p.room(n);
    // The slot may still hold a deleted room, because DeleteLastRoom only lowers the count.
    ZeroRecord(room);
    // Must come before InitRoomGrid, which copies the room's default textures and ambient light
    // into the sectors.
    StoreDialogValues(room, v);
    InitRoomGrid(p, n, v.num_z, v.num_x, v.pos_y, v.height);

    r.room_list.append.push_back(v.name);
    r.room_list.select = n - 1;
    r.refresh = RefreshCurrentRoom(p, buffers);
    r.center_view = true;
    r.redraw = true;
    return r;
}

std::optional<RoomDialogValues> RoomDialogFromCurrent(const EditorProject& p) {
    if (!HasCurrentRoom(p)) return std::nullopt;
    const EditorRoom& room = p.current();
    RoomDialogValues v;
    v.num_z = room.num_z_sectors;
    v.num_x = room.num_x_sectors;
    v.name = room.name.str();
    v.pos_x = room.pos_x;
    v.pos_y = room.pos_y;
    v.pos_z = room.pos_z;
    v.height = room.height;
    v.water = room.water;
    v.sky = room.sky;
    v.wind = room.wind;
    v.swamp = room.swamp;
    v.ambient_light = room.ambient_light;
    v.floor_texture = room.default_floor_texture + 1;
    // Slot 0 can speak for all four walls, as StoreDialogValues writes them alike.
    v.floor_wall_texture = room.default_floor_wall_texture[0] + 1;
    v.ceiling_texture = room.default_ceiling_texture + 1;
    v.ceiling_wall_texture = room.default_ceiling_wall_texture[0] + 1;
    // A stored value outside its control's range shows as the nearest limit: a pos_x of 250
    // appears as 200.
    return ClampToDialogRanges(v);
}

CommandResult EditRoomProperties(EditorProject& p, const RoomDialogValues& shown, const RoomDialogValues& values,
                                 const std::function<bool()>& confirm_rebuild) {
    CommandResult r;
    if (!HasCurrentRoom(p)) return r;
    const RoomDialogValues v = ClampToDialogRanges(values);
    EditorRoom& room = p.current();
    r.room_list.replace_selected = v.name;
    StoreDialogValues(room, v);

    // Compared with what the dialog showed, since the room already holds the new light. An
    // unchanged light skips the fill, so lights that differ from sector to sector survive; a
    // change from 16 to 20 sets them all to 20.
    if (v.ambient_light != shown.ambient_light) {
        for (int i = 0; i < UsedSectors(room); ++i) {
            std::fill(std::begin(room.sectors[i].floor_lights), std::end(room.sectors[i].floor_lights),
                      room.ambient_light);
            std::fill(std::begin(room.sectors[i].ceiling_lights), std::end(room.sectors[i].ceiling_lights),
                      room.ambient_light);
        }
    }
    const bool resized = v.num_z != shown.num_z || v.num_x != shown.num_x;
    // The question comes up only for a new size or a ticked rebuild, and an empty callback counts
    // as a no. After a no the other values stay stored and the grid keeps its size.
    if ((resized || v.rebuild) && confirm_rebuild && confirm_rebuild()) {
        InitRoomGrid(p, p.current_room, v.num_z, v.num_x, v.pos_y, v.height);
        r.dimension_text = DimensionText(room);
    }
    r.redraw = true;
    return r;
}

CommandResult DeleteLastRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers) {
    CommandResult r;
    if (p.room_count == 0) return r;
    p.room_count = uint8_t(p.room_count - 1);
    // The new last room becomes current; once the only room is gone this passes 0, which stands
    // for no current room.
    SetCurrentRoom(p, scene, p.room_count);
    // Refreshing does nothing once the last room is gone, so the snapshot is dropped here: an
    // Undo must never restore a room into a project without rooms.
    DropUndoSnapshot(buffers);

    r.room_list.remove_last = true;
    r.room_list.select = p.room_count - 1;
    r.refresh = RefreshCurrentRoom(p, buffers);
    r.redraw = true;
    return r;
}

// The copy goes into the first free slot at the end. The current room stays current, so the list
// gains an entry without a new selection.
CommandResult CloneRoom(EditorProject& p) {
    CommandResult r;
    if (p.room_count == 0 || !HasCurrentRoom(p)) return r;
    if (p.room_count >= kMaxRooms) {
        r.message = kTooManyRoomsMessage;
        return r;
    }
    const int n = p.room_count + 1;
    EditorRoom& clone = p.room(n);
    // The slot's two reserved bytes are put aside and written back after CopyRoom, so they do not
    // follow the copied room.
    uint8_t reserved[2];
    std::memcpy(reserved, clone.reserved_flags, sizeof reserved);
    CopyRoom(clone, p.current());
    std::memcpy(clone.reserved_flags, reserved, sizeof reserved);
    // Added in 64 bits so that the step cannot overflow before ClampPosition limits it.
    clone.pos_x = ClampPosition(int64_t(clone.pos_x) + 1);
    clone.pos_z = ClampPosition(int64_t(clone.pos_z) + 1);
    p.room_count = uint8_t(n);
    r.room_list.append.push_back(clone.name.str());
    r.redraw = true;
    return r;
}

// An index without a room, such as -1, changes nothing.
CommandResult SelectRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, int index) {
    CommandResult r;
    if (index < 0 || index >= p.room_count) return r;
    SetCurrentRoom(p, scene, index + 1);
    r.refresh = RefreshCurrentRoom(p, buffers);
    r.redraw = true;
    return r;
}

CommandResult SetRoomPosition(EditorProject& p, Axis axis, int value) {
    CommandResult r;
    if (!HasCurrentRoom(p)) return r;
    EditorRoom& room = p.current();
    switch (axis) {
        case Axis::X: room.pos_x = std::clamp(value, 0, 200); break;
        // The upper limit for the bottom depends on the room's height, while X and Z have fixed
        // limits.
        case Axis::Y: room.pos_y = uint8_t(std::clamp(value, 1, HighestBottom(room.height))); break;
        case Axis::Z: room.pos_z = std::clamp(value, 0, 200); break;
    }
    r.redraw = true;
    return r;
}

// While the current room is shown alone the new value is ignored; CurrentOnlyToggled takes it from
// the spin when that mode ends.
CommandResult NeighbourSpinChanged(SceneState& scene, int value, bool current_only) {
    CommandResult r;
    if (current_only) return r;
    scene.neighbour_room = std::clamp(value, 0, kMaxRooms);
    r.redraw = true;
    r.redraw_parts = kRedrawNothing;  // a setting of the view: it draws the neighbour it names anew
    return r;
}

CommandResult CurrentOnlyToggled(SceneState& scene, bool checked, int neighbour_spin) {
    CommandResult r;
    scene.neighbour_room = checked ? 0 : std::clamp(neighbour_spin, 0, kMaxRooms);
    r.redraw = true;
    r.redraw_parts = kRedrawNothing;  // a setting of the view
    return r;
}

// Starts from the neighbour's position and changes one axis, so the other two line up with the
// neighbour. Sideways moves overlap the rooms by two sectors: beside a neighbour at z 100 with 10
// rows, Front gives 108; a current room of 8 columns goes Left from x 100 to 94.
CommandResult MoveRoom(EditorProject& p, EditBuffers& buffers, int neighbour, MoveDirection direction) {
    CommandResult r;
    if (neighbour < 1 || neighbour > p.room_count || !HasCurrentRoom(p)) return r;
    const EditorRoom& n = p.room(neighbour);
    EditorRoom& room = p.current();
    // Read everything of the neighbour first: it may be the current room itself.
    const int64_t nx = n.pos_x, nz = n.pos_z;
    const int ny = n.pos_y;
    const int n_cols = n.num_x_sectors, n_rows = n.num_z_sectors, n_height = n.height;
    const int r_cols = room.num_x_sectors, r_rows = room.num_z_sectors, r_height = room.height;
    int64_t x = nx, z = nz;
    int y = ny;
    switch (direction) {
        case MoveDirection::Front: z = nz + n_rows - 2; break;
        case MoveDirection::Back: z = nz - r_rows + 2; break;
        case MoveDirection::Left: x = nx - r_cols + 2; break;
        case MoveDirection::Right: x = nx + n_cols - 2; break;
        case MoveDirection::Down: y = std::max(ny - r_height, 1); break;
        // Sits on the neighbour's top unless its own top would pass kMaxRoomTop. Bottom 30 and
        // height 3 give 33, but a current room 40 high is lowered to 24.
        case MoveDirection::Up:
            y = ny + n_height;
            if (y + r_height > kMaxRoomTop) y = kMaxRoomTop - r_height;
            y = std::max(y, 1);  // a room of 64 blocks or more cannot go below 1
            break;
    }
    room.pos_x = ClampPosition(x);
    room.pos_y = uint8_t(std::min(y, 255));
    room.pos_z = ClampPosition(z);
    r.refresh = RefreshCurrentRoom(p, buffers);
    r.redraw = true;
    return r;
}

// Clearing the flag makes a second Undo do nothing until a snapshot is valid again.
CommandResult Undo(EditorProject& p, EditBuffers& buffers) {
    CommandResult r;
    if (!buffers.undo_valid || p.current_room == 0) return r;
    CopyRoom(p.current(), buffers.undo_room);
    buffers.undo_valid = false;
    r.redraw = true;
    return r;
}

CommandResult Copy(const EditorProject& p, EditBuffers& buffers) {
    if (p.current_room == 0) return {};
    CopyRoom(buffers.clipboard_room, p.current());
    buffers.clipboard_valid = true;
    return {};
}

CommandResult Paste(EditorProject& p, EditBuffers& buffers) {
    CommandResult r;
    if (p.current_room == 0 || !buffers.clipboard_valid) return r;
    // Taken before the copy because it serves twice: Undo returns to it, and the name and position
    // the room keeps are read from it below.
    TakeUndoSnapshot(p, buffers);
    EditorRoom& room = p.current();
    CopyRoom(room, buffers.clipboard_room);
    room.name = buffers.undo_room.name;
    room.pos_x = buffers.undo_room.pos_x;
    room.pos_z = buffers.undo_room.pos_z;
    room.pos_y = buffers.undo_room.pos_y;
    r.refresh = RefreshCurrentRoom(p, buffers);
    // Set after the refresh, so that Undo is available when the command returns.
    buffers.undo_valid = true;
    r.redraw = true;
    return r;
}

}  // namespace vm
