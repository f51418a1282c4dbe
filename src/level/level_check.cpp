#include "level/level_check.h"

#include <algorithm>
#include <span>

#include "level/floor_data.h"
#include "project/binio.h"

namespace vm {
namespace {

const char* ActionName(int a) {
    switch (a) {
        case kActionFlow: return "underwater current";
        case kActionFlipMap: return "flip map";
        case kActionFlipOn: return "flip on";
        case kActionFlipOff: return "flip off";
        case kActionTrack: return "sound track";
        case kActionEffect: return "effect";
        default: return "secret";
    }
}

class Checker {
public:
    // The capped counts made here are the loop bounds and the limits for references: with 310
    // items stored, item number 305 counts as missing because the table holds 300.
    explicit Checker(const TrLevel& level)
        : lv_(level), wide_(level.kind >= kKindTr2), rooms_(std::min<int>(level.num_rooms, kMaxLevelRooms)),
          items_(std::min<uint32_t>(level.num_entities, kMaxEntities)),
          cameras_(std::min<uint32_t>(level.num_cameras, kMaxCameras)),
          fd_size_(std::min<uint32_t>(level.num_floor_data, kMaxFloorData)), limits_(ActionLimitsOf(level.kind)) {}

    LevelCheck Run() {
        if (lv_.num_rooms > kMaxLevelRooms) Problem("the level has " + N(lv_.num_rooms) + " rooms, more than " + N(kMaxLevelRooms));
        for (int r = 0; r < rooms_; ++r) Room(r);

        if (lv_.num_floor_data > uint32_t(kMaxFloorData)) Problem("floor data holds " + N(lv_.num_floor_data) + " words, more than " + N(kMaxFloorData));
        if (lv_.num_boxes > uint32_t(kMaxBoxes)) Problem(N(lv_.num_boxes) + " boxes, more than " + N(kMaxBoxes));
        if (lv_.num_overlaps > uint32_t(kMaxOverlaps)) Problem(N(lv_.num_overlaps) + " overlaps, more than " + N(kMaxOverlaps));
        if (lv_.num_zone_boxes != lv_.num_boxes)
            Problem("the zones cover " + N(lv_.num_zone_boxes) + " boxes but the level has " + N(lv_.num_boxes));
        const uint32_t boxes = std::min<uint32_t>(lv_.num_boxes, kMaxBoxes);
        for (uint32_t b = 0; b < boxes; ++b) {
            const int overlap = (wide_ ? lv_.boxes8[b].overlap_index : lv_.boxes20[b].overlap_index) & 0x3FFF;
            OverlapList(b, uint32_t(overlap));
        }
        result_.boxes = CheckBoxRules(lv_, result_.problems, LevelCheck::kKeep);
        result_.total += result_.boxes.problems;
        result_.places.resize(result_.problems.size());
        CheckBoxEdges(lv_, result_.boxes, result_.closed_edges, LevelCheck::kKeep);
        for (uint32_t i = 0; i < items_; ++i) Item(i);
        here_ = {};
        for (uint32_t i = 0; i < cameras_; ++i) {
            const auto& c = lv_.cameras[i];
            const int room = int16_t(c[12] | (c[13] << 8));
            if (room < 0 || room >= rooms_) Problem("camera " + N(i + 1) + " lies in room " + N(room + 1) + ", which does not exist");
        }
        return std::move(result_);
    }

private:
    template <class T>
    static std::string N(T v) { return std::to_string(v); }

    void Problem(std::string text, LevelCheckPlace::Kind kind = LevelCheckPlace::kOther, int item = 0) {
        if (result_.problems.size() < LevelCheck::kKeep) {
            result_.problems.push_back(std::move(text));
            LevelCheckPlace place = here_;
            place.kind = kind;
            if (item > 0) place.item = item;
            result_.places.push_back(place);
        }
        ++result_.total;
    }

    static std::string RoomName(int r) { return "room " + N(r + 1); }
    std::string SectorName(int r, int k) const {
        // Sectors are stored column by column, num_z_sectors to a column. With 5 to a column,
        // sector 12 is column 3, row 3, counted from 1. The minimum of 1 keeps the divisions valid
        // when a room gives its depth as 0.
        const int nz = std::max<int>(lv_.rooms[std::size_t(r)].num_z_sectors, 1);
        return RoomName(r) + ", sector column " + N(k / nz + 1) + " row " + N(k % nz + 1);
    }

