#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <functional>
#include <string_view>

#include "field_undo_keys.h"
#include "help_windows.h"
#include "panel_keys.h"
#include "project/data_dir.h"
#include "project/file_error.h"
#include "project/object_room_commands.h"
#include "project/project_file.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"
#include "project/text.h"
#include "prompts.h"
#include "solid_texture.h"
#include "texture_window.h"
#include "tool_window.h"
#include "trunit/level_file.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view_panel.h"

namespace vm::shell {

namespace {
const QString kProjectFilter = QStringLiteral("Vaultmason 's File  (*.VLT)");
const QString kCaption = QStringLiteral("Vorlund's Vaultmason");
const QString kCaptionWithPath = QStringLiteral("Vorlund's Vaultmason - ");
// The property a recent-file item carries: its entry in the list. The items are found by it, not
// by where they stand in the File menu.
constexpr char kRecentEntry[] = "recentEntry";

QGroupBox* InfoBox(QWidget* parent, const QString& caption, QLabel* label, int x, int y) {
    auto* box = new QGroupBox(caption, parent);
    box->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label);
    // The box's size hint leaves the caption out; keep the caption readable.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(caption) + 16);
    box->move(x, y);
    box->adjustSize();
    box->raise();
    return box;
}

QString FromCp1250(std::string_view text) { return QString::fromStdString(Cp1250ToUtf8(text)); }

uint64_t Fingerprint(const std::vector<uint8_t>& bytes) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A menu item with its caption and shortcut, running `slot` of the window when chosen.
template <typename Slot>
QAction* Item(QMenu* menu, const char* caption, const QKeySequence& shortcut, TForm1* w, Slot slot) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, w, slot);
    return a;
}
}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), project_(NewProject()), buffers_(NewEditBuffers()), level_(NewLevel()) {
    setWindowTitle(QStringLiteral("Vorlund's Vaultmason v.PL"));
    resize(418, 450);
    history_ = std::make_unique<History>(*project_);
    objects_part_ = std::make_unique<ObjectsHistoryPart>(objects_.level);
    history_->AddPart(objects_part_.get());
    FieldUndoKeys::Install();

    view_ = std::make_unique<view::EditorView>(project_.get());
    // The scene draws the editing state of State(); the selected height it limits goes back.
    view_->viewport.draw_procedure = [this] {
        SyncScene();
        view_->scene.Render();
        state_.selected_height = view_->scene.selected_height;
    };
    const QString solid_path = ProgramDir("solid.bmp") + QStringLiteral("/solid.bmp");
    QString solid_error;
    solid_bitmap_ = ReadSolidBitmap(solid_path, &solid_error);
    events_ = new PanelEvents(&view_->viewport, this);
    panel_has_gl_ = PlatformHasOpenGL();
    if (panel_has_gl_) {
        auto* gl = new GLViewPanel(&view_->viewport, events_, this);
        // The solid mode's texture; without solid.bmp it draws on plain white.
        connect(gl, &GLViewPanel::contextReady, this, [this] {
            if (solid_bitmap_.isNull()) view::UploadPlainTexture(view::kSolidTextureName);
            else UploadBitmapTexture(solid_bitmap_, view::kSolidTextureName);
        });
        Panel1 = gl;
    } else {
        Panel1 = new PlainViewPanel(events_, this);
    }
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A click on the panel gives the main window the keyboard back.
    Panel1->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(Panel1);
    connect(events_, &PanelEvents::mouseDown, this, &TForm1::Panel1MouseDown);

    Label1 = new QLabel(QStringLiteral("1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(QStringLiteral("Brak"));
    height_box_ = InfoBox(Panel1, QStringLiteral("Wybrana wysokość"), Label1, 4, 4);
    room_box_ = InfoBox(Panel1, QStringLiteral("Aktualne pomieszczenie"), Label2, 4, height_box_->geometry().bottom() + 4);

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(150);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setMinimumWidth(50);
    // The dimension text keeps its width; the message panel takes what is left (its whole text
    // is its tooltip).
    StatusPanel1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    StatusMessage = new QLabel(this);
    StatusMessage->setObjectName(QStringLiteral("StatusMessage"));
    StatusMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
    // The selected object and Lara missing or doubled; its whole text is its tooltip.
    StatusPanel2 = new QLabel(this);
    StatusPanel2->setObjectName(QStringLiteral("StatusObjects"));
    StatusPanel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(StatusPanel2, 1);
    statusBar()->addWidget(StatusMessage, 1);

    CreateMenus();
    recent_.Load();
    UpdateRecentMenu();

    // The keys of the main window: they act only while it has the keyboard, with any shift state.
    keys_ = new PanelKeys(this);
    for (int key : {int(Qt::Key_Up), int(Qt::Key_Down)})
        keys_->Add(key, [this, key] { FormKeyDown(key); }, PanelKeys::kAnyModifiers);
    keys_->Add(Qt::Key_Space, [this] { FormKeyPress(QLatin1Char(' ')); }, PanelKeys::kAnyModifiers);
    // The object keys answer only without Shift/Ctrl/Alt: Shift+Ins and Ctrl+Del stay the Room menu's.
    for (int key : {int(Qt::Key_Insert), int(Qt::Key_Delete), int(Qt::Key_M), int(Qt::Key_R), int(Qt::Key_Escape)})
        keys_->Add(key, [this, key] { ObjectKey(key); }, Qt::NoModifier, false);
    keys_->Add(Qt::Key_Home, [this] { CenterView(); });  // "Wyśrodkuj widok"

    Form2 = new TForm2(this);
    Form5 = new TForm5(this, ProgramDir("vaultmason.jpg") + QStringLiteral("/vaultmason.jpg"));
    Form6 = new TForm6(this);
    Form8 = new TForm8(this);
    MarkSaved();
    StartAutosave();

    if (solid_bitmap_.isNull())
        CurrentPrompts().Message(this, windowTitle(),
                                 solid_error + QStringLiteral(" The solid view uses plain white faces instead."));
}

TForm1::~TForm1() {
    // The GL panel goes first: its context is released while the viewport still exists.
    view_->viewport.ReleaseContext();
    delete Panel1;
    Panel1 = nullptr;
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FitInfoBoxes();
    if (!e->spontaneous() && Form2 && !Form2->isVisible()) {
        Form2->PlaceBesideMain();
        Form2->show();
    }
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (ConfirmDiscard()) e->accept();
    else e->ignore();
}

QString TForm1::ProgramDir(const char* file) {
    const std::string dir = qEnvironmentVariable("VM_DATA_DIR").toStdString();
    return QString::fromStdString(FindDataDir(dir, file));
}

void TForm1::CreateMenus() {
    QMenuBar* bar = menuBar();
    File1 = bar->addMenu(QStringLiteral("&Plik"));
    Item(File1, "&Nowy", {}, this, &TForm1::New1Click);
    Item(File1, "&Otwórz", QKeySequence(Qt::Key_F3), this, &TForm1::Open1Click);
    Item(File1, "&Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S), this, &TForm1::Save1Click);
    Item(File1, "Zapisz &jako", {}, this, &TForm1::SaveAs1Click);
    Item(File1, "Odzyskaj kopię…", {}, this, &TForm1::RecoverCopy1Click);
    File1->addSeparator();
    Item(File1, "Otwórz &Bazowy", QKeySequence(Qt::CTRL | Qt::Key_B), this, &TForm1::OpenBase1Click);
    Item(File1, "Buduj &Level", QKeySequence(Qt::Key_F10), this, &TForm1::BuildLevel1Click);
    Item(File1, "&Graj", QKeySequence(Qt::Key_F5), this, &TForm1::Play1Click);
    Item(File1, "Graj od widoku", QKeySequence(Qt::SHIFT | Qt::Key_F5), this, &TForm1::PlayFromView1Click);
    Item(File1, "Ustawienia gry", {}, this, &TForm1::EngineSettings1Click);
    File1->addSeparator();
    Item(File1, "&Wyjście", {}, this, &TForm1::Exit1Click);
    File1->addSeparator();  // the recent files follow

    Edit1 = bar->addMenu(QStringLiteral("&Edycja"));
    UndoAction = Item(Edit1, "&Cofnij", QKeySequence(Qt::CTRL | Qt::Key_U), this, &TForm1::Undo1Click);
    UndoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::CTRL | Qt::Key_Z)});
    RedoAction = Item(Edit1, "&Ponów", QKeySequence(Qt::CTRL | Qt::Key_Y), this, &TForm1::Redo1Click);
    RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edit1->addSeparator();
    Item(Edit1, "&Kopiuj", QKeySequence(Qt::CTRL | Qt::Key_C), this, &TForm1::Copy1Click);
    Item(Edit1, "&Wklej", QKeySequence(Qt::CTRL | Qt::Key_V), this, &TForm1::Paste1Click);

    Rooms1 = bar->addMenu(QString::fromUtf8("P&omieszczenia"));
    auto tool = [this](void (TForm2::*slot)()) { return [this, slot] { (Form2->*slot)(); }; };
    Item(Rooms1, "&Dodaj pomieszczenie", QKeySequence(Qt::SHIFT | Qt::Key_Insert), this, tool(&TForm2::AddRoomClick));
    Item(Rooms1, "&Edytuj właściwości", QKeySequence(Qt::CTRL | Qt::Key_Insert), this, tool(&TForm2::EditRoomClick));
    Item(Rooms1, "&Usuń pomieszczenie", QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
         tool(&TForm2::DeleteRoomClick));
    Item(Rooms1, "&Klonuj pomieszczenie", QKeySequence(Qt::CTRL | Qt::Key_L), this, tool(&TForm2::CloneRoomClick));
    Rooms1->addSeparator();
    const char* moves[] = {"Przesuń do Pr&zodu", "Przesuń do &Tyłu", "Przesuń w &Lewo",
                           "Przesuń w P&rawo",   "Przesuń w D&ół",   "Przesuń w &Góre"};
    for (int d = 0; d < 6; ++d) Item(Rooms1, moves[d], {}, this, [this, d] { MoveCurrentRoom(d); });
    Rooms1->addSeparator();
    Item(Rooms1, "&Pokarz listwę narzędziową", {}, this, [this] {
        Form2->PlaceBesideMain();
        Form2->show();
        Form2->raise();
    });
    Rooms1->addSeparator();
    Item(Rooms1, "R&ozpakuj pomeszczenie", {}, this, tool(&TForm2::ExtractClick));
    Item(Rooms1, "&Łącz pomieszczenia", {}, this, tool(&TForm2::MergeClick));

    Textures1 = bar->addMenu(QStringLiteral("&Textury"));
    Item(Textures1, "&Pokaż textury", QKeySequence(Qt::CTRL | Qt::Key_T), this, [this] {
        Form8->show();
        Form8->raise();
    });

    Help1 = bar->addMenu(QStringLiteral("Po&moc"));
    Item(Help1, "Opis &klawiszy", QKeySequence(Qt::Key_F1), this, &TForm1::KeyGuide1Click);
    Item(Help1, "&Informacje", {}, this, &TForm1::About1Click);
}

