#include "panel_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vm::shell {

namespace {
constexpr Qt::KeyboardModifiers kModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                Qt::MetaModifier;
}

PanelKeys::PanelKeys(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

void PanelKeys::Add(int key, std::function<void()> handler, Qt::KeyboardModifiers modifiers, bool auto_repeat) {
    entries_.push_back({key, modifiers, auto_repeat, std::move(handler)});
}

bool PanelKeys::WindowHasKeyboard() const {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    if (QApplication::activeWindow() != window_) return false;
    const QWidget* focus = QApplication::focusWidget();
    return !focus || focus->window() == window_;
}

const PanelKeys::Entry* PanelKeys::Find(const QKeyEvent* e) const {
    const Qt::KeyboardModifiers mods = e->modifiers() & kModifierMask;
    for (const Entry& entry : entries_) {
        if (entry.key != e->key()) continue;
        if (entry.modifiers == kAnyModifiers || entry.modifiers == mods) return &entry;
    }
    return nullptr;
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
    // Key events reach the window itself when no child has the focus, and climb to it from a
    // child that leaves them unused; either way they were typed into this window.
    const QEvent::Type type = event->type();
    if (watched != window_ || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Entry* entry = Find(key);
    if (!entry || !WindowHasKeyboard()) return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Keep the key from a menu shortcut: it comes back as a key press.
        key->accept();
        return true;
    }
    if (key->isAutoRepeat() && !entry->auto_repeat) return true;
    entry->handler();
    return true;
}

}  // namespace vm::shell
