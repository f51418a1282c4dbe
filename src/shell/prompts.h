#pragma once
// Message boxes, file dialogs and the wait cursor behind one small interface, so that window
// tests can answer the questions and record what was shown. The editor uses QtPrompts.
#include <QString>
#include <QStringList>

class QWidget;

namespace vm::shell {

enum class Answer { Ok, Cancel, Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;
    // A message box with an OK button and the text exactly as given.
    virtual void Message(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with Yes / No / Cancel buttons.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with OK / Cancel buttons.
    virtual Answer AskOkCancel(QWidget* parent, const QString& caption, const QString& text) = 0;
    // File dialogs; an empty string means the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    // A save dialog that gives a name typed without an extension default_suffix (before it
    // asks about overwriting). By default SaveFileName with the suffix added afterwards.
    virtual QString SaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
                                           const QString& filter, const QString& default_suffix);
    // A question with Yes / No buttons. By default AskYesNoCancel with Cancel taken as No.
    virtual Answer AskYesNo(QWidget* parent, const QString& caption, const QString& text);
    // A list to choose one entry from; its index, or -1 when the user cancelled. By default
    // nothing is chosen.
    virtual int ChooseFromList(QWidget* parent, const QString& caption, const QString& label,
                               const QStringList& entries);
    // The hourglass: shown while begun more often than ended.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

// Real message boxes, file dialogs and the application's override cursor.
class QtPrompts : public Prompts {
public:
    void Message(QWidget* parent, const QString& caption, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) override;
    Answer AskOkCancel(QWidget* parent, const QString& caption, const QString& text) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString SaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                   const QString& default_suffix) override;
    Answer AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    int ChooseFromList(QWidget* parent, const QString& caption, const QString& label,
                       const QStringList& entries) override;
    void BeginWait() override;
    void EndWait() override;
};

// The prompts every window uses; QtPrompts until a test installs its own (nullptr restores it).
Prompts& CurrentPrompts();
void SetPrompts(Prompts* prompts);

// Shows the hourglass for its lifetime, so every way out of a command restores the cursor.
class WaitCursor {
public:
    WaitCursor() { CurrentPrompts().BeginWait(); }
    ~WaitCursor() { CurrentPrompts().EndWait(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace vm::shell
