#pragma once
// src/level: the Tomb Raider level — the record, its file formats (level, boxes as the games read
// them) and the level check. Below everything but project.
//
// A whole Tomb Raider level held in memory: every table of the level file in a fixed-capacity
// array with its count beside it. Only the texture pages and the Tomb Raider 1 sample data live
// in heap blocks. Records the editor does not interpret are kept as raw bytes of the game's
// layout; the room geometry, boxes and items, which the build works on, are small structs that
// the file code reads and writes field by field.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "project/model.h"

namespace vm {

// Raw bytes of one record in the game's layout.
template <std::size_t N>
using TrBytes = std::array<uint8_t, N>;

// Level kinds.
constexpr int kKindNone = 0;
constexpr int kKindTr1 = 1;
constexpr int kKindTub = 2;  // Unfinished Business: a Tomb Raider 1 file whose name says .TUB
constexpr int kKindTr2 = 3;
constexpr int kKindTr3 = 4;

// Version words of the level files.
constexpr uint32_t kVersionTr1 = 0x00000020;
constexpr uint32_t kVersionTr2 = 0x0000002D;
constexpr uint32_t kVersionTr3a = 0xFF080038;
constexpr uint32_t kVersionTr3b = 0xFF180038;

// Capacities of the room tables.
constexpr int kMaxLevelRooms = 200;
constexpr int kMaxRoomVertices = 2000;
constexpr int kMaxRoomRectangles = 3000;
constexpr int kMaxRoomTriangles = 1250;
constexpr int kMaxRoomSprites = 50;
constexpr int kMaxRoomPortals = 20;
constexpr int kMaxRoomSectors = 1024;
constexpr int kMaxRoomLights = 15;
constexpr int kMaxRoomStatics = 50;

// Capacities of the level-wide tables.
constexpr int kMaxFloorData = 20001;
constexpr int kMaxMeshData = 112000;
constexpr int kMaxMeshPointers = 1500;
constexpr int kMaxAnimations = 1100;
constexpr int kMaxStateChanges = 1100;
constexpr int kMaxAnimDispatches = 1000;
constexpr int kMaxAnimCommands = 4000;
constexpr int kMaxMeshHierarchy = 4000;
constexpr int kMaxFrames = 233000;
constexpr int kMaxMoveables = 300;
constexpr int kMaxStaticMeshes = 250;
constexpr int kMaxObjectTextures = 3100;
constexpr int kMaxSpriteTextures = 2000;
constexpr int kMaxSpriteSequences = 250;
constexpr int kMaxCameras = 100;
constexpr int kMaxSoundSources = 200;
constexpr int kMaxBoxes = 5000;
constexpr int kMaxOverlaps = 15000;
constexpr int kMaxAnimatedTextures = 200;
constexpr int kMaxEntities = 300;
// Cut-scene levels carry far more than the 90 frames a playable level needs; the file's 16-bit count
// bounds the table.
constexpr int kMaxCinematicFrames = 65535;
constexpr int kMaxDemoData = 16000;
constexpr int kMaxSoundDetails = 200;
constexpr int kMaxSampleIndices = 255;
// Not a table of the game: the most pages whose byte count still fits textile_bytes.
constexpr uint32_t kMaxTextiles = 32767;

constexpr std::size_t kTextileBytes8 = 256 * 256;       // one 8-bit page
constexpr std::size_t kTextileBytes16 = 256 * 256 * 2;  // one 16-bit page
constexpr std::size_t kLightMapBytes = 8192;
constexpr std::size_t kPaletteBytes = 768;
constexpr std::size_t kPalette16Bytes = 1024;
constexpr std::size_t kSoundMapBytes = 740;

// Zone arrays, in the order of the zones table.
constexpr int kGroundZone1 = 0;
constexpr int kGroundZone2 = 1;
constexpr int kGroundZone3 = 2;
constexpr int kGroundZone4 = 3;
constexpr int kFlyZone = 4;
constexpr int kAltGroundZone1 = 5;
constexpr int kAltGroundZone2 = 6;
constexpr int kAltGroundZone3 = 7;
constexpr int kAltGroundZone4 = 8;
constexpr int kAltFlyZone = 9;
constexpr int kZoneArrays = 10;

// Defaults given to the Tomb Raider 2/3 fields of a vertex made from a Tomb Raider 1 vertex.
constexpr uint16_t kWideVertexAttributes = 0x0010;
constexpr uint16_t kWideVertexLighting2 = 0x3DEF;

struct TrVertex3 {
    int16_t x, y, z;
};

// Room vertex, Tomb Raider 1 form (8 bytes).
struct TrVertex8 {
    int16_t x, y, z;
    int16_t lighting;
};

// Room vertex, Tomb Raider 2/3 form (12 bytes); lighting2 is a 15-bit colour in Tomb Raider 3.
struct TrVertex12 {
    int16_t x, y, z;
    int16_t lighting;
    uint16_t attributes;
    uint16_t lighting2;
};

struct TrRectangle {  // 10 bytes
    uint16_t vertices[4];
    uint16_t texture;
};

struct TrTriangle {  // 8 bytes
    uint16_t vertices[3];
    uint16_t texture;
};

struct TrSprite {  // 4 bytes
    int16_t vertex;
    int16_t texture;
};

struct TrPortal {  // 32 bytes
    uint16_t adjoining_room;
    TrVertex3 normal;
    TrVertex3 vertices[4];
};

// Box, Tomb Raider 1 form (20 bytes): world units.
struct TrBox20 {
    int32_t z_min, z_max, x_min, x_max;
    int16_t true_floor;
    int16_t overlap_index;
};

// Box, Tomb Raider 2/3 form (8 bytes): sectors.
struct TrBox8 {
    uint8_t z_min, z_max, x_min, x_max;
    int16_t true_floor;
    int16_t overlap_index;
};

// Item, Tomb Raider 1 form (22 bytes in files).
struct TrEntity22 {
    int16_t type;
    int16_t room;
    int32_t x, y, z;
    int16_t angle;
    int16_t intensity;
    uint16_t flags;
};

// Item, Tomb Raider 2/3 form (24 bytes): a second intensity before the flags.
struct TrEntity24 {
    int16_t type;
    int16_t room;
    int32_t x, y, z;
    int16_t angle;
    int16_t intensity;
    int16_t intensity2;
    uint16_t flags;
};

// Raw records, with the fields other code relies on:
//   lights18: int32 x, y, z; uint16 intensity; uint32 fade.
//   lights24: int32 x, y, z; uint16 intensity, intensity2; uint32 fade, fade2.
//   room_statics18: int32 x, y, z; uint16 rotation, intensity, mesh.
//   room_statics20: int32 x, y, z; uint16 rotation, intensity, intensity2, mesh.
//   cameras: int32 x, y, z; int16 room; uint16 flags.
using TrLight18 = TrBytes<18>;
using TrLight24 = TrBytes<24>;
using TrRoomStatic18 = TrBytes<18>;
using TrRoomStatic20 = TrBytes<20>;

// The scalars and the small tables come first and share a page or two; each large table then
// starts on its own page, so a small room touches few pages.
struct TrRoom {
    int32_t x, z;
    int32_t y_bottom, y_top;
    uint32_t num_data_words;  // recomputed when the level is written
    uint16_t num_vertices;
    uint16_t num_rectangles;
    uint16_t num_triangles;
    uint16_t num_sprites;
    uint16_t num_portals;
    uint16_t num_z_sectors, num_x_sectors;
    int16_t ambient;
    int16_t ambient2;    // kinds 3 and 4
    int16_t light_mode;  // kind 3
    uint16_t num_lights;
    uint16_t num_room_statics;
    int16_t alternate_room;  // -1 = none
    uint16_t flags;
    TrBytes<3> tr3_extra;    // kind 4: water scheme, reverb, filler
    // Bit i: light i lights this room only, never through a portal. The items file's (version 3),
    // for the build's lighting; no part of the level file.
    uint16_t own_room_lights;
    std::array<TrSprite, kMaxRoomSprites> sprites;
    std::array<TrPortal, kMaxRoomPortals> portals;
    std::array<TrLight18, kMaxRoomLights> lights18;
    std::array<TrLight24, kMaxRoomLights> lights24;
    std::array<TrRoomStatic18, kMaxRoomStatics> room_statics18;
    std::array<TrRoomStatic20, kMaxRoomStatics> room_statics20;
    std::array<TrSector, kMaxRoomSectors> sectors;
    std::array<TrVertex8, kMaxRoomVertices> vertices8;
    std::array<TrVertex12, kMaxRoomVertices> vertices12;
    std::array<TrRectangle, kMaxRoomRectangles> rectangles;
    std::array<TrTriangle, kMaxRoomTriangles> triangles;
};

// Every fixed table of the level: all of it is zero bytes after clearing. Tables are filled from
// their first entry and their count says how many are in use; entries past a count are never read.
struct TrLevelTables {
    ShortString<7> marker;  // "Vorlund" once a file of a known version has begun to be read
    uint32_t version;
    int32_t kind;
    int32_t textile_bytes;  // num_textiles * 65536
    uint32_t num_textiles;
    uint32_t pages_trailer;
    uint16_t num_rooms;
    std::array<TrRoom, kMaxLevelRooms> rooms;

