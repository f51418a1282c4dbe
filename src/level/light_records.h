#pragma once
// The room light record of each level kind, for every reader and writer of lights (the objects
// model and its page, the items file, the build's lighting and vertex tables, the level script,
// the listings): its size, where each field lies, what the fields mean, which of them the editor
// edits, and how a room's vertices carry their light.
//
// Byte offsets from the start of a record; x, y, z are int32 at 0, 4 and 8 in every kind.
//
//   kind                      size  12..13          14..15       16..19          20..23
//   Tomb Raider 1, UB          18   int16 intensity int32 fade (14..17)
//   Tomb Raider 2              24   int16 intensity int16 second int32 fade      int32 second fade
//   Tomb Raider 3, point light 24   red, green, blue, type 0     int32 intensity int32 fade
//   Tomb Raider 3, sun         24   red, green, blue, type 1     int16 direction x, y, z; 2 spare
//
// Tomb Raider 2 switches to the second intensity and fade in flickering rooms; the editor writes
// both alike. Tomb Raider 3's intensity is 32 bits: the game reads the 8 bytes after the type as
// a 32-bit intensity and fade, or a sun's direction (tomb3 decompilation, tomb3/global/types.h
// lines 918-946, used as 32-bit in tomb3/specific/litesrc.cpp line 299), and trview reads them so
// (trlevel/trtypes.h, tr3_room_pointlight). OpenLara reads the low 16 bits and skips the high
// ones (src/format.h lines 5486 and 5494): the same value while they are 0, as in real levels.
// The editor writes intensities 0..65535, where all of them agree.
//
// The objects model keeps a light as its place plus the record's bytes after it (the tail,
// offsets 12 on); the level keeps whole records.
#include <array>
#include <cstdint>

namespace vm {

struct TrRoom;

constexpr int kLightPlaceBytes = 12;  // int32 x, y, z
constexpr int kMaxLightTailBytes = 12;

// Tomb Raider 3's type byte.
constexpr uint8_t kLightTypePoint = 0;
constexpr uint8_t kLightTypeSun = 1;

// A light of this intensity shines in full; Tomb Raider 1, UB and 2 intensities above 8192 are
// dark lights (OpenLara passes them over).
constexpr int32_t kFullLightIntensity = 8191;
constexpr int32_t kDarkLightAbove = 8192;

// What a 12-byte (Tomb Raider 2 and 3) vertex holds in its second light word.
enum class SecondVertexLight : uint8_t {
    None,         // Tomb Raider 1 and UB: 8-byte vertices, no second word
    SameAsFirst,  // Tomb Raider 2: the first word again (OpenLara lights by it)
    Colour15,     // Tomb Raider 3: 5 bits each of red, green, blue, 31 bright
};

struct LightRecordLayout {
    int kind;
    uint8_t size;             // 18 or 24
    uint8_t intensity_at;     // offset of the intensity
    uint8_t intensity_bytes;  // 2 (unsigned) or 4 (signed)
    int8_t intensity2_at;     // the second intensity, -1 none
    uint8_t fade_at;          // offset of the 32-bit fade
    int8_t fade2_at;          // the second fade, -1 none
    int8_t colour_at;         // red, green, blue, -1 none
    int8_t type_at;           // the type byte, -1 none (every light a point light)
    SecondVertexLight vertex_second;

    int tail_bytes() const { return size - kLightPlaceBytes; }
};

// The layout of kind 1..4 (others give the nearest).
const LightRecordLayout& LightRecordOf(int kind);

// Light record i of a level room, in the table of the kind's layout.
uint8_t* RoomLightRecord(TrRoom& room, int kind, int i);
const uint8_t* RoomLightRecord(const TrRoom& room, int kind, int i);
inline const uint8_t* LightTail(const uint8_t* record) { return record + kLightPlaceBytes; }
inline uint8_t* LightTail(uint8_t* record) { return record + kLightPlaceBytes; }

// The fields of a record read from its tail.
struct LightValues {
    // As stored: unsigned 16-bit intensity and 32-bit fade, or both signed 32-bit (Tomb Raider 3).
    int64_t intensity = 0;
    int64_t fade = 0;  // level units
    std::array<uint8_t, 3> colour = {255, 255, 255};  // white where the kind has none
    // Tomb Raider 3, a type other than 0: a sun, with a direction instead of intensity and fade.
    bool sun = false;
    std::array<int16_t, 3> direction = {0, 0, 0};
};
LightValues ReadLightTail(const uint8_t* tail, int kind);

// How far the light reaches, in level units: its fade, but 4 times it in Tomb Raider 3, which
// measures a quarter of the distance against the fade (tomb3 decompilation,
// tomb3/specific/litesrc.cpp, S_CalculateLight: the light's offset shifted right by 2 before it
// is compared with the falloff). 0 for a sun.
double LightReach(const LightValues& light, int kind);
// The fade that gives a light of the kind this reach (the inverse of LightReach, rounded).
uint32_t FadeForReach(int kind, double reach);

// How much the light shines, 0 .. 1 of full: 0 for a dark light (an intensity above 8192 in
// Tomb Raider 1, UB and 2, below 1 in Tomb Raider 3), for a sun and for a fade below 1.
double LightShare(const LightValues& light, int kind);

// The fields the object page edits: intensity and fade (both copies in Tomb Raider 2), and the
// colour where the kind has one. The intensity is stored in the field's width (its low 16 or 32
// bits). Intensity and fade are refused (false, nothing written) for a sun; the colour for a kind
// without one.
bool SetLightTailIntensity(uint8_t* tail, int kind, int64_t intensity);
bool SetLightTailFade(uint8_t* tail, int kind, uint32_t fade);
bool SetLightTailColour(uint8_t* tail, int kind, const std::array<uint8_t, 3>& colour);

// The tail of a new light: white, a point light, with this intensity and fade.
std::array<uint8_t, kMaxLightTailBytes> NewLightTail(int kind, uint16_t intensity, uint32_t fade);

// The second light word of a 12-byte vertex whose first word is `lighting` and whose colour is
// `colour15`; 0xFFFF (never written) for kinds without one.
uint16_t SecondLightWord(int kind, int16_t lighting, uint16_t colour15);

}  // namespace vm
