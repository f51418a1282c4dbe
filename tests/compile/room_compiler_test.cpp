#include <gtest/gtest.h>

#include <random>

#include "compile/build_error.h"
#include "compile/room_compiler.h"
#include "project/shapes.h"
#include "support/build_fixture.h"
#include "support/linear_split.h"

namespace vm {
namespace {

using test::Ed;
using test::MakeBuildRoom;
using test::OpenAllSectors;
using test::Tr;

struct Compiled {
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    std::unique_ptr<FaceList> faces = std::make_unique<FaceList>();
    Compiled() {
        level->kind = kKindTr2;
        level->num_object_textures = 100;  // the base level's textures the rooms may use
    }
    TrRoom& Compile(int n = 1) {
        CompileRoom(*project, n, *level, *faces);
        return level->rooms[std::size_t(n - 1)];
    }
};

// The vertices of a rectangle.
std::array<TrVertex8, 4> Corners(const TrRoom& room, const TrRectangle& r) {
    std::array<TrVertex8, 4> v;
    for (int i = 0; i < 4; ++i) v[std::size_t(i)] = room.vertices8[r.vertices[i]];
    return v;
}

void Silence(EditorSector& e, bool floor_walls, bool ceiling) {
    for (int k : {0, 1, 3, 4})
        if (!floor_walls) e.floor_textures[k] = -1;
    if (!ceiling)
        for (int k = 0; k < 5; ++k) e.ceiling_textures[k] = -1;
}

TEST(CompileRoom, HeaderFromTheProjectRoom) {
    struct Case {
        int pos_y, height;
        uint8_t water, wind, swamp, sky;
        int y_bottom, y_top;
        uint16_t flags;
    };
    const Case cases[] = {
        {32, 3, 0, 0, 0, 0, 0, -3072, 0x00},
        {30, 5, 1, 0, 0, 0, 2048, -3072, 0x01},
        {1, 62, 0, 1, 1, 1, 31 * 1024, -31 * 1024, 0xA8},  // top at 63 blocks, the highest
        {40, 2, 1, 1, 1, 1, -8192, -10240, 0xA9},
    };
    for (const Case& c : cases) {
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 3, 4, c.pos_y, c.height);
        r.water = c.water, r.wind = c.wind, r.swamp = c.swamp, r.sky = c.sky;
        r.room_ambient = 0x1234;
        TrRoom& room = t.level->rooms[0];
        room.num_lights = 3;
        room.num_sprites = 2;
        room.alternate_room = 5;
        t.Compile();
        SCOPED_TRACE(c.pos_y);
        EXPECT_EQ(room.x, 10 * 1024);
        EXPECT_EQ(room.z, 20 * 1024);
        EXPECT_EQ(room.y_bottom, c.y_bottom);
        EXPECT_EQ(room.y_top, c.y_top);
        EXPECT_EQ(room.flags, c.flags);
        EXPECT_EQ(room.ambient, int16_t(0x3400));
        EXPECT_EQ(room.num_lights, 0);
        EXPECT_EQ(room.num_sprites, 0);
        EXPECT_EQ(room.num_room_statics, 0);
        EXPECT_EQ(room.alternate_room, -1);
        EXPECT_EQ(room.num_z_sectors, 3);
        EXPECT_EQ(room.num_x_sectors, 4);
    }
}

TEST(CompileRoom, SectorHeightsInClicks) {
    struct Case {
        int pos_y;
        int8_t floor, ceiling;
        uint8_t floor_shape, ceiling_shape;
        int8_t level_floor, level_ceiling;
    };
    const Case cases[] = {
        {32, 0, 3, 0, 0, 0, -12},
        {32, 0, 3, 1, 1, -4, -8},    // a full block on the floor and hanging from the ceiling
        {32, 1, 3, 6, 4, -8, -11},   // a 4-click slope one block up; a 1-click block on the ceiling
        {30, 0, 2, 5, 9, 6, 4},     // ceiling two clicks above the floor
    };
    for (const Case& c : cases) {
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 3, 3, c.pos_y, 3);
        Tr(r, 2, 2).floor = c.floor;
        Tr(r, 2, 2).ceiling = c.ceiling;
        Ed(r, 2, 2).floor_shape = c.floor_shape;
        Ed(r, 2, 2).ceiling_shape = c.ceiling_shape;
        const TrSector& s = t.Compile().sectors[std::size_t(SectorOffset(3, 2, 2))];
        EXPECT_EQ(s.floor, c.level_floor) << int(c.floor_shape);
        EXPECT_EQ(s.ceiling, c.level_ceiling) << int(c.ceiling_shape);
        EXPECT_EQ(s.box_index, 0xFFFF);
        EXPECT_EQ(s.room_below, kNoRoom);
    }
}

