// The floor-data walk: where each entry ends, as the games step over it, and what it reports of an
// entry it cannot read (unknown function, words running out) — the one treatment every reader of a
// list shares.
#include <gtest/gtest.h>

#include <vector>

#include "level/floor_data.h"
#include "level/level.h"

namespace vm {
namespace {

using Words = std::vector<uint16_t>;

TEST(FloorWalk, EntriesEndWhereTheGamesStepOverThem) {
    struct Case {
        const char* name;
        Words words;
        std::vector<uint32_t> sizes;  // of the entries, in order
        bool readable;
        FloorEntryStatus last;  // status of the last entry
        uint32_t end;
    };
    const Case cases[] = {
        {"portal", {0x8001, 0x0003}, {2}, true, FloorEntryStatus::kRead, 2},
        {"slopes, kill, trigger", {0x0002, 0x0010, 0x0003, 0x0101, 0x0005, 0x8004, 0x3E00, 0x8001}, {2, 2, 1, 3}, true,
         FloorEntryStatus::kRead, 8},
        {"switch: item word, then actions", {0x8204, 0x3E00, 0x0009, 0x0001, 0x8002}, {5}, true, FloorEntryStatus::kRead, 5},
        // The item word's other bits are not read: its end bit does not end the actions.
        {"switch item word with the end bit", {0x8204, 0x3E00, 0x8009, 0x8001}, {4}, true, FloorEntryStatus::kRead, 4},
        // A camera action's second word carries the end bit; the action word's own is not read.
        {"camera action", {0x8004, 0x3E00, 0x8400, 0x0105, 0x8002}, {5}, true, FloorEntryStatus::kRead, 5},
        {"climb, monkey, minecart, triangle", {0x0006, 0x0013, 0x0014, 0x8007, 0x1234}, {1, 1, 1, 2}, true,
         FloorEntryStatus::kRead, 5},
        {"unknown function", {0x0002, 0x0010, 0x001F, 0x0000, 0x8001, 0x0000}, {2, 4}, false,
         FloorEntryStatus::kUnknownFunction, 6},
        {"function 0", {0x8000}, {1}, false, FloorEntryStatus::kUnknownFunction, 1},
        {"no end bit before the words end", {0x0002, 0x0010}, {2, 0}, false, FloorEntryStatus::kPastWords, 2},
        {"a slope cut short", {0x0002, 0x0010, 0x8003}, {2, 1}, false, FloorEntryStatus::kPastWords, 3},
        {"a trigger cut short", {0x8004, 0x3E00, 0x0001}, {3}, false, FloorEntryStatus::kPastWords, 3},
        {"a camera action cut short", {0x8004, 0x3E00, 0x0400}, {3}, false, FloorEntryStatus::kPastWords, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FloorList list = WalkFloorList(c.words, 0);
        ASSERT_EQ(list.entries.size(), c.sizes.size());
        for (std::size_t i = 0; i < c.sizes.size(); ++i) EXPECT_EQ(list.entries[i].size, c.sizes[i]) << i;
        EXPECT_EQ(list.readable, c.readable);
        EXPECT_EQ(list.entries.back().status, c.last);
        EXPECT_EQ(list.end, c.end);
        EXPECT_EQ(list.unread() != nullptr, !c.readable);
        // An entry not read takes every word from its function word to the end: what it may hold.
        if (!c.readable) EXPECT_EQ(list.unread()->end(), c.words.size());
    }
}

TEST(FloorWalk, AListStartsAnywhereAndStopsAtItsEndBit) {
    const Words words = {0x7777, 0x0002, 0x0010, 0x8005, 0x8001, 0x0002};
    const FloorList list = WalkFloorList(words, 1);
    ASSERT_TRUE(list.readable);
    EXPECT_EQ(list.start, 1u);
    EXPECT_EQ(list.end, 4u);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[1].function, kFloorKill);
    EXPECT_TRUE(list.entries[1].last);
    Words copy;
    AppendFloorEntries(words, list, copy);
    EXPECT_EQ(copy, (Words{0x0002, 0x0010, 0x0005}));  // end bits of function words cleared

    const FloorList past = WalkFloorList(words, 6);
    EXPECT_FALSE(past.readable);
    EXPECT_EQ(past.unread()->status, FloorEntryStatus::kPastWords);
    EXPECT_EQ(past.size(), 0u);
}

TEST(FloorWalk, TriggerWordsAndTheNumbersTheyName) {
    // Switch on item 10, activate item 3, camera 2 with its word, look at item 5, end level.
    const Words words = {0x0002, 0x0010, 0x8204, 0x3F05, 0x0009, 0x0002, 0x0401, 0x0105, 0x1804, 0x9C00};
    const FloorList list = WalkFloorList(words, 0);
    ASSERT_TRUE(list.readable);
    const FloorEntry& trigger = list.entries[1];
    const TriggerEntryWords t = ReadTriggerEntry(words, trigger);
    EXPECT_EQ(t.setup, 3u);
    ASSERT_TRUE(t.item_word);
    EXPECT_EQ(*t.item_word, 4u);
    ASSERT_EQ(t.actions.size(), 4u);
    EXPECT_EQ(t.actions[1].action, kActionCamera);
    EXPECT_EQ(t.actions[1].camera_word, 7u);
    EXPECT_EQ(t.actions[3].action, kActionEndLevel);
    EXPECT_TRUE(t.complete);
    const std::vector<FloorReference> refs = TriggerReferences(words, trigger);
    ASSERT_EQ(refs.size(), 4u);
    const std::pair<uint32_t, int> want[] = {{4, 9}, {5, 2}, {6, 1}, {8, 4}};
    for (std::size_t i = 0; i < refs.size(); ++i) {
        EXPECT_EQ(refs[i].at, want[i].first) << i;
        EXPECT_EQ(refs[i].number, want[i].second) << i;
        EXPECT_EQ(refs[i].camera, i == 2) << i;
    }
}

TEST(FloorWalk, FunctionsByKind) {
    EXPECT_TRUE(FloorFunctionInKind(kFloorTrigger, kKindTr1));
    EXPECT_FALSE(FloorFunctionInKind(kFloorClimb, kKindTub));
    EXPECT_TRUE(FloorFunctionInKind(kFloorClimb, kKindTr2));
    EXPECT_FALSE(FloorFunctionInKind(kFloorFirstTriangle, kKindTr2));
    EXPECT_TRUE(FloorFunctionInKind(kFloorMinecartRight, kKindTr3));
    EXPECT_FALSE(FloorFunctionInKind(22, kKindTr3));
    EXPECT_FALSE(FloorFunctionInKind(0, kKindTr3));
}

// Entries put where the games read them: floor shape, ceiling shape, portal, kill, climb, monkey,
// minecart left and right, triggers; entries of one place keep their order (a second one-word entry
// of a kind joins the first), the end bit goes on the last; an entry that cannot be read stays,
// with the rest, at the end as it was.
TEST(FloorWalk, EntriesInTheOrderTheGamesReadThem) {
    struct Case {
        const char* name;
        Words in, out;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"already in order", {0x0002, 0x0020, 0x0001, 0x0003, 0x0005, 0x8004, 0x3E00, 0x8001},
         {0x0002, 0x0020, 0x0001, 0x0003, 0x0005, 0x8004, 0x3E00, 0x8001}},
        {"climb before kill", {0x0106, 0x8005}, {0x0005, 0x8106}},
        {"trigger first", {0x8004, 0x3E00, 0x8001, 0x0013, 0x0106, 0x0014, 0x0015, 0x0005},
         {0x0005, 0x0106, 0x0013, 0x0014, 0x0015, 0x8004, 0x3E00, 0x8001}},
        {"portal after a kill, ceiling triangle before the floor's", {0x0005, 0x0009, 0x1234, 0x0001, 0x0002, 0x000B, 0x8000},
         {0x000B, 0x8000, 0x0009, 0x1234, 0x0001, 0x0002, 0x8005}},
        {"two triggers keep their order", {0x0004, 0x3E00, 0x8001, 0x0004, 0x3E00, 0x9C00, 0x8005},
         {0x0005, 0x0004, 0x3E00, 0x8001, 0x8004, 0x3E00, 0x9C00}},
        {"a camera action's second word ends the trigger", {0x0004, 0x3E00, 0x0400, 0x8105, 0x0106},
         {0x0106, 0x8004, 0x3E00, 0x0400, 0x8105}},
        {"a second kill, climb or monkey joins the first", {0x0106, 0x0005, 0x0013, 0x0806, 0x0005, 0x8013},
         {0x0005, 0x0906, 0x8013}},
        {"an entry no game reads stays at the end", {0x0004, 0x3E00, 0x8001, 0x0005, 0x001F, 0x0106, 0x8005},
         {0x0005, 0x0004, 0x3E00, 0x8001, 0x001F, 0x0106, 0x8005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InReadOrder(c.in), c.out);
    }
}

}  // namespace
}  // namespace vm
