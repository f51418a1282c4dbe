#include "objects/object_room_commands.h"

#include <algorithm>

#include "project/text.h"
#include "project/translate.h"

namespace vm {
namespace {

// The room commands' messages are in the project's code page; the objects' lines are UTF-8.
void AddLine(std::string& message, const std::string& utf8) {
    // The line break goes between lines, so an empty message does not start with one.
    message += (message.empty() ? "" : "\n") + Utf8ToCp1250(utf8);
}

// A command refused before anything changed.
CommandResult Refused(const std::string& utf8) {
    CommandResult r;
    r.message = Utf8ToCp1250(utf8);
    return r;
}

struct RoomPlace {
    int64_t x, z;
    int y;
    bool operator==(const RoomPlace&) const = default;
};

RoomPlace PlaceOf(const EditorRoom& room) { return {room.pos_x, room.pos_z, room.pos_y}; }

// Room `room` has moved from `before`: the other room of its flipmap pair moves by as much.
// Returns the notice naming it (code page 1250), "" when nothing else moved.
std::string CarryFlipPartner(EditorProject& p, const LevelObjects& objects, int room, const RoomPlace& before) {
    const int partner = FlipPartner(objects, room);
    if (partner < 1 || partner > p.room_count || partner == room) return {};
    const RoomPlace now = PlaceOf(p.room(room));
    if (now == before) return {};
    EditorRoom& other = p.room(partner);
    other.pos_x = ClampPosition(int64_t(other.pos_x) + (now.x - before.x));
    other.pos_z = ClampPosition(int64_t(other.pos_z) + (now.z - before.z));
    other.pos_y = uint8_t(std::clamp(int(other.pos_y) + (now.y - before.y), 1, 255));
    const std::string text =
        AlternateOf(objects, room) == partner
            ? Fill(Tr("object_room_commands", "Razem z pomieszczeniem przesunięto jego alternatywę (pomieszczenie %1): gry "
                                 "zamieniają je w miejscu"),
                   {std::to_string(partner)})
            : Fill(Tr("object_room_commands", "Razem z alternatywą przesunięto pomieszczenie %1, którego jest alternatywą: gry "
                                 "zamieniają je w miejscu"),
                   {std::to_string(partner)});
    return Utf8ToCp1250(text);
}

}  // namespace

CommandResult DeleteLastRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, ProjectObjects& objects) {
    const int last = p.room_count;
    if (const std::string why = RoomDeleteRefusal(objects.level, last); last > 0 && !why.empty()) return Refused(why);
    CommandResult r = DeleteLastRoom(p, scene, buffers);
    if (p.room_count < last) {
        for (const std::string& lost : RoomDeleted(objects.level, last, last)) AddLine(r.message, lost);
        objects.undo_room = 0;
        if (objects.clipboard_room == last) objects.clipboard_room = 0;
    }
    return r;
}

CommandResult CloneRoom(EditorProject& p, ProjectObjects& objects) {
    const int rooms = p.room_count;
    CommandResult r = CloneRoom(p);
    if (p.room_count > rooms) {
        // The clone is the last room, so the new room count is its number.
        const std::string left_out = RoomCloned(objects.level, p.current_room, p.room_count);
        if (!left_out.empty()) AddLine(r.message, left_out);
    }
    return r;
}

CommandResult MakeAlternateRoom(EditorProject& p, SceneState& scene, EditBuffers& buffers, ProjectObjects& objects) {
    CommandResult r;
    if (!HasCurrentRoom(p)) return r;
    const int room = p.current_room;
    // The copy has the room's size and no alternate: what can refuse it is the room's side.
    if (const std::string why = RoomAlternateRefusal(objects.level, p, room); !why.empty()) return Refused(why);
    const int rooms = p.room_count;
    const EditorRoom& base = p.room(room);
    const int pos_x = base.pos_x, pos_z = base.pos_z;
    r = CloneRoom(p);
    if (p.room_count == rooms) return r;
    if (const std::string left_out = AlternateCloned(objects.level, room, p.room_count); !left_out.empty())
        AddLine(r.message, left_out);
    EditorRoom& copy = p.room(p.room_count);
    copy.pos_x = pos_x;
    copy.pos_z = pos_z;
    // Named after its room, so that the room list tells the two apart.
    const std::string base_name = p.room(room).name.str();
    copy.name.set(base_name.substr(0, std::min(base_name.size(), decltype(copy.name)::capacity - 5)) + " alt.");
    if (!r.room_list.append.empty()) r.room_list.append.back() = copy.name.str();
    const ObjectResult linked = LinkAlternate(objects.level, p, room, p.room_count);
    if (!linked.done) AddLine(r.message, linked.message);
    const CommandResult shown = SelectRoom(p, scene, buffers, p.room_count - 1);
    r.refresh = shown.refresh;
    r.room_list.select = p.room_count - 1;  // the room list follows to the alternate
    r.redraw = true;
    return r;
}