TEST(CompileRoom, FlatFloorFaceOneUnitAboveTheFloor) {
    struct Case {
        uint8_t shape;
        int8_t level_floor;
        int16_t face_y;
    };
    for (const Case& c : {Case{0, 0, -1}, Case{1, -4, -1025}, Case{4, -1, -257}}) {
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 1, 1);
        OpenAllSectors(r);
        Ed(r, 1, 1).floor_shape = c.shape;
        Silence(Ed(r, 1, 1), false, false);
        TrRoom& room = t.Compile();
        EXPECT_EQ(room.sectors[0].floor, c.level_floor);
        ASSERT_EQ(room.num_rectangles, 1);
        ASSERT_EQ(room.num_triangles, 0);
        const auto v = Corners(room, room.rectangles[0]);
        const int16_t expect[4][3] = {{0, c.face_y, 1024}, {1024, c.face_y, 1024}, {1024, c.face_y, 0}, {0, c.face_y, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v[std::size_t(i)].x, expect[i][0]);
            EXPECT_EQ(v[std::size_t(i)].y, expect[i][1]);
            EXPECT_EQ(v[std::size_t(i)].z, expect[i][2]);
        }
        EXPECT_EQ(room.rectangles[0].texture, 3);
    }
}

// Two sectors in one column: (1, 1) at `upper` blocks, (1, 2) at floor 0. Only floor walls and
// surfaces are built.
TEST(CompileRoom, WallsBetweenNeighbourFloors) {
    struct Case {
        int8_t upper;
        int walls;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 2, 1);
        OpenAllSectors(r);
        Tr(r, 1, 1).floor = c.upper;
        for (int z = 1; z <= 2; ++z) Silence(Ed(r, 1, z), true, false);
        TrRoom& room = t.Compile();
        SCOPED_TRACE(int(c.upper));
        ASSERT_EQ(room.num_rectangles, c.walls + 2);
        // The walls come first and face the lower sector (z1 side of the upper one), one block each.
        for (int w = 0; w < c.walls; ++w) {
            const auto v = Corners(room, room.rectangles[std::size_t(w)]);
            EXPECT_EQ(room.rectangles[std::size_t(w)].texture, 2);  // z1 wall slot
            for (const TrVertex8& p : v) EXPECT_EQ(p.z, 1024);
            EXPECT_EQ(v[2].y - v[0].y, 1024);
            EXPECT_EQ(v[0].x, 1024);
            EXPECT_EQ(v[1].x, 0);
        }
        if (c.walls > 0) {
            // From the lower floor's face up to the upper floor's face.
            EXPECT_EQ(Corners(room, room.rectangles[0])[2].y, -1);
            EXPECT_EQ(Corners(room, room.rectangles[std::size_t(c.walls - 1)])[0].y, -1 - 1024 * c.upper);
        }
    }
}

