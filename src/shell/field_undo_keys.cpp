/*
 * Gives the undo and redo keys to the text field that has the keyboard, before the menu shortcuts
 * can act on them. Qt sends a ShortcutOverride first; accepting it keeps the shortcut from firing,
 * and the KeyPress that follows does the undo or redo. Both events pass the same tests, so other
 * keys and widgets are left alone.
 */
#include "field_undo_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vm::shell {

namespace {

enum class FieldKey { None, Undo, Redo };

FieldKey Classify(const QKeyEvent* e) {
    // Other flags, such as the keypad one, are masked out; the rest must match exactly, so
    // Ctrl+Alt+Z gives None.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                          Qt::MetaModifier);
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_Z) return FieldKey::Undo;
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_Y) return FieldKey::Redo;
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_Z) return FieldKey::Redo;
    return FieldKey::None;
}

// The editable line of the widget with the keyboard: a line edit, or the one inside a spin box.
QLineEdit* FieldLine(QObject* watched) {
    auto* w = qobject_cast<QWidget*>(watched);
    // The application filter also sees events sent to windows and to parent widgets; only the
    // focus widget counts.
    if (!w || w != QApplication::focusWidget()) return nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->isReadOnly() ? nullptr : line;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        if (!spin->isReadOnly()) return spin->findChild<QLineEdit*>();
    return nullptr;
}

}  // namespace

void FieldUndoKeys::Install() {
    static FieldUndoKeys* filter = nullptr;
    // Before the application exists qApp is null; nothing is stored then, so a later call can
    // still install.
    if (filter || !qApp) return;
    filter = new FieldUndoKeys(qApp);
    qApp->installEventFilter(filter);
}

bool FieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const FieldKey which = Classify(key);
    if (which == FieldKey::None) return false;
    QLineEdit* line = FieldLine(watched);
    if (!line) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The key goes to the field, not to the menu's undo or redo.
        event->accept();
        return true;
    }
    if (which == FieldKey::Undo) line->undo();
    else line->redo();
    // Swallowed here, or the field would handle the key as well and undo twice.
    return true;
}

}  // namespace vm::shell
