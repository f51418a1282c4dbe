#include "plan/plan_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "compile/build_objects.h"
#include "level/boxes.h"
#include "project/text.h"

namespace vm::plan {
namespace {

constexpr int kSectorUnits = 1024;
constexpr int kClick = 256;
constexpr int8_t kLevelWallFloor = -127;  // the floor byte of a level's wall sector

void Finish(PlanModel& m) {
    bool any_floor = false, any_room = false;
    for (const PlanRoom& r : m.rooms) {
        const double x0 = double(r.x0), z0 = double(r.z0), x1 = x0 + r.nx, z1 = z0 + r.nz;
        if (!any_room) {
            m.min_x = x0, m.min_z = z0, m.max_x = x1, m.max_z = z1;
            any_room = true;
        } else {
            m.min_x = std::min(m.min_x, x0), m.min_z = std::min(m.min_z, z0);
            m.max_x = std::max(m.max_x, x1), m.max_z = std::max(m.max_z, z1);
        }
        for (const PlanCell& c : r.cells) {
            if (c.wall) continue;
            if (!any_floor) m.low = m.high = c.floor;
            m.low = std::min<int>(m.low, c.floor);
            m.high = std::max<int>(m.high, c.floor);
            any_floor = true;
        }
    }
    SetCurrentRoom(m, m.current_room);
}

}  // namespace

PlanModel PlanOfProject(const EditorProject& project, const LevelObjects* objects, bool flipped) {
    PlanModel m;
    m.kind = objects ? objects->kind : 0;
    const int rooms = std::min<int>(project.room_count, kMaxRooms);
    m.rooms.reserve(std::size_t(rooms));
    for (int n = 1; n <= rooms; ++n) {
        const EditorRoom& src = project.room(n);
        PlanRoom r;
        r.number = n;
        r.x0 = src.pos_x;
        r.z0 = src.pos_z;
        const int sectors = std::min(src.sector_count(), kMaxSectors);
        r.nz = src.num_z_sectors;
        r.nx = r.nz > 0 ? std::min<int>(src.num_x_sectors, sectors / r.nz) : 0;
        r.bottom = int(src.pos_y) * 4;
        r.top = (int(src.pos_y) + int(src.height)) * 4;
        r.water = src.water != 0;
        r.sky = src.sky != 0;
        r.wind = src.wind != 0;
        r.swamp = src.swamp != 0;
        if (objects) {
            r.hidden = RoomInState(*objects, n, flipped) != n;
            const int alternate = AlternateOf(*objects, n);
            r.partner = alternate ? alternate : BaseOfAlternate(*objects, n);
            r.base = alternate != 0;
        }
        r.name = Cp1250ToUtf8(src.name.view());
        r.cells.resize(std::size_t(r.nx) * std::size_t(r.nz));
        for (int k = 0; k < int(r.cells.size()); ++k) {
            const TrSector& t = src.tr_sectors[k];
            PlanCell& c = r.cells[std::size_t(k)];
            c.wall = IsWallSector(src, k);
            c.floor = int16_t(r.bottom - SectorFloorY(src, k) / kClick);
            const bool side = src.sectors[k].portal_mark == 2;
            if (side && t.room_above != kNoRoom) c.links |= kLinkSide;
            if (t.room_below != kNoRoom) c.links |= kLinkBelow;
            if (!side && t.room_above != kNoRoom) c.links |= kLinkAbove;
        }
        m.rooms.push_back(std::move(r));
    }
    if (objects) {
        for (const SectorTriggers& s : objects->triggers) {
            if (s.triggers.empty() || s.room < 1 || s.room > rooms) continue;
            PlanRoom& r = m.rooms[std::size_t(s.room - 1)];
            if (s.column >= 1 && s.column <= r.nx && s.row >= 1 && s.row <= r.nz)
                r.cells[std::size_t(s.column - 1) * std::size_t(r.nz) + std::size_t(s.row - 1)].trigger = true;
        }
        for (std::size_t i = 0; i < objects->objects.size(); ++i) {
            const LevelObject& o = objects->objects[i];
            if (o.room < 1 || o.room > rooms) continue;  // a camera kept with a room the project lacks
            const EditorRoom& room = project.room(o.room);
            PlanSymbol s;
            switch (o.kind) {
                case ObjectKind::Item: s.kind = SymbolKind::Item; break;
                case ObjectKind::Light: s.kind = SymbolKind::Light; break;
                case ObjectKind::Camera: s.kind = SymbolKind::Camera; break;
                case ObjectKind::Static: s.kind = SymbolKind::Static; break;
                case ObjectKind::Sound: s.kind = SymbolKind::Sound; break;
            }
            s.category = o.kind == ObjectKind::Item ? CategoryOfType(objects->kind, o.type) : ObjectCategory::Other;
            s.x = double(room.pos_x) + double(o.x) / kSectorUnits;
            s.z = double(room.pos_z) + double(o.z) / kSectorUnits;
            s.angle = o.angle;
            s.room = o.room;
            s.object = int(i);
            s.type = o.type;
            m.symbols.push_back(s);
        }
    }
    m.current_room = project.current_room >= 1 && project.current_room <= rooms ? project.current_room : 0;
    Finish(m);
    return m;
}

PlanModel PlanOfLevel(const TrLevel& level, bool flipped) {
    PlanModel m;
    m.kind = level.kind;
    const int rooms = int(std::min<uint32_t>(level.num_rooms, kMaxRooms));
    for (int i = 0; i < rooms; ++i) {
        const TrRoom& src = level.rooms[std::size_t(i)];
        PlanRoom r;
        r.number = i + 1;
        // Rooms lie on whole sectors; floor division keeps a negative corner on its sector.
        r.x0 = int64_t(std::floor(double(src.x) / kSectorUnits));
        r.z0 = int64_t(std::floor(double(src.z) / kSectorUnits));
        r.nz = src.num_z_sectors;
        const int sectors = std::min<int>(int(src.num_z_sectors) * int(src.num_x_sectors), kMaxRoomSectors);
        r.nx = r.nz > 0 ? std::min<int>(src.num_x_sectors, sectors / r.nz) : 0;
        r.bottom = -src.y_bottom / kClick;
        r.top = -src.y_top / kClick;
        r.water = (src.flags & 1) != 0;
        r.sky = (src.flags & 0x08) != 0;
        r.wind = (src.flags & 0x20) != 0;
        r.swamp = (src.flags & 0x80) != 0;
        r.cells.resize(std::size_t(r.nx) * std::size_t(r.nz));
        for (int k = 0; k < int(r.cells.size()); ++k) {
            const TrSector& t = src.sectors[std::size_t(k)];
            PlanCell& c = r.cells[std::size_t(k)];
            // Level heights count clicks downwards.
            c.wall = t.floor == kLevelWallFloor || t.floor <= t.ceiling;
            c.floor = int16_t(-int(t.floor));
            if (ReadSectorFloorFacts(level, t).portal_room >= 0) c.links |= kLinkSide;
            if (t.room_below != kNoRoom) c.links |= kLinkBelow;
            if (t.room_above != kNoRoom) c.links |= kLinkAbove;
        }
        m.rooms.push_back(std::move(r));
    }
    // Flipmap pairs: the room that names its alternate is the base.
    for (int i = 0; i < rooms; ++i) {
        const int a = level.rooms[std::size_t(i)].alternate_room;
        if (a < 0 || a >= rooms || a == i) continue;
        PlanRoom& base = m.rooms[std::size_t(i)];
        PlanRoom& alt = m.rooms[std::size_t(a)];
        if (base.partner || alt.partner) continue;  // a room in two pairs keeps the first
        base.partner = a + 1, base.base = true, base.hidden = flipped;
        alt.partner = i + 1, alt.hidden = !flipped;
    }
    const uint32_t items = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < items; ++i) {
        const TrEntity24 e = LevelItem(level, i);
        if (e.room < 0 || e.room >= rooms) continue;
        PlanSymbol s;
        s.category = CategoryOfType(level.kind, e.type);
        s.x = double(e.x) / kSectorUnits;
        s.z = double(e.z) / kSectorUnits;
        s.angle = e.angle;
        s.room = e.room + 1;
        s.type = e.type;
        m.symbols.push_back(s);
    }
    // The first room stands out, as the state shown has it.
    m.current_room = rooms > 0 ? (flipped && m.rooms[0].base ? m.rooms[0].partner : 1) : 0;
    Finish(m);
    return m;
}

