// Where the windows open: the places kept from the last start, the defaults beside the main
// window, and the rule that a window opened by the editor never covers the main window's menu bar.
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "main_window.h"
#include "problems_window.h"
#include "room_dialog.h"
#include "texture_window.h"
#include "tool_window.h"

namespace vm::shell {

namespace {

PlaceRect ToPlace(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

std::vector<PlaceRect> Screens() {
    std::vector<PlaceRect> screens;
    // The primary screen first: a place found on no screen goes there.
    if (QScreen* primary = QGuiApplication::primaryScreen()) screens.push_back(ToPlace(primary->availableGeometry()));
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) screens.push_back(ToPlace(s->availableGeometry()));
    return screens;
}

// The available screen that holds most of `place`.
PlaceRect ScreenOf(const PlaceRect& place) {
    const std::vector<PlaceRect> screens = Screens();
    if (screens.empty()) return place;
    // A place already fitted lies on exactly one screen: the one FitOnScreens chose.
    const PlaceRect fitted = FitOnScreens(place, screens, 1, 1);
    for (const PlaceRect& s : screens)
        if (fitted.x >= s.x && fitted.y >= s.y && fitted.right() <= s.right() && fitted.bottom() <= s.bottom()) return s;
    return screens.front();
}

// `window`'s outer place: its top-left corner and its size (frame excluded, as move() and resize() take them).
PlaceRect PlaceOf(const QWidget* window) { return {window->x(), window->y(), window->width(), window->height()}; }

void MoveTo(QWidget* window, const PlaceRect& r) { window->move(r.x, r.y); }

}  // namespace

PlaceRect TForm1::MenuBarPlace() const {
    const QRect bar = menuBar()->geometry();
    const QPoint top_left = geometry().topLeft() + bar.topLeft();
    return {top_left.x(), top_left.y(), bar.width(), bar.height()};
}

void TForm1::RestoreWindowPlaces(const WindowPlaces& places) {
    places_ = places;
    if (places.main.saved) {
        const PlaceRect r = FitOnScreens(places.main.rect, Screens(), minimumSizeHint().width(), minimumSizeHint().height());
        move(r.x, r.y);
        resize(r.width, r.height);
    }
    if (places.main_state == MainWindowState::kMaximized) setWindowState(windowState() | Qt::WindowMaximized);
    if (places.main_state == MainWindowState::kFullScreen) setWindowState(windowState() | Qt::WindowFullScreen);
    QRadioButton* modes[] = {Form2->RadioButton3, Form2->RadioButton4, Form2->RadioButton5};
    if (places.view_mode >= 0 && places.view_mode < 3) modes[places.view_mode]->setChecked(true);
}

WindowPlaces TForm1::CurrentWindowPlaces() const {
    if (places_at_close_) return *places_at_close_;
    WindowPlaces places;
    QRect normal(pos(), size());
    if ((isMaximized() || isFullScreen()) && normalGeometry().isValid()) {
        // The normal place as move() takes it: the frame's corner, not the client area's.
        normal = normalGeometry();
        normal.translate(pos() - geometry().topLeft());
    }
    places.main = {true, ToPlace(normal), true};
    places.main_state = isFullScreen()  ? MainWindowState::kFullScreen
                        : isMaximized() ? MainWindowState::kMaximized
                                        : MainWindowState::kNormal;
    places.view_mode = Form2->RadioButton5->isChecked() ? 2 : Form2->RadioButton4->isChecked() ? 1 : 0;
    // A window never shown yet keeps the place saved for it.
    places.tool = tool_placed_ ? WindowPlace{true, PlaceOf(Form2), Form2->isVisible()} : places_.tool;
    places.texture = texture_placed_ ? WindowPlace{true, PlaceOf(Form8), Form8->isVisible()} : places_.texture;
    places.problems = problems_placed_ ? WindowPlace{true, PlaceOf(Problems), Problems->isVisible()} : places_.problems;
    places.room_dialog = Form2->Form3->property("vm_shown").toBool()
                             ? WindowSize{true, Form2->Form3->width(), Form2->Form3->height()}
                             : places_.room_dialog;
    return places;
}

void TForm1::ShowToolWindow() {
    PlaceRect r;
    if (!tool_placed_ && places_.tool.saved) {
        r = places_.tool.rect;
    } else {
        const QRect frame = frameGeometry();
        r = {frame.right() + 1, frame.top(), 0, 0};
    }
    const bool saved_size = !tool_placed_ && places_.tool.saved && r.width > 0 && r.height > 0;
    if (!saved_size) {
        r.width = Form2->width();
        r.height = Form2->height();
    }
    // The kept size, within the screen and no smaller than the window's least.
    const QSize least = saved_size ? Form2->minimumSize() : Form2->size();
    r = FitOnScreens(r, Screens(), least.width(), least.height());
    if (saved_size) Form2->resize(r.width, r.height);
    MoveTo(Form2, r);
    tool_placed_ = true;
    Form2->show();
    Form2->raise();
}

void TForm1::ShowTextureWindow() {
    PlaceRect r;
    if (texture_placed_) {
        r = PlaceOf(Form8);
    } else if (places_.texture.saved) {
        r = places_.texture.rect;
    } else {
        // Beside the tool window, else beside the main window.
        const QRect frame = frameGeometry();
        const int right = Form2->isVisible() ? std::max(frame.right(), Form2->frameGeometry().right()) : frame.right();
        r = {right + 1, frame.top(), Form8->width(), Form8->height()};
        // No room there: inside the main window's right edge, under its menu bar, clear of the tool window.
        if (r.right() > ScreenOf(r).right()) r = {frame.right() + 1 - r.width, MenuBarPlace().bottom(), 0, 0};
    }
    const bool saved_size = !texture_placed_ && places_.texture.saved && r.width > 0 && r.height > 0;
    if (!saved_size) {
        r.width = Form8->width();
        r.height = Form8->height();
    }
    const QSize least = saved_size ? Form8->minimumSize() : Form8->size();
    r = FitOnScreens(r, Screens(), least.width(), least.height());
    if (saved_size) Form8->resize(r.width, r.height);
    r.width = Form8->width();  // a window of fixed size keeps it
    r.height = Form8->height();
    MoveTo(Form8, ClearOf(r, MenuBarPlace(), ScreenOf(r)));
    texture_placed_ = true;
    Form8->show();
    Form8->raise();
}

void TForm1::ToggleTextureWindow() {
    if (Form8->isVisible()) Form8->hide();
    else ShowTextureWindow();
}

void TForm1::PlaceDialog(QDialog* dialog) {
    // The first time at the size its contents ask for, or the room dialog at the size kept from
    // the last start (no smaller than its fields need); later at the size the user left it at.
    if (!dialog->property("vm_shown").toBool()) {
        dialog->adjustSize();
        if (dialog == Form2->Form3 && places_.room_dialog.saved)
            dialog->resize(places_.room_dialog.width, places_.room_dialog.height);
    }
    dialog->setProperty("vm_shown", true);
    // Never larger than the screen it opens on.
    const PlaceRect screen = ScreenOf({frameGeometry().x(), frameGeometry().y(), width(), height()});
    if (dialog->width() > screen.width || dialog->height() > screen.height)
        dialog->resize(std::min(dialog->width(), screen.width), std::min(dialog->height(), screen.height));
    // Centred over the main window, as a dialog opens, but below its menu bar.
    const QRect frame = frameGeometry();
    PlaceRect r{frame.center().x() - dialog->width() / 2, frame.center().y() - dialog->height() / 2, dialog->width(),
                dialog->height()};
    r = FitOnScreens(r, Screens(), r.width, r.height);
    MoveTo(dialog, ClearOf(r, MenuBarPlace(), ScreenOf(r)));
}

void TForm1::ShowWindowsAtStart() {
    if (windows_shown_) return;
    windows_shown_ = true;
    if (!places_.tool.saved || places_.tool.shown) ShowToolWindow();
    if (places_.texture.saved && places_.texture.shown) ShowTextureWindow();
    if (places_.problems.saved && places_.problems.shown) ShowProblemsWindow();
}


}  // namespace vm::shell
