// The project's items file as the windows and the command line use it: which file a save writes
// (Save, Save As, a name that is not the project's own), whether the build's file is stale, the
// items file read on Open, the objects an automatic copy carries, and the sector a pick stands for.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level_file.h"
#include "objects/autosave_objects.h"
#include "objects/items_file.h"
#include "objects/object_editing.h"
#include "objects/objects.h"
#include "objects/project_save.h"
#include "project/autosave.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "project/text.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

struct ItemsFileOfProject : ::testing::Test {
    test::TempDir dir;
    ProjectPtr project = NewProject();
    LevelObjects objects;

    void SetUp() override {
        test::MakeBuildRoom(*project, 1, 5, 6);
        project->current_room = 1;
        objects.kind = kKindTr1;
        ASSERT_TRUE(PlaceObject(objects, *project, ObjectOnSector(objects, *project, ObjectKind::Item, 1, 3, 2, 0)).done);
    }
        static LevelObjects NoObjects() {
        LevelObjects none;
        none.kind = kKindTr1;
        return none;
    }
    // The pair p1.vlt / p1.itm on disk, as Save writes it.
    void SavePair(const std::string& name) {
        const std::string vlt = dir.file(name + ".vlt");
        const ProjectSaveResult r = SaveProjectAndItems(*project, vlt, objects, kKindTr1, DefaultItemsPath(vlt));
        ASSERT_TRUE(r.saved) << r.message;
    }
};

TEST_F(ItemsFileOfProject, SaveWritesOnlyTheProjectFilesOwnItemsFile) {
    SavePair("p1");
    const std::vector<uint8_t> junk = {1, 2, 3};
    WriteFileReplacing(dir.file("other.itm"), junk);  // on disk, never read by this editor
    const std::string p1 = dir.file("p1.vlt"), u2 = dir.file("u2.vlt"), q = dir.file("q.vlt");
    const std::string p1_itm = dir.file("p1.itm"), u2_itm = dir.file("u2.itm"), other = dir.file("other.itm");
    const ItemsOwner p1_pair{p1, p1_itm};
    struct Case {
        const char* what;
        std::string project_path;
        bool new_file;
        std::string field;
        bool typed, picked, has_objects;
        int kind;
        ItemsOwner owner;
        ItemsSaveStep step;
        std::string path;     // kWrite, kAskFallback
        const char* says;     // in the message, for the other steps
        bool declined = false;          // No was answered to kAskFallback
        const char* stored = nullptr;   // the name the project keeps; null: kWrite's path, kNone's field
    };
    const Case cases[] = {
        {"Save of the pair", p1, false, p1_itm, false, false, true, 1, p1_pair, ItemsSaveStep::kWrite, p1_itm, ""},
        {"Save As: the copy gets its own file", u2, true, p1_itm, false, false, true, 1, p1_pair,
         ItemsSaveStep::kWrite, u2_itm, ""},
        {"Save As without objects: the deletions go into the copy's own file", u2, true, p1_itm, false, false, false,
         1, p1_pair, ItemsSaveStep::kWrite, u2_itm, ""},
        {"Save As with the original's file typed: not the copy's own", u2, true, p1_itm, true, false, true, 1, p1_pair,
         ItemsSaveStep::kAskFallback, u2_itm, "należy do innego pliku projektu"},
        {"Save As with a new name typed", u2, true, dir.file("fresh.itm"), true, false, true, 1, p1_pair,
         ItemsSaveStep::kWrite, dir.file("fresh.itm"), ""},
        {"a blank field names <project>.itm", q, true, " ", false, false, true, 1, {}, ItemsSaveStep::kWrite,
         dir.file("q.itm"), ""},
        {"a file never read is not written over", q, false, other, false, false, true, 1, {},
         ItemsSaveStep::kAskFallback, dir.file("q.itm"), "nie należy do tego projektu"},
        {"nor when <project>.itm is not the project's either", p1, false, other, false, false, true, 1, {},
         ItemsSaveStep::kChooseName, "", "Wybierz inną nazwę"},
        {"a name picked in the save dialog is the user's call", q, false, other, true, true, true, 1, {},
         ItemsSaveStep::kWrite, other, ""},
        {"the project file itself", q, false, q, true, true, true, 1, {}, ItemsSaveStep::kChooseName, "",
         "samym plikiem projektu"},
        {"a name past the project's 100 characters", q, false, dir.file(std::string(100, 'i') + ".itm"), true, false,
         true, 1, {}, ItemsSaveStep::kChooseName, "", "nie mieści się w 100 znakach projektu"},
        {"no layout", q, false, "", false, false, true, 0, {}, ItemsSaveStep::kRefuse, "", "najpierw otwórz poziom bazowy"},
        {"no objects and no file of theirs", p1, false, "", false, false, false, 1, {}, ItemsSaveStep::kNone, "", ""},
        {"no objects and another name typed", p1, false, dir.file("x.itm"), true, false, false, 1, p1_pair,
         ItemsSaveStep::kNone, "", ""},
        {"no objects: the file they came from is written empty", p1, false, p1_itm, false, false, false, 1, p1_pair,
         ItemsSaveStep::kWrite, p1_itm, ""},
        {"Save As of a project whose items file was not read: the copy keeps no name of it", u2, true, p1_itm, false,
         false, false, 1, {}, ItemsSaveStep::kNone, "", "", false, ""},
        {"... nor with objects declined", u2, true, p1_itm, true, false, true, 1, p1_pair, ItemsSaveStep::kNone, "",
         "", true, ""},
        {"Save declined: the project alone, keeping the name typed", q, false, other, true, false, true, 1, {},
         ItemsSaveStep::kNone, "", "", true, nullptr},
        {"Save As declined with a new name typed keeps it", u2, true, dir.file("fresh.itm"), true, false, true, 1,
         p1_pair, ItemsSaveStep::kNone, "", "", true, nullptr},
        {"a relative name is the file beside the project", q, false, "p1.itm", true, false, true, 1,
         {q, p1_itm}, ItemsSaveStep::kWrite, p1_itm, ""},
    };
    for (const Case& c : cases) {
        ItemsSaveRequest r;
        r.project_path = c.project_path;
        r.new_project_file = c.new_file;
        r.field = c.field;
        r.field_typed = c.typed;
        r.picked_in_dialog = c.picked;
        r.has_objects = c.has_objects;
        r.layout_kind = c.kind;
        r.owner = c.owner;
        r.fallback_declined = c.declined;
        const ItemsSavePlan plan = PlanItemsSave(r);
        EXPECT_EQ(plan.step, c.step) << c.what << ": " << plan.message;
        EXPECT_EQ(plan.items_path, c.path) << c.what;
        EXPECT_NE(plan.message.find(c.says), std::string::npos) << c.what << ": " << plan.message;
        if (c.step == ItemsSaveStep::kWrite || c.step == ItemsSaveStep::kNone)
            EXPECT_EQ(plan.stored_name, c.stored ? std::string(c.stored) : c.step == ItemsSaveStep::kWrite ? c.path : c.field)
                << c.what;
    }
    EXPECT_EQ(ReadWholeFile(other), junk);
}