TEST(CompileRoom, SlopeAgainstFlatNeighbours) {
    Compiled t;
    EditorRoom& r = MakeBuildRoom(*t.project, 1, 2, 2);
    OpenAllSectors(r);
    Ed(r, 2, 2).floor_shape = 11;  // rises 2 clicks from x0 to x1
    for (int x = 1; x <= 2; ++x)
        for (int z = 1; z <= 2; ++z) Silence(Ed(r, x, z), true, false);
    TrRoom& room = t.Compile();
    EXPECT_EQ(room.sectors[std::size_t(SectorOffset(2, 2, 2))].floor, -2);
    // Its low x0 edge lies level with the flat neighbour there: no wall. Against the flat
    // neighbour on its z0 side it rises into a triangle.
    EXPECT_EQ(room.num_rectangles, 4);
    ASSERT_EQ(room.num_triangles, 1);
    const TrTriangle& tri = room.triangles[0];
    const int16_t expect[3][3] = {{1024, -1, 1024}, {2048, -513, 1024}, {2048, -1, 1024}};
    for (int i = 0; i < 3; ++i) {
        const TrVertex8& v = room.vertices8[tri.vertices[i]];
        EXPECT_EQ(v.x, expect[i][0]);
        EXPECT_EQ(v.y, expect[i][1]);
        EXPECT_EQ(v.z, expect[i][2]);
    }
    EXPECT_EQ(tri.texture, 1);  // z0 wall slot
}

// A closed sector (level floor = level ceiling) gets its floor and ceiling surfaces only when a
// shape is sloped: floor one block under the ceiling with a full-block shape 1 or the 4-click
// slope 9, both of which reach the ceiling.
TEST(CompileRoom, SurfacesOfAClosedSectorOnlyWhenSloped) {
    struct Case {
        uint8_t floor_shape;
        int faces;
    };
    for (const Case& c : {Case{1, 0}, Case{9, 2}}) {
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 1, 1);
        Tr(r, 1, 1).floor = 2;
        Tr(r, 1, 1).ceiling = 3;
        Ed(r, 1, 1).floor_shape = c.floor_shape;
        TrRoom& room = t.Compile();
        SCOPED_TRACE(int(c.floor_shape));
        EXPECT_EQ(room.sectors[0].floor, room.sectors[0].ceiling);
        ASSERT_EQ(t.faces->count, c.faces);
        if (c.faces == 2) {
            EXPECT_EQ(t.faces->faces[0].texture, 3);   // floor surface
            EXPECT_EQ(t.faces->faces[1].texture, 13);  // ceiling surface
        }
    }
}

