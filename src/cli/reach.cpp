// reach: whether a creature finds its way from one sector to another, in a project built in
// memory or in any level file.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "commands.h"
#include "compile/build.h"
#include "compile/floor_boxes.h"
#include "level/level_file.h"
#include "level/reach.h"
#include "objects/object_names.h"
#include "project/data_dir.h"
#include "plan/plan_build.h"

namespace vm::cli {
namespace {

constexpr char kReachUsage[] =
    "usage: vaultmason-cli reach FILE FROM TO [--creature TYPE] [--flipped] [--json] [--data-dir DIR]\n"
    "  FROM, TO: ROOM:COLUMN:ROW, 1-based\n";

}  // namespace

bool ParsePlace(const std::string& text, GridSector& g) {
    const std::size_t a = text.find(':'), b = a == std::string::npos ? a : text.find(':', a + 1);
    if (b == std::string::npos || text.find(':', b + 1) != std::string::npos) return false;
    int room, column, row;
    if (!ParseInt(text.substr(0, a), room) || !ParseInt(text.substr(a + 1, b - a - 1), column) ||
        !ParseInt(text.substr(b + 1), row) || room < 1 || column < 1 || row < 1)
        return false;
    g = {room - 1, column - 1, row - 1};
    return true;
}

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

bool FindCreature(int kind, const std::string& text, CreatureClass& c) {
    int type = -1;
    std::string name;
    if (ParseInt(text, type)) {
        const ObjectTypeName* t = FindObjectType(kind, type);
        name = t ? t->name : "type " + text;
    } else {
        for (const ObjectTypeName& t : ObjectTypeTable(kind))
            if (Lower(t.name) == Lower(text) && t.category == ObjectCategory::Creature) {
                type = t.type;
                name = t.name;
                break;
            }
        if (type < 0) return false;
    }
    c = CreatureClassOfType(kind, type, name);
    return true;
}

int CmdReach(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> plain;
    std::string creature_text, data_dir;
    bool flipped = false, json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--flipped") flipped = true;
        else if (a == "--json") json = true;
        else if ((a == "--creature" || a == "--data-dir") && i + 1 < args.size()) (a == "--creature" ? creature_text : data_dir) = args[++i];
        else if (!a.empty() && a[0] != '-') plain.push_back(a);
        else {
            err << kReachUsage;
            return 2;
        }
    }
    GridSector from, to;
    if (plain.size() != 3 || !ParsePlace(plain[1], from) || !ParsePlace(plain[2], to)) {
        err << kReachUsage;
        return 2;
    }
    const std::string& file = plain[0];
    auto level = NewLevel();
    if (IsLevelFile(file)) {
        if (LoadLevel(file, *level, LevelPart::kCounts) != kLevelDone) {
            err << file << ": the level's version is unknown\n";
            return 1;
        }
    } else {
        auto project = ReadProject(file, err);
        if (!project) return 1;
        // Built as `build` does, from the project's own build settings, but kept in memory.
        BuildSession session;
        const plan::PlanLevelBuild r = plan::BuildPlanLevel(*project, ProjectBuildFiles(*project, file), nullptr,
                                                            FindDataDir(data_dir, kFloorTableFile), *level, session);
        if (!r.built) {
            for (const std::string& m : r.messages) err << m << "\n";
            err << file << ": the project's level could not be built\n";
            return 1;
        }
    }
    CreatureClass creature = DefaultCreatureClass(level->kind);
    if (!creature_text.empty() && !FindCreature(level->kind, creature_text, creature)) {
        err << "'" << creature_text << "' is no creature type of a " << LevelKindName(level->kind) << " level\n";
        return 2;
    }
    const ReachResult r = FindReach(*level, from, to, creature, flipped);
    if (r.reason == ReachBreak::kNoSector) {
        // A room or sector that is not there is a wrong call, not an answer.
        err << ReachReasonText(*level, from, to, creature, r) << "\n";
        return 2;
    }
    out << (json ? ReachJson(*level, from, to, creature, flipped, r) : ReachText(*level, from, to, creature, flipped, r));
    return 0;
}

}  // namespace vm::cli
