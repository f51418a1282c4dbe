// map: the plan of every room from above, as the editor's plan panel draws it, written as a PNG
// picture without GL; with the boxes or zones of the level built in memory, and a creature's way.
#include <ostream>

#include "commands.h"
#include "compile/floor_boxes.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "plan/plan_build.h"
#include "plan/plan_draw.h"
#include "png.h"
#include "project/binio.h"
#include "project/data_dir.h"
#include "project/text.h"

namespace vm::cli {
namespace {

constexpr char kMapUsage[] =
    "usage: vaultmason-cli map FILE OUT.png [--overlay boxes|zones] [--size WxH] [--creature TYPE] [--flipped]\n"
    "                          [--reach FROM TO] [--data-dir DIR]\n";
constexpr int kMaxMapSide = 8192;

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= kMaxMapSide && height <= kMaxMapSide;
}

}  // namespace

int CmdMap(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> plain;
    std::string overlay_text, size_text, creature_text, data_dir, from_text, to_text;
    bool flipped = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--flipped") {
            flipped = true;
        } else if (a == "--reach" && i + 2 < args.size()) {
            from_text = args[++i];
            to_text = args[++i];
        } else if ((a == "--overlay" || a == "--size" || a == "--creature" || a == "--data-dir") && i + 1 < args.size()) {
            (a == "--overlay" ? overlay_text : a == "--size" ? size_text : a == "--creature" ? creature_text : data_dir) =
                args[++i];
        } else if (!a.empty() && a[0] != '-') {
            plain.push_back(a);
        } else {
            err << kMapUsage;
            return 2;
        }
    }
    if (plain.size() != 2) {
        err << kMapUsage;
        return 2;
    }
    int width = 800, height = 600;
    if (!size_text.empty() && !ParseSize(size_text, width, height)) {
        err << "bad size '" << size_text << "' (WxH, each 1.." << kMaxMapSide << ")\n";
        return 2;
    }
    plan::PlanLayers layers;
    if (overlay_text == "boxes") layers.overlay = plan::Overlay::kBoxes;
    else if (overlay_text == "zones") layers.overlay = plan::Overlay::kZones;
    else if (!overlay_text.empty()) {
        err << "unknown overlay '" << overlay_text << "' (boxes or zones)\n";
        return 2;
    }
    GridSector from, to;
    const bool reach = !from_text.empty();
    if (reach && (!ParsePlace(from_text, from) || !ParsePlace(to_text, to))) {
        err << "bad sector '" << (ParsePlace(from_text, from) ? to_text : from_text) << "' (ROOM:COLUMN:ROW, 1-based)\n";
        return 2;
    }
    const bool boxes_needed = layers.overlay != plan::Overlay::kNone || reach;

    const std::string& file = plain[0];
    const std::string& picture = plain[1];
    auto level = NewLevel();
    plan::PlanModel model;
    bool have_level = false;
    const bool level_file = IsLevelFile(file);
    if (level_file) {
        if (LoadLevel(file, *level, LevelPart::kCounts) != kLevelDone) {
            err << file << ": the level's version is unknown\n";
            return 1;
        }
        model = plan::PlanOfLevel(*level, flipped);
        have_level = true;
    } else {
        auto project = ReadProject(file, err);
        if (!project) return 1;
        const BuildFiles files = ProjectBuildFiles(*project, file);
        if (boxes_needed) {
            // Built as `build` does, from the project's own build settings, but kept in memory.
            BuildSession session;
            const plan::PlanLevelBuild r =
                plan::BuildPlanLevel(*project, files, nullptr, FindDataDir(data_dir, kFloorTableFile), *level, session);
            if (!r.boxes) {
                for (const std::string& m : r.messages) err << m << "\n";
                err << file << ": the project's level could not be built\n";
                return 1;
            }
            // Boxes made but the level refused: drawn all the same, the reasons said.
            if (!r.built)
                for (const std::string& m : r.messages) err << "warning: " << m << "\n";
            have_level = true;
        } else if (!Blank(files.base_level) && FileExists(files.base_level)) {
            // The objects' layout is the base level's.
            if (LoadLevel(files.base_level, *level, LevelPart::kCounts) != kLevelDone) level->kind = 0;
        }
        LevelObjects objects;
        const bool with_objects = level->kind >= kKindTr1 && !Blank(files.items) && FileExists(files.items);
        if (with_objects) objects = LoadItemsFileObjects(files.items, *project, level->kind);
        model = plan::PlanOfProject(*project, with_objects ? &objects : nullptr, flipped);
    }

    plan::PlanBoxes boxes;
    plan::PlanReach shown;
    CreatureClass creature = DefaultCreatureClass(level->kind);
    if (have_level) {
        boxes = level_file ? plan::BoxesOfLevel(*level) : plan::BoxesOfBuiltProject(*level);
        layers.boxes = &boxes;
        if (!creature_text.empty() && !FindCreature(level->kind, creature_text, creature)) {
            err << "'" << creature_text << "' is no creature type of a " << LevelKindName(level->kind) << " level\n";
            return 2;
        }
        layers.zone_array = ZoneArrayOf(level->kind, creature, flipped);
        if (reach) {
            shown.from = from;
            shown.to = to;
            shown.result = FindReach(*level, from, to, creature, flipped);
            if (shown.result.reason == ReachBreak::kNoSector) {
                err << ReachReasonText(*level, from, to, creature, shown.result) << "\n";
                return 2;
            }
            layers.reach = &shown;
        }
    }
    const plan::PlanCamera camera = plan::FitPlan(model, width, height);
    plan::Image image;
    plan::DrawPlan(model, camera, layers, image);
    WriteFileReplacing(picture, EncodePng(width, height, image.Rgba()));
    out << "wrote " << picture << " (" << width << "x" << height << ", " << model.rooms.size() << " rooms";
    if (layers.overlay == plan::Overlay::kBoxes) out << ", " << boxes.boxes.size() << " boxes";
    if (layers.overlay == plan::Overlay::kZones) out << ", zones of array " << layers.zone_array;
    out << ")\n";
    if (reach) out << ReachText(*level, from, to, creature, flipped, shown.result);
    return 0;
}

}  // namespace vm::cli