// The walls of the middle sector of a 3 x 3 room against its four lower (floor) or higher
// (ceiling) neighbours: first a whole-block wall on each side, then the walls of the shape's own
// block, each pass in the side order z0, z1, x0, x1, with the side's texture and light slot.
TEST(CompileRoom, WallsOnEverySideInSideOrder) {
    struct Face {
        int16_t v[4][3];
    };
    struct Case {
        const char* name;
        bool ceiling;
        int8_t height;  // the middle sector's floor or ceiling, in blocks
        uint8_t shape;
        int16_t textures[4];
        uint8_t lights[4];
        Face faces[8];
    };
    const Case cases[] = {
        {"floor one block up with shape 6 (high on z0)", false, 1, 6, {1, 2, 4, 5}, {21, 22, 23, 24},
         {{{{1024, -1025, 1024}, {2048, -1025, 1024}, {2048, -1, 1024}, {1024, -1, 1024}}},
          {{{2048, -1025, 2048}, {1024, -1025, 2048}, {1024, -1, 2048}, {2048, -1, 2048}}},
          {{{1024, -1025, 2048}, {1024, -1025, 1024}, {1024, -1, 1024}, {1024, -1, 2048}}},
          {{{2048, -1025, 1024}, {2048, -1025, 2048}, {2048, -1, 2048}, {2048, -1, 1024}}},
          {{{1024, -2049, 1024}, {2048, -2049, 1024}, {2048, -1025, 1024}, {1024, -1025, 1024}}},
          {{{2048, -1537, 2048}, {1024, -1537, 2048}, {1024, -1025, 2048}, {2048, -1025, 2048}}},
          {{{1024, -1537, 2048}, {1024, -2049, 1024}, {1024, -1025, 1024}, {1024, -1025, 2048}}},
          {{{2048, -2049, 1024}, {2048, -1537, 2048}, {2048, -1025, 2048}, {2048, -1025, 1024}}}}},
        {"ceiling one block down with shape 12 (hanging most on x1)", true, 2, 12, {11, 12, 14, 15}, {31, 32, 33, 34},
         {{{{1024, -3072, 1024}, {2048, -3072, 1024}, {2048, -2048, 1024}, {1024, -2048, 1024}}},
          {{{2048, -3072, 2048}, {1024, -3072, 2048}, {1024, -2048, 2048}, {2048, -2048, 2048}}},
          {{{1024, -3072, 2048}, {1024, -3072, 1024}, {1024, -2048, 1024}, {1024, -2048, 2048}}},
          {{{2048, -3072, 1024}, {2048, -3072, 2048}, {2048, -2048, 2048}, {2048, -2048, 1024}}},
          {{{1024, -2048, 1024}, {2048, -2048, 1024}, {2048, -1024, 1024}, {1024, -1536, 1024}}},
          {{{2048, -2048, 2048}, {1024, -2048, 2048}, {1024, -1536, 2048}, {2048, -1024, 2048}}},
          {{{1024, -2048, 2048}, {1024, -2048, 1024}, {1024, -1536, 1024}, {1024, -1536, 2048}}},
          {{{2048, -2048, 1024}, {2048, -2048, 2048}, {2048, -1024, 2048}, {2048, -1024, 1024}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 3, 3);
        OpenAllSectors(r);
        for (int k = 0; k < r.sector_count(); ++k) {
            std::fill(std::begin(r.sectors[k].floor_textures), std::end(r.sectors[k].floor_textures), -1);
            std::fill(std::begin(r.sectors[k].ceiling_textures), std::end(r.sectors[k].ceiling_textures), -1);
        }
        EditorSector& e = Ed(r, 2, 2);
        int32_t* textures = c.ceiling ? e.ceiling_textures : e.floor_textures;
        uint8_t* lights = c.ceiling ? e.ceiling_lights : e.floor_lights;
        const int texture_slot[4] = {0, 1, 3, 4};
        for (int side = 0; side < 4; ++side) {
            textures[texture_slot[side]] = c.textures[side];
            lights[side] = c.lights[side];
        }
        lights[4] = 99;  // the surface's light; its texture stays off
        (c.ceiling ? e.ceiling_shape : e.floor_shape) = c.shape;
        (c.ceiling ? Tr(r, 2, 2).ceiling : Tr(r, 2, 2).floor) = c.height;
        t.Compile();
        ASSERT_EQ(t.faces->count, 8);
        for (int i = 0; i < 8; ++i) {
            const RoomFace& f = t.faces->faces[std::size_t(i)];
            SCOPED_TRACE(i);
            EXPECT_EQ(f.texture, c.textures[i % 4]);
            EXPECT_EQ(f.light, c.lights[i % 4]);
            for (int v = 0; v < 4; ++v) {
                EXPECT_EQ(f.v[v].x, c.faces[i].v[v][0]) << "vertex " << v;
                EXPECT_EQ(f.v[v].y, c.faces[i].v[v][1]) << "vertex " << v;
                EXPECT_EQ(f.v[v].z, c.faces[i].v[v][2]) << "vertex " << v;
            }
        }
    }
}

TEST(CompileRoom, SharedVerticesKeepARunningAverageOfTheLights) {
    Compiled t;
    EditorRoom& r = MakeBuildRoom(*t.project, 1, 2, 2);
    OpenAllSectors(r);
    const uint8_t lights[2][2] = {{8, 16}, {32, 64}};  // [x - 1][z - 1], visited x by x
    for (int x = 1; x <= 2; ++x)
        for (int z = 1; z <= 2; ++z) {
            Silence(Ed(r, x, z), false, false);
            Ed(r, x, z).floor_lights[4] = lights[x - 1][z - 1];
        }
    TrRoom& room = t.Compile();
    ASSERT_EQ(room.num_rectangles, 4);
    EXPECT_EQ(room.num_vertices, 9);
    // The first face's vertices come first, in face order.
    EXPECT_EQ(room.vertices8[0].x, 0);
    EXPECT_EQ(room.vertices8[0].z, 1024);
    auto light_at = [&](int x, int z) {
        for (int i = 0; i < room.num_vertices; ++i)
            if (room.vertices8[std::size_t(i)].x == x && room.vertices8[std::size_t(i)].z == z)
                return uint16_t(room.vertices8[std::size_t(i)].lighting);
        ADD_FAILURE() << "no vertex at " << x << "," << z;
        return uint16_t(0);
    };
    EXPECT_EQ(light_at(0, 0), 8 << 8);
    EXPECT_EQ(light_at(0, 1024), ((8 + 16) / 2) << 8);
    EXPECT_EQ(light_at(1024, 1024), ((((8 + 16) / 2 + 32) / 2 + 64) / 2) << 8);  // 43, not the mean 30
    EXPECT_EQ(light_at(2048, 2048), 64 << 8);
    // Adjacent faces use the same vertex indices.
    EXPECT_EQ(room.rectangles[0].vertices[0], room.rectangles[1].vertices[3]);
}

TEST(CompileRoom, CeilingSurfacesAreDoubleSidedInWaterAndSwamp) {
    struct Case {
        uint8_t water, swamp;
        int kind;
        int faces;
    };
    const Case cases[] = {{0, 0, kKindTr2, 1}, {1, 0, kKindTr2, 2}, {0, 1, kKindTr1, 2}, {1, 0, kKindNone, 1}};
    for (const Case& c : cases) {
        Compiled t;
        t.level->kind = c.kind;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 1, 1);
        OpenAllSectors(r);
        r.water = c.water;
        r.swamp = c.swamp;
        for (int k = 0; k < 5; ++k) Ed(r, 1, 1).floor_textures[k] = -1;
        TrRoom& room = t.Compile();
        ASSERT_EQ(room.num_rectangles, c.faces);
        // The last face is seen from below: z0 edge first, at the ceiling (-3072).
        const auto v = Corners(room, room.rectangles[std::size_t(c.faces - 1)]);
        EXPECT_EQ(v[0].z, 0);
        EXPECT_EQ(v[2].z, 1024);
        EXPECT_EQ(v[0].y, -3072);
        EXPECT_EQ(room.rectangles[std::size_t(c.faces - 1)].texture, 13);
        if (c.faces == 2) {
            const auto u = Corners(room, room.rectangles[0]);
            EXPECT_EQ(u[0].z, 1024);
            EXPECT_EQ(u[2].z, 0);
        }
    }
}

// Views at row 2, column 3, width 2, length 3 of a room at pos_y 32 and 3 high, whose floor at
// that sector lies at level 0 or one block up (level floor -4 clicks, y -1024).
TEST(CompileRoom, PortalViewsBecomePortals) {
    struct Case {
        uint8_t side;
        int8_t floor;
        int16_t normal[3];
        int16_t v[4][3];
    };
    const Case cases[] = {
        {1, 1, {0, 0, -1}, {{2048, -1024, 1024}, {2048, -4096, 1024}, {4096, -4096, 1024}, {4096, -1024, 1024}}},
        {2, 1, {0, 0, 1}, {{4096, -1024, 2048}, {4096, -4096, 2048}, {2048, -4096, 2048}, {2048, -1024, 2048}}},
        {2, 0, {0, 0, 1}, {{4096, 0, 2048}, {4096, -3072, 2048}, {2048, -3072, 2048}, {2048, 0, 2048}}},
        {3, 1, {1, 0, 0}, {{3072, -1024, 1024}, {3072, -4096, 1024}, {3072, -4096, 3072}, {3072, -1024, 3072}}},
        {4, 1, {-1, 0, 0}, {{2048, -1024, 2048}, {2048, -4096, 2048}, {2048, -4096, 0}, {2048, -1024, 0}}},
        {5, 1, {0, 1, 0}, {{2048, -3072, -1024}, {2048, -3072, 2048}, {4096, -3072, 2048}, {4096, -3072, -1024}}},
        {6, 1, {0, -1, 0}, {{2048, 0, -1024}, {2048, 0, 2048}, {4096, 0, 2048}, {4096, 0, -1024}}},
        {9, 1, {0, 0, 0}, {{7, 8, 9}, {7, 8, 9}, {7, 8, 9}, {7, 8, 9}}},  // no such side: the vertices stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << ", floor " << int(c.floor));
        Compiled t;
        MakeBuildRoom(*t.project, 2, 4, 4);
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 5, 6);
        Tr(r, 3, 2).floor = c.floor;
        test::AddView(r, c.side, 2, 2, 3, 2, 3);
        TrRoom& room = t.level->rooms[0];
        for (TrVertex3& v : room.portals[0].vertices) v = {7, 8, 9};
        t.Compile();
        ASSERT_EQ(room.num_portals, 1);
        const TrPortal& p = room.portals[0];
        EXPECT_EQ(p.adjoining_room, 1);
        EXPECT_EQ(p.normal.x, c.normal[0]);
        EXPECT_EQ(p.normal.y, c.normal[1]);
        EXPECT_EQ(p.normal.z, c.normal[2]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.vertices[i].x, c.v[i][0]) << "vertex " << i;
            EXPECT_EQ(p.vertices[i].y, c.v[i][1]) << "vertex " << i;
            EXPECT_EQ(p.vertices[i].z, c.v[i][2]) << "vertex " << i;
        }
    }
}