// What a save wrote decides what is saved: the project alone leaves the objects unsaved.
TEST_F(ItemsFileOfProject, TheSaveSaysWhetherItWroteTheObjects) {
    const std::string vlt = dir.file("p1.vlt"), itm = dir.file("p1.itm");
    ItemsSavePlan write;
    write.step = ItemsSaveStep::kWrite;
    write.items_path = itm;
    ProjectSaveResult r = SaveProjectFiles(*project, vlt, objects, kKindTr1, write);
    ASSERT_TRUE(r.saved) << r.message;
    EXPECT_EQ(r.items_written, itm);
    EXPECT_TRUE(r.objects_saved);
    EXPECT_EQ(r.project, ReadWholeFile(vlt));
    const std::vector<uint8_t> items = ReadWholeFile(itm);

    const ItemsSavePlan alone;  // kNone
    objects.objects[0].angle = 16384;
    r = SaveProjectFiles(*project, vlt, objects, kKindTr1, alone);
    ASSERT_TRUE(r.saved) << r.message;
    EXPECT_TRUE(r.items_written.empty());
    EXPECT_FALSE(r.objects_saved) << "the turn is in no file";
    EXPECT_EQ(ReadWholeFile(itm), items);
    r = SaveProjectFiles(*project, vlt, NoObjects(), kKindTr1, alone);
    EXPECT_TRUE(r.saved && r.objects_saved) << "no objects, nothing to write";

    // A failed write saves nothing; neither does a plan that still asks.
    r = SaveProjectFiles(*project, dir.file("none/p.vlt"), objects, kKindTr1, alone);
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(r.objects_saved);
    ItemsSavePlan asks;
    asks.step = ItemsSaveStep::kAskFallback;
    asks.message = "Zapisać?";
    r = SaveProjectFiles(*project, dir.file("p2.vlt"), objects, kKindTr1, asks);
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(FileExists(dir.file("p2.vlt")));
}

