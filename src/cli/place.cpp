// place and alternate: adding one object to an items file, and making a room's alternate, from
// the command line, through the editor's own object and room commands.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>

#include "commands.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "objects/object_editing.h"
#include "objects/object_names.h"
#include "objects/object_room_commands.h"
#include "objects/project_save.h"
#include "project/binio.h"
#include "project/editing.h"
#include "project/file_error.h"
#include "project/project_file.h"
#include "project/text.h"

namespace vm::cli {
namespace {

constexpr char kPlaceUsage[] =
    "usage: vaultmason-cli place PROJECT.vlt WHAT ROOM:COLUMN:ROW [--items FILE.itm] [--angle DEG] [--height CLICKS]\n"
    "       WHAT: item:TYPE, static:MESH, light, camera or sound:NUMBER\n";
constexpr char kAlternateUsage[] = "usage: vaultmason-cli alternate PROJECT.vlt ROOM OUT.vlt\n";

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !ec;
}

// The base level the project names; 0 when read, else the exit code with the reason in err.
int ReadBase(const EditorProject& project, const std::string& project_path, TrLevel& level, std::ostream& err) {
    const std::string base = Cp1250ToUtf8(project.base_level_path.view());
    if (base.empty()) {
        err << project_path << ": the project names no base level\n";
        return 2;
    }
    if (int rc = LoadLevel(base, level); rc != kLevelDone) {
        err << base << (rc == kLevelNotFound ? ": file not found\n" : ": unknown level version\n");
        return 1;
    }
    return 0;
}

// The objects of an items file, or none when there is no such file yet.
LevelObjects ObjectsOf(const std::string& items, const EditorProject& project, int kind) {
    if (!items.empty() && Exists(items)) return LoadItemsFileObjects(items, project, kind);
    LevelObjects none;
    none.kind = kind;
    return none;
}

// WHAT into the edit state's choice; false when it is none of the forms.
bool Choose(const std::string& what, int kind, ObjectEditState& state, std::string& why) {
    const std::size_t colon = what.find(':');
    const std::string head = Lower(what.substr(0, colon)), arg = colon == std::string::npos ? "" : what.substr(colon + 1);
    if (colon == std::string::npos) {
        if (head == "light") ChooseToPlace(state, kChooseLight);
        else if (head == "camera") ChooseToPlace(state, kChooseCamera);
        else return false;
        return true;
    }
    int number = -1;
    if (head == "item") {
        if (!ParseInt(arg, number)) {
            for (const ObjectTypeName& t : ObjectTypeTable(kind))
                if (Lower(t.name) == Lower(arg)) number = t.type;
            if (number < 0) {
                why = "no type of " + std::string(LevelKindName(kind)) + " is named '" + arg + "'";
                return false;
            }
        }
        if (number < 0) {
            why = "TYPE must be a type number or name";
            return false;
        }
        ChooseToPlace(state, number);
        return true;
    }
    if (head != "static" && head != "sound") return false;
    if (!ParseInt(arg, number) || number < 0) {
        why = (head == "static" ? "MESH" : "NUMBER") + std::string(" must be a number");
        return false;
    }
    ChooseNumberToPlace(state, head == "static" ? ObjectKind::Static : ObjectKind::Sound, number);
    return true;
}

int Place(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    std::string items_given;
    std::optional<int> angle, height;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--items" || a == "--angle" || a == "--height") {
            if (i + 1 == args.size()) {
                err << a << " needs a value\n" << kPlaceUsage;
                return 2;
            }
            const std::string& v = args[++i];
            int n = 0;
            if (a == "--items") {
                items_given = v;
            } else if (!ParseInt(v, n)) {
                err << a << " takes a whole number, not '" << v << "'\n" << kPlaceUsage;
                return 2;
            } else {
                (a == "--angle" ? angle : height) = n;
            }
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            err << "unknown option '" << a << "'\n" << kPlaceUsage;
            return 2;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3) {
        err << kPlaceUsage;
        return 2;
    }
    const std::string& project_path = positional[0];
    GridSector place;
    if (!ParsePlace(positional[2], place)) {
        err << "place: '" << positional[2] << "' is not ROOM:COLUMN:ROW\n" << kPlaceUsage;
        return 2;
    }
    ProjectPtr project = ReadProject(project_path, err);
    if (!project) return 1;
    const int room = place.room + 1, column = place.column + 1, row = place.row + 1;
    EditorProject& p = *project;
    const std::string items =
        !items_given.empty() ? items_given : ItemsFileOfProject(Cp1250ToUtf8(p.items_file_path.view()), project_path);
    if (items.empty()) {
        err << project_path << ": the project names no items file (give --items FILE.itm)\n";
        return 2;
    }
    auto level = NewLevel();
    if (int rc = ReadBase(p, project_path, *level, err); rc != 0) return rc;
    ObjectEditState state;
    std::string why;
    if (!Choose(positional[1], level->kind, state, why)) {
        err << "place: '" << positional[1] << "'" << (why.empty() ? " is not an object to place" : ": " + why) << "\n"
            << kPlaceUsage;
        return 2;
    }
    if (room < 1 || room > p.room_count) {
        err << "place: the project has rooms 1 to " << int(p.room_count) << ", not " << room << "\n";
        return 2;
    }
    const EditorRoom& r = p.room(room);
    if (column < 1 || row < 1 || column > r.num_x_sectors || row > r.num_z_sectors ||
        SectorOffset(r.num_z_sectors, column, row) >= kMaxSectors) {
        err << "place: room " << room << " has columns 1 to " << int(r.num_x_sectors) << " and rows 1 to "
            << int(r.num_z_sectors) << "\n";
        return 2;
    }
    LevelObjects objects = ObjectsOf(items, p, level->kind);
    p.current_room = uint8_t(room);
    const ObjectCommandResult placed =
        PlaceChosenObject(p, objects, state, *level, SectorIndex(r.num_z_sectors, column, row));
    if (!placed.changed) {
        err << "place: refused: " << placed.result.message << "\n";
        return 1;
    }
    if (angle || height) {
        ObjectFields fields = FieldsOfSelected(p, objects, state);
        const ObjectKind kind = objects.objects[std::size_t(state.selected)].kind;
        if (angle) {
            if (kind != ObjectKind::Item && kind != ObjectKind::Static) {
                err << "place: refused: --angle: only items and static meshes face a way\n";
                return 1;
            }
            fields.angle_degrees = *angle;
        }
        if (height) fields.height = *height * kClickUnits;
        const ObjectCommandResult set = SetSelectedFields(p, objects, state, fields);
        if (!set.changed && !set.result.message.empty()) {
            err << "place: refused: " << set.result.message << "\n";
            return 1;
        }
    }
    SaveItemsFileObjects(items, objects, p, level->kind);
    out << ObjectLine(p, level->kind, objects, std::size_t(state.selected)) << "\n";
    return 0;
}

