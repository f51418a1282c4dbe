#include "objects/project_save.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "objects/items_file.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/project_file.h"

namespace vm {
namespace {

std::string TempName(const std::string& path) { return path + ".save" + std::to_string(::getpid()) + "~"; }

int Rename(const ProjectSaveHooks& hooks, const std::string& from, const std::string& to) {
    if (hooks.rename_file) return hooks.rename_file(from, to);
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace

std::string DefaultItemsPath(const std::string& project_path) {
    const std::size_t slash = project_path.find_last_of('/');
    const std::size_t dot = project_path.find_last_of('.');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (has_extension ? project_path.substr(0, dot) : project_path) + ".itm";
}

ProjectSaveResult SaveProjectAndItems(const EditorProject& project, const std::string& project_path,
                                      const LevelObjects& objects, int kind, const std::string& items_path,
                                      const ProjectSaveHooks& hooks) {
    ProjectSaveResult r;
    // Linked files are written through their links, and keep their permissions.
    const std::string items_target = WriteTarget(items_path), project_target = WriteTarget(project_path);
    const std::string items_tmp = TempName(items_target), project_tmp = TempName(project_target);
    std::vector<uint8_t> old_items;
    bool had_items = false;
    // 1. Both files into temporary files; the old items file is kept in memory to put back.
    try {
        const std::vector<uint8_t> items = WriteItemsFile(objects, project, kind, items_path);
        r.project = EncodeProject(project);
        if (FileExists(items_path)) {
            old_items = ReadWholeFile(items_path);
            had_items = true;
        }
        WriteFileReplacing(items_tmp, items, WriteSync::kDurable);
        KeepFileMode(items_target, items_tmp);
        WriteFileReplacing(project_tmp, r.project, WriteSync::kDurable);
        KeepFileMode(project_target, project_tmp);
    } catch (const FileError& e) {
        std::remove(items_tmp.c_str());
        std::remove(project_tmp.c_str());
        r.message = "Nothing was saved. " + std::string(e.what());
        r.project.clear();
        return r;
    }
    // 2. The items file into place.
    if (Rename(hooks, items_tmp, items_target) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(items_tmp.c_str());
        std::remove(project_tmp.c_str());
        r.message = "The items file " + items_path + " could not be written (" + reason + "). Nothing was saved.";
        r.project.clear();
        return r;
    }
    // 3. The project; when it fails the items file goes back to what it was.
    if (Rename(hooks, project_tmp, project_target) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(project_tmp.c_str());
        std::string put_back;
        try {
            if (had_items) WriteFileReplacing(items_path, old_items, WriteSync::kDurable);
            else if (std::remove(items_target.c_str()) != 0) throw FileError(items_path, std::strerror(errno));
            put_back = had_items ? " The items file was put back as it was." : " The new items file was removed.";
        } catch (const FileError& e) {
            put_back = " The items file could not be put back: " + std::string(e.what());
        }
        r.message = "The project file " + project_path + " could not be written (" + reason + ")." + put_back;
        r.project.clear();
        return r;
    }
    r.saved = true;
    return r;
}

}  // namespace vm