// Relative names lie beside the project file; older projects' names relative to the current
// folder are still found there.
TEST_F(ItemsFileOfProject, ARelativeNameIsTheFileBesideTheProject) {
    std::filesystem::create_directories(dir.path() / "sub");
    SavePair("p1");
    const std::string p1 = dir.file("p1.vlt"), p1_itm = dir.file("p1.itm");
    WriteFileReplacing(dir.file("sub/here.itm"), std::vector<uint8_t>{1});
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path() / "sub");
    struct Case {
        std::string name, project, file;
    };
    const Case cases[] = {
        {"p1.itm", p1, p1_itm},                            // beside the project, from another folder
        {"./p1.itm", p1, dir.file("./p1.itm")},
        {"here.itm", p1, "here.itm"},                      // only in the current folder: an older project's
        {"gone.itm", p1, dir.file("gone.itm")},            // nowhere: beside the project
        {p1_itm, dir.file("sub/x.vlt"), p1_itm},           // absolute
        {"", p1, ""},
        {"  ", p1, "  "},
        {"p1.itm", "x.vlt", "p1.itm"},                     // the project in the current folder
        {"p1.itm", "../p1.vlt", "../p1.itm"},
    };
    for (const Case& c : cases) EXPECT_EQ(vm::ItemsFileOfProject(c.name, c.project), c.file) << c.name << " " << c.project;
    // Open reads a relative name from beside the project wherever the editor runs.
    project->items_file_path.set("p1.itm");
    const ItemsOnOpen read = ReadItemsOnOpen(*project, p1, kKindTr1);
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(read.message.empty()) << read.message;
    EXPECT_EQ(read.read_path, p1_itm);
    EXPECT_EQ(read.objects.objects, objects.objects);
}

// A project deep in folders keeps <project>.itm by its bare name when the whole path does not fit
// its 100 characters: the name is read from beside the project.
TEST_F(ItemsFileOfProject, ADeepProjectKeepsItsItemsFileByItsBareName) {
    const std::filesystem::path deep = dir.path() / std::string(90, 'd');
    std::filesystem::create_directories(deep);
    const std::string vlt = (deep / "level.vlt").string(), itm = (deep / "level.itm").string();
    ItemsSaveRequest r;
    r.project_path = vlt;
    r.has_objects = true;
    r.layout_kind = kKindTr1;
    const ItemsSavePlan plan = PlanItemsSave(r);
    ASSERT_EQ(plan.step, ItemsSaveStep::kWrite) << plan.message;
    EXPECT_EQ(plan.items_path, itm);
    EXPECT_EQ(plan.stored_name, "level.itm");
    EXPECT_EQ(vm::ItemsFileOfProject(plan.stored_name, vlt), itm);
    // Elsewhere, a name that does not fit is asked for again.
    r.field = (deep / "x" / "y.itm").string();
    r.field_typed = true;
    EXPECT_EQ(PlanItemsSave(r).step, ItemsSaveStep::kChooseName);
}

TEST_F(ItemsFileOfProject, SameFileComparesWhereTheNamesLead) {
    SavePair("p1");
    const std::string p1 = dir.file("p1.itm");
    EXPECT_TRUE(SameFile(p1, (dir.path() / "." / "p1.itm").string()));
    std::filesystem::create_symlink(p1, dir.file("link.itm"));
    EXPECT_TRUE(SameFile(p1, dir.file("link.itm")));
    EXPECT_FALSE(SameFile(p1, dir.file("p2.itm")));
    EXPECT_FALSE(SameFile(p1, ""));
    EXPECT_FALSE(SameFile("", ""));
}

TEST_F(ItemsFileOfProject, TheBuildsFileIsStaleWhenSavingWouldWriteOtherBytes) {
    SavePair("p1");
    const std::string items = dir.file("p1.itm");
    EXPECT_FALSE(ItemsFileStale(*project, objects, kKindTr1, items, true));
    // A room move keeps the objects relative to the room, but their places in the file change.
    project->room(1).pos_x += 1;
    EXPECT_TRUE(ItemsFileStale(*project, objects, kKindTr1, items, true));
    project->room(1).pos_x -= 1;
    objects.objects[0].angle = 16384;
    EXPECT_TRUE(ItemsFileStale(*project, objects, kKindTr1, items, true));
    // Objects and no file to read them from.
    EXPECT_TRUE(ItemsFileStale(*project, objects, kKindTr1, "", true));
    EXPECT_TRUE(ItemsFileStale(*project, objects, kKindTr1, dir.file("none.itm"), false));
    EXPECT_FALSE(ItemsFileStale(*project, objects, 0, items, true));  // no layout: nothing to save
    // Every object deleted: stale against their own file, not against a file they never came from.
    const LevelObjects none = NoObjects();
    EXPECT_TRUE(ItemsFileStale(*project, none, kKindTr1, items, true));
    EXPECT_FALSE(ItemsFileStale(*project, none, kKindTr1, items, false));
    EXPECT_FALSE(ItemsFileStale(*project, none, kKindTr1, "", true));
}

