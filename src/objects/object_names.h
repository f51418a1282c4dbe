#pragma once
// Names and categories of the item types a level builder places, per game: Lara, creatures,
// pickups, switches and doors, traps and the rest (pushable blocks, bridges, vehicles).
#include <span>
#include <string>
#include <vector>

#include "level/level.h"

namespace vm {

enum class ObjectCategory { Lara, Creature, Pickup, SwitchDoor, Trap, Other };
constexpr int kObjectCategories = 6;

struct ObjectTypeName {
    int type;
    const char* name;
    ObjectCategory category;
};

// The named types of a level kind (Unfinished Business shares Tomb Raider 1's), by type.
std::span<const ObjectTypeName> ObjectTypeTable(int kind);
// The entry of a type, or null when the table does not name it.
const ObjectTypeName* FindObjectType(int kind, int type);
// The type's name, or "Obiekt #N" for a type the table does not name.
std::string ObjectTypeLabel(int kind, int type);
// The type's category; Other for a type the table does not name.
ObjectCategory CategoryOfType(int kind, int type);
// The trigger type that waits on an item of this type: kTriggerSwitch for a switch (lever, push
// button, valve wheel), kTriggerKey for a keyhole or puzzle hole; -1 for any other type.
int ItemWordTriggerOfType(int kind, int type);
// "Lara", "creatures", "pickups", "switches and doors", "traps", "other".
const char* CategoryName(ObjectCategory category);

// A type the base level offers: one of its models or sprite sequences.
struct PlaceableType {
    int type;
    std::string name;
    ObjectCategory category;
};
// Every model and sprite sequence of the level, by type, named; those a level builder places
// are what an item may be.
std::vector<PlaceableType> PlaceableTypes(const TrLevel& level);
// The mesh numbers of the level's static mesh table, ascending, each once: what a room static
// mesh may be.
std::vector<int> PlaceableStatics(const TrLevel& level);
// The sound numbers of the level's sound map that have a sample, ascending: what a sound source
// may play.
std::vector<int> PlaceableSounds(const TrLevel& level);
// The name of sound `number` of the kind's sound map where it is known (Tomb Raider 1 and
// Unfinished Business, the sounds engines name), else "".
std::string SoundName(int kind, int number);

}  // namespace vm
