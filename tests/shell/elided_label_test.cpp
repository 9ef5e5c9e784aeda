#include <functional>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include "shell/elided_label.h"

namespace qv {
namespace {

const QString kShortText = QStringLiteral("New Year's Day");
const QString kLongText =
    QStringLiteral("Next Event - The Feast of the Holy Innocents, Childermas: Mon 28 Dec 2026, in 13 days");

// A plain label drawing `text` as the elided label should show it.
QImage plainRender(const QLabel& like, const QString& text)
{
    QLabel plain;
    plain.setFont(like.font());
    plain.setGeometry(like.geometry());
    plain.setText(text);
    return plain.grab().toImage();
}

QString cut(const QLabel& label, const QString& text)
{
    return QFontMetrics(label.font()).elidedText(text, Qt::ElideRight, label.contentsRect().width());
}

// The label draws a text that fits as a plain label does and a longer one cut
// with an ellipsis; what it drew last never stands in for a new text, width
// or font.
TEST(ElidedLabel, DrawsEachTextWholeOrCutForItsWidthAndFont)
{
    ElidedLabel label;
    label.setGeometry(0, 0, 160, 18);

    struct Case {
        const char* what;
        QString text;
        int width;
        int pixelSize;
        bool cutExpected;
    };
    const Case cases[] = {
        {"short", kShortText, 160, 11, false},
        {"long", kLongText, 160, 11, true},
        {"long again", kLongText, 160, 11, true},
        {"short after long", kShortText, 160, 11, false},
        {"long, narrower", kLongText, 90, 11, true},
        {"long, wide enough", kLongText, 700, 11, false},
        {"long, larger font", kLongText, 700, 30, true},
        {"long, back to the small font", kLongText, 700, 11, false},
    };
    for (const Case& c : cases) {
        label.setText(c.text);
        label.resize(c.width, 18);
        QFont font = label.font();
        font.setPixelSize(c.pixelSize);
        label.setFont(font);
        const QImage drawn = label.grab().toImage();
        const QString shown = c.cutExpected ? cut(label, c.text) : c.text;
        EXPECT_EQ(c.cutExpected, shown != c.text) << c.what;
        EXPECT_EQ(drawn, plainRender(label, shown)) << c.what;
        EXPECT_EQ(label.text(), c.text) << c.what;
    }
}

// A ground with something under every pixel (a gradient and stripes), on
// which a translucent label's text is blended as over the month picture.
class PatternGround : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(250, 240, 200));
        gradient.setColorAt(1, QColor(20, 60, 140));
        painter.fillRect(rect(), gradient);
        for (int x = 0; x < width(); x += 7)
            painter.fillRect(x, 0, 2, height(), QColor(200, 30, 30, 120));
    }
};

struct LabelLook {
    const char* what;
    QString text;
    QSize size;
    Qt::Alignment alignment;
    int pixelSize;
    int margin;
    int indent;
    bool frame;
    bool translucent;
    QColor colour;
};

// A label of each kind with `look`, on the patterned ground, as grabbed.
template <class Label>
QImage drawnLabel(const LabelLook& look)
{
    PatternGround ground;
    ground.resize(look.size + QSize(8, 8));
    auto* label = new Label(&ground);
    label->setGeometry(QRect(QPoint(4, 4), look.size));
    QFont font = label->font();
    font.setPixelSize(look.pixelSize);
    label->setFont(font);
    label->setAlignment(look.alignment);
    label->setMargin(look.margin);
    label->setIndent(look.indent);
    if (look.frame)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAttribute(Qt::WA_TranslucentBackground, look.translucent);
    if (look.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, look.colour);
        label->setPalette(palette);
    }
    label->setText(look.text);
    return ground.grab().toImage();
}

