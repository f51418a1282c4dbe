#pragma once
// The fixed floor-data table every level build starts from ("floor.dat"): the slope entries of
// each pair of floor and ceiling slope classes, at the positions SlopeIndexTable gives.
#include <cstdint>
#include <vector>

namespace vm {

// Floor-data function words.
constexpr uint16_t kFloorSlantFunction = 2;
constexpr uint16_t kCeilingSlantFunction = 3;
constexpr uint16_t kFloorDataEndBit = 0x8000;

struct SlopeSteps {
    int8_t x;  // clicks, low byte of the data word
    int8_t z;  // clicks, high byte
};

// The slant of a floor or ceiling of the given slope class (0..8), as the game reads it.
SlopeSteps FloorSlant(int slope_class);
SlopeSteps CeilingSlant(int slope_class);
inline uint16_t SlantWord(SlopeSteps s) { return uint16_t(uint8_t(s.x) | (uint16_t(uint8_t(s.z)) << 8)); }

// The whole table: word 0 is 0 ("no floor data"), then the entries; 289 words.
std::vector<uint16_t> MakeFloorTable();

}  // namespace vm
