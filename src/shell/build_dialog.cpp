#include "build_dialog.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "compile/build_report.h"
#include "cp1250_field.h"
#include "level/level_file.h"
#include "project/text.h"
#include "prompts.h"

namespace vm::shell {
namespace {

// The seven texts in the order of the project file.
enum Text { kDescription, kComment, kBase, kItems, kMeshes, kScript, kOutput };

const char* const kLabels[7] = {QT_TRANSLATE_NOOP("TForm7", "Opis levelu"), QT_TRANSLATE_NOOP("TForm7", "Komentarz"),
                                QT_TRANSLATE_NOOP("TForm7", "Level bazowy"), QT_TRANSLATE_NOOP("TForm7", "Ust. przedmiotów"),
                                QT_TRANSLATE_NOOP("TForm7", "Ust. świateł/tekstur"), QT_TRANSLATE_NOOP("TForm7", "Pliki skryptów"),
                                QT_TRANSLATE_NOOP("TForm7", "Nazwa pliku")};

// Returns the field's code page 1250 bytes; they need Cp1250ToUtf8 before they go into a box.
std::string ProjectText(const EditorProject& p, int i) {
    switch (i) {
        case kDescription: return p.level_description.str();
        case kComment: return p.level_comment.str();
        case kBase: return p.base_level_path.str();
        case kItems: return p.items_file_path.str();
        case kMeshes: return p.meshes_file_path.str();
        case kScript: return p.script_file_path.str();
        default: return p.output_level_path.str();
    }
}

// The comment's capacity comes from its field's type and follows a change there; the 100 for the
// other texts has to be adjusted by hand.
std::size_t TextCapacity(int i) { return i == kComment ? decltype(EditorProject::level_comment)::capacity : 100; }

// The cases must pair the same index and field as ProjectText, or a text would come back in
// another box.
void SetProjectText(EditorProject& p, int i, std::string_view cp1250) {
    switch (i) {
        case kDescription: p.level_description.set(cp1250); break;
        case kComment: p.level_comment.set(cp1250); break;
        case kBase: p.base_level_path.set(cp1250); break;
        case kItems: p.items_file_path.set(cp1250); break;
        case kMeshes: p.meshes_file_path.set(cp1250); break;
        case kScript: p.script_file_path.set(cp1250); break;
        default: p.output_level_path.set(cp1250); break;
    }
}

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// What the project file would lose of one box's text, or nothing when it fits.
QString LossText(int i, const Cp1250Loss& loss) {
    QString text = QCoreApplication::translate("TForm7", "„%1” nie mieści się w pliku projektu (%2 znaków strony kodowej 1250):")
                       .arg(QCoreApplication::translate("TForm7", kLabels[i]))
                       .arg(TextCapacity(i));
    if (!loss.unmapped.empty())
        text += QCoreApplication::translate("TForm7", " znaki „%1” zostałyby zapisane jako „?”;").arg(Utf8(loss.unmapped));
    if (!loss.cut.empty()) text += QCoreApplication::translate("TForm7", " koniec „%1” zostałby obcięty;").arg(Utf8(loss.cut));
    text.chop(1);
    return text + QLatin1Char('.');
}

}  // namespace

// "DaxItem file format  (*.itm)|*.itm" is cut at the bar, loses its own "(*.itm)" and gets the
// parentheses back, filled from the pattern part. A filter without a bar is returned unchanged.
QString QtFilter(const char* filter) {
    const QString f = QString::fromUtf8(filter);
    const int bar = f.indexOf(QLatin1Char('|'));
    if (bar < 0) return f;
    QString description = f.left(bar);
    // The last parenthesis is taken, so an earlier one in the description survives.
    const int open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0) description.truncate(open);
    const QStringList patterns = f.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return description + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("Plik Budowy Levelu"));
    auto* group = new QGroupBox(tr("Pliki pomocnicze"), this);
    auto* grid = new QGridLayout(group);
    const char* const names[7] = {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7", "Edit4"};
    for (int i = 0; i < 7; ++i) {
        auto* box = new QLineEdit(group);
        box->setObjectName(QLatin1String(names[i]));
        box->setMinimumWidth(320);
        boxes_[i] = box;
        grid->addWidget(new QLabel(QCoreApplication::translate("TForm7", kLabels[i]), group), i, 0);
        grid->addWidget(box, i, 1);
    }
    Edit1 = boxes_[kDescription];
    Edit2 = boxes_[kComment];
    // The two free texts take only what their fields in the project file hold, and say how much.
    for (int i : {int(kDescription), int(kComment)}) {
        auto* note = new QLabel(group);
        note->setObjectName(boxes_[i]->objectName() + QStringLiteral("Note"));
        LimitToCp1250(boxes_[i], int(TextCapacity(i)), note);
        grid->addWidget(note, i, 2);
    }
    Edit3 = boxes_[kBase];
    Edit5 = boxes_[kItems];
    Edit6 = boxes_[kMeshes];
    Edit7 = boxes_[kScript];
    Edit4 = boxes_[kOutput];

    auto search = [&](int i, const char* filter, bool save) {
        auto* button = new QPushButton(tr("Szukaj"), group);
        button->setAutoDefault(false);
        grid->addWidget(button, i, 2);
        QLineEdit* box = boxes_[i];
        const QString caption = QCoreApplication::translate("TForm7", kLabels[i]);
        connect(button, &QPushButton::clicked, this, [=, this] { Search(box, caption, filter, save); });
        return button;
    };
    SearchBase = search(kBase, kBaseLevelFilter, false);
    SearchItems = search(kItems, kItemsFilter, false);
    SearchMeshes = search(kMeshes, kMeshesFilter, false);
    SearchScript = search(kScript, kScriptFilter, false);
    SearchOutput = search(kOutput, kOutputLevelFilter, true);

    auto* lighting = new QGroupBox(tr("Oświetlenie"), this);
    auto* lighting_row = new QHBoxLayout(lighting);
    Shadows = new QCheckBox(tr("Cienie"), lighting);
    Shadows->setObjectName(QStringLiteral("Shadows"));
    Shadows->setToolTip(tr("Ściany rzucają twarde cienie: punkt zasłonięty od światła nie dostaje go wcale"));
    ThroughPortals = new QCheckBox(tr("Światła przez przejścia"), lighting);
    ThroughPortals->setObjectName(QStringLiteral("ThroughPortals"));
    ThroughPortals->setChecked(true);
    ThroughPortals->setToolTip(
        tr("Światło oświetla też sąsiednie pomieszczenia, które widzi przez przejścia, do swojego zaniku"));
    Occlusion = new QCheckBox(tr("Okluzja otoczenia"), lighting);
    Occlusion->setObjectName(QStringLiteral("Occlusion"));
    Occlusion->setToolTip(tr("Przyciemnia wierzchołki w kątach i przy ścianach: im mniej otwarte otoczenie w promieniu bloku, tym ciemniej"));
    OcclusionStrength = new QSpinBox(lighting);
    OcclusionStrength->setObjectName(QStringLiteral("OcclusionStrength"));
    OcclusionStrength->setRange(1, 100);
    OcclusionStrength->setSuffix(QStringLiteral(" %"));
    OcclusionStrength->setValue(int(std::lround(kDefaultOcclusion * 100)));
    OcclusionStrength->setEnabled(false);
    OcclusionStrength->setToolTip(tr("Siła okluzji: o ile najwyżej ciemnieje wierzchołek zamknięty ze wszystkich stron"));
    connect(Occlusion, &QCheckBox::toggled, OcclusionStrength, &QWidget::setEnabled);
    auto* strength_label = new QLabel(tr("Siła:"), lighting);
    strength_label->setBuddy(OcclusionStrength);
    lighting_row->addWidget(Shadows);
    lighting_row->addWidget(Occlusion);
    lighting_row->addWidget(strength_label);
    lighting_row->addWidget(OcclusionStrength);
    lighting_row->addWidget(ThroughPortals);
    lighting_row->addStretch(1);

    Button1 = new QPushButton(tr("Buduj level"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Odwołaj"), this);
    Button2->setAutoDefault(false);
    // Closes only with an output name to build; without one it says so.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (!Edit4->text().trimmed().isEmpty()) {
            accept();
            return;
        }
        CurrentPrompts().Message(this, windowTitle(), QString::fromLatin1(kNoOutputLevelMessage));
        Edit4->setFocus();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(lighting);
    layout->addLayout(buttons);
}

// Starts in the folder of the path already in the box, and puts the chosen name into it. Nothing
// is stored in the project until StoreTexts runs.
void TForm7::Search(QLineEdit* box, const QString& caption, const char* filter, bool save) {
    const QString dir = box->text().trimmed().isEmpty() ? QString() : QFileInfo(box->text()).absolutePath();
    Prompts& prompts = CurrentPrompts();
    // A level name typed without an extension gets the base level's.
    const QString suffix =
        save ? Utf8(LevelExtension(LevelFileKind(Edit3->text().toStdString()))).mid(1) : QString();
    // Opening needs no suffix; saving passes one on only when the base level's name yields an
    // extension, so the base level is best chosen before the output name.
    const QString name = !save ? prompts.OpenFileName(this, caption, dir, QtFilter(filter))
                         : suffix.isEmpty() ? prompts.SaveFileName(this, caption, dir, QtFilter(filter))
                                            : prompts.SaveFileNameWithSuffix(this, caption, dir, QtFilter(filter), suffix);
    // No name means the user cancelled, and the box keeps its text.
    if (name.isEmpty()) return;
    box->setText(name);
}

bool TForm7::Run(EditorProject& project) {
    LoadLighting(project);
    const bool ok = exec() == QDialog::Accepted;
    StoreTexts(project);
    return ok;
}

void TForm7::LoadTexts(const EditorProject& project) {
    for (int i = 0; i < 7; ++i) {
        boxes_[i]->setText(Utf8(Cp1250ToUtf8(ProjectText(project, i))));
        warned_[i].clear();
    }
    LoadLighting(project);
}

void TForm7::LoadLighting(const EditorProject& project) {
    BuildHooks hooks;
    ProjectLightingHooks(project, hooks);
    Shadows->setChecked(hooks.light_shadows);
    ThroughPortals->setChecked(hooks.light_through_portals);
    Occlusion->setChecked(hooks.light_occlusion > 0);
    OcclusionStrength->setValue(int(std::lround(ProjectOcclusionStrength(project) * 100)));
}

void TForm7::StoreTexts(EditorProject& project) {
    project.lighting_flags = uint8_t((Shadows->isChecked() ? kLightingShadows : 0) |
                                     (ThroughPortals->isChecked() ? 0 : kLightingOwnRooms) |
                                     (Occlusion->isChecked() ? kLightingOcclusion : 0));
    // The strength stays unset (the default) until it is changed from it.
    const double strength = OcclusionStrength->value() / 100.0;
    if (project.occlusion_percent != 0 || std::abs(strength - kDefaultOcclusion) > 1e-9)
        SetProjectOcclusionStrength(project, strength);
    QStringList losses;
    for (int i = 0; i < 7; ++i) {
        const QString text = boxes_[i]->text();
        const std::string utf8 = text.toStdString();
        SetProjectText(project, i, Utf8ToCp1250(utf8));
        const Cp1250Loss loss = Cp1250FitLoss(utf8, TextCapacity(i));
        if (loss.none() || text == warned_[i]) continue;
        warned_[i] = text;
        losses << LossText(i, loss);
    }
    if (losses.isEmpty()) return;
    losses << tr("Budowa użyje tekstów tak, jak je wpisano; plik projektu zachowa je jak wyżej.");
    CurrentPrompts().Message(this, windowTitle(), losses.join(QLatin1Char('\n')));
}

// The values are filled in by position, output first and then base, items, meshes and script,
// which is not the order of Text.
BuildFiles TForm7::Files() const {
    auto text = [&](int i) { return boxes_[i]->text().toStdString(); };
    return {text(kOutput), text(kBase), text(kItems), text(kMeshes), text(kScript)};
}

BuildReportWindow::BuildReportWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BuildReport"));
    setWindowTitle(tr("Raport budowy levelu"));
    Text = new QPlainTextEdit(this);
    Text->setReadOnly(true);
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    CopyButton = new QPushButton(tr("Kopiuj"), this);
    CopyButton->setAutoDefault(false);
    CloseButton = new QPushButton(tr("Zamknij"), this);
    CloseButton->setDefault(true);
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text->toPlainText()); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addLayout(buttons);
    resize(620, 360);
}

// Replaces the previous report. The window is not modal and may still be open behind the main
// window, where show() alone would change nothing; raise and activateWindow bring it forward.
void BuildReportWindow::ShowReport(const QString& text) {
    Text->setPlainText(text);
    show();
    raise();
    activateWindow();
}

// Both windows are children of the main window, which deletes them; BuildTools must not. They are
// created once, so box contents and reported texts carry over from one build to the next.
BuildTools::BuildTools(QWidget* main_window)
    : QObject(main_window),
      Form7(new TForm7(main_window)),
      Report(new BuildReportWindow(main_window)) {}

}  // namespace vm::shell
