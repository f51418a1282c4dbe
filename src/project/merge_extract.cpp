#include "merge_extract.h"

#include <algorithm>

#include "project_file.h"

namespace vm {

RoomTransfer ExtractRooms(const EditorProject& p, int first, int last, EditorProject& image) {
    RoomTransfer t;
    if (first < 1 || first > p.room_count || first > last) return t;
    last = std::min(last, int(p.room_count));

    ClearProject(image);
    image.level_description = p.level_description;
    image.level_comment = p.level_comment;
    image.base_level_path = p.base_level_path;
    image.items_file_path = p.items_file_path;
    image.meshes_file_path = p.meshes_file_path;
    image.script_file_path = p.script_file_path;
    image.output_level_path = p.output_level_path;
    image.lighting_flags = p.lighting_flags;
    image.occlusion_percent = p.occlusion_percent;
    image.current_room = 1;
    image.room_count = uint8_t(last - first + 1);
    for (int k = 1; k <= image.room_count; ++k) {
        EditorRoom& room = image.room(k);
        CopyRoom(room, p.room(first + k - 1));
        // References before the range name no room; those behind it keep their shifted numbers,
        // even numbers that name no room of any project (shifting down cannot wrap).
        RemapRoomReferences(room, [first](int n) { return n >= first ? n - (first - 1) : 0; }, 0xFFFF);
    }
    t.first = first;
    t.last = last;
    return t;
}

RoomTransfer ExtractRoomsToFile(const EditorProject& p, int first, int last, const std::string& path) {
    auto image = NewProject();
    RoomTransfer t = ExtractRooms(p, first, last, *image);
    // A refused range writes nothing, so a file already at path stays as it is.
    if (t.count() > 0) WriteProjectImage(*image, path);
    return t;
}

RoomTransfer MergeRooms(EditorProject& p, const EditorProject& image, MergeDirection direction) {
    RoomTransfer t;
    const int old = p.room_count;
    const int m = image.room_count;
    if (m < 1) return t;
    // Tested before the first write to p: 100 rooms plus 30 are refused, 98 plus 30 just fit.
    if (old + m > kMaxRooms) {
        t.result.message = "Too many rooms! Merging " + std::to_string(m) + " rooms into a project of " +
                           std::to_string(old) + " rooms would exceed " + std::to_string(kMaxRooms) + " rooms.";
        return t;
    }
    p.room_count = uint8_t(old + m);
    for (int i = 1; i <= m; ++i) {
        const int n = old + i;
        EditorRoom& room = p.room(n);
        CopyRoom(room, image.room(i));
        t.result.room_list.append.push_back("Room #" + std::to_string(n) + " " + room.name.str());
        // A view of room 0 shows no room and must not turn into a view of room `old`.
        RemapRoomReferences(room, [old](int r) { return r >= 1 ? r + old : 0; });
    }

    if (p.current_room != 0) {
        const EditorRoom& cur = p.current();
        const EditorRoom& first = p.room(old + 1);
        // Positions come from files and may lie anywhere in the i32 range: work in 64 bits.
        int64_t tx = cur.pos_x, tz = cur.pos_z;
        int ty = cur.pos_y;
        switch (direction) {
            // The rooms overlap by two sectors: pos_z 10 with 6 Z sectors gives 14, two short of
            // the end at 16.
            case MergeDirection::Front: tz = tz + cur.num_z_sectors - 2; break;
            case MergeDirection::Back: tz = tz - cur.num_z_sectors + 2; break;
            case MergeDirection::Left: tx = tx - cur.num_x_sectors + 2; break;
            case MergeDirection::Right: tx = tx + cur.num_x_sectors - 2; break;
            case MergeDirection::Up: ty = cur.pos_y + cur.height; break;
            case MergeDirection::Down: ty = cur.pos_y - cur.height; break;
        }
        // Taken once before the loop, which moves the first room too; one offset for all keeps the
        // group's inner layout unless a clamp cuts in.
        const int64_t dx = tx - first.pos_x, dz = tz - first.pos_z;
        const int dy = ty - first.pos_y;
        for (int n = old + 1; n <= old + m; ++n) {
            EditorRoom& room = p.room(n);
            room.pos_x = ClampPosition(room.pos_x + dx);
            room.pos_z = ClampPosition(room.pos_z + dz);
            // Clamping keeps the byte from wrapping: 250 + 10 becomes 255, not 4.
            room.pos_y = uint8_t(std::clamp(room.pos_y + dy, 0, 255));
        }
    }
    t.first = old + 1;
    t.last = old + m;
    t.result.redraw = true;
    return t;
}

// The file is decoded into a project of its own, so a failed read leaves p untouched.
RoomTransfer MergeRoomsFromFile(EditorProject& p, const std::string& path, MergeDirection direction) {
    auto image = NewProject();
    RoomTransfer t;
    switch (ReadProjectImage(path, *image)) {
        case ProjectReadResult::NotProjectFile:
            t.result.message = kInvalidVltMessage;
            return t;
        case ProjectReadResult::TooOld:
            t.result.message = kOldFormatMessage;
            return t;
        case ProjectReadResult::Read:
            break;
    }
    return MergeRooms(p, *image, direction);
}

}  // namespace vm
