// The build commands of the main window: "Build Level" (F10) with its build-file dialog and
// "Open Base" (Ctrl+B).
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>

#include "compile/build_output.h"
#include "compile/build_report.h"
#include "build_dialog.h"
#include "level/level_file.h"
#include "main_window.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/text.h"
#include "prompts.h"
#include "view/viewport.h"

namespace vm::shell {
namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

BuildTools& TForm1::Build() {
    if (!build_) {
        build_ = new BuildTools(this);
        build_->data_dir = ProgramDir().toStdString();
    }
    return *build_;
}

void TForm1::StoreBuildTexts() { Build().Form7->StoreTexts(Project()); }
void TForm1::ShowBuildTexts() { Build().Form7->LoadTexts(Project()); }

void TForm1::LightingHooks(BuildHooks& hooks) const { ProjectLightingHooks(*project_, hooks); }

void TForm1::BuildLevel1Click() { RunBuild(true, true, std::nullopt, nullptr); }

bool TForm1::RunBuild(bool ask, bool show_report, const std::optional<LaraOverride>& lara, std::string* output) {
    BuildTools& tools = Build();
    if (ask) {
        const bool confirmed = tools.Form7->Run(Project());
        // The dialog's texts went into the project: a step of their own. The lit view follows
        // its lighting switches.
        RecordStep();
        SyncScene();
        if (!confirmed) return false;
    }
    if (!ObjectsSavedForBuild()) return false;
    Viewport().Redraw();

    BuildFiles files = tools.Form7->Files();
    QString refusal;
    {
        WaitCursor wait;
        if (Blank(files.base_level)) {
            refusal = QString::fromLatin1(kNoBaseLevelMessage);
        } else if (!FileExists(files.base_level)) {
            refusal = Utf8(BaseLevelNotFoundMessage(files.base_level));
        } else {
            // A name typed without an extension gets the base level's, so the level is of its kind.
            const std::string named = WithLevelExtension(files.output, LevelFileKind(files.base_level));
            if (named != files.output) {
                files.output = named;
                tools.Form7->Edit4->setText(Utf8(named));
                tools.Form7->StoreTexts(Project());
            }
        }
    }
    if (!refusal.isEmpty()) {
        CurrentPrompts().Message(this, windowTitle(), refusal);
        return false;
    }
    if (!OutputAccepted(files)) return false;
    files.items = ItemsFileOfProject(files.items, project_path_.toStdString());
    BuildResult result;
    {
        WaitCursor wait;
        BuildHooks hooks;
        hooks.base_level_read = [this](const TrLevel&) { AfterBaseLevelRead(); };
        hooks.base_level_failed = [this](const std::string&) { AfterBaseLevelFailed(); };
        hooks.run_script = script::ScriptBuildStep(tools.script);
        hooks.lara_override = lara;
        LightingHooks(hooks);
        result = vm::BuildLevel(Project(), Level(), Session(), files, tools.data_dir, hooks);
    }
    if (result.written) NoteBuild(files.output);
    // The build's messages (missing side files, the script's error) together in one box; a build
    // that wrote nothing lists its reasons in the report alone. Playing shows warnings in the
    // report alone and plays on; only errors hold it back.
    const bool playable = result.Playable();
    if (result.written && !result.messages.empty() && (show_report || !playable)) {
        QStringList lines;
        for (const std::string& m : result.messages) lines << Utf8(m);
        CurrentPrompts().Message(this, windowTitle(), lines.join(QLatin1Char('\n')));
    }
    const QString report = Utf8(BuildReportText(Level(), result, files.output));
    if (show_report || !result.messages.empty() || !playable) tools.Report->ShowReport(report);
    else tools.Report->Text->setPlainText(report);
    if (output) *output = files.output;
    return playable;
}

bool TForm1::OutputAccepted(const BuildFiles& files) {
    const BuildOutputCheck check =
        CheckBuildOutput(files.output, files.base_level, project_path_.toStdString(), BuiltLevelsFile());
    if (check.Fits()) return true;
    QStringList lines;
    const QString output = Utf8(files.output);
    if (!check.extension_fits) {
        QStringList extensions;
        for (const std::string& e : FittingExtensions(check.base_kind)) extensions << Utf8(e);
        lines << tr("Nazwa pliku levelu %1 nie kończy się na %2, jak level rodzaju poziomu bazowego (%3).")
                     .arg(output, extensions.join(tr(" lub ")), QString::fromLatin1(LevelKindName(check.base_kind)));
    }
    if (check.other_project)
        lines << (check.last_project.empty()
                      ? tr("Plik %1 zapisała ostatnio budowa innego projektu, bez nazwy.").arg(output)
                      : tr("Plik %1 zapisała ostatnio budowa innego projektu: %2.")
                            .arg(output, Utf8(check.last_project)));
    lines << tr("Zbudować level mimo to?");
    return CurrentPrompts().AskYesNo(this, windowTitle(), lines.join(QLatin1Char('\n'))) == Answer::Yes;
}

void TForm1::NoteBuild(const std::string& output) {
    const std::string record = BuiltLevelsFile();
    if (record.empty()) {
        ShowStatusMessage(tr("Nie zapisano, który projekt zbudował level: brak folderu danych użytkownika."));
        return;
    }
    const std::string why = RecordBuild(record, output, project_path_.toStdString());
    if (!why.empty()) {
        ShowStatusMessage(tr("Nie zapisano, który projekt zbudował level (%1).").arg(Utf8(why)));
        return;
    }
    // A project without a name takes its builds along when it gets one.
    if (project_path_.isEmpty()) unnamed_builds_.push_back(output);
}

void TForm1::OpenBase1Click() {
    BuildTools& tools = Build();
    const QString name = CurrentPrompts().OpenFileName(this, tr("Level bazowy"), QString(),
                                                       QtFilter(kBaseLevelFilter));
    if (name.isEmpty()) return;
    QString failure;
    {
        WaitCursor wait;
        if (LoadBaseLevel(name.toStdString(), &failure)) {
            tools.Form7->Edit3->setText(name);
            tools.Form7->StoreTexts(Project());
            RecordStep();
        }
    }
    if (!failure.isEmpty()) CurrentPrompts().Message(this, windowTitle(), failure);
}

}  // namespace vm::shell
