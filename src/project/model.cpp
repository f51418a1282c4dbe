/*
 * Creates and resets project records with room 1 as the current room.
 */
#include "model.h"

namespace vm {

ProjectPtr NewProject() {
    ProjectPtr p = MakeZeroed<EditorProject>();
    p->current_room = 1;
    return p;
}

void ClearProject(EditorProject& p) {
    ZeroRecord(p);
    p.current_room = 1;
}

}  // namespace vm
