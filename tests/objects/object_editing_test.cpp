// The window-side object commands (place, select, move, turn, delete, fields, texts) and the save
// of a project with its items file, with failures injected into the renames.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "level/level_file.h"
#include "objects/items_file.h"
#include "objects/object_editing.h"
#include "objects/objects.h"
#include "objects/trigger_editing.h"
#include "objects/project_save.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

constexpr int kSprite = int(test::kFixtureSprite);  // a type the fixture level has

// Holds what the window holds while objects are edited: a project with one room, a loaded Tomb
// Raider 1 level, the objects and the edit state. Tests begin with no objects and nothing
// selected, and commands change the objects and the state in place, so the order of calls inside a
// test matters.
struct ObjectEditing : ::testing::Test {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelPtr level = NewLevel();
    LevelObjects objects;
    ObjectEditState state;

    void SetUp() override {
        // The base level goes through a real file, so the commands check types against a level
        // read by the normal loader.
        test::WriteBaseLevel(kKindTr1, dir.file("base.PHD"));
        ASSERT_EQ(LoadLevel(dir.file("base.PHD"), *level), kLevelDone);
        test::MakeBuildRoom(*project, 1, 5, 6);  // solid outer ring, open 3 x 4 inside
        project->current_room = 1;
    }
    // The 5 is the number of rows given to MakeBuildRoom and has to match it, or a column and row
    // would name another sector. Columns 2 to 5 and rows 2 to 4 are open.
    static int Sector(int column, int row) { return SectorIndex(5, column, row); }
    // What gets placed depends on the state: the chosen type if there is one, otherwise Lara while
    // she is missing.
    ObjectCommandResult Place(int column, int row) {
        return PlaceChosenObject(*project, objects, state, *level, Sector(column, row));
    }
};

TEST_F(ObjectEditing, FirstPlaceIsLaraThenTheChosenTypeAndRefusalsChangeNothing) {
    ASSERT_EQ(TypeToPlace(state, objects), 0);
    ObjectCommandResult r = Place(3, 2);
    ASSERT_TRUE(r.changed) << r.result.message;
    ASSERT_EQ(objects.objects.size(), 1u);
    // Objects made from nothing take the kind of the base level with the first placement.
    EXPECT_EQ(objects.kind, kKindTr1);
    const LevelObject& lara = objects.objects[0];
    EXPECT_EQ(lara.type, 0);
    EXPECT_EQ(lara.room, 1);
    EXPECT_EQ(SectorOfPlace(project->room(1), lara.x, lara.z), SectorOffset(5, 3, 2));
    // A placed object becomes the selected one, which later tests rely on when they move or turn
    // it without a call to select.
    EXPECT_EQ(state.selected, 0);

    // With Lara there and nothing chosen there is no type to place.
    const LevelObjects before = objects;
    struct Refusal {
        int chosen;
        int column, row;
        const char* says;
    };
    // A row has one thing wrong: the first two use an open sector, the last two a type the level
    // has. So the message can come from one check alone.
    const Refusal refusals[] = {
        {-1, 3, 3, "Najpierw wybierz typ"},
        {7, 3, 3, "nie jest modelem poziomu bazowego"},  // type 7 is not in the fixture level
        {kSprite, 1, 1, "to ściana"},
        {kSprite, 6, 6, "sektor aktualnego pomieszczenia"},  // past the grid
    };
    for (const Refusal& f : refusals) {
        state.chosen_type = f.chosen;
        r = Place(f.column, f.row);
        EXPECT_FALSE(r.changed) << f.says;
        EXPECT_NE(r.result.message.find(f.says), std::string::npos) << r.result.message;
        EXPECT_EQ(objects, before) << f.says;
    }
    state.chosen_type = kSprite;
    r = Place(4, 4);
    ASSERT_TRUE(r.changed) << r.result.message;
    // The selection is an index into the list, so it leads to the object just placed.
    EXPECT_EQ(objects.objects[std::size_t(state.selected)].type, kSprite);

    // No base level: nothing is placed.
    LevelPtr none = NewLevel();
    // The type is still chosen and the sector is open, which leaves the missing level as the
    // reason for the refusal.
    EXPECT_FALSE(PlaceChosenObject(*project, objects, state, *none, Sector(2, 2)).changed);
}

