/*
 * Puts Qt's message boxes, file dialogs, list input and wait cursor behind the Prompts interface
 * and holds the pointer that decides which object answers. Callers reach it through
 * CurrentPrompts, which gives the installed object or else a static QtPrompts. Three questions
 * also have plain versions in the base class, so a replacement need not supply them.
 */
#include "prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace vm::shell {

void QtPrompts::Message(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::information(parent, caption, text);
}

Answer QtPrompts::AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) {
    switch (QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        // Escape and closing the box end up here too.
        default: return Answer::Cancel;
    }
}

Answer QtPrompts::AskOkCancel(QWidget* parent, const QString& caption, const QString& text) {
    // Cancel is the default button, so pressing Enter without reading does not confirm the
    // warning.
    return QMessageBox::warning(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
                   QMessageBox::Ok
               ? Answer::Ok
               : Answer::Cancel;
}

QString QtPrompts::OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtPrompts::SaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString Prompts::SaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter, const QString& default_suffix) {
    QString name = SaveFileName(parent, caption, dir, filter);
    // The suffix is given without its dot: "level" with "prj" becomes "level.prj", while
    // "level.old" and the empty name of a cancelled dialog stay as they are.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QLatin1Char('.') + default_suffix;
    return name;
}

QString QtPrompts::SaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, const QString& default_suffix) {
    // The static getSaveFileName has no parameter for a default suffix, hence a dialog object.
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(default_suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

Answer Prompts::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    return AskYesNoCancel(parent, caption, text) == Answer::Yes ? Answer::Yes : Answer::No;
}

int Prompts::ChooseFromList(QWidget*, const QString&, const QString&, const QStringList&) { return -1; }

Answer QtPrompts::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
                   QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

int QtPrompts::ChooseFromList(QWidget* parent, const QString& caption, const QString& label,
                              const QStringList& entries) {
    // The list is not editable, so the answer is one of the entries. It is turned back into an
    // index by its text, so the entries need to differ from one another.
    if (entries.isEmpty()) return -1;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, caption, label, entries, 0, false, &ok);
    return ok ? int(entries.indexOf(chosen)) : -1;
}

// Qt keeps override cursors on a stack, so nested waits work as long as each begin has its end.
void QtPrompts::BeginWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtPrompts::EndWait() { QApplication::restoreOverrideCursor(); }

namespace {
// Not owned: whoever installs an object must keep it alive until another one or nullptr is set.
Prompts* installed = nullptr;
}

Prompts& CurrentPrompts() {
    static QtPrompts qt;
    return installed ? *installed : qt;
}

void SetPrompts(Prompts* prompts) { installed = prompts; }

}  // namespace vm::shell
