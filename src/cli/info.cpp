#include <ostream>

#include "commands.h"
#include "project/file_error.h"
#include "project/project_file.h"
#include "project/text.h"

namespace vm::cli {
namespace {

template <std::size_t N>
std::string Text(const ShortString<N>& s) {
    return "\"" + Cp1250ToUtf8(s.view()) + "\"";
}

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
    for (int n = 1; n <= p.room_count; ++n) {
        const EditorRoom& r = p.room(n);
        out << "room " << n << ": " << Text(r.name) << " pos " << r.pos_x << "," << int(r.pos_y) << ","
            << r.pos_z << " size " << r.num_x_sectors << "x" << r.num_z_sectors << " height " << int(r.height)
            << " views " << r.num_portal_views << "\n";
    }
}

int InfoProject(const std::string& path, std::ostream& out, std::ostream& err) {
    auto project = NewProject();
    switch (ReadProjectImage(path, *project)) {
        case ProjectReadResult::NotProjectFile:
            err << path << ": not a project file\n";
            return 1;
        case ProjectReadResult::TooOld:
            err << path << ":" << kOldFormatMessage << "\n";
            return 1;
        case ProjectReadResult::Read:
            break;
    }
    out << "project: " << path << "\n";
    DescribeProject(*project, out);
    return 0;
}

}  // namespace

int CmdInfo(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: vaultmason-cli info FILE\n";
        return 2;
    }
    try {
        return InfoProject(args[0], out, err);
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return 1;
    }
}

}  // namespace vm::cli
