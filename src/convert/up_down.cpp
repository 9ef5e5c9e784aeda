/*
 * A pair of auto-repeating arrow buttons that step an integer within Min..Max and write it into an
 * associated line edit. Each step first reads the edit's text, so a value typed there is the one
 * stepped from.
 */
#include "convert/up_down.h"

#include <algorithm>

#include <QLineEdit>
#include <QToolButton>

#include "shell/mouse_press_filter.h"

namespace qv {

TUpDown::TUpDown(QWidget* Parent, QLineEdit* Associate, int Min, int Max, int Position)
    : QWidget(Parent), associate_(Associate), up_(new QToolButton(this)), down_(new QToolButton(this)), min_(Min),
      max_(Max), position_(std::clamp(Position, Min, Max))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // Without focus the arrows leave the keyboard focus in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void TUpDown::setPosition(int Position) { position_ = std::clamp(Position, min_, max_); }

// A number read from the edit is clamped and replaces the stored position before stepping;
// unreadable text keeps the old position. With range 1..10 and "15" typed, up clamps to 10, steps
// to 11 and clamps back to 10.
void TUpDown::step(int Delta)
{
    if (associate_) {
        bool ok = false;
        const int typed = associate_->text().trimmed().toInt(&ok);
        if (ok)
            position_ = std::clamp(typed, min_, max_);
    }
    setPosition(position_ + Delta);
    if (associate_)
        associate_->setText(QString::number(position_));
}

void TUpDown::onMousePress(std::function<void(Qt::MouseButton)> Pressed)
{
    OnMousePress(up_, Pressed);
    OnMousePress(down_, std::move(Pressed));
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // The up arrow takes the top half and the down arrow the rest, so an odd height gives the
    // extra pixel to the down arrow.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace qv
