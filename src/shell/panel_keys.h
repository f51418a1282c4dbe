#pragma once
// The keys of the main window's 3D panel (and the two boxes over it). They act only while the
// main window has the keyboard: a key typed into the tool window or any other window reaches its
// own control (spin edits, check boxes, lists, combo boxes keep their keys).
//
// A key is added with its handler and the modifiers it answers to. While the main window has the
// keyboard a panel key also wins over a menu shortcut of the same key (it answers the shortcut
// override); anywhere else the menu shortcut and the focused control behave as Qt has them.
#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace vm::shell {

class PanelKeys : public QObject {
    Q_OBJECT
public:
    // Watches the key events that reach `window` (its own and those its children leave unused).
    explicit PanelKeys(QWidget* window);

    // Any Shift/Ctrl/Alt state (the height keys answer to all of them).
    static constexpr Qt::KeyboardModifiers kAnyModifiers = Qt::KeyboardModifiers(-1);

    // Runs `handler` for `key` pressed with exactly `modifiers` (keypad flag ignored), or with any
    // modifiers when `modifiers` is kAnyModifiers. Auto-repeated presses act again when
    // `auto_repeat` is set. The first entry added for a key and modifier state wins.
    void Add(int key, std::function<void()> handler, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool auto_repeat = true);

    // True when the main window has the keyboard: it is the active window and the focus, if any,
    // lies in it (not in the tool window, a dialog or a menu).
    bool WindowHasKeyboard() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool auto_repeat;
        std::function<void()> handler;
    };
    const Entry* Find(const QKeyEvent* e) const;

    QWidget* window_;
    std::vector<Entry> entries_;
};

}  // namespace vm::shell
