// items: the objects of a project's items file, one a line.
#include <cstdio>
#include <ostream>

#include "commands.h"
#include "level/level_file.h"
#include "level/light_records.h"
#include "objects/items_file.h"
#include "objects/object_names.h"
#include "objects/objects.h"
#include "objects/project_save.h"
#include "project/text.h"

namespace vm::cli {
namespace {

constexpr char kItemsUsage[] = "usage: vaultmason-cli items PROJECT.vlt [FILE.itm] [--base LEVEL]\n";

// The mask keeps the low 16 bits, so the text is four digits, for example 0x0100 for 256. With the
// prefix and the null that is 7 characters, which fits the buffer.
std::string Hex(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v & 0xFFFF);
    return buf;
}

// Where the object stands: its room, sector column and row, and height above that floor.
std::string Place(const EditorProject& p, const LevelObject& o) {
    // The room number comes from the items file and may not exist in this project, so it is
    // checked before p.room() is called with it.
    if (o.room < 1 || o.room > p.room_count)
        return "room " + std::to_string(o.room) + " (not a room of the project)";
    const EditorRoom& room = p.room(o.room);
    std::string s = "room " + std::to_string(o.room);
    // A negative result means the point lies outside the room's sectors. A valid k counts from 0
    // while SectorColumnRow is given a number counting from 1, hence the k + 1 below.
    const int k = SectorOfPlace(room, o.x, o.z);
    if (k < 0) return s + "  outside the floor plan (x " + std::to_string(o.x) + ", z " + std::to_string(o.z) + ")";
    const ColumnRow cr = SectorColumnRow(room.num_z_sectors, k + 1);
    return s + "  column " + std::to_string(cr.column) + " row " + std::to_string(cr.row) + "  height " +
           std::to_string(HeightAboveFloor(room, o));
}

// Gives the raw flags in hex, followed in brackets by the parts that have a name here. With none
// of them set the brackets are left out, so 0 gives just "flags 0x0000".
std::string ItemFlags(uint16_t flags) {
    std::string s = "flags " + Hex(flags);
    std::string words;
    auto add = [&](const std::string& w) { words += (words.empty() ? "" : ", ") + w; };
    // Masking before shifting drops the other bits, leaving the activation bits as a small number;
    // zero is not listed.
    const int activation = (flags & kItemActivationMask) >> kItemActivationShift;
    if (activation) add("activation " + std::to_string(activation));
    if (flags & kItemInvisible) add("invisible");
    if (flags & kItemClearBody) add("clear body");
    return words.empty() ? s : s + " (" + words + ")";
}

}  // namespace

int LoadCliObjects(const Args& args, const char* usage, std::ostream& err, CliObjects& loaded) {
    std::vector<std::string> positional;
    std::string base;
    bool base_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--base") {
            if (i + 1 == args.size()) {
                err << "--base needs a value\n" << usage;
                return 2;
            }
            base = args[++i];
            base_given = true;
        } else if (args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-') {
            err << "unknown option '" << args[i] << "'\n" << usage;
            return 2;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        err << usage;
        return 2;
    }
    loaded.project = ReadProject(positional[0], err);
    if (!loaded.project) return 1;
    const EditorProject& project = *loaded.project;
    loaded.path = positional.size() == 2 ? positional[1]
                                         : ItemsFileOfProject(Cp1250ToUtf8(project.items_file_path.view()), positional[0]);
    if (!base_given) base = Cp1250ToUtf8(project.base_level_path.view());
    if (loaded.path.empty()) {
        err << positional[0] << ": the project names no items file (give FILE.itm)\n";
        return 2;
    }
    if (base.empty()) {
        err << positional[0] << ": the project names no base level (--base LEVEL)\n";
        return 2;
    }
    auto level = NewLevel();
    if (int rc = LoadLevel(base, *level); rc != kLevelDone) {
        err << base << (rc == kLevelNotFound ? ": file not found\n" : ": unknown level version\n");
        return 1;
    }
    loaded.kind = level->kind;
    loaded.objects = LoadItemsFileObjects(loaded.path, project, loaded.kind);
    return 0;
}

