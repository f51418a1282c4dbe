#pragma once
#include <QMainWindow>

class QLabel;

namespace vm::shell {

// The main window: the 3D panel filling the client area with the selected-height and
// current-room boxes on top of it, and the two-panel status bar.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;  // selected height
    QLabel* Label2 = nullptr;  // current room
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
};

}  // namespace vm::shell
