#include "level/floor_data.h"

#include <algorithm>

#include "level/level.h"

namespace vm {
namespace {

// Words after the function word of a function other than a trigger, or -1 for one no game reads.
int FixedWordsAfter(int f) {
    if (f == kFloorPortal || f == kFloorSlope || f == kCeilingSlope || (f >= kFloorFirstTriangle && f <= kFloorLastTriangle))
        return 1;
    if (f == kFloorKill || f == kFloorClimb || (f >= kFloorMonkey && f <= kFloorMinecartRight)) return 0;
    return -1;
}

int ActionOf(uint16_t w) { return (w >> 10) & 0x1F; }

}  // namespace

bool FloorFunctionInKind(int function, int kind) {
    switch (function) {
        case kFloorPortal:
        case kFloorSlope:
        case kCeilingSlope:
        case kFloorTrigger:
        case kFloorKill: return true;
        case kFloorClimb: return kind >= kKindTr2;
        default:
            return kind == kKindTr3 && function >= kFloorFirstTriangle && function <= kFloorMinecartRight;
    }
}

bool TriggerHasItemWord(int type) {
    return type == kTriggerSwitch || type == kTriggerKey || type == kTriggerPickup;
}

bool ActionNamesItem(int action) { return action == kActionItem || action == kActionLookAt; }

bool ActionNamesCamera(int action) { return action == kActionCamera || action == kActionFlow; }

FloorEntry ReadFloorEntry(std::span<const uint16_t> words, std::size_t at) {
    FloorEntry e;
    e.at = uint32_t(std::min(at, words.size()));
    const uint32_t words_end = uint32_t(words.size());
    auto not_read = [&](FloorEntryStatus status) {
        e.status = status;
        e.size = words_end - e.at;
        return e;
    };
    if (at >= words.size()) return not_read(FloorEntryStatus::kPastWords);
    const uint16_t head = words[at];
    e.function = FloorFunctionOf(head);
    e.last = head & kFloorEndBit;
    if (e.function == kFloorTrigger) {
        // Setup word, the item word of switch, key and pickup triggers, then actions to the end bit.
        std::size_t i = at + 2 + (TriggerHasItemWord(FloorSubfunctionOf(head)) ? 1 : 0);
        for (;;) {
            if (i >= words.size()) return not_read(FloorEntryStatus::kPastWords);
            const uint16_t a = words[i++];
            if (ActionOf(a) == kActionCamera) {
                if (i >= words.size()) return not_read(FloorEntryStatus::kPastWords);
                if (words[i++] & kFloorEndBit) break;
            } else if (a & kFloorEndBit) {
                break;
            }
        }
        e.size = uint32_t(i - at);
        return e;
    }
    const int after = FixedWordsAfter(e.function);
    if (after < 0) return not_read(FloorEntryStatus::kUnknownFunction);
    if (at + 1 + std::size_t(after) > words.size()) return not_read(FloorEntryStatus::kPastWords);
    e.size = uint32_t(1 + after);
    return e;
}

namespace {
FloorList Walk(std::span<const uint16_t> words, std::size_t start, bool keep) {
    FloorList list;
    list.start = uint32_t(std::min(start, words.size()));
    const std::size_t n = words.size();
    for (std::size_t at = start;;) {
        // The common case first: an entry of a fixed length inside the words.
        if (at < n) {
            const uint16_t head = words[at];
            const int after = FixedWordsAfter(head & 0x1F);
            if (after >= 0 && at + 1 + std::size_t(after) <= n) {
                const bool last = head & kFloorEndBit;
                if (keep)
                    list.entries.push_back(
                        {uint32_t(at), uint32_t(1 + after), head & 0x1F, last, FloorEntryStatus::kRead});
                at += 1 + std::size_t(after);
                if (last) {
                    list.readable = true;
                    list.end = uint32_t(at);
                    return list;
                }
                continue;
            }
        }
        const FloorEntry e = ReadFloorEntry(words, at);
        if (keep || !e.read()) list.entries.push_back(e);
        if (!e.read()) {
            list.end = uint32_t(n);
            return list;
        }
        at = e.end();
        if (e.last) {
            list.readable = true;
            list.end = e.end();
            return list;
        }
    }
}
}  // namespace

FloorList WalkFloorList(std::span<const uint16_t> words, std::size_t start) { return Walk(words, start, true); }

FloorList MeasureFloorList(std::span<const uint16_t> words, std::size_t start) { return Walk(words, start, false); }

void AppendFloorEntries(std::span<const uint16_t> words, const FloorList& list, std::vector<uint16_t>& out) {
    for (const FloorEntry& e : list.entries) {
        if (!e.read()) break;
        const std::size_t first = out.size();
        out.insert(out.end(), words.begin() + e.at, words.begin() + e.end());
        out[first] &= uint16_t(~kFloorEndBit);
    }
}

int FloorReadPlace(int function) {
    // Tomb Raider 3's triangles: 7, 8 and 11..14 shape the floor, 9, 10 and 15..18 the ceiling.
    switch (function) {
        case kFloorSlope: case 7: case 8: case 11: case 12: case 13: case 14: return 0;
        case kCeilingSlope: case 9: case 10: case 15: case 16: case 17: case 18: return 1;
        case kFloorPortal: return 2;
        case kFloorKill: return 3;
        case kFloorClimb: return 4;
        case kFloorMonkey: return 5;
        case kFloorMinecartLeft: return 6;
        case kFloorMinecartRight: return 7;
        default: return 8;  // triggers (and functions no game reads, never moved: see below)
    }
}

std::vector<uint16_t> InReadOrder(std::span<const uint16_t> entries) {
    std::vector<FloorEntry> read;
    std::size_t at = 0;
    while (at < entries.size()) {
        const FloorEntry e = ReadFloorEntry(entries, at);
        if (!e.read()) break;
        read.push_back(e);
        at = e.end();
    }
    std::stable_sort(read.begin(), read.end(), [](const FloorEntry& a, const FloorEntry& b) {
        return FloorReadPlace(a.function) < FloorReadPlace(b.function);
    });
    std::vector<uint16_t> out;
    out.reserve(entries.size());
    std::size_t last = SIZE_MAX;
    int last_place = -1;
    for (const FloorEntry& e : read) {
        const int place = FloorReadPlace(e.function);
        // The trigger test reads one entry of each one-word kind: a second joins the first.
        if (place == last_place && e.size == 1 && place >= FloorReadPlace(kFloorKill) &&
            place <= FloorReadPlace(kFloorMinecartRight)) {
            out[last] |= uint16_t(entries[e.at] & 0x7F00);
            continue;
        }
        last = out.size();
        last_place = place;
        out.insert(out.end(), entries.begin() + e.at, entries.begin() + e.end());
        out[last] &= uint16_t(~kFloorEndBit);
    }
    if (at < entries.size()) out.insert(out.end(), entries.begin() + std::ptrdiff_t(at), entries.end());
    else if (last != SIZE_MAX) out[last] |= kFloorEndBit;
    return out;
}

TriggerEntryWords ReadTriggerEntry(std::span<const uint16_t> words, const FloorEntry& trigger) {
    TriggerEntryWords t;
    const std::size_t end = std::min<std::size_t>(std::size_t(trigger.at) + trigger.size, words.size());
    std::size_t i = std::size_t(trigger.at) + 1;
    if (trigger.function != kFloorTrigger || i >= end) return t;
    t.setup = uint32_t(i++);
    if (TriggerHasItemWord(FloorSubfunctionOf(words[trigger.at]))) {
        if (i >= end) return t;
        t.item_word = uint32_t(i++);
    }
    while (i < end) {
        TriggerEntryWords::Action a;
        a.at = uint32_t(i);
        const uint16_t w = words[i++];
        a.action = ActionOf(w);
        a.operand = w & kActionOperandMask;
        bool last = w & kFloorEndBit;
        if (a.action == kActionCamera) {
            if (i >= end) {
                t.actions.push_back(a);
                return t;
            }
            a.camera_word = uint32_t(i);
            last = words[i++] & kFloorEndBit;
        }
        t.actions.push_back(a);
        if (last) {
            t.complete = true;
            break;
        }
    }
    return t;
}

std::vector<FloorReference> TriggerReferences(std::span<const uint16_t> words, const FloorEntry& trigger) {
    std::vector<FloorReference> refs;
    const TriggerEntryWords t = ReadTriggerEntry(words, trigger);
    if (t.item_word) refs.push_back({*t.item_word, false, words[*t.item_word] & kActionOperandMask});
    for (const TriggerEntryWords::Action& a : t.actions) {
        if (ActionNamesItem(a.action)) refs.push_back({a.at, false, a.operand});
        else if (ActionNamesCamera(a.action)) refs.push_back({a.at, true, a.operand});
    }
    return refs;
}

}  // namespace vm
