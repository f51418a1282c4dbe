#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "project/binio.h"
#include "script/commands.h"
#include "support/small_level.h"
#include "support/temp_dir.h"

namespace vm::script {
namespace {

using test::kSmallFloorData;
using test::MakeSmallLevel;
using test::SameTables;
using test::SmallFloor;
using test::SmallRoomX;
using test::SmallRoomZ;
using test::Snapshot;
using Words = std::vector<uint16_t>;

// Room, x and z count from 1, as in the scripts. The result is dereferenced unchecked, so callers
// have to name a sector the level has.
TrSector& SectorOf(TrLevel& lv, int r, int x, int z) { return *FindLevelSector(lv, r, x, z); }

// The list a sector got last: from its index to the table's end.
Words NewList(TrLevel& lv, int r, int x, int z) {
    // This works while the sector's list is the last one in the table. Once another list has been
    // appended, the result would run on into it.
    const uint16_t at = SectorOf(lv, r, x, z).floor_data_index;
    return Words(lv.floor_data.begin() + at, lv.floor_data.begin() + lv.num_floor_data);
}

// Ends each line with CR LF, the last one too, so a test's line numbers match the positions in its
// list.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

TEST(ScriptRun, LinesAreCountedWithCommentsAndBlanks) {
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    const std::string text = Lines({"; header", "", "   ; indented comment", "Kill_Lara(1,1,1)", "  FOO (1)  ", "Kill_Lara(1,2,2)"});
    EXPECT_EQ(RunScriptText(text, *lv, st), -1);
    EXPECT_EQ(st.line_counter, 5);
    // The message quotes the line with its outer blanks removed but keeps the space before the
    // parenthesis and the letter case.
    EXPECT_EQ(st.error_text, "Invalid Command:->FOO (1)");
    EXPECT_EQ(ScriptErrorMessage(st), "Error at Line 5:Invalid Command:->FOO (1)");
    // What ran before the failing line stays; nothing after it runs.
    EXPECT_EQ(NewList(*lv, 1, 1, 1), Words{0x8005});
    // Index 0 means that the sector has no floor data list.
    EXPECT_EQ(SectorOf(*lv, 1, 2, 2).floor_data_index, 0);

    // A good run counts every line to the end and starts again from 0.
    EXPECT_EQ(RunScriptText(Lines({"", "Kill_Lara(1,2,2)", ";", ""}), *lv, st), 0);
    // The same state is used again: both the count and the error text of the failed run have to be
    // reset, otherwise this would read 9.
    EXPECT_EQ(st.line_counter, 4);
    EXPECT_EQ(st.error_text, "");
}

TEST(ScriptRun, ErrorsGiveTheirTextAndLine) {
    struct Case {
        std::string script;
        int line;
        std::string error;
    };
    // Which message appears depends on where the script stands. Outside a block, a misplaced
    // command asks for Start_Trigger; inside one, it asks for End(), even before a trigger type
    // was given. An unknown name is reported as invalid in either place. The texts are compared
    // letter by letter, so their spelling is part of what is expected.
    const Case cases[] = {
        // A line without parentheses has the empty name.
        {Lines({"End_Trigger"}), 1, "Missing Start_trigger commando:->End_Trigger"},
        {Lines({"Start_Trigger(1,1,1)", "End_Trigger"}), 2, "Missing End() command:->End_Trigger"},
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "End_Trigger"}), 3,
         "Missing End() command:->End_Trigger"},
        {Lines({"Start_Trigger(1,2"}), 1, "Missing Start_trigger commando:->Start_Trigger(1,2"},
        // Commands of the wrong group.
        {Lines({"Item(1)"}), 1, "Missing Start_trigger commando:->Item(1)"},
        {Lines({"Do_with_Activate(0,0,0)"}), 1, "Missing Start_trigger commando:->Do_with_Activate(0,0,0)"},
        {Lines({"Start_Trigger(1,1,1)", "Put_Item(1,1,1,0,0,0,0)"}), 2, "Missing End() command:->Put_Item(1,1,1,0,0,0,0)"},
        {Lines({"Start_Trigger(1,1,1)", "TrapDoor(0,0,0)", "TrapDoor(0,0,0)"}), 3, "Missing End() command:->TrapDoor(0,0,0)"},
        // Unknown names anywhere.
        {Lines({"Start_Trigger(1,1,1)", "Bar()"}), 2, "Invalid Command:->Bar()"},
        {Lines({"Start_Trigger(1,1,1)", "TrapDoor(0,0,0)", "Bar(2)"}), 3, "Invalid Command:->Bar(2)"},
        // Too few parameters: the text stands alone.
        {Lines({"Start_Trigger(1,2)"}), 1, "Not enough parameters:->"},
        {Lines({"Put_Item(1,1,1,0,5,0)"}), 1, "Not enough parameters:->"},
        {Lines({"Put_Alternate(1)"}), 1, "Not enough parameters:->"},
        {Lines({"Start_Trigger(1,1,1)", "If_Switch_is_ON_Do_with_Activate(1,2,3)"}), 2, "Not enough parameters:->"},
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Deactivate(1)"}), 2, "Not enough parameters:->"},
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Item()"}), 3, "Not enough parameters:->"},
        // Blocks that cannot make a floor-data list.
        {Lines({"Start_Trigger(1,1,1)", "End_Trigger()"}), 2, "End_Trigger() without a trigger type before it:->End_Trigger()"},
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "End()"}), 3, "End() without an action before it:->End()"},
        // Action operands have ten bits.
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Item(0)"}), 3, "Parameter out of range (1 to 1024):->Item(0)"},
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Effects(1024)"}), 3,
         "Parameter out of range (0 to 1023):->Effects(1024)"},
        {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Switch_camera(-1)"}), 3,
         "Parameter out of range (1 to 1024):->Switch_camera(-1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto lv = MakeSmallLevel(kKindTr2);
        auto before = Snapshot(*lv);
        ScriptState st;
        EXPECT_EQ(RunScriptText(c.script, *lv, st), -1);
        EXPECT_EQ(st.line_counter, c.line);
        EXPECT_EQ(st.error_text, c.error);
        // Holds for errors inside a block as well, because the words gathered so far have not
        // reached the level yet.
        EXPECT_TRUE(SameTables(*before, *lv));
    }
}

