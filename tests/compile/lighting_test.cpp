#include "compile/lighting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "compile/floor_boxes.h"
#include "compile/side_files.h"
#include "objects/items_file.h"
#include "project/doorway.h"
#include "project/room_grid.h"
#include "project/binio.h"
#include "support/build_fixture.h"

namespace vm {
namespace {

using test::CompiledProject;
using test::MakeBuildRoom;
using test::Tr;

// Appends a light record of the level's kind: absolute (x, y, z) and the record's bytes after
// them (`tail`, record offsets 12 on), as the tests spell them out.
void AddRecord(TrRoom& room, int kind, int32_t x, int32_t y, int32_t z, const std::vector<uint8_t>& tail) {
    const bool wide = kind >= kKindTr2;
    ASSERT_EQ(tail.size(), wide ? 12u : 6u);
    uint8_t* rec = wide ? room.lights24[room.num_lights].data() : room.lights18[room.num_lights].data();
    StoreU32(rec, uint32_t(x));
    StoreU32(rec + 4, uint32_t(y));
    StoreU32(rec + 8, uint32_t(z));
    std::memcpy(rec + 12, tail.data(), tail.size());
    ++room.num_lights;
}

// Little-endian bytes of a 16- and a 32-bit value.
std::vector<uint8_t> B16(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
std::vector<uint8_t> B32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The tail of a point light of the kind: Tomb Raider 1 and UB int16 intensity at 12, int32 fade
// at 14; Tomb Raider 2 two int16 intensities at 12 and 14, two int32 fades at 16 and 20; Tomb
// Raider 3 red, green, blue and type 0 at 12..15, int32 intensity at 16, int32 fade at 20.
std::vector<uint8_t> PointTail(int kind, uint16_t intensity, uint32_t fade, std::array<uint8_t, 3> colour = {255, 255, 255}) {
    if (kind == kKindTr3) return Cat({{colour[0], colour[1], colour[2], 0}, B16(intensity), {0, 0}, B32(fade)});
    if (kind == kKindTr2) return Cat({B16(intensity), B16(intensity), B32(fade), B32(fade)});
    return Cat({B16(intensity), B32(fade)});
}

// A point light reaching `reach` level units (the record's fade: a quarter of it in Tomb Raider 3).
void AddLight(TrRoom& room, int kind, int32_t x, int32_t y, int32_t z, uint16_t intensity, uint32_t reach,
              std::array<uint8_t, 3> colour = {255, 255, 255}) {
    AddRecord(room, kind, x, y, z, PointTail(kind, intensity, FadeForReach(kind, reach), colour));
}

// A dark room (flat light 28) of 8 x 8 sectors, its outer ring solid, 3 blocks high, compiled and
// brought into both vertex forms as a build leaves it before lighting. `wall_column`: a wall of
// sectors across the room at that column (0 none).
struct DarkRoom {
    CompiledProject c;
    int kind;
    explicit DarkRoom(int kind_, int wall_column = 0) : c(kind_), kind(kind_) {
        EditorRoom& r = MakeBuildRoom(*c.project, 1, 8, 8);
        for (int k = 0; k < r.sector_count(); ++k) {
            std::fill(std::begin(r.sectors[k].floor_lights), std::end(r.sectors[k].floor_lights), 28);
            std::fill(std::begin(r.sectors[k].ceiling_lights), std::end(r.sectors[k].ceiling_lights), 28);
        }
        if (wall_column > 0)
            for (int z = 1; z <= 8; ++z) Tr(r, wall_column, z).floor = Tr(r, wall_column, z).ceiling;
        c.Compile();
        NormalizeLevelTables(*c.level);
    }
    TrRoom& room() { return c.level->rooms[0]; }
    // Absolute place of sector (column, row)'s corner nearest the room's corner, and the floor's y.
    int32_t X(double column) const { return c.level->rooms[0].x + int32_t(column * 1024); }
    int32_t Z(double row) const { return c.level->rooms[0].z + int32_t(row * 1024); }
    static constexpr int32_t kFloorY = -1;
    static constexpr int32_t kMidY = -1536;
    // The floor vertex at (column, row) of the grid lines, relative; -1 when there is none.
    int FloorVertex(int column, int row) {
        const TrRoom& r = room();
        for (int i = 0; i < r.num_vertices; ++i) {
            const TrVertex8& v = r.vertices8[std::size_t(i)];
            if (v.x == column * 1024 && v.z == row * 1024 && v.y == kFloorY) return i;
        }
        return -1;
    }
    int Word(int column, int row) {
        const int i = FloorVertex(column, row);
        EXPECT_GE(i, 0) << "no floor vertex at " << column << ", " << row;
        return i < 0 ? -1 : room().vertices8[std::size_t(i)].lighting;
    }
};

TEST(Lighting, FlatValuesAndWordsFollowTheGamesDirection) {
    EXPECT_DOUBLE_EQ(FlatBrightness(0), 1.0);
    EXPECT_LT(FlatBrightness(31), FlatBrightness(16));
    EXPECT_EQ(VertexLightWord(1.0), 0);
    EXPECT_EQ(VertexLightWord(0.0), kDarkestVertex);
    EXPECT_EQ(VertexLightWord(2.0), 0);  // clamped
    EXPECT_EQ(VertexColour15({1, 0, 0}), 31 << 10);
    EXPECT_EQ(VertexColour15({0, 0, 1}), 31);
    // A flat value stored by the room compiler comes back as its own word.
    EXPECT_EQ(VertexLightWord(FlatBrightness(28)), 28 << 8);
    EXPECT_EQ(VertexColour15({FlatBrightness(28), FlatBrightness(0), FlatBrightness(31)}), (31 - 28) << 10 | 31 << 5);
}

// The games' brightness of a vertex light, as OpenLara draws a room: Tomb Raider 1, UB and 2 take
// 2 (255 - word / 32) / 255 of the texel (a word beyond 0x1FFF fully lit), Tomb Raider 3 twice
// its 5-bit colour widened to 8 bits.
TEST(Lighting, GameBrightnessFollowsTheGamesCurve) {
    struct Case {
        int kind;
        int16_t word;
        uint16_t colour15;
        double r, g, b;
    };
    const Case cases[] = {
        {kKindTr1, 0, 0, 2.0, 2.0, 2.0},
        {kKindTr1, 4096, 0, 254.0 / 255, 254.0 / 255, 254.0 / 255},
        {kKindTub, 0x1FFF, 0, 0.0, 0.0, 0.0},
        {kKindTr2, 0x2000, 0, 2.0, 2.0, 2.0},  // beyond the dark end: fully lit
        {kKindTr2, 2048, 0, 382.0 / 255, 382.0 / 255, 382.0 / 255},
        {kKindTr3, 0, 31 << 10 | 15 << 5, 2.0, 246.0 / 255, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " word " + std::to_string(c.word));
        const LightColour k = GameBrightness(c.kind, {c.word, c.colour15});
        EXPECT_NEAR(k.r, c.r, 1e-9);
        EXPECT_NEAR(k.g, c.g, 1e-9);
        EXPECT_NEAR(k.b, c.b, 1e-9);
    }
}

// The vertex rule the build and the view share: no light added gives back the flat value's own
// word and grey, as an unlit room builds; light added brightens up to full.
TEST(Lighting, LitVertexKeepsFlatValuesAndAddsTheLights) {
    for (int light : {0, 8, 16, 31}) {
        const VertexLight v = LitVertex(FlatBrightness(light), {});
        EXPECT_EQ(v.word, light << 8) << light;
        EXPECT_EQ(v.colour15, (31 - light) * (1024 + 32 + 1)) << light;
    }
    EXPECT_EQ(LitVertex(FlatBrightness(16), {0.25, 0.25, 0.25}).word, 2048);
    EXPECT_EQ(LitVertex(FlatBrightness(16), {3, 3, 3}).word, 0);
    EXPECT_EQ(LitVertex(FlatBrightness(31), {0.5, 0, 0}).colour15, 16 << 10);
}

// Two dark 8 x 8 rooms side by side along x, a doorway two sectors wide between them (rows 4 and
// 5; the portal at x = 17 blocks), and a light in room 1 a block and a half from it, fading over
// six blocks.
struct RoomsWithDoorway {
    CompiledProject c;
    // pillar_room: a wall sector at (pillar_column, rows 4 and 5) of that room (0 none).
    explicit RoomsWithDoorway(int kind, int pillar_room = 0, int pillar_column = 0) : c(kind) {
        for (int n = 1; n <= 2; ++n) {
            c.project->room_count = uint8_t(n);
            InitRoomGrid(*c.project, n, 8, 8, 32, 3);
            EditorRoom& r = c.project->room(n);
            r.pos_x = n == 1 ? 10 : 16;  // the rooms' walls overlap by two sectors, as a doorway wants
            r.pos_z = 10;
            for (int k = 0; k < r.sector_count(); ++k) {
                std::fill(std::begin(r.sectors[k].floor_lights), std::end(r.sectors[k].floor_lights), 28);
                std::fill(std::begin(r.sectors[k].ceiling_lights), std::end(r.sectors[k].ceiling_lights), 28);
            }
        }
        c.project->current_room = 1;
        const CommandResult made = MakeDoorway(*c.project, {SectorIndex(8, 8, 4), 2, 0});
        EXPECT_EQ(made.message, "");
        if (pillar_room > 0)
            for (int row : {4, 5}) {
                TrSector& t = Tr(c.project->room(pillar_room), pillar_column, row);
                t.floor = t.ceiling;
            }
        c.Compile();
        NormalizeLevelTables(*c.level);
        TrRoom& one = c.level->rooms[0];
        AddLight(one, kind, one.x + 5 * 1024 + 512, -1536, one.z + 4 * 1024, 8191, 6144);
    }
    TrRoom& room(int n) { return c.level->rooms[std::size_t(n - 1)]; }
    // The floor words of room 2 at grid corners (column, row), relative, absent -1.
    int FloorWord(int n, int column, int row) {
        const TrRoom& r = room(n);
        for (int i = 0; i < r.num_vertices; ++i) {
            const TrVertex8& v = r.vertices8[std::size_t(i)];
            if (v.x == column * 1024 && v.z == row * 1024 && v.y == r.y_bottom - 1) return v.lighting;
        }
        return -1;
    }
};

// A light near a doorway lights the next room's floor it sees through the portal, out to its
// fade; the floor beyond the fade and the floor the wall beside the doorway hides keep their
// values; without the option the next room is left as it was.
TEST(Lighting, ALightReachesThroughAPortalOutToItsFade) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        RoomsWithDoorway own(kind), through(kind);
        ASSERT_EQ(own.room(1).num_portals, 1);
        ASSERT_GE(own.room(2).num_portals, 1);
        const int dark = 28 << 8;
        // Room 2 starts at x = 16 blocks: its floor at column line 3 lies 3.5 blocks from the light.
        ASSERT_EQ(own.FloorWord(2, 3, 4), dark);
        const LightingSummary a = LightLevel(*own.c.level);
        EXPECT_EQ(a.rooms_lit, 1);
        EXPECT_EQ(own.FloorWord(2, 3, 4), dark);
        const LightingSummary b = LightLevel(*through.c.level, {false, true});
        EXPECT_EQ(b.rooms_lit, 2);
        EXPECT_LT(through.FloorWord(2, 3, 4), dark);  // right behind the doorway, within the fade
        EXPECT_LT(through.FloorWord(2, 3, 5), dark);
        EXPECT_LE(through.FloorWord(2, 3, 4), through.FloorWord(2, 4, 4));  // brighter nearer
        EXPECT_LT(through.FloorWord(2, 4, 4), dark);
        EXPECT_EQ(through.FloorWord(2, 7, 4), dark);  // beyond the fade
        EXPECT_EQ(through.FloorWord(2, 3, 1), dark);  // within it, hidden by the wall beside the doorway
        // Room 1 lights as it did without the option.
        for (int i = 0; i < own.room(1).num_vertices; ++i)
            EXPECT_EQ(own.room(1).vertices8[std::size_t(i)].lighting, through.room(1).vertices8[std::size_t(i)].lighting);
    }
}

// With shadows, light through a doorway is hidden by the faces of either room: a pillar in the
// light's room between it and the doorway, or one in the lit room between the doorway and the
// floor; without a pillar the same floor is lit.
TEST(Lighting, ShadowsThroughAPortalStopAtTheWallsOfEitherRoom) {
    struct Case {
        const char* name;
        int pillar_room, pillar_column;  // 0: none
        int column, row;                 // room 2's floor corner looked at
        bool lit;
    };
    // The light stands at x = 15.5 blocks (room 1's column 6), the doorway at x = 17.
    const Case cases[] = {
        {"no pillar, behind the doorway", 0, 0, 3, 4, true},
        {"no pillar, further on", 0, 0, 5, 4, true},
        {"pillar in the light's room at x = 16..17", 1, 7, 3, 4, false},
        {"pillar in the lit room at x = 18..19", 2, 3, 5, 4, false},
        {"pillar in the lit room, a corner before it", 2, 3, 2, 4, true},
    };
    for (int kind : {kKindTr1, kKindTr3}) {
        for (const Case& cs : cases) {
            SCOPED_TRACE(std::string(cs.name) + ", kind " + std::to_string(kind));
            RoomsWithDoorway d(kind, cs.pillar_room, cs.pillar_column);
            LightLevel(*d.c.level, {true, true});
            const int word = d.FloorWord(2, cs.column, cs.row);
            ASSERT_NE(word, -1);
            if (cs.lit) EXPECT_LT(word, 28 << 8);
            else EXPECT_EQ(word, 28 << 8);
        }
    }
}

// A light kept to its own room (the items file's version 3 names it) lights its room as before
// and nothing through the doorway; its room's other lights still reach through.
TEST(Lighting, ALightKeptToItsRoomStopsAtThePortal) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        RoomsWithDoorway free(kind), kept(kind);
        kept.room(1).own_room_lights = 1;  // its one light
        LightLevel(*free.c.level, {false, true});
        const LightingSummary s = LightLevel(*kept.c.level, {false, true});
        EXPECT_EQ(s.rooms_lit, 1);
        ASSERT_LT(free.FloorWord(2, 3, 4), 28 << 8);
        EXPECT_EQ(kept.FloorWord(2, 3, 4), 28 << 8);
        for (int i = 0; i < free.room(1).num_vertices; ++i)
            EXPECT_EQ(free.room(1).vertices8[std::size_t(i)].lighting, kept.room(1).vertices8[std::size_t(i)].lighting);
    }
}

