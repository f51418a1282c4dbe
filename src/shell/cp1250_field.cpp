#include "cp1250_field.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "project/text.h"

namespace vm::shell {
namespace {

// Refuses a text with characters code page 1250 cannot hold; the length is the field's maximum.
class Cp1250Validator : public QValidator {
public:
    Cp1250Validator(QObject* parent, int capacity, QLabel* note) : QValidator(parent), capacity_(capacity), note_(note) {}
    State validate(QString& input, int&) const override {
        const Cp1250Loss loss = Cp1250FitLoss(input.toStdString(), std::size_t(capacity_));
        if (!loss.unmapped.empty()) {
            if (note_)
                note_->setText(QCoreApplication::translate("Cp1250Field", "Znaku „%1” nie ma w stronie kodowej 1250 pliku projektu; %2")
                                   .arg(QString::fromStdString(loss.unmapped), Cp1250CountText(input, capacity_)));
            return Invalid;
        }
        return loss.cut.empty() ? Acceptable : Invalid;
    }

private:
    int capacity_;
    QLabel* note_;
};

}  // namespace

QString Cp1250CountText(const QString& text, int capacity) {
    return QCoreApplication::translate("Cp1250Field", "%1 / %2 znaków (tyle mieści pole pliku)").arg(text.size()).arg(capacity);
}

void LimitToCp1250(QLineEdit* edit, int capacity, QLabel* note) {
    edit->setMaxLength(capacity);
    edit->setValidator(new Cp1250Validator(edit, capacity, note));
    edit->setToolTip(QCoreApplication::translate("Cp1250Field", "Najwyżej %1 znaków ze strony kodowej 1250 (polskie litery tak, inne pisma nie)")
                         .arg(capacity));
    if (!note) return;
    note->setText(Cp1250CountText(edit->text(), capacity));
    QObject::connect(edit, &QLineEdit::textChanged, note,
                     [note, capacity](const QString& t) { note->setText(Cp1250CountText(t, capacity)); });
}

}  // namespace vm::shell
