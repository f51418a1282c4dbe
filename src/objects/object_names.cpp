#include "objects/object_names.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "level/floor_data.h"
#include "level/level_check.h"
#include "project/binio.h"
#include "project/translate.h"

namespace vm {
namespace {

// Type numbers follow the open-source engines' public object tables: Tomb Raider 1 and 2 from
// TRX (LostArtefacts/TRX, GAME_OBJECT_ID in src/global/types.h and
// libtrx/game/objects/ids_tr2.def), Tomb Raider 3 from TR-Rando (LostArtefacts/TR-Rando,
// TRLevelControl/Model/TR3/Enums/TR3Type.cs). Only the types a level builder places are listed;
// the names are ours.
constexpr ObjectTypeName kTr1Types[] = {
    {0, "Lara", ObjectCategory::Lara},
    {6, "Doppelganger", ObjectCategory::Creature},
    {7, "Wolf", ObjectCategory::Creature},
    {8, "Bear", ObjectCategory::Creature},
    {9, "Bat", ObjectCategory::Creature},
    {10, "Crocodile (land)", ObjectCategory::Creature},
    {11, "Crocodile (water)", ObjectCategory::Creature},
    {12, "Lion", ObjectCategory::Creature},
    {13, "Lioness", ObjectCategory::Creature},
    {14, "Panther", ObjectCategory::Creature},
    {15, "Gorilla", ObjectCategory::Creature},
    {16, "Rat (land)", ObjectCategory::Creature},
    {17, "Rat (water)", ObjectCategory::Creature},
    {18, "Tyrannosaur", ObjectCategory::Creature},
    {19, "Raptor", ObjectCategory::Creature},
    {20, "Winged mutant", ObjectCategory::Creature},
    {21, "Mutant (shooting)", ObjectCategory::Creature},
    {22, "Mutant (walking)", ObjectCategory::Creature},
    {23, "Centaur", ObjectCategory::Creature},
    {24, "Mummy", ObjectCategory::Creature},
    {26, "Fish", ObjectCategory::Creature},
    {27, "Larson", ObjectCategory::Creature},
    {28, "Pierre", ObjectCategory::Creature},
    {29, "Skateboard", ObjectCategory::Other},
    {30, "Skater boy", ObjectCategory::Creature},
    {31, "Cowboy", ObjectCategory::Creature},
    {32, "Kold", ObjectCategory::Creature},
    {33, "Natla", ObjectCategory::Creature},
    {34, "Torso", ObjectCategory::Creature},
    {35, "Falling block", ObjectCategory::Trap},
    {36, "Swinging blade", ObjectCategory::Trap},
    {37, "Spikes", ObjectCategory::Trap},
    {38, "Rolling ball", ObjectCategory::Trap},
    {39, "Dart", ObjectCategory::Trap},
    {40, "Dart emitter", ObjectCategory::Trap},
    {41, "Drawbridge", ObjectCategory::SwitchDoor},
    {42, "Teeth trap", ObjectCategory::Trap},
    {43, "Damocles sword", ObjectCategory::Trap},
    {44, "Thor's hammer handle", ObjectCategory::Trap},
    {45, "Thor's hammer head", ObjectCategory::Trap},
    {46, "Lightning emitter", ObjectCategory::Trap},
    {47, "Moving bar", ObjectCategory::Other},
    {48, "Pushable block 1", ObjectCategory::Other},
    {49, "Pushable block 2", ObjectCategory::Other},
    {50, "Pushable block 3", ObjectCategory::Other},
    {51, "Pushable block 4", ObjectCategory::Other},
    {52, "Sliding pillar", ObjectCategory::Other},
    {53, "Falling ceiling 1", ObjectCategory::Trap},
    {54, "Falling ceiling 2", ObjectCategory::Trap},
    {55, "Switch", ObjectCategory::SwitchDoor},
    {56, "Underwater switch", ObjectCategory::SwitchDoor},
    {57, "Door 1", ObjectCategory::SwitchDoor},
    {58, "Door 2", ObjectCategory::SwitchDoor},
    {59, "Door 3", ObjectCategory::SwitchDoor},
    {60, "Door 4", ObjectCategory::SwitchDoor},
    {61, "Door 5", ObjectCategory::SwitchDoor},
    {62, "Door 6", ObjectCategory::SwitchDoor},
    {63, "Door 7", ObjectCategory::SwitchDoor},
    {64, "Door 8", ObjectCategory::SwitchDoor},
    {65, "Trapdoor 1", ObjectCategory::SwitchDoor},
    {66, "Trapdoor 2", ObjectCategory::SwitchDoor},
    {67, "Big trapdoor", ObjectCategory::SwitchDoor},
    {68, "Bridge (flat)", ObjectCategory::Other},
    {69, "Bridge (tilt 1)", ObjectCategory::Other},
    {70, "Bridge (tilt 2)", ObjectCategory::Other},
    {74, "Cog 1", ObjectCategory::Other},
    {75, "Cog 2", ObjectCategory::Other},
    {76, "Cog 3", ObjectCategory::Other},
    {84, "Pistols", ObjectCategory::Pickup},
    {85, "Shotgun", ObjectCategory::Pickup},
    {86, "Magnums", ObjectCategory::Pickup},
    {87, "Uzis", ObjectCategory::Pickup},
    {88, "Pistol ammo", ObjectCategory::Pickup},
    {89, "Shotgun shells", ObjectCategory::Pickup},
    {90, "Magnum clips", ObjectCategory::Pickup},
    {91, "Uzi clips", ObjectCategory::Pickup},
    {93, "Small medipack", ObjectCategory::Pickup},
    {94, "Large medipack", ObjectCategory::Pickup},
    {110, "Puzzle 1", ObjectCategory::Pickup},
    {111, "Puzzle 2", ObjectCategory::Pickup},
    {112, "Puzzle 3", ObjectCategory::Pickup},
    {113, "Puzzle 4", ObjectCategory::Pickup},
    {118, "Puzzle hole 1", ObjectCategory::SwitchDoor},
    {119, "Puzzle hole 2", ObjectCategory::SwitchDoor},
    {120, "Puzzle hole 3", ObjectCategory::SwitchDoor},
    {121, "Puzzle hole 4", ObjectCategory::SwitchDoor},
    {126, "Lead bar", ObjectCategory::Pickup},
    {128, "Midas hand", ObjectCategory::Other},
    {129, "Key 1", ObjectCategory::Pickup},
    {130, "Key 2", ObjectCategory::Pickup},
    {131, "Key 3", ObjectCategory::Pickup},
    {132, "Key 4", ObjectCategory::Pickup},
    {137, "Keyhole 1", ObjectCategory::SwitchDoor},
    {138, "Keyhole 2", ObjectCategory::SwitchDoor},
    {139, "Keyhole 3", ObjectCategory::SwitchDoor},
    {140, "Keyhole 4", ObjectCategory::SwitchDoor},
    {141, "Pickup 1", ObjectCategory::Pickup},
    {142, "Pickup 2", ObjectCategory::Pickup},
    {143, "Scion", ObjectCategory::Pickup},
    {144, "Scion 2", ObjectCategory::Pickup},
    {145, "Scion 3", ObjectCategory::Pickup},
    {146, "Scion 4", ObjectCategory::Pickup},
    {147, "Scion holder", ObjectCategory::Other},
    {163, "Atlantean pod", ObjectCategory::Creature},
    {169, "Camera target", ObjectCategory::Other},
    {170, "Waterfall mist", ObjectCategory::Other},
    {177, "Lava emitter", ObjectCategory::Trap},
    {179, "Flame emitter", ObjectCategory::Trap},
    {180, "Lava wedge", ObjectCategory::Trap},
    {181, "Big atlantean pod", ObjectCategory::Creature},
    {183, "Earthquake", ObjectCategory::Other},
};

constexpr ObjectTypeName kTr2Types[] = {
    {0, "Lara", ObjectCategory::Lara},
    {13, "Snowmobile", ObjectCategory::Other},
    {14, "Boat", ObjectCategory::Other},
    {15, "Dog", ObjectCategory::Creature},
    {16, "Masked goon 1", ObjectCategory::Creature},
    {17, "Masked goon 2", ObjectCategory::Creature},
    {18, "Masked goon 3", ObjectCategory::Creature},
    {19, "Knife thrower", ObjectCategory::Creature},
    {20, "Shotgun goon", ObjectCategory::Creature},
    {21, "Rat", ObjectCategory::Creature},
    {22, "Dragon", ObjectCategory::Creature},
    {24, "Gondola", ObjectCategory::Other},
    {25, "Shark", ObjectCategory::Creature},
    {26, "Yellow eel", ObjectCategory::Creature},
    {27, "Black eel", ObjectCategory::Creature},
    {28, "Barracuda", ObjectCategory::Creature},
    {29, "Scuba diver", ObjectCategory::Creature},
    {30, "Rig worker (gun)", ObjectCategory::Creature},
    {31, "Rig worker (gun 2)", ObjectCategory::Creature},
    {32, "Rig worker (stick)", ObjectCategory::Creature},
    {33, "Rig worker (flamethrower)", ObjectCategory::Creature},
    {34, "Rig worker (stick 2)", ObjectCategory::Creature},
    {35, "Jellyfish", ObjectCategory::Creature},
    {36, "Spider", ObjectCategory::Creature},
    {37, "Giant spider", ObjectCategory::Creature},
    {38, "Crow", ObjectCategory::Creature},
    {39, "Tiger", ObjectCategory::Creature},
    {40, "Marco Bartoli", ObjectCategory::Creature},
    {41, "Xian spearman", ObjectCategory::Creature},
    {42, "Xian spearman statue", ObjectCategory::Other},
    {43, "Xian knight", ObjectCategory::Creature},
    {44, "Xian knight statue", ObjectCategory::Other},
    {45, "Yeti", ObjectCategory::Creature},
    {46, "Bird monster", ObjectCategory::Creature},
    {47, "Eagle", ObjectCategory::Creature},
    {48, "Mercenary 1", ObjectCategory::Creature},
    {49, "Mercenary 2", ObjectCategory::Creature},
    {50, "Mercenary 3", ObjectCategory::Creature},
    {51, "Armed snowmobile", ObjectCategory::Creature},
    {52, "Snowmobile driver", ObjectCategory::Creature},
    {53, "Monk 1", ObjectCategory::Creature},
    {54, "Monk 2", ObjectCategory::Creature},
    {55, "Falling block 1", ObjectCategory::Trap},
    {56, "Falling block 2", ObjectCategory::Trap},
    {57, "Falling block 3", ObjectCategory::Trap},
    {58, "Swinging bag", ObjectCategory::Trap},
    {59, "Spikes", ObjectCategory::Trap},
    {60, "Rolling ball 1", ObjectCategory::Trap},
    {61, "Dart", ObjectCategory::Trap},
    {62, "Dart emitter", ObjectCategory::Trap},
    {63, "Drawbridge", ObjectCategory::SwitchDoor},
    {64, "Teeth trap", ObjectCategory::Trap},
    {65, "Lift", ObjectCategory::Other},
    {66, "General", ObjectCategory::Other},
    {67, "Pushable block 1", ObjectCategory::Other},
    {68, "Pushable block 2", ObjectCategory::Other},
    {69, "Pushable block 3", ObjectCategory::Other},
    {70, "Pushable block 4", ObjectCategory::Other},
    {71, "Big bowl", ObjectCategory::Other},
    {72, "Breakable window 1", ObjectCategory::Other},
    {73, "Breakable window 2", ObjectCategory::Other},
    {74, "Breakable window 3", ObjectCategory::Other},
    {75, "Breakable window 4", ObjectCategory::Other},
    {76, "Propeller 1", ObjectCategory::Trap},
    {77, "Power saw", ObjectCategory::Trap},
    {78, "Hook", ObjectCategory::Trap},
    {79, "Falling ceiling", ObjectCategory::Trap},
    {80, "Spinning blade", ObjectCategory::Trap},
    {81, "Wall blade", ObjectCategory::Trap},
    {82, "Killer statue", ObjectCategory::Trap},
    {83, "Rolling ball 2", ObjectCategory::Trap},
    {84, "Icicle", ObjectCategory::Trap},
    {85, "Spike wall", ObjectCategory::Trap},
    {86, "Springboard", ObjectCategory::Other},
    {87, "Ceiling spikes", ObjectCategory::Trap},
    {88, "Bell", ObjectCategory::Other},
    {92, "Airlock switch", ObjectCategory::SwitchDoor},
    {93, "Small switch", ObjectCategory::SwitchDoor},
    {94, "Propeller 2", ObjectCategory::Trap},
    {95, "Propeller 3", ObjectCategory::Trap},
    {96, "Swinging box", ObjectCategory::Trap},
    {101, "Rolling ball 3", ObjectCategory::Trap},
    {102, "Zipline handle", ObjectCategory::Other},
    {103, "Push button", ObjectCategory::SwitchDoor},
    {104, "Switch", ObjectCategory::SwitchDoor},
    {105, "Underwater switch", ObjectCategory::SwitchDoor},
    {106, "Door 1", ObjectCategory::SwitchDoor},
    {107, "Door 2", ObjectCategory::SwitchDoor},
    {108, "Door 3", ObjectCategory::SwitchDoor},
    {109, "Door 4", ObjectCategory::SwitchDoor},
    {110, "Door 5", ObjectCategory::SwitchDoor},
    {111, "Door 6", ObjectCategory::SwitchDoor},
    {112, "Door 7", ObjectCategory::SwitchDoor},
    {113, "Door 8", ObjectCategory::SwitchDoor},
    {114, "Trapdoor 1", ObjectCategory::SwitchDoor},
    {115, "Trapdoor 2", ObjectCategory::SwitchDoor},
    {116, "Trapdoor 3", ObjectCategory::SwitchDoor},
    {117, "Bridge (flat)", ObjectCategory::Other},
    {118, "Bridge (tilt 1)", ObjectCategory::Other},
    {119, "Bridge (tilt 2)", ObjectCategory::Other},
    {135, "Pistols", ObjectCategory::Pickup},
    {136, "Shotgun", ObjectCategory::Pickup},
    {137, "Automatic pistols", ObjectCategory::Pickup},
    {138, "Uzis", ObjectCategory::Pickup},
    {139, "Harpoon gun", ObjectCategory::Pickup},
    {140, "M16", ObjectCategory::Pickup},
    {141, "Grenade launcher", ObjectCategory::Pickup},
    {142, "Pistol ammo", ObjectCategory::Pickup},
    {143, "Shotgun shells", ObjectCategory::Pickup},
    {144, "Automatic pistol clips", ObjectCategory::Pickup},
    {145, "Uzi clips", ObjectCategory::Pickup},
    {146, "Harpoons", ObjectCategory::Pickup},
    {147, "M16 clips", ObjectCategory::Pickup},
    {148, "Grenades", ObjectCategory::Pickup},
    {149, "Small medipack", ObjectCategory::Pickup},
    {150, "Large medipack", ObjectCategory::Pickup},
    {151, "Flares", ObjectCategory::Pickup},
    {174, "Puzzle 1", ObjectCategory::Pickup},
    {175, "Puzzle 2", ObjectCategory::Pickup},
    {176, "Puzzle 3", ObjectCategory::Pickup},
    {177, "Puzzle 4", ObjectCategory::Pickup},
    {182, "Puzzle hole 1", ObjectCategory::SwitchDoor},
    {183, "Puzzle hole 2", ObjectCategory::SwitchDoor},
    {184, "Puzzle hole 3", ObjectCategory::SwitchDoor},
    {185, "Puzzle hole 4", ObjectCategory::SwitchDoor},
    {190, "Stone dragon (secret)", ObjectCategory::Pickup},
    {191, "Jade dragon (secret)", ObjectCategory::Pickup},
    {192, "Gold dragon (secret)", ObjectCategory::Pickup},
    {193, "Key 1", ObjectCategory::Pickup},
    {194, "Key 2", ObjectCategory::Pickup},
    {195, "Key 3", ObjectCategory::Pickup},
    {196, "Key 4", ObjectCategory::Pickup},
    {201, "Keyhole 1", ObjectCategory::SwitchDoor},
    {202, "Keyhole 2", ObjectCategory::SwitchDoor},
    {203, "Keyhole 3", ObjectCategory::SwitchDoor},
    {204, "Keyhole 4", ObjectCategory::SwitchDoor},
    {205, "Pickup 1", ObjectCategory::Pickup},
    {206, "Pickup 2", ObjectCategory::Pickup},
    {214, "Tyrannosaur", ObjectCategory::Creature},
    {222, "Mine", ObjectCategory::Trap},
    {225, "Gong hammer", ObjectCategory::Other},
    {226, "Detonator 1", ObjectCategory::Other},
    {227, "Detonator 2", ObjectCategory::Other},
    {243, "Camera target", ObjectCategory::Other},
    {253, "Flame emitter", ObjectCategory::Trap},
    {264, "Earthquake", ObjectCategory::Other},
};

constexpr ObjectTypeName kTr3Types[] = {
    {0, "Lara", ObjectCategory::Lara},
    {14, "Kayak", ObjectCategory::Other},
    {15, "Boat", ObjectCategory::Other},
    {16, "Quad bike", ObjectCategory::Other},
    {17, "Mine cart", ObjectCategory::Other},
    {18, "Big gun", ObjectCategory::Other},
    {19, "UPV", ObjectCategory::Other},
    {20, "Tribesman (axe)", ObjectCategory::Creature},
    {21, "Tribesman (darts)", ObjectCategory::Creature},
    {22, "Dog", ObjectCategory::Creature},
    {23, "Rat", ObjectCategory::Creature},
    {25, "Killer whale", ObjectCategory::Creature},
    {26, "Scuba diver", ObjectCategory::Creature},
    {27, "Crow", ObjectCategory::Creature},
    {28, "Tiger", ObjectCategory::Creature},
    {29, "Vulture", ObjectCategory::Creature},
    {30, "Assault course target", ObjectCategory::Other},
    {31, "Crawler mutant (closet)", ObjectCategory::Creature},
    {32, "Crocodile", ObjectCategory::Creature},
    {34, "Compsognathus", ObjectCategory::Creature},
    {35, "Lizard man", ObjectCategory::Creature},
    {36, "Puna", ObjectCategory::Creature},
    {37, "Mercenary", ObjectCategory::Creature},
    {38, "Hanging raptor", ObjectCategory::Creature},
    {39, "RX-Tech soldier", ObjectCategory::Creature},
    {40, "RX-Tech gunman", ObjectCategory::Creature},
    {41, "Dog (Antarctica)", ObjectCategory::Creature},
    {42, "Crawler mutant", ObjectCategory::Creature},
    {43, "Willard", ObjectCategory::Creature},
    {44, "Tinnos wasp", ObjectCategory::Creature},
    {45, "Tinnos monster", ObjectCategory::Creature},
    {46, "Brute mutant", ObjectCategory::Creature},
    {49, "Willie", ObjectCategory::Creature},
    {50, "RX-Tech flamethrower", ObjectCategory::Creature},
    {51, "London mercenary 1", ObjectCategory::Creature},
    {52, "London mercenary 2", ObjectCategory::Creature},
    {53, "Punk 1", ObjectCategory::Creature},
    {54, "Punk 2", ObjectCategory::Creature},
    {55, "Sewer worker", ObjectCategory::Creature},
    {56, "London guard", ObjectCategory::Creature},
    {57, "Sophia Lee", ObjectCategory::Creature},
    {58, "Cleaner robot", ObjectCategory::Creature},
    {60, "MP with stick", ObjectCategory::Creature},
    {61, "MP with gun", ObjectCategory::Creature},
    {62, "Prisoner", ObjectCategory::Creature},
    {63, "MP with MP5", ObjectCategory::Creature},
    {64, "Turret", ObjectCategory::Trap},
    {65, "Dam guard", ObjectCategory::Creature},
    {66, "Tripwire", ObjectCategory::Trap},
    {67, "Electrified wire", ObjectCategory::Trap},
    {68, "Killer tripwire", ObjectCategory::Trap},
    {69, "Cobra", ObjectCategory::Creature},
    {70, "Shiva", ObjectCategory::Creature},
    {71, "Monkey", ObjectCategory::Creature},
    {72, "Bear trap", ObjectCategory::Trap},
    {73, "Tony Firehands", ObjectCategory::Creature},
    {83, "Falling block 1", ObjectCategory::Trap},
    {84, "Falling block 2", ObjectCategory::Trap},
    {85, "Falling plank", ObjectCategory::Trap},
    {86, "Swinging trap", ObjectCategory::Trap},
    {87, "Teeth spikes", ObjectCategory::Trap},
    {88, "Rolling ball", ObjectCategory::Trap},
    {89, "Giant boulder", ObjectCategory::Trap},
    {91, "Dart shooter", ObjectCategory::Trap},
    {92, "Homing dart emitter", ObjectCategory::Trap},
    {93, "Drawbridge", ObjectCategory::SwitchDoor},
    {94, "Slamming door", ObjectCategory::SwitchDoor},
    {95, "Lift", ObjectCategory::Other},
    {96, "Moving bar", ObjectCategory::Other},
    {97, "Pushable block 1", ObjectCategory::Other},
    {98, "Pushable block 2", ObjectCategory::Other},
    {99, "Pushable block 3", ObjectCategory::Other},
    {100, "Pushable block 4", ObjectCategory::Other},
    {101, "Breakable window", ObjectCategory::Other},
    {102, "Breakable wall", ObjectCategory::Other},
    {103, "Breakable object 2", ObjectCategory::Other},
    {104, "Breakable object 3", ObjectCategory::Other},
    {105, "Saw", ObjectCategory::Trap},
    {106, "Area 51 swinger", ObjectCategory::Trap},
    {107, "Falling ceiling", ObjectCategory::Trap},
    {108, "Rolling spindle", ObjectCategory::Trap},
    {109, "Circular blade", ObjectCategory::Trap},
    {110, "Subway train", ObjectCategory::Trap},
    {111, "Wall knife blade", ObjectCategory::Trap},
    {112, "Avalanche", ObjectCategory::Trap},
    {113, "Stalactites", ObjectCategory::Trap},
    {114, "Spiky wall", ObjectCategory::Trap},
    {115, "Springboard", ObjectCategory::Other},
    {116, "Spiky vertical wall", ObjectCategory::Trap},
    {117, "Valve wheel", ObjectCategory::SwitchDoor},
    {118, "Small wall switch", ObjectCategory::SwitchDoor},
    {127, "Zipline handle", ObjectCategory::Other},
    {128, "Push button", ObjectCategory::SwitchDoor},
    {129, "Wall switch", ObjectCategory::SwitchDoor},
    {130, "Underwater switch", ObjectCategory::SwitchDoor},
    {131, "Door 1", ObjectCategory::SwitchDoor},
    {132, "Door 2", ObjectCategory::SwitchDoor},
    {133, "Door 3", ObjectCategory::SwitchDoor},
    {134, "Door 4", ObjectCategory::SwitchDoor},
    {135, "Door 5", ObjectCategory::SwitchDoor},
    {136, "Door 6", ObjectCategory::SwitchDoor},
    {137, "Door 7", ObjectCategory::SwitchDoor},
    {138, "Door 8", ObjectCategory::SwitchDoor},
    {139, "Trapdoor 1", ObjectCategory::SwitchDoor},
    {140, "Trapdoor 2", ObjectCategory::SwitchDoor},
    {141, "Trapdoor 3", ObjectCategory::SwitchDoor},
    {142, "Bridge (flat)", ObjectCategory::Other},
    {143, "Bridge (tilt 1)", ObjectCategory::Other},
    {144, "Bridge (tilt 2)", ObjectCategory::Other},
    {160, "Pistols", ObjectCategory::Pickup},
    {161, "Shotgun", ObjectCategory::Pickup},
    {162, "Desert Eagle", ObjectCategory::Pickup},
    {163, "Uzis", ObjectCategory::Pickup},
    {164, "Harpoon gun", ObjectCategory::Pickup},
    {165, "MP5", ObjectCategory::Pickup},
    {166, "Rocket launcher", ObjectCategory::Pickup},
    {167, "Grenade launcher", ObjectCategory::Pickup},
    {168, "Pistol ammo", ObjectCategory::Pickup},
    {169, "Shotgun shells", ObjectCategory::Pickup},
    {170, "Desert Eagle clips", ObjectCategory::Pickup},
    {171, "Uzi clips", ObjectCategory::Pickup},
    {172, "Harpoons", ObjectCategory::Pickup},
    {173, "MP5 clips", ObjectCategory::Pickup},
    {174, "Rockets", ObjectCategory::Pickup},
    {175, "Grenades", ObjectCategory::Pickup},
    {176, "Small medipack", ObjectCategory::Pickup},
    {177, "Large medipack", ObjectCategory::Pickup},
    {178, "Flares", ObjectCategory::Pickup},
    {180, "Save crystal", ObjectCategory::Pickup},
    {205, "Puzzle 1", ObjectCategory::Pickup},
    {206, "Puzzle 2", ObjectCategory::Pickup},
    {207, "Puzzle 3", ObjectCategory::Pickup},
    {208, "Puzzle 4", ObjectCategory::Pickup},
    {213, "Puzzle hole 1", ObjectCategory::SwitchDoor},
    {214, "Puzzle hole 2", ObjectCategory::SwitchDoor},
    {215, "Puzzle hole 3", ObjectCategory::SwitchDoor},
    {216, "Puzzle hole 4", ObjectCategory::SwitchDoor},
    {221, "Secret 1", ObjectCategory::Pickup},
    {222, "Secret 2", ObjectCategory::Pickup},
    {223, "Secret 3", ObjectCategory::Pickup},
    {224, "Key 1", ObjectCategory::Pickup},
    {225, "Key 2", ObjectCategory::Pickup},
    {226, "Key 3", ObjectCategory::Pickup},
    {227, "Key 4", ObjectCategory::Pickup},
    {232, "Keyhole 1", ObjectCategory::SwitchDoor},
    {233, "Keyhole 2", ObjectCategory::SwitchDoor},
    {234, "Keyhole 3", ObjectCategory::SwitchDoor},
    {235, "Keyhole 4", ObjectCategory::SwitchDoor},
    {236, "Quest item 1", ObjectCategory::Pickup},
    {237, "Quest item 2", ObjectCategory::Pickup},
    {240, "Infada stone", ObjectCategory::Pickup},
    {241, "Element 115", ObjectCategory::Pickup},
    {242, "Eye of Isis", ObjectCategory::Pickup},
    {243, "Ora dagger", ObjectCategory::Pickup},
    {287, "Tyrannosaur", ObjectCategory::Creature},
    {288, "Raptor", ObjectCategory::Creature},
    {291, "Laser sweeper", ObjectCategory::Trap},
    {292, "Electrical field", ObjectCategory::Trap},
    {295, "Detonator box", ObjectCategory::Other},
    {329, "Flame", ObjectCategory::Trap},
    {339, "Fish", ObjectCategory::Creature},
    {365, "Earthquake", ObjectCategory::Other},
};

}  // namespace

std::span<const ObjectTypeName> ObjectTypeTable(int kind) {
    switch (kind) {
        case kKindTr1:
        case kKindTub: return kTr1Types;
        case kKindTr2: return kTr2Types;
        case kKindTr3: return kTr3Types;
        default: return {};
    }
}

const ObjectTypeName* FindObjectType(int kind, int type) {
    const auto table = ObjectTypeTable(kind);
    const auto it = std::lower_bound(table.begin(), table.end(), type,
                                     [](const ObjectTypeName& e, int t) { return e.type < t; });
    return it != table.end() && it->type == type ? &*it : nullptr;
}

std::string ObjectTypeLabel(int kind, int type) {
    const ObjectTypeName* e = FindObjectType(kind, type);
    return e ? std::string(e->name) : Fill(Tr("object_names", "Obiekt #%1"), {std::to_string(type)});
}

ObjectCategory CategoryOfType(int kind, int type) {
    const ObjectTypeName* e = FindObjectType(kind, type);
    return e ? e->category : ObjectCategory::Other;
}

int ItemWordTriggerOfType(int kind, int type) {
    const ObjectTypeName* e = FindObjectType(kind, type);
    if (!e || e->category != ObjectCategory::SwitchDoor) return -1;
    // The tables name every game's switches, keyholes and puzzle holes alike.
    const std::string_view name = e->name;
    if (name.starts_with("Keyhole") || name.starts_with("Puzzle hole")) return kTriggerKey;
    if (name.find("switch") != std::string_view::npos || name.ends_with("Switch") || name == "Push button" ||
        name == "Valve wheel")
        return kTriggerSwitch;
    return -1;
}

const char* CategoryName(ObjectCategory category) {
    switch (category) {
        case ObjectCategory::Lara: return "Lara";
        case ObjectCategory::Creature: return "creatures";
        case ObjectCategory::Pickup: return "pickups";
        case ObjectCategory::SwitchDoor: return "switches and doors";
        case ObjectCategory::Trap: return "traps";
        case ObjectCategory::Other: return "other";
    }
    return "other";
}

std::vector<PlaceableType> PlaceableTypes(const TrLevel& level) {
    std::set<int> types;
    const uint32_t moveables = std::min<uint32_t>(level.num_moveables, kMaxMoveables);
    for (uint32_t i = 0; i < moveables; ++i) types.insert(int(LoadU32(level.moveables[i].data())));
    const uint32_t sequences = std::min<uint32_t>(level.num_sprite_sequences, kMaxSpriteSequences);
    for (uint32_t i = 0; i < sequences; ++i) types.insert(int(LoadU32(level.sprite_sequences[i].data())));
    std::vector<PlaceableType> out;
    for (int t : types) out.push_back({t, ObjectTypeLabel(level.kind, t), CategoryOfType(level.kind, t)});
    return out;
}

std::vector<int> PlaceableStatics(const TrLevel& level) {
    std::set<int> meshes;
    for (const StaticMeshInfo& m : StaticMeshes(level))
        if (m.id <= 0xFFFF) meshes.insert(int(m.id));  // a room static names its mesh in 16 bits
    return {meshes.begin(), meshes.end()};
}

std::vector<int> PlaceableSounds(const TrLevel& level) {
    std::vector<int> out;
    if (level.kind < kKindTr1 || level.kind > kKindTr3) return out;
    const int entries = int(LayoutOfKind(level.kind).sound_map_size / 2);
    for (int n = 0; n < entries; ++n)
        if (LevelHasSound(level, n)) out.push_back(n);
    return out;
}

namespace {
// Sounds of Tomb Raider 1's sound map that engines name, by number.
struct SoundNameEntry {
    int number;
    const char* name;
};
constexpr SoundNameEntry kTr1Sounds[] = {
    {2, "Lara no"},          {4, "Lara landing"},    {6, "Unholster"},       {7, "Holster"},
    {8, "Pistols shot"},     {9, "Shotgun reload"},  {10, "Ricochet"},       {16, "Bear hit"},
    {20, "Wolf hit"},        {30, "Scream"},         {31, "Hit"},            {33, "Water splash"},
    {37, "Bubble"},          {43, "Uzis shot"},      {44, "Magnums shot"},   {45, "Shotgun shot"},
    {48, "Empty"},           {50, "Hit underwater"}, {60, "Underwater"},     {70, "Boulder"},
    {81, "Flood"},           {85, "Lion hit"},       {95, "Rat hit"},        {98, "Lightning"},
    {99, "Rock"},            {103, "Sword"},         {104, "Explosion"},     {116, "Health"},
    {119, "Stairs to slope"}, {123, "Natla shot"},   {132, "Skateboy hit"},  {142, "Mutant hit"},
    {147, "Stomp"},          {149, "Lava"},          {150, "Flame"},         {151, "Dart"},
    {170, "TNT"},            {171, "Mutant death"},  {173, "Secret"},
};
}  // namespace

std::string SoundName(int kind, int number) {
    if (kind != kKindTr1 && kind != kKindTub) return {};
    for (const SoundNameEntry& e : kTr1Sounds)
        if (e.number == number) return e.name;
    return {};
}

}  // namespace vm