    // A face's texture as the game looks it up: Tomb Raider 3 keeps a double-sided mark in bit 15.
    uint32_t TextureIndex(uint16_t texture) const { return lv_.kind == kKindTr3 ? texture & 0x7FFFu : texture; }

    void Room(int r) {
        const TrRoom& room = lv_.rooms[std::size_t(r)];
        here_ = {LevelCheckPlace::kOther, r + 1, 0, 0, 0};
        const std::string at = RoomName(r) + ": ";
        if (room.num_vertices > kMaxRoomVertices) Problem(at + N(room.num_vertices) + " vertices, more than " + N(kMaxRoomVertices));
        if (room.num_rectangles > kMaxRoomRectangles) Problem(at + N(room.num_rectangles) + " rectangles, more than " + N(kMaxRoomRectangles));
        if (room.num_triangles > kMaxRoomTriangles) Problem(at + N(room.num_triangles) + " triangles, more than " + N(kMaxRoomTriangles));
        if (room.num_sprites > kMaxRoomSprites) Problem(at + N(room.num_sprites) + " sprites, more than " + N(kMaxRoomSprites));
        if (room.num_portals > kMaxRoomPortals) Problem(at + N(room.num_portals) + " portals, more than " + N(kMaxRoomPortals));
        if (room.num_room_statics > kMaxRoomStatics) Problem(at + N(room.num_room_statics) + " static meshes, more than " + N(kMaxRoomStatics));
        const int vertices = room.num_vertices;
        const uint32_t textures = lv_.num_object_textures;
        auto face = [&](const char* what, int i, const uint16_t* v, int n, uint16_t texture) {
            for (int c = 0; c < n; ++c)
                if (v[c] >= vertices) Problem(at + what + " " + N(i) + " uses vertex " + N(v[c]) + " of " + N(vertices));
            if (TextureIndex(texture) >= textures)
                Problem(at + what + " " + N(i) + " uses texture " + N(TextureIndex(texture)) + " of " + N(textures));
        };
        for (int i = 0; i < std::min<int>(room.num_rectangles, kMaxRoomRectangles); ++i)
            face("rectangle", i, room.rectangles[std::size_t(i)].vertices, 4, room.rectangles[std::size_t(i)].texture);
        for (int i = 0; i < std::min<int>(room.num_triangles, kMaxRoomTriangles); ++i)
            face("triangle", i, room.triangles[std::size_t(i)].vertices, 3, room.triangles[std::size_t(i)].texture);
        for (int i = 0; i < std::min<int>(room.num_sprites, kMaxRoomSprites); ++i) {
            const TrSprite& s = room.sprites[std::size_t(i)];
            if (s.vertex < 0 || s.vertex >= vertices) Problem(at + "sprite " + N(i) + " uses vertex " + N(s.vertex) + " of " + N(vertices));
            if (s.texture < 0 || uint32_t(s.texture) >= lv_.num_sprite_textures)
                Problem(at + "sprite " + N(i) + " uses sprite texture " + N(s.texture) + " of " + N(lv_.num_sprite_textures));
        }
        for (int i = 0; i < std::min<int>(room.num_portals, kMaxRoomPortals); ++i) {
            const int to = room.portals[std::size_t(i)].adjoining_room;
            if (to >= rooms_) Problem(at + "portal " + N(i) + " leads to " + RoomName(to) + ", which does not exist");
        }
        // A flip swaps the room with its alternate: -1 is none, anything else must be a room.
        if (room.alternate_room < -1)
            Problem(at + "alternate room " + N(room.alternate_room) + " is neither a room nor -1 (none)");
        else if (room.alternate_room >= rooms_)
            Problem(at + "its alternate room, " + RoomName(room.alternate_room) + ", does not exist");
        for (int i = 0; i < std::min<int>(room.num_room_statics, kMaxRoomStatics); ++i) {
            const uint8_t* m = wide_ ? room.room_statics20[std::size_t(i)].data() : room.room_statics18[std::size_t(i)].data();
            const int mesh = LoadU16(m + (wide_ ? 18 : 16));
            if (!LevelHasStaticMesh(lv_, mesh)) Problem(at + "static mesh " + N(i + 1) + " is mesh " + N(mesh) + ", which the level does not have");
        }
        const int sectors = int(room.num_z_sectors) * int(room.num_x_sectors);
        if (sectors > kMaxRoomSectors) {
            Problem(at + N(sectors) + " sectors, more than " + N(kMaxRoomSectors));
            return;
        }
        for (int k = 0; k < sectors; ++k) Sector(r, k, room.sectors[std::size_t(k)]);
        here_ = {};
    }

