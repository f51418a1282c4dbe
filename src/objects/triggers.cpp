#include "objects/triggers.h"

#include <algorithm>
#include <array>

#include "project/translate.h"

namespace vm {
namespace {

// Indexed by type number, so the order must follow TriggerTypeCode. The same strings serve the
// lookup by name. Raising the count without adding a name would leave a null pointer here.
constexpr std::array<const char*, kTriggerTypeCount> kTypeNames = {
    "plain", "pad", "switch", "key", "pickup", "heavy", "antipad", "combat", "dummy", "antitrigger",
    "heavy switch", "heavy antitrigger"};
constexpr std::array<const char*, kTriggerActionCount> kActionNames = {
    "activate item", "camera", "flow", "flipmap", "flip on", "flip off", "look at item", "end level",
    "track", "effect", "secret", "clear bodies"};

// "pom. 2 K3 R4: " before a renumbering line.
std::string At(const SectorTriggers& s) { return s.room >= 1 ? SectorListName(s) + ": " : ""; }

int Mapped(const std::vector<int>& map, int n) { return n >= 0 && std::size_t(n) < map.size() ? map[std::size_t(n)] : n; }

// The entries of `words` renumbered. A trigger entry gets its item and camera words mapped; an action
// naming a gone one is left out, and a trigger waiting on a gone item or left without actions goes
// (a line each); when actions went, the end bit moves to the last one kept. Other entries, and
// entries not read, are copied as they are. `list` says the entries are a sector's list, whose last
// function word keeps the end bit it had.
std::vector<uint16_t> RenumberEntries(std::span<const uint16_t> words, const std::vector<FloorEntry>& entries,
                                      const NumberMap& map, bool list, const std::string& at,
                                      std::vector<std::string>& lines) {
    std::vector<uint16_t> out;
    std::size_t last_head = SIZE_MAX;
    const bool ends = list && !entries.empty() && entries.back().read() && entries.back().last;
    for (const FloorEntry& e : entries) {
        const std::span<const uint16_t> entry = words.subspan(e.at, std::min<std::size_t>(e.size, words.size() - e.at));
        if (e.function != kFloorTrigger || e.status == FloorEntryStatus::kUnknownFunction || entry.size() < 2) {
            if (entry.empty()) continue;
            last_head = out.size();
            out.insert(out.end(), entry.begin(), entry.end());
            continue;
        }
        const TriggerEntryWords t = ReadTriggerEntry(words, e);
        const int type = FloorSubfunctionOf(words[e.at]);
        std::vector<uint16_t> w(entry.begin(), entry.begin() + std::ptrdiff_t(t.setup - e.at + 1));
        auto renumbered = [&](uint16_t word, int to) { return uint16_t((word & ~kActionOperandMask) | (to & kActionOperandMask)); };
        if (t.item_word) {
            const uint16_t word = words[*t.item_word];
            const int to = Mapped(map.items, word & kActionOperandMask);
            if (to < 0) {
                lines.push_back(at + Fill(Tr("triggers", "wyzwalacz %1 obiektu %2"),
                                          {TriggerTypeName(type), std::to_string((word & kActionOperandMask) + 1)}));
                continue;
            }
            w.push_back(renumbered(word, to));
        }
        bool dropped = false;
        std::size_t last_action_end = SIZE_MAX;
        for (const TriggerEntryWords::Action& a : t.actions) {
            uint16_t word = words[a.at];
            const bool item = ActionNamesItem(a.action), camera = ActionNamesCamera(a.action);
            if (item || camera) {
                const int to = Mapped(camera ? map.cameras : map.items, a.operand);
                if (to < 0) {
                    lines.push_back(at + TriggerActionName(a.action) + " " + std::to_string(a.operand + 1));
                    dropped = true;
                    continue;
                }
                word = renumbered(word, to);
            }
            w.push_back(word);
            if (a.camera_word) w.push_back(words[*a.camera_word]);
            last_action_end = w.size() - 1;
        }
        if (last_action_end == SIZE_MAX) {
            if (!t.actions.empty()) lines.push_back(at + Fill(Tr("triggers", "wyzwalacz %1 bez akcji"), {TriggerTypeName(type)}));
            continue;
        }
        if (dropped && t.complete) {
            // The actions kept end where the last of them ends.
            for (std::size_t i = t.setup - e.at + 1 + (t.item_word ? 1 : 0); i < w.size(); ++i) w[i] &= uint16_t(~kFloorEndBit);
            w[last_action_end] |= kFloorEndBit;
        }
        last_head = out.size();
        out.insert(out.end(), w.begin(), w.end());
    }
    // A list's end bit stays on its last entry kept.
    if (ends && last_head != SIZE_MAX) out[last_head] |= kFloorEndBit;
    return out;
}

}  // namespace

// Types 9 to 11 need exactly kKindTr3, whereas clear bodies in TriggerActionInKind is accepted
// from kKindTr2 upwards. Types from 12 on fail for every kind, though they still decode and encode
// by number.
bool TriggerTypeInKind(int type, int kind) {
    if (type >= kTriggerPlain && type <= kTriggerDummy) return true;
    return kind == kKindTr3 && type >= kTriggerAntitrigger && type <= kTriggerHeavyAntitrigger;
}

bool TriggerActionInKind(int action, int kind) {
    if (action >= kActionItem && action <= kActionSecret) return true;
    return action == kActionClearBodies && kind >= kKindTr2;
}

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

// The match is exact, case included. The numbered form that TriggerTypeName gives an unnamed type,
// such as "type 13", is not parsed and yields -1.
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
    // Timer 5, once and mask 31 give 0x0005 + 0x0100 + 0x3E00 = 0x3F05. Bits 14 and 15 are put
    // back as read, so a setup word that uses them survives decoding and encoding.
    return uint16_t(t.timer | (t.once ? 0x0100 : 0) | ((t.mask & 0x1F) << 9) | ((t.setup_high & 0x3) << 14));
}

