// Static meshes and sound sources as objects, their items-file versions, and flipmap alternates.
#include <gtest/gtest.h>

#include <functional>

#include "level/level_check.h"
#include "objects/items_file.h"
#include "objects/object_names.h"
#include "objects/object_editing.h"
#include "objects/object_room_commands.h"
#include "objects/objects.h"
#include "objects/objects_history.h"
#include "project/binio.h"
#include "project/editing_fixture.h"
#include "project/file_error.h"
#include "project/history.h"
#include "project/text.h"

namespace vm {
namespace {

constexpr int kMesh = 7;    // the one static mesh of the base level
constexpr int kSound = 5;   // the one sound of its sound map with a sample

struct StaticsTest : ::testing::Test {
    test::Editing e;
    ProjectObjects objects;
    LevelPtr base = NewLevel();

    void SetUp() override {
        objects.level.kind = kKindTr2;
        e.GridRoom(1, 6, 8);
        e.GridRoom(2, 4, 4);
        e.MakeCurrent(1);
        base->kind = kKindTr2;
        base->num_static_meshes = 1;
        StoreU32(base->static_meshes[0].data(), kMesh);
        base->sound_map.fill(0xFF);  // -1: no sample
        StoreU16(base->sound_map.data() + 2 * kSound, 0);
        base->num_sound_details = 1;
    }
    LevelObjects& level() { return objects.level; }
    ObjectResult Put(ObjectKind kind, int room, int column, int row, int type, int degrees = 0) {
        LevelObject o = ObjectOnSector(level(), e.p(), kind, room, column, row, int16_t(type));
        o.angle = AngleFromDegrees(degrees);
        return PlaceObject(level(), e.p(), o, base.get());
    }
};

TEST_F(StaticsTest, AStaticMeshStandsOnItsFloorAndASoundHangsHalfway) {
    const ObjectResult s = Put(ObjectKind::Static, 1, 3, 2, kMesh);
    ASSERT_TRUE(s.done) << s.message;
    const LevelObject& mesh = level().objects[std::size_t(s.index)];
    EXPECT_EQ(mesh.type, kMesh);
    EXPECT_EQ(HeightAboveFloor(e.p().room(1), mesh), 0);
    EXPECT_EQ(mesh.intensity, 4096);
    const ObjectResult n = Put(ObjectKind::Sound, 1, 2, 2, kSound);
    ASSERT_TRUE(n.done) << n.message;
    const LevelObject& sound = level().objects[std::size_t(n.index)];
    EXPECT_GT(HeightAboveFloor(e.p().room(1), sound), 0);
    EXPECT_EQ(sound.flags, kSoundPlaysUnflipped | kSoundPlaysFlipped);
    // Items, then cameras, then lights and statics by room, then sound sources.
    ASSERT_TRUE(PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Item, 2, 2, 2)).done);
    EXPECT_EQ(level().objects.front().kind, ObjectKind::Item);
    EXPECT_EQ(level().objects.back().kind, ObjectKind::Sound);
}

TEST_F(StaticsTest, WhatTheGamesCannotTakeIsRefused) {
    e.p().room(1).tr_sectors[SectorOffset(6, 4, 4)].floor = 20;  // a wall sector
    struct Case {
        const char* name;
        ObjectKind kind;
        int column, row, type, degrees;
        const char* reason;
    } cases[] = {
        {"mesh the base lacks", ObjectKind::Static, 2, 2, kMesh + 1, 0, "statycznego obiektu o numerze 8"},
        {"static in a wall", ObjectKind::Static, 4, 4, kMesh, 0, "to ściana"},
        {"static turned 45°", ObjectKind::Static, 2, 2, kMesh, 45, "90°"},
        {"sound without a sample", ObjectKind::Sound, 2, 2, kSound + 1, 0, "próbki dla dźwięku o numerze 6"},
        {"sound past the map", ObjectKind::Sound, 2, 2, 400, 0, "numerze 400"},
        {"outside the room", ObjectKind::Static, 9, 2, kMesh, 0, "poza podłogą"},
        {"static in the edge wall", ObjectKind::Static, 1, 2, kMesh, 0, "to ściana"},
    };
    for (const Case& c : cases) {
        const LevelObjects before = level();
        const ObjectResult r = Put(c.kind, 1, c.column, c.row, c.type, c.degrees);
        EXPECT_FALSE(r.done) << c.name;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.name << ": " << r.message;
        EXPECT_EQ(level(), before) << c.name;
    }
    // Without the base level neither can be checked, so neither is placed.
    EXPECT_FALSE(PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Static, 1, 2, 2, kMesh)).done);
}

