// The plan's texts are whole translated sentences and phrases: with a translator that marks each
// text, numbers and counted nouns sit inside a mark and nothing Polish is left outside one;
// without a translator they stay the Polish they always were.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plan/plan_boxes.h"
#include "plan/plan_texts.h"
#include "support/marking_translator.h"

namespace vm::plan {
namespace {

using test::ExpectWholeTranslatedSentences;
using test::HasLetter;
using test::MarkingTranslator;
using test::Unmarked;

ReachResult Break(ReachBreak reason, int from, int to, int clicks = 0) {
    ReachResult r;
    r.reason = reason;
    r.break_from = from;
    r.break_to = to;
    r.clicks = clicks;
    return r;
}

// One room "Hala" of 2 columns by 1 row: an open sector with a passage and a trigger, 22 clicks
// up, in door box 7 of zone 3, and a wall.
PlanModel OneRoom() {
    PlanModel m;
    PlanRoom r;
    r.number = 1;
    r.name = "Hala";
    r.nx = 2;
    r.nz = 1;
    r.cells.resize(2);
    r.cells[0].wall = false;
    r.cells[0].floor = 22;
    r.cells[0].links = kLinkSide;
    r.cells[0].trigger = true;
    m.rooms.push_back(r);
    return m;
}

PlanBoxes DoorBoxSeven() {
    PlanBoxes b;
    b.boxes.resize(8);
    b.boxes[7].blockable = true;
    b.cells = {{7, -1}};
    b.zones[0].assign(8, 3);
    return b;
}

TEST(TranslatedTexts, PlanSentencesTakeTheirCountsAndPluralFormsInsideOneSentence) {
    CreatureClass wolf;
    wolf.step = 256;
    ReachResult through;
    through.reachable = true;
    through.path = {1, 2, 3, 4, 5};
    const PlanModel m = OneRoom();
    const PlanBoxes boxes = DoorBoxSeven();
    PlanLayers zones;
    zones.overlay = Overlay::kZones;
    zones.zone_array = 0;
    zones.boxes = &boxes;
    const struct {
        const char* name;
        std::function<std::string()> make;
        const char* polish;
        const char* marked;
    } cases[] = {
        {"a step: two counts of clicks in two plural forms",
         [&] { return ReachSentence(Break(ReachBreak::kStep, 4, 5, 3), wolf); },
         "Nie dojdzie: stopień 3 kliki w górę z boksu 4 do boksu 5; to stworzenie wchodzi najwyżej 1 klik.",
         "«Nie dojdzie: stopień «3 kliki» w górę z boksu 4 do boksu 5; to stworzenie wchodzi najwyżej «1 klik».»"},
        {"the way through five boxes", [&] { return ReachSentence(through, wolf); }, "Dojdzie: droga przez 5 boksów.",
         "«Dojdzie: droga przez «5 boksów».»"},
        {"the start without a box", [&] { return ReachSentence(Break(ReachBreak::kNoBox, -1, -1), wolf); },
         "Nie dojdzie: sektor startu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).",
         "«Nie dojdzie: sektor startu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).»"},
        {"the sector under the mouse, a list of phrases", [&] { return HoverText(m, {1, 1, 1}, zones); },
         "Pomieszczenie 1 „Hala”, K1 R1, podłoga 22 kliki, przejście, wyzwalacz, boks 7 (drzwi), strefa 3",
         "«Pomieszczenie 1 „Hala”», «K1 R1», «podłoga «22 kliki»», «przejście», «wyzwalacz», «boks 7 (drzwi)», "
         "«strefa 3»"},
        {"a wall without a box", [&] { return HoverText(m, {1, 2, 1}, zones); },
         "Pomieszczenie 1 „Hala”, K2 R1, ściana, bez boksu", "«Pomieszczenie 1 „Hala”», «K2 R1», «ściana», «bez boksu»"},
        {"a name holding a marker stays as it is",
         [&] {
             PlanModel named = m;
             named.rooms[0].name = "Sala %2";
             return HoverText(named, {1, 2, 1}, {});
         },
         "Pomieszczenie 1 „Sala %2”, K2 R1, ściana", "«Pomieszczenie 1 „Sala %2”», «K2 R1», «ściana»"},
    };
    ExpectWholeTranslatedSentences(cases);
}

}  // namespace
}  // namespace vm::plan