void TForm1::FitInfoBoxes() {
    height_box_->adjustSize();
    room_box_->adjustSize();
    room_box_->move(4, height_box_->geometry().bottom() + 4);
}

view::TGLViewport& TForm1::Viewport() { return view_->viewport; }
view::tr_scene& TForm1::Scene() { return view_->scene; }

void TForm1::SyncScene() {
    view::tr_scene& scene = view_->scene;
    scene.current_room = state_.current_room;
    scene.neighbour_room = state_.neighbour_room;
    scene.selected_height = state_.selected_height;
    scene.objects = objects_hidden_ ? nullptr : &objects_.level;
    scene.objects_kind = objects_.level.kind;
    scene.selected_object = object_state_.selected;
    // The textured mode draws items as the base level's models when the objects follow its layout.
    scene.models = level_->kind >= 1 && level_->kind == objects_.level.kind ? level_.get() : nullptr;
}

void TForm1::CenterView() {
    SyncScene();
    view_->CenterOnRoom();
}

void TForm1::Redraw() { view_->viewport.Redraw(); }

int TForm1::Pick() {
    view::TGLViewport& vp = view_->viewport;
    if (!vp.context_ready) return kPickedNothing;
    vp.Pick();
    return vp.picked_name;
}

void TForm1::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TForm1::Apply(const CommandResult& r) {
    // The windows' refresh runs further commands (the position fields store what they show):
    // they belong to this step.
    ++apply_depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{apply_depth_};
    Form2->ApplyRoomList(r.room_list);
    Form2->ApplyPortalList(r.portal_list);
    if (r.refresh) {
        Form2->ShowRoomPanel(*r.refresh);
        if (HasCurrentRoom(*project_)) {
            // The room list's entry for the room, as the list shows it.
            const QListWidgetItem* entry = Form2->ListBox2->currentItem();
            Label2->setText(entry ? entry->text() : FromCp1250(project_->current().name.view()));
            FitInfoBoxes();
        }
        // Another room may be lower than the height chosen for the last one.
        ClampSelectedHeight(*project_, state_);
        Label1->setText(QString::number(state_.selected_height + 1));
        StatusPanel1->setText(QString::fromStdString(r.refresh->dimension_text));
    }
    if (r.neighbour_spin) Form2->SetNeighbourSpin(*r.neighbour_spin);
    if (r.height_label) Label1->setText(QString::fromStdString(*r.height_label));
    if (r.dimension_text) StatusPanel1->setText(QString::fromStdString(*r.dimension_text));
    if (!r.status_text.empty()) StatusPanel0->setText(FromCp1250(r.status_text));
    if (!r.notice.empty()) ShowStatusMessage(FromCp1250(r.notice));
    if (r.center_view) CenterView();
    else if (r.redraw) Redraw();
    if (apply_depth_ == 1 && !showing_step_) {
        history_->Commit(step_label_, step_merges_);
        UpdateUndoItems();
    }
    step_label_.clear();
    step_merges_ = false;
    if (!r.message.empty()) CurrentPrompts().Message(this, windowTitle(), FromCp1250(r.message));
    ShowObjects();
}