TEST(CompileRoom, RefusesShapesOutsideTheTable) {
    Compiled t;
    EditorRoom& r = MakeBuildRoom(*t.project, 1, 3, 3);
    r.name.set("Hall");
    Ed(r, 2, 3).ceiling_shape = 17;
    try {
        t.Compile();
        FAIL() << "no error";
    } catch (const BuildError& e) {
        EXPECT_STREQ(e.what(), "Room 1 \"Hall\", sector column 2 row 3: shape 17 is not one of the shapes 0 to 16");
    }
}

// A full 31 x 31 room, every sector open, with a floor raised in a checkerboard (many walls)
// or with random shapes (many distinct vertices).
void FillBusyRoom(EditorRoom& r, bool checkerboard, unsigned seed) {
    OpenAllSectors(r);
    std::mt19937 rng(seed);
    for (int x = 1; x <= r.num_x_sectors; ++x)
        for (int z = 1; z <= r.num_z_sectors; ++z) {
            if (checkerboard) {
                Tr(r, x, z).floor = int8_t((x + z) % 2);
            } else {
                Ed(r, x, z).floor_shape = uint8_t(rng() % 17);
            }
        }
}

TEST(CompileRoom, RefusesARoomBeyondItsTablesNamingIt) {
    struct Case {
        bool checkerboard;
        uint8_t water;
        const char* what;
    };
    for (const Case& c : {Case{true, 1, " faces, more than the 3000"}, Case{false, 0, " vertices, more than the 2000"}}) {
        Compiled t;
        EditorRoom& r = MakeBuildRoom(*t.project, 1, 31, 31);
        r.name.set("Big");
        r.water = c.water;
        FillBusyRoom(r, c.checkerboard, 7);
        if (!c.checkerboard)
            for (int k = 0; k < r.sector_count(); ++k) Silence(r.sectors[k], true, false);
        try {
            t.Compile();
            FAIL() << "no error for " << c.what;
        } catch (const BuildError& e) {
            const std::string m = e.what();
            EXPECT_EQ(m.rfind("Room 1 \"Big\" needs ", 0), 0u) << m;
            EXPECT_NE(m.find(c.what), std::string::npos) << m;
        }
        // Whatever was stored stays consistent: no face refers to a missing vertex.
        const TrRoom& room = t.level->rooms[0];
        EXPECT_LE(room.num_vertices, kMaxRoomVertices);
        EXPECT_EQ(room.num_rectangles, 0);
        EXPECT_EQ(room.num_triangles, 0);
    }
}

