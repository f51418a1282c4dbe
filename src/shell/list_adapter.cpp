/*
 * Converts code page 1250 entries to list items and applies changes with the list's signals
 * blocked until the function returns.
 */
#include "list_adapter.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "project/text.h"

namespace vm::shell {

namespace {
QString Text(const std::string& cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }

void Select(QListWidget* list, int row) {
    // A row outside the list, -1 included, ends with no current row and nothing selected.
    if (row >= 0 && row < list->count()) list->setCurrentRow(row);
    else {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}
}  // namespace

void ApplyListUpdate(QListWidget* list, const ListUpdate& u) {
    if (u.empty()) return;
    const QSignalBlocker block(list);
    // takeItem hands the item over to the caller, so it is deleted here.
    if (u.remove_last && list->count() > 0) delete list->takeItem(list->count() - 1);
    if (u.replace_selected) {
        if (QListWidgetItem* item = list->currentItem()) item->setText(Text(*u.replace_selected));
    }
    for (const std::string& e : u.append) list->addItem(Text(e));
    // Selected last, so the row may name an entry just appended: with two entries and one more
    // added, row 2 is valid.
    if (u.select) Select(list, *u.select);
}

void FillList(QListWidget* list, const std::vector<std::string>& entries, int select) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& e : entries) list->addItem(Text(e));
    Select(list, select);
}

}  // namespace vm::shell