uint16_t TriggerActionWord(int action, int operand) {
    // The masks keep a large value from spilling into the neighbouring bits, but they also wrap
    // it: operand 1024 is written as 0. Range checks belong before this call.
    return uint16_t(((action & 0x1F) << 10) | (operand & kActionOperandMask));
}

// Must stay in step with EncodeTrigger. A key trigger with one camera and one item action takes 2
// + 1 + 2 + 1 = 6 words.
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
    // Bit 15 of the item word is cleared, so an entry that was read with it set fails the
    // comparison in DecodeSectorList and is kept as raw words.
    if (TriggerHasItemWord(t.type)) out.push_back(uint16_t(t.item & ~kFloorEndBit));
    for (const TriggerAction& a : t.actions) {
        out.push_back(TriggerActionWord(a.action, a.operand));
        if (a.action == kActionCamera) out.push_back(uint16_t(a.camera_word & ~kFloorEndBit));
    }
    // This ends the action run, not the sector's list. The last word is the camera word when a
    // camera action comes last, which is where TriggerEntrySize looks for the bit.
    out.back() |= kFloorEndBit;
}

KeptWords::KeptWords(std::vector<uint16_t> words)
    : buffer_(std::make_shared<const std::vector<uint16_t>>(std::move(words))), count_(buffer_->size()) {}

KeptWords::KeptWords(std::shared_ptr<const std::vector<uint16_t>> buffer, std::size_t at, std::size_t count)
    : buffer_(std::move(buffer)) {
    const std::size_t n = buffer_ ? buffer_->size() : 0;
    at_ = std::min(at, n);
    count_ = std::min(count, n - at_);
}

std::span<const uint16_t> KeptWords::words() const {
    if (!buffer_) return {};
    return std::span<const uint16_t>(*buffer_).subspan(at_, count_);
}

KeptWords KeptWords::Run(std::size_t at, std::size_t count) const {
    at = std::min(at, count_);
    return KeptWords(buffer_, at_ + at, std::min(count, count_ - at));
}

