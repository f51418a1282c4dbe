#include "script/commands.h"

#include <algorithm>
#include <array>
#include <vector>

#include "level/level_check.h"
#include "level/light_records.h"
#include "objects/triggers.h"
#include "project/binio.h"

namespace vm::script {
namespace {

// Command codes of the table, per group.
enum TopCode { kStartTrigger = 1, kCopyTrigger, kPasteTrigger, kPutItem, kKillLara, kAddCamera, kPutAlternate,
               kPutStaticMesh, kPutSpotLight };
// Codes start again from 1 in each group, so a code means something only after the command's group
// has been checked: 0 for TopCode, 1 for TriggerCode, 2 for ActionCode.
enum TriggerCode { kDoWithActivate = 1, kDoWithDeactivate, kIfLaraOnGroundActivate, kIfLaraOnGroundDeactivate,
                   kTrapDoor, kIfKeyLockOn, kIfSwitchOn, kIfItemPickedUp, kIfItemAtSector, kEndTrigger,
                   kIfLaraInCombat };
enum ActionCode { kItem = 1, kSwitchCamera, kUnderwaterFlow, kAlternateOn, kAlternateRoom, kAlternateOff,
                  kLookAtItem, kEndLevel, kPlaySoundTrack, kEffects, kFoundSecret, kEnd, kPlayCutscene };

constexpr uint16_t kKillLaraEntry = 0x8005;  // function 5, last entry

// How the parameters of one trigger header are read and which subfunction it becomes.
struct TriggerType {
    int min_parameters;
    uint8_t subfunction;
    bool timer;      // the second parameter is the timer (otherwise timer 0, and the once bit follows m)
    bool item_word;  // a fourth parameter names an item
};

// If_Switch_On style headers with four parameters read as m, timer, once bit and item; headers
// with two read as m and once bit. kEndTrigger must be handled before the call, as the default
// would take it for a combat trigger.
TriggerType TriggerTypeOf(int code) {
    switch (code) {
        case kDoWithActivate: return {3, 0, true, false};
        case kDoWithDeactivate: return {2, 9, false, false};
        case kIfLaraOnGroundActivate: return {3, 1, true, false};
        case kIfLaraOnGroundDeactivate: return {2, 6, false, false};
        case kTrapDoor: return {3, 8, true, false};
        case kIfKeyLockOn: return {4, 3, true, true};
        case kIfSwitchOn: return {4, 2, true, true};
        case kIfItemPickedUp: return {4, 4, true, true};
        case kIfItemAtSector: return {4, 5, true, true};
        default: return {3, 7, true, false};  // IF_Lara_in_Combat_Do_With_Activate
    }
}

struct Action {
    int min_parameters;
    uint16_t bits;     // the action number in bits 10 to 14
    int operand_bias;  // subtracted from the first parameter (item and camera numbers count from 1)
};

// The bits shifted right by 10 give the action number: 0x0400 is action 1 and 0x2800 is action 10.
// kEnd must be handled before the call, because the default is the cutscene action.
Action ActionOf(int code) {
    switch (code) {
        case kItem: return {1, 0x0000, 1};
        case kSwitchCamera: return {1, 0x0400, 1};
        case kUnderwaterFlow: return {1, 0x0800, 0};
        case kAlternateOn: return {0, 0x0C00, 0};
        case kAlternateRoom: return {1, 0x1000, 0};
        case kAlternateOff: return {0, 0x1400, 0};
        case kLookAtItem: return {1, 0x1800, 1};
        case kEndLevel: return {0, 0x1C00, 0};
        case kPlaySoundTrack: return {1, 0x2000, 0};
        case kEffects: return {1, 0x2400, 0};
        case kFoundSecret: return {1, 0x2800, 1};
        default: return {1, 0x2C00, 1};  // Play_cutscene
    }
}

// Script parameters may be any 32-bit value, so sums and products are done in 64 bits and cut down
// only when stored.
int64_t Wide(int32_t v) { return v; }

// Keeps the low 32 bits, so a negative coordinate is stored in two's complement: -1 becomes
// 0xFFFFFFFF.
void PutI32(uint8_t* p, int64_t v) { StoreU32(p, uint32_t(v)); }
void PutU16(uint8_t* p, int64_t v) { StoreU16(p, uint16_t(v)); }

struct Point {
    int64_t x, y, z;
};

// Compiles one script into the level, line by line.
class Compiler {
public:
    Compiler(std::string text, TrLevel& level, ScriptState& state)
        : reader_(std::move(text)), lv_(level), st_(state) {}

