#pragma once
// Text fields whose text goes into a fixed field of a project file: code page 1250, a byte per
// character, a capacity in bytes. The field takes no more than that and no character the code
// page lacks, and a note under it says how much is left.
#include <QString>

class QLabel;
class QLineEdit;

namespace vm::shell {

// Limits `edit` to `capacity` characters of code page 1250; `note` (may be null) shows the count
// and, after a refused character, why it was refused.
void LimitToCp1250(QLineEdit* edit, int capacity, QLabel* note);
// "12 / 40 znaków": what the note shows for a text.
QString Cp1250CountText(const QString& text, int capacity);

}  // namespace vm::shell