CommandResult LinkAlternateRoom(EditorProject& p, ProjectObjects& objects, int alternate) {
    CommandResult r;
    if (!HasCurrentRoom(p)) return r;
    const ObjectResult linked = LinkAlternate(objects.level, p, p.current_room, alternate);
    r.message = Utf8ToCp1250(linked.message);
    r.redraw = linked.done;
    return r;
}

CommandResult SetRoomPosition(EditorProject& p, Axis axis, int value, const ProjectObjects& objects) {
    if (!HasCurrentRoom(p)) return SetRoomPosition(p, axis, value);
    const RoomPlace before = PlaceOf(p.current());
    CommandResult r = SetRoomPosition(p, axis, value);
    if (std::string carried = CarryFlipPartner(p, objects.level, p.current_room, before); !carried.empty())
        r.notice = std::move(carried);
    return r;
}

CommandResult MoveRoom(EditorProject& p, EditBuffers& buffers, int neighbour, MoveDirection direction,
                       const ProjectObjects& objects) {
    if (!HasCurrentRoom(p)) return MoveRoom(p, buffers, neighbour, direction);
    const int room = p.current_room;
    if (neighbour >= 1 && neighbour != room && FlipPartner(objects.level, room) == neighbour) {
        const int base = AlternateOf(objects.level, room) > 0 ? room : neighbour;
        return Refused(Fill(Tr("object_room_commands", "Pomieszczenie %1 i jego alternatywa (pomieszczenie %2) stoją w jednym "
                                          "miejscu: gry zamieniają je w miejscu, więc nie można dosunąć jednego do "
                                          "drugiego"),
                            {std::to_string(base), std::to_string(base == room ? neighbour : room)}));
    }
    const RoomPlace before = PlaceOf(p.current());
    CommandResult r = MoveRoom(p, buffers, neighbour, direction);
    if (std::string carried = CarryFlipPartner(p, objects.level, room, before); !carried.empty())
        r.notice = std::move(carried);
    return r;
}

// The dialog's values with the objects, but for the flipmap pair.
static CommandResult EditRoomAndObjects(EditorProject& p, const RoomDialogValues& shown, const RoomDialogValues& values,
                                        const std::function<bool()>& confirm_rebuild, ProjectObjects& objects) {
    const int n = p.current_room;
    const EditorRoom& room = p.current();
    const int old_nz = room.num_z_sectors;
    const std::vector<int32_t> floors = SectorFloors(room);
    const RoomDialogValues v = ClampToDialogRanges(values);
    const std::vector<std::string> outside = OutsideAfterRebuild(objects.level, room, n, v.num_z, v.num_x);
    // Asked before the rebuild is: a rebuild the objects or the flipmap pair refuse leaves the room as it is.
    std::string why = FlipSizeRefusal(objects.level, p, n, v.num_z, v.num_x);
    if (v.num_z == room.num_z_sectors && v.num_x == room.num_x_sectors) why.clear();
    if (why.empty()) why = RebuildRefusal(objects.level, n, v.num_z, v.num_x);
    if (!why.empty()) {
        bool asked = false;
        auto refuse = [&] {
            asked = true;
            return false;
        };
        CommandResult r = EditRoomProperties(p, shown, values, refuse);
        if (asked) AddLine(r.message, why);
        return r;
    }
    bool rebuilt = false;
    auto confirm = [&] {
        rebuilt = confirm_rebuild && confirm_rebuild();
        return rebuilt;
    };
    CommandResult r = EditRoomProperties(p, shown, values, confirm);
    if (!rebuilt) return r;
    FollowFloors(objects.level, n, floors, old_nz, p.current());
    const std::vector<std::string> dropped =
        RoomRebuilt(objects.level, n, old_nz, p.current().num_z_sectors, p.current().num_x_sectors);
    if (objects.undo_room == n) objects.undo_room = 0;
    if (!outside.empty()) {
        AddLine(r.message, Fill(Tr("object_room_commands",
                                   "Po przebudowie siatki pomieszczenia %1 usunięto to, co zostało poza nią:"),
                                {std::to_string(n)}));
        for (const std::string& line : outside) AddLine(r.message, line);
    }
    if (!dropped.empty()) {
        AddLine(r.message, Tr("object_room_commands", "Usunięto akcje wyzwalaczy wskazujące usunięte obiekty:"));
        for (const std::string& line : dropped) AddLine(r.message, line);
    }
    return r;
}

CommandResult EditRoomProperties(EditorProject& p, const RoomDialogValues& shown, const RoomDialogValues& values,
                                 const std::function<bool()>& confirm_rebuild, ProjectObjects& objects) {
    if (!HasCurrentRoom(p)) return EditRoomProperties(p, shown, values, confirm_rebuild);
    const RoomPlace before = PlaceOf(p.current());
    CommandResult r = EditRoomAndObjects(p, shown, values, confirm_rebuild, objects);
    if (std::string carried = CarryFlipPartner(p, objects.level, p.current_room, before); !carried.empty())
        r.notice = std::move(carried);
    return r;
}