    // Returns 0 at the end of the text and -1 on the first error. Only group 0 commands may stand
    // here; StartTrigger consumes the lines of its own block, so a trigger or action command seen
    // by this loop has no block around it.
    int Run() {
        st_.line_counter = 0;
        st_.error_text.clear();
        while (Read()) {
            if (index_ < 0) return Fail(kInvalidCommand + line_);
            const Tscp_tabla& c = Tscp_command_table[index_];
            if (c.group != 0) return Fail(kMissingStartTrigger + line_);
            if (!RunTopLevel(c.code)) return -1;
        }
        return 0;
    }

private:
    // Reads, parses and looks up the next command line; false at the end of the text. The line
    // counter is set before parsing, so a conversion error thrown by the parser names its line.
    bool Read() {
        const bool more = reader_.Next(line_);
        st_.line_counter = reader_.line_counter();
        if (!more) return false;
        parsed_ = ParseLine(line_);
        index_ = LookupCommand(parsed_.name);
        return true;
    }

    // The checks every command line gets before its command runs.
    bool Usable() {
        // Checked after the lookup, so an unknown command is reported as such even when it also
        // has too many parameters.
        if (parsed_.too_many_parameters)
            return Failed("Too many parameters (at most " + std::to_string(kMaxParameters) + "):->" + line_);
        return true;
    }

    // Fail gives Run's own result, while Failed gives false, so that a check can record its text
    // and leave in one return statement.
    int Fail(std::string text) {
        st_.error_text = std::move(text);
        return -1;
    }
    bool Failed(std::string text) {
        st_.error_text = std::move(text);
        return false;
    }

    int Count() const { return int(parsed_.parameters.size()); }
    // The index is not checked: call Enough or compare Count first.
    int32_t P(int i) const { return parsed_.parameters[std::size_t(i)]; }
    bool Enough(int n) { return Count() >= n || Failed(kNotEnoughParameters); }

    // Room r, column x, row z from the first three parameters; the error text names what is wrong.
    bool Sector(int& r, TrSector*& sector) {
        // Needs three parameters, so callers test Enough(3) or more first. r stays as the script
        // counts it, from 1, and callers index the rooms with r - 1.
        r = P(0);
        if (r < 1 || r > lv_.num_rooms)
            return Failed("Room " + std::to_string(r) + " does not exist (the level has " +
                          std::to_string(lv_.num_rooms) + " rooms):->" + line_);
        const TrRoom& room = lv_.rooms[r - 1];
        sector = FindLevelSector(lv_, r, P(1), P(2));
        if (!sector)
            return Failed("Sector " + std::to_string(P(1)) + "," + std::to_string(P(2)) + " is outside room " +
                          std::to_string(r) + " (" + std::to_string(room.num_x_sectors) + " x " +
                          std::to_string(room.num_z_sectors) + " sectors):->" + line_);
        return true;
    }

    // Returns false like Failed, so a caller can return it directly.
    bool Full(const char* table, int capacity) {
        return Failed(std::string(table) + " full (at most " + std::to_string(capacity) + "):->" + line_);
    }

    // The point of position code p in sector (x, z) of the room, at height h clicks above its floor.
    static Point SectorPoint(const TrRoom& room, const TrSector& sector, int32_t x, int32_t z, int32_t h, int32_t p) {
        // Columns and rows count from 1 and are 1024 units wide: column 3 starts at room.x + 2048
        // and has its centre at room.x + 2560.
        const int64_t near_x = room.x + (Wide(x) - 1) * 1024;
        const int64_t near_z = room.z + (Wide(z) - 1) * 1024;
        // A click is 256 units and y grows downwards, so height is subtracted: floor 4 and h 2
        // give y 512.
        const int64_t y = (Wide(sector.floor) - h) * 256;
        // Codes 1 and 2 are the middles of the far and near z edges, 3 and 4 those of the near and
        // far x edges; other codes give the centre.
        switch (p) {
            case 1: return {near_x + 512, y, near_z + 1024};
            case 2: return {near_x + 512, y, near_z};
            case 3: return {near_x, y, near_z + 512};
            case 4: return {near_x + 1024, y, near_z + 512};
            default: return {near_x + 512, y, near_z + 512};
        }
    }