// The items file's lights kept to their rooms reach the build's rooms: bit i for light i of the
// block, set again by every file read.
TEST(Lighting, TheItemsFileNamesTheLightsKeptToTheirRooms) {
    RoomsWithDoorway d(kKindTr2);
    LevelObjects objects;
    objects.kind = kKindTr2;
    for (int i = 0; i < 3; ++i) {
        LevelObject l;
        l.kind = ObjectKind::Light;
        l.room = 2;
        l.x = 2048 + 1024 * i;
        l.z = 2048;
        l.y = -1024;
        l.light = NewLightTail(kKindTr2, 8191, 2048);
        l.own_room = i != 1;
        objects.objects.push_back(l);
    }
    d.room(1).own_room_lights = 0x7FFF;
    ASSERT_EQ(ApplyItemsFile(WriteItemsFile(objects, *d.c.project, kKindTr2, "k.itm"), "k.itm", *d.c.level), kItemsDone);
    EXPECT_EQ(d.room(2).num_lights, 3);
    EXPECT_EQ(d.room(2).own_room_lights, 0b101);
    EXPECT_EQ(d.room(1).own_room_lights, 0);  // its block holds no light kept to it
}

// Tomb Raider 3 measures a quarter of the distance against a light's fade (as the game lights
// items): a record's fade of 1024 reaches 4096 there and 1024 in the other kinds; a new light
// reaches four blocks in every kind.
TEST(Lighting, ATombRaider3FadeReachesFourTimesAsFar) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        DarkRoom d(kind);
        AddRecord(d.room(), kind, d.X(1), DarkRoom::kFloorY - 512, d.Z(4), PointTail(kind, 8191, 1024));
        ASSERT_TRUE(LightRoom(d.room(), kind));
        // Grid line 4 lies three blocks from the light along the floor (and half a block below it).
        if (kind == kKindTr3) EXPECT_LT(d.Word(4, 4), 28 << 8);
        else EXPECT_EQ(d.Word(4, 4), 28 << 8);
        EXPECT_LT(d.Word(1, 4), 28 << 8);
        LightValues v;
        v.fade = 1024;
        EXPECT_EQ(LightReach(v, kind), kind == kKindTr3 ? 4096 : 1024);
        EXPECT_EQ(FadeForReach(kind, 4096), kind == kKindTr3 ? 1024u : 4096u);
        v.sun = true;
        EXPECT_EQ(LightReach(v, kind), 0);
    }
}

