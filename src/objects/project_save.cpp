#include "objects/project_save.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "objects/items_file.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/project_file.h"
#include "project/text.h"
#include "project/translate.h"

namespace vm {
namespace {

// The process id keeps two running editors from writing the same temporary file: "a.prj" in
// process 4711 gives "a.prj.save4711~". The name stays in the target's directory because a rename
// cannot cross file systems.
std::string TempName(const std::string& path) { return path + ".save" + std::to_string(::getpid()) + "~"; }

// An empty hook means the real std::rename, which on POSIX replaces an existing target in one
// step. Callers read errno after a nonzero result, so nothing may run in between.
int Rename(const ProjectSaveHooks& hooks, const std::string& from, const std::string& to) {
    if (hooks.rename_file) return hooks.rename_file(from, to);
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace

// A dot counts as the start of an extension only after the last slash and not directly behind it.
// "/a/level.prj" gives "/a/level.itm", "/a.v2/level" gives "/a.v2/level.itm", and "/a/.level"
// gives "/a/.level.itm".
std::string DefaultItemsPath(const std::string& project_path) {
    const std::size_t slash = project_path.find_last_of('/');
    const std::size_t dot = project_path.find_last_of('.');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (has_extension ? project_path.substr(0, dot) : project_path) + ".itm";
}

std::string ItemsFileOfProject(const std::string& name, const std::string& project_path) {
    if (Blank(name) || name[0] == '/') return name;
    const std::size_t slash = project_path.find_last_of('/');
    if (slash == std::string::npos) return name;  // the project lies in the current folder
    const std::string beside = project_path.substr(0, slash + 1) + name;
    return !FileExists(beside) && FileExists(name) ? name : beside;
}

ProjectSaveResult SaveProjectFiles(const EditorProject& project, const std::string& project_path,
                                   const LevelObjects& objects, int kind, const ItemsSavePlan& plan,
                                   const ProjectSaveHooks& hooks) {
    if (plan.step == ItemsSaveStep::kWrite) {
        ProjectSaveResult r = SaveProjectAndItems(project, project_path, objects, kind, plan.items_path, hooks);
        if (r.saved) {
            r.items_written = plan.items_path;
            r.objects_saved = true;
        }
        return r;
    }
    ProjectSaveResult r;
    if (plan.step != ItemsSaveStep::kNone) {
        r.message = Fill(Tr("project_save", "Nic nie zapisano. %1"), {plan.message});
        return r;
    }
    try {
        r.project = SaveProject(project, project_path);
    } catch (const FileError& e) {
        r.message = e.what();
        return r;
    }
    r.saved = true;
    // The project alone: objects there were stay unsaved.
    r.objects_saved = objects.objects.empty();
    return r;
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
        r.message = Fill(Tr("project_save", "Nic nie zapisano. %1"), {e.what()});
        r.project.clear();
        return r;
    }
    // 2. The items file into place.
    if (Rename(hooks, items_tmp, items_target) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(items_tmp.c_str());
        std::remove(project_tmp.c_str());
        r.message = Fill(Tr("project_save", "Nie udało się zapisać pliku obiektów %1 (%2). Nic nie zapisano."),
                         {items_path, reason});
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
            put_back = had_items ? Tr("project_save", "Plik obiektów przywrócono do poprzedniej postaci.")
                                 : Tr("project_save", "Nowy plik obiektów usunięto.");
        } catch (const FileError& e) {
            put_back = Fill(Tr("project_save", "Nie udało się przywrócić pliku obiektów: %1"), {e.what()});
        }
        r.message = Fill(Tr("project_save", "Nie udało się zapisać pliku projektu %1 (%2). %3"),
                         {project_path, reason, put_back});
        r.project.clear();
        return r;
    }
    r.saved = true;
    return r;
}

// A kind of 0 means the objects have none yet: 0 with base level 3 gives 3, 4 with base level 2
// stays 4, and 0 with 0 gives 0.
int ItemsLayoutKind(const LevelObjects& objects, int base_level_kind) {
    const int kind = objects.kind ? objects.kind : base_level_kind;
    return kind >= 1 && kind <= 4 ? kind : 0;
}

// Empty names match nothing, not even each other, so an ItemsOwner without files owns none.
// weakly_canonical also accepts a path whose last parts do not exist yet, which a first save
// needs. A path that cannot be resolved counts as a different file.
bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    namespace fs = std::filesystem;
    std::error_code ea, eb;
    const fs::path pa = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path pb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && pa == pb;
}

