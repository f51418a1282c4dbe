// extract and merge: moving rooms between project files from the command line.
#include <charconv>
#include <filesystem>
#include <ostream>

#include "commands.h"
#include "project/merge_extract.h"
#include "project/project_file.h"
#include "project/text.h"

namespace vm::cli {
namespace {

// True when both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b) {
    // An output file that does not exist yet makes equivalent report an error or false, and both
    // count as different files. Comparing the files and not the text also catches links and other
    // spellings of the same path.
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::string Name(const EditorRoom& r) { return "\"" + Cp1250ToUtf8(r.name.view()) + "\""; }

struct DirectionName {
    const char* name;
    MergeDirection direction;
};
constexpr DirectionName kDirections[] = {
    {"front", MergeDirection::Front}, {"back", MergeDirection::Back}, {"left", MergeDirection::Left},
    {"right", MergeDirection::Right}, {"up", MergeDirection::Up},     {"down", MergeDirection::Down},
};

// Writes rooms FIRST to LAST into a new project file and lists their old and new numbers. It reads
// args[0] to args[3], so the caller must have checked the count.
int Extract(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string &in = args[0], &path = args[3];
    int first = 0, last = 0;
    if (!ParseInt(args[1], first) || !ParseInt(args[2], last)) {
        err << "extract: FIRST and LAST must be room numbers\n";
        return 2;
    }
    // Done before anything is read or written, because the extraction would otherwise replace its
    // own source project.
    if (SameFile(in, path)) {
        err << "extract: " << path << " is the project being read; choose another output file\n";
        return 1;
    }
    auto p = ReadProject(in, err);
    if (!p) return 1;
    RoomTransfer t = ExtractRoomsToFile(*p, first, last, path);
    // An empty transfer is treated as a failure here, with the requested range and the room count
    // shown to explain it.
    if (t.count() == 0) {
        err << "extract: nothing to extract: rooms " << first << ".." << last << " of a project with "
            << int(p->room_count) << " rooms\n";
        return 1;
    }
    out << "extracted rooms " << t.first << ".." << t.last << " of " << in << " (" << t.count() << " rooms) to "
        << path << "\n";
    // Extracted rooms are renumbered from 1: with rooms 5 to 7 taken, room 5 is shown as 1 and
    // room 7 as 3. The names are still read from the source project under the old numbers.
    for (int n = t.first; n <= t.last; ++n)
        out << "room " << n - t.first + 1 << ": " << Name(p->room(n)) << " (was room " << n << ")\n";
    return 0;
}

// Adds the rooms of OTHER to the project in memory and writes the result to OUT, leaving both
// inputs as they are. The direction and paths are checked before the project is read.
int Merge(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string &in = args[0], &other = args[1], &path = args[3];
    const DirectionName* dir = nullptr;
    for (const DirectionName& d : kDirections)
        if (args[2] == d.name) dir = &d;
    // The pointer stays null when no table entry matches; the match is exact, so "Front" is
    // refused.
    if (!dir) {
        err << "merge: DIRECTION must be one of front, back, left, right, up, down\n";
        return 2;
    }
    if (SameFile(in, path) || SameFile(other, path)) {
        err << "merge: " << path << " is one of the projects being read; choose another output file\n";
        return 1;
    }
    auto p = ReadProject(in, err);
    if (!p) return 1;
    // The merged rooms are placed whenever the project names a current room.
    const int current = p->current_room;
    // Worked out before the merge, so the report describes the current room as it was when the
    // merge began.
    const bool placed = current != 0;
    RoomTransfer t = MergeRoomsFromFile(*p, other, dir->direction);
    // An empty message means success. Returning here, before the write below, keeps a failed merge
    // from producing an output file.
    if (!t.result.message.empty()) {
        err << other << ": " << t.result.message << "\n";
        return 1;
    }
    WriteProjectImage(*p, path);
    // Merging a project without rooms is not an error: the output has already been written and the
    // command returns 0. Leaving here also keeps the empty range out of the report below.
    if (t.count() == 0) {
        out << other << " holds no rooms; wrote " << in << " unchanged to " << path << "\n";
        return 0;
    }
    out << "merged " << t.count() << " rooms of " << other << " as rooms " << t.first << ".." << t.last;
    if (placed)
        out << ", placed " << dir->name << " of room " << current << "\n";
    else
        out << "; no current room, so they keep their positions\n";
    // The merged rooms are read from the project after the merge, so the positions shown are the
    // final ones.
    for (int n = t.first; n <= t.last; ++n) {
        const EditorRoom& r = p->room(n);
        out << "room " << n << ": " << Name(r) << " pos " << r.pos_x << "," << int(r.pos_y) << "," << r.pos_z << "\n";
    }
    out << "wrote " << path << " (" << int(p->room_count) << " rooms)\n";
    return 0;
}

}  // namespace

// Checks the argument count first, since Extract indexes the four arguments without looking.
int CmdExtract(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 4) {
        err << "usage: vaultmason-cli extract PROJECT.vlt FIRST LAST OUT.vlt\n";
        return 2;
    }
    return Extract(args, out, err);
}

// Guards Merge in the same way; a wrong count prints the usage and returns 2 without opening a
// file.
int CmdMerge(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 4) {
        err << "usage: vaultmason-cli merge PROJECT.vlt OTHER.vlt DIRECTION OUT.vlt\n";
        return 2;
    }
    return Merge(args, out, err);
}

}  // namespace vm::cli
