#include "shell/elided_label.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

namespace qv {

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measured_ = false;
    QLabel::changeEvent(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const QString whole = text();
    if (wordWrap() || textFormat() == Qt::RichText || whole.contains(u'\n')) {
        QLabel::paintEvent(event);
        return;
    }
    if (!measured_ || measuredWidth_ != area.width() || measuredText_ != whole) {
        const QFontMetrics metrics(font());
        // A text whose every character could be the font's widest fits
        // without being measured: most texts of a line fit that way.
        fits_ = qint64(whole.size()) * metrics.maxWidth() <= area.width() ||
                metrics.horizontalAdvance(whole) <= area.width();
        elided_ = fits_ ? QString() : metrics.elidedText(whole, Qt::ElideRight, area.width());
        measuredText_ = whole;
        measuredWidth_ = area.width();
        measured_ = true;
    }
    if (fits_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), elided_, foregroundRole());
}

namespace {

// The hint of a display box that may cut its line: the whole line.
bool ShowWholeLineTip(QEvent* event, QWidget* box, const QString& line)
{
    if (event->type() != QEvent::ToolTip || line.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), line, box);
    return true;
}

} // namespace

int WholeItemsComboBox::popupWidthNeeded() const
{
    QAbstractItemView* list = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, list->sizeHintForIndex(model()->index(i, modelColumn())).width());
    return widest + 2 * list->frameWidth() + 4;
}

void WholeItemsComboBox::showPopup()
{
    view()->setMinimumWidth(popupWidthNeeded());
    QComboBox::showPopup();
}

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent) {}

bool ElidedComboBox::event(QEvent* event)
{
    return ShowWholeLineTip(event, this, currentText()) || QComboBox::event(event);
}

void ElidedComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The style draws the line one pixel in from each side of the field.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int room = field.width() - 2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    if (fontMetrics().horizontalAdvance(option.currentText) > room)
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidedComboBox::showPopup()
{
    int widest = width();
    const QFontMetrics metrics(view()->font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)) + 24);
    view()->setMinimumWidth(widest);
    QComboBox::showPopup();
}

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool ElidedLineEdit::event(QEvent* event)
{
    return ShowWholeLineTip(event, this, text()) || QLineEdit::event(event);
}

void ElidedLineEdit::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    area.adjust(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
    const QFontMetrics metrics(font());
    if (hasFocus() || !isReadOnly() || metrics.horizontalAdvance(text()) <= area.width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter), metrics.elidedText(text(), Qt::ElideRight, area.width()));
}

} // namespace qv