std::string ObjectLine(const EditorProject& project, int kind, const LevelObjects& objects, std::size_t index) {
    const LevelObject& o = objects.objects[index];
    int n = 0;
    for (std::size_t i = 0; i <= index; ++i) n += objects.objects[i].kind == o.kind;
    std::string line = std::to_string(n) + "  ";
    switch (o.kind) {
        case ObjectKind::Item:
            line += "type " + std::to_string(o.type) + " " + ObjectTypeLabel(kind, o.type) + "  " + Place(project, o) +
                    "  angle " + std::to_string(AngleDegrees(o.angle)) + "  " + ItemFlags(o.flags);
            break;
        case ObjectKind::Light: {
            line += Place(project, o);
            const LightValues v = LightOf(o, kind);
            if (v.sun)
                line += "  sun, direction " + std::to_string(v.direction[0]) + "," + std::to_string(v.direction[1]) + "," +
                        std::to_string(v.direction[2]);
            else
                line += "  intensity " + std::to_string(v.intensity) + "  fade " + std::to_string(v.fade);
            if (LightRecordOf(kind).colour_at >= 0)
                line += "  colour " + std::to_string(int(v.colour[0])) + "," + std::to_string(int(v.colour[1])) + "," +
                        std::to_string(int(v.colour[2]));
            if (o.own_room) line += "  own room only";
            break;
        }
        case ObjectKind::Camera: line += Place(project, o) + "  flags " + Hex(o.flags); break;
        case ObjectKind::Static:
            line += "mesh " + std::to_string(uint16_t(o.type)) + "  " + Place(project, o) + "  angle " +
                    std::to_string(AngleDegrees(o.angle)) + "  intensity " +
                    (kind == kKindTr3 ? Hex(uint16_t(o.intensity)) : std::to_string(uint16_t(o.intensity)));
            if (WideObjectRecords(kind) && kind != kKindTr3) line += "," + std::to_string(uint16_t(o.intensity2));
            break;
        case ObjectKind::Sound: {
            line += "sound " + std::to_string(o.type) + "  " + Place(project, o) + "  flags " + Hex(o.flags);
            std::string states;
            if (o.flags & kSoundPlaysUnflipped) states = "unflipped";
            if (o.flags & kSoundPlaysFlipped) states += std::string(states.empty() ? "" : ", ") + "flipped";
            line += " (" + (states.empty() ? std::string("never plays") : "plays " + states) + ")";
            break;
        }
    }
    return line;
}

int CmdItems(const Args& args, std::ostream& out, std::ostream& err) {
    CliObjects loaded;
    if (int rc = LoadCliObjects(args, kItemsUsage, err, loaded); rc != 0) return rc;
    const EditorProject& project = *loaded.project;
    const int kind = loaded.kind;
    const LevelObjects& objects = loaded.objects;

    out << loaded.path << " (" << LevelKindName(kind) << "): " << CountObjects(objects, ObjectKind::Item) << " items, "
        << CountObjects(objects, ObjectKind::Light) << " lights, " << CountObjects(objects, ObjectKind::Camera)
        << " cameras, " << CountObjects(objects, ObjectKind::Static) << " static meshes, "
        << CountObjects(objects, ObjectKind::Sound) << " sound sources\n";
    const std::pair<ObjectKind, const char*> sections[] = {{ObjectKind::Item, nullptr},
                                                           {ObjectKind::Light, "lights:"},
                                                           {ObjectKind::Camera, "cameras:"},
                                                           {ObjectKind::Static, "static meshes:"},
                                                           {ObjectKind::Sound, "sound sources:"}};
    for (const auto& [k, title] : sections) {
        if (title) out << title << "\n";
        for (std::size_t i = 0; i < objects.objects.size(); ++i)
            if (objects.objects[i].kind == k) out << ObjectLine(project, kind, objects, i) << "\n";
    }
    return 0;
}

}  // namespace vm::cli
