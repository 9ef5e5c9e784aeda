// The style's standard pictures are read once and shared, and read again
// from a new style.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include "shell/program_icon.h"

namespace {

// A style whose every standard picture is a square of its own colour.
class OneColourStyle : public QProxyStyle {
public:
    explicit OneColourStyle(QColor colour) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colour_(colour) {}

    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override
    {
        QPixmap square(16, 16);
        square.fill(colour_);
        return QIcon(square);
    }

private:
    QColor colour_;
};

// Counts the standard pictures asked of it.
class CountingStyle : public OneColourStyle {
public:
    CountingStyle() : OneColourStyle(Qt::magenta) {}

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        ++asked;
        return OneColourStyle::standardIcon(picture, option, widget);
    }

    mutable int asked = 0;
};

QRgb centreOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

} // namespace

TEST(StyleIcon, IsTheApplicationStylesPicture)
{
    for (QStyle::StandardPixmap picture : {QStyle::SP_DialogSaveButton, QStyle::SP_DirOpenIcon, QStyle::SP_MediaPlay}) {
        const QImage expected = QApplication::style()->standardIcon(picture).pixmap(16, 16).toImage();
        EXPECT_EQ(qv::StyleIcon(picture).pixmap(16, 16).toImage(), expected) << picture;
        // Asked again: the same picture, shared.
        EXPECT_EQ(qv::StyleIcon(picture).cacheKey(), qv::StyleIcon(picture).cacheKey()) << picture;
    }
}

TEST(StyleIcon, IsReadAgainFromAnotherStyleAndFromANewStyleAtADeletedOnesPlace)
{
    const QStyle::StandardPixmap save = QStyle::SP_DialogSaveButton;
    OneColourStyle blue(Qt::blue);
    auto red = std::make_unique<OneColourStyle>(Qt::red);
    EXPECT_EQ(centreOf(qv::StyleIcon(*red, save)), QColor(Qt::red).rgb());
    EXPECT_EQ(centreOf(qv::StyleIcon(blue, save)), QColor(Qt::blue).rgb());
    EXPECT_EQ(centreOf(qv::StyleIcon(*red, save)), QColor(Qt::red).rgb());
    // A style made where a deleted one was (the allocator often gives the
    // same address back) shows its own pictures.
    for (QColor colour : {QColor(Qt::green), QColor(Qt::yellow), QColor(Qt::cyan)}) {
        red.reset();
        red = std::make_unique<OneColourStyle>(colour);
        EXPECT_EQ(centreOf(qv::StyleIcon(*red, save)), colour.rgb());
    }
    EXPECT_EQ(qv::StyleIcon(save).pixmap(16, 16).toImage(),
              QApplication::style()->standardIcon(save).pixmap(16, 16).toImage());
}

// The picture is read from the style when first drawn or measured, once, not
// when a button is given it: an icon of a page never shown costs nothing.
TEST(StyleIcon, IsReadFromTheStyleWhenFirstDrawnOnce)
{
    CountingStyle style;
    const QIcon icon = qv::StyleIcon(style, QStyle::SP_DirOpenIcon);
    const QIcon again = qv::StyleIcon(style, QStyle::SP_DirOpenIcon);
    EXPECT_EQ(style.asked, 0);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(style.asked, 1);
    EXPECT_EQ(centreOf(again), QColor(Qt::magenta).rgb());
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(16, 16));
    QPixmap drawn(16, 16);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        icon.paint(&painter, drawn.rect());
    }
    EXPECT_EQ(drawn.toImage().pixel(8, 8), QColor(Qt::magenta).rgb());
    EXPECT_EQ(style.asked, 1);
}