// Ambient occlusion darkens a floor corner against two walls more than the floor beside one wall,
// and that more than the open middle, lit or not; at 0 a room builds byte for byte as without it.
TEST(Lighting, OcclusionDarkensClosedCornersAndIsOffAtZero) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        for (bool with_light : {false, true}) {
            DarkRoom plain(kind), zero(kind), occluded(kind);
            for (DarkRoom* d : {&plain, &zero, &occluded})
                if (with_light) AddLight(d->room(), kind, d->X(4), DarkRoom::kMidY, d->Z(4), 8191, 8192);
            LightLevel(*plain.c.level);
            LightLevel(*zero.c.level, {false, false, 0.0});
            EXPECT_EQ(std::memcmp(plain.room().vertices12.data(), zero.room().vertices12.data(),
                                  sizeof(TrVertex12) * plain.room().num_vertices),
                      0);
            EXPECT_EQ(std::memcmp(plain.room().vertices8.data(), zero.room().vertices8.data(),
                                  sizeof(TrVertex8) * plain.room().num_vertices),
                      0);
            const LightingSummary s = LightLevel(*occluded.c.level, {false, false, 1.0});
            EXPECT_EQ(s.rooms_lit, 1);
            // The floor runs over grid lines 1..7 inside the solid ring.
            const int corner = occluded.Word(1, 1), edge = occluded.Word(1, 4), middle = occluded.Word(4, 4);
            EXPECT_GT(corner, edge);  // larger is darker
            EXPECT_GT(edge, middle);
            EXPECT_GE(middle, plain.Word(4, 4));
            EXPECT_GT(corner, plain.Word(1, 1));
        }
    }
}

