#include "level/light_records.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "level/level.h"

namespace vm {
namespace {

// A record's tail (its bytes from offset 12 on), padded to the objects' 12 bytes.
using Tail = std::array<uint8_t, kMaxLightTailBytes>;

TEST(LightRecords, SizesAndOffsetsOfEachKind) {
    struct Row {
        int kind;
        int size, intensity_at, intensity_bytes, intensity2_at, fade_at, fade2_at, colour_at, type_at;
        SecondVertexLight second;
    };
    const Row rows[] = {
        {kKindTr1, 18, 12, 2, -1, 14, -1, -1, -1, SecondVertexLight::None},
        {kKindTub, 18, 12, 2, -1, 14, -1, -1, -1, SecondVertexLight::None},
        {kKindTr2, 24, 12, 2, 14, 16, 20, -1, -1, SecondVertexLight::SameAsFirst},
        {kKindTr3, 24, 16, 4, -1, 20, -1, 12, 15, SecondVertexLight::Colour15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const LightRecordLayout& k = LightRecordOf(r.kind);
        EXPECT_EQ(k.kind, r.kind);
        EXPECT_EQ(k.size, r.size);
        EXPECT_EQ(k.tail_bytes(), r.size - 12);
        EXPECT_EQ(k.intensity_at, r.intensity_at);
        EXPECT_EQ(k.intensity_bytes, r.intensity_bytes);
        EXPECT_EQ(k.intensity2_at, r.intensity2_at);
        EXPECT_EQ(k.fade_at, r.fade_at);
        EXPECT_EQ(k.fade2_at, r.fade2_at);
        EXPECT_EQ(k.colour_at, r.colour_at);
        EXPECT_EQ(k.type_at, r.type_at);
        EXPECT_EQ(k.vertex_second, r.second);
    }
}

// Reading records spelled out byte by byte (tail offsets: record offset - 12).
TEST(LightRecords, ReadsTheFieldsOfEachKind) {
    struct Case {
        const char* name;
        int kind;
        Tail tail;
        int64_t intensity, fade;
        std::array<uint8_t, 3> colour;
        bool sun;
        std::array<int16_t, 3> direction;
    };
    const Case cases[] = {
        {"TR1: int16 intensity, int32 fade", kKindTr1, {0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}, 0x1234, 0x89ABCDEF,
         {255, 255, 255}, false, {}},
        {"TR1: intensity unsigned", kKindTr1, {0x00, 0xE0, 0x00, 0x10, 0, 0}, 0xE000, 0x1000, {255, 255, 255}, false, {}},
        {"TR2: the first intensity and fade", kKindTr2, {0x02, 0x01, 0x99, 0x99, 0x06, 0x05, 0x04, 0x03, 0x88, 0x88, 0x88, 0x88},
         0x0102, 0x03040506, {255, 255, 255}, false, {}},
        {"TR3: colour, type 0, 32-bit intensity and fade", kKindTr3,
         {255, 129, 0, 0, 0x84, 0x1B, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00}, 7044, 2560, {255, 129, 0}, false, {}},
        // The second 16-bit word is the intensity's high half: 2000 there makes 2000 * 65536 + 4096.
        {"TR3: the high half counts", kKindTr3, {1, 2, 3, 0, 0x00, 0x10, 0xD0, 0x07, 0x00, 0x10, 0x00, 0x00},
         2000 * 65536 + 4096, 4096, {1, 2, 3}, false, {}},
        {"TR3: signed", kKindTr3, {9, 9, 9, 0, 0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -4096, -1, {9, 9, 9},
         false, {}},
        {"TR3: a sun's direction", kKindTr3, {10, 20, 30, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0x55, 0x55}, 0, 0,
         {10, 20, 30}, true, {0x1000, -0x4000, 0x0800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LightValues v = ReadLightTail(c.tail.data(), c.kind);
        EXPECT_EQ(v.intensity, c.intensity);
        EXPECT_EQ(v.fade, c.fade);
        EXPECT_EQ(v.colour, c.colour);
        EXPECT_EQ(v.sun, c.sun);
        EXPECT_EQ(v.direction, c.direction);
    }
}

TEST(LightRecords, WritesTheEditedFieldsInPlace) {
    struct Case {
        const char* name;
        int kind;
        Tail before;
        Tail after;  // after intensity 0x0102, fade 0x03040506, colour 7, 8, 9
        bool reach, colour;
    };
    const Case cases[] = {
        {"TR1", kKindTr1, {}, {0x02, 0x01, 0x06, 0x05, 0x04, 0x03}, true, false},
        {"TR2: both copies", kKindTr2, {}, {0x02, 0x01, 0x02, 0x01, 0x06, 0x05, 0x04, 0x03, 0x06, 0x05, 0x04, 0x03}, true,
         false},
        // The intensity's high half is cleared: 0..65535 is where every reader agrees.
        {"TR3: a point light", kKindTr3, {1, 1, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         {7, 8, 9, 0, 0x02, 0x01, 0x00, 0x00, 0x06, 0x05, 0x04, 0x03}, true, true},
        {"TR3: a sun keeps its direction", kKindTr3, {1, 1, 1, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0, 0},
         {7, 8, 9, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tail t = c.before;
        EXPECT_EQ(SetLightTailIntensity(t.data(), c.kind, 0x0102), c.reach);
        EXPECT_EQ(SetLightTailFade(t.data(), c.kind, 0x03040506), c.reach);
        EXPECT_EQ(SetLightTailColour(t.data(), c.kind, {7, 8, 9}), c.colour);
        EXPECT_EQ(t, c.after);
    }
}

TEST(LightRecords, NewLightsAreWhitePointLights) {
    EXPECT_EQ(NewLightTail(kKindTr1, 4096, 4096), (Tail{0x00, 0x10, 0x00, 0x10, 0, 0}));
    EXPECT_EQ(NewLightTail(kKindTr2, 4096, 4096), (Tail{0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0, 0, 0x00, 0x10, 0, 0}));
    EXPECT_EQ(NewLightTail(kKindTr3, 8191, 4096), (Tail{255, 255, 255, 0, 0xFF, 0x1F, 0, 0, 0x00, 0x10, 0, 0}));
}

TEST(LightRecords, ShareOfFullLight) {
    struct Case {
        const char* name;
        int kind;
        LightValues v;
        double share;
    };
    auto light = [](int64_t intensity, int64_t fade, bool sun = false) {
        LightValues v;
        v.intensity = intensity;
        v.fade = fade;
        v.sun = sun;
        return v;
    };
    const Case cases[] = {
        {"half", kKindTr1, light(4096, 1024), 4096.0 / 8191},
        {"8192 still lights", kKindTr2, light(8192, 1024), 1.0},
        {"a dark light above 8192", kKindTr2, light(8193, 1024), 0},
        {"a dark light 0xE000", kKindTub, light(0xE000, 1024), 0},
        {"no fade", kKindTr1, light(4096, 0), 0},
        {"TR3: past full is full", kKindTr3, light(2000 * 65536 + 4096, 1024), 1.0},
        {"TR3: a dark light below 0", kKindTr3, light(-4096, 1024), 0},
        {"TR3: a negative fade", kKindTr3, light(4096, -1), 0},
        {"TR3: a sun", kKindTr3, light(0, 0, true), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(LightShare(c.v, c.kind), c.share);
    }
}

TEST(LightRecords, SecondVertexLightWord) {
    EXPECT_EQ(SecondLightWord(kKindTr2, 0x1C00, 0x1234), 0x1C00);
    EXPECT_EQ(SecondLightWord(kKindTr2, -1, 0x1234), 0xFFFF);
    EXPECT_EQ(SecondLightWord(kKindTr3, 0x1C00, 0x1234), 0x1234);
    EXPECT_EQ(SecondLightWord(kKindTr1, 0x1C00, 0x1234), 0xFFFF);
}

TEST(LightRecords, RoomRecordsComeFromTheKindsTable) {
    auto room = std::make_unique<TrRoom>();
    EXPECT_EQ(RoomLightRecord(*room, kKindTr1, 3), room->lights18[3].data());
    EXPECT_EQ(RoomLightRecord(*room, kKindTub, 0), room->lights18[0].data());
    EXPECT_EQ(RoomLightRecord(*room, kKindTr2, 14), room->lights24[14].data());
    EXPECT_EQ(RoomLightRecord(*room, kKindTr3, 2), room->lights24[2].data());
    EXPECT_EQ(LightTail(room->lights24[2].data()), room->lights24[2].data() + 12);
}

}  // namespace
}  // namespace vm
