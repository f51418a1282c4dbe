#include "compile/build.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <span>

#include "compile/base_level.h"
#include "compile/build_error.h"
#include "compile/build_objects.h"
#include "compile/build_report.h"
#include "compile/floor_boxes.h"
#include "compile/lighting.h"
#include "compile/room_compiler.h"
#include "compile/side_files.h"
#include "level/floor_data.h"
#include "level/level_file.h"
#include "objects/project_save.h"
#include "objects/triggers.h"
#include "project/binio.h"
#include "project/shapes.h"
#include "project/text.h"

namespace vm {
namespace {

// Refusals listed one per message, at most this many, then a count of the rest.
constexpr std::size_t kListedProblems = 20;

void AddProblems(BuildResult& result, const std::vector<std::string>& problems, std::size_t total) {
    result.errors = true;
    for (std::size_t i = 0; i < problems.size() && i < kListedProblems; ++i) result.messages.push_back(problems[i]);
    if (total > kListedProblems) result.messages.push_back("... and " + std::to_string(total - kListedProblems) + " more");
}

// A list's texts as problems of one code, without a place (the level check names places in words).
void AddTextProblems(BuildResult& result, const char* code, const std::vector<std::string>& texts, std::size_t total) {
    for (const std::string& t : texts) result.problems.push_back({Severity::kError, code, 0, 0, 0, 0, t});
    if (total > texts.size())
        result.problems.push_back({Severity::kError, code, 0, 0, 0, 0, "... and " + std::to_string(total - texts.size()) + " more"});
}

// The level check's problems with their places: those naming an item or camera that is not
// there, or a type with no model, by codes of their own (a fix finds them by those).
void AddLevelCheckProblems(BuildResult& result, const LevelCheck& check) {
    for (std::size_t i = 0; i < check.problems.size(); ++i) {
        const LevelCheckPlace place = i < check.places.size() ? check.places[i] : LevelCheckPlace{};
        const char* code = place.kind == LevelCheckPlace::kMissingItem     ? "missing-item"
                           : place.kind == LevelCheckPlace::kMissingCamera ? "missing-camera"
                           : place.kind == LevelCheckPlace::kMissingType   ? "missing-model"
                                                                           : "level-check";
        result.problems.push_back({Severity::kError, code, place.room, place.column, place.row, place.item, check.problems[i]});
    }
    if (check.total > check.problems.size())
        result.problems.push_back({Severity::kError, "level-check", 0, 0, 0, 0,
                                   "... and " + std::to_string(check.total - check.problems.size()) + " more"});
}

}  // namespace

// Whether Lara can start on the sector: open with room to stand (three clicks), flat, and not an
// opening into a room below or a passage beside. Reads the floor data BuildFloorData left.
bool LaraCanStandOn(const TrLevel& level, const TrSector& s) {
    if (s.room_below != kNoRoom || s.floor - s.ceiling < 3) return false;
    if (s.floor_data_index == 0) return true;
    const std::span<const uint16_t> fd(level.floor_data.data(), std::min<uint32_t>(level.num_floor_data, kMaxFloorData));
    const FloorList list = WalkFloorList(fd, s.floor_data_index);
    for (const FloorEntry& e : list.entries) {
        const bool slope = e.function == kFloorSlope || (e.function >= kFloorFirstTriangle && e.function <= kFloorLastTriangle);
        if (e.read() && (e.function == kFloorPortal || slope)) return false;  // passage or slope
    }
    return true;
}

namespace {

// Puts Lara in the centre of the current room's sector at column 4, row 2, or of the nearest sector
// she can stand on, at that sector's floor height. False when the room has no such sector; Lara is
// then left out (num_entities 0).
bool PlaceLara(const EditorProject& project, TrLevel& level) {
    const TrRoom& room = level.rooms[std::size_t(project.current_room - 1)];
    const int nz = room.num_z_sectors, nx = room.num_x_sectors;
    constexpr int kColumn = 4, kRow = 2;
    int best = -1;
    long best_distance = 0;
    for (int k = 0; k < std::min(nz * nx, kMaxRoomSectors); ++k) {
        if (!LaraCanStandOn(level, room.sectors[std::size_t(k)])) continue;
        const long dx = k / nz + 1 - kColumn, dz = k % nz + 1 - kRow;
        const long distance = dx * dx + dz * dz;
        if (best < 0 || distance < best_distance) {
            best = k;
            best_distance = distance;
        }
    }
    level.num_entities = 0;
    if (best < 0) return false;
    level.num_entities = 1;
    TrEntity22& lara = level.entities22[0];
    lara.type = 0;
    lara.room = int16_t(project.current_room - 1);
    lara.x = int32_t(int64_t(room.x) + (best / nz) * 1024 + 512);
    lara.y = room.sectors[std::size_t(best)].floor * 256;
    lara.z = int32_t(int64_t(room.z) + (best % nz) * 1024 + 512);
    lara.angle = int16_t(uint16_t(lara.angle) & 0x00FF);
    lara.intensity = int16_t(0xFFFF);
    return true;
}

bool LevelHasLara(const TrLevel& level) {
    const uint32_t n = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < n; ++i)
        if ((level.kind >= kKindTr2 ? level.entities24[i].type : level.entities22[i].type) == 0) return true;
    return false;
}

}  // namespace

