#include "main_window.h"
#include "problems_window.h"
#include "status_label.h"

#include <QActionGroup>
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
#include "i18n/translator.h"
#include "level/level_file.h"
#include "objects/object_room_commands.h"
#include "panel_keys.h"
#include "plan_panel.h"
#include "project/data_dir.h"
#include "project/doorway.h"
#include "project/file_error.h"
#include "project/language.h"
#include "project/project_file.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"
#include "project/text.h"
#include "project/user_dirs.h"
#include "prompts.h"
#include "solid_texture.h"
#include "texture_window.h"
#include "object_page.h"
#include "tool_window.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view_panel.h"

namespace vm::shell {

namespace {
// The box floats over its parent at x, y instead of sitting in a layout, so it is sized by hand
// and raised above what the parent shows. The layout makes the label a child of the box.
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

// A menu item with its caption and shortcut, running `slot` of the window when chosen.
template <typename Slot>
QAction* Item(QMenu* menu, const QString& caption, const QKeySequence& shortcut, TForm1* w, Slot slot) {
    QAction* a = menu->addAction(caption);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, w, slot);
    return a;
}
// "Język": the languages by their own names, the running one checked. A choice is kept in
// language.cnf and applies at the next start (the windows make their texts as they open).
void AddLanguageMenu(QMenu* file, TForm1* w) {
    QMenu* menu = file->addMenu(TForm1::tr("Języ&k"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    for (const Language language : {Language::kPolish, Language::kEnglish}) {
        QAction* a = menu->addAction(language == Language::kPolish ? QStringLiteral("Polski") : QStringLiteral("English"));
        a->setCheckable(true);
        a->setChecked(language == i18n::InstalledLanguage());
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, w, [w, language] {
            try {
                WriteLanguage(LanguageFile(), language);
            } catch (const FileError& e) {
                CurrentPrompts().Message(w, w->windowTitle(),
                                         TForm1::tr("Nie zapisano języka: %1").arg(QString::fromStdString(e.what())));
                return;
            }
            if (language != i18n::InstalledLanguage())
                CurrentPrompts().Message(w, w->windowTitle(),
                                         TForm1::tr("Język zmieni się po ponownym uruchomieniu edytora."));
        });
    }
}
}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), project_(NewProject()), buffers_(NewEditBuffers()), level_(NewLevel()) {
    setWindowTitle(tr("Vorlund's Vaultmason v.PL"));
    // Wide enough for the status bar's four panels to show their usual texts whole.
    resize(kDefaultWidth, kDefaultHeight);
    history_ = std::make_unique<History>(*project_);
    objects_part_ = std::make_unique<ObjectsHistoryPart>(objects_.level);
    history_->AddPart(objects_part_.get());
    FieldUndoKeys::Install();

    view_ = std::make_unique<view::EditorView>(project_.get());
    // The scene draws the editing state of State(); the selected height it limits goes back.
    view_->viewport.draw_procedure = [this] {
        SyncScene();
        view_->scene.Render();
        DrawPlanMarks();  // the plan's box or zone overlay on the current room
        state_.selected_height = view_->scene.selected_height;
    };
    // The scene's stale parts are compiled from the same state before the frame's list.
    view_->viewport.prepare_procedure = [this] {
        SyncScene();
        view_->scene.CompileLists();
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
    Label2 = new QLabel(tr("Brak"));
    height_box_ = InfoBox(Panel1, tr("Wybrana wysokość"), Label1, 4, 4);
    room_box_ = InfoBox(Panel1, tr("Aktualne pomieszczenie"), Label2, 4, height_box_->geometry().bottom() + 4);

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(150);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setMinimumWidth(50);
    // The dimension text keeps its width; the message panel takes what is left (its whole text
    // is its tooltip).
    StatusPanel1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    StatusMessage = new StatusLabel(this);
    StatusMessage->setObjectName(QStringLiteral("StatusMessage"));
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
    // The selected object and Lara missing or doubled; its whole text is its tooltip. It takes
    // the width of its text, the message the rest; where both do not fit, both are cut with "…".
    StatusPanel2 = new StatusLabel(this);
    StatusPanel2->setObjectName(QStringLiteral("StatusObjects"));
    statusBar()->addWidget(StatusPanel2);
    statusBar()->addWidget(StatusMessage, 1);
    // The frame resizes the window; the grip's width goes to the texts.
    statusBar()->setSizeGripEnabled(false);

    CreateMenus();
    CreatePlan();
    recent_.Load();
    UpdateRecentMenu();

    // The keys of the main window: they act only while it has the keyboard, with any shift state.
    keys_ = new PanelKeys(this);
    for (int key : {int(Qt::Key_Up), int(Qt::Key_Down)})
        keys_->Add(key, [this, key] { FormKeyDown(key); }, PanelKeys::kAnyModifiers);
    keys_->Add(Qt::Key_Space, [this] { FormKeyPress(QLatin1Char(' ')); }, PanelKeys::kAnyModifiers);
    // The object keys answer only without Shift/Ctrl/Alt: Shift+Ins and Ctrl+Del stay the Room menu's.
    for (int key : {int(Qt::Key_Insert), int(Qt::Key_Delete), int(Qt::Key_M), int(Qt::Key_R), int(Qt::Key_T),
                    int(Qt::Key_Escape)})
        keys_->Add(key, [this, key] { ObjectKey(key); }, Qt::NoModifier, false);
    keys_->Add(Qt::Key_Home, [this] { CenterView(); });  // "Wyśrodkuj widok"
    keys_->Add(Qt::Key_P, [this] { MakeDoorwayFrom(Pick()); }, Qt::NoModifier, false);  // "Przejście"

    Form2 = new TForm2(this);
    Form5 = new TForm5(this, ProgramDir("vaultmason.jpg") + QStringLiteral("/vaultmason.jpg"));
    Form6 = new TForm6(this);
    Form8 = new TForm8(this);
    MarkSaved();
    StartAutosave();
    StartProblems();

    if (solid_bitmap_.isNull())
        CurrentPrompts().Message(this, windowTitle(),
                                 tr("%1 Widok pełny pokaże zamiast niego białe ściany.").arg(solid_error));
    // Without a home the settings would go under the root folder: they are neither read nor kept.
    if (UserConfigDir().empty() || UserDataDir().empty())
        CurrentPrompts().Message(
            this, windowTitle(),
            tr("Nie ma katalogu domowego: zmienna HOME nie jest ustawiona (albo wskazuje /), a baza "
               "użytkowników nie podaje katalogu tego użytkownika. Ustawienia, lista ostatnich plików "
               "i automatyczne kopie nie będą zapisywane; ustaw HOME (albo VM_CONFIG_DIR dla ustawień)."));
}

TForm1::~TForm1() {
    // The level's worker thread ends before the window goes.
    delete memory_level_;
    memory_level_ = nullptr;
    // The GL panel goes first: its context is released while the viewport still exists.
    view_->viewport.ReleaseContext();
    delete Panel1;
    Panel1 = nullptr;
}

// The info boxes are fitted at every show. A spontaneous event comes from the window system, as
// when a minimised window returns, and does not run ShowWindowsAtStart; the test of Form2 covers a
// show before the tool window is made.
void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FitInfoBoxes();
    if (!e->spontaneous() && Form2) ShowWindowsAtStart();
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Refusing to discard the changes keeps the window open. On acceptance the places are recorded
    // at once, because the program asks for them only after the event loop has ended.
    if (ConfirmDiscard()) {
        places_at_close_ = CurrentWindowPlaces();  // before the windows are hidden
        e->accept();
    } else {
        e->ignore();
    }
}