// A table of small rooms, per kind: the corner near a light is brighter than the far side, two
// lights light more than one, and every value stays within the kind's range.
TEST(Lighting, VerticesBrightenTowardTheLights) {
    struct Case {
        const char* name;
        bool second_light;
    };
    const Case cases[] = {{"one light in a corner", false}, {"two lights in opposite corners", true}};
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) {
        for (const Case& cs : cases) {
            SCOPED_TRACE(std::string(cs.name) + ", kind " + std::to_string(kind));
            DarkRoom d(kind);
            const int dark = 28 << 8;
            ASSERT_EQ(d.Word(2, 2), dark);
            AddLight(d.room(), kind, d.X(1.5), DarkRoom::kMidY, d.Z(1.5), 8191, 4096);
            if (cs.second_light) AddLight(d.room(), kind, d.X(6.5), DarkRoom::kMidY, d.Z(6.5), 8191, 4096);
            ASSERT_TRUE(LightRoom(d.room(), kind));
            const int near = d.Word(2, 2), middle = d.Word(4, 4), far = d.Word(7, 7);
            EXPECT_LT(near, dark);
            EXPECT_LE(near, middle);  // larger is darker
            if (cs.second_light) {
                EXPECT_LT(far, dark);
            } else {
                EXPECT_LT(middle, far);
                EXPECT_EQ(far, dark);  // beyond the fade nothing changes
            }
            for (int i = 0; i < d.room().num_vertices; ++i) {
                const TrVertex12& v = d.room().vertices12[std::size_t(i)];
                EXPECT_GE(v.lighting, 0);
                EXPECT_LE(v.lighting, kDarkestVertex);
                EXPECT_EQ(v.lighting, d.room().vertices8[std::size_t(i)].lighting);
                if (kind == kKindTr2) {
                    EXPECT_EQ(v.lighting2, uint16_t(v.lighting));
                }
                if (kind == kKindTr3) {
                    EXPECT_LT(v.lighting2, 0x8000);
                }
            }
        }
    }
}