TEST_F(ObjectEditing, EachCommandTellsTheViewWhatItChanged) {
    // The view compiles anew only what the result names: the rooms' faces stay for these.
    struct Step {
        const char* what;
        std::function<ObjectCommandResult()> run;
        unsigned parts;
    };
    // The steps run in this order and build on one another: placing selects Lara, the trigger
    // needs a selected object, and delete needs the second select because the selection was ended
    // before it. The lambdas hold references and run in the loop below, so they see the state left
    // by the step before.
    const Step steps[] = {
        {"place", [&] { return Place(2, 2); }, kRedrawObjects},
        {"select", [&] { return SelectObject(state, objects, 0); }, kRedrawSelection},
        {"move", [&] { return MoveSelectedObject(*project, objects, state, Sector(3, 3)); }, kRedrawObjects},
        {"turn", [&] { return TurnSelectedObject(objects, state, 90); }, kRedrawObjects},
        {"trigger", [&] { return TriggerSelectedObject(*project, objects, state, 1, {Sector(4, 4)}); }, kRedrawTriggers},
        {"end selection", [&] { return EndSelection(state); }, kRedrawSelection},
        {"select again", [&] { return SelectObject(state, objects, 0); }, kRedrawSelection},
        {"delete", [&] { return DeleteSelectedObject(objects, state); }, kRedrawObjects},
    };
    for (const Step& s : steps) {
        const ObjectCommandResult r = s.run();
        EXPECT_TRUE(r.result.redraw) << s.what << ": " << r.result.message;
        // The parts are compared as a whole, so a command that redraws more than it needs fails
        // here as well as one that redraws too little.
        EXPECT_EQ(r.result.redraw_parts, s.parts) << s.what;
    }
    // A command that knows nothing of the view redraws everything.
    EXPECT_EQ(CommandResult{}.redraw_parts, kRedrawAll);
}

TEST_F(ObjectEditing, MoveTurnFieldsAndDeleteTheSelectedObject) {
    ASSERT_TRUE(Place(2, 2).changed);
    // A new state has no selection, so the move is refused although there is an object in the
    // room.
    EXPECT_FALSE(MoveSelectedObject(*project, objects, ObjectEditState{}, Sector(3, 3)).changed);  // none selected

    // Raised one click, then moved onto a higher floor: it keeps its height above the floor.
    ObjectFields f = FieldsOfSelected(*project, objects, state);
    f.height = 256;
    ASSERT_TRUE(SetSelectedFields(*project, objects, state, f).changed);
    // Writing the same values again counts as no change.
    EXPECT_FALSE(SetSelectedFields(*project, objects, state, f).changed);  // nothing new
    // One unit of floor is a block of 1024, so this sector's floor lies at level y -1024.
    test::Tr(project->room(1), 4, 3).floor = 1;
    ASSERT_TRUE(MoveSelectedObject(*project, objects, state, Sector(4, 3)).changed);
    const LevelObject& o = objects.objects[0];
    EXPECT_EQ(SectorOfPlace(project->room(1), o.x, o.z), SectorOffset(5, 4, 3));
    EXPECT_EQ(HeightAboveFloor(project->room(1), o), 256);
    // Up is negative: the floor at -1024 and the kept height of 256 give -1280.
    EXPECT_EQ(o.y, -1024 - 256);
    // A wall refuses the move.
    EXPECT_FALSE(MoveSelectedObject(*project, objects, state, Sector(1, 3)).changed);

    ASSERT_TRUE(TurnSelectedObject(objects, state, 90).changed);
    ASSERT_TRUE(TurnSelectedObject(objects, state, 90).changed);
    // Turning adds to the present angle, so two turns of 90 make 180.
    EXPECT_EQ(AngleDegrees(objects.objects[0].angle), 180);

    f = FieldsOfSelected(*project, objects, state);
    EXPECT_EQ(f.angle_degrees, 180);
    f.invisible = true;
    f.clear_body = true;
    f.activation = 0x15;
    f.angle_degrees = 270;
    ASSERT_TRUE(SetSelectedFields(*project, objects, state, f).changed);
    // The whole word is compared, so a stray bit would show. 0x15 is binary 10101 and moves up
    // nine bits to 0x2A00, next to the two single flags.
    EXPECT_EQ(objects.objects[0].flags, kItemInvisible | kItemClearBody | (0x15 << kItemActivationShift));
    EXPECT_EQ(AngleDegrees(objects.objects[0].angle), 270);

    ASSERT_TRUE(DeleteSelectedObject(objects, state).changed);
    EXPECT_TRUE(objects.objects.empty());
    // Delete also ends the selection; an index left behind would point past the end of the list,
    // and the second delete would not be refused.
    EXPECT_EQ(state.selected, -1);
    EXPECT_FALSE(DeleteSelectedObject(objects, state).changed);
}

