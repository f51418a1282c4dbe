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
    bool saved = false;            // the project file is in place, and the items file when one was written
    std::vector<uint8_t> project;  // the project bytes written
    std::string items_written;     // the items file written with the project; empty for none
    // The files now hold the objects as they are: written, or there were none to write. False when
    // the project was saved without its objects, which then stay unsaved.
    bool objects_saved = false;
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

// The file a project's items file name stands for. A relative name lies beside the project file;
// where no file of that name is there but one is in the current folder, that one (older projects
// kept names relative to the folder the editor ran in). A blank or absolute name is itself.
std::string ItemsFileOfProject(const std::string& name, const std::string& project_path);

// The items-file layout the objects are written in: their own kind once they have one, else the
// base level's; 0 when neither is a level kind (1..4).
int ItemsLayoutKind(const LevelObjects& objects, int base_level_kind);

// ---- Which items file a save writes ----
//
// An items file is a project file's own when this editor read the objects from it for that
// project file, or wrote it for that project file, or when no file of its name exists yet. A
// save writes only its project file's own items file, or one the user picked in a save dialog
// (which asked before replacing a file): an existing file that was refused, never read, or
// belongs to another project file (the one Save As copies from) is never written over.

// The pair an editor holds: the items file it read or wrote for a project file.
struct ItemsOwner {
    std::string project;  // the project file; empty for none
    std::string items;    // its items file; empty for none
};

struct ItemsSaveRequest {
    std::string project_path;        // the project file this save writes
    bool new_project_file = false;   // project_path is not the file opened or saved last (Save As)
    std::string field;               // the items file field as it stands (UTF-8)
    bool field_typed = false;        // the user typed the field since Open or Save filled it
    bool picked_in_dialog = false;   // the field's name was just picked in a save dialog
    bool has_objects = false;
    int layout_kind = 0;             // ItemsLayoutKind
    ItemsOwner owner;
    // The user answered No to kAskFallback: the project is saved alone, its objects stay unsaved.
    bool fallback_declined = false;
};

enum class ItemsSaveStep {
    kNone,         // write no items file
    kWrite,        // write items_path
    kAskFallback,  // ask `message`; yes: save again with the field items_path
    kChooseName,   // show `message` and ask for another name
    kRefuse,       // show `message`; nothing is saved
};

struct ItemsSavePlan {
    ItemsSaveStep step = ItemsSaveStep::kNone;
    std::string items_path;
    std::string message;
    // kNone and kWrite: the items file name the saved project keeps (the field after the save).
    // A copy made by Save As never keeps a name of the file it was copied from, so that opened
    // later it does not take the original's items file for its own.
    std::string stored_name;
};

// The decision of Save, Save As and the build's save about the items file: a blank field, and
// on Save As a field the user did not type, name <project>.itm (the copy gets its own file, with
// the same objects); without objects an items file is written only where the objects came from
// one (so deleting every object is saved too); the name must be the project file's own and fit
// the project's 100 characters (code page 1250); a layout must be known.
ItemsSavePlan PlanItemsSave(const ItemsSaveRequest& request);

// The save of Save, Save As and the build's save, as planned: the project, and its items file
// when the plan writes one (kWrite), else the project alone. What the result says was written is
// what the editor counts as saved. `project` must already keep the plan's stored_name.
ProjectSaveResult SaveProjectFiles(const EditorProject& project, const std::string& project_path,
                                   const LevelObjects& objects, int kind, const ItemsSavePlan& plan,
                                   const ProjectSaveHooks& hooks = {});

// True when the two names are one file (as absolute, normalised paths, links followed).
bool SameFile(const std::string& a, const std::string& b);

// ---- Reading the items file on Open ----

struct ItemsOnOpen {
    LevelObjects objects;
    std::string read_path;  // the file the objects were read from; empty when none was read
    std::string message;    // why a named file was not read (for the user); empty otherwise
};
// Reads the items file the project at project_path names (ItemsFileOfProject), in the layout of
// the base level read for it (base_level_kind 0 when none is open). A blank name reads nothing and
// says nothing; a file not found, refused, or without a base level to give its layout is told and
// nothing is read.
ItemsOnOpen ReadItemsOnOpen(const EditorProject& project, const std::string& project_path, int base_level_kind);

// ---- The build reads the items file ----

// True when the items file the build reads differs from what saving the objects now would
// write there: objects without a file, a file that is not there, different bytes (an object or a
// room moved since), or objects that cannot be written at all. False when there are no objects
// and no file (or a file that is not the objects' own: refused or never read), or no layout.
bool ItemsFileStale(const EditorProject& project, const LevelObjects& objects, int layout_kind,
                    const std::string& items_path, bool file_is_own);

}  // namespace vm