    uint32_t num_floor_data;
    std::array<uint16_t, kMaxFloorData> floor_data;
    uint32_t num_mesh_data;
    std::array<uint16_t, kMaxMeshData> mesh_data;
    uint32_t num_mesh_pointers;
    std::array<uint32_t, kMaxMeshPointers> mesh_pointers;
    uint32_t num_animations;
    std::array<TrBytes<32>, kMaxAnimations> animations;
    uint32_t num_state_changes;
    std::array<TrBytes<6>, kMaxStateChanges> state_changes;
    uint32_t num_anim_dispatches;
    std::array<TrBytes<8>, kMaxAnimDispatches> anim_dispatches;
    uint32_t num_anim_commands;
    std::array<int16_t, kMaxAnimCommands> anim_commands;
    uint32_t num_mesh_hierarchy;
    std::array<int32_t, kMaxMeshHierarchy> mesh_hierarchy;
    uint32_t num_frames;
    std::array<uint16_t, kMaxFrames> frames;
    uint32_t num_moveables;
    std::array<TrBytes<18>, kMaxMoveables> moveables;
    uint32_t num_static_meshes;
    std::array<TrBytes<32>, kMaxStaticMeshes> static_meshes;
    uint32_t num_object_textures;
    std::array<TrBytes<20>, kMaxObjectTextures> object_textures;
    uint32_t num_sprite_textures;
    std::array<TrBytes<16>, kMaxSpriteTextures> sprite_textures;
    uint32_t num_sprite_sequences;
    std::array<TrBytes<8>, kMaxSpriteSequences> sprite_sequences;
    uint32_t num_cameras;
    std::array<TrBytes<16>, kMaxCameras> cameras;
    uint32_t num_sound_sources;
    std::array<TrBytes<16>, kMaxSoundSources> sound_sources;
    uint32_t num_boxes;
    std::array<TrBox20, kMaxBoxes> boxes20;
    std::array<TrBox8, kMaxBoxes> boxes8;
    uint32_t num_overlaps;
    std::array<uint16_t, kMaxOverlaps> overlaps;
    uint32_t num_zone_boxes;  // entries in each zone array; set to num_boxes by the reader
    std::array<std::array<uint16_t, kMaxBoxes>, kZoneArrays> zones;
    uint32_t num_animated_textures;
    std::array<uint16_t, kMaxAnimatedTextures> animated_textures;
    uint32_t num_entities;
    std::array<TrEntity22, kMaxEntities> entities22;
    std::array<TrEntity24, kMaxEntities> entities24;
    TrBytes<kLightMapBytes> light_map;
    TrBytes<kPaletteBytes> palette;
    TrBytes<kPalette16Bytes> palette16;  // kinds 3 and 4
    uint16_t num_cinematic_frames;
    std::array<TrBytes<16>, kMaxCinematicFrames> cinematic_frames;
    uint16_t num_demo_data;
    std::array<uint8_t, kMaxDemoData> demo_data;
    TrBytes<kSoundMapBytes> sound_map;  // kinds 1 and 2 use the first 512 bytes
    uint32_t num_sound_details;
    std::array<TrBytes<8>, kMaxSoundDetails> sound_details;
    uint32_t sample_bytes;  // size of samples (kinds 1 and 2)
    uint32_t num_sample_indices;
    std::array<uint32_t, kMaxSampleIndices> sample_indices;
};

static_assert(std::is_trivially_copyable_v<TrLevelTables> && std::is_standard_layout_v<TrLevelTables>);

// A block of bytes on the heap, owned by the level.
class HeapBlock {
public:
    uint8_t* data() { return bytes_.get(); }
    const uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    // Replaces the block by a copy of n bytes at src.
    void Assign(const uint8_t* src, std::size_t n);
    // Replaces the block by n bytes whose contents the caller fills.
    uint8_t* Take(std::size_t n);
    void Release() {
        bytes_.reset();
        size_ = 0;
    }

private:
    std::unique_ptr<uint8_t[]> bytes_;
    std::size_t size_ = 0;
};

// The level: its fixed tables and the three heap blocks.
struct TrLevel : TrLevelTables {
    HeapBlock textile8;   // num_textiles 8-bit pages, one palette index per texel
    HeapBlock textile16;  // num_textiles 16-bit pages (kinds 3 and 4)
    HeapBlock samples;    // sample_bytes bytes of sound data (kinds 1 and 2)
};

using LevelPtr = ZeroedPtr<TrLevel>;
// A cleared level in zeroed memory; the program keeps one for its lifetime. Its tables take
// storage only where they are filled.
LevelPtr NewLevel();
// Releases the heap blocks and sets the fixed tables to 0: every count and scalar, and each table's
// entries up to its count (capped at its capacity) in the rooms up to num_rooms. The entries past
// the counts were never written by a read, so they are left alone, and the pages the level used
// stay with the record: the next read finds them in place instead of faulting fresh ones in.
void ClearLevel(TrLevel& level);

// Where a kind's 768-byte palette lies in the file.
enum class PalettePlace : uint8_t { BeforePages, AfterSpriteSequences, AfterLightMap };

// What tells the file layouts of the four kinds apart (the room lights' in level/light_records.h).
struct KindLayout {
    int kind;
    PalettePlace palette;
    bool pages16;               // 16-bit palette and texture pages follow the 8-bit ones
    uint8_t vertex_size;        // 8 or 12
    bool ambient2;
    bool light_mode;
    uint8_t static_size;        // 18 or 20
    uint8_t room_extra;         // tr3_extra bytes per room
    bool object_textures_late;  // after the animated textures instead of after the static meshes
    uint8_t box_size;           // 20 or 8
    uint8_t zone_arrays;        // how many of zone_order the file carries
    std::array<uint8_t, kZoneArrays> zone_order;
    uint8_t entity_size;        // 22 or 24
    uint16_t sound_map_size;    // 512 or 740
    bool samples;               // sample_bytes and the sample data
};

// The layout of kind 1..4.
const KindLayout& LayoutOfKind(int kind);

bool IsLevelVersion(uint32_t version);
// The kind a file of this version gets under this name: 0 for an unknown version; a version 0x20
// file whose name (the last path component) contains ".TUB" or ".tub" is kind 2.
int LevelKind(uint32_t version, std::string_view path);
// "Tomb Raider 1", "Unfinished Business", "Tomb Raider 2", "Tomb Raider 3" or "none".
const char* LevelKindName(int kind);
// The level file extension of a kind: ".phd", ".tub", or ".tr2" (Tomb Raider 2 and 3); "" for none.
const char* LevelExtension(int kind);
// The extensions a level of this kind may be written under: ".phd" and ".tub" for Tomb Raider 1
// and Unfinished Business (the name then chooses the layout written), ".tr2" for 2 and 3.
std::vector<std::string> FittingExtensions(int kind);
// The extension of a file name's last component in lower case with its dot ("" for none; a
// leading dot starts a hidden file's name, not an extension).
std::string LevelNameExtension(std::string_view path);
// Whether a level of this version written under this name gets the kind the name's extension
// stands for (letter case aside): .phd Tomb Raider 1, .tub Unfinished Business, .tr2 Tomb Raider 2
// and 3. A name can only choose between Tomb Raider 1 and Unfinished Business: the other kinds'
// tables differ beyond what a writer can change.
bool LevelNameFitsVersion(uint32_t version, std::string_view path);

// The geometry block's size in 16-bit words as the writer stores it for this kind.
uint32_t RoomDataWords(const TrRoom& room, int kind);

// Conversions between the two vertex forms and the two item forms.
inline TrVertex12 WidenVertex(const TrVertex8& v) {
    return {v.x, v.y, v.z, v.lighting, kWideVertexAttributes, kWideVertexLighting2};
}
inline TrVertex8 NarrowVertex(const TrVertex12& v) { return {v.x, v.y, v.z, v.lighting}; }
inline TrEntity24 WidenEntity(const TrEntity22& e) {
    return {e.type, e.room, e.x, e.y, e.z, e.angle, e.intensity, 0, e.flags};
}
inline TrEntity22 NarrowEntity(const TrEntity24& e) {
    return {e.type, e.room, e.x, e.y, e.z, e.angle, e.intensity, e.flags};
}

// One table's count against its capacity. Room tables are summarised over the rooms in use:
// count is the largest room's, total the sum.
struct LevelTableCount {
    const char* name;
    uint64_t count;
    uint64_t capacity;  // 0 = no fixed capacity
    bool per_room;
    uint64_t total;
};
std::vector<LevelTableCount> LevelTableCounts(const TrLevel& level);

}  // namespace vm
