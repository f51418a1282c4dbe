/*
 * Keeps typing loosely bounded: validate lets empty text, a lone minus and out-of-range numbers
 * stand while the user types, and fixup later turns them into a value the range allows.
 */
#include "spin_edit.h"

#include <algorithm>
#include <climits>

namespace vm::shell {

SpinEdit::SpinEdit(int min, int max, int start, QWidget* parent) : QSpinBox(parent) {
    unlimited_ = min == 0 && max == 0;
    // One short of INT_MIN, so that "value - 1" of a texture field still fits an int.
    if (unlimited_) setRange(INT_MIN + 1, INT_MAX);
    else setRange(min, max);
    setValue(start);
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const {
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QLatin1String("-")) return QValidator::Intermediate;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok) return QValidator::Invalid;
    if (v >= minimum() && v <= maximum()) return QSpinBox::validate(input, pos);
    // Refusing such a number would block typing: with a range of 10..99 the first digit 5 is below
    // the minimum yet leads to 57.
    return QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const {
    bool ok = false;
    const qlonglong v = input.trimmed().toLongLong(&ok);
    if (!ok) {
        input = QString::number(value());
        return;
    }
    input = QString::number(std::clamp<qlonglong>(v, minimum(), maximum()));
}

}  // namespace vm::shell
