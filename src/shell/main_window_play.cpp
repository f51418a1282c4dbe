// "Graj" (F5), "Graj od widoku" (Shift+F5) and "Ustawienia gry" of the main window: build the
// level as F10 does and run it in the engine of the user's profile for its kind.
#include <QCoreApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QStatusBar>
#include <algorithm>

#include "build_dialog.h"
#include "engine_dialog.h"
#include "level/level_file.h"
#include "main_window.h"
#include "play/engine_command.h"
#include "play/engine_launch.h"
#include "play/engine_profiles.h"
#include "project/editing.h"
#include "project/text.h"
#include "prompts.h"
#include "view/editor_view.h"
#include "view/view_ray.h"

namespace vm::shell {
namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// Watches an engine's first two seconds without holding up the window, then shows the outcome:
// a failure in a message box, a start in the status bar. Deletes itself when done.
class EngineWatcher : public QObject {
public:
    EngineWatcher(TForm1* window, EngineStart start, std::string program, std::string profile)
        : QObject(window), window_(window), start_(std::move(start)), program_(std::move(program)),
          profile_(std::move(profile)) {
        if (start_.Finished()) {
            Done();
            return;
        }
        notifier_ = new QSocketNotifier(start_.WatchFd(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            notifier_->setEnabled(false);
            Done();
        });
    }

private:
    void Done() {
        const EngineOutcome o = start_.Finish();
        if (o.ok) window_->ShowStatusMessage(StartedText(o));
        else CurrentPrompts().Message(window_, window_->windowTitle(), FailureText(o));
        deleteLater();
    }

    // The status bar's own words for a good start (the outcome's message is the command line's).
    QString StartedText(const EngineOutcome& o) const {
        const QString who = QCoreApplication::translate("TForm1", "„%1” (profil %2)").arg(Utf8(program_), Utf8(profile_));
        return o.ended ? QCoreApplication::translate("TForm1", "%1 zakończył pracę od razu, bez błędu; jego wyjście jest w %2")
                             .arg(who, Utf8(o.log_file))
                       : QCoreApplication::translate("TForm1", "Uruchomiono %1; jego wyjście trafia do %2").arg(who, Utf8(o.log_file));
    }

    // The window's own words for a failed start (the outcome's message is the command line's).
    QString FailureText(const EngineOutcome& o) const {
        const QString who = QCoreApplication::translate("TForm1", "„%1” (profil %2)").arg(Utf8(program_), Utf8(profile_));
        const QString detail = Utf8(o.detail);
        switch (o.failure) {
            case EngineFailure::kNoProgram: return QCoreApplication::translate("TForm1", "Profil %1 nie podaje programu silnika.").arg(Utf8(profile_));
            case EngineFailure::kNotFound: return QCoreApplication::translate("TForm1", "Program silnika %1 nie istnieje.").arg(who);
            case EngineFailure::kNotExecutable:
                return QCoreApplication::translate("TForm1", "Program silnika %1 nie jest plikiem wykonywalnym.").arg(who);
            case EngineFailure::kNoWorkingFolder:
                return QCoreApplication::translate("TForm1", "Folder roboczy „%1” profilu %2 nie istnieje.").arg(detail, Utf8(profile_));
            case EngineFailure::kLogNotWritable:
                return QCoreApplication::translate("TForm1", "Nie można zapisać dziennika silnika %1: %2").arg(Utf8(o.log_file), detail);
            case EngineFailure::kCannotStart:
                return QCoreApplication::translate("TForm1", "Nie można uruchomić programu silnika %1: %2").arg(who, detail);
            case EngineFailure::kCannotEnterFolder:
                return QCoreApplication::translate("TForm1", "Program silnika %1 nie może pracować w swoim folderze roboczym: %2").arg(who, detail);
            case EngineFailure::kEndedBadly: {
                const QString how = o.signal ? QCoreApplication::translate("TForm1", "został zakończony sygnałem %1").arg(Utf8(SignalName(o.signal)))
                                             : QCoreApplication::translate("TForm1", "zakończył pracę ze stanem %1").arg(o.exit_status);
                return QCoreApplication::translate("TForm1", "Silnik %1 %2 w pierwszych dwóch sekundach. Ostatnie wiersze jego dziennika %3:\n%4")
                    .arg(who, how, Utf8(o.log_file), detail);
            }
            case EngineFailure::kNotWatched:
                return QCoreApplication::translate("TForm1", "Nie można było śledzić startu programu silnika %1.").arg(who);
            case EngineFailure::kNone: break;
        }
        return Utf8(o.message);
    }

