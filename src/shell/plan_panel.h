#pragma once
// The plan panel beside (or instead of) the 3D view: it paints the picture the plan below the
// window draws and forwards the mouse to it; the line at its top names what lies under the
// mouse, the one at its bottom the answer of "Czy dojdzie?". PlanTools holds what the main window
// keeps for it: the plan, the worker building the level in memory, the "Widok" menu's items.
#include <QWidget>
#include <functional>
#include <memory>

#include "plan/plan_build.h"
#include "plan/plan_view.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;

namespace vm::shell {

class PlanPanel : public QWidget {
    Q_OBJECT
public:
    PlanPanel(plan::PlanView* view, QWidget* parent);
    // What a click asks for (the window carries it out).
    std::function<void(const plan::PlanAction&)> on_action;
    // The answer line at the bottom ("" hides it).
    void ShowAnswer(const QString& text);
    QLabel* HoverLine = nullptr;
    QLabel* AnswerLine = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void ShowHover();
    plan::PlanView* view_;
    int wheel_eighths_ = 0;
};

class PlanTools : public QObject {
    Q_OBJECT
public:
    explicit PlanTools(QObject* parent) : QObject(parent) {}
    plan::PlanView view;
    PlanPanel* panel = nullptr;
    QSplitter* split = nullptr;
    uint64_t forgotten = 0;         // levels built in memory up to this one belong to a project no longer shown
    QString level_problem;          // why the level built in memory has no boxes ("" none)
    // The "Widok" menu.
    QMenu* menu = nullptr;
    QAction* show_plan = nullptr;
    QAction* plan_only = nullptr;
    QAction* from_above = nullptr;
    QAction* overlay_none = nullptr;
    QAction* overlay_boxes = nullptr;
    QAction* overlay_zones = nullptr;
    QMenu* zones_menu = nullptr;
    QAction* flipped = nullptr;
    QAction* reach = nullptr;
    QMenu* creature_menu = nullptr;
    int chosen_type = -1;  // the creature class chosen in the menu (-1: the default ground creature)
    bool creature_taken = false;  // a creature was selected or a class chosen since the start
};

}  // namespace vm::shell