TEST(ScriptTriggers, BlockAppendsItsListToTheSector) {
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    const std::string block =
        Lines({"Start_Trigger(1,3,4)", "Do_with_Activate(62,0,0)", "Item(5)", "End()", "End_Trigger()"});
    ASSERT_EQ(RunScriptText(block, *lv, st), 0);
    // The list starts where the table used to end. Its words are the trigger header 0x0004 with
    // the end bit 0x8000, the setup word with mask 62 in the high byte, and item 5 stored as 4
    // with the end bit of the action list.
    EXPECT_EQ(SectorOf(*lv, 1, 3, 4).floor_data_index, kSmallFloorData);
    EXPECT_EQ(NewList(*lv, 1, 3, 4), (Words{0x8004, 0x3E00, 0x8004}));

    // A sector with a slope keeps it in front of the trigger; the old list stays where it was.
    SectorOf(*lv, 2, 1, 1).floor_data_index = 4;
    ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(2,1,1)", "Do_with_Activate(62,0,0)", "Item(5)", "End()",
                                   "End_Trigger()"}),
                            *lv, st),
              0);
    // The slope's header was 0x8002 as the last entry of its list. In the copy it is followed by a
    // trigger, so it loses the end bit and becomes 0x0002; with the bit left on, a reader would
    // stop before the new trigger.
    EXPECT_EQ(NewList(*lv, 2, 1, 1), (Words{0x0002, 0x0003, 0x8004, 0x3E00, 0x8004}));
    // The original words are left alone because another sector may use the same index.
    EXPECT_EQ(lv->floor_data[4], 0x8002);
}

TEST(ScriptTriggers, TriggerTypeHeaders) {
    struct Case {
        const char* line;
        Words header;
    };
    // The header holds the entry kind 4 in its low bits and the trigger type in its high byte. The
    // setup word holds the timer in its low byte, the mask in bits 8 to 14 and the once flag in
    // bit 15. For 0x1FE, 0x105 and 3 that gives 0x7E00 + 0x05 + 0x8000 = 0xFE05. Key, switch,
    // pickup and sector triggers add a word with the item number less one.
    const Case cases[] = {
        {"Do_with_Activate(62,0,0)", {0x0004, 0x3E00}},
        {"Do_with_Activate(0x1FE,0x105,3)", {0x0004, 0xFE05}},  // 7 mask bits, timer low byte, once bit 0
        {"Do_with_Deactivate(62,1)", {0x0904, 0xBE00}},
        {"If_Lara_on_ground_Do_with_Activate(1,2,0)", {0x0104, 0x0102}},
        {"If_Lara_on_ground_Do_with_Deactivate(3,0)", {0x0604, 0x0300}},
        {"TrapDoor(62,0x1FF,0)", {0x0804, 0x3EFF}},
        {"If_KeyLock_is_ON_Do_with_Activate(62,0,0,4)", {0x0304, 0x3E00, 3}},
        {"If_Switch_is_ON_Do_with_Activate(62,0,1,7)", {0x0204, 0xBE00, 6}},
        {"If_Item_is_picked_Up_Do_with_Activate(1,0,0,1)", {0x0404, 0x0100, 0}},
        {"If_Item_at_Sector_Do_with_Activate(1,0,0,2)", {0x0504, 0x0100, 1}},
        {"IF_Lara_in_Combat_Do_With_Activate(1,0,0)", {0x0704, 0x0100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lv = MakeSmallLevel(kKindTr2);
        ScriptState st;
        ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(1,1,1)", c.line, "Item(2)", "End()", "End_Trigger()"}), *lv, st), 0);
        Words expected = c.header;
        expected[0] |= 0x8000;  // the only header is the last one
        expected.push_back(0x8001);
        EXPECT_EQ(NewList(*lv, 1, 1, 1), expected);
    }

    // With two headers only the last one ends the sector's list.
    auto lv = MakeSmallLevel(kKindTr2);
    ScriptState st;
    ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(62,0,0)", "Item(1)", "End()",
                                   "TrapDoor(62,0,0)", "Item(2)", "End()", "End_Trigger()"}),
                            *lv, st),
              0);
    // The end bit has two uses here: on an item word it closes that trigger's actions, on a header
    // it closes the whole sector list. Both triggers close their actions with 0x8000, but of the
    // two headers the second alone carries the bit, 0x0804 becoming 0x8804.
    EXPECT_EQ(NewList(*lv, 1, 1, 1), (Words{0x0004, 0x3E00, 0x8000, 0x8804, 0x3E00, 0x8001}));
}

