#pragma once
// Saving a project together with its items file, so that the two on disk always belong together:
// both are written to temporary files beside their targets first; then the items file is renamed
// into place, then the project. When the project's rename fails the items file that was there
// before is put back (or the new one removed when there was none), so the old pair stays.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "objects/objects.h"
#include "project/model.h"

namespace vm {

struct ProjectSaveHooks {
    // Renames `from` over `to`; 0 on success, else -1 with errno set (::rename). Tests inject
    // failures here.
    std::function<int(const std::string& from, const std::string& to)> rename_file;
};

struct ProjectSaveResult {
    bool saved = false;            // both files are in place
    std::vector<uint8_t> project;  // the project bytes written
    std::string message;           // why not, naming the file that failed
};

// Writes the project to project_path and the objects, in the items-file layout of `kind`, to
// items_path. Never throws for file problems: they come back in message with nothing changed
// on disk (or, when even putting the old items file back failed, a message saying so).
ProjectSaveResult SaveProjectAndItems(const EditorProject& project, const std::string& project_path,
                                      const LevelObjects& objects, int kind, const std::string& items_path,
                                      const ProjectSaveHooks& hooks = {});

// "<project without its extension>.itm" beside the project.
std::string DefaultItemsPath(const std::string& project_path);

}  // namespace vm
