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
};

} // namespace qv
