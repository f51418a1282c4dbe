#include "compile/problem.h"

#include <string_view>

#include "project/translate.h"

namespace vm {

const char* SeverityName(Severity s) {
    switch (s) {
        case Severity::kError: return "error";
        case Severity::kWarning: return "warning";
        case Severity::kNote: return "note";
    }
    return "note";
}

namespace {

// Each check's sentence; "limit-" codes are the budgets, named by what they count.
std::string CheckTitle(std::string_view code) {
    if (code == "build") return Tr("problem", "Poziomu nie da się zbudować");
    if (code == "no-rooms") return Tr("problem", "Projekt nie ma pomieszczeń");
    if (code == "no-lara-room") return Tr("problem", "Lara nie ma pomieszczenia, w którym zaczyna");
    if (code == "room-size") return Tr("problem", "Pomieszczenie ma rozmiar, którego gry nie przyjmą");
    if (code == "link-room") return Tr("problem", "Połączenie wskazuje pomieszczenie, którego nie ma");
    if (code == "view-room") return Tr("problem", "Widok portalu wskazuje pomieszczenie, którego nie ma");
    if (code == "view-place") return Tr("problem", "Widok portalu leży poza swoim pomieszczeniem");
    if (code == "views") return Tr("problem", "Za dużo widoków portali w pomieszczeniu");
    if (code == "shape") return Tr("problem", "Sektor ma kształt, którego gry nie przyjmą");
    if (code == "two-laras") return Tr("problem", "Lara jest w poziomie więcej niż raz");
    if (code == "item-in-wall") return Tr("problem", "Przedmiot stoi w ścianie");
    if (code == "item-outside") return Tr("problem", "Przedmiot stoi poza swoim pomieszczeniem");
    if (code == "item-table-full") return Tr("problem", "Za dużo przedmiotów dla tablicy poziomu");
    if (code == "items-limit") return Tr("problem", "Za dużo przedmiotów dla gier");
    if (code == "items-list") return Tr("problem", "Pliku przedmiotów nie da się użyć");
    if (code == "box-edge") return Tr("problem", "Boksy łamią zasady, po których stwory szukają drogi");
    if (code == "level-check") return Tr("problem", "Zbudowany poziom ma błąd, na którym gra się potknie");
    if (code == "missing-item") return Tr("problem", "Akcja wyzwalacza wskazuje przedmiot, którego nie ma");
    if (code == "missing-camera") return Tr("problem", "Akcja wyzwalacza wskazuje kamerę, której nie ma");
    if (code == "missing-model") return Tr("problem", "Poziom bazowy nie ma modelu dla typu przedmiotu");
    if (code == "link-without-view") return Tr("problem", "Połączenie bez widoku portalu: przez nie nie widać");
    if (code == "view-without-link") return Tr("problem", "Widok portalu bez połączenia: przez niego nie przejdzie");
    if (code == "door-on-edge") return Tr("problem", "Drzwi na brzegu pomieszczenia");
    if (code == "several-triggers") return Tr("problem", "Kilka wyzwalaczy na jednym sektorze: gra wykona pierwszy");
    if (code == "trigger-in-wall") return Tr("problem", "Wyzwalacz na sektorze ściany");
    if (code == "switch-apart") return Tr("problem", "Wyzwalacz czeka na przełącznik lub zamek, który stoi gdzie indziej");
    if (code == "cannot-reach-lara") return Tr("problem", "Stwór nigdy nie dojdzie do Lary");
    if (code == "rooms-overlap") return Tr("problem", "Pomieszczenia zachodzą na siebie bez przejścia");
    if (code == "floor-above-ceiling") return Tr("problem", "Podłoga nad sufitem");
    if (code == "item-in-alternate") return Tr("problem", "Przedmiot w pomieszczeniu alternatywnym: gry go nie pokażą");
    if (code == "too-low") return Tr("problem", "Sektor za niski, by Lara na nim stanęła");
    if (code == "limit-rooms") return Tr("problem", "Pomieszczenia");
    if (code == "limit-vertices-in-a-room") return Tr("problem", "Wierzchołki w pomieszczeniu");
    if (code == "limit-rectangles-in-a-room") return Tr("problem", "Czworokąty w pomieszczeniu");
    if (code == "limit-triangles-in-a-room") return Tr("problem", "Trójkąty w pomieszczeniu");
    if (code == "limit-lights-in-a-room") return Tr("problem", "Światła w pomieszczeniu");
    if (code == "limit-boxes") return Tr("problem", "Boksy");
    if (code == "limit-overlaps") return Tr("problem", "Nakładki boksów");
    if (code == "limit-floor-data") return Tr("problem", "Dane podłogi");
    if (code == "limit-items") return Tr("problem", "Przedmioty");
    if (code == "limit-cameras") return Tr("problem", "Kamery");
    if (code == "limit-sound-sources") return Tr("problem", "Źródła dźwięku");
    if (code == "limit-object-textures") return Tr("problem", "Tekstury obiektów");
    return {};
}

}  // namespace

bool ProblemHasTitle(const std::string& code) { return !CheckTitle(code).empty(); }

std::string ProblemTitle(const Problem& p) {
    std::string title = CheckTitle(p.code);
    if (p.code.rfind("limit-", 0) == 0 && !title.empty())
        return Fill(p.severity == Severity::kError ? Tr("problem", "%1: ponad limit") : Tr("problem", "%1: blisko limitu"),
                    {title});
    return title.empty() ? Tr("problem", "Problem poziomu") : title;
}

std::vector<std::string> ProblemTexts(const std::vector<Problem>& problems) {
    std::vector<std::string> texts;
    texts.reserve(problems.size());
    for (const Problem& p : problems) texts.push_back(p.text);
    return texts;
}

}  // namespace vm
