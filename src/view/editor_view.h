#pragma once
// The 3D view as the editor puts it together: viewport, camera and room scene, wired the way
// the main window wires them, plus a one-call headless picture of a room.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "project/model.h"
#include "scene.h"
#include "viewport.h"

namespace vm::view {

class EditorView {
public:
    // The scene draws `project` (current room 1, no neighbour, the solid texture 4000); the
    // viewport compiles the scene's stale part lists and the scene's Render into its list, and
    // leaves click picking off.
    explicit EditorView(const EditorProject* project);
    // Lets go of the context while the scene whose lists it holds still exists.
    ~EditorView();
    EditorView(const EditorView&) = delete;
    EditorView& operator=(const EditorView&) = delete;

    // "Wyśrodkuj widok": frames the scene's current room and redraws.
    void CenterOnRoom();
    // "Widok z góry": frames the current room seen from straight above (rows running up the
    // picture, columns to the right, as the plan shows them) and redraws.
    void LookFromAbove();
    // After the current room changed: frames the new room the way the last framing did (from
    // above or straight on); nothing when the view already shows it. True when it framed.
    bool FollowRoom();

    // The room the view was framed on last (0: none yet), and whether from above.
    int framed_room = 0;
    bool framed_from_above = false;

    TGLViewport viewport;
    TGLCamera camera;
    tr_scene scene;
};

// Draws room `room` of the project on a headless surface of width × height pixels in the given
// draw mode, centred as the editor centres it; the picture is RGBA, top row first. Returns
// false with a reason when the room does not exist or no GL context can be made. `prepare`, when
// given, runs with the context current before the room is drawn (to make textures and set the
// scene's textures_loaded); its false ends the picture with its reason.
using PrepareScene = std::function<bool(tr_scene& scene, std::string& error)>;
bool RenderRoomImage(const EditorProject& project, int room, uint8_t draw_mode, int width, int height,
                     std::vector<uint8_t>& rgba, std::string& error, const PrepareScene& prepare = {});

}  // namespace vm::view