TEST_F(ItemsFileOfProject, OpenReadsTheNamedFileOrSaysWhyNot) {
    SavePair("p1");
    WriteFileReplacing(dir.file("junk.itm"), std::vector<uint8_t>{1, 2, 3});
    struct Case {
        std::string name;
        int base_kind;
        const char* says;  // empty: read
    };
    const Case cases[] = {
        {"", kKindTr1, ""},
        {dir.file("p1.itm"), kKindTr1, ""},
        {dir.file("p1.itm"), kKindNone, "który nie jest otwarty"},
        {dir.file("gone.itm"), kKindTr1, "Nie znaleziono pliku obiektów"},
        {dir.file("junk.itm"), kKindTr1, "odrzucono"},
    };
    for (const Case& c : cases) {
        project->items_file_path.set(Utf8ToCp1250(c.name));
        const ItemsOnOpen r = ReadItemsOnOpen(*project, dir.file("p1.vlt"), c.base_kind);
        if (*c.says) {
            EXPECT_NE(r.message.find(c.says), std::string::npos) << c.name << ": " << r.message;
            EXPECT_NE(r.message.find("otwarty bez obiektów"), std::string::npos) << r.message;
            EXPECT_TRUE(r.read_path.empty());
            EXPECT_TRUE(r.objects.objects.empty());
        } else {
            EXPECT_TRUE(r.message.empty()) << c.name << ": " << r.message;
            EXPECT_EQ(r.read_path, c.name);
            EXPECT_EQ(r.objects.objects, c.name.empty() ? std::vector<LevelObject>{} : objects.objects);
        }
    }
}

// A copy made after every object was deleted carries an empty items file, so recovering it brings
// back no objects rather than the project's.
TEST_F(ItemsFileOfProject, ACopyCarriesItsObjectsEvenWhenThereAreNone) {
    AutosaveStore store(dir.file("autosave"));
    const LevelObjects none = NoObjects();
    for (const LevelObjects* carried : {static_cast<const LevelObjects*>(&objects), &none}) {
        const std::vector<AutosaveExtra> extras = AutosaveObjectExtras(*project, *carried, kKindTr1);
        ASSERT_EQ(extras.size(), 1u);
        EXPECT_EQ(extras[0].extension, ".itm");
        const std::string file = store.Write(dir.file("p1.vlt"), EncodeProject(*project), extras);
        AutosaveCopy copy;
        copy.file = file;
        const CopyObjects back = ReadCopyObjects(copy, *project, kKindTr1);
        EXPECT_TRUE(back.carried) << back.message;
        EXPECT_EQ(back.objects.objects, carried->objects);
        // Without the base level's layout the copy's file is not read, and that is said.
        const CopyObjects unread = ReadCopyObjects(copy, *project, kKindNone);
        EXPECT_FALSE(unread.carried);
        EXPECT_NE(unread.message.find("Nie odczytano"), std::string::npos);
    }
    // No layout: no objects were read or placed, and the copy carries no file.
    EXPECT_TRUE(AutosaveObjectExtras(*project, none, 0).empty());
    AutosaveCopy bare;
    bare.file = store.Write("", EncodeProject(*project));
    EXPECT_FALSE(ReadCopyObjects(bare, *project, kKindTr1).carried);
    EXPECT_TRUE(ReadCopyObjects(bare, *project, kKindTr1).message.empty());
    // The fingerprint follows the objects as well as the rooms.
    EXPECT_NE(AutosaveFingerprint(*project, objects), AutosaveFingerprint(*project, none));
    const uint64_t before = AutosaveFingerprint(*project, objects);
    project->room(1).pos_x += 1;
    EXPECT_NE(AutosaveFingerprint(*project, objects), before);
}

TEST_F(ItemsFileOfProject, APickStandsForASectorOrTheSectorOfItsObject) {
    test::MakeBuildRoom(*project, 2, 5, 6);
    project->current_room = 1;
    objects.objects.push_back(objects.objects[0]);
    objects.objects[1].room = 2;
    struct Case {
        PickTarget target;
        int sector;
    };
    const Case cases[] = {
        {{-1, 7, false}, 7},
        {{-1, 0, true}, 0},
        {{0, 0, false}, SectorIndex(5, 3, 2)},  // the object on column 3, row 2
        {{1, 0, false}, 0},                      // an object of another room
        {{-1, 0, false}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SectorOfPick(*project, objects, c.target), c.sector) << c.target.object << " " << c.target.sector;
}

TEST(ItemsLayout, TheObjectsOwnKindElseTheBaseLevels) {
    LevelObjects o;
    EXPECT_EQ(ItemsLayoutKind(o, kKindTr2), kKindTr2);
    EXPECT_EQ(ItemsLayoutKind(o, kKindNone), 0);
    EXPECT_EQ(ItemsLayoutKind(o, 7), 0);
    o.kind = kKindTr3;
    EXPECT_EQ(ItemsLayoutKind(o, kKindTr1), kKindTr3);
}

}  // namespace
}  // namespace vm
