#include "engine_dialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "level/level.h"
#include "prompts.h"

namespace vm::shell {
namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TEngineForm::TEngineForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EngineForm"));
    setWindowTitle(tr("Ustawienia gry"));
    KindBox = new QComboBox(this);
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) KindBox->addItem(Utf8(ProfileLabel(kind)), kind);
    ProgramEdit = new QLineEdit(this);
    ProgramEdit->setObjectName(QStringLiteral("ProgramEdit"));
    ProgramEdit->setMinimumWidth(360);
    SearchProgram = new QPushButton(tr("Szukaj"), this);
    SearchProgram->setAutoDefault(false);
    ArgumentsEdit = new QLineEdit(this);
    ArgumentsEdit->setObjectName(QStringLiteral("ArgumentsEdit"));
    WorkdirEdit = new QLineEdit(this);
    WorkdirEdit->setObjectName(QStringLiteral("WorkdirEdit"));
    HelpLabel = new QLabel(tr("{level} – pełna ścieżka zbudowanego levelu, {dir} – jego folder, {name} – nazwa pliku.\n"
        "Słowa argumentów dzieli spacja; \"cudzysłów\" łączy je w jedno. Pusty folder roboczy: folder programu."),
        this);
    HelpLabel->setWordWrap(true);

    auto* program_row = new QHBoxLayout;
    program_row->addWidget(ProgramEdit, 1);
    program_row->addWidget(SearchProgram);
    auto* form = new QFormLayout;
    form->addRow(tr("Gra:"), KindBox);
    form->addRow(tr("Program:"), program_row);
    form->addRow(tr("Argumenty:"), ArgumentsEdit);
    form->addRow(tr("Folder roboczy:"), WorkdirEdit);

    SaveButton = new QPushButton(tr("Zapisz"), this);
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(tr("Odwołaj"), this);
    CancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(HelpLabel);
    layout->addLayout(buttons);

    connect(SearchProgram, &QPushButton::clicked, this, [this] {
        const QString current = ProgramEdit->text().trimmed();
        const QString dir = current.contains(QLatin1Char('/')) ? QFileInfo(current).absolutePath() : QString();
        const QString name = CurrentPrompts().OpenFileName(this, tr("Program gry"), dir, QString());
        if (!name.isEmpty()) ProgramEdit->setText(name);
    });
    connect(KindBox, &QComboBox::currentIndexChanged, this, [this] {
        KeepProfile(shown_kind_);
        ShowProfile(ShownKind());
    });
    connect(SaveButton, &QPushButton::clicked, this, &TEngineForm::SaveClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TEngineForm::ShownKind() const { return KindBox->currentData().toInt(); }

void TEngineForm::ShowProfile(int kind) {
    const EngineProfile p = profiles_.Get(kind);
    ProgramEdit->setText(Utf8(p.program));
    ArgumentsEdit->setText(Utf8(p.arguments));
    WorkdirEdit->setText(Utf8(p.workdir));
    // Set together with the texts, so that KeepProfile files them under the right kind.
    shown_kind_ = kind;
}

// Program and folder lose blanks at both ends, the arguments stay as typed. Set is called only
// when something differs from the stored profile, so merely looking at a kind leaves its entry
// alone.
void TEngineForm::KeepProfile(int kind) {
    const EngineProfile typed{ProgramEdit->text().trimmed().toStdString(), ArgumentsEdit->text().toStdString(),
                              WorkdirEdit->text().trimmed().toStdString()};
    const EngineProfile stored = profiles_.Get(kind);
    if (typed.program != stored.program || typed.arguments != stored.arguments || typed.workdir != stored.workdir)
        profiles_.Set(kind, typed);
}

bool TEngineForm::Run(int kind) {
    // Drops edits left over from a cancelled run.
    profiles_ = EngineProfiles();
    std::string error;
    if (!profiles_.Load(&error)) {
        // The form is not visible yet, so the message belongs to its parent. After a failed load
        // the form does not open, and there is nothing to save over the stored settings.
        CurrentPrompts().Message(parentWidget(), windowTitle(), Utf8(error));
        return false;
    }
    // Without a given kind the one shown last stays selected; a kind missing from the box falls
    // back to the first entry.
    const int index = KindBox->findData(kind == kKindNone ? ShownKind() : kind);
    {
        // The change handler would call KeepProfile and write the previous run's texts into the
        // freshly loaded profiles. With it silenced, ShowProfile has to be called by hand below.
        const QSignalBlocker quiet(KindBox);
        KindBox->setCurrentIndex(index < 0 ? 0 : index);
    }
    ShowProfile(ShownKind());
    return exec() == QDialog::Accepted;
}

void TEngineForm::SaveClick() {
    // Texts typed since the last change of kind exist only in the edits and would be missing from
    // the save.
    KeepProfile(ShownKind());
    std::string error;
    if (!profiles_.Save(&error)) {
        CurrentPrompts().Message(this, windowTitle(), Utf8(error));
        // The form stays open with the texts intact, so the user can try again.
        return;
    }
    accept();
}

}  // namespace vm::shell