TEST_F(StaticsTest, LimitsPerRoomAndLevel) {
    for (int i = 0; i < kMaxStaticsPerRoom; ++i) ASSERT_TRUE(Put(ObjectKind::Static, 2, 2 + i % 2, 2 + i / 2 % 2, kMesh).done);
    const ObjectResult full = Put(ObjectKind::Static, 2, 2, 2, kMesh);
    EXPECT_FALSE(full.done);
    EXPECT_NE(full.message.find("50"), std::string::npos);
    EXPECT_TRUE(Put(ObjectKind::Static, 1, 2, 2, kMesh).done);  // another room has room
    for (int i = 0; i < kMaxLevelSoundSources; ++i) ASSERT_TRUE(Put(ObjectKind::Sound, 1, 2, 2, kSound).done);
    EXPECT_FALSE(Put(ObjectKind::Sound, 2, 2, 2, kSound).done);
}

TEST_F(StaticsTest, AStaticTurnsByQuarterTurnsOnly) {
    const int i = Put(ObjectKind::Static, 1, 2, 2, kMesh, 90).index;
    struct {
        int degrees, expected;
    } turns[] = {{90, 180}, {10, 270}, {-10, 180}, {180, 0}, {-90, 270}};
    for (const auto& t : turns) {
        ASSERT_TRUE(TurnObject(level(), i, t.degrees * 65536 / 360).done);
        EXPECT_EQ(AngleDegrees(level().objects[std::size_t(i)].angle), t.expected) << t.degrees;
    }
    ObjectEditState state;
    state.selected = i;
    ObjectFields f = FieldsOfSelected(e.p(), level(), state);
    f.angle_degrees = 45;
    EXPECT_FALSE(SetSelectedFields(e.p(), level(), state, f).changed);
    f.angle_degrees = 90;
    f.intensity = 1000;
    f.intensity2 = 2000;
    ASSERT_TRUE(SetSelectedFields(e.p(), level(), state, f).changed);
    EXPECT_EQ(level().objects[std::size_t(i)].intensity, 1000);
    EXPECT_EQ(level().objects[std::size_t(i)].intensity2, 2000);
}

TEST_F(StaticsTest, PlacedThroughTheEditorsCommandAndCopiedWithTheRoom) {
    ObjectEditState state;
    ChooseNumberToPlace(state, ObjectKind::Static, kMesh + 1);
    EXPECT_FALSE(PlaceChosenObject(e.p(), level(), state, *base, 9).changed);
    ChooseNumberToPlace(state, ObjectKind::Static, kMesh);
    ASSERT_TRUE(PlaceChosenObject(e.p(), level(), state, *base, 9).changed);
    ChooseNumberToPlace(state, ObjectKind::Sound, kSound);
    ASSERT_TRUE(PlaceChosenObject(e.p(), level(), state, *base, 10).changed);
    CloneRoom(e.p(), objects);
    EXPECT_EQ(CountStatics(level(), 3), 1);
    EXPECT_EQ(CountObjects(level(), ObjectKind::Sound), 2);
    state.selected = 0;
    ASSERT_EQ(level().objects[0].kind, ObjectKind::Static);
    ASSERT_TRUE(DeleteSelectedObject(level(), state).changed);
    EXPECT_EQ(CountStatics(level(), 1), 0);
    EXPECT_EQ(DecodeObjects(EncodeObjects(level())), level());
}