namespace {

// The project keeps the items file's name in 100 characters of code page 1250.
bool FitsItemsField(const std::string& utf8) {
    // The limit is taken from the field's own type, so it follows the model if the capacity
    // changes.
    return Cp1250FitLoss(utf8, decltype(EditorProject::items_file_path)::capacity).none();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The name the project keeps for the items file at path: the path itself when it fits the field,
// else its bare file name when the file lies beside the project (names are read from there) and
// that fits; empty when neither does.
std::string StoredItemsName(const std::string& path, const std::string& project_path) {
    if (FitsItemsField(path)) return path;
    const std::string bare = path.substr(path.find_last_of('/') + 1);
    if (SameFile(FolderOf(path), FolderOf(project_path)) && FitsItemsField(bare)) return bare;
    return {};
}

ItemsSavePlan Plan(ItemsSaveStep step, std::string path, std::string message = {}, std::string stored = {}) {
    ItemsSavePlan p;
    p.step = step;
    p.items_path = std::move(path);
    p.message = std::move(message);
    p.stored_name = std::move(stored);
    return p;
}

}  // namespace

ItemsSavePlan PlanItemsSave(const ItemsSaveRequest& r) {
    const bool own_pair = SameFile(r.owner.project, r.project_path);
    // The file this editor holds for the project file being written.
    const std::string own_items = own_pair ? r.owner.items : std::string();
    auto owned = [&](const std::string& path) {
        return !FileExists(path) || SameFile(path, own_items);
    };
    const std::string typed = Blank(r.field) ? std::string() : ItemsFileOfProject(r.field, r.project_path);
    std::string name = typed;
    // Save As: a name Open or Save filled in belongs to the other project file.
    const bool filled_for_original = r.new_project_file && !r.field_typed && !r.picked_in_dialog;
    if (filled_for_original) name.clear();
    // Writing no items file, the project keeps the field, except that a copy keeps no name of the
    // original's file: opened later, it would take that file for its own.
    const bool names_original = filled_for_original || (r.new_project_file && !own_pair && SameFile(typed, r.owner.items));
    const ItemsSavePlan none = Plan(ItemsSaveStep::kNone, {}, {}, names_original ? std::string() : r.field);
    if (r.fallback_declined) return none;
    // Without objects a file is written only where the objects came from one: the deletions are
    // saved there, or in the copy's own file on Save As.
    if (!r.has_objects) {
        if (r.owner.items.empty()) return none;
        if (!name.empty() && !SameFile(name, r.owner.items)) return none;
    }
    const std::string fallback = DefaultItemsPath(r.project_path);
    if (name.empty()) name = fallback;
    if (SameFile(name, r.project_path))
        return Plan(ItemsSaveStep::kChooseName, {},
                    Fill(Tr("project_save", "Plik obiektów nie może być samym plikiem projektu %1. Wybierz inną nazwę."),
                         {name}));
    if (!r.picked_in_dialog && !owned(name)) {
        const std::string why = Fill(Tr("project_save", "Plik obiektów %1 nie należy do tego projektu (odrzucony, nie "
                                                        "otwarty albo należy do innego pliku projektu), więc Zapisz go "
                                                        "nie nadpisze."),
                                     {name});
        if (!SameFile(fallback, name) && owned(fallback))
            return Plan(ItemsSaveStep::kAskFallback, fallback,
                        Fill(Tr("project_save", "%1\nZapisać obiekty do %2?"), {why, fallback}));
        return Plan(ItemsSaveStep::kChooseName, {}, Fill(Tr("project_save", "%1 Wybierz inną nazwę."), {why}));
    }
    const std::string stored = StoredItemsName(name, r.project_path);
    if (stored.empty())
        return Plan(ItemsSaveStep::kChooseName, {},
                    Fill(Tr("project_save", "Nazwa pliku obiektów %1 nie mieści się w 100 znakach projektu (strona "
                                            "kodowa 1250). Wybierz krótszą."),
                         {name}));
    if (r.layout_kind == 0)
        return Plan(ItemsSaveStep::kRefuse, {},
                    Tr("project_save", "Układ pliku obiektów zależy od poziomu bazowego: najpierw otwórz poziom bazowy."));
    return Plan(ItemsSaveStep::kWrite, name, {}, stored);
}

ItemsOnOpen ReadItemsOnOpen(const EditorProject& project, const std::string& project_path, int base_level_kind) {
    ItemsOnOpen r;
    const std::string path = ItemsFileOfProject(Cp1250ToUtf8(project.items_file_path.view()), project_path);
    if (Blank(path)) return r;
    std::string why;
    if (base_level_kind < 1 || base_level_kind > 4) {
        why = Fill(Tr("project_save", "Nie odczytano pliku obiektów %1: jego układ zależy od poziomu bazowego, który nie "
                                      "jest otwarty."),
                   {path});
    } else if (!FileExists(path)) {
        why = Fill(Tr("project_save", "Nie znaleziono pliku obiektów %1."), {path});
    } else {
        try {
            r.objects = LoadItemsFileObjects(path, project, base_level_kind);
            r.read_path = path;
            return r;
        } catch (const FileError& e) {
            why = Fill(Tr("project_save", "Plik obiektów odrzucono: %1"), {e.what()});
        }
    }
    r.message = Fill(Tr("project_save", "%1\nProjekt jest otwarty bez obiektów; Zapisz nie nadpisze tego pliku."), {why});
    return r;
}

// Encodes the objects as a save would and compares whole files, so no change tracking is needed.
bool ItemsFileStale(const EditorProject& project, const LevelObjects& objects, int layout_kind,
                    const std::string& items_path, bool file_is_own) {
    if (layout_kind == 0) return false;
    if (Blank(items_path) || !FileExists(items_path)) return !objects.objects.empty();
    // An own file is still compared when all objects were deleted, as it may hold the old ones.
    if (objects.objects.empty() && !file_is_own) return false;
    try {
        return WriteItemsFile(objects, project, layout_kind, items_path) != ReadWholeFile(items_path);
    } catch (const FileError&) {
        return true;  // Save says why
    }
}

}  // namespace vm
