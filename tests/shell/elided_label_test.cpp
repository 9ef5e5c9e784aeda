#include <QFontMetrics>
#include <QImage>
#include <QLabel>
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

} // namespace
} // namespace qv