    void Sector(int r, int k, const TrSector& s) {
        const int nz = std::max<int>(lv_.rooms[std::size_t(r)].num_z_sectors, 1);
        here_ = {LevelCheckPlace::kOther, r + 1, k / nz + 1, k % nz + 1, 0};
        if (s.room_below != 255 && s.room_below >= rooms_) Problem(SectorName(r, k) + ": room below " + N(int(s.room_below) + 1) + " does not exist");
        if (s.room_above != 255 && s.room_above >= rooms_) Problem(SectorName(r, k) + ": room above " + N(int(s.room_above) + 1) + " does not exist");
        if (lv_.kind == kKindTr3) {
            const int box = (s.box_index >> 4) & 0x7FF;
            if (box != 0x7FF && uint32_t(box) >= lv_.num_boxes) Problem(SectorName(r, k) + ": box " + N(box) + " of " + N(lv_.num_boxes));
        } else if (s.box_index != 0xFFFF && s.box_index >= lv_.num_boxes) {
            Problem(SectorName(r, k) + ": box " + N(s.box_index) + " of " + N(lv_.num_boxes));
        }
        if (s.floor_data_index == 0) return;
        if (s.floor_data_index >= fd_size_) {
            Problem(SectorName(r, k) + ": floor data index " + N(s.floor_data_index) + " of " + N(fd_size_) + " words");
            return;
        }
        FloorList(r, k, s.floor_data_index);
    }

    // Walks a sector's floor-data list the way the games read it, entry by entry, to the entry
    // whose function word carries the end bit.
    void FloorList(int r, int k, uint32_t start) {
        const std::span<const uint16_t> fd(lv_.floor_data.data(), fd_size_);
        const std::string at = SectorName(r, k) + ": ";
        const vm::FloorList list = WalkFloorList(fd, start);
        for (const FloorEntry& e : list.entries) {
            if (e.status == FloorEntryStatus::kUnknownFunction || (e.read() && !FloorFunctionInKind(e.function, lv_.kind))) {
                Problem(at + "floor-data function " + N(e.function) + " is not one a " + LevelKindName(lv_.kind) +
                        " level reads");
                return;
            }
            if (e.function == kFloorPortal && e.read() && fd[e.at + 1] >= uint32_t(rooms_))
                Problem(at + "floor-data portal to " + RoomName(fd[e.at + 1]) + ", which does not exist");
            if (e.function == kFloorTrigger) Trigger(at, fd, e);
            if (e.status == FloorEntryStatus::kPastWords) {
                Problem(at + "floor data list at " + N(start) + " runs past the table's end");
                return;
            }
        }
    }

    // A trigger entry: the item of switch, key and pickup triggers, then each action's operand.
    void Trigger(const std::string& at, std::span<const uint16_t> fd, const FloorEntry& e) {
        const TriggerEntryWords t = ReadTriggerEntry(fd, e);
        if (t.item_word) ItemRef(at, "trigger", fd[*t.item_word] & kActionOperandMask, LevelCheckPlace::kOther);
        for (const TriggerEntryWords::Action& a : t.actions) {
            switch (a.action) {
                case kActionItem: ItemRef(at, "trigger action", a.operand, LevelCheckPlace::kMissingItem); break;
                case kActionLookAt: ItemRef(at, "look-at action", a.operand, LevelCheckPlace::kMissingItem); break;
                case kActionCamera:
                case kActionFlow:
                    if (uint32_t(a.operand) >= cameras_)
                        Problem(at + (a.action == kActionCamera ? "camera action names camera " : "underwater current names camera ") +
                                    N(a.operand + 1) + ", the level has " + N(cameras_),
                                LevelCheckPlace::kMissingCamera);
                    break;
                case kActionFlipMap:
                case kActionFlipOn:
                case kActionFlipOff: Limit(at, a.action, a.operand, limits_.flip_maps); break;
                case kActionTrack: Limit(at, a.action, a.operand, limits_.tracks); break;
                case kActionEffect: Limit(at, a.action, a.operand, limits_.effects); break;
                case kActionSecret: Limit(at, a.action, a.operand, limits_.secrets); break;
                case kActionEndLevel: break;
                case kActionClearBodies:
                    if (lv_.kind >= kKindTr2) break;
                    [[fallthrough]];
                default: Problem(at + "trigger action " + N(a.action) + " is not one a " + LevelKindName(lv_.kind) + " level knows");
            }
        }
    }