    bool RunTopLevel(int code) {
        if (!Usable()) return false;
        switch (code) {
            case kStartTrigger: return StartTrigger();
            case kCopyTrigger: return CopyTrigger();
            case kPasteTrigger: return PasteTrigger();
            case kPutItem: return PutItem();
            case kKillLara: return KillLara();
            case kAddCamera: return AddCamera();
            case kPutAlternate: return PutAlternate();
            case kPutStaticMesh: return PutStaticMesh();
            case kPutSpotLight: return PutSpotLight();
            default: return Failed(kInvalidCommand + line_);
        }
    }

    // Keeps only the index into the floor data, not the words behind it, so a sector pasted from
    // it refers to the same list. The index stays in the ScriptState for later lines and later
    // runs with that state.
    bool CopyTrigger() {
        int r;
        TrSector* s;
        if (!Enough(3) || !Sector(r, s)) return false;
        st_.trigger_clipboard = s->floor_data_index;
        return true;
    }

    // Replaces the target sector's own index, so the sector no longer refers to the list it had.
    bool PasteTrigger() {
        int r;
        TrSector* s;
        if (!Enough(3) || !Sector(r, s)) return false;
        s->floor_data_index = st_.trigger_clipboard;
        return true;
    }

    bool Attach(int r, int32_t column, int32_t row, std::span<const uint16_t> words) {
        switch (AttachTriggerList(lv_, r, column, row, words)) {
            case AttachResult::kDone: return true;
            case AttachResult::kFloorDataFull: return Full("Floor data table", kMaxFloorData);
            case AttachResult::kUnreadable:
                return Failed("The sector's floor data cannot be read to its end, so no trigger can follow it:->" + line_);
            case AttachResult::kNoSuchSector: break;
        }
        return Failed("No such sector:->" + line_);
    }

    // The list is a single word that already has its end bit set, so it needs no encoder.
    bool KillLara() {
        int r;
        TrSector* s;
        if (!Enough(3) || !Sector(r, s)) return false;
        const uint16_t word = kKillLaraEntry;
        return Attach(r, P(1), P(2), std::span(&word, 1));
    }

    // Parameters are room, column, row, height, type, quarter turns, position code, and then
    // optionally flags, number of copies and light.
    bool PutItem() {
        int r;
        TrSector* s;
        if (!Enough(7) || !Sector(r, s)) return false;
        const int n = Count();
        // The optional values are positional: giving the light as the tenth parameter means giving
        // flags and copies too.
        const int64_t copies = n <= 8 ? 1 : P(8);
        const int64_t light = n <= 9 ? 16 : P(9);
        const int64_t flags = n == 7 ? 0 : Wide(P(7)) * 256;
        if (!LevelHasItemType(lv_, P(4)))
            return Failed("Item type " + std::to_string(P(4)) + " is neither a model nor a sprite of the level:->" + line_);
        // A count of zero or less is accepted and adds nothing, but only after the sector and the
        // type have been checked.
        if (copies < 1) return true;
        // The whole number of copies is tested before the first is written, so a full table never
        // receives part of them. The sum is in 64 bits because copies may be near 2^31.
        if (int64_t(lv_.num_entities) + copies > kMaxEntities) return Full("Item table", kMaxEntities);
        const Point at = SectorPoint(lv_.rooms[r - 1], *s, P(1), P(2), P(3), P(6));
        TrEntity24 e{};
        e.type = int16_t(P(4));
        e.room = int16_t(r - 1);
        e.x = int32_t(at.x);
        e.y = int32_t(at.y);
        e.z = int32_t(at.z);
        // A quarter turn is 16384, and the cast wraps at a full turn: 5 quarters give 81920, which
        // is stored as 16384.
        e.angle = int16_t(uint16_t(Wide(P(5)) * 16384));
        // The light goes into the high byte above a low byte of 255: the default 16 gives 0x10FF.
        e.intensity = int16_t(uint16_t(light * 256 + 255));
        e.intensity2 = int16_t(0xFF0F);
        e.flags = uint16_t(flags);
        const bool wide = lv_.kind >= kKindTr2;
        for (int64_t i = 0; i < copies; ++i) {
            const uint32_t slot = lv_.num_entities++;
            // Both tables are filled at the same slot to stay in step. From Tomb Raider 2 on the
            // wide record is the source; before that it is rebuilt from the narrow one, so it
            // holds nothing the narrow one cannot.
            if (wide) {
                lv_.entities24[slot] = e;
                lv_.entities22[slot] = NarrowEntity(e);
            } else {
                lv_.entities22[slot] = NarrowEntity(e);
                lv_.entities24[slot] = WidenEntity(lv_.entities22[slot]);
            }
        }
        return true;
    }

