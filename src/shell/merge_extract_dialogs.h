#pragma once
// The merge dialog (another project's rooms placed next to the current room) and the extract
// dialog (a range of rooms written to a new project file). Each is created once; "Szukaj..."
// chooses the file, which the edit field shows, and the confirm button is enabled only while
// that field holds a name.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vm::shell {

class SpinEdit;

// A file-dialog filter of the form "description|pattern" in the form the Qt dialogs take.
QString FileDialogFilter(const QString& description, const QString& pattern);

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent);
    // The chosen file; empty when none.
    QString FileName() const;

    QComboBox* ComboBox1;  // "Wysyłaj do:"
    QLineEdit* Edit1;
    QPushButton* Button1;  // "Szukaj..."
    QPushButton* Button2;  // "OK"
    QPushButton* Button3;  // "ODWOŁAJ"

private:
    void Browse();
};

class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent);
    QString FileName() const;

    SpinEdit* SpinEdit1;   // "Z pom."
    SpinEdit* SpinEdit2;   // "Do pom."
    QLineEdit* Edit1;
    QPushButton* Button1;  // "Szukaj..."
    QPushButton* Button2;  // "Ok"
    QPushButton* Button3;  // "ODWOŁAJ"

private:
    void Browse();
};

}  // namespace vm::shell