// Gives the folder in which `file` is found, without the file name, so callers append "/" and the
// name themselves. An unset VM_DATA_DIR reaches FindDataDir as an empty string.
QString TForm1::ProgramDir(const char* file) {
    const std::string dir = qEnvironmentVariable("VM_DATA_DIR").toStdString();
    return QString::fromStdString(FindDataDir(dir, file));
}

void TForm1::CreateMenus() {
    QMenuBar* bar = menuBar();
    File1 = bar->addMenu(tr("&Plik"));
    Item(File1, tr("&Nowy"), {}, this, &TForm1::New1Click);
    Item(File1, tr("&Otwórz"), QKeySequence(Qt::Key_F3), this, &TForm1::Open1Click);
    Item(File1, tr("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &TForm1::Save1Click);
    Item(File1, tr("Zapisz &jako"), {}, this, &TForm1::SaveAs1Click);
    Item(File1, tr("Odzyskaj kopię…"), {}, this, &TForm1::RecoverCopy1Click);
    File1->addSeparator();
    Item(File1, tr("Otwórz &Bazowy"), QKeySequence(Qt::CTRL | Qt::Key_B), this, &TForm1::OpenBase1Click);
    Item(File1, tr("Buduj &Level"), QKeySequence(Qt::Key_F10), this, &TForm1::BuildLevel1Click);
    Item(File1, tr("&Graj"), QKeySequence(Qt::Key_F5), this, &TForm1::Play1Click);
    Item(File1, tr("Graj od widoku"), QKeySequence(Qt::SHIFT | Qt::Key_F5), this, &TForm1::PlayFromView1Click);
    Item(File1, tr("Ustawienia gry"), {}, this, &TForm1::EngineSettings1Click);
    Item(File1, tr("Dziennik gry"), {}, this, &TForm1::GameLog1Click);
    AddLanguageMenu(File1, this);
    File1->addSeparator();
    Item(File1, tr("&Wyjście"), {}, this, &TForm1::Exit1Click);
    File1->addSeparator();  // the recent files follow

    Edit1 = bar->addMenu(tr("&Edycja"));
    UndoAction = Item(Edit1, tr("&Cofnij"), QKeySequence(Qt::CTRL | Qt::Key_U), this, &TForm1::Undo1Click);
    UndoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::CTRL | Qt::Key_Z)});
    RedoAction = Item(Edit1, tr("&Ponów"), QKeySequence(Qt::CTRL | Qt::Key_Y), this, &TForm1::Redo1Click);
    RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edit1->addSeparator();
    Item(Edit1, tr("&Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C), this, &TForm1::Copy1Click);
    Item(Edit1, tr("&Wklej"), QKeySequence(Qt::CTRL | Qt::Key_V), this, &TForm1::Paste1Click);

    Rooms1 = bar->addMenu(tr("P&omieszczenia"));
    auto tool = [this](void (TForm2::*slot)()) { return [this, slot] { (Form2->*slot)(); }; };
    Item(Rooms1, tr("&Dodaj pomieszczenie"), QKeySequence(Qt::SHIFT | Qt::Key_Insert), this, tool(&TForm2::AddRoomClick));
    Item(Rooms1, tr("&Edytuj właściwości"), QKeySequence(Qt::CTRL | Qt::Key_Insert), this, tool(&TForm2::EditRoomClick));
    Item(Rooms1, tr("&Usuń pomieszczenie"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
         tool(&TForm2::DeleteRoomClick));
    Item(Rooms1, tr("&Klonuj pomieszczenie"), QKeySequence(Qt::CTRL | Qt::Key_L), this, tool(&TForm2::CloneRoomClick));
    Rooms1->addSeparator();
    const char* moves[] = {QT_TR_NOOP("Przesuń do Pr&zodu"), QT_TR_NOOP("Przesuń do &Tyłu"), QT_TR_NOOP("Przesuń w &Lewo"),
                           QT_TR_NOOP("Przesuń w P&rawo"),   QT_TR_NOOP("Przesuń w D&ół"),   QT_TR_NOOP("Przesuń w &Góre")};
    for (int d = 0; d < 6; ++d) Item(Rooms1, tr(moves[d]), {}, this, [this, d] { MoveCurrentRoom(d); });
    Rooms1->addSeparator();
    Item(Rooms1, tr("&Pokaż listwę narzędziową"), {}, this, &TForm1::ShowToolWindow);
    Item(Rooms1, tr("Pokaż pro&blemy"), QKeySequence(Qt::Key_F9), this, &TForm1::ShowProblemsWindow);
    Rooms1->addSeparator();
    Item(Rooms1, tr("R&ozpakuj pomeszczenie"), {}, this, tool(&TForm2::ExtractClick));
    Item(Rooms1, tr("&Łącz pomieszczenia"), {}, this, tool(&TForm2::MergeClick));

    Textures1 = bar->addMenu(tr("&Tekstury"));
    Item(Textures1, tr("&Pokaż tekstury"), QKeySequence(Qt::CTRL | Qt::Key_T), this, &TForm1::ToggleTextureWindow);

    Help1 = bar->addMenu(tr("Po&moc"));
    Item(Help1, tr("Opis &klawiszy"), QKeySequence(Qt::Key_F1), this, &TForm1::KeyGuide1Click);
    Item(Help1, tr("Komu&nikaty"), {}, this, &TForm1::ShowMessageLog);
    Item(Help1, tr("&Informacje"), {}, this, &TForm1::About1Click);
}

// The lower box hangs 4 pixels under the upper one, so it has to be moved again whenever that one
// changes its height. bottom() is the last row inside the box: at y 4 with a height of 40 it is
// 43, which puts the lower box at 47.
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
    // The neighbour room as the state shown has it (its alternate while flipped).
    scene.neighbour_room = state_.neighbour_room >= 1 && state_.neighbour_room <= project_->room_count
                               ? RoomInState(objects_.level, state_.neighbour_room, ShowsFlipped())
                               : state_.neighbour_room;
    scene.selected_height = state_.selected_height;
    scene.objects = objects_hidden_ || pick_through_objects_ ? nullptr : &objects_.level;
    scene.objects_kind = objects_.level.kind;
    scene.light_objects = &objects_.level;
    scene.lighting = lighting_shown_ ? view::kLightingComputed : view::kLightingFlat;
    BuildHooks build_lighting;
    LightingHooks(build_lighting);
    scene.light_options = LightingOfBuild(build_lighting);
    scene.selected_object = object_state_.selected;
    // The textured mode draws items as the base level's models when the objects follow its layout.
    scene.models = level_->kind >= 1 && level_->kind == objects_.level.kind ? level_.get() : nullptr;
}

// The scene has to know the current room before the view is centred on it, which may be earlier
// than the next frame.
void TForm1::CenterView() {
    SyncScene();
    view_->CenterOnRoom();
}

void TForm1::Redraw(unsigned parts) { view_->viewport.Redraw(parts); }

int TForm1::Pick(bool through_objects) {
    view::TGLViewport& vp = view_->viewport;
    if (!vp.context_ready) return kPickedNothing;
    // Through the objects: drawn without them, the sector under the mouse answers.
    pick_through_objects_ = through_objects;
    vp.Pick();
    pick_through_objects_ = false;
    return vp.picked_name;
}

void TForm1::SetCaption(const QString& caption) { setWindowTitle(caption); }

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
    // On the objects page a click with SHIFT or CTRL marks sectors: it never picks an object.
    const bool objects_page = Form2->PageControl1->currentWidget() == Form2->ObjectsTab;
    const bool marking = objects_page && !mods.alt && (mods.shift || mods.ctrl);
    const int picked = Pick(marking);
    // An object under the mouse is selected; the click lays nothing then.
    const PickTarget target = DecodePick(picked, view::kObjectNameBase, objects_.level);
    if (target.object >= 0) {
        if (const int sector = SectorOfPick(*project_, objects_.level, target)) Form2->SetLastPickedSector(sector);
        ApplyObjects(SelectObject(object_state_, objects_.level, target.object));
        return;
    }
    // With the objects page showing a click only chooses the sector "Połóż" places on.
    if (!mods.alt && objects_page && picked != kPickedNeighbour) {
        if (picked != kPickedNothing && HasCurrentRoom(*project_) && picked <= project_->current().sector_count()) {
            Form2->SetLastPickedSector(picked);
            MarkTriggerSector(picked, mods.shift, mods.ctrl);  // the sectors the trigger part edits
            CommandResult r;
            r.status_text = SectorStatusText(project_->current().num_z_sectors, picked);
            const ColumnRow cr = SectorColumnRow(project_->current().num_z_sectors, picked);
            // Short enough for the message panel at the window's first width.
            r.notice = Utf8ToCp1250(tr("„Połóż” tu: K%1 R%2, sektor bez zmian").arg(cr.column).arg(cr.row).toStdString());
            Apply(r);
        }
        Redraw(kRedrawNothing);  // the pick left an empty frame; nothing changed
        return;
    }
    const CommandResult r = SectorClick(*project_, state_, *buffers_, Form2->Settings(), views, mods, picked, objects_);
    Apply(r);
    if (!r.redraw && !r.center_view) Redraw();  // the pick left an empty frame
    Form2->SetLastPickedSector(picked);
}

