#pragma once
// The room scene: draws the current room of the project sector by sector (each sector under its
// own selection name), the floor grid, the axis marker, the neighbour room and the portal views.
// The picture is kept in display lists by part (the rooms, the objects, the triggers, the
// selection), each compiled anew only when a change marked it stale or a setting it shows changed.
#include <array>
#include <cstdint>
#include <vector>

#include "compile/lighting.h"
#include "figure.h"
#include "objects/objects.h"
#include "project/model.h"
#include "viewport.h"

namespace vm {
struct TrLevel;
}

namespace vm::view {

// Draw modes of the scene.
constexpr uint8_t kDrawWireframe = 0;
constexpr uint8_t kDrawSolid = 3;
constexpr uint8_t kDrawTextured = 4;

// How the solid and textured modes light the faces.
constexpr uint8_t kLightingNone = 0;      // every face as its texture is painted
constexpr uint8_t kLightingFlat = 1;      // each face at its own light value
constexpr uint8_t kLightingComputed = 2;  // the faces' light values plus the room's lights, per vertex

// The GL texture name of the plain texture used by the solid mode.
constexpr int kSolidTextureName = 4000;

// Selection names of the objects: object i of the objects list is drawn under this + i.
constexpr unsigned kObjectNameBase = 10000;

// One box of a sector: a floor box rises from its base point, a ceiling box hangs down from it.
struct SectorBox {
    bool ceiling_side = false;
    // Corner heights in blocks, in the order of ShapeRecord::face_corner_heights.
    double heights[8] = {};
    // Texture name of the row-start, row-end, column-start, column-end face and the cap;
    // 0 leaves the face out.
    uint16_t face_textures[5] = {};
    uint8_t colour[3] = {};
    // Light value of each face in the slot order above (0 bright .. 31 dark).
    uint8_t lights[5] = {};
};

// The parts of the picture whose list compilations tr_scene::rebuilds counts.
// kLayerRooms: the current room's faces, grid, outlines and portal views; kLayerNeighbour: the
// neighbour room's faces; the objects' markers, the trigger overlay and the selection frame of both.
enum SceneLayer { kLayerRooms = 0, kLayerNeighbour, kLayerObjects, kLayerTriggers, kLayerSelection, kSceneLayerCount };

class tr_scene : public tglfigure, public PartLists {
public:
    tr_scene() { Reset(); }
    ~tr_scene() override = default;
    tr_scene(const tr_scene&) = delete;
    tr_scene& operator=(const tr_scene&) = delete;
    void Reset() override;
    // In a pick the whole scene is drawn straight; otherwise each part's list is called, or
    // the part drawn straight where its list is missing or stale.
    void Draw() override;

    // Compiles the lists of the parts that are stale; the context is current and no list is
    // being compiled (the viewport's prepare_procedure).
    void CompileLists();
    void InvalidateParts(unsigned parts) override;
    void ForgetLists(bool delete_them) override;
    // How many times each layer's lists were compiled (for tests of what a change rebuilds).
    std::array<int, kSceneLayerCount> rebuilds{};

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
    // The level's objects and the kind of level they belong to; the current room's objects are
    // drawn as markers (none when null).
    const LevelObjects* objects = nullptr;
    int objects_kind = 0;
    // The selected object (index into objects), drawn standing out; -1 for none.
    int selected_object = -1;
    // Sectors of the current room marked for the trigger commands (1-based), framed in green.
    std::vector<int> marked_sectors;
    // Sectors of the current room the last click changed (1-based), framed in magenta a moment.
    std::vector<int> changed_sectors;
    // The base level whose models the textured mode draws for items of its model types (its
    // first animation's first frame, with the level's textures) and for static meshes; the other
    // modes draw a static mesh as a box of its collision size from the level's table. Null draws
    // markers only.
    const TrLevel* models = nullptr;
    // How the solid and textured modes light the faces, and the objects whose lights light the
    // rooms for kLightingComputed (none when null; they are lit even while the markers are hidden).
    // Lit faces are drawn as the game draws the built vertex light (a room without lights at its
    // faces' own values).
    uint8_t lighting = kLightingNone;
    const LevelObjects* light_objects = nullptr;
    // How the build will light the rooms (shadows, light through portals, occlusion): lit with
    // computed light, each vertex shows what the build writes for it.
    LightingOptions light_options = {false, true, 0.0};
    // How many rooms the preview lit from the build's lighting (a count for measurements).
    int rooms_relit = 0;