TEST(SplitFaces, CoincidingCornersMakeTriangles) {
    auto faces = std::make_unique<FaceList>();
    const TrVertex3 a{0, 0, 0}, b{1024, 0, 0}, c{1024, 512, 0}, d{0, 512, 0};
    faces->add({{a, b, c, a}, 7, 0});  // fourth = first: corners 1, 2, 3
    faces->add({{a, b, b, d}, 8, 0});  // third = second: corners 1, 2, 4
    faces->add({{a, b, c, d}, 9, 0});
    auto level = NewLevel();
    TrRoom& room = level->rooms[0];
    ASSERT_TRUE(SplitFaces(*faces, room).fits());
    ASSERT_EQ(room.num_vertices, 4);  // a, b, c, d in order of first use
    ASSERT_EQ(room.num_triangles, 2);
    ASSERT_EQ(room.num_rectangles, 1);
    const TrTriangle& t1 = room.triangles[0];
    const TrTriangle& t2 = room.triangles[1];
    EXPECT_EQ((std::array<uint16_t, 4>{t1.vertices[0], t1.vertices[1], t1.vertices[2], t1.texture}),
              (std::array<uint16_t, 4>{0, 1, 2, 7}));
    EXPECT_EQ((std::array<uint16_t, 4>{t2.vertices[0], t2.vertices[1], t2.vertices[2], t2.texture}),
              (std::array<uint16_t, 4>{0, 1, 3, 8}));
    EXPECT_EQ(room.rectangles[0].vertices[3], 3);
    EXPECT_EQ(room.rectangles[0].texture, 9);
}

