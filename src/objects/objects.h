#pragma once
// src/objects: what a builder places beside the rooms — items, lights, cameras; their names per
// game, the items file, the object commands and their undo.
//
// The objects of a level: Lara, creatures, pickups and other items, room lights, room static
// meshes, cameras and sound sources, held beside the project's rooms, plus what the items file
// carries that the editor keeps without editing it (appended floor-data words, sector links, room
// sprites, each room block's alternate room and flags).
//
// How to use it:
//  - LevelObjects is a plain value: copy it to keep a snapshot, compare two with ==.
//    RoomObjects is the part that belongs to one room (TakeRoomObjects / PutRoomObjects), for
//    the clipboard, a clone or an undo step of one room.
//  - Every place is kept relative to its room's origin (RoomOrigin): x and z in level units
//    from the room's corner along its grid, y in level units downwards from the room's bottom
//    (a floor one block up is y = -1024). Moving a room therefore carries its objects; the
//    absolute coordinates exist only in the items file and the built level.
//  - The commands below change the objects and return an ObjectResult: done false means
//    refused, with the reason in message, and nothing changed. Room commands (delete, clone,
//    paste, rebuild, sector clicks) take a ProjectObjects* and call the room hooks themselves.
//  - kind is the level kind whose record layout the objects follow (1 Tomb Raider 1,
//    2 Unfinished Business, 3 Tomb Raider 2, 4 Tomb Raider 3); 0 until objects are read or made.
//    Set it to the base level's kind before making new objects: a light's fields follow it.
//  - Reading and writing the items file live in objects/items_file.h.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/light_records.h"
#include "objects/triggers.h"
#include "project/model.h"

namespace vm {

// Static: a room static mesh (type the mesh number, angle its turn, intensity and intensity2 its
// record's). Sound: a sound source (type the sound number of the level's sound map, flags its
// record's); the level keeps no room for it, the editor does, to keep its place relative.
enum class ObjectKind : uint8_t { Item, Light, Camera, Static, Sound };

// Sound source flags: played while the level is not flipped, while it is.
constexpr uint16_t kSoundPlaysUnflipped = 0x0080;
constexpr uint16_t kSoundPlaysFlipped = 0x0040;

// Item flag bits.
constexpr uint16_t kItemInvisible = 0x0100;
constexpr uint16_t kItemActivationMask = 0x3E00;  // the five activation bits
constexpr int kItemActivationShift = 9;
constexpr uint16_t kItemClearBody = 0x8000;

// Level units.
constexpr int32_t kBlockUnits = 1024;
constexpr int32_t kClickUnits = 256;

// A new object identity, never given before in this run of the program.
uint64_t NewObjectId();

struct LevelObject {
    ObjectKind kind = ObjectKind::Item;
    int room = 1;                 // 1-based project room (a camera read with a room the project
                                  // lacks keeps that number and its absolute place)
    int32_t x = 0, y = 0, z = 0;  // relative to the room's origin (see above)
    int16_t type = 0;             // item: the model or sprite type of the base level
    int16_t angle = 0;            // item: 65536 = a full turn
    int16_t intensity = 0;        // item
    int16_t intensity2 = 0;       // item, Tomb Raider 2 and 3 records
    uint16_t flags = 0;           // item and camera flags
    // Light: the record's bytes behind x, y, z as read, its tail (level/light_records.h: 6 used
    // for Tomb Raider 1 and Unfinished Business, 12 for Tomb Raider 2 and 3).
    std::array<uint8_t, kMaxLightTailBytes> light{};
    // Light: it lights its own room only, not through the room's portals (the items file keeps it
    // from version 3 on; the light records have no spare bits).
    bool own_room = false;
    // Which object this is: every object made gets its own, a copy keeps it, and so do edits, undo
    // and redo. Trigger numbers kept apart from the objects (clipboards) find their objects by it.
    // Not compared: two objects with the same fields are equal.
    uint64_t id = NewObjectId();

    bool operator==(const LevelObject& o) const;
};

// What the items file's block of one room carries besides its lights and static meshes.
struct RoomBlock {
    std::vector<std::array<uint8_t, 4>> sprites;
    int16_t alternate_room = -1;  // 0-based, -1 none
    uint16_t flags = 0;
    // A block made only to hold an alternate room: written with the room's own flags of the time.
    bool flags_from_project = false;
    bool operator==(const RoomBlock&) const = default;
};

// A sector pointed at the items file's floor-data words: room and sector 1-based, sector as
// (column - 1) * num_z_sectors + row.
struct SectorLink {
    int room = 1;
    int sector = 1;
    uint16_t offset = 0;
    bool operator==(const SectorLink&) const = default;
};

struct LevelObjects {
    int kind = 0;
    // Items first, then cameras, then room by room its lights and static meshes, then sound sources.
    std::vector<LevelObject> objects;
    std::vector<uint16_t> floor_data;  // appended to the level's floor data
    // Blocks of rooms 1 .. rooms.size(); an empty entry is a room whose block the writer makes
    // from the project (no sprites or statics, no alternate room, the room's own flags).
    std::vector<std::optional<RoomBlock>> rooms;
    std::vector<SectorLink> links;
    // The triggers and other floor-data lists of sectors, in the order of the file's links. The
    // items file writes floor_data and links as read while they still give these lists, so an
    // unedited file comes back byte for byte; otherwise it encodes the lists anew.
    std::vector<SectorTriggers> triggers;
    // The items file's version: 1 the original layout, 2 with sound sources, 3 with lights kept to
    // their own rooms. Kept from the file read, so a file read is written back in its own
    // version; sound sources need 2, a light kept to its room 3.
    int file_version = 1;

