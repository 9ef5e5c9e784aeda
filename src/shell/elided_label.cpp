#include "shell/elided_label.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QCache>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextLayout>
#include <QToolTip>

namespace qv {

namespace {

// One line of text laid out as the painter lays out a label's plain line
// (left to right, not wrapped), with the measures that place it.
struct StoredLine {
    QTextLayout layout;
    qreal width = 0;    // natural width, for the bounds
    qreal advance = 0;  // advance, for the horizontal placement
    qreal height = 0;   // ascent + descent
    bool single = false;
};

// A line is the same line for the same text in the same font at the same
// resolution.
struct StoredLineKey {
    QString text;
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    bool operator==(const StoredLineKey& other) const
    {
        return dpiX == other.dpiX && dpiY == other.dpiY && text == other.text && font == other.font;
    }
};

size_t qHash(const StoredLineKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.dpiX, key.dpiY);
}

// The lines of every laid-out label: the day numbers of the month grids
// and their captions come back at every month. Emptied before the
// application's fonts go.
QCache<StoredLineKey, StoredLine>& LineStore()
{
    static QCache<StoredLineKey, StoredLine> store(1024);
    static const bool emptiedAtEnd = [] {
        qAddPostRoutine([] { LineStore().clear(); });
        return true;
    }();
    (void)emptiedAtEnd;
    return store;
}

const StoredLine& StoredLineFor(const QString& text, const QFont& font, const QPaintDevice* device)
{
    StoredLineKey key{text, font, device->logicalDpiX(), device->logicalDpiY()};
    if (const StoredLine* stored = LineStore().object(key))
        return *stored;
    auto line = std::make_unique<StoredLine>();
    line->layout.setText(text);
    line->layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    line->layout.setTextOption(option);
    line->layout.setCacheEnabled(true);
    line->layout.beginLayout();
    QTextLine first = line->layout.createLine();
    first.setLineWidth(0x01000000);
    first.setPosition(QPointF(0, 0));
    line->single = !line->layout.createLine().isValid();
    line->layout.endLayout();
    line->width = first.naturalTextWidth();
    line->advance = first.horizontalAdvance();
    line->height = first.ascent() + first.descent();
    StoredLine* kept = line.release();
    LineStore().insert(std::move(key), kept);
    return *kept;
}

// Characters the painter turns into something else before laying a label's
// line out (line breaks, tabs, length variants), and trailing white space,
// which it measures apart.
bool LineDrawnAsIs(const QString& line)
{
    if (line.isEmpty() || line.back().isSpace())
        return false;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c || u == QChar::LineSeparator ||
            u == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

} // namespace

int LaidOutLabel::StoredLayouts()
{
    return int(LineStore().size());
}

bool LaidOutLabel::paintLineFromStore(const QString& line)
{
    const QStyle* labelStyle = style();
    const QFont& labelFont = font();
    // Selectable text is drawn by the label's own text control.
    constexpr Qt::TextInteractionFlags kSelectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if (wordWrap() || buddy() != nullptr || (textInteractionFlags() & kSelectable) ||
        textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())) || text().isRightToLeft() ||
        labelStyle != QApplication::style() || std::strcmp(labelStyle->metaObject()->className(), "QFusionStyle") != 0 ||
        labelFont.underline() || labelFont.overline() || labelFont.strikeOut() || !LineDrawnAsIs(line))
        return false;

    // The text area as the label works it out: contents, margin, indent.
    QRect area = contentsRect();
    const int m = margin();
    area.adjust(m, m, -m, -m);
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    int ind = indent();
    if (ind < 0 && frameWidth())
        ind = fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (ind > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + ind);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - ind);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + ind);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - ind);
    }

    QPainter painter(this);
    // A frame of no shape draws nothing in this style.
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    const StoredLine* whole = &StoredLineFor(line, painter.font(), painter.device());
    const QString shown = shownLine(line, whole->width, area.width());
    const StoredLine& stored = shown == line ? *whole : StoredLineFor(shown, painter.font(), painter.device());
    if (!stored.single) {
        labelStyle->drawItemText(&painter, area, align | Qt::TextForceLeftToRight, palette(), isEnabled(), shown,
                                 foregroundRole());
        return true;
    }
    // Placed, clipped and drawn as the painter draws a one-line text in a
    // rectangle.
    const QRectF r(area);
    qreal xoff = 0;
    qreal yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - stored.height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - stored.height) / 2;
    if (align & Qt::AlignRight)
        xoff = r.width() - stored.width;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - stored.width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, stored.width, stored.height));
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (clip)
        painter.setClipRect(r, Qt::IntersectClip);
    xoff = 0;
    if (align & Qt::AlignRight)
        xoff = r.width() - stored.advance;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - stored.advance) / 2;
    stored.layout.lineAt(0).draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    return true;
}

void LaidOutLabel::paintEvent(QPaintEvent* event)
{
    if (!paintLineFromStore(text()))
        QLabel::paintEvent(event);
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measured_ = false;
    QLabel::changeEvent(event);
}

QString ElidedLabel::shownLine(const QString& whole, qreal wholeWidth, int room)
{
    if (wholeWidth <= room)
        return whole;
    if (!measured_ || measuredWidth_ != room || measuredText_ != whole) {
        fits_ = false;
        elided_ = QFontMetrics(font()).elidedText(whole, Qt::ElideRight, room);
        measuredText_ = whole;
        measuredWidth_ = room;
        measured_ = true;
    }
    return elided_;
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
    // Measured by the very layout that is drawn: the text is laid out once.
    if (paintLineFromStore(whole))
        return;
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