int Alternate(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << kAlternateUsage;
        return 2;
    }
    const std::string &in = args[0], &path = args[2];
    int room = 0;
    if (!ParseInt(args[1], room)) {
        err << "alternate: ROOM must be a room number\n" << kAlternateUsage;
        return 2;
    }
    if (SameFile(in, path)) {
        err << "alternate: " << path << " is the project being read; choose another output file\n";
        return 1;
    }
    ProjectPtr project = ReadProject(in, err);
    if (!project) return 1;
    EditorProject& p = *project;
    if (room < 1 || room > p.room_count) {
        err << "alternate: the project has rooms 1 to " << int(p.room_count) << ", not " << room << "\n";
        return 2;
    }
    const std::string items_in = ItemsFileOfProject(Cp1250ToUtf8(p.items_file_path.view()), in);
    auto level = NewLevel();
    if (int rc = ReadBase(p, in, *level, err); rc != 0) return rc;
    ProjectObjects objects;
    objects.level = ObjectsOf(items_in, p, level->kind);
    // The alternate is kept in the items file: the copy gets its own beside it.
    const std::string items_out = DefaultItemsPath(path);
    if (!items_in.empty() && Exists(items_in) && SameFile(items_in, items_out)) {
        err << "alternate: " << items_out << " is the items file of the project being read; choose another output file\n";
        return 1;
    }
    SceneState scene;
    EditBuffers buffers;
    p.current_room = uint8_t(room);
    const CommandResult made = MakeAlternateRoom(p, scene, buffers, objects);
    if (AlternateOf(objects.level, room) == 0) {
        err << "alternate: refused: " << Cp1250ToUtf8(made.message) << "\n";  // room commands speak the code page
        return 1;
    }
    const std::string stored = Utf8ToCp1250(std::filesystem::path(items_out).filename().string());
    if (stored.size() > decltype(p.items_file_path)::capacity) {
        err << "alternate: the items file name of " << path << " does not fit the project's "
            << decltype(p.items_file_path)::capacity << " characters\n";
        return 1;
    }
    p.items_file_path.set(stored);
    const ProjectSaveResult saved = SaveProjectAndItems(p, path, objects.level, level->kind, items_out);
    if (!saved.saved) {
        err << "alternate: " << saved.message << "\n";
        return 1;
    }
    out << "room " << int(p.room_count) << " is room " << room << "'s alternate (a copy at its place); written " << path
        << " and " << items_out << "\n";
    if (!made.message.empty()) out << made.message << "\n";
    return 0;
}

}  // namespace

int CmdPlace(const Args& args, std::ostream& out, std::ostream& err) { return Place(args, out, err); }
int CmdAlternate(const Args& args, std::ostream& out, std::ostream& err) { return Alternate(args, out, err); }

}  // namespace vm::cli