TEST(ScriptTriggers, ActionWords) {
    struct Case {
        const char* line;
        Words words;
    };
    // An action word is the action's number times 0x400 plus its operand. Items, cameras, secrets
    // and cutscenes are counted from 1 in scripts and from 0 in the level, so Look_at_item(4)
    // gives 6 * 0x400 + 3 = 0x1803. Flows, rooms, sound tracks and effects go in as written, which
    // is why Effects accepts 0 to 1023 and Item 1 to 1024. A camera takes a second word with the
    // timer in its low byte and flags above it.
    const Case cases[] = {
        {"Item(5)", {0x0004}},
        {"Switch_camera(2)", {0x0401, 0x0000}},
        {"Switch_camera(2,5,1,1)", {0x0401, 0x1105}},
        {"Switch_camera(2,5,0,1)", {0x0401, 0x0105}},
        {"Switch_camera(3,0x1FF,256,0)", {0x0402, 0x00FF}},  // low bytes only
        {"Underwater_Flow(3)", {0x0803}},
        {"Alternate_On()", {0x0C00}},
        {"Alternate_Room(2)", {0x1002}},
        {"Alternate_Off()", {0x1400}},
        {"Look_at_item(4)", {0x1803}},
        {"End_Level()", {0x1C00}},
        {"Play_sound_Track(7)", {0x2007}},
        {"Effects(1)", {0x2401}},
        {"Found_Secret(1)", {0x2800}},
        {"Play_cutscene(2)", {0x2C01}},
        {"Item(1024)", {0x03FF}},
        {"Effects(1023)", {0x27FF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lv = MakeSmallLevel(kKindTr1);
        ScriptState st;
        // Item(3) follows the tested action so that the end bit falls on the item and the action's
        // own words can be compared without it.
        ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", c.line, "Item(3)", "End()",
                                       "End_Trigger()"}),
                                *lv, st),
                  0);
        Words expected{0x8004, 0x0000};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        expected.push_back(0x8002);
        EXPECT_EQ(NewList(*lv, 1, 1, 1), expected);
    }
    // A camera action last in its list carries the end bit on its second word.
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Switch_camera(2)", "End()",
                                   "End_Trigger()"}),
                            *lv, st),
              0);
    // On the first word the bit would make a reader stop before the camera's second word and take
    // that word for the next header.
    EXPECT_EQ(NewList(*lv, 1, 1, 1), (Words{0x8004, 0x0000, 0x0401, 0x8000}));
}

TEST(ScriptTriggers, BlockCutOffByTheEndOfTheFileAddsNothing) {
    // The cuts fall after an action, after End() and right after Start_Trigger. The run still
    // counts as good, and since the list is attached by End_Trigger(), an open block leaves no
    // trace in the level.
    for (const std::string& text : {Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Item(1)"}),
                                    Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(0,0,0)", "Item(1)", "End()"}),
                                    Lines({"Start_Trigger(1,1,1)"})}) {
        SCOPED_TRACE(text);
        auto lv = MakeSmallLevel(kKindTr1);
        auto before = Snapshot(*lv);
        ScriptState st;
        EXPECT_EQ(RunScriptText(text, *lv, st), 0);
        EXPECT_TRUE(SameTables(*before, *lv));
    }
}

TEST(ScriptTriggers, KillLaraAndCopiesOfOldLists) {
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    ASSERT_EQ(RunScriptText(Lines({"Kill_Lara(1,2,2)"}), *lv, st), 0);
    EXPECT_EQ(NewList(*lv, 1, 2, 2), Words{0x8005});
    // The kill entry is one word: the copy in front of a later trigger takes that word alone.
    ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(1,2,2)", "TrapDoor(0,0,0)", "Item(1)", "End()", "End_Trigger()"}),
                            *lv, st),
              0);
    EXPECT_EQ(NewList(*lv, 1, 2, 2), (Words{0x0005, 0x8804, 0x0000, 0x8000}));
    // A second kill joins the first, before the trigger: the games read one kill, then the trigger.
    ASSERT_EQ(RunScriptText(Lines({"Kill_Lara(1,2,2)"}), *lv, st), 0);
    EXPECT_EQ(NewList(*lv, 1, 2, 2), (Words{0x0005, 0x8804, 0x0000, 0x8000}));
}