TEST(Lighting, AWallFacingTheLightIsLit) {
    DarkRoom d(kKindTr1);
    AddLight(d.room(), kKindTr1, d.X(1.5), DarkRoom::kMidY, d.Z(4), 8191, 8192);
    ASSERT_TRUE(LightRoom(d.room(), kKindTr1));
    // The inner face of the outer ring's wall at column 1's edge faces the light.
    const TrRoom& r = d.room();
    int wall_near = -1;
    for (int i = 0; i < r.num_vertices; ++i) {
        const TrVertex8& v = r.vertices8[std::size_t(i)];
        if (v.x == 1024 && v.z == 4 * 1024 && v.y == -1025) wall_near = int(v.lighting);
    }
    ASSERT_GE(wall_near, 0);
    EXPECT_LT(wall_near, 28 << 8);
}

TEST(Lighting, AWallHidesTheLightOnlyWithShadows) {
    for (bool shadows : {false, true}) {
        SCOPED_TRACE(shadows ? "shadows" : "no shadows");
        // A wall of sectors at column 4: the light at column 3, the floor beyond it at column 5.
        DarkRoom d(kKindTr2, 4);
        AddLight(d.room(), kKindTr2, d.X(2.5), DarkRoom::kMidY, d.Z(4), 8191, 6144);
        ASSERT_TRUE(LightRoom(d.room(), kKindTr2, {shadows}));
        const int hidden = d.Word(5, 4), open = d.Word(2, 4);
        EXPECT_LT(open, 28 << 8);
        if (shadows) {
            EXPECT_EQ(hidden, 28 << 8);
        } else {
            EXPECT_LT(hidden, 28 << 8);
        }
    }
}

