#include "build/build_report.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "build/build_objects.h"
#include "build/floor_boxes.h"
#include "build/pathfinding.h"

namespace vm {

std::string ZonesLine(const TrLevel& level) {
    const uint32_t boxes = std::min<uint32_t>(level.num_zone_boxes, kMaxBoxes);
    // A set keeps distinct values, so this is the number of different zone numbers among the boxes
    // in use; entries behind them are ignored. Boxes zoned 1, 1, 2, 5 count as 3.
    auto count = [&](int array) {
        std::set<uint16_t> zones(level.zones[std::size_t(array)].begin(), level.zones[std::size_t(array)].begin() + boxes);
        return zones.size();
    };
    struct Named {
        int array;
        const char* name;
    };
    std::vector<Named> arrays;
    static const char* const kGround[] = {"ground 1", "ground 2", "ground 3", "ground 4"};
    for (const ZoneStep& z : GroundZoneSteps(level.kind)) arrays.push_back({z.array, kGround[z.array]});
    arrays.push_back({kFlyZone, "fly"});
    // Shift 0 counts the normal arrays, kAltGroundZone1 the flipped ones, which lie that many
    // arrays further on in the same order.
    auto counts = [&](int shift) {
        std::ostringstream line;
        for (std::size_t i = 0; i < arrays.size(); ++i)
            line << (i ? ", " : "") << arrays[i].name << ": " << count(arrays[i].array + shift);
        return line.str() + " zones\n";
    };
    // Equal zone counts would not prove equal arrays, so the entries themselves are compared. One
    // differing box in one listed array is enough to bring out the second line.
    bool same = true;
    for (const Named& a : arrays)
        same = same && std::equal(level.zones[std::size_t(a.array)].begin(), level.zones[std::size_t(a.array)].begin() + boxes,
                                  level.zones[std::size_t(a.array + kAltGroundZone1)].begin());
    std::ostringstream out;
    out << "zones: " << boxes << " / " << BoxLimit(level.kind) << " boxes, " << (same ? "flipped the same" : "flipped apart")
        << "\n  " << counts(0);
    if (!same) out << "  flipped " << counts(kAltGroundZone1);
    return out.str();
}

std::string BuildCountsText(const TrLevel& level, const BuildResult& result) {
    std::ostringstream out;
    for (const LevelTableCount& t : LevelTableCounts(level)) {
        const std::string name = t.name;
        if (name != "rooms" && name != "vertices" && name != "rectangles" && name != "triangles" &&
            name != "floor_data" && name != "boxes" && name != "overlaps")
            continue;
        const uint64_t capacity = name == "boxes"      ? uint64_t(BoxLimit(level.kind))
                                  : name == "overlaps" ? uint64_t(OverlapLimit(level.kind))
                                                       : t.capacity;
        out << name << ": " << t.count << " / " << capacity;
        if (t.per_room) out << " in the largest room, " << t.total << " in all";
        out << "\n";
    }
    out << ZonesLine(level);
    const BoxRuleCounts& rules = result.check.boxes;
    out << "box rules: " << rules.sector_pairs << " floor pairs, " << rules.lists << " overlap lists, " << rules.zone_arrays
        << " zone arrays checked, " << rules.problems << " problems\n";
    out << ObjectCountsText(level);
    out << "lighting: " << result.rooms_lit << (result.rooms_lit == 1 ? " room lit by its lights" : " rooms lit by their lights");
    if (result.rooms_lit > 0) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.1f", result.lighting_ms);
        out << " in " << ms << " ms";
    }
    out << "\n";
    if (result.check.ok()) {
        out << "check: every cross-reference is valid\n";
    } else {
        out << "check: " << result.check.total << " problems\n";
        for (const std::string& p : result.check.problems) out << "  " << p << "\n";
    }
    return out.str();
}

std::string BuildWrittenLine(const TrLevel& level, const std::string& output) {
    return "wrote " + output + " (" + LevelKindName(LevelKind(level.version, output)) + ")";
}

std::string BuildReportText(const TrLevel& level, const BuildResult& result, const std::string& output) {
    std::string text;
    for (const std::string& m : result.messages) text += m + "\n";
    if (!result.written) return text + "Nothing was written: " + output + " was not built.\n";
    return text + BuildCountsText(level, result) + BuildWrittenLine(level, output) + "\n";
}

const char* LevelExtension(int kind) {
    switch (kind) {
        case kKindTr1: return ".phd";
        case kKindTub: return ".tub";
        case kKindTr2:
        case kKindTr3: return ".tr2";
        default: return "";
    }
}

// The search starts at the second character of the file name, so dots in folder names do not
// count: for Tomb Raider 2 "out.d/level" becomes "out.d/level.tr2", while "level.bak" stays as it
// is. A name that is empty or ends in a slash is returned unchanged.
std::string WithLevelExtension(const std::string& output, int kind) {
    const std::size_t slash = output.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // A leading dot starts a hidden file's name, not an extension.
    if (output.find('.', start + 1) != std::string::npos || start >= output.size()) return output;
    return output + LevelExtension(kind);
}

}  // namespace vm
