#include "level/reach.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace vm {
namespace {

constexpr uint16_t kBlockableBit = 0x8000;  // in a box's overlap index

struct Special {
    int type;
    int step, drop;
    bool fly, avoids;
};

// The creature classes the games give by type when a creature comes to life (LOT setup):
//  - Tomb Raider 1: step 256, drop -256; bat, crocodile in water, fish fly (step/drop 20 walls);
//    wolf, lion, lioness, puma drop -1024; ape 512/-1024; T-rex, winged mutant (warrior 1) and
//    centaur keep out of blockable boxes (TRX src/tr1/game/lot.c:102-136).
//  - Tomb Raider 2: step 256, drop -512; shark, barracuda, diver, jellyfish, crow, eagle fly,
//    the shark keeping out of blockable boxes; rig workers 3 and 4 and the yeti 1024/-1024;
//    spider and armed snowmobile 512/-1024; the dinosaur keeps out of blockable boxes (TRX
//    src/tr2/game/lot.c:119-164).
//  - Tomb Raider 3: step 256, drop -512; diver, killer whale, vulture, crow, crocodile fly, the
//    whale keeping out of blockable boxes; lizard man, punk, monkey, MP, Willard 1024/-1024;
//    Sophia Lee 1024/-768; Shiva and the T-rex keep out of blockable boxes (tomb3
//    game/lot.cpp:292-340).
constexpr int kFar = 20 * 1024;
constexpr Special kTr1[] = {
    {9, kFar, -kFar, true, false},  {11, kFar, -kFar, true, false}, {26, kFar, -kFar, true, false},
    {18, 256, -256, false, true},   {20, 256, -256, false, true},   {23, 256, -256, false, true},
    {7, 256, -1024, false, false},  {12, 256, -1024, false, false}, {13, 256, -1024, false, false},
    {14, 256, -1024, false, false}, {15, 512, -1024, false, false},
};
constexpr Special kTr2[] = {
    {25, kFar, -kFar, true, true},     {28, kFar, -kFar, true, false},   {29, kFar, -kFar, true, false},
    {35, kFar, -kFar, true, false},    {38, kFar, -kFar, true, false},   {47, kFar, -kFar, true, false},
    {32, 1024, -1024, false, false},   {33, 1024, -1024, false, false},  {45, 1024, -1024, false, false},
    {36, 512, -1024, false, false},    {51, 512, -1024, false, false},   {214, 256, -512, false, true},
};
constexpr Special kTr3[] = {
    {26, kFar, -kFar, true, false},   {25, kFar, -kFar, true, true},    {29, kFar, -kFar, true, false},
    {27, kFar, -kFar, true, false},   {32, kFar, -kFar, true, false},   {35, 1024, -1024, false, false},
    {53, 1024, -1024, false, false},  {71, 1024, -1024, false, false},  {60, 1024, -1024, false, false},
    {43, 1024, -1024, false, false},  {57, 1024, -768, false, false},   {70, 256, -512, false, true},
    {287, 256, -512, false, true},
};

int BoxFloor(const TrLevel& level, int b) { return BoxFloorOf(level, b); }

std::string Clicks(int units) {
    const int c = units / 256;
    return std::to_string(c) + (c == 1 ? " click" : " clicks");
}

std::string ZoneArrayName(int array) {
    static const char* const kNames[] = {"ground zone 1", "ground zone 2", "ground zone 3", "ground zone 4", "fly zone"};
    const bool flipped = array >= kAltGroundZone1;
    return std::string(flipped ? "flipped " : "") + kNames[array - (flipped ? kAltGroundZone1 : 0)];
}

}  // namespace

bool BoxBlockable(const TrLevel& level, int b) {
    const int16_t index = level.kind >= kKindTr2 ? level.boxes8[std::size_t(b)].overlap_index
                                                 : level.boxes20[std::size_t(b)].overlap_index;
    return (uint16_t(index) & kBlockableBit) != 0;
}

CreatureClass DefaultCreatureClass(int kind) {
    CreatureClass c;
    c.step = 256;
    c.drop = kind >= kKindTr2 ? -512 : -256;
    c.name = "default ground creature";
    return c;
}