void TForm1::FormKeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    // Up raises the selected height by one step and Down lowers it. The scene may limit the new
    // value while drawing, and draw_procedure then writes the limited one back to state_.
    const CommandResult r = ChangeSelectedHeight(*project_, state_, key == Qt::Key_Up ? 1 : -1);
    Redraw();
    Apply(r);
}

void TForm1::FormKeyPress(QChar key) {
    if (key != QLatin1Char(' ')) return;
    const int picked = Pick();
    const CommandResult r = PickUpSector(*project_, picked, Form2->Settings());
    // Comes after the command, so the tool window shows the textures and links just taken from the
    // sector.
    Form2->ShowSettings();
    Apply(r);
    Redraw(kRedrawNothing);  // the pick left an empty frame; picking a sector up changes no room
}

// ---- Edit and Room menus ----

void TForm1::Copy1Click() { Apply(Copy(*project_, *buffers_, objects_)); }
void TForm1::Paste1Click() {
    step_label_ = tr("wklejenie do pomieszczenia %1").arg(project_->current_room).toStdString();
    Apply(Paste(*project_, *buffers_, objects_));
}

void TForm1::ShowArmedLinks(const QString& text) {
    // The panel is made at the first call and reused afterwards; an empty text hides it. As a
    // permanent widget it sits at the right end of the status bar, where temporary messages do not
    // cover it.
    if (!ArmedLinksPanel) {
        ArmedLinksPanel = new QLabel(this);
        ArmedLinksPanel->setObjectName(QStringLiteral("ArmedLinks"));
        ArmedLinksPanel->setStyleSheet(QStringLiteral("QLabel { color: white; background: #b00000; padding: 0 4px; }"));
        statusBar()->addPermanentWidget(ArmedLinksPanel);
    }
    ArmedLinksPanel->setText(text);
    ArmedLinksPanel->setVisible(!text.isEmpty());
}

void TForm1::MakeDoorwayFrom(int picked_name) {
    const PortalViewSettings views = Form2->PortalViews();
    step_label_ = tr("przejście z pomieszczenia %1").arg(project_->current_room).toStdString();
    const CommandResult r = MakeDoorway(*project_, {picked_name, views.width, Form2->NeighbourSpin()});
    Apply(r);
    if (!r.redraw) Redraw();  // a pick leaves an empty frame
}

void TForm1::MoveCurrentRoom(int direction) {
    step_label_ = tr("przesunięcie pomieszczenia %1").arg(project_->current_room).toStdString();
    Apply(MoveRoom(*project_, *buffers_, Form2->NeighbourSpin(), MoveDirection(direction), objects_));
}

// ---- Help menu ----

void TForm1::KeyGuide1Click() {
    // Placed before exec(), which shows the dialog and returns only when it is closed. The view is
    // repainted after that.
    PlaceDialog(Form6);
    Form6->exec();
    view_->viewport.Repaint();
}

void TForm1::About1Click() {
    // Form5 is made once in the constructor, so the picture is decoded there and opening the
    // dialog again reads no file.
    PlaceDialog(Form5);
    Form5->exec();
    view_->viewport.Repaint();
}

}  // namespace vm::shell
