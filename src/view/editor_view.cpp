#include "editor_view.h"

#include <utility>

#include "headless_surface.h"

namespace vm::view {

EditorView::EditorView(const EditorProject* project) {
    viewport.draw_procedure = [this] { scene.Render(); };
    // The scene keeps its parts in lists of its own; the frame's list calls them.
    viewport.prepare_procedure = [this] { scene.CompileLists(); };
    viewport.part_lists = &scene;
    scene.draw_mode = kDrawWireframe;
    viewport.SetCamera(&camera);
    viewport.click_pick_disabled = true;
    viewport.first_preferred_name = kObjectNameBase;
    scene.solid_texture = kSolidTextureName;
    scene.project = project;
    scene.current_room = 1;
    scene.neighbour_room = 0;
    scene.selected_height = 0;
}

EditorView::~EditorView() {
    if (viewport.context_ready) viewport.ReleaseContext();
    // Members die in reverse order of declaration, so the scene goes before the viewport, which
    // must not keep a pointer to it.
    viewport.part_lists = nullptr;
}

void EditorView::CenterOnRoom() {
    scene.CenterOnRoom();
    viewport.FitToFigure(scene);
    viewport.FitView();
    framed_room = scene.current_room;
    framed_from_above = false;
    viewport.Redraw();
}

void EditorView::LookFromAbove() {
    scene.CenterOnRoom();
    viewport.FitToFigure(scene);
    // Seen from above the picture's height is the room's depth, and the eye stands over its top.
    std::swap(viewport.bounds_min_y, viewport.bounds_min_z);
    std::swap(viewport.bounds_max_y, viewport.bounds_max_z);
    viewport.FitView();
    // Turned a quarter about x: up comes towards the eye, the rows (towards -z) go up the picture.
    viewport.rotation_x = viewport.saved_rotation_x = 90;
    framed_room = scene.current_room;
    framed_from_above = true;
    viewport.Redraw();
}

bool EditorView::FollowRoom() {
    if (scene.current_room == framed_room) return false;
    if (framed_from_above) LookFromAbove();
    else CenterOnRoom();
    return true;
}

bool RenderRoomImage(const EditorProject& project, int room, uint8_t draw_mode, int width, int height,
                     std::vector<uint8_t>& rgba, std::string& error, const PrepareScene& prepare) {
    if (room < 1 || room > project.room_count) {
        error = "room " + std::to_string(room) + " does not exist (the project has " +
                std::to_string(project.room_count) + ")";
        return false;
    }
    auto surface = HeadlessSurface::Create(width, height, &error);
    if (!surface) return false;
    // Declared after the surface so that it is destroyed first, on every return path, while the
    // attached surface still exists.
    EditorView view(&project);
    view.viewport.AttachSurface(surface.get());
    UploadPlainTexture(kSolidTextureName);
    view.scene.current_room = room;
    view.scene.draw_mode = draw_mode;
    if (prepare && !prepare(view.scene, error)) {
        view.viewport.ReleaseContext();
        return false;
    }
    view.CenterOnRoom();
    rgba = surface->ReadPixels();
    view.viewport.ReleaseContext();
    return true;
}

}  // namespace vm::view