CreatureClass CreatureClassOfType(int kind, int type, const std::string& name) {
    CreatureClass c = DefaultCreatureClass(kind);
    c.name = name;
    const Special* first = kind >= kKindTr3 ? std::begin(kTr3) : kind >= kKindTr2 ? std::begin(kTr2) : std::begin(kTr1);
    const Special* last = kind >= kKindTr3 ? std::end(kTr3) : kind >= kKindTr2 ? std::end(kTr2) : std::end(kTr1);
    for (const Special* s = first; s != last; ++s)
        if (s->type == type) {
            c.step = s->step;
            c.drop = s->drop;
            c.fly = s->fly;
            c.avoids_blockable = s->avoids;
        }
    return c;
}

int ZoneArrayOf(int kind, const CreatureClass& c, bool flipped) {
    // Tomb Raider 1: fly ? fly : step == 256 ? ground 1 : ground 2 (TRX tr1/game/box.c:12-19);
    // Tomb Raider 2 and 3: ground[step / 256 - 1] (TRX tr2/game/box.h:8; tomb3 game/box.cpp:196-199).
    int array = kGroundZone1;
    if (c.fly) array = kFlyZone;
    else if (kind >= kKindTr2) array = kGroundZone1 + std::clamp(c.step / 256 - 1, 0, 3);
    else array = c.step <= 256 ? kGroundZone1 : kGroundZone2;
    return array + (flipped ? kAltGroundZone1 - kGroundZone1 : 0);
}

const char* ReachBreakName(ReachBreak b) {
    switch (b) {
        case ReachBreak::kNone: return "none";
        case ReachBreak::kNoSector: return "no sector";
        case ReachBreak::kNoBox: return "no box";
        case ReachBreak::kStep: return "step";
        case ReachBreak::kZone: return "zone";
        case ReachBreak::kDoorBox: return "door box";
        case ReachBreak::kWater: return "water";
    }
    return "none";
}

ReachResult FindReach(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                      bool flipped) {
    return FindReachFrom(level, {from}, to, creature, flipped)[0];
}