TEST(SplitFaces, CountsTrianglesBeyondTheTable) {
    auto faces = std::make_unique<FaceList>();
    for (int i = 0; i < 1300; ++i) {
        const int16_t x = int16_t(i % 40), y = int16_t(i / 40);
        faces->add({{{x, y, 0}, {int16_t(x + 1), y, 0}, {x, int16_t(y + 1), 0}, {x, y, 0}}, 1, 2});
    }
    auto level = NewLevel();
    TrRoom& room = level->rooms[0];
    const SplitResult r = SplitFaces(*faces, room);
    EXPECT_EQ(r.triangles, 1300);
    EXPECT_EQ(r.rectangles, 0);
    EXPECT_FALSE(r.fits());
    EXPECT_EQ(room.num_triangles, 0);
}

TEST(SplitFaces, MatchesTheLinearSearch) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Compiled a, b;
        for (Compiled* t : {&a, &b}) {
            EditorRoom& r = MakeBuildRoom(*t->project, 1, 12, 14);
            r.water = 1;
            FillBusyRoom(r, false, seed);
            std::mt19937 rng(seed);
            for (int k = 0; k < r.sector_count(); ++k) {
                r.sectors[k].floor_lights[4] = uint8_t(rng() % 32);
                r.sectors[k].floor_lights[0] = uint8_t(rng() % 32);
                r.sectors[k].ceiling_lights[4] = uint8_t(rng() % 32);
                r.sectors[k].ceiling_shape = uint8_t(rng() % 17);
            }
        }
        CompileRoom(*a.project, 1, *a.level, *a.faces, SplitFaces);
        CompileRoom(*b.project, 1, *b.level, *b.faces, test::SplitFacesLinear);
        const TrRoom& x = a.level->rooms[0];
        const TrRoom& y = b.level->rooms[0];
        ASSERT_EQ(x.num_vertices, y.num_vertices);
        ASSERT_GT(x.num_vertices, 300);
        ASSERT_EQ(x.num_rectangles, y.num_rectangles);
        ASSERT_EQ(x.num_triangles, y.num_triangles);
        EXPECT_EQ(std::memcmp(x.vertices8.data(), y.vertices8.data(), x.num_vertices * sizeof(TrVertex8)), 0);
        EXPECT_EQ(std::memcmp(x.rectangles.data(), y.rectangles.data(), x.num_rectangles * sizeof(TrRectangle)), 0);
        EXPECT_EQ(std::memcmp(x.triangles.data(), y.triangles.data(), x.num_triangles * sizeof(TrTriangle)), 0);
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// The heights a set of wall faces covers on the plane z = 1024, merged.
std::vector<std::pair<int, int>> Covered(const FaceList& faces, int texture) {
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        if (f.texture != texture) continue;
        int top = INT32_MAX, bottom = INT32_MIN;
        bool on_plane = true;
        for (const TrVertex3& v : f.v) {
            on_plane = on_plane && v.z == 1024;
            top = std::min(top, int(v.y));
            bottom = std::max(bottom, int(v.y));
        }
        if (on_plane) spans.push_back({top, bottom});
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second) merged.back().second = std::max(merged.back().second, s.second);
        else merged.push_back(s);
    }
    return merged;
}

