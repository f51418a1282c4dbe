#include "compile/lighting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "compile/floor_boxes.h"
#include "project/binio.h"
#include "support/build_fixture.h"

namespace vm {
namespace {

using test::CompiledProject;
using test::MakeBuildRoom;
using test::Tr;

// A light record of the level's kind at absolute (x, y, z).
void AddLight(TrRoom& room, int kind, int32_t x, int32_t y, int32_t z, uint16_t intensity, uint32_t fade,
              std::array<uint8_t, 3> colour = {255, 255, 255}) {
    uint8_t* rec = WideObjectRecords(kind) ? room.lights24[room.num_lights].data() : room.lights18[room.num_lights].data();
    std::memset(rec, 0, WideObjectRecords(kind) ? 24 : 18);
    StoreU32(rec, uint32_t(x));
    StoreU32(rec + 4, uint32_t(y));
    StoreU32(rec + 8, uint32_t(z));
    if (kind == kKindTr3) {
        rec[12] = colour[0], rec[13] = colour[1], rec[14] = colour[2], rec[15] = 0;  // type byte as the games' own
        StoreU32(rec + 16, intensity);
        StoreU32(rec + 20, fade);
    } else if (kind == kKindTr2) {
        StoreU16(rec + 12, intensity), StoreU16(rec + 14, intensity);
        StoreU32(rec + 16, fade), StoreU32(rec + 20, fade);
    } else {
        StoreU16(rec + 12, intensity);
        StoreU32(rec + 14, fade);
    }
    ++room.num_lights;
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
        // Lights that light nothing (no fade, a dark light) leave it too.
        AddLight(d.room(), kind, d.X(1.5), DarkRoom::kMidY, d.Z(1.5), 8191, 0);
        *before = d.room();
        EXPECT_FALSE(LightRoom(d.room(), kind));
        EXPECT_EQ(std::memcmp(before.get(), &d.room(), sizeof(TrRoom)), 0);
        const LightingSummary s = LightLevel(*d.c.level);
        EXPECT_EQ(s.rooms_lit, 0);
    }
}

TEST(Lighting, ALightObjectLightsAsItsRecord) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        DarkRoom d(kind);
        LevelObjects objects;
        objects.kind = kind;
        LevelObject o = ObjectOnSector(objects, *d.c.project, ObjectKind::Light, 1, 2, 3);
        const RoomOrigin origin = OriginOfRoom(d.c.project->room(1));
        const PointLight from_object = LightOfObject(o, kind, origin);
        uint8_t* rec = WideObjectRecords(kind) ? d.room().lights24[0].data() : d.room().lights18[0].data();
        StoreU32(rec, uint32_t(origin.x + o.x));
        StoreU32(rec + 4, uint32_t(origin.y + o.y));
        StoreU32(rec + 8, uint32_t(origin.z + o.z));
        std::memcpy(rec + 12, o.light.data(), WideObjectRecords(kind) ? 12 : 6);
        d.room().num_lights = 1;
        const std::vector<PointLight> from_record = LightsOfRoom(d.room(), kind);
        ASSERT_EQ(from_record.size(), 1u);
        EXPECT_DOUBLE_EQ(from_record[0].x, from_object.x);
        EXPECT_DOUBLE_EQ(from_record[0].y, from_object.y);
        EXPECT_DOUBLE_EQ(from_record[0].z, from_object.z);
        EXPECT_DOUBLE_EQ(from_record[0].intensity, from_object.intensity);
        EXPECT_DOUBLE_EQ(from_record[0].fade, from_object.fade);
        EXPECT_GT(from_object.intensity, 0);
        EXPECT_GT(from_object.fade, 0);
        // Halfway between floor and ceiling of its sector.
        EXPECT_EQ(o.y, -1536);
    }
}

}  // namespace
}  // namespace vm
