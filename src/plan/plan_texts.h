#pragma once
// What the editor's plan panel says, in the window's Polish: the room and sector under the
// mouse with its box and zone, and the answer of "Czy dojdzie?".
#include <string>

#include "level/reach.h"
#include "plan/plan_draw.h"

namespace vm::plan {

// "1 klik", "2 kliki", "5 klików".
std::string Clicks(int clicks);

// The room under the mouse and its sector: "Pomieszczenie 3 „Hall”, K2 R5, podłoga 3 kliki", with
// the sector's box (and its zone in the zone overlay) when the overlay shows them. Empty for no room.
std::string HoverText(const PlanModel& model, const PlanHit& hit, const PlanLayers& layers);

// The answer of a reach query in a sentence: that the creature gets there and through how many
// boxes, or where and why the way breaks.
std::string ReachSentence(const ReachResult& result, const CreatureClass& creature);

}  // namespace vm::plan
