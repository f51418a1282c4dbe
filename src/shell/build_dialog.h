#pragma once
// The build-file dialog "Plik Budowy Levelu" (TForm7), the window with a build's report, and
// what the main window's build commands keep from one build to the next.
#include <QDialog>
#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "compile/build.h"
#include "project/model.h"
#include "script/commands.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace vm::shell {

// The file dialogs' filters.
inline constexpr char kBaseLevelFilter[] = "All Tomb Raider Files (*.phd, *.tub, *.tr2)|*.phd;*.tub;*.tr2";
inline constexpr char kItemsFilter[] = "DaxItem file format  (*.itm)|*.itm";
inline constexpr char kMeshesFilter[] = "Glimt file format  (*.msh)|*.msh";
inline constexpr char kScriptFilter[] = "Scripting File  (*.scp)|*.scp";
inline constexpr char kOutputLevelFilter[] = "All Tomb Raider Files  (*.phd, *.tub, *.tr2)|*.phd;*.tub;*.tr2";

// A filter "description|*.a;*.b" as Qt's file dialogs read it: the description with its patterns,
// separated by blanks, in the parentheses ("DaxItem file format  (*.itm)").
QString QtFilter(const char* filter);

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;  // "Opis levelu": level description
    QLineEdit* Edit2 = nullptr;  // "Komentarz": comment
    QLineEdit* Edit3 = nullptr;  // "Level bazowy": base level
    QLineEdit* Edit4 = nullptr;  // "Nazwa pliku": output level file
    QLineEdit* Edit5 = nullptr;  // "Ust. przedmiotów": items file
    QLineEdit* Edit6 = nullptr;  // "Ust. świateł/tekstur": meshes file
    QLineEdit* Edit7 = nullptr;  // "Pliki skryptów": script file
    // How the build lights the rooms (kept in the project with its texts): hard shadows, lights
    // that reach through their rooms' portals, ambient occlusion and its strength.
    QCheckBox* Shadows = nullptr;         // "Cienie"
    QCheckBox* ThroughPortals = nullptr;  // "Światła przez przejścia"
    QCheckBox* Occlusion = nullptr;       // "Okluzja otoczenia"
    QSpinBox* OcclusionStrength = nullptr;  // "Siła": its strength in percent
    QPushButton* Button1 = nullptr;  // "Buduj level"
    QPushButton* Button2 = nullptr;  // "Odwołaj"
    // The "Szukaj" buttons beside the base level, items, meshes, script and output boxes.
    QPushButton* SearchBase = nullptr;
    QPushButton* SearchItems = nullptr;
    QPushButton* SearchMeshes = nullptr;
    QPushButton* SearchScript = nullptr;
    QPushButton* SearchOutput = nullptr;

    // Shows the dialog modally; when it closes, its texts go into the project. True when it was
    // closed with "Buduj level".
    bool Run(EditorProject& project);
    // Fills the boxes from the project's seven texts and the lighting switches from its lighting
    // (after a project was opened).
    void LoadTexts(const EditorProject& project);
    // Stores the boxes' texts into the project, each cut to its field, and tells the user about a
    // text the project file cannot keep whole (once for each such text); the lighting switches too.
    void StoreTexts(EditorProject& project);
    // The file texts of the boxes, as typed.
    BuildFiles Files() const;

private:
    void Search(QLineEdit* box, const QString& caption, const char* filter, bool save);
    // Sets the lighting switches from the project's lighting.
    void LoadLighting(const EditorProject& project);

    std::array<QLineEdit*, 7> boxes_{};      // in the order of the project's texts
    std::array<QString, 7> warned_;          // texts already reported as not fitting
};

// The report of the last build: read-only, selectable text with a button that copies it all.
class BuildReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit BuildReportWindow(QWidget* parent = nullptr);
    void ShowReport(const QString& text);

    QPlainTextEdit* Text = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

// What the build commands keep for the program's lifetime.
class BuildTools : public QObject {
    Q_OBJECT
public:
    explicit BuildTools(QWidget* main_window);

    TForm7* Form7 = nullptr;
    BuildReportWindow* Report = nullptr;
    script::ScriptState script;  // the trigger clipboard lives from one build to the next
    std::string data_dir;        // where "floor.dat" lies
};

}  // namespace vm::shell
