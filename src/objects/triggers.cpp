#include "objects/triggers.h"

#include <algorithm>
#include <array>

namespace vm {
namespace {

constexpr std::array<const char*, kTriggerTypeCount> kTypeNames = {
    "plain", "pad", "switch", "key", "pickup", "heavy", "antipad", "combat", "dummy", "antitrigger",
    "heavy switch", "heavy antitrigger"};
constexpr std::array<const char*, kTriggerActionCount> kActionNames = {
    "activate item", "camera", "flow", "flipmap", "flip on", "flip off", "look at item", "end level",
    "track", "effect", "secret", "clear bodies"};

// Floor-data functions (bits 0..4 of a function word).
enum : int {
    kFnPortal = 1, kFnFloorSlope = 2, kFnCeilingSlope = 3, kFnTrigger = 4, kFnKill = 5, kFnClimb = 6,
    kFnFirstTriangle = 7, kFnLastTriangle = 18, kFnMonkey = 19, kFnMinecartRight = 21,
};

// Words of a trigger entry starting at pos, 0 when it runs past the words.
std::size_t TriggerEntrySize(std::span<const uint16_t> w, std::size_t pos) {
    std::size_t i = pos + 2;  // function and setup words
    if (TriggerHasItemWord((w[pos] >> 8) & 0x7F)) ++i;
    for (;;) {
        if (i >= w.size()) return 0;
        const uint16_t a = w[i++];
        if (((a >> 10) & 0x1F) == kActionCamera) {
            if (i >= w.size()) return 0;
            if (w[i++] & kFloorEndBit) break;
        } else if (a & kFloorEndBit) {
            break;
        }
    }
    return i - pos;
}

}  // namespace

bool TriggerHasItemWord(int type) {
    return type == kTriggerSwitch || type == kTriggerKey || type == kTriggerPickup;
}

bool TriggerTypeInKind(int type, int kind) {
    if (type >= kTriggerPlain && type <= kTriggerDummy) return true;
    return kind == kKindTr3 && type >= kTriggerAntitrigger && type <= kTriggerHeavyAntitrigger;
}

bool TriggerActionInKind(int action, int kind) {
    if (action >= kActionItem && action <= kActionSecret) return true;
    return action == kActionClearBodies && kind >= kKindTr2;
}

bool ActionNamesItem(int action) { return action == kActionItem || action == kActionLookAt; }

bool ActionNamesCamera(int action) { return action == kActionCamera || action == kActionFlow; }

uint16_t CameraWordWith(uint16_t word, int timer, bool once) {
    const uint16_t kept = uint16_t(word & ~(kCameraTimerMask | kCameraOnceBit | kFloorEndBit));
    return uint16_t(kept | (uint16_t(timer) & kCameraTimerMask) | (once ? kCameraOnceBit : 0));
}

std::string TriggerTypeName(int type) {
    if (type >= 0 && type < kTriggerTypeCount) return kTypeNames[std::size_t(type)];
    return "type " + std::to_string(type);
}

std::string TriggerActionName(int action) {
    if (action >= 0 && action < kTriggerActionCount) return kActionNames[std::size_t(action)];
    return "action " + std::to_string(action);
}

int TriggerTypeOfName(const std::string& name) {
    for (int i = 0; i < kTriggerTypeCount; ++i)
        if (name == kTypeNames[std::size_t(i)]) return i;
    return -1;
}

int TriggerActionOfName(const std::string& name) {
    for (int i = 0; i < kTriggerActionCount; ++i)
        if (name == kActionNames[std::size_t(i)]) return i;
    return -1;
}

uint16_t TriggerFunctionWord(int type) { return uint16_t(kFloorTriggerFunction | ((type & 0x7F) << 8)); }

uint16_t TriggerSetupWord(const Trigger& t) {
    return uint16_t(t.timer | (t.once ? 0x0100 : 0) | ((t.mask & 0x1F) << 9) | ((t.setup_high & 0x3) << 14));
}

uint16_t TriggerActionWord(int action, int operand) {
    return uint16_t(((action & 0x1F) << 10) | (operand & kActionOperandMask));
}

std::size_t EncodedTriggerSize(const Trigger& t) {
    if (t.actions.empty()) return 0;
    std::size_t n = 2 + (TriggerHasItemWord(t.type) ? 1 : 0);
    for (const TriggerAction& a : t.actions) n += a.action == kActionCamera ? 2 : 1;
    return n;
}

void EncodeTrigger(const Trigger& t, std::vector<uint16_t>& out) {
    if (t.actions.empty()) return;
    out.push_back(TriggerFunctionWord(t.type));
    out.push_back(TriggerSetupWord(t));
    if (TriggerHasItemWord(t.type)) out.push_back(uint16_t(t.item & ~kFloorEndBit));
    for (const TriggerAction& a : t.actions) {
        out.push_back(TriggerActionWord(a.action, a.operand));
        if (a.action == kActionCamera) out.push_back(uint16_t(a.camera_word & ~kFloorEndBit));
    }
    out.back() |= kFloorEndBit;
}

std::vector<uint16_t> EncodeSectorList(const SectorTriggers& s, std::span<const uint16_t> raw) {
    if (!s.verbatim.empty()) {
        if (std::size_t(s.verbatim.at) + s.verbatim.count > raw.size()) return {};
        const auto first = raw.begin() + std::ptrdiff_t(s.verbatim.at);
        return std::vector<uint16_t>(first, first + std::ptrdiff_t(s.verbatim.count));
    }
    std::vector<uint16_t> out;
    std::size_t last = SIZE_MAX;
    for (const auto& entry : s.kept) {
        if (entry.empty()) continue;
        last = out.size();
        out.insert(out.end(), entry.begin(), entry.end());
        out[last] &= uint16_t(~kFloorEndBit);
    }
    for (const Trigger& t : s.triggers) {
        const std::size_t at = out.size();
        EncodeTrigger(t, out);
        if (out.size() > at) last = at;
    }
    if (last != SIZE_MAX) out[last] |= kFloorEndBit;
    return out;
}

std::size_t FloorEntrySize(std::span<const uint16_t> words, std::size_t pos) {
    if (pos >= words.size()) return 0;
    const int fn = words[pos] & 0x1F;
    std::size_t n;
    if (fn == kFnTrigger) return TriggerEntrySize(words, pos);
    if (fn == kFnPortal || fn == kFnFloorSlope || fn == kFnCeilingSlope ||
        (fn >= kFnFirstTriangle && fn <= kFnLastTriangle))
        n = 2;
    else if (fn == kFnKill || fn == kFnClimb || (fn >= kFnMonkey && fn <= kFnMinecartRight))
        n = 1;
    else
        return 0;
    return pos + n <= words.size() ? n : 0;
}

void DecodeSectorList(std::span<const uint16_t> words, std::size_t pos, SectorTriggers& s) {
    s.kept.clear();
    s.triggers.clear();
    s.verbatim = {};
    const std::size_t start = pos;
    // A list that runs past the words or holds an unknown function is kept whole, unread.
    for (std::size_t q = pos;;) {
        const std::size_t n = FloorEntrySize(words, q);
        if (n == 0) {
            s.verbatim = {uint32_t(start), uint32_t(words.size() - std::min(start, words.size()))};
            return;
        }
        const bool last = words[q] & kFloorEndBit;
        q += n;
        if (last) break;
    }
    for (;;) {
        const std::size_t n = FloorEntrySize(words, pos);
        if (n == 0) {
            // Unreadable: keep everything from the list's start to the words' end.
            s.kept.clear();
            s.triggers.clear();
            s.verbatim = {uint32_t(start), uint32_t(words.size() - std::min(start, words.size()))};
            return;
        }
        const std::span<const uint16_t> entry = words.subspan(pos, n);
        const bool last = entry[0] & kFloorEndBit;
        bool taken = false;
        if ((entry[0] & 0xFF) == kFloorTriggerFunction) {
            Trigger t;
            t.type = uint8_t((entry[0] >> 8) & 0x7F);
            const uint16_t setup = entry[1];
            t.timer = uint8_t(setup & 0xFF);
            t.once = setup & 0x0100;
            t.mask = uint8_t((setup >> 9) & 0x1F);
            t.setup_high = uint8_t(setup >> 14);
            std::size_t i = 2;
            if (TriggerHasItemWord(t.type)) t.item = entry[i++];
            while (i < n) {
                TriggerAction a;
                a.action = uint8_t((entry[i] >> 10) & 0x1F);
                a.operand = uint16_t(entry[i] & kActionOperandMask);
                ++i;
                if (a.action == kActionCamera && i < n) a.camera_word = uint16_t(entry[i++] & ~kFloorEndBit);
                t.actions.push_back(a);
            }
            std::vector<uint16_t> again;
            EncodeTrigger(t, again);
            if (!again.empty()) again[0] |= uint16_t(entry[0] & kFloorEndBit);
            if (std::equal(again.begin(), again.end(), entry.begin(), entry.end())) {
                s.triggers.push_back(std::move(t));
                taken = true;
            }
        }
        if (!taken) {
            std::vector<uint16_t> kept(entry.begin(), entry.end());
            kept[0] &= uint16_t(~kFloorEndBit);
            s.kept.push_back(std::move(kept));
        }
        pos += n;
        if (last) break;
    }
    // Written back, the list must give the very words read; otherwise keep it verbatim.
    const std::vector<uint16_t> again = EncodeSectorList(s);
    if (!std::equal(again.begin(), again.end(), words.begin() + std::ptrdiff_t(start), words.begin() + std::ptrdiff_t(pos))) {
        s.kept.clear();
        s.triggers.clear();
        s.verbatim = {uint32_t(start), uint32_t(pos - start)};
    }
}

std::vector<std::string> RenumberTriggerItems(std::vector<SectorTriggers>& sectors, const std::vector<int>& map) {
    return RenumberTriggerRefs(sectors, map, false);
}

std::vector<std::string> RenumberTriggerCameras(std::vector<SectorTriggers>& sectors, const std::vector<int>& map) {
    return RenumberTriggerRefs(sectors, map, true);
}

std::vector<std::string> RenumberTriggerRefs(std::vector<SectorTriggers>& sectors, const std::vector<int>& map,
                                             bool cameras) {
    std::vector<std::string> dropped;
    auto mapped = [&](int n) { return n >= 0 && std::size_t(n) < map.size() ? map[std::size_t(n)] : n; };
    for (SectorTriggers& s : sectors) {
        const std::string at =
            "pom. " + std::to_string(s.room) + " K" + std::to_string(s.column) + " R" + std::to_string(s.row) + ": ";
        std::vector<Trigger> kept;
        for (Trigger& t : s.triggers) {
            if (!cameras && TriggerHasItemWord(t.type)) {
                const int to = mapped(t.item);
                if (to < 0) {
                    dropped.push_back(at + "wyzwalacz " + TriggerTypeName(t.type) + " obiektu " + std::to_string(t.item + 1));
                    continue;
                }
                t.item = uint16_t(to);
            }
            std::vector<TriggerAction> actions;
            for (TriggerAction a : t.actions) {
                if (cameras ? ActionNamesCamera(a.action) : ActionNamesItem(a.action)) {
                    const int to = mapped(a.operand);
                    if (to < 0) {
                        dropped.push_back(at + TriggerActionName(a.action) + " " + std::to_string(a.operand + 1));
                        continue;
                    }
                    a.operand = uint16_t(to);
                }
                actions.push_back(a);
            }
            if (actions.empty()) {
                if (!t.actions.empty()) dropped.push_back(at + "wyzwalacz " + TriggerTypeName(t.type) + " bez akcji");
                continue;
            }
            t.actions = std::move(actions);
            kept.push_back(std::move(t));
        }
        s.triggers = std::move(kept);
    }
    std::erase_if(sectors, [](const SectorTriggers& s) { return s.triggers.empty() && s.kept.empty() && s.verbatim.empty(); });
    return dropped;
}

TrSector* FindLevelSector(TrLevel& level, int room, int column, int row) {
    if (room < 1 || room > level.num_rooms || room > kMaxLevelRooms) return nullptr;
    TrRoom& r = level.rooms[std::size_t(room - 1)];
    if (column < 1 || column > r.num_x_sectors || row < 1 || row > r.num_z_sectors) return nullptr;
    const int index = SectorOffset(r.num_z_sectors, column, row);
    if (index >= kMaxRoomSectors) return nullptr;
    return &r.sectors[std::size_t(index)];
}

AttachResult AttachTriggerList(TrLevel& level, int room, int column, int row, std::span<const uint16_t> words) {
    TrSector* sector = FindLevelSector(level, room, column, row);
    if (!sector) return AttachResult::kNoSuchSector;
    const uint32_t end = std::min<uint32_t>(level.num_floor_data, kMaxFloorData);
    std::vector<uint16_t> list;
    if (sector->floor_data_index != 0 && sector->floor_data_index < end) {
        // The old list, entry by entry, end bits of function words cleared; copying stops at the
        // table's end.
        const std::span<const uint16_t> fd(level.floor_data.data(), end);
        std::size_t pos = sector->floor_data_index;
        while (pos < end) {
            std::size_t n = FloorEntrySize(fd, pos);
            const bool last = (fd[pos] & kFloorEndBit) != 0;
            if (n == 0) {
                // An entry of unknown length or one cut short by the table's end: its function
                // word and what follows it up to the table's end.
                n = (fd[pos] & 0x1F) == kFnTrigger ? end - pos : 2;
                n = std::min<std::size_t>(n, end - pos);
            }
            const std::size_t at = list.size();
            list.insert(list.end(), fd.begin() + std::ptrdiff_t(pos), fd.begin() + std::ptrdiff_t(pos + n));
            list[at] &= uint16_t(~kFloorEndBit);
            pos += n;
            if (last) break;
        }
    }
    if (end + list.size() + words.size() > std::size_t(kMaxFloorData)) return AttachResult::kFloorDataFull;
    list.insert(list.end(), words.begin(), words.end());
    std::copy(list.begin(), list.end(), level.floor_data.begin() + end);
    sector->floor_data_index = uint16_t(end);
    level.num_floor_data = end + uint32_t(list.size());
    return AttachResult::kDone;
}

LevelTriggerCount CountLevelTriggers(const TrLevel& level) {
    LevelTriggerCount c;
    const uint32_t end = std::min<uint32_t>(level.num_floor_data, kMaxFloorData);
    const std::span<const uint16_t> fd(level.floor_data.data(), end);
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int sectors = std::min(room.num_x_sectors * room.num_z_sectors, kMaxRoomSectors);
        for (int k = 0; k < sectors; ++k) {
            std::size_t pos = room.sectors[std::size_t(k)].floor_data_index;
            if (pos == 0) continue;
            int here = 0;
            while (pos < end) {
                const std::size_t n = FloorEntrySize(fd, pos);
                if (n == 0) break;
                here += (fd[pos] & 0x1F) == kFnTrigger;
                const bool last = fd[pos] & kFloorEndBit;
                pos += n;
                if (last) break;
            }
            c.triggers += here;
            c.sectors += here > 0;
            if (here > 1)
                c.several.push_back({{r + 1, k / room.num_z_sectors + 1, k % room.num_z_sectors + 1}, here});
        }
    }
    return c;
}