    void ItemRef(const std::string& at, const char* what, int item, LevelCheckPlace::Kind kind) {
        if (uint32_t(item) >= items_)
            Problem(at + what + " names item " + N(item + 1) + ", the level has " + N(items_) + " items", kind, item + 1);
    }

    void Limit(const std::string& at, int action, int operand, int limit) {
        // The limit is a number of entries counted from 0: with 10 flip maps, 0 to 9 pass and 10
        // is reported.
        if (operand >= limit)
            Problem(at + ActionName(action) + " " + N(operand) + " is beyond the " + N(limit) + " a " +
                    LevelKindName(lv_.kind) + " level has");
    }

    void Item(uint32_t i) {
        const TrEntity22 e = wide_ ? NarrowEntity(lv_.entities24[i]) : lv_.entities22[i];
        const std::string at = "item " + N(i + 1) + ": ";
        here_ = {LevelCheckPlace::kOther, 0, 0, 0, int(i) + 1};
        if (e.room >= 0 && e.room < rooms_) {
            const TrRoom& room = lv_.rooms[std::size_t(e.room)];
            const int64_t x = int64_t(e.x) - room.x, z = int64_t(e.z) - room.z;
            here_.room = e.room + 1;
            if (x >= 0 && z >= 0 && x < int64_t(room.num_x_sectors) * 1024 && z < int64_t(room.num_z_sectors) * 1024)
                here_.column = int(x / 1024) + 1, here_.row = int(z / 1024) + 1;
        }
        if (!LevelHasItemType(lv_, e.type))
            Problem(at + "type " + N(e.type) + " is neither a model nor a sprite of the level", LevelCheckPlace::kMissingType);
        if (e.room < 0 || e.room >= rooms_) {
            Problem(at + "lies in " + RoomName(e.room) + ", which does not exist");
            return;
        }
        const TrRoom& room = lv_.rooms[std::size_t(e.room)];
        const int64_t x = int64_t(e.x) - room.x, z = int64_t(e.z) - room.z;
        // Only the ground plan: the games' own levels hang some items (falling blocks) below their
        // room's bottom.
        if (x < 0 || z < 0 || x >= int64_t(room.num_x_sectors) * 1024 || z >= int64_t(room.num_z_sectors) * 1024)
            Problem(at + "at " + N(e.x) + ", " + N(e.z) + " lies outside the ground plan of " + RoomName(e.room));
    }

    // Follows one box's list of neighbours to the entry with bit 15 set; the lower 15 bits name a
    // box. The entries 0x0003 and 0x8007 are boxes 3 and 7, and the list ends there. A bad
    // neighbour does not stop the walk, but running out of overlaps does.
    void OverlapList(uint32_t b, uint32_t first) {
        const uint32_t n = std::min<uint32_t>(lv_.num_overlaps, kMaxOverlaps);
        const uint32_t boxes = lv_.num_boxes;
        for (uint32_t i = first;; ++i) {
            if (i >= n) {
                Problem("box " + N(b) + ": overlap list at " + N(first) + " runs past the " + N(n) + " overlaps");
                return;
            }
            const uint16_t o = lv_.overlaps[i];
            if ((o & 0x7FFFu) >= boxes) Problem("box " + N(b) + ": overlap " + N(o & 0x7FFF) + " of " + N(boxes) + " boxes");
            if (o & 0x8000) return;
        }
    }

