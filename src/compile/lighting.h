#pragma once
// Vertex lighting from room lights: each vertex gets its faces' own light (the flat values the
// builder sets per sector, the room's ambient unless changed) plus every light of its room,
// falling off with distance to nothing at the light's fade distance and weighted by how the face
// turns to the light; optionally with hard shadows cast by the room's own faces. Shared by the
// build (level rooms and their light records), the 3D view and the render of the CLI.
//
// Units as the games read them (OpenLara, src/format.h): a Tomb Raider 1, Unfinished Business
// and 2 vertex light runs 0 (bright) to 8191 (dark); a light's intensity runs 0 (none) to 8191
// (full), its fade is a distance in level units. Tomb Raider 3 vertices carry a 15-bit colour
// (5 bits each of red, green and blue, 31 bright) and its lights a colour. The light records and
// the vertices' second light word follow level/light_records.h.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "level/level.h"
#include "objects/objects.h"

namespace vm {

// A point light in absolute level coordinates (y downwards). intensity 0..1, colour 0..1.
struct PointLight {
    double x = 0, y = 0, z = 0;
    double intensity = 0;
    double fade = 0;  // where it ends, level units (LightReach: 4 times the record's fade in Tomb Raider 3)
    double r = 1, g = 1, b = 1;
    bool own_room = false;  // lights its own room only, never through a portal
};

// Brightness per channel, 0 (black) .. 1 (full).
struct LightColour {
    double r = 0, g = 0, b = 0;
};

struct LightingOptions {
    bool shadows = false;  // a face point hidden from a light by a face of the room gets none of it
    // A light also lights the faces of the rooms its room's portals open on, where the line from
    // the face to the light passes through the portal (out to the light's fade).
    bool through_portals = false;
    // Ambient occlusion, 0 (off) .. 1: a vertex darkens by this share of how closed its
    // surroundings within a block are (rays over the half space its faces turn to), lights and
    // flat values alike. Off, rooms light exactly as without it.
    double occlusion = 0;
};

// The largest vertex light value of Tomb Raider 1, Unfinished Business and 2 (darkest).
constexpr int kDarkestVertex = 8191;

// Brightness of a flat light value 0..31 (larger is darker) as the room compiler stores it, in
// the high byte of the vertex light word.
double FlatBrightness(int light);
// A vertex light word (larger is darker) from a brightness.
int16_t VertexLightWord(double brightness);
// A Tomb Raider 3 vertex colour from a brightness per channel.
uint16_t VertexColour15(const LightColour& c);

// The light a vertex is given from the brightness of its faces' flat light values and what the
// lights add at it: the one rule of the build's vertices and the view's preview.
struct VertexLight {
    int16_t word = 0;        // Tomb Raider 1, UB and 2: 0 bright .. 8191 dark
    uint16_t colour15 = 0;   // Tomb Raider 3: 5 bits each of red, green, blue
};
VertexLight LitVertex(double flat_brightness, const LightColour& added);

// How bright the game draws a texel under a vertex light, per channel: 1 leaves the texture as
// painted, 2 (the most) doubles it. Tomb Raider 1, UB and 2 take the word as 2 (255 - word / 32)
// / 255, a word beyond 0x1FFF fully lit; Tomb Raider 3 twice its colour widened to 8 bits
// (OpenLara: format.h room vertices, mesh.h room faces, compose.glsl's doubled diffuse).
LightColour GameBrightness(int kind, const VertexLight& v);

// The lights of a level room's light records, in the layout of the level's kind. Records that
// light nothing (no intensity or fade, a dark light, a Tomb Raider 3 sun) are left out.
std::vector<PointLight> LightsOfRoom(const TrRoom& room, int kind);
// A light object of the objects model at absolute level coordinates (its room's origin given).
PointLight LightOfObject(const LevelObject& light, int kind, const RoomOrigin& origin);

// What the lights add at point p of a face whose front turns to unit normal n (both in absolute
// level coordinates), without shadows.
LightColour LightsAt(const std::vector<PointLight>& lights, const double p[3], const double n[3]);

// Lights the vertices of a level room from its light records: each vertex's brightness is its
// stored flat light plus the mean of what the lights add at it over the faces that use it. Writes
// the light words (and for Tomb Raider 2 the second light, for Tomb Raider 3 the colour) of both
// vertex forms. A room without lights is left exactly as it is; returns whether it was lit.
bool LightRoom(TrRoom& room, int kind, const LightingOptions& options = {});

struct LightingSummary {
    int rooms_lit = 0;
    double milliseconds = 0;
};
// LightRoom on every room of the level; with through_portals each room also takes the lights of
// the rooms its portals open on, through those portals (with shadows, the faces of either room
// may hide them), but not those a room's own_room_lights keeps to it.
LightingSummary LightLevel(TrLevel& level, const LightingOptions& options = {});

// The vertex light the build gives the faces of a project room, by place, for a preview that
// draws the room's faces itself.
struct VertexPlace {
    int64_t x = 0, y = 0, z = 0;  // absolute level units, y downwards
    bool operator==(const VertexPlace&) const = default;
};
struct VertexPlaceHash {
    std::size_t operator()(const VertexPlace& p) const {
        return std::size_t(uint64_t(p.x) * 0x9E3779B97F4A7C15ull ^ uint64_t(p.y) * 0xC2B2AE3D27D4EB4Full ^
                           uint64_t(p.z) * 0x165667B19E3779F9ull);
    }
};
struct RoomVertexLights {
    bool compiled = false;  // false: the room does not compile (a build would refuse it)
    int kind = 0;
    std::unordered_map<VertexPlace, VertexLight, VertexPlaceHash> at;
    // The vertex at a corner of the room's grid (y the grid's height), null where the built room
    // has none. The build lays the faces on the floor side one unit above the grid's heights
    // (y - 1), those on the ceiling side on them.
    const VertexLight* Find(int64_t x, int64_t y, int64_t z, bool ceiling_side) const {
        const auto it = at.find({x, ceiling_side ? y : y - 1, z});
        return it == at.end() ? nullptr : &it->second;
    }
};
// Project room n (1-based) compiled and lit as the build compiles and lights it: its own light
// objects and, with through_portals, those of the rooms its portal views open on (their faces
// compiled too where shadows need them); a room nothing lights gets the words of its faces'
// flat values, as it builds. kind: the level kind the build will have (the lights' layout).
RoomVertexLights ProjectRoomVertexLights(const EditorProject& project, const LevelObjects& objects, int n, int kind,
                                         const LightingOptions& options);

}  // namespace vm