// Lights and cameras chosen from the type list are placed halfway between floor and ceiling, with
// the fields of the level's kind; the room's 15 lights and the level's 100 cameras are refused with a
// message before anything changes.
TEST_F(ObjectEditing, LightsAndCamerasArePlacedUpToTheirLimits) {
    struct Case {
        int choice;
        ObjectKind kind;
        int limit;
        const char* says;
    };
    const Case cases[] = {{kChooseLight, ObjectKind::Light, kMaxLightsPerRoom, "Za dużo świateł"},
                          {kChooseCamera, ObjectKind::Camera, kMaxLevelCameras, "Za dużo kamer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Objects and state start anew for the second case, so the lights and the selection of the
        // first do not carry over.
        objects = {};
        state = {};
        // Light and camera are special values of the same choice that otherwise names a type;
        // choosing one switches the kind to place.
        ChooseToPlace(state, c.choice);
        EXPECT_EQ(state.chosen_kind, c.kind);
        for (int i = 0; i < c.limit; ++i) {
            // Nine sectors are used in turn: 0 gives (2, 2), 4 gives (3, 3), and 9 is back at (2,
            // 2). Several objects may share a sector, so the limit is reached by count and not by
            // lack of space.
            const ObjectCommandResult r = Place(2 + i % 3, 2 + i / 3 % 3);  // the open 3 x 3
            ASSERT_TRUE(r.changed) << i << ": " << r.result.message;
        }
        const LevelObject& o = objects.objects[std::size_t(state.selected)];
        EXPECT_EQ(o.kind, c.kind);
        // The room is 3 * 1024 = 3072 high, and half of that is 1536.
        EXPECT_EQ(HeightAboveFloor(project->room(1), o), 1536);  // halfway up the 3 blocks
        const LevelObjects before = objects;
        // The sector is open and already holds objects of this kind, so the count is what refuses
        // this one.
        const ObjectCommandResult r = Place(3, 3);
        EXPECT_FALSE(r.changed);
        EXPECT_NE(r.result.message.find(c.says), std::string::npos) << r.result.message;
        EXPECT_EQ(objects, before);
        // The limit is already reached here, yet the message is about the wall: the sector is
        // checked before the count.
        const ObjectCommandResult wall = Place(1, 1);  // the outer ring
        EXPECT_FALSE(wall.changed);
        EXPECT_NE(wall.result.message.find("to ściana"), std::string::npos) << wall.result.message;
        EXPECT_EQ(objects, before);
    }
    // Choosing a type again places items.
    ChooseToPlace(state, kSprite);
    EXPECT_EQ(state.chosen_kind, ObjectKind::Item);
    // There is no Lara in the list at this point, but a type that was chosen goes before her.
    EXPECT_EQ(TypeToPlace(state, objects), kSprite);
}

TEST_F(ObjectEditing, LightAndCameraFieldsOfEachKind) {
    for (int kind : {kKindTr1, kKindTr2, kKindTr3}) {
        SCOPED_TRACE(kind);
        objects = {};
        // PlaceObject is called directly, without the base level from which the command takes the
        // kind, so the kind has to be set first.
        objects.kind = kind;
        const ObjectResult light = PlaceObject(objects, *project, ObjectOnSector(objects, *project, ObjectKind::Light, 1, 2, 2));
        ASSERT_TRUE(light.done);
        // PlaceObject knows nothing of the edit state. Its result gives the index, and the test
        // selects the object itself.
        state.selected = light.index;
        ObjectFields f = FieldsOfSelected(*project, objects, state);
        // A new light starts with an intensity and a fade above zero, so it is lit before its
        // fields are edited.
        EXPECT_GT(f.light_intensity, 0);
        EXPECT_GT(f.light_fade, 0);
        f.light_intensity = 6000;
        f.light_fade = 3000;
        // Colour is set for the three kinds but compared for Tomb Raider 3 alone.
        f.light_colour[0] = 200, f.light_colour[1] = 100, f.light_colour[2] = 50;
        ASSERT_TRUE(SetSelectedFields(*project, objects, state, f).changed);
        const ObjectFields back = FieldsOfSelected(*project, objects, state);
        EXPECT_EQ(back.light_intensity, 6000);
        EXPECT_EQ(back.light_fade, 3000);
        if (kind == kKindTr3) {
            EXPECT_EQ(back.light_colour[0], 200);
            EXPECT_EQ(back.light_colour[2], 50);
            EXPECT_EQ(objects.objects[std::size_t(state.selected)].light[3], 0);  // the type byte kept
        }
        // Fields read back and written again change nothing, so the way from record to fields and
        // back settles after one pass.
        EXPECT_FALSE(SetSelectedFields(*project, objects, state, back).changed);  // nothing new

        const ObjectResult camera = PlaceObject(objects, *project, ObjectOnSector(objects, *project, ObjectKind::Camera, 1, 3, 3));
        ASSERT_TRUE(camera.done);
        state.selected = camera.index;
        f = FieldsOfSelected(*project, objects, state);
        // The camera's flags are one plain word that goes into the object's flags without the item
        // bits being taken apart.
        f.camera_flags = 0x0101;
        ASSERT_TRUE(SetSelectedFields(*project, objects, state, f).changed);
        EXPECT_EQ(objects.objects[std::size_t(state.selected)].flags, 0x0101);
    }
}

// The page edits a light's record in place, byte for byte (tail offsets = record offset - 12):
// what it cannot show whole stays as read until that field is changed, and a Tomb Raider 3 sun's
// direction is never written as an intensity or fade.
TEST_F(ObjectEditing, LightFieldsWriteTheirRecordBytes) {
    using Tail = std::array<uint8_t, 12>;
    struct Case {
        const char* name;
        int kind;
        Tail before;
        bool reach, colour;  // the page's editable fields
        int shown_intensity, shown_fade;
        Tail after_fade;     // after the fade alone became 3000 (0x0BB8)
        Tail after_all;      // then the intensity 6000 (0x1770) and the colour 200, 100, 50
    };
    const Case cases[] = {
        {"TR1: a dark light", kKindTr1, {0x00, 0xE0, 0x00, 0x10, 0, 0}, true, false, 0xE000, 4096,
         {0x00, 0xE0, 0xB8, 0x0B, 0, 0}, {0x70, 0x17, 0xB8, 0x0B, 0, 0}},
        {"TR2: both copies", kKindTr2, {0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0, 0, 0x00, 0x10, 0, 0}, true, false, 4096, 4096,
         {0x00, 0x10, 0x00, 0x10, 0xB8, 0x0B, 0, 0, 0xB8, 0x0B, 0, 0},
         {0x70, 0x17, 0x70, 0x17, 0xB8, 0x0B, 0, 0, 0xB8, 0x0B, 0, 0}},
        // A 32-bit intensity past the field (2000 * 65536 + 4096) shows as 65535 and stays.
        {"TR3: a point light", kKindTr3, {1, 2, 3, 0, 0x00, 0x10, 0xD0, 0x07, 0x00, 0x10, 0, 0}, true, true, 0xFFFF, 4096,
         {1, 2, 3, 0, 0x00, 0x10, 0xD0, 0x07, 0xB8, 0x0B, 0, 0}, {200, 100, 50, 0, 0x70, 0x17, 0, 0, 0xB8, 0x0B, 0, 0}},
        {"TR3: a sun", kKindTr3, {1, 2, 3, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0, 0}, false, true, 0, 0,
         {1, 2, 3, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0, 0}, {200, 100, 50, 1, 0x00, 0x10, 0x00, 0xC0, 0x00, 0x08, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects = {};
        objects.kind = c.kind;
        LevelObject o = ObjectOnSector(objects, *project, ObjectKind::Light, 1, 2, 2);
        o.light = c.before;
        const ObjectResult placed = PlaceObject(objects, *project, o);
        ASSERT_TRUE(placed.done);
        state.selected = placed.index;
        const LightFieldUse use = EditableLightFields(objects, state);
        EXPECT_EQ(use.reach, c.reach);
        EXPECT_EQ(use.colour, c.colour);
        ObjectFields f = FieldsOfSelected(*project, objects, state);
        EXPECT_EQ(f.light_intensity, c.shown_intensity);
        EXPECT_EQ(f.light_fade, c.shown_fade);
        f.light_fade = 3000;
        SetSelectedFields(*project, objects, state, f);
        EXPECT_EQ(objects.objects[std::size_t(state.selected)].light, c.after_fade);
        f.light_intensity = 6000;
        f.light_colour[0] = 200, f.light_colour[1] = 100, f.light_colour[2] = 50;
        SetSelectedFields(*project, objects, state, f);
        EXPECT_EQ(objects.objects[std::size_t(state.selected)].light, c.after_all);
    }
    state.selected = -1;
    EXPECT_FALSE(EditableLightFields(objects, state).reach);
}

TEST_F(ObjectEditing, StatusTellsTheSelectionAndLaraMissingOrDoubled) {
    EXPECT_EQ(ObjectStatusText(*project, objects, state), "Brak Lary");
    ASSERT_TRUE(Place(3, 2).changed);
    // K is the column and R the row, counted from 1 as in Place(3, 2).
    EXPECT_EQ(ObjectStatusText(*project, objects, state), "Lara: pom. 1 K3 R2 0°");
    // Type 0 must be chosen by hand here: with Lara in the level and nothing chosen, the placement
    // would be refused.
    state.chosen_type = 0;
    ASSERT_TRUE(Place(2, 4).changed);
    // The selected object comes first, then the warning, joined by a bar.
    EXPECT_EQ(ObjectStatusText(*project, objects, state), "Lara: pom. 1 K2 R4 0° | Lara 2 razy: poziom ma mieć jedną");
    EndSelection(state);
    // The warning concerns the whole level, so it stays when nothing is selected.
    EXPECT_EQ(ObjectStatusText(*project, objects, state), "Lara 2 razy: poziom ma mieć jedną");

    const std::vector<ObjectEntry> entries = RoomObjectEntries(*project, objects, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Lara  K3 R2  0°");
    EXPECT_TRUE(RoomObjectEntries(*project, objects, 2).empty());
}

TEST_F(ObjectEditing, PickNamesDecodeToSectorsObjectsAndTheNeighbour) {
    // Decoding needs just the number of objects, so three blank ones will do.
    objects.objects.resize(3);
    struct Case {
        int name;
        int object, sector;
        bool neighbour;
    };
    // Names 1 to 1024 are sectors, except 999, which stands for the neighbour. Object names start
    // at the base given to the call: 2002 - 2000 is object 2, while 2003 would be a fourth object
    // and gives none. 1500 lies between the ranges and also gives none.
    const Case cases[] = {{0, -1, 0, false},     {1, -1, 1, false},   {1024, -1, 1024, false}, {999, -1, 0, true},
                          {2000, 0, 0, false},   {2002, 2, 0, false}, {2003, -1, 0, false},    {1500, -1, 0, false}};
    for (const Case& c : cases) {
        const PickTarget t = DecodePick(c.name, 2000, objects);
        EXPECT_EQ(t.object, c.object) << c.name;
        EXPECT_EQ(t.sector, c.sector) << c.name;
        EXPECT_EQ(t.neighbour, c.neighbour) << c.name;
    }
}

TEST_F(ObjectEditing, SelectionFollowsItsObjectThroughOtherChanges) {
    state.chosen_type = kSprite;
    ASSERT_TRUE(Place(2, 2).changed);
    ASSERT_TRUE(Place(3, 3).changed);
    // A copy, not a reference: the erase below shifts the list, and a reference would then show
    // something else.
    const LevelObject was = objects.objects[1];
    objects.objects.erase(objects.objects.begin());  // an object before it went
    FollowSelection(state, objects, was);
    // The selection was 1; its object is now first in the list, so the index follows it to 0.
    EXPECT_EQ(state.selected, 0);
    objects.objects[0].y -= 256;  // its floor rose
    // The object no longer equals the old copy, so a change in height alone must not lose it.
    FollowSelection(state, objects, was);
    EXPECT_EQ(state.selected, 0);
    objects.objects.clear();
    FollowSelection(state, objects, was);
    // With no object left to match, the selection ends and no index stays behind.
    EXPECT_EQ(state.selected, -1);
}

// ---- Save with the items file ----

struct SaveWithItems : ObjectEditing {
    std::string project_path, items_path;
    std::vector<uint8_t> old_project, old_items;

    void SetUp() override {
        // The base class comes first: it makes the level and the room that the placement below
        // needs.
        ObjectEditing::SetUp();
        project_path = dir.file("level.vlt");
        items_path = DefaultItemsPath(project_path);
        ASSERT_TRUE(Place(3, 2).changed);
    }
    // A saved pair to fail over.
    void SaveOldPair() {
        ProjectSaveResult r = SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path);
        ASSERT_TRUE(r.saved) << r.message;
        old_project = ReadWholeFile(project_path);
        old_items = ReadWholeFile(items_path);
        // What the next save writes differs in both files.
        ASSERT_TRUE(TurnSelectedObject(objects, state, 90).changed);
        project->room(1).pos_x += 1;
    }
    // Gives hooks whose rename fails on the call numbered by `which`, counted from 1. The other
    // calls do the real rename, so steps that clean up or put a file back still work.
    static ProjectSaveHooks FailRename(int which) {
        // The count is shared because a std::function may be copied; copies with counts of their
        // own would fail at the wrong call. It also has to outlive this function.
        auto calls = std::make_shared<int>(0);
        ProjectSaveHooks h;
        h.rename_file = [calls, which](const std::string& from, const std::string& to) {
            if (++*calls == which) {
                // Set by hand, since no system call ran that would have left a reason for the
                // failure.
                errno = EACCES;
                return -1;
            }
            return std::rename(from.c_str(), to.c_str());
        };
        return h;
    }
    // Counts the entries of the folder itself without going into subfolders, so a forgotten
    // temporary file shows up as one too many.
    int FilesInDir() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++n;
        return n;
    }
};

TEST_F(SaveWithItems, BothFilesWrittenAndReadBack) {
    EXPECT_EQ(items_path, dir.file("level.itm"));
    // The dot belongs to the folder, so it is not taken for the start of an extension.
    EXPECT_EQ(DefaultItemsPath("/a.b/name"), "/a.b/name.itm");
    const ProjectSaveResult r = SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path);
    ASSERT_TRUE(r.saved) << r.message;
    // The result carries the project's bytes as they were written.
    EXPECT_EQ(ReadWholeFile(project_path), r.project);
    EXPECT_EQ(LoadItemsFileObjects(items_path, *project, kKindTr1).objects, objects.objects);
    EXPECT_EQ(FilesInDir(), 3);  // the base level, the project and the items file: no temporary file left
}

// A save keeps what the user set on the files: their permissions, and symbolic links written
// through (the link stays a link, its target gets the new bytes).
TEST_F(SaveWithItems, KeepsFileModesAndWritesThroughSymbolicLinks) {
    namespace fs = std::filesystem;
    SaveOldPair();
    ::chmod(project_path.c_str(), 0600);
    ::chmod(items_path.c_str(), 0640);
    // A file renamed over the old one brings its own permissions, so the save has to carry the old
    // ones over.
    ProjectSaveResult r = SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path);
    ASSERT_TRUE(r.saved) << r.message;
    auto mode = [](const std::string& path) {
        // Zeroed first, so that a failed stat gives mode 0, which matches none of the expected
        // values.
        struct stat st{};
        ::stat(path.c_str(), &st);
        // The mask drops the file type bits and leaves the permissions.
        return st.st_mode & 07777;
    };
    // The two modes differ, so a mix-up between the files would be noticed.
    EXPECT_EQ(mode(project_path), 0600u);
    EXPECT_EQ(mode(items_path), 0640u);

    // Both files as links into another folder (one relative, one absolute).
    fs::create_directories(dir.file("real"));
    // The files are moved, not written anew, so they bring along the modes that are checked again
    // behind the links.
    fs::rename(project_path, dir.file("real/level.vlt"));
    fs::rename(items_path, dir.file("real/level.itm"));
    // A relative target counts from the folder of the link and not from the working directory.
    fs::create_symlink("real/level.vlt", project_path);
    fs::create_symlink(dir.file("real/level.itm"), items_path);
    project->room(1).pos_x += 1;
    ASSERT_TRUE(TurnSelectedObject(objects, state, 90).changed);
    r = SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path);
    ASSERT_TRUE(r.saved) << r.message;
    // A rename onto the link's own path would put a plain file in its place and leave the target
    // with old bytes.
    EXPECT_TRUE(fs::is_symlink(project_path));
    EXPECT_TRUE(fs::is_symlink(items_path));
    EXPECT_EQ(ReadWholeFile(dir.file("real/level.vlt")), r.project);
    EXPECT_EQ(LoadItemsFileObjects(dir.file("real/level.itm"), *project, kKindTr1).objects, objects.objects);
    EXPECT_EQ(mode(dir.file("real/level.vlt")), 0600u);
    EXPECT_EQ(mode(dir.file("real/level.itm")), 0640u);
    // The folder of the targets is counted on its own, because FilesInDir does not look inside it.
    int in_real = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.file("real"))) ++in_real;
    EXPECT_EQ(in_real, 2) << "no temporary file left";

    // The project saved alone goes through its link too.
    project->room(1).pos_x += 1;
    // SaveProject returns the bytes it wrote, which are compared with the target of the link.
    const std::vector<uint8_t> alone = SaveProject(*project, project_path);
    EXPECT_TRUE(fs::is_symlink(project_path));
    EXPECT_EQ(ReadWholeFile(dir.file("real/level.vlt")), alone);
    EXPECT_EQ(mode(dir.file("real/level.vlt")), 0600u);
}