    void DrawWireframe(int room, int neighbour) { DrawFrame(kDrawWireframe, room, neighbour); }
    void DrawSolid(int room, int neighbour) { DrawFrame(kDrawSolid, room, neighbour); }
    void DrawTextured(int room, int neighbour) { DrawFrame(kDrawTextured, room, neighbour); }
    // Draws the faces of one box whose texture name is not 0, at base point (x0, y, z0).
    void DrawSectorBox(const SectorBox& box, double x0, double y, double z0);
    // Texture coordinates of a point of a face of the given orientation (0..3 the row-start,
    // row-end, column-start and column-end walls, 4 a floor cap, 5 a ceiling cap).
    static void FaceTexCoord(int orientation, double x, double y, double z, double& s, double& t);
    // Sets the figure's box to the current room and moves the room's middle to the origin.
    void CenterOnRoom();

private:
    // The parts of a frame in drawing order; each has a list of its own.
    enum Segment {
        kSegRoom,                // the current room's faces, axis marker, grid and link outlines
        kSegNeighbour,           // the neighbour room's faces
        kSegNeighbourTriggers,   // the neighbour room's objects: trigger sectors, markers, selection
        kSegNeighbourMarkers,
        kSegNeighbourSelection,
        kSegPortalViews,
        kSegTriggers,            // the current room's objects
        kSegMarkers,
        kSegSelection,
        kSegmentCount
    };
    static SceneLayer LayerOf(int segment);
    // True when the scene has a room to draw in a mode it can draw.
    bool Drawable() const;
    void DrawFrame(uint8_t mode, int room, int neighbour);
    // Draws one part as the frame of `mode` for `room` and `neighbour` draws it.
    void DrawSegment(int segment, uint8_t mode, int room, int neighbour);
    void KeepSelectedHeightInRoom();
    // What the segment's picture depends on besides the model's contents: the scene's settings,
    // and the lights lighting its room.
    uint64_t SegmentKey(int segment);
    bool ListCurrent(int segment);
    void DrawPasses(uint8_t mode, const EditorRoom& room, bool is_current);
    void DrawPortalViews(const EditorRoom& room);
    // Markers of the current room's objects, each under its own name: an upright box coloured by
    // category with a line showing its facing for items, a diamond for lights and cameras.
    // The neighbour room's objects (named false) go under the name loaded before them.
    void DrawMarkers(const EditorRoom& room, int room_number, bool named = true);
    // The frame round the selected object when it lies in the room; never picked.
    void DrawSelection(const EditorRoom& room, int room_number);
    // `texture_after`: whether texturing is on where the overlay is drawn, and so after it.
    void DrawTriggerSectors(const EditorRoom& room, int room_number, bool texture_after);
    // Sectors marked for the trigger commands: green frames, never picked; leaves texturing off.
    void DrawMarkedSectors(const EditorRoom& room);
    // The model of `type` at (x, y, z) turned by angle; false when the level has no such model
    // or its data does not hold together (nothing is drawn then).
    bool DrawModel(int type, int16_t angle, double x, double y, double z);
    // The static mesh `id` of the base level at (x, y, z) turned by angle; false when the level has
    // none or its mesh does not hold together.
    bool DrawStaticModel(int id, int16_t angle, double x, double y, double z);
    // An outline round every sector of the room that carries a link, in the link's colour
    // (side cyan, below magenta, above orange), on the floor or under the ceiling; not picked.
    void DrawLinkOutlines(const EditorRoom& room);
    // A water or swamp room's see-through top, a room under the sky's top framed in sky blue, a
    // windy room's framed a little inside in near-white (the plan's colours);
    // never picked. Leaves texturing off and the polygon mode of the frame (`wire`).
    void DrawRoomFlags(const EditorRoom& room, bool wire);
    // glPolygonMode for both sides; filled while the scene is drawn for a pick.
    void PolygonMode(unsigned mode);

    // Selection names: the one the drawing order has loaded last, and the one loaded in GL.
    void LoadName(unsigned name);
    void SyncName();
    // True in a pick when the box lies wholly outside the pick window.
    bool OutsidePick(double x0, double x1, double y0, double y1, double z0, double z1) const;

    // Runs of quads between state changes go into one glBegin/glEnd: the same quads, drawn
    // in the same order, in far fewer primitives for the driver.
    void OpenQuads();
    void CloseQuads();

    // The lights of the room being drawn, in level coordinates, and whether faces are lit.
    void PrepareLights(uint8_t mode, const EditorRoom& room, int room_number);
    // Whether textures are drawn at twice the colour given (the games' lit faces).
    void DoubledTexels(bool on);
    // The reach of the selected light around it.
    void LightRange(double x, double y, double z, const LightValues& light);
    std::vector<PointLight> lights_;
    uint8_t lit_ = kLightingNone;
    // The built vertex light of the room being drawn (kLightingComputed); faces it lacks take
    // lights_ at their own corners.
    RoomVertexLights vertex_lights_;

    bool quads_open_ = false;
    bool picking_ = false;
    double pick_clip_[16] = {};
    unsigned spec_name_ = 0, loaded_name_ = 0;
    bool texturing_ = false;    // the boxes of this frame are textured
    long bound_texture_ = -1;   // texture name bound last in this frame

    unsigned list_base_ = 0;  // kSegmentCount lists from here; 0 before they were made
    std::array<bool, kSegmentCount> stale_{};
    std::array<uint64_t, kSegmentCount> keys_{};
};

}  // namespace vm::view
