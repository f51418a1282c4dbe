#pragma once
// Checks that every cross-reference of a level points at something that exists: face and sprite
// vertices, portal and sector rooms, floor-data indices and the portal rooms in the lists they
// start, box indices, overlap lists, zones, and the rooms of items and cameras.
#include <cstddef>
#include <string>
#include <vector>

#include "level.h"

namespace vm {

struct LevelCheck {
    static constexpr std::size_t kKeep = 50;  // problems kept as text; the rest are only counted
    std::vector<std::string> problems;
    std::size_t total = 0;
    bool ok() const { return total == 0; }
};

// Checks the tables in the form the level's kind writes (vertices, boxes and items).
LevelCheck CheckLevel(const TrLevel& level);

}  // namespace vm