// An original file (version 1) with static meshes is read with them as objects and written back
// byte for byte; a sound source needs version 2, which reads back the same, and a version this
// program does not know is refused.
TEST_F(StaticsTest, ItemsFileVersions) {
    ASSERT_TRUE(Put(ObjectKind::Static, 1, 3, 2, kMesh, 270).done);
    ASSERT_TRUE(Put(ObjectKind::Static, 2, 2, 2, kMesh).done);
    level().objects.back().intensity2 = 1234;
    const std::vector<uint8_t> v1 = WriteItemsFile(level(), e.p(), kKindTr2);
    ASSERT_EQ(v1[0], 7);
    const LevelObjects read1 = ReadItemsFile(v1, "a.itm", e.p(), kKindTr2);
    EXPECT_EQ(read1.file_version, 1);
    EXPECT_EQ(read1.objects, level().objects);
    EXPECT_EQ(WriteItemsFile(read1, e.p(), kKindTr2), v1);

    ASSERT_TRUE(Put(ObjectKind::Sound, 2, 3, 3, kSound).done);
    const std::vector<uint8_t> v2 = WriteItemsFile(level(), e.p(), kKindTr2);
    EXPECT_EQ(ItemsFileVersion(v2), 2);
    EXPECT_EQ(v2.size(), v1.size() + 3 + 2 + kSoundSourceEntryBytes);
    const LevelObjects read2 = ReadItemsFile(v2, "b.itm", e.p(), kKindTr2);
    EXPECT_EQ(read2.objects, level().objects);
    EXPECT_EQ(WriteItemsFile(read2, e.p(), kKindTr2), v2);
    // Once version 2, it stays so without sound sources (they then replace the base level's: none).
    LevelObjects none = read2;
    ASSERT_TRUE(DeleteObject(none, int(none.objects.size()) - 1).done);
    EXPECT_EQ(ItemsFileVersion(WriteItemsFile(none, e.p(), kKindTr2)), 2);

    // A version this program does not know (the newest is 3) is refused.
    std::vector<uint8_t> v4 = v2;
    v4[9] = 4;
    try {
        ReadItemsFile(v4, "c.itm", e.p(), kKindTr2);
        FAIL() << "a version 4 file was read";
    } catch (const FileError& err) {
        EXPECT_NE(std::string(err.what()).find("version 4"), std::string::npos) << err.what();
    }
}

// A light kept to its own room ("tylko to pomieszczenie") needs version 3, which names it by room
// block and number; a file without such a light is written as before, byte for byte; the page's
// check box sets it as an undoable change; a name past the blocks or their lights is refused.
TEST_F(StaticsTest, ALightKeptToItsRoomIsWrittenInVersion3) {
    for (int room : {1, 2, 2})
        ASSERT_TRUE(PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Light, room, 2, 2)).done);
    const std::vector<uint8_t> v1 = WriteItemsFile(level(), e.p(), kKindTr2);
    EXPECT_EQ(ItemsFileVersion(v1), 1);
    EXPECT_EQ(WriteItemsFile(ReadItemsFile(v1, "a.itm", e.p(), kKindTr2), e.p(), kKindTr2), v1);

    // The second light of room 2, through the page's fields.
    int second = -1;
    for (std::size_t i = 0, n = 0; i < level().objects.size(); ++i)
        if (level().objects[i].kind == ObjectKind::Light && level().objects[i].room == 2 && n++ == 1) second = int(i);
    ASSERT_GE(second, 0);
    ObjectEditState state;
    state.selected = second;
    const LevelObjects before = level();
    ObjectFields f = FieldsOfSelected(e.p(), level(), state);
    EXPECT_FALSE(f.light_own_room);
    f.light_own_room = true;
    EXPECT_TRUE(SetSelectedFields(e.p(), level(), state, f).changed);
    EXPECT_TRUE(FieldsOfSelected(e.p(), level(), state).light_own_room);
    EXPECT_NE(level(), before);  // an undo step tells the two apart

    const std::vector<uint8_t> v3 = WriteItemsFile(level(), e.p(), kKindTr2);
    EXPECT_EQ(ItemsFileVersion(v3), 3);
    // Behind the (empty) sound sources: one light, block 2, light 2.
    EXPECT_EQ(v3.size(), v1.size() + 3 + 2 + 2 + 4);
    const LevelObjects read3 = ReadItemsFile(v3, "b.itm", e.p(), kKindTr2);
    EXPECT_EQ(read3.file_version, 3);
    EXPECT_EQ(read3.objects, level().objects);
    for (std::size_t i = 0; i < read3.objects.size(); ++i) EXPECT_EQ(read3.objects[i].own_room, int(i) == second) << i;
    EXPECT_EQ(WriteItemsFile(read3, e.p(), kKindTr2), v3);

    // The last four bytes before the (absent) links name the light.
    const std::size_t at = v3.size() - 4;
    ASSERT_EQ(LoadU16(v3.data() + at), 2);
    ASSERT_EQ(LoadU16(v3.data() + at + 2), 2);
    struct Bad {
        uint16_t block, light;
        const char* says;
    } bad[] = {{3, 1, "the file has room blocks 1 to 2"}, {0, 1, "the file has room blocks 1 to 2"},
               {2, 3, "the block has 2 lights"}, {1, 0, "the block has 1 lights"}};
    for (const Bad& b : bad) {
        std::vector<uint8_t> bytes = v3;
        StoreU16(bytes.data() + at, b.block);
        StoreU16(bytes.data() + at + 2, b.light);
        try {
            ReadItemsFile(bytes, "c.itm", e.p(), kKindTr2);
            ADD_FAILURE() << b.says << ": read";
        } catch (const FileError& err) {
            EXPECT_NE(std::string(err.what()).find(b.says), std::string::npos) << err.what();
        }
    }
}