TEST(ScriptTriggers, CopyAndPasteShareOneListAndTheClipboardOutlivesARun) {
    auto lv = MakeSmallLevel(kKindTr3);
    ScriptState st;
    SectorOf(*lv, 1, 1, 1).floor_data_index = 4;  // a slope
    ASSERT_EQ(RunScriptText(Lines({"Start_Trigger(1,1,1)", "Do_with_Activate(62,0,0)", "Item(1)", "End()",
                                   "End_Trigger()", "Copy_Trigger(1,1,1)", "Paste_Trigger(2,4,5)"}),
                            *lv, st),
              0);
    const uint16_t shared = SectorOf(*lv, 1, 1, 1).floor_data_index;
    // Pasting hands over the index and copies no words, so both sectors now read the very same
    // list. That is also why a later command on one of them has to append a fresh copy instead of
    // editing in place.
    EXPECT_EQ(SectorOf(*lv, 2, 4, 5).floor_data_index, shared);
    EXPECT_EQ(lv->floor_data[shared], 0x0002);  // slope included
    EXPECT_EQ(st.trigger_clipboard, shared);

    ASSERT_EQ(RunScriptText(Lines({"Paste_Trigger(3,1,2)"}), *lv, st), 0);
    EXPECT_EQ(SectorOf(*lv, 3, 1, 2).floor_data_index, shared);

    ScriptState fresh;
    ASSERT_EQ(RunScriptText(Lines({"Paste_Trigger(3,1,2)"}), *lv, fresh), 0);
    // A new state has an empty clipboard, index 0. Pasting it takes away the list that the sector
    // got from the paste before.
    EXPECT_EQ(SectorOf(*lv, 3, 1, 2).floor_data_index, 0);
}

TEST(AttachTriggerList, CopiesEachKindOfEntryAndStopsAtTheEndBitOrTheTable) {
    auto lv = MakeSmallLevel(kKindTr2);
    // Slope; switch trigger with item word and a camera action whose second word ends the actions;
    // ceiling slope ending the list; then a word that is not part of the list.
    const Words old{0x0002, 0x0011, 0x0204, 0x3E00, 0x0005, 0x0401, 0x8003, 0x8003, 0x0022, 0x7777};
    std::copy(old.begin(), old.end(), lv->floor_data.begin() + lv->num_floor_data);
    SectorOf(*lv, 2, 3, 3).floor_data_index = uint16_t(lv->num_floor_data);
    lv->num_floor_data += uint32_t(old.size());
    const Words add{0x8005};
    ASSERT_EQ(AttachTriggerList(*lv, 2, 3, 3, add), AttachResult::kDone);
    // In the order the games read them: the slopes, the added kill, the trigger.
    EXPECT_EQ(NewList(*lv, 2, 3, 3),
              (Words{0x0002, 0x0011, 0x0003, 0x0022, 0x0005, 0x8204, 0x3E00, 0x0005, 0x0401, 0x8003}));

    // A list without an end bit before the table's end, or with a function no game reads, cannot
    // be copied: the attach refuses and changes nothing (nothing is read behind the table's end).
    lv->floor_data[lv->num_floor_data] = 0x0002;
    lv->floor_data[lv->num_floor_data + 1] = 0x0009;
    SectorOf(*lv, 2, 1, 1).floor_data_index = uint16_t(lv->num_floor_data);
    lv->num_floor_data += 2;
    lv->floor_data[lv->num_floor_data] = 0x8005;  // behind the table's end: would end the list
    auto before = Snapshot(*lv);
    EXPECT_EQ(AttachTriggerList(*lv, 2, 1, 1, add), AttachResult::kUnreadable);
    EXPECT_TRUE(SameTables(*before, *lv));
    const Words unknown{0x0002, 0x0009, 0x801F};
    std::copy(unknown.begin(), unknown.end(), lv->floor_data.begin() + lv->num_floor_data);
    SectorOf(*lv, 2, 1, 2).floor_data_index = uint16_t(lv->num_floor_data);
    lv->num_floor_data += uint32_t(unknown.size());
    before = Snapshot(*lv);
    EXPECT_EQ(AttachTriggerList(*lv, 2, 1, 2, add), AttachResult::kUnreadable);
    EXPECT_TRUE(SameTables(*before, *lv));
}

TEST(AttachTriggerList, RefusesBadSectorsAndAFullTableWithoutChangingAnything) {
    auto lv = MakeSmallLevel(kKindTr1);
    const Words add{0x8005};
    // The small level has rooms 1 to 3 with 4 x 5 sectors. Each row breaks one bound, once just
    // below it and once just above.
    const std::array<int, 3> bad[] = {{0, 1, 1}, {4, 1, 1}, {1, 0, 1}, {1, 5, 1}, {1, 1, 0}, {1, 1, 6}};
    for (auto [r, x, z] : bad)
        EXPECT_EQ(AttachTriggerList(*lv, r, x, z, add), AttachResult::kNoSuchSector);

    SectorOf(*lv, 1, 1, 1).floor_data_index = 4;  // two words to copy
    // Three words are free. Two copied words plus two new ones need four and are refused; two plus
    // one fill the table to its last word. The space for the copy has to be counted before
    // anything is written, or a refusal would leave half a list behind.
    lv->num_floor_data = kMaxFloorData - 3;
    auto before = Snapshot(*lv);
    const Words two{0x0004, 0x8000};
    EXPECT_EQ(AttachTriggerList(*lv, 1, 1, 1, two), AttachResult::kFloorDataFull);
    EXPECT_TRUE(SameTables(*before, *lv));
    EXPECT_EQ(AttachTriggerList(*lv, 1, 1, 1, add), AttachResult::kDone);
    EXPECT_EQ(lv->num_floor_data, uint32_t(kMaxFloorData));
}

