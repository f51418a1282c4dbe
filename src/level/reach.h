#pragma once
// "Can it reach?": whether a creature standing on one sector finds its way to another, by the
// rules the games' creatures search their boxes with, and where and why the way breaks.
#include <string>
#include <vector>

#include "level/boxes.h"
#include "level/level.h"

namespace vm {

// How a class of creature walks: the highest step up and the deepest drop between two boxes
// (world units, a click = 256), whether it flies or swims (the fly zones), and whether it keeps
// out of blockable (door) boxes altogether.
struct CreatureClass {
    int step = 256;
    int drop = -256;
    bool fly = false;
    bool avoids_blockable = false;
    std::string name;  // "default ground creature", "Wolf", ...
};

// Whether box b is a door's blockable box (closed while the door is shut).
bool BoxBlockable(const TrLevel& level, int b);

// The class every creature of the kind has unless its type says otherwise.
CreatureClass DefaultCreatureClass(int kind);
// The class of a creature type of the kind (the type's number in the kind's item types).
CreatureClass CreatureClassOfType(int kind, int type, const std::string& name);
// The zone array a creature of the class follows, normal or flipped.
int ZoneArrayOf(int kind, const CreatureClass& c, bool flipped);

// A sector of a room by its grid place, all 0-based: column along x, row along z.
struct GridSector {
    int room = 0, column = 0, row = 0;
};

enum class ReachBreak {
    kNone,       // reachable
    kNoSector,   // the place lies outside its room's grid, or the room does not exist
    kNoBox,      // the sector carries no box (a wall, or no floor creatures stand on)
    kStep,       // a step up higher, or a drop deeper, than the creature takes
    kZone,       // the boxes lie in different zones of the creature's array (or no overlap joins them)
    kDoorBox,    // the way leads through a blockable box, closed while its door is shut
    kWater,      // the way leads from dry floor into water or out of it
};
const char* ReachBreakName(ReachBreak b);  // "step", "zone", ...

struct ReachResult {
    bool reachable = false;
    ReachBreak reason = ReachBreak::kNone;
    int from_box = -1, to_box = -1;
    int zone_array = 0;
    int from_zone = 0, to_zone = 0;
    // Reachable: the boxes from the start to the goal. Not reachable: the boxes of the way that
    // breaks least, from the start up to the box before the break (empty when there is none).
    std::vector<int> path;
    // Where it breaks: the move from box break_from into box break_to.
    int break_from = -1, break_to = -1;
    int clicks = 0;  // kStep: the height of the move in clicks, up positive, down negative
    // Where the creature stands in a room with an alternate, in the flipped state: its room.
    int from_room = -1, to_room = -1;
};

// The way from `from` to `to` for a creature of the class, in the normal or the flipped state.
// Door boxes count as closed (doors start shut); a creature that avoids blockable boxes never
// enters them.
ReachResult FindReach(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                      bool flipped);
// The same from each of `starts` to one goal: the searches run from the goal, so they are shared.
std::vector<ReachResult> FindReachFrom(const TrLevel& level, const std::vector<GridSector>& starts, GridSector to,
                                       const CreatureClass& creature, bool flipped);

// Why the way breaks, in a sentence ("" when it does not).
std::string ReachReasonText(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                            const ReachResult& r);
// The text lines of a result: "reachable" or "unreachable", the boxes of the way, the reason.
std::string ReachText(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                      bool flipped, const ReachResult& r);
// The same as one JSON object.
std::string ReachJson(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                      bool flipped, const ReachResult& r);

}  // namespace vm
