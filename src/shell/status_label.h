#pragma once
// A status bar panel whose text may be longer than the room it gets: it asks for its whole text's
// width but can be given less, and then shows the text cut at a whole character with "…" at its
// end. text() is always the whole text (the callers also give it as the tooltip, and the message
// log keeps it).
#include <QLabel>

namespace vm::shell {

class StatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);
    // What the panel shows at its present width: the whole text, or its start and "…".
    QString ShownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect TextRect() const;
};

}  // namespace vm::shell