    const TrLevel& lv_;
    const bool wide_;
    const int rooms_;
    const uint32_t items_, cameras_, fd_size_;
    const ActionLimits limits_;
    LevelCheck result_;
    LevelCheckPlace here_;  // where the walk is: what Problem names
};

}  // namespace

ActionLimits ActionLimitsOf(int kind) {
    // Flip maps, tracks and secrets index fixed tables of the games; the effect routines differ.
    const int effects = kind == kKindTr3 ? 58 : kind == kKindTr2 ? 32 : 17;
    // The values fill ActionLimits in the order of its members, so a change to that struct must be
    // followed here.
    return {10, 64, effects, 16};
}

int ActionOperandCount(int kind, int action) {
    const ActionLimits l = ActionLimitsOf(kind);
    switch (action) {
        case kActionFlipMap: case kActionFlipOn: case kActionFlipOff: return l.flip_maps;
        case kActionTrack: return l.tracks;
        case kActionEffect: return l.effects;
        case kActionSecret: return l.secrets;
        default: return int(kActionOperandMask) + 1;
    }
}

// The number may belong to a model or to a sprite sequence, and both records start with it in
// their first four bytes. A negative type is turned away first, since as an unsigned number it
// could match a stored one.
bool LevelHasItemType(const TrLevel& level, int type) {
    if (type < 0) return false;
    const uint32_t moveables = std::min<uint32_t>(level.num_moveables, kMaxMoveables);
    for (uint32_t i = 0; i < moveables; ++i)
        if (LoadU32(level.moveables[i].data()) == uint32_t(type)) return true;
    const uint32_t sequences = std::min<uint32_t>(level.num_sprite_sequences, kMaxSpriteSequences);
    for (uint32_t i = 0; i < sequences; ++i)
        if (LoadU32(level.sprite_sequences[i].data()) == uint32_t(type)) return true;
    return false;
}

namespace {
// Entry i of the static mesh table: id, mesh, visibility box, collision box, flags, 32 bytes in
// every kind.
StaticMeshInfo StaticMeshAt(const TrLevel& level, uint32_t i) {
    const uint8_t* b = level.static_meshes[i].data();
    StaticMeshInfo m;
    m.id = LoadU32(b);
    m.mesh = LoadU16(b + 4);
    for (std::size_t k = 0; k < 6; ++k) {
        m.visibility[k] = int16_t(LoadU16(b + 6 + 2 * k));
        m.collision[k] = int16_t(LoadU16(b + 18 + 2 * k));
    }
    m.flags = LoadU16(b + 30);
    return m;
}
uint32_t StaticMeshCount(const TrLevel& level) { return std::min<uint32_t>(level.num_static_meshes, kMaxStaticMeshes); }
}  // namespace

std::vector<StaticMeshInfo> StaticMeshes(const TrLevel& level) {
    std::vector<StaticMeshInfo> out;
    for (uint32_t i = 0; i < StaticMeshCount(level); ++i) out.push_back(StaticMeshAt(level, i));
    return out;
}

std::optional<StaticMeshInfo> FindStaticMesh(const TrLevel& level, int id) {
    if (id < 0) return std::nullopt;
    for (uint32_t i = 0; i < StaticMeshCount(level); ++i)
        if (LoadU32(level.static_meshes[i].data()) == uint32_t(id)) return StaticMeshAt(level, i);
    return std::nullopt;
}

bool LevelHasStaticMesh(const TrLevel& level, int id) { return FindStaticMesh(level, id).has_value(); }

bool LevelHasSound(const TrLevel& level, int number) {
    if (level.kind < kKindTr1 || level.kind > kKindTr3) return false;
    const int entries = int(LayoutOfKind(level.kind).sound_map_size / 2);
    if (number < 0 || number >= entries || std::size_t(number) * 2 + 1 >= level.sound_map.size()) return false;
    const int16_t detail = int16_t(LoadU16(level.sound_map.data() + std::size_t(number) * 2));
    return detail >= 0 && uint32_t(detail) < std::min<uint32_t>(level.num_sound_details, kMaxSoundDetails);
}

LevelCheck CheckLevel(const TrLevel& level) { return Checker(level).Run(); }

}  // namespace vm
