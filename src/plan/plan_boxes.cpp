#include "plan/plan_boxes.h"

#include <algorithm>
#include <cmath>

#include "level/boxes.h"
#include "level/reach.h"
#include "plan/plan_raster.h"

namespace vm::plan {
namespace {

// A hue walked by the golden angle: numbers next to each other get far-apart hues.
Colour HueColour(int n, double saturation, double value) {
    const double h = std::fmod(double(n) * 0.6180339887 + 0.13, 1.0) * 6;
    const int i = int(h) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    double r, g, b;
    switch (i) {
        case 0: r = value, g = t, b = p; break;
        case 1: r = q, g = value, b = p; break;
        case 2: r = p, g = value, b = t; break;
        case 3: r = p, g = q, b = value; break;
        case 4: r = t, g = p, b = value; break;
        default: r = value, g = p, b = q; break;
    }
    return Rgb(int(r * 255), int(g * 255), int(b * 255));
}

}  // namespace

uint32_t BoxColour(int box) { return HueColour(box, 0.55, 0.95); }
uint32_t ZoneColour(int zone) { return HueColour(zone * 3 + 1, 0.7, 0.9); }

PlanBoxes BoxesOfLevel(const TrLevel& level, int floor_offset) {
    PlanBoxes out;
    out.kind = level.kind;
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    const int rooms = int(std::min<uint32_t>(level.num_rooms, kMaxLevelRooms));
    // Tomb Raider 2 and 3 keep box sides in bytes: a side of a room west or north of the origin
    // wraps round to 255, 254 ... Such a side is drawn where the rooms are.
    int64_t lo_x = 0, lo_z = 0, hi_x = 0, hi_z = 0;
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int64_t x = int64_t(std::floor(room.x / 1024.0)), z = int64_t(std::floor(room.z / 1024.0));
        lo_x = r ? std::min(lo_x, x) : x, lo_z = r ? std::min(lo_z, z) : z;
        hi_x = r ? std::max(hi_x, x + room.num_x_sectors) : x + room.num_x_sectors;
        hi_z = r ? std::max(hi_z, z + room.num_z_sectors) : z + room.num_z_sectors;
    }
    auto unwrap = [&](int64_t v, int64_t lo, int64_t hi) {
        return level.kind >= kKindTr2 && v >= 128 && v > hi && v - 256 >= lo - 1 ? v - 256 : v;
    };
    out.boxes.resize(std::size_t(boxes));
    for (int b = 0; b < boxes; ++b) {
        const BoxRect r = BoxRectOf(level, b);
        PlanBox& p = out.boxes[std::size_t(b)];
        p.x0 = unwrap(r.x0, lo_x, hi_x), p.z0 = unwrap(r.z0, lo_z, hi_z), p.x1 = unwrap(r.x1, lo_x, hi_x),
        p.z1 = unwrap(r.z1, lo_z, hi_z);
        p.floor = floor_offset - BoxFloorOf(level, b) / 256;
        p.blockable = BoxBlockable(level, b);
        for (int o : OverlapList(level, b))
            if (o != b && o >= 0 && o < boxes) out.links.emplace_back(std::min(b, o), std::max(b, o));
    }
    std::sort(out.links.begin(), out.links.end());
    out.links.erase(std::unique(out.links.begin(), out.links.end()), out.links.end());
    out.cells.resize(std::size_t(rooms));
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int n = std::min<int>(int(room.num_z_sectors) * int(room.num_x_sectors), kMaxRoomSectors);
        std::vector<int>& cells = out.cells[std::size_t(r)];
        cells.resize(std::size_t(n));
        for (int k = 0; k < n; ++k) {
            const int b = SectorBoxNumber(level, room.sectors[std::size_t(k)]);
            cells[std::size_t(k)] = b >= 0 && b < boxes ? b : -1;
        }
    }
    const int zoned = int(std::min<uint32_t>(level.num_zone_boxes, uint32_t(boxes)));
    for (int a = 0; a < kZoneArrays; ++a)
        out.zones[std::size_t(a)].assign(level.zones[std::size_t(a)].begin(), level.zones[std::size_t(a)].begin() + zoned);
    return out;
}

std::vector<ZoneChoice> ZoneChoices(int kind) {
    std::vector<ZoneChoice> out;
    for (const ZoneStep& s : GroundZoneSteps(kind)) out.push_back({s.array, false, s.step / 256});
    out.push_back({kFlyZone, true, 0});
    return out;
}

}  // namespace vm::plan
