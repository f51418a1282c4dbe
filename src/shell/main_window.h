#pragma once
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "compile/build.h"
#include "level/level.h"
#include "objects/object_editing.h"
#include "objects/objects.h"
#include "objects/objects_history.h"
#include "objects/project_save.h"
#include "objects/trigger_editing.h"
#include "plan/plan_draw.h"  // Overlay (lupdate cannot read an opaque enum declaration)
#include "project/autosave.h"
#include "project/editing.h"
#include "project/history.h"
#include "project/message_log.h"
#include "project/model.h"
#include "project/window_places.h"
#include "recent_files.h"

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QTimer;

namespace vm::plan {
struct PlanAction;
}  // namespace vm::plan

namespace vm::view {
class EditorView;
class TGLViewport;
class tr_scene;
}  // namespace vm::view

namespace vm::shell {

class BuildTools;
class PanelEvents;
class PanelKeys;
class PlanTools;
class TForm2;
class TForm5;
class TForm6;
class TForm8;
class ProblemsWindow;
class MemoryLevel;

// The main window: the 3D panel filling the client area with the selected-height and
// current-room boxes on top of it, the menus and the two-panel status bar.
//
// The editing state (current room, neighbour room, selected height) has one owner, State().
// The view's scene draws from a copy that is refreshed from State() every time the view
// compiles its picture or frames the room, and hands the selected height back as it limits it
// to the room; nothing else writes the scene's copy.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The size at the first start (later starts take the size the window had).
    static constexpr int kDefaultWidth = 800, kDefaultHeight = 520;
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Opens a project file into the editor and centres the view on its current room. Shows
    // the failure in a message box and returns false when the file cannot be opened.
    bool OpenFromCommandLine(const QString& path);
    // The body shared by Open, a recent file and the command line: reads the project, its base
    // level when that file exists, refreshes every window and puts the path first in the recent
    // list. On failure the previous project path stays and the message is shown.
    // read_from, when given, names the file read in place of path (an automatic copy of path);
    // an empty path then opens it as a project not yet saved.
    bool OpenProjectFile(const QString& path, const QString& read_from = {});
    // Writes the project to path ("Zapisz" once it has a name). False, with the message shown,
    // when the file cannot be written.
    bool SaveProjectFile(const QString& path);
    // The window side of New: empties the lists and controls, clears the project and the scene
    // state. Keeps the base level, the textures, the recent files, undo and the clipboard.
    void ClearProject();
    // Brings the tool window, the current-room label and the status bar in line with the
    // current room (nothing when it is 0) and drops the undo snapshot.
    void RefreshCurrentRoom();

    // True when the project differs from what was last opened, saved or cleared, or the build
    // texts were edited since.
    bool HasUnsavedChanges() const;
    // The build dialog's texts changed: they reach the project only on Save.
    void MarkChanged() { texts_changed_ = true; }
    // Asks "Zapisać zmiany w projekcie?" when there are unsaved changes. True when the caller
    // may go on (saved, or the user chose not to save); false on Cancel or a failed save.
    bool ConfirmDiscard();

    // The project's file name; empty for a new project.
    const QString& ProjectPath() const { return project_path_; }
    RecentFiles& Recent() { return recent_; }
    // The File menu's recent-file items, in the list's order.
    QList<QAction*> RecentActions() const;
    // The folder of the program's data file `file` (solid.bmp, floor.dat, the information
    // picture): $VM_DATA_DIR when set, else the program's own folder when the file lies there,
    // else ../share/vaultmason beside it.
    static QString ProgramDir(const char* file = "floor.dat");
    // The menus, in menu-bar order.
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Rooms1 = nullptr;
    QMenu* Textures1 = nullptr;
    QMenu* Help1 = nullptr;
    TForm5* Form5 = nullptr;  // information window
    TForm6* Form6 = nullptr;  // key guide
    // "Wyśrodkuj widok": frames the scene's current room and redraws.
    void CenterView();

    EditorProject& Project() { return *project_; }
    SceneState& State() { return state_; }
    EditBuffers& Buffers() { return *buffers_; }
    // The level's objects, held beside the project; the room commands carry them.
    ProjectObjects& Objects() { return objects_; }
    // The level record: the base level read last (by Open, Open Base or a build).
    TrLevel& Level() { return *level_; }
    BuildSession& Session() { return session_; }