void TForm1::RecordStep(const std::string& label) {
    if (showing_step_) return;
    history_->Commit(label);
    UpdateUndoItems();
}

void TForm1::NextStepIsPositionField() {
    if (apply_depth_ == 0) step_merges_ = true;
}

void TForm1::UpdateUndoItems() {
    const std::string undo = history_->UndoLabel(), redo = history_->RedoLabel();
    UndoAction->setStatusTip(undo.empty() ? QString::fromUtf8("Nie ma czego cofnąć")
                                          : QString::fromUtf8("Cofa: ") + QString::fromStdString(undo));
    RedoAction->setStatusTip(redo.empty() ? QString::fromUtf8("Nie ma czego ponowić")
                                          : QString::fromUtf8("Ponawia: ") + QString::fromStdString(redo));
}

void TForm1::ShowHistoryStep(int room) {
    if (room < 0) return;
    showing_step_ = true;
    const int shown_before = state_.current_room;
    state_.current_room = project_->current_room;
    // The neighbour room stays while it still exists (the refill below clears its field).
    const int neighbour = state_.neighbour_room <= project_->room_count ? state_.neighbour_room : 0;
    // The lists and the room panel from the project; no step is recorded while they fill.
    Form2->Reload();
    Form2->SetNeighbourSpin(neighbour);
    state_.neighbour_room = neighbour;
    if (HasCurrentRoom(*project_)) {
        // The room list's entry for the room, as the list shows it.
        const QListWidgetItem* entry = Form2->ListBox2->currentItem();
        Label2->setText(entry ? entry->text() : FromCp1250(project_->current().name.view()));
        StatusPanel1->setText(QString::fromStdString(DimensionText(project_->current())));
    } else {
        Label2->setText(QStringLiteral("Brak"));
        StatusPanel1->clear();
    }
    FitInfoBoxes();
    // The room shown may be lower than the height chosen before.
    ClampSelectedHeight(*project_, state_);
    Label1->setText(QString::number(state_.selected_height + 1));
    ShowBuildTexts();
    ShowObjects();  // the step may have changed the objects
    showing_step_ = false;
    // Whatever the refresh brought into range belongs to the state shown, not to a new step.
    history_->Absorb();
    UpdateUndoItems();
    if (state_.current_room != shown_before) CenterView();
    else Redraw();
}
void TForm1::Panel1MouseDown(int button, unsigned shift, int x, int y) {
    emit panelMouseDown(button, shift, x, y);
    if (button != Qt::LeftButton) return;
    ClickModifiers mods;
    mods.left = true;
    mods.shift = shift & view::kShift;
    mods.ctrl = shift & view::kCtrl;
    mods.alt = shift & view::kAlt;
    PortalViewSettings views;
    views.selected_line = Form2->SelectedPortalView();
    const int picked = Pick();
    // An object under the mouse is selected; the click lays nothing then.
    const PickTarget target = DecodePick(picked, view::kObjectNameBase, objects_.level);
    if (target.object >= 0) {
        const LevelObject& o = objects_.level.objects[std::size_t(target.object)];
        if (o.room == project_->current_room && HasCurrentRoom(*project_)) {
            const int k = SectorOfPlace(project_->current(), o.x, o.z);
            if (k >= 0) Form2->SetLastPickedSector(k + 1);
        }
        ApplyObjects(SelectObject(object_state_, objects_.level, target.object));
        return;
    }
    Apply(SectorClick(*project_, state_, *buffers_, Form2->Settings(), views, mods, picked, objects_));
    Form2->SetLastPickedSector(picked);
}

