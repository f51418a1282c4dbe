#include "main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vm::shell {

namespace {
QGroupBox* InfoBox(QWidget* parent, const QString& caption, QLabel* label, int x, int y) {
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label);
    box->move(x, y);
    box->adjustSize();
    return box;
}
}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vorlund's Vaultmason v.PL"));
    resize(418, 450);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setMouseTracking(true);
    setCentralWidget(Panel1);

    Label1 = new QLabel(QStringLiteral("1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(QStringLiteral("Brak"));
    auto* heightBox = InfoBox(Panel1, QStringLiteral("Wybrana wysokość"), Label1, 4, 4);
    InfoBox(Panel1, QStringLiteral("Aktualne pomieszczenie"), Label2, 4, heightBox->geometry().bottom() + 4);

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(150);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setMinimumWidth(50);
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1, 1);
}

}  // namespace vm::shell