    // Shows a command's result: message box, status text, lists and panels of the tool window,
    // the selected-height label, the dimension text, redraw and centre view. What the command
    // changed in the project becomes one step of the undo history.
    void Apply(const CommandResult& r);
    // "Przejście": a doorway from the wall sector picked_name of the current room, as wide as the
    // "Portale" page's "Szer.", to the room across that wall (key P at the mouse, or the page's button).
    void MakeDoorwayFrom(int picked_name);
    // The status bar's warning that a click lays links (empty: none is laid).
    void ShowArmedLinks(const QString& text);
    QLabel* ArmedLinksPanel = nullptr;
    // The undo history of the project.
    History& Steps() { return *history_; }
    // Records what changed since the last step (for changes made outside Apply); label empty:
    // made from what changed.
    void RecordStep(const std::string& label = {});
    // The next step recorded by Apply is a position field's change, which merges with the
    // changes of the same field just before it.
    void NextStepIsPositionField();
    // "&Cofnij" and "&Ponów".
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;

    // Automatic copies: the autosave timer's work. Writes a copy when the project changed since
    // the last copy (or since it was opened or saved); true when one was written. A failure is
    // shown once in the status bar.
    bool AutosaveNow();
    // At start: when an earlier editor ended without closing and left a copy newer than its
    // project file, asks whether to open it. True when a copy was opened.
    bool OfferRecovery();
    // "Odzyskaj kopię…": lists the kept copies with their times and opens the one chosen.
    void RecoverCopy1Click();
    // Opens a copy as an unsaved change of the project it was made from.
    bool OpenAutosaveCopy(const AutosaveCopy& copy);
    // At start: offers a crashed editor's copy, else opens the project named on the command line
    // (files; empty for none). When a copy of another project was taken, says that the named
    // project was not opened.
    void OpenAtStart(const QStringList& files);
    // The folder of the copies (empty when autosave has none) and the timer's interval.
    const AutosaveStore* Autosaves() const { return autosave_.get(); }
    QTimer* AutosaveTimer() const { return autosave_timer_; }
    // After a base level was read into Level(): refreshes the textures and their windows.
    void AfterBaseLevelRead();
    // Reads the base level at path (Open, Open Base): its textures on success; after a failure
    // the texture window, previews and GL set are cleared, and the reason comes back.
    bool LoadBaseLevel(const std::string& path, QString* failure);
    // After a failed read left Level() empty: clears the texture window, the previews and the GL
    // texture set, and says in the status bar that no base level is loaded.
    void AfterBaseLevelFailed();
    // A message in the status bar's message panel (the sector and dimension panels keep theirs);
    // the whole text shows on hover and stays in the "Komunikaty" log.
    void ShowStatusMessage(const QString& text);
    const MessageLog& Messages() const { return messages_; }
    // "Komunikaty": the last 200 messages of the status bar, refreshed while open.
    void ShowMessageLog();
    QDialog* MessageLogWindow = nullptr;
    // The sectors a click changed, outlined for a moment (kFlashMilliseconds) in every mode.
    void FlashChangedSectors(const std::vector<int>& sectors);
    static constexpr int kFlashMilliseconds = 1200;
    // The build-file dialog, the build report window and what builds keep (made on first use).
    BuildTools& Build();

    TForm2* Form2 = nullptr;  // tool window
    TForm8* Form8 = nullptr;  // texture window
    view::TGLViewport& Viewport();
    view::tr_scene& Scene();
    // True when Panel1 is an OpenGL panel (false on platforms without GL, e.g. offscreen).
    bool PanelHasGL() const { return panel_has_gl_; }

    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;  // selected height
    QLabel* Label2 = nullptr;  // current room
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QLabel* StatusPanel2 = nullptr;  // the selected object and Lara missing or doubled