bool KeptWords::operator==(const KeptWords& o) const {
    if (count_ != o.count_) return false;
    if (buffer_ == o.buffer_ && at_ == o.at_) return true;
    const std::span<const uint16_t> a = words(), b = o.words();
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::vector<uint16_t> EncodeSectorList(const SectorTriggers& s) {
    if (!s.verbatim.empty()) {
        const std::span<const uint16_t> w = s.verbatim.words();
        return std::vector<uint16_t>(w.begin(), w.end());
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

void DecodeSectorList(std::span<const uint16_t> words, std::size_t pos, SectorTriggers& s) {
    DecodeSectorList(KeptWords(std::vector<uint16_t>(words.begin(), words.end())), pos, s);
}

void DecodeSectorList(const KeptWords& kept_words, std::size_t pos, SectorTriggers& s) {
    s.kept.clear();
    s.triggers.clear();
    s.verbatim = {};
    const std::span<const uint16_t> words = kept_words.words();
    // A list that cannot be read is kept whole, with every word it may hold.
    if (const FloorList measured = MeasureFloorList(words, pos); !measured.readable) {
        s.verbatim = kept_words.Run(measured.start, measured.size());
        return;
    }
    const FloorList list = WalkFloorList(words, pos);
    for (const FloorEntry& e : list.entries) {
        const std::span<const uint16_t> entry = words.subspan(e.at, e.size);
        bool taken = false;
        if (e.function == kFloorTrigger && (entry[0] & 0xFF) == kFloorTriggerFunction) {
            Trigger t;
            t.type = uint8_t(FloorSubfunctionOf(entry[0]));
            const uint16_t setup = entry[1];
            t.timer = uint8_t(setup & 0xFF);
            t.once = setup & 0x0100;
            t.mask = uint8_t((setup >> 9) & 0x1F);
            t.setup_high = uint8_t(setup >> 14);
            const TriggerEntryWords w = ReadTriggerEntry(words, e);
            if (w.item_word) t.item = words[*w.item_word];
            for (const TriggerEntryWords::Action& wa : w.actions) {
                TriggerAction a;
                a.action = uint8_t(wa.action);
                a.operand = uint16_t(wa.operand);
                if (wa.camera_word) a.camera_word = uint16_t(words[*wa.camera_word] & ~kFloorEndBit);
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
    }
    // Written back, the list must give the very words read; otherwise keep it verbatim.
    const std::vector<uint16_t> again = EncodeSectorList(s);
    const std::span<const uint16_t> read = words.subspan(list.start, list.size());
    if (!std::equal(again.begin(), again.end(), read.begin(), read.end())) {
        s.kept.clear();
        s.triggers.clear();
        s.verbatim = kept_words.Run(list.start, list.size());
    }
}

bool NumberMap::identity() const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] != int(i)) return false;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i] != int(i)) return false;
    return true;
}

std::string SectorListName(const SectorTriggers& s) {
    return Fill(Tr("triggers", "pom. %1 K%2 R%3"),
                {std::to_string(s.room), std::to_string(s.column), std::to_string(s.row)});
}

bool HoldsUnreadWords(const SectorTriggers& s) {
    if (s.verbatim.empty()) return false;
    const FloorList list = MeasureFloorList(s.verbatim.words(), 0);
    return list.unread() && list.unread()->status == FloorEntryStatus::kUnknownFunction;
}

KeptWhole KeptWholeBecause(const SectorTriggers& s) {
    if (s.verbatim.empty()) return KeptWhole::kNo;
    return MeasureFloorList(s.verbatim.words(), 0).readable ? KeptWhole::kEntryOrder : KeptWhole::kUnreadable;
}

RenumberOutcome RenumberSectorLists(std::vector<SectorTriggers>& sectors, const NumberMap& map) {
    RenumberOutcome outcome;
    if (map.identity()) return outcome;
    std::vector<std::string>& dropped = outcome.dropped;
    for (SectorTriggers& s : sectors) {
        const std::string at = At(s);
        if (!s.verbatim.empty()) {
            if (HoldsUnreadWords(s)) {
                outcome.unreadable.push_back(SectorListName(s));
            } else {
                const std::span<const uint16_t> words = s.verbatim.words();
                std::vector<uint16_t> again =
                    RenumberEntries(words, WalkFloorList(words, 0).entries, map, true, at, dropped);
                if (!std::equal(again.begin(), again.end(), words.begin(), words.end()))
                    s.verbatim = again.empty() ? KeptWords() : KeptWords(std::move(again));
            }
        }
        std::vector<std::vector<uint16_t>> kept;
        for (std::vector<uint16_t>& entry : s.kept) {
            std::vector<uint16_t> again = RenumberEntries(entry, {ReadFloorEntry(entry, 0)}, map, false, at, dropped);
            if (!again.empty()) kept.push_back(std::move(again));
        }
        s.kept = std::move(kept);
        // Items first, then cameras, as a trigger's numbers are told.
        for (const bool cameras : {false, true}) {
            std::vector<Trigger> triggers;
            for (Trigger& t : s.triggers) {
                if (!cameras && TriggerHasItemWord(t.type)) {
                    const int to = Mapped(map.items, t.item & kActionOperandMask);
                    if (to < 0) {
                        dropped.push_back(at + Fill(Tr("triggers", "wyzwalacz %1 obiektu %2"),
                                                    {TriggerTypeName(t.type), std::to_string((t.item & kActionOperandMask) + 1)}));
                        continue;
                    }
                    t.item = uint16_t((t.item & ~kActionOperandMask) | to);
                }
                std::vector<TriggerAction> actions;
                for (TriggerAction a : t.actions) {
                    if (cameras ? ActionNamesCamera(a.action) : ActionNamesItem(a.action)) {
                        const int to = Mapped(cameras ? map.cameras : map.items, a.operand);
                        if (to < 0) {
                            dropped.push_back(at + TriggerActionName(a.action) + " " + std::to_string(a.operand + 1));
                            continue;
                        }
                        a.operand = uint16_t(to);
                    }
                    actions.push_back(a);
                }
                if (actions.empty()) {
                    if (!t.actions.empty())
                        dropped.push_back(at + Fill(Tr("triggers", "wyzwalacz %1 bez akcji"), {TriggerTypeName(t.type)}));
                    continue;
                }
                t.actions = std::move(actions);
                triggers.push_back(std::move(t));
            }
            s.triggers = std::move(triggers);
        }
    }
    std::erase_if(sectors, [](const SectorTriggers& s) { return s.triggers.empty() && s.kept.empty() && s.verbatim.empty(); });
    return outcome;
}