// The type list offers the base level's static meshes by mesh number (each once, in 16 bits) and
// the sounds its sound map gives a sample; the table's boxes are read as the games keep them.
TEST_F(StaticsTest, TheBaseOffersItsStaticMeshesAndSoundsWithSamples) {
    base->num_static_meshes = 4;
    const uint32_t ids[4] = {kMesh, 3, kMesh, 70000};
    for (int i = 0; i < 4; ++i) StoreU32(base->static_meshes[std::size_t(i)].data(), ids[i]);
    uint8_t* second = base->static_meshes[1].data();
    StoreU16(second + 4, 12);  // the mesh it draws
    const int16_t boxes[12] = {-512, 512, -1024, 0, -256, 256, -500, 500, -900, 0, -200, 200};
    for (int k = 0; k < 12; ++k) StoreU16(second + 6 + 2 * k, uint16_t(boxes[k]));
    StoreU16(second + 30, 1);
    EXPECT_EQ(PlaceableStatics(*base), (std::vector<int>{3, kMesh}));
    const std::optional<StaticMeshInfo> info = FindStaticMesh(*base, 3);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mesh, 12);
    EXPECT_EQ(info->visibility, (std::array<int16_t, 6>{-512, 512, -1024, 0, -256, 256}));
    EXPECT_EQ(info->collision, (std::array<int16_t, 6>{-500, 500, -900, 0, -200, 200}));
    EXPECT_EQ(info->flags, 1);
    EXPECT_FALSE(FindStaticMesh(*base, 4));
    EXPECT_FALSE(FindStaticMesh(*base, -1));

    StoreU16(base->sound_map.data() + 2 * 9, 0);
    StoreU16(base->sound_map.data() + 2 * 11, 1);  // past the one detail: no sample
    EXPECT_EQ(PlaceableSounds(*base), (std::vector<int>{kSound, 9}));
    base->kind = 0;
    EXPECT_TRUE(PlaceableSounds(*base).empty());
    // Names where the engines name them: Tomb Raider 1's and Unfinished Business's.
    EXPECT_EQ(SoundName(kKindTr1, 60), "Underwater");
    EXPECT_EQ(SoundName(kKindTub, 149), "Lava");
    EXPECT_EQ(SoundName(kKindTr1, 61), "");
    EXPECT_EQ(SoundName(kKindTr2, 60), "");
}

// A flip action takes the games' ten flip numbers in every kind; the operand of an action that
// names no table takes the word's 1024.
TEST(ActionOperands, FlipActionsTakeTheGamesFlipNumbers) {
    struct {
        int kind, action, count;
    } cases[] = {
        {kKindTr1, kActionFlipMap, 10}, {kKindTr2, kActionFlipOn, 10}, {kKindTr3, kActionFlipOff, 10},
        {kKindTr3, kActionEffect, 58},  {kKindTr1, kActionSecret, 16}, {kKindTr2, kActionItem, 1024},
    };
    for (const auto& c : cases) EXPECT_EQ(ActionOperandCount(c.kind, c.action), c.count) << c.kind << " " << c.action;
}

