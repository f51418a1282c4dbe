// Triggers: the floor-data words of every type and action, lists kept as read where the editor does
// not understand them, the items file's round trips, and item numbers that follow the items.
#include <gtest/gtest.h>

#include "objects/items_file.h"
#include "objects/objects.h"
#include "objects/triggers.h"
#include "support/project_fixture.h"
#include "support/side_files_fixture.h"

namespace vm {

// Readable failures: a list as its words.
void PrintTo(const SectorTriggers& s, std::ostream* os) {
    *os << "room " << s.room << " (" << s.column << ", " << s.row << "):";
    for (uint16_t w : EncodeSectorList(s)) *os << " " << std::hex << w << std::dec;
}

namespace {

using test::ItemsSpec;
using test::MakeItemsFile;

ProjectPtr Project(int rooms = 3) {
    auto p = NewProject();
    for (int n = 1; n <= rooms; ++n) test::FillRoom(*p, n, 8, 6, "r" + std::to_string(n));
    return p;
}

Trigger Plain(std::vector<TriggerAction> actions, uint8_t type = kTriggerPlain) {
    Trigger t;
    t.type = type;
    t.actions = std::move(actions);
    return t;
}

// Every type, with its words for a trigger of timer 5, once, mask 31 and one activate-item-3 action.
TEST(TriggerWords, EveryTypeHasItsHeader) {
    struct Case {
        uint8_t type;
        std::vector<uint16_t> words;
    };
    const Case cases[] = {
        {kTriggerPlain, {0x8004, 0x3F05, 0x8002}},
        {kTriggerPad, {0x8104, 0x3F05, 0x8002}},
        {kTriggerSwitch, {0x8204, 0x3F05, 0x0009, 0x8002}},  // item word: the switch, item 10
        {kTriggerKey, {0x8304, 0x3F05, 0x0009, 0x8002}},
        {kTriggerPickup, {0x8404, 0x3F05, 0x0009, 0x8002}},
        {kTriggerHeavy, {0x8504, 0x3F05, 0x8002}},  // the games read no item word here
        {kTriggerAntipad, {0x8604, 0x3F05, 0x8002}},
        {kTriggerCombat, {0x8704, 0x3F05, 0x8002}},
        {kTriggerDummy, {0x8804, 0x3F05, 0x8002}},
        {kTriggerAntitrigger, {0x8904, 0x3F05, 0x8002}},
        {kTriggerHeavySwitch, {0x8A04, 0x3F05, 0x8002}},
        {kTriggerHeavyAntitrigger, {0x8B04, 0x3F05, 0x8002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TriggerTypeName(c.type));
        SectorTriggers s;
        Trigger t = Plain({{kActionItem, 2, 0}}, c.type);
        t.timer = 5;
        t.once = true;
        t.item = 9;
        s.triggers = {t};
        EXPECT_EQ(EncodeSectorList(s), c.words);
        SectorTriggers back;
        DecodeSectorList(c.words, 0, back);
        EXPECT_TRUE(back.verbatim.empty());
        ASSERT_EQ(back.triggers.size(), 1u);
        EXPECT_EQ(back.triggers[0], TriggerHasItemWord(c.type) ? t : [&] { Trigger u = t; u.item = 0; return u; }());
        EXPECT_EQ(TriggerTypeOfName(TriggerTypeName(c.type)), c.type);
    }
}

// Every action, with its words behind a plain trigger header.
TEST(TriggerWords, EveryActionHasItsWords) {
    struct Case {
        TriggerAction action;
        std::vector<uint16_t> words;
    };
    const Case cases[] = {
        {{kActionItem, 4, 0}, {0x8004}},
        {{kActionCamera, 1, 0x1105}, {0x0401, 0x9105}},  // the second word carries the end bit
        {{kActionFlow, 2, 0}, {0x8802}},
        {{kActionFlipMap, 3, 0}, {0x8C03}},
        {{kActionFlipOn, 1, 0}, {0x9001}},
        {{kActionFlipOff, 1, 0}, {0x9401}},
        {{kActionLookAt, 7, 0}, {0x9807}},
        {{kActionEndLevel, 0, 0}, {0x9C00}},
        {{kActionTrack, 12, 0}, {0xA00C}},
        {{kActionEffect, 9, 0}, {0xA409}},
        {{kActionSecret, 2, 0}, {0xA802}},
        {{kActionClearBodies, 0, 0}, {0xAC00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TriggerActionName(c.action.action));
        SectorTriggers s;
        s.triggers = {Plain({c.action})};
        std::vector<uint16_t> want = {0x8004, 0x3E00};
        want.insert(want.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(EncodeSectorList(s), want);
        SectorTriggers back;
        DecodeSectorList(want, 0, back);
        ASSERT_EQ(back.triggers.size(), 1u);
        EXPECT_EQ(back.triggers[0], s.triggers[0]);
        EXPECT_EQ(TriggerActionOfName(TriggerActionName(c.action.action)), c.action.action);
    }
}

// A camera word given a new timer and one-shot bit keeps its other bits (the glide speed of bits
// 9..13); the timer takes its low byte only and the end bit never comes in.
TEST(TriggerWords, ACameraWordKeepsWhatItsTimerEditDoesNotTouch) {
    struct Case {
        uint16_t word;
        int timer;
        bool once;
        uint16_t want;
    } cases[] = {
        {0x1105, 6, true, 0x1106},
        {0x1105, 5, false, 0x1005},
        {0x3E00, 255, true, 0x3FFF},
        {0x0000, 3, false, 0x0003},
        {0x4105, 0x1FF, false, 0x40FF},
        {0x8000, 1, true, 0x0101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(CameraWordWith(c.word, c.timer, c.once), c.want);
    }
}

// Lists as the editor keeps them: entries it does not edit stay, in front; a list it cannot read is
// kept whole.
TEST(TriggerWords, ListsKeepWhatTheEditorDoesNotEdit) {
    struct Case {
        const char* name;
        std::vector<uint16_t> words;
        std::size_t kept, triggers;
        KeptWhole whole;  // why the list is kept whole, if it is
    };
    const Case cases[] = {
        {"slope, kill, trigger", {0x0002, 0x0010, 0x0005, 0x8004, 0x3E00, 0x8001}, 2, 1, KeptWhole::kNo},
        {"portal alone", {0x8001, 0x0003}, 1, 0, KeptWhole::kNo},
        {"two triggers", {0x0004, 0x3E00, 0x8001, 0x8104, 0x3E00, 0x9C00}, 0, 2, KeptWhole::kNo},
        {"climb before kill (read as it stands)", {0x0106, 0x0005, 0x8004, 0x3E00, 0x8001}, 2, 1, KeptWhole::kNo},
        {"a trigger before a slope (order kept)", {0x0004, 0x3E00, 0x8001, 0x8002, 0x0010}, 0, 0, KeptWhole::kEntryOrder},
        {"no end bit before the words end", {0x0002, 0x0010, 0x0004, 0x3E00}, 0, 0, KeptWhole::kUnreadable},
        {"unknown function", {0x001F, 0x0000}, 0, 0, KeptWhole::kUnreadable},
        {"odd item word bits", {0x8204, 0x3E00, 0x8009, 0x8001}, 1, 0, KeptWhole::kNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectorTriggers s;
        DecodeSectorList(c.words, 0, s);
        EXPECT_EQ(s.kept.size(), c.kept);
        EXPECT_EQ(s.triggers.size(), c.triggers);
        EXPECT_EQ(!s.verbatim.empty(), c.whole != KeptWhole::kNo);
        EXPECT_EQ(KeptWholeBecause(s), c.whole);
        EXPECT_EQ(EncodeSectorList(s), c.words);  // written back, the very words
    }
}

// All types and actions through the items file of every kind: an unedited file gives its bytes
// again, an edited one encodes its triggers and reads them back.
class TriggerItemsFile : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Kinds, TriggerItemsFile, ::testing::Values(kKindTr1, kKindTub, kKindTr2, kKindTr3));

TEST_P(TriggerItemsFile, EveryTypeAndActionRoundTrips) {
    const int kind = GetParam();
    auto p = Project();
    LevelObjects objects = ReadItemsFile(MakeItemsFile(kind, {}), "x.itm", *p, kind);
    objects.triggers.clear();
    for (int type = 0; type < kTriggerTypeCount; ++type) {
        SectorTriggers s;
        s.room = 1 + type % 3;
        s.column = 1 + type / 8;
        s.row = 1 + type % 8;
        if (type % 2) s.kept = {{0x0002, 0x0010}, {0x0005}};
        Trigger t;
        t.type = uint8_t(type);
        t.timer = uint8_t(type * 7);
        t.once = type % 2;
        t.mask = uint8_t(31 - type);
        t.item = uint16_t(TriggerHasItemWord(type) ? type : 0);
        for (int a = 0; a < kTriggerActionCount; ++a)
            t.actions.push_back({uint8_t(a), uint16_t((a * 37 + type) & 0x3FF), uint16_t(a == kActionCamera ? 0x1105 : 0)});
        s.triggers = {t};
        objects.triggers.push_back(s);
    }
    const std::vector<uint8_t> bytes = WriteItemsFile(objects, *p, kind);
    const LevelObjects back = ReadItemsFile(bytes, "x.itm", *p, kind);
    EXPECT_EQ(back.triggers, objects.triggers);
    EXPECT_EQ(WriteItemsFile(back, *p, kind), bytes);
}

TEST_P(TriggerItemsFile, UneditedFilesComeBackByteForByte) {
    const int kind = GetParam();
    auto p = Project();
    ItemsSpec s;
    // A slope with a trigger, a list two sectors share, an unreadable list, words no link uses.
    s.words = {0x0002, 0x0010, 0x8004, 0x3E00, 0x8001, 0x8005, 0x7777, 0x001F, 0x0001};
    s.links = {{1, 3, 0}, {2, 9, 5}, {3, 9, 5}, {1, 4, 7}};
    const std::vector<uint8_t> bytes = MakeItemsFile(kind, s);
    LevelObjects objects = ReadItemsFile(bytes, "x.itm", *p, kind);
    ASSERT_EQ(objects.triggers.size(), 4u);
    EXPECT_EQ(objects.triggers[0].triggers.size(), 1u);
    EXPECT_EQ(objects.triggers[3].verbatim, KeptWords({0x001F, 0x0001}));  // to the words' end
    EXPECT_EQ(objects.triggers[3].verbatim.at(), 7u);
    EXPECT_EQ(WriteItemsFile(objects, *p, kind), bytes);

    // An edit: the lists are encoded anew, the shared kill list once, what no link used gone.
    objects.triggers[0].triggers[0].actions[0].operand = 0;
    const LevelObjects back = ReadItemsFile(WriteItemsFile(objects, *p, kind), "x.itm", *p, kind);
    ASSERT_EQ(back.triggers.size(), objects.triggers.size());
    for (std::size_t i = 0; i < back.triggers.size(); ++i)
        EXPECT_EQ(EncodeSectorList(back.triggers[i]), EncodeSectorList(objects.triggers[i])) << i;
    EXPECT_EQ(back.floor_data.size(), 5u + 1u + 2u);
}

// Lists the editor cannot read hold every word to the end of the words they were read from; written
// anew after an edit they overlap again as they did, so the file keeps its words, and saving it
// again and again does not make it grow.
TEST(TriggerLists, ThoseThatCannotBeReadOverlapAgainAndDoNotGrow) {
    auto p = Project();
    ItemsSpec s;
    s.words = {0x8004, 0x3E00, 0x8001, 0x001F, 0x001E, 0x0002};  // a trigger; functions 31 and 30
    s.links = {{1, 1, 0}, {1, 2, 3}, {1, 3, 4}};
    LevelObjects objects = ReadItemsFile(MakeItemsFile(kKindTr1, s), "x.itm", *p, kKindTr1);
    ASSERT_EQ(objects.triggers.size(), 3u);
    EXPECT_EQ(objects.triggers[1].verbatim, KeptWords({0x001F, 0x001E, 0x0002}));
    EXPECT_EQ(objects.triggers[2].verbatim, KeptWords({0x001E, 0x0002}));
    for (int save = 0; save < 3; ++save) {
        SCOPED_TRACE(save);
        objects.triggers[0].triggers[0].actions[0].operand ^= 1;  // an edit: the lists are written anew
        const LevelObjects back = ReadItemsFile(WriteItemsFile(objects, *p, kKindTr1), "x.itm", *p, kKindTr1);
        EXPECT_EQ(back.triggers, objects.triggers);
        EXPECT_EQ(back.floor_data.size(), 6u);
        objects = back;
    }
}

// Deleting an item renumbers the later items in every trigger; actions naming it go, with a message.
TEST(TriggerItems, FollowTheItemsWhenOneIsDeleted) {
    auto p = Project();
    LevelObjects objects = ReadItemsFile(MakeItemsFile(kKindTr1, {}), "x.itm", *p, kKindTr1);
    // Three items (0, 1, 2) and triggers naming each.
    objects.objects.insert(objects.objects.begin() + 2, objects.objects[1]);
    ASSERT_EQ(CountObjects(objects, ObjectKind::Item), 3);
    objects.triggers.clear();
    SectorTriggers a;
    a.room = 1, a.column = 2, a.row = 2;
    a.triggers = {Plain({{kActionItem, 0, 0}, {kActionItem, 1, 0}, {kActionLookAt, 2, 0}})};
    SectorTriggers b;
    b.room = 2, b.column = 1, b.row = 1;
    Trigger sw = Plain({{kActionItem, 2, 0}}, kTriggerSwitch);
    sw.item = 1;  // the switch deleted below: the whole trigger goes
    b.triggers = {sw};
    objects.triggers = {a, b};

    const ObjectResult r = DeleteObject(objects, 1);
    ASSERT_TRUE(r.done);
    ASSERT_EQ(objects.triggers.size(), 1u);
    const std::vector<TriggerAction> want = {{kActionItem, 0, 0}, {kActionLookAt, 1, 0}};
    EXPECT_EQ(objects.triggers[0].triggers[0].actions, want);
    EXPECT_NE(r.message.find("pom. 1 K2 R2: activate item 2"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("pom. 2 K1 R1: wyzwalacz switch obiektu 2"), std::string::npos) << r.message;

    // Deleting a camera leaves item actions alone.
    const int camera = CountObjects(objects, ObjectKind::Item);
    ASSERT_EQ(objects.objects[std::size_t(camera)].kind, ObjectKind::Camera);
    const ObjectResult c = DeleteObject(objects, camera);
    EXPECT_TRUE(c.done);
    EXPECT_TRUE(c.message.empty());
    EXPECT_EQ(objects.triggers[0].triggers[0].actions, want);
}

// Deleting an item renumbers every list, not only the triggers the editor decodes: entries kept as
// read and lists kept whole have their item words found by the floor-data walk, renumbered, and
// lose the actions naming the deleted item; the items file written then names the same items.
TEST(TriggerItems, ListsKeptAsReadFollowTheItemsToo) {
    auto p = Project();
    ItemsSpec items_file;
    items_file.items = 3;  // item 3 (number 2) in room 3
    items_file.words = {
        0x8004, 0x3E00, 0x8002,                  // 0: a trigger the editor decodes: activate item 3
        0x0004, 0x3E00, 0x8002, 0x8002, 0x0010,  // 3: a trigger before a slope: kept whole
        0x8004, 0x3E00, 0x0002, 0x8400, 0x8000,  // 8: activate item 3, camera 1 with its action word's end bit
    };
    items_file.links = {{1, 1, 0}, {1, 2, 3}, {1, 3, 8}};
    LevelObjects objects = ReadItemsFile(MakeItemsFile(kKindTr1, items_file), "x.itm", *p, kKindTr1);
    ASSERT_EQ(objects.triggers.size(), 3u);
    ASSERT_EQ(objects.triggers[0].triggers.size(), 1u);
    ASSERT_FALSE(objects.triggers[1].verbatim.empty());
    ASSERT_EQ(objects.triggers[2].kept.size(), 1u);

    auto written = [&](int sector) {
        const LevelObjects back = ReadItemsFile(WriteItemsFile(objects, *p, kKindTr1), "x.itm", *p, kKindTr1);
        const SectorTriggers* s = nullptr;
        for (const SectorTriggers& t : back.triggers)
            if (t.room == 1 && SectorIndex(8, t.column, t.row) == sector) s = &t;
        return s ? EncodeSectorList(*s) : std::vector<uint16_t>{};
    };
    // Item 2 goes: item 3 becomes number 1 in every list.
    ObjectResult r = DeleteObject(objects, 1);
    ASSERT_TRUE(r.done) << r.message;
    EXPECT_EQ(written(1), (std::vector<uint16_t>{0x8004, 0x3E00, 0x8001}));
    EXPECT_EQ(written(2), (std::vector<uint16_t>{0x0004, 0x3E00, 0x8001, 0x8002, 0x0010}));
    EXPECT_EQ(written(3), (std::vector<uint16_t>{0x8004, 0x3E00, 0x0001, 0x8400, 0x8000}));

    // Item 3 goes: the actions naming it go from every list, each named; what is left stays.
    r = DeleteObject(objects, 1);
    ASSERT_TRUE(r.done) << r.message;
    EXPECT_EQ(written(1), std::vector<uint16_t>{});
    EXPECT_EQ(written(2), (std::vector<uint16_t>{0x8002, 0x0010}));
    EXPECT_EQ(written(3), (std::vector<uint16_t>{0x8004, 0x3E00, 0x0400, 0x8000}));
    for (const char* line : {"pom. 1 K1 R1: activate item 2", "pom. 1 K1 R2: activate item 2", "pom. 1 K1 R3: activate item 2"})
        EXPECT_NE(r.message.find(line), std::string::npos) << line << "\n" << r.message;
}

// A list the editor cannot read may name any item or camera: while it is kept, an edit that would
// renumber or remove items or cameras is refused, naming it, and changes nothing; lights, whose
// numbers no trigger names, still go.
TEST(TriggerItems, NumbersInAListThatCannotBeReadAreNeverRetargeted) {
    auto p = Project();
    ItemsSpec items_file;
    items_file.items = 3;
    items_file.words = {0x8004, 0x3E00, 0x8002, 0x001F, 0x0002, 0x8001};  // a trigger; function 31 and more
    items_file.links = {{1, 1, 0}, {2, 4, 3}};
    LevelObjects objects = ReadItemsFile(MakeItemsFile(kKindTr1, items_file), "x.itm", *p, kKindTr1);
    ASSERT_FALSE(objects.triggers[1].verbatim.empty());
    const LevelObjects before = objects;
    const std::vector<uint8_t> file = WriteItemsFile(objects, *p, kKindTr1);
    for (int index : {0, 1, 2, 3}) {  // the three items and the camera
        SCOPED_TRACE(index);
        const ObjectResult r = DeleteObject(objects, index);
        EXPECT_FALSE(r.done);
        EXPECT_NE(r.message.find("pom. 2 K1 R4"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("nie odczytuje"), std::string::npos) << r.message;
        EXPECT_EQ(objects, before);
        EXPECT_EQ(WriteItemsFile(objects, *p, kKindTr1), file);
    }
    ASSERT_EQ(objects.objects[4].kind, ObjectKind::Light);
    EXPECT_TRUE(DeleteObject(objects, 4).done);
}

// A deleted room takes its triggers; items of later rooms keep their actions, renumbered.
TEST(TriggerItems, FollowRoomDeleteCloneAndRebuild) {
    auto p = Project();
    LevelObjects objects = ReadItemsFile(MakeItemsFile(kKindTr1, {}), "x.itm", *p, kKindTr1);  // items in rooms 1, 2
    SectorTriggers a;
    a.room = 3, a.column = 1, a.row = 1;
    a.triggers = {Plain({{kActionItem, 1, 0}, {kActionItem, 0, 0}})};
    SectorTriggers b = a;
    b.room = 1;
    objects.triggers = {a, b};
    const std::vector<std::string> dropped = RoomDeleted(objects, 1, p->room_count);
    ASSERT_EQ(objects.triggers.size(), 1u);
    EXPECT_EQ(objects.triggers[0].room, 2);
    EXPECT_EQ(objects.triggers[0].triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 0, 0}}));
    EXPECT_EQ(dropped.size(), 1u);

    // The clone's triggers name the clone's item.
    RoomCloned(objects, 1, 2);
    EXPECT_TRUE(objects.triggers.empty());  // room 2's went with its old objects
    SectorTriggers own;
    own.room = 1, own.column = 2, own.row = 2;
    own.triggers = {Plain({{kActionItem, 0, 0}})};
    objects.triggers.push_back(own);
    RoomCloned(objects, 1, 2);
    ASSERT_EQ(CountObjects(objects, ObjectKind::Item), 2);
    const SectorTriggers& copy = objects.triggers.back();
    EXPECT_EQ(copy.room, 2);
    EXPECT_EQ(copy.triggers[0].actions[0].operand, 1);

    // A rebuild to a smaller grid drops the triggers outside and says so first.
    const std::vector<std::string> outside = OutsideAfterRebuild(objects, p->room(1), 1, 1, 1);
    EXPECT_FALSE(outside.empty());
}

// A pasted room's camera actions follow its cameras as item actions follow its items; actions that
// named a camera the paste replaced go, a line each.
TEST(TriggerItems, PastedRoomsCarryTheirCameras) {
    auto p = Project();
    LevelObjects objects;
    objects.kind = kKindTr1;
    objects.objects = {{ObjectKind::Item, 1, 1536, -256, 1536},  {ObjectKind::Item, 2, 1536, -256, 1536},
                       {ObjectKind::Camera, 1, 2048, -1024, 2048}, {ObjectKind::Camera, 2, 2048, -1024, 2048},
                       {ObjectKind::Camera, 3, 2048, -1024, 2048}};
    auto at = [](int room, std::vector<TriggerAction> actions) {
        SectorTriggers s;
        s.room = room, s.column = 2, s.row = 2;
        s.triggers = {Plain(std::move(actions))};
        return s;
    };
    // Room 1 triggers its item and camera; room 3 triggers room 2's camera and room 3's.
    objects.triggers = {at(1, {{kActionItem, 0, 0}, {kActionCamera, 0, 3}}),
                        at(3, {{kActionCamera, 1, 0}, {kActionFlow, 2, 0}, {kActionItem, 1, 0}})};
    const RoomObjects copied = TakeRoomObjects(objects, 1);
    ASSERT_EQ(copied.numbering.cameras.size(), 3u);
    EXPECT_EQ(copied.numbering.cameras[0], copied.objects[1].id);  // room 1's camera is camera 0

    const std::vector<std::string> dropped = PutRoomObjects(objects, 2, copied).dropped;
    // Cameras now: room 1's (0), room 3's (1), the copy in room 2 (2); items: room 1's (0), copy (1).
    ASSERT_EQ(CountObjects(objects, ObjectKind::Camera), 3);
    const SectorTriggers* pasted = nullptr;
    const SectorTriggers* three = nullptr;
    for (const SectorTriggers& s : objects.triggers) {
        if (s.room == 2) pasted = &s;
        if (s.room == 3) three = &s;
    }
    ASSERT_TRUE(pasted && three);
    EXPECT_EQ(pasted->triggers[0].actions, (std::vector<TriggerAction>{{kActionItem, 1, 0}, {kActionCamera, 2, 3}}));
    EXPECT_EQ(three->triggers[0].actions, (std::vector<TriggerAction>{{kActionFlow, 1, 0}}));
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_NE(dropped[0].find("pom. 3 K2 R2: activate item 2"), std::string::npos) << dropped[0];
    EXPECT_NE(dropped[1].find("pom. 3 K2 R2: camera 2"), std::string::npos) << dropped[1];
    // The room's own objects put back (one-room undo) bring their numbers back with them.
    const RoomObjects back = TakeRoomObjects(objects, 2);
    LevelObjects again = objects;
    const PutOutcome put = PutRoomObjects(again, 2, back);
    EXPECT_TRUE(put.done());
    EXPECT_TRUE(put.dropped.empty());
    EXPECT_EQ(again.triggers.size(), objects.triggers.size());
}

}  // namespace
}  // namespace vm