std::vector<ReachResult> FindReachFrom(const TrLevel& level, const std::vector<GridSector>& starts, GridSector to,
                                       const CreatureClass& creature, bool flipped) {
    std::vector<ReachResult> results(starts.size());
    ReachResult goal;  // the goal's half of every result
    ReachResult& r = goal;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    r.zone_array = ZoneArrayOf(level.kind, creature, flipped);
    const FlipRooms flips = ReadFlipRooms(level);
    // The box under a place; in the flipped state a room with an alternate stands for it.
    auto box_at = [&](GridSector g, int& room, ReachBreak& why) {
        if (g.room < 0 || g.room >= rooms) {
            why = ReachBreak::kNoSector;
            return -1;
        }
        room = flipped ? flips.in_place[std::size_t(g.room)] : g.room;
        const TrRoom& rm = level.rooms[std::size_t(room)];
        if (g.column < 0 || g.row < 0 || g.column >= rm.num_x_sectors || g.row >= rm.num_z_sectors ||
            g.column * rm.num_z_sectors + g.row >= kMaxRoomSectors) {
            why = ReachBreak::kNoSector;
            return -1;
        }
        const int b = SectorBoxNumber(level, rm.sectors[std::size_t(g.column * rm.num_z_sectors + g.row)]);
        if (b < 0 || b >= boxes) {
            why = ReachBreak::kNoBox;
            return -1;
        }
        return b;
    };
    ReachBreak why_to = ReachBreak::kNone;
    r.to_box = box_at(to, r.to_room, why_to);
    std::vector<ReachBreak> why_from(starts.size(), ReachBreak::kNone);
    bool any_start = false;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ReachResult& one = results[i];
        one.zone_array = r.zone_array;
        one.to_box = r.to_box;
        one.to_room = r.to_room;
        one.from_box = box_at(starts[i], one.from_room, why_from[i]);
        if (one.from_box < 0 || r.to_box < 0)
            // A place that is not there before a sector without a box.
            one.reason = why_from[i] == ReachBreak::kNoSector || why_to == ReachBreak::kNoSector ? ReachBreak::kNoSector
                                                                                                  : ReachBreak::kNoBox;
        else
            any_start = true;
    }
    if (!any_start) return results;
    const bool zoned = r.zone_array < kZoneArrays && std::size_t(boxes) <= level.zones[std::size_t(r.zone_array)].size() &&
                       level.num_zone_boxes >= uint32_t(boxes);
    auto zone = [&](int b) { return zoned ? int(level.zones[std::size_t(r.zone_array)][std::size_t(b)]) : 0; };
    r.to_zone = zone(r.to_box);
    // Tomb Raider 3's fliers and swimmers do not look at zones (tomb3 game/box.cpp:120-130, 190-194).
    const bool uses_zones = zoned && !(creature.fly && level.kind == kKindTr3);
    const std::vector<int> home = BoxHomeRooms(level);
    auto water = [&](int b) {
        const int room = home[std::size_t(b)];
        return room >= 0 && (level.rooms[std::size_t(room)].flags & 0x01) != 0;
    };
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(boxes));
    for (int b = 0; b < boxes; ++b) lists[std::size_t(b)] = OverlapList(level, b);

    // What stops a creature moving from box a into box b (the next box towards the goal), as the
    // search the games run from the goal's box outwards skips a neighbour: one of another zone
    // than the goal's; one whose floor lies higher above the box searched from than the step or
    // lower than the drop (change = floor[a] - floor[b], y grows downwards); a blocked box, and
    // for big creatures every blockable one (TRX tr1/game/box.c:39-73, tr2/game/box.c). Zones
    // keep water boxes apart from dry ones, as a ground creature in water drowns (TRX
    // tr2/game/creature.c:618-623).
    auto stop = [&](int a, int b, bool with_zones) {
        const bool wet = water(a) != water(b);
        if (wet && !creature.fly) return ReachBreak::kWater;
        if (BoxBlockable(level, b) && b != r.to_box) return ReachBreak::kDoorBox;
        const int change = BoxFloor(level, a) - BoxFloor(level, b);
        if (change > creature.step || change < creature.drop) return ReachBreak::kStep;
        if (with_zones && uses_zones && zone(b) != r.to_zone) return wet ? ReachBreak::kWater : ReachBreak::kZone;
        return ReachBreak::kNone;
    };
    // From the goal outwards over its overlap lists, as the games search: `toward[a]` is the box
    // a creature in a moves into next. The first search keeps every rule; where it does not reach
    // the start, the second counts the moves that break a step, a door or water (zones follow
    // from them) and finds the way that breaks the fewest, to say where it breaks.
    constexpr int kNever = std::numeric_limits<int>::max();
    std::vector<int> cost(static_cast<std::size_t>(boxes)), toward(static_cast<std::size_t>(boxes));
    auto search = [&](bool strict) {
        std::fill(cost.begin(), cost.end(), kNever);
        std::fill(toward.begin(), toward.end(), -1);
        std::deque<int> queue{r.to_box};
        cost[std::size_t(r.to_box)] = 0;
        while (!queue.empty()) {
            const int cur = queue.front();
            queue.pop_front();
            for (int nb : lists[std::size_t(cur)]) {
                if (nb < 0 || nb >= boxes || nb == cur) continue;
                const bool broken = stop(nb, cur, strict) != ReachBreak::kNone;
                if (broken && strict) continue;
                const int c = cost[std::size_t(cur)] + (broken ? 1 : 0);
                if (c >= cost[std::size_t(nb)]) continue;
                cost[std::size_t(nb)] = c;
                toward[std::size_t(nb)] = cur;
                if (broken) queue.push_back(nb);
                else queue.push_front(nb);
            }
        }
    };
    auto way_from = [&](int from_box) {
        std::vector<int> way{from_box};
        if (cost[std::size_t(from_box)] != kNever)
            for (int b = from_box; b != r.to_box;) {
                b = toward[std::size_t(b)];
                way.push_back(b);
            }
        return way;
    };
    // Both searches start from the goal, so every start shares them: the strict one first, the
    // other only when some start is not reached.
    search(true);
    bool loose_needed = false;
    for (ReachResult& one : results) {
        if (one.from_box < 0) continue;
        one.from_zone = zone(one.from_box);
        one.to_zone = r.to_zone;
        // A creature follows only while its box lies in the goal's zone (TRX tr1/game/creature.c:60-66).
        const bool same_zone = !uses_zones || one.from_zone == one.to_zone;
        if (same_zone && cost[std::size_t(one.from_box)] == 0) {
            one.reachable = true;
            one.path = way_from(one.from_box);
        } else {
            loose_needed = true;
        }
    }
    if (!loose_needed) return results;
    search(false);
    for (ReachResult& one : results) {
        if (one.from_box < 0 || one.reachable) continue;
        const std::vector<int> way = way_from(one.from_box);
        one.reason = ReachBreak::kZone;
        one.path = {one.from_box};
        if (way.back() != r.to_box) continue;  // no overlaps join the two boxes at all
        bool broken = false;
        for (std::size_t i = 0; i + 1 < way.size() && !broken; ++i) {
            const ReachBreak s = stop(way[i], way[i + 1], false);
            if (s == ReachBreak::kNone) continue;
            one.reason = s;
            one.break_from = way[i];
            one.break_to = way[i + 1];
            // Up positive: the floor value falls as the floor rises.
            one.clicks = (BoxFloor(level, way[i]) - BoxFloor(level, way[i + 1])) / 256;
            one.path.assign(way.begin(), way.begin() + std::ptrdiff_t(i) + 1);
            broken = true;
        }
        if (broken) continue;
        // Every move holds, but the zones part the boxes: where a flier's or swimmer's way crosses
        // between water and dry floor, which its zones keep apart, that is where.
        for (std::size_t i = 0; i + 1 < way.size(); ++i)
            if (water(way[i]) != water(way[i + 1])) {
                one.reason = ReachBreak::kWater;
                one.break_from = way[i];
                one.break_to = way[i + 1];
                one.path.assign(way.begin(), way.begin() + std::ptrdiff_t(i) + 1);
                break;
            }
    }
    return results;
}

