#pragma once
// Applies a command's list change to a list box, without firing the list's own selection
// handler (only the user's choice of an entry runs a command).
#include <string>
#include <vector>

#include "project/editing.h"

class QListWidget;

namespace vm::shell {

// Removes the last entry, replaces the selected one, appends and selects, in that order.
// Entry texts are code page 1250.
void ApplyListUpdate(QListWidget* list, const ListUpdate& u);
// Replaces every entry; `select` is the 0-based entry to select, -1 for none.
void FillList(QListWidget* list, const std::vector<std::string>& entries, int select);

}  // namespace vm::shell
