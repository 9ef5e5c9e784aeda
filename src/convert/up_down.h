#pragma once

#include <functional>

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qv {

// A pair of arrows beside an edit: a step writes the new position into the
// edit as text (its change handler does the rest). The step starts from the
// edit's whole number when it holds one.
class TUpDown : public QWidget {
public:
    TUpDown(QWidget* Parent, QLineEdit* Associate, int Min, int Max, int Position);

    int position() const { return position_; }
    void setPosition(int Position);
    void step(int Delta);
    // Every mouse press on either arrow, before the arrow's own action.
    void onMousePress(std::function<void(Qt::MouseButton)> Pressed);

    QToolButton* up() const { return up_; }
    QToolButton* down() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int min_, max_, position_;
};

} // namespace qv