std::string BaseLevelNotFoundMessage(const std::string& name) { return "Base Level file " + name + " not found"; }
std::string BaseLevelNotLevelMessage(const std::string& name) {
    return "Base Level file " + name + " is not a Tomb Raider level file";
}
std::string ItemsNotFoundMessage(const std::string& name) { return "Items file " + name + " not found"; }
std::string MeshesNotFoundMessage(const std::string& name) { return "Meshes file " + name + " not found"; }
std::string ScriptNotFoundMessage(const std::string& name) { return "Scripting file " + name + " not found"; }
std::string ItemsNotUsedMessage(const std::string& name) {
    return "Items file " + name + " is not an items file; the level is built without it";
}

std::string MeshesNotUsedMessage(const std::string& name, int result) {
    return "Meshes file " + name +
           (result == kMeshesWrongKind ? " was made for another kind of level" : " is not a meshes file") +
           "; the level is built without it";
}

std::string LaraHasNoPlaceMessage(const EditorProject& project) {
    return "The level was not built: " + RoomLabel(project, project.current_room) +
           ", where Lara starts, has no open, flat floor sector for her to stand on (one with no wall, slope, "
           "opening to a room below or side passage)";
}

std::string ScriptErrorMessage(int line, const std::string& error) {
    return "Error at Line " + std::to_string(line) + ":" + error;
}

std::vector<std::string> CheckProjectForBuild(const EditorProject& project) {
    return ProblemTexts(ProjectReferenceProblems(project));
}

