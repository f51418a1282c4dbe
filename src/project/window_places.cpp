#include "window_places.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "binio.h"
#include "file_error.h"
#include "user_dirs.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// The order here must match MainWindowState, and that of kViewModes the numbers of view_mode,
// since the values are used as indexes into these arrays.
constexpr const char* kStates[] = {"normal", "maximized", "full_screen"};
constexpr const char* kViewModes[] = {"wireframe", "solid", "textured"};
// Far beyond any screen, and small enough that sums of two stay in an int.
constexpr int kLargest = 1000000;

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline gives no part after a final separator, so it is added here: "1,2,3,4," has five
    // parts, and ReadPlace refuses it for a main window.
    if (!s.empty() && s.back() == sep) parts.emplace_back();
    return parts;
}

// A decimal integer, optionally negative, of at most seven digits.
bool Number(const std::string& s, int& out) {
    const std::size_t digits = s.size() - (!s.empty() && s[0] == '-');
    // Seven digits at most keep std::stoi from overflowing, and a lone "-" has none. Values such
    // as 9999999 pass here and fail the range check below.
    if (digits == 0 || digits > 7) return false;
    for (std::size_t i = s.size() - digits; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    out = std::stoi(s);
    return out >= -kLargest && out <= kLargest;
}

// "x,y,width,height" and, when `with_shown`, ",shown" or ",hidden".
bool ReadPlace(const std::string& value, bool with_shown, WindowPlace& out) {
    const std::vector<std::string> parts = Split(value, ',');
    if (parts.size() != (with_shown ? 5u : 4u)) return false;
    // Filled aside and copied only at the end, so a bad value leaves `out` with what an earlier
    // line gave it.
    WindowPlace p;
    if (!Number(parts[0], p.rect.x) || !Number(parts[1], p.rect.y) || !Number(parts[2], p.rect.width) ||
        !Number(parts[3], p.rect.height) || p.rect.width <= 0 || p.rect.height <= 0)
        return false;
    if (with_shown) {
        if (parts[4] != "shown" && parts[4] != "hidden") return false;
        p.shown = parts[4] == "shown";
    }
    p.saved = true;
    out = p;
    return true;
}

// "width,height".
bool ReadSize(const std::string& value, WindowSize& out) {
    const std::vector<std::string> parts = Split(value, ',');
    WindowSize size;
    if (parts.size() != 2 || !Number(parts[0], size.width) || !Number(parts[1], size.height) || size.width <= 0 ||
        size.height <= 0)
        return false;
    size.saved = true;
    out = size;
    return true;
}

std::string PlaceText(const WindowPlace& p, bool with_shown) {
    std::string s = std::to_string(p.rect.x) + "," + std::to_string(p.rect.y) + "," + std::to_string(p.rect.width) + "," +
                    std::to_string(p.rect.height);
    if (with_shown) s += p.shown ? ",shown" : ",hidden";
    return s;
}

template <std::size_t N>
int IndexOf(const char* const (&names)[N], const std::string& value) {
    for (std::size_t i = 0; i < N; ++i)
        if (value == names[i]) return int(i);
    return -1;
}

long long Overlap(const PlaceRect& a, const PlaceRect& b) {
    // Rectangles that are apart or only touch give an extent of zero or less. The product needs 64
    // bits: two sides of 1000000 make 10^12.
    const long long w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// place moved as little as needed to lie on screen (its top-left corner on it when larger).
PlaceRect MoveOnto(PlaceRect place, const PlaceRect& screen) {
    // On a screen from 0 to 1920, x 1800 with width 400 becomes 1520. With width 2000 the min
    // gives -80 and the max brings it back to 0, so the left edge wins.
    place.x = std::max(std::min(place.x, screen.right() - place.width), screen.x);
    place.y = std::max(std::min(place.y, screen.bottom() - place.height), screen.y);
    return place;
}

}  // namespace

std::string WindowPlacesFile() { return FileInFolder(UserConfigDir(), "windows.cnf"); }

WindowPlaces ParseWindowPlaces(const std::string& text) {
    WindowPlaces places;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "main") {
            ReadPlace(value, false, places.main);
        } else if (key == "tool") {
            ReadPlace(value, true, places.tool);
        } else if (key == "texture") {
            ReadPlace(value, true, places.texture);
        } else if (key == "problems") {
            ReadPlace(value, true, places.problems);
        } else if (key == "room_dialog") {
            ReadSize(value, places.room_dialog);
        } else if (key == "main_state") {
            if (const int i = IndexOf(kStates, value); i >= 0) places.main_state = MainWindowState(i);
        } else if (key == "view_mode") {
            places.view_mode = std::max(places.view_mode, IndexOf(kViewModes, value));
        }
    }
    return places;
}

std::string FormatWindowPlaces(const WindowPlaces& places) {
    std::string text;
    if (places.main.saved) text += "main=" + PlaceText(places.main, false) + "\n";
    text += std::string("main_state=") + kStates[int(places.main_state)] + "\n";
    if (places.view_mode >= 0 && places.view_mode < 3) text += std::string("view_mode=") + kViewModes[places.view_mode] + "\n";
    if (places.tool.saved) text += "tool=" + PlaceText(places.tool, true) + "\n";
    if (places.texture.saved) text += "texture=" + PlaceText(places.texture, true) + "\n";
    if (places.problems.saved) text += "problems=" + PlaceText(places.problems, true) + "\n";
    if (places.room_dialog.saved)
        text += "room_dialog=" + std::to_string(places.room_dialog.width) + "," +
                std::to_string(places.room_dialog.height) + "\n";
    return text;
}

WindowPlaces ReadWindowPlaces(const std::string& file) {
    // A settings file of a few lines: anything far longer is not ours. One that cannot be read
    // leaves the windows where they open by default.
    try {
        return ParseWindowPlaces(ReadOwnFile(file, 4096).value_or(std::string()));
    } catch (const FileError&) {
        return {};
    }
}

void WriteWindowPlaces(const std::string& file, const WindowPlaces& places) {
    if (file.empty()) throw FileError("windows.cnf", NoUserFolderMessage());
    std::error_code ec;
    const fs::path folder = fs::path(file).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) throw FileError(folder.string(), "cannot create the folder: " + ec.message());
    const std::string text = FormatWindowPlaces(places);
    WriteFileReplacing(file, text.data(), text.size());
}

PlaceRect FitOnScreens(PlaceRect place, const std::vector<PlaceRect>& screens, int min_width, int min_height) {
    if (screens.empty()) return place;
    const PlaceRect* screen = &screens.front();
    long long best = 0;
    for (const PlaceRect& s : screens)
        if (const long long o = Overlap(place, s); o > best) {
            best = o;
            screen = &s;
        }
    // The minimum is cut to the screen's size because std::clamp needs its lower bound no greater
    // than its upper: a minimum of 640 on a screen 500 wide gives 500.
    place.width = std::clamp(place.width, std::min(min_width, screen->width), screen->width);
    place.height = std::clamp(place.height, std::min(min_height, screen->height), screen->height);
    return MoveOnto(place, *screen);
}

PlaceRect ClearOf(PlaceRect place, const PlaceRect& avoid, const PlaceRect& screen) {
    if (Overlap(place, avoid) == 0) return place;
    // A menu bar from y 0 to 30 moves a window at y 10 to y 30.
    place.y = avoid.bottom();
    // Back onto the screen sideways only: moving up again would cover what it just cleared.
    place.x = std::max(std::min(place.x, screen.right() - place.width), screen.x);
    return place;
}

}  // namespace vm