void TForm1::FormKeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    const CommandResult r = ChangeSelectedHeight(*project_, state_, key == Qt::Key_Up ? 1 : -1);
    Redraw();
    Apply(r);
}

void TForm1::FormKeyPress(QChar key) {
    if (key != QLatin1Char(' ')) return;
    const int picked = Pick();
    const CommandResult r = PickUpSector(*project_, picked, Form2->Settings());
    Form2->ShowSettings();
    Apply(r);
    Redraw();  // the pick left an empty frame
}

// ---- File menu ----

void TForm1::ClearProject() {
    vm::ClearProject(*project_);
    objects_.level = LevelObjects{};
    objects_.undo_room = 0;
    object_state_ = ObjectEditState{};
    items_read_path_.clear();
    history_->Reset();  // the windows' refresh below is no step
    project_path_.clear();
    ResetWindows(1);
    ShowObjects();
    SetCaption(kCaption + QLatin1Char(' '));
    history_->Reset();
    UpdateUndoItems();
}

void TForm1::ResetWindows(int current_room) {
    state_.current_room = current_room;
    state_.neighbour_room = 0;
    state_.selected_height = 0;
    Form2->Reload();
    Form2->SetNeighbourSpin(0);
    Label1->setText(QStringLiteral("1"));
    // Until a room is shown as current, the label and the dimension text name none.
    Label2->setText(QStringLiteral("Brak"));
    StatusPanel1->clear();
    FitInfoBoxes();
}