// A Tomb Raider 3 static mesh is tinted by its colour, five bits each of red, green and blue; the
// record's top bit stays as it was.
TEST_F(StaticsTest, ATombRaider3StaticIsTintedByItsColour) {
    level().kind = kKindTr3;
    base->kind = kKindTr3;
    const int i = Put(ObjectKind::Static, 1, 2, 2, kMesh).index;
    ASSERT_GE(i, 0);
    ObjectEditState state;
    state.selected = i;
    EXPECT_TRUE(EditableStaticColour(level(), state));
    EXPECT_FALSE(EditableSecondIntensity(level(), state));
    ObjectFields f = FieldsOfSelected(e.p(), level(), state);
    EXPECT_EQ(f.static_colour[0], 16);  // the new mesh's mid grey, 0x4210
    EXPECT_EQ(f.static_colour[1], 16);
    EXPECT_EQ(f.static_colour[2], 16);
    level().objects[std::size_t(i)].intensity = int16_t(0x8000 | 0x4210);
    f = FieldsOfSelected(e.p(), level(), state);
    f.static_colour[0] = 31;
    f.static_colour[1] = 1;
    f.static_colour[2] = 40;  // past five bits: the most
    ASSERT_TRUE(SetSelectedFields(e.p(), level(), state, f).changed);
    EXPECT_EQ(uint16_t(level().objects[std::size_t(i)].intensity), 0x8000 | 31 << 10 | 1 << 5 | 31);
    // Tomb Raider 2 edits the intensities instead.
    level().kind = kKindTr2;
    EXPECT_FALSE(EditableStaticColour(level(), state));
}

// The room's list and the status bar show a static mesh's turn as an item's.
TEST_F(StaticsTest, AStaticsTurnIsListed) {
    const int i = Put(ObjectKind::Static, 1, 3, 2, kMesh, 270).index;
    ASSERT_GE(i, 0);
    const std::vector<ObjectEntry> entries = RoomObjectEntries(e.p(), level(), 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.find("270°"), std::string::npos) << entries[0].text;
    ObjectEditState state;
    state.selected = i;
    const std::string status = ObjectStatusText(e.p(), level(), state);
    EXPECT_NE(status.find("270°"), std::string::npos) << status;
}

TEST_F(StaticsTest, AlternatesAreLinkedFromTheBaseRoomOnly) {
    e.GridRoom(3, 6, 8);
    ASSERT_TRUE(LinkAlternate(level(), e.p(), 1, 3).done);
    EXPECT_EQ(AlternateOf(level(), 1), 3);
    EXPECT_EQ(AlternateOf(level(), 3), 0);  // the alternate names none
    EXPECT_EQ(BaseOfAlternate(level(), 3), 1);
    // What the level shows in each room's place, as it starts and flipped.
    EXPECT_EQ(RoomInState(level(), 1, false), 1);
    EXPECT_EQ(RoomInState(level(), 1, true), 3);
    EXPECT_EQ(RoomInState(level(), 3, false), 1);
    EXPECT_EQ(RoomInState(level(), 3, true), 3);
    EXPECT_EQ(RoomInState(level(), 2, true), 2);
    e.GridRoom(4, 6, 8);
    struct {
        int room, alternate;
        const char* reason;
    } cases[] = {
        {1, 4, "ma już alternatywę"},
        {3, 4, "jest alternatywą pomieszczenia 1"},
        {4, 3, "jest już alternatywą"},
        {2, 4, "ten sam rozmiar"},
        {4, 4, "swoją własną"},
        {4, 9, "nie należy"},
    };
    for (const auto& c : cases) {
        const LevelObjects before = level();
        const ObjectResult r = LinkAlternate(level(), e.p(), c.room, c.alternate);
        EXPECT_FALSE(r.done) << c.room << "->" << c.alternate;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
        EXPECT_EQ(level(), before);
    }
    // The block made for the link keeps the room's own flags as they are when written.
    e.p().room(1).water = true;
    const LevelObjects back = ReadItemsFile(WriteItemsFile(level(), e.p(), kKindTr2), "d.itm", e.p(), kKindTr2);
    ASSERT_TRUE(back.rooms[0]);
    EXPECT_EQ(back.rooms[0]->alternate_room, 2);
    EXPECT_EQ(back.rooms[0]->flags & 0x01, 0x01);
}