// A light far outside its room with a huge fade (as a hand-made items file may hold) gives values
// within the kind's range, and its shadow rays stop where they leave the room.
TEST(Lighting, ALightFarOutsideItsRoomKeepsValuesInRange) {
    DarkRoom d(kKindTr1);
    AddLight(d.room(), kKindTr1, 2000000000, -1536, 2000000000, 8191, 4000000000u);
    ASSERT_TRUE(LightRoom(d.room(), kKindTr1, {true}));
    for (int i = 0; i < d.room().num_vertices; ++i) {
        EXPECT_GE(d.room().vertices8[std::size_t(i)].lighting, 0);
        EXPECT_LE(d.room().vertices8[std::size_t(i)].lighting, kDarkestVertex);
    }
}

TEST(Lighting, TombRaider3LightsColourTheVertices) {
    DarkRoom d(kKindTr3);
    AddLight(d.room(), kKindTr3, d.X(1.5), DarkRoom::kMidY, d.Z(1.5), 8191, 4096, {255, 0, 0});
    ASSERT_TRUE(LightRoom(d.room(), kKindTr3));
    const uint16_t c = d.room().vertices12[std::size_t(d.FloorVertex(2, 2))].lighting2;
    const int red = c >> 10 & 31, green = c >> 5 & 31, blue = c & 31;
    EXPECT_GT(red, green);
    EXPECT_EQ(green, blue);
    EXPECT_EQ(green, 31 - 28);  // the flat light alone
}

TEST(Lighting, ARoomWithoutLightsKeepsItsBytes) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        DarkRoom d(kind);
        auto before = std::make_unique<TrRoom>(d.room());
        EXPECT_FALSE(LightRoom(d.room(), kind, {true}));
        EXPECT_EQ(std::memcmp(before.get(), &d.room(), sizeof(TrRoom)), 0);
        // A light without fade lights nothing and leaves it too (dark lights: the next test).
        AddLight(d.room(), kind, d.X(1.5), DarkRoom::kMidY, d.Z(1.5), 8191, 0);
        *before = d.room();
        EXPECT_FALSE(LightRoom(d.room(), kind));
        EXPECT_EQ(std::memcmp(before.get(), &d.room(), sizeof(TrRoom)), 0);
        const LightingSummary s = LightLevel(*d.c.level);
        EXPECT_EQ(s.rooms_lit, 0);
    }
}