    bool AddCamera() {
        int r;
        TrSector* s;
        if (!Enough(4) || !Sector(r, s)) return false;
        if (lv_.num_cameras >= uint32_t(kMaxCameras)) return Full("Camera table", kMaxCameras);
        const TrRoom& room = lv_.rooms[r - 1];
        uint8_t* c = lv_.cameras[lv_.num_cameras++].data();
        // The centre of the sector: column 1 gives room.x + 512.
        PutI32(c + 0, room.x + Wide(P(1)) * 1024 - 512);
        PutI32(c + 4, (Wide(s->floor) - P(3)) * 256);
        PutI32(c + 8, room.z + Wide(P(2)) * 1024 - 512);
        // The script counts rooms from 1, the record from 0.
        PutU16(c + 12, r - 1);
        PutU16(c + 14, Count() >= 5 ? P(4) : 0);
        return true;
    }

    bool PutAlternate() {
        // Both rooms are checked before either is changed, since the link is written in both
        // directions and a half-made pair must not remain.
        if (!Enough(2)) return false;
        const int32_t a = P(0), b = P(1);
        for (int32_t room : {a, b})
            if (room < 1 || room > lv_.num_rooms)
                return Failed("Room " + std::to_string(room) + " does not exist (the level has " +
                              std::to_string(lv_.num_rooms) + " rooms):->" + line_);
        lv_.rooms[a - 1].alternate_room = int16_t(b - 1);
        lv_.rooms[b - 1].alternate_room = int16_t(a - 1);
        return true;
    }

    bool PutStaticMesh() {
        int r;
        TrSector* s;
        if (!Enough(6) || !Sector(r, s)) return false;
        TrRoom& room = lv_.rooms[r - 1];
        if (!LevelHasStaticMesh(lv_, P(4)))
            return Failed("Static mesh " + std::to_string(P(4)) + " is not a static mesh of the level:->" + line_);
        if (room.num_room_statics >= kMaxRoomStatics) return Full("Room static mesh table", kMaxRoomStatics);
        const int32_t p = Count() >= 7 ? P(6) : 0;
        // Without a light parameter the mesh takes the high byte of the room's ambient value. The
        // unsigned cast stops a negative value from spreading its sign: 0x1234 gives 0x12, stored
        // below as 0x1200.
        const int64_t light = Count() >= 8 ? P(7) : uint16_t(room.ambient) >> 8;
        const Point at = SectorPoint(room, *s, P(1), P(2), P(3), p);
        const int slot = room.num_room_statics++;
        // The two record layouts agree up to offset 16. The later one has a second intensity
        // there, which moves the mesh number to offset 18.
        uint8_t* m = lv_.kind >= kKindTr2 ? room.room_statics20[slot].data() : room.room_statics18[slot].data();
        PutI32(m + 0, at.x);
        PutI32(m + 4, at.y);
        PutI32(m + 8, at.z);
        PutU16(m + 12, Wide(P(5)) * 16384);
        PutU16(m + 14, light * 256);
        if (lv_.kind >= kKindTr2) {
            PutU16(m + 16, light * 256);  // second intensity as the first, not the slot's old bytes
            PutU16(m + 18, P(4));
        } else {
            PutU16(m + 16, P(4));
        }
        return true;
    }