TEST_F(StaticsTest, MakeAlternateCopiesTheRoomInPlace) {
    ASSERT_TRUE(Put(ObjectKind::Static, 1, 3, 2, kMesh).done);
    // Lara and a sound source stay the level's one; a trigger of the room names the same Lara in
    // both states.
    ASSERT_TRUE(PlaceObject(level(), e.p(), ObjectOnSector(level(), e.p(), ObjectKind::Item, 1, 2, 2)).done);
    ASSERT_TRUE(Put(ObjectKind::Sound, 1, 4, 2, kSound).done);
    SectorTriggers t;
    t.room = 1, t.column = 2, t.row = 3;
    Trigger trigger;
    trigger.actions.push_back({kActionItem, 0});
    t.triggers.push_back(trigger);
    level().triggers.push_back(t);
    e.p().room(1).pos_x = 10;
    e.p().room(1).pos_z = 12;
    const CommandResult r = MakeAlternateRoom(e.p(), e.scene, e.b(), objects);
    ASSERT_EQ(e.p().room_count, 3) << r.message;
    EXPECT_EQ(e.p().room(3).pos_x, 10);
    EXPECT_EQ(e.p().room(3).pos_z, 12);
    EXPECT_EQ(e.p().room(3).name.str(), e.p().room(1).name.str() + " alt.");
    EXPECT_EQ(r.room_list.append, std::vector<std::string>{e.p().room(3).name.str()});
    EXPECT_EQ(e.p().current_room, 3);
    EXPECT_EQ(r.room_list.select, std::optional<int>(2));  // the room list shows the alternate
    EXPECT_EQ(AlternateOf(level(), 1), 3);
    EXPECT_EQ(CountStatics(level(), 3), 1);
    EXPECT_EQ(CountLaras(level()), 1);
    EXPECT_EQ(CountObjects(level(), ObjectKind::Sound), 1);
    ASSERT_EQ(level().triggers.size(), 2u);
    EXPECT_EQ(level().triggers[1].room, 3);
    ASSERT_EQ(level().triggers[1].triggers.size(), 1u);
    EXPECT_EQ(level().triggers[1].triggers[0].actions, trigger.actions);
    // The copy is an alternate: it cannot have one of its own.
    const CommandResult again = MakeAlternateRoom(e.p(), e.scene, e.b(), objects);
    EXPECT_EQ(e.p().room_count, 3);
    // The room commands speak the project's code page, as the window shows them.
    EXPECT_NE(again.message.find(Utf8ToCp1250("alternatywą pomieszczenia 1")), std::string::npos) << again.message;
    e.GridRoom(4, 6, 8);
    e.MakeCurrent(1);
    const CommandResult linked = LinkAlternateRoom(e.p(), objects, 4);
    EXPECT_EQ(AlternateOf(level(), 1), 3);
    EXPECT_EQ(linked.message, Utf8ToCp1250(AlternateRefusal(level(), e.p(), 1, 4)));
    EXPECT_NE(linked.message.find(Utf8ToCp1250("ma już alternatywę")), std::string::npos) << linked.message;
}

