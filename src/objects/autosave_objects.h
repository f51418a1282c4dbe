#pragma once
// The objects in the automatic copies: what a copy carries beside the project, what copies are
// compared by, and the objects a kept copy brings back.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/objects.h"
#include "project/autosave.h"
#include "project/model.h"

namespace vm {

// The side files of a copy: the objects as an items file of the copy's own name (".itm"), also
// when there are none, so that a copy made after every object was deleted brings back none
// rather than those of the project's items file. No side file without a layout (layout_kind 0:
// no objects were read or placed) or for objects the layout cannot hold (Save says why; the
// copy keeps the rooms).
std::vector<AutosaveExtra> AutosaveObjectExtras(const EditorProject& project, const LevelObjects& objects,
                                                int layout_kind);

// What the copies are compared by: the project and its objects.
uint64_t AutosaveFingerprint(const EditorProject& project, const LevelObjects& objects);

// The objects a kept copy carries.
struct CopyObjects {
    bool carried = false;   // the copy has an items file: its objects stand in for the project's
    LevelObjects objects;   // when carried
    std::string message;    // why the copy's items file was not read (the project's objects stay)
};
// Reads the copy's items file in the layout of `layout_kind` (the base level's kind).
CopyObjects ReadCopyObjects(const AutosaveCopy& copy, const EditorProject& project, int layout_kind);

}  // namespace vm