TEST(ScriptCommands, PutItem) {
    struct Case {
        int kind;
        const char* line;
        int copies;
        int32_t dx, dz;  // from the sector's near corner
        int16_t angle, intensity;
        uint16_t flags;
    };
    // After the item type come the angle code, the position code and, optionally, flags, number of
    // copies and light value. The angle code counts quarter turns of 16384, so 2 wraps to -32768
    // in 16 bits. Position 0 is the sector's middle and 1 to 4 are the middles of its edges. Flags
    // land in the high byte, 31 giving 0x1F00, and so does the light value, whose default 16 gives
    // 0x10FF. Zero or negative copies add nothing and are no error.
    const Case cases[] = {
        {kKindTr1, "Put_Item(1,2,3,4,7,1,0)", 1, 512, 512, 16384, 0x10FF, 0},
        {kKindTr2, "Put_Item(1,2,3,4,7,2,1,31)", 1, 512, 1024, -32768, 0x10FF, 0x1F00},
        {kKindTr3, "Put_Item(1,2,3,4,7,3,2,1,3)", 3, 512, 0, -16384, 0x10FF, 0x0100},
        {kKindTub, "Put_Item(1,2,3,4,7,0,3,0,2,20)", 2, 0, 512, 0, 0x14FF, 0},
        {kKindTr1, "Put_Item(1,2,3,4,7,0,4,0,1,0)", 1, 1024, 512, 0, 0x00FF, 0},
        {kKindTr1, "Put_Item(1,2,3,4,7,0,9,0,0)", 0, 0, 0, 0, 0, 0},
        {kKindTr1, "Put_Item(1,2,3,4,7,0,9,0,-1)", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lv = MakeSmallLevel(c.kind);
        ScriptState st;
        ASSERT_EQ(RunScriptText(Lines({c.line}), *lv, st), 0);
        // The small level already has one entity, so the new ones start at index 1.
        ASSERT_EQ(lv->num_entities, uint32_t(1 + c.copies));
        for (int i = 1; i <= c.copies; ++i) {
            const TrEntity24& e = lv->entities24[i];
            EXPECT_EQ(e.type, 7);
            EXPECT_EQ(e.room, 0);
            // Column 2 starts (2 - 1) * 1024 from the room's origin, row 3 starts 2048 from it.
            EXPECT_EQ(e.x, SmallRoomX(1) + 1024 + c.dx);
            EXPECT_EQ(e.y, (SmallFloor(1, 2, 3) - 4) * 256);
            EXPECT_EQ(e.z, SmallRoomZ(1) + 2048 + c.dz);
            EXPECT_EQ(e.angle, c.angle);
            EXPECT_EQ(e.intensity, c.intensity);
            EXPECT_EQ(e.intensity2, c.kind >= kKindTr2 ? int16_t(0xFF0F) : 0);
            EXPECT_EQ(e.flags, c.flags);
            // The level keeps its entities in two record sizes side by side. Both have to be
            // filled, whatever the kind of level.
            EXPECT_EQ(lv->entities22[i].flags, c.flags);
            EXPECT_EQ(lv->entities22[i].intensity, c.intensity);
        }
    }
}

TEST(ScriptCommands, AddCameraAndPutAlternate) {
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    ASSERT_EQ(RunScriptText(Lines({"Add_Camera(2,2,3,4)", "Add_Camera(1,1,1,0,0x105)", "Put_Alternate(2,3)"}), *lv, st), 0);
    ASSERT_EQ(lv->num_cameras, 2u);
    const uint8_t* c = lv->cameras[0].data();
    // The camera stands in the middle of its sector: 2 * 1024 - 512 is the same as one whole
    // sector plus a half.
    EXPECT_EQ(int32_t(LoadU32(c)), SmallRoomX(2) + 2 * 1024 - 512);
    EXPECT_EQ(int32_t(LoadU32(c + 4)), (SmallFloor(2, 2, 3) - 4) * 256);
    EXPECT_EQ(int32_t(LoadU32(c + 8)), SmallRoomZ(2) + 3 * 1024 - 512);
    // Rooms count from 0 in the level, so script room 2 is stored as 1. The flags after it are
    // optional and default to 0; a given value is kept whole, not cut to its low byte.
    EXPECT_EQ(LoadU16(c + 12), 1);
    EXPECT_EQ(LoadU16(c + 14), 0);
    EXPECT_EQ(LoadU16(lv->cameras[1].data() + 14), 0x105);
    // Both rooms are linked to each other with one command, again counted from 0, and -1 marks a
    // room without an alternate.
    EXPECT_EQ(lv->rooms[1].alternate_room, 2);
    EXPECT_EQ(lv->rooms[2].alternate_room, 1);
    EXPECT_EQ(lv->rooms[0].alternate_room, -1);
}

TEST(ScriptCommands, PutStaticMesh) {
    for (int kind : {kKindTr1, kKindTr2}) {
        SCOPED_TRACE(kind);
        auto lv = MakeSmallLevel(kind);
        ScriptState st;
        ASSERT_EQ(RunScriptText(Lines({"Put_Static_Mesh(1,2,3,4,9,3)", "Put_Static_Mesh(1,2,3,0,10,1,4,7)"}), *lv, st), 0);
        const TrRoom& room = lv->rooms[0];
        ASSERT_EQ(room.num_room_statics, 2);
        // From kKindTr2 on the record is 20 bytes instead of 18. A second light word sits at
        // offset 16 and moves the mesh number from there to 18.
        const bool wide = kind >= kKindTr2;
        const uint8_t* m = wide ? room.room_statics20[0].data() : room.room_statics18[0].data();
        EXPECT_EQ(int32_t(LoadU32(m)), SmallRoomX(1) + 1024 + 512);
        EXPECT_EQ(int32_t(LoadU32(m + 4)), (SmallFloor(1, 2, 3) - 4) * 256);
        EXPECT_EQ(int32_t(LoadU32(m + 8)), SmallRoomZ(1) + 2048 + 512);
        EXPECT_EQ(LoadU16(m + 12), 49152);
        // Without a light value the room's own ambient is used. The second mesh gives 7 and gets
        // 0x0700 instead.
        EXPECT_EQ(LoadU16(m + 14), 0x1200);  // high byte of the room's ambient
        EXPECT_EQ(LoadU16(m + (wide ? 18 : 16)), 9);
        const uint8_t* n = wide ? room.room_statics20[1].data() : room.room_statics18[1].data();
        EXPECT_EQ(int32_t(LoadU32(n)), SmallRoomX(1) + 2048);  // position code 4: far x edge
        EXPECT_EQ(LoadU16(n + 14), 0x0700);
        if (wide) {
            EXPECT_EQ(LoadU16(n + 16), 0x0700);
        }
        EXPECT_EQ(LoadU16(n + (wide ? 18 : 16)), 10);
    }
}

TEST(ScriptCommands, PutSpotLight) {
    struct Case {
        int kind;
        const char* line;
        uint32_t intensity, fade;
    };
    // Stored intensity is (31 - light value) * 256, so larger values are darker. The default 16
    // gives 15 * 256, 40 is limited to 31 and gives 0, and -3 has no lower limit and gives 34 *
    // 256. The fade keeps its low byte, 0x107 becoming 7, and defaults to 4.
    const Case cases[] = {
        {kKindTr1, "Put_Spot_Light(2,2,3,4)", 15 * 256, 4 * 256},
        {kKindTub, "Put_Spot_Light(2,2,3,4,40)", 0, 4 * 256},  // light value 40 counts as 31
        {kKindTr1, "Put_Spot_Light(2,2,3,4,-3,0x107)", 34 * 256, 7 * 256},  // only the top is limited
        {kKindTr2, "Put_Spot_Light(2,2,3,4,10,0x105)", 21 * 256, 5 * 256},
        {kKindTr2, "Put_Spot_Light(2,2,3,4,40)", 0, 4 * 256},
        {kKindTr3, "Put_Spot_Light(2,2,3,4,40,8)", 0, 8 * 256},
        {kKindTr3, "Put_Spot_Light(2,2,3,4,0,8)", 31 * 256, 8 * 256},
        {kKindTr3, "Put_Spot_Light(2,2,3,4)", 15 * 256, 4 * 256},
        {kKindTr3, "Put_Spot_Light(2,2,3,4,-3,8)", 34 * 256, 8 * 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lv = MakeSmallLevel(c.kind);
        ScriptState st;
        ASSERT_EQ(RunScriptText(Lines({c.line}), *lv, st), 0);
        const TrRoom& room = lv->rooms[1];
        ASSERT_EQ(room.num_lights, 1);
        const uint8_t* l = c.kind >= kKindTr2 ? room.lights24[0].data() : room.lights18[0].data();
        EXPECT_EQ(int32_t(LoadU32(l)), SmallRoomX(2) + 1024 + 512);
        EXPECT_EQ(int32_t(LoadU32(l + 4)), (SmallFloor(2, 2, 3) - 4) * 256);
        EXPECT_EQ(int32_t(LoadU32(l + 8)), SmallRoomZ(2) + 2048 + 512);
        // The position is the same for each kind, but the fields behind it move. The first two
        // kinds have one 16-bit intensity and a fade at offset 14. kKindTr2 doubles both, with the
        // second fade left at 0. The last kind has three colour bytes, a type byte and then a
        // 32-bit intensity.
        switch (c.kind) {
            case kKindTr1:
            case kKindTub:
                EXPECT_EQ(LoadU16(l + 12), c.intensity);
                EXPECT_EQ(LoadU32(l + 14), c.fade);
                break;
            case kKindTr2:
                EXPECT_EQ(LoadU16(l + 12), c.intensity);
                EXPECT_EQ(LoadU16(l + 14), c.intensity);
                EXPECT_EQ(LoadU32(l + 16), c.fade);
                EXPECT_EQ(LoadU32(l + 20), 0u);
                break;
            default: {
                // A point light (type 0) in grey, with its intensity and fade.
                const uint8_t grey = uint8_t(std::min(c.intensity / 256 * 255 / 31, 255u));
                // Scales 0 to 31 up to 0 to 255: 15 gives 15 * 255 / 31 = 123. The cap matters for
                // light value -3, where 34 would give 279 and wrap in a byte.
                EXPECT_EQ(l[12], grey);
                EXPECT_EQ(l[13], grey);
                EXPECT_EQ(l[14], grey);
                EXPECT_EQ(l[15], 0);
                EXPECT_EQ(LoadU32(l + 16), c.intensity);
                EXPECT_EQ(LoadU32(l + 20), c.fade);
            }
        }
    }
}

TEST(ScriptGuards, AddressesOutsideTheLevelAreErrorsThatChangeNothing) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The room is checked before the sector, and the message gives the numbers as written in the
    // script together with the level's real size.
    const Case cases[] = {
        {"Kill_Lara(0,1,1)", "Room 0 does not exist (the level has 3 rooms):->Kill_Lara(0,1,1)"},
        {"Kill_Lara(4,1,1)", "Room 4 does not exist (the level has 3 rooms):->Kill_Lara(4,1,1)"},
        {"Kill_Lara(1,5,1)", "Sector 5,1 is outside room 1 (4 x 5 sectors):->Kill_Lara(1,5,1)"},
        {"Kill_Lara(1,1,6)", "Sector 1,6 is outside room 1 (4 x 5 sectors):->Kill_Lara(1,1,6)"},
        {"Kill_Lara(1,0,1)", "Sector 0,1 is outside room 1 (4 x 5 sectors):->Kill_Lara(1,0,1)"},
        {"Start_Trigger(-1,1,1)", "Room -1 does not exist (the level has 3 rooms):->Start_Trigger(-1,1,1)"},
        {"Copy_Trigger(1,9,9)", "Sector 9,9 is outside room 1 (4 x 5 sectors):->Copy_Trigger(1,9,9)"},
        {"Paste_Trigger(2,1,-3)", "Sector 1,-3 is outside room 2 (4 x 5 sectors):->Paste_Trigger(2,1,-3)"},
        {"Put_Item(4,1,1,0,0,0,0)", "Room 4 does not exist (the level has 3 rooms):->Put_Item(4,1,1,0,0,0,0)"},
        {"Add_Camera(1,1,0,0)", "Sector 1,0 is outside room 1 (4 x 5 sectors):->Add_Camera(1,1,0,0)"},
        {"Put_Alternate(1,4)", "Room 4 does not exist (the level has 3 rooms):->Put_Alternate(1,4)"},
        {"Put_Alternate(0,1)", "Room 0 does not exist (the level has 3 rooms):->Put_Alternate(0,1)"},
        {"Put_Static_Mesh(9,1,1,0,0,0)", "Room 9 does not exist (the level has 3 rooms):->Put_Static_Mesh(9,1,1,0,0,0)"},
        {"Put_Spot_Light(1,-1,1,0)", "Sector -1,1 is outside room 1 (4 x 5 sectors):->Put_Spot_Light(1,-1,1,0)"},
        // Items and static meshes must name what the level has; 70000 is not cut to 16 bits (4464).
        {"Put_Item(1,1,1,0,70000,0,0)", "Item type 70000 is neither a model nor a sprite of the level:->Put_Item(1,1,1,0,70000,0,0)"},
        {"Put_Item(1,1,1,0,4464,0,0)", "Item type 4464 is neither a model nor a sprite of the level:->Put_Item(1,1,1,0,4464,0,0)"},
        {"Put_Item(1,1,1,0,-1,0,0)", "Item type -1 is neither a model nor a sprite of the level:->Put_Item(1,1,1,0,-1,0,0)"},
        {"Put_Static_Mesh(1,1,1,0,9999,0)", "Static mesh 9999 is not a static mesh of the level:->Put_Static_Mesh(1,1,1,0,9999,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lv = MakeSmallLevel(kKindTr2);
        auto before = Snapshot(*lv);
        ScriptState st;
        // Set to a value other than the default, so that a failing Copy_Trigger that clears or
        // overwrites the clipboard is noticed.
        st.trigger_clipboard = 4;
        EXPECT_EQ(RunScriptText(Lines({c.line}), *lv, st), -1);
        EXPECT_EQ(st.error_text, c.error);
        EXPECT_EQ(st.trigger_clipboard, 4);
        EXPECT_TRUE(SameTables(*before, *lv));
    }
}

TEST(ScriptGuards, FullTablesAndBuffersFailNamingTheLimit) {
    std::string long_block = "Start_Trigger(1,1,1)\nDo_with_Activate(0,0,0)\n";
    for (int i = 0; i < 126; ++i) long_block += "Item(1)\n";
    const std::string fits = long_block + "End()\nEnd_Trigger()\n";  // 2 + 126 = 128 words
    const std::string too_long = long_block + "Item(1)\nEnd()\nEnd_Trigger()\n";
    // Builds a call with 101 parameters, one over the limit, by turning the last comma into the
    // closing parenthesis. The same list is then used behind Item, which is read inside a block.
    std::string many = "Kill_Lara(";
    for (int i = 0; i < 101; ++i) many += "1,";
    many.back() = ')';
    const std::string many_items = "Item" + many.substr(many.find('('));

    struct Case {
        std::string script;
        void (*prepare)(TrLevel&);
        int line;
        std::string error;
    };
    const Case cases[] = {
        {too_long, nullptr, 129, "Trigger buffer full (at most 128):->Item(1)"},
        {many, nullptr, 1, "Too many parameters (at most 100):->" + many},
        {"Start_Trigger(1,1,1)\nDo_with_Activate(0,0,0)\n" + many_items, nullptr, 3,
         "Too many parameters (at most 100):->" + many_items},
        {"Put_Item(1,1,1,0,0,0,0,0,2)", [](TrLevel& lv) { lv.num_entities = 299; }, 1,
         "Item table full (at most 300):->Put_Item(1,1,1,0,0,0,0,0,2)"},
        {"Add_Camera(1,1,1,0)", [](TrLevel& lv) { lv.num_cameras = 100; }, 1,
         "Camera table full (at most 100):->Add_Camera(1,1,1,0)"},
        {"Put_Spot_Light(1,1,1,0)", [](TrLevel& lv) { lv.rooms[0].num_lights = 15; }, 1,
         "Room light table full (at most 15):->Put_Spot_Light(1,1,1,0)"},
        {"Put_Static_Mesh(1,1,1,0,0,0)", [](TrLevel& lv) { lv.rooms[0].num_room_statics = 50; }, 1,
         "Room static mesh table full (at most 50):->Put_Static_Mesh(1,1,1,0,0,0)"},
        {"Kill_Lara(1,1,1)", [](TrLevel& lv) { lv.num_floor_data = kMaxFloorData; }, 1,
         "Floor data table full (at most 20001):->Kill_Lara(1,1,1)"},
        {fits, [](TrLevel& lv) { lv.num_floor_data = kMaxFloorData - 127; }, 130,
         "Floor data table full (at most 20001):->End_Trigger()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto lv = MakeSmallLevel(kKindTr1);
        // The table is filled before the snapshot, so the comparison sees changes made by the
        // script alone. In the item case one place is free but two copies are asked for: neither
        // may be added.
        if (c.prepare) c.prepare(*lv);
        auto before = Snapshot(*lv);
        ScriptState st;
        EXPECT_EQ(RunScriptText(c.script, *lv, st), -1);
        EXPECT_EQ(st.line_counter, c.line);
        EXPECT_EQ(st.error_text, c.error);
        EXPECT_TRUE(SameTables(*before, *lv));
    }

    // Right at the limits everything fits.
    auto lv = MakeSmallLevel(kKindTr1);
    lv->num_entities = 298;
    // One word less than in the failing case above: the block's 128 words now end exactly at the
    // table's limit, and the two copies bring 298 entities to 300.
    lv->num_floor_data = kMaxFloorData - 128;
    ScriptState st;
    ASSERT_EQ(RunScriptText(fits + "Put_Item(1,1,1,0,0,0,0,0,2)\n", *lv, st), 0);
    EXPECT_EQ(lv->num_floor_data, uint32_t(kMaxFloorData));
    EXPECT_EQ(lv->num_entities, 300u);
}

TEST(ScriptRun, ANonIntegerParameterEndsTheBuildNamingTheText) {
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    try {
        (void)RunScriptText(Lines({"Kill_Lara(1,1,1)", "", "Put_Item(1,1,1,abc,0,0,0)"}), *lv, st);
        ADD_FAILURE() << "no conversion error";
    } catch (const ConversionError& e) {
        // A bad number is thrown instead of being returned as -1, so a caller has to handle both
        // ways of failing. The text appears in capitals although the script has it in small
        // letters.
        EXPECT_STREQ(e.what(), "'ABC' is not a valid integer value");
    }
    // The count is already right when the exception leaves the run, the blank line included, so
    // the caller can still name the line.
    EXPECT_EQ(st.line_counter, 3);
}

TEST(ScriptRun, ReadsTheScriptFile) {
    test::TempDir dir;
    auto lv = MakeSmallLevel(kKindTr1);
    ScriptState st;
    // A missing file throws, unlike a fault in the script's text, which comes back as -1 with a
    // message in the state.
    EXPECT_THROW((void)RunScript(dir.file("none.scp"), *lv, st), FileError);
    const std::string path = dir.file("level.scp");
    const std::string text = Lines({"; deadly floor", "Kill_Lara(1,2,2)", "FOO(1)"});
    WriteFileReplacing(path, text.data(), text.size());
    EXPECT_EQ(RunScript(path, *lv, st), -1);
    EXPECT_EQ(ScriptErrorMessage(st), "Error at Line 3:Invalid Command:->FOO(1)");
    // The failing third line does not undo the second, so a level whose script failed is partly
    // changed.
    EXPECT_EQ(NewList(*lv, 1, 2, 2), Words{0x8005});
}

}  // namespace
}  // namespace vm::script
