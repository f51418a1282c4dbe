/*
 * Compares two level records through gtest expectations: raw bytes for the tables before and after
 * the 22-byte items, field by field for those items, and size plus content for the heap blocks.
 * The split relies on entities24 coming directly after entities22 in the struct.
 */
#pragma once
// Whether two level records hold the same bytes: every byte of the fixed tables (the items'
// padding aside, which no one reads) and the heap blocks.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "level/level.h"

namespace vm::test {

inline bool SameBlock(const HeapBlock& a, const HeapBlock& b) {
    // Two empty blocks are equal without calling memcmp, which needs valid pointers even for a
    // length of 0.
    return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

inline void ExpectSameLevelRecord(const TrLevel& a, const TrLevel& b) {
    // Converting to the base type first gives the address of the fixed tables, from which the
    // offsets below are counted.
    const auto* x = reinterpret_cast<const uint8_t*>(static_cast<const TrLevelTables*>(&a));
    const auto* y = reinterpret_cast<const uint8_t*>(static_cast<const TrLevelTables*>(&b));
    const std::size_t items = offsetof(TrLevelTables, entities22);
    const std::size_t after = offsetof(TrLevelTables, entities24);
    EXPECT_EQ(std::memcmp(x, y, items), 0) << "the tables before the items differ";
    for (int i = 0; i < kMaxEntities; ++i) {
        const TrEntity22& e = a.entities22[i];
        const TrEntity22& f = b.entities22[i];
        // Unused slots are compared too. The first difference leaves the function, so the later
        // checks do not run.
        ASSERT_TRUE(e.type == f.type && e.room == f.room && e.x == f.x && e.y == f.y && e.z == f.z &&
                    e.angle == f.angle && e.intensity == f.intensity && e.flags == f.flags)
            << "item " << i;
    }
    EXPECT_EQ(std::memcmp(x + after, y + after, sizeof(TrLevelTables) - after), 0) << "the tables from the items on differ";
    EXPECT_TRUE(SameBlock(a.textile8, b.textile8));
    EXPECT_TRUE(SameBlock(a.textile16, b.textile16));
    EXPECT_TRUE(SameBlock(a.samples, b.samples));
}

}  // namespace vm::test
