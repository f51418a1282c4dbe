// Automatic copies of the project and the offer to reopen one after an editor did not end
// normally.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include "main_window.h"
#include "objects/autosave_objects.h"
#include "objects/project_save.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/project_file.h"
#include "prompts.h"
#include "recent_files.h"

namespace vm::shell {

namespace {

// Writes copies of the open project while it is edited and reopens one on request or after a
// crash. A timer drives AutosaveNow, which writes only when the fingerprint of the project and its
// objects differs from the last one copied. OpenAtStart asks OfferRecovery first, and
// RecoverCopy1Click lists the stored copies; both paths end in OpenAutosaveCopy, which loads a
// copy under the path of the project it came from and resets the fingerprints. StartAutosave has
// to run before these, since it fills the store and the list of crashed sessions they read.
QString CopyTime(std::time_t t, const char* format) {
    return QDateTime::fromSecsSinceEpoch(qint64(t)).toString(QString::fromLatin1(format));
}

}  // namespace

void TForm1::StartAutosave() {
    const std::string root = AutosaveRoot();
    // Without a root the store, the lock and the timer all stay null, so the other methods test
    // autosave_ before using it.
    if (root.empty()) return;
    autosave_ = std::make_unique<AutosaveStore>(root);
    // Crashed sessions are looked for before this editor takes its own lock.
    crashed_sessions_ = SessionLock::CrashedSessions(root);
    session_lock_ = std::make_unique<SessionLock>(root);

    const int seconds = AutosaveSeconds(AutosaveSettingsFile());
    autosave_timer_ = new QTimer(this);
    connect(autosave_timer_, &QTimer::timeout, this, [this] { AutosaveNow(); });
    // The timer object exists even when the setting is zero or negative; it is just not started.
    // QTimer counts in milliseconds, so a setting of 60 gives 60000.
    if (seconds > 0) autosave_timer_->start(seconds * 1000);
}

uint64_t TForm1::AutosaveFingerprint() const { return vm::AutosaveFingerprint(*project_, objects_.level); }

bool TForm1::AutosaveNow() {
    if (!autosave_) return false;
    const uint64_t fingerprint = AutosaveFingerprint();
    if (fingerprint == autosaved_fingerprint_) return false;
    const std::vector<uint8_t> bytes = EncodeProject(Project());
    try {
        autosave_->Write(ProjectPath().toStdString(), bytes,
                         AutosaveObjectExtras(*project_, objects_.level, ItemsLayoutKind(objects_.level, int(level_->kind))));
    } catch (const FileError& e) {
        if (!autosave_failure_shown_) {
            ShowStatusMessage(tr("Automatyczna kopia nie powiodła się: %1").arg(
                              QString::fromStdString(e.what())));
            autosave_failure_shown_ = true;
        }
        return false;
    }
    autosaved_fingerprint_ = fingerprint;
    autosave_failure_shown_ = false;
    return true;
}

bool TForm1::OfferRecovery() {
    if (!autosave_) return false;
    const std::vector<AutosaveCopy> copies = RecoverableCopies(*autosave_, crashed_sessions_);
    // Each crash is asked about once; its copies stay for "Odzyskaj kopię…".
    for (int pid : crashed_sessions_) SessionLock::Forget(autosave_->Root(), pid);
    crashed_sessions_.clear();
    if (copies.empty()) return false;
    const AutosaveCopy& copy = copies.front();
    const QString question =
        tr("Przywrócić automatyczną kopię projektu z %1?").arg(CopyTime(copy.time, "HH:mm"));
    if (CurrentPrompts().AskYesNo(this, tr("Automatyczna kopia"), question) != Answer::Yes) return false;
    return OpenAutosaveCopy(copy);
}

void TForm1::RecoverCopy1Click() {
    const std::vector<AutosaveCopy> copies = autosave_ ? autosave_->List() : std::vector<AutosaveCopy>{};
    if (copies.empty()) {
        CurrentPrompts().Message(this, windowTitle(), tr("Nie ma automatycznych kopii."));
        return;
    }
    QStringList entries;
    for (const AutosaveCopy& c : copies)
        entries << CopyTime(c.time, "yyyy-MM-dd HH:mm:ss") + QStringLiteral("  ") +
                       (c.project_path.empty() ? tr("(projekt bez nazwy)")
                                               : QString::fromStdString(c.project_path));
    const int chosen = CurrentPrompts().ChooseFromList(this, tr("Odzyskaj kopię"),
                                                       tr("Automatyczne kopie:"), entries);
    if (chosen < 0 || chosen >= int(copies.size())) return;
    if (!ConfirmDiscard()) return;
    OpenAutosaveCopy(copies[std::size_t(chosen)]);
}

bool TForm1::OpenAutosaveCopy(const AutosaveCopy& copy) {
    const QString original = QString::fromStdString(copy.project_path);
    // The copy supplies the content and the original supplies the project path, so a later Save
    // goes to the project rather than to the copy. An empty original opens as a project not yet
    // saved.
    if (!OpenProjectFile(original, QString::fromStdString(copy.file))) return false;
    // The copy's objects, when it has them, stand in for those of the project's items file.
    CopyObjects carried = ReadCopyObjects(copy, *project_, int(level_->kind));
    if (carried.carried) {
        objects_.level = std::move(carried.objects);
        // The objects were swapped outside Apply, so the history restarts from them; otherwise the
        // swap could end up in the next recorded step.
        history_->Reset();
        ShowObjects();
    } else if (!carried.message.empty()) {
        CurrentPrompts().Message(this, windowTitle(), QString::fromStdString(carried.message));
    }
    // Unsaved against the project file: Save writes over it only when the user saves.
    std::vector<uint8_t> on_disk;
    if (!original.isEmpty() && QFileInfo(original).isFile()) {
        try {
            on_disk = ReadWholeFile(original.toStdString());
        } catch (const FileError&) {
            on_disk.clear();
        }
    }
    // With no readable file to compare against, the bitwise complement is used: it can never equal
    // the project's own fingerprint, so the project counts as unsaved.
    saved_fingerprint_ = on_disk.empty() ? ~ProjectFingerprint(Project()) : BytesFingerprint(on_disk);
    // The content just opened already exists as a copy, so the timer waits for a further change.
    autosaved_fingerprint_ = AutosaveFingerprint();
    return true;
}

void TForm1::OpenAtStart(const QStringList& files) {
    const bool recovered = OfferRecovery();
    if (files.isEmpty()) return;
    const QString named = files.first();
    if (!recovered) {
        OpenFromCommandLine(named);
        return;
    }
    // One project at a time: the copy stands for the named project only when it is its copy.
    if (SameFile(named.toStdString(), ProjectPath().toStdString())) return;
    const QString copy_of =
        ProjectPath().isEmpty() ? tr("projektu bez nazwy") : tr("projektu %1").arg(ProjectPath());
    const QString text = tr("Otwarta jest odzyskana kopia %1.\nProjekt %2 podany przy uruchomieniu nie "
                            "został otwarty: zapisz kopię, a potem otwórz go z menu Plik.")
                             .arg(copy_of, named);
    CurrentPrompts().Message(this, windowTitle(), text);
    ShowStatusMessage(tr("Nie otwarto %1: otwarta jest odzyskana kopia.").arg(named));
}

}  // namespace vm::shell