    // ---- Objects (main_window_objects.cpp) ----
    ObjectEditState& ObjectState() { return object_state_; }
    // Shows an object command's result: the objects page and the third status panel when the
    // objects or the selection changed, then the result as Apply shows any command's. Every
    // object edit of the windows enters the shell here.
    void ApplyObjects(const ObjectCommandResult& r);
    // Brings the objects page, the scene's object fields and the third status panel in line
    // with the objects (after any command, Open and New).
    void ShowObjects();
    // The type list of the objects page from the base level.
    void ShowObjectTypes();
    // The objects page's controls.
    // Whether "Stan odwrócony" shows the level flipped.
    bool ShowsFlipped() const;
    void ChooseObjectType(int type);
    // A static mesh or a sound source of the type list, by its number.
    void ChooseObjectNumber(ObjectKind kind, int number);
    void SelectObjectIndex(int index);
    void PlaceObjectClick();   // "Połóż": on the sector last clicked
    void DeleteObjectClick();  // "Usuń"
    void SetObjectFields(const ObjectFields& fields);
    void SetObjectsHidden(bool hidden);
    // "Pokaż oświetlenie": the solid and textured modes light the rooms from their lights, else
    // they show each face's own light value.
    void SetLightingShown(bool shown);
    // Panel keys: Insert, Delete, M, R, T, Escape.
    void ObjectKey(int key);
    // ---- Triggers (main_window_triggers.cpp) ----
    // A click on a sector with the objects page showing marks it (Shift: the rectangle from the
    // first marked, Ctrl: adds or removes it).
    void MarkTriggerSector(int sector, bool shift, bool ctrl);
    const SectorArea& MarkedSectors() const { return trigger_area_; }
    void ShowTriggerPanel();  // part of ShowObjects
    // The trigger part's controls: each edit is one step of the undo history.
    void ChooseTrigger(int index);
    void EditChosenTrigger(const Trigger& after);
    void SetTriggerDraft(const Trigger& draft);
    void AddTriggerClick(const Trigger& t);
    void DeleteTriggerClick();
    void CopyTriggersClick();
    void PasteTriggersClick();
    // The items file the objects were read from or last written to (UTF-8) and the project file
    // it was read or written for; empty for none.
    const ItemsOwner& ItemsFileOwner() const { return items_owner_; }
    // Stand-ins for the file renames of Save (tests inject failures).
    void SetSaveHooks(const ProjectSaveHooks& hooks) { save_hooks_ = hooks; }
    QLabel* StatusMessage = nullptr;  // messages of the commands, after the two panels
    // The keys of the 3D panel; they act only while the main window has the keyboard.
    PanelKeys* Keys() { return keys_; }

    // ---- The plan (main_window_plan.cpp) ----
    // The plan panel, its menu "Widok" and the level built in memory for its overlays.
    PlanTools& Plan();
    // After any change of the rooms, the objects or the current room: the plan shows them, and
    // its overlays are built anew after a pause.
    void PlanChanged();

    // ---- Window places (main_window_places.cpp) ----
    // Before the first show: the main window takes the saved place (brought onto the screens
    // there are now), state and view mode; the tool and texture windows take theirs when first
    // shown. What was not saved keeps its default.
    void RestoreWindowPlaces(const WindowPlaces& places);
    // Where the windows are now; after an accepted close, where they were then.
    WindowPlaces CurrentWindowPlaces() const;
    // "Pokaż listwę narzędziową": beside the main window (the first time at its saved place).
    void ShowToolWindow();
    // "Pokaż tekstury": where it was, else at its saved place, else beside the tool window; never
    // over the menu bar.
    void ShowTextureWindow();
    // Ctrl+T: shows the texture window, or hides it when it is showing.
    void ToggleTextureWindow();
    // The menu bar's place on the screen.
    PlaceRect MenuBarPlace() const;

    // "Problemy" (main_window_problems.cpp): the project check's list beside the tool window.
    ProblemsWindow* Problems = nullptr;
    QLabel* ProblemCountsPanel = nullptr;  // the status bar's error and warning counts
    void ShowProblemsWindow();
    // After every edit: the check runs again off the window thread, shortly after the last edit.
    void ProblemsChanged();
    // The room becomes current, the sector is marked or the object selected.
    void JumpToProblem(const Problem& p);
    // "Napraw": the plain fix as one step of the undo history.
    void FixProblemClick(const Problem& p);
    // True while a check runs or waits (tests wait for it).
    bool ProblemsBusy() const;
    // The level built in memory for the problems list and the plan.
    const MemoryLevel* InMemoryLevel() const { return memory_level_; }

signals:
    // A mouse press on the 3D panel, after the viewport has recorded a possible drag start:
    // the click editor's entry (button is a Qt::MouseButton, shift the view::ShiftFlag bits).
    void panelMouseDown(int button, unsigned shift, int x, int y);

public slots:
    // F10 "Build Level" and Ctrl+B "Open Base".
    void BuildLevel1Click();
    void OpenBase1Click();
    // F5 "Graj" and Shift+F5 "Graj od widoku": build as F10 does and run the engine profile of the
    // level's kind; the second starts Lara on the spot under the middle of the 3D view.
    // "Ustawienia gry": the engine profiles.
    void Play1Click();
    void PlayFromView1Click();
    void EngineSettings1Click();
    // "Dziennik gry": the engine's log of the last F5, read again every second while it shows.
    void GameLog1Click();
    // The window's own mouse-down handler of the 3D panel: the click editor.
    void Panel1MouseDown(int button, unsigned shift, int x, int y);
    // File menu.
    void New1Click();
    void Open1Click();
    bool Save1Click();
    bool SaveAs1Click();
    void Exit1Click();
    // A recent-file item of the File menu (the entry the sender carries).
    void Open_dinamic();
    void OpenRecent(int entry);
    // Edit menu.
    void Undo1Click();
    void Redo1Click();
    void Copy1Click();
    void Paste1Click();
    // Help menu: the key guide and the information window, both modal.
    void KeyGuide1Click();
    void About1Click();
    // Keys of the main window: up and down arrow change the selected height, space takes the
    // textures and links of the sector under the mouse into the tool window.
    void FormKeyDown(int key);
    void FormKeyPress(QChar key);

