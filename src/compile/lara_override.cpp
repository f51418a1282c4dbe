#include "compile/lara_override.h"

#include <algorithm>

#include "compile/room_compiler.h"

namespace vm {

bool FindLaraSpot(const TrLevel& level, const LaraOverride& lara, LaraSpot& spot) {
    if (lara.room < 1 || lara.room > int(level.num_rooms) || lara.room > kMaxRooms) return false;
    const TrRoom& room = level.rooms[std::size_t(lara.room - 1)];
    const int nz = room.num_z_sectors, nx = room.num_x_sectors;
    if (nz <= 0) return false;
    int best = -1;
    double best_distance = 0;
    for (int k = 0; k < std::min(nz * nx, kMaxRoomSectors); ++k) {
        if (!LaraCanStandOn(level, room.sectors[std::size_t(k)])) continue;
        const double dx = k / nz + 0.5 - lara.column, dz = k % nz + 0.5 - lara.row;
        const double distance = dx * dx + dz * dz;
        if (best < 0 || distance < best_distance) {
            best = k;
            best_distance = distance;
        }
    }
    if (best < 0) return false;
    spot.room = lara.room - 1;
    spot.sector = best;
    spot.x = int32_t(int64_t(room.x) + (best / nz) * 1024 + 512);
    spot.y = room.sectors[std::size_t(best)].floor * 256;
    spot.z = int32_t(int64_t(room.z) + (best % nz) * 1024 + 512);
    return true;
}

bool PutLara(TrLevel& level, const LaraSpot& spot) {
    const uint32_t n = std::min<uint32_t>(level.num_entities, kMaxEntities);
    bool found = false;
    for (uint32_t i = 0; i < n; ++i) {
        TrEntity22& e22 = level.entities22[i];
        TrEntity24& e24 = level.entities24[i];
        if ((level.kind >= kKindTr2 ? e24.type : e22.type) != 0) continue;
        for (auto* e : {&e22.room, &e24.room}) *e = int16_t(spot.room);
        e22.x = e24.x = spot.x;
        e22.y = e24.y = spot.y;
        e22.z = e24.z = spot.z;
        found = true;
    }
    if (found) return true;
    if (n >= uint32_t(kMaxEntities)) return false;
    TrEntity22 lara{};
    lara.type = 0;
    lara.room = int16_t(spot.room);
    lara.x = spot.x;
    lara.y = spot.y;
    lara.z = spot.z;
    lara.intensity = int16_t(0xFFFF);
    level.entities22[n] = lara;
    level.entities24[n] = WidenEntity(lara);
    level.num_entities = n + 1;
    return true;
}

std::string NoLaraSpotMessage(const EditorProject& project, int room) {
    const std::string label = room >= 1 && room <= project.room_count ? RoomLabel(project, room)
                                                                       : "room " + std::to_string(room);
    return "The level was not built: " + label +
           " has no open, flat floor sector for Lara to start on (one with no wall, slope, opening to a room below "
           "or side passage)";
}

}  // namespace vm
