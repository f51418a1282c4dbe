#pragma once
// src/plan: the level seen from above — every room at once, its floors, links, objects and
// triggers, the boxes and zones of the level built in memory, the way a creature would take —
// drawn by a small rasteriser of its own, so that the editor's plan panel and `vaultmason-cli
// map` show the same picture without GL.
//
// The plan model: rooms as rectangles of sectors in world sectors (x along columns, z along
// rows, one unit a sector of 1024 level units), each sector's floor height, its links and
// triggers, and the objects as symbols; the room under a point, and the sector and the object.
#include <cstdint>
#include <string>
#include <vector>

#include "level/level.h"
#include "objects/object_names.h"
#include "objects/objects.h"
#include "project/model.h"

namespace vm::plan {

// What leads out of a sector (bits).
enum LinkBits : uint8_t {
    kLinkSide = 1,   // a passage into the room beside
    kLinkBelow = 2,  // an opening into the room below
    kLinkAbove = 4,  // an opening into the room above
};

struct PlanCell {
    bool wall = true;      // no room to stand between floor and ceiling
    uint8_t links = 0;     // LinkBits
    bool trigger = false;  // the sector carries a trigger
    int16_t floor = 0;     // world height of the floor's highest point in clicks, upwards
};

struct PlanRoom {
    int number = 0;          // 1-based
    int64_t x0 = 0, z0 = 0;  // the world sector of column 1, row 1
    int nx = 0, nz = 0;      // columns (x) and rows (z)
    int bottom = 0, top = 0; // world heights of the room's bottom and top in clicks, upwards
    bool water = false;
    bool sky = false, wind = false, swamp = false;  // outside under the sky, wind, swamp
    // Not drawn unless current: an alternate room while the level is shown as it starts, or a
    // room whose alternate stands in its place while it is shown flipped.
    bool hidden = false;
    int partner = 0;  // the other room of its flipmap pair (its alternate or its base), 0 none
    bool base = false;  // the pair's base room: the one that names its alternate
    std::string name;        // UTF-8; empty for none
    std::vector<PlanCell> cells;  // by sector: column * nz + row, both 0-based

    const PlanCell& At(int column, int row) const { return cells[std::size_t(column) * std::size_t(nz) + std::size_t(row)]; }
    bool Contains(double x, double z) const { return x >= double(x0) && x < double(x0 + nx) && z >= double(z0) && z < double(z0 + nz); }
};

enum class SymbolKind : uint8_t { Item, Light, Camera, Static, Sound };

struct PlanSymbol {
    SymbolKind kind = SymbolKind::Item;
    ObjectCategory category = ObjectCategory::Other;
    double x = 0, z = 0;  // world sectors
    int16_t angle = 0;    // items: 65536 = a full turn, 0 facing +z
    int room = 0;         // 1-based
    int object = -1;      // the index in the objects list (the project's), -1 for a level's own
    int type = 0;
};

struct PlanModel {
    int kind = 0;                     // level kind of the objects' types (0: none known)
    std::vector<PlanRoom> rooms;      // in room order
    std::vector<int> order;           // drawing order (indices into rooms): the top of the plan last
    std::vector<PlanSymbol> symbols;  // in the objects' order
    int current_room = 0;             // 1-based, 0 for none
    int low = 0, high = 0;            // the lowest and highest floor of any open sector, clicks
    double min_x = 0, min_z = 0, max_x = 0, max_z = 0;  // what the rooms cover
    bool Empty() const { return rooms.empty(); }
};

// The plan of the project's rooms with the objects (none when null) and their sectors' triggers;
// `flipped`: the level as it is after the map flips, each room's alternate in its place (else the
// alternates are the hidden ones).
PlanModel PlanOfProject(const EditorProject& project, const LevelObjects* objects, bool flipped = false);
// The plan of a level file's rooms and items (a level the games made, or a built one); its
// alternate rooms as PlanOfProject's.
PlanModel PlanOfLevel(const TrLevel& level, bool flipped = false);

// Makes `room` (1-based, 0 none) the current room, drawn over every other.
void SetCurrentRoom(PlanModel& model, int room);
// Whether room `room` (1-based) is drawn: the current room is, the other room of its flipmap
// pair is not, the rest unless hidden.
bool RoomShown(const PlanModel& model, int room);
// Whether a symbol is drawn: its room is, or (an item, camera or sound source, which the games
// keep in both states) its room is a base room whose alternate is drawn in its place.
bool SymbolShown(const PlanModel& model, const PlanSymbol& symbol);

// What lies under a world point: the room drawn on top there (the current room wins), and its
// sector; room 0 for none.
struct PlanHit {
    int room = 0;               // 1-based
    int column = 0, row = 0;    // 1-based within the room
};
PlanHit HitTest(const PlanModel& model, double x, double z);
// The symbol nearest to a world point within `radius` world sectors, -1 for none.
int SymbolAt(const PlanModel& model, double x, double z, double radius);

}  // namespace vm::plan
