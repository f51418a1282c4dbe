#include "model.h"

namespace vm {

std::unique_ptr<EditorProject> NewProject() {
    auto p = std::make_unique_for_overwrite<EditorProject>();
    ClearProject(*p);
    return p;
}

void ClearProject(EditorProject& p) {
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    p.current_room = 1;
}

}  // namespace vm