LevelSectorPlace LowestSectorBelow(const TrLevel& level, LevelSectorPlace at) {
    // A chain of rooms below is at most as long as the level has rooms.
    for (int guard = 0; guard < kMaxLevelRooms; ++guard) {
        if (at.room < 1 || at.room > level.num_rooms || at.room > kMaxLevelRooms) break;
        const TrRoom& r = level.rooms[std::size_t(at.room - 1)];
        if (at.column < 1 || at.column > r.num_x_sectors || at.row < 1 || at.row > r.num_z_sectors) break;
        const int index = SectorOffset(r.num_z_sectors, at.column, at.row);
        if (index >= kMaxRoomSectors) break;
        const TrSector& s = r.sectors[std::size_t(index)];
        if (s.room_below == 255 || s.room_below >= level.num_rooms) break;
        const TrRoom& below = level.rooms[s.room_below];
        const int64_t x = int64_t(r.x) + int64_t(at.column - 1) * 1024 + 512;
        const int64_t z = int64_t(r.z) + int64_t(at.row - 1) * 1024 + 512;
        const int64_t bc = (x - below.x) / 1024 + 1, br = (z - below.z) / 1024 + 1;
        if (x < below.x || z < below.z || bc > below.num_x_sectors || br > below.num_z_sectors) break;
        at = {s.room_below + 1, int(bc), int(br)};
    }
    return at;
}

}  // namespace vm
