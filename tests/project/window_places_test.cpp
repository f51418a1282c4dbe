// The windows' places kept between starts: the file, and the rules that keep a saved place on
// the screens and a window clear of the menu bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "project/file_error.h"
#include "project/window_places.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

WindowPlaces Sample() {
    WindowPlaces p;
    p.main = {true, {-30, 25, 800, 560}, true};
    p.main_state = MainWindowState::kMaximized;
    p.view_mode = 2;
    p.tool = {true, {820, 0, 204, 429}, false};
    p.texture = {true, {100, 60, 568, 442}, true};
    p.problems = {true, {700, 500, 420, 260}, false};
    p.room_dialog = {true, 520, 610};
    return p;
}

TEST(WindowPlaces, WrittenAndReadBack) {
    test::TempDir dir;
    const std::string file = dir.file("config/vaultmason/windows.cnf");  // the folder is made
    WriteWindowPlaces(file, Sample());
    EXPECT_EQ(ReadWindowPlaces(file), Sample());
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    // The rectangle is stored as x, y, width, height. The window state has a key of its own,
    // main_state, and is not part of this line.
    EXPECT_EQ(first, "main=-30,25,800,560");
    // Writing again replaces the file and leaves no temporary file beside it.
    WindowPlaces other = Sample();
    other.tool.shown = true;
    other.main_state = MainWindowState::kNormal;
    WriteWindowPlaces(file, other);
    EXPECT_EQ(ReadWindowPlaces(file), other);
    // The folder may hold one entry, the file itself; a temporary file left over from either write
    // would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), fs::directory_iterator()), 1);
}

TEST(WindowPlaces, MissingOrBrokenFileGivesWhatCanBeRead) {
    test::TempDir dir;
    EXPECT_EQ(ReadWindowPlaces(dir.file("none.cnf")), WindowPlaces{});
    EXPECT_EQ(ReadWindowPlaces(dir.path().string()), WindowPlaces{});  // a folder
    struct Case {
        const char* what;
        std::string text;
        WindowPlaces expect;
    };
    WindowPlaces only_tool;
    only_tool.tool = {true, {5, 6, 7, 8}, false};
    WindowPlaces only_mode;
    only_mode.view_mode = 1;
    WindowPlaces only_room_dialog;
    only_room_dialog.room_dialog = {true, 400, 300};
    const Case cases[] = {
        {"empty", "", {}},
        {"binary garbage", std::string("\x00\xff=\x01,2", 6), {}},
        {"too few numbers", "main=1,2,3\n", {}},
        {"a word for a number", "main=1,two,3,4\n", {}},
        {"zero width", "main=1,2,0,4\n", {}},
        {"negative height", "main=1,2,3,-4\n", {}},
        {"a number past any screen", "main=1,2,3,99999999\n", {}},
        {"no shown word", "tool=5,6,7,8\n", {}},
        {"an unknown state", "main_state=huge\n", {}},
        {"an unknown mode", "view_mode=3\n", {}},
        {"a good line among bad ones, CR LF ends", "main=x\r\ntool=5,6,7,8,hidden\r\ntexture=1,2\r\n", only_tool},
        {"an unknown key is skipped", "colour=red\nview_mode=solid\n", only_mode},
        {"a room dialog size with a place", "room_dialog=1,2,400,300\n", {}},
        {"a room dialog size of nothing", "room_dialog=0,300\n", {}},
        {"a room dialog size, a broken one after it", "room_dialog=400,300\nroom_dialog=4x3\n", only_room_dialog},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWindowPlaces(c.text), c.expect) << c.what;
        std::ofstream(dir.file("w.cnf"), std::ios::binary) << c.text;
        EXPECT_EQ(ReadWindowPlaces(dir.file("w.cnf")), c.expect) << c.what;
    }
}

TEST(WindowPlaces, WriteFailureIsThrown) {
    test::TempDir dir;
    // A plain file stands where the path needs a folder, so the write fails without depending on
    // access rights.
    const std::string blocker = dir.file("plain");
    std::ofstream(blocker) << "x";
    // The folder cannot be made where a file is.
    EXPECT_THROW(WriteWindowPlaces(blocker + "/windows.cnf", Sample()), FileError);
}

TEST(WindowPlaces, FitOnScreens) {
    // Two screens of different height side by side. A place is moved no further than needed: 1000
    // + 800 passes the edge at 1280, so x becomes 1280 - 800 = 480. The window at 1900 overlaps
    // the second screen alone, whose right edge is 1280 + 1024 = 2304, which gives x = 2304 - 600
    // = 1704.
    const PlaceRect left{0, 0, 1280, 1024}, right{1280, 0, 1024, 768};
    const std::vector<PlaceRect> two{left, right};
    struct Case {
        const char* what;
        PlaceRect saved;
        std::vector<PlaceRect> screens;
        PlaceRect expect;
    };
    const Case cases[] = {
        {"on the screen: unchanged", {100, 50, 800, 560}, two, {100, 50, 800, 560}},
        {"past the right edge: moved left", {1000, 50, 800, 560}, {left}, {480, 50, 800, 560}},
        {"above the top: moved down", {100, -200, 800, 560}, two, {100, 0, 800, 560}},
        {"off every screen: onto the first", {5000, 4000, 800, 560}, two, {480, 464, 800, 560}},
        {"mostly on the second screen: kept there", {1900, 100, 600, 400}, two, {1704, 100, 600, 400}},
        {"on a screen that is gone: onto the one left", {1400, 100, 600, 400}, {left}, {680, 100, 600, 400}},
        {"larger than the screen: shrunk to it", {-50, -50, 3000, 2000}, {right}, {1280, 0, 1024, 768}},
        {"smaller than the minimum: grown", {10, 10, 20, 20}, two, {10, 10, 300, 200}},
        {"no screen known: as saved", {5000, 4000, 800, 560}, {}, {5000, 4000, 800, 560}},
    };
    // 300 and 200 are the smallest width and height accepted. With no screens given, the saved
    // place comes back as it was.
    for (const Case& c : cases) EXPECT_EQ(FitOnScreens(c.saved, c.screens, 300, 200), c.expect) << c.what;
}

TEST(WindowPlaces, ClearOfTheMenuBar) {
    const PlaceRect screen{0, 0, 1024, 768};
    // The bar covers rows 0 to 21 and columns 0 to 799, so a window starting at y = 22 or at x =
    // 800 touches it nowhere and stays put. The last case overlaps, moves down to 22, and is then
    // pushed left because 700 + 568 passes 1024, giving x = 1024 - 568 = 456.
    const PlaceRect menu_bar{0, 0, 800, 22};
    struct Case {
        const char* what;
        PlaceRect place;
        PlaceRect expect;
    };
    const Case cases[] = {
        {"over the menu bar: moved below it", {0, 0, 568, 442}, {0, 22, 568, 442}},
        {"overlapping its last row", {300, 21, 100, 100}, {300, 22, 100, 100}},
        {"below it: unchanged", {0, 22, 568, 442}, {0, 22, 568, 442}},
        {"beside it: unchanged", {800, 0, 204, 429}, {800, 0, 204, 429}},
        {"moved below and back onto the screen sideways", {700, 0, 568, 442}, {456, 22, 568, 442}},
    };
    for (const Case& c : cases) EXPECT_EQ(ClearOf(c.place, menu_bar, screen), c.expect) << c.what;
}

}  // namespace
}  // namespace vm