    bool PutSpotLight() {
        int r;
        TrSector* s;
        if (!Enough(4) || !Sector(r, s)) return false;
        TrRoom& room = lv_.rooms[r - 1];
        if (room.num_lights >= kMaxRoomLights) return Full("Room light table", kMaxRoomLights);
        const int64_t g = Count() == 4 ? 16 : std::min<int32_t>(P(4), 31);
        const int64_t d = Count() <= 5 ? 4 : (P(5) & 0xFF);
        const int64_t intensity = (31 - g) * 256;
        const int64_t fade = d * 256;
        const Point at = SectorPoint(room, *s, P(1), P(2), P(3), 0);
        const int slot = room.num_lights++;
        const LightRecordLayout& k = LightRecordOf(lv_.kind);
        uint8_t* l = RoomLightRecord(room, lv_.kind, slot);
        std::fill(l, l + k.size, uint8_t(0));  // a point light (type 0) where the kind has types
        PutI32(l + 0, at.x);
        PutI32(l + 4, at.y);
        PutI32(l + 8, at.z);
        SetLightTailIntensity(LightTail(l), lv_.kind, intensity);
        SetLightTailFade(LightTail(l), lv_.kind, uint32_t(fade));
        if (k.fade2_at >= 0) PutI32(l + k.fade2_at, 0);  // the second fade stays 0
        // A coloured light is grey, its level following the intensity.
        const uint8_t grey = uint8_t(std::min<int64_t>((31 - g) * 255 / 31, 255));
        SetLightTailColour(LightTail(l), lv_.kind, {grey, grey, grey});
        return true;
    }

    // A Start_Trigger block: trigger headers, each with its action list, up to End_Trigger. The
    // block is gathered as triggers and encoded by the one trigger encoder.
    bool StartTrigger() {
        int r;
        TrSector* s;
        if (!Enough(3) || !Sector(r, s)) return false;
        // Kept now because Read replaces the parsed line, and by End_Trigger P(1) and P(2) would
        // belong to another command.
        const int32_t column = P(1), row = P(2);
        // The vector is a member shared by successive blocks, so the triggers of the previous one
        // must go first.
        triggers_.clear();
        while (Read()) {
            if (index_ < 0) return Failed(kInvalidCommand + line_);
            const Tscp_tabla& c = Tscp_command_table[index_];
            if (c.group != 1) return Failed(kMissingEnd + line_);
            if (!Usable()) return false;
            if (c.code == kEndTrigger) {
                if (triggers_.empty()) return Failed("End_Trigger() without a trigger type before it:->" + line_);
                std::vector<uint16_t> words;
                for (const Trigger& t : triggers_) EncodeTrigger(t, words);
                // The block's last header carries the end of the sector's list.
                words[words.size() - EncodedTriggerSize(triggers_.back())] |= kFloorEndBit;
                return Attach(r, column, row, words);
            }
            const TriggerType t = TriggerTypeOf(c.code);
            if (!Enough(t.min_parameters)) return false;
            const int32_t m = P(0);
            const int32_t timer = t.timer ? P(1) : 0;
            // Without a timer the once bit moves up one place, from the third parameter to the
            // second.
            const int32_t once = t.timer ? P(2) : P(1);
            // The reference holds until the next trigger is added; ActionList reaches the same
            // trigger through back().
            Trigger& trigger = triggers_.emplace_back();
            trigger.type = t.subfunction;
            trigger.timer = uint8_t(timer & 0xFF);
            // m's bit 0 is the one-shot bit, bits 1..5 the mask, bit 6 and o the two top bits.
            trigger.once = (m & 1) != 0;
            trigger.mask = uint8_t((m >> 1) & 0x1F);
            // For m = 127 and o = 1 the one-shot bit is set, the mask is 31 and these two bits are
            // 3; for m = 62 and o = 0 only the mask is set.
            trigger.setup_high = uint8_t(((m >> 6) & 1) | ((once & 1) << 1));
            if (t.item_word) {
                const int64_t item = Wide(P(3)) - 1;
                // Items count from 1 in the script and from 0 in the word, which leaves 15 bits
                // for them.
                if (item < 0 || item > 0x7FFF) return Failed("Parameter out of range (1 to 32768):->" + line_);
                // Heavy triggers have no item word in the games: the item becomes their first
                // action, which is the same word.
                if (TriggerHasItemWord(trigger.type)) trigger.item = uint16_t(item);
                else if (item > kActionOperandMask)
                    return Failed("Parameter out of range (1 to 1024):->" + line_);
                else trigger.actions.push_back({kActionItem, uint16_t(item), 0});
            }
            if (!Fits()) return false;
            bool ended = false;
            if (!ActionList(ended)) return false;
            if (!ended) return true;  // the end of the file: the block adds nothing
        }
        // Reached when the text ends before End_Trigger: nothing has been attached, and the run
        // goes on to its normal end.
        return true;
    }

