// The editing commands' texts built from parts are whole translated sentences: with a translator
// that marks each text, the numbers and the counted nouns sit inside the sentence's mark and
// nothing Polish is left outside one; without a translator they stay the Polish they always were.
#include <gtest/gtest.h>

#include <utility>

#include "editing_fixture.h"
#include "project/doorway.h"
#include "project/sector_editing.h"
#include "project/text.h"
#include "support/marking_translator.h"

namespace vm {
namespace {

using test::Editing;
using test::ExpectWholeTranslatedSentences;
using test::HasLetter;
using test::MarkingTranslator;
using test::Unmarked;

EditorRoom& Placed(Editing& e, int n, int nz, int nx, int pos_x, int pos_z, int pos_y = 32) {
    EditorRoom& r = e.GridRoom(n, nz, nx, 3);
    r.pos_x = pos_x;
    r.pos_z = pos_z;
    r.pos_y = uint8_t(pos_y);
    return r;
}

// A run of three sectors raised by five clicks, then lowered by them again: the second notice.
std::string LoweredRunNotice() {
    Editing e;
    e.GridRoom(1, 6, 6, 4);
    e.MakeCurrent(1);
    std::string notice;
    for (const auto [shape, height] : {std::pair{4, 1}, std::pair{0, 0}}) {
        ClickSettings s;
        ChooseShape(s, shape);
        s.lay_portals = false;
        s.repeat_count = 3;
        e.scene.selected_height = height;
        notice = Cp1250ToUtf8(SectorClick(e.p(), e.scene, e.b(), s, {}, {}, SectorIndex(6, 2, 2)).notice);
    }
    return notice;
}

// Room 1 (10 by 10) with room 2 in front of it, a third room beside room 2 when asked.
std::string DoorwayText(int column, int row, int width, bool third_room, bool notice) {
    Editing e;
    EditorRoom& a = Placed(e, 1, 10, 10, 10, 10);
    Placed(e, 2, 6, 8, 8, 18);
    if (third_room) Placed(e, 3, 6, 8, 9, 18);
    e.MakeCurrent(1);
    const CommandResult r = MakeDoorway(e.p(), {SectorIndex(a.num_z_sectors, column, row), width, 0});
    return Cp1250ToUtf8(notice ? r.notice : r.message);
}

struct Case {
    const char* name;
    std::string (*make)();
    const char* polish;
    const char* marked;
};

const Case kCases[] = {
    {"a click's change over a run, with two plural forms", &LoweredRunNotice,
     "K2 R2–K2 R4 (3 sektory): podłoga -5 klików",
     "««K2 R2»–«K2 R4» («3 sektory»)»: «podłoga «-5 klików»»"},
    {"a doorway past the corner: counts of sectors in one sentence",
     [] { return DoorwayText(8, 10, 3, false, false); },
     "Przejście na 3 sektory nie mieści się w ścianie: od sektora (kolumna 8, rząd 10) do narożnika są tylko 2 "
     "sektory. Zmniejsz „Szer.”.",
     "«Przejście na «3 sektory» nie mieści się w ścianie: od sektora («kolumna 8, rząd 10») do narożnika są tylko "
     "«2 sektory». Zmniejsz „Szer.”.»"},
    {"a doorway that two rooms meet: the rooms as a list", [] { return DoorwayText(4, 10, 1, true, false); },
     "Z tą ścianą stykają się pomieszczenia 2 i 3: wybierz jedno w polu „Sąsiednie”.",
     "«Z tą ścianą stykają się pomieszczenia «2 i 3»: wybierz jedno w polu „Sąsiednie”.»"},
    {"a doorway made: sectors and blocks", [] { return DoorwayText(4, 10, 2, false, true); },
     "Przejście do pomieszczenia 2: 2 sektory na 3 bloki wysokości, łącza i widoki portali po obu stronach.",
     "«Przejście do pomieszczenia 2: «2 sektory» na «3 bloki» wysokości, łącza i widoki portali po obu stronach.»"},
    {"links laid to two rooms, one sentence",
     [] {
         ClickSettings s;
         s.room_side = 3;
         s.room_below = 4;
         return Cp1250ToUtf8(LinkLaidNotice(s, false));
     },
     "Położono łącze do pomieszczenia 3 z boku i do pomieszczenia 4 poniżej",
     "«Położono łącze do pomieszczenia 3 z boku i do pomieszczenia 4 poniżej»"},
    {"a field's caption inside the hint",
     [] {
         Editing e;
         e.GridRoom(3, 4, 4);
         e.MakeCurrent(1);
         return Cp1250ToUtf8(PortalAttributeHint(e.p(), kInvalidRoomSideMessage));
     },
     "Zmień „Pom. z boku” (strona Edycja): 0 to brak łącza, albo pomieszczenie 1..3 inne niż aktualne 1",
     "«Zmień „«Pom. z boku»” (strona Edycja): 0 to brak łącza, albo «pomieszczenie 1..3 inne niż aktualne 1»»"},
};

TEST(TranslatedTexts, EditingTextsAreWholeSentencesWithTheirNumbersFilledIn) {
    ExpectWholeTranslatedSentences(kCases);
}

// Each plural form is its own text, chosen by the count (without its sign) before it is
// translated: the translation of the "few" form never shows for a count that takes "many".
TEST(TranslatedTexts, TheHeightChangeTakesThePluralFormOfItsCount) {
    const MarkingTranslator marking;
    Editing e;
    e.GridRoom(1, 6, 6, 8);
    e.MakeCurrent(1);
    // A cube laid at one height after another on the same sector: its top moves by whole blocks.
    const struct {
        int height;
        const char* notice;
    } steps[] = {{0, "«K2 R2»: «podłoga «+1 blok»»"},
                 {1, "«K2 R2»: «podłoga «+1 blok»»"},
                 {6, "«K2 R2»: «podłoga «+5 bloków»»"},
                 {3, "«K2 R2»: «podłoga «-3 bloki»»"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.height);
        ClickSettings s;
        ChooseShape(s, 1);
        s.lay_portals = false;
        e.scene.selected_height = step.height;
        EXPECT_EQ(Cp1250ToUtf8(SectorClick(e.p(), e.scene, e.b(), s, {}, {}, SectorIndex(6, 2, 2)).notice), step.notice);
    }
}

}  // namespace
}  // namespace vm