namespace {

std::string Place(const GridSector& g) {
    return "room " + std::to_string(g.room + 1) + ", column " + std::to_string(g.column + 1) + ", row " +
           std::to_string(g.row + 1);
}

std::string ClassText(const CreatureClass& c) {
    if (c.fly) return c.name + " (flies or swims" + std::string(c.avoids_blockable ? ", keeps out of door boxes)" : ")");
    return c.name + " (steps up " + Clicks(c.step) + ", drops " + Clicks(-c.drop) +
           (c.avoids_blockable ? ", keeps out of door boxes)" : ")");
}

}  // namespace

std::string ReachReasonText(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& c,
                            const ReachResult& r) {
    const std::string a = "box " + std::to_string(r.break_from), b = "box " + std::to_string(r.break_to);
    switch (r.reason) {
        case ReachBreak::kNone: return "";
        case ReachBreak::kNoSector: {
            auto there = [&](GridSector g) {
                if (g.room < 0 || g.room >= level.num_rooms) return false;
                const TrRoom& rm = level.rooms[std::size_t(g.room)];
                return g.column < rm.num_x_sectors && g.row < rm.num_z_sectors;
            };
            const GridSector& g = there(from) ? to : from;
            if (g.room < 0 || g.room >= level.num_rooms) return "there is no room " + std::to_string(g.room + 1);
            return "room " + std::to_string(g.room + 1) + " has no sector at column " + std::to_string(g.column + 1) +
                   ", row " + std::to_string(g.row + 1);
        }
        case ReachBreak::kNoBox:
            return Place(r.from_box < 0 ? from : to) + " carries no box: a wall, or no floor a creature stands on";
        case ReachBreak::kStep:
            if (r.clicks > 0)
                return "a step of " + Clicks(r.clicks * 256) + " up from " + a + " into " + b + ": the creature steps up at most " +
                       Clicks(c.step);
            return "a drop of " + Clicks(-r.clicks * 256) + " from " + a + " into " + b + ": the creature drops at most " +
                   Clicks(-c.drop);
        case ReachBreak::kZone:
            if (r.break_to < 0)
                return "box " + std::to_string(r.from_box) + " and box " + std::to_string(r.to_box) +
                       " lie in different zones of the " + ZoneArrayName(r.zone_array) + " (" + std::to_string(r.from_zone) +
                       " and " + std::to_string(r.to_zone) + "): no overlaps join them within the creature's steps";
            return "the move from " + a + " into " + b + " leaves zone " + std::to_string(r.to_zone) + " of the " +
                   ZoneArrayName(r.zone_array);
        case ReachBreak::kDoorBox:
            return b + " is a door's blockable box" +
                   std::string(c.avoids_blockable ? ", which the creature never enters"
                                                  : ", closed while the door is shut (the way holds while it is open)");
        case ReachBreak::kWater:
            return "the move from " + a + " into " + b + " leads between dry floor and water, which " +
                   std::string(c.fly ? "the creature's zones keep apart" : "a ground creature never crosses (in water it drowns)");
    }
    return "";
}