const LabelLook kLabelLooks[] = {
    {"day number right", QStringLiteral("28"), {28, 19}, Qt::AlignRight | Qt::AlignVCenter, 11, 0, -1, false, true, {}},
    {"day number grey", QStringLiteral("1"), {28, 19}, Qt::AlignRight | Qt::AlignVCenter, 11, 0, -1, false, true,
     QColor(128, 128, 128)},
    {"weekday header", QStringLiteral("Mo"), {28, 19}, Qt::AlignRight | Qt::AlignVCenter, 11, 0, -1, false, true, {}},
    {"centred, odd room", QStringLiteral("Full Moon"), {91, 20}, Qt::AlignCenter, 12, 0, -1, false, true, {}},
    {"left top", QStringLiteral("Sunrise 07:58"), {120, 30}, Qt::AlignLeft | Qt::AlignTop, 13, 0, -1, false, true, {}},
    {"bottom, margin", QStringLiteral("Week 51"), {90, 33}, Qt::AlignLeft | Qt::AlignBottom, 12, 3, -1, false, true,
     {}},
    {"frame and indent", QStringLiteral("Tishri 5787"), {110, 24}, Qt::AlignLeft | Qt::AlignVCenter, 11, 0, -1, true,
     false, {}},
    {"set indent right", QStringLiteral("365"), {60, 20}, Qt::AlignRight | Qt::AlignVCenter, 11, 0, 6, false, true,
     {}},
    {"wider than the label", QStringLiteral("Thirty-first of December"), {40, 12}, Qt::AlignRight | Qt::AlignVCenter,
     14, 0, -1, false, true, QColor(0, 0, 128)},
    {"accents and a dash", QStringLiteral("Fête – été"), {80, 18}, Qt::AlignHCenter | Qt::AlignVCenter, 11, 0, -1,
     false, true, {}},
    {"opaque ground", QStringLiteral("15"), {28, 19}, Qt::AlignRight | Qt::AlignVCenter, 11, 0, -1, false, false, {}},
};

// The laid-out label draws exactly the pixels of a plain label, on a frame,
// with a margin or indent, in every alignment, clipped or not.
TEST(LaidOutLabel, DrawsThePixelsOfAPlainLabel)
{
    for (const LabelLook& look : kLabelLooks)
        EXPECT_EQ(drawnLabel<LaidOutLabel>(look), drawnLabel<QLabel>(look)) << look.what;
}

// A laid-out label follows every change of what it shows: its text, font,
// size, alignment and colour, each shown at once as a plain label shows it;
// the lines kept for other labels never stand in for its own.
TEST(LaidOutLabel, RedrawsForEveryChangeOfTextFontSizeAndAlignment)
{
    PatternGround ground;
    ground.resize(200, 60);
    LaidOutLabel laidOut(&ground);
    QLabel plain(&ground);
    for (QLabel* label : {static_cast<QLabel*>(&laidOut), &plain}) {
        label->setGeometry(4, 4, 60, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    struct Change {
        const char* what;
        std::function<void(QLabel&)> apply;
    };
    const Change changes[] = {
        {"first text", [](QLabel& l) { l.setText(QStringLiteral("12")); }},
        {"new text", [](QLabel& l) { l.setText(QStringLiteral("13")); }},
        {"larger font", [](QLabel& l) {
             QFont f = l.font();
             f.setPixelSize(17);
             l.setFont(f);
         }},
        {"bold", [](QLabel& l) {
             QFont f = l.font();
             f.setBold(true);
             l.setFont(f);
         }},
        {"wider", [](QLabel& l) { l.resize(90, 20); }},
        {"taller", [](QLabel& l) { l.resize(90, 31); }},
        {"left", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignBottom); }},
        {"colour", [](QLabel& l) {
             QPalette p = l.palette();
             p.setColor(QPalette::WindowText, Qt::red);
             l.setPalette(p);
         }},
        {"disabled", [](QLabel& l) { l.setEnabled(false); }},
        {"enabled again", [](QLabel& l) { l.setEnabled(true); }},
        {"selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"back to the first text", [](QLabel& l) { l.setText(QStringLiteral("12")); }},
        {"two lines", [](QLabel& l) { l.setText(QStringLiteral("1\n2")); }},
        {"rich text", [](QLabel& l) { l.setText(QStringLiteral("<b>12</b>")); }},
    };
    for (const Change& change : changes) {
        change.apply(laidOut);
        change.apply(plain);
        laidOut.move(4, 4);
        plain.move(4, 4);
        plain.hide();
        laidOut.show();
        const QImage withLaidOut = ground.grab().toImage();
        laidOut.hide();
        plain.show();
        EXPECT_EQ(withLaidOut, ground.grab().toImage()) << change.what;
    }
    EXPECT_GT(LaidOutLabel::StoredLayouts(), 0);
}

} // namespace
} // namespace qv
