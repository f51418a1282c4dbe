#pragma once
// Triggers: what makes things happen in a level when Lara steps on a sector (wake a creature, open
// a door, end the level). A trigger belongs to one sector of one room and holds its type, timer,
// one-shot flag, activation mask and an ordered list of actions.
//
// This is the one place that turns triggers into the games' floor-data words and back: the items
// file, the build and the level script all use the encoder and the entry walker below.
//
// Floor-data words as the games read them: a sector's list is a run of entries; each starts with a
// function word (function in bits 0..4, subfunction in bits 8..14, bit 15 on the last entry). A
// trigger entry (function 4, the subfunction is the trigger type) is followed by its setup word
// (timer in the low byte, one-shot bit 8, activation mask bits 9..13), for switch, key and pickup
// triggers the item word, then its action words (action in bits 10..14, operand in bits 0..9,
// bit 15 on the last; a camera action's second word carries the end bit instead).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/level.h"

namespace vm {

// Trigger types (the subfunction of the trigger's function word).
enum TriggerTypeCode : uint8_t {
    kTriggerPlain = 0, kTriggerPad = 1, kTriggerSwitch = 2, kTriggerKey = 3, kTriggerPickup = 4,
    kTriggerHeavy = 5, kTriggerAntipad = 6, kTriggerCombat = 7, kTriggerDummy = 8, kTriggerAntitrigger = 9,
    kTriggerHeavySwitch = 10, kTriggerHeavyAntitrigger = 11,
};
constexpr int kTriggerTypeCount = 12;  // named types; others are kept by number

// Trigger actions (bits 10..14 of an action word).
enum TriggerActionCode : uint8_t {
    kActionItem = 0, kActionCamera = 1, kActionFlow = 2, kActionFlipMap = 3, kActionFlipOn = 4,
    kActionFlipOff = 5, kActionLookAt = 6, kActionEndLevel = 7, kActionTrack = 8, kActionEffect = 9,
    kActionSecret = 10, kActionClearBodies = 11,
};
constexpr int kTriggerActionCount = 12;

constexpr uint16_t kFloorEndBit = 0x8000;
constexpr uint16_t kFloorTriggerFunction = 4;
constexpr uint16_t kActionOperandMask = 0x03FF;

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

// Words of a list kept as read: where they lie in the words it was read from (the items file's
// floor-data words, which LevelObjects keeps).
struct WordRange {
    uint32_t at = 0, count = 0;
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    bool operator==(const WordRange&) const = default;
};

// The floor-data list of one sector as the editor keeps it: entries it does not edit (slopes,
// portals, kill, climb, ...) verbatim, then the triggers. A list that cannot be read as entries
// (an unknown function, no end bit before the words end) is kept whole as `verbatim` instead.
struct SectorTriggers {
    int room = 1;    // 1-based project room
    int column = 1;  // 1-based, along x
    int row = 1;     // 1-based, along z
    std::vector<std::vector<uint16_t>> kept;  // each entry's words, the function word's end bit cleared
    std::vector<Trigger> triggers;
    WordRange verbatim;
    bool operator==(const SectorTriggers&) const = default;
};

// Whether a trigger type's setup word is followed by an item word (switch, key, pickup).
bool TriggerHasItemWord(int type);
// Whether an action's operand is an item number (activate item, look at item).
bool ActionNamesItem(int action);
// Whether an action's operand is a camera number (camera, underwater current).
bool ActionNamesCamera(int action);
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
// bit. A verbatim list is written as it is, taken from `raw` (the words it was read from). Empty
// when there is nothing to write.
std::vector<uint16_t> EncodeSectorList(const SectorTriggers& s, std::span<const uint16_t> raw = {});
// The number of words EncodeTrigger writes.
std::size_t EncodedTriggerSize(const Trigger& t);

// The words of the entry that starts at `pos`, as the games step over it: 0 when the entry runs past
// `words` or its function is one no game reads (its length is then unknown).
std::size_t FloorEntrySize(std::span<const uint16_t> words, std::size_t pos);

// Reads the list that starts at `pos` into s.kept / s.triggers (or s.verbatim). A trigger entry is
// taken as a trigger only when encoding it again gives its very words; otherwise it is kept as an
// entry. Room, column and row are left as they are.
void DecodeSectorList(std::span<const uint16_t> words, std::size_t pos, SectorTriggers& s);

// Item renumbering: `map[n]` is the new 0-based number of item n, or -1 when it is gone. Actions
// naming a gone item are dropped, a switch, key or pickup trigger waiting on one is dropped whole;
// one line per drop ("room 2 (3, 4): activate item 7"). Sectors left with nothing go.
std::vector<std::string> RenumberTriggerItems(std::vector<SectorTriggers>& sectors, const std::vector<int>& map);
// The same for camera numbers (camera and underwater-current actions).
std::vector<std::string> RenumberTriggerCameras(std::vector<SectorTriggers>& sectors, const std::vector<int>& map);
std::vector<std::string> RenumberTriggerRefs(std::vector<SectorTriggers>& sectors, const std::vector<int>& map,
                                             bool cameras);

// A line for one trigger: "pad timer 0 once mask 31: activate item 3 [Wolf], end level".
// `item_name` names a 0-based item number (may return "").
template <class ItemName>
std::string TriggerText(const Trigger& t, ItemName item_name);

// Gives the sector at `column`, `row` (from 1) of level room `room` (from 1) a new floor-data list
// at the end of the table: a copy of its old list (end bits of the copied function words cleared)
// followed by `words`. The old list stays in the table unreferenced.
enum class AttachResult {
    kDone,
    kNoSuchSector,    // room 0 or beyond num_rooms, or column/row outside the room's grid
    kFloorDataFull,   // the new list would not fit the floor-data table; nothing was changed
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

// The triggers of a built level: trigger entries in the lists its sectors point at, and the
// sectors with at least one.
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