namespace {

std::string Boxes(const std::vector<int>& path, const char* sep) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) out += (i ? sep : "") + std::to_string(path[i]);
    return out;
}

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

}  // namespace

std::string ReachText(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                      bool flipped, const ReachResult& r) {
    std::string out = r.reachable ? "reachable\n" : "unreachable\n";
    out += "creature: " + ClassText(creature) + ", " + ZoneArrayName(r.zone_array) + "\n";
    auto end = [&](const char* label, GridSector g, int box, int zone, int room) {
        out += std::string(label) + Place(g);
        if (flipped && room >= 0 && room != g.room) out += " (flipped: room " + std::to_string(room + 1) + ")";
        if (box >= 0)
            out += ": box " + std::to_string(box) + " (floor " + std::to_string(BoxFloorOf(level, box)) + ", zone " +
                   std::to_string(zone) + ")";
        out += "\n";
    };
    end("from: ", from, r.from_box, r.from_zone, r.from_room);
    end("to: ", to, r.to_box, r.to_zone, r.to_room);
    if (!r.path.empty()) out += std::string(r.reachable ? "path: " : "path until it breaks: ") + Boxes(r.path, " -> ") + "\n";
    if (!r.reachable) out += "reason: " + ReachReasonText(level, from, to, creature, r) + "\n";
    return out;
}

std::string ReachJson(const TrLevel& level, GridSector from, GridSector to, const CreatureClass& creature,
                      bool flipped, const ReachResult& r) {
    auto place = [&](GridSector g, int box, int zone, int room) {
        return "{\"room\": " + std::to_string(g.room + 1) + ", \"column\": " + std::to_string(g.column + 1) +
               ", \"row\": " + std::to_string(g.row + 1) + ", \"level_room\": " + std::to_string(room + 1) +
               ", \"box\": " + std::to_string(box) + ", \"zone\": " + std::to_string(zone) + "}";
    };
    std::string out = "{\"reachable\": " + std::string(r.reachable ? "true" : "false");
    out += ", \"reason\": " + JsonText(ReachBreakName(r.reason));
    out += ", \"text\": " + JsonText(ReachReasonText(level, from, to, creature, r));
    out += ", \"creature\": {\"name\": " + JsonText(creature.name) + ", \"step\": " + std::to_string(creature.step) +
           ", \"drop\": " + std::to_string(creature.drop) + ", \"fly\": " + (creature.fly ? "true" : "false") +
           ", \"avoids_blockable\": " + (creature.avoids_blockable ? "true" : "false") + "}";
    out += ", \"flipped\": " + std::string(flipped ? "true" : "false");
    out += ", \"zone_array\": " + JsonText(ZoneArrayName(r.zone_array));
    out += ", \"from\": " + place(from, r.from_box, r.from_zone, r.from_room);
    out += ", \"to\": " + place(to, r.to_box, r.to_zone, r.to_room);
    out += ", \"path\": [" + Boxes(r.path, ", ") + "]";
    if (r.break_to >= 0)
        out += ", \"break\": {\"from\": " + std::to_string(r.break_from) + ", \"to\": " + std::to_string(r.break_to) +
               ", \"clicks\": " + std::to_string(r.clicks) + "}";
    else
        out += ", \"break\": null";
    return out + "}\n";
}

}  // namespace vm