std::vector<Problem> ProjectReferenceProblems(const EditorProject& project) {
    std::vector<Problem> problems;
    auto add = [&](const char* code, int room, int column, int row, std::string text) {
        problems.push_back({Severity::kError, code, room, column, row, 0, std::move(text)});
    };
    const int rooms = project.room_count;
    if (rooms == 0) {
        add("no-rooms", 0, 0, 0, "The project has no rooms to build");
        return problems;
    }
    if (project.current_room < 1 || project.current_room > rooms)
        add("no-lara-room", 0, 0, 0,
            "The current room " + std::to_string(project.current_room) + ", where Lara starts, is not a room of the project");
    auto room_name = [&](int to) { return "room " + std::to_string(to); };
    for (int r = 1; r <= rooms; ++r) {
        const EditorRoom& room = project.room(r);
        const std::string label = RoomLabel(project, r);
        const int nz = room.num_z_sectors;
        const int sectors = room.sector_count();
        if (sectors > kMaxSectors) {
            add("room-size", r, 0, 0, label + " has " + std::to_string(sectors) + " sectors, more than " + std::to_string(kMaxSectors));
            continue;
        }
        for (int k = 0; k < sectors; ++k) {
            const EditorSector& e = room.sectors[k];
            const TrSector& t = room.tr_sectors[k];
            const std::string at = SectorLabel(project, r, k);
            const ColumnRow cr = SectorColumnRow(nz, k + 1);
            auto here = [&](const char* code, std::string text) { add(code, r, cr.column, cr.row, std::move(text)); };
            if (e.floor_shape >= kShapeCount)
                here("shape", at + ": floor shape " + std::to_string(e.floor_shape) + " is not one of the shapes 0 to 16");
            if (e.ceiling_shape >= kShapeCount)
                here("shape", at + ": ceiling shape " + std::to_string(e.ceiling_shape) + " is not one of the shapes 0 to 16");
            if (t.room_below != kNoRoom && t.room_below >= rooms)
                here("link-room", at + ": the room below, " + room_name(t.room_below + 1) + ", does not exist");
            const bool side = e.portal_mark == 2;
            if (t.room_above != kNoRoom && t.room_above >= rooms)
                here("link-room", at + (side ? ": the room beside, " : ": the room above, ") + room_name(t.room_above + 1) +
                                      ", does not exist");
            if (side && t.room_above == kNoRoom) here("link-room", at + ": a side passage that names no room");
        }
        if (room.num_portal_views < 0 || room.num_portal_views > kMaxPortalViews)
            add("views", r, 0, 0,
                label + " has " + std::to_string(room.num_portal_views) + " portal views, more than " +
                    std::to_string(kMaxPortalViews));
        const int views = std::clamp(int(room.num_portal_views), 0, kMaxPortalViews);
        for (int i = 0; i < views; ++i) {
            const PortalView& v = room.portal_views[i];
            const std::string at = label + ", portal view " + std::to_string(i + 1);
            const bool inside = v.column >= 1 && v.column <= room.num_x_sectors && v.row >= 1 && v.row <= nz;
            if (v.room == 0 || v.room > rooms)
                add("view-room", r, inside ? v.column : 0, inside ? v.row : 0,
                    at + ": the room it shows, " + room_name(v.room) + ", does not exist");
            if (!inside)
                add("view-place", r, 0, 0,
                    at + ": column " + std::to_string(v.column) + " row " + std::to_string(v.row) + " lies outside the room's grid");
        }
    }
    return problems;
}

BuildFiles ProjectBuildFiles(const EditorProject& project, const std::string& project_path) {
    BuildFiles f;
    f.output = Cp1250ToUtf8(project.output_level_path.view());
    f.base_level = Cp1250ToUtf8(project.base_level_path.view());
    f.items = ItemsFileOfProject(Cp1250ToUtf8(project.items_file_path.view()), project_path);
    f.meshes = Cp1250ToUtf8(project.meshes_file_path.view());
    f.script = Cp1250ToUtf8(project.script_file_path.view());
    return f;
}

double ProjectOcclusionStrength(const EditorProject& project) {
    return project.occlusion_percent == 0 ? kDefaultOcclusion : std::min(100, int(project.occlusion_percent)) / 100.0;
}

void SetProjectOcclusionStrength(EditorProject& project, double strength) {
    project.occlusion_percent = uint8_t(std::clamp<long>(std::lround(strength * 100), 1, 100));
}

void ProjectLightingHooks(const EditorProject& project, BuildHooks& hooks) {
    hooks.light_shadows = project.lighting_flags & kLightingShadows;
    hooks.light_through_portals = !(project.lighting_flags & kLightingOwnRooms);
    hooks.light_occlusion = project.lighting_flags & kLightingOcclusion ? ProjectOcclusionStrength(project) : 0.0;
}

LightingOptions LightingOfBuild(const BuildHooks& hooks) {
    LightingOptions o;
    o.shadows = hooks.light_shadows;
    o.through_portals = hooks.light_through_portals;
    o.occlusion = hooks.light_occlusion;
    return o;
}