    // A modal window (help, the room dialogs) centred over the main window, below its menu bar.
    void PlaceDialog(QDialog* dialog);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Sizes the two info boxes to their captions and labels, the second under the first.
    void FitInfoBoxes();
    // The tool and texture windows at the first show of the main window.
    void ShowWindowsAtStart();
    void CreateMenus();
    // Adds path to the recent list and brings the File menu's recent items in line.
    void AddRecentFile(const QString& path);
    void UpdateRecentMenu();
    // The scene's copy of the editing state, from State().
    void SyncScene();
    // The project's lighting (the build dialog's switches) into the build's hooks.
    void LightingHooks(BuildHooks& hooks) const;
    // Redraws the view when the result asks for it: what `parts` (kRedraw* bits) names is drawn anew.
    void Redraw(unsigned parts = kRedrawAll);
    // Picks at the last mouse position the viewport saw; the sector number, 0 or 999 (or an
    // object's name, unless through_objects).
    int Pick(bool through_objects = false);
    // Reads the project's base level into Level() when that file exists.
    void ReadProjectBaseLevel();
    // Reads the project's items file after its base level; a missing or refused file is told
    // and the project stays open without objects.
    void ReadProjectItems();
    // Save's items-file part: the plan of what to write (kWrite: the items file too, kNone: the
    // project alone), asking the user where PlanItemsSave asks; the items field then holds the
    // name the project keeps. False when the save must not go on.
    bool ItemsFileForSave(const QString& project_path, ItemsSavePlan& plan);
    // The build reads the items file: when it differs from what saving would write now (an
    // object or a room changed since), asks to save first. False when the user cancelled (or the
    // save failed).
    bool ObjectsSavedForBuild();
    // A Pick that keeps the picture: the nearest name under the mouse.
    int PickAndRedraw();
    // The build dialog's seven texts into the project (before Save) and back (after Open).
    void StoreBuildTexts();
    void ShowBuildTexts();
    // Remembers the project and its objects as saved: what HasUnsavedChanges compares against.
    void MarkSaved();
    // The same after a save, from what it wrote: the project bytes, and the objects only when
    // the save wrote them (else they stay unsaved).
    void MarkSaved(const ProjectSaveResult& saved);
    void SetCaption(const QString& caption);
    // The scene state, the tool window's lists and the labels as a freshly loaded project has
    // them, with the given current room.
    void ResetWindows(int current_room);
    // The moves of the current room next to the neighbour room.
    void MoveCurrentRoom(int direction);
    // The plan: its panel beside the 3D panel and the "Widok" menu (from the constructor); its
    // commands.
    void CreatePlan();
    void ShowPlan(bool on);
    void SetPlanOverlay(plan::Overlay overlay);
    // The plan takes the level built in memory (MemoryLevel's last result).
    void TakePlanLevel();
    void ShowReachAnswer();
    // The creature "Czy dojdzie?" asks for: the selected creature, else the class chosen.
    void PlanCreature();
    void FillZonesMenu();
    void FillCreatureMenu();
    void ChoosePlanCreature(int type);
    // Another project is shown: the plan's way and creature are forgotten.
    void ForgetPlanQuery();
    // The plan's overlay on the current room's floor in the 3D view (in its frame's list).
    void DrawPlanMarks();
    void PlanClicked(const plan::PlanAction& action);
    // Takes the session lock and starts the autosave timer (from the constructor).
    void StartAutosave();
    // What the copies are compared by: the project and its objects.
    uint64_t AutosaveFingerprint() const;
    // After undo or redo: the windows show the project as it is now, with its current room.
    void ShowHistoryStep(int room);
    // The status tips of "&Cofnij" and "&Ponów" say what the next undo and redo would do.
    void UpdateUndoItems();
    // The build of F10 and F5: with the build-file dialog when `ask` (else with the dialog's texts
    // as they stand); shows the messages, and the report when show_report or the build had any.
    // True when the level was written with warnings at most; its file into *output.
    bool RunBuild(bool ask, bool show_report, const std::optional<LaraOverride>& lara, std::string* output);
    // Before a build writes its level: when the output name does not fit the base level's kind, or
    // the file there was last written by a build of another project, asks whether to build all
    // the same. True when the build may go on.
    bool OutputAccepted(const BuildFiles& files);
    // After a build wrote `output`: notes in the record of builds that this project wrote it.
    void NoteBuild(const std::string& output);
    // F5's body: builds (with the dialog only when the output name or the base level is missing)
    // and starts the engine of the level's kind, asking for its profile when there is none.
    void PlayLevel(const std::optional<LaraOverride>& lara);

