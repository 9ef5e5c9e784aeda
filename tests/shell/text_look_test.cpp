// A control's text look draws the pixels of the style sheet that said the
// same; a panel's own ground those of the sheet that gave it.
#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QLinearGradient>

#include "shell/text_look.h"

namespace {

// One row pairs a style sheet with the SetTextLook arguments meant to draw the same; pixelSize 0
// goes with sheets that set no font-size, and bold with font-weight:bold.
struct Look {
    const char* sheet;
    QColor text;
    int pixelSize;
    bool bold;
};

// A label over a ground of many colours, as the sky pages' texts lie over
// their pictures; its parent's font is not the application's.
QImage DrawLabel(const std::function<void(QLabel*)>& style, bool enabled, Qt::Alignment alignment)
{
    // A 220 by 40 three-stop diagonal gradient, so any difference between a transparent and a
    // painted label background shows in the grabbed pixels.
    QWidget ground;
    ground.resize(220, 40);
    QLinearGradient gradient(0, 0, 220, 40);
    gradient.setColorAt(0, QColor(0, 0, 64));
    gradient.setColorAt(0.5, QColor(255, 220, 120));
    gradient.setColorAt(1, QColor(40, 160, 40));
    QPalette palette = ground.palette();
    palette.setBrush(QPalette::Window, gradient);
    ground.setPalette(palette);
    ground.setAutoFillBackground(true);
    // The label inherits this serif 11 pt font unless a size is set, so rows with pixelSize 0
    // compare how each path treats an inherited font.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(11);
    ground.setFont(font);
    auto* label = new QLabel(QStringLiteral("Next Full Moon: Sat, 4 April, 2015 12:06"), &ground);
    label->setGeometry(2, 4, 216, 30);
    label->setAlignment(alignment);
    // Styling comes before setEnabled, so a disabled label is drawn from the look just set.
    style(label);
    label->setEnabled(enabled);
    // Pixmap grabbed offscreen from the ground and its label, then compared exactly as a QImage.
    return ground.grab().toImage();
}

} // namespace

TEST(TextLook, DrawsThePixelsOfTheSheetThatSaidTheSame)
{
    // Seven rows, including spaced sheet syntax and sheets without background:transparent.
    const Look looks[] = {
        {"color:white; background:transparent;", Qt::white, 0, false},
        {"color:white; background:transparent; font-size:10px;", Qt::white, 10, false},
        {"color:black; background:transparent; font-size:10px;", Qt::black, 10, false},
        {"color:#FFD000; background:transparent; font-size:10px; font-weight:bold;", QColor(255, 208, 0), 10, true},
        {"color: white; background: transparent; font-size: 9px;", Qt::white, 9, false},
        {"color: white;", Qt::white, 0, false},
        {"color:white; font-weight:bold;", Qt::white, 0, true},
    };
    for (const Look& look : looks) {
        for (bool enabled : {true, false}) {
            // Each row is drawn enabled and disabled with two alignments, 28 pairs in all.
            for (Qt::Alignment alignment : {Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter), Qt::Alignment(Qt::AlignCenter)}) {
                const QImage sheet = DrawLabel([&](QLabel* l) { l->setStyleSheet(QString::fromLatin1(look.sheet)); },
                                               enabled, alignment);
                const QImage palette =
                    DrawLabel([&](QLabel* l) { qv::SetTextLook(l, look.text, look.pixelSize, look.bold); }, enabled,
                              alignment);
                // QImage equality compares size, format and every pixel; the message names the
                // failing sheet.
                EXPECT_EQ(sheet, palette) << look.sheet << (enabled ? "" : ", disabled");
            }
        }
    }

    // A font of its own, then the colour (the moon rows).
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    // The label gets its own Arial 12 px font before the colour, so the pair checks that neither
    // path drops a font set earlier.
    const auto own = [&arial](bool bySheet) {
        return [&arial, bySheet](QLabel* l) {
            l->setFont(arial);
            if (bySheet)
                l->setStyleSheet(QStringLiteral("color:white; background:transparent;"));
            else
                qv::SetTextLook(l, Qt::white);
            // Translucency is set last on both sides, so only the colour step differs.
            l->setAttribute(Qt::WA_TranslucentBackground);
        };
    };
    EXPECT_EQ(DrawLabel(own(true), true, Qt::AlignLeft), DrawLabel(own(false), true, Qt::AlignLeft));
    // The test sees a difference where there is one.
    EXPECT_NE(DrawLabel([](QLabel* l) { qv::SetTextLook(l, Qt::white, 10); }, true, Qt::AlignLeft),
              DrawLabel([](QLabel* l) { qv::SetTextLook(l, Qt::white, 11); }, true, Qt::AlignLeft));
}

// A panel's own ground, under its children: the pixels of the sheet that
// gave the panel alone its background.
TEST(TextLook, APanelsGroundDrawsThePixelsOfItsSheet)
{
    // Builds a 120 by 80 page with a 100 by 60 panel at 10,10, grounded either by an id-selector
    // sheet or by a qv::BackgroundFill of the same colour.
    const auto draw = [](bool bySheet, bool autoFill) {
        QWidget page;
        page.resize(120, 80);
        auto* panel = new QWidget(&page);
        panel->setObjectName(QStringLiteral("Panel8"));
        panel->setGeometry(10, 10, 100, 60);
        panel->setAutoFillBackground(autoFill);
        if (bySheet) {
            // A plain QWidget paints a sheet background only with WA_StyledBackground set.
            panel->setAttribute(Qt::WA_StyledBackground);
            // The id selector gives only the panel the ground, not its child labels.
            panel->setStyleSheet(QStringLiteral("#Panel8 { background:#000033; }"));
        } else {
            new qv::BackgroundFill(panel, QColor(0x00, 0x00, 0x33));
        }
        // Two children show over the ground in different ways: a translucent label with its own
        // red palette and a self-filling label styled by SetTextLook.
        auto* day = new QLabel(QStringLiteral("28"), panel);
        day->setGeometry(4, 4, 40, 20);
        day->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        day->setAttribute(Qt::WA_TranslucentBackground);
        QPalette red = day->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        day->setPalette(red);
        auto* filled = new QLabel(QStringLiteral("Today"), panel);
        filled->setGeometry(4, 30, 60, 20);
        filled->setAutoFillBackground(true);
        qv::SetTextLook(filled, Qt::white);
        return page.grab().toImage();
    };
    // Both values of autoFillBackground are compared, sheet against fill.
    for (bool autoFill : {false, true})
        EXPECT_EQ(draw(true, autoFill), draw(false, autoFill)) << autoFill;
    // Page point 60,60 is panel point 50,50, just below the Today label's rows 30 to 49, so the
    // fill's own colour must show there.
    EXPECT_EQ(draw(false, false).pixelColor(60, 60), QColor(0x00, 0x00, 0x33));
}
