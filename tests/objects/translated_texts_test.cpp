// The objects' refusals and notices built from parts are whole translated sentences: with a
// translator that marks each text, numbers, places and names sit inside the sentence's mark and
// nothing Polish is left outside one; without a translator they stay the Polish they always were.
#include <gtest/gtest.h>

#include <string>

#include "objects/object_editing.h"
#include "objects/object_names.h"
#include "objects/object_room_commands.h"
#include "objects/objects.h"
#include "objects/project_save.h"
#include "objects/trigger_editing.h"
#include "project/editing_fixture.h"
#include "project/text.h"
#include "support/marking_translator.h"

namespace vm {
namespace {

using test::ExpectWholeTranslatedSentences;
using test::HasLetter;
using test::MarkingTranslator;
using test::Unmarked;

// Room 1 of 8 columns by 6 rows, room 2 of 4 by 4, room 3 of 8 by 6; Tomb Raider 3's objects.
struct Rooms {
    test::Editing e;
    LevelObjects objects;
    Rooms() {
        objects.kind = 3;
        e.GridRoom(1, 6, 8);
        e.GridRoom(2, 4, 4);
        e.GridRoom(3, 6, 8);
        e.MakeCurrent(1);
    }
    ObjectResult Place(ObjectKind kind, int room, int column, int row) {
        return PlaceObject(objects, e.p(), ObjectOnSector(objects, e.p(), kind, room, column, row, 0));
    }
};

std::string LightsFull() {
    Rooms r;
    for (int i = 0; i < kMaxLightsPerRoom; ++i) r.Place(ObjectKind::Light, 2, 2, 2);
    return r.Place(ObjectKind::Light, 2, 2, 2).message;
}

std::string ItemInAWall() { return Rooms().Place(ObjectKind::Item, 1, 1, 2).message; }

std::string AlternateOfAnotherSize() {
    Rooms r;
    return LinkAlternate(r.objects, r.e.p(), 2, 3).message;
}

// Two Laras, the second one selected.
std::string TwoLaras() {
    Rooms r;
    r.Place(ObjectKind::Item, 1, 3, 2);
    ObjectEditState state;
    state.selected = r.Place(ObjectKind::Item, 1, 2, 4).index;
    return ObjectStatusText(r.e.p(), r.objects, state);
}

std::string ItemsFileGone() {
    Rooms r;
    r.e.p().items_file_path.set("/nonexistent-folder/gone.itm");
    return ReadItemsOnOpen(r.e.p(), "/nonexistent-folder/gone.vlt", kKindTr1).message;
}

// The selected Lara triggered from two sectors of room 1.
std::string TriggeredFromTwoSectors() {
    Rooms r;
    ObjectEditState state;
    state.selected = r.Place(ObjectKind::Item, 1, 3, 2).index;
    const ObjectCommandResult done =
        TriggerSelectedObject(r.e.p(), r.objects, state, 1, {SectorIndex(6, 2, 3), SectorIndex(6, 2, 4)});
    // The notice names the first sector and the count, then the trigger as the page lists it
    // (its English type and actions): the part before the trigger.
    const std::string& notice = done.result.notice;
    return notice.substr(0, notice.find(": ") + 2);
}

std::string TriggerPageOfAnEmptySector() {
    Rooms r;
    ObjectEditState state;
    state.selected = r.Place(ObjectKind::Item, 1, 3, 2).index;
    TriggerSelectedObject(r.e.p(), r.objects, state, 1, {SectorIndex(6, 2, 3)});
    return TriggerPageText(r.e.p(), r.objects, state, 1, SectorIndex(6, 4, 4), [](int) { return std::string(); });
}

// Room 3 linked as room 1's alternate; `move` runs with room `current` current.
std::string PairMoved(int current, CommandResult (*move)(EditorProject&, EditBuffers&, const ProjectObjects&),
                      bool message) {
    Rooms r;
    ProjectObjects objects;
    objects.level = r.objects;
    LinkAlternate(objects.level, r.e.p(), 1, 3);
    r.e.MakeCurrent(current);
    const CommandResult done = move(r.e.p(), r.e.b(), objects);
    return Cp1250ToUtf8(message ? done.message : done.notice);
}

CommandResult MovedRight(EditorProject& p, EditBuffers& buffers, const ProjectObjects& objects) {
    return MoveRoom(p, buffers, 2, MoveDirection::Right, objects);
}

CommandResult MovedNextToThePair(EditorProject& p, EditBuffers& buffers, const ProjectObjects& objects) {
    return MoveRoom(p, buffers, p.current_room == 1 ? 3 : 1, MoveDirection::Left, objects);
}

struct Case {
    const char* name;
    std::string (*make)();
    const char* polish;
    const char* marked;
};

const Case kCases[] = {
    {"a limit with its number", &LightsFull, "Za dużo świateł! Pomieszczenie mieści najwyżej 15 świateł.",
     "«Za dużo świateł! Pomieszczenie mieści najwyżej 15 świateł.»"},
    {"a refusal naming a sector", &ItemInAWall,
     "Pomieszczenie 1, sektor kolumna 1, rząd 2: to ściana, obiekt nie może w niej stać",
     "«Pomieszczenie 1, sektor «kolumna 1, rząd 2»: to ściana, obiekt nie może w niej stać»"},
    {"six numbers in one sentence", &AlternateOfAnotherSize,
     "Pomieszczenie 2 ma 4×4 sektorów, pomieszczenie 3 8×6; gry zamieniają pomieszczenie z alternatywą sektor za "
     "sektorem, więc muszą mieć ten sam rozmiar",
     "«Pomieszczenie 2 ma 4×4 sektorów, pomieszczenie 3 8×6; gry zamieniają pomieszczenie z alternatywą sektor za "
     "sektorem, więc muszą mieć ten sam rozmiar»"},
    {"a sentence inside a sentence", &ItemsFileGone,
     "Nie znaleziono pliku obiektów /nonexistent-folder/gone.itm.\nProjekt jest otwarty bez obiektów; Zapisz nie "
     "nadpisze tego pliku.",
     "««Nie znaleziono pliku obiektów /nonexistent-folder/gone.itm.»\nProjekt jest otwarty bez obiektów; Zapisz nie "
     "nadpisze tego pliku.»"},
    {"a trigger's notice with the count of sectors", &TriggeredFromTwoSectors, "Pom. 1 K2 R3 (sektorów 2): ",
     "«Pom. 1 K2 R3 (sektorów 2): "},
    {"the trigger page's lines", &TriggerPageOfAnEmptySector,
     "Sektor (4, 4): brak\nWyzwalają zaznaczony: 1\n  pom. 1 (2, 3)\n",
     "«Sektor (4, 4): brak»\n«Wyzwalają zaznaczony: 1»\n  «pom. 1 (2, 3)»\n"},
    {"an unnamed type", [] { return ObjectTypeLabel(kKindTr3, 30000); }, "Obiekt #30000", "«Obiekt #30000»"},
    {"a base room's alternate moved with it", [] { return PairMoved(1, &MovedRight, false); },
     "Razem z pomieszczeniem przesunięto jego alternatywę (pomieszczenie 3): gry zamieniają je w miejscu",
     "«Razem z pomieszczeniem przesunięto jego alternatywę (pomieszczenie 3): gry zamieniają je w miejscu»"},
    {"an alternate's base moved with it", [] { return PairMoved(3, &MovedRight, false); },
     "Razem z alternatywą przesunięto pomieszczenie 1, którego jest alternatywą: gry zamieniają je w miejscu",
     "«Razem z alternatywą przesunięto pomieszczenie 1, którego jest alternatywą: gry zamieniają je w miejscu»"},
    {"a move next to the pair's other room", [] { return PairMoved(3, &MovedNextToThePair, true); },
     "Pomieszczenie 1 i jego alternatywa (pomieszczenie 3) stoją w jednym miejscu: gry zamieniają je w miejscu, więc "
     "nie można dosunąć jednego do drugiego",
     "«Pomieszczenie 1 i jego alternatywa (pomieszczenie 3) stoją w jednym miejscu: gry zamieniają je w miejscu, więc "
     "nie można dosunąć jednego do drugiego»"},
};

TEST(TranslatedTexts, ObjectTextsAreWholeSentencesWithTheirNumbersFilledIn) {
    ExpectWholeTranslatedSentences(kCases);
}

// The status line: the object's name, room and place, and the count of Laras, each a sentence.
TEST(TranslatedTexts, TheStatusLineIsMadeOfTranslatedSentences) {
    EXPECT_EQ(TwoLaras(), "Lara: pom. 1 K2 R4 0° | Lara 2 razy: poziom ma mieć jedną");
    const MarkingTranslator marking;
    EXPECT_EQ(TwoLaras(), "«Lara: pom. 1 «K2 R4»» 0° | «Lara 2 razy: poziom ma mieć jedną»");
}

}  // namespace
}  // namespace vm
