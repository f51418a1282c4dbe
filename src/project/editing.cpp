/*
 * Keeps the project, the scene's copy of the room number and the texts of the tool window in step.
 * RefreshCurrentRoom may change the model: it clamps the room's position before filling the panel
 * from it, and it drops the undo snapshot that TakeUndoSnapshot made.
 */
#include "editing.h"

#include <algorithm>

namespace vm {

EditBuffersPtr NewEditBuffers() { return MakeZeroed<EditBuffers>(); }

void SetCurrentRoom(EditorProject& p, SceneState& scene, int n) {
    // The project stores the number in 8 bits, so n must fit a byte or the two copies would
    // differ.
    p.current_room = uint8_t(n);
    scene.current_room = n;
}

std::string SectorStatusText(int num_z_sectors, int s) {
    const ColumnRow cr = SectorColumnRow(num_z_sectors, s);
    return " Column:" + std::to_string(cr.column) + " Row:" + std::to_string(cr.row);
}

std::string DimensionText(const EditorRoom& room) {
    return "Dimension:" + std::to_string(room.num_z_sectors) + "x" + std::to_string(room.num_x_sectors) + "x" +
           std::to_string(room.height);
}

std::vector<std::string> PortalViewEntries(const EditorRoom& room) {
    std::vector<std::string> entries;
    const int n = std::clamp(room.num_portal_views, 0, kMaxPortalViews);
    for (int k = 1; k <= n; ++k) entries.push_back("Door #" + std::to_string(k));
    return entries;
}

std::optional<CurrentRoomPanel> RefreshCurrentRoom(EditorProject& p, EditBuffers& buffers) {
    if (p.current_room == 0) return std::nullopt;
    EditorRoom& room = p.current();
    room.pos_x = std::clamp(room.pos_x, 0, 200);
    room.pos_z = std::clamp(room.pos_z, 0, 200);
    room.pos_y = uint8_t(std::clamp(int(room.pos_y), 1, kHighestLevelBlock));

    CurrentRoomPanel panel;
    panel.pos_x = room.pos_x;
    panel.pos_y = room.pos_y;
    panel.pos_z = room.pos_z;
    panel.pos_y_max = HighestBottom(room.height);
    panel.room_count = p.room_count;
    panel.dimension_text = DimensionText(room);
    panel.portal_views = PortalViewEntries(room);
    // This record is read even when the room has no views; only the side index depends on there
    // being an entry. Sides count from 1, list entries from 0.
    const PortalView& first = room.portal_views[0];
    panel.view_room = first.room;
    panel.view_width = first.width;
    panel.view_length = first.length;
    if (!panel.portal_views.empty()) panel.view_side_index = int(first.side) - 1;
    DropUndoSnapshot(buffers);
    return panel;
}

void TakeUndoSnapshot(const EditorProject& p, EditBuffers& buffers) {
    // Needs a valid current room, and replaces the snapshot taken before.
    CopyRoom(buffers.undo_room, p.current());
    buffers.undo_valid = true;
}

}  // namespace vm
