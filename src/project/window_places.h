#pragma once
// Where the editor's windows were when it last ended: the main window's place, size, state and
// view mode, the tool and texture windows' places and whether they were shown, the room dialog's size. Kept per user in
// windows.cnf beside rconfig.cnf, one "key=value" a line; a line that cannot be read is skipped,
// so a broken file costs at most the places it garbled. Also the rules that keep a saved place on
// the screens there are now and a window clear of the main window's menu bar.
#include <string>
#include <vector>

namespace vm {

struct PlaceRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }    // one past the last column
    int bottom() const { return y + height; }  // one past the last row
    bool operator==(const PlaceRect&) const = default;
};

struct WindowPlace {
    bool saved = false;  // false: the window takes its default place
    PlaceRect rect;      // the outer top-left corner and the inner size
    bool shown = true;
    bool operator==(const WindowPlace&) const = default;
};

// A dialog's size: it opens centred over the main window, so only its size is kept.
struct WindowSize {
    bool saved = false;  // false: the dialog takes the size its contents ask for
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

enum class MainWindowState { kNormal, kMaximized, kFullScreen };

struct WindowPlaces {
    WindowPlace main;  // `rect` is the normal (not maximized) place
    MainWindowState main_state = MainWindowState::kNormal;
    int view_mode = -1;  // 0 wireframe, 1 solid, 2 textured; -1 none saved
    WindowPlace tool;
    WindowPlace texture;
    WindowPlace problems;  // "Problemy"
    WindowSize room_dialog;  // the room dialog of "Dodaj" and "Właściw."
    bool operator==(const WindowPlaces&) const = default;
};

// windows.cnf in UserConfigDir().
std::string WindowPlacesFile();
// The places in a file's text; what cannot be read is left unsaved.
WindowPlaces ParseWindowPlaces(const std::string& text);
std::string FormatWindowPlaces(const WindowPlaces& places);
// Reads the file; a missing, unreadable or broken file gives what could be read (often nothing).
WindowPlaces ReadWindowPlaces(const std::string& file);
// Writes the file beside its target and renames it over it (making its folder). Throws FileError.
void WriteWindowPlaces(const std::string& file, const WindowPlaces& places);

// A saved place brought onto the screens there are now: onto the screen it overlaps most (the
// first screen when it overlaps none), no larger than that screen and no smaller than the
// minimum size, moved as little as needed to lie wholly on it. No screen: the place as it is.
PlaceRect FitOnScreens(PlaceRect place, const std::vector<PlaceRect>& screens, int min_width, int min_height);
// A window's place kept clear of `avoid` (the main window's menu bar): a place that overlaps it
// moves down to just below it, and sideways as little as needed to stay on `screen` (never up).
PlaceRect ClearOf(PlaceRect place, const PlaceRect& avoid, const PlaceRect& screen);

}  // namespace vm
