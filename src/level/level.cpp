#include "level/level.h"

#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace vm {

namespace {

#ifndef MADV_POPULATE_WRITE
// System headers may predate this advice; the number is Linux's own for it, so the code builds
// with them too.
#define MADV_POPULATE_WRITE 23
#endif

// A large block (the texture pages, the samples) is about to be written whole: its fresh pages
// are supplied in one call rather than one fault at a time. A kernel without the call faults
// them in as before.
void PopulatePages(uint8_t* p, std::size_t n) {
    constexpr std::size_t kPage = 4096, kLarge = 64 * 1024;
    // Below 64 KiB the block spans few pages, and a system call would save little.
    if (n < kLarge) return;
    // The start is rounded up and the end down, so the advice covers only pages lying wholly
    // inside the block; madvise needs a page-aligned start. With p = 0x1010 and n = 65536, begin
    // is 0x2000 and end 0x11000: 15 pages, the partial ones at both ends being left to ordinary
    // faults.
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(kPage - 1);
    // The result is dropped on purpose: a failure costs speed, not correctness.
    if (end > begin) (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace

// The source must not lie inside this same block, because Take frees the old bytes before the copy
// is made. With n = 0 the source is not read, and the block ends up with a null pointer and size
// 0.
void HeapBlock::Assign(const uint8_t* src, std::size_t n) {
    if (n > 0) std::memcpy(Take(n), src, n);
    else Release();
}

uint8_t* HeapBlock::Take(std::size_t n) {
    // The new bytes are left uninitialised, as they are about to be overwritten. Old and new block
    // exist together for a moment; if the allocation throws, the old block and its size are still
    // intact because size_ changes only afterwards.
    bytes_ = std::make_unique_for_overwrite<uint8_t[]>(n);
    size_ = n;
    PopulatePages(bytes_.get(), n);
    return bytes_.get();
}

// ClearLevel later counts on this memory having started as zeros.
LevelPtr NewLevel() { return MakeZeroed<TrLevel>(); }

namespace {

// A table inside a record and how many of its bytes are in use.
struct UsedTable {
    uint8_t* begin;
    std::size_t bytes;  // the whole table
    std::size_t used;   // its first entries, as many as the count says (at most all of them)
};

template <class R, std::size_t Cap>
UsedTable Used(std::array<R, Cap>& table, uint64_t count) {
    // The count is capped before it is multiplied, so a count beyond the table cannot make the
    // memset run past it: 60 sprites in a table of 50 give 50 * 4 = 200 used bytes.
    return {reinterpret_cast<uint8_t*>(table.data()), sizeof(table), std::size_t(std::min<uint64_t>(count, Cap)) * sizeof(R)};
}

// Zeroes the record [begin, end) but for the unused entries of its tables, which are zero already:
// every byte between the tables (counts, scalars, small fixed blocks) and each table's used entries.
// The tables are given in their order in the record.
template <std::size_t N>
void ZeroUsed(uint8_t* begin, uint8_t* end, const std::array<UsedTable, N>& tables) {
    // Everything before this pointer has been dealt with. In a TrRoom with 3 sprites, bytes 0 to
    // 51 are cleared first, then 12 bytes of the sprite table at 52, and the pointer jumps to 252,
    // where the portals begin.
    uint8_t* at = begin;
    for (const UsedTable& t : tables) {
        // A table listed out of order would make this difference negative, which turns into an
        // enormous size.
        std::memset(at, 0, std::size_t(t.begin - at));
        std::memset(t.begin, 0, t.used);
        at = t.begin + t.bytes;
    }
    std::memset(at, 0, std::size_t(end - at));
}

void ClearRoom(TrRoom& r) {
    // All counts are turned into byte lengths here, before ZeroUsed wipes the counts themselves.
    // Both forms of lights, statics and vertices go by their shared count, so it does not matter
    // which form the level's kind filled. A table added to TrRoom but not listed here would be
    // zeroed at full size, touching its pages for nothing.
    const std::array tables = {
        Used(r.sprites, r.num_sprites),
        Used(r.portals, r.num_portals),
        Used(r.lights18, r.num_lights),
        Used(r.lights24, r.num_lights),
        Used(r.room_statics18, r.num_room_statics),
        Used(r.room_statics20, r.num_room_statics),
        Used(r.sectors, uint64_t(r.num_z_sectors) * r.num_x_sectors),
        Used(r.vertices8, r.num_vertices),
        Used(r.vertices12, r.num_vertices),
        Used(r.rectangles, r.num_rectangles),
        Used(r.triangles, r.num_triangles),
    };
    auto* base = reinterpret_cast<uint8_t*>(&r);
    ZeroUsed(base, base + sizeof(TrRoom), tables);
}

}  // namespace

void ClearLevel(TrLevel& level) {
    level.textile8.Release();
    level.textile16.Release();
    level.samples.Release();
    // Working through the base keeps the memset off the HeapBlock members, whose pointers must be
    // released, not overwritten.
    TrLevelTables& t = level;
    // The rooms a read or the build filled; those behind num_rooms were never written.
    const int rooms = std::min<int>(t.num_rooms, kMaxLevelRooms);
    // This has to come before the level-wide pass, which sets num_rooms to 0.
    for (int i = 0; i < rooms; ++i) ClearRoom(t.rooms[i]);
    const uint32_t zone_boxes = t.num_zone_boxes;
    // The light map, the palettes and the sound map have no count and are not listed, so they are
    // zeroed whole as bytes between tables.
    const std::array tables = {
        UsedTable{reinterpret_cast<uint8_t*>(t.rooms.data()), sizeof(t.rooms), 0},  // cleared above
        Used(t.floor_data, t.num_floor_data),
        Used(t.mesh_data, t.num_mesh_data),
        Used(t.mesh_pointers, t.num_mesh_pointers),
        Used(t.animations, t.num_animations),
        Used(t.state_changes, t.num_state_changes),
        Used(t.anim_dispatches, t.num_anim_dispatches),
        Used(t.anim_commands, t.num_anim_commands),
        Used(t.mesh_hierarchy, t.num_mesh_hierarchy),
        Used(t.frames, t.num_frames),
        Used(t.moveables, t.num_moveables),
        Used(t.static_meshes, t.num_static_meshes),
        Used(t.object_textures, t.num_object_textures),
        Used(t.sprite_textures, t.num_sprite_textures),
        Used(t.sprite_sequences, t.num_sprite_sequences),
        Used(t.cameras, t.num_cameras),
        Used(t.sound_sources, t.num_sound_sources),
        Used(t.boxes20, t.num_boxes),
        Used(t.boxes8, t.num_boxes),
        Used(t.overlaps, t.num_overlaps),
        Used(t.zones[0], zone_boxes), Used(t.zones[1], zone_boxes), Used(t.zones[2], zone_boxes),
        Used(t.zones[3], zone_boxes), Used(t.zones[4], zone_boxes), Used(t.zones[5], zone_boxes),
        Used(t.zones[6], zone_boxes), Used(t.zones[7], zone_boxes), Used(t.zones[8], zone_boxes),
        Used(t.zones[9], zone_boxes),
        Used(t.animated_textures, t.num_animated_textures),
        Used(t.entities22, t.num_entities),
        Used(t.entities24, t.num_entities),
        Used(t.cinematic_frames, t.num_cinematic_frames),
        Used(t.demo_data, t.num_demo_data),
        Used(t.sound_details, t.num_sound_details),
        Used(t.sample_indices, t.num_sample_indices),
    };
    // The zone arrays are written out one by one above; a change of their number must stop the
    // build until that list is adapted.
    static_assert(kZoneArrays == 10);
    auto* base = reinterpret_cast<uint8_t*>(&t);
    ZeroUsed(base, base + sizeof(TrLevelTables), tables);
}

namespace {

// The numbers are positions in the zones table, in the order in which a file carries the arrays.
constexpr std::array<uint8_t, kZoneArrays> kAllZones = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Tomb Raider 1 files carry ground 1, ground 2 and fly of each state.
constexpr std::array<uint8_t, kZoneArrays> kTr1Zones = {
    kGroundZone1, kGroundZone2, kFlyZone, kAltGroundZone1, kAltGroundZone2, kAltFlyZone};

using P = PalettePlace;
constexpr KindLayout kLayouts[] = {
    // kind      palette                 pages16 vert  amb2   lmode  stat extra late   box zones       entity snd  samples
    {kKindTr1, P::AfterLightMap,        false, 8,  false, false, 18, 0, false, 20, 6, kTr1Zones, 22, 512, true},
    {kKindTub, P::AfterSpriteSequences, false, 8,  false, false, 18, 0, false, 20, 6, kTr1Zones, 22, 512, true},
    {kKindTr2, P::BeforePages,          true,  12, true,  true,  20, 0, false, 8, 10, kAllZones, 24, 740, false},
    {kKindTr3, P::BeforePages,          true,  12, true,  false, 20, 3, true,  8, 10, kAllZones, 24, 740, false},
};

std::string_view LastComponent(std::string_view path) {
    // Both separators count, so paths written on Windows work here too. A path ending in a
    // separator gives an empty name.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

const KindLayout& LayoutOfKind(int kind) {
    // An unknown kind gets the nearest row instead of an index outside the table: kind 0 is read
    // as kind 1, kind 9 as kind 4.
    return kLayouts[std::clamp(kind, kKindTr1, kKindTr3) - 1];
}

bool IsLevelVersion(uint32_t version) {
    // Keep this list in step with the cases of LevelKind, so that each accepted version also has a
    // kind.
    return version == kVersionTr1 || version == kVersionTr2 || version == kVersionTr3a || version == kVersionTr3b;
}

int LevelKind(uint32_t version, std::string_view path) {
    switch (version) {
        case kVersionTr1: {
            // Directories must not decide the kind: "maps.tub/level1.phd" is kind 1.
            const std::string_view name = LastComponent(path);
            const bool tub = name.find(".TUB") != std::string_view::npos || name.find(".tub") != std::string_view::npos;
            return tub ? kKindTub : kKindTr1;
        }
        case kVersionTr2:
            return kKindTr2;
        case kVersionTr3a:
        case kVersionTr3b:
            return kKindTr3;
        default:
            return kKindNone;
    }
}

const char* LevelKindName(int kind) {
    switch (kind) {
        case kKindTr1: return "Tomb Raider 1";
        case kKindTub: return "Unfinished Business";
        case kKindTr2: return "Tomb Raider 2";
        case kKindTr3: return "Tomb Raider 3";
        default: return "none";
    }
}

const char* LevelExtension(int kind) {
    switch (kind) {
        case kKindTr1: return ".phd";
        case kKindTub: return ".tub";
        case kKindTr2:
        case kKindTr3: return ".tr2";
        default: return "";
    }
}

std::vector<std::string> FittingExtensions(int kind) {
    switch (kind) {
        case kKindTr1:
        case kKindTub: return {".phd", ".tub"};
        case kKindTr2:
        case kKindTr3: return {".tr2"};
        default: return {};
    }
}

std::string LevelNameExtension(std::string_view path) {
    const std::string_view name = LastComponent(path);
    const auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string extension(name.substr(dot));
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool LevelNameFitsVersion(uint32_t version, std::string_view path) {
    const int kind = LevelKind(version, path);
    return kind != 0 && LevelNameExtension(path) == LevelExtension(kind);
}

uint32_t RoomDataWords(const TrRoom& room, int kind) {
    // A vertex takes 4 words in the 8-byte form and 6 in the 12-byte form. The factors below are
    // the other records' sizes in words, and the closing 4 is one count word for each of the four
    // lists. With 8 vertices, 6 rectangles, 2 triangles and 1 sprite, kind 1 gives 32 + 30 + 8 + 2
    // + 4 = 76 words.
    const uint32_t vertex_words = LayoutOfKind(kind).vertex_size / 2;
    return uint32_t(room.num_vertices) * vertex_words + uint32_t(room.num_rectangles) * 5 +
           uint32_t(room.num_triangles) * 4 + uint32_t(room.num_sprites) * 2 + 4;
}

std::vector<LevelTableCount> LevelTableCounts(const TrLevel& lv) {
    std::vector<LevelTableCount> out;
    // Counts are passed on uncapped, so a table that is over its capacity shows up as such.
    const auto level_table = [&](const char* name, uint64_t count, uint64_t capacity) {
        out.push_back({name, count, capacity, false, count});
    };
    // Three rooms with 12, 19 and 7 portals give count 19 and total 38: the capacity applies to a
    // single room, so the largest room is the one to compare with it.
    const auto room_table = [&](const char* name, uint64_t capacity, auto count_of) {
        LevelTableCount t{name, 0, capacity, true, 0};
        const int rooms = std::min<int>(lv.num_rooms, kMaxLevelRooms);
        for (int i = 0; i < rooms; ++i) {
            const uint64_t n = count_of(lv.rooms[i]);
            t.count = std::max(t.count, n);
            t.total += n;
        }
        out.push_back(t);
    };
    level_table("textiles", lv.num_textiles, 0);
    level_table("rooms", lv.num_rooms, kMaxLevelRooms);
    room_table("vertices", kMaxRoomVertices, [](const TrRoom& r) { return r.num_vertices; });
    room_table("rectangles", kMaxRoomRectangles, [](const TrRoom& r) { return r.num_rectangles; });
    room_table("triangles", kMaxRoomTriangles, [](const TrRoom& r) { return r.num_triangles; });
    room_table("sprites", kMaxRoomSprites, [](const TrRoom& r) { return r.num_sprites; });
    room_table("portals", kMaxRoomPortals, [](const TrRoom& r) { return r.num_portals; });
    // A room stores its sectors as a grid, so their number is the product of the two sides, taken
    // in 64 bits.
    room_table("sectors", kMaxRoomSectors,
               [](const TrRoom& r) { return uint64_t(r.num_z_sectors) * r.num_x_sectors; });
    room_table("lights", kMaxRoomLights, [](const TrRoom& r) { return r.num_lights; });
    room_table("room_statics", kMaxRoomStatics, [](const TrRoom& r) { return r.num_room_statics; });
    level_table("floor_data", lv.num_floor_data, kMaxFloorData);
    level_table("mesh_data", lv.num_mesh_data, kMaxMeshData);
    level_table("mesh_pointers", lv.num_mesh_pointers, kMaxMeshPointers);
    level_table("animations", lv.num_animations, kMaxAnimations);
    level_table("state_changes", lv.num_state_changes, kMaxStateChanges);
    level_table("anim_dispatches", lv.num_anim_dispatches, kMaxAnimDispatches);
    level_table("anim_commands", lv.num_anim_commands, kMaxAnimCommands);
    level_table("mesh_hierarchy", lv.num_mesh_hierarchy, kMaxMeshHierarchy);
    level_table("frames", lv.num_frames, kMaxFrames);
    level_table("moveables", lv.num_moveables, kMaxMoveables);
    level_table("static_meshes", lv.num_static_meshes, kMaxStaticMeshes);
    level_table("object_textures", lv.num_object_textures, kMaxObjectTextures);
    level_table("sprite_textures", lv.num_sprite_textures, kMaxSpriteTextures);
    level_table("sprite_sequences", lv.num_sprite_sequences, kMaxSpriteSequences);
    level_table("cameras", lv.num_cameras, kMaxCameras);
    level_table("sound_sources", lv.num_sound_sources, kMaxSoundSources);
    level_table("boxes", lv.num_boxes, kMaxBoxes);
    level_table("overlaps", lv.num_overlaps, kMaxOverlaps);
    level_table("zones", lv.num_zone_boxes, kMaxBoxes);
    level_table("animated_textures", lv.num_animated_textures, kMaxAnimatedTextures);
    level_table("entities", lv.num_entities, kMaxEntities);
    level_table("cinematic_frames", lv.num_cinematic_frames, kMaxCinematicFrames);
    level_table("demo_data", lv.num_demo_data, kMaxDemoData);
    level_table("sound_details", lv.num_sound_details, kMaxSoundDetails);
    level_table("samples", lv.sample_bytes, 0);
    level_table("sample_indices", lv.num_sample_indices, kMaxSampleIndices);
    return out;
}

}  // namespace vm
