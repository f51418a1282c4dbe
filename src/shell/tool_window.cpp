#include "tool_window.h"

#include "main_window.h"

namespace vm::shell {

TForm2::TForm2(TForm1* main) : QWidget(main, Qt::Tool), main_(main) {
    setWindowTitle(QStringLiteral("Listwa Narzędziowa"));
    setFixedSize(204, 429);
}

void TForm2::ApplyRoomList(const ListUpdate&) {}
void TForm2::ApplyPortalList(const ListUpdate&) {}
void TForm2::ShowRoomPanel(const CurrentRoomPanel&) {}
void TForm2::SetNeighbourSpin(int) {}
void TForm2::SetTextureSpin(int, int) {}
void TForm2::Reload() {}
void TForm2::AddRoomClick() {}
void TForm2::EditRoomClick() {}
void TForm2::DeleteRoomClick() {}
void TForm2::CloneRoomClick() {}
void TForm2::ExtractClick() {}
void TForm2::MergeClick() {}

void TForm2::ShowSettings() {}
int TForm2::NeighbourSpin() const { return main_->State().neighbour_room; }

void TForm2::PlaceBesideMain() {
    const QRect frame = main_->frameGeometry();
    move(frame.right() + 1, frame.top());
}

}  // namespace vm::shell