void TForm1::RefreshCurrentRoom() {
    if (auto panel = vm::RefreshCurrentRoom(*project_, *buffers_)) {
        CommandResult r;
        r.refresh = std::move(panel);
        Apply(r);
    }
}

void TForm1::New1Click() {
    if (!ConfirmDiscard()) return;
    WaitCursor wait;
    ClearProject();
    MarkSaved();
    Redraw();
}

void TForm1::Open1Click() {
    if (!ConfirmDiscard()) return;
    const QString dir = project_path_.isEmpty() ? QString() : QFileInfo(project_path_).absolutePath();
    const QString path = CurrentPrompts().OpenFileName(this, QStringLiteral("Open VLT file"), dir, kProjectFilter);
    if (path.isEmpty()) return;
    OpenProjectFile(path);
}

bool TForm1::OpenFromCommandLine(const QString& path) { return OpenProjectFile(path); }

bool TForm1::OpenProjectFile(const QString& path, const QString& read_from) {
    WaitCursor wait;
    QString failure;
    try {
        switch (OpenProject((read_from.isEmpty() ? path : read_from).toStdString(), *project_)) {
            case OpenResult::Opened: break;
            case OpenResult::OldFormat: failure = QString::fromLatin1(kOldFormatMessage); break;
            case OpenResult::NotProjectFile:
                // Nothing was loaded. Only files that opened go into the recent list.
                failure = QString::fromLatin1(kErrorOpeningMessage);
                state_.neighbour_room = 0;
                break;
        }
    } catch (const FileError& e) {
        failure = QString::fromStdString(e.what());
    }
    if (!failure.isEmpty()) {
        CenterView();
        CurrentPrompts().Message(this, windowTitle(), failure);
        return false;
    }

    history_->Reset();  // the windows' refresh below is no step
    project_path_ = path;
    ResetWindows(project_->current_room);
    RefreshCurrentRoom();
    SetCaption(path.isEmpty() ? kCaption + QLatin1Char(' ') : kCaptionWithPath + path);
    ShowBuildTexts();
    objects_.level = LevelObjects{};
    objects_.undo_room = 0;
    object_state_ = ObjectEditState{};
    items_read_path_.clear();
    ReadProjectBaseLevel();
    ReadProjectItems();
    ShowObjects();
    if (!path.isEmpty()) AddRecentFile(path);
    // What Open itself brings into range is not the user's change.
    history_->Reset();
    UpdateUndoItems();
    MarkSaved();
    CenterView();
    return true;
}