    bool operator==(const LevelObjects&) const = default;
};

// Which object each item and camera number stands for (object ids by 0-based number): kept with
// trigger numbers taken away from the objects, so that those numbers can follow their objects
// through any later change (a delete, undo, another project's objects).
struct ObjectNumbering {
    std::vector<uint64_t> items, cameras;
    bool operator==(const ObjectNumbering&) const = default;
};
ObjectNumbering NumberingOf(const LevelObjects& objects);
// The renumbering from `then` to `now`: the present number of the object each number of `then`
// stood for, -1 when it is gone (of objects with one id, the k-th follows the k-th).
NumberMap FollowNumbering(const ObjectNumbering& then, const ObjectNumbering& now);

// Triggers kept apart from the objects (the trigger clipboard, a trigger being made) with the
// numbering their item and camera numbers belong to.
struct KeptTriggers {
    std::vector<Trigger> triggers;
    ObjectNumbering numbering;
    bool operator==(const KeptTriggers&) const = default;
};
KeptTriggers KeepTriggers(const LevelObjects& objects, std::vector<Trigger> triggers);
// The kept triggers in the objects' present numbering: every number follows its object; actions
// naming one that is gone are dropped, as is a trigger left without actions or waiting on a gone
// item (a line each in `dropped`, when given).
std::vector<Trigger> PresentTriggers(const KeptTriggers& kept, const LevelObjects& objects,
                                     std::vector<std::string>* dropped = nullptr);
// The first kept trigger as a trigger being made: the same, but one left without actions keeps
// its other fields, and one waiting on a gone item starts over (a plain trigger).
Trigger PresentDraft(const KeptTriggers& kept, const LevelObjects& objects);

// The objects of one room, with its block and its sector links.
struct RoomObjects {
    std::vector<LevelObject> objects;
    std::optional<RoomBlock> block;
    std::vector<SectorLink> links;
    KeptWords link_words;  // the floor-data words the links point into
    std::vector<SectorTriggers> triggers;
    // The level's numbering when taken: what the triggers' item and camera numbers stand for.
    ObjectNumbering numbering;
    int from_room = 0;
    bool operator==(const RoomObjects&) const = default;
};

// The objects model and the object side of the one-room clipboard and undo snapshot: what the
// editor holds beside the project.
struct ProjectObjects {
    LevelObjects level;
    RoomObjects clipboard;
    bool clipboard_valid = false;
    int clipboard_room = 0;  // the room the clipboard was copied from
    RoomObjects undo;
    int undo_room = 0;  // the room the undo snapshot belongs to, 0 = none
    KeptTriggers trigger_clipboard;  // "Kopiuj" of the trigger panel
};

// What an object command did.
struct ObjectResult {
    bool done = false;     // false: refused, nothing changed
    std::string message;   // why it was refused, or what a room command dropped
    int index = -1;        // the object placed or edited, -1 none
};

// Limits of a level.
constexpr int kMaxLevelItems = 300;       // the level's item table
constexpr int kOriginalItemLimit = 256;   // what the original games allow
constexpr int kMaxLightsPerRoom = 15;
constexpr int kMaxLevelCameras = 100;
constexpr int kMaxStaticsPerRoom = 50;
constexpr int kMaxLevelSoundSources = 200;
constexpr int kQuarterTurn = 16384;

// Whether the level kind keeps 24-byte items (Tomb Raider 2 and 3).
inline bool WideObjectRecords(int kind) { return kind >= 3; }

// The room's origin in level units: x and z of its corner, y of its bottom.
struct RoomOrigin {
    int64_t x, y, z;
};
RoomOrigin OriginOfRoom(const EditorRoom& room);

// The build's floor height of sector k (0-based) of the room, relative to the room's bottom
// (negative upwards): the sector's floor with its shape's highest corner.
int32_t SectorFloorY(const EditorRoom& room, int k);
// Every sector's SectorFloorY, in sector order.
std::vector<int32_t> SectorFloors(const EditorRoom& room);
// Whether sector k leaves no room between floor and ceiling.
bool IsWallSector(const EditorRoom& room, int k);

// The 0-based sector of a relative place in the room, or -1 outside its floor plan.
int SectorOfPlace(const EditorRoom& room, int32_t x, int32_t z);
// Height of the object above its sector's floor in level units (0 standing on it); 0 outside.
int32_t HeightAboveFloor(const EditorRoom& room, const LevelObject& o);
// Angle in whole degrees 0..359.
int AngleDegrees(int16_t angle);
int16_t AngleFromDegrees(int degrees);

// A light's fields in the record layout of the kind (level/light_records.h).
LightValues LightOf(const LevelObject& light, int kind);
int64_t LightIntensity(const LevelObject& light, int kind);
uint32_t LightFade(const LevelObject& light, int kind);  // 0 for a negative one
// On Tomb Raider 2 the second intensity and fade are set with the first; false, nothing
// written, for a Tomb Raider 3 sun (its bytes hold a direction).
bool SetLightIntensity(LevelObject& light, int kind, uint16_t value);
bool SetLightFade(LevelObject& light, int kind, uint32_t value);

// Counts of the objects.
int CountObjects(const LevelObjects& objects, ObjectKind kind);
int CountLights(const LevelObjects& objects, int room);
int CountStatics(const LevelObjects& objects, int room);
// How many items are Lara (type 0).
int CountLaras(const LevelObjects& objects);

// A new object in the centre of sector (column, row) of the room: an item or static mesh (type
// its mesh number) standing on its floor, a light, camera or sound source (type its sound number,
// heard in both states of the flipmap) halfway between floor and ceiling, with the usual fields
// of the objects' kind of level.
LevelObject ObjectOnSector(const LevelObjects& objects, const EditorProject& p, ObjectKind kind, int room, int column,
                           int row, int16_t type = 0);

// Places an object: refused when its room is not a room of the project, its place lies outside
// the room's floor plan or inside a wall sector (items and static meshes), a static mesh is not
// turned by quarter turns, or a limit is reached (items, lights and static meshes of the room,
// cameras, sound sources). Each goes behind the last object of its kind (lights and static meshes
// of its room), so the file keeps its order. A static mesh or sound source needs the base level
// (BaseLevelRefusal): without it, it is refused.
ObjectResult PlaceObject(LevelObjects& objects, const EditorProject& p, const LevelObject& object,
                         const TrLevel* base = nullptr);
// Why the base level cannot take the object, "" when it can: a static mesh whose mesh number its
// static mesh table lacks, a sound source whose sound number its sound map gives no sample.
std::string BaseLevelRefusal(const TrLevel& base, const LevelObject& object);

// Moves object `index` to the centre of sector (column, row) of its room, keeping its height
// above the floor.
ObjectResult MoveObjectToSector(LevelObjects& objects, const EditorProject& p, int index, int column, int row);
// Turns an object by delta (65536 = a full turn); a static mesh by the quarter turns nearest to it
// (at least one, the way delta turns), as the games collide with statics only so.
ObjectResult TurnObject(LevelObjects& objects, int index, int delta);
// Deleting an item renumbers the later items in every trigger; actions naming the deleted item
// are dropped and listed in the message. Refused (nothing changed) for an item or camera while a
// list the editor cannot read is kept: its numbers could not follow (RenumberRefusal).
ObjectResult DeleteObject(LevelObjects& objects, int index);
// The 0-based item number of object `index` (items come first), -1 when it is no item.
int ItemNumber(const LevelObjects& objects, int index);
// The object index of 0-based item number n, -1 when there is none.
int ObjectOfItem(const LevelObjects& objects, int n);
// Takes every field of `fields` except kind, room and place into object `index`.
ObjectResult SetObjectFields(LevelObjects& objects, int index, const LevelObject& fields);

// No edit changes a trigger's target: every item and camera number of every list follows its
// object (RenumberSectorLists), and an edit that would change or remove numbers while a list the
// editor cannot read is kept (whose numbers cannot be found) is refused. The refusal's message,
// naming those lists; "" when there are none.
std::string RenumberRefusal(const std::vector<std::string>& unreadable);

// What putting room objects into a room did: refused (with the reason, nothing changed), or the
// trigger actions dropped and the copied lists left out, a line each.
struct PutOutcome {
    std::string refused;
    std::vector<std::string> dropped;
    bool done() const { return refused.empty(); }
};
// The objects, block and links of one room; PutRoomObjects replaces them (objects are given the
// room's number). Trigger actions naming the room's items and cameras follow the copies, the
// others follow their objects and are dropped when those are gone (another project's objects);
// actions elsewhere naming the room's old objects follow them when they come back (undo) and are
// dropped otherwise. A copied list the editor cannot read is left out when its numbers would
// change. Objects put back into the room they are from keep their numbers.
RoomObjects TakeRoomObjects(const LevelObjects& objects, int room);
PutOutcome PutRoomObjects(LevelObjects& objects, int room, const RoomObjects& room_objects);

// Flipmaps. The level names each room's alternate from the room itself, and only so: the games
// swap a room and its alternate when the map flips (a pair naming each other would be swapped
// twice by some engines, flipping nothing), so the alternate names none.
// Room `room`'s alternate (1-based), 0 for none; the room whose alternate `room` is, 0 for none.
int AlternateOf(const LevelObjects& objects, int room);
int BaseOfAlternate(const LevelObjects& objects, int room);
// The other room of `room`'s flipmap pair: its alternate, else the room whose alternate it is; 0 for none.
int FlipPartner(const LevelObjects& objects, int room);
// Why `alternate` cannot become `room`'s alternate, "" when it can: a room that is not there, the
// room itself, a room that already has an alternate or is one (an alternate of an alternate), an
// alternate that has one or is another's, or one of another size (the games swap the rooms' data,
// sectors and all).
std::string AlternateRefusal(const LevelObjects& objects, const EditorProject& p, int room, int alternate);
// Why `room` cannot take a grid of num_z rows by num_x columns, "" when it can: the other room of
// its flipmap pair has another size (the games swap a room and its alternate sector by sector, so
// a resize of one of the two is refused rather than done to both, which would rebuild a grid the
// user did not ask for).
std::string FlipSizeRefusal(const LevelObjects& objects, const EditorProject& p, int room, int num_z, int num_x);
// The part of it about `room` alone: not there, has an alternate, is one.
std::string RoomAlternateRefusal(const LevelObjects& objects, const EditorProject& p, int room);
// The room the level shows in `room`'s place: flipped, its alternate (if it has one); as the
// level starts, the base room of an alternate; else the room itself.
int RoomInState(const LevelObjects& objects, int room, bool flipped);
// Links `alternate` as `room`'s alternate, after AlternateRefusal (refused: done false, nothing changed).
ObjectResult LinkAlternate(LevelObjects& objects, const EditorProject& p, int room, int alternate);

// Room hooks.
// Room `room` of `rooms` (the count before; -1: it was the last) is gone: its objects, block,
// links and triggers go, and every higher room number of the project moves down by one. Numbers
// past the project (cameras naming rooms it lacks) stay. An alternate room that was the deleted
// one is cleared. Returns what was lost: trigger actions that named the room's items, and the
// rooms whose alternate it was. RoomDeleteRefusal says first whether it may be done ("" yes).
std::vector<std::string> RoomDeleted(LevelObjects& objects, int room, int rooms = -1);
std::string RoomDeleteRefusal(const LevelObjects& objects, int room);
// Room `to` became a copy of room `from`: it gets copies of from's objects, triggers and block
// (its own are replaced). The floor-data links and the alternate room stay from's alone: a room
// has one alternate and its floor data names its own sectors. The message says what was not copied.
std::string RoomCloned(LevelObjects& objects, int from, int to);
// Room `to` became the alternate of room `from`, a copy of it: it gets copies of what the games
// swap with the room's data (its lights and static meshes, its sectors' triggers) but not the
// level's items, cameras and sound sources, which stay where they are in both states (a copied
// Lara would be a second one); the triggers name the same items. The message says what was not copied.
std::string AlternateCloned(LevelObjects& objects, int from, int to);
// The same for room objects taken from room `from` and put into room `to` of `into` (a paste): ""
// when nothing was left out; from == to keeps the links while they point into the same words.
std::string LeaveOutRoomLinks(RoomObjects& room_objects, int from, int to, const LevelObjects& into);
// Objects standing on a sector's floor (y equal to the floor height in `floors_before`, the
// SectorFloors of the room when it had before_num_z rows) follow that sector's new floor in
// `after`; the sector is found by column and row.
void FollowFloors(LevelObjects& objects, int room, const std::vector<int32_t>& floors_before, int before_num_z,
                  const EditorRoom& after);
// What a rebuild of the room's grid to num_z rows by num_x columns leaves outside: one line per
// object and sector link, empty when nothing.
std::vector<std::string> OutsideAfterRebuild(const LevelObjects& objects, const EditorRoom& room, int room_number,
                                             int num_z, int num_x);
// The grid of the room went from old_num_z rows to num_z rows by num_x columns: objects and links
// outside it go, links follow their sector by column and row. Returns the trigger actions dropped
// with the objects, a line each. RebuildRefusal says first whether it may be done ("" yes).
std::vector<std::string> RoomRebuilt(LevelObjects& objects, int room, int old_num_z, int num_z, int num_x);
std::string RebuildRefusal(const LevelObjects& objects, int room, int num_z, int num_x);

}  // namespace vm
