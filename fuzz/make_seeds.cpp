// Writes the fuzz targets' starting inputs, made by the project's own writers and the test
// fixtures, under OUT/<target>/, and OUT/script.dict, the script's command names for libFuzzer.
// Usage: make_fuzz_seeds OUT
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "script/script.h"
#include "support/level_fixture.h"
#include "support/project_fixture.h"
#include "support/side_files_fixture.h"
#include "support/small_level.h"

using namespace vm;
namespace fs = std::filesystem;

namespace {

// Set by main before the seed functions run; Put and ScriptSeeds build their paths from it.
fs::path out_dir;

// Makes the target's folder on each call, which does no harm when it exists. A seed of the same
// name is replaced, so names must differ within one target.
void Put(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(out_dir / target);
    WriteFileReplacing((out_dir / target / name).string(), bytes);
}

// A side file or script for the level kind the targets read from the first byte.
std::vector<uint8_t> ForKind(int kind, const std::vector<uint8_t>& file) {
    // The first byte is the kind less one, so kind 3 is stored as 2; the file's own bytes follow
    // unchanged.
    std::vector<uint8_t> input{uint8_t(kind - 1)};
    input.insert(input.end(), file.begin(), file.end());
    return input;
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Three seeds from one project object: as NewProject leaves it, then with two rooms, then the
// two-room bytes cut down to version 4. The empty seed has to be encoded before the rooms are
// filled in.
void ProjectSeeds() {
    auto p = NewProject();
    Put("project_file_fuzz", "empty.vlt", EncodeProject(*p));
    test::FillRoom(*p, 1, 4, 3, "first");
    test::AddView(p->room(1), 1, 2, 1, 1, 2, 3);
    test::FillRoom(*p, 2, 2, 5, "second");
    test::AddView(p->room(2), 4, 1, 2, 1, 1, 1);
    p->current_room = 2;
    p->level_description.set("seed");
    p->script_file_path.set("level.txt");
    const std::vector<uint8_t> two = EncodeProject(*p);
    Put("project_file_fuzz", "two_rooms.vlt", two);
    // Version 4: no script file field.
    std::vector<uint8_t> v4 = two;
    // The version byte comes after the first 1 + 16 bytes, hence index 17.
    v4[17] = 4;
    // The sum of the field sizes before the script path: 673. The 101 bytes from 673 to 773 are
    // cut out and what follows moves up. The sizes have to match the layout EncodeProject writes,
    // or the cut would fall across two fields.
    const std::size_t script_at = 1 + 16 + 1 + 101 + 251 + 101 + 101 + 101;
    v4.erase(v4.begin() + script_at, v4.begin() + script_at + 101);
    Put("project_file_fuzz", "version4.vlt", v4);
}

void LevelSeeds() {
    // Indexed by kind, so slot 0 is only a filler. The extension matters, since it is what tells a
    // .PHD from a .TUB file.
    const char* names[5] = {"", "fixture.phd", "fixture.tub", "fixture.tr2", "fixture3.tr2"};
    for (int kind = kKindTr1; kind <= kKindTr3; ++kind) {
        Put("level_file_fuzz", names[kind], test::MakeLevelFixture(kind).bytes);
        // A second, small level per kind, put through EncodeLevel, while the fixture's bytes are
        // stored as they come.
        Put("level_file_fuzz", std::string("small_") + names[kind],
            EncodeLevel(*test::MakeSmallLevel(kind), kind, names[kind]));
    }
}

void SideFileSeeds() {
    for (int kind = kKindTr1; kind <= kKindTr3; ++kind) {
        const std::string k = std::to_string(kind);
        test::ItemsSpec contents;
        contents.links = {{1, 1, 1}};
        Put("items_file_fuzz", "items" + k, ForKind(kind, test::MakeItemsFile(kind, contents)));
        test::ItemsSpec none;
        none.items = 0;
        none.words = {};
        none.cameras = 0;
        none.rooms = {};
        none.links = {};
        Put("items_file_fuzz", "empty" + k, ForKind(kind, test::MakeItemsFile(kind, none)));
        Put("items_file_fuzz", "sounds" + k,
            ForKind(kind, test::Version2(test::MakeItemsFile(kind, contents), 2, {{1, 100, -200, 300, 7}, {0, 1, 2, 3, 4}})));
        Put("meshes_file_fuzz", "meshes" + k,
            // Zones for as many boxes as the level the target applies the file to.
            ForKind(kind, test::MakeMeshesFile(uint32_t(kind), kind, {{4, 1, 1}, {3, 0, 1}},
                                               int(fuzz::BaseLevel(kind).num_boxes))));
        Put("meshes_file_fuzz", "nozones" + k, ForKind(kind, test::MakeMeshesFile(uint32_t(kind), kind, {{3, 1, 0}})));
    }
}

void ScriptSeeds() {
    // Neighbouring literals with no comma between them join into one script, so this array holds
    // six. A comma added inside one would split it and shift the numbers in the seed names after
    // it.
    const std::string scripts[] = {
        "Start_Trigger(1,1,1)\nDo_with_Activate(0,0,0)\nItem(1)\nSwitch_camera(0,5,0,1)\nEnd()\nEnd_Trigger()\n",
        "Start_Trigger(1,2,2)\nIf_Switch_is_ON_Do_with_Activate(1,2,3)\nItem(0)\nEnd()\n"
        "TrapDoor(0,0,0)\nAlternate_On()\nEnd()\nEnd_Trigger()\n",
        "Start_Trigger(2,1,1)\nIf_Item_at_Sector_Do_with_Activate(1,0,0,2)\nEnd_Level()\nEffects(1)\n"
        "Play_sound_Track(7)\nFound_Secret(1)\nLook_at_item(0)\nUnderwater_Flow(3)\nAlternate_Room(1)\n"
        "Alternate_Off()\nPlay_cutscene(2)\nEnd()\nEnd_Trigger()\n",
        "Copy_Trigger(1,1,1)\nPaste_Trigger(1,2,2)\nKill_Lara(1,1,1)\n",
        "; items and scenery\nPut_Item(1,2,2,0,0,0,0)\nPut_Item(1,1,1,256,7,1,2,0,2)\nAdd_Camera(1,1,1,0)\n"
        "Put_Alternate(1,2)\nPut_Static_Mesh(1,1,1,0,0,0)\nPut_Spot_Light(1,1,1,0,10,0x105)\n",
        "Start_Trigger(1,1,1)\nIF_Lara_in_Combat_Do_With_Activate(1,0,0)\nItem($10)\nEnd()\n",
    };
    for (int kind = kKindTr1; kind <= kKindTr3; ++kind)
        for (std::size_t i = 0; i < std::size(scripts); ++i)
            Put("script_fuzz", "script" + std::to_string(kind) + "_" + std::to_string(i), ForKind(kind, Text(scripts[i])));
    // The dictionary: every command name, and the parameter syntax.
    std::string dict;
    // Entries with an empty name are passed over; they would add a bare parenthesis. A command
    // such as Item becomes the line "Item(" with its quotes.
    for (const script::Tscp_tabla& c : script::Tscp_command_table)
        if (c.name[0]) dict += "\"" + std::string(c.name) + "(\"\n";
    // The doubled backslash puts the escape \x0a in the file, which libFuzzer turns into a line
    // feed; the first token is thus a closing parenthesis and the end of the line.
    dict += "\")\\x0a\"\n\",\"\n\"0x\"\n\"$\"\n\";\"\n";
    // Goes straight into OUT, a folder the Put calls above have already made.
    WriteFileReplacing((out_dir / "script.dict").string(), Text(dict));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    out_dir = argv[1];
    // The first failure ends the run with code 1; seeds written before it stay on disk. Wrong
    // usage gives 2.
    try {
        ProjectSeeds();
        LevelSeeds();
        SideFileSeeds();
        ScriptSeeds();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
