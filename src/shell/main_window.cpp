#include "main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include "project/file_error.h"
#include "project/project_file.h"
#include "project/text.h"
#include "prompts.h"
#include "texture_window.h"
#include "tool_window.h"
#include "view/editor_view.h"
#include "view/headless_surface.h"
#include "view_panel.h"

namespace vm::shell {

namespace {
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
}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), project_(NewProject()), buffers_(NewEditBuffers()), level_(NewLevel()) {
    setWindowTitle(QStringLiteral("Vorlund's Vaultmason v.PL"));
    resize(418, 450);

    view_ = std::make_unique<view::EditorView>(project_.get());
    events_ = new PanelEvents(&view_->viewport, this);
    panel_has_gl_ = PlatformHasOpenGL();
    if (panel_has_gl_) {
        auto* gl = new GLViewPanel(&view_->viewport, events_, this);
        // Until the texture set supplies solid.bmp, the solid mode draws on a plain white texture.
        connect(gl, &GLViewPanel::contextReady, this, [] { view::UploadPlainTexture(view::kSolidTextureName); });
        Panel1 = gl;
    } else {
        Panel1 = new PlainViewPanel(events_, this);
    }
    Panel1->setObjectName(QStringLiteral("Panel1"));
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
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1, 1);

    Form2 = new TForm2(this);
    Form8 = new TForm8(this);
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
}

void TForm1::FitInfoBoxes() {
    height_box_->adjustSize();
    room_box_->adjustSize();
    room_box_->move(4, height_box_->geometry().bottom() + 4);
}

view::TGLViewport& TForm1::Viewport() { return view_->viewport; }
view::tr_scene& TForm1::Scene() { return view_->scene; }

void TForm1::Panel1MouseDown(int button, unsigned shift, int x, int y) { emit panelMouseDown(button, shift, x, y); }

void TForm1::CenterView() { view_->CenterOnRoom(); }

void TForm1::Apply(const CommandResult& r) {
    Form2->ApplyRoomList(r.room_list);
    Form2->ApplyPortalList(r.portal_list);
    if (r.refresh) {
        Form2->ShowRoomPanel(*r.refresh);
        if (HasCurrentRoom(*project_)) {
            Label2->setText(QString::fromStdString(Cp1250ToUtf8(project_->current().name.view())));
            FitInfoBoxes();
        }
        StatusPanel1->setText(QString::fromStdString(r.refresh->dimension_text));
    }
    if (r.neighbour_spin) Form2->SetNeighbourSpin(*r.neighbour_spin);
    if (r.height_label) Label1->setText(QString::fromStdString(*r.height_label));
    if (r.dimension_text) StatusPanel1->setText(QString::fromStdString(*r.dimension_text));
    if (!r.status_text.empty()) StatusPanel0->setText(QString::fromStdString(Cp1250ToUtf8(r.status_text)));
    if (r.center_view) CenterView();
    else if (r.redraw) view_->viewport.Redraw();
    if (!r.message.empty())
        CurrentPrompts().Message(this, windowTitle(), QString::fromStdString(Cp1250ToUtf8(r.message)));
}

bool TForm1::OpenFromCommandLine(const QString& path) {
    QString failure;
    try {
        switch (OpenProject(path.toStdString(), *project_)) {
            case OpenResult::Opened: break;
            case OpenResult::OldFormat: failure = QString::fromLatin1(kOldFormatMessage); break;
            case OpenResult::NotProjectFile: failure = QString::fromLatin1(kErrorOpeningMessage); break;
        }
    } catch (const FileError& e) {
        failure = QString::fromStdString(e.what());
    }
    if (!failure.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), failure);
        return false;
    }
    setWindowTitle(QStringLiteral("Vorlund's Vaultmason - ") + path);
    view::tr_scene& scene = view_->scene;
    scene.current_room = project_->current_room;
    scene.neighbour_room = 0;
    if (project_->current_room >= 1 && project_->current_room <= project_->room_count) {
        const EditorRoom& room = project_->current();
        Label2->setText(QString::fromStdString(Cp1250ToUtf8(room.name.view())));
        FitInfoBoxes();
        StatusPanel1->setText(QStringLiteral("Dimension:%1x%2x%3")
                                  .arg(room.num_z_sectors)
                                  .arg(room.num_x_sectors)
                                  .arg(room.height));
    }
    CenterView();
    return true;
}

}  // namespace vm::shell
