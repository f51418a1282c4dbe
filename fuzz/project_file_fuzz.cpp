// The project reader on any bytes: no crash, a refused file leaves the project as it was, and a
// project it reads encodes, reads back and encodes again to the same bytes.
#include <cstring>

#include "fuzz_support.h"
#include "project/project_file.h"

using namespace vm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // project holds the last project read; before, a copy of it.
    static ProjectPtr project = NewProject();
    static ProjectPtr before = NewProject();
    static ProjectPtr back = NewProject();

    bool read = false;
    try {
        switch (ReadProjectBytes(std::vector<uint8_t>(data, data + size), "fuzz.vlt", *project)) {
            case ProjectReadResult::Read: read = true; break;
            case ProjectReadResult::NotProjectFile: fuzz::NoteRefusal("not a project file"); break;
            case ProjectReadResult::TooOld: fuzz::NoteRefusal("too old"); break;
        }
    } catch (const FileError& e) {
        fuzz::NoteRefusal(e.reason());
    }
    if (!read) {
        if (std::memcmp(before.get(), project.get(), sizeof(EditorProject)) != 0)
            fuzz::Fail("a project file that was not read changed the project");
        return 0;
    }
    std::memcpy(static_cast<void*>(before.get()), project.get(), sizeof(EditorProject));
    if (project->room_count > kMaxRooms) fuzz::Fail("more rooms than a project holds");
    for (int i = 0; i < project->room_count; ++i) {
        const EditorRoom& r = project->rooms[i];
        if (r.sector_count() > kMaxSectors || r.num_portal_views < 0 || r.num_portal_views > kMaxPortalViews)
            fuzz::Fail("room " + std::to_string(i + 1) + " holds counts beyond its tables");
    }
    const std::vector<uint8_t> first = EncodeProject(*project);
    try {
        if (ReadProjectBytes(first, "again.vlt", *back) != ProjectReadResult::Read)
            fuzz::Fail("an encoded project is not read back");
    } catch (const FileError& e) {
        fuzz::Fail(std::string("an encoded project is refused: ") + e.what());
    }
    if (EncodeProject(*back) != first) fuzz::Fail("encode, read, encode gives other bytes");
    return 0;
}