TEST_F(SaveWithItems, AFailedItemsRenameChangesNeitherFile) {
    SaveOldPair();
    // The first rename is the one of the items file. When it fails, the project has not been
    // replaced yet, so nothing has to be put back.
    const ProjectSaveResult r =
        SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path, FailRename(1));
    EXPECT_FALSE(r.saved);
    EXPECT_NE(r.message.find("Nie udało się zapisać pliku obiektów " + items_path), std::string::npos) << r.message;
    EXPECT_EQ(ReadWholeFile(project_path), old_project);
    EXPECT_EQ(ReadWholeFile(items_path), old_items);
    EXPECT_EQ(FilesInDir(), 3);  // no temporary file left
}

TEST_F(SaveWithItems, AFailedProjectRenamePutsTheOldItemsFileBack) {
    SaveOldPair();
    // At the second rename the new items file is already in place while the project is still old.
    // Left like that, the two would not belong together, so the save has to undo its first step.
    const ProjectSaveResult r =
        SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path, FailRename(2));
    EXPECT_FALSE(r.saved);
    EXPECT_NE(r.message.find("Nie udało się zapisać pliku projektu " + project_path), std::string::npos) << r.message;
    // The message must also tell the user that the old items file was restored.
    EXPECT_NE(r.message.find("przywrócono"), std::string::npos) << r.message;
    EXPECT_EQ(ReadWholeFile(project_path), old_project);
    EXPECT_EQ(ReadWholeFile(items_path), old_items);
    EXPECT_EQ(FilesInDir(), 3);
}

