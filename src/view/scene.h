#pragma once
// The room scene: draws the current room of the project sector by sector (each sector under its
// own selection name), the floor grid, the axis marker, the neighbour room and the portal views.
#include <cstdint>

#include "figure.h"
#include "project/model.h"

namespace vm::view {

// Draw modes of the scene.
constexpr uint8_t kDrawWireframe = 0;
constexpr uint8_t kDrawSolid = 3;
constexpr uint8_t kDrawTextured = 4;

// The GL texture name of the plain texture used by the solid mode.
constexpr int kSolidTextureName = 4000;

// One box of a sector: a floor box rises from its base point, a ceiling box hangs down from it.
struct SectorBox {
    bool ceiling_side = false;
    // Corner heights in blocks, in the order of ShapeRecord::face_corner_heights.
    double heights[8] = {};
    // Texture name of the row-start, row-end, column-start, column-end face and the cap;
    // 0 leaves the face out.
    uint16_t face_textures[5] = {};
    uint8_t colour[3] = {};
};

class tr_scene : public tglfigure {
public:
    tr_scene() { Reset(); }
    void Reset() override;
    void Draw() override;

    const EditorProject* project = nullptr;
    int current_room = 1;
    int neighbour_room = 1;
    int solid_texture = 0;
    uint8_t draw_mode = kDrawWireframe;
    int selected_height = 0;
    bool textures_loaded = false;
    bool hide_portal_views = false;
    int first_column = 1;
    int first_row = 1;

    void DrawWireframe(int room, int neighbour) { DrawFrame(kDrawWireframe, room, neighbour); }
    void DrawSolid(int room, int neighbour) { DrawFrame(kDrawSolid, room, neighbour); }
    void DrawTextured(int room, int neighbour) { DrawFrame(kDrawTextured, room, neighbour); }
    static void DrawSectorBox(const SectorBox& box, double x0, double y, double z0);
    static void SetFaceTexGen(int orientation);
    // Sets the figure's box to the current room and moves the room's middle to the origin.
    void CenterOnRoom();

private:
    void DrawFrame(uint8_t mode, int room, int neighbour);
    void DrawPasses(uint8_t mode, const EditorRoom& room, bool is_current);
    void DrawPortalViews(const EditorRoom& room);
    // glPolygonMode for both sides; filled while the scene is drawn for a pick.
    void PolygonMode(unsigned mode) const;

    bool picking_ = false;
};

}  // namespace vm::view
