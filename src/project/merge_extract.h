#pragma once
// Moving rooms between projects through project files: Extract writes a range of rooms to a new
// file so that the range starts at room 1; Merge appends another file's rooms behind the
// project's rooms and places them next to the current room.
//
// Room references (sector links, portal views) are renumbered with the rooms they move with.
// Extract turns references to rooms before the range into none (link 255, view of room 0) and
// keeps references behind the range with their shifted numbers; Merge shifts every reference
// behind the existing rooms, keeps a view of room 0 as it is, and turns a link past the 128
// rooms of a project into none.
#include <string>

#include "editing.h"
#include "model.h"

namespace vm {

inline constexpr char kInvalidVltMessage[] = "Invalid Vlt file format";

// The entries of the merge dialog's direction list, in order.
enum class MergeDirection { Front, Back, Left, Right, Up, Down };

// Rooms moved by a command: first..last (1-based; in the source project for Extract, in the
// project for Merge). last < first when nothing was moved.
struct RoomTransfer {
    CommandResult result;
    int first = 0;
    int last = -1;
    int count() const { return last >= first ? last - first + 1 : 0; }
};

// Copies rooms first..last (last cut to room_count) of the project into image, renumbered to
// start at 1. The image gets the project's seven texts and current_room 1. An empty or reversed
// range (or first below 1) leaves the image untouched and moves nothing.
RoomTransfer ExtractRooms(const EditorProject& p, int first, int last, EditorProject& image);
// Extract into a new project file. Throws FileError when the file cannot be written.
RoomTransfer ExtractRoomsToFile(const EditorProject& p, int first, int last, const std::string& path);

// Appends every room of image to the project, renumbering its references behind the existing
// rooms, and moves the group so that its first room lies next to the current room in the
// given direction (no move when there is no current room). Refused with a message, nothing
// changed, when the rooms would not fit into the 128 rooms of a project.
RoomTransfer MergeRooms(EditorProject& p, const EditorProject& image, MergeDirection direction);
// Merge from a project file: "Invalid Vlt file format" for a file that is not a project file,
// the old-format message for one of version 3 or lower. Throws FileError when the file cannot
// be read or does not fit a project.
RoomTransfer MergeRoomsFromFile(EditorProject& p, const std::string& path, MergeDirection direction);

}  // namespace vm
