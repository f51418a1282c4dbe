// The items file applied to a real level of the kind the input's first byte picks, and read as the
// objects of a small project: a file the objects reader takes must write back to the same bytes.
#include "objects/objects.h"
#include "side_file_fuzz.h"
#include "objects/items_file.h"
#include "compile/side_files.h"

namespace {

// Two rooms of 8 rows by 6 columns: what the objects of the input must fit.
const vm::EditorProject& SmallProject() {
    static vm::ProjectPtr p = [] {
        auto made = vm::NewProject();
        made->room_count = 2;
        for (int n = 1; n <= 2; ++n) {
            made->room(n).pos_x = 10 * n;
            made->room(n).pos_z = 20;
            made->room(n).pos_y = 30;
            made->room(n).num_z_sectors = 8;
            made->room(n).num_x_sectors = 6;
        }
        return made;
    }();
    return *p;
}

void ObjectsRoundTrip(const uint8_t* data, std::size_t size) {
    const int kind = vm::fuzz::KindOfInput(data, size);
    const std::span<const uint8_t> file = vm::fuzz::FileOfInput(data, size);
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    vm::LevelObjects objects;
    try {
        objects = vm::ReadItemsFile(bytes, "objects", SmallProject(), kind);
    } catch (const vm::FileError& e) {
        vm::fuzz::NoteRefusal(e.reason());
        return;
    }
    if (vm::WriteItemsFile(objects, SmallProject(), kind) != bytes)
        vm::fuzz::Fail("an items file read as objects does not write back to the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // With the notes a build takes: lists that cannot be read are named, not skipped.
    vm::fuzz::ApplySideFile(
        data, size,
        [](const std::vector<uint8_t>& bytes, const std::string& path, vm::TrLevel& level) {
            std::vector<std::string> notes;
            return vm::ApplyItemsFile(bytes, path, level, &notes);
        },
        vm::kItemsDone, "items file");
    ObjectsRoundTrip(data, size);
    return 0;
}
