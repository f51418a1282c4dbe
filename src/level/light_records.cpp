#include "level/light_records.h"

#include <algorithm>
#include <cmath>

#include "level/level.h"
#include "project/binio.h"

namespace vm {
namespace {

using S = SecondVertexLight;
constexpr LightRecordLayout kLightLayouts[] = {
    // kind    size  inten. bytes inten.2 fade fade2 colour type  vertex second word
    {kKindTr1, 18, 12, 2, -1, 14, -1, -1, -1, S::None},
    {kKindTub, 18, 12, 2, -1, 14, -1, -1, -1, S::None},
    {kKindTr2, 24, 12, 2, 14, 16, 20, -1, -1, S::SameAsFirst},
    {kKindTr3, 24, 16, 4, -1, 20, -1, 12, 15, S::Colour15},
};
static_assert(kLightLayouts[0].size == std::tuple_size_v<TrLight18> && kLightLayouts[3].size == std::tuple_size_v<TrLight24>);
static_assert(kLightLayouts[2].size - kLightPlaceBytes <= kMaxLightTailBytes);

// A field of the tail at record offset `at`.
uint8_t* At(uint8_t* tail, int at) { return tail + (at - kLightPlaceBytes); }
const uint8_t* At(const uint8_t* tail, int at) { return tail + (at - kLightPlaceBytes); }

bool IsSun(const uint8_t* tail, const LightRecordLayout& k) {
    return k.type_at >= 0 && *At(tail, k.type_at) != kLightTypePoint;
}

}  // namespace

const LightRecordLayout& LightRecordOf(int kind) { return kLightLayouts[std::clamp(kind, kKindTr1, kKindTr3) - 1]; }

uint8_t* RoomLightRecord(TrRoom& room, int kind, int i) {
    const auto n = std::size_t(std::clamp(i, 0, kMaxRoomLights - 1));
    return LightRecordOf(kind).size == std::tuple_size_v<TrLight24> ? room.lights24[n].data() : room.lights18[n].data();
}

const uint8_t* RoomLightRecord(const TrRoom& room, int kind, int i) {
    return RoomLightRecord(const_cast<TrRoom&>(room), kind, i);
}

LightValues ReadLightTail(const uint8_t* tail, int kind) {
    const LightRecordLayout& k = LightRecordOf(kind);
    LightValues v;
    const bool wide = k.intensity_bytes == 4;
    v.intensity = wide ? int64_t(int32_t(LoadU32(At(tail, k.intensity_at)))) : int64_t(LoadU16(At(tail, k.intensity_at)));
    const uint32_t fade = LoadU32(At(tail, k.fade_at));
    v.fade = wide ? int64_t(int32_t(fade)) : int64_t(fade);
    if (k.colour_at >= 0)
        for (int c = 0; c < 3; ++c) v.colour[std::size_t(c)] = *At(tail, k.colour_at + c);
    v.sun = IsSun(tail, k);
    if (v.sun) {
        v.intensity = v.fade = 0;
        for (int c = 0; c < 3; ++c) v.direction[std::size_t(c)] = int16_t(LoadU16(At(tail, k.intensity_at + 2 * c)));
    }
    return v;
}

double LightReach(const LightValues& light, int kind) {
    if (light.sun || light.fade < 1) return 0;
    return double(light.fade) * (kind == kKindTr3 ? 4.0 : 1.0);
}

uint32_t FadeForReach(int kind, double reach) {
    const double fade = std::round(std::max(0.0, reach) / (kind == kKindTr3 ? 4.0 : 1.0));
    return fade >= 4294967295.0 ? 0xFFFFFFFFu : uint32_t(fade);
}

double LightShare(const LightValues& light, int kind) {
    if (light.sun || light.fade < 1 || light.intensity < 1) return 0;
    if (LightRecordOf(kind).intensity_bytes == 2 && light.intensity > kDarkLightAbove) return 0;
    return std::min(1.0, double(light.intensity) / kFullLightIntensity);
}

bool SetLightTailIntensity(uint8_t* tail, int kind, int64_t intensity) {
    const LightRecordLayout& k = LightRecordOf(kind);
    if (IsSun(tail, k)) return false;
    if (k.intensity_bytes == 4) StoreU32(At(tail, k.intensity_at), uint32_t(intensity));
    else StoreU16(At(tail, k.intensity_at), uint16_t(intensity));
    if (k.intensity2_at >= 0) StoreU16(At(tail, k.intensity2_at), uint16_t(intensity));
    return true;
}

bool SetLightTailFade(uint8_t* tail, int kind, uint32_t fade) {
    const LightRecordLayout& k = LightRecordOf(kind);
    if (IsSun(tail, k)) return false;
    StoreU32(At(tail, k.fade_at), fade);
    if (k.fade2_at >= 0) StoreU32(At(tail, k.fade2_at), fade);
    return true;
}

bool SetLightTailColour(uint8_t* tail, int kind, const std::array<uint8_t, 3>& colour) {
    const LightRecordLayout& k = LightRecordOf(kind);
    if (k.colour_at < 0) return false;
    for (int c = 0; c < 3; ++c) *At(tail, k.colour_at + c) = colour[std::size_t(c)];
    return true;
}

std::array<uint8_t, kMaxLightTailBytes> NewLightTail(int kind, uint16_t intensity, uint32_t fade) {
    std::array<uint8_t, kMaxLightTailBytes> tail{};
    const LightRecordLayout& k = LightRecordOf(kind);
    if (k.type_at >= 0) *At(tail.data(), k.type_at) = kLightTypePoint;  // as the games' own lights
    SetLightTailColour(tail.data(), kind, {255, 255, 255});
    SetLightTailIntensity(tail.data(), kind, intensity);
    SetLightTailFade(tail.data(), kind, fade);
    return tail;
}

uint16_t SecondLightWord(int kind, int16_t lighting, uint16_t colour15) {
    switch (LightRecordOf(kind).vertex_second) {
        case S::SameAsFirst: return uint16_t(lighting);
        case S::Colour15: return colour15;
        case S::None: break;
    }
    return 0xFFFF;
}

}  // namespace vm
