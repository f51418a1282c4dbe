#pragma once
#include <QMainWindow>
#include <memory>

#include "project/model.h"

class QLabel;

namespace vm::view {
class EditorView;
class TGLViewport;
class tr_scene;
}  // namespace vm::view

namespace vm::shell {

class PanelEvents;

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
    std::unique_ptr<view::EditorView> view_;
    PanelEvents* events_ = nullptr;
    bool panel_has_gl_ = false;
};

}  // namespace vm::shell
