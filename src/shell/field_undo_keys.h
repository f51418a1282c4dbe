#pragma once
// While a text or number field has the keyboard, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z take back or
// redo the typing in that field rather than a step of the project.
#include <QObject>

namespace vm::shell {

class FieldUndoKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Installs one filter on the application (once per process).
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vm::shell
