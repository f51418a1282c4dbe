#pragma once
// The numeric field of the editor's windows: a spin box whose range also bounds what is typed
// and what code sets. A value set from code that differs from the shown one fires valueChanged
// (the windows' refresh relies on it); a range of 0..0 means the field is unlimited.
#include <QSpinBox>

namespace vm::shell {

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    SpinEdit(int min, int max, int start, QWidget* parent = nullptr);
    // True when the field was made with both limits 0 and takes any value.
    bool Unlimited() const { return unlimited_; }

    // Any whole number may be typed; one outside the range is brought into it when the typing
    // ends (Enter or leaving the field).
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    bool unlimited_ = false;
};

}  // namespace vm::shell
