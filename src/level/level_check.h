#pragma once
// Checks that every reference a game follows in a level points at something that exists: face and
// sprite vertices and textures, portal, sector and alternate rooms, every floor-data list walked to its end
// (portals, slopes, triggers with each action's item, camera, flip map, track, effect or secret),
// box indices, overlap lists, zones and the rules boxes keep (box_rules.h), item types and their places inside their rooms, room static
// meshes, and the rooms of cameras. Rooms, sectors, items and cameras are named the way the editor
// and the script count them: from 1, sectors by column and row.
#include <array>
#include <cstddef>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "level/box_rules.h"
#include "level/level.h"

namespace vm {

// What a problem of the level check is of, and where it lies, for a list that jumps there.
struct LevelCheckPlace {
    enum Kind : uint8_t {
        kOther,
        kMissingItem,    // a trigger's item or look-at action names an item the level does not have
        kMissingCamera,  // a camera or current action names a camera the level does not have
        kMissingType,    // an item's type is neither a model nor a sprite of the level
    };
    Kind kind = kOther;
    int room = 0;  // from 1; 0 not known
    int column = 0, row = 0;
    int item = 0;  // from 1: the item named (kMissingItem) or the item at fault (kMissingType)
};

struct LevelCheck {
    static constexpr std::size_t kKeep = 50;  // problems kept as text; the rest are only counted
    std::vector<std::string> problems;
    std::vector<LevelCheckPlace> places;  // one for each of problems
    std::size_t total = 0;
    BoxRuleCounts boxes;  // what the box rules looked at, and their problems (counted in total)
    // Linked boxes whose shared edge is closed in part (boxes.closed_edges of them): the games'
    // own levels have a few, so they are told apart from the problems; a build refuses them.
    std::vector<std::string> closed_edges;
    bool ok() const { return total == 0; }
};

// Checks the tables in the form the level's kind writes (vertices, boxes and items).
LevelCheck CheckLevel(const TrLevel& level);

// What the games accept in a trigger action's operand, per level kind.
struct ActionLimits {
    int flip_maps;   // flip-map actions index a table of this many
    int tracks;      // sound tracks
    int effects;     // effect routines
    int secrets;     // secret bits
};
ActionLimits ActionLimitsOf(int kind);
// How many operand values the games take for `action` (ActionLimitsOf for flip maps, tracks,
// effects and secrets; the word's 1024 for the rest).
int ActionOperandCount(int kind, int action);

// Whether a moveable model or a sprite sequence of this id is in the level: what an item's type
// must name.
bool LevelHasItemType(const TrLevel& level, int type);
// Whether a static mesh of this id is in the level: what a room static mesh must name.
bool LevelHasStaticMesh(const TrLevel& level, int id);
// A static mesh of the level's table: its id, the mesh it draws, its visibility and collision
// boxes (minimum x, maximum x, minimum y, maximum y, minimum z, maximum z in level units, not
// turned) and its flags.
struct StaticMeshInfo {
    uint32_t id = 0;
    uint16_t mesh = 0;
    std::array<int16_t, 6> visibility{};
    std::array<int16_t, 6> collision{};
    uint16_t flags = 0;
};
// The table's entry of static mesh `id`, null when the level has none.
std::optional<StaticMeshInfo> FindStaticMesh(const TrLevel& level, int id);
// Every static mesh of the level, in its table's order.
std::vector<StaticMeshInfo> StaticMeshes(const TrLevel& level);
// Whether the level's sound map gives sound `number` a sample (its sound details): what a sound
// source must name.
bool LevelHasSound(const TrLevel& level, int number);

}  // namespace vm
