#pragma once
#include <QMainWindow>
#include <memory>

#include "project/editing.h"
#include "project/model.h"
#include "trunit/build.h"
#include "trunit/level.h"

class QLabel;

namespace vm::view {
class EditorView;
class TGLViewport;
class tr_scene;
}  // namespace vm::view

namespace vm::shell {

class PanelEvents;
class TForm2;
class TForm8;

// The main window: the 3D panel filling the client area with the selected-height and
// current-room boxes on top of it, and the two-panel status bar.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Opens a project file into the editor and centres the view on its current room. Shows
    // the failure in a message box and returns false when the file cannot be opened.
    bool OpenFromCommandLine(const QString& path);
    // "Wyśrodkuj widok": frames the scene's current room and redraws.
    void CenterView();

    EditorProject& Project() { return *project_; }
    SceneState& State() { return state_; }
    EditBuffers& Buffers() { return *buffers_; }
    // The level record: the base level read last (by Open, Open Base or a build).
    TrLevel& Level() { return *level_; }
    BuildSession& Session() { return session_; }

    // Shows a command's result: message box, status text, lists and panels of the tool window,
    // the selected-height label, the dimension text, redraw and centre view.
    void Apply(const CommandResult& r);
    // After a base level was read into Level(): refreshes the textures and their windows.
    void AfterBaseLevelRead();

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

signals:
    // A mouse press on the 3D panel, after the viewport has recorded a possible drag start:
    // the click editor's entry (button is a Qt::MouseButton, shift the view::ShiftFlag bits).
    void panelMouseDown(int button, unsigned shift, int x, int y);

public slots:
    // F10 "Build Level" and Ctrl+B "Open Base".
    void BuildLevel1Click();
    void OpenBase1Click();
    // The window's own mouse-down handler of the 3D panel.
    void Panel1MouseDown(int button, unsigned shift, int x, int y);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Sizes the two info boxes to their captions and labels, the second under the first.
    void FitInfoBoxes();

    QWidget* height_box_ = nullptr;
    QWidget* room_box_ = nullptr;
    std::unique_ptr<EditorProject> project_;
    SceneState state_;
    std::unique_ptr<EditBuffers> buffers_;
    std::unique_ptr<TrLevel> level_;
    BuildSession session_;
    std::unique_ptr<view::EditorView> view_;
    PanelEvents* events_ = nullptr;
    bool panel_has_gl_ = false;
};

}  // namespace vm::shell
