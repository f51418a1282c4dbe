/*
 * Prints a readable summary of one file, either a project or a level. CmdInfo tests the file's
 * type first and hands the path to InfoLevel or InfoProject. Each of these loads the file and
 * returns 1 with a reason when that fails, and otherwise passes the loaded image to its Describe
 * function. Nothing is written to out until the load has succeeded.
 */
#include <cstdio>
#include <ostream>

#include "commands.h"
#include "level/level_file.h"
#include "project/project_file.h"
#include "project/text.h"

namespace vm::cli {
namespace {

// Gives a project's fixed-capacity string in quotes, converted from code page 1250 to UTF-8 for
// the terminal. The quotes make an empty field or trailing blanks visible.
template <std::size_t N>
std::string Text(const ShortString<N>& s) {
    return "\"" + Cp1250ToUtf8(s.view()) + "\"";
}

// The int() casts print numbers even where a field is byte-sized, since a stream would write such
// a value as a character.
void DescribeProject(const EditorProject& p, std::ostream& out) {
    out << "level_description: " << Text(p.level_description) << "\n"
        << "level_comment: " << Text(p.level_comment) << "\n"
        << "base_level_path: " << Text(p.base_level_path) << "\n"
        << "items_file_path: " << Text(p.items_file_path) << "\n"
        << "meshes_file_path: " << Text(p.meshes_file_path) << "\n"
        << "script_file_path: " << Text(p.script_file_path) << "\n"
        << "output_level_path: " << Text(p.output_level_path) << "\n"
        << "current_room: " << int(p.current_room) << "\n"
        << "room_count: " << int(p.room_count) << "\n";
    // Rooms are numbered from 1, so the loop includes room_count and runs no turn for a project
    // with no rooms.
    for (int n = 1; n <= p.room_count; ++n) {
        const EditorRoom& r = p.room(n);
        out << "room " << n << ": " << Text(r.name) << " pos " << r.pos_x << "," << int(r.pos_y) << ","
            << r.pos_z << " size " << r.num_x_sectors << "x" << r.num_z_sectors << " height " << int(r.height)
            << " views " << r.num_portal_views << "\n";
    }
}

int InfoProject(const std::string& path, std::ostream& out, std::ostream& err) {
    auto project = ReadProject(path, err);
    if (!project) return 1;
    out << "project: " << path << "\n";
    DescribeProject(*project, out);
    return 0;
}

// A level's kind, version and every table's count against its capacity.
void DescribeLevel(const TrLevel& lv, std::ostream& out) {
    // Eight hex digits, the 0x prefix and the closing null take 11 of the 16 bytes.
    char version[16];
    std::snprintf(version, sizeof version, "0x%08X", unsigned(lv.version));
    out << "kind: " << lv.kind << " (" << LevelKindName(lv.kind) << ")\n"
        << "version: " << version << "\n";
    for (const LevelTableCount& t : LevelTableCounts(lv)) {
        out << t.name << ": " << t.count;
        // A table without a positive capacity is printed as a bare count, with no limit after it.
        if (t.capacity > 0) out << " / " << t.capacity;
        if (t.per_room) out << " in the largest room, " << t.total << " in all";
        out << "\n";
    }
}

int InfoLevel(const std::string& path, std::ostream& out, std::ostream& err) {
    auto level = NewLevel();
    // Asks for the counts part alone, because DescribeLevel prints table counts and no level
    // contents.
    if (int rc = LoadLevel(path, *level, LevelPart::kCounts); rc != kLevelDone) {
        err << path << (rc == kLevelNotFound ? ": file not found\n" : ": unknown level version\n");
        return 1;
    }
    out << "level: " << path << "\n";
    DescribeLevel(*level, out);
    return 0;
}

}  // namespace

// The argument count is checked before args[0] is read. A file not recognised as a level is tried
// as a project, so ReadProject gives the reason when it is neither.
int CmdInfo(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: vaultmason-cli info FILE\n";
        return 2;
    }
    // Projects start with their magic, levels with a version word.
    if (IsLevelFile(args[0])) return InfoLevel(args[0], out, err);
    return InfoProject(args[0], out, err);
}

}  // namespace vm::cli
