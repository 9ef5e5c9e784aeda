#include "online/text_fader.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {
constexpr int kFadeStepMs = 40;
constexpr int kFadeSteps = 8;
} // namespace

TextFader::TextFader(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    lineTimer_.setInterval(LineDelayMs);
    connect(&lineTimer_, &QTimer::timeout, this, [this] { advance(); });
    fadeTimer_.setInterval(kFadeStepMs);
    connect(&fadeTimer_, &QTimer::timeout, this, [this] { fadeStep(); });
    setCursor(Qt::PointingHandCursor);
}

void TextFader::showLine(int index)
{
    shown_ = (index >= 0 && index < Lines.size()) ? index : -1;
    fade_ = 255;
    update();
}

void TextFader::advance()
{
    const int count = int(Lines.size());
    for (int step = 1; step <= count; ++step) {
        const int next = (shown_ + step) % count;
        if (!Lines[next].isEmpty()) {
            shown_ = next;
            fade_ = 0;
            fadeTimer_.start();
            update();
            return;
        }
    }
    shown_ = -1;
    update();
}

void TextFader::fadeStep()
{
    fade_ = std::min(255, fade_ + 255 / kFadeSteps + 1);
    if (fade_ >= 255)
        fadeTimer_.stop();
    update();
}

void TextFader::paintEvent(QPaintEvent*)
{
    if (shown_ < 0 || shown_ >= Lines.size())
        return;
    QPainter painter(this);
    QColor ink = palette().color(QPalette::WindowText);
    ink.setAlpha(fade_);
    painter.setPen(ink);
    painter.setFont(font());
    const QString text = fontMetrics().elidedText(Lines[shown_], Qt::ElideRight, width() - 4);
    painter.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine, text);
}

void TextFader::mousePressEvent(QMouseEvent* event)
{
    if (onMousePress)
        onMousePress(event->button(), shown_);
    QWidget::mousePressEvent(event);
}

void TextFader::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    lineTimer_.start(LineDelayMs);
}

void TextFader::hideEvent(QHideEvent* event)
{
    lineTimer_.stop();
    fadeTimer_.stop();
    QWidget::hideEvent(event);
}

} // namespace qv
