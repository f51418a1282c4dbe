#include "plan/plan_texts.h"

#include "project/translate.h"

namespace vm::plan {
namespace {

std::string Word(int n, const char* one, const char* few, const char* many) { return PolishPlural(n, one, few, many); }

std::string Box(int b) { return "boksu " + std::to_string(b); }

}  // namespace

std::string Clicks(int clicks) { return std::to_string(clicks) + " " + Word(clicks, "klik", "kliki", "klików"); }

std::string HoverText(const PlanModel& m, const PlanHit& hit, const PlanLayers& layers) {
    if (hit.room < 1 || hit.room > int(m.rooms.size())) return "";
    const PlanRoom& r = m.rooms[std::size_t(hit.room - 1)];
    std::string out = "Pomieszczenie " + std::to_string(r.number);
    if (!r.name.empty()) out += " \u201E" + r.name + "\u201D";
    out += ", K" + std::to_string(hit.column) + " R" + std::to_string(hit.row);
    const int k = (hit.column - 1) * r.nz + (hit.row - 1);
    const PlanCell& c = r.cells[std::size_t(k)];
    if (c.wall) {
        out += ", ściana";
    } else {
        out += ", podłoga " + Clicks(c.floor);
    }
    if (c.links & kLinkSide) out += ", przejście";
    if (c.links & kLinkBelow) out += ", otwór w dół";
    if (c.links & kLinkAbove) out += ", otwór w górę";
    if (c.trigger) out += ", wyzwalacz";
    // What the room is: water, under the sky, windy, a swamp.
    if (r.water) out += ", " + Tr("PlanTexts", "woda");
    if (r.sky) out += ", " + Tr("PlanTexts", "niebo");
    if (r.wind) out += ", " + Tr("PlanTexts", "wiatr");
    if (r.swamp) out += ", " + Tr("PlanTexts", "bagno");
    if (layers.overlay != Overlay::kNone && layers.boxes && std::size_t(hit.room - 1) < layers.boxes->cells.size()) {
        const std::vector<int>& cells = layers.boxes->cells[std::size_t(hit.room - 1)];
        const int b = std::size_t(k) < cells.size() ? cells[std::size_t(k)] : -1;
        if (b < 0) {
            out += ", bez boksu";
        } else {
            out += ", boks " + std::to_string(b);
            if (layers.boxes->boxes[std::size_t(b)].blockable) out += " (drzwi)";
            const auto& zones = layers.boxes->zones;
            if (layers.overlay == Overlay::kZones && layers.zone_array >= 0 && layers.zone_array < kZoneArrays &&
                std::size_t(b) < zones[std::size_t(layers.zone_array)].size())
                out += ", strefa " + std::to_string(zones[std::size_t(layers.zone_array)][std::size_t(b)]);
        }
    }
    return out;
}

std::string ReachSentence(const ReachResult& r, const CreatureClass& c) {
    if (r.reachable) {
        const int n = int(r.path.size());
        return "Dojdzie: droga przez " + std::to_string(n) + " " + Word(n, "boks", "boksy", "boksów") + ".";
    }
    const std::string from = Box(r.break_from), to = "boksu " + std::to_string(r.break_to);
    switch (r.reason) {
        case ReachBreak::kNone: break;
        case ReachBreak::kNoSector: return "Nie ma takiego sektora.";
        case ReachBreak::kNoBox:
            return std::string("Nie dojdzie: sektor ") + (r.from_box < 0 ? "startu" : "celu") +
                   " nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).";
        case ReachBreak::kStep:
            if (r.clicks > 0)
                return "Nie dojdzie: stopień " + Clicks(r.clicks) + " w górę z " + from + " do " + to +
                       "; to stworzenie wchodzi najwyżej " + Clicks(c.step / 256) + ".";
            return "Nie dojdzie: uskok " + Clicks(-r.clicks) + " w dół z " + from + " do " + to +
                   "; to stworzenie schodzi najwyżej " + Clicks(-c.drop / 256) + ".";
        case ReachBreak::kZone:
            if (r.break_to < 0)
                return "Nie dojdzie: boksy " + std::to_string(r.from_box) + " i " + std::to_string(r.to_box) +
                       " leżą w różnych strefach (" + std::to_string(r.from_zone) + " i " + std::to_string(r.to_zone) +
                       "); nic ich nie łączy w zasięgu kroków stworzenia.";
            return "Nie dojdzie: przejście z " + from + " do " + to + " wychodzi ze strefy " + std::to_string(r.to_zone) +
                   " stworzenia.";
        case ReachBreak::kDoorBox:
            return "Nie dojdzie: droga wiedzie przez boks drzwi " + std::to_string(r.break_to) +
                   (c.avoids_blockable ? ", do którego to stworzenie nigdy nie wchodzi."
                                       : ", zamknięty, póki drzwi są zamknięte (otwarte przepuszczą).");
        case ReachBreak::kWater:
            return "Nie dojdzie: przejście z " + from + " do " + to + " prowadzi między suchą podłogą a wodą" +
                   (c.fly ? ", które strefy stworzenia rozdzielają." : "; stworzenie naziemne jej nie przekracza.");
    }
    return "";
}

}  // namespace vm::plan