void SetCurrentRoom(PlanModel& m, int room) {
    m.current_room = room >= 1 && room <= int(m.rooms.size()) ? room : 0;
    m.order.clear();
    for (std::size_t i = 0; i < m.rooms.size(); ++i)
        if (RoomShown(m, int(i) + 1)) m.order.push_back(int(i));
    // Higher rooms cover lower ones; the current room covers all.
    std::stable_sort(m.order.begin(), m.order.end(), [&](int a, int b) {
        const bool ca = a + 1 == m.current_room, cb = b + 1 == m.current_room;
        if (ca != cb) return cb;
        return m.rooms[std::size_t(a)].bottom < m.rooms[std::size_t(b)].bottom;
    });
}

bool RoomShown(const PlanModel& m, int room) {
    if (room < 1 || room > int(m.rooms.size())) return false;
    if (room == m.current_room) return true;
    const PlanRoom& r = m.rooms[std::size_t(room - 1)];
    return (r.partner == 0 || r.partner != m.current_room) && !r.hidden;
}

bool SymbolShown(const PlanModel& m, const PlanSymbol& s) {
    if (RoomShown(m, s.room)) return true;
    if (s.kind == SymbolKind::Light || s.kind == SymbolKind::Static || s.room < 1 || s.room > int(m.rooms.size()))
        return false;
    const PlanRoom& r = m.rooms[std::size_t(s.room - 1)];
    return r.base && RoomShown(m, r.partner);
}

PlanHit HitTest(const PlanModel& m, double x, double z) {
    for (auto it = m.order.rbegin(); it != m.order.rend(); ++it) {
        const PlanRoom& r = m.rooms[std::size_t(*it)];
        if (!r.Contains(x, z)) continue;
        PlanHit h;
        h.room = r.number;
        h.column = std::clamp(int(std::floor(x - double(r.x0))), 0, r.nx - 1) + 1;
        h.row = std::clamp(int(std::floor(z - double(r.z0))), 0, r.nz - 1) + 1;
        return h;
    }
    return {};
}

int SymbolAt(const PlanModel& m, double x, double z, double radius) {
    int best = -1;
    double best_d = radius * radius;
    for (std::size_t i = 0; i < m.symbols.size(); ++i) {
        if (!SymbolShown(m, m.symbols[i])) continue;
        const double dx = m.symbols[i].x - x, dz = m.symbols[i].z - z, d = dx * dx + dz * dz;
        if (d <= best_d) {
            best_d = d;
            best = int(i);
        }
    }
    return best;
}

}  // namespace vm::plan
