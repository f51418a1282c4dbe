#include "plan/plan_texts.h"

#include "project/translate.h"

namespace vm::plan {
namespace {

std::string N(int n) { return std::to_string(n); }

std::string Boxes(int n) {
    return Fill(PolishPlural(n, Tr("plan", "%1 boks"), Tr("plan", "%1 boksy"), Tr("plan", "%1 boksów")), {N(n)});
}

}  // namespace

std::string Clicks(int clicks) {
    return Fill(PolishPlural(clicks, Tr("plan", "%1 klik"), Tr("plan", "%1 kliki"), Tr("plan", "%1 klików")), {N(clicks)});
}

std::string HoverText(const PlanModel& m, const PlanHit& hit, const PlanLayers& layers) {
    if (hit.room < 1 || hit.room > int(m.rooms.size())) return "";
    const PlanRoom& r = m.rooms[std::size_t(hit.room - 1)];
    // The room, its sector, then what lies there, in a list.
    std::string out = r.name.empty() ? Fill(Tr("plan", "Pomieszczenie %1"), {N(r.number)})
                                     : Fill(Tr("plan", "Pomieszczenie %1 „%2”"), {N(r.number), r.name});
    out += ", " + Fill(Tr("plan", "K%1 R%2"), {N(hit.column), N(hit.row)});
    const int k = (hit.column - 1) * r.nz + (hit.row - 1);
    const PlanCell& c = r.cells[std::size_t(k)];
    if (c.wall) {
        out += ", " + Tr("plan", "ściana");
    } else {
        out += ", " + Fill(Tr("plan", "podłoga %1"), {Clicks(c.floor)});
    }
    if (c.links & kLinkSide) out += ", " + Tr("plan", "przejście");
    if (c.links & kLinkBelow) out += ", " + Tr("plan", "otwór w dół");
    if (c.links & kLinkAbove) out += ", " + Tr("plan", "otwór w górę");
    if (c.trigger) out += ", " + Tr("plan", "wyzwalacz");
    // What the room is: water, under the sky, windy, a swamp.
    if (r.water) out += ", " + Tr("plan", "woda");
    if (r.sky) out += ", " + Tr("plan", "niebo");
    if (r.wind) out += ", " + Tr("plan", "wiatr");
    if (r.swamp) out += ", " + Tr("plan", "bagno");
    if (layers.overlay != Overlay::kNone && layers.boxes && std::size_t(hit.room - 1) < layers.boxes->cells.size()) {
        const std::vector<int>& cells = layers.boxes->cells[std::size_t(hit.room - 1)];
        const int b = std::size_t(k) < cells.size() ? cells[std::size_t(k)] : -1;
        if (b < 0) {
            out += ", " + Tr("plan", "bez boksu");
        } else {
            out += ", " + (layers.boxes->boxes[std::size_t(b)].blockable ? Fill(Tr("plan", "boks %1 (drzwi)"), {N(b)})
                                                                         : Fill(Tr("plan", "boks %1"), {N(b)}));
            const auto& zones = layers.boxes->zones;
            if (layers.overlay == Overlay::kZones && layers.zone_array >= 0 && layers.zone_array < kZoneArrays &&
                std::size_t(b) < zones[std::size_t(layers.zone_array)].size())
                out += ", " + Fill(Tr("plan", "strefa %1"), {N(zones[std::size_t(layers.zone_array)][std::size_t(b)])});
        }
    }
    return out;
}

std::string ReachSentence(const ReachResult& r, const CreatureClass& c) {
    if (r.reachable) return Fill(Tr("plan", "Dojdzie: droga przez %1."), {Boxes(int(r.path.size()))});
    const std::string from = N(r.break_from), to = N(r.break_to);
    switch (r.reason) {
        case ReachBreak::kNone: break;
        case ReachBreak::kNoSector: return Tr("plan", "Nie ma takiego sektora.");
        case ReachBreak::kNoBox:
            if (r.from_box < 0)
                return Tr("plan", "Nie dojdzie: sektor startu nie ma boksu (ściana albo podłoga, na której stworzenia "
                                  "nie stają).");
            return Tr("plan", "Nie dojdzie: sektor celu nie ma boksu (ściana albo podłoga, na której stworzenia nie "
                              "stają).");
        case ReachBreak::kStep:
            if (r.clicks > 0)
                return Fill(Tr("plan", "Nie dojdzie: stopień %1 w górę z boksu %2 do boksu %3; to stworzenie wchodzi "
                                       "najwyżej %4."),
                            {Clicks(r.clicks), from, to, Clicks(c.step / 256)});
            return Fill(Tr("plan", "Nie dojdzie: uskok %1 w dół z boksu %2 do boksu %3; to stworzenie schodzi najwyżej "
                                   "%4."),
                        {Clicks(-r.clicks), from, to, Clicks(-c.drop / 256)});
        case ReachBreak::kZone:
            if (r.break_to < 0)
                return Fill(Tr("plan", "Nie dojdzie: boksy %1 i %2 leżą w różnych strefach (%3 i %4); nic ich nie "
                                       "łączy w zasięgu kroków stworzenia."),
                            {N(r.from_box), N(r.to_box), N(r.from_zone), N(r.to_zone)});
            return Fill(Tr("plan", "Nie dojdzie: przejście z boksu %1 do boksu %2 wychodzi ze strefy %3 stworzenia."),
                        {from, to, N(r.to_zone)});
        case ReachBreak::kDoorBox:
            if (c.avoids_blockable)
                return Fill(Tr("plan", "Nie dojdzie: droga wiedzie przez boks drzwi %1, do którego to stworzenie nigdy "
                                       "nie wchodzi."),
                            {to});
            return Fill(Tr("plan", "Nie dojdzie: droga wiedzie przez boks drzwi %1, zamknięty, póki drzwi są "
                                   "zamknięte (otwarte przepuszczą)."),
                        {to});
        case ReachBreak::kWater:
            if (c.fly)
                return Fill(Tr("plan", "Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a "
                                       "wodą, które strefy stworzenia rozdzielają."),
                            {from, to});
            return Fill(Tr("plan", "Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a "
                                   "wodą; stworzenie naziemne jej nie przekracza."),
                        {from, to});
    }
    return "";
}

}  // namespace vm::plan
