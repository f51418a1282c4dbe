#include "merge_extract_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "prompts.h"
#include "spin_edit.h"

namespace vm::shell {

namespace {

// The edit's text without leading blanks: the chosen file, or empty.
QString ChosenFile(const QLineEdit* edit) {
    // Blanks at the end stay, since they can belong to a file name: "  a b.vlt " gives "a b.vlt ".
    // Text of blanks alone gives an empty string, which counts as no file.
    QString t = edit->text();
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace()) ++i;
    return t.mid(i);
}

// Enables `ok` only while the edit holds a file name.
void GateOnFileName(QLineEdit* edit, QPushButton* ok) {
    // The signal fires only when the text changes, so the button for the still empty edit has to
    // be disabled by hand first.
    ok->setEnabled(false);
    // Passing the button as context ends the connection when the button is destroyed, so the
    // captured pointer to it is not used afterwards.
    QObject::connect(edit, &QLineEdit::textChanged, ok, [edit, ok] { ok->setEnabled(!ChosenFile(edit).isEmpty()); });
}

// The row has no parent yet; it gets one when the caller adds it to the dialog's layout. The
// stretch in front pushes both buttons to the right.
QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
}  // namespace

// Turns a semicolon list into Qt's form, "*.a;*.b" into "*.a *.b", and appends it unless the
// description already ends with it. The comparison is case-sensitive: a description ending in
// "(*.VLT)" with pattern "*.vlt" gains a second pair of parentheses, while one ending in "(*.vlt)"
// is returned unchanged.
QString FileDialogFilter(const QString& description, const QString& pattern) {
    QString patterns = pattern;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt takes the patterns from the last parentheses of the text.
    if (description.trimmed().endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'))) return description;
    return description + QLatin1String(" (") + patterns + QLatin1Char(')');
}

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Łącz pliki Vlt"));
    setModal(true);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({tr("Przodu"), tr("Tyłu"), tr("Lewej"), tr("Prawej"), tr("Góry"), tr("Dołu")});
    ComboBox1->setCurrentIndex(0);
    Edit1 = new QLineEdit(this);
    Edit1->setMinimumWidth(260);
    Button1 = new QPushButton(tr("Szukaj..."), this);
    Button2 = new QPushButton(tr("OK"), this);
    Button3 = new QPushButton(tr("ODWOŁAJ"), this);
    GateOnFileName(Edit1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TForm10::Browse);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    auto* box = new QGroupBox(tr("Łącz pierwotnie zdefiniowane pomieszczenia"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Wysyłaj do:")), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Edit1, 1, 0, 1, 2);
    grid->addWidget(Button1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(ButtonRow(Button2, Button3));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TForm10::FileName() const { return ChosenFile(Edit1); }

void TForm10::Browse() {
    const QString name = CurrentPrompts().OpenFileName(
        this, tr("Otwórz plik VLT"), FileName(), FileDialogFilter(tr("Vaultmason's File  (*.VLT)"), QStringLiteral("*.vlt")));
    if (!name.isEmpty()) Edit1->setText(name);
}

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Rozpakuj pomieszczenia"));
    setModal(true);
    SpinEdit1 = new SpinEdit(1, 255, 1, this);
    SpinEdit2 = new SpinEdit(1, 255, 1, this);
    Edit1 = new QLineEdit(this);
    Edit1->setMinimumWidth(260);
    Button1 = new QPushButton(tr("Szukaj..."), this);
    Button2 = new QPushButton(tr("Ok"), this);
    Button3 = new QPushButton(tr("ODWOŁAJ"), this);
    GateOnFileName(Edit1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Browse);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    auto* box = new QGroupBox(tr("Rozpakuj ustawienia pomieszczeń"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Z pom.")), 0, 0);
    grid->addWidget(SpinEdit1, 0, 1);
    grid->addWidget(new QLabel(tr("Do pom.")), 0, 2);
    grid->addWidget(SpinEdit2, 0, 3);
    grid->addWidget(Edit1, 1, 0, 1, 4);
    grid->addWidget(Button1, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(ButtonRow(Button2, Button3));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TForm11::FileName() const { return ChosenFile(Edit1); }

void TForm11::Browse() {
    // The Qt save dialog asks before overwriting an existing file.
    const QString name = CurrentPrompts().SaveFileName(this, tr("Rozpakuj pomieszczenia"), FileName(),
                                                       FileDialogFilter(tr("Vaultmason file format (*.vlt)"), QStringLiteral("*.vlt")));
    if (!name.isEmpty()) Edit1->setText(name);
}

}  // namespace vm::shell
