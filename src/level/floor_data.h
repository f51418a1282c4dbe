#pragma once
// The one walk over floor-data lists. Every reader of a sector's list — the level check, the
// boxes, the build's copies of lists, the items file, the editor's triggers and their
// renumbering — steps through it with these functions, so they agree on where an entry ends and
// on what cannot be read.
//
// A sector's list is a run of entries; each starts with a function word (function in bits 0..4,
// subfunction in bits 8..14, bit 15 on the list's last entry). Portals, slopes and the Tomb
// Raider 3 triangles take one word after it, kill, climb, monkey and minecart none. A trigger
// entry (function 4, the subfunction is its type) goes on as the games run it: its setup word
// (timer in the low byte, one-shot bit 8, activation mask bits 9..13), for switch, key and
// pickup triggers the item word (the item in bits 0..9, its other bits not read), then action
// words (action in bits 10..14, operand in bits 0..9) up to the one with bit 15; a camera
// action's second word carries that bit instead.
//
// What cannot be read: an entry whose function no game reads (its length is not known, so
// nothing from it to the end of the words can be placed), and an entry or a list that runs past
// the end of the words (no end bit before they end). The walk reports such an entry as not read,
// with the words it may take: from its function word to the end of the words.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vm {

constexpr uint16_t kFloorEndBit = 0x8000;

// Floor-data functions (bits 0..4 of a function word).
enum FloorFunctionCode : int {
    kFloorPortal = 1, kFloorSlope = 2, kCeilingSlope = 3, kFloorTrigger = 4, kFloorKill = 5, kFloorClimb = 6,
    kFloorFirstTriangle = 7, kFloorLastTriangle = 18, kFloorMonkey = 19, kFloorMinecartLeft = 20,
    kFloorMinecartRight = 21,
};
constexpr uint16_t kFloorTriggerFunction = kFloorTrigger;
inline int FloorFunctionOf(uint16_t function_word) { return function_word & 0x1F; }
inline int FloorSubfunctionOf(uint16_t function_word) { return (function_word >> 8) & 0x7F; }
// Whether the games of level kind `kind` (1..4) read a function: portals, slopes, triggers and
// kill in every kind, climb from Tomb Raider 2 on, triangles, monkey and minecart in Tomb Raider 3.
bool FloorFunctionInKind(int function, int kind);

// Trigger types (the subfunction of a trigger's function word).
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
constexpr uint16_t kActionOperandMask = 0x03FF;

// Whether a trigger type's setup word is followed by an item word (switch, key, pickup).
bool TriggerHasItemWord(int type);
// Whether an action's operand is an item number (activate item, look at item).
bool ActionNamesItem(int action);
// Whether an action's operand is a camera number (camera, underwater current).
bool ActionNamesCamera(int action);

enum class FloorEntryStatus : uint8_t {
    kRead,             // every word of the entry lies inside the words
    kUnknownFunction,  // no game reads its function: its length is not known
    kPastWords,        // it runs past the end of the words (or starts there)
};

struct FloorEntry {
    uint32_t at = 0;    // its function word
    uint32_t size = 0;  // its words; for an entry not read, from `at` to the end of the words
    int function = 0;   // bits 0..4 of the function word (0 when it starts past the words)
    bool last = false;  // the function word carries the end bit
    FloorEntryStatus status = FloorEntryStatus::kRead;
    bool read() const { return status == FloorEntryStatus::kRead; }
    uint32_t end() const { return at + size; }
};

// The entry whose function word is words[at].
FloorEntry ReadFloorEntry(std::span<const uint16_t> words, std::size_t at);

// A sector's list from `start`: its entries in order up to the one with the end bit. On a list
// that cannot be read the entry it could not read comes last; nothing after it is known.
struct FloorList {
    uint32_t start = 0;
    std::vector<FloorEntry> entries;
    bool readable = false;  // every entry read, the last one with the end bit
    // One past its last word: the end of its last entry when readable, else the end of the words
    // (what it may hold).
    uint32_t end = 0;
    uint32_t size() const { return end - start; }
    // The entry that could not be read, or nullptr.
    const FloorEntry* unread() const { return readable || entries.empty() ? nullptr : &entries.back(); }
};
FloorList WalkFloorList(std::span<const uint16_t> words, std::size_t start);
// The same walk keeping no entry but the one it could not read: where the list ends and whether it
// can be read, for lists that may be long (one that cannot be read runs to the end of the words).
FloorList MeasureFloorList(std::span<const uint16_t> words, std::size_t start);

// The entries of a readable list (every entry read, or the entries read before the one that was
// not) appended to `out` with the end bits of their function words cleared.
void AppendFloorEntries(std::span<const uint16_t> words, const FloorList& list, std::vector<uint16_t>& out);

// Where the games look for an entry of a function in a sector's list, lower first. The floor's
// slope or triangle comes first and the ceiling's next (the games read them at those places only);
// the portal after them (Tomb Raider 1 and 3 and OpenLara look no further for it). The trigger test
// starts at the kill entry (or, without one, at the first climb, monkey, minecart or trigger) and
// reads kill, climb, monkey, minecart left and minecart right entries in that order, then one
// trigger: an entry before the kill, or out of that order, is never read.
int FloorReadPlace(int function);
// Whole entries one after another (end bits anywhere) put in the order the games read them: by
// FloorReadPlace, entries of one place in the order given, the end bit on the last entry only. The
// trigger test reads one kill, climb, monkey and minecart entry each: a second of a kind joins the
// first (a climb's walls, bits 8..14, added to the first's). An entry that cannot be read stays,
// with all after it, at the end as it is.
std::vector<uint16_t> InReadOrder(std::span<const uint16_t> entries);

// The words of a trigger entry (whose words lie inside `words`, as far as they go).
struct TriggerEntryWords {
    struct Action {
        uint32_t at = 0;  // the action word
        int action = 0;   // bits 10..14
        int operand = 0;  // bits 0..9
        std::optional<uint32_t> camera_word;  // a camera action's second word
    };
    uint32_t setup = 0;                 // the setup word
    std::optional<uint32_t> item_word;  // switch, key and pickup triggers
    std::vector<Action> actions;
    bool complete = false;  // the actions end with the end bit inside the words
};
TriggerEntryWords ReadTriggerEntry(std::span<const uint16_t> words, const FloorEntry& trigger);

// The words of a trigger entry that name an item or a camera: the item word of a switch, key or
// pickup trigger and the operands of item and camera actions, each with its 0-based number
// (bits 0..9 of the word).
struct FloorReference {
    uint32_t at = 0;
    bool camera = false;
    int number = 0;
};
std::vector<FloorReference> TriggerReferences(std::span<const uint16_t> words, const FloorEntry& trigger);

}  // namespace vm