// The y range of a surface face (texture) of the sector whose far edge lies at z = far_z, along
// its edge z = 1024: {highest, lowest}.
std::pair<int, int> EdgeHeights(const FaceList& faces, int texture, int far_z) {
    for (int i = 0; i < faces.count; ++i) {
        const RoomFace& f = faces.faces[std::size_t(i)];
        if (f.texture != texture || std::none_of(std::begin(f.v), std::end(f.v), [&](const TrVertex3& v) { return v.z == far_z; }))
            continue;
        int top = INT32_MAX, bottom = INT32_MIN;
        for (const TrVertex3& v : f.v)
            if (v.z == 1024) {
                top = std::min(top, int(v.y));
                bottom = std::max(bottom, int(v.y));
            }
        return {top, bottom};
    }
    ADD_FAILURE() << "no surface " << texture << " reaching z " << far_z;
    return {0, 0};
}

// A slope (column 1, row 1) beside a floor or a wall (row 2), higher by two blocks or more: the
// walls of the higher sector close the whole height from the slope's edge up to its own floor,
// at the slope's low edge (both corners at 0, or at 512 for a two-click slope on a raised block)
// as at a side edge. The ceiling pass does the mirror image.
TEST(CompileRoom, NoOpeningBetweenASlopesEdgeAndAHigherNeighbour) {
    struct Case {
        const char* name;
        uint8_t shape;
        int beside;  // blocks above the slope's floor; -1 for a wall
        int walls;   // whole-block and top walls of the higher sector facing the slope
    };
    const Case cases[] = {
        {"4-click slope, low edge, floor two blocks up", 9, 2, 2},
        {"4-click slope, low edge, wall", 9, -1, 3},
        {"2-click slope, low edge, floor two blocks up", 6, 2, 2},
        {"2-click slope, low edge, wall", 6, -1, 3},
        {"4-click slope, side edge, floor two blocks up", 15, 2, 2},
        {"2-click slope, side edge, wall", 12, -1, 3},
        {"4-click slope, low edge, floor one block up", 9, 1, 1},
    };
    for (const bool ceiling : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (ceiling ? "ceiling: " : "floor: ") << c.name);
            Compiled t;
            EditorRoom& r = MakeBuildRoom(*t.project, 1, 2, 1, 32, 3);
            OpenAllSectors(r);
            for (int z = 1; z <= 2; ++z) Silence(Ed(r, 1, z), !ceiling, ceiling);
            if (ceiling) {
                Ed(r, 1, 1).ceiling_shape = c.shape;
                if (c.beside < 0) Tr(r, 1, 2).floor = Tr(r, 1, 2).ceiling = 0;
                else Tr(r, 1, 2).ceiling = int8_t(3 - c.beside);
            } else {
                Ed(r, 1, 1).floor_shape = c.shape;
                if (c.beside < 0) Tr(r, 1, 2).floor = Tr(r, 1, 2).ceiling = 3;
                else Tr(r, 1, 2).floor = int8_t(c.beside);
            }
            t.Compile();
            const int wall = ceiling ? 11 : 1, surface = ceiling ? 13 : 3;  // z0 wall and surface slots
            const std::pair<int, int> slope = EdgeHeights(*t.faces, surface, 0);
            const auto spans = Covered(*t.faces, wall);
            ASSERT_EQ(spans.size(), 1u) << "an opening between " << spans[0].second << " and " << spans[1].first;
            if (c.beside >= 0) {
                // From the far side of the slope's edge to the neighbour's surface, without a gap.
                const std::pair<int, int> other = EdgeHeights(*t.faces, surface, 2048);
                if (ceiling) {
                    EXPECT_LE(spans[0].first, slope.first);
                    EXPECT_GE(spans[0].second, other.second);
                } else {
                    EXPECT_LE(spans[0].first, other.first);
                    EXPECT_GE(spans[0].second, slope.second);
                }
            } else {
                EXPECT_GE(ceiling ? -spans[0].first : spans[0].second, ceiling ? -slope.first : slope.second);
            }
            int faces = 0;
            for (int i = 0; i < t.faces->count; ++i) faces += t.faces->faces[std::size_t(i)].texture == wall;
            EXPECT_EQ(faces, c.walls);
        }
    }
}

}  // namespace
}  // namespace vm
