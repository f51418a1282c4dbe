#include "level/boxes.h"

#include <algorithm>
#include <numeric>

namespace vm {
namespace {
constexpr uint16_t kEndBit = 0x8000;
}  // namespace

SectorFloorFacts ReadSectorFloorFacts(const TrLevel& level, const TrSector& s) {
    SectorFloorFacts facts;
    if (s.floor_data_index == 0) return facts;
    const uint32_t n = std::min<uint32_t>(level.num_floor_data, kMaxFloorData);
    // Passages and slopes come before any trigger of a list; the walk stops at a trigger.
    for (uint32_t i = s.floor_data_index; i < n;) {
        const uint16_t w = level.floor_data[i];
        const int function = w & 0x1F;
        if (function == 1) {
            if (i + 1 < n) facts.portal_room = level.floor_data[i + 1];
            i += 2;
        } else if (function == 2 || (level.kind == kKindTr3 && function >= 7 && function <= 18)) {
            facts.sloped = true;
            i += 2;
        } else if (function == 3) {
            i += 2;
        } else if (function == 5 || function == 6 || (level.kind == kKindTr3 && function >= 19 && function <= 21)) {
            i += 1;
        } else {
            break;
        }
        if (w & kEndBit) break;
    }
    return facts;
}

int SectorBoxNumber(const TrLevel& level, const TrSector& s) {
    if (level.kind == kKindTr3) {
        const int box = (s.box_index >> 4) & 0x7FF;
        return box == 0x7FF ? -1 : box;
    }
    return s.box_index == 0xFFFF ? -1 : s.box_index;
}

uint16_t SectorBoxWord(int kind, int box) {
    if (kind == kKindTr3) return box < 0 ? 0xFFF0 : uint16_t(box << 4);
    return box < 0 ? 0xFFFF : uint16_t(box);
}

int OverlapBox(int kind, uint16_t entry) { return kind == kKindTr3 ? entry & 0x7FF : entry & 0x7FFF; }

int OverlapLimit(int) { return std::min(kMaxOverlaps, 0x4000); }

std::vector<ZoneStep> GroundZoneSteps(int kind) {
    if (kind >= kKindTr2)
        return {{kGroundZone1, 256}, {kGroundZone2, 512}, {kGroundZone3, 768}, {kGroundZone4, 1024}};
    return {{kGroundZone1, 256}, {kGroundZone2, 512}};
}

std::vector<int> OverlapList(const TrLevel& level, int b) {
    std::vector<int> out;
    const bool wide = level.kind >= kKindTr2;
    const uint32_t n = std::min<uint32_t>(level.num_overlaps, kMaxOverlaps);
    const uint32_t start =
        uint16_t(wide ? level.boxes8[std::size_t(b)].overlap_index : level.boxes20[std::size_t(b)].overlap_index) & 0x3FFF;
    for (uint32_t i = start; i < n; ++i) {
        out.push_back(OverlapBox(level.kind, level.overlaps[i]));
        if (level.overlaps[i] & kEndBit) return out;
    }
    return {};
}

SectorPlace FollowPassages(const TrLevel& level, int r, int64_t sx, int64_t sz, bool down) {
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int step = 0; step <= rooms; ++step) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int64_t i = sx - room.x / 1024, j = sz - room.z / 1024;
        if (i < 0 || j < 0 || i >= room.num_x_sectors || j >= room.num_z_sectors) return {};
        const int k = int(i * room.num_z_sectors + j);
        if (k >= kMaxRoomSectors) return {};
        const TrSector& s = room.sectors[std::size_t(k)];
        const int beside = ReadSectorFloorFacts(level, s).portal_room;
        if (beside >= 0) {
            if (beside >= rooms) return {};
            r = beside;
        } else if (down && s.room_below != kNoRoom) {
            if (s.room_below >= rooms) return {};
            r = s.room_below;
        } else {
            return {r, k};
        }
    }
    return {};
}

BoxParts::BoxParts(int n) : up_(std::size_t(n)) { std::iota(up_.begin(), up_.end(), 0); }

int BoxParts::Find(int a) {
    while (up_[std::size_t(a)] != a) a = up_[std::size_t(a)] = up_[std::size_t(up_[std::size_t(a)])];
    return a;
}

void BoxParts::Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a != b) up_[std::size_t(std::max(a, b))] = std::min(a, b);
}

void BoxParts::Number(uint16_t* zone) {
    const int boxes = int(up_.size());
    std::vector<int> number(std::size_t(boxes), 0);
    int next = 0;
    for (int b = 0; b < boxes; ++b) {
        const int root = Find(b);
        if (number[std::size_t(root)] == 0) number[std::size_t(root)] = ++next;
        zone[b] = uint16_t(number[std::size_t(root)]);
    }
}

}  // namespace vm