// Dark lights light nothing: an intensity above 8192 in Tomb Raider 1, UB and 2 (OpenLara passes
// them over), a negative 32-bit one in Tomb Raider 3 (the game subtracts it); neither does a Tomb
// Raider 3 sun, whose record holds a direction where a point light's intensity and fade lie.
TEST(Lighting, DarkLightsAndSunsLightNothing) {
    struct Case {
        const char* name;
        int kind;
        std::vector<uint8_t> tail;
        bool lights;
    };
    const Case cases[] = {
        {"Tomb Raider 1, intensity 0xE000", kKindTr1, Cat({B16(0xE000), B32(4096)}), false},
        {"Tomb Raider 1, intensity 8193", kKindTr1, Cat({B16(8193), B32(4096)}), false},
        {"Tomb Raider 1, intensity 8192", kKindTr1, Cat({B16(8192), B32(4096)}), true},
        {"Unfinished Business, intensity 0xFFFF", kKindTub, Cat({B16(0xFFFF), B32(4096)}), false},
        {"Tomb Raider 2, intensity 0x9000 twice", kKindTr2, Cat({B16(0x9000), B16(0x9000), B32(4096), B32(4096)}), false},
        {"Tomb Raider 2, intensity 4096 twice", kKindTr2, Cat({B16(4096), B16(4096), B32(4096), B32(4096)}), true},
        {"Tomb Raider 3, intensity -4096", kKindTr3, Cat({{255, 255, 255, 0}, B32(uint32_t(-4096)), B32(4096)}), false},
        {"Tomb Raider 3, intensity 0", kKindTr3, Cat({{255, 255, 255, 0}, B32(0), B32(4096)}), false},
        {"Tomb Raider 3, fade -1", kKindTr3, Cat({{255, 255, 255, 0}, B32(4096), B32(0xFFFFFFFF)}), false},
        // Direction (0x1000, -0x4000, 0x0800): read as a point light, intensity 0xC0001000, fade 0x800.
        {"Tomb Raider 3, a sun", kKindTr3, Cat({{255, 255, 255, 1}, B16(0x1000), B16(0xC000), B16(0x0800), {0, 0}}), false},
        {"Tomb Raider 3, intensity 4096", kKindTr3, Cat({{255, 255, 255, 0}, B32(4096), B32(4096)}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DarkRoom d(c.kind);
        AddRecord(d.room(), c.kind, d.X(1.5), DarkRoom::kMidY, d.Z(1.5), c.tail);
        auto before = std::make_unique<TrRoom>(d.room());
        EXPECT_EQ(LightsOfRoom(d.room(), c.kind).size(), c.lights ? 1u : 0u);
        EXPECT_EQ(LightRoom(d.room(), c.kind), c.lights);
        if (c.lights) EXPECT_LT(d.Word(2, 2), 28 << 8);
        else EXPECT_EQ(std::memcmp(before.get(), &d.room(), sizeof(TrRoom)), 0);
    }
}

// A Tomb Raider 3 point light's intensity is the 32 bits at 16..19, as the game reads them: with
// 2000 in the high half, a light of 4096 shines as strongly as a full light (8191), and brighter
// than the same light with 0 there.
TEST(Lighting, Tr3IntensityTakesItsHighHalf) {
    auto word = [](std::vector<uint8_t> intensity) {
        DarkRoom d(kKindTr3);
        AddRecord(d.room(), kKindTr3, d.X(1.5), DarkRoom::kMidY, d.Z(1.5),
                  Cat({{255, 255, 255, 0}, intensity, B32(4096)}));
        EXPECT_TRUE(LightRoom(d.room(), kKindTr3));
        return d.Word(2, 2);
    };
    const int half = word({0x00, 0x10, 0x00, 0x00});
    const int high = word({0x00, 0x10, 0xD0, 0x07});
    const int full = word({0xFF, 0x1F, 0x00, 0x00});
    EXPECT_EQ(high, full);
    EXPECT_GT(half, full);  // larger is darker
}

// A new light object of each kind lights as its bytes say, read here by hand: full intensity
// 8191, fade 4096 (1024 in Tomb Raider 3, which reaches 4 times its fade), halfway up its
// sector; the same bytes as a room's light record give the same light, reaching 4096.
TEST(Lighting, ALightObjectLightsAsItsBytesSay) {
    struct Case {
        int kind;
        std::vector<uint8_t> tail;
        double intensity;
    };
    const Case cases[] = {
        {kKindTr1, Cat({B16(8191), B32(4096)}), 1.0},
        {kKindTub, Cat({B16(8191), B32(4096)}), 1.0},
        {kKindTr2, Cat({B16(8191), B16(8191), B32(4096), B32(4096)}), 1.0},
        {kKindTr3, Cat({{255, 255, 255, 0}, B32(8191), B32(1024)}), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DarkRoom d(c.kind);
        LevelObjects objects;
        objects.kind = c.kind;
        const LevelObject o = ObjectOnSector(objects, *d.c.project, ObjectKind::Light, 1, 2, 3);
        EXPECT_EQ(std::vector<uint8_t>(o.light.begin(), o.light.begin() + std::ptrdiff_t(c.tail.size())), c.tail);
        // Sector (2, 3)'s centre, halfway between floor 0 and ceiling 3 blocks.
        EXPECT_EQ(o.x, 1536);
        EXPECT_EQ(o.z, 2560);
        EXPECT_EQ(o.y, -1536);
        const RoomOrigin origin = OriginOfRoom(d.c.project->room(1));
        for (const PointLight& l : {LightOfObject(o, c.kind, origin), [&] {
                 AddRecord(d.room(), c.kind, int32_t(origin.x + 1536), int32_t(origin.y - 1536),
                           int32_t(origin.z + 2560), c.tail);
                 const std::vector<PointLight> lights = LightsOfRoom(d.room(), c.kind);
                 EXPECT_EQ(lights.size(), 1u);
                 return lights.empty() ? PointLight{} : lights[0];
             }()}) {
            EXPECT_DOUBLE_EQ(l.x, double(d.room().x + 1536));
            EXPECT_DOUBLE_EQ(l.y, double(origin.y - 1536));
            EXPECT_DOUBLE_EQ(l.z, double(d.room().z + 2560));
            EXPECT_DOUBLE_EQ(l.intensity, c.intensity);
            EXPECT_DOUBLE_EQ(l.fade, 4096);
            EXPECT_DOUBLE_EQ(l.r + l.g + l.b, 3.0);
        }
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// The preview's lighting of a project room gives every vertex the value the build writes for it:
// six varied rooms with views between them, two lights in each, under every option.
TEST(Lighting, AProjectRoomLightsAsTheBuildLightsIt) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        for (const LightingOptions& options :
             {LightingOptions{false, false, 0.0}, LightingOptions{false, true, 0.0},
              LightingOptions{true, true, 0.0}, LightingOptions{true, true, 0.7}}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + (options.shadows ? " shadows" : "") +
                         (options.through_portals ? " portals" : "") + (options.occlusion > 0 ? " occlusion" : ""));
            CompiledProject c(kind);
            test::MakeVariedProject(*c.project);
            LevelObjects objects;
            objects.kind = kind;
            for (int n = 1; n <= c.project->room_count; ++n)
                for (int k = 0; k < 2; ++k) {
                    LevelObject l;
                    l.kind = ObjectKind::Light;
                    l.room = n;
                    l.x = (2 + 3 * k) * 1024 + 300;
                    l.z = (2 + 2 * k) * 1024 + 100;
                    l.y = -1024 - 512 * k;
                    l.light = NewLightTail(kind, 8191, FadeForReach(kind, 5000));
                    l.own_room = n % 2 == 1 && k == 1;
                    objects.objects.push_back(l);
                }
            c.Compile();
            NormalizeLevelTables(*c.level);
            ASSERT_EQ(ApplyItemsFile(WriteItemsFile(objects, *c.project, kind, "t.itm"), "t.itm", *c.level), kItemsDone);
            LightLevel(*c.level, options);
            for (int n = 1; n <= c.project->room_count; ++n) {
                const RoomVertexLights seen = ProjectRoomVertexLights(*c.project, objects, n, kind, options);
                ASSERT_TRUE(seen.compiled);
                const TrRoom& r = c.level->rooms[std::size_t(n - 1)];
                ASSERT_EQ(seen.at.size(), std::size_t(r.num_vertices));
                for (int i = 0; i < r.num_vertices; ++i) {
                    const TrVertex8& v = r.vertices8[std::size_t(i)];
                    const auto it = seen.at.find({int64_t(r.x) + v.x, v.y, int64_t(r.z) + v.z});
                    ASSERT_NE(it, seen.at.end());
                    EXPECT_EQ(it->second.word, v.lighting) << "room " << n << " vertex " << i;
                    if (kind == kKindTr3) EXPECT_EQ(it->second.colour15, r.vertices12[std::size_t(i)].lighting2);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vm