CommandResult Copy(const EditorProject& p, EditBuffers& buffers, ProjectObjects& objects) {
    CommandResult r = Copy(p, buffers);
    if (p.current_room != 0) {
        objects.clipboard = TakeRoomObjects(objects.level, p.current_room);
        objects.clipboard_valid = true;
        objects.clipboard_room = p.current_room;
    }
    return r;
}

CommandResult Paste(EditorProject& p, EditBuffers& buffers, ProjectObjects& objects) {
    if (p.current_room == 0 || !buffers.clipboard_valid) return Paste(p, buffers);
    const int n = p.current_room;
    // The pasted grid brings its size: a room of a flipmap pair keeps its partner's.
    if (std::string why = FlipSizeRefusal(objects.level, p, n, buffers.clipboard_room.num_z_sectors,
                                          buffers.clipboard_room.num_x_sectors);
        !why.empty())
        return Refused(why);
    // The objects go in first, on a copy: a paste they refuse leaves the room as it is.
    LevelObjects after = objects.level;
    std::string left_out;
    PutOutcome put;
    if (objects.clipboard_valid) {
        RoomObjects pasted = objects.clipboard;
        left_out = LeaveOutRoomLinks(pasted, objects.clipboard_room, n, after);
        put = PutRoomObjects(after, n, pasted);
        if (!put.done()) return Refused(put.refused);
    }
    RoomObjects before = TakeRoomObjects(objects.level, n);
    CommandResult r = Paste(p, buffers);
    objects.undo = std::move(before);
    objects.undo_room = n;
    objects.level = std::move(after);
    if (!left_out.empty()) AddLine(r.message, left_out);
    if (!put.dropped.empty()) {
        AddLine(r.message, Tr("object_room_commands", "Usunięto akcje wyzwalaczy wskazujące obiekty, których tu nie ma:"));
        for (const std::string& l : put.dropped) AddLine(r.message, l);
    }
    return r;
}

CommandResult Undo(EditorProject& p, EditBuffers& buffers, ProjectObjects& objects) {
    const int n = p.current_room;
    // The room's grid comes back only with the objects taken beside it: a snapshot whose objects
    // were given up (a rebuilt grid, a deleted room) would bring back a grid without them.
    if (buffers.undo_valid && n != 0 && objects.undo_room != n) DropUndoSnapshot(buffers);
    const bool can = buffers.undo_valid && n != 0;
    // The grid given back may be of a size from before the room joined its flipmap pair.
    if (can) {
        if (std::string why = FlipSizeRefusal(objects.level, p, n, buffers.undo_room.num_z_sectors,
                                              buffers.undo_room.num_x_sectors);
            !why.empty())
            return Refused(why);
    }
    LevelObjects after = objects.level;
    PutOutcome put;
    if (can) {
        put = PutRoomObjects(after, n, objects.undo);
        if (!put.done()) return Refused(put.refused);
    }
    CommandResult r = Undo(p, buffers);
    if (can) {
        objects.level = std::move(after);
        objects.undo_room = 0;
        if (!put.dropped.empty()) {
            AddLine(r.message, Tr("object_room_commands", "Usunięto akcje wyzwalaczy wskazujące obiekty, których tu nie ma:"));
            for (const std::string& l : put.dropped) AddLine(r.message, l);
        }
    }
    return r;
}

CommandResult SectorClick(EditorProject& p, SceneState& scene, EditBuffers& buffers, const ClickSettings& settings,
                          const PortalViewSettings& views, ClickModifiers mods, int picked_name,
                          ProjectObjects& objects) {
    if (!HasCurrentRoom(p)) return SectorClick(p, scene, buffers, settings, views, mods, picked_name);
    const int n = p.current_room;
    const int nz = p.current().num_z_sectors;
    const std::vector<int32_t> floors = SectorFloors(p.current());
    RoomObjects before = TakeRoomObjects(objects.level, n);
    const bool had_snapshot = buffers.undo_valid;
    // The flag is lowered so that, raised again after the click, it proves a new snapshot was
    // taken.
    buffers.undo_valid = false;
    CommandResult r = SectorClick(p, scene, buffers, settings, views, mods, picked_name);
    if (buffers.undo_valid) {
        // The click took a snapshot of the room: the objects' snapshot goes with it.
        objects.undo = std::move(before);
        objects.undo_room = n;
    } else {
        // No new snapshot was taken, so the earlier one counts again, unless the click moved to
        // another room.
        buffers.undo_valid = had_snapshot && p.current_room == n;
    }
    if (p.current_room == n && p.room_count >= n && SectorFloors(p.current()) != floors)
        FollowFloors(objects.level, n, floors, nz, p.current());
    return r;
}

}  // namespace vm