void TForm1::ReadProjectBaseLevel() {
    const std::string base = Cp1250ToUtf8(project_->base_level_path.view());
    if (base.empty() || !QFileInfo(QString::fromStdString(base)).isFile()) return;
    QString failure;
    if (!LoadBaseLevel(base, &failure)) CurrentPrompts().Message(this, windowTitle(), failure);
}

bool TForm1::Save1Click() {
    if (project_path_.isEmpty()) return SaveAs1Click();
    return SaveProjectFile(project_path_);
}

bool TForm1::SaveAs1Click() {
    const QString dir = project_path_.isEmpty() ? QString() : QFileInfo(project_path_).absolutePath();
    const QString path = CurrentPrompts().SaveFileNameWithSuffix(this, QStringLiteral("Save VLT file"), dir,
                                                                 kProjectFilter, QStringLiteral("vlt"));
    if (path.isEmpty()) return false;
    return SaveProjectFile(path);
}

bool TForm1::SaveProjectFile(const QString& path) {
    WaitCursor wait;
    StoreBuildTexts();
    std::string items_path;
    if (!ItemsFileForSave(path, items_path)) return false;
    // The texts Save fills in itself (the items file's name) belong to the saved state: they are
    // no step of their own, else the first undo after a save would only take them back.
    history_->Absorb();
    std::vector<uint8_t> saved;
    if (!items_path.empty()) {
        const int kind = objects_.level.kind ? objects_.level.kind : int(level_->kind);
        ProjectSaveResult r =
            SaveProjectAndItems(*project_, path.toStdString(), objects_.level, kind, items_path, save_hooks_);
        if (!r.saved) {
            CurrentPrompts().Message(this, windowTitle(), QString::fromStdString(r.message));
            return false;
        }
        saved = std::move(r.project);
        items_read_path_ = items_path;
    } else {
        try {
            saved = SaveProject(*project_, path.toStdString());
        } catch (const FileError& e) {
            CurrentPrompts().Message(this, windowTitle(), QString::fromStdString(e.what()));
            return false;
        }
    }
    project_path_ = path;
    SetCaption(kCaptionWithPath + path);
    AddRecentFile(path);
    MarkSaved(saved);
    return true;
}