    QString project_path_;
    RecentFiles recent_;
    uint64_t saved_fingerprint_ = 0;
    bool texts_changed_ = false;
    QImage solid_bitmap_;

    QWidget* height_box_ = nullptr;
    QWidget* room_box_ = nullptr;
    ProjectPtr project_;
    SceneState state_;
    EditBuffersPtr buffers_;
    ProjectObjects objects_;
    LevelPtr level_;
    BuildSession session_;
    BuildTools* build_ = nullptr;
    PlanTools* plan_ = nullptr;
    std::unique_ptr<view::EditorView> view_;
    PanelEvents* events_ = nullptr;
    PanelKeys* keys_ = nullptr;
    bool panel_has_gl_ = false;

    ObjectEditState object_state_;
    SectorArea trigger_area_;                // sectors marked for the trigger commands
    int trigger_chosen_ = 0;                 // the anchor's trigger shown in the fields
    // The fields of a trigger not yet added, kept with the numbering of the items they name.
    KeptTriggers trigger_draft_;
    LevelObject selected_was_;      // the selected object as last shown, to follow it
    bool objects_hidden_ = false;
    MessageLog messages_;
    QDialog* game_log_ = nullptr;
    std::string engine_log_;  // the log file of the last start (empty: none yet)
    QTimer* flash_timer_ = nullptr;
    bool pick_through_objects_ = false;  // a pick in progress leaves the objects out
    bool lighting_shown_ = true;
    // What HasUnsavedChanges compares the objects against; none when the last save left them unsaved.
    std::optional<LevelObjects> saved_objects_;
    ItemsOwner items_owner_;        // the items file the objects belong to, and its project file
    std::string items_field_given_; // the items file field as Open or Save filled it
    ProjectSaveHooks save_hooks_;
    std::vector<std::string> unnamed_builds_;  // levels built while the project had no name
    int uploaded_textures_ = 0;  // GL textures 1 .. this hold the base level's set
    std::unique_ptr<History> history_;
    std::unique_ptr<ObjectsHistoryPart> objects_part_;  // object edits are steps too
    int apply_depth_ = 0;        // Apply runs inside Apply while the windows refresh
    bool showing_step_ = false;  // undo or redo is bringing the windows in line
    std::string step_label_;
    bool step_merges_ = false;
    std::unique_ptr<AutosaveStore> autosave_;
    std::unique_ptr<SessionLock> session_lock_;
    std::vector<int> crashed_sessions_;  // found at start, before this editor took its lock
    QTimer* autosave_timer_ = nullptr;
    uint64_t autosaved_fingerprint_ = 0;
    bool autosave_failure_shown_ = false;
    WindowPlaces places_;                          // as saved at the last start
    std::optional<WindowPlaces> places_at_close_;  // kept when a close was accepted
    bool tool_placed_ = false, texture_placed_ = false, windows_shown_ = false;
    bool problems_placed_ = false;
    void StartProblems();  // from the constructor
    // The level built and checked in memory, for the problems list and the plan: asked for once
    // the edits of a burst have stopped (LevelChanged), the result shown by both.
    void LevelChanged();
    void AskMemoryLevel();
    void TakeMemoryLevel();
    MemoryLevel* memory_level_ = nullptr;
    QTimer* problems_timer_ = nullptr;
};

}  // namespace vm::shell
