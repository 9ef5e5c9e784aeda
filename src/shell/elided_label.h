#pragma once

#include <QLabel>

namespace qv {

// A one-line label for texts of any length from files (events, quotations,
// saints): a text wider than the label is drawn cut with an ellipsis, and
// text() keeps it whole.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The cut text of the last paint, for its whole text, width and font:
    // a repaint of an unchanged label measures nothing again.
    QString measuredText_;
    QString elided_;
    int measuredWidth_ = -1;
    bool fits_ = true;
    bool measured_ = false;
};

} // namespace qv
