// The room commands of the tool window's first page: add, edit, delete, clone, extract and merge.
#include "tool_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "list_adapter.h"
#include "main_window.h"
#include "merge_extract_dialogs.h"
#include "object_page.h"
#include "objects/object_room_commands.h"
#include "project/file_error.h"
#include "project/merge_extract.h"
#include "project/room_commands.h"
#include "project/text.h"
#include "prompts.h"
#include "room_dialog.h"
#include "shape_glyphs.h"
#include "spin_edit.h"
#include "texture_window.h"
#include "view/scene.h"
#include "view/viewport.h"

namespace vm::shell {

// Form3 is filled completely before it is shown: a proposed name, the texture currently set as
// default in Form8, and the choice of placing the room beside the current one. Cancelling returns
// before AddRoom is reached, so the project stays as it was.
void TForm2::AddRoomClick() {
    Form3->PrepareAdd(NextRoomName(main_->Project()));
    Form3->SetNewRoomTexture(main_->Form8->default_texture);
    Form3->OfferBeside(HasCurrentRoom(main_->Project()), PlaceBesideCurrent(main_->Project()));
    main_->PlaceDialog(Form3);
    if (Form3->exec() != QDialog::Accepted) return;
    Run(AddRoom(main_->Project(), main_->State(), main_->Buffers(), Form3->Values()));
}

// With no current room to describe, RoomDialogFromCurrent returns nothing and the dialog never
// opens. The command gets both the values the dialog opened with and those it closed with.
void TForm2::EditRoomClick() {
    if (const auto shown = RoomDialogFromCurrent(main_->Project())) {
        Form3->PrepareEdit(*shown);
        main_->PlaceDialog(Form3);
        if (Form3->exec() == QDialog::Accepted) {
            const RoomDialogValues values = Form3->Values();
            // The callback lets EditRoomProperties put a question through Form4 while it is
            // running; only an accepted dialog returns true.
            Run(EditRoomProperties(main_->Project(), *shown, values,
                                   [this] {
                                       main_->PlaceDialog(Form4);
                                       return Form4->exec() == QDialog::Accepted;
                                   }, main_->Objects()));
        }
    }
    // Form3 is shared with AddRoomClick, so editing is ended on every path here: no room,
    // cancelled or accepted.
    Form3->EndEdit();
}

void TForm2::DeleteRoomClick() { Run(DeleteLastRoom(main_->Project(), main_->State(), main_->Buffers(), main_->Objects())); }

void TForm2::CloneRoomClick() { Run(CloneRoom(main_->Project(), main_->Objects())); }

void TForm2::AlternateClick() {
    Run(MakeAlternateRoom(main_->Project(), main_->State(), main_->Buffers(), main_->Objects()));
}

void TForm2::LinkAlternateClick() {
    const EditorProject& p = main_->Project();
    if (!HasCurrentRoom(p)) return;
    // Every other room; the command says why one cannot be the alternate.
    QStringList entries;
    std::vector<int> rooms;
    for (int n = 1; n <= p.room_count; ++n) {
        if (n == p.current_room) continue;
        entries << QStringLiteral("%1: %2").arg(n).arg(QString::fromStdString(Cp1250ToUtf8(p.room(n).name.view())));
        rooms.push_back(n);
    }
    const int chosen = CurrentPrompts().ChooseFromList(
        this, tr("Połącz alternatywę"), tr("Alternatywa pomieszczenia %1:").arg(p.current_room), entries);
    if (chosen < 0 || std::size_t(chosen) >= rooms.size()) return;
    Run(LinkAlternateRoom(main_->Project(), main_->Objects(), rooms[std::size_t(chosen)]));
}

void TForm2::ShowAlternate(int alternate, int base) {
    AlternateLabel->setText(alternate ? tr("Alternatywa: pomieszczenie %1").arg(alternate)
                            : base    ? tr("Alternatywa pomieszczenia %1").arg(base)
                                      : tr("Bez alternatywy"));
    // An alternate has none of its own, and a room one only.
    AlternateButton->setEnabled(!alternate && !base);
    LinkAlternateButton->setEnabled(!alternate && !base);
}

void TForm2::ExtractClick() {
    main_->PlaceDialog(Form11);
    if (Form11->exec() != QDialog::Accepted) return;
    // Declared outside the block so that it outlives the wait cursor object, which is destroyed
    // before Run(r), also when a FileError is caught.
    CommandResult r;
    {
        WaitCursor wait;
        try {
            r = ExtractRoomsToFile(main_->Project(), Form11->SpinEdit1->value(), Form11->SpinEdit2->value(),
                                   Form11->FileName().toStdString())
                    .result;
        } catch (const FileError& e) {
            // The error names the file in UTF-8; the result's texts are code page 1250.
            r.message = Utf8ToCp1250(e.what());
        }
    }
    // Success and failure both end here; after a FileError the result holds its defaults plus the
    // message.
    Run(r);
}

void TForm2::MergeClick() {
    main_->PlaceDialog(Form10);
    if (Form10->exec() != QDialog::Accepted) return;
    CommandResult r;
    {
        WaitCursor wait;
        try {
            // The combo box index is cast straight to MergeDirection, so the order of entries in
            // ComboBox1 has to follow the enum's values.
            r = MergeRoomsFromFile(main_->Project(), Form10->FileName().toStdString(),
                                   MergeDirection(Form10->ComboBox1->currentIndex()))
                    .result;
        } catch (const FileError& e) {
            // The error names the file in UTF-8; the result's texts are code page 1250.
            r.message = Utf8ToCp1250(e.what());
        }
    }
    Run(r);
}

}  // namespace vm::shell