// A room and its alternate keep one size: a new size in the dialog of either, a paste of a grid
// of another size and an undo back to one are refused with the reason and change nothing; a
// rebuild at the same size and the dialog's other values still go through.
TEST_F(StaticsTest, ARoomAndItsAlternateKeepOneSize) {
    ASSERT_EQ(MakeAlternateRoom(e.p(), e.scene, e.b(), objects).message, "");  // room 3, 6 rows by 8 columns
    ProjectPtr start = NewProject();
    *start = e.p();
    const std::string of_1 = "Pomieszczenie 1 i pomieszczenie 3 tworzą parę alternatyw (8×6 sektorów); gry zamieniają "
                             "je sektor za sektorem, więc żadnemu z nich nie można zmienić rozmiaru na 5×6";
    const std::string of_3 = "Pomieszczenie 3 i pomieszczenie 1 tworzą parę alternatyw (8×6 sektorów); gry zamieniają "
                             "je sektor za sektorem, więc żadnemu z nich nie można zmienić rozmiaru na 5×6";
    for (int current : {1, 3}) {
        SCOPED_TRACE(current);
        e.p() = *start;
        e.MakeCurrent(current);
        RoomDialogValues dialog = *RoomDialogFromCurrent(e.p());
        const RoomDialogValues shown = dialog;
        dialog.num_x = 5;
        dialog.name = "Nowa";
        bool asked = false;
        const CommandResult r = EditRoomProperties(e.p(), shown, dialog, [&] { return asked = true; }, objects);
        EXPECT_EQ(Cp1250ToUtf8(r.message), current == 1 ? of_1 : of_3);
        EXPECT_FALSE(asked);
        for (int room : {1, 3}) EXPECT_EQ(e.p().room(room).num_x_sectors, 8) << room;
        EXPECT_EQ(e.p().room(current).name.str(), "Nowa");  // the other values are stored
    }
    // "Przebuduj" at the pair's size is a rebuild like any other.
    e.p() = *start;
    e.MakeCurrent(3);
    RoomDialogValues same = *RoomDialogFromCurrent(e.p());
    const RoomDialogValues shown = same;
    same.rebuild = true;
    bool asked = false;
    EXPECT_EQ(EditRoomProperties(e.p(), shown, same, [&] { return asked = true; }, objects).message, "");
    EXPECT_TRUE(asked);

    // Room 2 (4×4) pasted into room 1 would change its size.
    e.p() = *start;
    e.MakeCurrent(2);
    Copy(e.p(), e.b(), objects);
    e.MakeCurrent(1);
    const CommandResult pasted = Paste(e.p(), e.b(), objects);
    EXPECT_NE(Cp1250ToUtf8(pasted.message).find("tworzą parę alternatyw"), std::string::npos) << pasted.message;
    EXPECT_EQ(e.p().room(1).num_x_sectors, 8);
    EXPECT_EQ(e.p().room(1).num_z_sectors, 6);

    // Room 2 takes room 4's size by a paste, then room 4 becomes its alternate: the undo of the
    // paste would give room 2 back its 4×4 grid.
    e.p() = *start;
    e.GridRoom(4, 6, 8);
    e.MakeCurrent(4);
    Copy(e.p(), e.b(), objects);
    e.MakeCurrent(2);
    ASSERT_EQ(Paste(e.p(), e.b(), objects).message, "");
    ASSERT_EQ(e.p().room(2).num_x_sectors, 8);
    ASSERT_EQ(LinkAlternateRoom(e.p(), objects, 4).message, "");
    ASSERT_EQ(AlternateOf(level(), 2), 4);
    const CommandResult undone = Undo(e.p(), e.b(), objects);
    EXPECT_NE(Cp1250ToUtf8(undone.message).find("tworzą parę alternatyw"), std::string::npos) << undone.message;
    EXPECT_EQ(e.p().room(2).num_x_sectors, 8);
    EXPECT_EQ(e.p().room(2).num_z_sectors, 6);
}

