#include "plan_panel.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vm::shell {

namespace {
QLabel* Line(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 170); padding: 2px 4px; }"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}
}  // namespace

PlanPanel::PlanPanel(plan::PlanView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("PlanPanel"));
    setMouseTracking(true);
    setMinimumSize(80, 60);
    // A click on the plan gives the main window the keyboard back, as on the 3D panel.
    setFocusPolicy(Qt::ClickFocus);
    HoverLine = Line(this);
    HoverLine->setObjectName(QStringLiteral("PlanHover"));
    AnswerLine = Line(this);
    AnswerLine->setObjectName(QStringLiteral("PlanAnswer"));
    AnswerLine->setWordWrap(true);
}

void PlanPanel::ShowAnswer(const QString& text) {
    AnswerLine->setText(text);
    AnswerLine->setVisible(!text.isEmpty());
    AnswerLine->setFixedWidth(width());
    AnswerLine->adjustSize();
    AnswerLine->move(0, height() - AnswerLine->height());
}

void PlanPanel::paintEvent(QPaintEvent*) {
    const plan::Image& img = view_->Picture();
    QPainter p(this);
    p.drawImage(0, 0, QImage(reinterpret_cast<const uchar*>(img.data()), img.width(), img.height(), img.width() * 4,
                             QImage::Format_RGB32));
}

void PlanPanel::resizeEvent(QResizeEvent*) {
    view_->Resize(width(), height());
    ShowAnswer(AnswerLine->text());
}

void PlanPanel::ShowHover() {
    const QString text = QString::fromStdString(view_->HoverText());
    HoverLine->setText(text);
    HoverLine->adjustSize();
    HoverLine->move(0, 0);
    HoverLine->setVisible(!text.isEmpty());
}

void PlanPanel::mousePressEvent(QMouseEvent* e) {
    view_->Press(int(e->position().x()), int(e->position().y()));
}

void PlanPanel::mouseMoveEvent(QMouseEvent* e) {
    if (view_->Move(int(e->position().x()), int(e->position().y()))) update();
    ShowHover();
}

void PlanPanel::mouseReleaseEvent(QMouseEvent* e) {
    const plan::PlanAction a =
        view_->Release(int(e->position().x()), int(e->position().y()), e->modifiers() & Qt::ShiftModifier);
    update();
    if (a.kind != plan::PlanAction::kNone && on_action) on_action(a);
}

void PlanPanel::wheelEvent(QWheelEvent* e) {
    // 120 eighths of a degree make one notch.
    wheel_eighths_ += e->angleDelta().y();
    const int steps = wheel_eighths_ / 120;
    wheel_eighths_ -= steps * 120;
    if (view_->Wheel(steps, int(e->position().x()), int(e->position().y()))) update();
    ShowHover();
}

void PlanPanel::leaveEvent(QEvent*) {
    if (view_->Leave()) update();
    HoverLine->hide();
}

}  // namespace vm::shell