BuildResult BuildLevel(const EditorProject& project, TrLevel& level, BuildSession& session, const BuildFiles& files,
                       const std::string& program_dir, const BuildHooks& hooks) {
    BuildResult result;
    // A refusal found once the rooms are compiled ends the build, unless it is collected.
    const bool collect = hooks.collect_refusals && !hooks.write_level;
    bool refused = false;
    auto say = [&](std::string m) {
        result.errors = true;
        result.problems.push_back({Severity::kError, "build", 0, 0, 0, 0, m});
        result.messages.push_back(std::move(m));
    };
    if (Blank(files.output) && hooks.write_level) {
        say(kNoOutputLevelMessage);
        return result;
    }
    if (Blank(files.base_level)) {
        say(kNoBaseLevelMessage);
        return result;
    }
    if (!FileExists(files.base_level)) {
        say(BaseLevelNotFoundMessage(files.base_level));
        return result;
    }
    if (auto problems = ProjectReferenceProblems(project); !problems.empty()) {
        result.messages.push_back("The level was not built: the project refers to things that do not exist");
        const std::vector<std::string> texts = ProblemTexts(problems);
        AddProblems(result, texts, texts.size());
        result.problems = std::move(problems);
        return result;
    }

    try {
        if (files.base_level != session.last_base_level) {
            const BaseLevelRead read = ReadBaseLevel(files.base_level, level, session);
            if (!read.ok) {
                say(read.message);
                if (hooks.base_level_failed) hooks.base_level_failed(read.message);
                return result;
            }
            if (hooks.base_level_read) hooks.base_level_read(level);
        }

        level.num_rooms = project.room_count;
        auto faces = std::make_unique<FaceList>();
        for (int i = 1; i <= project.room_count; ++i) CompileRoom(project, i, level, *faces);
        BuildFloorData(level, project, program_dir);
        const bool lara_placed = PlaceLara(project, level);
        LaraSpot lara_spot;
        bool lara_spot_found = true;
        if (hooks.lara_override && !FindLaraSpot(level, *hooks.lara_override, lara_spot)) {
            say(NoLaraSpotMessage(project, hooks.lara_override->room));
            if (!collect) return result;
            refused = true;
            lara_spot_found = false;
        }
        const bool in_memory = hooks.items_in_memory && hooks.load_items;
        const bool items_given = in_memory || (!Blank(files.items) && FileExists(files.items));
        bool lara_refused = false;
        if (!lara_placed && !items_given && !hooks.lara_override) {
            say(LaraHasNoPlaceMessage(project));
            if (!collect) return result;
            refused = lara_refused = true;
        }
        NormalizeLevelTables(level);
        level.num_cameras = 0;
        // The automatic Lara stays only when the items file places none.
        std::optional<TrEntity24> automatic_lara;
        if (lara_placed && level.num_entities > 0) automatic_lara = LevelItem(level, 0);

        // A side file of the wrong sort or kind leaves the level as the build made it; the build
        // goes on, but says so rather than pass over the user's file in silence.
        if (in_memory || !Blank(files.items)) {
            if (!in_memory && !FileExists(files.items)) {
                say(ItemsNotFoundMessage(files.items));
            } else {
                std::vector<std::string> left_out;  // file lists that cannot be read
                const int r =
                    hooks.load_items ? hooks.load_items(level, files.items) : LoadItemsFile(files.items, level, &left_out);
                for (const std::string& m : left_out) {
                    result.messages.push_back("items file " + files.items + ", " + m);
                    result.problems.push_back({Severity::kWarning, "items-list", 0, 0, 0, 0, result.messages.back()});
                }
                if (r == kItemsWrongMagic) say(ItemsNotUsedMessage(files.items));
                if (r == kItemsDone) {
                    ObjectsOutcome objects = FinishLevelObjects(project, level, automatic_lara);
                    // Unless they refuse the level, the objects' messages are warnings.
                    for (const std::string& m : objects.messages) result.messages.push_back(m);
                    result.errors = result.errors || objects.refused;
                    for (Problem& p : objects.problems) result.problems.push_back(std::move(p));
                    if (objects.refused) {
                        if (!collect) return result;
                        refused = true;
                    }
                }
            }
        }
        // Boxes and zones are made once the items file is in: its floor data may bring passages,
        // its rooms alternates and its items doors, which the boxes, the flipped zones and the
        // blockable boxes follow. A script may bring the same; they are made again after it.
        BuildBoxes(level);
        result.boxes_made = true;
        // Rooms with lights get their vertices lit from them; a meshes file's geometry, read
        // next, brings its own lighting.
        const LightingSummary lit = LightLevel(level, LightingOfBuild(hooks));
        result.rooms_lit = lit.rooms_lit;
        result.lit_with_shadows = hooks.light_shadows;
        result.lit_through_portals = hooks.light_through_portals;
        result.lit_occlusion = hooks.light_occlusion;
        result.lighting_ms = lit.milliseconds;
        if (!Blank(files.meshes)) {
            if (!FileExists(files.meshes)) {
                say(MeshesNotFoundMessage(files.meshes));
            } else {
                const int r =
                    hooks.load_meshes ? hooks.load_meshes(level, files.meshes) : LoadMeshesFile(files.meshes, level);
                if (r == kMeshesWrongMagic || r == kMeshesWrongKind) say(MeshesNotUsedMessage(files.meshes, r));
            }
        }
        if (!Blank(files.script)) {
            if (!FileExists(files.script)) {
                say(ScriptNotFoundMessage(files.script));
            } else if (hooks.run_script) {
                const ScriptOutcome s = hooks.run_script(level, project, files.script);
                if (!s.ok) say(ScriptErrorMessage(s.line, s.error));
                BuildBoxes(level);
            } else {
                say("Scripting file " + files.script + " was not used: this build cannot run scripts");
            }
        }

        if (hooks.lara_override && lara_spot_found && !PutLara(level, lara_spot)) {
            say("The level was not built: its item table is full, there is no room for Lara");
            if (!collect) return result;
            refused = true;
        }
        if (!lara_refused && !lara_placed && !LevelHasLara(level)) {
            say(LaraHasNoPlaceMessage(project) + "; the items file does not place her either");
            if (!collect) return result;
            refused = true;
        }
        result.check = CheckLevel(level);
        // What the build makes keeps the edge rule the games' own levels bend in places.
        if (result.check.ok() && result.check.boxes.closed_edges > 0) {
            result.messages.push_back("The level was not written: creatures would be led into walls, some linked boxes "
                                      "share an edge that is closed in part");
            AddProblems(result, result.check.closed_edges, result.check.boxes.closed_edges);
            AddTextProblems(result, "box-edge", result.check.closed_edges, result.check.boxes.closed_edges);
            if (!collect) return result;
            refused = true;
        } else if (!result.check.ok()) {
            result.messages.push_back(result.check.total == result.check.boxes.problems
                    ? "The level was not written: its boxes, overlaps or zones break the rules creatures find their way by"
                    : "The level was not written: it refers to things that do not exist");
            AddProblems(result, result.check.problems, result.check.total);
            AddLevelCheckProblems(result, result.check);
            if (!collect) return result;
            refused = true;
        }
        result.level_made = true;
        if (hooks.write_level && !refused) {
            if (SaveLevel(level, files.output) != kLevelDone) {
                say("The level was not written: the base level's version is unknown");
                return result;
            }
            result.written = true;
        }
        result.built = !refused;
        for (std::vector<Problem> found : {PortalLinkProblems(project), DoorProblems(level), SeveralTriggerProblems(level)})
            for (Problem& p : found) {
                result.warnings.push_back(p.text);
                result.problems.push_back(std::move(p));
            }
    } catch (const std::exception& e) {
        say(e.what());
    }
    return result;
}

}  // namespace vm
