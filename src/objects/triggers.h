#pragma once
// Triggers: what makes things happen in a level when Lara steps on a sector (wake a creature, open
// a door, end the level). A trigger belongs to one sector of one room and holds its type, timer,
// one-shot flag, activation mask and an ordered list of actions.
//
// This is the one place that turns triggers into the games' floor-data words and back: the items
// file, the build and the level script all use the encoder below; every walk over the words is the
// one of level/floor_data.h, which also describes the words.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "level/floor_data.h"
#include "level/level.h"

namespace vm {

struct TriggerAction {
    uint8_t action = kActionItem;  // 0..31
    uint16_t operand = 0;          // 0..1023: 0-based item or camera, flip map, track, effect, secret
    uint16_t camera_word = 0;      // camera action only: its second word, without the end bit
    bool operator==(const TriggerAction&) const = default;
};

// A camera action's second word: the timer in bits 0..7, the one-shot bit 8; the engines read more
// of it (a glide speed in bits 9..13). The word with a new timer and one-shot bit, every other bit
// kept.
constexpr uint16_t kCameraTimerMask = 0x00FF;
constexpr uint16_t kCameraOnceBit = 0x0100;
uint16_t CameraWordWith(uint16_t word, int timer, bool once);

struct Trigger {
    uint8_t type = kTriggerPlain;  // 0..127
    uint8_t timer = 0;
    bool once = false;
    uint8_t mask = 0x1F;     // the five activation bits
    uint8_t setup_high = 0;  // bits 14 and 15 of the setup word, kept as read
    uint16_t item = 0;       // switch, key and pickup: the item word (0-based item)
    std::vector<TriggerAction> actions;
    bool operator==(const Trigger&) const = default;
};

// Words kept as read: a run of a buffer that every list read from the same words shares (a file's
// floor-data words are held once, however many lists keep runs of them). A copy carries its words
// with it wherever it goes (a clipboard, another project's objects). Equal when the words are.
class KeptWords {
public:
    KeptWords() = default;
    explicit KeptWords(std::vector<uint16_t> words);
    KeptWords(std::shared_ptr<const std::vector<uint16_t>> buffer, std::size_t at, std::size_t count);
    std::span<const uint16_t> words() const;
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The run `count` words from `at` of these words (clipped to them), sharing the buffer.
    KeptWords Run(std::size_t at, std::size_t count) const;
    // The buffer and where the run lies in it: runs of one buffer may be written as one.
    const std::shared_ptr<const std::vector<uint16_t>>& buffer() const { return buffer_; }
    std::size_t at() const { return at_; }
    bool operator==(const KeptWords& o) const;

private:
    std::shared_ptr<const std::vector<uint16_t>> buffer_;
    std::size_t at_ = 0, count_ = 0;
};

// The floor-data list of one sector as the editor keeps it: entries it does not edit (slopes,
// portals, kill, climb, ...) verbatim, then the triggers. A list that cannot be read as entries
// (an unknown function, no end bit before the words end: from its start to the end of the words)
// or that would not give its very words again written this way is kept whole as `verbatim`.
struct SectorTriggers {
    int room = 1;    // 1-based project room
    int column = 1;  // 1-based, along x
    int row = 1;     // 1-based, along z
    std::vector<std::vector<uint16_t>> kept;  // each entry's words, the function word's end bit cleared
    std::vector<Trigger> triggers;
    KeptWords verbatim;
    bool operator==(const SectorTriggers&) const = default;
};

// Whether the games of level kind `kind` read a trigger type or an action: types plain to dummy
// and actions up to secret in every kind; clear bodies from Tomb Raider 2 on; antitrigger, heavy
// switch and heavy antitrigger in Tomb Raider 3. Fly-by cameras belong to later games.
bool TriggerTypeInKind(int type, int kind);
bool TriggerActionInKind(int action, int kind);
// Names shown to builders: "plain", "pad", ..., "type 13"; "activate item", "camera", ...
std::string TriggerTypeName(int type);
std::string TriggerActionName(int action);
// The type or action of a name given by TriggerTypeName / TriggerActionName, or -1.
int TriggerTypeOfName(const std::string& name);
int TriggerActionOfName(const std::string& name);

// Words of one trigger entry (function word without the end bit). A trigger without actions has no
// words: the games would read the next entry as its actions.
uint16_t TriggerFunctionWord(int type);
uint16_t TriggerSetupWord(const Trigger& t);
uint16_t TriggerActionWord(int action, int operand);
void EncodeTrigger(const Trigger& t, std::vector<uint16_t>& out);
// A sector's whole list: kept entries, then triggers; the last entry's function word gets the end
// bit. A verbatim list is written as it is. Empty when there is nothing to write.
std::vector<uint16_t> EncodeSectorList(const SectorTriggers& s);
// The number of words EncodeTrigger writes.
std::size_t EncodedTriggerSize(const Trigger& t);

// Reads the list that starts at `pos` into s.kept / s.triggers (or s.verbatim, a run of `words`).
// A trigger entry is taken as a trigger only when encoding it again gives its very words;
// otherwise it is kept as an entry. Room, column and row are left as they are.
void DecodeSectorList(const KeptWords& words, std::size_t pos, SectorTriggers& s);
void DecodeSectorList(std::span<const uint16_t> words, std::size_t pos, SectorTriggers& s);

// How item and camera numbers change: items[n] (cameras[n]) is the new 0-based number of item
// (camera) n, -1 when it is gone; numbers past a map stay as they are.
struct NumberMap {
    std::vector<int> items, cameras;
    // No number changes or goes.
    bool identity() const;
};
struct RenumberOutcome {
    std::vector<std::string> dropped;     // one line per drop ("pom. 2 K3 R4: activate item 7")
    std::vector<std::string> unreadable;  // lists left as they were: "pom. 2 K3 R4"
};
// Renumbers every item and camera number of the sectors' lists: the triggers, the entries kept as
// read and the lists kept whole, found entry by entry by the floor-data walk. Actions naming a
// gone item or camera are dropped, a switch, key or pickup trigger waiting on a gone item is dropped
// whole, a trigger left without actions goes; one line per drop. A list kept whole that holds an
// entry the walk cannot read is left as it is (its numbers cannot be found) and named in
// `unreadable`; with an identity map nothing changes. Sectors left with nothing go.
RenumberOutcome RenumberSectorLists(std::vector<SectorTriggers>& sectors, const NumberMap& map);
// Whether the list holds words whose meaning the walk cannot tell: an entry of a function no game
// reads (everything from it on may name items or cameras).
bool HoldsUnreadWords(const SectorTriggers& s);
// Why a list is kept whole: it cannot be read (a function no game reads, no end bit before the
// words end), or every entry reads but not in the order the editor writes them (its triggers after
// the other entries): written again, it would not give its very words.
enum class KeptWhole : uint8_t { kNo, kUnreadable, kEntryOrder };
KeptWhole KeptWholeBecause(const SectorTriggers& s);
// "pom. 2 K3 R4": a sector as the renumbering's lines name it.
std::string SectorListName(const SectorTriggers& s);

// A line for one trigger: "pad timer 0 once mask 31: activate item 3 [Wolf], end level".
// `item_name` names a 0-based item number (may return "").
template <class ItemName>
std::string TriggerText(const Trigger& t, ItemName item_name);

// Gives the sector at `column`, `row` (from 1) of level room `room` (from 1) a new floor-data list
// at the end of the table: a copy of its old list's entries (end bits of the copied function words
// cleared) followed by `words`, put in the order the games read them (InReadOrder: a kill entry
// added after a climb goes before it, triggers after both). The old list stays in the table
// unreferenced; an index of 0 or past the table's end has no list to copy.
enum class AttachResult {
    kDone,
    kNoSuchSector,    // room 0 or beyond num_rooms, or column/row outside the room's grid
    kFloorDataFull,   // the new list would not fit the floor-data table; nothing was changed
    kUnreadable,      // the sector's list cannot be read to its end, so it cannot be copied; nothing changed
};
AttachResult AttachTriggerList(TrLevel& level, int room, int column, int row, std::span<const uint16_t> words);

// The sector at `column`, `row` (from 1) of level room `room` (from 1), or nullptr when there is
// no such sector.
TrSector* FindLevelSector(TrLevel& level, int room, int column, int row);

// Where a trigger on a level sector takes effect: following floor portals (room_below) down to the
// lowest room below the same place. Room and column/row in and out are 1-based.
struct LevelSectorPlace {
    int room, column, row;
};
LevelSectorPlace LowestSectorBelow(const TrLevel& level, LevelSectorPlace at);

// The triggers of a built level: trigger entries in the lists its sectors point at (as far as each
// list can be read), and the sectors with at least one.
// Sectors with more than one trigger are listed: the games run only a sector's first trigger.
struct LevelTriggerCount {
    int triggers = 0, sectors = 0;
    struct Several {
        LevelSectorPlace at;
        int triggers;
    };
    std::vector<Several> several;
};
LevelTriggerCount CountLevelTriggers(const TrLevel& level);

// ---- template ----
template <class ItemName>
std::string TriggerText(const Trigger& t, ItemName item_name) {
    std::string s = TriggerTypeName(t.type);
    if (TriggerHasItemWord(t.type)) {
        s += " item " + std::to_string(t.item + 1);
        const std::string n = item_name(int(t.item));
        if (!n.empty()) s += " [" + n + "]";
    }
    s += " timer " + std::to_string(t.timer) + (t.once ? " once" : "") + " mask " + std::to_string(t.mask) + ":";
    for (std::size_t i = 0; i < t.actions.size(); ++i) {
        const TriggerAction& a = t.actions[i];
        s += (i ? ", " : " ") + TriggerActionName(a.action);
        switch (a.action) {
            case kActionEndLevel: case kActionFlipOn: case kActionFlipOff:
                if (a.operand) s += " " + std::to_string(a.operand);
                break;
            case kActionItem: case kActionLookAt: case kActionCamera: case kActionSecret: {
                s += " " + std::to_string(a.operand + 1);
                if (ActionNamesItem(a.action)) {
                    const std::string n = item_name(int(a.operand));
                    if (!n.empty()) s += " [" + n + "]";
                }
                if (a.action == kActionCamera)
                    s += " (timer " + std::to_string(a.camera_word & 0xFF) + ((a.camera_word & 0x100) ? " once" : "") + ")";
                break;
            }
            default: s += " " + std::to_string(a.operand);
        }
    }
    return s;
}

}  // namespace vm