TrSector* FindLevelSector(TrLevel& level, int room, int column, int row) {
    if (room < 1 || room > level.num_rooms || room > kMaxLevelRooms) return nullptr;
    TrRoom& r = level.rooms[std::size_t(room - 1)];
    if (column < 1 || column > r.num_x_sectors || row < 1 || row > r.num_z_sectors) return nullptr;
    const int index = SectorOffset(r.num_z_sectors, column, row);
    // The room's own counts may describe a grid larger than the fixed sector table, so the index
    // is checked separately.
    if (index >= kMaxRoomSectors) return nullptr;
    return &r.sectors[std::size_t(index)];
}

AttachResult AttachTriggerList(TrLevel& level, int room, int column, int row, std::span<const uint16_t> words) {
    TrSector* sector = FindLevelSector(level, room, column, row);
    if (!sector) return AttachResult::kNoSuchSector;
    const uint32_t end = std::min<uint32_t>(level.num_floor_data, kMaxFloorData);
    const std::span<const uint16_t> fd(level.floor_data.data(), end);
    std::vector<uint16_t> list;
    // An index outside the table points at no list the new one could copy.
    if (sector->floor_data_index != 0 && sector->floor_data_index < end) {
        const FloorList old = WalkFloorList(fd, sector->floor_data_index);
        if (!old.readable) return AttachResult::kUnreadable;
        AppendFloorEntries(fd, old, list);
    }
    if (end + list.size() + words.size() > std::size_t(kMaxFloorData)) return AttachResult::kFloorDataFull;
    list.insert(list.end(), words.begin(), words.end());
    list = InReadOrder(list);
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
            const uint16_t start = room.sectors[std::size_t(k)].floor_data_index;
            if (start == 0) continue;
            int here = 0;
            const FloorList list = WalkFloorList(fd, start);
            for (const FloorEntry& e : list.entries) here += e.read() && e.function == kFloorTrigger;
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
        // A place that fails these checks is returned as it stands, so a bad starting place comes
        // back unchanged.
        if (at.room < 1 || at.room > level.num_rooms || at.room > kMaxLevelRooms) break;
        const TrRoom& r = level.rooms[std::size_t(at.room - 1)];
        if (at.column < 1 || at.column > r.num_x_sectors || at.row < 1 || at.row > r.num_z_sectors) break;
        const int index = SectorOffset(r.num_z_sectors, at.column, at.row);
        if (index >= kMaxRoomSectors) break;
        const TrSector& s = r.sectors[std::size_t(index)];
        if (s.room_below == 255 || s.room_below >= level.num_rooms) break;
        const TrRoom& below = level.rooms[s.room_below];
        // Uses the sector's centre in world units. A room at x 2048 has the centre of column 3 at
        // 4608; for a room below at x 1024 that is 3584 / 1024 + 1 = column 4.
        const int64_t x = int64_t(r.x) + int64_t(at.column - 1) * 1024 + 512;
        const int64_t z = int64_t(r.z) + int64_t(at.row - 1) * 1024 + 512;
        const int64_t bc = (x - below.x) / 1024 + 1, br = (z - below.z) / 1024 + 1;
        // The comparison with the lower room's origin is needed because integer division truncates
        // towards zero: an offset of -512 would otherwise pass as column 1.
        if (x < below.x || z < below.z || bc > below.num_x_sectors || br > below.num_z_sectors) break;
        // room_below counts from 0 while the place counts from 1.
        at = {s.room_below + 1, int(bc), int(br)};
    }
    return at;
}

}  // namespace vm