    // Reads actions up to End(); `ended` stays false when the file ends first.
    bool ActionList(bool& ended) {
        Trigger& trigger = triggers_.back();
        // May already be 1, when the item of a heavy trigger was put in as an action. Comparing
        // with it means End() still requires an action written in the script.
        const std::size_t first = trigger.actions.size();
        while (Read()) {
            if (index_ < 0) return Failed(kInvalidCommand + line_);
            const Tscp_tabla& c = Tscp_command_table[index_];
            if (c.group != 2) return Failed(kMissingEnd + line_);
            if (!Usable()) return false;
            if (c.code == kEnd) {
                // A trigger needs an action: the game reads at least one word behind its header.
                if (trigger.actions.size() == first) return Failed("End() without an action before it:->" + line_);
                ended = true;
                return true;
            }
            const Action a = ActionOf(c.code);
            if (!Enough(a.min_parameters)) return false;
            // The operand has the ten bits below the action number; more would change the action
            // or end the list early.
            const int64_t operand = a.min_parameters > 0 ? Wide(P(0)) - a.operand_bias : 0;
            if (operand < 0 || operand > 0x3FF)
                return Failed("Parameter out of range (" + std::to_string(a.operand_bias) + " to " +
                              std::to_string(0x3FF + a.operand_bias) + "):->" + line_);
            TriggerAction& action = trigger.actions.emplace_back();
            action.action = uint8_t(a.bits >> 10);
            action.operand = uint16_t(operand);
            if (c.code == kSwitchCamera) {
                // Parameters that are left out count as 0. Switch_camera with 2, 5, 0, 1 gives
                // operand 1 and camera word 0x0105; with 2, 5, 1 the word is 0x1005.
                auto low = [&](int i) { return Count() > i ? (P(i) & 0xFF) : 0; };
                action.camera_word = uint16_t(low(1) + (low(3) != 0 ? 0x0100 : 0) + (low(2) != 0 ? 0x1000 : 0));
            }
            if (!Fits()) return false;
        }
        return true;
    }

    // The block so far within the trigger buffer.
    bool Fits() {
        // Counts the whole block again after each header and each action. A trigger still without
        // actions is counted by hand as two words, plus one if it has an item word.
        std::size_t words = 0;
        for (const Trigger& t : triggers_)
            words += t.actions.empty() ? 2 + (TriggerHasItemWord(t.type) ? 1 : 0) : EncodedTriggerSize(t);
        if (words > std::size_t(kTriggerBufferWords)) return Full("Trigger buffer", kTriggerBufferWords);
        return true;
    }

    LineReader reader_;
    TrLevel& lv_;
    ScriptState& st_;
    // Read overwrites line_, parsed_ and index_ together, so Count, P and the error texts refer to
    // the latest line; index_ is negative for an unknown command.
    std::string line_;
    ParsedLine parsed_;
    int index_ = -1;
    std::vector<Trigger> triggers_;
};

}  // namespace

// The level and the state are held by reference during the run, and the caller keeps both,
// changed, afterwards.
int RunScriptText(std::string text, TrLevel& level, ScriptState& state) {
    Compiler compiler(std::move(text), level, state);
    return compiler.Run();
}

int RunScript(const std::string& file_name, TrLevel& level, ScriptState& state) {
    const std::vector<uint8_t> bytes = ReadWholeFile(file_name);
    // The bytes are copied by range, so a zero byte in the file does not end the text early.
    return RunScriptText(std::string(bytes.begin(), bytes.end()), level, state);
}

std::string ScriptErrorMessage(const ScriptState& state) {
    // The qualifier is needed: inside vm::script this function's own name hides the one in vm.
    return vm::ScriptErrorMessage(state.line_counter, state.error_text);
}

std::function<ScriptOutcome(TrLevel&, const EditorProject&, const std::string&)> ScriptBuildStep(ScriptState& state) {
    // The returned function refers to the caller's state, which must outlive it. Successive builds
    // share that state, including the trigger clipboard.
    return [&state](TrLevel& level, const EditorProject&, const std::string& file) {
        ScriptOutcome outcome;
        if (RunScript(file, level, state) != 0) {
            outcome.ok = false;
            outcome.line = state.line_counter;
            outcome.error = state.error_text;
        }
        return outcome;
    };
}

}  // namespace vm::script