// A room and its alternate move as one, whichever of the two is moved, in one command; a move
// next to the pair's other room is refused; a room with no alternate moves alone.
TEST_F(StaticsTest, ARoomAndItsAlternateMoveAsOne) {
    e.p().room(1).pos_x = 10;
    e.p().room(1).pos_z = 12;
    e.p().room(1).pos_y = 5;
    e.p().room(2).pos_x = 40;
    e.p().room(2).pos_z = 50;
    e.p().room(2).pos_y = 9;
    ASSERT_EQ(MakeAlternateRoom(e.p(), e.scene, e.b(), objects).message, "");
    ASSERT_EQ(AlternateOf(level(), 1), 3);
    EXPECT_EQ(FlipPartner(level(), 1), 3);
    EXPECT_EQ(FlipPartner(level(), 3), 1);
    EXPECT_EQ(FlipPartner(level(), 2), 0);
    ProjectPtr start = NewProject();  // the three rooms and their places, copied
    *start = e.p();
    const std::string base_moved =
        "Razem z pomieszczeniem przesunięto jego alternatywę (pomieszczenie 3): gry zamieniają je w miejscu";
    const std::string alternate_moved =
        "Razem z alternatywą przesunięto pomieszczenie 1, którego jest alternatywą: gry zamieniają je w miejscu";
    struct Case {
        const char* name;
        int current;
        std::function<CommandResult()> move;
        int x, z, y;  // where room `current` and its pair stand after the move
        std::string notice;
    };
    RoomDialogValues dialog;
    const Case cases[] = {
        {"Poz.X of the base", 1, [&] { return SetRoomPosition(e.p(), Axis::X, 30, objects); }, 30, 12, 5, base_moved},
        {"Poz.Z of the alternate", 3, [&] { return SetRoomPosition(e.p(), Axis::Z, 7, objects); }, 10, 7, 5,
         alternate_moved},
        {"Poz.Y of the base", 1, [&] { return SetRoomPosition(e.p(), Axis::Y, 20, objects); }, 10, 12, 20, base_moved},
        {"the base to the right of room 2", 1,
         [&] { return MoveRoom(e.p(), e.b(), 2, MoveDirection::Right, objects); }, 40 + 4 - 2, 50, 9, base_moved},
        {"the alternate onto room 2", 3, [&] { return MoveRoom(e.p(), e.b(), 2, MoveDirection::Up, objects); }, 40, 50,
         9 + 3, alternate_moved},
        {"the base's place in its dialog", 1,
         [&] {
             dialog = *RoomDialogFromCurrent(e.p());
             const RoomDialogValues shown = dialog;
             dialog.pos_x = 60;
             dialog.pos_z = 70;
             return EditRoomProperties(e.p(), shown, dialog, [] { return false; }, objects);
         },
         60, 70, 5, base_moved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e.p() = *start;
        e.MakeCurrent(c.current);
        const CommandResult r = c.move();
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(Cp1250ToUtf8(r.notice), c.notice);
        for (int room : {1, 3}) {
            EXPECT_EQ(e.p().room(room).pos_x, c.x) << room;
            EXPECT_EQ(e.p().room(room).pos_z, c.z) << room;
            EXPECT_EQ(e.p().room(room).pos_y, c.y) << room;
        }
        EXPECT_EQ(e.p().room(2).pos_x, 40);
        EXPECT_EQ(e.p().room(2).pos_z, 50);
    }

    // A room without an alternate moves alone and says nothing of it.
    e.p() = *start;
    e.MakeCurrent(2);
    EXPECT_EQ(SetRoomPosition(e.p(), Axis::X, 80, objects).notice, "");
    EXPECT_EQ(e.p().room(2).pos_x, 80);
    EXPECT_EQ(e.p().room(1).pos_x, 10);
    EXPECT_EQ(e.p().room(3).pos_x, 10);
    // One undo step takes both back; typing into Poz.X makes one step of the pair's moves.
    e.p() = *start;
    e.MakeCurrent(1);
    History history(e.p());
    for (int x : {3, 35}) {
        SetRoomPosition(e.p(), Axis::X, x, objects);
        history.Commit({}, true);
    }
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(history.UndoLabel(), "Poz.X pomieszczeń 1, 3");
    history.Undo();
    EXPECT_EQ(e.p().room(1).pos_x, 10);
    EXPECT_EQ(e.p().room(3).pos_x, 10);
    // The pair stands at one place: neither is moved next to the other.
    for (auto [current, neighbour] : {std::pair{1, 3}, std::pair{3, 1}}) {
        e.p() = *start;
        e.MakeCurrent(current);
        const CommandResult r = MoveRoom(e.p(), e.b(), neighbour, MoveDirection::Left, objects);
        EXPECT_EQ(Cp1250ToUtf8(r.message),
                  "Pomieszczenie 1 i jego alternatywa (pomieszczenie 3) stoją w jednym miejscu: gry zamieniają je w "
                  "miejscu, więc nie można dosunąć jednego do drugiego");
        for (int room : {1, 3}) EXPECT_EQ(e.p().room(room).pos_x, 10) << current;
    }
}

}  // namespace
}  // namespace vm