void TForm1::Exit1Click() { close(); }

void TForm1::MarkSaved(const std::vector<uint8_t>& saved) {
    saved_fingerprint_ = Fingerprint(saved);
    texts_changed_ = false;
    saved_objects_ = objects_.level;
    autosaved_fingerprint_ = AutosaveFingerprint();
    history_->MarkSaved();
    UpdateUndoItems();
}

void TForm1::MarkSaved() { MarkSaved(EncodeProject(*project_)); }

bool TForm1::HasUnsavedChanges() const {
    return texts_changed_ || objects_.level != saved_objects_ ||
           Fingerprint(EncodeProject(*project_)) != saved_fingerprint_;
}

bool TForm1::ConfirmDiscard() {
    if (!HasUnsavedChanges()) return true;
    switch (CurrentPrompts().AskYesNoCancel(this, windowTitle(), QStringLiteral("Save changes to the project?"))) {
        case Answer::Yes: return Save1Click();
        case Answer::No: return true;
        default: return false;
    }
}

void TForm1::AddRecentFile(const QString& path) {
    if (!recent_.Add(path))
        StatusPanel0->setText(QStringLiteral("Cannot write %1").arg(recent_.File()));
    UpdateRecentMenu();
}

QList<QAction*> TForm1::RecentActions() const {
    QList<QAction*> items;
    for (QAction* a : File1->actions())
        if (a->property(kRecentEntry).isValid()) items << a;
    return items;
}

void TForm1::UpdateRecentMenu() {
    const QStringList& entries = recent_.Entries();
    const QList<QAction*> items = RecentActions();
    for (int i = 0; i < entries.size(); ++i) {
        QAction* a;
        if (i < items.size()) {
            a = items[i];
        } else {
            a = File1->addAction(QString());
            connect(a, &QAction::triggered, this, &TForm1::Open_dinamic);
        }
        a->setProperty(kRecentEntry, i);
        // A '&' of the path is doubled so the caption shows it.
        QString shown = entries[i];
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    }
}

void TForm1::Open_dinamic() {
    auto* a = qobject_cast<QAction*>(sender());
    if (!a) return;
    const QVariant entry = a->property(kRecentEntry);
    if (entry.isValid()) OpenRecent(entry.toInt());
}

void TForm1::OpenRecent(int entry) {
    const QStringList& entries = recent_.Entries();
    if (entry < 0 || entry >= entries.size()) return;
    const QString path = entries[entry];
    if (!QFileInfo::exists(path)) {
        CurrentPrompts().Message(this, windowTitle(), QStringLiteral(" File not Found! "));
        return;
    }
    if (!ConfirmDiscard()) return;
    OpenProjectFile(path);
}

// ---- Edit and Room menus ----

void TForm1::Undo1Click() { ShowHistoryStep(history_->Undo()); }
void TForm1::Redo1Click() { ShowHistoryStep(history_->Redo()); }
void TForm1::Copy1Click() { Apply(Copy(*project_, *buffers_, objects_)); }
void TForm1::Paste1Click() {
    step_label_ = "wklejenie do pomieszczenia " + std::to_string(project_->current_room);
    Apply(Paste(*project_, *buffers_, objects_));
}

void TForm1::MoveCurrentRoom(int direction) {
    step_label_ = "przesunięcie pomieszczenia " + std::to_string(project_->current_room);
    Apply(MoveRoom(*project_, *buffers_, Form2->NeighbourSpin(), MoveDirection(direction)));
}

// ---- Help menu ----

void TForm1::KeyGuide1Click() {
    Form6->exec();
    view_->viewport.Repaint();
}

void TForm1::About1Click() {
    Form5->exec();
    view_->viewport.Repaint();
}

}  // namespace vm::shell