    TForm1* window_;
    EngineStart start_;
    std::string program_, profile_;
    QSocketNotifier* notifier_ = nullptr;
};

TEngineForm* EngineForm(TForm1* window) {
    auto* form = window->findChild<TEngineForm*>(QStringLiteral("EngineForm"));
    return form ? form : new TEngineForm(window);
}

}  // namespace

void TForm1::Play1Click() { PlayLevel(std::nullopt); }

void TForm1::PlayFromView1Click() {
    if (!HasCurrentRoom(Project())) {
        PlayLevel(std::nullopt);  // the build says what is missing
        return;
    }
    // The point of the current room's floor under the middle of the view, in sectors from the
    // room's corner (the view's z runs against the level's).
    const EditorRoom& room = Project().current();
    const view::ViewPoint p = view::ViewCentreOnPlane(view_->viewport, view_->camera, view_->scene, room.pos_y);
    LaraOverride lara;
    lara.room = Project().current_room;
    lara.column = p.x - room.pos_x;
    lara.row = -p.z - room.pos_z;
    PlayLevel(lara);
}

void TForm1::EngineSettings1Click() { EngineForm(this)->Run(kKindNone); }

void TForm1::PlayLevel(const std::optional<LaraOverride>& lara) {
    ShowStatusMessage({});  // the last start's news is old now
    const BuildFiles typed = Build().Form7->Files();
    std::string output;
    if (!RunBuild(Blank(typed.output) || Blank(typed.base_level), false, lara, &output)) return;

    LevelEngine engine = EngineForLevel(output);
    if (engine.status == LevelEngine::Status::kNoProfile) {
        // No engine for this kind yet: the settings first, then on.
        if (!EngineForm(this)->Run(engine.kind)) return;
        engine = EngineForLevel(output);
    }
    if (engine.status != LevelEngine::Status::kReady) {
        CurrentPrompts().Message(this, windowTitle(), Utf8(engine.message));
        return;
    }
    engine_log_ = DefaultEngineLog();
    new EngineWatcher(this, EngineStart::Begin(engine.command, engine.label, engine_log_), engine.command.program,
                      engine.label);
    if (game_log_ && game_log_->isVisible()) GameLog1Click();  // the new start's log from its beginning
}

void TForm1::GameLog1Click() {
    if (!game_log_) {
        game_log_ = new QDialog(this);
        game_log_->setObjectName(QStringLiteral("GameLog"));
        game_log_->setWindowTitle(tr("Dziennik gry"));
        auto* layout = new QVBoxLayout(game_log_);
        auto* text = new QPlainTextEdit(game_log_);
        text->setObjectName(QStringLiteral("GameLogText"));
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        layout->addWidget(text);
        game_log_->resize(720, 400);
        // Read again every second while it shows: a running engine keeps writing.
        auto* timer = new QTimer(game_log_);
        timer->setObjectName(QStringLiteral("GameLogTimer"));
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, [this] {
            if (game_log_->isVisible()) GameLog1Click();
        });
        timer->start();
    }
    auto* text = game_log_->findChild<QPlainTextEdit*>(QStringLiteral("GameLogText"));
    const std::string log = engine_log_.empty() ? DefaultEngineLog() : engine_log_;
    QString shown = engine_log_.empty() ? tr("Gra nie była jeszcze uruchomiona (F5); ostatni dziennik: %1\n\n")
                                              .arg(Utf8(log))
                                        : tr("Dziennik silnika: %1\n\n").arg(Utf8(log));
    shown += Utf8(LastLines(log, 2000));
    if (text->toPlainText() != shown) {
        text->setPlainText(shown);
        text->moveCursor(QTextCursor::End);  // the newest lines in sight
    }
    if (!game_log_->isVisible()) game_log_->show();
}

}  // namespace vm::shell