TEST_F(SaveWithItems, AFailedProjectRenameRemovesAnItemsFileThatWasNotThere) {
    // No pair was saved before, so there is no old items file to restore, and undoing the first
    // rename means removing the new one.
    const ProjectSaveResult r =
        SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path, FailRename(2));
    EXPECT_FALSE(r.saved);
    EXPECT_NE(r.message.find("Nie udało się zapisać pliku projektu"), std::string::npos) << r.message;
    EXPECT_FALSE(FileExists(items_path));
    EXPECT_FALSE(FileExists(project_path));
    // The base level is what remains.
    EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(SaveWithItems, ObjectsThatDoNotFitTheLayoutWriteNothing) {
    // A copy of the valid Lara with nothing but its room changed, so the room is the reason for
    // the refusal.
    LevelObject stray = objects.objects[0];
    stray.room = 9;  // a room the project does not have
    objects.objects.push_back(stray);
    const ProjectSaveResult r = SaveProjectAndItems(*project, project_path, objects, kKindTr1, items_path);
    EXPECT_FALSE(r.saved);
    EXPECT_NE(r.message.find("Nic nie zapisano"), std::string::npos) << r.message;
    // The project alone could have been saved, but the two files go together: neither one nor a
    // temporary file is left.
    EXPECT_EQ(FilesInDir(), 1);
}

}  // namespace
}  // namespace vm
